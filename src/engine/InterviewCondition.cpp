/*
 * Works out whether a condition holds over the interview's answers, as 1 or 0. The shared
 * condition core takes the text apart and calls back here for parenthesised groups and for single
 * atoms. Both callbacks can lead back to EvalInterviewCondition, so these functions recurse into
 * one another. An atom is cut at its comparison into operands, and an operand that is neither
 * quoted nor a number is looked up among the questions. The evaluator must point at the interview
 * beforehand; with a null pointer every name reads as empty.
 */
#include "engine/InterviewCondition.h"

#include <utility>

#include "engine/ConditionCore.h"
#include "engine/NameKey.h"
#include "model/Trees.h"
#include "wording/TextHelpers.h"

namespace {

// Question types whose answer is the text of one of their options.
constexpr WORD kCheckBoxes = 6;
constexpr WORD kRadioButtons = 7;
// CPun::m_nState of a hidden question or an unavailable option.
constexpr WORD kInactive = 1;

bool BeginsWithBlankLine(const CString& text) { return text.Left(3) == L"___"; }

// The truth of an operand standing alone.
int BareTruth(const CString& value, int type) {
    if (value == L"#TRUE#")
        return 1;
    if (value == L"#FALSE#")
        return 0;
    if (type == kOperandNumber) {
        CString number = value;
        number.Remove(L'"');
        return ConditionNumber(number) != 0.0 ? 1 : 0;
    }
    // Text counts as false when it is empty, begins with three underscores or is exactly "0" once
    // leading blanks are gone; other text counts as true.
    CString text = ComparisonText(value);
    text.TrimLeft();
    return !text.IsEmpty() && !BeginsWithBlankLine(text) && text != L"0" ? 1 : 0;
}

} // namespace

int FindConditionKeyword(const CString& text, const wchar_t* keyword) { return FindKeyword(text, keyword); }

int EvalInterviewCondition(InterviewConditionEvaluator* evaluator, const CString& condition) {
    // Groups and compound atoms come back through here, so after a nested condition this can hold
    // an inner piece and not the text first passed in.
    evaluator->m_strCondition = condition;
    try {
        return EvaluateConditionText(
            condition, [evaluator](const CString& text) { return ReduceInterviewParentheses(evaluator, text); },
            [evaluator](CString atom) { return EvalInterviewAtom(evaluator, std::move(atom)); });
    } catch (const CConditionNestingException&) {
        // A condition nested too deep does not hold: its question stays shown.
        return 0;
    }
}

CString ReduceInterviewParentheses(InterviewConditionEvaluator* evaluator, const CString& condition) {
    return ReduceConditionGroups(
        condition, [evaluator](const CString& inner) { return EvalInterviewCondition(evaluator, inner); });
}

int EvalInterviewAtom(InterviewConditionEvaluator* evaluator, CString atom) {
    // The literals are tested first, since further down they would be read as operands.
    if (atom == kTrueLiteral)
        return 1;
    if (atom == kFalseLiteral)
        return 0;
    if (HasLogicalOperator(atom))
        return EvalInterviewCondition(evaluator, atom);
    int position = 0;
    int code = FindComparison(atom, position);
    if (code == 0) {
        CString trimmed = atom;
        trimmed.TrimLeft();
        // Checked on a trimmed copy, so the atom itself reaches ReadBareAtom with its blanks.
        if (BeginsWithBlankLine(trimmed))
            return 0;
        if (!ReadBareAtom(atom, code, position))
            return 0;
    }
    int leftType = kOperandText;
    CString left = EvalInterviewOperand(evaluator, atom, position, leftType, true);
    if (code == kCompareBare || code == kCompareNegatedBare) {
        if (left == L"#TRUE#" || left == L"#FALSE#")
            return BareTruth(left, leftType);
        int truth = BareTruth(left, leftType);
        return code == kCompareBare ? truth : 1 - truth;
    }
    int rightType = kOperandText;
    CString right = EvalInterviewOperand(evaluator, atom, position, rightType, false);
    return CompareConditionValues(code, leftType, left, rightType, right);
}

CString EvalInterviewOperand(InterviewConditionEvaluator* evaluator, const CString& atom, int position, int& type,
                             bool left) {
    // The character at position belongs to neither side: for "A=5" position is 1, the left operand
    // is "A" and the right one "5".
    CString operand = left ? atom.Left(position) : atom.Mid(position + 1);
    CString value;
    switch (ClassifyOperand(operand)) {
    case kOperandNumber:
        value = operand;
        break;
    case kOperandQuoted:
        value = operand;
        type = kOperandQuoted;
        break;
    default:
        // ClassifyOperand strips braces and line breaks from its own copy, so the name passed on
        // here still has them.
        value = FindInterviewAnswer(evaluator, operand);
        // Figures are read as the document's conditions read them.
        type = NumberOperandType(value, kOperandText);
        break;
    }
    value.Trim();
    return value;
}

CString FindInterviewAnswer(InterviewConditionEvaluator* evaluator, const CString& name) {
    const CShell* interview = evaluator->m_pInterview;
    if (interview == nullptr)
        return CString();
    CString key = NameKey(name);
    for (int page = 0; page < interview->GetRazCount(); ++page) {
        const CRaz* raz = interview->GetRaz(page);
        for (int i = 0; raz != nullptr && i < raz->GetParCount(); ++i) {
            const CPar* question = raz->GetPar(i);
            if (question == nullptr || !MatchesNameKey(question->m_header.m_strName, key))
                continue;
            // The first question of that name decides even when hidden: the search does not go on
            // to a later namesake.
            if (question->m_header.m_nState == kInactive)
                return CString();
            CString value = question->m_header.m_strValue;
            value.Remove(L'"');
            WORD type = question->m_header.m_nType;
            // For a choice question the answer is the text of an option, so it is matched against
            // the unavailable options and dropped if it equals one of them.
            if (type == kCheckBoxes || type == kRadioButtons)
                for (int k = 0; k < question->GetPunCount(); ++k) {
                    const CPun* option = question->GetPun(static_cast<WORD>(k));
                    if (option != nullptr && option->m_nState == kInactive && option->m_strValue == value)
                        return CString();
                }
            return value;
        }
    }
    return CString();
}

int ClassifyOperand(CString operand) {
    operand.Remove(L'{');
    operand.Remove(L'}');
    operand.Remove(L'\n');
    operand.Remove(L'\r');
    operand.Trim(L' ');
    // Braces are gone by now and the quote is tested before the number, so {5} is a number while
    // {"5"} is quoted text.
    if (operand.GetAt(0) == L'"')
        return kOperandQuoted;
    if (FindNumberEnd(operand, 0) != -1)
        return kOperandNumber;
    return kOperandText;
}
