#include "platform/DatePatterns.h"

#include "platform/DateLocale.h"
#include "platform/Settings.h"

#include <algorithm>
#include <mutex>

std::vector<CString> g_astrDateFormats;
CString g_strLongDateFormat;
CString g_strShortDateFormat;

namespace {

// Documents built on several threads write dates: one query at a time.
std::mutex g_patternsMutex;

// The kind of pattern whose enumeration g_astrDateFormats holds, and the
// version of the locale's lists it was read under; a kind of 0 when the list
// holds no complete enumeration. Every date written asks for a pattern, and
// while the kind and the lists stay, the list is not enumerated again.
unsigned long g_listedKind = 0;
unsigned g_listedVersion = 0;

// The settings that name the patterns, and the patterns to fall back on when
// the locale offers none.
struct PatternKind {
    unsigned long flags;
    CString* cached;
    const wchar_t* setting;
    const wchar_t* fallback;
};

PatternKind KindOf(int mode) {
    if (mode == 1) return {DATE_LONGDATE, &g_strLongDateFormat, L"LongDateFormat", L"d MMMM yyyy 'г.'"};
    return {DATE_SHORTDATE, &g_strShortDateFormat, L"ShortDateFormat", L"dd.MM.yyyy"};
}

} // namespace

bool EnumDateFormatProc(const wchar_t* pattern) {
    g_listedKind = 0;
    if (!pattern) return false;
    g_astrDateFormats.emplace_back(pattern);
    return true;
}

CString MatchDateFormat(const CString& pattern) {
    if (g_astrDateFormats.empty()) return pattern;
    const bool offered =
        std::find(g_astrDateFormats.begin(), g_astrDateFormats.end(), pattern) != g_astrDateFormats.end();
    return offered ? pattern : g_astrDateFormats.front();
}

CString GetDateFormatPattern(int mode) {
    const std::lock_guard<std::mutex> lock(g_patternsMutex);
    const PatternKind kind = KindOf(mode);
    const unsigned version = LocaleDateFormatsVersion();
    const bool listed = g_listedKind == kind.flags && g_listedVersion == version;
    if (!listed) g_astrDateFormats.clear();
    CString pattern = *kind.cached;
    if (pattern.IsEmpty()) pattern = GetSettingString(kind.setting);
    if (!listed) {
        EnumDateFormatsW(EnumDateFormatProc, kind.flags);
        g_listedKind = kind.flags;
        g_listedVersion = version;
    }
    pattern = MatchDateFormat(pattern);
    if (pattern.IsEmpty()) pattern = kind.fallback;
    *kind.cached = pattern;
    return pattern;
}

void ResetDateFormatPatterns() {
    const std::lock_guard<std::mutex> lock(g_patternsMutex);
    g_astrDateFormats.clear();
    g_listedKind = 0;
    g_strLongDateFormat.Empty();
    g_strShortDateFormat.Empty();
}
