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
//
// Each routine is its dictionary (WordTable.h) or its rule tables
// (LongWordRules.h) put to work: the file of the tables defines the accessor
// that reads them (RoutineTables.h), and the routine is made of the accessor
// here.
#pragma once

#include "declension/LongWordRules.h"
#include "declension/RoutineTables.h"
#include "platform/CString.h"
#include "platform/Exceptions.h"

using ShortWordRoutine = CString (*)(CString word, int nCase, unsigned* pGender, int* pAnimate);

// A short-word routine: the word looked up in the dictionary that
// dictionary(key...) gives.
template <auto dictionary, auto... key>
CString DeclineByDictionary(CString word, int nCase, unsigned* pGender, int* pAnimate) {
    return dictionary(key...).Decline(word, nCase, pGender, pAnimate);
}

// A long-word routine: the word declined by the rules that rules() gives.
template <const LongWordRules& (*rules)()>
CString DeclineByRules(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch) {
    return rules().Decline(word, nCase, pGender, pAnimate, pScratch);
}

// The routines of б to н are also probed by the plural routines with stems of
// four letters; a word shorter than that is refused with CInvalidArgException
// before anything is read or written (no caller sends one).
template <const LongWordRules& (*rules)()>
CString DeclineFourOrMoreLetters(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch) {
    if (word.GetLength() < 4) throw CInvalidArgException(CString(L"Слово короче четырёх букв: ") + word);
    return rules().Decline(word, nCase, pGender, pAnimate, pScratch);
}

// Two and three letters.
inline constexpr ShortWordRoutine DeclineTwoLetterWord = DeclineByDictionary<TwoLetterDictionary>;
inline constexpr ShortWordRoutine DeclineThreeLetterA = DeclineByDictionary<ThreeLetterDictionary, L'а'>;
inline constexpr ShortWordRoutine DeclineThreeLetterI = DeclineByDictionary<ThreeLetterDictionary, L'и'>;
inline constexpr ShortWordRoutine DeclineThreeLetterY = DeclineByDictionary<ThreeLetterDictionary, L'ы'>;
inline constexpr ShortWordRoutine DeclineThreeLetterWord = DeclineByDictionary<ThreeLetterDictionary, L'\0'>;

// Four letters, by the last letter; DeclineFourLetterWord takes every other last character.
inline constexpr ShortWordRoutine DeclineFourLetterA = DeclineByDictionary<FourLetterDictionaryA>; // а
inline constexpr ShortWordRoutine DeclineFourLetterB = DeclineByDictionary<FourLetterDictionaryB>; // б
inline constexpr ShortWordRoutine DeclineFourLetterV = DeclineByDictionary<FourLetterDictionaryV>; // в
inline constexpr ShortWordRoutine DeclineFourLetterG = DeclineByDictionary<FourLetterDictionaryG>; // г
inline constexpr ShortWordRoutine DeclineFourLetterD = DeclineByDictionary<FourLetterDictionaryD>; // д
inline constexpr ShortWordRoutine DeclineFourLetterE = DeclineByDictionary<FourLetterDictionaryE>; // е
inline constexpr ShortWordRoutine DeclineFourLetterZ = DeclineByDictionary<FourLetterDictionaryZ>; // з
inline constexpr ShortWordRoutine DeclineFourLetterI = DeclineByDictionary<FourLetterDictionaryI>; // и
inline constexpr ShortWordRoutine DeclineFourLetterJ = DeclineByDictionary<FourLetterDictionaryJ>; // й
inline constexpr ShortWordRoutine DeclineFourLetterK = DeclineByDictionary<FourLetterDictionaryK>; // к
inline constexpr ShortWordRoutine DeclineFourLetterL = DeclineByDictionary<FourLetterDictionaryL>; // л
inline constexpr ShortWordRoutine DeclineFourLetterM = DeclineByDictionary<FourLetterDictionaryM>; // м
inline constexpr ShortWordRoutine DeclineFourLetterN = DeclineByDictionary<FourLetterDictionaryN>; // н
inline constexpr ShortWordRoutine DeclineFourLetterO = DeclineByDictionary<FourLetterDictionaryO>; // о
inline constexpr ShortWordRoutine DeclineFourLetterP = DeclineByDictionary<FourLetterDictionaryP>; // п
inline constexpr ShortWordRoutine DeclineFourLetterR = DeclineByDictionary<FourLetterDictionaryR>; // р
inline constexpr ShortWordRoutine DeclineFourLetterS = DeclineByDictionary<FourLetterDictionaryS>; // с
inline constexpr ShortWordRoutine DeclineFourLetterT = DeclineByDictionary<FourLetterDictionaryT>; // т
inline constexpr ShortWordRoutine DeclineFourLetterY = DeclineByDictionary<FourLetterDictionaryY>; // ы
inline constexpr ShortWordRoutine DeclineFourLetterSoft = DeclineByDictionary<FourLetterDictionarySoft>; // ь
inline constexpr ShortWordRoutine DeclineFourLetterYa = DeclineByDictionary<FourLetterDictionaryYa>; // я
inline constexpr ShortWordRoutine DeclineFourLetterWord = DeclineByDictionary<FourLetterDictionaryWord>; // any other

