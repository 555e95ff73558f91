// The rule tables of the long-word routines for the final letters ь а е я о,
// each read once into a LongWordRules (see LongWordRules.h).
#pragma once

#include "declension/LongWordRules.h"

const LongWordRules& LongRulesSoft();
const LongWordRules& LongRulesA();
const LongWordRules& LongRulesE();
const LongWordRules& LongRulesYa();
const LongWordRules& LongRulesO();
