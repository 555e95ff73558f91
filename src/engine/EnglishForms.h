// English forms of values: ordinal suffixes, ordinals in words (a CParser
// member), title case and the pronouns of a referent (a CParser member).
#pragma once

#include "platform/CString.h"

// The integer part of the leading number followed by its English suffix
// ("21st", "11th"); empty when there is no number or it is zero.
CString EnglishOrdinalSuffix(CString value);

// "The Lord of the Rings": every word capitalised except the small words
// (and, of, or, to, a, an, the) after the first; a leading quote is kept.
CString EnglishTitleCase(CString text);
