// Four-letter words ending in з: masculine nouns.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"блюз бриз ввоз втуз глаз груз джаз диез обоз приз своз сказ союз срез увоз указ урез ценз шлюз"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"враз", kNotWritten, kNotWritten},
    {L"мерз", kNotWritten, kNotWritten},
    {L"мёрз", kNotWritten, kNotWritten},
    {L"слез", kNotWritten, kNotWritten},
    {L"слёз", kNotWritten, kNotWritten},
    {L"чрез", kNotWritten, kNotWritten},
    {L"близ", kNotWritten, kNotWritten},
    {L"вниз", kNotWritten, kNotWritten},
    {L"з", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryZ() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
