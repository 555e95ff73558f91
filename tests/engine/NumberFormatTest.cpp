#include "engine/NumberFormat.h"

#include "wording/Daty.h"
#include "wording/MoneyWords.h"
#include "../TextCases.h"

#include <gtest/gtest.h>

namespace {

TEST(GetIntegerPartTest, Table) {
    const TextCase cases[] = {
        {L"1234567.891", L"1234567"},
        {L"1234,5", L"1234"},
        {L"1,234,567", L"1234"}, // the last comma is taken as the decimal separator
        {L"$1 234", L"1234"},    // digit groups are one number
        {L"-5", L"-5"},
        {L"12.5 руб.", L"12"},
        {L"\"42\"", L"42"},
        {L".5", L""},
        {L"abc", L""},
        {L"", L""},
        {L"1.234.567", L""},
        {L"$1234.5", L"1234"},
    };
    ExpectEach(cases, GetIntegerPart);
}

TEST(GetFractionPartTest, Table) {
    const TextCase cases[] = {
        {L"12.5 руб.", L"5"}, {L"12.50", L"50"},      {L"7,05", L"05"}, {L".5", L"5"},
        {L"1.234", L"0"},     {L"1234567.891", L"0"}, {L"100", L"0"},   {L"12", L"0"},
        {L"5.", L""},         {L"$1234.5", L"5"},     {L"abc", L""},    {L"", L""},
    };
    ExpectEach(cases, GetFractionPart);
}

TEST(FormatGroupedTest, Table) {
    const TextCase cases[] = {
        {L"1234567.5", L"1&nbsp;234&nbsp;567,50"},
        {L"123456", L"123&nbsp;456,00"},
        {L"1234", L"1&nbsp;234,00"},
        {L"-1234", L"-1&nbsp;234,00"},
        {L"0", L"0,00"},
        {L"12,345.67", L"12&nbsp;345,67"}, // commas between groups, a decimal point
        {L"1,234,567", L"1&nbsp;234&nbsp;567,00"},
        {L"1234567.891", L"1&nbsp;234&nbsp;567,89"},
        {L".5", L"0,50"},
        {L"1.234.567", L"1&nbsp;234&nbsp;567,00"},
        {L"12.500", L""}, // a count: one point before three digits says nothing
        {L"abc", L""},
    };
    ExpectEach(cases, FormatGrouped);
}

// The minus sign is no digit: it never stands alone in a group of its own.
TEST(FormatGroupedTest, MinusSignIsNotADigitGroup) {
    const TextCase cases[] = {
        {L"-123", L"-123,00"},
        {L"-123456", L"-123&nbsp;456,00"},
        {L"-5", L"-5,00"},
    };
    ExpectEach(cases, FormatGrouped);
}

// The currency record decides where the symbol goes and how groups are
// separated; the fixture brings its constant values back.
class MoneyRecordTest : public ::testing::Test {
protected:
    void TearDown() override { InitMoneyWords(); }
};

TEST_F(MoneyRecordTest, SymbolPositionAndGroupSeparator) {
    MoneyWords.m_nSymbolPos = 0;
    EXPECT_EQ(FormatMoneyNumber(L"1234,5"), CString(L"руб.1&nbsp;234,50"));
    MoneyWords.m_nSymbolPos = 1;
    EXPECT_EQ(FormatMoneyNumber(L"1234,5"), CString(L"1&nbsp;234,50руб."));
    MoneyWords.m_chGroupSep = 0;
    EXPECT_EQ(FormatGrouped(L"1234567"), CString(L"1234567,00"));
    EXPECT_EQ(FormatMoneyNumber(L"1234567,5"), CString(L"1234567,50руб."));
    // "<" stands for a no-break space wherever it separates.
    MoneyWords.m_chDecimalSep = L'<';
    EXPECT_EQ(FormatMoneyNumber(L"1234,5"), CString(L"1234&nbsp;50руб."));
    EXPECT_EQ(FormatMoneyNumber(L"\"1234,5\""), CString(L"1234&nbsp;50руб."));
}

TEST(FormatMoneyNumberTest, Table) {
    const TextCase cases[] = {
        {L"12.50", L"12,50&nbsp;руб."},
        {L"1234,5", L"1&nbsp;234,50&nbsp;руб."},
        {L"abc", L"&nbsp;руб."},
        // A third decimal is rounded to whole kopecks, as the sum in words is.
        {L"12,3450", L"12,35&nbsp;руб."},
        {L"12,345", L"&nbsp;руб."}, // a thousands group or a decimal: no figure
        {L"999999,999", L"1&nbsp;000&nbsp;000,00&nbsp;руб."},
        {L"\"1,0004\"", L"1,00&nbsp;руб."},
        // A comma or point before three digits reads two ways: no figure.
        {L"\"1,004\"", L"&nbsp;руб."},
        {L"15.000", L"&nbsp;руб."},
        // The carry runs through the kopecks into the roubles and past a group.
        {L"99999,995", L"100&nbsp;000,00&nbsp;руб."},
        {L"-999999,995", L"-1&nbsp;000&nbsp;000,00&nbsp;руб."},
        {L"0,005", L"0,01&nbsp;руб."},
        {L"0.994", L"0,99&nbsp;руб."},
        {L"-0,004", L"-0,00&nbsp;руб."},
        {L"12.", L"12,00&nbsp;руб."},
        {L"355012,5", L"355&nbsp;012,50&nbsp;руб."},
        {L"972612.50", L"972&nbsp;612,50&nbsp;руб."},
        // Groups of three from the right, the first of one, two or three digits.
        {L"1", L"1,00&nbsp;руб."},
        {L"12", L"12,00&nbsp;руб."},
        {L"123", L"123,00&nbsp;руб."},
        {L"1234", L"1&nbsp;234,00&nbsp;руб."},
        {L"12345", L"12&nbsp;345,00&nbsp;руб."},
        {L"-123456", L"-123&nbsp;456,00&nbsp;руб."},
        {L"1234567", L"1&nbsp;234&nbsp;567,00&nbsp;руб."},
        {L"-9999999,999", L"-10&nbsp;000&nbsp;000,00&nbsp;руб."},
    };
    ExpectEach(cases, FormatMoneyNumber);
}

// Plain sums are read in one pass; the same sum in quotes, with a blank after
// it or with digit groups takes the general reading. Both write one amount.
TEST(FormatMoneyNumberTest, PlainSumsAsTheGeneralReadingWritesThem) {
    const wchar_t* const values[] = {
        L"972612.50", L"12500", L"355012,5", L"-999999,995", L"12,500", L"-999,995", L"99999,995", L"0,005", L"0.994",
        L"12.",       L"-0,004", L"1.2345",  L"00012,3", L"7",         L"1000000", L"-0",
        L"999999999999999999999999999999999999,995",
    };
    for (const wchar_t* value : values) {
        for (const CString& other : {CString(L"\"") + value + L"\"", CString(value) + L" "}) {
            EXPECT_EQ(FormatMoneyNumber(value), FormatMoneyNumber(other)) << value;
            EXPECT_EQ(FormatGrouped(value), FormatGrouped(other)) << value;
        }
    }
    EXPECT_EQ(FormatMoneyNumber(L"1 000 000,005"), FormatMoneyNumber(L"1000000,005"));
}

} // namespace

