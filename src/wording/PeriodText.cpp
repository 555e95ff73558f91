#include "wording/PeriodText.h"

#include "platform/DateLocale.h"
#include "platform/OleDate.h"

namespace {

const wchar_t* const kMonthsRuNominative[13] = {
    L"",     L"январь", L"февраль",  L"март",    L"апрель", L"май",     L"июнь",
    L"июль", L"август", L"сентябрь", L"октябрь", L"ноябрь", L"декабрь",
};
const wchar_t* const kMonthsEn[13] = {
    L"",     L"January", L"February",  L"March",   L"April",    L"May",      L"June",
    L"July", L"August",  L"September", L"October", L"November", L"December",
};

// Days in each month of a common year; February gains a day in leap years.
const int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int LastDayOfMonth(int year, int month) {
    return kMonthDays[month] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

struct Period {
    COleDateTime start, end;
    COleDateTime::Parts s{}, e{};

    bool Read(double startDate, double endDate) {
        start = COleDateTime(startDate);
        end = COleDateTime(endDate);
        return start.GetParts(s) && end.GetParts(e);
    }
    bool StartsOnFirstOfMonthInEndYear() const { return s.year == e.year && s.day == 1; }
    bool EndsOnLastOfMonth() const { return e.day == LastDayOfMonth(e.year, e.month); }
};

} // namespace

CString GetPeriodTextRu(double startDate, double endDate) {
    Period p;
    if (!p.Read(startDate, endDate)) return CString();
    const CString byDates = L"с " + p.start.Format(L" %d ") + kLocaleMonthNamesGenitive[p.s.month - 1] + L" " +
                            p.start.Format(L"%Y") + L" г." + L" по " + p.end.Format(L" %d ") +
                            kLocaleMonthNamesGenitive[p.e.month - 1] + L" " + p.end.Format(L"%Y") + L" г.";
    if (!p.StartsOnFirstOfMonthInEndYear()) return byDates;
    const CString year = p.start.Format(L"%Y");
    if (p.s.month == p.e.month) {
        if (p.EndsOnLastOfMonth()) return kMonthsRuNominative[p.s.month] + CString(L" ") + year + L" г.";
        return byDates;
    }
    if (p.s.month == 1 && p.e.month == 12) return p.e.day == 31 ? year + L" г." : byDates;
    if (p.s.month < p.e.month && p.EndsOnLastOfMonth())
        return kMonthsRuNominative[p.s.month] + CString(L" - ") + kMonthsRuNominative[p.e.month] + L" " +
               year + L" г.";
    return byDates;
}

CString GetPeriodTextEn(double startDate, double endDate) {
    Period p;
    if (!p.Read(startDate, endDate)) return CString();
    const CString byDates = kMonthsEn[p.s.month] + p.start.Format(L" %d, ") + p.start.Format(L" %Y") +
                            L" - " + kMonthsEn[p.e.month] + p.end.Format(L" %d, ") + p.end.Format(L" %Y");
    if (!p.StartsOnFirstOfMonthInEndYear()) return byDates;
    if (p.s.month == p.e.month) {
        if (p.EndsOnLastOfMonth()) return kMonthsEn[p.s.month] + CString(L",") + p.start.Format(L" %Y");
        return byDates;
    }
    if (p.s.month < p.e.month && p.EndsOnLastOfMonth())
        return kMonthsEn[p.s.month] + CString(L" - ") + kMonthsEn[p.e.month] + L", " + p.start.Format(L" %Y");
    return byDates;
}
