// Keywords looked for anywhere in a command's text (its name and modifiers as
// the command reader splits them, the BLOCK and table commands): whether the
// text holds them, and the style piece of the first row of a table whose
// words it holds.
#pragma once

#include "platform/CString.h"

#include <cstddef>

inline bool Holds(const CString& text, const wchar_t* word) { return text.Find(word) >= 0; }

template <std::size_t N> bool HoldsAny(const CString& text, const wchar_t* const (&words)[N]) {
    for (const wchar_t* word : words)
        if (Holds(text, word)) return true;
    return false;
}

// A style piece given by either of two words (a Latin and a Russian one).
struct WordStyle {
    const wchar_t* words[2];
    const wchar_t* style;
};

// The style of the first row whose words the text holds, "" when none.
template <std::size_t N> const wchar_t* FirstStyle(const CString& text, const WordStyle (&table)[N]) {
    for (const WordStyle& row : table)
        if (HoldsAny(text, row.words)) return row.style;
    return L"";
}
