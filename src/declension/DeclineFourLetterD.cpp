// Four-letter words ending in д: masculine nouns and names.
#include "declension/FourLetterWords.h"
#include "declension/Routines.h"

namespace {

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"анод блуд бред брод ввод вред вход град диод зонд клад корд неуд обед обод плед плод пруд рейд свод "
     L"след спад стыд сход труд увод уезд уход фонд форд этюд"},
    {ParadigmZero_A_Anim, 1, 1, L"бард ирод курд лорд овод удод урод фред швед"},
};

} // namespace

const WordDictionary& FourLetterDictionaryD() {
    static const WordDictionary dictionary({kNouns}, {});
    return dictionary;
}

CString DeclineFourLetterD(CString word, int nCase, unsigned* pGender, int* pAnimate) {
    return FourLetterDictionaryD().Decline(word, nCase, pGender, pAnimate);
}
