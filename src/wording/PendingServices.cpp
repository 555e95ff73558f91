// TEMPORARY stand-ins; see PendingServices.h.
#include "wording/PendingServices.h"

#include "platform/Chars.h"

#include <vector>

namespace {

const wchar_t* const kMonthNames[][13] = {
    {L"", L"январь", L"февраль", L"март", L"апрель", L"май", L"июнь", L"июль", L"август", L"сентябрь",
     L"октябрь", L"ноябрь", L"декабрь"},
    {L"", L"january", L"february", L"march", L"april", L"may", L"june", L"july", L"august", L"september",
     L"october", L"november", L"december"},
};
const wchar_t* const kGenitive[13] = {L"",        L"января", L"февраля", L"марта",   L"апреля",
                                      L"мая",     L"июня",   L"июля",    L"августа", L"сентября",
                                      L"октября", L"ноября", L"декабря"};

std::vector<CString> Tokens(const CString& text) {
    std::vector<CString> tokens;
    CString current;
    for (int i = 0; i <= text.GetLength(); ++i) {
        const wchar_t ch = text.GetAt(i);
        if (ch == 0 || ch == L' ' || ch == L'.' || ch == L'/' || ch == L',') {
            if (!current.IsEmpty()) tokens.push_back(current);
            current.Empty();
        } else {
            current += ch;
        }
    }
    return tokens;
}

bool AllDigits(const CString& text) {
    if (text.IsEmpty()) return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < L'0' || text[i] > L'9') return false;
    return true;
}

} // namespace

namespace pending {

bool ReadDateText(const CString& text, COleDateTime& date) {
    const std::vector<CString> t = Tokens(CharLowerW(text));
    if (t.size() != 3 || !AllDigits(t[0]) || !AllDigits(t[2])) return false;
    int month = 0;
    if (AllDigits(t[1])) {
        month = StrToIntW(t[1]);
    } else {
        for (const auto& names : kMonthNames)
            for (int m = 1; m <= 12; ++m)
                if (t[1] == names[m]) month = m;
    }
    if (month == 0) return false;
    return date.SetDate(StrToIntW(t[2]), month, StrToIntW(t[0])) == 0 &&
           date.GetStatus() == COleDateTime::valid;
}

CString FormatDateWithPattern(const COleDateTime& date, const CString& pattern) {
    CString day, month, year;
    day.Format(L"%d", date.GetDay());
    year.Format(L"%04d", date.GetYear());
    if (pattern == L"dd.MM.yyyy") {
        month.Format(L"%02d", date.GetMonth());
        return date.Format(L"%d") + L"." + month + L"." + year;
    }
    return day + L" " + kGenitive[date.GetMonth()] + L" " + year + L" г.";
}

CString GetDateFormatPattern(int mode) {
    return mode == 1 ? L"d MMMM yyyy 'г.'" : L"dd.MM.yyyy";
}

CString DeclineSurname(CString surname, int, int) {
    return surname;
}

CString DeclineNumeralWord(CString word, int) {
    return word;
}

} // namespace pending
