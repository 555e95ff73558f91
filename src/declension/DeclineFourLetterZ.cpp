// Four-letter words ending in з: masculine nouns.
#include "declension/FourLetterWords.h"
#include "declension/Routines.h"

namespace {

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"блюз бриз ввоз втуз глаз груз джаз диез обоз приз своз сказ союз срез увоз указ урез ценз шлюз"},
};

} // namespace

const WordDictionary& FourLetterDictionaryZ() {
    static const WordDictionary dictionary({kNouns}, {});
    return dictionary;
}

CString DeclineFourLetterZ(CString word, int nCase, unsigned* pGender, int* pAnimate) {
    return FourLetterDictionaryZ().Decline(word, nCase, pGender, pAnimate);
}
