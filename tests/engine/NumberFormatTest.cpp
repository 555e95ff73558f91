#include "engine/NumberFormat.h"

#include "wording/Daty.h"
#include "wording/MoneyWords.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const wchar_t* value;
    const wchar_t* result;
};

template <size_t N, class Routine> void ExpectEach(const TextCase (&cases)[N], Routine routine) {
    for (const TextCase& c : cases)
        EXPECT_EQ(routine(c.value), CString(c.result)) << c.value;
}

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
        {L"12,345.67", L"12,67"},
        {L"1234567.891", L"1&nbsp;234&nbsp;567,00"},
        {L".5", L",50"},
        {L"1.234.567", L""},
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
}

TEST(FormatMoneyNumberTest, Table) {
    const TextCase cases[] = {
        {L"12.50", L"12,50&nbsp;руб."},
        {L"1234,5", L"1&nbsp;234,50&nbsp;руб."},
        {L"abc", L"&nbsp;руб."},
        // A third decimal is rounded to whole kopecks, as the sum in words is.
        {L"12,345", L"12,35&nbsp;руб."},
        {L"999,999", L"1&nbsp;000,00&nbsp;руб."},
        {L"\"1,004\"", L"1,00&nbsp;руб."},
    };
    ExpectEach(cases, FormatMoneyNumber);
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
