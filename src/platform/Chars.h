// Letter case and character classes for Latin, Latin-1 and Cyrillic text,
// from our own tables: the answers never depend on the process locale.
#pragma once

#include "platform/CString.h"

// Case pairs, from our own tables: ASCII, Latin-1 (U+00C0..U+00DE with
// U+00E0..U+00FE, the multiplication and division signs excepted, and
// ÿ with Ÿ), and Cyrillic (А..Я with а..я, Ѐ..Џ with ѐ..џ, Ё/ё among them).

inline wchar_t CharUpperW(wchar_t ch) {
    if (ch >= L'a' && ch <= L'z') return static_cast<wchar_t>(ch - 32);
    if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return static_cast<wchar_t>(ch - 32);
    if (ch == 0xFF) return 0x178;
    if (ch >= 0x430 && ch <= 0x44F) return static_cast<wchar_t>(ch - 32);
    if (ch >= 0x450 && ch <= 0x45F) return static_cast<wchar_t>(ch - 80);
    return ch;
}

inline wchar_t CharLowerW(wchar_t ch) {
    if (ch >= L'A' && ch <= L'Z') return static_cast<wchar_t>(ch + 32);
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return static_cast<wchar_t>(ch + 32);
    if (ch == 0x178) return 0xFF;
    if (ch >= 0x410 && ch <= 0x42F) return static_cast<wchar_t>(ch + 32);
    if (ch >= 0x400 && ch <= 0x40F) return static_cast<wchar_t>(ch + 80);
    return ch;
}

CString CharUpperW(const CString& text);
CString CharLowerW(const CString& text);

bool IsCharUpperW(wchar_t ch);
bool IsCharLowerW(wchar_t ch);

inline bool IsCharAlphaW(wchar_t ch) {
    if ((ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z')) return true;
    if (ch == 0xAA || ch == 0xB5 || ch == 0xBA) return true;
    if (ch >= 0xC0 && ch <= 0xFF) return ch != 0xD7 && ch != 0xF7;
    if (ch >= 0x100 && ch <= 0x24F) return true;               // Latin Extended-A and -B
    if (ch >= 0x386 && ch <= 0x3FF) return ch != 0x387;          // Greek
    if (ch >= 0x400 && ch <= 0x52F) return ch < 0x482 || ch > 0x489; // Cyrillic letters
    return false;
}

inline bool IsCharAlphaNumericW(wchar_t ch) { return (ch >= L'0' && ch <= L'9') || IsCharAlphaW(ch); }

// The one white-space test of the program, used by every Trim and by every
// routine that skips blanks: tab, line feed, vertical tab, form feed,
// carriage return, space, U+0085, the no-break space U+00A0 and the Unicode
// space separators (U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000). The no-break space is included, as the wide-character
// test of the original platform did.
inline bool IsWideSpace(wchar_t ch) {
    switch (ch) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return ch >= 0x2000 && ch <= 0x200A;
    }
}

// The decimal digits 0 to 9 of ASCII, and nothing else.
inline bool IsAsciiDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// Optional leading white space and sign, then decimal digits up to the first
// non-digit; 0 when there is no digit. Saturates instead of overflowing.
int StrToIntW(const wchar_t* text);
