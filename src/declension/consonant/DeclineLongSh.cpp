// Long words ending in ш: masculine nouns that keep the word whole, with the
// instrumental in -ем built here (ландыш, ландышем; малыш and латыш are persons)
// or in -ом through the paradigms (карандаш, карандашом).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Inline(0, L"∅ / а / у / ∅ / ем / е").Gender(1).Animacy(0),
     L"-нташ, -оташ, -укиш, -иниш, -етиш, -ашиш, -ванш, -ланш, -ебош, -нтош, -марш, -нтуш, -ртуш, "
     L"-[анор]дыш, -идыш [first letter в], -олыш, -амыш, -арыш, -грыш, -порыш, -атыш, -ртыш, "
     L"-утыш, -клюш, -гляш, -еляш, -уляш, -дряш"},
    {O::Inline(0, L"∅ / а / у / а / ем / е").Gender(1).Animacy(1),
     L"-рвиш, -ориш, -нгуш, -ебыш, -ёбыш, -рвыш, -[еу]дыш, -идыш [first letter not в], -алыш, "
     L"-емыш, -рмыш, -ёмыш, -еныш, -оныш, -рныш, -уныш, -ёныш, -епыш, -упыш, -орыш, -латыш, -отыш, "
     L"-емяш"},
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-абаш, -аваш, -ндаш, -рдаш, -алаш, -анаш, -улеш"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-уваш, -егаш, -ргаш, -ордаш, -лкаш, -ураш"},
};

// Nouns stressed on the ending take -ом in the instrumental (малышом, гуляшом).
const LongRuleGroup kCorrections[] = {
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-малыш, -латыш, -крепыш, -ингуш"},
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-гуляш, -камыш, -беляш, -барыш"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNounEm, L"-ш"},
    {kNoNoun, L"хорош"},
};

const LongWordRules& LongRulesSh() { return LongRulesOf<kRules, kCorrections>(); }
