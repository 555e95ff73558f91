/*
 * Turns numbers and sums of money into English words by two routes. NumberInWordsEn first tries a
 * plain reading, whose digits are worded straight into one buffer; values that reading refuses,
 * and the other modes, go through texts cut from the value and worded by IntegerInWordsEn and
 * DecimalInWordsEn. Both routes draw on the same word tables and the shared MoneyWords, and are
 * meant to give the same words, so a change of wording in one needs its match in the other.
 * IntegerInWordsEn gives the empty text for zero, and its callers build on that.
 */
#include "wording/NumberWordsEn.h"

#include "wording/MoneyWords.h"
#include "wording/NumberDigits.h"
#include "wording/TextHelpers.h"
#include "wording/WordWriter.h"

#include <string>

namespace {

// Units, index 0 to 19.
const wchar_t* const kUnits[20] = {
    L"",         L"one",     L"two",     L"three",     L"four",     L"five",     L"six",
    L"seven",    L"eight",   L"nine",    L"ten",       L"eleven",   L"twelve",   L"thirteen",
    L"fourteen", L"fifteen", L"sixteen", L"seventeen", L"eighteen", L"nineteen",
};

// Tens, index 0 to 9 (a tens digit 1 selects the units 10 to 19 instead).
const wchar_t* const kTens[10] = {
    L"", L"", L"twenty", L"thirty", L"forty", L"fifty", L"sixty", L"seventy", L"eighty", L"ninety",
};

// Hundreds, index 0 to 9.
const wchar_t* const kHundreds[10] = {
    L"",
    L"one hundred",
    L"two hundred",
    L"three hundred",
    L"four hundred",
    L"five hundred",
    L"six hundred",
    L"seven hundred",
    L"eight hundred",
    L"nine hundred",
};

// Scale texts of the billions, millions and thousands groups: the long form
// when the group's deciding digit is not 0, else the short form.
struct ScaleText {
    const wchar_t* longForm;
    const wchar_t* shortForm;
};
// Indexed by group number in IntegerInWordsEn and by scale in AddEnglishWhole, so the order must
// stay billions, millions, thousands. The blanks around the long forms separate words in the
// first; the second adds them trimmed.
const ScaleText kScales[3] = {
    {L" billion ", L""},
    {L" million ", L" "},
    {L" thousand ", L" "},
};

const wchar_t* const kPointWord = L" point ";
const wchar_t* const kZeroWord = L"zero ";
const wchar_t* const kNoughtWord = L"nought";
const wchar_t* const kAndWord = L" and ";

// The two parts stay apart because IntegerInWordsEn spaces the last group itself; Joined puts a
// blank between them only when both are present.
struct GroupText {
    CString hundreds;
    CString pair;
    CString Joined() const { return hundreds + (!hundreds.IsEmpty() && !pair.IsEmpty() ? L" " : L"") + pair; }
};

// For 21 the tens and units words join as "twenty-one". For 15 the tens entry is empty and the
// units come from index 15, so no hyphen appears. A zero group leaves both parts empty.
GroupText EnglishGroup(const DigitGroups& groups, int group) {
    GroupText text;
    text.hundreds = kHundreds[groups.hundreds[group]];
    const int t = groups.tens[group];
    const CString tens = kTens[t];
    const CString units = t == 1 ? kUnits[10 + groups.units[group]] : kUnits[groups.units[group]];
    text.pair = tens + (!tens.IsEmpty() && !units.IsEmpty() ? L"-" : L"") + units;
    return text;
}

} // namespace

