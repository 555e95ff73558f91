// Four-letter words ending in л: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"балл галл голл жезл овал спил стол стул укол урал фалл фолл холл цикл этил"},
    {ParadigmZero_A_Inan, 1, 0, L"баул"}, // a bag: inanimate
    {ParadigmZero_A_Anim, 1, 1, L"идол карл"},
    {ParadigmEl_La_Anim, 1, 1, L"орел орёл осел осёл"},
    {ParadigmEl_La_Inan, 1, 0, L"узел"},
    {ParadigmOl_La, 1, 0, L"угол"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"русл", kNotWritten, kNotWritten},
    {L"сопл", kNotWritten, kNotWritten},
    {L"числ", kNotWritten, kNotWritten},
    {L"ал", kNotWritten, kNotWritten},
    {L"ел", kNotWritten, kNotWritten},
    {L"ёл", kNotWritten, kNotWritten},
    {L"ил", kNotWritten, kNotWritten},
    {L"ол", kNotWritten, kNotWritten},
    {L"ул", kNotWritten, kNotWritten},
    {L"ыл", kNotWritten, kNotWritten},
    {L"ял", kNotWritten, kNotWritten},
    {L"л", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryL() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
