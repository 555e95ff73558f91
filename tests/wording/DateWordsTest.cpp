/*
 * Pins down how dates are put into Russian words and rewritten in the long and short patterns.
 * OrdinalDateInWordsRu is checked against written-out tables first; DateInWords is then compared
 * partly with such tables and partly with text put together from OrdinalDateInWordsRu and
 * DeclineWordKeepCase. Those comparisons prove agreement only, so a mistake shared by both sides
 * shows up in the tables alone. Unreadable input differs by routine: the ordinal comes back empty,
 * while DateInWords and FormatDate hand back the text.
 */
#include "wording/DateWords.h"

#include "wording/PhraseDeclension.h"
#include "../TextCases.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(OrdinalDateInWordsRuTest, DaysInTheNeuter) {
    // The empty entry at 0 lets the day serve as the index.
    const wchar_t* const days[32] = {
        L"",
        L"первое",
        L"второе",
        L"третье",
        L"четвертое",
        L"пятое",
        L"шестое",
        L"седьмое",
        L"восьмое",
        L"девятое",
        L"десятое",
        L"одиннадцатое",
        L"двенадцатое",
        L"тринадцатое",
        L"четырнадцатое",
        L"пятнадцатое",
        L"шестнадцатое",
        L"семнадцатое",
        L"восемнадцатое",
        L"девятнадцатое",
        L"двадцатое",
        L"двадцать первое",
        L"двадцать второе",
        L"двадцать третье",
        L"двадцать четвертое",
        L"двадцать пятое",
        L"двадцать шестое",
        L"двадцать седьмое",
        L"двадцать восьмое",
        L"двадцать девятое",
        L"тридцатое",
        L"тридцать первое",
    };
    for (int day = 1; day <= 31; ++day) {
        CString number;
        number.Format(L"%d", day);
        EXPECT_EQ(OrdinalDateInWordsRu(number, kOrdinalNeuter), CString(days[day])) << day;
        // A leading zero must not change the word: 5 and 05 both give пятое.
        number.Format(L"%02d", day);
        EXPECT_EQ(OrdinalDateInWordsRu(number, kOrdinalNeuter), CString(days[day])) << day;
    }
}

TEST(OrdinalDateInWordsRuTest, NeuterEdgeCases) {
    // The fraction is dropped and quotes are passed over. Only the last group that is not zero
    // becomes the ordinal: in 1002000 that is the 2 of the thousands, written as one word, while
    // the million before it stays a cardinal. Zero and text without a number both give an empty
    // string.
    const TextCase cases[] = {
        {L"21,7", L"двадцать первое"},
        {L"1 000", L"тысячное"}, // digit groups are one number
        {L"\"5\"", L"пятое"},
        {L"0", L""},
        {L"abc", L""},
        // The last word is an ordinal whatever it is.
        {L"40", L"сороковое"},
        {L"100", L"сотое"},
        {L"1000", L"тысячное"},
        {L"250", L"двести пятидесятое"},
        // Groups of zeros between the words write nothing.
        {L"1000001", L"один миллион первое"},
        {L"1002000", L"один миллион двухтысячное"},
        {L"500000000005", L"пятьсот миллиардов пятое"},
        {L"2000000000", L"двухмиллиардное"},
        {L"1234567890123", L"1234567890123"}, // beyond the words: stays in digits
    };
    ExpectEach(cases, [](const wchar_t* text) { return OrdinalDateInWordsRu(text, kOrdinalNeuter); });
}

// A year is the ordinal of the whole number, whatever its last word.
TEST(OrdinalDateInWordsRuTest, YearsInTheGenitive) {
    // Only the end of the number is declined: 2001 keeps две тысячи and turns the one into
    // первого, while a round 2000 is a single word. For 0 the ordinal is empty but the word for
    // year is still added, which leaves the leading space.
    const TextCase cases[] = {
        {L"2000", L"двухтысячного года"},
        {L"2001", L"две тысячи первого года"},
        {L"2021", L"две тысячи двадцать первого года"},
        {L"2020", L"две тысячи двадцатого года"},
        {L"1999", L"одна тысяча девятьсот девяносто девятого года"},
        {L"1913", L"одна тысяча девятьсот тринадцатого года"},
        {L"2010", L"две тысячи десятого года"},
        {L"1950", L"одна тысяча девятьсот пятидесятого года"},
        {L"1990", L"одна тысяча девятьсот девяностого года"},
        {L"1940", L"одна тысяча девятьсот сорокового года"},
        {L"1900", L"одна тысяча девятисотого года"},
        {L"2100", L"две тысячи сотого года"},
        {L"1000", L"тысячного года"},
        {L"3000", L"трехтысячного года"},
        {L"3007", L"три тысячи седьмого года"},
        {L"7000", L"семитысячного года"},
        {L"21000", L"двадцатиоднотысячного года"},
        {L"100000", L"стотысячного года"},
        {L"2000000", L"двухмиллионного года"},
        {L"0", L" года"},
    };
    ExpectEach(cases, [](const wchar_t* text) { return OrdinalDateInWordsRu(text, kOrdinalGenitiveYear); });
}

