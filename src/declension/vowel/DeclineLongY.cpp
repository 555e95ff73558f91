// Long words ending in ы: plural nouns (арабы, бомбы, женщины, сестры,
// минуты, отцы) and plural surnames and possessives in -овы and -евы
// (ивановы). The letter before ы picks the rules: б в д з л м н and п р с т ф
// ц have rules, any other letter leaves the word and both outputs alone.
//
// A word meets the whole words first, then the rules with conditions, then the
// longest suffix. Where the ending does not tell persons from things, the
// routine of the singular's final consonant is asked about the stem (the word
// less ы) and its animacy picks the animate or the inanimate plural; for -овы
// and -евы the instrumental it gives tells a noun (уловом) from a surname or a
// possessive (ивановым), and for -цы it tells -цов (отцом) from -цев (жильцем).
#include "declension/LongRuleNotation.h"

namespace {

// мечты: the genitive is мечтаний, not мечт.
CString DreamsOrNoEnding(const CString& word, int nCase, int) {
    CString form = ApplyParadigm(ParadigmY_Zero_Inan, word, nCase);
    if (form == L"мечт") form += L"аний";
    return form;
}

// ивановы, петровы: persons, the accusative as the genitive (ивановых).
CString SurnamePlural(const CString& word, int nCase, int) {
    return ApplyParadigm(ParadigmZero_Kh, word, nCase, 1);
}

} // namespace

// The plural of a probed singular: animate when the singular is.
constexpr LongOutcome kOvAnimate = O::Paradigm(ParadigmY_Ov_Anim).Animacy(1);
constexpr LongOutcome kOvThing = O::Paradigm(ParadigmY_Ov_Inan);
constexpr LongOutcome kOvByProbe = O::IfProbeAnimate(&kOvAnimate, &kOvThing);
constexpr LongOutcome kEvAnimate = O::Paradigm(ParadigmY_Ev_Anim).Animacy(1);
constexpr LongOutcome kEvThing = O::Paradigm(ParadigmY_Ev_Inan);
constexpr LongOutcome kEvByProbe = O::IfProbeAnimate(&kEvAnimate, &kEvThing);

// -овы, -евы: a noun's instrumental ends in -ом (уловом: уловы, уловов); a
// surname's or a possessive's in -ым (ивановым), and a surname that
// DeclineLongV does not know comes back as it was (лебедев): these keep the
// plural and add the adjective endings, and, being persons, take the
// genitive for the accusative (ивановы, ивановых).
constexpr LongOutcome kSurname = O::Custom(SurnamePlural).Animacy(1);
constexpr LongOutcome kOmTest = O::IfProbeTextEndsWith(L"ом", &kOvByProbe, &kSurname);

// -цы: the singular in -ец (отцы: отец, жильцы: жилец) in the instrumental;
// -цом gives -цов, anything else -цев.
constexpr LongOutcome kTsomTest = O::IfProbeTextEndsWith(L"цом", &kOvByProbe, &kEvByProbe);