// Five or more letters ending in a consonant.
inline constexpr LongWordRoutine DeclineLongB = DeclineFourOrMoreLetters<LongRulesB>; // б
inline constexpr LongWordRoutine DeclineLongV = DeclineFourOrMoreLetters<LongRulesV>; // в
inline constexpr LongWordRoutine DeclineLongG = DeclineFourOrMoreLetters<LongRulesG>; // г
inline constexpr LongWordRoutine DeclineLongD = DeclineFourOrMoreLetters<LongRulesD>; // д
inline constexpr LongWordRoutine DeclineLongZh = DeclineFourOrMoreLetters<LongRulesZh>; // ж
inline constexpr LongWordRoutine DeclineLongZ = DeclineFourOrMoreLetters<LongRulesZ>; // з
inline constexpr LongWordRoutine DeclineLongJ = DeclineFourOrMoreLetters<LongRulesJ>; // й
inline constexpr LongWordRoutine DeclineLongK = DeclineFourOrMoreLetters<LongRulesK>; // к
inline constexpr LongWordRoutine DeclineLongL = DeclineFourOrMoreLetters<LongRulesL>; // л
inline constexpr LongWordRoutine DeclineLongM = DeclineFourOrMoreLetters<LongRulesM>; // м
inline constexpr LongWordRoutine DeclineLongN = DeclineFourOrMoreLetters<LongRulesN>; // н
inline constexpr LongWordRoutine DeclineLongP = DeclineByRules<LongRulesP>; // п
inline constexpr LongWordRoutine DeclineLongR = DeclineByRules<LongRulesR>; // р
inline constexpr LongWordRoutine DeclineLongS = DeclineByRules<LongRulesS>; // с
inline constexpr LongWordRoutine DeclineLongT = DeclineByRules<LongRulesT>; // т
inline constexpr LongWordRoutine DeclineLongF = DeclineByRules<LongRulesF>; // ф
inline constexpr LongWordRoutine DeclineLongKh = DeclineByRules<LongRulesKh>; // х
inline constexpr LongWordRoutine DeclineLongTs = DeclineByRules<LongRulesTs>; // ц
inline constexpr LongWordRoutine DeclineLongCh = DeclineByRules<LongRulesCh>; // ч
inline constexpr LongWordRoutine DeclineLongSh = DeclineByRules<LongRulesSh>; // ш
inline constexpr LongWordRoutine DeclineLongShch = DeclineByRules<LongRulesShch>; // щ

// Five or more letters ending in a vowel or ь.
inline constexpr LongWordRoutine DeclineLongA = DeclineByRules<LongRulesA>; // а
inline constexpr LongWordRoutine DeclineLongE = DeclineByRules<LongRulesE>; // е
inline constexpr LongWordRoutine DeclineLongI = DeclineByRules<LongRulesI>; // и
inline constexpr LongWordRoutine DeclineLongO = DeclineByRules<LongRulesO>; // о
inline constexpr LongWordRoutine DeclineLongY = DeclineByRules<LongRulesY>; // ы
inline constexpr LongWordRoutine DeclineLongSoft = DeclineByRules<LongRulesSoft>; // ь
inline constexpr LongWordRoutine DeclineLongYa = DeclineByRules<LongRulesYa>; // я
inline constexpr LongWordRoutine DeclineLongKi = DeclineByRules<LongRulesKi>; // -ки, handed on by DeclineLongI
