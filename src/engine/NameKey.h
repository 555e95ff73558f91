// Question and page names are compared upper-cased with every blank removed.
#pragma once

#include "platform/Chars.h"
#include "platform/CString.h"

inline CString NameKey(CString name) {
    name.Remove(L' ');
    name.MakeUpper();
    return name;
}

// Whether the name, the `skipped` characters removed and upper-cased, equals
// the key, compared in place without a copy.
inline bool MatchesKey(const CString& name, const CString& key, wchar_t skipped) {
    const std::wstring& k = key.str();
    size_t matched = 0;
    for (const wchar_t ch : name.str()) {
        if (ch == skipped) continue;
        if (matched >= k.size() || CharUpperW(ch) != k[matched]) return false;
        ++matched;
    }
    return matched == k.size();
}

// Whether NameKey(name) equals the key.
inline bool MatchesNameKey(const CString& name, const CString& key) { return MatchesKey(name, key, L' '); }
