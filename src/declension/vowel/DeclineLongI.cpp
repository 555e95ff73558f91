// Long words ending in и: plural nouns for the most part (книги, услуги, врачи,
// двери, станции, статьи), plural adjectives in -ьи (лисьи, божьи, птичьи), the
// numeral двести and the indeclinable name нелли.
//
// Every word in -ки goes whole to DeclineLongKi. Plurals whose ending does not
// tell persons from things (-ги, -ахи, -чи, -ши) ask the routine of the
// singular's final consonant about the stem and take the animate or the
// inanimate plural by its answer. The adjectives in -ьи take their accusative
// from the caller's animacy. Only the value 1 is ever written as animacy: an
// inanimate plural leaves the caller's value alone.
#include "declension/LongRuleNotation.h"

// The plural of a probed singular: animate when the singular is.
constexpr LongOutcome kOvAnimate = O::Paradigm(ParadigmI_Ov_Anim).Animacy(1);
constexpr LongOutcome kOvThing = O::Paradigm(ParadigmI_Ov_Inan);
constexpr LongOutcome kOvByProbe = O::IfProbeAnimate(&kOvAnimate, &kOvThing);
constexpr LongOutcome kEjAnimate = O::Paradigm(ParadigmI_Ej_Anim_DatAm).Animacy(1);
constexpr LongOutcome kEjThing = O::Paradigm(ParadigmI_Ej_Inan_DatAm);
constexpr LongOutcome kEjByProbe = O::IfProbeAnimate(&kEjAnimate, &kEjThing);

