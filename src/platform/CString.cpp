/*
 * Implements the text type over one std::wstring, turning int positions outside the text into
 * clamped sizes, no action or -1 before they reach the standard library. Trimming and case changes
 * edit the held string and return the object, so calls chain. Formatting takes its own path:
 * Format wraps its arguments in a typed list, FormatList walks the format once and takes arguments
 * in order, and small helpers convert, render and pad each one. The stored type of an argument
 * decides how it is read, so a conversion letter that does not fit it yields a converted value or
 * zero.
 */
#include "platform/CString.h"

#include "platform/Chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <ostream>
#include <string_view>

#include "platform/Convert.h"

namespace {

// Negative becomes 0 and anything above limit becomes limit. The results serve as start positions
// for substr, insert and erase, which throw when the start lies beyond the size.
size_t Clamp(int value, size_t limit) {
    if (value < 0) return 0;
    return std::min(static_cast<size_t>(value), limit);
}

// The terminating zero ends the set and is not part of it, so a zero character inside a text never
// matches. A null set matches nothing.
bool InSet(wchar_t ch, const wchar_t* set) {
    if (!set) return false;
    for (; *set; ++set)
        if (*set == ch) return true;
    return false;
}

} // namespace

// Made in place from the characters (an assign into the empty string takes
// the general replace path, many times slower for the short texts of names
// and answers).
CString::CString(const wchar_t* text, int length)
    : m_str(text && length > 0 ? text : L"", text && length > 0 ? static_cast<size_t>(length) : 0) {}

