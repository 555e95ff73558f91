// Long words ending in о: neuter nouns (болото, слово, обязательство,
// письмо, кольцо), place names in -ово (иваново), the collective numerals in
// -еро (пятеро, четверо), никто and ничто, девяносто, тристо and четыресто
// (declined as триста and четыреста), and indeclinable nouns whose gender is
// reported (пальто, кимоно, казино).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmO_A_InsOm).Gender(3),
     L"-[жр]ево, -[злнст]иво, -[гл]ово, -ство, -лаго, -тадо, -ездо, -льдо, -людо, -лезо, -лако, -евко, "
     L"-леко, -[сч]ико, -локо, -[её]рко, -[йя]ско, -[оя]тко, -[аеио]чко, -[иоыю]шко, -[бр]ло, "
     L"-[вгкпрхцч]ало, -ягло, -[аеиы]дло, -[дмч]ело, -[бвдзмнпртчш]ило, -ойло, -екло, -[еоу]пло, "
     L"-[аеиуы]сло, -итло, -ахло, -ышло, -рыло, -еяло, -еймо, -[лрс]ьмо, -[ае]вно, -удно, -[влтш]ено, "
     L"-узно, -[оу]кно, -[ау]мно, -упно, -ерно, -[оя]тно, -[ео]бро, -[ае]вро, -[ея]дро, -зеро, -утро, "
     L"-лесо, -росо, -лато, -шето, -лото, -есто, -пыто, -[ию]эхо, -[еио]вцо, -[мть]ецо, -ерцо, -ясцо, "
     L"-льцо, -лечо"},
    {O::Paradigm(ParadigmO_A_InsYm).Gender(3), L"-аново, -ерово"},
    {O::Paradigm(ParadigmO_Ykh).Gender(3), L"-тверо, -[еь]меро, -[ся]теро"},
    {O::Paradigm(ParadigmO_A_Numeral).Gender(4), L"-девяносто [word is \"девяносто\"]"},
    {O::Paradigm(ParadigmThreeHundred).Gender(4), L"-тристо [word is \"тристо\"]"},
    {O::Paradigm(ParadigmFourHundred).Gender(4), L"-четыресто [word is \"четыресто\"]"},
    {O::Inline(1, L"о / а / у / о / ом / е").Gender(3), L"-[еи]нцо"},
    {O::Words(L"никто / никого / никому / никого / никем / ни&nbsp;о&nbsp;ком").Gender(3), L"-никто [whole word]"},
    {O::Words(L"ничто / ничего / ничему / ничего / ничем / ни&nbsp;о&nbsp;чем").Gender(3), L"-ничто [whole word]"},
    // Indeclinable: the word as it came, gender 3.
    {O::Unchanged().Gender(3), L"-мо, -но, -то, -рико, -анто, -льто"},
    // Endings that escape the rule above.
    {O::Unchanged(),
     L"-ймо, -ьмо, -вно, -дно, -ено, -зно, -кно, -мно, -пно, -рно, -тно, -ато, -ето, -кто, -нто, -ото, "
     L"-сто, -что, -ыто, -ьто"},
};

// Corrections: право declines; сальдо does not.
const LongRuleGroup kCorrections[] = {
    {O::Paradigm(ParadigmO_A_InsOm).Gender(3), L"-право"},
    {O::Unchanged().Gender(3), L"-сальдо"},
};

const LongWordRules& LongRulesO() { return LongRulesOf<kRules, kCorrections>(); }
