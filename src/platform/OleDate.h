// A date as the automation layer kept it: days since 30 December 1899 as a
// double, the time of day as the fraction (for days before that date the
// fraction still counts forward from midnight: -1.25 is 29 December 1899,
// 06:00), with a status. Valid dates run from 1 January 100 to 31 December
// 9999; reading the parts of an invalid or out-of-range date fails (-1).
#pragma once

#include "platform/CString.h"

#include <cstdint>

// Results of the date reader, with the automation layer's codes.
using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u); // the text is no date
constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);     // a date out of range

class COleDateTimeSpan {
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds)
        : m_span(days + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0) {}
    double GetTotalDays() const { return m_span; }
    double m_span = 0.0;
};

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(double dt) : m_dt(dt) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second) {
        SetDateTime(year, month, day, hour, minute, second);
    }

    static COleDateTime GetCurrentTime();

    // Both return 0 on success; a bad date leaves the object invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

    // Reads a date text as VarDateFromStr does. On failure the date is
    // invalid and holds 0 when the text is no date at all, -1 when it is a
    // date outside the range (a year before 100 or after 9999).
    bool ParseDateTime(const CString& text);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // The calendar parts; -1 when the date is invalid or out of range.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 Sunday .. 7 Saturday

    // The whole breakdown at once; false when the date cannot be converted
    // (invalid status, not a finite number, or outside the valid range).
    struct Parts {
        int year, month, day, hour, minute, second, dayOfWeek;
    };
    bool GetParts(Parts& parts) const;

    // strftime-like: %d %m %Y %y %H %M %S %%; other characters as they stand.
    // An invalid date formats as the empty text.
    CString Format(const wchar_t* format) const;

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTimeSpan operator-(const COleDateTime& other) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }

    bool operator==(const COleDateTime& o) const { return m_status == o.m_status && m_dt == o.m_dt; }
    bool operator!=(const COleDateTime& o) const { return !(*this == o); }
    bool operator<(const COleDateTime& o) const;
    bool operator>(const COleDateTime& o) const { return o < *this; }
    bool operator<=(const COleDateTime& o) const { return !(o < *this); }
    bool operator>=(const COleDateTime& o) const { return !(*this < o); }

    // Days since 30 December 1899 of a calendar date (no range check).
    static long DaysFromCivil(int year, int month, int day);

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};

// Reads a date text the way the user's (Russian) locale does:
//  - day, month and year as numbers separated by ".", "/" or "-"
//    (01.02.2021, 1/2/21, 1-2-2021), or year first when the first number
//    has three or more digits (2021-02-01);
//  - a day, a month name and a year, or a month name, a day and a year, with
//    blanks, commas, ".", "/" or "-" between them (1 февраля 2021,
//    1 февраль 2021, 1 фев 2021, 1 March 2021, 21 March, 2020, March 1, 2021);
//    Russian names in the nominative or genitive and their short forms,
//    English names full or short; letter case does not matter;
//  - optionally a time "h:mm" or "h:mm:ss" before or after the date;
//  - a year of one or two digits is 2000 to 2029 for 0 to 29 and 1930 to
//    1999 for 30 to 99.
// A year is required: "2020", "2020-12", "1234.56", "12:30" alone and "abc"
// are no dates. Returns S_OK and the date, DISP_E_TYPEMISMATCH for a text
// that is no date (an impossible day or month included) or DISP_E_OVERFLOW
// for a year outside 100 to 9999; on failure *date is left as it was.
HRESULT VarDateFromStr(const CString& text, double* date);
