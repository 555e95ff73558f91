// Long words ending in х: masculine nouns that keep the word whole, persons
// and animals (пастух, монах) apart from things (горох, успех).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-рлах, -амах, -змах, -омах, -умах, -апах, -прах, -трах, -емех, -спех, -грех, -оцех, -ьцех, "
     L"-ывих, -трих, -птих, -стих, -ронх, -двох, -здох, -олох, -орох, -осох, -сбух, -[ежзот]дух, "
     L"-лнух, -здых, -тдых, -онюх"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-азах, -алах, -ллах, -онах, -ишах, -ерех, -орех, -ених, -нрих, -морох, -[гзимнрт]арх, "
     L"-вбух, -мбух, -лдух, -внух, -етух, -стух, -конюх, -брюх, -нтюх"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-х"},
    {kNoNoun,
     L"-ах, -их, -ых, -ях, вверх, сверх, поверх, наверх, вслух, -бух, -пух, -тух, -сох, -глох, "
     L"сдох, подох, передох, врасплох"},
};

const LongWordRules& LongRulesKh() { return LongRulesOf<kRules, kCorrections>(); }
