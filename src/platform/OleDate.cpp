/*
 * Converts between calendar fields and the double that COleDateTime stores, and does arithmetic,
 * ordering and formatting on it. SetDateTime checks the fields and goes through a day count based
 * on 1970; GetParts reverses that path, and the single-field getters and Format rely on it. The
 * stored double does not grow evenly with time before 30 December 1899, so sums, differences and
 * ordering first pass through ToLinear.
 */
#include "platform/OleDate.h"

#include "platform/Clock.h"

#include <cmath>

namespace {

constexpr double kMinDate = -657434.0;          // 1 January 100
constexpr double kMaxDate = 2958465.99999999;   // 31 December 9999, 23:59:59

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table; SetDateTime tests it earlier in the
// same condition.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Proleptic Gregorian calendar, days relative to 1 January 1970.
long long DaysFrom1970(long long y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives era -1 and year 399 of that era.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Month lengths from March repeat in groups of five months with 153 days. April is month 1 of
    // this count: (153 + 2) / 5 = 31 days precede it.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 1 March of year 0 and 1
    // January 1970. For 1 March 2000 the era is 5 and doe is 0, giving 11017.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of DaysFrom1970, with the same eras and March-based years.
void CivilFrom1970(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

constexpr long long k1970 = 25569; // 1 January 1970 as days since 30 December 1899

} // namespace

long COleDateTime::DaysFromCivil(int year, int month, int day) {
    return static_cast<long>(DaysFrom1970(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + k1970);
}

// The cache is per thread, so it needs no lock. All six fields are compared, and a change in any
// of them, even a clock set back, rebuilds the value.
COleDateTime COleDateTime::GetCurrentTime() {
    // Read for every expression: the value of one reading is worked out once.
    thread_local ClockReading lastReading{};
    thread_local COleDateTime lastValue;
    thread_local bool read = false;
    const ClockReading now = ClockNow();
    if (!read || now.year != lastReading.year || now.month != lastReading.month || now.day != lastReading.day ||
        now.hour != lastReading.hour || now.minute != lastReading.minute || now.second != lastReading.second) {
        lastValue = COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
        lastReading = now;
        read = true;
    }
    return lastValue;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    const double days = static_cast<double>(DaysFromCivil(year, month, day));
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before day 0 the time is subtracted, so the whole part still names the day: 29 December
    // 1899, 06:00 is -1 - 0.25 = -1.25.
    m_dt = days >= 0 ? days + time : days - time;
    m_status = valid;
    return 0;
}

bool COleDateTime::GetParts(Parts& p) const {
    if (m_status != valid || !std::isfinite(m_dt) || m_dt < kMinDate || m_dt > kMaxDate) return false;
    double whole = std::trunc(m_dt);
    // The sign belongs to the day alone: -1.25 splits into day -1 and 0.25, which is 21600 seconds
    // or 06:00.
    double fraction = std::fabs(m_dt - whole);
    long long seconds = std::llround(fraction * 86400.0);
    long long days = static_cast<long long>(whole);
    // Rounding to whole seconds can fill the day: a fraction of 0.999999 is 86399.9 seconds,
    // rounds to 86400 and becomes midnight of the next day.
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1;
    }
    CivilFrom1970(days - k1970, p.year, p.month, p.day);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    long long dow = (days - k1970 + 4) % 7; // 1 January 1970 was a Thursday
    // The remainder is negative for days well before 1970: 27 December 1969 gives -1, which
    // becomes 6 and is returned as 7, Saturday.
    if (dow < 0) dow += 7;
    p.dayOfWeek = static_cast<int>(dow) + 1;
    return true;
}

namespace {

// One part of the date, or -1 for a date that is not valid.
int PartOf(const COleDateTime& date, int COleDateTime::Parts::*part) {
    COleDateTime::Parts p;
    return date.GetParts(p) ? p.*part : -1;
}

} // namespace

int COleDateTime::GetYear() const { return PartOf(*this, &Parts::year); }
int COleDateTime::GetMonth() const { return PartOf(*this, &Parts::month); }
int COleDateTime::GetDay() const { return PartOf(*this, &Parts::day); }
int COleDateTime::GetHour() const { return PartOf(*this, &Parts::hour); }
int COleDateTime::GetMinute() const { return PartOf(*this, &Parts::minute); }
int COleDateTime::GetSecond() const { return PartOf(*this, &Parts::second); }
int COleDateTime::GetDayOfWeek() const { return PartOf(*this, &Parts::dayOfWeek); }
CString COleDateTime::Format(const wchar_t* format) const {
    Parts p;
    if (!format || !GetParts(p)) return CString();
    CString out;
    for (const wchar_t* c = format; *c; ++c) {
        // A "%" at the very end has no letter after it and is copied as it stands.
        if (*c != L'%' || !c[1]) {
            out += *c;
            continue;
        }
        ++c;
        CString part;
        switch (*c) {
        case L'd': part.Format(L"%02d", p.day); break;
        case L'm': part.Format(L"%02d", p.month); break;
        case L'Y': part.Format(L"%d", p.year); break;
        case L'y': part.Format(L"%02d", p.year % 100); break;
        case L'H': part.Format(L"%02d", p.hour); break;
        case L'M': part.Format(L"%02d", p.minute); break;
        case L'S': part.Format(L"%02d", p.second); break;
        case L'%': part = L"%"; break;
        // An unknown letter keeps its "%", so "%q" comes out as "%q".
        default: part = CString(L'%') + *c; break;
        }
        out += part;
    }
    return out;
}

namespace {

// Dates before 30 December 1899 keep a forward-counting fraction; arithmetic
// works on a linear scale and converts back.
double ToLinear(double dt) {
    // Day -1.25 becomes -1 + 0.25 = -0.75, the true distance from day 0.
    double whole = std::trunc(dt);
    return dt >= 0 ? dt : whole - (dt - whole);
}

double FromLinear(double linear) {
    // Floor, not trunc, finds the day a negative value falls in: -0.75 gives day -1 and fraction
    // 0.25, hence -1.25 again.
    double day = std::floor(linear);
    double fraction = linear - day;
    return day >= 0 ? linear : day - fraction;
}

} // namespace

// A date that is not valid is returned unchanged, status included.
COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    COleDateTime r(*this);
    if (m_status == valid) r.m_dt = FromLinear(ToLinear(m_dt) + span.m_span);
    return r;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
    return *this + COleDateTimeSpan(-span.m_span);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    return COleDateTimeSpan(ToLinear(m_dt) - ToLinear(other.m_dt));
}

// Raw doubles would misorder early dates: 18:00 on 29 December 1899 is -1.75, below the -1.25 of
// 06:00, while the linear values are -0.25 and -0.75.
bool COleDateTime::operator<(const COleDateTime& o) const { return ToLinear(m_dt) < ToLinear(o.m_dt); }
