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

// The words after whole roubles that name the roubles, then those after the
// kopecks that name the kopecks, compared in lower case. A word ends where
// no letter follows it; a form with a stop comes before the same form
// without it.
const wchar_t* const kRoubleWords[] = {
    L"рублями", L"рублей", L"рублём", L"рублем", L"рублям", L"рублях", L"рубль", L"рубля", L"рублю",
    L"рубле",   L"рубли",  L"руб.",   L"руб",    L"р.",     L"р",      L"rub.", L"rub",  L"rur",
    L"\u20BD",
};
// The marks of the record's currency that may stand before the figure.
const wchar_t* const kRoublesBefore[] = {L"\u20BD", L"rub", L"rur"};
const wchar_t* const kKopeckWords[] = {
    L"копейками", L"копейкой", L"копейкою", L"копейкам", L"копейках", L"копейка", L"копейки",
    L"копейке",   L"копейку",  L"копеек",   L"коп.",     L"коп",      L"к.",      L"к",
};

// The dashes that part roubles from kopecks with or without blanks.
bool IsDash(wchar_t ch) { return ch == L'\u2013' || ch == L'\u2014'; }

// A minus before the first digit: a hyphen, the minus sign or a dash.
bool IsMinus(wchar_t ch) { return ch == L'-' || ch == L'\u2212' || IsDash(ch); }

// The length of the blank at `pos` ("&nbsp;" included), or 0.
size_t BlankAt(std::wstring_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    if (IsGroupBlank(text[pos]) || text[pos] == L'\t' || text[pos] == L'\n' || text[pos] == L'\r') return 1;
    if (text[pos] == L'&' && text.substr(pos).starts_with(L"&nbsp;")) return 6;
    return 0;
}

