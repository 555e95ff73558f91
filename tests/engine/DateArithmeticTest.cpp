/*
 * Checks the two routines that work on dates enclosed in date marks within an expression: one
 * moves the first marked date by a number of days, the other turns marked dates into day numbers.
 * Table rows pass through Marked, which puts in the real marks, and results are compared as whole
 * texts. The first test builds its expected dates with FormatDate, so they follow the user's
 * patterns; the second spells them out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Arithmetic.h"
#include "wording/DateWords.h"
#include "../TextCases.h"

namespace {

// The marks are written as # in the tables and turned into the date mark.
CString Marked(const wchar_t* text) {
    CString result = text;
    result.Replace(L'#', kDateMark);
    return result;
}

// A date written by FormatDate in the user's short and long patterns.
CString D(const wchar_t* isoDate) { return FormatDate(isoDate, 2); }
CString L(const wchar_t* isoDate) { return FormatDate(isoDate, 3); }
const CString M(kDateMark);

// A number after + or * moves the date forward, after - or / back: 1 February with /3 gives 29
// January. Only the first whole number is used up, so +30*2 leaves *2 behind and +5.5 leaves .5.
TEST(ShiftMarkedDateTest, MovesTheFirstMarkedDate) {
    struct ShiftCase {
        const wchar_t* text;
        // Empty where nothing can be shifted: no sign, no number after it, an unreadable date or
        // too large a count.
        CString expected;
    } const cases[] = {
        {L"#01.02.2020#+30", M + D(L"2020-03-02") + M},
        {L"#01.02.2020# - 1", M + D(L"2020-01-31") + M},
        {L"x=#01.02.2020#+30*2", L"x=" + M + D(L"2020-03-02") + M + L"*2"},
        {L"#1 февраля 2020 г.#+10", M + L(L"2020-02-11") + M},
        {L"#1 февраля 2020 года# + 1", M + L(L"2020-02-02") + M},
        {L"#21st day of March, 2020#-1", M + L(L"2020-03-20") + M},
        {L"#Monday, 2 March 2020#+1", M + L(L"2020-03-03") + M},
        {L"#01.02.2020#*3", M + D(L"2020-02-04") + M},
        {L"#01.02.2020#/3", M + D(L"2020-01-29") + M},
        {L"#01.02.2020#+ 5 дней", M + D(L"2020-02-06") + M + L" дней"},
        {L"#01.02.2020#+5.5", M + D(L"2020-02-06") + M + L".5"},
        {L"a#01.02.2020#+5 rest", L"a" + M + D(L"2020-02-06") + M + L" rest"},
        {L"\"#01.02.2020#\"+5", M + D(L"2020-02-06") + M},
        {L"#28.02.2020#+1", M + D(L"2020-02-29") + M},
        {L"#31.12.2020#+1", M + D(L"2021-01-01") + M},
        {L"#01.02.2020#", L""},
        {L"#01.02.2020# 5", L""},
        {L"#01.02.2020#+abc", L""},
        {L"#01.02.2020#++5", L""},
        {L"10+20", L""},
        {L"#bad date#+5", L""},
        {L"#01.02.2020#+99999999", L""},
        {L"#01.02.2020", L""},
    };
    for (const ShiftCase& c : cases)
        EXPECT_EQ(c.expected, ShiftMarkedDate(Marked(c.text))) << testing::PrintToString(std::wstring(c.text));
}

// In the user's (Russian) locale: short dd.MM.yyyy, long d MMMM yyyy 'г.'.
TEST(ShiftMarkedDateTest, WritesTheUsersPatterns) {
    EXPECT_EQ(Marked(L"#02.03.2020#"), ShiftMarkedDate(Marked(L"#01.02.2020#+30")));
    EXPECT_EQ(Marked(L"#11 февраля 2020&nbsp;г.#"), ShiftMarkedDate(Marked(L"#1 февраля 2020 г.#+10")));
    EXPECT_EQ(Marked(L"#20 марта 2020&nbsp;г.#"), ShiftMarkedDate(Marked(L"#21st day of March, 2020#-1")));
}

// Days count from 30.12.1899, so 16.02.2021 is 44243. A time of day is dropped, text that is no
// date gives 0, and a missing closing mark lets the date run to the end of the text.
TEST(ReplaceDateMarksTest, MarkedDatesBecomeDayNumbers) {
    const TextCase cases[] = {
        {L"#16.02.2021#-#15.02.2021#", L"44243-44242"},
        {L"#15 февраля 2021 г.#", L"44242"},
        {L"#15 февраля 2021 года#+0", L"44242+0"},
        {L"#Monday, 15 February 2021#", L"44242"},
        {L"#30.12.1899#", L"0"},
        {L"#01.01.1900#", L"2"},
        {L"#29.12.1899 18:00#", L"-1"},
        {L"#нет даты#", L"0"},
        {L"#01.01.0050#", L"-1"},
        {L"1+#16.02.2021", L"1+44243"},
        {L"no marks", L"no marks"},
        {L"##", L"0"},
    };
    ExpectEach(cases, [](const wchar_t* text) { return ReplaceDateMarks(Marked(text)); });
}

} // namespace
