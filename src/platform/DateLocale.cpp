/*
 * Writes dates by a pattern with Russian month and weekday names, and keeps the lists of patterns
 * on offer. GetDateFormatW splits the date into parts, looks through the pattern once to settle
 * the grammatical case of the month, then walks it again and hands each run of d, M or y to the
 * writer for that part. The lists are the built-in ones unless a replacement is installed.
 * Installing or removing one raises a version number, by which a caller holding an older list sees
 * that it must read it again.
 */
#include "platform/DateLocale.h"

#include <atomic>
#include <iterator>
#include <optional>
#include <string_view>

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
// Differs from the plain abbreviations only in May, where май becomes мая.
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

// No value means the built-in lists apply. A replacement with empty lists is still a replacement,
// so callers can receive an empty list.
std::optional<LocaleFormats>& Replacement() {
    static std::optional<LocaleFormats> formats;
    return formats;
}

// Counts the changes of the pattern lists, so that a list read earlier can
// be known to be still the locale's.
std::atomic<unsigned> g_formatsVersion{1};

template <size_t N> std::vector<CString> ToList(const wchar_t* const (&patterns)[N]) {
    return std::vector<CString>(std::begin(patterns), std::end(patterns));
}

// The character of the pattern at `i`; 0 past its end.
wchar_t At(std::wstring_view pattern, size_t i) {
    return i < pattern.size() ? pattern[i] : L'\0';
}

// Counts how often the character at `i` repeats.
size_t RunLength(std::wstring_view pattern, size_t i) {
    // `i` must lie inside the pattern: past the end both sides of the comparison would be 0 and
    // the loop would not stop.
    size_t n = 1;
    while (At(pattern, i + n) == At(pattern, i))
        ++n;
    return n;
}

// True when the pattern, outside quotes, writes the day as a number (d or
// dd): the month name then takes the genitive.
bool WritesDayNumber(std::wstring_view pattern) {
    bool quoted = false;
    for (size_t i = 0; i < pattern.size();) {
        const wchar_t ch = pattern[i];
        if (ch == L'\'') {
            // A doubled quote flips this twice, so it needs no case of its own here.
            quoted = !quoted;
            ++i;
            continue;
        }
        const size_t n = RunLength(pattern, i);
        // Runs of three or more are weekday names and leave the month in the nominative.
        if (!quoted && ch == L'd' && n <= 2) return true;
        i += n;
    }
    return false;
}

// A number with at least `width` digits (1, 2 or 4), leading zeros added, as
// printf writes it with %d, %02d or %04d.
void AppendNumber(CString& out, int value, size_t width) {
    // The digit buffer below holds four digits and no sign, so other values go through Format.
    if (value < 0 || value > 9999) {
        CString text;
        text.Format(width == 4 ? L"%04d" : width == 2 ? L"%02d" : L"%d", value);
        out += text;
        return;
    }
    wchar_t digits[4];
    size_t count = 0;
    // Digits come out lowest first and are appended backwards after the padding: 7 with width 2
    // gives "0", then "7". Testing at the end lets 0 still produce one digit.
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value != 0);
    std::wstring& text = out.str();
    if (count < width) text.append(width - count, L'0');
    while (count > 0) text += digits[--count];
}

void AppendDayPart(CString& out, const COleDateTime::Parts& p, size_t n) {
    // One or two letters give the number, and the run length doubles as its width. dayOfWeek
    // counts from 1 for Sunday, hence the -1 for the tables.
    if (n <= 2)
        AppendNumber(out, p.day, n);
    else
        out += n == 3 ? kLocaleDayAbbreviations[p.dayOfWeek - 1] : kLocaleDayNames[p.dayOfWeek - 1];
}

void AppendMonthPart(CString& out, const COleDateTime::Parts& p, size_t n, bool genitive) {
    if (n <= 2)
        AppendNumber(out, p.month, n);
    else if (n == 3)
        out += genitive ? kLocaleMonthAbbreviationsGenitive[p.month - 1] : kLocaleMonthAbbreviations[p.month - 1];
    else
        out += genitive ? kLocaleMonthNamesGenitive[p.month - 1] : kLocaleMonthNames[p.month - 1];
}

void AppendYearPart(CString& out, const COleDateTime::Parts& p, size_t n) {
    // Three or more letters write the full year, padded to four digits.
    if (n <= 2)
        AppendNumber(out, p.year % 100, n);
    else
        AppendNumber(out, p.year, 4);
}

} // namespace

std::vector<CString> GetLocaleDateFormats(unsigned long flags) {
    const bool longKind = (flags & DATE_LONGDATE) != 0;
    if (Replacement()) return longKind ? Replacement()->longFormats : Replacement()->shortFormats;
    return longKind ? ToList(kLongDateFormats) : ToList(kShortDateFormats);
}

bool EnumDateFormatsW(bool (*proc)(const wchar_t* pattern), unsigned long flags) {
    if (!proc) return false;
    // The loop runs over a copy of the list, so `proc` may change the locale's lists without
    // disturbing it. Stopping early still returns true, but skips the closing null call.
    for (const CString& pattern : GetLocaleDateFormats(flags))
        if (!proc(pattern.GetString())) return true;
    proc(nullptr);
    return true;
}

void SetLocaleDateFormats(std::vector<CString> longFormats, std::vector<CString> shortFormats) {
    Replacement() = LocaleFormats{std::move(longFormats), std::move(shortFormats)};
    // Raised on every call, even when the new lists equal the old ones.
    g_formatsVersion.fetch_add(1, std::memory_order_relaxed);
}

void ResetLocaleDateFormats() {
    Replacement().reset();
    g_formatsVersion.fetch_add(1, std::memory_order_relaxed);
}

unsigned LocaleDateFormatsVersion() {
    return g_formatsVersion.load(std::memory_order_relaxed);
}

CString GetDateFormatW(const COleDateTime& date, unsigned long flags, const wchar_t* pattern) {
    COleDateTime::Parts p;
    if (!date.GetParts(p)) return CString();
    // Declared outside the block below because `pattern` may point into its first element until
    // the picture has been walked.
    std::vector<CString> formats;
    if (!pattern) {
        formats = GetLocaleDateFormats(flags);
        if (formats.empty()) return CString();
        pattern = formats.front().GetString();
    }
    const std::wstring_view picture(pattern);
    // Settled before any output, since the month may stand ahead of the day, as in "MMMM d".
    const bool genitive = WritesDayNumber(picture);

    CString out;
    out.str().reserve(picture.size() + 16);
    bool quoted = false;
    for (size_t i = 0; i < picture.size();) {
        const wchar_t ch = picture[i];
        if (ch == L'\'') {
            // Checked before the flag is flipped, so a doubled quote writes one quote both inside
            // and outside quoted text.
            if (At(picture, i + 1) == L'\'') {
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
        // The whole run is one field, so the index then moves past all of it. For 1 February 2021,
        // "d MMMM yyyy 'г.'" gives runs of 1, 4 and 4 and the text "1 февраля 2021 г.".
        const size_t n = RunLength(picture, i);
        if (ch == L'd') AppendDayPart(out, p, n);
        if (ch == L'M') AppendMonthPart(out, p, n, genitive);
        if (ch == L'y') AppendYearPart(out, p, n);
        i += n;
    }
    return out;
}
