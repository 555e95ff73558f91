/*
 * Copies a text while swapping certain characters for references; both public functions share one
 * loop and differ only in the table they pass to it.
 */
#include "engine/HtmlEscape.h"

#include <initializer_list>

namespace {

struct CharacterReference {
    wchar_t ch;
    const wchar_t* reference;
};
constexpr std::initializer_list<CharacterReference> kMarkupReferences = {
    {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'\'', L"&#39;"}, {L'"', L"&quot;"},
};
constexpr std::initializer_list<CharacterReference> kAnswerReferences = {
    {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'\'', L"&#39;"},
};

CString Escape(const CString& text, std::initializer_list<CharacterReference> references) {
    CString out;
    out.str().reserve(text.str().size());
    // Only the source is scanned, never the output, so the ampersand of a reference just written
    // is not escaped again. A reference already in the source does get its ampersand escaped.
    for (const wchar_t ch : text.str()) {
        const wchar_t* reference = nullptr;
        for (const CharacterReference& row : references)
            if (row.ch == ch) reference = row.reference;
        if (reference)
            out += reference;
        else
            out += ch;
    }
    return out;
}

} // namespace

CString HtmlEscape(const CString& text) { return Escape(text, kMarkupReferences); }

CString EscapeHtmlText(const CString& text) { return Escape(text, kAnswerReferences); }
