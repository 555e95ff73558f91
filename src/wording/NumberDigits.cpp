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

bool IsAllDigits(std::wstring_view text) {
    for (const wchar_t ch : text)
        if (!IsAsciiDigit(ch)) return false;
    return !text.empty();
}

// The words after whole roubles that name the roubles, then those after the
// kopecks that name the kopecks, compared in lower case. A word ends where
// no letter follows it; a form with a stop comes before the same form
// without it.
const wchar_t* const kRoubleWords[] = {
    L"рублями", L"рублей", L"рублём", L"рублем", L"рублям", L"рублях", L"рубль", L"рубля", L"рублю",
    L"рубле",   L"рубли",  L"руб.",   L"руб",    L"р.",     L"р",
};
const wchar_t* const kKopeckWords[] = {
    L"копейками", L"копейкой", L"копейкою", L"копейкам", L"копейках", L"копейка", L"копейки",
    L"копейке",   L"копейку",  L"копеек",   L"коп.",     L"коп",      L"к.",      L"к",
};

// The dashes that part roubles from kopecks with or without blanks.
bool IsDash(wchar_t ch) { return ch == L'\u2013' || ch == L'\u2014'; }

bool IsFigureBlank(wchar_t ch) { return ch == L' ' || ch == L'\u00A0' || ch == L'\u2009' || ch == L'\u202F'; }

size_t SkipBlanks(std::wstring_view text, size_t pos) {
    while (pos < text.size() && IsFigureBlank(text[pos]))
        ++pos;
    return pos;
}

// The length of the word of the list standing at `pos`, or 0.
template <size_t N> size_t WordAt(std::wstring_view text, size_t pos, const wchar_t* const (&words)[N]) {
    for (const wchar_t* word : words) {
        const std::wstring_view form(word);
        if (pos + form.size() > text.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < form.size(); ++i)
            same = CharLowerW(text[pos + i]) == form[i];
        if (!same) continue;
        const size_t after = pos + form.size();
        if (form.back() == L'.' || after == text.size() || !IsCharAlphaW(text[after])) return form.size();
    }
    return 0;
}

// Exactly two digits at `pos` with neither a digit nor a letter after them.
bool TwoDigitsAt(std::wstring_view text, size_t pos) {
    return pos + 2 <= text.size() && IsAsciiDigit(text[pos]) && IsAsciiDigit(text[pos + 1]) &&
           (pos + 2 == text.size() || (!IsAsciiDigit(text[pos + 2]) && !IsCharAlphaW(text[pos + 2])));
}

// Kopecks written after whole roubles ending at `pos`: their digits (one or
// two) and where they end, or an empty view.
std::wstring_view KopecksAfter(std::wstring_view text, size_t pos, size_t& end) {
    // A hyphen right after the roubles, a dash with or without blanks, a
    // hyphen between blanks.
    const size_t mark = SkipBlanks(text, pos);
    if (mark < text.size()) {
        const wchar_t ch = text[mark];
        const bool blankBefore = mark > pos;
        size_t digits = mark + 1;
        if (ch == L'-' && !blankBefore && TwoDigitsAt(text, digits)) {
            end = digits + 2;
            return text.substr(digits, 2);
        }
        digits = SkipBlanks(text, mark + 1);
        const bool blankAfter = digits > mark + 1;
        if ((IsDash(ch) || (ch == L'-' && blankBefore && blankAfter)) && TwoDigitsAt(text, digits)) {
            end = digits + 2;
            return text.substr(digits, 2);
        }
    }
    // The rouble word, the kopecks and the kopeck word.
    const size_t rouble = WordAt(text, mark, kRoubleWords);
    if (rouble == 0) return {};
    const size_t digits = SkipBlanks(text, mark + rouble);
    size_t digitsEnd = digits;
    while (digitsEnd < text.size() && IsAsciiDigit(text[digitsEnd]) && digitsEnd - digits < 3)
        ++digitsEnd;
    if (digitsEnd == digits || digitsEnd - digits > 2) return {};
    const size_t word = SkipBlanks(text, digitsEnd);
    const size_t kopeck = WordAt(text, word, kKopeckWords);
    if (kopeck == 0) return {};
    end = word + kopeck;
    return text.substr(digits, digitsEnd - digits);
}

