/*
 * Checks how numbers given as text are written out in English. The first two tests take the whole
 * part and the decimal digits separately; the rest pass complete figures through NumberInWordsEn,
 * one table for each mode. ExpectMode binds the mode, so that the tables need hold just the text
 * and its words.
 */
#include "wording/NumberWordsEn.h"
#include "../TextCases.h"

#include <gtest/gtest.h>

namespace {

template <size_t N> void ExpectMode(const TextCase (&cases)[N], int mode) {
    ExpectEach(cases, [mode](const wchar_t* text) { return NumberInWordsEn(text, mode); });
}

// Groups of three digits are named from the left, 1234567 being read as 1, 234 and 567. An empty
// group is skipped, so 1000001 has no "thousand", and zero gives no words at all.
TEST(IntegerInWordsEnTest, Table) {
    const TextCase cases[] = {
        {L"21", L"twenty-one"},
        {L"101", L"one hundred one"},
        {L"1001", L"one thousand one"},
        {L"1000001", L"one million one"},
        {L"100000", L"one hundred thousand"},
        {L"1234567", L"one million two hundred thirty-four thousand five hundred sixty-seven"},
        {L"0", L""},
        {L"15", L"fifteen"},
        {L"40", L"forty"},
        {L"1000000000", L"one billion"},
        {L"2000000005", L"two billion five"},
        {L"1234567890123", L"1234567890123"}, // beyond the words: stays in digits
    };
    ExpectEach(cases, IntegerInWordsEn);
}

// Decimals are read digit by digit, "25" as "two five", which keeps the zero of "05". The blank in
// front lets the result follow the words of the whole part.
TEST(DecimalInWordsEnTest, Table) {
    const TextCase cases[] = {
        {L"05", L" point zero five"},
        {L"25", L" point two five"},
        {L"", L""},
        {L"x", L""},
    };
    ExpectEach(cases, DecimalInWordsEn);
}

TEST(NumberInWordsEnTest, NumberMode) {
    // Three digits after a single comma or point are ambiguous and give nothing, while four are
    // taken as decimals: 12,3451 rounds to 12.35 and reads "three five". "nought" appears only
    // before decimals, and the last zero of "0.50" is still read.
    const TextCase cases[] = {
        {L"5.", L"five"},
        {L"0.", L""},
        {L"0.5", L"nought point five"},
        {L".5", L"nought point five"},
        {L"1.5", L"one point five"},
        {L"2.25", L"two point two five"},
        {L"1.01", L"one point zero one"},
        {L"0.50", L"nought point five zero"},
        {L"100.25", L"one hundred point two five"},
        {L"2021", L"two thousand twenty-one"},
        {L"12,3451", L"twelve point three five"}, // rounded to hundredths, as its figure is
        {L"12,345", L""},                        // a thousands group or a decimal: no figure
        {L"12.345", L""}, // one point before three digits says nothing in a count
        {L"12.500", L""},
        {L"0", L""},
        {L"0.0", L""},
        {L"abc", L""},
        {L"1 000 000", L"one million"},
        {L"1&nbsp;500,25", L"one thousand five hundred point two five"},
        {L"12 months", L""},
        {L"-7", L"minus seven"},
    };
    ExpectMode(cases, kEnglishNumber);
}

// English sums are written with English currency words.
TEST(NumberInWordsEnTest, MoneyMode) {
    // Rounding can carry into the roubles: 1,9999 becomes 2.00, so no kopecks are named. A half
    // kopeck goes up, 12,3450 giving 35 where 12,3449 gives 34. Unlike the plain number mode, a
    // bare zero has words, and a currency word after the figure is accepted.
    const TextCase cases[] = {
        {L"1", L"one rouble"},
        {L"2", L"two roubles"},
        {L"21", L"twenty-one roubles"},
        {L"1.5", L"one rouble and fifty kopecks"},
        {L"2.25", L"two roubles and twenty-five kopecks"},
        {L"1.01", L"one rouble and one kopeck"},
        {L"0.01", L"one kopeck"},
        {L"0.02", L"two kopecks"},
        {L"1,9999", L"two roubles"}, // rounded to whole kopecks
        {L"1.999", L""}, // a thousands point or a decimal: no figure
        {L"12,3450", L"twelve roubles and thirty-five kopecks"},
        {L"12,3449", L"twelve roubles and thirty-four kopecks"},
        {L"0", L"zero roubles"},
        {L"-2.25", L"minus two roubles and twenty-five kopecks"},
        {L"1 000,50 руб.", L"one thousand roubles and fifty kopecks"},
    };
    ExpectMode(cases, kEnglishMoney);
}

TEST(NumberInWordsEnTest, IntegerTextMode) {
    const TextCase cases[] = {
        {L"1999", L"one thousand nine hundred ninety-nine"},
        {L"2.25", L"two"},
        {L"1.5", L""},
    };
    ExpectMode(cases, kEnglishIntegerText);
}

TEST(NumberInWordsEnTest, FractionKeptMode) {
    // The whole part becomes words and the decimal digits follow as they are, with neither point
    // nor blank: 2.25 gives "two25".
    const TextCase cases[] = {
        {L"21", L"twenty-one"},
        {L"20", L"twenty"},
        {L"2.25", L"two25"},
    };
    ExpectMode(cases, kEnglishFractionKept);
}

} // namespace