TEST(DateInWordsTest, NominativeDates) {
    // A text that is no date keeps its words, yet a run of spaces in it still shrinks to one.
    const TextCase cases[] = {
        {L"01.02.2021", L"первое февраля две тысячи двадцать первого года"},
        {L"2.1.2000", L"второе января двухтысячного года"},
        {L"1 февраля 2021 г.", L"первое февраля две тысячи двадцать первого года"},
        {L"1&nbsp;февраля&nbsp;2021&nbsp;года", L"первое февраля две тысячи двадцать первого года"},
        {L"15.06.1950", L"пятнадцатое июня одна тысяча девятьсот пятидесятого года"},
        {L"abc", L"abc"},
        {L"a  b", L"a b"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(DateInWords(c.text, 0), CString(c.expected)) << c.text;
        // Case codes 0 and 1 both leave the day in the nominative.
        EXPECT_EQ(DateInWords(c.text, 1), CString(c.expected)) << c.text;
    }
}

// The day and the year of a date are worded from their numbers as the
// ordinals of their digits are.
TEST(DateInWordsTest, DayAndYearAsTheOrdinalsOfTheirDigits) {
    for (int day = 1; day <= 31; ++day) {
        // The 12 years with 31 days make 372 dates. They include round hundreds and thousands,
        // where the year is one word or ends in one, and both ends of the range, 100 and 9999.
        for (const int year : {100, 999, 1000, 1900, 1999, 2000, 2001, 2010, 2020, 2100, 3000, 9999}) {
            CString value, dayDigits, yearDigits;
            value.Format(L"%02d.01.%04d", day, year);
            dayDigits.Format(L"%02d", day);
            // Padded like the year in the date itself, so 100 goes in as 0100 on both sides.
            yearDigits.Format(L"%04d", year);
            EXPECT_EQ(DateInWords(value, 1), OrdinalDateInWordsRu(dayDigits, kOrdinalNeuter) + L" января " +
                                                 OrdinalDateInWordsRu(yearDigits, kOrdinalGenitiveYear))
                << value.GetString();
        }
    }
}

TEST(DateInWordsTest, DayOrdinalTakesTheCase)
{
    // The codes 2, 3, 6 and 7 give the genitive, dative, instrumental and prepositional. The month
    // and the year stay in the genitive throughout, and in a day of two words only the second
    // changes: тридцать первого.
    const struct {
        const wchar_t* value;
        int grammaticalCase;
        const wchar_t* result;
    } cases[] = {
        {L"01.02.2021", 2, L"первого февраля две тысячи двадцать первого года"},
        {L"01.02.2021", 3, L"первому февраля две тысячи двадцать первого года"},
        {L"01.02.2021", 6, L"первым февраля две тысячи двадцать первого года"},
        {L"01.02.2021", 7, L"первом февраля две тысячи двадцать первого года"},
        {L"31.12.1999", 2, L"тридцать первого декабря одна тысяча девятьсот девяносто девятого года"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateInWords(c.value, c.grammaticalCase), CString(c.result)) << c.value << " " << c.grammaticalCase;
}

// The day of every date in every case code, including codes that are no
// case, as the declension of words declines its ordinal.
TEST(DateInWordsTest, DayInEveryCaseAsTheWordDeclension) {
    for (int day = 1; day <= 31; ++day) {
        CString value, dayDigits;
        value.Format(L"%02d.03.2024", day);
        dayDigits.Format(L"%d", day);
        // The expected text is made with the same code, so for codes that are no case this asks
        // only that both routines treat them alike, out to the limits of int.
        for (const int grammaticalCase : {-7, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, INT_MIN, INT_MAX}) {
            const CString expected = DeclineWordKeepCase(OrdinalDateInWordsRu(dayDigits, kOrdinalNeuter),
                                                         grammaticalCase, 0) +
                                     L" марта две тысячи двадцать четвертого года";
            EXPECT_EQ(DateInWords(value, grammaticalCase), expected) << value.GetString() << " " << grammaticalCase;
        }
    }
}

TEST(FormatDateTest, LongAndShortPatterns) {
    // Code 3 gives the long pattern, with a space entity before г. and no zero before the day;
    // code 2 gives the short one, and so does -1.
    const struct {
        const wchar_t* value;
        int code;
        const wchar_t* result;
    } cases[] = {
        {L"1 февраля 2021 года", 3, L"1 февраля 2021&nbsp;г."},
        {L"1 февраля 2021 года", 2, L"01.02.2021"},
        {L"\"01.02.2021\"", -1, L"01.02.2021"},
        {L"1st day of March 2021", 2, L"01.03.2021"},
        {L"1&nbsp;февраля&nbsp;2021", 2, L"01.02.2021"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDate(c.value, c.code), CString(c.result)) << c.value;
}

// A text that is no date is kept as it is, not replaced by a made-up date.
TEST(FormatDateTest, UnreadableTextComesBackUnchanged) {
    // Quotes are passed over when a date is read, but a text that fails comes back with its quotes
    // on. 32.13.2021 has the shape of a date and still counts as unreadable, since there is no
    // such day or month.
    for (const wchar_t* value : {L"abc", L"", L"\"abc\"", L"32.13.2021", L"по соглашению сторон"}) {
        EXPECT_EQ(FormatDate(value, 2), CString(value)) << value;
        EXPECT_EQ(FormatDate(value, 3), CString(value)) << value;
    }
}

} // namespace
