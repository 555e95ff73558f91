// Declension of whole texts on top of DeclineWord: job titles with a name
// behind them, organisations, cities, numeral phrases, surnames with or
// without initials. Only the head of a phrase is declined, with the words
// that agree with it or are joined to it; a person's full name behind a role
// declines as a name. Abbreviations, words in capitals and one-letter words
// pass through unchanged.
//
// Case codes are the expander's: 1 nominative, 2 genitive, 3 dative,
// 4 accusative, 6 instrumental, 7 prepositional.
#pragma once

#include "platform/CString.h"

#include <string_view>

// Modes of DeclinePhrase; any other value behaves as a phrase.
enum PhraseMode { PhraseModePhrase = 0, PhraseModeSurname = 1, PhraseModeNumeral = 4 };

// PhraseGender: the gender code of the wording services.
enum PhraseGender { PhraseFeminine = 0, PhraseMasculine = 1, PhraseNeuter = 2, PhrasePlural = 3 };

// The text in the case. nGender is used in the surname mode only; nAnimate is
// the animacy hint (1: the referent is animate). Double quotes are removed; a
// text longer than 255 characters comes back only cleaned.
CString DeclinePhrase(const wchar_t* text, int nMode, int nGender, int nCase, int nAnimate);
// The same for a text given by its characters; it ends at a null character
// if it holds one, as a text given by a pointer does.
CString DeclinePhrase(std::wstring_view text, int nMode, int nGender, int nCase, int nAnimate);

// A text that starts with a figure and has words behind it, in the case:
// an ordinal in figures takes the case ending and its noun declines (2-й
// квартал: 2-го квартала), a number in figures keeps its figure and its noun
// goes as after the numeral in words (4 экземпляра: 4 экземплярам; 12
// месяцев: 12 месяцами). False, with *result untouched, when the text starts
// otherwise.
bool DeclineFigurePhrase(const CString& text, int nCase, CString* result);

// Every word of the text declined, joined by one blank; in the numeral mode
// each word is a numeral word.
CString DeclineEachWord(CString text, int nCase, int nMode, int nAnimate);

// One word declined; a word ending in a full stop or a capital letter comes
// back unchanged, and letters whose declension leaves them keep their case.
CString DeclineWordKeepCase(CString word, int nCase, int nAnimate);

// The index at which the head of the phrase ends (just after the first letter
// of the word that follows it), or -1 when the whole text is the head.
int FindPhraseHeadEnd(const CString& text);

// The PhraseGender of the head of the text (masculine when no rule knows it).
// *pAnimate goes in as the hint and receives the animacy that a noun reports.
int GetPhraseGender(const CString& text, int* pAnimate);
