/*
 * Checks CDaty, which holds one date in m_date and gives out its parts as text, either by keyword
 * or through a method for the part. Most tests set m_date directly, so formatting is tested apart
 * from reading. SetFromText replaces the date with the one it finds in a text; when it finds none,
 * the date becomes invalid and the parts come out empty. A new object starts with the current time
 * of the clock, which the last test replaces.
 */
#include "wording/Daty.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

// The constructor has already filled in the current date; assigning m_date overrides it, so the
// result does not depend on the day the tests run.
CDaty DatyOn(int year, int month, int day) {
    CDaty daty;
    daty.m_date = COleDateTime(year, month, day, 0, 0, 0);
    return daty;
}

TEST(CDatyTest, EveryKeywordOnTwoDates) {
    const CDaty february = DatyOn(2021, 2, 1); // a Monday
    const CDaty march = DatyOn(2023, 3, 22);   // a Wednesday
    // The year answers to three spellings, YEAR, year and Year, but not to yEAR. The day has just
    // the one in capitals, and a trailing space is enough to miss it. An unknown keyword gives an
    // empty string.
    const struct {
        const wchar_t* keyword;
        const wchar_t* february;
        const wchar_t* march;
    } cases[] = {
        {L"DAY", L"01", L"22"},
        {L"DAYTH", L"1st", L"22nd"},
        {L"DAYOFWEEK", L"понедельник", L"среда"},
        {L"DAYINWORDS", L"первое", L"двадцать второе"},
        {L"MONTH", L"02", L"03"},
        {L"MONTHINWORDS", L"февраля", L"марта"},
        {L"YEAR", L"2021", L"2023"},
        {L"year", L"2021", L"2023"},
        {L"Year", L"2021", L"2023"},
        // matched exactly: case and length
        {L"day", L"", L""},
        {L"Day", L"", L""},
        {L"DAY ", L"", L""},
        {L"yEAR", L"", L""},
        {L"MONTHS", L"", L""},
        {L"ГОД", L"", L""},
        {L"", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(february.FormatKeyword(c.keyword), CString(c.february)) << c.keyword;
        EXPECT_EQ(march.FormatKeyword(c.keyword), CString(c.march)) << c.keyword;
    }
}

TEST(CDatyTest, DayModes) {
    // The English ending follows the last digit except for 11, 12 and 13, which take th: 11th but
    // 21st.
    const struct {
        int day;
        const wchar_t* digits;
        const wchar_t* english;
        const wchar_t* russian;
    } cases[] = {
        {1, L"01", L"1st", L"первое"},
        {2, L"02", L"2nd", L"второе"},
        {3, L"03", L"3rd", L"третье"},
        {4, L"04", L"4th", L"четвертое"},
        {9, L"09", L"9th", L"девятое"},
        {10, L"10", L"10th", L"десятое"},
        {11, L"11", L"11th", L"одиннадцатое"},
        {12, L"12", L"12th", L"двенадцатое"},
        {13, L"13", L"13th", L"тринадцатое"},
        {20, L"20", L"20th", L"двадцатое"},
        {21, L"21", L"21st", L"двадцать первое"},
        {22, L"22", L"22nd", L"двадцать второе"},
        {23, L"23", L"23rd", L"двадцать третье"},
        {24, L"24", L"24th", L"двадцать четвертое"},
        {30, L"30", L"30th", L"тридцатое"},
        {31, L"31", L"31st", L"тридцать первое"},
    };
    for (const auto& c : cases) {
        const CDaty daty = DatyOn(2021, 1, c.day);
        EXPECT_EQ(daty.FormatDay(0), CString(c.digits)) << c.day;
        EXPECT_EQ(daty.FormatDay(1), CString(c.english)) << c.day;
        EXPECT_EQ(daty.FormatDay(2), CString(c.russian)) << c.day;
        // Modes other than 1 and 2 fall back to the two digits of mode 0, negative ones included.
        EXPECT_EQ(daty.FormatDay(7), CString(c.digits)) << c.day;
        EXPECT_EQ(daty.FormatDay(-1), CString(c.digits)) << c.day;
    }
}

TEST(CDatyTest, WeekdaysSundayFirstAndMonths) {
    const wchar_t* const weekdays[] = {L"воскресенье", L"понедельник", L"вторник", L"среда",
                                       L"четверг",     L"пятница",     L"суббота"};
    // The dates run from 7 to 13 February, one full week in table order.
    for (int i = 0; i < 7; ++i) // 7 February 2021 was a Sunday
        EXPECT_EQ(DatyOn(2021, 2, 7 + i).FormatDayOfWeek(), CString(weekdays[i])) << i;
    // The names are in the genitive, as they stand after a day. The table starts at 0 and months
    // at 1, hence m - 1.
    const wchar_t* const months[] = {L"января", L"февраля", L"марта",    L"апреля",  L"мая",    L"июня",
                                     L"июля",   L"августа", L"сентября", L"октября", L"ноября", L"декабря"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(DatyOn(2021, m, 15).FormatMonthInWords(), CString(months[m - 1])) << m;
}

TEST(CDatyTest, SetFromTextReadsTheCleanedText) {
    // Numbers with dots are read day first, and a text that opens with the year is read year
    // first. The year word may touch the digits, as in 2021г., and an English weekday, ordinal
    // ending or "day of" does not get in the way.
    const struct {
        const wchar_t* text;
        const wchar_t* date;
    } cases[] = {
        {L"01.02.2021", L"01.02.2021"},
        {L"1 февраля 2021 г.", L"01.02.2021"},
        {L"1 февраля 2021г.", L"01.02.2021"},
        {L"15 февраля 2021 года", L"15.02.2021"},
        {L"15 февраля 2021года", L"15.02.2021"},
        {L"1&nbsp;февраля&nbsp;2021", L"01.02.2021"},
        {L"1&nbsp;февраля&nbsp;2021&nbsp;г.", L"01.02.2021"},
        {L"1st day of March 2021", L"01.03.2021"},
        {L"22nd day of March, 2023", L"22.03.2023"},
        {L"3rd day of May 2020", L"03.05.2020"},
        {L"4th day of July 1999", L"04.07.1999"},
        {L"Monday, 1 March 2021", L"01.03.2021"},
        {L"\"01.02.2021\"", L"01.02.2021"},
        {L"March 1, 2021", L"01.03.2021"},
        {L"2021-02-01", L"01.02.2021"},
    };
    for (const auto& c : cases) {
        // Starts from a date that is not in the table, so a call that changed nothing would fail.
        CDaty daty = DatyOn(2000, 1, 1);
        daty.SetFromText(c.text);
        EXPECT_EQ(daty.m_date.GetStatus(), COleDateTime::valid) << c.text;
        EXPECT_EQ(daty.m_date.Format(L"%d.%m.%Y"), CString(c.date)) << c.text;
    }
}

TEST(CDatyTest, UnreadableTextLeavesAnInvalidDateWithEmptyParts) {
    // The status alone does not tell the failures apart: m_dt is left at 0 for a text that is no
    // date and at -1 for the year 10000, which is past the last year COleDateTime can hold, 9999.
    const struct {
        const wchar_t* text;
        double dayCount;
    } cases[] = {
        {L"abc", 0.0}, {L"", 0.0}, {L"31.02.2021", 0.0}, {L"1февраля2021", 0.0}, {L"01.01.10000", -1.0},
    };
    const wchar_t* const keywords[] = {L"DAY",          L"DAYTH", L"DAYOFWEEK", L"DAYINWORDS", L"MONTH",
                                       L"MONTHINWORDS", L"YEAR",  L"year",      L"Year"};
    for (const auto& c : cases) {
        // Starts from a valid date, so the check also shows that the old one does not survive a
        // failed reading.
        CDaty daty = DatyOn(2021, 2, 1);
        daty.SetFromText(c.text);
        EXPECT_EQ(daty.m_date.GetStatus(), COleDateTime::invalid) << c.text;
        EXPECT_EQ(daty.m_date.m_dt, c.dayCount) << c.text;
        for (const wchar_t* keyword : keywords)
            EXPECT_EQ(daty.FormatKeyword(keyword), CString()) << keyword;
        EXPECT_EQ(daty.FormatYear(), CString()) << c.text;
        EXPECT_EQ(daty.FormatDay(2), CString()) << c.text;
    }
}

TEST(CDatyTest, MadeWithTheCurrentDateAndCopiedWithIt) {
    SetClock([] { return ClockReading{2021, 2, 1, 10, 15, 0}; });
    const CDaty daty;
    // The clock is put back before the checks: the object took its time when it was made and must
    // still show 10:15. It also keeps the fixed time from reaching other tests.
    ResetClock();
    EXPECT_EQ(daty.m_date.Format(L"%d.%m.%Y %H:%M"), L"01.02.2021 10:15");
    CDaty copy(daty);
    EXPECT_EQ(copy.FormatKeyword(L"DAYOFWEEK"), L"понедельник");
    copy.SetFromText(L"22.03.2023");
    // The copy has a date of its own, so reading a new text into it leaves the first object in
    // 2021.
    EXPECT_EQ(daty.FormatYear(), L"2021");
    EXPECT_EQ(copy.FormatYear(), L"2023");
}

} // namespace
