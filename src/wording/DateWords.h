// Russian ordinals of days and years, dates in words, and dates rewritten in
// the user's long or short date pattern.
#pragma once

#include "platform/CString.h"
#include "wording/CommandCodes.h"

#include <string_view>

// The modes of OrdinalDateInWordsRu.
enum : int {
    kOrdinalNeuter = 1,       // neuter nominative: "первое"
    kOrdinalGenitiveYear = 2, // genitive followed by " года": "первого года"
};

// Whether a lower-case word is an ordinal numeral in the nominative, any
// gender or number (третий, сороковая, сотые, тысячный).
bool IsOrdinalNumeralWord(std::wstring_view lowerWord);

// The Russian ordinal of the integer at the start of the value.
CString OrdinalDateInWordsRu(CString value, int mode);

// The date in words with the day ordinal in the grammatical case `grammaticalCase`:
// "первое февраля две тысячи  двадцать первого года". A text that is no
// date comes back cleaned of its date marks.
CString DateInWords(const CString& value, int grammaticalCase);

// The date in the user's long pattern (kFormatLongDate) or short pattern (any other
// code). A text that is no date comes back unchanged.
CString FormatDate(const CString& value, int code);
