#include "wording/DateWords.h"

#include "declension/CaseCodes.h"
#include "declension/DeclineWord.h"
#include "platform/DateLocale.h"
#include "platform/DatePatterns.h"
#include "platform/OleDate.h"
#include "platform/TextMemo.h"
#include "platform/TextReplacement.h"
#include "wording/NumberDigits.h"
#include "wording/NumberWordsRu.h"
#include "wording/PhraseDeclension.h"
#include "wording/TextHelpers.h"
#include "wording/WordWriter.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// One ordinal in both forms: neuter nominative and genitive. The words of
// the tables below are kept with their lengths.
struct OrdinalForms {
    std::wstring_view neuter;
    std::wstring_view genitive;
    std::wstring_view Get(int mode) const { return mode == kOrdinalGenitiveYear ? genitive : neuter; }
};

// Ordinals of the units, index 1 to 19 (index 0 unused).
const OrdinalForms kUnitOrdinals[20] = {
    {L"", L""},
    {L"первое", L"первого"},
    {L"второе", L"второго"},
    {L"третье", L"третьего"},
    {L"четвертое", L"четвертого"},
    {L"пятое", L"пятого"},
    {L"шестое", L"шестого"},
    {L"седьмое", L"седьмого"},
    {L"восьмое", L"восьмого"},
    {L"девятое", L"девятого"},
    {L"десятое", L"десятого"},
    {L"одиннадцатое", L"одиннадцатого"},
    {L"двенадцатое", L"двенадцатого"},
    {L"тринадцатое", L"тринадцатого"},
    {L"четырнадцатое", L"четырнадцатого"},
    {L"пятнадцатое", L"пятнадцатого"},
    {L"шестнадцатое", L"шестнадцатого"},
    {L"семнадцатое", L"семнадцатого"},
    {L"восемнадцатое", L"восемнадцатого"},
    {L"девятнадцатое", L"девятнадцатого"},
};

// Ordinals of the tens, index 2 to 9.
const OrdinalForms kTensOrdinals[10] = {
    {L"", L""},
    {L"", L""},
    {L"двадцатое", L"двадцатого"},
    {L"тридцатое", L"тридцатого"},
    {L"сороковое", L"сорокового"},
    {L"пятидесятое", L"пятидесятого"},
    {L"шестидесятое", L"шестидесятого"},
    {L"семидесятое", L"семидесятого"},
    {L"восьмидесятое", L"восьмидесятого"},
    {L"девяностое", L"девяностого"},
};

// Ordinals of the hundreds, index 1 to 9.
const OrdinalForms kHundredsOrdinals[10] = {
    {L"", L""},
    {L"сотое", L"сотого"},
    {L"двухсотое", L"двухсотого"},
    {L"трехсотое", L"трехсотого"},
    {L"четырехсотое", L"четырехсотого"},
    {L"пятисотое", L"пятисотого"},
    {L"шестисотое", L"шестисотого"},
    {L"семисотое", L"семисотого"},
    {L"восьмисотое", L"восьмисотого"},
    {L"девятисотое", L"девятисотого"},
};

// Ordinals of a round number of billions, millions or thousands: the
// scale's ending after the combining form of the count ("двухтысячного").
const OrdinalForms kScaleOrdinals[3] = {
    {L"миллиардное", L"миллиардного"},
    {L"миллионное", L"миллионного"},
    {L"тысячное", L"тысячного"},
};

// Combining forms of a count in front of a scale ordinal: hundreds, tens,
// units 1 to 19. A count of exactly one takes none ("тысячного").
constexpr std::wstring_view kCombiningHundreds[10] = {
    L"",        L"сто",      L"двухсот", L"трехсот",   L"четырехсот",
    L"пятисот", L"шестисот", L"семисот", L"восьмисот", L"девятисот",
};
constexpr std::wstring_view kCombiningTens[10] = {
    L"",
    L"",
    L"двадцати",
    L"тридцати",
    L"сорока",
    L"пятидесяти",
    L"шестидесяти",
    L"семидесяти",
    L"восьмидесяти",
    L"девяноста",
};
constexpr std::wstring_view kCombiningUnits[20] = {
    L"",           L"одно",        L"двух",       L"трех",         L"четырех",
    L"пяти",       L"шести",       L"семи",       L"восьми",       L"девяти",
    L"десяти",     L"одиннадцати", L"двенадцати", L"тринадцати",   L"четырнадцати",
    L"пятнадцати", L"шестнадцати", L"семнадцати", L"восемнадцати", L"девятнадцати",
};

