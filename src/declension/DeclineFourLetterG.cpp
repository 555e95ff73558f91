// Four-letter words ending in г: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"бриг визг гонг грог долг итог круг лязг мозг морг ожог очаг плуг ранг ринг слог смог снег стог стяг "
     L"торг утюг флаг"},
    {ParadigmZero_A_Anim, 1, 1, L"враг друг олег"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"вмиг", kNotWritten, kNotWritten},
    {L"ожег", kNotWritten, kNotWritten},
    {L"ожёг", kNotWritten, kNotWritten},
    {L"сжег", kNotWritten, kNotWritten},
    {L"сжёг", kNotWritten, kNotWritten},
    {L"слег", kNotWritten, kNotWritten},
    {L"слёг", kNotWritten, kNotWritten},
    {L"г", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryG() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