namespace {

TEST(FormatCustomTest, ByKind) {
    CDaty date;
    date.m_date = COleDateTime(2021, 1, 9, 0, 0, 0);
    const struct {
        int kind;
        const wchar_t* value;
        const wchar_t* result;
    } cases[] = {
        {kKindNumber, L"1234567.5", L"1&nbsp;234&nbsp;567,50"},
        {kKindNumber, L"abc", L""},
        {kKindDate, L"any", L"«09» января 2021&nbsp;г."},
        {0, L"г. Москва, ул. Ленина, д. 5, кв. 7", L"г.&nbsp;Москва, ул.&nbsp;Ленина, д.&nbsp;5, кв.&nbsp;7"},
        {0, L"п. Лесной, пр. Мира, пер. Тихий, № 3",
         L"п.&nbsp;Лесной, пр.&nbsp;Мира, пер.&nbsp;Тихий, №&nbsp;3"},
        {0, L"пр. 5", L"пр.&nbsp;5"},
        {0, L"Петербург. Далее", L"Петербург.&nbsp;Далее"}, // plain text matches: "г. " at a word's end
        {0, L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCustom(c.value, c.kind, date), CString(c.result)) << c.value;
}

TEST(FormatCustomTest, DateOfJune) {
    CDaty date;
    date.m_date = COleDateTime(2021, 6, 5, 0, 0, 0);
    EXPECT_EQ(FormatCustom(L"", kKindDate, date), CString(L"«05» июня 2021&nbsp;г."));
}

} // namespace
