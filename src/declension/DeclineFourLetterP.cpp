// Four-letter words ending in п: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"джип драп залп кляп крап окоп серп сноп стоп темп трап труп храп хрип этап"},
    {ParadigmZero_A_Anim, 1, 1, L"адип арап карп клоп осип"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"слеп", kNotWritten, kNotWritten},
    {L"п", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryP() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
