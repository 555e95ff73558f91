// Long words ending in щ: товарищ and the words in -длещ, declined here with
// the instrumental in -ем.
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Inline(0, L"∅ / а / у / а / ем / е").Gender(1).Animacy(1), L"-длещ, -арищ"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-щ"},
    {kRegularNounEm, L"овощ"}, // овощем: the stem takes the stress
    {kNoNoun, L"всемогущ"},
};

const LongWordRules& LongRulesShch() { return LongRulesOf<kRules, kCorrections>(); }
