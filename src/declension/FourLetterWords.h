// The dictionaries of the four-letter routines, one per last letter; the
// routines decline by them, and their tests count their words.
#pragma once

#include "declension/WordTable.h"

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
