// Long words ending in з: masculine nouns that name a thing (образ, разрез,
// арбуз) or a person (водолаз, маркиз, киргиз).
#include "declension/LongRuleNotation.h"

// 73 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 52
     L"-баз, -газ, -жаз, -иаз, -каз, -лаз, -маз, -паз, -раз, -таз, -без, -кез, -лез, -нез, -рез, "
     L"-тез, -ьез, -виз, -киз, -лиз, -миз, -низ, -риз, -тиз, -уиз, -физ, -циз, -боз, -воз, -еоз, "
     L"-иоз, -коз, -лоз, -моз, -ноз, -роз, -тоз, -уоз, -фоз, -хоз, -ерз, -ауз, -буз, -вуз, -пуз, "
     L"-руз, -туз, -фуз, -рыз, -оюз, -вяз, -ьёз"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 21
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

const LongWordRules& LongRulesZ() { return LongRulesOf<kRules, kCorrections>(); }
