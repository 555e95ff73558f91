// Shared reading of numbers for the routines that write them in words.
#pragma once

#include "platform/CString.h"

#include <string_view>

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

// A value read as a figure: the one reading of a number typed into an answer
// that every command reading a number from a value shares (the money and
// number formats, the words, the arithmetic and the comparisons), so that a
// figure the page prints is the number every calculation uses. Read from the
// start of the value (double quotes left out, "$" left out):
// - the leading number as ReadLeadingNumber reads it, digit groups after a
//   blank joined ("1 250 000,50"), or digit groups parted by points when
//   there is more than one point or a comma follows them ("1.234.567",
//   "1.234.567,89"); a single point is a decimal point ("12.500" is 12.5);
// - whole roubles followed by kopecks: after a hyphen ("85 500-00",
//   "1 500-50"), after a dash with or without blanks ("1 500–50"), after a
//   hyphen between blanks ("1 500 - 50"), each with exactly two digits and
//   nothing but a non-letter after them; or after a rouble word, the kopeck
//   word behind them ("1 234 567 руб. 89 коп.", "85500 р 50 к"). "85 500="
//   is whole roubles; any other hyphen after the first digit ends the
//   roubles ("100-200" is 100).
// Blanks before the figure are passed over. A value that holds no digit
// there is no figure.
struct Figure {
    bool found = false;
    // Sign, whole digits, and when there is a fraction a point and all its
    // digits ("-1500.50", "12.345", ".5"): read by StringToDouble, and by
    // GetIntegerPart and GetFractionPart as the figure's parts.
    CString number;
    // The characters of the value without its double quotes that the figure
    // takes, the kopecks written in words included.
    int end = 0;
};
Figure ReadFigure(const CString& value);
bool HoldsFigure(const CString& value);
// A value that is nothing but an optional minus, digits and at most a comma
// or point with one or two digits: most answers holding sums. Its figure is
// itself.
bool IsPlainFigure(std::wstring_view text);

// The figure as the page prints it: ReadFigure's number rounded to whole
// kopecks (hundredths), half away from zero. Empty when the value holds no
// figure. The money and number formats and the words read this.
CString SumNumberText(const CString& value);

// SumNumberText, or the value as it is when it holds no figure.
CString FigureOrValue(const CString& value);

// The figure as ReadLeadingNumber gives a number: `number` is SumNumberText,
// `text` the characters the figure takes and `rest` what follows them (empty
// when that is only white space).
LeadingNumber ReadLeadingFigure(const CString& value);

// A fraction counts when it is not empty and is neither "0" nor "00".
bool FractionCounts(const CString& fraction);
// The integer part is zero when it is exactly "0" or empty.
bool IntegerIsZero(const CString& integer);
// The number read by ReadLeadingNumber carries a minus sign.
bool IsNegativeNumber(const CString& number);

// The number at the start of a value as ReadLeadingNumber reads it, its digit
// groups joined ("1 250 000,50 руб." gives "1250000,50"), or empty when there
// is none. (A command reading a number from an answer reads its figure.)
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
