// What the conditions of the document and of the interview have in common:
// the keyword search, the truth literals, the rewriting of a condition into
// atoms joined by И, ИЛИ and И НЕ, the reduction of parenthesised groups, the
// search for the comparison operator of an atom and the comparison of two
// prepared values as numbers, dates or texts.
#pragma once

#include <functional>

#include "platform/CString.h"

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
int FindKeyword(CString text, CString keyword);

// A whole condition: parenthesised groups are reduced with `reduce`, the
// forms of two literals are decided at once, НЕ before a literal is folded,
// and the rest is cut at the logical operators into atoms that `evalAtom`
// decides, combined from the left. Returns 1 or 0.
int EvaluateConditionText(CString text, const std::function<CString(const CString&)>& reduce,
                          const std::function<int(const CString&)>& evalAtom);

// Replaces every parenthesised group, innermost first, by the truth literal
// of its inner text as `evalCondition` decides it.
CString ReduceConditionGroups(CString text, const std::function<int(const CString&)>& evalCondition);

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

// Compares two operand values by their types as numbers, dates or texts
// (a text "contains" test stands in for the orderings). Returns 1 or 0.
int CompareConditionValues(int code, int leftType, CString left, int rightType, CString right);

// The form in which texts are compared: blanks removed, upper-cased, double
// quotes removed.
CString ComparisonText(CString value);