CString IntegerInWordsEn(CString value) {
    DigitGroups groups;
    // A text that can't be split into groups comes back trimmed but otherwise as it was.
    if (!ReadDigitGroups(value, groups)) return value.Trim();
    const GroupText last = EnglishGroup(groups, DigitGroups::kUnits);
    const bool lastGroupPresent = !last.hundreds.IsEmpty() || !last.pair.IsEmpty();

    CString q;
    bool anyLongScale = false;
    for (int group = DigitGroups::kBillions; group < DigitGroups::kUnits; ++group) {
        q += EnglishGroup(groups, group).Joined();
        // A scale takes its long form when any digit of its group is not 0.
        const bool isLong = !groups.IsZero(group);
        q += isLong ? kScales[group].longForm : kScales[group].shortForm;
        if (isLong) {
            anyLongScale = true;
            if (lastGroupPresent) {
                q.TrimRight();
                q += L" ";
            }
        }
    }
    q += last.hundreds;
    if (!last.pair.IsEmpty()) {
        // A blank is needed only if something stands before the pair: 21 gets none, 121 and 1021
        // do.
        if (!last.hundreds.IsEmpty() || anyLongScale) q += L" ";
        q += last.pair;
    }
    q.TrimLeft();
    q.TrimRight();
    // Zero groups leave blanks behind: 1000005 has three before "five" at this point, from the
    // millions scale, the empty thousands group and the pair.
    CollapseBlanks(q);
    return q;
}

CString DecimalInWordsEn(CString digits) {
    CString text;
    for (int i = 0; i < digits.GetLength(); ++i) {
        const wchar_t ch = digits.GetAt(i);
        // Zero needs its own word here, since IntegerInWordsEn would give the empty text and "05"
        // would lose its first digit.
        text += ch == L'0' ? CString(kZeroWord) : IntegerInWordsEn(CString(ch)) + L" ";
    }
    text.TrimLeft();
    text.TrimRight();
    return text.IsEmpty() ? CString() : kPointWord + text;
}

namespace {

// A group of three digits (1 to 999) in words: "one hundred twenty-one".
void AddEnglishGroup(WordWriter& words, int group) {
    // Empty table entries go to Add as well, so even spacing depends on Add putting in nothing for
    // them.
    const int tens = group / 10 % 10;
    const int units = group % 10;
    words.Add(kHundreds[group / 100]);
    if (tens == 1) {
        words.Add(kUnits[10 + units]);
    } else if (tens != 0 && units != 0) {
        std::wstring pair = kTens[tens];
        pair += L'-';
        pair += kUnits[units];
        words.Add(pair);
    } else {
        words.Add(kTens[tens]);
        words.Add(kUnits[units]);
    }
}

// A whole number from 1 to 999,999,999,999 in words, as IntegerInWordsEn
// writes it.
void AddEnglishWhole(WordWriter& words, long long number) {
    // Takes the number without its sign, which the caller writes. For 1002000 the groups are 0, 1
    // and 2, giving "one million two thousand"; zero groups write no scale word, and the rest of 0
    // adds nothing.
    constexpr long long kScaleOf[3] = {1000000000, 1000000, 1000};
    for (int scale = 0; scale < 3; ++scale) {
        const int group = static_cast<int>(number / kScaleOf[scale] % 1000);
        if (group == 0) continue;
        AddEnglishGroup(words, group);
        words.AddTrimmed(kScales[scale].longForm);
    }
    if (number % 1000 != 0) AddEnglishGroup(words, static_cast<int>(number % 1000));
}

// A plain number (mode kEnglishNumber) or sum (kEnglishMoney) in words,
// straight from its digits: the same words as the general reading below.
CString PlainNumberWordsEn(const PlainNumber& number, int mode) {
    // The writer fills this buffer, so it may be moved out only after the last Add.
    std::wstring text;
    text.reserve(128);
    WordWriter words(text);
    if (number.negative) words.Add(L"minus"); // never before zero: the reader refuses "-0"
    if (mode == kEnglishNumber) {
        // A plain 0 without a fraction adds no word and gives the empty text, as IntegerInWordsEn
        // does.
        if (number.whole != 0) AddEnglishWhole(words, number.whole);
        if (number.fraction != 0) {
            if (number.whole == 0) words.Add(kNoughtWord);
            words.AddTrimmed(kPointWord);
            // Each digit as it stands: "05" is "zero five".
            const int digits[2] = {number.fractionDigits == 2 ? number.fraction / 10 : number.fraction,
                                   number.fraction % 10};
            for (int i = 0; i < number.fractionDigits; ++i)
                words.AddTrimmed(digits[i] == 0 ? kZeroWord : kUnits[digits[i]]);
        }
        return CString(std::move(text));
    }
    // A single fraction digit counts tens of kopecks: 2.5 is 50 kopecks, while 2.05 is 5.
    const int kopecks = number.fractionDigits == 1 ? number.fraction * 10 : number.fraction;
    // Roubles are left out when there are only kopecks, but a sum of nothing still needs "zero"
    // and its unit.
    if (number.whole != 0 || kopecks == 0) {
        if (number.whole == 0) words.Add(L"zero");
        else AddEnglishWhole(words, number.whole);
        // Only 1 without a sign takes the singular unit; 21 and minus 1 take the plural.
        const bool one = number.whole == 1 && !number.negative;
        words.Add((one ? MoneyWords.m_strUnitOneEn : MoneyWords.m_strUnitManyEn).str());
        if (kopecks != 0) words.AddTrimmed(kAndWord);
    }
    if (kopecks != 0) {
        AddEnglishGroup(words, kopecks);
        words.Add((kopecks == 1 ? MoneyWords.m_strSubunitOneEn : MoneyWords.m_strSubunitManyEn).str());
    }
    return CString(std::move(text));
}

} // namespace

