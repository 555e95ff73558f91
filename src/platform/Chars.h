// Letter case and character classes for Latin, Latin-1 and Cyrillic text,
// from our own tables: the answers never depend on the process locale.
#pragma once

#include "platform/CString.h"

wchar_t CharUpperW(wchar_t ch);
wchar_t CharLowerW(wchar_t ch);
CString CharUpperW(const CString& text);
CString CharLowerW(const CString& text);

bool IsCharUpperW(wchar_t ch);
bool IsCharLowerW(wchar_t ch);
bool IsCharAlphaW(wchar_t ch);
bool IsCharAlphaNumericW(wchar_t ch);

// The one white-space test of the program, used by every Trim and by every
// routine that skips blanks: tab, line feed, vertical tab, form feed,
// carriage return, space, U+0085, the no-break space U+00A0 and the Unicode
// space separators (U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000). The no-break space is included, as the wide-character
// test of the original platform did.
bool IsWideSpace(wchar_t ch);

// The decimal digits 0 to 9 of ASCII, and nothing else.
inline bool IsAsciiDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// Optional leading white space and sign, then decimal digits up to the first
// non-digit; 0 when there is no digit. Saturates instead of overflowing.
int StrToIntW(const wchar_t* text);
