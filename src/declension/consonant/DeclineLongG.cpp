// Long words ending in г: masculine nouns that name a thing (порог, каталог,
// пирог) or a person or an animal (биолог, педагог, носорог).
#include "declension/LongRuleNotation.h"

// 71 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 46
     L"-заг, -лаг, -маг, -паг, -раг, -таг, -фаг, -чаг, -шаг, -бег, -лег, -рег, -тег, -чег, -езг, "
     L"-изг, -виг, -жиг, -риг, -тиг, -анг, -енг, -инг, -онг, -унг, -жог, -лог, -онолог, -пог, "
     L"-рог, -тог, -ерг, -оторг, -сторг, -дуг, -луг, -пуг, -руг, -суг, -чуг, -шуг, -рыг, -сюг, "
     L"-тюг, -тяг, полог"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 25
     L"-авмаг, -ратег, -омриг, -ратиг, -станг, -утанг, -икинг, -мминг, -онунг, -бог, -гог, -дог, "
     L"-олог, -ног, -норог, -сорог, -цог, -зверг, -орг, -ург, -асг, -едруг, -упруг, -вяг, -ряг"},
};

// The cities in -бург (петербург, екатеринбург) are things, not persons (-ург).
const LongRuleGroup kCorrections[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-бург"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-г"},
    {kNoNoun, L"вдруг, вокруг, -ег, -ёг, вдрызг, помог, изнемог, превозмог"},
};

const LongWordRules& LongRulesG() { return LongRulesOf<kRules, kCorrections>(); }
