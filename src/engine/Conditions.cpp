// Conditional statements (IF … THEN … ELSE, ЕСЛИ … ТО … ИНАЧЕ) and the
// conditions of the document, whose operands are evaluated like expressions:
// their reading, their one evaluation, and the entry points, which read their
// text and evaluate the reading. The conditions of the interview's questions
// and options (hidden, available) are decided apart, by
// InterviewCondition.cpp over the answers alone; it shares with this file only
// what ConditionCore.h holds.
#include <algorithm>
#include <cwchar>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ConditionCore.h"
#include "engine/ConditionalPlan.h"
#include "engine/ExpansionState.h"
#include "engine/Parser.h"
#include "engine/ParserAccess.h"
#include "engine/StatementsPlan.h"
#include "engine/TextSlots.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/NumberDigits.h"
#include "wording/TextHelpers.h"

namespace {

// A chain whose branch has been decided begins with this mark.
constexpr wchar_t kDecided = L'~';

// The words of one link of a chain in one language.
struct ChainWords {
    const wchar_t* ifWord;
    const wchar_t* thenWord;
    const wchar_t* continuation; // starts the untried rest of the chain
};

const ChainWords kEnglishChain = {L"IF", L"THEN", L"IF: "};
const ChainWords kRussianChain = {L"ЕСЛИ", L"ТО", L"ЕСЛИ: "};

// The else keywords, ИНАЧЕ searched first; either closes a chain of either language.
const wchar_t* const kElseWords[] = {L"ИНАЧЕ", L"ELSE"};

// A keyword and the one separator after it.
int SkipLength(const wchar_t* keyword) { return static_cast<int>(std::wcslen(keyword)) + 1; }

// An empty value the bare operand treats as no value.
const wchar_t kEmptyDate[] = L"01.01.2002г.";

// The trims of CString, on a part of a text.
std::wstring_view TrimLeftSpace(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && IsWideSpace(text[i]))
        ++i;
    return text.substr(i);
}

std::wstring_view TrimRightSpace(std::wstring_view text) {
    size_t n = text.size();
    while (n > 0 && IsWideSpace(text[n - 1]))
        --n;
    return text.substr(0, n);
}

std::wstring_view TrimLeftChar(std::wstring_view text, wchar_t ch) {
    size_t i = 0;
    while (i < text.size() && text[i] == ch)
        ++i;
    return text.substr(i);
}

} // namespace

