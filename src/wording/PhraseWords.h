// The words of a phrase as the phrase declension reads them: what the
// declension engine tells of a word, where the words of a text start and
// end, and the tests by which the kinds of phrases know their words
// (adjectives, adverbs, prepositions, participles, the words of a relative
// clause or of a list). The word lists and the ending tables live with the
// tests in PhraseWords.cpp; the two tables that find the end of the head of
// a phrase are there too.
#pragma once

#include "platform/CString.h"
#include "wording/TextHelpers.h"

#include <span>
#include <string_view>

namespace phrase_words {

// What the declension engine tells of a word written in the nominative.
struct WordReading {
    unsigned gender = 0;     // the GenderCode of the rule that knows the word; 0 when none does
    int animate = -1;        // what a noun rule writes; -1 when none does
    bool declines = false;   // its genitive differs from it
    bool adjectival = false; // it declines as an adjective, a participle or a pronoun does
};

// The reading of a word, in any letter case.
WordReading ReadWord(std::wstring_view word);

// A word that the engine declines but not as an adjective: a noun.
inline bool IsNoun(const WordReading& reading) { return reading.declines && !reading.adjectival; }

// Whether every character of the word is a small letter or a hyphen.
inline bool IsLowerCaseWord(std::wstring_view word) {
    for (const wchar_t ch : word)
        if (!IsCharLowerW(ch) && ch != L'-') return false;
    return !word.empty();
}

// Whether the word in lower case is one of the list's (given in lower case).
inline bool IsListedInLowerCase(std::wstring_view word, std::span<const std::wstring_view> list) {
    for (const std::wstring_view item : list)
        if (IsInLowerCase(word, item)) return true;
    return false;
}

// Whether the word, its letters compared in lower case, ends in one of the endings.
inline bool EndsWithOneOf(std::wstring_view word, std::span<const std::wstring_view> endings) {
    for (const std::wstring_view ending : endings)
        if (EndsInLowerCase(word, ending)) return true;
    return false;
}

// Whether the word is one of the list's, letter for letter.
inline bool IsOneOf(std::wstring_view word, std::span<const std::wstring_view> list) {
    for (const std::wstring_view item : list)
        if (word == item) return true;
    return false;
}

// Where the word at index start begins, after any blanks.
inline size_t WordStart(std::wstring_view text, size_t start) {
    while (start < text.size() && text[start] == L' ') ++start;
    return start;
}

// The index just past the word that starts at index start (after any blanks).
inline size_t WordEnd(std::wstring_view text, size_t start) {
    const size_t blank = text.find(L' ', WordStart(text, start));
    return blank == std::wstring_view::npos ? text.size() : blank;
}

// The word that starts at index start (after any blanks), up to the next
// blank or the end; a comma or a full stop behind it is not part of it.
inline std::wstring_view WordAt(std::wstring_view text, size_t start) {
    start = WordStart(text, start);
    std::wstring_view word = text.substr(start, WordEnd(text, start) - start);
    while (!word.empty() && (word.back() == L',' || word.back() == L'.')) word.remove_suffix(1);
    return word;
}

// The conjunctions и and или.
inline bool IsConjunction(std::wstring_view word) {
    return IsInLowerCase(word, L"и") || IsInLowerCase(word, L"или");
}

// A word in small letters that the engine reads as an adjective or a
// participle in the nominative (an ending it has in the nominative only).
bool IsNominativeAdjective(std::wstring_view word);

// An adverb that the engine would take for a form of an adjective or a noun
// (впервые, ранее, вручную, дважды, экономически): it takes no ending
// anywhere in a phrase.
bool IsAdverbTakenForAWord(std::wstring_view word);

// Whether the word is an adverb that describes the adjective or participle
// in the nominative behind it (временно отсутствующий, впервые принятый):
// it stays in every case.
bool IsAdverbBefore(std::wstring_view word, std::wstring_view next);

// Whether the two words are an adverbial group of an adjective and a noun in
// the instrumental (надлежащим образом).
bool IsAdverbialGroup(std::wstring_view word, std::wstring_view noun);

bool IsPreposition(std::wstring_view word);

// A possessive pronoun that never changes (его представитель, их работники).
bool IsUnchangingPossessive(std::wstring_view word);

// Whether the word is a participle that stands for a person and the next
// word a noun in the instrumental, which it governs and which stays as
// written (заведующий складом, управляющая делами).
bool GovernsAnInstrumental(std::wstring_view word, std::wstring_view next);

// Whether the word has an ending of a participle in the nominative
// (назначенный, причитающаяся, вступившее, являющийся, выдаваемые).
bool IsParticiple(std::wstring_view word);

// Whether a participle's own words open with this word after it: a
// preposition, or a noun in the instrumental or the dative that the
// participle governs (вступившее в силу, назначенный судом, причитающаяся
// работнику).
bool OpensOwnWords(std::wstring_view participle, std::wstring_view own);

// Whether the participle stands for a person (заведующий, управляющая): the
// words behind its object are the object's own, never a noun of its.
bool NamesAPerson(std::wstring_view participle);

// Whether the word is a form of another noun of the dictionary that a
// nominative may look like: a genitive plural (продаж, прав).
bool IsFormOfAnotherNoun(std::wstring_view word);

// Whether the word can only be a participle's noun in the nominative of the
// gender (GenderCode) that the participle has: a noun in the nominative that
// is no form of another noun (покупатель, мать, заключение).
bool IsParticiplesNoun(std::wstring_view word, unsigned gender);

// Whether the word, which the engine reads as given, is a noun in the
// nominative that a participle's own words may end with: no ending of an
// oblique case and no genitive plural (назначенный судом эксперт, not
// ...судом эксперту; заведующий отделом кадров has none).
bool IsNounInTheNominative(std::wstring_view word, const WordReading& reading);

// Whether the words from index start open a relative clause, after a
// preposition or without one (на которое, чьи, где).
bool IsRelativeClause(std::wstring_view text, size_t start);

// Whether the words from index start are nouns parted by commas, the last
// two joined by и or или (подрядчик и субподрядчик; акт, счет или накладная).
bool IsNounList(std::wstring_view text, size_t start);

// The nominative plural of a noun counted, from the form a numeral gives it:
// the genitive singular after два, три, четыре (few), the genitive plural
// after the others. Each guess is checked by the engine's own forms; empty
// when none fits.
CString CountedNominativePlural(std::wstring_view form, bool few);

// Whether the head of a phrase goes on past a word by its last letters: the
// four characters before the blank, lowered, the last one last (0 where the
// text has no character).
bool HeadGoesOnAfter(std::wstring_view lastLetters);

// Whether the word before a blank, which its ending lets go on, really lets
// the head go on, with the word behind it (empty at the end of the text).
bool HeadGoesOnThrough(std::wstring_view word, std::wstring_view next);

} // namespace phrase_words
