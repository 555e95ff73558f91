// Small helpers for the page builders: numbers written into the page the way
// "%d" and "%f" write them, without a format to read or a temporary text.
#pragma once

#include "platform/CString.h"

#include <string_view>

// Appends the number as "%d" writes it.
void AppendInteger(CString& out, long long value);
// Appends the number as "%f" writes it: six decimals, rounded as printf rounds
// in the "C" locale.
void AppendFixed(CString& out, double value);
// The number as "%f" writes it.
CString FixedText(double value);

inline bool StartsWith(const CString& text, std::wstring_view prefix) {
    return std::wstring_view(text.str()).starts_with(prefix);
}
