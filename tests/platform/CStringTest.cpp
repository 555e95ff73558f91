/*
 * Pins down the edge behaviour of the string class with literal inputs and exact results:
 * positions outside the text are clamped or ignored, failed searches give -1, and formatting
 * follows printf conventions. Several tests run the operation while filling a table and compare in
 * one loop afterwards. The editing tests instead apply a chain of changes to one string, so each
 * expectation there depends on the edits before it.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CStringTest, ExtractionIsClampedAndNeverThrows) {
    const CString s(L"договор");
    // Left and Right treat a negative count as zero and an oversized one as the whole text. Mid
    // moves a negative start to 0 without shortening the count, so Mid(-2, 3) gives three
    // characters, not one. A start at or past the length, 7 here, gives empty text.
    struct Case {
        CString got;
        const wchar_t* want;
    } cases[] = {
        {s.Left(3), L"дог"},   {s.Left(100), L"договор"}, {s.Left(-2), L""},
        {s.Right(3), L"вор"},  {s.Right(100), L"договор"}, {s.Right(-1), L""},
        {s.Mid(4), L"вор"},    {s.Mid(7), L""},            {s.Mid(50), L""},
        {s.Mid(-3), L"договор"}, {s.Mid(2, 3), L"гов"},    {s.Mid(5, 10), L"ор"},
        {s.Mid(2, -1), L""},   {s.Mid(-2, 3), L"дог"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CStringTest, IndexingOutsideTheTextGivesZero) {
    CString s(L"ab");
    EXPECT_EQ(s[0], L'a');
    EXPECT_EQ(s.GetAt(2), 0);
    EXPECT_EQ(s.GetAt(-1), 0);
    EXPECT_EQ(s.GetAt(99), 0);
    // A write past the end is dropped: it neither grows nor pads the text, so only the change at
    // index 1 shows in the final comparison.
    s.SetAt(5, L'x');
    s.SetAt(1, L'я');
    EXPECT_EQ(s, L"aя");
}

TEST(CStringTest, FindAndReverseFind) {
    const CString s(L"а-б-в");
    EXPECT_EQ(s.Find(L'-'), 1);
    // The start position is inclusive, and the result still counts from the beginning of the text,
    // so skipping the dash at 1 gives 3.
    EXPECT_EQ(s.Find(L'-', 2), 3);
    EXPECT_EQ(s.Find(L'-', 4), -1);
    // A negative start finds nothing, unlike Mid, which moves it to 0.
    EXPECT_EQ(s.Find(L'-', -1), -1);
    EXPECT_EQ(s.Find(L'x'), -1);
    EXPECT_EQ(s.Find(L"б-в"), 2);
    EXPECT_EQ(s.Find(L"б-в", 3), -1);
    EXPECT_EQ(s.Find(L"zz"), -1);
    EXPECT_EQ(s.Find(L"в", 99), -1);
    EXPECT_EQ(s.ReverseFind(L'-'), 3);
    EXPECT_EQ(s.ReverseFind(L'x'), -1);
    // The order of the set does not matter: б at 2 precedes в at 4 in the text, so 2 is returned.
    EXPECT_EQ(s.FindOneOf(L"вб"), 2);
    EXPECT_EQ(CString().Find(L'a'), -1);
}

TEST(CStringTest, ReplaceCountsNonOverlappingOccurrencesWithoutRescan) {
    // The search goes on behind each replaced piece: in "aaa" the pair at 0 is taken, one letter
    // is left, and the count is 1. An empty search text counts as no match.
    struct Case {
        const wchar_t* text;
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* want;
        int count;
    } cases[] = {
        {L"aaaa", L"aa", L"a", L"aa", 2},
        {L"aaa", L"aa", L"b", L"ba", 1},
        {L"abc", L"b", L"bb", L"abbc", 1},     // what was inserted is not searched again
        {L"x&nbsp;y&nbsp;", L"&nbsp;", L" ", L"x y ", 2},
        {L"none", L"z", L"y", L"none", 0},
        {L"abc", L"", L"y", L"abc", 0},
        {L"abab", L"ab", L"", L"", 2},
        {L"ab&ASSIGN;cd&ASSIGN;ef", L"&ASSIGN;", L"", L"abcdef", 2},
        {L"\"x\"\"y\"z", L"\"", L"", L"xyz", 4},
        {L"1-2--3-", L"-", L"+", L"1+2++3+", 4},
        {L"<br><br>x", L"<br>", L"\n", L"\n\nx", 2},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_EQ(s, c.want);
    }
    CString s(L"a.b.c");
    EXPECT_EQ(s.Replace(L'.', L','), 2);
    EXPECT_EQ(s, L"a,b,c");
    EXPECT_EQ(s.Remove(L','), 2);
    EXPECT_EQ(s, L"abc");
}

TEST(CStringTest, InsertAndDeleteAreClamped) {
    CString s(L"abc");
    s.Insert(1, L'X');
    EXPECT_EQ(s, L"aXbc");
    s.Insert(99, L"end");
    EXPECT_EQ(s, L"aXbcend");
    s.Insert(-5, L"<");
    EXPECT_EQ(s, L"<aXbcend");
    s.Delete(1, 2);
    EXPECT_EQ(s, L"<bcend");
    // Only two characters remain from index 4 of "<bcend", so the count of 100 is cut to 2.
    s.Delete(4, 100);
    EXPECT_EQ(s, L"<bce");
    s.Delete(99);
    EXPECT_EQ(s, L"<bce");
}

TEST(CStringTest, TrimVariants) {
    // The default whitespace includes the no-break space U+00A0. A string argument is a set of
    // characters, not a prefix or suffix, which is why both quote signs go from the right end
    // although they stand there in reverse order.
    struct Case {
        CString got;
        const wchar_t* want;
    } cases[] = {
        {CString(L" \t\r\nтекст \u00a0").Trim(), L"текст"},
        {CString(L"  a b  ").TrimLeft(), L"a b  "},
        {CString(L"  a b  ").TrimRight(), L"  a b"},
        {CString(L"..a.b..").Trim(L'.'), L"a.b"},
        {CString(L"\"'a'\"").Trim(L"\"'"), L"a"},
        {CString(L"xyax").TrimLeft(L"xy"), L"ax"},
        {CString(L"xyax").TrimRight(L"x"), L"xya"},
        {CString(L"   ").Trim(), L""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CStringTest, CaseAndComparison) {
    CString s(L"Ёлка Über ÿ");
    // Each call works on a temporary copy, so s keeps its mixed case. The capital of ÿ is U+0178,
    // outside Latin-1, so a fixed offset between the cases would miss it.
    EXPECT_EQ(CString(s).MakeUpper(), L"ЁЛКА ÜBER Ÿ");
    EXPECT_EQ(CString(s).MakeLower(), L"ёлка über ÿ");
    EXPECT_EQ(CString(L"абв").Compare(L"абг"), -1);
    EXPECT_EQ(CString(L"абв").Compare(L"абв"), 0);
    EXPECT_EQ(CString(L"абв").Compare(L"аб"), 1);
    EXPECT_EQ(CString(L"ЁЖ").CompareNoCase(L"ёж"), 0);
    EXPECT_EQ(CString(L"аб").CompareNoCase(L"АБВ"), -1);
    EXPECT_EQ(CString(L"абв").CompareNoCase(L"АБ"), 1);
    EXPECT_EQ(CString().CompareNoCase(L""), 0);
}

TEST(CStringTest, FormatSubset) {
    struct Case {
        CString got;
        const wchar_t* want;
    };
    auto fmt = [](const wchar_t* f, auto... args) {
        CString s;
        s.Format(f, args...);
        return s;
    };
    // 2.5 and 0.25 are exact in binary and therefore real ties, giving 2 and 0.2. Zero padding
    // goes between sign and digits: -0003.14 fills the width of 8. The smallest int is written as
    // a subtraction because 2147483648 does not fit an int.
    Case cases[] = {
        {fmt(L"%d", -42), L"-42"},
        {fmt(L"%02d.%02d.%d", 5, 3, 2021), L"05.03.2021"},
        {fmt(L"%c%c", L'я', 65), L"яA"},
        {fmt(L"%s и %s", CString(L"первый"), L"второй"), L"первый и второй"},
        {fmt(L"%.2f", 2.5), L"2.50"},
        {fmt(L"%f", 1.0), L"1.000000"},
        {fmt(L"%f", 5 * 0.0393700787), L"0.196850"},
        {fmt(L"%f", -0.0), L"-0.000000"},
        {fmt(L"%.0f", 2.5), L"2"}, // a tie goes to the even digit, as printf does
        {fmt(L"%.1f", 0.25), L"0.2"},
        {fmt(L"%f", 1e20), L"100000000000000000000.000000"},
        {fmt(L"%08.2f|%-7.1f|", -3.14159, 2.0), L"-0003.14|2.0    |"},
        {fmt(L"%+.1f % .1f", 1.0, 1.0), L"+1.0  1.0"},
        {fmt(L"%d %u %+d % d %s %05d", -2147483647 - 1, 4000000000u, 5, 7, 12, -42), L"-2147483648 4000000000 +5  7 12 -0042"},
        {fmt(L"%d%%", 50), L"50%"},
        {fmt(L"%5d|%-3d|", 42, 7), L"   42|7  |"},
        {fmt(L"%d.0", 12), L"12.0"},
        {fmt(L"%d %s"), L"0 "}, // missing arguments never read past the list
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CStringTest, AppendIntegerWritesAsPercentD) {
    // The minimum has no positive counterpart in long long, so negating it before taking digits
    // would overflow.
    for (const long long value : {0LL, 7LL, -7LL, 10LL, -10LL, 1234567LL, -1000000000000LL, std::numeric_limits<long long>::max(),
                                  std::numeric_limits<long long>::min()}) {
        CString expected;
        expected.Format(L"%lld", value);
        // Starting from a non-empty text shows that the number is appended and does not replace
        // what was there.
        CString text = L"x";
        AppendInteger(text, value);
        EXPECT_EQ(text, L"x" + expected) << value;
    }
}

TEST(CStringTest, ConcatenationAndEquality) {
    CString a(L"раз");
    CString b = a + L'-' + L"два" + CString(L"!");
    EXPECT_EQ(b, L"раз-два!");
    EXPECT_TRUE(L"раз" == a);
    EXPECT_TRUE(a != L"два");
    EXPECT_EQ(CString(L'-', 3), L"---");
    EXPECT_TRUE(CString(L'x') == L'x');
}

TEST(CStringTest, OutsideBasicPlaneCountsOne) {
    CString s(L"a\U0001F600b");
    // This holds where wchar_t has 32 bits; with 16 bits the emoji would be a surrogate pair and
    // the length 4.
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s.Mid(1, 1), L"\U0001F600");
}

} // namespace