// Digit groups parted by points: one to three digits, then groups of three
// each after a point, read as one number when there are two points or more
// or a comma and the fraction follow them. `pos` is after the sign.
bool ReadPointGroups(std::wstring_view text, size_t pos, std::wstring& whole, std::wstring& fraction, size_t& end) {
    size_t first = pos;
    while (first < text.size() && IsAsciiDigit(text[first]) && first - pos <= 3)
        ++first;
    if (first == pos || first - pos > 3) return false;
    whole.assign(text.substr(pos, first - pos));
    int groups = 0;
    size_t at = first;
    while (at + 4 <= text.size() && text[at] == L'.' && IsAsciiDigit(text[at + 1]) && IsAsciiDigit(text[at + 2]) &&
           IsAsciiDigit(text[at + 3]) && (at + 4 == text.size() || !IsAsciiDigit(text[at + 4]))) {
        whole.append(text.substr(at + 1, 3));
        at += 4;
        ++groups;
    }
    if (groups == 0) return false;
    if (at + 1 < text.size() && text[at] == L',' && IsAsciiDigit(text[at + 1])) {
        size_t fractionEnd = at + 1;
        while (fractionEnd < text.size() && IsAsciiDigit(text[fractionEnd]))
            ++fractionEnd;
        if (fractionEnd == text.size() || (!IsCharAlphaW(text[fractionEnd]) && text[fractionEnd] != L'.' &&
                                           text[fractionEnd] != L',')) {
            fraction.assign(text.substr(at + 1, fractionEnd - at - 1));
            end = fractionEnd;
            return true;
        }
    }
    if (groups < 2 || (at < text.size() && (text[at] == L'.' || text[at] == L','))) return false;
    // A letter glued to the groups is no figure, unless it starts a rouble word.
    if (at < text.size() && IsCharAlphaW(text[at]) && WordAt(text, at, kRoubleWords) == 0) return false;
    end = at;
    return true;
}

// The leading number as FindNumberEnd reads it, with its digit groups, "$"
// left out, cut at a hyphen after its first digit: its sign, whole digits and
// fraction digits as GetIntegerPart and GetFractionPart read them (the last
// comma, else the last point, parts the whole digits; the fraction is what
// follows the last comma or point). False when there is no such number.
bool ReadPlainFigure(std::wstring_view text, std::wstring& whole, std::wstring& fraction, bool& cut, size_t& end) {
    const LeadingNumber read = ReadLeadingNumber(CString(std::wstring(text)));
    if (!read.found) return false;
    std::wstring number = read.number.str();
    std::erase(number, L'$');
    end = read.text.str().size();
    const size_t sign = !number.empty() && number[0] == L'-' ? 1 : 0;
    // Kopecks after a hyphen inside the number as FindNumberEnd reads it
    // ("85500-00"); any other hyphen ends the roubles.
    const size_t hyphen = number.find(L'-', sign);
    cut = false;
    if (hyphen != std::wstring::npos) {
        const std::wstring_view body = std::wstring_view(number).substr(sign);
        const size_t at = hyphen - sign;
        if (body.size() == at + 3 && IsAllDigits(body.substr(0, at)) && IsAllDigits(body.substr(at + 1))) {
            whole.assign(body.substr(0, at));
            fraction.assign(body.substr(at + 1));
            return true;
        }
        number.resize(hyphen);
        cut = true;
    }
    const std::wstring_view body = std::wstring_view(number).substr(sign);
    const size_t comma = body.rfind(L',');
    const size_t separator = comma != std::wstring_view::npos ? comma : body.rfind(L'.');
    const size_t last = body.find_last_of(L",.");
    whole.clear();
    for (const wchar_t ch : body.substr(0, separator))
        if (IsAsciiDigit(ch)) whole += ch;
    fraction.clear();
    if (last != std::wstring_view::npos)
        for (const wchar_t ch : body.substr(last + 1))
            if (IsAsciiDigit(ch)) fraction += ch;
    return true;
}

// Plain whole roubles glued to a rouble word ("1500руб."), which the scan
// for a leading number refuses for its letter.
bool ReadGluedRoubles(std::wstring_view text, size_t pos, std::wstring& whole, size_t& end) {
    size_t at = pos;
    while (at < text.size() && IsAsciiDigit(text[at]))
        ++at;
    if (at == pos || WordAt(text, at, kRoubleWords) == 0) return false;
    whole.assign(text.substr(pos, at - pos));
    end = at;
    return true;
}

