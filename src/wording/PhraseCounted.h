// A counting numeral with the noun it counts, the kind of phrase in which the
// numeral rules the noun's form (двух экземпляров, пяти рабочим дням, обоих
// свидетелей), and the rest of a phrase as the phrase declension declines it.
#pragma once

#include "platform/CString.h"

namespace phrase_words {

// The text declined when it starts with a counting numeral and the noun it
// counts; false when it starts otherwise.
bool DeclineCounted(const CString& text, int nCase, CString* result);

// The rest of a phrase declined by the kinds of phrases in their order (the
// phrase declension's own step behind the clean-up and the city prefix).
CString DeclinePhraseRest(CString text, int nMode, int nGender, int nCase, int nAnimate);

} // namespace phrase_words