constexpr std::wstring_view kYearWord = L" года";

// Date marks removed before a date is read, in this order; each is replaced
// by the text beside it.
const TextReplacement kDateInWordsCleanUp[] = {
    {L"евраля", L"евраль"},
    {L"&nbsp;", L" "},
    {L"г.", L""},
    {L"года", L""},
};
const TextReplacement kFormatDateCleanUp[] = {
    {L"евраля", L"евраль"}, {L"г.", L""},        {L"года", L""},      {L"th day of", L""},
    {L"st day of", L""},    {L"nd day of", L""}, {L"rd day of", L""}, {L"&nbsp;", L" "},
};

// The ordinal of a whole group in front of its scale, appended to the text:
// the combining form of its count and the scale's ordinal.
void AppendScaleOrdinal(std::wstring& text, const DigitGroups& groups, int group, int mode) {
    const bool one = groups.hundreds[group] == 0 && groups.tens[group] == 0 && groups.units[group] == 1;
    if (!one) {
        text += kCombiningHundreds[groups.hundreds[group]];
        if (groups.tens[group] == 1) {
            text += kCombiningUnits[10 + groups.units[group]];
        } else {
            text += kCombiningTens[groups.tens[group]];
            text += kCombiningUnits[groups.units[group]];
        }
    }
    text += kScaleOrdinals[group].Get(mode);
}

// The units group with its last word as an ordinal.
RussianGroupWords UnitsGroupOrdinal(const DigitGroups& groups, int mode) {
    const int group = DigitGroups::kUnits;
    RussianGroupWords words = RussianGroup(groups, group);
    const int t = groups.tens[group];
    const int u = groups.units[group];
    if (t == 1)
        words.units = kUnitOrdinals[10 + u].Get(mode);
    else if (u != 0)
        words.units = kUnitOrdinals[u].Get(mode);
    else if (t != 0)
        words.tens = kTensOrdinals[t].Get(mode);
    else
        words.hundreds = kHundredsOrdinals[groups.hundreds[group]].Get(mode);
    return words;
}

} // namespace

namespace {

// Room for the words of most ordinals, with their blanks, written at once.
constexpr size_t kOrdinalCapacity = 160;

// The words of a group that are there, one by one.
void AddGroupWords(WordWriter& words, const RussianGroupWords& group) {
    words.Add(group.hundreds);
    words.Add(group.tens);
    words.Add(group.units);
}

// The ordinal of the number in the groups: only the last word is an ordinal;
// a number ending in whole thousands, millions or billions ends in one
// compound ordinal. The genitive of a year takes the word for the year. The
// words are written one blank apart as they come.
CString OrdinalOfGroups(const DigitGroups& groups, int mode) {
    std::wstring text;
    text.reserve(kOrdinalCapacity);
    WordWriter words(text);
    int lowest = DigitGroups::kUnits;
    while (lowest >= 0 && groups.IsZero(lowest))
        --lowest;
    for (int group = 0; group < lowest; ++group) {
        if (groups.IsZero(group)) continue; // writes no word, and no scale
        RussianGroupWords groupWords = RussianGroup(groups, group);
        // The thousands agree in the feminine: "одна тысяча", "две тысячи".
        if (group == DigitGroups::kThousands && groups.tens[group] != 1) {
            if (groups.units[group] == 1) groupWords.units = L"одна";
            if (groups.units[group] == 2) groupWords.units = L"две";
        }
        AddGroupWords(words, groupWords);
        words.AddTrimmed(RussianScaleWord(groups, group));
    }
    if (lowest == DigitGroups::kUnits) {
        AddGroupWords(words, UnitsGroupOrdinal(groups, mode));
    } else if (lowest >= 0) {
        if (!text.empty()) text += L' ';
        AppendScaleOrdinal(text, groups, lowest, mode);
    }
    CString ordinal(std::move(text));
    if (mode == kOrdinalGenitiveYear) ordinal.str() += kYearWord;
    return ordinal;
}

// The nominative endings of an ordinal, hard (первый, второй) and soft
// (третий, третья, третье, третьи).
constexpr std::wstring_view kOrdinalEndings[] = {L"ый", L"ой", L"ая", L"ое", L"ые", L"ий", L"ья", L"ье", L"ьи"};

} // namespace

