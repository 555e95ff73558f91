/*
 * Checks how texts become OLE dates, first through VarDateFromStr and then through
 * COleDateTime::ParseDateTime. Tables feed texts to VarDateFromStr and compare the calendar
 * fields, the raw day number or the error code that comes back. The ParseDateTime tests then look
 * at what a failure leaves in the object, and whether texts made by Format are read back to the
 * same value. The rows of a table do not depend on each other.
 */
#include "platform/OleDate.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const wchar_t* text;
    int year, month, day, hour, minute, second;
};

// The number of digits in a year decides how it is read, not its value: one or two digits are
// completed to a year from 1930 to 2029, so 29 gives 2029 and 30 gives 1930, while three digits
// stand as written, so 100 is the year 100. Numbers are read day first unless the year leads, as
// in 2021-02-01.
TEST(VarDateFromStrTest, ReadsDates) {
    const ReadCase cases[] = {
        // day-first numbers with ".", "/" or "-"
        {L"01.02.2021", 2021, 2, 1, 0, 0, 0},
        {L"1.2.2021", 2021, 2, 1, 0, 0, 0},
        {L"01/02/2021", 2021, 2, 1, 0, 0, 0},
        {L"01-02-2021", 2021, 2, 1, 0, 0, 0},
        {L"31.12.1999", 1999, 12, 31, 0, 0, 0},
        {L"29.02.2020", 2020, 2, 29, 0, 0, 0},
        {L"  01.02.2021  ", 2021, 2, 1, 0, 0, 0},
        // ISO year-month-day
        {L"2021-02-01", 2021, 2, 1, 0, 0, 0},
        {L"2020-03-02", 2020, 3, 2, 0, 0, 0},
        {L"2021.2.1", 2021, 2, 1, 0, 0, 0},
        // two-digit years
        {L"01.02.21", 2021, 2, 1, 0, 0, 0},
        {L"01.02.00", 2000, 2, 1, 0, 0, 0},
        {L"01.02.29", 2029, 2, 1, 0, 0, 0},
        {L"01.02.30", 1930, 2, 1, 0, 0, 0},
        {L"01.02.99", 1999, 2, 1, 0, 0, 0},
        {L"1.2.5", 2005, 2, 1, 0, 0, 0},
        {L"01.02.100", 100, 2, 1, 0, 0, 0},
        // Russian month names: nominative, genitive, short; any letter case
        {L"1 февраля 2021", 2021, 2, 1, 0, 0, 0},
        {L"1 февраль 2021", 2021, 2, 1, 0, 0, 0},
        {L"15 ФЕВРАЛЯ 2021", 2021, 2, 15, 0, 0, 0},
        {L"1 Мая 2020", 2020, 5, 1, 0, 0, 0},
        {L"1 май 2020", 2020, 5, 1, 0, 0, 0},
        {L"31 декабря 1999", 1999, 12, 31, 0, 0, 0},
        {L"1 янв 2021", 2021, 1, 1, 0, 0, 0},
        {L"1 янв. 2021", 2021, 1, 1, 0, 0, 0},
        {L"1 сентября 21", 2021, 9, 1, 0, 0, 0},
        {L"1-фев-2021", 2021, 2, 1, 0, 0, 0},
        {L"1\u00A0февраля\u00A02021", 2021, 2, 1, 0, 0, 0},
        {L"1 февраля 2021 ", 2021, 2, 1, 0, 0, 0},
        // English month names, full and short, also "Month d, y"
        {L"1 March 2021", 2021, 3, 1, 0, 0, 0},
        {L"1 MAR 2021", 2021, 3, 1, 0, 0, 0},
        {L"21 March, 2020", 2020, 3, 21, 0, 0, 0},
        {L"March 1, 2021", 2021, 3, 1, 0, 0, 0},
        {L"march 1 2021", 2021, 3, 1, 0, 0, 0},
        {L"Sept 30, 2021", 2021, 9, 30, 0, 0, 0},
        {L"5 May 2020,", 2020, 5, 5, 0, 0, 0},
        {L"2021 February 1", 2021, 2, 1, 0, 0, 0},
        // an optional time
        {L"01.02.2021 12:30", 2021, 2, 1, 12, 30, 0},
        {L"01.02.2021 12:30:45", 2021, 2, 1, 12, 30, 45},
        {L"01.02.2021, 9:05", 2021, 2, 1, 9, 5, 0},
        {L"12:30 01.02.2021", 2021, 2, 1, 12, 30, 0},
        {L"1 January 1900, 00:00", 1900, 1, 1, 0, 0, 0},
        {L"2021-02-01 23:59:59", 2021, 2, 1, 23, 59, 59},
        {L"1 февраля 2021 12:00", 2021, 2, 1, 12, 0, 0},
        // range ends
        {L"01.01.100", 100, 1, 1, 0, 0, 0},
        {L"31.12.9999", 9999, 12, 31, 0, 0, 0},
        {L"29.12.1899", 1899, 12, 29, 0, 0, 0},
    };
    for (const ReadCase& c : cases) {
        // -99 is itself a date, 22 September 1899, which no row expects, so a call that returned
        // S_OK without writing its result would fail the checks below.
        double value = -99;
        // A failed read ends the whole test, since the fields of an unread value would mean
        // nothing; the field checks only record a mismatch and go on.
        ASSERT_EQ(VarDateFromStr(c.text, &value), S_OK) << c.text;
        // The fields come from COleDateTime's own conversion, so a row passes when the reader and
        // that conversion agree; the next test pins the raw numbers.
        const COleDateTime date(value);
        EXPECT_EQ(date.GetYear(), c.year) << c.text;
        EXPECT_EQ(date.GetMonth(), c.month) << c.text;
        EXPECT_EQ(date.GetDay(), c.day) << c.text;
        EXPECT_EQ(date.GetHour(), c.hour) << c.text;
        EXPECT_EQ(date.GetMinute(), c.minute) << c.text;
        EXPECT_EQ(date.GetSecond(), c.second) << c.text;
    }
}

