#include "render/HtmlText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

void AppendNarrow(CString& out, const char* begin, const char* end) {
    std::wstring& s = out.str();
    const std::size_t at = s.size();
    s.resize(at + static_cast<std::size_t>(end - begin));
    for (wchar_t* to = s.data() + at; begin != end; ++begin, ++to) *to = static_cast<unsigned char>(*begin);
}

// Whole numbers below this are written from their integer digits.
constexpr double kExactWholeLimit = 9007199254740992.0;  // 2^53

} // namespace

void AppendInteger(CString& out, long long value) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    AppendNarrow(out, digits, written.ptr);
}

void AppendFixed(CString& out, double value) {
    if (std::isfinite(value) && std::fabs(value) < 1e300) {
        // Most values in a style are whole millimetres: their digits and six
        // zeros, as printf gives them (a negative zero keeps its sign).
        if (std::fabs(value) < kExactWholeLimit && value == std::trunc(value)) {
            if (std::signbit(value)) out += L'-';
            AppendInteger(out, static_cast<long long>(std::fabs(value)));
            out += L".000000";
            return;
        }
        char digits[512];
        const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
        if (written.ec == std::errc()) {
            AppendNarrow(out, digits, written.ptr);
            return;
        }
    }
    CString text;
    text.Format(L"%f", value);
    out += text;
}

CString FixedText(double value) {
    CString text;
    AppendFixed(text, value);
    return text;
}