// Most values start with a letter: no figure, whatever follows. A figure
// starts, after quotes and blanks, with a digit, a sign, "$" or a separator.
bool MayStartFigure(std::wstring_view chars) {
    for (const wchar_t ch : chars) {
        if (ch == L'"' || IsFigureBlank(ch)) continue;
        return IsAsciiDigit(ch) || ch == L'-' || ch == L'$' || ch == L',' || ch == L'.';
    }
    return false;
}

} // namespace

bool IsPlainFigure(std::wstring_view text) {
    size_t i = text.starts_with(L'-') ? 1 : 0;
    const size_t digits = i;
    while (i < text.size() && IsAsciiDigit(text[i]))
        ++i;
    if (i == digits) return false;
    if (i == text.size()) return true;
    if (text[i] != L',' && text[i] != L'.') return false;
    const size_t fraction = ++i;
    while (i < text.size() && IsAsciiDigit(text[i]))
        ++i;
    return i == text.size() && i - fraction >= 1 && i - fraction <= 2;
}

Figure ReadFigure(const CString& value) {
    Figure figure;
    if (IsPlainFigure(value.str())) {
        figure.found = true;
        figure.number = value;
        figure.number.Replace(L',', L'.');
        figure.end = value.GetLength();
        return figure;
    }
    if (!MayStartFigure(value.str())) return figure;
    CString unquoted = value;
    unquoted.Remove(L'"');
    // Blanks before the figure are passed over.
    const size_t lead = SkipBlanks(unquoted.str(), 0);
    const std::wstring_view text = std::wstring_view(unquoted.str()).substr(lead);
    const size_t sign = text.starts_with(L'-') ? 1 : 0;
    std::wstring whole;
    std::wstring fraction;
    size_t end = 0;
    bool cut = false;
    if (!ReadPointGroups(text, sign, whole, fraction, end) && !ReadPlainFigure(text, whole, fraction, cut, end) &&
        !ReadGluedRoubles(text, sign, whole, end))
        return figure;
    if (whole.empty() && fraction.empty()) return figure;
    // Kopecks after whole roubles written out in one of the ways of payments.
    if (!cut && fraction.empty() && !whole.empty() && end > sign &&
        IsAsciiDigit(text[end - 1])) {
        size_t kopecksEnd = end;
        const std::wstring_view kopecks = KopecksAfter(text, end, kopecksEnd);
        if (!kopecks.empty()) {
            fraction = kopecks.size() == 1 ? L"0" + std::wstring(kopecks) : std::wstring(kopecks);
            end = kopecksEnd;
        }
    }
    figure.found = true;
    std::wstring& number = figure.number.str();
    number.reserve(whole.size() + fraction.size() + 2);
    if (sign) number += L'-';
    number += whole;
    if (!fraction.empty()) number.append(L".").append(fraction);
    figure.end = static_cast<int>(lead + end);
    return figure;
}

bool HoldsFigure(const CString& value) {
    return IsPlainFigure(value.str()) || (MayStartFigure(value.str()) && ReadFigure(value).found);
}

CString SumNumberText(const CString& value) {
    const Figure figure = ReadFigure(value);
    return figure.found ? RoundToKopecks(figure.number) : CString();
}

LeadingNumber ReadLeadingFigure(const CString& value) {
    LeadingNumber result;
    const Figure figure = ReadFigure(value);
    if (!figure.found) return result;
    result.found = true;
    result.number = RoundToKopecks(figure.number);
    CString unquoted = value;
    unquoted.Remove(L'"');
    result.text = unquoted.Left(figure.end);
    result.rest = unquoted.Mid(figure.end);
    CString probe = result.rest;
    if (probe.Trim().IsEmpty()) result.rest.Empty();
    return result;
}

CString FigureOrValue(const CString& value) {
    // A plain figure reads as it stands: it has at most two decimals.
    if (IsPlainFigure(value.str())) return value;
    const Figure figure = ReadFigure(value);
    return figure.found ? RoundToKopecks(figure.number) : value;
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
