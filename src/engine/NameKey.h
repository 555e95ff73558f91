// Question and page names are compared upper-cased with every blank removed.
#pragma once

#include "platform/Chars.h"
#include "platform/CString.h"

inline CString NameKey(CString name) {
    name.Remove(L' ');
    name.MakeUpper();
    return name;
}

// Whether NameKey(name) equals the key, compared in place without a copy.
inline bool MatchesNameKey(const CString& name, const CString& key) {
    const std::wstring& k = key.str();
    size_t matched = 0;
    for (const wchar_t ch : name.str()) {
        if (ch == L' ') continue;
        if (matched >= k.size() || CharUpperW(ch) != k[matched]) return false;
        ++matched;
    }
    return matched == k.size();
}