bool IsOrdinalNumeralWord(std::wstring_view lowerWord) {
    std::wstring word(lowerWord);
    for (wchar_t& ch : word)
        if (ch == L'ё') ch = L'е';
    const auto hasStemOf = [&word](std::wstring_view neuter) {
        if (neuter.size() < 3) return false;
        const std::wstring_view stem = neuter.substr(0, neuter.size() - 2); // without -ое or -ье
        if (!word.starts_with(stem)) return false;
        const std::wstring_view ending = std::wstring_view(word).substr(stem.size());
        for (const std::wstring_view known : kOrdinalEndings)
            if (ending == known) return true;
        return false;
    };
    const std::span<const OrdinalForms> tables[] = {kUnitOrdinals, kTensOrdinals, kHundredsOrdinals, kScaleOrdinals};
    for (const std::span<const OrdinalForms> table : tables)
        for (const OrdinalForms& forms : table)
            if (hasStemOf(forms.neuter)) return true;
    return false;
}

namespace {

constexpr long long kPlacesLimit = 1000000000000LL; // twelve digit places

// The ordinal of a number of the calendar (a day, a year), as
// OrdinalDateInWordsRu writes it from the number's digits.
CString OrdinalOfNumber(long long number, int mode) {
    if (number < 0 || number >= kPlacesLimit) {
        CString digits;
        digits.Format(L"%04lld", number);
        return OrdinalDateInWordsRu(digits, mode);
    }
    DigitGroups groups;
    for (int group = DigitGroups::kUnits; group >= 0; --group, number /= 1000) {
        groups.units[group] = static_cast<int>(number % 10);
        groups.tens[group] = static_cast<int>(number / 10 % 10);
        groups.hundreds[group] = static_cast<int>(number / 100 % 10);
    }
    return OrdinalOfGroups(groups, mode);
}

// The endings of the ordinal of a day by the declension's cases 1 to 6: the
// ordinals of days end in -ое (первое) or -ье (третье) and decline as
// adjectives, in the inanimate accusative. Another case is left to the word
// declension.
constexpr const wchar_t* kDayHardEndings[6] = {L"ое", L"ого", L"ому", L"ое", L"ым", L"ом"};
constexpr const wchar_t* kDaySoftEndings[6] = {L"е", L"его", L"ему", L"е", L"им", L"ем"};

// The ordinal of a day of the month in the case, as DeclineWordKeepCase
// declines it: its ending is put in place at once.
CString DayInCase(int day, int grammaticalCase) {
    CString ordinal = OrdinalOfNumber(day, kOrdinalNeuter);
    std::wstring& text = ordinal.str();
    const std::wstring_view chars(text);
    const bool soft = chars.ends_with(L"ье");
    if (day < 1 || day > 31 || (!soft && !chars.ends_with(L"ое")))
        return DeclineWordKeepCase(std::move(ordinal), grammaticalCase, 0);
    const int folded = FoldDeclensionCase(grammaticalCase);
    if (folded < kDeclNominative || folded > kDeclPrepositional)
        return DeclineWordKeepCase(std::move(ordinal), grammaticalCase, 0);
    text.resize(text.size() - (soft ? 1 : 2));
    text += (soft ? kDaySoftEndings : kDayHardEndings)[folded - kDeclNominative];
    return ordinal;
}

} // namespace

