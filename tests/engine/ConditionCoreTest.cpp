/*
 * Pins down, with tables of inputs and expected answers, the small functions a condition is
 * evaluated with: finding a keyword, finding the comparison operator in an atom, and comparing two
 * typed values. Keyword search is reached through three functions, and the same row is put through
 * two of them so that they cannot drift apart. The tests share no state and each loop runs a whole
 * table, since EXPECT_EQ records a failure and goes on. Failure messages carry the row's texts,
 * because the line number is the same for the whole table.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ConditionCore.h"
#include "engine/InterviewCondition.h"

namespace {

struct KeywordCase {
    const wchar_t* text;
    const wchar_t* keyword;
    // Zero-based offset of the keyword, or -1 when it is not found. A blank written at the front
    // of the keyword counts: " И НЕ " in "A И НЕ B" is at 1, the blank, not at 2.
    int expected;
};

// The interview's conditions search with FindConditionKeyword, the same
// search.
TEST(FindKeywordTest, WholeWordsOutsideQuotesInAnyCase) {
    // The rows come in near pairs that differ in one condition. A line feed before ELSE starts a
    // word and a carriage return does not; an opening brace may stand before IF and a parenthesis
    // may not. " И " is not found where НЕ follows it, so the longer operator is not mistaken for
    // the shorter one.
    const KeywordCase cases[] = {
        {L"IF A THEN x", L"IF", 0},
        {L"if a then x", L"THEN", 5},
        {L"IFA THEN x", L"IF", -1},
        {L"IF: A THEN: x", L"IF", 0},
        {L"IF: A THEN: x", L"THEN", 6},
        {L"IF A THEN \"x ELSE y\"", L"ELSE", -1},
        {L"IF A THEN \"x\" ELSE y", L"ELSE", 14},
        {L"IF A THEN x\rELSE y", L"ELSE", -1},
        {L"IF A THEN x\nELSE y", L"ELSE", 12},
        {L"{IF A", L"IF", 1},
        {L"(IF A", L"IF", -1},
        {L"ЕСЛИ А ТО x ИНАЧЕ y", L"ИНАЧЕ", 12},
        {L"если а то x иначе y", L"ТО", 7},
        {L"ЕСЛИ ТОЧКА", L"ТО", -1},
        {L"ELSE", L"ELSE", -1},
        {L"A И НЕ B", L" И ", -1},
        {L"A И НЕ B", L" И НЕ ", 1},
        {L"A ИЛИ B", L" И ", -1},
        {L"A ИЛИ НЕ B", L" ИЛИ ", 1},
        {L"A ИЛИ НЕ B", L" ИЛИ НЕ ", -1},
        {L"НЕ A", L" НЕ ", -1},
        {L"A НЕ B", L" НЕ ", 1},
        {L"A \" И \" B", L" И ", -1},
        {L"A AND B", L"SOMETHING", -1},
    };
    for (const KeywordCase& c : cases) {
        EXPECT_EQ(c.expected, FindKeyword(c.text, c.keyword))
            << testing::PrintToString(std::wstring(c.text)) << " / " << testing::PrintToString(std::wstring(c.keyword));
        EXPECT_EQ(c.expected, FindConditionKeyword(c.text, c.keyword))
            << testing::PrintToString(std::wstring(c.text)) << " / " << testing::PrintToString(std::wstring(c.keyword));
    }
}

// Offsets count from the part's start, and characters outside the part must not influence the
// answer. In "A И B ИЛИ C" the blank before ИЛИ is at 5; the part begins at 2, so 3 is expected.
TEST(FindKeywordInPartTest, PartReadsAsATextOfItsOwn) {
    struct Case {
        const wchar_t* text;
        // Must not exceed the text's length, or substr throws; a length that is too large is
        // merely cut short.
        size_t start;
        size_t length;
        const wchar_t* keyword;
        int expected;
    } const cases[] = {
        {L"X ТО Y", 0, 4, L"ТО", -1},            // the part ends right after the keyword
        {L"X ТО Y", 0, 5, L"ТО", 2},
        {L"aЕСЛИ x", 1, 6, L"ЕСЛИ", 0},          // the part's first letter starts a word
        {L"aЕСЛИ x", 0, 7, L"ЕСЛИ", -1},
        {L"\"a ТО b\" ТО c", 1, 12, L"ТО", 2},  // quotes are counted from the part's start
        {L"A И B ИЛИ C", 2, 9, L" И ", -1},      // a leading blank found at the start answers -1
        {L"A И B ИЛИ C", 2, 9, L" ИЛИ ", 3},
        {L"A if B", 2, 4, L"IF", 0},
    };
    for (const Case& c : cases) {
        // The view has no terminator at the part's end, so a search that ran on to a null
        // character would read the rest of the text.
        const std::wstring_view part = std::wstring_view(c.text).substr(c.start, c.length);
        EXPECT_EQ(c.expected, FindKeywordInPart(part, c.keyword)) << testing::PrintToString(std::wstring(part));
        // The copy holds nothing but the part, which makes the ordinary search the yardstick for
        // the search in place.
        EXPECT_EQ(c.expected, FindKeyword(CString(part), c.keyword)) << testing::PrintToString(std::wstring(part));
    }
}

struct CompareCase {
    int code;
    // The operand types choose between number, date and text comparison. A type with no special
    // treatment, such as the 53 in one row, is compared as text.
    int leftType;
    const wchar_t* left;
    int rightType;
    const wchar_t* right;
    // 1 when the comparison holds, 0 when it does not.
    int expected;
};

// For texts, "greater" holds when the left is contained in the right, and "less" when the right is
// contained in the left. So "ab" > "xaby" gives 1, and an empty left value is "greater" than "18"
// because every text contains the empty one. The last dates guard against comparing raw OLE date
// values: 29.12.1899 18:00 is stored as -1.75 and 06:00 as -1.25, which would put the evening
// before the morning.
TEST(CompareConditionValuesTest, NumbersDatesAndTexts) {
    const CompareCase cases[] = {
        // Numbers: a decimal comma; a number on either side makes both numbers.
        {kCompareEqual, kOperandNumber, L"5,0", kOperandText, L"5", 1},
        {kCompareEqual, kOperandText, L"5.0", kOperandNumber, L"5,0", 1},
        {kCompareGreater, kOperandNumber, L"10", kOperandText, L"9", 1},
        {kCompareGreaterOrEqual, kOperandNumber, L"9", kOperandText, L"9", 1},
        {kCompareLess, kOperandNumber, L"9", kOperandText, L"10", 1},
        {kCompareLessOrEqual, kOperandNumber, L"11", kOperandText, L"10", 0},
        {kCompareNotEqual, kOperandNumber, L"\"1\"", kOperandText, L"\"2\"", 1},
        // Texts: upper-cased, blanks and quotes removed; orderings test containment.
        {kCompareEqual, kOperandText, L"Иван Иванов", kOperandQuoted, L"\"ИВАНИВАНОВ\"", 1},
        {kCompareGreater, kOperandText, L"ab", kOperandText, L"xaby", 1},
        {kCompareGreaterOrEqual, kOperandText, L"ab", kOperandText, L"xaby", 1},
        {kCompareLess, kOperandText, L"ab", kOperandText, L"xaby", 0},
        {kCompareLessOrEqual, kOperandText, L"xaby", kOperandText, L"ab", 1},
        {kCompareGreater, kOperandText, L"", kOperandText, L"18", 1},
        {kCompareLess, kOperandText, L"", kOperandText, L"18", 0},
        {kCompareNotEqual, kOperandText, L"a", kOperandText, L"A", 0},
        {kCompareEqual, kOperandText, L"\"\" ", kOperandText, L"", 1},
        {kCompareEqual, kOperandText, L"a b\"", kOperandQuoted, L" \"AB", 1},
        {kCompareEqual, kOperandText, L"abc", kOperandText, L"ab", 0},
        {kCompareEqual, kOperandText, L"ab", kOperandText, L"a b c", 0},
        {kCompareNotEqual, kOperandText, L"ёлка", kOperandQuoted, L"ЁЛКА", 0},
        {kCompareNotEqual, kOperandText, L"елка", kOperandQuoted, L"ЁЛКА", 1},
        {kCompareEqual, kOperandText, L"\x00FF", kOperandText, L"\x0178", 1},
        {kCompareEqual, 53, L"Иванов И.И.", kOperandQuoted, L"ИВАНОВ И. И.", 1},
        // Dates, marked or not, with their year words and time of day.
        {kCompareGreater, kOperandDate, L"15.03.2021", kOperandQuoted, L"01.01.2020", 1},
        {kCompareLess, kOperandDate, L"\x00B6" L"15.03.2021\x00B6", kOperandText, L"01.01.2020", 0},
        {kCompareEqual, kOperandText, L"15 МАРТА 2021 Г.", kOperandDate, L"15.03.2021", 1},
        {kCompareEqual, kOperandDate, L"15 марта 2021 г.", kOperandDate, L"15.03.2021", 1},
        {kCompareEqual, kOperandDate, L"15 марта 2021&nbsp;года", kOperandDate, L"15.03.2021", 1},
        {kCompareEqual, kOperandDate, L"15.03.2021 12:00", kOperandDate, L"15.03.2021", 0},
        {kCompareGreaterOrEqual, kOperandDate, L"15.03.2021", kOperandDate, L"15.03.2021", 1},
        {kCompareLessOrEqual, kOperandDate, L"14.03.2021", kOperandDate, L"15.03.2021", 1},
        {kCompareNotEqual, kOperandDate, L"14.03.2021", kOperandDate, L"15.03.2021", 1},
        {kCompareEqual, kOperandDate, L"01.01.1900", kOperandText, L"не дата", 1},
        // Before 30 December 1899 the time of day still counts forward.
        {kCompareLess, kOperandDate, L"29.12.1899 18:00", kOperandDate, L"29.12.1899 06:00", 0},
        {kCompareGreater, kOperandDate, L"29.12.1899 18:00", kOperandDate, L"29.12.1899 06:00", 1},
        {kCompareLess, kOperandDate, L"28.12.1899 18:00", kOperandDate, L"29.12.1899 06:00", 1},
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(c.expected, CompareConditionValues(c.code, c.leftType, c.left, c.rightType, c.right))
            << c.code << " " << testing::PrintToString(std::wstring(c.left)) << " "
            << testing::PrintToString(std::wstring(c.right));
}

// Two-character operators have to be tried before their single characters, since "X >= 1" also
// contains ">" and "=". A НЕ at the very start negates the operand and is no comparison, hence 0.
TEST(FindComparisonTest, OperatorsInOrder) {
    struct Case {
        const wchar_t* atom;
        int code;
        int position;
        // The atom after the call. A longer operator shrinks to one blank, so in every row with an
        // operator a single character at the position parts the operands: "X >= 1" becomes "X   1"
        // with position 2, leaving "X " and " 1".
        const wchar_t* changed;
    } const cases[] = {
        {L"X >= 1", 1, 2, L"X   1"}, {L"X => 1", 1, 2, L"X   1"}, {L"X =< 1", 2, 2, L"X   1"},
        {L"X <= 1", 2, 2, L"X   1"}, {L"X > 1", 3, 2, L"X > 1"},  {L"X < 1", 4, 2, L"X < 1"},
        {L"X != 1", 5, 2, L"X   1"}, {L"X НЕ 1", 5, 1, L"X 1"},   {L"X = 1", 6, 2, L"X = 1"},
        {L"X", 0, -7, L"X"},         {L"НЕ X", 0, -7, L"НЕ X"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each row, because the call edits the atom in place.
        CString atom = c.atom;
        // A value no search would return, so the rows without an operator prove that the position
        // is left untouched.
        int position = -7;
        EXPECT_EQ(c.code, FindComparison(atom, position)) << testing::PrintToString(std::wstring(c.atom));
        EXPECT_EQ(c.position, position) << testing::PrintToString(std::wstring(c.atom));
        EXPECT_EQ(CString(c.changed), atom);
    }
}

} // namespace
