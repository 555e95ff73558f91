#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const wchar_t* value;
    const wchar_t* result;
};

template <size_t N> void ExpectEach(const TextCase (&cases)[N], CString (*routine)(CString)) {
    for (const TextCase& c : cases)
        EXPECT_EQ(routine(c.value), CString(c.result)) << c.value;
}

TEST(GetIntegerPartTest, Table) {
    const TextCase cases[] = {
        {L"1234567.891", L"1234567"},
        {L"1234,5", L"1234"},
        {L"1,234,567", L"1234"}, // the last comma is taken as the decimal separator
        {L"$1 234", L"1"},       // the blank ends the number
        {L"-5", L"-5"},
        {L"12.5 руб.", L"12"},
        {L"\"42\"", L"42"},
        {L".5", L""},
        {L"abc", L""},
        {L"", L""},
        {L"1.234.567", L""},
    };
    ExpectEach(cases, GetIntegerPart);
}

TEST(GetFractionPartTest, Table) {
    const TextCase cases[] = {
        {L"12.5 руб.", L"5"}, {L"12.50", L"50"},      {L"7,05", L"05"}, {L".5", L"5"},
        {L"1.234", L"0"},     {L"1234567.891", L"0"}, {L"100", L"0"},   {L"12", L"0"},
        {L"5.", L""},         {L"abc", L""},          {L"", L""},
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

TEST(FormatMoneyNumberTest, Table) {
    const TextCase cases[] = {
        {L"12.50", L"12,50&nbsp;руб."},
        {L"1234,5", L"1&nbsp;234,50&nbsp;руб."},
        {L"abc", L"&nbsp;руб."},
    };
    ExpectEach(cases, FormatMoneyNumber);
}

} // namespace
