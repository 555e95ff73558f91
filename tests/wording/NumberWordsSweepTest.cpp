// Every cut of awkward values through every number and date routine: the
// routines must neither crash nor read outside their texts (the sanitizer
// build checks the reads), and a value without a number gives no words.
#include "engine/NumberFormat.h"
#include "wording/DateWords.h"
#include "wording/NumberWordsEn.h"
#include "wording/NumberWordsRu.h"

#include <gtest/gtest.h>

namespace {

// The values mix separators the routines must tell apart: a plain blank, U+00A0 and the text
// &nbsp;. One entry ends in &nbsp without its semicolon, so a search for the whole entity meets
// the end of the text first.
const wchar_t* const kAwkwardValues[] = {
    L"1&nbsp;000&nbsp;000,50 руб.",
    L"-1 234 567 890 123 456,789",
    L"\"12\" месяцев",
    L"$1,2.3",
    L"1\u00A0000\u00A0",
    L"1 000&nbsp",
    L"99999999999999999999999999",
    L"01.02.2021 г.",
    L"1st day of March 2021, Monday",
    L"12:30",
    L"0 %",
};

TEST(NumberWordsSweepTest, EveryCutOfAwkwardValues)
{
    for (const wchar_t* whole : kAwkwardValues) {
        const CString value(whole);
        for (int length = 0; length <= value.GetLength(); ++length) {
            // Lengths run from 0 to the full length inclusive, so the empty text and the whole
            // value are tried too. Cutting from both ends splits numbers and entities at each
            // place: 12:30 at length 3 gives "12:" and ":30".
            for (const CString& cut : {value.Left(length), value.Right(length)}) {
                GetIntegerPart(cut);
                GetFractionPart(cut);
                FormatGrouped(cut);
                FormatMoneyNumber(cut);
                for (int mode : {0, 1}) DecimalInWordsRu(cut, mode);
                for (int mode : {-1, 0, 1, 2}) NumberInWordsEn(cut, mode);
                IntegerInWordsRu(cut);
                IntegerInWordsEn(cut);
                DecimalInWordsEn(cut);
                for (int mode : {1, 2}) OrdinalDateInWordsRu(cut, mode);
                DateInWords(cut, 2);
                FormatDate(cut, 3);
            }
        }
    }
}

TEST(NumberWordsSweepTest, ValuesWithoutANumberGiveNoWords)
{
    // Digits alone do not make a number: a time, a percentage, a leading plus and points between
    // single digits must all give an empty text.
    for (const wchar_t* value : {L"", L"abc", L"12:30", L"100 %", L"+12", L"1.2.3", L"\"\""}) {
        EXPECT_EQ(DecimalInWordsRu(value, 0), CString()) << value;
        EXPECT_EQ(DecimalInWordsRu(value, 1), CString()) << value;
        EXPECT_EQ(NumberInWordsEn(value, 0), CString()) << value;
        EXPECT_EQ(NumberInWordsEn(value, 1), CString()) << value;
        EXPECT_EQ(OrdinalDateInWordsRu(value, 1), CString()) << value;
        EXPECT_EQ(GetIntegerPart(value), CString()) << value;
    }
}

} // namespace
