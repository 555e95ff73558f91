// Four-letter words ending in р: masculine nouns and names.
#include "declension/FourLetterWords.h"
#include "declension/Routines.h"

namespace {

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"ажур амур веер взор гофр двор жанр кадр кедр литр метр сбор сидр спор титр убор угар удар узор укор "
     L"упор фетр фтор хлор шифр шнур эфир юмор ящур"},
    {ParadigmZero_A_Anim, 1, 1, L"бобр дояр егор зубр мавр негр омар петр пётр тигр эмир эсер ящер"},
};

// пётр is read as петр, in the nominative too.
constexpr WordAliasRow kAliases[] = {
    {L"пётр", L"петр"},
};

} // namespace

const WordDictionary& FourLetterDictionaryR() {
    static const WordDictionary dictionary({kNouns}, {}, kAliases);
    return dictionary;
}

CString DeclineFourLetterR(CString word, int nCase, unsigned* pGender, int* pAnimate) {
    return FourLetterDictionaryR().Decline(word, nCase, pGender, pAnimate);
}
