// Plural nouns in -ки, handed on whole by DeclineLongI. They are sorted by
// their genitive: -ок (ошибки, ошибок; студентки), -ек (девушки, девушек;
// копейки, копеек; няньки, нянек), -ов (подарки, подарков; знаки), or no
// ending (науки, наук; собаки, собак), each in an animate form (the accusative
// as the genitive) and an inanimate one (the accusative as the nominative).
// Every word changed is reported plural. The words in -аки and -ики, whose
// ending seldom tells persons from things, ask DeclineLongK about the singular
// where no rule of their own decides.
#include "declension/LongRuleNotation.h"

constexpr LongOutcome kOvAnimate = O::Paradigm(ParadigmI_Ov_Anim);
constexpr LongOutcome kOvThing = O::Paradigm(ParadigmI_Ov_Inan);
constexpr LongOutcome kOvByProbe = O::IfProbeAnimate(&kOvAnimate, &kOvThing);

// 257 entries: the gate (2), the probe, 56 rules with conditions and 198 plain
// rules in 19 outcomes.
const LongRuleGroup kRules[] = {
    // Only 24 letters may stand before -ки; any other character there (г к ф х
    // ц щ ъ э ё, a capital, a Latin letter, a digit, a sign) leaves the word
    // and both outputs alone.
    {O::Unchanged(), L"-[гкфхцщъэё]ки, -[^а-яё]ки"},

    // -аки, -ики: the singular in -к (the word less и) decides; its animacy,
    // 0 included, is reported.
    {O::Probe(DeclineLongK, 1, L"", 0, &kOvByProbe).Gender(4).AnimacyFromProbe(), L"-[аи]ки"},

    // Whole words of five letters; a longer word with the same ending takes the
    // plain rules (замазки: -зки; балалайки: -йки; испанки: -[вгжикпущ]анки).
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4),
     L"совки, мазки, комки, венки, рынки, пески, риски, соски, куски, мотки, бачки, башки"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1), L"панки, щенки, сынки, рачки"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4).Animacy(1), L"тезки, тёзки, галки, турки"},
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4), L"чарки"},
    {O::Paradigm(ParadigmKi_Ek_Anim).Gender(4).Animacy(1), L"дочки, мошки"},
    {O::Paradigm(ParadigmJki_Ek_Anim).Gender(4).Animacy(1), L"лайки"},
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4), L"улики"},

    // By length (осадки, but посадки; чаинки, but украинки; коровки, but
    // тренировки; красотки; британки, but станки).
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4), L"-садки [length 6]"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1), L"-венки [length 6]"},
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4), L"-аинки [length 6]"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4).Animacy(1),
     L"-ровки [length 7], -асотки [length 8], -иалки [length ≥ 7], -занки [length ≥ 8], "
     L"-ханки [length ≥ 8], -чанки [length ≥ 8], -патки [length ≥ 8]"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4), L"-танки [length ≥ 8]"},
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4), L"-точки [length ≥ 9]"},

    // By the first letter (гимнастки, невестки, пчелки, болванки, потомки).
    {O::Paradigm(ParadigmJki_Ek_Anim).Gender(4).Animacy(1), L"-пейки [first letter е]"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4).Animacy(1),
     L"-данки [first letter г], -винки [first letter т], -лянки [first letter р], "
     L"-жерки [first letter с], -настки [first letter г], -вестки [first letter н]"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4), L"-челки [first letter п]"},
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4),
     L"-ванки [first letter б], -ганки [first letter п], -жанки [first letter л], "
     L"-канки [first letter з], -канки [first letter ч]"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1), L"-томки [first letter п]"},
    {O::Paradigm(ParadigmKi_Ek_Anim).Gender(4).Animacy(1),
     L"-очечки [first letter д], -еточки [first letter д]"},

    // The word itself, or a stem inside it (колики; характеристики; заработки).
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4), L"-колики [word is \"колики\"]"},
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4), L"-стики [word contains \"характер\"]"},
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4), L"-аботки [word contains \"заработ\"]"},

    // Plain rules, by outcome.
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4),
     L"-[бы]ки, -оловки, -тровки, -[бт]рывки, -па[дйр]ки, -аводки, -р[оя]дки, -тсеки, -вражки, "
     L"-снежки, -апожки, -орожки, -рыжки, -р[ео]зки, -одики, -[бо]лики, -[змс]елки, -уголки, "
     L"-сколки, -[пт]олки, -[еч]улки, -мылки, -атылки, -сёлки, -замки, -ремки, -снимки, -бломки, "
     L"-дымки, -[блрт]анки, -звонки, -[гдз]унки, -исунки, -о[лт]оки, -лноки, -[су]роки, -[лр]епки, "
     L"-[пт]упки, -одарки, -омерки, -черки, -лески, -[дп]иски, -поиски, -[лн]оски, -[пр]уски, "
     L"-платки, -статки, -ечатки, -цветки, -житки, -слитки, -апитки, -о[глт]отки, -частки, -остки, "
     L"-убытки, -взятки, -сятки, -лачки, -мешки, -кишки, -коньки, -крюки"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4).Animacy(1),
     L"-бабки, -рыбки, -девки, -[ор]едки, -[ао]седки, -ндки, -водки, -[днрс]алки, -[бт]елки, "
     L"-тё[лт]ки, -[мс]амки, -немки, -[кн]омки, -[вгжикпущ]анки, -[оь]манки, -[вджмрщ]енки, "
     L"-аинки, -узинки, -ппинки, -етинки, -[зи]онки, -японки, -[авеи]янки, -[вг]лянки, -[ео]рянки, "
     L"-[ипь]тянки, -рёнки, -[ктхч]арки, -онерки, -ушерки, -ящерки, -яжирки, -шкирки, -вчурки, "
     L"-оярки, -киски, -[бимр]атки, -[длт]етки, -юнетки, -[аея]нтки, -и[ос]тки"},
    {O::Paradigm(ParadigmKi_Ek_Anim).Gender(4).Animacy(1),
     L"-вежки, -ыбачки, -огачки, -[зр]ачки, -ипачки, -бечки, -овечки, -ядечки, -[её]течки, "
     L"-[ек]вички, -птички, -евочки, -внучки, -[ио]рячки, -онашки, -ташки, -[уы]нишки, -атишки, "
     L"-кошки, -абушки, -евушки, -ягушки, -душки, -укушки, -[аеё]тушки, -мышки, -ядюшки, -йняшки"},
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4),
     L"-шибки, -[кр]обки, -[грш]убки, -лыбки, -июбки, -[вдзлмнпст]ки, -[жмншщ]ерки, -[жк]ирки, "
     L"-чурки, -чистки"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1),
     L"-предки, -восеки, -улики, -омики, -[иох]ники, -брики, -волки, -оумки, -одонки, -клерки, "
     L"-идурки, -внуки, -нруки, -жучки, -лмыки, -ндюки, -о[лр]яки"},
    {O::Paradigm(ParadigmI_Zero_Anim).Gender(4).Animacy(1),
     L"-собаки, -у[бж]аки, -еваки, -акаки, -исаки, -алеки, -заики, -ороки, -адюки, -бияки, -уляки"},
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4),
     L"-[еоую]ки, -тодики, -ублики, -плики, -номики, -линики, -роники, -абрики, -астики"},
    {O::Paradigm(ParadigmJki_Ek_Anim).Gender(4).Animacy(1),
     L"-[взнч]айки, -[вгдм]ейки, -[ия]йки"},
    {O::Paradigm(ParadigmKi_Ek_Inan).Gender(4),
     L"-[жчш]ки, -умерки"},
    {O::Paradigm(ParadigmSoftKi_Ek_Anim).Gender(4).Animacy(1),
     L"-я[дн]ьки, -воньки"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4),
     L"-ст[иу]ки"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4),
     L"-датки, -аботки"},
    {O::Paradigm(ParadigmI_Zero_Anim).Gender(4),
     L"-драки, -атаки"},
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4).Animacy(0),
     L"-яки"},
    {O::Paradigm(ParadigmSoftKi_Ek_Inan).Gender(4),
     L"-ьки"},
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4).Animacy(1),
     L"-адатки"},
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4).Animacy(0),
     L"-рки"},
    {O::Paradigm(ParadigmJki_Ek_Inan).Gender(4).Animacy(0),
     L"-йки"},
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4).Animacy(0),
     L"-ящики"},
};

