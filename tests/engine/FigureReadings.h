// Reading back a page of figure places: the places parted by "|", and a
// figure as the page shows it as a number.
#pragma once

#include "platform/CString.h"

#include <string>
#include <vector>

inline std::vector<CString> Readings(const CString& page) {
    std::vector<CString> parts;
    int from = 0;
    for (int bar = page.Find(L'|'); bar != -1; bar = page.Find(L'|', from)) {
        parts.push_back(page.Mid(from, bar - from));
        from = bar + 1;
    }
    parts.push_back(page.Mid(from));
    return parts;
}

// "1&nbsp;500,50&nbsp;руб." and "4501,5" as numbers.
inline double NumberShown(CString text) {
    text.Replace(L"&nbsp;руб.", L"");
    text.Replace(L"&nbsp;", L"");
    text.Replace(L',', L'.');
    return std::stod(text.str());
}
