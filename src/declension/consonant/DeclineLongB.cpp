// Long words ending in б: masculine nouns that name a thing (сугроб, гардероб)
// or a person or an animal (душегуб, ксенофоб, раб).
#include "declension/LongRuleNotation.h"

// 34 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 20
     L"-баб, -таб, -леб, -реб, -гиб, -шиб, -олб, -амб, -омб, -коб, -лоб, -ноб, -роб, -соб, -фоб, "
     L"-арб, -ерб, -луб, -руб, короб"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 11
     L"-раб, -дулеб, -охлеб, -стреб, -сагиб, -бороб, -короб, -офоб, -губ, -зуб, -соруб"},
    // The caller's animacy stays.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1), L"-лёб, -рёб"},
    // жизнелюб: the accusative of a person, yet reported inanimate.
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(0), L"-люб"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-б"},
    {kNoNoun, L"-деб"},
};

const LongWordRules& LongRulesB() { return LongRulesOf<kRules, kCorrections>(); }
