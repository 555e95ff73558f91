// Long words ending in ж: masculine nouns that name a thing (гараж, монтаж,
// рубеж, чертёж) or a person or a bird (страж, стриж).
#include "declension/LongRuleNotation.h"

// 35 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 32
     L"-гаж, -даж, -заж, -лаж, -наж, -паж, -раж, -саж, -таж, -едж, -идж, -беж, -деж, -леж, -неж, "
     L"-пеж, -реж, -теж, -риж, -тиж, -анж, -онж, -ляж, -ояж, -ьяж, -бёж, -дёж, -лёж, -нёж, -пёж, "
     L"-рёж, -тёж"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-страж, -стриж, -рож"},
};

// The stress of платёж, грабёж, падёж moves to the ending, and the ё becomes е:
// платежа, платежу, платежом, платеже.
const LongRuleGroup kCorrections[] = {
    {O::Inline(2, L"ёж / ежа / ежу / ёж / ежом / еже").Gender(1).Animacy(0),
     L"-бёж, -дёж, -лёж, -нёж, -пёж, -рёж, -тёж"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNounEm, L"-ж"},
    {kNoNoun, L"промеж, замуж"},
    // The stem keeps the stress: арбитражем, пейзажем, коттеджем, имиджем.
    {kRegularNounEm,
     L"-битраж, -ассаж, -йзаж, -сонаж, -кипаж, -портаж, -ботаж, -нометраж, -руктаж, -муфляж, "
     L"-келаж, -ннаж, -пионаж, -патаж, -ллаж, -иотаж, -нтураж, -бордаж, -котаж, -нисаж, -зеляж, "
     L"-лотаж, -едж, -идж, -естиж"},
};

const LongWordRules& LongRulesZh() { return LongRulesOf<kRules, kCorrections>(); }
