// Four-letter words ending in г: masculine nouns and names.
#include "declension/FourLetterWords.h"
#include "declension/Routines.h"

namespace {

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"бриг визг гонг грог долг итог круг лязг мозг морг ожог очаг плуг ранг ринг слог смог снег стог стяг "
     L"торг утюг флаг"},
    {ParadigmZero_A_Anim, 1, 1, L"враг друг олег"},
};

} // namespace

const WordDictionary& FourLetterDictionaryG() {
    static const WordDictionary dictionary({kNouns}, {});
    return dictionary;
}

CString DeclineFourLetterG(CString word, int nCase, unsigned* pGender, int* pAnimate) {
    return FourLetterDictionaryG().Decline(word, nCase, pGender, pAnimate);
}
