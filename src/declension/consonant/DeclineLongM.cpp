// Long words ending in м: masculine nouns that name a thing (альбом, режим,
// капитализм) or a person (агроном, аноним, отчим), and заём, наём and найм
// with their fleeting й (займа, найма).
#include "declension/LongRuleNotation.h"

// 102 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 44
     L"-рем, -тем, -аим, -вим, -дим, -жим, -зим, -ким, -лим, -ним, -рим, -сим, -тим, -цим, -чим, "
     L"-дом, -ком, -ном, -пом, -том, -арм, -орм, -урм, -осм, -итм, -аум, -дум, -еум, -зум, -иум, "
     L"-кум, -лум, -мум, -нум, -оум, -рум, -сум, -тум, -уум, -ифм, -лым, -льм, -тюм, -тём"},
    // The caller's animacy stays.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1), // 27
     L"-зам, -иам, -лам, -мам, -рам, -сам, -там, -аем, -дем, -зем, -ием, -лем, -оем, -ъем, -азм, "
     L"-изм, -айм, -алм, -амм, -бом, -лом, -ром, -аём, -зём, -иём, -оём, -ъём"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 22
     L"-ефрем, -артем, -рувим, -вадим, -доким, -халим, -ноним, -игрим, -аксим, -рртим, -отчим, "
     L"-авдом, -авком, -роном, -арпом, -натом, -ндарм, -одум, -тосум, -идуум, -лям, -артём"},
    // The caller's animacy stays.
    {O::Paradigm(ParadigmEm_Jma).Gender(1), // 9
     L"-ззаем, -днаем, -енаем, -ззайм, -днайм, -енайм, -ззаём, -днаём, -енаём"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-м"},
    {kNoNoun, L"-ам, -ем, -ём, -им, -ом, -ым, -ям, -мм, -рм, -ьм, наобум"},
};

const LongWordRules& LongRulesM() { return LongRulesOf<kRules, kCorrections>(); }
