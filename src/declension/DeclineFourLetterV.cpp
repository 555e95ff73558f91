// Four-letter words ending in в: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"гнев киев клев клёв клюв кров нерв нрав плов слив смыв срыв сшив улов хлев шкив штив"},
    {ParadigmZero_A_Anim, 1, 1, L"удав яков"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"ов", kNotWritten, kNotWritten},
    {L"ев", kNotWritten, kNotWritten},
    {L"ёв", kNotWritten, kNotWritten},
    {L"прав", kNotWritten, kNotWritten},
    {L"жив", kNotWritten, kNotWritten},
    {L"в", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryV() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
