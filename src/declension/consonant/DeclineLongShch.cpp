// Long words ending in щ: товарищ and the words in -длещ, declined here with
// the instrumental in -ем.
#include "declension/consonant/LongConsonantRules.h"

namespace {

using O = LongOutcome;

const LongRuleGroup kRules[] = {
    {O::Inline(0, L"∅ / а / у / а / ем / е").Gender(1).Animacy(1), L"-длещ, -арищ"},
};

} // namespace

const LongWordRules& LongRulesShch() {
    static const LongWordRules rules(kRules);
    return rules;
}

CString DeclineLongShch(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch) {
    return LongRulesShch().Decline(word, nCase, pGender, pAnimate, pScratch);
}
