// A counting numeral with the noun it counts, the kind of phrase in which the
// numeral rules the noun's form (двух экземпляров, пяти рабочим дням, обоих
// свидетелей), and the rest of a phrase as the phrase declension declines it.
#pragma once

#include "platform/CString.h"

namespace phrase_words {

// The text declined when it starts with a counting numeral and the noun it
// counts; false when it starts otherwise.
bool DeclineCounted(const CString& text, int nCase, CString* result);

// The text declined when it starts with a decimal in words (три целых две
// десятых): every numeral and every fraction word takes the case, the words
// behind them stay; false when it starts otherwise.
bool DeclineDecimalInWords(const CString& text, int nCase, CString* result);

// The text declined when it starts with a figure and words behind it: an
// ordinal in figures takes the case ending and its noun declines (2-й
// квартал: 2-го квартала), and a number in figures counts its noun as the
// numeral in words would (4 экземпляра: 4 экземпляров; 21 день: 21 дня);
// false when it starts otherwise.
bool DeclineFigureWithWords(const CString& text, int nCase, CString* result);

// The rest of a phrase declined by the kinds of phrases in their order (the
// phrase declension's own step behind the clean-up and the city prefix).
CString DeclinePhraseRest(CString text, int nMode, int nGender, int nCase, int nAnimate);

} // namespace phrase_words
