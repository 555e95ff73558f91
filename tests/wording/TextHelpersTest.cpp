#include "wording/TextHelpers.h"
#include "platform/Convert.h"
#include "../TextCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace {

TEST(IsDigitCharTest, AsciiDigitsAndTheTerminator) {
    const struct {
        wchar_t ch;
        bool digit;
    } cases[] = {
        {L'0', true},       {L'5', true},  {L'9', true},  {0, true},          {L'a', false}, {L' ', false},
        {L'.', false},      {L'/', false}, {L':', false}, {L'\x0660', false}, // Arabic-Indic zero
        {L'\xFF11', false},                                                   // full-width one
        {L'٣', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDigitChar(c.ch), c.digit) << static_cast<int>(c.ch);
}

TEST(IsAllUpperCaseTest, LettersDecide) {
    const struct {
        const wchar_t* text;
        bool upper;
    } cases[] = {
        {L"ООО", true},         {L"О1О", true},  {L"A-B", true},  {L"ЁЛКА", true},
        {L"ИП \"РОГА\"", true}, {L"123", false}, {L"", false},    {L"ООо", false},
        {L"Abc", false},        {L"ё", false},   {L" - ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllUpperCase(c.text), c.upper) << c.text;
}

TEST(GetCapitalizationKindTest, Table) {
    const struct {
        const wchar_t* text;
        int kind;
    } cases[] = {
        {L"Иван", 2}, {L"ИВАН", 2},  {L"ИВан", 1},    {L"иван", 0},   {L"Ив", 0},
        {L"ИВ", 0},   {L"ИВАН,", 0}, {L"Иван\"", 0},  {L"О'Нил", 0},  {L"Иван*", 0},
        {L"А/Б", 0},  {L"А\\Б", 0},  {L"   Иван", 2}, {L"  ИВан", 1}, {L"И1в", 2},
        {L"", 0},     {L"   ", 0},   {L"Ab", 0},      {L"ABc", 1},    {L"AB1", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCapitalizationKind(c.text), c.kind) << c.text;
}

TEST(CapitalizeFirstTest, Table) {
    const TextCase cases[] = {
        {L"ИВАН", L"Иван"},
        {L"Иван-Петров", L"Иван-петров"},
        {L"\"\"иван петров", L"\"Иван петров"},
        {L"\"   иван", L"\"Иван"},
        {L"\"  иван", L"\"Иван"},
        {L"  иван", L"Иван"},
        {L"", L""},
        {L"\"", L"\""},
        {L"   ", L""},
        {L"ёлка", L"Ёлка"},
        {L"сказал \"  нет\"", L"Сказал \"нет\""},
    };
    ExpectEach(cases, CapitalizeFirst);
}

TEST(FirstWordTest, Table) {
    const TextCase cases[] = {
        {L"  Иван Петров  ", L"Иван"}, {L"Иван", L"Иван"},     {L"", L""}, {L"   ", L""},
        {L"a\tb c", L"a\tb"},          {L"\tслово", L"слово"},
    };
    ExpectEach(cases, FirstWord);
}

TEST(SpacesToBarsTest, Table) {
    const TextCase cases[] = {
        {L"  a   b  c  ", L"a|b|c"},
        {L"", L""},
        {L"   ", L""},
        {L"Общие сведения", L"Общие|сведения"},
        {L"a\tb", L"a\tb"},
        {L"\ta b", L"\ta|b"},
        {L"a     b", L"a|b"},
    };
    ExpectEach(cases, SpacesToBars);
}

TEST(StripWeekdayNamesTest, Table) {
    const TextCase cases[] = {
        {L"Monday, 5 May 2020", L"5 May 2020"},
        {L"5 May 2020, Monday", L"5 May 2020,"},
        {L"monday, 5 May 2020", L"monday, 5 May 2020"},
        {L"Sunday Saturday Friday", L""},
        {L"Tuesday,Wednesday,Thursday, 1.2.2020", L"1.2.2020"},
        {L",, 01.02.2020 ,,", L"01.02.2020"},
        {L"", L""},
    };
    ExpectEach(cases, StripWeekdayNames);
}

TEST(FindListCommaTest, Table) {
    const struct {
        const wchar_t* text;
        int index;
    } cases[] = {
        {L"a,b", 1},  {L"1,5", -1},     {L"a,5", -1},  {L"a,", -1},      {L"\"a,b\",c", 5}, {L"", -1},
        {L"a, b", 1}, {L"\"a,b\"", -1}, {L"1,5,x", 3}, {L"\"a,b,c", -1}, {L",x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindListComma(c.text), c.index) << c.text;
}

TEST(FindNumberEndTest, FromTheStart) {
    const struct {
        const wchar_t* text;
        int end;
    } cases[] = {
        {L"123", 2},   {L"12.5", 3},   {L"1 000", 0},   {L"12,50 руб.", 4}, {L"12:30", -1}, {L"12.5.6", -1},
        {L"abc", -1},  {L"+12", -1},   {L"12/3", 1},    {L"1,000.50", 7},   {L"100 %", -1}, {L"5 %", 0},
        {L"12a", -1},  {L"a12", -1},   {L"12 :30", -1}, {L"12   :30", -1},  {L" 12", -1},   {L"", -1},
        {L"\"\"", -1}, {L"\"12\"", 1}, {L"$1,5", 3},    {L"-5", 1},         {L"12#", 1},    {L"#12", -1},
        {L"12;3", 1},  {L"12)", 1},    {L"12\t3", 1},   {L"12%", 1},        {L"5 дней", 0}, {L"12 3", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindNumberEnd(c.text, 0), c.end) << c.text;
}

TEST(FindNumberEndTest, FromAnotherStart) {
    EXPECT_EQ(FindNumberEnd(L"x 12", 2), 3);
    EXPECT_EQ(FindNumberEnd(L"ab12", 2), 3);
    EXPECT_EQ(FindNumberEnd(L"12", 2), -1);
    EXPECT_EQ(FindNumberEnd(L"12", 50), -1);
    EXPECT_EQ(FindNumberEnd(L"12", -1), -1);
}

// The number's end as the rule reads it, each start on its own: no "0 %"
// anywhere, the quotes removed, then a scan from the start.
int NumberEndAsRead(std::wstring text, int start) {
    if (text.find(L"0 %") != std::wstring::npos) return -1;
    std::erase(text, L'"');
    const int length = static_cast<int>(text.size());
    if (length == 0 || start < 0 || start >= length) return -1;
    bool inNumber = false;
    int points = 0;
    for (int i = start; i < length; ++i) {
        const wchar_t ch = text[i];
        if (ch == L'.') {
            if (++points > 1) return -1;
            inNumber = true;
        } else if (ch == L':' || IsCharAlphaW(ch)) {
            return -1;
        } else if (IsAsciiDigit(ch) || ch == L'$' || ch == L',' || ch == L'-') {
            inNumber = true;
        } else if (!inNumber) {
            return -1;
        } else if (ch == L' ') {
            int next = i;
            while (next < length && text[next] == L' ') ++next;
            return next < length && text[next] == L':' ? -1 : i - 1;
        } else {
            return i - 1;
        }
    }
    return length - 1;
}

// Generated texts of the characters that decide a number's end: one reader
// asked at every start, in order and then at random starts, gives what each
// start read alone gives, and so does FindNumberEnd.
TEST(FindNumberEndTest, OneReaderAtManyStartsReadsAsEachStartAlone) {
    const std::wstring kChars = L"0123456789..,,$-  :\"аZ%+/#0";
    std::mt19937 random(70);
    std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int trial = 0; trial < 4000; ++trial) {
        std::wstring text;
        for (int i = length(random); i > 0; --i) text += kChars[pick(random)];
        if (trial % 4 == 0) text.insert(text.size() / 2, L"0 %");
        const CString written(text);
        CNumberEndReader inOrder(written);
        for (int start = -1; start <= static_cast<int>(text.size()) + 1; ++start) {
            const int expected = NumberEndAsRead(text, start);
            ASSERT_EQ(inOrder.At(start), expected) << WideToUtf8(text) << " at " << start;
            ASSERT_EQ(FindNumberEnd(written, start), expected) << WideToUtf8(text) << " at " << start;
        }
        CNumberEndReader atRandom(written);
        std::uniform_int_distribution<int> anyStart(0, static_cast<int>(text.size()));
        for (int i = 0; i < 20; ++i) {
            const int start = anyStart(random);
            ASSERT_EQ(atRandom.At(start), NumberEndAsRead(text, start)) << WideToUtf8(text) << " at " << start;
        }
    }
}

// A search from a comma found onwards gives what the search of the rest of
// the text gives, over generated lists.
TEST(FindListCommaTest, FromAPlaceAsInTheRestOfTheText) {
    const std::wstring kChars = L"a1,, \"";
    std::mt19937 random(70);
    std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
    for (int trial = 0; trial < 2000; ++trial) {
        std::wstring text;
        for (int i = trial % 30; i > 0; --i) text += kChars[pick(random)];
        const CString written(text);
        int from = 0;
        for (int comma = FindListComma(written); comma != -1; comma = FindListComma(written, from)) {
            const int inRest = FindListComma(CString(text.substr(static_cast<size_t>(from))));
            ASSERT_EQ(comma, inRest == -1 ? -1 : from + inRest) << WideToUtf8(text) << " from " << from;
            from = comma + 1;
        }
        ASSERT_EQ(FindListComma(CString(text.substr(static_cast<size_t>(from)))), -1);
    }
}

TEST(StringToDoubleTest, Table) {
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"", 0},   {L"5.", 5}, {L".5", 0.5},  {L"1a", 59}, {L"12.25", 12.25}, {L"-3.5", -3.5},
        {L"+7", 7}, {L"0", 0},  {L"100", 100}, {L"-", 0},   {L"1.05", 1.05},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(StringToDouble(c.text), c.value) << c.text;
        // The same text in single-byte characters reads the same.
        const std::wstring wide(c.text);
        const std::string narrow(wide.begin(), wide.end());
        EXPECT_EQ(StringToDouble(std::string_view(narrow)), StringToDouble(c.text)) << c.text;
    }
}

// Whole numbers come out exact, and a minus keeps its sign on zero.
TEST(StringToDoubleTest, WholeNumbersExactAndSignedZero) {
    for (const auto& [text, value] : {std::pair{L"12", 12.0}, {L"-7", -7.0}, {L"+9007199254740993", 9007199254740992.0},
                                      {L"0.", 0.0}, {L"3.000", 3.0}})
        EXPECT_EQ(StringToDouble(text), value) << text;
    EXPECT_TRUE(std::signbit(StringToDouble(L"-0")));
    EXPECT_TRUE(std::signbit(StringToDouble(L"-0.0")));
    EXPECT_FALSE(std::signbit(StringToDouble(L"+0")));
}

TEST(StringToDoubleTest, VeryLongFractionStaysFinite) {
    const double value = StringToDouble(CString(L"1.") + CString(L'9', 1000));
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_NEAR(value, 2.0, 1e-9);
}

TEST(NormalizeKopecksTest, Table) {
    const TextCase cases[] = {
        {L"", L"00"}, {L"5", L"50"}, {L"05", L"05"}, {L"50", L"50"}, {L"123", L"12"},
    };
    ExpectEach(cases, NormalizeKopecks);
}

TEST(IsDateTextTest, Table) {
    const struct {
        const wchar_t* text;
        bool date;
    } cases[] = {
        {L"01.02.2020", true},
        {L"15 февраля 2021 года", true},
        {L"15 ФЕВРАЛЯ 2021 ГОДА", true},
        {L"15 февраля 2021года", true},
        {L"1 февраля 2021 г.", true},
        {L"1 февраля 2021г.", true},
        {L"1&nbsp;февраля&nbsp;2021", true},
        {L"1&nbsp;февраля&nbsp;2021&nbsp;г.", true},
        {L"\u00B601.02.2021\u00B6", true},
        {L"\"01.02.2021\"", true},
        {L"2021-02-01", true},
        {L"1.2.21", true},
        {L"1 March 2021", true},
        {L"March 1, 2021", true},
        {L"12:30", false},
        {L"2020", false},
        {L"1234.56", false},
        {L"2020-12", false},
        {L"1 234,56", false},
        {L"1.2.5", false},
        {L"01.02.2021 12:30", false},
        {L"31.02.2021", false},
        {L"1 234 567", false},
        {L"abc def", false},
        {L"", false},
        {L"1 февраля 2021 года              x", false},
        {L"1 февраля 2021                    ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDateText(c.text), c.date) << c.text;
}

// The quick test lets through every text with two digits wherever they
// stand, two other characters and six characters in all.
TEST(MayBeDateTextTest, Table) {
    const struct {
        const wchar_t* text;
        bool mayBe;
    } cases[] = {
        {L"ab1cd2", true},
        {L"1abcd2", true},
        {L"abcd1efgh2", true},
        {L"abcdefgh12", true},
        {L"abcdefghi1j2", true},
        {L"ab\"12\"cd", true},
        {L"January 5, 2021", true},
        {L"abcdefgh1", false},
        {L"12 ab", false},
        {L"1&nb2", false},
        {L"\"12345\"", false},
        {L"\u00B61\u00B62\u00B63", false},
        {L"abc def ghi", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayBeDateText(c.text), c.mayBe) << c.text;
}

struct KeywordCase {
    int position;
    const wchar_t* text;
    int code;
};

TEST(MatchLatinConditionKeywordTest, Table) {
    const KeywordCase cases[] = {
        {1, L" IF x", 7}, {1, L"xIF x", 0}, {1, L"(IF x", 0}, {1, L" ORa", 0},    {1, L" OR:", 5},
        {0, L"AND b", 4}, {0, L"and b", 4}, {0, L"Not x", 6}, {1, L"{THEN x", 8}, {1, L"\nELSE x", 9},
        {0, L"IF\rx", 7}, {0, L"IF\tx", 0}, {0, L"IF\nx", 0}, {0, L"IF", 0},      {0, L"IF(", 0},
        {0, L"ANDY", 0},  {0, L"И x", 0},   {-1, L"IF x", 0}, {10, L"IF x", 0},   {4, L"IF x", 0},
        {0, L"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchLatinConditionKeyword(c.position, c.text), c.code) << c.position << " " << c.text;
}

TEST(MatchCyrillicConditionKeywordTest, Table) {
    const KeywordCase cases[] = {
        {0, L"И НЕ x", 10}, {0, L"И:НЕ x", 10}, {0, L"И\rНЕ x", 10}, {0, L"и не x", 10}, {0, L"И НЕ", 4},
        {0, L"И НЕ\r", 4},  {0, L"И x", 4},     {0, L"ИЛИ НЕ x", 5}, {0, L"или x", 5},   {0, L"НЕ x", 6},
        {0, L"ЕСЛИ x", 7},  {0, L"ТО x", 8},    {0, L"ИНАЧЕ x", 9},  {0, L"иначе:", 9},  {0, L"ИНАЧЕ", 0},
        {0, L"ТОГДА x", 0}, {0, L"И", 0},       {1, L"аИ x", 0},     {1, L" ЕСЛИ x", 7}, {1, L"{ЕСЛИ x", 7},
        {1, L"\nТО x", 8},  {0, L"ИНАЧЕx", 0},  {0, L"IF x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchCyrillicConditionKeyword(c.position, c.text), c.code) << c.position << " " << c.text;
}

} // namespace
