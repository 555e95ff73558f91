// Russian cardinal numbers, decimal numbers and sums of money in words.
// The words keep the blanks of their construction: runs of two or three
// blanks are part of the output (the HTML view shows them as one).
#pragma once

#include "platform/CString.h"
#include "wording/NumberDigits.h"

#include <string_view>

// The cardinal words of a text of digits (101 gives "сто  один"); the empty
// text for zero; a number of more than twelve digits stays in digits.
CString IntegerInWordsRu(CString value);

// The number at the start of the value in words: mode 0 a number with
// "целых", "десятых" and "сотых", mode 1 a sum of roubles and kopecks.
// A number goes on with the words that follow it in the value (mode 0);
// a sum is followed by its own unit words instead.
CString DecimalInWordsRu(const CString& value, int mode);

// The number-in-words format: the day ordinal for a date value
// (kind kKindDate of wording/CommandCodes.h), else the Russian or the English number words.
CString NumberInWords(CString value, int kind, bool russian);

// The pieces of the cardinal construction, shared with the ordinals.
// The words are kept with their lengths.
struct RussianGroupWords {
    std::wstring_view hundreds;
    std::wstring_view tens;
    std::wstring_view units;
    // hundreds, one blank, tens, one blank, units: always two blanks.
    void AppendTo(CString& text) const {
        text.str().append(hundreds).append(1, L' ').append(tens).append(1, L' ').append(units);
    }
    CString Joined() const {
        CString text;
        AppendTo(text);
        return text;
    }
};
RussianGroupWords RussianGroup(const DigitGroups& groups, int group);
// Scale word after the billions, millions or thousands group.
const wchar_t* RussianScaleWord(const DigitGroups& groups, int group);
// Groups before `endGroup`, each followed by its scale word.
CString RussianLeadingGroups(const DigitGroups& groups, int endGroup);
// The same words appended to the text.
void AppendRussianLeadingGroups(CString& text, const DigitGroups& groups, int endGroup);
// The feminine agreement of the thousands ("одна тысяча", "две тысячи").
void ApplyThousandsAgreement(CString& text);
