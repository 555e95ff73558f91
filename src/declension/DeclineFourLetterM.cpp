// Four-letter words ending in м: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"атом бром гейм гром джем дюйм изюм корм крем ритм сейм срам трюм хлам холм храм хром шарм шрам"},
    {ParadigmZero_A_Anim, 1, 1, L"гном ефим клим наум"},
    {ParadigmZero_A_Anim, 1, 1, L"адам"}, // a name: animate
    {ParadigmEm_Jma, 1, 0, L"заем заём займ наем наём найм"},
};

const WordDictionary& FourLetterDictionaryM() { return WordDictionaryOf<kNouns>(); }
