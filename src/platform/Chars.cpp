/*
 * Extends the per-character case tables to whole texts and case tests, and parses decimal
 * integers.
 */
#include "platform/Chars.h"

#include <climits>

CString CharUpperW(const CString& text) {
    CString r(text);
    return r.MakeUpper();
}

CString CharLowerW(const CString& text) {
    CString r(text);
    return r.MakeLower();
}

bool IsCharUpperW(wchar_t ch) { return CharLowerW(ch) != ch; }
// 0xDF has no upper-case pair in the tables, so it is named here.
bool IsCharLowerW(wchar_t ch) { return CharUpperW(ch) != ch || ch == 0xDF; }

int StrToIntW(const wchar_t* text) {
    if (!text) return 0;
    while (IsWideSpace(*text)) ++text;
    bool negative = false;
    if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
    long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        value = value * 10 + (*text - L'0');
        // Capping at INT_MAX + 1 after each digit prevents overflow and still lets a negated value
        // reach INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}
