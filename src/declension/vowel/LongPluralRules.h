// The rule tables of the plural routines DeclineLongI, DeclineLongKi and
// DeclineLongY, each read once into a LongWordRules (see LongWordRules.h).
#pragma once

#include "declension/LongWordRules.h"

const LongWordRules& LongRulesI();
const LongWordRules& LongRulesKi();
const LongWordRules& LongRulesY();
