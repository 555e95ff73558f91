// The rule tables of the long-word routines for the final letters п р с т ф х
// ц ч ш щ, each read once into a LongWordRules (see LongWordRules.h).
#pragma once

#include "declension/LongWordRules.h"

const LongWordRules& LongRulesP();
const LongWordRules& LongRulesR();
const LongWordRules& LongRulesS();
const LongWordRules& LongRulesT();
const LongWordRules& LongRulesF();
const LongWordRules& LongRulesKh();
const LongWordRules& LongRulesTs();
const LongWordRules& LongRulesCh();
const LongWordRules& LongRulesSh();
const LongWordRules& LongRulesShch();
