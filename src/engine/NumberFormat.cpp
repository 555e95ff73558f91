#include "engine/NumberFormat.h"

#include "engine/HtmlEscape.h"
#include "engine/Parser.h"
#include "platform/Chars.h"
#include "platform/TextReplacement.h"
#include "wording/Daty.h"
#include "wording/MoneyWords.h"
#include "wording/NumberDigits.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Abbreviations bound to the word after them, replaced in this order.
const TextReplacement kCustomFormatReplacements[] = {
    {L"г. ", L"г.&nbsp;"},     {L"п. ", L"п.&nbsp;"}, {L"ул. ", L"ул.&nbsp;"}, {L"пр. ", L"пр.&nbsp;"},
    {L"пер. ", L"пер.&nbsp;"}, {L"д. ", L"д.&nbsp;"}, {L"кв. ", L"кв.&nbsp;"}, {L"№ ", L"№&nbsp;"},
};

// A value that is nothing but a plain decimal: an optional minus, the whole
// digits, then an optional point or comma and the digits after it. Most sums
// a template writes are answers and results of this shape: they are read in
// one pass, and every other value takes the general reading above.
struct PlainDecimal {
    bool negative = false;
    std::wstring_view whole;    // one digit at least
    std::wstring_view fraction; // empty also when there is no separator
    bool separator = false;
};

// Longer numbers take the general reading; no sum is that long.
constexpr size_t kLongestPlainDecimal = 40;

// Only a decimal whose figure is itself is taken here: no leading zero
// ("007" reads as 7) and no single point before three digits ("12.500"
// names no number by itself).
bool ReadPlainDecimal(std::wstring_view text, PlainDecimal& number) {
    number = PlainDecimal();
    if (text.empty() || text.size() > kLongestPlainDecimal) return false;
    size_t i = 0;
    number.negative = text[0] == L'-';
    if (number.negative) ++i;
    const size_t wholeStart = i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    if (i == wholeStart || (text[wholeStart] == L'0' && i - wholeStart > 1)) return false;
    number.whole = text.substr(wholeStart, i - wholeStart);
    number.separator = i < text.size();
    if (!number.separator) return true;
    if (text[i] != L'.' && text[i] != L',') return false;
    number.fraction = text.substr(++i);
    // "15,000" and "12.500" read two ways: the reader says they are no figure.
    const bool twoWays = number.fraction.size() == 3 && number.whole.size() <= 3 && number.whole[0] != L'0';
    if (number.fraction.empty() || twoWays) return false;
    for (const wchar_t ch : number.fraction)
        if (!IsAsciiDigit(ch)) return false;
    return true;
}

// A separator of MoneyWords as written: "<" stands for a no-break space.
void AppendSeparator(std::wstring& out, wchar_t separator) {
    static constexpr std::wstring_view kNoBreakSpace = L"&nbsp;";
    if (separator == L'<')
        out += kNoBreakSpace;
    else
        out += separator;
}

// The sign, the whole digits in groups of three (the first one of one to
// three), the decimal separator and the two kopeck digits.
void AppendGroupedAmount(std::wstring& out, bool negative, std::wstring_view whole, std::wstring_view kopecks) {
    if (negative) out += L'-';
    const size_t length = whole.size();
    size_t end = length % 3 == 0 ? std::min<size_t>(3, length) : length % 3;
    out += whole.substr(0, end);
    for (; end < length; end += 3) {
        if (MoneyWords.m_chGroupSep != 0) AppendSeparator(out, MoneyWords.m_chGroupSep);
        out += whole.substr(end, 3);
    }
    AppendSeparator(out, MoneyWords.m_chDecimalSep);
    out += kopecks;
}

// The kopecks of a plain decimal of at most two decimals: the fraction
// padded to two digits, "00" when there is none.
std::wstring_view PlainKopecks(const PlainDecimal& number, wchar_t (&buffer)[2]) {
    switch (number.fraction.size()) {
    case 1:
        buffer[0] = number.fraction[0];
        buffer[1] = L'0';
        return {buffer, 2};
    case 2: return number.fraction;
    default: return L"00";
    }
}

