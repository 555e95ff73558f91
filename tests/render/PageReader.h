// Reads a generated page the way a browser gives it to the page script: the
// elements the bridge's snapshot holds (inputs, text areas and elements with
// an id), with their attributes decoded, and the script of an attribute as
// the browser hands it to the script engine. A small reader for our own
// pages, not an HTML parser: enough to check that what was stored comes back
// unchanged and that nothing stored becomes a tag or an attribute.
#pragma once

#include "platform/Chars.h"
#include "render/PageBridge.h"

#include <map>
#include <vector>

struct ReadElement {
    CString tag;  // upper case, as tagName gives it
    std::map<CString, CString> attributes;
    CString text;  // the decoded content of a text area
    CString Attribute(const wchar_t* name) const {
        const auto it = attributes.find(name);
        return it == attributes.end() ? CString() : it->second;
    }
    bool Has(const wchar_t* name) const { return attributes.count(name) != 0; }
};

inline CString DecodeCharacterReferences(const CString& text) {
    CString out;
    const std::wstring& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != L'&') {
            out += s[i];
            continue;
        }
        const size_t end = s.find(L';', i);
        if (end == std::wstring::npos || end - i > 10) {
            out += s[i];
            continue;
        }
        const std::wstring name = s.substr(i + 1, end - i - 1);
        if (name == L"amp") out += L'&';
        else if (name == L"lt") out += L'<';
        else if (name == L"gt") out += L'>';
        else if (name == L"quot") out += L'"';
        else if (name == L"nbsp") out += L'\u00A0';
        else if (name.size() > 1 && name[0] == L'#') out += static_cast<wchar_t>(std::stoul(name.substr(1)));
        else {
            out += s[i];
            continue;
        }
        i = end;
    }
    return out;
}

// Every element of the page in document order.
inline std::vector<ReadElement> ReadElements(const CString& html) {
    std::vector<ReadElement> elements;
    const std::wstring& s = html.str();
    size_t at = 0;
    while ((at = s.find(L'<', at)) != std::wstring::npos) {
        ++at;
        if (at < s.size() && (s[at] == L'/' || s[at] == L'!')) {
            at = s.find(L'>', at);
            if (at == std::wstring::npos) break;
            continue;
        }
        ReadElement element;
        while (at < s.size() && (IsCharAlphaW(s[at]) || (s[at] >= L'0' && s[at] <= L'9')))
            element.tag += CharUpperW(s[at++]);
        // Attributes up to the closing ">".
        while (at < s.size() && s[at] != L'>') {
            if (IsWideSpace(s[at]) || s[at] == L'/') {
                ++at;
                continue;
            }
            CString name;
            while (at < s.size() && !IsWideSpace(s[at]) && s[at] != L'=' && s[at] != L'>' &&
                   !(s[at] == L'/' && at + 1 < s.size() && s[at + 1] == L'>'))
                name += CharLowerW(s[at++]);
            CString value;
            if (at < s.size() && s[at] == L'=') {
                ++at;
                if (s[at] == L'\'' || s[at] == L'"') {
                    const wchar_t quote = s[at++];
                    const size_t end = s.find(quote, at);
                    value = CString(s.substr(at, end - at));
                    at = end + 1;
                } else {
                    while (at < s.size() && !IsWideSpace(s[at]) && s[at] != L'>') value += s[at++];
                }
            }
            if (!element.attributes.count(name)) element.attributes[name] = DecodeCharacterReferences(value);
        }
        ++at;
        const wchar_t* rawEnd = element.tag == L"TEXTAREA" ? L"</textarea" : element.tag == L"SCRIPT" ? L"</script" : nullptr;
        if (rawEnd) {
            size_t end = at;
            const std::wstring lower = CharLowerW(CString(s)).str();
            end = lower.find(rawEnd, at);
            if (end == std::wstring::npos) end = s.size();
            CString content(s.substr(at, end - at));
            if (element.tag == L"TEXTAREA") {
                content = DecodeCharacterReferences(content);
                if (content.GetAt(0) == L'\n') content.Delete(0);
                element.text = content;
            }
            at = end;
        }
        elements.push_back(std::move(element));
    }
    return elements;
}

// The bridge's snapshot of a page as the injected script takes it.
inline PageSnapshot SnapshotOf(const CString& html) {
    PageSnapshot snapshot;
    for (const ReadElement& e : ReadElements(html)) {
        if (e.tag != L"INPUT" && e.tag != L"TEXTAREA" && !e.Has(L"id")) continue;
        PageElement element;
        element.tag = e.tag;
        element.type = e.tag == L"TEXTAREA" ? CString(L"textarea")
                                              : e.tag == L"INPUT" ? (e.Has(L"type") ? CharLowerW(e.Attribute(L"type"))
                                                                                    : CString(L"text"))
                                                                  : CString();
        element.id = e.Attribute(L"id");
        element.name = e.Attribute(L"name");
        element.className = e.Attribute(L"class");
        element.checked = e.Has(L"checked");
        element.value = e.tag == L"TEXTAREA" ? e.text : e.Attribute(L"value");
        snapshot.elements.push_back(std::move(element));
    }
    return snapshot;
}

// The first double-quoted script string in a script text, its escapes read.
inline CString FirstScriptString(const CString& script) {
    const std::wstring& s = script.str();
    size_t at = s.find(L'"');
    CString out;
    if (at == std::wstring::npos) return out;
    for (++at; at < s.size() && s[at] != L'"'; ++at) {
        if (s[at] != L'\\') {
            out += s[at];
            continue;
        }
        const wchar_t next = s[++at];
        switch (next) {
        case L'n': out += L'\n'; break;
        case L'r': out += L'\r'; break;
        case L'x': out += static_cast<wchar_t>(std::stoul(s.substr(at + 1, 2), nullptr, 16)); at += 2; break;
        case L'u': out += static_cast<wchar_t>(std::stoul(s.substr(at + 1, 4), nullptr, 16)); at += 4; break;
        default: out += next; break;
        }
    }
    return out;
}
