#include "wording/NumberDigits.h"

#include "platform/Chars.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int kPlaces = 12;

int DigitValue(wchar_t ch) {
    return IsAsciiDigit(ch) ? ch - L'0' : 0;
}

bool IsGroupBlank(wchar_t ch) { return ch == L' ' || ch == L'\u00A0' || ch == L'\u2009' || ch == L'\u202F'; }

// Length of the digit-group separator at `pos`, or 0 when none stands there.
int GroupSeparatorLength(const CString& text, int pos) {
    const wchar_t ch = text.GetAt(pos);
    if (IsGroupBlank(ch)) return 1;
    if (ch == L'&' && std::wstring_view(text.str()).substr(static_cast<size_t>(pos)).starts_with(L"&nbsp;")) return 6;
    return 0;
}

// The groups of exactly three digits that follow a first group ending before
// `pos`, each after a separator, appended to `number`; the last one may carry
// the decimal separator and the fraction. Returns the position after the
// last character read.
int ReadFurtherGroups(const CString& value, int pos, CString& number) {
    for (;;) {
        const int sepLength = GroupSeparatorLength(value, pos);
        if (sepLength == 0) break;
        const int group = pos + sepLength;
        if (!IsAsciiDigit(value.GetAt(group)) || !IsAsciiDigit(value.GetAt(group + 1)) ||
            !IsAsciiDigit(value.GetAt(group + 2)))
            break;
        const wchar_t next = value.GetAt(group + 3);
        if (IsAsciiDigit(next) || IsCharAlphaW(next)) break;
        number.str().append(value.str(), static_cast<size_t>(group), 3);
        pos = group + 3;
        if (next == L',' || next == L'.') {
            int fractionEnd = pos + 1;
            while (IsAsciiDigit(value.GetAt(fractionEnd)))
                ++fractionEnd;
            if (IsCharAlphaW(value.GetAt(fractionEnd)) || value.GetAt(fractionEnd) == L'.') {
                // Not a plain decimal fraction: the number ends before it.
                break;
            }
            number.str().append(value.str(), static_cast<size_t>(pos), static_cast<size_t>(fractionEnd - pos));
            pos = fractionEnd;
            break;
        }
    }
    return pos;
}

// True for a first group that may be followed by more groups: an optional
// sign or "$", then one to three digits and nothing else.
bool IsLeadingGroup(const CString& number) {
    int start = 0;
    while (number.GetAt(start) == L'-' || number.GetAt(start) == L'$')
        ++start;
    const int digits = number.GetLength() - start;
    if (digits < 1 || digits > 3) return false;
    for (int i = start; i < number.GetLength(); ++i)
        if (!IsAsciiDigit(number.GetAt(i))) return false;
    return true;
}

} // namespace

bool ReadDigitGroups(CString digits, DigitGroups& groups) {
    digits.TrimLeft();
    digits.TrimRight();
    if (digits.Find(L'.') >= 0)
        digits = digits.GetLength() < 3 ? CString() : digits.Left(digits.GetLength() - 3);
    // Places that read as zero in front of a long text carry no value.
    while (digits.GetLength() > kPlaces && DigitValue(digits.GetAt(0)) == 0)
        digits.Delete(0);
    if (digits.GetLength() > kPlaces) return false;
    while (digits.GetLength() < kPlaces)
        digits.Insert(0, L'0');
    for (int group = 0; group < DigitGroups::kCount; ++group) {
        groups.hundreds[group] = DigitValue(digits.GetAt(group * 3));
        groups.tens[group] = DigitValue(digits.GetAt(group * 3 + 1));
        groups.units[group] = DigitValue(digits.GetAt(group * 3 + 2));
    }
    return true;
}

LeadingNumber ReadLeadingNumber(CString value) {
    LeadingNumber result;
    value.Remove(L'"');
    const int end = FindNumberEnd(value, 0);
    if (end < 0) return result;
    result.found = true;
    result.number = value.Left(end + 1);
    int pos = end + 1;

    if (IsLeadingGroup(result.number)) pos = ReadFurtherGroups(value, pos, result.number);
    result.text = value.Left(pos);
    result.rest = value.Mid(pos);
    CString probe = result.rest;
    if (probe.Trim().IsEmpty()) result.rest.Empty();
    return result;
}

bool ReadPlainNumber(const CString& value, PlainNumber& number) {
    const std::wstring& text = value.str();
    const size_t length = text.size();
    size_t i = 0;
    number = PlainNumber();
    if (i < length && text[i] == L'-') {
        number.negative = true;
        ++i;
    }
    const size_t first = i;
    int digits = 0;
    int sinceSeparator = 0; // digits since the last group separator
    bool grouped = false;
    for (; i < length; ++i) {
        const wchar_t ch = text[i];
        if (IsAsciiDigit(ch)) {
            if (++digits > kPlaces) return false;
            ++sinceSeparator;
            number.whole = number.whole * 10 + (ch - L'0');
        } else if (IsGroupBlank(ch)) {
            // Groups of three follow a first group of one to three digits.
            const bool groupFits = grouped ? sinceSeparator == 3 : sinceSeparator >= 1 && sinceSeparator <= 3;
            if (!groupFits) return false;
            grouped = true;
            sinceSeparator = 0;
        } else {
            break;
        }
    }
    if (digits == 0 || (grouped && sinceSeparator != 3)) return false;
    // No leading zeros, and no minus before a zero.
    if (text[first] == L'0' && (digits > 1 || number.negative)) return false;
    if (i == length) return true;
    if (text[i] != L'.' && text[i] != L',') return false;
    const size_t fractionStart = ++i;
    for (; i < length && IsAsciiDigit(text[i]); ++i) {
        // Only one or two decimals are a plain number; more would also
        // overflow the fraction.
        if (i - fractionStart >= 2) return false;
        number.fraction = number.fraction * 10 + (text[i] - L'0');
    }
    number.fractionDigits = static_cast<int>(i - fractionStart);
    return i == length && number.fractionDigits >= 1 && number.fractionDigits <= 2;
}

