// Templates made to hang the expander or to make it work or allocate out of
// all proportion to their size: each holds the smallest text that showed it.
#include "ExpanderTestSupport.h"

#include "engine/ConditionCore.h"
#include "engine/ExpansionPlan.h"
#include "engine/InterviewCondition.h"
#include "engine/ParserAccess.h"

#include <optional>
#include <string>
#include <vector>

namespace {

const CString kRed = L"<FONT COLOR=red>";

// A text with the NUL characters of its literal.
template <size_t N> CString WithNul(const wchar_t (&text)[N]) { return CString(std::wstring(text, N - 1)); }

std::wstring Repeat(const std::wstring& piece, int count) {
    std::wstring out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// A NUL inside a group once made the group's text end early, so that it was
// never replaced and the reduction went round for ever.
TEST(ReduceConditionGroupsTest, NulInsideAGroupIsPartOfItsText) {
    std::vector<CString> inners;
    const auto record = [&](const CString& inner) {
        inners.push_back(inner);
        return 1;
    };
    EXPECT_EQ(ReduceConditionGroups(CString(std::wstring(L"(\0)", 3)), record), CString(kTrueLiteral));
    EXPECT_EQ(ReduceConditionGroups(CString(std::wstring(L"\0)", 2)), record), CString(kTrueLiteral));
    EXPECT_EQ(ReduceConditionGroups(CString(std::wstring(L"(a\0b) И c", 9)), record),
              CString(kTrueLiteral) + L" И c");
    ASSERT_EQ(inners.size(), 3u);
    EXPECT_EQ(inners[0], CString(std::wstring(1, L'\0')));
    EXPECT_EQ(inners[1], CString());
    EXPECT_EQ(inners[2], CString(std::wstring(L"a\0b", 3)));
}

// Each group is decided where it stands, innermost first; quoted text is
// not touched, and a ")" that closes nothing closes the text before it.
TEST(ReduceConditionGroupsTest, GroupsAreDecidedWhereTheyStand) {
    std::vector<CString> inners;
    const auto record = [&](const CString& inner) {
        inners.push_back(inner);
        return inner == L"a" ? 1 : 0;
    };
    const CString t = kTrueLiteral;
    const CString f = kFalseLiteral;
    EXPECT_EQ(ReduceConditionGroups(L"((a) И b) ИЛИ (a)", record), f + L" ИЛИ " + t);
    EXPECT_EQ(ReduceConditionGroups(L"X = \"(a)\" И (a)", record), L"X = \"(a)\" И " + t);
    EXPECT_EQ(ReduceConditionGroups(L"xb) И (a", record), f + L" И (a");
    EXPECT_EQ(ReduceConditionGroups(L"(a", record), CString(L"(a"));
    const std::vector<CString> expected = {L"a", t + L" И b", L"a", L"a", L"b"};
    EXPECT_EQ(inners, expected);
}

// 10,000 nested groups took seconds and 100,000 minutes: every group copied
// and searched the whole text again. Groups are reduced in one pass up to
// the bound of their nesting; deeper ones are refused before any is decided.
TEST(ReduceConditionGroupsTest, DeepGroupsAreReducedInOnePassUpToTheBound) {
    int calls = 0;
    const auto count = [&](const CString& inner) {
        ++calls;
        return inner == L"a" || inner == kTrueLiteral ? 1 : 0;
    };
    const auto nested = [](size_t depth) {
        const int n = static_cast<int>(depth);
        return CString(Repeat(L"(", n) + L"a" + Repeat(L")", n));
    };
    EXPECT_EQ(ReduceConditionGroups(nested(kMaxConditionNesting), count), CString(kTrueLiteral));
    EXPECT_EQ(calls, static_cast<int>(kMaxConditionNesting));
    calls = 0;
    EXPECT_THROW(ReduceConditionGroups(nested(kMaxConditionNesting + 1), count), CConditionNestingException);
    EXPECT_THROW(ReduceConditionGroups(nested(100000), count), CConditionNestingException);
    EXPECT_EQ(calls, 0);
    // Many groups one after another are no nesting.
    EXPECT_EQ(ReduceConditionGroups(CString(Repeat(L"(a) И ", 10000) + L"(a)"), count),
              CString(Repeat(std::wstring(kTrueLiteral) + L" И ", 10000) + kTrueLiteral));
}

class HostileTemplateTest : public ExpanderFixture {
protected:
    // Levels of answers, each naming the next level's answer ten times, the
    // last holding the leaf text.
    void AnswerLevels(int levels, const std::wstring& leaf) {
        for (int level = 0; level < levels; ++level)
            Answer((L"Уровень" + std::to_wstring(level)).c_str(),
                   Repeat(L"{Уровень" + std::to_wstring(level + 1) + L"}", 10).c_str());
        Answer((L"Уровень" + std::to_wstring(levels)).c_str(), leaf.c_str());
    }
};

TEST_F(HostileTemplateTest, NulInsideParenthesesOfAConditionEnds) {
    Answer(L"Икс", L"1");
    EXPECT_EQ(Expand(WithNul(L"{ЕСЛИ (\0) ТО \"да\" ИНАЧЕ \"нет\"}")), CString(L"нет"));
    EXPECT_EQ(Expand(WithNul(L"{ЕСЛИ (Икс = 1) И (Икс\0) ТО \"да\" ИНАЧЕ \"нет\"}")), CString(L"нет"));
}

// Parentheses up to the bound are decided; deeper ones, which once gave 0
// whatever the condition, are refused in red.
TEST_F(HostileTemplateTest, DeepParenthesesInAConditionAreDecidedUpToTheBound) {
    Answer(L"Икс", L"1");
    const auto condition = [](size_t depth, const wchar_t* inner) {
        const int n = static_cast<int>(depth);
        return CString(L"{ЕСЛИ " + Repeat(L"(", n) + inner + Repeat(L")", n) + L" ТО \"да\" ИНАЧЕ \"нет\"}");
    };
    EXPECT_EQ(Expand(condition(kMaxConditionNesting, L"Икс = 1")), CString(L"да"));
    EXPECT_EQ(Expand(condition(kMaxConditionNesting, L"Икс = 2")), CString(L"нет"));
    for (const size_t depth : {kMaxConditionNesting + 1, size_t{100000}}) {
        const CString text = condition(depth, L"Икс = 1");
        EXPECT_TRUE(Expand(text) == ExpansionErrorForm(text));
    }
    // The document goes on after the red text.
    EXPECT_EQ(Expand(L"{Икс}"), CString(L"1"));
}

// Arithmetic nested up to the bound of conditions is calculated; deeper, it
// once gave a wrong number (2 for 1+2 at two hundred, 0 at five thousand)
// and is now refused in red as a condition is.
TEST_F(HostileTemplateTest, DeepParenthesesInArithmeticAreCalculatedUpToTheBound) {
    const auto arithmetic = [](const std::wstring& before, size_t depth) {
        const int n = static_cast<int>(depth);
        return CString(L"{" + before + Repeat(L"(", n) + L"1+2" + Repeat(L")", n) + L"}");
    };
    EXPECT_EQ(Expand(arithmetic(L"", 200)), CString(L"3"));
    EXPECT_EQ(Expand(arithmetic(L"", kMaxConditionNesting)), CString(L"3"));
    for (const size_t depth : {kMaxConditionNesting + 1, size_t{5000}, size_t{100000}}) {
        const CString text = arithmetic(L"", depth);
        EXPECT_TRUE(Expand(text) == ExpansionErrorForm(text)) << depth;
        const CString assignment = arithmetic(L"Глубина = ", depth);
        EXPECT_TRUE(Expand(assignment) == ExpansionErrorForm(assignment)) << depth;
    }
    // Nothing was assigned; the document goes on after the red text.
    EXPECT_EQ(Expand(L"{Глубина}"), CString(L""));
    EXPECT_EQ(Expand(arithmetic(L"Глубина = ", 10)), CString(L""));
    EXPECT_EQ(Expand(L"{Глубина}"), CString(L"3"));
}

// A long chain of one logical operator once searched the whole rest of the
// condition for the operators it lacks, once per atom: 40 KB took 0.4 s and
// 400 KB half a minute. An operator absent from the condition is no longer
// searched for in its rest.
TEST_F(HostileTemplateTest, LongChainsOfOneOperatorAreDecided) {
    Answer(L"Икс", L"1");
    const std::wstring orChain = Repeat(L"Икс = 2 ИЛИ ", 5000);
    EXPECT_EQ(Expand(CString(L"{ЕСЛИ " + orChain + L"Икс = 1 ТО \"да\" ИНАЧЕ \"нет\"}")), CString(L"да"));
    EXPECT_EQ(Expand(CString(L"{ЕСЛИ " + orChain + L"Икс = 3 ТО \"да\" ИНАЧЕ \"нет\"}")), CString(L"нет"));
    const std::wstring andChain = Repeat(L"Икс = 1 И ", 5000);
    EXPECT_EQ(Expand(CString(L"{ЕСЛИ " + andChain + L"Икс = 1 ТО \"да\" ИНАЧЕ \"нет\"}")), CString(L"да"));
    EXPECT_EQ(Expand(CString(L"{ЕСЛИ " + andChain + L"Икс = 2 ТО \"да\" ИНАЧЕ \"нет\"}")), CString(L"нет"));
    // Mixed operators keep their order of search: И first, then ИЛИ.
    EXPECT_EQ(Expand(L"{ЕСЛИ Икс = 2 ИЛИ Икс = 1 И Икс = 1 ИЛИ НЕ Икс ТО \"да\" ИНАЧЕ \"нет\"}"), CString(L"да"));
}

// Many atoms of one operator and one far atom of the other: each rest of
// the condition once searched to its end for the far operator, so 256 KB took
// seconds. The value is that of the operators' order of search (И, then ИЛИ).
TEST_F(HostileTemplateTest, ChainsOfOneOperatorWithAFarOtherAreDecided) {
    Answer(L"Икс", L"1");
    const std::wstring ands = Repeat(L"Икс = 1 И ", 20000);
    const std::wstring ors = Repeat(L"Икс = 2 ИЛИ ", 20000);
    const auto decide = [&](const std::wstring& condition) {
        return Expand(CString(L"{ЕСЛИ " + condition + L" ТО \"да\" ИНАЧЕ \"нет\"}"));
    };
    EXPECT_EQ(decide(ands + L"Икс = 1 ИЛИ Икс = 2"), CString(L"да"));
    EXPECT_EQ(decide(ands + L"Икс = 2 ИЛИ Икс = 1"), CString(L"да"));
    EXPECT_EQ(decide(ands + L"Икс = 2 ИЛИ Икс = 2"), CString(L"нет"));
    EXPECT_EQ(decide(L"Икс = 2 И " + ands + L"Икс = 1 ИЛИ Икс = 2"), CString(L"нет"));
    EXPECT_EQ(decide(ors + L"Икс = 1 И Икс = 1"), CString(L"да"));
    EXPECT_EQ(decide(ors + L"Икс = 2 И Икс = 1"), CString(L"нет"));
    EXPECT_EQ(decide(ors + L"Икс = 1 И НЕ Икс = 1"), CString(L"нет"));
    EXPECT_EQ(decide(L"Икс = 1 ИЛИ " + ors + L"Икс = 2 И Икс = 1"), CString(L"да"));
    // The same in the interview's conditions.
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &m_doc.m_body.m_shellInterview;
    EXPECT_EQ(EvalInterviewCondition(&evaluator, CString(ands + L"Икс = 2 ИЛИ Икс = 1")), 1);
    EXPECT_EQ(EvalInterviewCondition(&evaluator, CString(ands + L"Икс = 2 ИЛИ Икс = 2")), 0);
    EXPECT_EQ(EvalInterviewCondition(&evaluator, CString(ors + L"Икс = 1 И Икс = 1")), 1);
    EXPECT_EQ(EvalInterviewCondition(&evaluator, CString(ors + L"Икс = 2 И Икс = 1")), 0);
}

// Nested brace groups take a level of the expansion each: up to the bound
// they expand, deeper ones are refused whole. 10,000 nested ЕСЛИ once took
// 34 s and 3.5 GB, each level copying the rest of the text.
TEST_F(HostileTemplateTest, BracesNestedBeyondTheBoundAreRefused) {
    Answer(L"Икс", L"1");
    const auto nested = [](int depth) {
        return CString(Repeat(L"{ЕСЛИ Икс = 1 ТО ", depth) + L"\"x\"" + Repeat(L"}", depth));
    };
    EXPECT_EQ(Expand(nested(40)), CString(L"x"));
    EXPECT_EQ(Expand(nested(CParser::kMaxExpansionDepth)).Find(kRed), 0);
    EXPECT_EQ(Expand(nested(10000)).Find(kRed), 0);
    // Deep braces inside an answer count from the answer's own depth.
    Answer(L"Глубокий", nested(40));
    EXPECT_EQ(Expand(L"{Глубокий}").Find(kRed), -1);
    Answer(L"Глубже", nested(CParser::kMaxExpansionDepth - 3));
    EXPECT_EQ(Expand(L"{Глубже}").Find(kRed), 0);
    // The document is usable afterwards.
    EXPECT_EQ(Expand(L"{Икс}"), CString(L"1"));
}

// A text given to Parse alone long enough that its bound of steps is the
// most any build takes: the text followed by kCeilingPadding letters.
constexpr int kCeilingPadding = static_cast<int>(ExpansionBounds::kMaxSteps / ExpansionBounds::kStepsPerChar);
CString AtTheCeiling(const wchar_t* text) { return CString(text + Repeat(L"ж", kCeilingPadding)); }

// Twelve levels with a leaf of one letter: a template of a few kilobytes
// whose expansion would be 10^12 characters. It once grew past 700 MB without
// end; the expansion now stops at its bound of steps.
TEST_F(HostileTemplateTest, AnswersGrowingExponentiallyEndAtTheBound) {
    AnswerLevels(12, L"x");
    EXPECT_EQ(Expand(L"Текст {Уровень0}"), ExpansionErrorForm(L"Текст {Уровень0}"));
    // The same through a statement and inside a condition.
    EXPECT_EQ(Expand(L"{А = Уровень0}{А}").Find(kRed), 0);
    EXPECT_EQ(Expand(L"{ЕСЛИ Уровень0 = 1 ТО \"да\" ИНАЧЕ \"нет\"}").Find(kRed), 0);
    // Lower levels stay under the bounds and expand in full: a text given
    // to Parse alone takes the bound of its own length, so a short one ends
    // sooner than a long one.
    EXPECT_EQ(Expand(L"{Уровень9}").GetLength(), 1000);
    EXPECT_EQ(Expand(L"{Уровень8}").Find(kRed), 0);
    EXPECT_EQ(Expand(AtTheCeiling(L"{Уровень8}")).Find(kRed), -1);
    EXPECT_EQ(Expand(AtTheCeiling(L"{Уровень8}")).GetLength(), 10000 + kCeilingPadding);
    EXPECT_EQ(Expand(L"{Икс}"), CString(L""));
}

// Five levels with a leaf of a thousand letters: few steps, but the text
// would be 10^8 characters. It stops at the bound of its length, a text of a
// million characters still expanding.
TEST_F(HostileTemplateTest, AnExpansionStopsAtTheBoundOfItsText) {
    AnswerLevels(5, Repeat(L"x", 1000));
    EXPECT_EQ(Expand(L"{Уровень0}"), ExpansionErrorForm(L"{Уровень0}"));
    EXPECT_EQ(Expand(AtTheCeiling(L"{Уровень2}")).GetLength(), 1000000 + kCeilingPadding);
}

// Near the bound of steps every entry point gives the same: a text given to
// Parse and a block of the document, both at its first build (which plans it)
// and at the next (from the plan kept with it). Each "{AA}" takes six steps
// (its group, its name, the answer's expansion, whose group, name and answer
// take one each), so 43,690 of them are the most that expand (the name in
// capitals gives its value in capitals).
TEST_F(HostileTemplateTest, EveryEntryPointEndsAtTheSameStep) {
    Answer(L"AA", L"{BB}");
    Answer(L"BB", L"x");
    for (const int copies : {43690, 43691, 45000}) {
        const CString text(Repeat(L"{AA}", copies));
        const CString expected = copies == 43690 ? CString(Repeat(L"X", copies)) : ExpansionErrorForm(text);
        EXPECT_TRUE(Expand(text) == expected) << copies;
        CPun block;
        block.m_strValue = text;
        for (int build = 0; build < 2; ++build) {
            CParser parser(&m_doc);
            CString out;
            ExpandBlockInto(parser, block, out);
            EXPECT_TRUE(out == expected) << copies << " build " << build;
        }
    }
}

// Each shortcut of the expander stands for an evaluation and takes its charge:
// a cell written into the text at once, a cell from the look read once, a
// conditional from the reading kept with the plan, a conditional read with
// the values of its groups in slots, a literal operand, an answer without
// braces and a group without groups inside. Each text below takes the same
// steps with the shortcuts as in full, and so ends at the same bound: the most
// copies that expand whole expand whole both ways, and one more copy gives the
// red form both ways.
TEST_F(HostileTemplateTest, EveryShortcutEndsAtTheBoundOfTheFullEvaluation) {
    Answer(L"X", L"1");
    Answer(L"Y", L"y");
    const wchar_t* const pieces[] = {
        L"{ЯЧЕЙКА:}",
        L"{\"{ЯЧЕЙКА:}\"}",
        L"{ЕСЛИ X = 1 ТО \"a\"}",
        L"{ЕСЛИ X = \"1\" ТО \"a\" ИНАЧЕ \"b\"}",
        L"{ЕСЛИ 1 ТО \"a\"}",
        L"{ЕСЛИ X = 1 ТО \"a {Y}\" ИНАЧЕ \"b\"}",
        // A cell's value fills the slot of a conditional read once.
        L"{ЕСЛИ X = 1 ТО {ЯЧЕЙКА:} ИНАЧЕ \"b\"}",
        L"{X}",
        L"{Y}{X}",
    };
    // The text's expansion and the steps it took, as a block of the document
    // built twice (the second from its kept plan) and by Parse.
    struct Run {
        CString text;
        size_t steps = 0;
    };
    const auto expand = [&](const CString& text, bool shortcuts) {
        std::optional<ShortcutsOff> off;
        if (!shortcuts) off.emplace();
        CPun block;
        block.m_strValue = text;
        CParser parser(&m_doc);
        Run run;
        for (int build = 0; build < 2; ++build)
            ExpandBlockInto(parser, block, run.text);
        run.steps = ParserAccess::State(parser).StepsTaken();
        EXPECT_TRUE(parser.Parse(text) == run.text);
        return run;
    };
    for (const wchar_t* piece : pieces) {
        const Run once = expand(piece, true);
        const Run twice = expand(CString(Repeat(piece, 2)), true);
        EXPECT_EQ(once.steps, expand(piece, false).steps) << testing::PrintToString(std::wstring(piece));
        EXPECT_EQ(twice.steps, expand(CString(Repeat(piece, 2)), false).steps)
            << testing::PrintToString(std::wstring(piece));
        const size_t perCopy = twice.steps - once.steps;
        ASSERT_GT(perCopy, 0u);
        const int most = static_cast<int>((CParser::kMaxExpansionSteps - (once.steps - perCopy)) / perCopy);
        // The bound itself, where it takes a text of few enough copies to
        // expand in a moment.
        if (most > 60000) continue;
        for (const int copies : {most, most + 1}) {
            const CString text(Repeat(piece, copies));
            for (const bool shortcuts : {true, false}) {
                std::optional<ShortcutsOff> off;
                if (!shortcuts) off.emplace();
                EXPECT_EQ(Expand(text).Find(kRed) == 0, copies > most)
                    << testing::PrintToString(std::wstring(piece)) << " " << copies << (shortcuts ? "" : " in full");
            }
        }
    }
}

// The same for how deep an expansion may go: a chain of answers, each a
// conditional that names the next, kept with its plan or read with the value
// of its group in a slot, expands whole to the same length and fails at the
// same length with the shortcuts as in full.
TEST_F(HostileTemplateTest, EveryShortcutEndsAtTheDepthOfTheFullEvaluation) {
    Answer(L"X", L"1");
    for (const wchar_t* link : {L"{ЕСЛИ X = 1 ТО Q%d}", L"{ЕСЛИ X = 1 ТО \"<{Q%d}>\"}"}) {
        std::vector<CPar*> chain;
        bool failedWhole = false;
        for (int length = 1; length <= 30; ++length) {
            CString answer;
            answer.Format(link, length - 1);
            CString name;
            name.Format(L"Q%d", length - 1);
            if (!chain.empty()) chain.back()->m_header.m_strValue = answer;
            chain.push_back(Answer(name.GetString(), L"x"));
            if (chain.size() == 1) continue;
            const CString text = L"{Q0}";
            const CString fast = Expand(text);
            CString full;
            {
                const ShortcutsOff off;
                full = Expand(text);
            }
            EXPECT_TRUE(fast == full) << testing::PrintToString(std::wstring(link)) << " " << length;
            failedWhole = failedWhole || fast.Find(kRed) == 0;
        }
        EXPECT_TRUE(failedWhole) << "the chain never reached the bound: " << testing::PrintToString(std::wstring(link));
    }
}

} // namespace
