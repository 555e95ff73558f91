// Tables of text replacements: each row replaces every occurrence of its
// text, the rows one after another in their order.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <string>

struct TextReplacement {
    const wchar_t* from;
    const wchar_t* to;
};

// Applies the rows in their order; a row whose first character the text
// lacks is passed over without a search.
template <std::size_t N> void ApplyReplacements(CString& text, const TextReplacement (&rows)[N]) {
    for (const TextReplacement& row : rows)
        if (text.str().find(row.from[0]) != std::wstring::npos) text.Replace(row.from, row.to);
}
