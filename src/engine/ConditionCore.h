// What the conditions of the document and of the interview have in common:
// the keyword search, the truth literals, the rewriting of a condition into
// atoms joined by И, ИЛИ and И НЕ, the reduction of parenthesised groups, the
// search for the comparison operator of an atom and the comparison of two
// prepared values as numbers, dates or texts.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/BuildInterrupt.h"
#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "wording/ExprEval.h"

// A call that a condition evaluator supplies (reduce a group, decide an
// atom): a reference to a callable that lives at least as long as the call
// it is given to, called without a copy or an allocation.
template <class Signature> class ConditionCall;

template <class R, class Arg> class ConditionCall<R(Arg)> {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, ConditionCall>>>
    ConditionCall(const F& call)
        : m_callable(std::addressof(call)),
          m_call([](const void* s, Arg arg) -> R { return (*static_cast<const F*>(s))(std::forward<Arg>(arg)); }) {}

    R operator()(Arg arg) const { return m_call(m_callable, std::forward<Arg>(arg)); }

private:
    const void* m_callable;
    R (*m_call)(const void*, Arg);
};

// An evaluated part of a condition, standing in the text for its group.
extern const wchar_t kTrueLiteral[];  // "#TRUE#" between double quotes
extern const wchar_t kFalseLiteral[]; // "#FALSE#" between double quotes

// Types of a condition operand (the command kinds); any other compares as text.
enum ConditionOperandType {
    kOperandText = 0,
    kOperandDate = 51,
    kOperandNumber = 57,
    kOperandQuoted = 69,
};

// Comparison codes of an atom.
enum ComparisonCode {
    kCompareNegatedBare = -1,
    kCompareBare = 0,
    kCompareGreaterOrEqual = 1,
    kCompareLessOrEqual = 2,
    kCompareGreater = 3,
    kCompareLess = 4,
    kCompareNotEqual = 5,
    kCompareEqual = 6,
};

// Position of a condition keyword ("IF", "ТО", " И НЕ ", ...) in the text
// outside double quotes, in any letter case and only as a whole word; -1 when
// it is absent. A keyword given with a leading blank answers the position of
// the character before it (so never 0: found at the start it answers -1).
int FindKeyword(const CString& text, const CString& keyword);
int FindKeyword(const CString& text, const wchar_t* keyword);
// The same on a part of a text, as if the part were a text of its own.
int FindKeywordInPart(std::wstring_view text, std::wstring_view keyword);

// The part of a text after its first `count` characters, where a keyword
// found by FindKeywordInPart ends (nothing when the text is shorter).
inline std::wstring_view After(std::wstring_view text, int count) {
    return text.substr(std::min(static_cast<size_t>(count), text.size()));
}

// A whole condition: parenthesised groups are reduced with `reduce`, the
// forms of two literals are decided at once, НЕ before a literal is folded,
// and the rest is cut at the logical operators into atoms that `evalAtom`
// decides (it is given the atom to keep), combined from the left. Returns 1 or 0.
int EvaluateConditionText(const CString& condition, ConditionCall<CString(const CString&)> reduce,
                          ConditionCall<int(CString)> evalAtom);

// An atom of a condition and the logical operator that joins its truth to
// the truth of the atoms before it (0 for the first atom).
struct ConditionAtom {
    CString text;
    int join = 0;
};

// The atoms of a condition in the order EvaluateConditionText decides them,
// as it gives them to `evalAtom`: false, with no atoms, for a condition with
// a parenthesis outside double quotes, whose atoms depend on the truth of
// its groups.
bool CutConditionAtoms(const CString& condition, std::vector<ConditionAtom>& atoms);

// The truth of the atoms so far joined with the next atom's truth.
bool JoinConditionTruths(int join, bool before, bool atom);

// The truth of a condition whose atoms are decided one after another from the
// left: the first atom's truth, then each next one joined to the truth so far
// by its logical operator (as ConditionAtom::join gives it). Every atom is
// decided, whatever the truth so far, and a build's interrupt check comes
// before each.
class ConditionTruth {
public:
    // Decides the next atom (`decide` gives its truth, 1 or 0) and joins it.
    template <class Decide> void Add(int join, Decide&& decide) {
        PollBuildInterrupt();
        const int atom = decide();
        m_truth = m_first ? atom : (JoinConditionTruths(join, m_truth != 0, atom != 0) ? 1 : 0);
        m_first = false;
    }
    // 1 or 0; 0 before any atom.
    int Get() const { return m_truth; }

private:
    bool m_first = true;
    int m_truth = 0;
};

// How deep the parentheses of a condition may nest, as deep as those of
// arithmetic; a condition whose "(" nest deeper is refused with
// CConditionNestingException.
inline constexpr size_t kMaxConditionNesting = kMaxExprNesting;

class CConditionNestingException : public CException {
public:
    CConditionNestingException() : CException(L"Parentheses nest too deep in a condition.") {}
};

// Replaces every parenthesised group outside double quotes, innermost first,
// by the truth literal of its inner text as `evalCondition` decides it; a ")"
// that closes nothing closes the whole text before it. Quoted text is left as
// it stands. Linear in the text. More than kMaxConditionNesting groups open at
// once throw CConditionNestingException.
CString ReduceConditionGroups(CString text, ConditionCall<int(const CString&)> evalCondition);

// True when the atom holds a logical operator and must be decided as a
// condition of its own.
bool HasLogicalOperator(const CString& atom);

// The comparison operator of an atom: its code (1 to 6) and the position p of
// its first occurrence; the left operand is the atom before p and the right
// one the atom from p + 1. Two-character operators and " НЕ " are replaced in
// the atom by one blank. 0 when the atom holds no operator.
int FindComparison(CString& atom, int& position);

// An atom without an operator: trims its leading white space, removes a
// leading "НЕ " or "!" (code -1, else 0) and sets the position one past its
// end. False for an atom that is then empty.
bool ReadBareAtom(CString& atom, int& code, int& position);

// A number operand made ready to be read as a number: the digit groups of
// its leading number joined ("1 250 000,50"), the decimal comma a point.
void PrepareNumber(CString& value);

// The type of an operand whose value came from a name: a number when its
// figure reads whole, or when it holds no digit and a number starts it (as
// "-" or "." may); `otherwise` for any other value, so that a value holding
// a digit that is not read whole ("1.234.56", "около 1 500") compares as a
// text, as everything computed from it does.
int NumberOperandType(const CString& value, int otherwise);

// The number an operand compares as: its figure, read as every command
// reads it; a value without one (a lone "-") as the comparison always read it.
double ConditionNumber(CString value);

// Compares two operand values by their types as numbers, dates or texts
// (a text "contains" test stands in for the orderings). Returns 1 or 0.
int CompareConditionValues(int code, int leftType, const CString& left, int rightType, const CString& right);

// The form in which texts are compared: blanks removed, upper-cased, double
// quotes removed.
CString ComparisonText(CString value);
