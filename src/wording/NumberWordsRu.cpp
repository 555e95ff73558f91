#include "wording/NumberWordsRu.h"

#include "platform/TextMemo.h"
#include "platform/TextReplacement.h"
#include "wording/DateWords.h"
#include "wording/CommandCodes.h"
#include "wording/MoneyWords.h"
#include "wording/NumberWordsEn.h"
#include "wording/TextHelpers.h"
#include "wording/WordWriter.h"

#include <iterator>
#include <string>
#include <string_view>

namespace {

// Units, index 0 to 19.
constexpr std::wstring_view kUnits[20] = {
    L"",           L"один",        L"два",        L"три",          L"четыре",
    L"пять",       L"шесть",       L"семь",       L"восемь",       L"девять",
    L"десять",     L"одиннадцать", L"двенадцать", L"тринадцать",   L"четырнадцать",
    L"пятнадцать", L"шестнадцать", L"семнадцать", L"восемнадцать", L"девятнадцать",
};

// Tens, index 0 to 9 (a tens digit 1 selects the units 10 to 19 instead).
constexpr std::wstring_view kTens[10] = {
    L"",          L"",           L"двадцать",  L"тридцать",    L"сорок",
    L"пятьдесят", L"шестьдесят", L"семьдесят", L"восемьдесят", L"девяносто",
};

// Hundreds, index 0 to 9.
constexpr std::wstring_view kHundreds[10] = {
    L"",        L"сто",      L"двести",  L"триста",    L"четыреста",
    L"пятьсот", L"шестьсот", L"семьсот", L"восемьсот", L"девятьсот",
};

// Scale words of the billions, millions and thousands groups.
struct ScaleWords {
    const wchar_t* one;
    const wchar_t* few;
    const wchar_t* many;
    const wchar_t* allZero;
};
const ScaleWords kScales[3] = {
    {L" миллиард ", L" миллиарда ", L" миллиардов ", L""},
    {L" миллион ", L" миллиона ", L" миллионов ", L" "},
    {L" тысяча ", L" тысячи ", L" тысяч ", L" "},
};

const TextReplacement kThousandsFixUps[] = {
    {L"один тысяча", L"одна тысяча"},
    {L"два тысячи", L"две тысячи"},
};

// Decimal words and their agreement, applied in this order.
const wchar_t* const kWholeWord = L" целых ";
const wchar_t* const kTenthsWord = L" десятых";
const wchar_t* const kHundredthsWord = L" сотых";
// A negative number keeps its sign in words; a sum of nothing is "ноль рублей",
// never the bare unit word.
const wchar_t* const kMinusWord = L"минус ";
const wchar_t* const kZeroWord = L"ноль";

const TextReplacement kDecimalFixUps[] = {
    {L"один целых", L"одна целая"}, {L"два целых", L"две целых"},       {L"один сотых", L"одна сотая"},
    {L"два сотых", L"две сотых"},   {L"один десятых", L"одна десятая"}, {L"два десятых", L"две десятых"},
};

// Agreement of a number word with the unit words of MoneyWords: the word in
// front, and the form that replaces the "many" form after it.
struct UnitAgreement {
    const wchar_t* number;
    const wchar_t* agreedNumber;
    CString CMoneyWords::*form;
};
const UnitAgreement kUnitAgreement[] = {
    {L"один ", L"один ", &CMoneyWords::m_strUnitOne},
    {L"два ", L"два ", &CMoneyWords::m_strUnitFew},
    {L"три ", L"три ", &CMoneyWords::m_strUnitFew},
    {L"четыре ", L"четыре ", &CMoneyWords::m_strUnitFew},
};
const UnitAgreement kSubunitAgreement[] = {
    {L"один ", L"одна ", &CMoneyWords::m_strSubunitOne},
    {L"два ", L"две ", &CMoneyWords::m_strSubunitFew},
    {L"три ", L"три ", &CMoneyWords::m_strSubunitFew},
    {L"четыре ", L"четыре ", &CMoneyWords::m_strSubunitFew},
};

void ApplyAgreement(CString& text, const UnitAgreement (&table)[4], const CString& many) {
    for (const UnitAgreement& row : table)
        if (text.Find(row.number) >= 0)
            text.Replace(CString(row.number) + many, CString(row.agreedNumber) + MoneyWords.*row.form);
}

// The form of a word after a number, by the tens and units digit of the
// number's last group: "один рубль", "два рубля", "пять рублей", "одиннадцать рублей".
enum class WordForm { One, Few, Many };
WordForm FormAfter(int tens, int units) {
    if (tens == 1) return WordForm::Many;
    if (units == 1) return WordForm::One;
    if (units >= 2 && units <= 4) return WordForm::Few;
    return WordForm::Many;
}

CString DecimalWords(const CString& value, int mode);

// Numbers in words read nothing but their text and mode, and sums the unit
// words of MoneyWords: those already written are kept, and dropped when the
// unit words are no longer the ones they were written with.
class DecimalWordsMemo {
public:
    CString Get(const CString& value, int mode) {
        if (!SameUnitWords()) {
            m_memo.Clear();
            for (size_t i = 0; i < std::size(kUnitWords); ++i) m_unitWords[i] = MoneyWords.*kUnitWords[i];
        }
        return m_memo.Get(value.str(), {mode}, [&] { return DecimalWords(value, mode); });
    }

private:
    static constexpr CString CMoneyWords::*kUnitWords[] = {
        &CMoneyWords::m_strUnitOne,    &CMoneyWords::m_strUnitMany,    &CMoneyWords::m_strUnitFew,
        &CMoneyWords::m_strSubunitOne, &CMoneyWords::m_strSubunitMany, &CMoneyWords::m_strSubunitFew,
    };

