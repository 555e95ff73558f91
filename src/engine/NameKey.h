// Question and page names are compared upper-cased with every blank removed.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/Chars.h"
#include "platform/CString.h"

inline CString NameKey(CString name) {
    name.Remove(L' ');
    name.MakeUpper();
    return name;
}

// Whether the name, the `skipped` characters removed and upper-cased, equals
// the key, compared in place without a copy.
inline bool MatchesKey(std::wstring_view name, std::wstring_view k, wchar_t skipped) {
    size_t matched = 0;
    for (const wchar_t ch : name) {
        if (ch == skipped) continue;
        if (matched >= k.size() || CharUpperW(ch) != k[matched]) return false;
        ++matched;
    }
    return matched == k.size();
}

// Whether NameKey(name) equals the key.
inline bool MatchesNameKey(const CString& name, const CString& key) { return MatchesKey(name.str(), key.str(), L' '); }

// A name's letter as its key has it: CharUpperW, with a quick way through
// for the letters already in capitals, digits and signs that most names are
// written in.
inline wchar_t NameKeyLetter(wchar_t ch) {
    if (ch < L'a' || (ch >= 0x410 && ch < 0x430)) return ch;
    return CharUpperW(ch);
}

// A hash and an equality of names as NameKey makes them, read in place: a
// name as written (blanks, any letter case) and its key hash and compare
// alike, so a table of keys is searched by the name itself.
struct NameKeyHash {
    using is_transparent = void;
    size_t operator()(std::wstring_view name) const noexcept {
        size_t hash = 14695981039346656037ull;
        for (const wchar_t ch : name)
            if (ch != L' ') hash = (hash ^ static_cast<size_t>(NameKeyLetter(ch))) * 1099511628211ull;
        return hash;
    }
};

struct NameKeyEqual {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const noexcept {
        // Most names are written as their keys are: compared at once.
        if (a == b) return true;
        size_t i = 0, j = 0;
        for (;;) {
            while (i < a.size() && a[i] == L' ') ++i;
            while (j < b.size() && b[j] == L' ') ++j;
            if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
            if (a[i] != b[j] && NameKeyLetter(a[i]) != NameKeyLetter(b[j])) return false;
            ++i;
            ++j;
        }
    }
};