namespace {

// A text cut at its first else keyword: the chain before it and the text
// taken when no branch of the chain is.
struct ElseSplit {
    CString chain;
    CString elseText;
};

ElseSplit SplitElse(const CString& text) {
    ElseSplit split;
    for (const wchar_t* word : kElseWords) {
        int p = FindKeyword(text, word);
        if (p == -1)
            continue;
        split.elseText = text.Mid(p + SkipLength(word));
        split.chain = text.Left(p);
        split.chain.TrimRight();
        split.chain.TrimRight(L':');
        split.chain.TrimRight();
        return split;
    }
    split.chain = text;
    return split;
}

// The text of a decided chain without its mark (empty when no branch was taken).
CString DecidedText(CString chain) {
    // The mark leaves the text with every other '~' in it.
    if (chain.Find(kDecided, 1) == -1)
        chain.Delete(0);
    else
        chain.Remove(kDecided);
    chain.TrimLeft();
    return chain;
}

// What a decided chain gives to the statements: its branch, else the else text.
CString TakenText(CString chain, CString elseText) {
    CString taken = DecidedText(std::move(chain));
    if (taken.IsEmpty())
        taken = std::move(elseText);
    taken.Replace(L"&ASSIGN;", L"");
    return taken;
}

// The words of the chain a link begins with (its first letter upper-cased), or null.
const ChainWords* ChainWordsOf(wchar_t start) {
    switch (start) {
    case L'Е':
    case L'И':
        return &kRussianChain;
    case L'I':
    case L'E':
        return &kEnglishChain;
    default:
        return nullptr;
    }
}

// One link of a chain cut into parts of its text: the condition, the branch
// taken when it holds and the untried rest of the chain.
struct ChainLinkCut {
    bool found = false; // the text holds the link's IF word
    std::wstring_view test;
    std::wstring_view branch;
    bool continues = false; // another IF word follows
    std::wstring_view continuation;
};

ChainLinkCut CutChainLink(std::wstring_view text, const ChainWords& words) {
    ChainLinkCut cut;
    int p = FindKeywordInPart(text, words.ifWord);
    if (p == -1)
        return cut;
    cut.found = true;
    int ifSkip = SkipLength(words.ifWord);
    std::wstring_view rest = TrimLeftSpace(TrimLeftChar(TrimLeftSpace(After(text, p + ifSkip)), L':'));

    std::wstring_view link = rest;
    int q = FindKeywordInPart(rest, words.ifWord);
    if (q != -1) {
        link = rest.substr(0, static_cast<size_t>(q));
        cut.continues = true;
        cut.continuation = After(rest, q + ifSkip);
    }
    link = TrimRightSpace(link);

    cut.test = link;
    int t = FindKeywordInPart(link, words.thenWord);
    if (t != -1) {
        cut.branch = After(link, t + SkipLength(words.thenWord));
        cut.test = TrimLeftSpace(TrimLeftChar(TrimRightSpace(link.substr(0, static_cast<size_t>(t))), L':'));
    }
    return cut;
}

// The chain after a link whose condition holds: its branch, marked decided.
CString DecidedBranch(std::wstring_view branch) {
    CString taken;
    taken.str().reserve(branch.size() + 1);
    taken += kDecided;
    taken.str() += branch;
    return taken;
}

// The chain after a link whose condition fails.
CString ChainAfterLink(const ChainWords& words, const ChainLinkCut& cut) {
    if (!cut.continues)
        return CString(kDecided);
    CString next(words.continuation);
    next.str() += cut.continuation;
    return next;
}

// One link of a chain: the branch text ("~" + text) when its condition holds,
// else the rest of the chain (or "~" when nothing is left). Only the
// condition and the result are copied.
template <class Condition>
CString EvalChainLink(std::wstring_view text, const ChainWords& words, Condition&& condition) {
    const ChainLinkCut cut = CutChainLink(text, words);
    if (!cut.found)
        return CString(kDecided);
    if (condition(CString(cut.test)))
        return DecidedBranch(cut.branch);
    return ChainAfterLink(words, cut);
}

// A value the bare operand treats as present: anything but nothing, 0 and the empty date.
int DecideBare(int code, CString left) {
    // A date arrives between its marks; the empty date is still empty.
    left.Remove(L'"');
    left.Remove(L' ');
    left.Remove(L'\x00B6');
    bool empty = left.IsEmpty() || left == L"0" || left.CompareNoCase(kEmptyDate) == 0;
    return (code == kCompareBare) != empty ? 1 : 0;
}

// What the reading of an atom finds, before any operand is evaluated: a truth
// literal, a condition of its own (the atom is then left as it was), an
// operand standing alone or two operands compared. The operands are the atom
// before `position` and the atom from `position` + 1; the comparison's
// operator has been replaced in the atom.
struct AtomReading {
    enum class Kind { Truth, Condition, Bare, Compare };
    Kind kind = Kind::Truth;
    int truth = 0;
    int code = 0;
    int position = 0;
};

AtomReading ReadAtom(CString& atom) {
    AtomReading reading;
    if (atom == kTrueLiteral) {
        reading.truth = 1;
        return reading;
    }
    if (atom == kFalseLiteral)
        return reading;
    if (HasLogicalOperator(atom)) {
        reading.kind = AtomReading::Kind::Condition;
        return reading;
    }
    int code = FindComparison(atom, reading.position);
    // An atom without an operator that is empty once trimmed does not hold.
    if (code == 0 && !ReadBareAtom(atom, code, reading.position))
        return reading;
    reading.code = code;
    reading.kind = code == kCompareBare || code == kCompareNegatedBare ? AtomReading::Kind::Bare
                                                                         : AtomReading::Kind::Compare;
    return reading;
}

// The value of an operand from the value its command gave, and its type: a
// number or a quoted text stands for itself unless that value is a date.
CString OperandOfValue(const CMyCommand& command, CString value, int& type) {
    const int kind = command.m_nKind;
    if (IsDateText(value)) {
        type = kOperandDate;
    } else if (kind == kKindNumber) {
        value = command.m_strLiteral;
    } else if (kind == kKindQuoted) {
        value = command.m_strLiteral;
        type = IsDateText(value) ? kOperandDate : kOperandQuoted;
    } else {
        type = NumberOperandType(value, kind);
    }
    const std::wstring& chars = value.str();
    if (!chars.empty() && (chars.front() == L' ' || chars.back() == L' '))
        value.Trim(L' ');
    return value;
}

// The value of a parsed operand and its type.
CString OperandValue(CParser& parser, const CMyCommand& command, int& type) {
    return OperandOfValue(command, ParserAccess::EvalParsed(parser, command), type);
}

} // namespace

