#include "engine/HtmlEscape.h"

namespace {

struct CharacterReference {
    wchar_t ch;
    const wchar_t* reference;
};
const CharacterReference kReferences[] = {
    {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'\'', L"&#39;"}, {L'"', L"&quot;"},
};

} // namespace

CString HtmlEscape(const CString& text) {
    CString out;
    for (const wchar_t ch : text.str()) {
        const wchar_t* reference = nullptr;
        for (const CharacterReference& row : kReferences)
            if (row.ch == ch) reference = row.reference;
        if (reference)
            out += reference;
        else
            out += ch;
    }
    return out;
}