// A plain decimal as a sum: rounded to whole kopecks, half up (a carry out of
// the first digit adds a "1" in front of it), then grouped.
void AppendPlainAmount(std::wstring& out, const PlainDecimal& number) {
    wchar_t kopecks[2];
    if (number.fraction.size() < 3) {
        AppendGroupedAmount(out, number.negative, number.whole, PlainKopecks(number, kopecks));
        return;
    }
    wchar_t whole[kLongestPlainDecimal + 1];
    const size_t length = number.whole.size();
    number.whole.copy(whole + 1, length);
    kopecks[0] = number.fraction[0];
    kopecks[1] = number.fraction[1];
    bool carry = number.fraction[2] >= L'5';
    const auto addOne = [&carry](wchar_t& digit) {
        carry = digit == L'9';
        digit = carry ? L'0' : static_cast<wchar_t>(digit + 1);
    };
    for (int i = 1; carry && i >= 0; --i) addOne(kopecks[i]);
    for (size_t i = length; carry && i > 0; --i) addOne(whole[i]);
    whole[0] = L'1';
    const std::wstring_view digits = carry ? std::wstring_view(whole, length + 1) : std::wstring_view(whole + 1, length);
    AppendGroupedAmount(out, number.negative, digits, {kopecks, 2});
}


// The figure of a value as a plain decimal: the value itself when it is one,
// else the figure the reader finds in it, rounded to kopecks (in `figure`).
bool ReadFigureDecimal(const CString& value, CString& figure, PlainDecimal& number) {
    if (ReadPlainDecimal(value.str(), number)) return true;
    figure = SumNumberText(value);
    return !figure.IsEmpty() && ReadPlainDecimal(figure.str(), number);
}

} // namespace

CString FormatGrouped(const CString& value) {
    CString figure;
    PlainDecimal number;
    if (!ReadFigureDecimal(value, figure, number)) return CString();
    CString text;
    text.str().reserve(2 * number.whole.size() + 16);
    AppendPlainAmount(text.str(), number);
    return text;
}

CString FormatMoneyNumber(const CString& value) {
    const std::wstring& symbol = MoneyWords.m_strSymbol.str();
    CString text;
    std::wstring& out = text.str();
    CString figure;
    PlainDecimal number;
    // A sum is written from the number its words name; a value without one
    // gives the symbol alone.
    const bool found = ReadFigureDecimal(value, figure, number);
    out.reserve(2 * number.whole.size() + 22 + symbol.size());
    const auto appendAmount = [&] {
        if (found) AppendPlainAmount(out, number);
    };
    switch (MoneyWords.m_nSymbolPos) {
    case 0:
        out.append(symbol);
        appendAmount();
        break;
    case 1:
        appendAmount();
        out.append(symbol);
        break;
    default:
        appendAmount();
        out.append(L"&nbsp;").append(symbol);
        break;
    }
    return text;
}

CString UnreadFigureForm(const CString& value) {
    if (IsRedForm(value.str())) return value;
    UnreadAnswers::Note(value);
    return ExpansionErrorForm(HtmlEscape(value));
}

namespace {
thread_local UnreadAnswers* t_unreadAnswers = nullptr;
// More distinct answers than an interview holds on its pages are not kept.
constexpr size_t kMostUnreadAnswers = 4096;
} // namespace

UnreadAnswers::UnreadAnswers() : m_outer(t_unreadAnswers) { t_unreadAnswers = this; }

UnreadAnswers::~UnreadAnswers() { t_unreadAnswers = m_outer; }

bool UnreadAnswers::Holds(const CString& value) const { return m_seen.contains(value.str()); }

bool UnreadAnswers::Active() { return t_unreadAnswers != nullptr; }

void UnreadAnswers::Note(const CString& value) {
    UnreadAnswers* notes = t_unreadAnswers;
    if (notes == nullptr || notes->m_values.size() >= kMostUnreadAnswers || IsRedForm(value.str()) ||
        !ReadFigure(value).unread || notes->Holds(value))
        return;
    notes->m_seen.insert(value.str());
    notes->m_values.push_back(value);
}

CString FormatCustom(CString value, int kind, const CDaty& date) {
    if (kind == kKindNumber) return FormatGrouped(value);
    if (kind == kKindDate)
        return L"«" + date.FormatDay(0) + L"» " + date.FormatMonthInWords() + L" " +
               date.FormatKeyword(L"year") + L"&nbsp;г.";
    ApplyReplacements(value, kCustomFormatReplacements);
    return value;
}
