// Long words ending in д: masculine nouns that name a thing (завод, переход,
// народ) or a person or an animal (садовод, пешеход, верблюд), some told apart
// by the length of the word, its first letter or a stem inside it.
#include "declension/LongRuleNotation.h"

// 125 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 70
     L"-кад, -лад, -над, -пад, -рад, -сад, -агд, -бед, -вед, -лед, -мед, -пед, -ред, -сед, -тед, "
     L"-хед, -цед, -езд, -бид, -вид, -гид, -дид, -еид, -зид, -лид, -мид, -нид, -оид, -пид, -рид, "
     L"-сид, -тид, -фид, -цид, -юид, -айд, -ййд, -анд, -енд, -инд, -онд, -унд, -вод, -ровод, -зод, "
     L"-иод, -лод, -мод, -под, -род, -сод, -тод, -ход, -ард, -ерд, -орд, -урд, -ярд, -луд, -муд, "
     L"-руд, -суд, -льд, -люд, -тюд, -еяд, -ляд, -ряд, "
     // A five-letter word in -овод is a thing; овод and the longer ones (пчеловод) are persons.
     L"-овод [length 5], взвод"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 54
     L"-роград, -окрад, -камрад, -евед, -овед, -дед, -еед, -оед, -гопед, -топед, -пред, -ьфред, "
     L"-осед, -ьед, -яед, -озд, -давид, -равид, -дивид, -валид, -еонид, -пеоид, -гроид, -аспид, "
     L"-атрид, -уид, -дленд, -ркинд, -бевод, -иевод, -левод, -невод, -цевод, -взвод, -овод, "
     L"-волод, -шеход, -рвард, -онард, -пард, -стард, -дуард, -тюард, -смерд, -лорд, -облуд, "
     L"-кальд, -ольд, -блюд, -опряд, "
     // овощевод is a person, пищевод a thing; мореход a person, переход a thing.
     L"-щевод [word lacks \"пище\"], -сброд [length ≥ 7], -реход [first letter м], демид"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(0), L"-лёд"},
};

// гололёд is a thing: its accusative is гололёд.
const LongRuleGroup kCorrections[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-лёд"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-д"},
    {kNoNoun, L"назад, вперёд, вперед, перед, вслед, наугад, навзрыд, наперёд, наперед, горазд, -ёзд"},
};

const LongWordRules& LongRulesD() { return LongRulesOf<kRules, kCorrections>(); }