    bool SameUnitWords() const {
        for (size_t i = 0; i < std::size(kUnitWords); ++i)
            if (m_unitWords[i] != MoneyWords.*kUnitWords[i]) return false;
        return true;
    }

    TextMemo<CString> m_memo;
    CString m_unitWords[std::size(kUnitWords)];
};

thread_local DecimalWordsMemo t_decimalWords;

} // namespace

RussianGroupWords RussianGroup(const DigitGroups& groups, int group) {
    RussianGroupWords words;
    words.hundreds = kHundreds[groups.hundreds[group]];
    if (groups.tens[group] == 1) {
        words.units = kUnits[10 + groups.units[group]];
    } else {
        words.tens = kTens[groups.tens[group]];
        words.units = kUnits[groups.units[group]];
    }
    return words;
}

const wchar_t* RussianScaleWord(const DigitGroups& groups, int group) {
    const ScaleWords& scale = kScales[group];
    if (groups.IsZero(group)) return scale.allZero;
    switch (FormAfter(groups.tens[group], groups.units[group])) {
    case WordForm::One: return scale.one;
    case WordForm::Few: return scale.few;
    default: return scale.many;
    }
}

CString RussianLeadingGroups(const DigitGroups& groups, int endGroup) {
    CString text;
    AppendRussianLeadingGroups(text, groups, endGroup);
    return text;
}

void AppendRussianLeadingGroups(CString& text, const DigitGroups& groups, int endGroup) {
    for (int group = 0; group < endGroup && group < DigitGroups::kUnits; ++group) {
        RussianGroup(groups, group).AppendTo(text);
        text += RussianScaleWord(groups, group);
    }
}

void ApplyThousandsAgreement(CString& text) {
    ApplyReplacements(text, kThousandsFixUps);
}

CString IntegerInWordsRu(CString value) {
    DigitGroups groups;
    if (!ReadDigitGroups(value, groups)) return value.Trim();
    CString text = RussianLeadingGroups(groups, DigitGroups::kUnits);
    RussianGroup(groups, DigitGroups::kUnits).AppendTo(text);
    ApplyThousandsAgreement(text);
    text.TrimLeft();
    text.TrimRight();
    CollapseBlanks(text);
    return text;
}

namespace {

// A group of three digits (1 to 999) in words; feminine writes "одна" and
// "две" for its units, as before "тысяча", "копейка" or "целая".
void AddRussianGroup(WordWriter& words, int group, bool feminine) {
    const int tens = group / 10 % 10;
    const int units = group % 10;
    words.Add(kHundreds[group / 100]);
    if (tens == 1) {
        words.Add(kUnits[10 + units]);
        return;
    }
    words.Add(kTens[tens]);
    if (feminine && units == 1) words.Add(L"одна");
    else if (feminine && units == 2) words.Add(L"две");
    else words.Add(kUnits[units]);
}

// A whole number from 1 to 999,999,999,999 in words; feminine as for
// AddRussianGroup, for the last group.
void AddRussianWhole(WordWriter& words, long long number, bool feminine) {
    constexpr long long kScaleOf[3] = {1000000000, 1000000, 1000};
    for (int scale = 0; scale < 3; ++scale) {
        const int group = static_cast<int>(number / kScaleOf[scale] % 1000);
        if (group == 0) continue;
        AddRussianGroup(words, group, scale == 2); // "одна тысяча", "две тысячи"
        const ScaleWords& scaleWords = kScales[scale];
        const WordForm form = FormAfter(group / 10 % 10, group % 10);
        words.AddTrimmed(form == WordForm::One ? scaleWords.one : form == WordForm::Few ? scaleWords.few : scaleWords.many);
    }
    if (number % 1000 != 0) AddRussianGroup(words, static_cast<int>(number % 1000), feminine);
}

WordForm FormAfter(long long number) { return FormAfter(static_cast<int>(number / 10 % 10), static_cast<int>(number % 10)); }

const CString& UnitWord(WordForm form, const CString& one, const CString& few, const CString& many) {
    return form == WordForm::One ? one : form == WordForm::Few ? few : many;
}

// A plain number in words, straight from its digits: the same words as
// DecimalWords writes for it, without the memo and the temporary texts.
CString PlainNumberWords(const PlainNumber& number, int mode) {
    std::wstring text;
    text.reserve(128);
    WordWriter words(text);
    if (number.negative) words.Add(L"минус"); // never before zero: the reader refuses "-0"

    if (mode == 0) {
        const bool fraction = number.fraction != 0;
        if (number.whole == 0 && !fraction) words.Add(kZeroWord);
        if (number.whole != 0) {
            AddRussianWhole(words, number.whole, fraction);
            if (fraction) words.Add(FormAfter(number.whole) == WordForm::One ? L"целая" : L"целых");
        }
        if (fraction) {
            AddRussianGroup(words, number.fraction, true);
            const bool one = FormAfter(number.fraction) == WordForm::One;
            if (number.fractionDigits == 1) words.Add(one ? L"десятая" : L"десятых");
            else words.Add(one ? L"сотая" : L"сотых");
        }
        return CString(std::move(text));
    }

    const int kopecks = number.fractionDigits == 1 ? number.fraction * 10 : number.fraction;
    if (number.whole != 0 || kopecks == 0) {
        if (number.whole == 0) words.Add(kZeroWord);
        else AddRussianWhole(words, number.whole, false);
        words.Add(UnitWord(FormAfter(number.whole), MoneyWords.m_strUnitOne, MoneyWords.m_strUnitFew,
                           MoneyWords.m_strUnitMany)
                      .str());
    }
    if (kopecks != 0) {
        AddRussianGroup(words, kopecks, true);
        words.Add(UnitWord(FormAfter(kopecks), MoneyWords.m_strSubunitOne, MoneyWords.m_strSubunitFew,
                           MoneyWords.m_strSubunitMany)
                      .str());
    }
    return CString(std::move(text));
}

} // namespace