void CString::SetAt(int index, wchar_t ch) {
    if (index < 0 || static_cast<size_t>(index) >= m_str.size()) return;
    m_str[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const { return CString(m_str.substr(0, Clamp(count, m_str.size()))); }

CString CString::Right(int count) const {
    size_t n = Clamp(count, m_str.size());
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::Mid(int first) const {
    size_t start = Clamp(first, m_str.size());
    return CString(m_str.substr(start));
}

CString CString::Mid(int first, int count) const {
    size_t start = Clamp(first, m_str.size());
    // The count is limited by what follows start: Mid(3, 10) of a five-character text gives its
    // last two characters.
    size_t n = Clamp(count, m_str.size() - start);
    return CString(m_str.substr(start, n));
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0 || static_cast<size_t>(start) >= m_str.size()) return -1;
    size_t pos = m_str.find(ch, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* text, int start) const {
    if (!text || start < 0 || static_cast<size_t>(start) > m_str.size()) return -1;
    // An empty text is found only at a position that holds a character: in "abc" it gives 2 for
    // start 2, but -1 for start 3.
    if (!*text) return static_cast<size_t>(start) < m_str.size() ? start : -1;
    size_t pos = m_str.find(text, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const {
    size_t pos = m_str.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* charSet) const {
    for (size_t i = 0; i < m_str.size(); ++i)
        if (InSet(m_str[i], charSet)) return static_cast<int>(i);
    return -1;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
    int count = 0;
    for (auto& c : m_str)
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    // An empty search text would match without moving forward, and the loops below would not end.
    if (!oldText || !*oldText) return 0;
    const std::wstring_view from(oldText);
    // A null replacement acts as an empty one, so the matches are deleted.
    const std::wstring_view to(newText ? newText : L"");
    if (to.size() <= from.size()) {
        // Nothing grows: the text is rewritten in place, without a copy.
        size_t hit = m_str.find(from.data(), 0, from.size());
        if (hit == std::wstring::npos) return 0;
        wchar_t* const chars = m_str.data();
        // read is the first character not yet consumed, write the end of the finished text. write
        // never passes read, because the replacement is no longer than the match. Replacing "ab"
        // by "x" in "abcab" puts x at 0, moves c to 1, puts x at 2 and cuts the length to 3:
        // "xcx".
        size_t write = hit;
        size_t read = hit;
        int count = 0;
        while (hit != std::wstring::npos) {
            // The two ranges may overlap, which wmemmove allows and wmemcpy does not.
            if (write != read) std::wmemmove(chars + write, chars + read, hit - read);
            write += hit - read;
            std::wmemcpy(chars + write, to.data(), to.size());
            write += to.size();
            read = hit + from.size();
            ++count;
            // The search goes on from read, where the text is still the original, so inserted
            // characters are not matched again.
            hit = m_str.find(from.data(), read, from.size());
        }
        const size_t tail = m_str.size() - read;
        if (write != read) std::wmemmove(chars + write, chars + read, tail);
        m_str.resize(write + tail);
        return count;
    }
    // A longer replacement could overwrite characters not yet read, so the result is built apart
    // and swapped in only if something matched.
    std::wstring out;
    int count = 0;
    size_t pos = 0;
    for (;;) {
        size_t hit = m_str.find(from.data(), pos, from.size());
        if (hit == std::wstring::npos) break;
        out.append(m_str, pos, hit - pos);
        out += to;
        pos = hit + from.size();
        ++count;
    }
    if (count) {
        out.append(m_str, pos, std::wstring::npos);
        m_str.swap(out);
    }
    return count;
}

int CString::Remove(wchar_t ch) {
    size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, wchar_t ch) {
    // A negative index inserts at the front, and one past the end appends.
    m_str.insert(Clamp(index, m_str.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
    if (text) m_str.insert(Clamp(index, m_str.size()), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // A negative index is moved to 0 without shortening the count: Delete(-2, 3) removes the first
    // three characters.
    size_t start = Clamp(index, m_str.size());
    m_str.erase(start, Clamp(count, m_str.size() - start));
    return GetLength();
}

CString& CString::MakeUpper() {
    // Each character maps to exactly one, so the length and all positions stay the same.
    for (auto& c : m_str) c = CharUpperW(c);
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_str) c = CharLowerW(c);
    return *this;
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_str.size() && IsWideSpace(m_str[i])) ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    size_t n = m_str.size();
    while (n > 0 && IsWideSpace(m_str[n - 1])) --n;
    m_str.resize(n);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
    const wchar_t set[2] = {ch, 0};
    return ch ? TrimLeft(set) : *this;
}

CString& CString::TrimRight(wchar_t ch) {
    const wchar_t set[2] = {ch, 0};
    return ch ? TrimRight(set) : *this;
}

CString& CString::TrimLeft(const wchar_t* charSet) {
    size_t i = 0;
    while (i < m_str.size() && InSet(m_str[i], charSet)) ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimRight(const wchar_t* charSet) {
    size_t n = m_str.size();
    while (n > 0 && InSet(m_str[n - 1], charSet)) --n;
    m_str.resize(n);
    return *this;
}

// Trimming the right end first leaves fewer characters to shift when the front is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* charSet) { return TrimRight(charSet).TrimLeft(charSet); }

int CString::Compare(const wchar_t* text) const {
    // Only the sign of wstring::compare is specified, so it is reduced to -1, 0 or 1.
    int r = m_str.compare(text ? text : L"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* text) const {
    const wchar_t* b = text ? text : L"";
    const size_t n = m_str.size();
    // The end of either text counts as 0, so a text sorts before a longer one that begins with it:
    // "ab" against "ABC" compares 0 with c and gives -1.
    for (size_t i = 0;; ++i) {
        // b[i] is read only while every earlier character of b matched a non-zero one.
        wchar_t x = i < n ? CharLowerW(m_str[i]) : 0;
        wchar_t y = CharLowerW(b[i]);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

namespace {

// The flags and sizes read from one conversion. Precision -1 means none was given, which differs
// from an explicit 0.
struct Spec {
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    int width = 0;
    int precision = -1;
};

// Width is a minimum and never cuts the body. Left alignment wins over zero fill, and zeros go in
// after a leading sign or blank: -5 in width 5 becomes -0005. Texts and characters are filled with
// blanks even when the zero flag is set.
std::wstring Pad(std::wstring body, const Spec& spec, bool numeric) {
    if (spec.width <= 0 || body.size() >= static_cast<size_t>(spec.width)) return body;
    size_t pad = static_cast<size_t>(spec.width) - body.size();
    if (spec.left) return body + std::wstring(pad, L' ');
    if (spec.zero && numeric) {
        size_t signPos = (!body.empty() && (body[0] == L'-' || body[0] == L'+' || body[0] == L' ')) ? 1 : 0;
        body.insert(signPos, pad, L'0');
        return body;
    }
    return std::wstring(pad, L' ') + body;
}

// A fraction is cut toward zero, so 2.9 gives 2. A text gives 0.
long long AsInteger(const CString::FormatArg& arg) {
    if (auto p = std::get_if<long long>(&arg.m_value)) return *p;
    if (auto d = std::get_if<double>(&arg.m_value)) return std::isfinite(*d) ? static_cast<long long>(*d) : 0;
    return 0;
}

double AsDouble(const CString::FormatArg& arg) {
    if (auto d = std::get_if<double>(&arg.m_value)) return *d;
    if (auto p = std::get_if<long long>(&arg.m_value)) return static_cast<double>(*p);
    return 0.0;
}

// Appends the decimal digits of an integer, as std::to_wstring writes them.
template <class Integer> void AppendIntegerText(std::wstring& out, Integer value) {
    // A 64-bit integer takes at most 20 characters with its sign, so the buffer suffices. to_chars
    // writes no terminator; the returned pointer marks the end.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

template <class Integer> std::wstring IntegerText(Integer value) {
    std::wstring text;
    AppendIntegerText(text, value);
    return text;
}

std::wstring AsText(const CString::FormatArg& arg) {
    if (auto s = std::get_if<std::wstring>(&arg.m_value)) return *s;
    if (auto p = std::get_if<long long>(&arg.m_value)) return IntegerText(*p);
    return std::to_wstring(AsDouble(arg));
}

std::wstring FormatDouble(double value, const Spec& spec, char conv) {
    if (conv == 'f' && !spec.plus && !spec.space && std::isfinite(value) && std::fabs(value) < 1e300) {
        // The plain "%f" the styles write by the thousand: the same digits as
        // printf in the "C" locale, without parsing a format.
        char digits[512];
        const int precision = spec.precision < 0 ? 6 : std::min(spec.precision, 100);
        const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
        if (written.ec == std::errc()) return std::wstring(digits, written.ptr);
    }
    char fmt[16];
    // Builds the format for the second call: the doubled percent sign leaves one, and the
    // precision stays an argument. With the plus flag and conv 'e' the result is "%+.*e".
    std::snprintf(fmt, sizeof fmt, "%%%s%s.*%c", spec.plus ? "+" : "", spec.space ? " " : "", conv);
    char buf[512];
    int precision = spec.precision < 0 ? 6 : std::min(spec.precision, 100);
    // From 1e300 up, 'f' changes to exponent form: 1e300 gives 1.000000e+300.
    if (std::fabs(value) >= 1e300 && std::isfinite(value) && conv == 'f') {
        std::snprintf(fmt, sizeof fmt, "%%.*e");
    }
    std::snprintf(buf, sizeof buf, fmt, precision, value);
    std::wstring out;
    for (const char* p = buf; *p; ++p) out += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return out;
}

} // namespace

// Each conversion is read in fixed order: flags, width, precision, size letters, then the letter
// that selects the rendering. Size letters are skipped, since each argument carries its own type.
std::wstring CString::FormatList(const wchar_t* format, const FormatArg* args, size_t count) {
    std::wstring out;
    if (!format) return out;
    size_t next = 0;
    // Past the last argument this yields null, which the cases below turn into 0 or an empty text.
    // count leaves out the extra element that Format adds to keep its array from being empty.
    auto take = [&]() -> const FormatArg* { return next < count ? &args[next++] : nullptr; };
    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        Spec spec;
        for (;; ++p) {
            if (*p == L'-') spec.left = true;
            else if (*p == L'0') spec.zero = true;
            else if (*p == L'+') spec.plus = true;
            else if (*p == L' ') spec.space = true;
            else break;
        }
        if (*p == L'*') {
            // A starred width consumes its own argument, ahead of the value to print. Zero or less
            // pads nothing.
            const FormatArg* a = take();
            spec.width = a ? static_cast<int>(AsInteger(*a)) : 0;
            ++p;
        } else {
            while (*p >= L'0' && *p <= L'9') spec.width = std::min(spec.width * 10 + (*p++ - L'0'), 4096);
        }
        if (*p == L'.') {
            ++p;
            // A point without digits means precision 0, so "%.s" writes an empty text and "%.f" no
            // decimals.
            spec.precision = 0;
            while (*p >= L'0' && *p <= L'9') spec.precision = std::min(spec.precision * 10 + (*p++ - L'0'), 100);
        }
        while (*p == L'l' || *p == L'h' || *p == L'I' || *p == L'z' || *p == L'L') ++p;
        // The format ended inside a conversion. Going on would let the outer loop's ++p step past
        // the terminating zero.
        if (!*p) break;
        const FormatArg* a = take();
        switch (*p) {
        case L'd':
        case L'i': {
            long long v = a ? AsInteger(*a) : 0;
            std::wstring body = IntegerText(v);
            // The sign joins the body before padding so that Pad can put zeros behind it: "%+05d"
            // of 42 gives +0042.
            if (v >= 0 && spec.plus) body.insert(0, 1, L'+');
            else if (v >= 0 && spec.space) body.insert(0, 1, L' ');
            out += Pad(body, spec, true);
            break;
        }
        case L'u':
            // A negative value wraps modulo 2^64 even if it came from an int, so -1 gives
            // 18446744073709551615.
            out += Pad(IntegerText(static_cast<unsigned long long>(a ? AsInteger(*a) : 0)), spec, true);
            break;
        case L'x':
        case L'X': {
            char buf[32];
            std::snprintf(buf, sizeof buf, *p == L'x' ? "%llx" : "%llX",
                          static_cast<unsigned long long>(a ? AsInteger(*a) : 0));
            std::wstring body;
            for (const char* q = buf; *q; ++q) body += static_cast<wchar_t>(*q);
            out += Pad(body, spec, true);
            break;
        }
        case L'c':
            // A missing argument still makes one character, the zero character, and it counts
            // toward the width.
            out += Pad(std::wstring(1, static_cast<wchar_t>(a ? AsInteger(*a) : 0)), spec, false);
            break;
        case L's':
        case L'S': {
            std::wstring body = a ? AsText(*a) : L"";
            // Precision limits the length, also for a number printed as text: "%.2s" of 1234 gives
            // 12.
            if (spec.precision >= 0 && body.size() > static_cast<size_t>(spec.precision))
                body.resize(static_cast<size_t>(spec.precision));
            out += Pad(body, spec, false);
            break;
        }
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
            out += Pad(FormatDouble(a ? AsDouble(*a) : 0.0, spec, static_cast<char>(*p)), spec, true);
            break;
        default:
            // An unknown conversion is written as it stands.
            out += L'%';
            out += *p;
            break;
        }
    }
    return out;
}

void PrintTo(const CString& text, std::ostream* os) { *os << '"' << WideToUtf8(text.str()) << '"'; }

void AppendInteger(CString& out, long long value) {
    // The digits are written from the end of a buffer long enough for any
    // value, so that the text grows once.
    wchar_t digits[24];
    wchar_t* const end = digits + std::size(digits);
    wchar_t* first = end;
    // The negation is done in unsigned arithmetic because the magnitude of the smallest value,
    // 9223372036854775808, does not fit in long long.
    unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The body runs at least once, so that 0 gives one digit.
    do {
        *--first = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) *--first = L'-';
    out.str().append(first, static_cast<std::size_t>(end - first));
}
