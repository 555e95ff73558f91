// The rule tables of the long-word routines, one accessor per routine: each
// reads its tables once into a LongWordRules (see LongWordRules.h) and keeps
// it. Routines.h makes the routines of them; their tests count the rules.
#pragma once

#include "declension/LongWordRules.h"

// Five or more letters ending in a consonant.
const LongWordRules& LongRulesB(); // б
const LongWordRules& LongRulesV(); // в
const LongWordRules& LongRulesG(); // г
const LongWordRules& LongRulesD(); // д
const LongWordRules& LongRulesZh(); // ж
const LongWordRules& LongRulesZ(); // з
const LongWordRules& LongRulesJ(); // й
const LongWordRules& LongRulesK(); // к
const LongWordRules& LongRulesL(); // л
const LongWordRules& LongRulesM(); // м
const LongWordRules& LongRulesN(); // н
const LongWordRules& LongRulesP(); // п
const LongWordRules& LongRulesR(); // р
const LongWordRules& LongRulesS(); // с
const LongWordRules& LongRulesT(); // т
const LongWordRules& LongRulesF(); // ф
const LongWordRules& LongRulesKh(); // х
const LongWordRules& LongRulesTs(); // ц
const LongWordRules& LongRulesCh(); // ч
const LongWordRules& LongRulesSh(); // ш
const LongWordRules& LongRulesShch(); // щ

// Five or more letters ending in a vowel or ь; DeclineLongI hands -ки on to DeclineLongKi.
const LongWordRules& LongRulesSoft(); // ь
const LongWordRules& LongRulesA(); // а
const LongWordRules& LongRulesE(); // е
const LongWordRules& LongRulesYa(); // я
const LongWordRules& LongRulesO(); // о
const LongWordRules& LongRulesI(); // и
const LongWordRules& LongRulesKi(); // ки
const LongWordRules& LongRulesY(); // ы