// ---------------------------------------------------------------------------
// The reading of a conditional statement (its plan) and its evaluation, the
// one evaluation of every conditional statement and condition. The reading
// takes what the statement's text alone gives: the chain is cut into its
// links; each link's condition is cut into atoms with their operands parsed,
// and the statements each outcome runs are planned. At an evaluation only
// the operands are evaluated and compared, in the order and number of the
// links and atoms, and the statements of the outcome run from their plan. A
// reading is kept with the plan of a template text, or in a memo of this
// thread for a text evaluated through EvalIfElse; a text longer than
// kMaxPlannedConditionalLength, and one the memo dropped when it was full,
// is read again at its next evaluation.
// ---------------------------------------------------------------------------

namespace {

// A parsed operand. A number or a quoted text names nothing: its command
// looks up the empty name, which gives nothing unless a question or a
// document variable answers to it (no built-in name is empty), and then its
// value and type are the ones kept here; a written number has no type of its
// own and leaves the type it is given as it was.
struct OperandPlan {
    std::shared_ptr<const CMyCommand> command;
    bool literal = false;
    CString literalValue;
    int literalType = kOperandText;
};

OperandPlan PlanOperand(const CString& text) {
    OperandPlan plan;
    plan.command = CMyCommand::ParsedOf(text);
    const CMyCommand& command = *plan.command;
    plan.literal = (command.m_nKind == kKindNumber || command.m_nKind == kKindQuoted) &&
                   command.m_strName.IsEmpty() && command.m_strModifiers.IsEmpty() && command.m_nFormat == 0 &&
                   command.m_nCase == 0 && command.m_nLetterCase == 0 && command.m_nSelect == 0;
    if (plan.literal)
        plan.literalValue = OperandOfValue(command, CString(), plan.literalType);
    return plan;
}

// The value of a planned operand and its type: the kept value of a literal
// where its lookup gives nothing (for the charge of its evaluation), else the
// value evaluated into `evaluated`.
const CString& PlannedOperandValue(CParser& parser, const OperandPlan& operand, int& type, CString& evaluated) {
    const CMyCommand& command = *operand.command;
    CExpansionState& state = ParserAccess::State(parser);
    if (operand.literal && state.Shortcuts() && !parser.IsQuestionName(command) &&
        parser.GetDocVariable(command.m_strName).IsEmpty()) {
        state.Pay(ExpansionCharge::Command);
        if (command.m_nKind != kKindNumber) type = operand.literalType;
        return operand.literalValue;
    }
    evaluated = OperandValue(parser, command, type);
    return evaluated;
}

struct AtomPlan {
    enum class Kind {
        Truth,     // decided: `truth`
        Condition, // a condition of its own: `atoms`
        Textual,   // a condition with parentheses: its groups reduced, then its atoms read
        Bare,      // a bare operand: `left`, `code` -1 or 0
        Compare,   // `left` compared with `right` by `code`
    };
    Kind kind = Kind::Truth;
    int join = 0;
    int truth = 0;
    int code = 0;
    CString text;
    OperandPlan left;
    OperandPlan right;
    std::vector<AtomPlan> atoms;
};

AtomPlan PlanCondition(const CString& condition);

AtomPlan PlanAtom(CString atom, int join) {
    AtomPlan plan;
    const AtomReading reading = ReadAtom(atom);
    switch (reading.kind) {
    case AtomReading::Kind::Truth: plan.truth = reading.truth; break;
    case AtomReading::Kind::Condition: plan = PlanCondition(atom); break;
    case AtomReading::Kind::Bare:
        plan.kind = AtomPlan::Kind::Bare;
        plan.code = reading.code;
        plan.left = PlanOperand(atom.Left(reading.position));
        break;
    case AtomReading::Kind::Compare:
        plan.kind = AtomPlan::Kind::Compare;
        plan.code = reading.code;
        plan.left = PlanOperand(atom.Left(reading.position));
        plan.right = PlanOperand(atom.Mid(reading.position + 1));
        break;
    }
    plan.join = join;
    return plan;
}

AtomPlan PlanCondition(const CString& condition) {
    AtomPlan plan;
    std::vector<ConditionAtom> atoms;
    if (!CutConditionAtoms(condition, atoms)) {
        plan.kind = AtomPlan::Kind::Textual;
        plan.text = condition;
        return plan;
    }
    // A condition of one atom is that atom.
    if (atoms.size() == 1)
        return PlanAtom(std::move(atoms.front().text), 0);
    plan.kind = AtomPlan::Kind::Condition;
    for (ConditionAtom& atom : atoms)
        plan.atoms.push_back(PlanAtom(std::move(atom.text), atom.join));
    return plan;
}

int EvalPlannedAtom(CParser& parser, const AtomPlan& atom) {
    using Kind = AtomPlan::Kind;
    switch (atom.kind) {
    case Kind::Truth: return atom.truth;
    case Kind::Textual:
        // Its groups reduced to truths first, then its atoms read and decided one by one.
        return EvaluateConditionText(
            atom.text, [&parser](const CString& text) { return parser.ReduceParentheses(text); },
            [&parser](CString part) { return parser.EvalAtom(std::move(part)); });
    case Kind::Condition: {
        ConditionTruth truth;
        for (const AtomPlan& part : atom.atoms)
            truth.Add(part.join, [&] { return EvalPlannedAtom(parser, part); });
        return truth.Get();
    }
    case Kind::Bare: {
        int type = kOperandText;
        CString evaluated;
        return DecideBare(atom.code, PlannedOperandValue(parser, atom.left, type, evaluated));
    }
    case Kind::Compare: {
        int leftType = kOperandText;
        CString leftEvaluated;
        const CString& left = PlannedOperandValue(parser, atom.left, leftType, leftEvaluated);
        int rightType = kOperandText;
        CString rightEvaluated;
        const CString& right = PlannedOperandValue(parser, atom.right, rightType, rightEvaluated);
        return CompareConditionValues(atom.code, leftType, left, rightType, right);
    }
    }
    return 0;
}

} // namespace

