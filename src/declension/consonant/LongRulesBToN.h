// The rule tables of the long-word routines for the final letters б в г д ж з
// й к л м н, each read once into a LongWordRules (see LongWordRules.h).
//
// These routines are also probed by the plural routines with stems of four
// letters; a word shorter than that is refused with CInvalidArgException
// before anything is read or written (no caller sends one).
#pragma once

#include "declension/LongWordRules.h"
#include "platform/Exceptions.h"

const LongWordRules& LongRulesB();
const LongWordRules& LongRulesV();
const LongWordRules& LongRulesG();
const LongWordRules& LongRulesD();
const LongWordRules& LongRulesZh();
const LongWordRules& LongRulesZ();
const LongWordRules& LongRulesJ();
const LongWordRules& LongRulesK();
const LongWordRules& LongRulesL();
const LongWordRules& LongRulesM();
const LongWordRules& LongRulesN();

// The routine head shared by the eleven routines.
inline CString DeclineFourOrMoreLetters(const LongWordRules& rules, const CString& word, int nCase,
                                        unsigned* pGender, int* pAnimate, int* pScratch) {
    if (word.GetLength() < 4) throw CInvalidArgException(CString(L"Слово короче четырёх букв: ") + word);
    return rules.Decline(word, nCase, pGender, pAnimate, pScratch);
}
