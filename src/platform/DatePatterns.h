// The long and short date patterns the program writes dates with: the one
// the settings name when the user's locale offers it, else the locale's
// first. Process-wide: GetDateFormatPattern and ResetDateFormatPatterns hold
// a lock, and the enumeration fills the list under it, so documents built on
// several threads may write dates at once.
#pragma once

#include "platform/CString.h"

#include <vector>

// The user locale's patterns returned by the most recent query.
extern std::vector<CString> g_astrDateFormats;
// The patterns chosen by the first query of each kind (empty until then).
extern CString g_strLongDateFormat;
extern CString g_strShortDateFormat;

// Mode 1 asks for the long pattern, any other mode for the short one. The
// candidate is the pattern kept from the previous call of the kind or, on the
// first, the setting "LongDateFormat" ("ShortDateFormat"); it is used when the
// locale offers it exactly (letter case counts), else the locale's first
// pattern of the kind; the result is kept for the next call. A locale that
// offers no pattern of the kind gives the candidate itself, or when that is
// empty "d MMMM yyyy 'г.'" (long) or "dd.MM.yyyy" (short).
CString GetDateFormatPattern(int mode);

// Collects one pattern of the enumeration into g_astrDateFormats; a null
// pattern ends the enumeration.
bool EnumDateFormatProc(const wchar_t* pattern);

// The pattern itself when g_astrDateFormats holds it, else the list's first.
CString MatchDateFormat(const CString& pattern);

// Forgets the kept patterns and the list (tests, and a new settings store).
void ResetDateFormatPatterns();
