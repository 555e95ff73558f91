// Long words ending in в: masculine nouns (состав, удав, святослав) and the
// surnames and possessives in -ов, -ев, -ёв, whose instrumental ends in -ым
// (ивановым) where the nouns have -ом (составом); the plural routines read that
// difference from the instrumental.
#include "declension/LongRuleNotation.h"

// The -ов forms: the whole word plus И Р Д В Т П endings; case 0 gives the word.
constexpr const wchar_t* kOvForms = L"∅ / а / у / ∅ / ым / е";
constexpr const wchar_t* kOvFormsAnimate = L"∅ / а / у / а / ым / е";

// 72 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 27
     L"-лав, -рав, -тав, -пев, -рев, -сев, -бив, -вив, -див, -зив, -кив, -лив, -сив, -тив, -хив, "
     L"-шив, -айв, -зов, -лов, -ров, -сов, -ерв, -дув, -зыв, -лыв, -мыв, -рыв"},
    // -ов forms, accusative as the nominative.
    {O::Inline(0, kOvForms).Gender(1).Animacy(0), // 27
     L"-аев, -еев, -иев, -лев, -нев, -тев, -ьев, -дов, -ков, -мов, -нов, -киров, -тов, -фов, -хов, "
     L"-цов, -шов, -аёв, -еёв, -иёв, -лёв, -нёв, -пёв, -рёв, -сёв, -тёв, -ьёв"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 14
     L"-дав, -оглав, -еслав, -ислав, -ослав, -нав, -оправ, -истав, -терев, -омдив, -ачдив, -елов, "
     L"-олов, -ослов"},
    // рукав: the accusative of a thing, yet reported animate.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(1), L"-кав, -енов"},
    // -ов forms, accusative as the genitive.
    {O::Inline(0, kOvFormsAnimate).Gender(1).Animacy(1), L"-пов"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(0), L"-лхв"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-в"},
    {kNoNoun, L"-ов, -ев, -ёв, против, напротив, мертв, мёртв, полумертв, полумёртв, черств, чёрств, -ств"},
};

const LongWordRules& LongRulesV() { return LongRulesOf<kRules, kCorrections>(); }
