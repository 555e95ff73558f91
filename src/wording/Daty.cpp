#include "wording/Daty.h"

#include "platform/Chars.h"
#include "platform/DateLocale.h"
#include "platform/TextMemo.h"
#include "platform/TextReplacement.h"
#include "wording/DateWords.h"
#include "wording/TextHelpers.h"

namespace {

// English suffixes of the day numbers that do not take "th".
struct DaySuffix {
    const wchar_t* day;
    const wchar_t* suffix;
};
const DaySuffix kDaySuffixes[] = {
    {L"1", L"st"},  {L"21", L"st"}, {L"31", L"st"}, {L"2", L"nd"},
    {L"22", L"nd"}, {L"3", L"rd"},  {L"23", L"rd"},
};
const wchar_t* const kDefaultDaySuffix = L"th";

struct Keyword {
    const wchar_t* keyword;
    CString (*format)(const CDaty& date);
};
const Keyword kKeywords[] = {
    {L"DAY", [](const CDaty& d) { return d.FormatDay(0); }},
    {L"DAYTH", [](const CDaty& d) { return d.FormatDay(1); }},
    {L"DAYOFWEEK", [](const CDaty& d) { return d.FormatDayOfWeek(); }},
    {L"DAYINWORDS", [](const CDaty& d) { return d.FormatDay(2); }},
    {L"MONTH", [](const CDaty& d) { return d.m_date.Format(L"%m"); }},
    {L"MONTHINWORDS", [](const CDaty& d) { return d.FormatMonthInWords(); }},
    {L"YEAR", [](const CDaty& d) { return d.FormatYear(); }},
    {L"year", [](const CDaty& d) { return d.FormatYear(); }},
    {L"Year", [](const CDaty& d) { return d.FormatYear(); }},
};

// Clean-up of a date text before it is read, in this order. "года" and
// "&nbsp;" leave a blank, so that "1&nbsp;февраля&nbsp;2021" still reads.
const TextReplacement kDateTextCleanUp[] = {
    {L"\"", L""},        {L"th day of", L""}, {L"st day of", L""},
    {L"nd day of", L""}, {L"rd day of", L""}, {L"евраля", L"евраль"},
    {L"г.", L""},        {L"года", L" "},     {L"&nbsp;", L" "},
};

// The word of a 1-based index into a list, or the empty text outside it
// (the parts of an invalid date are -1).
template <size_t N> CString WordAt(const wchar_t* const (&words)[N], int index) {
    return index >= 1 && index <= static_cast<int>(N) ? CString(words[index - 1]) : CString();
}

} // namespace

CDaty::CDaty() : m_date(COleDateTime::GetCurrentTime()) {}

CDaty::~CDaty() = default;

CString CDaty::FormatKeyword(CString keyword) const {
    for (const Keyword& k : kKeywords)
        if (keyword == k.keyword) return k.format(*this);
    return CString();
}

CString CDaty::FormatDay(int mode) const {
    CString text = m_date.Format(L"%d");
    text.TrimLeft();
    if (text.IsEmpty()) return text; // an invalid date
    if (mode == 1) {
        if (text.GetAt(0) == L'0') text.Remove(L'0');
        for (const DaySuffix& s : kDaySuffixes)
            if (text == s.day) return text + s.suffix;
        return text + kDefaultDaySuffix;
    }
    if (mode == 2) return OrdinalDateInWordsRu(text, kOrdinalNeuter);
    return text;
}

CString CDaty::FormatDayOfWeek() const {
    return WordAt(kLocaleDayNames, m_date.GetDayOfWeek());
}

CString CDaty::FormatMonthInWords() const {
    return WordAt(kLocaleMonthNamesGenitive, m_date.GetMonth());
}

CString CDaty::FormatYear() const {
    const int year = m_date.GetYear();
    if (year < 0) return CString(); // an invalid date has no year to write
    CString text;
    text.Format(L"%d", year);
    return text;
}

namespace {

// The date a text names: read from the text alone, so the dates of the texts
// already read are kept.
thread_local TextMemo<COleDateTime> t_textDates;

COleDateTime ReadTextDate(CString text) {
    ApplyReplacements(text, kDateTextCleanUp);
    text = StripWeekdayNames(text);
    COleDateTime date;
    date.ParseDateTime(text);
    return date;
}

} // namespace

void CDaty::SetFromText(const CString& text) {
    const COleDateTime date = t_textDates.Get(text.str(), {}, [&] { return ReadTextDate(text); });
    m_date.m_dt = date.m_dt;
    m_date.SetStatus(date.GetStatus());
}