CString OrdinalDateInWordsRu(CString value, int mode) {
    value.Remove(L'"');
    value = JoinDigitGroups(value);
    const int end = FindNumberEnd(value, 0);
    if (end < 0) return CString();
    value = value.Left(end + 1);
    int cut = value.Find(L',');
    if (cut >= 0) value = value.Left(cut);
    cut = value.Find(L'.');
    if (cut >= 0) value = value.Left(cut);
    value.Remove(L' ');

    DigitGroups groups;
    if (ReadDigitGroups(value, groups)) return OrdinalOfGroups(groups, mode);
    if (mode == kOrdinalGenitiveYear) value.str() += kYearWord;
    return value;
}

namespace {

// Dates in words read nothing but the text and the case: those already
// written are kept.
thread_local TextMemo<CString> t_datesInWords;

CString WordDate(CString value, int grammaticalCase) {
    while (value.Find(L"  ") >= 0)
        value.Replace(L"  ", L" ");
    ApplyReplacements(value, kDateInWordsCleanUp);
    double dateValue = 0.0;
    COleDateTime::Parts parts{};
    if (VarDateFromStr(value, &dateValue) != S_OK || !COleDateTime(dateValue).GetParts(parts)) return value;
    const CString day = DayInCase(parts.day, grammaticalCase);
    const CString year = OrdinalOfNumber(parts.year, kOrdinalGenitiveYear);
    const std::wstring_view month = kLocaleMonthNamesGenitive[parts.month - 1];
    CString date;
    std::wstring& text = date.str();
    text.reserve(day.str().size() + month.size() + year.str().size() + 2);
    text.append(day.str()).append(1, L' ').append(month).append(1, L' ').append(year.str());
    return date;
}

} // namespace

CString DateInWords(const CString& value, int grammaticalCase) {
    return t_datesInWords.Get(value.str(), {grammaticalCase}, [&] { return WordDate(value, grammaticalCase); });
}

namespace {

// The date a text to be rewritten names, if any: read from the text alone.
std::optional<double> ReadDateToRewrite(const CString& value) {
    CString text = value;
    text.Remove(L'"');
    ApplyReplacements(text, kFormatDateCleanUp);
    text = StripWeekdayNames(std::move(text));
    double date = 0.0;
    if (VarDateFromStr(text, &date) != S_OK) return std::nullopt;
    return date;
}

CString WriteDate(double date, const CString& pattern) {
    CString result = GetDateFormatW(COleDateTime(date), 0, pattern);
    // The mark of the year keeps to its number; replaced in place, as the
    // written date has room for it.
    constexpr std::wstring_view kYearMark = L" г.";
    constexpr std::wstring_view kBoundYearMark = L"&nbsp;г.";
    std::wstring& text = result.str();
    for (size_t at = text.find(kYearMark); at != std::wstring::npos;
         at = text.find(kYearMark, at + kBoundYearMark.size()))
        text.replace(at, kYearMark.size(), kBoundYearMark);
    return result;
}

// The readings of the texts, and the dates written in each pattern: both
// read nothing but their keys.
thread_local TextMemo<std::optional<double>> t_datesToRewrite;
thread_local TextMemo<CString> t_writtenDates;

} // namespace

CString FormatDate(const CString& value, int code) {
    const std::optional<double> date =
        t_datesToRewrite.Get(value.str(), {}, [&] { return ReadDateToRewrite(value); });
    if (!date) return value;
    const CString pattern = GetDateFormatPattern(code == kFormatLongDate ? 1 : 0);
    int bits[2];
    static_assert(sizeof bits == sizeof(double));
    std::memcpy(bits, &*date, sizeof bits);
    return t_writtenDates.Get(pattern.str(), {bits[0], bits[1]}, [&] { return WriteDate(*date, pattern); });
}