CString NumberInWordsEn(CString value, int mode) {
    PlainNumber plain;
    if ((mode == kEnglishNumber || mode == kEnglishMoney) && ReadPlainNumber(value, plain))
        return PlainNumberWordsEn(plain, mode);
    // A number and a sum are worded from the number their figure shows.
    const bool figure = mode == kEnglishNumber || mode == kEnglishMoney;
    const LeadingNumber number = figure ? ReadLeadingFigure(value) : ReadLeadingNumber(value);
    if (!number.found) return CString();
    CString integer;
    CString fraction;
    if (figure)
        SplitFigure(number.number, integer, fraction);
    else {
        fraction = GetFractionPart(number.number);
        integer = GetIntegerPart(number.number);
    }

    // Only tests whether the number can be worded; the groups are not used. Without it, a number
    // too long for words would come back as digits with "point" or a unit word added behind.
    DigitGroups probe;
    if (!ReadDigitGroups(mode == kEnglishIntegerText ? number.number : integer, probe))
        return number.text + (mode == kEnglishNumber ? number.rest : CString());

    // The tail holds what follows the whole part and brings its own leading blank when a whole
    // part stands before it.
    CString tail;
    switch (mode) {
    case kEnglishNumber:
        if (FractionCounts(fraction))
            tail = (IntegerIsZero(integer) ? kNoughtWord : L"") + DecimalInWordsEn(fraction);
        tail += number.rest;
        break;
    case kEnglishIntegerText:
        // Here the whole number text is worded, not just its integer part, which is why the probe
        // above tested that text.
        integer = number.number;
        break;
    case kEnglishMoney: {
        const CString& unit = integer == L"1" ? MoneyWords.m_strUnitOneEn : MoneyWords.m_strUnitManyEn;
        const CString kopecks = NormalizeKopecks(fraction);
        const CString& subunit =
            kopecks == L"01" ? MoneyWords.m_strSubunitOneEn : MoneyWords.m_strSubunitManyEn;
        if (kopecks != L"0" && kopecks != L"00") {
            const CString words = IntegerInWordsEn(kopecks) + L" " + subunit;
            // With no roubles the kopecks stand alone, without unit or "and"; otherwise 2 and
            // kopecks "01" give "two", the plural unit, "and one" and the singular subunit.
            tail = IntegerIsZero(integer) ? words : L" " + unit + kAndWord + words;
        } else {
            tail = L" " + unit;
        }
        break;
    }
    default:
        if (FractionCounts(fraction)) tail = fraction;
        break;
    }
    // Empty for zero, so the tail alone supplies "nought point five" or a sum of kopecks.
    CString whole = IntegerInWordsEn(integer);
    // A sum of nothing is "zero roubles", never the bare unit word; a negative
    // number or sum keeps its sign in words.
    if (mode == kEnglishMoney && whole.IsEmpty() && !FractionCounts(NormalizeKopecks(fraction))) whole = L"zero";
    CString text = whole + tail;
    if ((mode == kEnglishNumber || mode == kEnglishMoney) && IsNegativeNumber(number.number) && !whole.IsEmpty())
        text = L"minus " + text;
    return text;
}
