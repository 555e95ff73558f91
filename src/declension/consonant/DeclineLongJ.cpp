// Long words ending in й: masculine adjectives, participles and pronoun-like
// words in -ый, -ий and -ой, which take the caller's animacy for their
// accusative (новый дом, нового кота), and nouns and names in -ай, -ей, -ий,
// -ой, -уй, -юй and -яй (сарай, лакей, гений, покой, буржуй, лентяй).
#include "declension/LongRuleNotation.h"

// 214 entries. Adjective outcomes pass the caller's flag and leave it as it is.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmIj_SoftEgo).FlagFromInput().Gender(1), // 46
     L"-бий, -вий, -ражий, -дожий, -лужий, -бяжий, -вяжий, -козий, -кулий, -былий, -баний, -лений, "
     L"-куний, -сий, -ретий, -бачий, -гачий, -дачий, -зачий, -чачий, -шачий, -вечий, -шечий, "
     L"-вичий, -жичий, -личий, -ничий, -сичий, -тичий, -олчий, -ночий, -аучий, -сучий, -щучий, "
     L"-бычий, -дючий, -аячий, -бячий, -лячий, -нячий, -сячий, -тячий, "
     // медвежий (not свежий), верблюжий (not неуклюжий); божий as a whole word.
     L"-вежий [first letter м], -жачий [first letter м], -люжий [first letter в], божий"},
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1), // 41
     L"-обай, -бугай, -пугай, -колай, -лопай, -мурай, -датай, -шатай, -остай, -лицай, -рабей, "
     L"-лебей, -ергей, -дей, -рожей, -тозей, -лакей, -дукей, -ралей, -долей, -игмей, -обрей, "
     L"-еврей, -ндрей, -иерей, -оисей, -рисей, -ексей, -гатей, -мотей, -рифей, -тофей, -начей, "
     L"-гочей, -кощей, -алдуй, -уржуй, -холуй, -люй, -дяй, -тяй"},
    {O::Paradigm(ParadigmJ_Ya_Inan_PrepE).Gender(1).Animacy(0), // 29
     L"-вай, -гай, -жай, -лай, -пай, -рай, -тай, -цай, -чай, -шай, -бей, -вей, -гей, -зей, -кей, "
     L"-лей, -мей, -пей, -рей, -сей, -тей, -фей, -цей, -лий, -онвой, -надой, -дуй, -жуй, -луй"},
    // The caller's animacy stays.
    {O::Paradigm(ParadigmJ_Ya_Inan_PrepE).Gender(1), // 15
     L"-бой, -еозой, -зозой, -покой, -запой, -репой, -рипой, -допой, -герой, -окрой, -оррой, "
     L"-строй, -затой, -астой, -тстой"},
    {O::Paradigm(ParadigmJ_Ya_Anim_PrepI).Gender(1).Animacy(1), // 14
     L"-иновий, -еоргий, -кадий, -ннадий, -талий, -силий, -толий, -гений, -алерий, -игорий, "
     L"-митрий, -ентий, -онтий, -риций"},
    {O::Paradigm(ParadigmOj_Ogo_InsYm).FlagFromInput().Gender(1), // 13
     L"-лубой, -любой, -рябой, -вой, -дой, -жой, -зой, -лой, -мой, -ной, -пой, -рой, -той"},
    {O::Paradigm(ParadigmYj_Ogo).FlagFromInput().Gender(1), // 12
     L"-бый, -вый, -дый, -зый, -лый, -мый, -ный, -пый, -рый, -сый, -тый, -цый"},
    // The caller's animacy stays.
    {O::Paradigm(ParadigmJ_Ya_Inan_PrepI).Gender(1), // 10
     L"-ребий, -зий, -маний, -агний, -миний, -емний, -коний, -лоний, -тоний, -енсий"},
    {O::Paradigm(ParadigmIj_Ego).FlagFromInput().Gender(1), // 8
     L"-еий, -жий, -ний, -карий, -чий, -ший, -щий, "
     // ничий gives ничьего; a word in -ничий that begins with л takes -его.
     L"-ничий [first letter л]"},
    {O::Paradigm(ParadigmJ_Ya_Inan_PrepI).Gender(1).Animacy(0), // 7
     L"-равий, -дий, -мий, -рий, -тий, -фий, -ций"},
    {O::Paradigm(ParadigmOj_Ogo_InsIm).FlagFromInput().Gender(1), L"-гой, -кой, -хой, -шой"},
    {O::Paradigm(ParadigmEj_SoftYa_Anim).Gender(1).Animacy(1), L"-робей, -равей, -ловей"},
    {O::Paradigm(ParadigmIj_Ogo).FlagFromInput().Gender(1), L"-гий, -кий, -хий"},
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(0), L"-буй, -туй, -ляй"},
    // The caller's animacy stays.
    {O::Paradigm(ParadigmJ_Ya_Anim_PrepI).Gender(1), L"-сений, -насий"},
    {O::Paradigm(ParadigmEj_SoftYa_Inan).Gender(1).Animacy(0), L"-чей"},
    {O::Paradigm(ParadigmJ_Ya_Anim_PrepI).Gender(1).Animacy(0), L"-темий"},
    {O::Paradigm(ParadigmJ_Ya_Inan_PrepI).Gender(1).Animacy(1), L"-пий"},
    {O::Paradigm(ParadigmJ_Ya_Inan_PrepE).Gender(1).Animacy(1), L"-изгой"},
};

// герой, супергерой, ковбой and изгой are persons: accusative героя, ковбоя, изгоя.
const LongRuleGroup kCorrections[] = {
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1), L"-герой, -вбой, -изгой"},
    // цессионарий is a person: цессионария in the accusative.
    {O::Paradigm(ParadigmJ_Ya_Anim_PrepI).Gender(1).Animacy(1), L"-ссионарий"},
};

const LongWordRules& LongRulesJ() { return LongRulesOf<kRules, kCorrections>(); }