bool FractionCounts(const CString& fraction) {
    return !fraction.IsEmpty() && fraction != L"0" && fraction != L"00";
}

bool IntegerIsZero(const CString& integer) { return integer.IsEmpty() || integer == L"0"; }

bool IsNegativeNumber(const CString& number) {
    CString text(number);
    return text.TrimLeft().GetAt(0) == L'-';
}

namespace {

// "-00" at the start of the text, the kopecks of whole roubles written the
// accounting way: a hyphen, exactly two digits, and no digit or letter after.
bool IsKopeckTail(std::wstring_view text) {
    return text.size() >= 3 && text[0] == L'-' && IsAsciiDigit(text[1]) && IsAsciiDigit(text[2]) &&
           (text.size() == 3 || (!IsAsciiDigit(text[3]) && !IsCharAlphaW(text[3])));
}

bool IsAllDigits(std::wstring_view text) {
    for (const wchar_t ch : text)
        if (!IsAsciiDigit(ch)) return false;
    return !text.empty();
}

} // namespace

CString SumNumberText(const CString& value) {
    const LeadingNumber read = ReadLeadingNumber(value);
    if (!read.found) return CString();
    std::wstring number = read.number.str();
    std::erase(number, L'$');
    const size_t sign = !number.empty() && number[0] == L'-' ? 1 : 0;
    const std::wstring_view body = std::wstring_view(number).substr(sign);
    // Kopecks after a hyphen: inside the number as FindNumberEnd reads it
    // ("85500-00"), or right after the last digit group ("85 500-00").
    const size_t hyphen = body.find(L'-');
    if (hyphen != std::wstring_view::npos) {
        if (body.size() == hyphen + 3 && IsAllDigits(body.substr(0, hyphen)) && IsKopeckTail(body.substr(hyphen)))
            return CString(number.substr(0, sign + hyphen) + L'.' + number.substr(sign + hyphen + 1));
        number.resize(sign + hyphen);
    } else if (IsAllDigits(body)) {
        CString unquoted = value;
        unquoted.Remove(L'"');
        const std::wstring_view after = std::wstring_view(unquoted.str()).substr(read.text.str().size());
        if (IsKopeckTail(after)) number.append(L".").append(after.substr(1, 2));
    }
    if (number.find_first_of(L"0123456789") == std::wstring::npos) return CString();
    return RoundToKopecks(CString(std::move(number)));
}

CString LeadingNumberText(const CString& text) {
    const LeadingNumber number = ReadLeadingNumber(text);
    return number.found ? number.number : CString();
}

CString JoinDigitGroups(const CString& value) {
    if (FindNumberEnd(value, 0) < 0) return value;
    const LeadingNumber number = ReadLeadingNumber(value);
    if (number.number == number.text) return value;
    CString unquoted = value;
    unquoted.Remove(L'"');
    return number.number + unquoted.Mid(number.text.GetLength());
}

CString JoinDigitGroupsInText(const CString& text) {
    const std::wstring& chars = text.str();
    if (chars.find_first_of(L" \u00A0\u2009\u202F&") == std::wstring::npos) return text;
    // The text is copied run by run; each number that starts a group takes
    // the groups behind it straight into the copy.
    CString result;
    std::wstring& out = result.str();
    out.reserve(chars.size());
    const int length = text.GetLength();
    const auto startsNumber = [&](int i) {
        const wchar_t before = i > 0 ? chars[static_cast<size_t>(i - 1)] : L'\0';
        return IsAsciiDigit(chars[static_cast<size_t>(i)]) && !IsAsciiDigit(before) && !IsCharAlphaW(before) &&
               before != L'.' && before != L',';
    };
    int i = 0;
    while (i < length) {
        const int from = i;
        while (i < length && !startsNumber(i))
            ++i;
        out.append(chars, static_cast<size_t>(from), static_cast<size_t>(i - from));
        if (i == length) break;
        int end = i;
        while (end < length && IsAsciiDigit(chars[static_cast<size_t>(end)]))
            ++end;
        out.append(chars, static_cast<size_t>(i), static_cast<size_t>(end - i));
        if (end - i <= 3) end = ReadFurtherGroups(text, end, result);
        i = end;
    }
    return result;
}

CString GetIntegerPart(CString value) {
    value.Remove(L'$');
    value.Remove(L'"');
    CString number = LeadingNumberText(value);
    if (number.IsEmpty()) return CString();
    int sep = number.ReverseFind(L',');
    if (sep < 0) sep = number.ReverseFind(L'.');
    CString part = sep >= 0 ? number.Left(sep) : number;
    part.Remove(L'.');
    part.Remove(L',');
    return part;
}

CString GetFractionPart(CString value) {
    value.Remove(L'"');
    CString number = LeadingNumberText(value);
    if (number.IsEmpty()) return CString();
    const CString tail = number.Right(3);
    int sep = tail.ReverseFind(L',');
    if (sep < 0) sep = tail.ReverseFind(L'.');
    return sep >= 0 ? tail.Mid(sep + 1) : CString(L"0");
}