// 264 entries: the hand-on of -ки, 4 probes, 15 rules with conditions and 244
// plain rules in 38 outcomes.
const LongRuleGroup kRules[] = {
    // Every plural in -ки has a routine of its own, whatever its other letters.
    {O::Delegate(DeclineLongKi), L"-ки"},

    // The singular (the word less и) decides the animacy.
    {O::Probe(DeclineLongG, 1, L"", 0, &kOvByProbe).Gender(4), L"-[инору]ги"},
    {O::Probe(DeclineLongKh, 1, L"", 0, &kOvByProbe).Gender(4), L"-ахи"},
    {O::Probe(DeclineLongCh, 1, L"", 0, &kEjByProbe).Gender(4), L"-[аи]чи"},
    {O::Probe(DeclineLongSh, 1, L"", 0, &kEjByProbe).Gender(4), L"-[аы]ши"},

    // Whole words of five letters; a longer word with the same ending takes the
    // plain rules (заслуги, прислуги).
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4), L"дроги, вьюги, фляги, бляхи"},
    {O::Paradigm(ParadigmI_Zero_Anim).Gender(4).Animacy(1), L"слуги, шлюхи"},
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4), L"стяги, слухи"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1), L"психи, олухи, шляхи"},
    // отроги itself has отрогов; longer words in -отроги have no ending.
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4), L"отроги"},
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4), L"-отроги [length ≥ 7]"},
    {O::Paradigm(ParadigmTwoHundred).Gender(4), L"двести"},
    // повести and the like: left as they are, yet reported plural.
    {O::Unchanged().Gender(4), L"-вести [length ≥ 6]"},

    // Plain rules, by outcome.
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4),
     L"-ы[гж]и, -[аь]ги, -елеги, -р[оыя]зги, -книги, -[вет]риги, -волги, -аланги, -яранги, "
     L"-штанги, -еренги, -ре[вн]оги, -нагоги, -ерлоги, -прооги, -сапоги, -дороги, -строги, "
     L"-ра[дм]уги, -[ау]слуги, -дпруги, -потуги, -рефуги, -л[аь]чуги, -коряги, -рисяги, -[ру]жи, "
     L"-о[дп]ажи, -к[лр]ажи, -анджи, -огожи, -пряжи, -[оу]хи, -краюхи, -валюхи, -ритчи, -кручи, "
     L"-добычи, -ячи, -[еико]ши, -гамаши, -параши, -сейши, -клуши, -груши, -атуши, -крыши, "
     L"-[ил]щи"},
    {O::Paradigm(ParadigmI_Zero_Anim).Gender(4).Animacy(1),
     L"-[юя]ги, -[ао]лаги, -ллеги, -белуги, -хапуги, -одруги, -печуги, -янчуги, -улдыги, -валыги, "
     L"-щелыги, -ромыги, -евежи, -ьможи, -[ия]хи, -блохи, -лодухи, -аскухи, -ленухи, -ряпухи, "
     L"-тарухи, -лысухи, -лстухи, -[ймнртуь]ши, -мамаши, -папаши, -вакши, -рикши"},
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4),
     L"-[езл]ги, -о[фч]аги, -гзаги, -[ефш]лаги, -[др]маги, -рпаги, -враги, -стаги, -ычаги, -ушаги, "
     L"-торги, -утюги, -[йкны]хи, -штрихи, -стихи, -ллохи, -верхи, -осбухи, -кожухи, -олнухи, "
     L"-лопухи"},
    {O::Paradigm(ParadigmI_Ej_Anim_DatAm).Gender(4).Animacy(1),
     L"-стражи, -луджи, -трижи, -ханжи, -ьержи, -моржи, -[аи]вучи, -ычи, -вши, -рвиши, -ориши, "
     L"-юноши, -ятоши, -нгуши, -емяши, -варищи"},
    {O::Paradigm(ParadigmI_Ej_Inan_DatYam).Gender(4),
     L"-о[бв]и, -к[вл]и, -я[зл]и, -е[пр]и, -[ру]би, -[ежзоуя]ди, -[абвгеийлопсуфыю]ли, "
     L"-[абвдезмотучшю]ни, -[иоуы]пи, -[абдиоухы]ри, -[еи]си, -[агкмпрс]ти, -плети, -трети, "
     L"-ечети, -рфи"},
    {O::Paradigm(ParadigmI_Ej_Anim_DatYam).Gender(4).Animacy(1),
     L"-р[вн]и, -особи, -олуби, -крови, -ошади, -ебеди, -вожди, -юди, -итязи, -скали, -равли, "
     L"-удели, -ниели, -[аеия]тели, -о[бр]оли"},
    {O::Paradigm(ParadigmI_Ej_Inan_DatAm).Gender(4),
     L"-[адежиноя]жи, -шаржи, -коржи, -крыжи, -[нортую]чи, -гарычи, -[мф]а[рть]ши, -ковши, -улеши, "
     L"-бреши, -ебоши, -гроши, -нтоши, -яши, -[аеоруыюя]щи"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1),
     L"-вмаги, -атеги, -сги, -ятвяги, -варяги, -[рю]хи, -женихи, -шейхи, -сикхи, -морохи, -авбухи, "
     L"-петухи, -астухи"},
    {O::Paradigm(ParadigmI_Ev_Anim).Gender(4).Animacy(1),
     L"-[бгптц]аи, -мураи, -[бджкмрстч]еи, -гении, -уфтии, -ррции, -[гр]ои, -робьи, -равьи, "
     L"-ловьи, -люи, -[дт]яи"},
    {O::Paradigm(ParadigmI_Ev_Inan).Gender(4),
     L"-б[оу]и, -[вжрч]аи, -[вгзлпфц]еи, -ребии, -[бнт]арии, -терии, -[км]ои, -[лт]уи, -ручьи"},
    {O::Paradigm(ParadigmI_Zero_Inan),
     L"-убахи, -папахи, -ехи, -[аезсу]дачи, -подачи, -плечи, -тречи"},
    {O::Paradigm(ParadigmI_Zero_Anim).Animacy(1),
     L"-свахи, -сомахи, -епахи, -птахи, -ачехи"},
    {O::Paradigm(ParadigmI_Ev_Inan).Gender(4).Animacy(1),
     L"-рарии, -[дж]уи, -льи"},
    {O::Paradigm(ParadigmI_Ov_Inan),
     L"-емехи, -спехи, -[го]рехи"},
    {O::Paradigm(ParadigmI_Soft_Inan).Gender(4),
     L"-одули, -ыни, -отери"},
    {O::Paradigm(ParadigmLi_ElSoft).Gender(4),
     L"-мли, -[кц]апли, -туфли"},
    {O::Paradigm(ParadigmI_Ej_Anim_DatAm).Animacy(1),
     L"-рвачи, -ткачи"},
    {O::Paradigm(ParadigmI_Ej_Anim_DatYam).Gender(4),
     L"-ади, -гости"},
    {O::Paradigm(ParadigmI_Ej_Anim_InsSoftMi).Gender(4).Animacy(1),
     L"-етари, -очери"},
    {O::Paradigm(ParadigmI_Ej_Inan_DatYam).Gender(4).Animacy(1),
     L"-[ар]зи, -[ао]си"},
    {O::Paradigm(ParadigmZero_Kh).FlagFromInput().Gender(4),
     L"-[бвжнс]ьи, -ничьи"},
    {O::Paradigm(ParadigmI_Ej_Inan_DatAm),
     L"-ечи"},
    {O::Paradigm(ParadigmI_Ej_Inan_InsSoftMi).Gender(4).Animacy(1),
     L"-звери"},
    {O::Paradigm(ParadigmI_Ej_Inan_InsSoftMi).Gender(4),
     L"-двери"},
    {O::Paradigm(ParadigmI_Ev_Anim).Gender(4),
     L"-дьи"},
    {O::Paradigm(ParadigmI_J_Inan).Gender(4),
     L"-[бгдлмнрстфц]ии"},
    {O::Paradigm(ParadigmI_Soft_Anim).Gender(4).Animacy(1),
     L"-ини"},
    {O::Paradigm(ParadigmI_Zero_Anim).Gender(4),
     L"-пивохи"},
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4).Animacy(1),
     L"-раджи"},
    {O::Paradigm(ParadigmNi_EnSoft).Gender(4),
     L"-еревни"},
    {O::Paradigm(ParadigmNi_En_Anim).Gender(4),
     L"-сни"},
    {O::Paradigm(ParadigmNi_En_Inan).Gender(4),
     L"-сотни"},
    {O::Paradigm(ParadigmNi_OnSoft).Gender(4),
     L"-хни"},
    {O::Paradigm(ParadigmSoftGi_Eg).Gender(4),
     L"-еньги"},
    {O::Paradigm(ParadigmSoftI_Ej_Anim).Gender(4).Animacy(1),
     L"-судьи"},
    {O::Paradigm(ParadigmSoftI_Ej_Inan).Gender(4),
     L"-[мт]ьи"},
    {O::Paradigm(ParadigmSoftI_Ikh).FlagFromInput().Gender(4),
     L"-чьи"},
    {O::Unchanged().Gender(2).Animacy(1),
     L"-нелли"},
};

