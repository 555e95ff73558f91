#include "platform/DateLocale.h"

#include <iterator>
#include <optional>

const wchar_t* const kLocaleMonthNames[12] = {
    L"Январь", L"Февраль", L"Март",     L"Апрель",  L"Май",    L"Июнь",
    L"Июль",   L"Август",  L"Сентябрь", L"Октябрь", L"Ноябрь", L"Декабрь",
};
const wchar_t* const kLocaleMonthNamesGenitive[12] = {
    L"января", L"февраля", L"марта",    L"апреля",  L"мая",    L"июня",
    L"июля",   L"августа", L"сентября", L"октября", L"ноября", L"декабря",
};
const wchar_t* const kLocaleMonthAbbreviations[12] = {
    L"янв", L"фев", L"мар", L"апр", L"май", L"июн", L"июл", L"авг", L"сен", L"окт", L"ноя", L"дек",
};
const wchar_t* const kLocaleMonthAbbreviationsGenitive[12] = {
    L"янв", L"фев", L"мар", L"апр", L"мая", L"июн", L"июл", L"авг", L"сен", L"окт", L"ноя", L"дек",
};
const wchar_t* const kLocaleDayNames[7] = {
    L"воскресенье", L"понедельник", L"вторник", L"среда", L"четверг", L"пятница", L"суббота",
};
const wchar_t* const kLocaleDayAbbreviations[7] = {
    L"Вс", L"Пн", L"Вт", L"Ср", L"Чт", L"Пт", L"Сб",
};

namespace {

// The locale's own lists, the preferred pattern first.
const wchar_t* const kLongDateFormats[] = {
    L"d MMMM yyyy 'г.'",
    L"dd MMMM yyyy 'г.'",
    L"d MMMM yyyy",
    L"dddd, d MMMM yyyy 'г.'",
};
const wchar_t* const kShortDateFormats[] = {
    L"dd.MM.yyyy", L"dd.MM.yy", L"d.M.yy", L"dd/MM/yy", L"yyyy-MM-dd",
};

struct LocaleFormats {
    std::vector<CString> longFormats;
    std::vector<CString> shortFormats;
};

std::optional<LocaleFormats>& Replacement() {
    static std::optional<LocaleFormats> formats;
    return formats;
}

template <size_t N> std::vector<CString> ToList(const wchar_t* const (&patterns)[N]) {
    return std::vector<CString>(std::begin(patterns), std::end(patterns));
}

// Counts how often the character at `i` repeats.
int RunLength(const CString& pattern, int i) {
    int n = 1;
    while (pattern.GetAt(i + n) == pattern.GetAt(i))
        ++n;
    return n;
}

// True when the pattern, outside quotes, writes the day as a number (d or
// dd): the month name then takes the genitive.
bool WritesDayNumber(const CString& pattern) {
    bool quoted = false;
    for (int i = 0; i < pattern.GetLength();) {
        const wchar_t ch = pattern.GetAt(i);
        if (ch == L'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        const int n = RunLength(pattern, i);
        if (!quoted && ch == L'd' && n <= 2) return true;
        i += n;
    }
    return false;
}

// A number with at least `width` digits (1, 2 or 4), leading zeros added.
CString Number(int value, int width) {
    CString text;
    text.Format(width == 4 ? L"%04d" : width == 2 ? L"%02d" : L"%d", value);
    return text;
}

CString DayPart(const COleDateTime::Parts& p, int n) {
    if (n == 1) return Number(p.day, 1);
    if (n == 2) return Number(p.day, 2);
    return n == 3 ? kLocaleDayAbbreviations[p.dayOfWeek - 1] : kLocaleDayNames[p.dayOfWeek - 1];
}

CString MonthPart(const COleDateTime::Parts& p, int n, bool genitive) {
    if (n == 1) return Number(p.month, 1);
    if (n == 2) return Number(p.month, 2);
    if (n == 3)
        return genitive ? kLocaleMonthAbbreviationsGenitive[p.month - 1]
                        : kLocaleMonthAbbreviations[p.month - 1];
    return genitive ? kLocaleMonthNamesGenitive[p.month - 1] : kLocaleMonthNames[p.month - 1];
}

CString YearPart(const COleDateTime::Parts& p, int n) {
    if (n == 1) return Number(p.year % 100, 1);
    if (n == 2) return Number(p.year % 100, 2);
    return Number(p.year, 4);
}

} // namespace

std::vector<CString> GetLocaleDateFormats(unsigned long flags) {
    const bool longKind = (flags & DATE_LONGDATE) != 0;
    if (Replacement()) return longKind ? Replacement()->longFormats : Replacement()->shortFormats;
    return longKind ? ToList(kLongDateFormats) : ToList(kShortDateFormats);
}

bool EnumDateFormatsW(bool (*proc)(const wchar_t* pattern), unsigned long flags) {
    if (!proc) return false;
    for (const CString& pattern : GetLocaleDateFormats(flags))
        if (!proc(pattern.GetString())) return true;
    proc(nullptr);
    return true;
}

void SetLocaleDateFormats(std::vector<CString> longFormats, std::vector<CString> shortFormats) {
    Replacement() = LocaleFormats{std::move(longFormats), std::move(shortFormats)};
}

void ResetLocaleDateFormats() {
    Replacement().reset();
}

CString GetDateFormatW(const COleDateTime& date, unsigned long flags, const wchar_t* pattern) {
    COleDateTime::Parts p;
    if (!date.GetParts(p)) return CString();
    CString picture;
    if (pattern) {
        picture = pattern;
    } else {
        const std::vector<CString> formats = GetLocaleDateFormats(flags);
        if (formats.empty()) return CString();
        picture = formats.front();
    }
    const bool genitive = WritesDayNumber(picture);

    CString out;
    bool quoted = false;
    for (int i = 0; i < picture.GetLength();) {
        const wchar_t ch = picture.GetAt(i);
        if (ch == L'\'') {
            if (picture.GetAt(i + 1) == L'\'') {
                out += L'\'';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (quoted || (ch != L'd' && ch != L'M' && ch != L'y')) {
            out += ch;
            ++i;
            continue;
        }
        const int n = RunLength(picture, i);
        if (ch == L'd') out += DayPart(p, n);
        if (ch == L'M') out += MonthPart(p, n, genitive);
        if (ch == L'y') out += YearPart(p, n);
        i += n;
    }
    return out;
}
