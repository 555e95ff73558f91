// Small helpers for the page builders: numbers written into the page the way
// "%d" and "%f" write them, without a format to read or a temporary text.
#pragma once

#include "platform/CString.h"

#include <cmath>
#include <cstddef>
#include <string_view>

class CShell;

// A generous guess at the size of a page built from these sections, to
// reserve before building it.
std::size_t ExpectedPageSize(const CShell& text);

// The opening of the one-row table that lays an indented block out in columns.
inline constexpr wchar_t kRowTable[] = L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% ";

// The whole part of a stored measure; 0 for a value no measure can have (not
// a number, or beyond any integer), as a damaged file may hold.
inline double WholeMeasure(double value) {
    return std::isfinite(value) && std::fabs(value) < 9.0e15 ? std::trunc(value) : 0.0;
}

// Appends the number as "%f" writes it: six decimals, rounded as printf rounds
// in the "C" locale.
void AppendFixed(CString& out, double value);
// The number as "%f" writes it.
CString FixedText(double value);

// One piece of a page appended to it: a literal (its length known without a
// count), a text, a view of a text or a character.
template <std::size_t N> void AppendPiece(CString& out, const wchar_t (&literal)[N]) {
    out.str().append(literal, N - 1);
}
inline void AppendPiece(CString& out, const CString& text) { out.str() += text.str(); }
inline void AppendPiece(CString& out, std::wstring_view text) { out.str() += text; }
inline void AppendPiece(CString& out, wchar_t ch) { out.str() += ch; }

// Appends each piece in turn.
template <class... Pieces> void AppendAll(CString& out, const Pieces&... pieces) { (AppendPiece(out, pieces), ...); }

// Appends the pieces with the number written between each two of them, as a
// handler list that passes the same page number to every call is written.
template <class First, class... Rest>
void AppendAround(CString& out, long long number, const First& first, const Rest&... rest) {
    AppendPiece(out, first);
    ((AppendInteger(out, number), AppendPiece(out, rest)), ...);
}
