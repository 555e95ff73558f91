// The calendar picker apart from its window: the day the calendar opens on,
// read from the question's answer, and the text the chosen day becomes.
#pragma once

#include "platform/CString.h"

struct CalendarDay {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    bool operator==(const CalendarDay&) const = default;
};

// The answer made readable by the date reader: every "г." and "года"
// removed, "евраля" made "евраль" (the genitive "февраля" read as the month's
// name), then the English weekday names and the commas and white space at
// both ends taken away.
CString CleanDateAnswer(CString answer);

// The day the calendar opens on: the cleaned answer read as a date, or
// `today` when it is no date or lies before 1900.
CalendarDay CalendarStartDay(const CString& answer, const CalendarDay& today);

// The chosen day written with the user's long date pattern
// ("15 февраля 2021 г." with the locale's own); empty when the day is no date.
CString FormatCalendarDay(const CalendarDay& day);