// Corrections of forms the rules above get wrong.
const LongRuleGroup kCorrections[] = {
    // кролики are animals: кроликов in the accusative as well.
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1), L"-кролики"},
    // подработки, разработки, обработки are things: the accusative is the
    // nominative (заработки keep their rule above).
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4), L"-аботки [word lacks \"заработ\"]"},
    // маяки, синяки: маяков, синяков (not маяк); земляки, бедняки, остряки,
    // добряки, толстяки are persons.
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4).Animacy(0), L"-яки"},
    {O::Paradigm(ParadigmI_Ov_Anim).Gender(4).Animacy(1), L"-мляки, -дняки, -стряки, -бряки, -лстяки"},
    // баранки: баранок (not баранков); иностранки are persons: иностранок.
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4), L"-ранки"},
    {O::Paradigm(ParadigmKi_Ok_Anim).Gender(4).Animacy(1), L"-странки"},
    // полячки: полячек in the accusative as well.
    {O::Paradigm(ParadigmKi_Ek_Anim).Gender(4).Animacy(1), L"-олячки"},
    // выписки, записки, расписки, подписки: выписок (списки keep списков);
    // полоски: полосок; обыски: обысков.
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4), L"-писки, -полоски"},
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4), L"списки, -обыски"},
    // взятки, уступки: взяток, уступок (поступки stays поступков).
    {O::Paradigm(ParadigmKi_Ok_Inan).Gender(4), L"взятки, уступки"},
    // техники (the plural of техника): техник.
    {O::Paradigm(ParadigmI_Zero_Inan).Gender(4), L"техники"},
    // кошельки: кошельков.
    {O::Paradigm(ParadigmI_Ov_Inan).Gender(4), L"-кошельки"},
};

const LongWordRules& LongRulesKi() { return LongRulesOf<kRules, kCorrections>(); }
