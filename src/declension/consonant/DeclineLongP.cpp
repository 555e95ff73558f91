// Long words ending in п: masculine nouns with the endings of зуб (принцип,
// телескоп) or of раб (эфиоп, епископ, землекоп).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-икап, -вдеп, -клеп, -ереп, -креп, -ртеп, -ацеп, -ицеп, -тцеп, -ищеп, -сщеп, -тщеп, -олип, "
     L"-хлип, -крип, -атип, -дтип, -етип, -отип, -нцип, -тайп, -толп, -тамп, -дкоп, -екоп, -окоп, "
     L"-скоп, -алоп, -хлоп, -ироп, -кроп, -итоп, -отоп, -стоп, -рапп, -рипп, -[адеиты]куп, -тлуп, "
     L"-улуп, -труп, -уруп, -ступ, -тчуп, -асып, -есып, -исып, -осып, -ссып, -альп"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-отрап, -стап, -ацап, -шлеп, -шнеп, -фиоп, -лекоп, -докоп, -ископ, -клоп, -олоп, -опоп, "
     L"-троп, -ощуп, -отяп"},
    // Inanimate endings (accusative as the nominative), yet reported animate.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(1), L"-трап, -улап"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-п"},
};

const LongWordRules& LongRulesP() { return LongRulesOf<kRules, kCorrections>(); }
