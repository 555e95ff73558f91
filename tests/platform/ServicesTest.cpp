/*
 * Checks settings kept in a replaceable store, exceptions caught through their base class, and the
 * conversion and arithmetic of COleDateTime. The store and the clock are set through free
 * functions and outlive a test, so a test that replaces one resets it before it ends. The calendar
 * test goes from raw day numbers to fields and builds the numbers again from those fields.
 */
#include "platform/Clock.h"
#include "platform/Exceptions.h"
#include "platform/OleDate.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTest, MissingValuesAreWrittenBackWithTheirDefault) {
    auto store = std::make_shared<CMemorySettingsStore>();
    SetSettingsStore(store);
    EXPECT_FALSE(store->Contains(L"ZoomDocument"));
    // The read itself stores the default, so the next line finds 1 in the store where there was
    // nothing before.
    EXPECT_EQ(GetSettingInt(L"ZoomDocument"), 1);
    EXPECT_EQ(store->ReadInt(L"ZoomDocument"), 1);
    EXPECT_EQ(GetSettingString(L"LongDateFormat"), L"");
    EXPECT_TRUE(store->Contains(L"LongDateFormat"));

    SetSettingInt(L"ZoomDocument", 120);
    SetSettingString(L"LongDateFormat", L"d MMMM yyyy");
    EXPECT_EQ(GetSettingInt(L"ZoomDocument"), 120);
    EXPECT_EQ(GetSettingString(L"LongDateFormat"), L"d MMMM yyyy");

    // A value stored with the other type cannot be read: the caller gets the
    // default, and the stored value stays.
    SetSettingString(L"WidthMenu", L"abc");
    EXPECT_EQ(GetSettingInt(L"WidthMenu"), 1);
    EXPECT_EQ(store->ReadString(L"WidthMenu"), CString(L"abc"));
    SetSettingInt(L"LongDateFormat", 7);
    EXPECT_EQ(GetSettingString(L"LongDateFormat"), L"");
    EXPECT_EQ(store->ReadInt(L"LongDateFormat"), 7);
    SetSettingsStore(nullptr);
}

TEST(ExceptionsTest, FamilyAndMessages) {
    try {
        throw CArchiveException(CArchiveException::endOfFile, L"конец файла");
    } catch (const CException& e) {
        EXPECT_EQ(e.GetErrorMessage(), L"конец файла");
        EXPECT_STREQ(e.what(), "конец файла");
        // A cast to a reference throws std::bad_cast on a wrong type, which fails the test, so
        // there is no null to check.
        EXPECT_EQ(dynamic_cast<const CArchiveException&>(e).m_cause, CArchiveException::endOfFile);
    }
}

// Days of the week run from 1 for Sunday to 7 for Saturday; day 0, 30 December 1899, was a
// Saturday. The last two rows are the ends of the range, in the years 9999 and 100.
TEST(OleDateTest, CalendarConversion) {
    struct Case {
        double dt;
        int y, m, d, h, mi, dow;
    } cases[] = {
        {0.0, 1899, 12, 30, 0, 0, 7},     {1.0, 1899, 12, 31, 0, 0, 1},  {2.0, 1900, 1, 1, 0, 0, 2},
        {-1.25, 1899, 12, 29, 6, 0, 6},   {44228.5, 2021, 2, 1, 12, 0, 2}, {43890.0, 2020, 2, 29, 0, 0, 7},
        {2958465.0, 9999, 12, 31, 0, 0, 6}, {-657434.0, 100, 1, 1, 0, 0, 6},
    };
    for (const auto& c : cases) {
        COleDateTime t(c.dt);
        EXPECT_EQ(t.GetYear(), c.y) << c.dt;
        EXPECT_EQ(t.GetMonth(), c.m) << c.dt;
        EXPECT_EQ(t.GetDay(), c.d) << c.dt;
        EXPECT_EQ(t.GetHour(), c.h) << c.dt;
        EXPECT_EQ(t.GetMinute(), c.mi) << c.dt;
        EXPECT_EQ(t.GetDayOfWeek(), c.dow) << c.dt;
        COleDateTime back(c.y, c.m, c.d, c.h, c.mi, 0);
        EXPECT_DOUBLE_EQ(back.m_dt, c.dt);
    }
    // 3e6 lies past 2958465, the number of 31 December 9999, so there is no year to give.
    EXPECT_EQ(COleDateTime(3e6).GetYear(), -1);
    COleDateTime bad(2021, 2, 30, 0, 0, 0);
    EXPECT_EQ(bad.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(bad.GetDay(), -1);
    EXPECT_EQ(bad.Format(L"%d.%m.%Y"), L"");
    EXPECT_EQ(COleDateTime(2021, 2, 1, 0, 0, 0).Format(L"%d.%m.%Y (%y)"), L"01.02.2021 (21)");
}

TEST(OleDateTest, ArithmeticAndNowFromTheClock) {
    COleDateTime d(2020, 2, 28, 0, 0, 0);
    EXPECT_EQ((d + COleDateTimeSpan(1)).GetDay(), 29);
    EXPECT_EQ((d + COleDateTimeSpan(2)).GetMonth(), 3);
    // This moment is -1.25; a day later the time must still be 06:00, although the value has
    // crossed day 0.
    COleDateTime early(1899, 12, 29, 6, 0, 0);
    EXPECT_EQ((early + COleDateTimeSpan(1)).GetDay(), 30);
    EXPECT_EQ((early + COleDateTimeSpan(1)).GetHour(), 6);
    // 366 days lead to 28 February 2021, as 29 February 2020 lies between, and one more to 1
    // March.
    EXPECT_DOUBLE_EQ((COleDateTime(2021, 3, 1, 0, 0, 0) - d).GetTotalDays(), 367.0);
    EXPECT_TRUE(early < d);

    SetClock([] { return ClockReading{2026, 12, 16, 9, 30, 0}; });
    COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(now.Format(L"%d.%m.%Y %H:%M"), L"16.12.2026 09:30");
    ResetClock();
    EXPECT_GT(COleDateTime::GetCurrentTime().GetYear(), 2000);
}

} // namespace
