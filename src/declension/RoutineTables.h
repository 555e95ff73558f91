// The tables of the declension routines, one accessor per routine: each reads
// its routine's tables on the first call and keeps what it read (a
// WordDictionary of WordTable.h for short words, LongWordRules for long
// words). Routines.h makes the routines of them; their tests count the words
// and the rules.
#pragma once

#include "declension/LongWordRules.h"
#include "declension/WordTable.h"

// Two and three letters.
const WordDictionary& TwoLetterDictionary();
// а, и, ы: the dictionary of that last letter; any other: that of every other last character.
const WordDictionary& ThreeLetterDictionary(wchar_t last);

// Four letters, by the last letter.
const WordDictionary& FourLetterDictionaryA();    // а
const WordDictionary& FourLetterDictionaryB();    // б
const WordDictionary& FourLetterDictionaryV();    // в
const WordDictionary& FourLetterDictionaryG();    // г
const WordDictionary& FourLetterDictionaryD();    // д
const WordDictionary& FourLetterDictionaryE();    // е
const WordDictionary& FourLetterDictionaryZ();    // з
const WordDictionary& FourLetterDictionaryI();    // и
const WordDictionary& FourLetterDictionaryJ();    // й
const WordDictionary& FourLetterDictionaryK();    // к
const WordDictionary& FourLetterDictionaryL();    // л
const WordDictionary& FourLetterDictionaryM();    // м
const WordDictionary& FourLetterDictionaryN();    // н
const WordDictionary& FourLetterDictionaryO();    // о
const WordDictionary& FourLetterDictionaryP();    // п
const WordDictionary& FourLetterDictionaryR();    // р
const WordDictionary& FourLetterDictionaryS();    // с
const WordDictionary& FourLetterDictionaryT();    // т
const WordDictionary& FourLetterDictionaryY();    // ы
const WordDictionary& FourLetterDictionarySoft(); // ь
const WordDictionary& FourLetterDictionaryYa();   // я
const WordDictionary& FourLetterDictionaryWord(); // every other last character

// Five or more letters ending in a consonant.
const LongWordRules& LongRulesB(); // б
const LongWordRules& LongRulesV(); // в
const LongWordRules& LongRulesG(); // г
const LongWordRules& LongRulesD(); // д
const LongWordRules& LongRulesZh(); // ж
const LongWordRules& LongRulesZ(); // з
const LongWordRules& LongRulesJ(); // й
const LongWordRules& LongRulesK(); // к
const LongWordRules& LongRulesL(); // л
const LongWordRules& LongRulesM(); // м
const LongWordRules& LongRulesN(); // н
const LongWordRules& LongRulesP(); // п
const LongWordRules& LongRulesR(); // р
const LongWordRules& LongRulesS(); // с
const LongWordRules& LongRulesT(); // т
const LongWordRules& LongRulesF(); // ф
const LongWordRules& LongRulesKh(); // х
const LongWordRules& LongRulesTs(); // ц
const LongWordRules& LongRulesCh(); // ч
const LongWordRules& LongRulesSh(); // ш
const LongWordRules& LongRulesShch(); // щ

// Five or more letters ending in a vowel or ь; DeclineLongI hands -ки on to DeclineLongKi.
const LongWordRules& LongRulesSoft(); // ь
const LongWordRules& LongRulesA(); // а
const LongWordRules& LongRulesE(); // е
const LongWordRules& LongRulesYa(); // я
const LongWordRules& LongRulesO(); // о
const LongWordRules& LongRulesI(); // и
const LongWordRules& LongRulesKi(); // ки
const LongWordRules& LongRulesY(); // ы