struct CConditionalPlan {
    struct Link {
        AtomPlan test;
        std::shared_ptr<const CStatementsPlan> taken; // null: the branch gives nothing
    };
    std::vector<Link> links; // tried in order; the first whose test holds is taken
    std::shared_ptr<const CStatementsPlan> otherwise;
};

namespace {

// The reading of a conditional statement's text: null only with slots that
// do not all stand in copied text, or when `kept` and the chain has more
// links than a kept plan may hold.
std::shared_ptr<const CConditionalPlan> ReadConditional(const CString& text, bool withSlots, bool kept) {
    ElseSplit split = SplitElse(text);
    auto plan = std::make_shared<CConditionalPlan>();
    std::shared_ptr<const CStatementsPlan> elsePlan;
    bool elsePlanned = false;
    const auto takenPlan = [&](CString decided) -> std::shared_ptr<const CStatementsPlan> {
        CString taken = DecidedText(std::move(decided));
        if (taken.IsEmpty()) {
            if (!elsePlanned) {
                CString otherwise = TakenText(CString(), split.elseText);
                if (!otherwise.IsEmpty())
                    elsePlan = PlanStatementsOf(otherwise);
                elsePlanned = true;
            }
            return elsePlan;
        }
        taken.Replace(L"&ASSIGN;", L"");
        return taken.IsEmpty() ? nullptr : PlanStatementsOf(taken);
    };
    // With slots, every outcome must copy the values of its slots as they stand.
    const auto fillable = [&](const std::shared_ptr<const CStatementsPlan>& statements) {
        return !withSlots || !statements || SlotsOnlyInCopiedText(*statements);
    };
    CString chain = std::move(split.chain);
    for (;;) {
        if (chain.GetAt(0) == kDecided) {
            plan->otherwise = takenPlan(std::move(chain));
            if (!fillable(plan->otherwise))
                return nullptr;
            return plan;
        }
        const wchar_t start = CharUpperW(chain.GetAt(0));
        const ChainWords* words = ChainWordsOf(start);
        CString next;
        if (words == nullptr) {
            next = chain;
            next.SetAt(0, start);
        } else {
            const ChainLinkCut cut = CutChainLink(chain.str(), *words);
            if (cut.found) {
                if ((kept && plan->links.size() == kMaxPlannedConditionalLinks) ||
                    (withSlots && TextSlots::HoldsPlaceholder(cut.test)))
                    return nullptr;
                plan->links.push_back({PlanCondition(CString(cut.test)), takenPlan(DecidedBranch(cut.branch))});
                if (!fillable(plan->links.back().taken))
                    return nullptr;
                next = ChainAfterLink(*words, cut);
            } else {
                next = CString(kDecided);
            }
        }
        chain = next == chain ? CString(kDecided) : std::move(next);
    }
}

// The bounds of the memo of the conditional statements evaluated from their
// texts (kind 66 through EvalCommand, and statements made at the expansion).
struct ConditionalPlanLimits {
    static constexpr bool kKeptWithMemosOff = true; // a reading of the template, not a worded value
    static constexpr size_t kMaxResults = 4096;
    static constexpr size_t kMaxKeyChars = kMaxPlannedConditionalLength;
    static constexpr size_t kMaxChars = size_t{1} << 21;