// 550 entries: 61 whole words, 9 rules with conditions, 18 probes, 456 plain
// rules and the 6 rules of the rare endings.
const LongRuleGroup kRules[] = {
    // Whole words, б to н.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4),
     L"особы, оливы, обиды, ягоды, шкоды, хорды, скалы, шкалы, шпалы, лианы, смены, арены, стены, "
     L"сцены, иконы, кроны, шхуны, клёны"},
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4).Animacy(1),
     L"пчелы"},
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4),
     L"граммы, ужины, блины"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1),
     L"главы, вдовы, гниды"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1),
     L"удавы, барды, джины, воины"},

    // Whole words, п to ц.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4),
     L"стопы, ступы, лавры, оперы, своры, опоры, шпоры, шторы, гетры, астры, сутры, шкуры, мессы, "
     L"касты, пасты, трефы"},
    {O::Paradigm(ParadigmY_Zero_Inan).Animacy(1),
     L"персы"},
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4),
     L"полеты, опыты, графы, блицы, шлицы"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1),
     L"кобры"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4),
     L"толпы, таксы"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1),
     L"бобры, зубры, негры"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4),
     L"тигры"},
    {O::Paradigm(ParadigmY_Ov_Anim).Animacy(1),
     L"мопсы, пупсы, барсы"},

    // Rules with conditions, then their plain counterpart of the same suffix.
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1), L"-тропы [length ≥ 7]"}, // филантропы
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"-тропы"},                        // тропы
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1), L"-датуры [word contains \"кандид\"]"},
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"-датуры"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1), L"-катуры [first letter ш]"}, // штукатуры
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"-катуры"},                          // адвокатуры
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"-строфы [first letter а]"},           // апострофы
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1), L"-строфы"},               // катастрофы
    {O::Custom(DreamsOrNoEnding).Gender(4), L"-чты"},                                     // мечты, почты

    // The singular (the word less ы, or rebuilt in -ец) decides the animacy.
    {O::Probe(DeclineLongB, 1, L"", 0, &kOvByProbe).Gender(4), L"-[оу]бы"},
    {O::Probe(DeclineLongV, 1, L"", 0, &kOvByProbe).Gender(4), L"-авы"},
    {O::Probe(DeclineLongV, 1, L"", 5, &kOvByProbe).Gender(4), L"-ивы"},
    {O::Probe(DeclineLongV, 1, L"", 5, &kOmTest).Gender(4), L"-[еёо]вы"},
    {O::Probe(DeclineLongD, 1, L"", 0, &kOvByProbe).Gender(4), L"-яды"},
    {O::Probe(DeclineLongD, 1, L"", 5, &kOvByProbe).Gender(4), L"-[еёзиор]ды"},
    {O::Probe(DeclineLongZ, 1, L"", 0, &kOvByProbe).Gender(4), L"-[аеёиоу]зы"},
    {O::Probe(DeclineLongL, 1, L"", 0, &kOvByProbe).Gender(4), L"-[аеёоу]лы"},
    {O::Probe(DeclineLongM, 1, L"", 0, &kOvByProbe).Gender(4), L"-[оу]мы"},
    {O::Probe(DeclineLongN, 1, L"", 0, &kOvByProbe).Gender(4), L"-[аеёоу]ны"},
    {O::Probe(DeclineLongP, 1, L"", 0, &kOvByProbe).Gender(4), L"-опы"},
    {O::Probe(DeclineLongR, 1, L"", 0, &kOvByProbe).Gender(4), L"-[авеёиотуя]ры"},
    {O::Probe(DeclineLongS, 1, L"", 0, &kOvByProbe).Gender(4), L"-[аеёикосу]сы"},
    {O::Probe(DeclineLongT, 1, L"", 0, &kOvByProbe).Gender(4), L"-[аеёикнорсу]ты"},
    {O::Probe(DeclineLongF, 1, L"", 0, &kOvByProbe).Gender(4), L"-[аи]фы"},
    {O::Probe(DeclineLongTs, 1, L"", 0, &kOvByProbe).Gender(4), L"-ецы"},
    {O::Probe(DeclineLongTs, 2, L"ец", 5, &kTsomTest).Gender(4), L"-[бвджзмнпрстш]цы"},
    {O::Probe(DeclineLongTs, 3, L"ец", 5, &kTsomTest).Gender(4), L"-ьцы"},

    // Plain rules, б to н, by outcome.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4),
     L"-[жзйыь]бы, -ал[оу]бы, -колбы, -дамбы, -[бкл]омбы, -[лт]умбы, -пробы, -[ау]щобы, -вербы, "
     L"-торбы, -трубы, -[кртчш]вы, -забавы, -ержавы, -облавы, -канавы, -убравы, -[еис]правы, "
     L"-травы, -октавы, -аставы, -плевы, -сливы, -рапивы, -[гин]ативы, -ективы, -одковы, -головы, "
     L"-о[бс]новы, -[ажлну]ды, -мбды, -авды, -победы, -орпеды, -среды, -беседы, -зв[её]зды, "
     L"-орозды, -рамиды, -клоиды, -троиды, -соиды, -орриды, -нихиды, -[вл]ободы, -в[зы]годы, "
     L"-колоды, -[бвп]ороды, -е[бт]арды, -окарды, -нсарды, -гр[уя]ды, -скирды, -еборды, -морды, "
     L"-ссуды, -ильды, -слюды, -леяды, -оляды, -[ньё]зы, -[бф]азы, -[азф]разы, -стазы, -[ес]лезы, "
     L"-[геф]резы, -итезы, -потезы, -льезы, -епризы, -ертизы, -мимозы, -грозы, -орфозы, -паузы, "
     L"-обузы, -енузы, -урузы, -ляузы, -[билё]лы, -охвалы, -стрелы, -[ар]болы, -школы, -итолы, "
     L"-а[бн]улы, -[ес]кулы, -рмулы, -мпулы, -[вгмрстфхьэ]мы, -[лрф]измы, -омимы, -п[рт]имы, "
     L"-схимы, -[бп]оймы, -[дмс]иомы, -[биймнпря]ны, -кибаны, -мбраны, -сутаны, -ривны, -замены, "
     L"-измены, -сирены, -иозоны, -[кт]ороны, -стр[ау]ны, -рибуны, -лагуны, -оммуны"},
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4).Animacy(1),
     L"-явы, -чёлы, -донны"},
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4).Animacy(0),
     L"-трабы"},
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4),
     L"-[еилмрё]бы, -[уыю]вы, -[лтъ]ективы, -[зн]ервы, -[йью]ды, -скады, -[зк]лады, -[еосы]пады, "
     L"-арады, -[аот]сады, -бразды, -ранды, -денды, -[зф]онды, -аунды, -[рс]уды, -лмуды, -[ыюя]зы, "
     L"-цензы, -рьёзы, -[кстх]лы, -стилы, -[брт]аллы, -[тх]оллы, -[зийлю]мы, -гвамы, -за[её]мы, "
     L"-ьзамы, -[хш]рамы, -рсамы, -ндемы, -джемы, -шлемы, -о[зт]емы, -[ак]ремы, -ри[етё]мы, "
     L"-л[ио]граммы, -[кт]ормы, -турмы, -космы, -арифмы, -[бдс]ъ[её]мы, -[аи]льмы, -озёмы, "
     L"-[зь]ны, -бубны, -р[ау]бины, -газины, -мплины, -[кт]амины, -ермины, -дарины, -оксины, "
     L"-льсины, -рафины, -почины, -увшины, -мбайны, -ссейны, -штейны, -гимны, -стерны, -нцерны, "
     L"-ктюрны, -баяны, -зъяны, -[лр]ьяны"},
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4).Animacy(1),
     L"-абы, -злы, -манны, -финны"},
    {O::Paradigm(ParadigmY_Ov_Inan),
     L"-лны"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1),
     L"-ам[её]бы, -шалавы, -ролевы, -коровы, -тервы, -курвы, -лярвы, -ябеды, -поседы, -евежды, "
     L"-конды, -оеводы, -скуды, -ануды, -одлизы, -ервозы, -рекозы, -едузы, -[ыя]лы, -шибалы, "
     L"-певалы, -липалы, -удилы, -рзилы, -отилы, -риллы, -муллы, -акулы, -[аеё]мы, -едьмы, "
     L"-[вд]ны, -егуаны, -гиены, -мурены, -е[рт]ины, -узины, -жчины, -нщины, -[вс]ороны, "
     L"-аст[её]ны, -умыны"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4),
     L"-бонзы"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1),
     L"-[ако]рабы, -улебы, -требы, -сербы, -сервы, -хвы, -шведы, -бл[ую]ды, -кинды, -ольды, -дзы, "
     L"-грызы, -дебилы, -кодилы, -рожилы, -офилы, -послы, -имамы, -атамы, -дармы, -[ыюё]ны, "
     L"-члены, -игвины, -ондины, -людины, -авлины, -телины, -филины, -полины, -барины, -шурины, "
     L"-абуины, -едуины, -льфины, -рацины, -озяины, -жинны, -гунны, -нтерны, -б[еи]яны"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4),
     L"-юбы"},
    {O::Paradigm(ParadigmLy_El).Gender(4),
     L"-м[её]тлы"},
    {O::Paradigm(ParadigmNy_En).Gender(4),
     L"-[жс]ны"},
    {O::Paradigm(ParadigmSoftMy_Em).Gender(4),
     L"-юрьмы"},

    // Plain rules, п to ц, by outcome.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4),
     L"-[мпя]пы, -[ар]лупы, -крупы, -[бгдйкмфю]ры, -ибары, -итавры, -плевры, -[гп]алеры, -камеры, "
     L"-нрмеры, -лумеры, -манеры, -литеры, -сферы, -пещеры, -ртьеры, -секиры, -рапиры, -сатиры, "
     L"-[ао]ртиры, -одпоры, -ссоры, -онторы, -тафоры, -амфоры, -осфоры, -нистры, -л[юя]стры, "
     L"-фигуры, -цедуры, -андуры, -[кп]туры, -[ирт]атуры, -титуры, -кстуры, -льтуры, -о[лр]басы, "
     L"-римасы, -икрасы, -еррасы, -пьесы, -кулисы, -кляксы, -полосы, -[км]ассы, -трассы, -риссы, "
     L"-тсы, -[тх]ты, -[ап]латы, -хматы, -[аим]наты, -сонаты, -опаты, -траты, -а[зр]еты, "
     L"-[ан]кеты, -ле[йн]ты, -полеты, -тлеты, -[иос]меты, -[ао]неты, -ссеты, -нфеты, -рбиты, "
     L"-[пэ]литы, -ащиты, -сюиты, -секты, -танты, -пинты, -[аб]боты, -[оь]готы, -к[вн]оты, -илоты, "
     L"-амоты, -[аы]соты, -стоты, -[кнп]арты, -[фч]ерты, -[гш]орты, -иесты, -в[её]рсты, -смуты, "
     L"-инуты, -кофты, -муфты, -пфы, -[ао]льфы, -ицы"},
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4).Animacy(1),
     L"-ироты"},
    {O::Paradigm(ParadigmY_Zero_Inan),
     L"-клипсы"},
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4),
     L"-[аеийлуыь]пы, -т[ае]мпы, -стопы, -раппы, -[нэ]ры, -алибры, -тембры, -елябры, -кадры, "
     L"-[аи]ндры, -эдры, -иакры, -ш·фры, -рдюры, -икюры, -[гйлмыьюя]сы, -[йлмпфьэюя]ты, -проты, "
     L"-олёты, -[еймнруь]фы, -шприцы, -убенцы"},
    {O::Paradigm(ParadigmY_Ov_Inan),
     L"-[нпр]сы, -рахты"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1),
     L"-илопы, -от[её]пы, -гагары, -антеры, -задиры, -анжиры, -киморы, -ндатры, -натуры, -емчуры, "
     L"-ыры, -котяры, -повесы, -конисы, -ктрисы, -батисы, -плаксы, -[дн]ессы, -крысы, -евесты, "
     L"-аросты, -нимфы, -офы, -янницы"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4),
     L"-рпы, -стяпы, -[сч]игары, -оксары, -гитары, -зебры, -обжоры, -ратисы, -пиросы"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1),
     L"-улапы, -трапы, -дшепы, -шл[её]пы, -карпы, -отяпы, -изюбры, -уггры, -венгры, -мудры, "
     L"-вайры, -атыры, -оплясы, -отрясы, -[вы]ты, -депты, -хетты, -ритты, -[еу]льты, -уряты, "
     L"-ософы, -эльфы, -бойцы"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4),
     L"-серпы, -каюты, -[ао]люты"},
    {O::Paradigm(ParadigmY_Ov_Anim).Animacy(1),
     L"-ьфонсы, -скунсы, -нехты"},
    {O::Paradigm(ParadigmY_Ev_Inan).Gender(4),
     L"-[ая]цы, -[её]панцы"},
    {O::Paradigm(ParadigmY_Ev_Anim).Gender(4).Animacy(1),
     L"-йцы"},
    {O::Paradigm(ParadigmRy_Er).Gender(4).Animacy(1),
     L"-с[её]стры"},
    {O::Unchanged().Gender(4),
     L"-ёпы, -ёты"},

    // Rare endings. -ууклы and -яьяны stood for no word; they are aimed at the
    // words they were meant for: куклы (кукол) and обезьяны (animate).
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"-буузы, -иоолы"},
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1), L"-лгууны, -врууны"},
    {O::Paradigm(ParadigmLy_Ol).Gender(4), L"-куклы"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1), L"-зьяны"},
};

