#include "render/PageText.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

namespace {

void AppendNarrow(CString& out, const char* begin, const char* end) {
    std::wstring& s = out.str();
    const std::size_t at = s.size();
    s.resize(at + static_cast<std::size_t>(end - begin));
    for (wchar_t* to = s.data() + at; begin != end; ++begin, ++to) *to = static_cast<unsigned char>(*begin);
}

// Writes the decimal digits of the value, with its minus sign, so that they
// end just before end; gives where they begin.
wchar_t* WriteInteger(wchar_t* end, long long value) {
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        *--end = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--end = L'-';
    return end;
}

// Whole numbers below this are written from their integer digits.
constexpr double kExactWholeLimit = 9007199254740992.0;  // 2^53

} // namespace

void AppendFixed(CString& out, double value) {
    if (std::isfinite(value) && std::fabs(value) < 1e300) {
        // Most values in a style are whole millimetres: their digits and six
        // zeros, as printf gives them (a negative zero keeps its sign).
        if (std::fabs(value) < kExactWholeLimit && value == std::trunc(value)) {
            constexpr std::wstring_view kZeros = L".000000";
            wchar_t digits[32];
            wchar_t* const end = digits + std::size(digits);
            wchar_t* const point = end - kZeros.size();
            kZeros.copy(point, kZeros.size());
            wchar_t* first = WriteInteger(point, static_cast<long long>(std::fabs(value)));
            if (std::signbit(value)) *--first = L'-';
            out.str().append(first, static_cast<std::size_t>(end - first));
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
