// The declension routines that DeclineWord hands a word to, one per length
// class and final letter. Each takes its word (trimmed, lower case), the
// engine's case 1 to 6 and DeclineWord's gender and animacy places. When one
// of its rules fits it writes the rule's gender (and, for nouns, animacy) and
// returns the form for the case; when none fits it returns the word
// unchanged and touches neither output.
//
// The long-word routines (five or more letters) also take a scratch place
// that they never read or write. They accept case 0 as well: the plural
// routines probe singular ones with it and get the stem back, with gender and
// animacy written as for any other case.
#pragma once

#include "platform/CString.h"

using ShortWordRoutine = CString (*)(CString word, int nCase, unsigned* pGender, int* pAnimate);
using LongWordRoutine = CString (*)(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch);

// Two and three letters.
CString DeclineTwoLetterWord(CString word, int nCase, unsigned* pGender, int* pAnimate);
CString DeclineThreeLetterA(CString word, int nCase, unsigned* pGender, int* pAnimate);
CString DeclineThreeLetterI(CString word, int nCase, unsigned* pGender, int* pAnimate);
CString DeclineThreeLetterY(CString word, int nCase, unsigned* pGender, int* pAnimate);
CString DeclineThreeLetterWord(CString word, int nCase, unsigned* pGender, int* pAnimate);

// Four letters, by the last letter; DeclineFourLetterWord takes every other last character.
CString DeclineFourLetterA(CString word, int nCase, unsigned* pGender, int* pAnimate); // а
CString DeclineFourLetterB(CString word, int nCase, unsigned* pGender, int* pAnimate); // б
CString DeclineFourLetterV(CString word, int nCase, unsigned* pGender, int* pAnimate); // в
CString DeclineFourLetterG(CString word, int nCase, unsigned* pGender, int* pAnimate); // г
CString DeclineFourLetterD(CString word, int nCase, unsigned* pGender, int* pAnimate); // д
CString DeclineFourLetterE(CString word, int nCase, unsigned* pGender, int* pAnimate); // е
CString DeclineFourLetterZ(CString word, int nCase, unsigned* pGender, int* pAnimate); // з
CString DeclineFourLetterI(CString word, int nCase, unsigned* pGender, int* pAnimate); // и
CString DeclineFourLetterJ(CString word, int nCase, unsigned* pGender, int* pAnimate); // й
CString DeclineFourLetterK(CString word, int nCase, unsigned* pGender, int* pAnimate); // к
CString DeclineFourLetterL(CString word, int nCase, unsigned* pGender, int* pAnimate); // л
CString DeclineFourLetterM(CString word, int nCase, unsigned* pGender, int* pAnimate); // м
CString DeclineFourLetterN(CString word, int nCase, unsigned* pGender, int* pAnimate); // н
CString DeclineFourLetterO(CString word, int nCase, unsigned* pGender, int* pAnimate); // о
CString DeclineFourLetterP(CString word, int nCase, unsigned* pGender, int* pAnimate); // п
CString DeclineFourLetterR(CString word, int nCase, unsigned* pGender, int* pAnimate); // р
CString DeclineFourLetterS(CString word, int nCase, unsigned* pGender, int* pAnimate); // с
CString DeclineFourLetterT(CString word, int nCase, unsigned* pGender, int* pAnimate); // т
CString DeclineFourLetterY(CString word, int nCase, unsigned* pGender, int* pAnimate); // ы
CString DeclineFourLetterSoft(CString word, int nCase, unsigned* pGender, int* pAnimate); // ь
CString DeclineFourLetterYa(CString word, int nCase, unsigned* pGender, int* pAnimate); // я
CString DeclineFourLetterWord(CString word, int nCase, unsigned* pGender, int* pAnimate);

// Five or more letters ending in a consonant.
CString DeclineLongB(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // б
CString DeclineLongV(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // в
CString DeclineLongG(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // г
CString DeclineLongD(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // д
CString DeclineLongZh(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // ж
CString DeclineLongZ(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // з
CString DeclineLongJ(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // й
CString DeclineLongK(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // к
CString DeclineLongL(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // л
CString DeclineLongM(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // м
CString DeclineLongN(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // н
CString DeclineLongP(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // п
CString DeclineLongR(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // р
CString DeclineLongS(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // с
CString DeclineLongT(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // т
CString DeclineLongF(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // ф
CString DeclineLongKh(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // х
CString DeclineLongTs(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // ц
CString DeclineLongCh(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // ч
CString DeclineLongSh(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // ш
CString DeclineLongShch(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // щ

// Five or more letters ending in a vowel or ь.
CString DeclineLongA(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // а
CString DeclineLongE(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // е
CString DeclineLongI(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // и
CString DeclineLongO(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // о
CString DeclineLongY(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // ы
CString DeclineLongSoft(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // ь
CString DeclineLongYa(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch); // я
// Plurals in -ки, handed on by DeclineLongI.
CString DeclineLongKi(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch);