size_t SkipBlanks(std::wstring_view text, size_t pos) {
    for (size_t length = BlankAt(text, pos); length != 0; length = BlankAt(text, pos))
        pos += length;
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

// Exactly two digits at `pos` with no digit after them.
bool TwoDigitsAt(std::wstring_view text, size_t pos) {
    return pos + 2 <= text.size() && IsAsciiDigit(text[pos]) && IsAsciiDigit(text[pos + 1]) &&
           (pos + 2 == text.size() || !IsAsciiDigit(text[pos + 2]));
}

// Kopecks in figures after whole roubles ending at `pos`, as payments write
// them: after a hyphen right behind the roubles, a dash with or without
// blanks, or a hyphen between blanks; exactly two digits. Their position,
// or npos.
size_t DashKopecksAt(std::wstring_view text, size_t pos) {
    const size_t mark = SkipBlanks(text, pos);
    if (mark >= text.size()) return std::wstring_view::npos;
    const wchar_t ch = text[mark];
    const bool blankBefore = mark > pos;
    if (ch == L'-' && !blankBefore && TwoDigitsAt(text, mark + 1)) return mark + 1;
    const size_t digits = SkipBlanks(text, mark + 1);
    const bool blankAfter = digits > mark + 1;
    if ((IsDash(ch) || (ch == L'-' && blankBefore && blankAfter)) && TwoDigitsAt(text, digits)) return digits;
    return std::wstring_view::npos;
}

// One run of digits of a figure and the separator before it: ' ' for a
// blank of any kind, '.' or ',', or 0 for the first run.
struct DigitRun {
    std::wstring_view digits;
    wchar_t separator = 0;
};
constexpr size_t kMostRuns = 8; // twelve places in groups of three and a fraction, with room

// The runs of digits from `pos`, each after one separator; the first
// starts at `pos` (empty before a point or a comma: ".5"). Returns the
// position after the last run, or npos when there is no first run or there
// are more runs than a figure has.
size_t ReadDigitRuns(std::wstring_view text, size_t pos, DigitRun (&runs)[kMostRuns], size_t& count) {
    const auto digitsEnd = [text](size_t at) {
        while (at < text.size() && IsAsciiDigit(text[at]))
            ++at;
        return at;
    };
    size_t end = digitsEnd(pos);
    const bool separatorFirst = end == pos && pos + 1 < text.size() && (text[pos] == L'.' || text[pos] == L',') &&
                                IsAsciiDigit(text[pos + 1]);
    if (end == pos && !separatorFirst) return std::wstring_view::npos;
    runs[0] = DigitRun{text.substr(pos, end - pos), 0};
    count = 1;
    pos = end;
    for (;;) {
        size_t at = pos;
        wchar_t separator = L' ';
        if (const size_t blank = BlankAt(text, pos); blank != 0) {
            at += blank;
        } else if (pos < text.size() && (text[pos] == L'.' || text[pos] == L',')) {
            separator = text[pos];
            ++at;
        } else {
            return pos;
        }
        end = digitsEnd(at);
        if (end == at) return pos;
        if (count == kMostRuns) return std::wstring_view::npos;
        runs[count++] = DigitRun{text.substr(at, end - at), separator};
        pos = end;
    }
}

// The whole and fraction digits the runs name, or false when they name no
// figure: one kind of group separator, the first group of one to three
// digits and every later one of three; a last comma or point of another
// kind than the groups' parts the fraction.
bool JoinDigitRuns(const DigitRun* runs, size_t count, std::wstring& whole, std::wstring& fraction,
                   bool& twoWays) {
    size_t groups = count; // the runs of the whole part
    const wchar_t last = count > 1 ? runs[count - 1].separator : 0;
    if (last == L'.' || last == L',') {
        if (count == 2) {
            // One point or comma before exactly three digits after a first
            // group that may be a thousands group ("15,000", "12.500") reads
            // two ways, a thousands group or a decimal: it is no figure.
            const std::wstring_view first = runs[0].digits;
            twoWays = runs[1].digits.size() == 3 && !first.empty() && first.size() <= 3 && first[0] != L'0';
            if (twoWays) return false;
            groups = 1;
        } else if (runs[count - 2].separator != last) {
            groups = count - 1;
        }
    }
    const wchar_t groupSeparator = groups > 1 ? runs[1].separator : 0;
    if (groups > 1 && (runs[0].digits.empty() || runs[0].digits.size() > 3)) return false;
    for (size_t i = 1; i < groups; ++i)
        if (runs[i].separator != groupSeparator || runs[i].digits.size() != 3) return false;
    whole.clear();
    for (size_t i = 0; i < groups; ++i)
        whole += runs[i].digits;
    fraction.clear();
    if (groups < count) fraction = runs[count - 1].digits;
    return true;
}

// Whole roubles as a figure ends them, then what may follow: "=" closing
// them, kopecks after a dash when the rouble word or mark follows them (a
// range "10-15" stays no figure), a rouble word or mark with kopecks and
// their word, one stop or comma. The position after it all.
size_t ReadFigureTail(std::wstring_view text, size_t pos, std::wstring& fraction) {
    if (fraction.empty()) {
        if (pos < text.size() && text[pos] == L'=') return SkipBlanks(text, pos + 1);
        if (const size_t kopecks = DashKopecksAt(text, pos); kopecks != std::wstring_view::npos) {
            const size_t word = SkipBlanks(text, kopecks + 2);
            if (WordAt(text, word, kRoubleWords) != 0) {
                fraction = text.substr(kopecks, 2);
                pos = kopecks + 2;
            }
        }
    }
    const size_t word = SkipBlanks(text, pos);
    if (const size_t rouble = WordAt(text, word, kRoubleWords); rouble != 0) {
        pos = word + rouble;
        const size_t digits = SkipBlanks(text, pos);
        size_t digitsEnd = digits;
        while (digitsEnd < text.size() && IsAsciiDigit(text[digitsEnd]) && digitsEnd - digits < 3)
            ++digitsEnd;
        const size_t kopeckWord = SkipBlanks(text, digitsEnd);
        const size_t kopeck = WordAt(text, kopeckWord, kKopeckWords);
        if (fraction.empty() && digitsEnd > digits && digitsEnd - digits <= 2 && kopeck != 0) {
            fraction = text.substr(digits, digitsEnd - digits);
            if (fraction.size() == 1) fraction.insert(fraction.begin(), L'0');
            pos = kopeckWord + kopeck;
        }
    }
    pos = SkipBlanks(text, pos);
    if (pos < text.size() && (text[pos] == L'.' || text[pos] == L',')) pos = SkipBlanks(text, pos + 1);
    return pos;
}

bool HoldsDigit(std::wstring_view text) {
    return std::any_of(text.begin(), text.end(), [](wchar_t ch) { return IsAsciiDigit(ch); });
}

} // namespace

bool StartsWithLetter(std::wstring_view text) {
    for (size_t pos = SkipBlanks(text, 0); pos < text.size(); pos = SkipBlanks(text, pos + 1))
        if (text[pos] != L'"') return IsCharAlphaW(text[pos]);
    return false;
}

bool IsRedForm(std::wstring_view text) {
    // Both spellings the expander writes: "red" and "RED".
    constexpr std::wstring_view kOpen = L"<FONT COLOR=";
    constexpr std::wstring_view kClose = L"</FONT>";
    if (!text.starts_with(kOpen) || !text.ends_with(kClose)) return false;
    const std::wstring_view colour = text.substr(kOpen.size());
    return colour.starts_with(L"red>") || colour.starts_with(L"RED>");
}

