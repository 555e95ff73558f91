// Four-letter words ending in в: masculine nouns and names.
#include "declension/FourLetterWords.h"
#include "declension/Routines.h"

namespace {

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"гнев киев клев клёв клюв кров нерв нрав плов слив смыв срыв сшив улов хлев шкив штив"},
    {ParadigmZero_A_Anim, 1, 1, L"удав яков"},
};

} // namespace

const WordDictionary& FourLetterDictionaryV() {
    static const WordDictionary dictionary({kNouns}, {});
    return dictionary;
}

CString DeclineFourLetterV(CString word, int nCase, unsigned* pGender, int* pAnimate) {
    return FourLetterDictionaryV().Decline(word, nCase, pGender, pAnimate);
}