// Corrections of forms the rules above get wrong.
const LongRuleGroup kCorrections[] = {
    // тетради, площади are things: the accusative is the nominative.
    {O::Paradigm(ParadigmI_Ej_Inan_DatYam).Gender(4), L"-тради, -щади"},
    // песни, басни: песен, басен, and the accusative as the nominative.
    {O::Paradigm(ParadigmNi_En_Inan).Gender(4), L"-сни"},
    // претензии, копии decline like станции (претензий, копий).
    {O::Paradigm(ParadigmI_J_Inan).Gender(4), L"-[зп]ии"},
    // соседи, медведи are persons and animals: соседей in the accusative.
    {O::Paradigm(ParadigmI_Ej_Anim_DatYam).Gender(4).Animacy(1), L"-оседи, -дведи"},
    // недели: недель.
    {O::Paradigm(ParadigmI_Soft_Inan).Gender(4), L"-недели"},
    // секретари: секретарями (-ьми is left to люди, дети and лошади).
    {O::Paradigm(ParadigmI_Ej_Anim_DatYam).Gender(4).Animacy(1), L"-кретари"},
    // бухгалтерии: бухгалтерий (the -иев of сценарии is masculine).
    {O::Paradigm(ParadigmI_J_Inan).Gender(4), L"бухгалтерии, -бактерии"},
    // Plurals of feminine nouns in -ча: выдачи, недостачи: выдач, недостач.
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4), L"-дачи, -стачи"},
    // транши: траншей (транш is masculine).
    {O::Paradigm(ParadigmI_Ej_Inan_DatAm).Gender(4), L"-транши"},
    // третьи лица: третьих, третьим; the accusative of persons when the noun is one.
    {O::Paradigm(ParadigmZero_Kh).FlagFromInput().Gender(4), L"третьи"},
    // таможни: таможен.
    {O::Paradigm(ParadigmNi_En_Inan).Gender(4), L"-таможни"},
    // госпожи: госпож, persons; матери: матерей, persons.
    {O::Paradigm(ParadigmI_Zero_Anim).Gender(4).Animacy(1), L"госпожи"},
    {O::Paradigm(ParadigmI_Ej_Anim_DatYam).Gender(4).Animacy(1), L"матери"},
};

const LongWordRules& LongRulesI() { return LongRulesOf<kRules, kCorrections>(); }
