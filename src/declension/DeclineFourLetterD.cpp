// Four-letter words ending in д: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"анод блуд бред брод ввод вред вход град диод зонд клад корд неуд обед обод плед плод пруд рейд свод "
     L"след спад стыд сход труд увод уезд уход фонд форд этюд"},
    {ParadigmZero_A_Anim, 1, 1, L"бард ирод курд лорд овод удод урод фред швед"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"взад", kNotWritten, kNotWritten},
    {L"вряд", kNotWritten, kNotWritten},
    {L"млрд", kNotWritten, kNotWritten},
    {L"пред", kNotWritten, kNotWritten},
    {L"д", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryD() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
