// Unit words that agree with a number written in digits (1 день, 3 дня,
// 5 дней) and with the grammatical case of the sentence, and the Russian
// plural category of such a number.
#pragma once

#include "platform/CString.h"

// Plural categories.
enum PluralCategory { kPluralOne = 0, kPluralFew = 1, kPluralMany = 2 };

// The category by the last character of the text and the one before it:
// 1, 21, 101 one; 2 to 4, 22 ... few; everything else many (0, 11 to 14,
// numbers with a fraction, a number followed by a blank, any other text).
int GetPluralCategory(CString text);

// The unit keyword (ЧАС, ДЕНЬ, БАНКОВСКИЙДЕНЬ, КАЛЕНДАРНЫЙДЕНЬ, РАБОЧИЙДЕНЬ,
// СУТКИ, НЕДЕЛЯ, МЕСЯЦ, ГОД, ПРОЦЕНТ, РУБЛЬ, КОПЕЙКА; in any letter case) in
// the form that agrees with the number and the case (1 nominative,
// 2 genitive, 3 dative, 4 accusative, 6 instrumental, 7 prepositional; any
// other code the nominative). After a number with a fraction the unit is in
// the genitive singular (1,5 часа). Another unit comes back upper-cased.
CString FormatUnitWord(CString unit, CString number, int nCase);
// Whether the word is one of the unit keywords FormatUnitWord has forms for.
bool IsUnitKeyword(CString unit);