CString DecimalInWordsRu(const CString& value, int mode) {
    // Plain numbers, most values, are worded straight from their digits; a
    // sum so only while the unit words are the built-in ones, whose agreement
    // the direct wording knows.
    PlainNumber number;
    if ((mode == 0 || (mode == 1 && HasBuiltInRussianUnitWords())) && ReadPlainNumber(value, number))
        return PlainNumberWords(number, mode);
    return t_decimalWords.Get(value, mode);
}

namespace {

CString DecimalWords(const CString& value, int mode) {
    // A number and a sum are worded from the number their figure shows.
    const LeadingNumber number = ReadLeadingFigure(value);
    if (!number.found) return CString();
    CString integer;
    CString fraction;
    SplitFigure(number.number, integer, fraction);
    const CString rest = mode == 0 ? number.rest : CString();

    DigitGroups probe;
    if (!ReadDigitGroups(integer, probe)) return number.text + rest;

    CString text;
    if (mode == 0) {
        CString tail;
        if (FractionCounts(fraction)) {
            const CString words = IntegerInWordsRu(fraction);
            const CString unit = fraction.GetLength() == 1 ? kTenthsWord : kHundredthsWord;
            tail = IntegerIsZero(integer) ? words + unit : kWholeWord + words + unit;
        }
        text = IntegerInWordsRu(integer) + tail;
        ApplyReplacements(text, kDecimalFixUps);
        if (IsNegativeNumber(number.number) && !text.IsEmpty()) text = kMinusWord + text;
        // The digit 0 reads as a word; only a value without a number is empty.
        if (text.IsEmpty()) text = kZeroWord;
        return text + rest;
    }

    if (fraction.GetLength() == 1) fraction += L"0";
    CString tail;
    if (FractionCounts(fraction)) {
        const CString kopecks = IntegerInWordsRu(fraction);
        tail = IntegerIsZero(integer)
                   ? kopecks + L" " + MoneyWords.m_strSubunitMany
                   : L" " + MoneyWords.m_strUnitMany + L" " + kopecks + L" " + MoneyWords.m_strSubunitMany;
    } else {
        tail = L" " + MoneyWords.m_strUnitMany;
    }
    CString whole = IntegerInWordsRu(integer);
    if (whole.IsEmpty() && !FractionCounts(fraction)) whole = kZeroWord;
    text = whole + tail;
    if (IsNegativeNumber(number.number)) text = kMinusWord + text;
    ApplyAgreement(text, kUnitAgreement, MoneyWords.m_strUnitMany);
    if (text.Find(MoneyWords.m_strSubunitMany) >= 0)
        ApplyAgreement(text, kSubunitAgreement, MoneyWords.m_strSubunitMany);
    return text;
}

} // namespace

CString NumberInWords(CString value, int kind, bool russian) {
    if (kind == kKindDate) {
        // A date is worded by its day: the text up to its first blank.
        const int blank = value.Find(L' ');
        if (blank >= 0) value = value.Left(blank + 1);
        return OrdinalDateInWordsRu(value, kOrdinalNeuter);
    }
    return russian ? DecimalInWordsRu(value, 0) : NumberInWordsEn(value, 0);
}
