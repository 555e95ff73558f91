/*
 * Checks the Russian and English wording of a period given by its first and last day. Each table
 * row holds two calendar dates and both expected texts; the dates become day numbers and go
 * through GetPeriodTextRu and GetPeriodTextEn. Periods of whole months within one year get a short
 * text, and other periods name both dates in full.
 */
#include "wording/PeriodText.h"

#include "platform/OleDate.h"

#include <gtest/gtest.h>

namespace {

// An OLE date counts days in its whole part and the time of day in its fraction, so the converted
// day count means midnight.
double Date(int year, int month, int day) {
    return static_cast<double>(COleDateTime::DaysFromCivil(year, month, day));
}

struct PeriodCase {
    int startYear, startMonth, startDay;
    int endYear, endMonth, endDay;
    // Texts are compared to the last blank, including the double blanks after "с", "по" and the
    // comma before a year.
    const wchar_t* russian;
    const wchar_t* english;
};

template <size_t N> void ExpectEach(const PeriodCase (&cases)[N]) {
    for (const PeriodCase& c : cases) {
        const double start = Date(c.startYear, c.startMonth, c.startDay);
        const double end = Date(c.endYear, c.endMonth, c.endDay);
        EXPECT_EQ(GetPeriodTextRu(start, end), CString(c.russian)) << c.russian;
        EXPECT_EQ(GetPeriodTextEn(start, end), CString(c.english)) << c.english;
    }
}

TEST(PeriodTextTest, Table) {
    // The short form needs a first day of a month, a last day of a month and one year for both.
    // Ending on 30 December, crossing into 2022 or ending before the start gives full dates. A
    // whole year is just the year in Russian, while English still names January - December.
    const PeriodCase cases[] = {
        {2021, 1, 1, 2021, 1, 31, L"январь 2021 г.", L"January, 2021"},
        {2021, 1, 1, 2021, 12, 31, L"2021 г.", L"January - December,  2021"},
        {2021, 4, 1, 2021, 6, 30, L"апрель - июнь 2021 г.", L"April - June,  2021"},
        {2021, 1, 15, 2021, 3, 31, L"с  15 января 2021 г. по  31 марта 2021 г.",
         L"January 15,  2021 - March 31,  2021"},
        {2021, 1, 1, 2021, 12, 30, L"с  01 января 2021 г. по  30 декабря 2021 г.",
         L"January 01,  2021 - December 30,  2021"},
        {2021, 1, 1, 2022, 1, 31, L"с  01 января 2021 г. по  31 января 2022 г.",
         L"January 01,  2021 - January 31,  2022"},
        {2021, 3, 1, 2021, 2, 28, L"с  01 марта 2021 г. по  28 февраля 2021 г.",
         L"March 01,  2021 - February 28,  2021"},
        {2021, 2, 1, 2021, 2, 28, L"февраль 2021 г.", L"February, 2021"},
        {2021, 1, 1, 2021, 2, 28, L"январь - февраль 2021 г.", L"January - February,  2021"},
        {2021, 5, 1, 2021, 5, 30, L"с  01 мая 2021 г. по  30 мая 2021 г.", L"May 01,  2021 - May 30,  2021"},
    };
    ExpectEach(cases);
}

// February of a leap year ends on the 29th.
TEST(PeriodTextTest, LeapYears) {
    // In 2020 the 28th is not the end of February, so that row gets full dates. The year 1900 is
    // divisible by 100 but not by 400 and is no leap year, so there the 28th completes the month.
    const PeriodCase cases[] = {
        {2020, 2, 1, 2020, 2, 29, L"февраль 2020 г.", L"February, 2020"},
        {2020, 1, 1, 2020, 2, 29, L"январь - февраль 2020 г.", L"January - February,  2020"},
        {2020, 1, 1, 2020, 2, 28, L"с  01 января 2020 г. по  28 февраля 2020 г.",
         L"January 01,  2020 - February 28,  2020"},
        {2000, 2, 1, 2000, 2, 29, L"февраль 2000 г.", L"February, 2000"},
        {1900, 2, 1, 1900, 2, 28, L"февраль 1900 г.", L"February, 1900"},
    };
    ExpectEach(cases);
}

TEST(PeriodTextTest, DatesOutsideTheCalendarGiveNoText) {
    // OLE dates cover the years 100 to 9999. Day -700000 falls before that range and day 3000000
    // after it; one such end is enough to give an empty text.
    EXPECT_EQ(GetPeriodTextRu(-700000.0, Date(2021, 1, 31)), CString());
    EXPECT_EQ(GetPeriodTextEn(Date(2021, 1, 1), 3e6), CString());
}

} // namespace
