// Long words ending in ч: masculine nouns that keep the word whole, persons
// and animals (палач, москвич) apart from things (кирпич, тягач).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-рбач, -убач, -овач, -игач, -огач, -одач, -узач, -вкач, -лкач, -ркач, -юкач, -палач, -илач, "
     L"-рлач, -хлач, -ылач, -[лрсфх]мач, -хнач, -епач, -ипач, -опач, -врач, -осач, -ехач, -ихач, "
     L"-охач, -ухач, -юхач, -вич, -одич, -еич, -яжич, -имич, -омич, -арич, -тич, -ьич, -авуч, "
     L"-ивуч, -алыч, -ыныч, -ирюч"},
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-рвач, -тригач, -трогач, -ргач, -угач, -ягач, -екач, -алач, -умач, -рнач, -драч, -урач, "
     L"-двич, -алич, -улич, -рпич, -ренч, -линч, -еточ, -мерч, -кетч, -обуч, -ргуч, -олуч, -бруч, "
     L"-арыч"},
};

// Words stressed on the stem take -ем in the instrumental: царевичем,
// королевичем, and the patronymic forms ивановичем, михалычем, горынычем.
const LongRuleGroup kCorrections[] = {
    {O::Paradigm(ParadigmZero_A_Anim_InsEm).Gender(1).Animacy(1), L"-ович, -евич, -алыч, -ыныч"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNounEm, L"-ч"},
    {kNoNoun, L"горяч"},
};

const LongWordRules& LongRulesCh() { return LongRulesOf<kRules, kCorrections>(); }