    static size_t Weight(const std::shared_ptr<const CConditionalPlan>&) { return 256; }
};

thread_local TextMemo<std::shared_ptr<const CConditionalPlan>, ConditionalPlanLimits> t_conditionalPlans;

} // namespace

std::shared_ptr<const CConditionalPlan> PlanConditional(const CString& text, bool withSlots) {
    if (text.GetLength() > kMaxPlannedConditionalLength)
        return nullptr;
    try {
        return ReadConditional(text, withSlots, true);
    } catch (const CException&) {
        // Read by EvalIfElse at its evaluation instead: the fault shows there.
        return nullptr;
    }
}

CString EvalPlannedConditional(CParser& parser, const CConditionalPlan& plan, const TextSlots* slots) {
    const std::shared_ptr<const CStatementsPlan>* taken = &plan.otherwise;
    for (const CConditionalPlan::Link& link : plan.links) {
        if (EvalPlannedAtom(parser, link.test) != 0) {
            taken = &link.taken;
            break;
        }
    }
    if (!*taken)
        return CString();
    return slots ? ExecFilledStatements(parser, **taken, *slots) : ExecPlannedStatements(parser, **taken);
}

// ---------------------------------------------------------------------------
// The entry points: each reads its text as the plan reads it and evaluates
// the reading, so that every conditional statement and every condition is
// decided by the one evaluation above. EvalIfStep and the two link readers
// give one link of a chain at a time, on the same chain cutting; the
// expander itself reads whole statements through EvalIfElse and the plan.
// ---------------------------------------------------------------------------

CString CParser::EvalIfElse(const CString& text) {
    const std::shared_ptr<const CConditionalPlan> plan =
        t_conditionalPlans.Get(text.str(), {}, [&] { return ReadConditional(text, false, false); });
    return EvalPlannedConditional(*this, *plan);
}

CString CParser::EvalIfStep(const CString& text) {
    // Only the choice of language reads the first letter upper-cased: a
    // link's results never hold it.
    const wchar_t start = CharUpperW(text.GetAt(0));
    const ChainWords* words = ChainWordsOf(start);
    if (words == &kRussianChain)
        return EvalIfRussian(text);
    if (words == &kEnglishChain)
        return EvalIfEnglish(text);
    CString same = text;
    same.SetAt(0, start);
    return same;
}

CString CParser::EvalIfEnglish(const CString& text) {
    return EvalChainLink(text.str(), kEnglishChain, [this](const CString& c) { return EvalCondition(c) != 0; });
}

CString CParser::EvalIfRussian(const CString& text) {
    return EvalChainLink(text.str(), kRussianChain, [this](const CString& c) { return EvalCondition(c) != 0; });
}

int CParser::EvalCondition(const CString& condition) { return EvalPlannedAtom(*this, PlanCondition(condition)); }

CString CParser::ReduceParentheses(const CString& condition) {
    return ReduceConditionGroups(condition, [this](const CString& inner) { return EvalCondition(inner); });
}

int CParser::EvalAtom(CString atom) { return EvalPlannedAtom(*this, PlanAtom(std::move(atom), 0)); }

CString CParser::EvalOperand(const CString& atom, int position, int& type, bool left) {
    const OperandPlan operand = PlanOperand(left ? atom.Left(position) : atom.Mid(position + 1));
    CString evaluated;
    return PlannedOperandValue(*this, operand, type, evaluated);
}