// Corrections of forms the rules above get wrong.
const LongRuleGroup kCorrections[] = {
    // волны: волн (челны keep челнов).
    {O::Paradigm(ParadigmY_Zero_Inan), L"-олны"},
    // клёны: клёнов.
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"клёны"},
    // персы: персов, in the accusative as well.
    {O::Paradigm(ParadigmY_Ov_Anim).Animacy(1), L"персы"},
    // пчёлы: пчёл in the accusative.
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1), L"-пч[её]лы"},
    // толпы: the accusative is толпы.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"толпы"},
    // системы, проблемы, схемы, рекламы are things (мадамы stay persons);
    // водоёмы: водоёмов.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"-[ае]мы"},
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1), L"-дамы"},
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"-ёмы"},
    // отчёты, расчёты, пулемёты decline: отчётов.
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"-ёты"},
    // дизайны, бренды: дизайнов, брендов.
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"-зайны, -бренды"},
    // Women named by their work or their part are persons: участниц,
    // наследниц, заказчиц, учредительниц in the accusative.
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1),
     L"-[чщ]ицы, -щницы, -тельницы, -астницы, -венницы, -ботницы, -удницы, -следницы, -истицы, "
     L"-олжницы, -ступницы"},
    // министры: министров.
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1), L"-министры"},
    // валюты: валют; салюты: салютов, things.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"-валюты"},
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"-[ао]люты"},
    // лисицы, синицы, птицы are animals: лисиц in the accusative.
    {O::Paradigm(ParadigmY_Zero_Anim).Gender(4).Animacy(1), L"-лисицы, -синицы, -птицы"},
    // оковы: оков (the probe takes оков for a surname).
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"оковы"},
    // франшизы: франшиз (the probe takes франшиз for a masculine noun).
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"-франшизы"},
    // файлы, листы (of paper) are things: файлов, and листы in the accusative.
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"-файлы, листы"},
    // Feminine nouns and pluralia tantum without an ending in the genitive:
    // казн, рент, охран, каникул, хлопот.
    {O::Paradigm(ParadigmY_Zero_Inan).Gender(4), L"казны, ренты, -охраны, каникулы, хлопоты"},
    // консультанты, мутанты, дебютанты, лейтенанты are persons: консультантов.
    {O::Paradigm(ParadigmY_Ov_Anim).Gender(4).Animacy(1), L"-танты"},
};

const LongWordRules& LongRulesY() { return LongRulesOf<kRules, kCorrections>(); }
