// Four-letter words ending in м: masculine nouns and names.
#include "declension/FourLetterWords.h"
#include "declension/Routines.h"

namespace {

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"атом бром гейм гром джем дюйм изюм корм крем ритм сейм срам трюм хлам холм храм хром шарм шрам"},
    {ParadigmZero_A_Anim, 1, 1, L"гном ефим клим наум"},
    {ParadigmZero_A_Anim, 1, 1, L"адам"}, // a name: animate
    {ParadigmEm_Jma, 1, 0, L"заем заём займ наем наём найм"},
};

} // namespace

const WordDictionary& FourLetterDictionaryM() {
    static const WordDictionary dictionary({kNouns}, {});
    return dictionary;
}

CString DeclineFourLetterM(CString word, int nCase, unsigned* pGender, int* pAnimate) {
    return FourLetterDictionaryM().Decline(word, nCase, pGender, pAnimate);
}
