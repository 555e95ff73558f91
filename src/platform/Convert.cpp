/*
 * Converts between wide text and UTF-8, UTF-16 or one of two 8-bit code pages. Wide text is
 * handled as one whole code point per wchar_t, so surrogates appear only on the UTF-16 side. The
 * code page functions share one decoder and one encoder and differ just in the table they pass.
 * Each conversion walks its input once, builds a new string and substitutes a replacement for what
 * it cannot express, so callers get a result rather than an error.
 */
#include "platform/Convert.h"

#include <algorithm>
#include <array>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// Picks the shortest form for the code point, one to four bytes: the lead byte carries the length
// and the top bits, each later byte six more bits. U+044F takes two: 0xC0 | 0x11 = 0xD1, then 0x80
// | 0x0F = 0x8F.
void AppendUtf8(std::string& out, char32_t cp) {
    // Must come before the length is chosen: the replacement is itself a code point that goes
    // through the three-byte branch.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Upper halves (0x80..0xFF) of the two Windows code pages; 0 marks a byte
// the code page does not define (read back as the C1 control of that value).
constexpr std::array<char16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr std::array<char16_t, 128> kCp1250 = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

std::wstring DecodeCodePage(std::string_view bytes, const std::array<char16_t, 128>& table) {
    std::wstring out;
    out.reserve(bytes.size());
    // The bytes must be read as unsigned: where char is signed, those from 0x80 up would be
    // negative and pass for ASCII.
    for (unsigned char b : bytes) {
        // The tables start at byte 0x80, hence the offset. With kCp1251, byte 0xC0 reads entry
        // 0x40 and gives U+0410, while byte 0x98 finds a 0 and gives U+0098.
        if (b < 0x80) out += static_cast<wchar_t>(b);
        else out += table[b - 0x80] ? static_cast<wchar_t>(table[b - 0x80]) : static_cast<wchar_t>(b);
    }
    return out;
}

// The reverse of DecodeCodePage, with one byte out for each character in. The table is ordered by
// byte, not by character, so each character beyond ASCII is searched for from the start.
std::string EncodeCodePage(std::wstring_view text, const std::array<char16_t, 128>& table) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
            continue;
        }
        // Stays as it is when the search below finds no entry.
        char byte = '?';
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i] && static_cast<wchar_t>(table[i]) == ch) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        out += byte;
    }
    return out;
}

} // namespace

std::string WideToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    // Surrogate halves are not joined here: two of them in the wide text give two replacement
    // characters.
    for (wchar_t ch : text) AppendUtf8(out, static_cast<char32_t>(ch));
    return out;
}

std::wstring Utf8ToWide(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t minimum;
        // The lead byte tells how many bytes follow and gives the top bits. The minimum is the
        // smallest code point that needs this length, used below to refuse overlong forms: 0xC0
        // 0xAF would decode to 0x2F, which is under 0x80.
        if ((b & 0xE0) == 0xC0) extra = 1, cp = b & 0x1F, minimum = 0x80;
        else if ((b & 0xF0) == 0xE0) extra = 2, cp = b & 0x0F, minimum = 0x800;
        else if ((b & 0xF8) == 0xF0) extra = 3, cp = b & 0x07, minimum = 0x10000;
        else {
            // A continuation byte without a lead, or a byte from 0xF8 up, costs one replacement
            // and one byte.
            out += kReplacement;
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool good = true;
        for (int k = 0; k < extra; ++k, ++j) {
            // The bound is tested first, so a sequence cut off by the end of the input is never
            // read past it.
            if (j >= n || (static_cast<unsigned char>(bytes[j]) & 0xC0) != 0x80) {
                good = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[j]) & 0x3F);
        }
        if (!good || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += kReplacement;
            // A complete but forbidden sequence is skipped whole. A broken one resumes at the byte
            // that broke it, since that byte may start a character: 0xE2 0x82 0x41 gives one
            // U+FFFD and then "A".
            i = good ? j : std::max(j, i + 1);
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i = j;
    }
    return out;
}

std::wstring Cp1251ToWide(std::string_view bytes) { return DecodeCodePage(bytes, kCp1251); }
std::string WideToCp1251(std::wstring_view text) { return EncodeCodePage(text, kCp1251); }
std::wstring Cp1250ToWide(std::string_view bytes) { return DecodeCodePage(bytes, kCp1250); }
std::string WideToCp1250(std::wstring_view text) { return EncodeCodePage(text, kCp1250); }

std::u16string WideToUtf16(std::wstring_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        char32_t cp = static_cast<char32_t>(ch);
        if (cp > 0x10FFFF) cp = kReplacement;
        if (cp >= 0x10000) {
            // Leaves 20 bits, ten for each half. U+1F600 becomes 0xF600, which gives 0xD83D and
            // 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            // A lone surrogate in the wide text passes through unchanged here.
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::wstring Utf16ToWide(std::u16string_view units) {
    std::wstring out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        // A high half counts only with a low half right after it; the index test must precede the
        // look at the next unit.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // Steps over the low half, which would otherwise be read again as a lone surrogate.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += kReplacement;
        } else {
            out += static_cast<wchar_t>(u);
        }
    }
    return out;
}
