/*
 * Checks that interview conditions come out as 1 or 0 according to the answers of an interview.
 * The fixture builds a small interview of pages, questions and options and points one evaluator at
 * it; Answer rewrites the first page, then Eval hands a condition to EvalInterviewCondition, which
 * reads names through that pointer. Interview and evaluator live for a whole test, so answers have
 * to be set before an evaluation that depends on them. A separate sweep feeds in broken
 * conditions, and further tests cover a null interview and the bound on nested parentheses.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ConditionCore.h"
#include "engine/InterviewCondition.h"
#include "model/Trees.h"
#include "../Shuffles.h"

namespace {

// An interview of two pages: free questions В1, В2, Х1 to Х4 on the first,
// a hidden question and two radio questions on the second.
class InterviewConditionTest : public ::testing::Test {
protected:
    // The first page starts unanswered and is the one page that Answer changes, so the answers
    // stored on the second page hold for every row of a table. The pointer to the first page is
    // used again after the second is added, so AddRaz must leave earlier pages where they are.
    void SetUp() override {
        CRaz* first = m_interview.AddRaz();
        for (const wchar_t* name : {L"В1", L"В2", L"Х1", L"Х2", L"Х3", L"Х4"})
            AddQuestion(first, name, L"", 1);
        CRaz* second = m_interview.AddRaz();
        CPar* hidden = AddQuestion(second, L"Скрытый вопрос", L"1", 1);
        // The question does hold the answer 1, so a result of 0 for "Скрытый вопрос = 1" comes
        // from this state and not from a missing answer.
        hidden->m_header.m_nState = 1;
        // The answer is the text of an option in state 1 and is expected to read as empty. The
        // next question holds the text of an option in state 0 and is expected to read as
        // answered.
        CPar* radio = AddQuestion(second, L"Радио", L"вариант Б", 7);
        AddOption(radio, L"вариант А", 0);
        AddOption(radio, L"вариант Б", 1);
        CPar* boxes = AddQuestion(second, L"Флажки", L"вариант А", 6);
        AddOption(boxes, L"вариант А", 0);
        AddOption(boxes, L"вариант Б", 1);
        // A sub-question is never reached by a dotted name.
        CRaz* sub = first->GetPar(0)->m_shell.AddRaz();
        CPar* subQuestion = sub->AddPar();
        subQuestion->m_header.m_strName = L"Под";
        subQuestion->m_header.m_strValue = L"1";
        m_evaluator.m_pInterview = &m_interview;
    }

    static CPar* AddQuestion(CRaz* page, const wchar_t* name, const wchar_t* answer, WORD type) {
        CPar* question = page->AddPar();
        question->m_header.m_strName = name;
        question->m_header.m_strValue = answer;
        question->m_header.m_nType = type;
        return question;
    }

    static void AddOption(CPar* question, const wchar_t* text, WORD state) {
        CPun* option = question->AddPun();
        option->m_strValue = text;
        option->m_nState = state;
    }

    // Sets the whole first page: a question absent from the map is emptied, so nothing is left
    // over from an earlier call. Names must match the stored spelling exactly, because a key that
    // fits no question is passed over without an error.
    void Answer(const std::map<std::wstring, std::wstring>& answers) {
        CRaz* page = m_interview.GetRaz(0);
        for (int i = 0; i < page->GetParCount(); ++i) {
            CPun& header = page->GetPar(i)->m_header;
            auto it = answers.find(header.m_strName.str());
            header.m_strValue = it == answers.end() ? L"" : it->second.c_str();
        }
    }

    int Eval(const wchar_t* condition) { return EvalInterviewCondition(&m_evaluator, condition); }

    // Declared before the evaluator, which keeps a pointer to it, so that it is destroyed after
    // the evaluator.
    CShell m_interview;
    InterviewConditionEvaluator m_evaluator;
};

struct ConditionCase {
    const wchar_t* condition;
    std::map<std::wstring, std::wstring> answers;
    int expected;
};

TEST_F(InterviewConditionTest, ConditionsOverTheAnswers) {
    const std::wstring T = L"да";
    // The rows on mixed operators fit neither the usual precedence, nor plain left to right, nor И
    // binding loosest. "Х1 ИЛИ Х2 И Х3" with Х1 alone gives 0, where the usual precedence gives 1.
    // "Х1 И Х2 ИЛИ Х3 И Х4" without Х1 gives 0, where left to right gives 1. "Х1 И Х2 ИЛИ Х3" with
    // Х3 alone gives 1, where Х1 И (Х2 ИЛИ Х3) gives 0. For texts, ">" holds when the left lies
    // inside the right: "ab" is in "xaby", and an empty answer is in "0".
    const ConditionCase cases[] = {
        // Names: blanks and letter case do not matter.
        {L"В1 = 1", {{L"В1", L"1"}}, 1},
        {L"в 1 = 1", {{L"В1", L"1"}}, 1},
        {L"В1 = 1", {{L"В1", L"2"}}, 0},
        {L"В1 = 5", {{L"В1", L"5,0"}}, 1},
        {L"В1 != 5", {{L"В1", L"5,0"}}, 0},
        {L"В1 НЕ 1", {{L"В1", L"2"}}, 1},
        {L"В1 = \"да И нет\"", {{L"В1", L"да и нет"}}, 1},
        // Numbers by value, unanswered questions as empty texts.
        {L"В1 > 0", {{L"В1", L"5"}}, 1},
        {L"В1 > 0", {}, 1},
        {L"В1 < 0", {}, 0},
        {L"В1 >= 10", {{L"В1", L"9,5"}}, 0},
        {L"В1 <= 10", {{L"В1", L"9,5"}}, 1},
        {L"В1 => 9,5", {{L"В1", L"9,5"}}, 1},
        {L"В1 =< 9", {{L"В1", L"9,5"}}, 0},
        {L"В1 = В2", {}, 1},
        // Texts: the orderings test containment, upper-cased.
        {L"В1 > В2", {{L"В1", L"ab"}, {L"В2", L"xaby"}}, 1},
        {L"В1 < В2", {{L"В1", L"ab"}, {L"В2", L"xaby"}}, 0},
        {L"В1 = \"Иванов\"", {{L"В1", L"иванов"}}, 1},
        // Bare operands.
        {L"В1", {{L"В1", L"0,00"}}, 0},
        {L"В1", {{L"В1", L"___"}}, 0},
        {L"НЕ В1", {{L"В1", L"0,00"}}, 1},
        {L"НЕ В1", {{L"В1", L"___"}}, 1},
        {L"В1", {{L"В1", L"да"}}, 1},
        {L"!В1", {{L"В1", L"да"}}, 0},
        {L"В1", {{L"В1", L"0"}}, 0},
        {L"В1", {}, 0},
        {L"___", {{L"В1", L"да"}}, 0},
        {L"", {}, 0},
        // Logical operators, their precedence and parentheses.
        {L"Х1 И Х2 ИЛИ Х3", {{L"Х3", T}}, 1},
        {L"Х1 ИЛИ Х2 И Х3", {{L"Х1", T}}, 0},
        {L"Х1 И НЕ Х2 И Х3", {{L"Х1", T}, {L"Х3", T}}, 1},
        {L"Х1 И НЕ Х2 И Х3", {{L"Х1", T}, {L"Х2", T}, {L"Х3", T}}, 0},
        {L"Х1 И Х2 ИЛИ Х3 И Х4", {{L"Х1", T}, {L"Х3", T}, {L"Х4", T}}, 1},
        {L"Х1 И Х2 ИЛИ Х3 И Х4", {{L"Х2", T}, {L"Х3", T}, {L"Х4", T}}, 0},
        {L"Х1 ИЛИ НЕ Х2", {}, 1},
        {L"Х1 ИЛИ НЕ Х2", {{L"Х2", T}}, 0},
        {L"х1 и х2", {{L"Х1", T}, {L"Х2", T}}, 1},
        {L"(В1 = 1) ИЛИ (В2 = 2)", {{L"В2", L"2"}}, 1},
        {L"(В1 = 1) И (В2 = 2)", {{L"В2", L"2"}}, 0},
        {L"(В1 = 1) И НЕ (В2 = 2)", {{L"В1", L"1"}}, 1},
        {L"(В1 = 1) ИЛИ НЕ (В2 = 2)", {{L"В2", L"2"}}, 0},
        {L"В1 = 1 ИЛИ НЕ В2 = 3", {{L"В2", L"2"}}, 1},
        {L"В1 = 1 ИЛИ НЕ В2 = 2", {{L"В2", L"2"}}, 0},
        {L"НЕ (Х1 ИЛИ Х2)", {}, 1},
        {L"НЕ (Х1 ИЛИ Х2)", {{L"Х2", T}}, 0},
        {L"(Х1 ИЛИ Х2) И Х3", {{L"Х1", T}}, 0},
        {L"Х1 И (Х2 ИЛИ Х3)", {{L"Х1", T}, {L"Х3", T}}, 1},
        {L"((Х1))", {{L"Х1", T}}, 1},
        {L"((Х1 ИЛИ (Х2 И Х3)) И НЕ Х4)", {{L"Х2", T}, {L"Х3", T}}, 1},
        {L"Х1 = \"(\"", {{L"Х1", L"("}}, 1},
        // Hidden questions, unavailable options and unknown names read empty.
        {L"Скрытый вопрос = 1", {}, 0},
        {L"Скрытый вопрос", {}, 0},
        {L"НЕ Скрытый вопрос", {}, 1},
        {L"Радио = \"вариант Б\"", {}, 0},
        {L"Радио", {}, 0},
        {L"Флажки = \"вариант А\"", {}, 1},
        {L"В1.Под", {{L"В1", L"1"}}, 0},
        {L"Нет такого", {}, 0},
    };
    // Each row sets its own answers first, so rows can be added or moved freely although they
    // share one evaluator.
    for (const ConditionCase& c : cases) {
        Answer(c.answers);
        EXPECT_EQ(c.expected, Eval(c.condition)) << testing::PrintToString(std::wstring(c.condition));
    }
}

TEST_F(InterviewConditionTest, KeepsTheLatestCondition) {
    Eval(L"В1 = 1");
    EXPECT_EQ(CString(L"В1 = 1"), m_evaluator.m_strCondition);
}

// A null interview is a valid input: names read as empty, so a bare name gives 0, while two names
// compare as equal empty texts and give 1.
TEST_F(InterviewConditionTest, NoInterviewReadsEveryNameEmpty) {
    m_evaluator.m_pInterview = nullptr;
    EXPECT_EQ(0, Eval(L"В1"));
    EXPECT_EQ(1, Eval(L"В1 = В2"));
}

// A blank before the quote, or braces and a line break around the number, do not change the class;
// a name and an empty text both give 0.
TEST(InterviewOperandTest, Classify) {
    EXPECT_EQ(69, ClassifyOperand(L" \"текст\""));
    EXPECT_EQ(57, ClassifyOperand(L"{12,5}\r\n"));
    EXPECT_EQ(0, ClassifyOperand(L"В1"));
    EXPECT_EQ(0, ClassifyOperand(L""));
}

} // namespace

namespace {

// Cut and shuffled conditions never crash, hang or give anything but 0 or 1.
TEST(InterviewConditionSweep, MalformedConditions) {
    CShell interview;
    CPar* question = interview.AddRaz()->AddPar();
    question->m_header.m_strName = L"В1";
    question->m_header.m_strValue = L"1";
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &interview;
    // The pieces include lone quotes, braces and parentheses, and operators without their blanks,
    // so that joined texts break off in the middle of a token or group.
    const std::wstring pieces[] = {L"В1", L" И ", L" ИЛИ ", L" НЕ ", L"НЕ ", L"(", L")", L"\"", L"=", L">=",
                                   L"<", L"!", L"___", L"5,5", L" ", L"\"#TRUE#\"", L"И НЕ", L"{", L"\r\n"};
    // One evaluator serves the whole sweep, so state left behind by a broken condition would show
    // in the ones after it. Returning at all is part of the check, since a hang would keep the
    // test from ending.
    ForEachShuffle(pieces, 12345, 2000, 12, [&evaluator](const std::wstring& condition) {
        int result = EvalInterviewCondition(&evaluator, CString(condition));
        EXPECT_TRUE(result == 0 || result == 1) << testing::PrintToString(condition);
    });
}

// A condition nested up to the bound is decided; one nested deeper does not
// hold, so that its question stays shown.
TEST_F(InterviewConditionTest, ParenthesesNestedTooDeepDoNotHold) {
    // With this answer the innermost comparison "В1 = 1" is true, so a 0 beyond the bound can come
    // only from the nesting.
    Answer({{L"В1", L"1"}});
    const auto nested = [](size_t depth, const std::wstring& inner) {
        const int n = static_cast<int>(depth);
        return std::wstring(static_cast<size_t>(n), L'(') + inner + std::wstring(static_cast<size_t>(n), L')');
    };
    EXPECT_EQ(Eval(nested(kMaxConditionNesting, L"В1 = 1").c_str()), 1);
    EXPECT_EQ(Eval(nested(kMaxConditionNesting, L"В1 = 2").c_str()), 0);
    EXPECT_EQ(Eval(nested(kMaxConditionNesting + 1, L"В1 = 1").c_str()), 0);
    EXPECT_EQ(Eval(nested(100000, L"В1 = 1").c_str()), 0);
    // The inner comparison is false, so a refused group that merely counted as 0 would be turned
    // into 1 by НЕ. The expected 0 shows that the refusal covers the whole condition.
    EXPECT_EQ(Eval((L"НЕ " + nested(100000, L"В1 = 2")).c_str()), 0);
}

} // namespace
