/*
 * Builds a caption from the number of characters that are not separators or arithmetic signs.
 */
#include "desk/DigitCount.h"

#include <string_view>

CString DigitCountCaption(const CString& text) {
    constexpr std::wstring_view kNotCounted = L",. /*+-()";
    // Letters count too: "1 500a" gives " 5".
    int count = 0;
    for (const wchar_t ch : text.str())
        if (kNotCounted.find(ch) == std::wstring_view::npos) ++count;
    CString caption;
    caption.Format(L" %d", count);
    return caption;
}