bool IsPlainFigure(std::wstring_view text) {
    size_t i = text.starts_with(L'-') ? 1 : 0;
    const size_t digits = i;
    while (i < text.size() && IsAsciiDigit(text[i]))
        ++i;
    if (i == digits || (text[digits] == L'0' && i - digits > 1)) return false;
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
        return figure;
    }
    if (!HoldsDigit(value.str())) return figure;
    figure.unread = true;
    // Double quotes are left out; most values have none, and are read in place.
    std::wstring unquoted;
    std::wstring_view text = value.str();
    if (text.find(L'"') != std::wstring_view::npos) {
        unquoted = value.str();
        std::erase(unquoted, L'"');
        text = unquoted;
    }
    size_t pos = SkipBlanks(text, 0);
    if (const size_t mark = WordAt(text, pos, kRoublesBefore); mark != 0) pos = SkipBlanks(text, pos + mark);
    const size_t sign = pos;
    const bool negative = pos < text.size() && IsMinus(text[pos]);
    if (negative) ++pos;
    DigitRun runs[kMostRuns];
    size_t count = 0;
    pos = ReadDigitRuns(text, pos, runs, count);
    if (pos == std::wstring_view::npos) return figure;
    // Words after the number that starts the answer: a unit, an ordinal's
    // ending, the rouble word ("12 месяцев", "2-й", "1500-00 руб.").
    if (sign == SkipBlanks(text, 0) && !negative)
        figure.wordsFollow = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(),
                                         [](wchar_t ch) { return IsCharAlphaW(ch); });
    std::wstring whole;
    std::wstring fraction;
    if (!JoinDigitRuns(runs, count, whole, fraction, figure.twoWays)) return figure;
    if (ReadFigureTail(text, pos, fraction) != text.size()) return figure;
    // Leading zeros carry no value ("007" is 7); ".5" is 0.5.
    const size_t significant = whole.find_first_not_of(L'0');
    if (significant == std::wstring::npos)
        whole = L"0";
    else
        whole.erase(0, significant);
    figure.found = true;
    figure.unread = false;
    std::wstring& number = figure.number.str();
    number.reserve(whole.size() + fraction.size() + 2);
    if (negative) number += L'-';
    number += whole;
    if (!fraction.empty()) number.append(L".").append(fraction);
    return figure;
}

bool ReadLeadingWhole(std::wstring_view text, std::wstring& whole, size_t& end) {
    DigitRun runs[kMostRuns];
    size_t count = 0;
    end = ReadDigitRuns(text, 0, runs, count);
    std::wstring fraction;
    bool twoWays = false;
    return end != std::wstring_view::npos && JoinDigitRuns(runs, count, whole, fraction, twoWays) && fraction.empty();
}

bool IsUnreadFigure(const CString& value) { return IsRedForm(value.str()) || ReadFigure(value).unread; }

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
    result.text = value;
    result.text.Remove(L'"');
    return result;
}

CString FigureOrValue(const CString& value) {
    // A plain figure reads as it stands: it has at most two decimals.
    if (IsPlainFigure(value.str())) return value;
    const Figure figure = ReadFigure(value);
    return figure.found ? RoundToKopecks(figure.number) : value;
}

bool IsFigureNumber(std::wstring_view text) {
    size_t i = text.starts_with(L'-') ? 1 : 0;
    const size_t digits = i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    if (i == digits) return false;
    if (i == text.size()) return true;
    if (text[i] != L'.' && text[i] != L',') return false;
    const size_t fraction = ++i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    return i == text.size() && i > fraction;
}

CString RoundToKopecks(const CString& number) {
    const std::wstring& digits = number.str();
    const size_t separator = digits.find_last_of(L",.");
    if (separator == std::wstring::npos || digits.size() - separator <= 3) return number;
    std::wstring rounded = digits.substr(0, separator + 3);
    bool carry = digits[separator + 3] >= L'5';
    // Carry through the kopecks and the rouble digits, past the separator; a
    // carry out of the first digit adds a digit in front of it.
    const size_t first = rounded.starts_with(L'-') ? 1 : 0;
    for (size_t i = rounded.size(); carry && i-- > first;) {
        if (!IsAsciiDigit(rounded[i])) continue;
        carry = rounded[i] == L'9';
        rounded[i] = carry ? L'0' : static_cast<wchar_t>(rounded[i] + 1);
    }
    if (carry) rounded.insert(first, 1, L'1');
    return CString(std::move(rounded));
}

void SplitFigure(const CString& number, CString& whole, CString& fraction) {
    const int point = number.FindOneOf(L".,");
    whole = point < 0 ? number : number.Left(point);
    fraction = point >= 0 ? number.Mid(point + 1) : number.IsEmpty() ? CString() : CString(L"0");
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
