// Four-letter words ending in б: masculine nouns.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"герб горб гриб гроб клуб лимб нимб ромб румб сгиб сруб ухаб ушиб хлеб штаб"},
    {ParadigmZero_A_Anim, 1, 1, L"араб глеб краб серб сноб"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"озяб", kNotWritten, kNotWritten},
    {L"слаб", kNotWritten, kNotWritten},
    {L"чтоб", kNotWritten, kNotWritten},
    {L"б", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryB() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
