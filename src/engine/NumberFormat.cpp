#include "engine/NumberFormat.h"

#include "platform/TextMemo.h"
#include "platform/TextReplacement.h"
#include "wording/Daty.h"
#include "wording/MoneyWords.h"
#include "wording/NumberDigits.h"
#include "wording/TextHelpers.h"

namespace {

// Abbreviations bound to the word after them, replaced in this order.
const TextReplacement kCustomFormatReplacements[] = {
    {L"г. ", L"г.&nbsp;"},     {L"п. ", L"п.&nbsp;"}, {L"ул. ", L"ул.&nbsp;"}, {L"пр. ", L"пр.&nbsp;"},
    {L"пер. ", L"пер.&nbsp;"}, {L"д. ", L"д.&nbsp;"}, {L"кв. ", L"кв.&nbsp;"}, {L"№ ", L"№&nbsp;"},
};

// Grouped numbers read nothing but the text and the two separators of
// MoneyWords: those already written are kept, keyed by all three.
thread_local TextMemo<CString> t_groupedNumbers;

CString GroupDigits(CString value) {
    value.Remove(L'"');
    const CString number = LeadingNumberText(value);
    if (number.IsEmpty()) return CString();
    const CString integer = GetIntegerPart(number);
    const CString fraction = GetFractionPart(number);

    // A leading minus sign is not a digit and starts no group of its own.
    const std::wstring& digits = integer.str();
    const size_t first = !digits.empty() && digits[0] == L'-' ? 1 : 0;
    const int length = static_cast<int>(digits.size() - first);
    CString result;
    std::wstring& out = result.str();
    out.reserve(2 * digits.size() + 8);
    if (first) out += L'-';
    for (int i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0 && MoneyWords.m_chGroupSep != 0) out += MoneyWords.m_chGroupSep;
        out += digits[first + static_cast<size_t>(i)];
    }
    out += MoneyWords.m_chDecimalSep;
    out += NormalizeKopecks(fraction).str();
    result.Replace(L"<", L"&nbsp;");
    return result;
}

} // namespace

CString FormatGrouped(const CString& value) {
    return t_groupedNumbers.Get(value.str(), {MoneyWords.m_chGroupSep, MoneyWords.m_chDecimalSep},
                                [&] { return GroupDigits(value); });
}

CString FormatMoneyNumber(const CString& value) {
    // A sum is written in whole kopecks, rounded as accounting rounds them.
    const CString amount = FormatGrouped(RoundToKopecks(JoinDigitGroups(value)));
    const std::wstring& symbol = MoneyWords.m_strSymbol.str();
    CString text;
    std::wstring& out = text.str();
    out.reserve(amount.str().size() + 6 + symbol.size());
    switch (MoneyWords.m_nSymbolPos) {
    case 0: out.append(symbol).append(amount.str()); break;
    case 1: out.append(amount.str()).append(symbol); break;
    default: out.append(amount.str()).append(L"&nbsp;").append(symbol); break;
    }
    return text;
}

CString FormatCustom(CString value, int kind, const CDaty& date) {
    if (kind == kKindNumber) return FormatGrouped(value);
    if (kind == kKindDate)
        return L"«" + date.FormatDay(0) + L"» " + date.FormatMonthInWords() + L" " +
               date.FormatKeyword(L"year") + L"&nbsp;г.";
    ApplyReplacements(value, kCustomFormatReplacements);
    return value;
}
