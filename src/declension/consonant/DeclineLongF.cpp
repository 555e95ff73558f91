// Long words ending in ф: masculine nouns that keep the word whole, persons
// and animals (жираф, фотограф) apart from things (шкаф, эпиграф).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    // -[-]уфф: a word ending in уфф right after a hyphen.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-скаф, -шкаф, -енаф, -граф, -ораф, -траф, -льеф, -тбиф, -глиф, -ариф, -гриф, -ериф, -криф, "
     L"-атиф, -лейф, -рейф, -иумф, -троф, -штоф, -морф, -торф, -пруф, "
     L"-[-]уфф, -ельф, -ильф, -ольф"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-лиаф, -играф [first letter к], -географ [whole word], -биограф [whole word], -этнограф, "
     L"-типограф, -литограф, -фотограф, -ираф, -ншеф, -мзиф, -алиф, -шериф, -осиф, -ософ, -дольф"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-ф"},
    {kNoNoun, L"-буфф"},
};

const LongWordRules& LongRulesF() { return LongRulesOf<kRules, kCorrections>(); }
