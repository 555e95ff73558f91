// The one entry into the declension engine: puts one Russian word into one
// grammatical case and reports its gender and, for nouns, its animacy.
#pragma once

#include "platform/CString.h"

// GenderCode, written through the gender place of DeclineWord.
enum GenderCode : unsigned { GenderMasculine = 1, GenderFeminine = 2, GenderNeuter = 3, GenderPlural = 4 };

// The process-wide int that callers pass as the sink of DeclineWord and as the
// scratch place of the long-word routines. Nothing reads it.
extern int g_nDeclineSink;

// word: the word; the function works on its own copy.
// nCase: the caller's case code: 0 none, 1 nominative, 2 genitive, 3 dative,
//   4 accusative, 6 instrumental, 7 prepositional. It is folded into the
//   engine's 1 to 6: a code above 4 becomes one less, a code of 4 or less at
//   least 1 (so 0 and negative codes give the nominative, 5 the accusative).
// pGender: out, the GenderCode of the rule that fitted.
// pAnimate: in, any value but 0 asks adjectives, possessives and pronouns for
//   the animate accusative; out, a noun rule writes 1 or 0.
// pSink: neither read nor written.
// Returns the declined word; when no rule fits, the trimmed word, with
// neither output touched.
CString DeclineWord(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pSink);

// The caller's case code folded into the engine's 1 to 6.
int FoldDeclensionCase(int nCase);
