// Shared reading of numbers for the routines that write them in words.
#pragma once

#include "platform/CString.h"

// Twelve digit places in four groups of three: billions, millions,
// thousands, units, each with its hundreds, tens and units digit.
struct DigitGroups {
    enum { kBillions = 0, kMillions = 1, kThousands = 2, kUnits = 3, kCount = 4 };
    int hundreds[kCount] = {};
    int tens[kCount] = {};
    int units[kCount] = {};

    bool IsZero(int group) const { return hundreds[group] == 0 && tens[group] == 0 && units[group] == 0; }
};

// Reads a text of digits into twelve places, the way every number-in-words
// routine does: white space trimmed; a text holding "." loses its last three
// characters (a point and two decimals); short texts are padded with leading
// zeros; a character other than 0 to 9 counts as 0. Returns false when the
// text has more than twelve places after its leading zeros: such a number is
// beyond the words and is written in digits instead.
bool ReadDigitGroups(CString digits, DigitGroups& groups);

// The number at the start of a value, for the routines that write it in
// words. Unlike the plain scan for a leading number, digit groups separated
// by a blank, a no-break space or "&nbsp;" ("1 000 000,50") are read as one
// number, and whatever follows the number is kept apart. The thin blanks
// U+2009 and U+202F separate groups as well.
struct LeadingNumber {
    bool found = false;
    CString number; // the number with its group separators removed
    CString text;   // the number as it stood in the value
    CString rest;   // what follows it; empty when that is only white space
};

// Double quotes are removed from the value first.
LeadingNumber ReadLeadingNumber(CString value);

// A value that is nothing but a number as answers hold sums: an optional
// minus, the whole part in one to twelve digits without leading zeros (plain,
// or in groups of three after a blank, a no-break or a thin space: "1 000 000"), then
// an optional point or comma and one or two digits. The routines writing
// numbers in words take such a value straight to their words; they read
// every other value with ReadLeadingNumber.
struct PlainNumber {
    bool negative = false;
    long long whole = 0;
    int fraction = 0;       // the digits after the separator as a number
    int fractionDigits = 0; // 0 (no separator), 1 or 2
};
bool ReadPlainNumber(const CString& value, PlainNumber& number);

// The number a sum of money is, read once for both its figure and its
// words, so that the two never disagree: the leading number as
// ReadLeadingNumber reads it (digit groups joined), "$" left out. Whole
// roubles followed by a hyphen and exactly two digits are roubles and kopecks
// ("85 500-00", "85500-00", "1 500-50"), as payment documents write sums; any
// other hyphen after the first digit ends the roubles ("100-200" is 100).
// Rounded to whole kopecks. Empty when the value does not start with a sum.
CString SumNumberText(const CString& value);

// A fraction counts when it is not empty and is neither "0" nor "00".
bool FractionCounts(const CString& fraction);
// The integer part is zero when it is exactly "0" or empty.
bool IntegerIsZero(const CString& integer);
// The number read by ReadLeadingNumber carries a minus sign.
bool IsNegativeNumber(const CString& number);

// The number at the start of a value as ReadLeadingNumber reads it, its digit
// groups joined ("1 250 000,50 руб." gives "1250000,50"), or empty when there
// is none. Every command that reads a number from a value reads it so.
CString LeadingNumberText(const CString& text);
// The value with the digit groups of its leading number joined ("1 250 000,50
// руб." gives "1250000,50 руб."); a value that does not start with a number in
// groups comes back as it is.
CString JoinDigitGroups(const CString& value);
// The same for every number in a text (an arithmetic expression): a first
// group of one to three digits takes the groups of three that follow it.
CString JoinDigitGroupsInText(const CString& text);
// Integer digits of the leading number ("-5" keeps its sign); empty when the
// value does not start with a number.
CString GetIntegerPart(CString value);
// At most two fraction digits of the leading number, "0" when it has none
// within its last three characters; empty when there is no number.
CString GetFractionPart(CString value);