// Day 0 is 30 December 1899 and the fraction is the time of day, so noon on 1 February 2021 is
// 44228.5. Before day 0 the fraction still runs forward from midnight: 29 December 1899 06:00 is
// day -1 and a quarter of a day, written -1.25 and not -0.75.
TEST(VarDateFromStrTest, DayNumbersAsTheCalendarCounts) {
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"30.12.1899", 0},
        {L"01.01.1900", 2},
        {L"16.02.2021", 44243},
        {L"15.02.2021", 44242},
        {L"01.02.2021 12:00", 44228.5},
        {L"29.12.1899 06:00", -1.25},
    };
    for (const auto& c : cases) {
        double value = 0;
        ASSERT_EQ(VarDateFromStr(c.text, &value), S_OK) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

// DISP_E_TYPEMISMATCH is for a text that does not form a date, DISP_E_OVERFLOW for one whose year
// is out of range. Day and month are not swapped to make a date fit: 12/31/2020 is day 12 of month
// 31 and is refused. Text left over after a good date, such as a dot, a quote or a second time,
// spoils it.
TEST(VarDateFromStrTest, RefusesTextsThatAreNoDates) {
    const struct {
        const wchar_t* text;
        HRESULT result;
    } cases[] = {
        {L"2020", DISP_E_TYPEMISMATCH},
        {L"2020-12", DISP_E_TYPEMISMATCH},
        {L"1234.56", DISP_E_TYPEMISMATCH},
        {L"12:30", DISP_E_TYPEMISMATCH},
        {L"12:30:00", DISP_E_TYPEMISMATCH},
        {L"abc", DISP_E_TYPEMISMATCH},
        {L"", DISP_E_TYPEMISMATCH},
        {L"   ", DISP_E_TYPEMISMATCH},
        {L"01.02", DISP_E_TYPEMISMATCH},
        {L"1 марта", DISP_E_TYPEMISMATCH},
        {L"31.02.2021", DISP_E_TYPEMISMATCH},
        {L"29.02.2021", DISP_E_TYPEMISMATCH},
        {L"01.13.2021", DISP_E_TYPEMISMATCH},
        {L"00.01.2021", DISP_E_TYPEMISMATCH},
        {L"12/31/2020", DISP_E_TYPEMISMATCH},
        {L"1.000.000", DISP_E_TYPEMISMATCH},
        {L"01 02 2021", DISP_E_TYPEMISMATCH},
        {L"01..02.2021", DISP_E_TYPEMISMATCH},
        {L"01.02.2021.", DISP_E_TYPEMISMATCH},
        {L"-01.02.2021", DISP_E_TYPEMISMATCH},
        {L"01.02.2021 г.", DISP_E_TYPEMISMATCH},
        {L"1февраля2021", DISP_E_TYPEMISMATCH},
        {L"1&nbsp;февраля&nbsp;2021", DISP_E_TYPEMISMATCH},
        {L"1 февраля 2021 года", DISP_E_TYPEMISMATCH},
        {L"1st March 2021", DISP_E_TYPEMISMATCH},
        {L"1 March March 2021", DISP_E_TYPEMISMATCH},
        {L"2021 1 March", DISP_E_TYPEMISMATCH},
        {L"1 марта 2021 2022", DISP_E_TYPEMISMATCH},
        {L"100 марта 2021", DISP_E_TYPEMISMATCH},
        {L"01.02.2021 24:00", DISP_E_TYPEMISMATCH},
        {L"01.02.2021 12:60", DISP_E_TYPEMISMATCH},
        {L"01.02.2021 12:", DISP_E_TYPEMISMATCH},
        {L"01.02.2021 12:30 13:00", DISP_E_TYPEMISMATCH},
        {L"01.02.2021 12 :30", DISP_E_TYPEMISMATCH},
        {L"01.02.2021#", DISP_E_TYPEMISMATCH},
        {L"¶01.02.2021¶", DISP_E_TYPEMISMATCH},
        {L"\"01.02.2021\"", DISP_E_TYPEMISMATCH},
        {L"1 Monday 2021", DISP_E_TYPEMISMATCH},
        // a date outside 1 January 100 to 31 December 9999
        {L"01.01.10000", DISP_E_OVERFLOW},
        {L"01.01.099", DISP_E_OVERFLOW},
        {L"01.01.0099", DISP_E_OVERFLOW},
        {L"1 января 123456789012345678901234567890", DISP_E_OVERFLOW},
    };
    for (const auto& c : cases) {
        // A failed call must leave the caller's variable as it was; 12.5 has an exact binary form,
        // so a plain comparison is enough.
        double value = 12.5;
        EXPECT_EQ(VarDateFromStr(c.text, &value), c.result) << c.text;
        EXPECT_EQ(value, 12.5) << c.text;
    }
}

// One object goes through all four reads, so a success after a failure must also clear the invalid
// status.
TEST(ParseDateTimeTest, MarksAFailureByItsKind) {
    COleDateTime date(2021, 2, 1, 0, 0, 0);
    EXPECT_TRUE(date.ParseDateTime(L"15 февраля 2021"));
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.Format(L"%d.%m.%Y"), L"15.02.2021");

    EXPECT_FALSE(date.ParseDateTime(L"abc"));
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    // Both kinds of failure give the same status; m_dt tells them apart, 0.0 for a text that is no
    // date and -1.0 for a date out of range.
    EXPECT_EQ(date.m_dt, 0.0);
    // Taken alone, 0.0 would be 30 December 1899, so the getters and Format have to go by the
    // status.
    EXPECT_EQ(date.GetYear(), -1);
    EXPECT_EQ(date.Format(L"%Y"), L"");

    EXPECT_FALSE(date.ParseDateTime(L"01.01.10000"));
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(date.m_dt, -1.0);
    EXPECT_EQ(date.GetMonth(), -1);
    EXPECT_EQ(date.GetDay(), -1);
    EXPECT_EQ(date.GetDayOfWeek(), -1);

    EXPECT_TRUE(date.ParseDateTime(L"01.02.2021"));
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
}

// The year 150 gives a negative day number, and it needs all its digits in the text: written as 50
// it would come back as 1950.
TEST(ParseDateTimeTest, ReadsWhatFormatWrites) {
    const COleDateTime dates[] = {COleDateTime(2021, 2, 1, 0, 0, 0), COleDateTime(1999, 12, 31, 0, 0, 0),
                                  COleDateTime(150, 7, 4, 0, 0, 0), COleDateTime(2020, 2, 29, 0, 0, 0)};
    for (const COleDateTime& d : dates) {
        for (const wchar_t* format : {L"%d.%m.%Y", L"%Y-%m-%d"}) {
            const CString text = d.Format(format);
            COleDateTime back;
            ASSERT_TRUE(back.ParseDateTime(text)) << text.GetString();
            // Dates without a time are whole numbers, which a double holds exactly, so no
            // tolerance is needed.
            EXPECT_EQ(back.m_dt, d.m_dt) << text.GetString();
        }
    }
}

} // namespace
