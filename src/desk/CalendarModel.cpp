/*
 * Turns an answer's text into the day a calendar opens on, and a chosen day back into text; a
 * failed reading gives today, a failed SetDate an empty string.
 */
#include "desk/CalendarModel.h"

#include "platform/DateLocale.h"
#include "platform/DatePatterns.h"
#include "platform/OleDate.h"
#include "wording/TextHelpers.h"

CString CleanDateAnswer(CString answer) {
    answer.Replace(L"г.", L"");
    answer.Replace(L"года", L"");
    // Matched without its first letter, so "Февраля" and "февраля" are both changed.
    answer.Replace(L"евраля", L"евраль");
    return StripWeekdayNames(answer);
}

CalendarDay CalendarStartDay(const CString& answer, const CalendarDay& today) {
    COleDateTime date;
    if (!date.ParseDateTime(CleanDateAnswer(answer))) return today;
    COleDateTime::Parts parts{};
    if (!date.GetParts(parts) || parts.year < 1900) return today;
    return CalendarDay{parts.year, parts.month, parts.day};
}

CString FormatCalendarDay(const CalendarDay& day) {
    COleDateTime date;
    if (date.SetDate(day.year, day.month, day.day) != 0) return CString();
    const CString pattern = GetDateFormatPattern(1);
    return GetDateFormatW(date, 0, pattern.GetString());
}
