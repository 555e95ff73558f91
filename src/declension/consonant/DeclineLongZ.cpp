// Long words ending in з: masculine nouns that name a thing (образ, разрез,
// арбуз) or a person (водолаз, маркиз, киргиз).
#include "declension/Routines.h"
#include "declension/consonant/LongRulesBToN.h"

namespace {

using P = DeclensionParadigm;
using O = LongOutcome;

// 73 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(P::ParadigmZero_A_Inan).Gender(1).Animacy(0), // 52
     L"-баз, -газ, -жаз, -иаз, -каз, -лаз, -маз, -паз, -раз, -таз, -без, -кез, -лез, -нез, -рез, "
     L"-тез, -ьез, -виз, -киз, -лиз, -миз, -низ, -риз, -тиз, -уиз, -физ, -циз, -боз, -воз, -еоз, "
     L"-иоз, -коз, -лоз, -моз, -ноз, -роз, -тоз, -уоз, -фоз, -хоз, -ерз, -ауз, -буз, -вуз, -пуз, "
     L"-руз, -туз, -фуз, -рыз, -оюз, -вяз, -ьёз"},
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1), // 21
     L"-волаз, -долаз, -лолаз, -нолаз, -холаз, -хаз, -ндз, -рокез, -нерез, -борез, -ворез, -гиз, "
     L"-аркиз, -долиз, -ртуоз, -авхоз, -рапуз, -топуз, -цуз, -огрыз, "
     // дикообраз is an animal; every other ...образ a thing (-раз).
     L"-образ [word contains \"дикоо\"]"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-з"},
    {kNoNoun, L"через"},
};

} // namespace

const LongWordRules& LongRulesZ() {
    static const LongWordRules rules(kRules, kCorrections);
    return rules;
}

CString DeclineLongZ(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch) {
    return DeclineFourOrMoreLetters(LongRulesZ(), word, nCase, pGender, pAnimate, pScratch);
}
