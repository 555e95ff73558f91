/*
 * Checks case mapping, character classes and number parsing on Latin, Cyrillic and sign
 * characters. The first test walks two parallel alphabets, where the letter at one index must map
 * to the letter at the same index in the other, both ways.
 */
#include "platform/Chars.h"

#include <gtest/gtest.h>

namespace {

TEST(CharsTest, UpperAndLowerPairs) {
    const std::wstring lower = L"abcxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюяàéöþÿ";
    const std::wstring upper = L"ABCXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯÀÉÖÞŸ";
    ASSERT_EQ(lower.size(), upper.size());
    for (size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(CharUpperW(lower[i]), upper[i]) << i;
        EXPECT_EQ(CharLowerW(upper[i]), lower[i]) << i;
        EXPECT_TRUE(IsCharUpperW(upper[i]));
        EXPECT_FALSE(IsCharUpperW(lower[i]));
        EXPECT_TRUE(IsCharAlphaW(lower[i]));
    }
    // Signs and letters without a pair stay as they are.
    for (wchar_t ch : std::wstring(L"0123 -.,×÷ß№«»"))
        EXPECT_EQ(CharUpperW(ch), ch);
    // × lies in the middle of the Latin-1 capitals, and ÷ exactly 32 above it, so a mapping by
    // range and offset alone would pair the two signs.
    EXPECT_EQ(CharLowerW(L'×'), L'×');
    EXPECT_EQ(CharUpperW(CString(L"Ёж и ёлка")), L"ЁЖ И ЁЛКА");
    EXPECT_EQ(CharLowerW(CString(L"ООО «РОМАШКА»")), L"ооо «ромашка»");
}

TEST(CharsTest, Classes) {
    EXPECT_TRUE(IsCharAlphaNumericW(L'7'));
    EXPECT_TRUE(IsCharAlphaNumericW(L'ё'));
    EXPECT_FALSE(IsCharAlphaNumericW(L'_'));
    EXPECT_FALSE(IsCharAlphaW(L'5'));
    EXPECT_FALSE(IsCharAlphaW(L'×'));
    EXPECT_FALSE(IsCharAlphaW(L'№'));
    EXPECT_TRUE(IsWideSpace(L'\u00a0'));
    EXPECT_TRUE(IsWideSpace(L'\t'));
    EXPECT_FALSE(IsWideSpace(L'_'));
    EXPECT_FALSE(IsWideSpace(0));
}

TEST(CharsTest, StrToIntW) {
    // Parsing skips leading whitespace, takes one sign and stops at the first non-digit, so "1
    // 000" gives 1. Values outside int saturate at its limits.
    struct Case {
        const wchar_t* text;
        int want;
    } cases[] = {
        {L"42", 42},       {L"  -17abc", -17}, {L"+8", 8},     {L"abc", 0},    {L"", 0},
        {L"-", 0},         {L"007", 7},        {L"12.5", 12},  {L"1 000", 1},  {L"\u00a015", 15},
        {L"99999999999", 2147483647}, {L"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToIntW(c.text), c.want) << c.text;
    EXPECT_EQ(StrToIntW(nullptr), 0);
}

} // namespace
