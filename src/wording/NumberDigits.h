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
// or in groups of three after a blank, a no-break or a thin space:
// "1 000 000"), then an optional point or comma and one or two digits. The
// routines writing numbers in words take such a value straight to their
// words; they read every other value as a figure (ReadLeadingFigure).
struct PlainNumber {
    bool negative = false;
    long long whole = 0;
    int fraction = 0;       // the digits after the separator as a number
    int fractionDigits = 0; // 0 (no separator), 1 or 2
};
bool ReadPlainNumber(const CString& value, PlainNumber& number);

// A value read as a figure: the one reading of a number typed into an answer
// that every place reading a number from a value shares (the money and number
// formats, the words, the ordinals, the unit words, the arithmetic, the
// conditions of the document and of the interview, the case commands and the
// calculator), so that a figure the page prints is the number every
// calculation uses and the same answer never reads two ways. The figure is
// read from the whole value, double quotes left out, or not at all:
//
//   typed                                   | read as
//   ----------------------------------------+----------------------------
//   "1500", "-1500,5", "0,05", ".5", "007"  | the figure (7; 0.5)
//   "1 500 000", "1&nbsp;500", no-break or  | groups of three after a
//     thin blanks between the groups        |   blank: 1500000
//   "1.234.567", "1,234,567"                | groups: 1234567
//   "1.234,56", "12,345.67", "1 500.50"     | groups and a decimal of the
//                                           |   other kind: 12345.67
//   "1234,567", "0,125"                     | decimal: more digits before
//                                           |   it than a group has, or 0
//   "15,000", "15.000", "1,500", "12.500"   | NOT a figure: a thousands
//                                           |   group or a decimal, two ways
//   "-5", "−5", "–5", "—5"                  | a minus
//   "1 500 руб.", "1500₽", "₽ 1500",        | the record's currency:
//     "1 500 RUB", "RUR 1500", "rub."        |   1500
//   "1 234 руб. 89 коп.", "21 рубль 1 коп." | roubles and kopecks
//   "1500-00 руб.", "1 500 — 50 ₽"          | kopecks after a dash when the
//                                           |   currency follows: 1500.50
//   "85 500="                               | whole roubles: 85500
//   "99,99.", "1 500,"                      | one stop or comma at the end
//   "$1 500", "1 500 USD", "€5", "5 евро"   | NOT a figure: another currency
//   "10-15", "1500-00", "1 500-50"          | NOT a figure: a range or
//                                           |   kopecks, two ways
//   "12 месяцев", "2-й", "около 1 500",     | NOT a figure: words before or
//     "1,5 млн", "30%", "+5", "1/2"          |   after, other signs
//   "31.02.2026", "1.234.56"                | NOT a figure
//
// A value that is not read whole but holds a digit is unread: every place
// that would show its figure shows it as typed in red, and a comparison
// takes it as a text.
struct Figure {
    bool found = false;  // read whole
    bool unread = false; // holds a digit but is not read whole
    // The value starts with a number and words follow it ("12 месяцев", "2-й
    // квартал", "1 500 руб.", "10-15 дней"): a case command declines it as a
    // phrase.
    bool wordsFollow = false;
    // A point or comma before three digits that reads two ways ("15,000").
    bool twoWays = false;
    // Sign, whole digits without leading zeros, and when there is a fraction
    // a point and all its digits ("-1500.50", "12.345", "0.5").
    CString number;
};
Figure ReadFigure(const CString& value);
// The whole number that starts a text with words after it, its digit runs
// joined as ReadFigure joins them ("2 000 экземпляров", "1&nbsp;500-й день":
// 2000, 1500), and where its last digit ends (`end`). False when the text
// does not start with an ASCII digit, or its number has a fraction or is
// no figure ("15,000", "2 12").
bool ReadLeadingWhole(std::wstring_view text, std::wstring& whole, size_t& end);
// The value holds a digit but is not read whole as a figure; a value that is
// wholly the expander's red form (a computed value already unread) is one.
bool IsUnreadFigure(const CString& value);
// The value's first character but blanks and double quotes is a letter.
bool StartsWithLetter(std::wstring_view text);
// The value is wholly the expander's red form ("<FONT COLOR=red>…</FONT>").
bool IsRedForm(std::wstring_view text);
// A value that is nothing but an optional minus, digits without a leading
// zero and at most a comma or point with one or two digits: most answers
// holding sums. Its figure is itself.
bool IsPlainFigure(std::wstring_view text);

// The figure as the page prints it: ReadFigure's number rounded to whole
// kopecks (hundredths), half away from zero ("12,345" gives "12.35", "1 500,5"
// gives "1500.5"); empty when the value holds no figure. The grouped formats
// of a number and of a sum read it (engine/NumberFormat.cpp) for a value that
// is no plain decimal; the words round the same way through
// ReadLeadingFigure, and the other formats of a number through
// FigureOrValue.
CString SumNumberText(const CString& value);

// A plain figure (IsPlainFigure) as it stands; else ReadFigure's number
// rounded as SumNumberText rounds it, or the value as it is when it holds no
// figure.
CString FigureOrValue(const CString& value);

// A number as ReadFigure gives it, or a plain figure: an optional minus,
// digits and at most one point or comma with digits after it.
bool IsFigureNumber(std::wstring_view text);

// A figure's number (ReadFigure) rounded to whole kopecks, half up as
// accounting rounds ("12.345" -> "12.35", "9.995" -> "10.00", "-0.005" ->
// "-0.01"); a number with at most two decimals stays as it is.
CString RoundToKopecks(const CString& number);

// The whole digits and the fraction digits of a figure's number (ReadFigure,
// SumNumberText): "-1500.5" gives "-1500" and "5"; a number without a point
// gives the fraction "0".
void SplitFigure(const CString& number, CString& whole, CString& fraction);

// The figure as ReadLeadingNumber gives a number: `number` is SumNumberText
// and `text` the value without its double quotes; `rest` stays empty, since a
// figure is read from the whole value.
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
