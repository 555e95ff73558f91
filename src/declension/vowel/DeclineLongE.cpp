// Long words ending in е: neuter nouns in -ие, -ье, -це and -ище (заявление,
// платье, солнце, жилище), the adjectives in -ье (третье, божье), plural
// adjectives in -ие and -ые, neuter adjectives in -ое and -ее, the plurals in
// -ане and -яне (граждане), бояре, the numeral четыре, and the indeclinable
// nouns whose gender is reported (кашне, пенсне, суфле).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmE_Ya_PrepI).Gender(3),
     L"-[бвдзлмпрст]ие, -ружие, -[аеоуыя]ние, -чиние, -рачие, -[др]ечие, -личие, -[мт]очие, -лучие, "
     L"-зычие, -рашие, -тишие, -душие"},
    // Plural adjectives: the accusative follows the caller's animacy.
    {O::Paradigm(ParadigmE_Kh).FlagFromInput().Gender(4), L"-[гкнхчшщ]ие, -[бвдзлмнпрстц]ые"},
    {O::Paradigm(ParadigmE_Kh).FlagFromInput().Gender(3), L"-жие"},
    {O::Paradigm(ParadigmE_Ya_PrepE).Gender(3), L"-[вджлмнпрстчш]ье, -добье, -ребье"},
    {O::Paradigm(ParadigmE_Ego_InsIm).Gender(3), L"-бье, -ражье, -вежье, -божье, -ретье"},
    {O::Paradigm(ParadigmE_A).Gender(3), L"-[вдинрть]це, -ище"},
    {O::Paradigm(ParadigmE_Zero).Gender(4), L"-[ая]не"},
    {O::Paradigm(ParadigmE_Zero).Gender(3), L"-бо[ыя]ре"},
    {O::Unchanged().Gender(3), L"-фле, -[осш]не"},

    // Rules with extra conditions, and the forms built in place.
    // 1. живучие; any other word in -вучие is a noun (созвучие).
    {O::Paradigm(ParadigmE_Kh).FlagFromInput().Gender(3), L"-вучие [first letter ж]"},
    {O::Paradigm(ParadigmE_Ya_PrepI).Gender(3), L"-вучие"},
    // 2. Neuter adjectives in -ее (среднее).
    {O::Inline(2, L"ее / его / ему / ее / им / ем").Gender(3), L"-[жнчшщ]ее"},
    // 3. Neuter adjectives in -ое (молодое, большое).
    {O::Inline(2, L"ое / ого / ому / ое / ым / ом").Gender(3), L"-[бвдзлмнпрстц]ое"},
    {O::Inline(2, L"ое / ого / ому / ое / им / ом").Gender(3), L"-[гжкхш]ое"},
    // 4. четыре.
    {O::Inline(1, L"е / ех / ем / е / ьмя / ех").Gender(4), L"-етыре"},
};

// Corrections: indeclinable nouns in -ье that the rules above would decline.
const LongRuleGroup kCorrections[] = {
    {O::Unchanged().Gender(3), L"досье, ателье, монпансье"},
    {O::Unchanged().Gender(1).Animacy(1), L"портье, рантье, кутюрье, сомелье, конферансье"},
};

const LongWordRules& LongRulesE() { return LongRulesOf<kRules, kCorrections>(); }
