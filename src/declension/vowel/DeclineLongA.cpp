// Long words ending in а: feminine nouns (борода, книга, девица, сторона),
// nouns in -а for male persons (юноша, коллега, дедушка), plurals in -а of
// masculine and neuter nouns (города, доктора, права, места, письма, кольца,
// котята) with their fleeting vowels, семена, and the numerals триста and
// четыреста.
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmA_Y).Gender(2),
     L"-[аеёжйлморуыь]ба, -[аеийклнортчшя]ва, -[абвгежзийлноруьюя]да, -[аеноруью]за, "
     L"-[абдеийклопрстушыя]ла, -[авгежзийлмортфхчшьэ]ма, -[авдеёжзийклмнопрстушюя]на, "
     L"-[аелмопруья]па, -[абвгдеёийкмопртуфхыюя]ра, -[аеёикморстуыя]са, -[аеийкнопрстуфхчшыью]та, "
     L"-[аеимопрь]фа"},
    {O::Paradigm(ParadigmA_Zero_Inan).Gender(4),
     L"-слова, -дрова, -[бвдеймнрстфь]ства, -блага, -стада, -незда, -нёзда, -блюда, -глаза, -ойска, "
     L"-ывала, -угала, -[ер]кала, -[ао]чала, -учела, -убила, -авила, -узила, -елила, -рнила, -ерила, "
     L"-етила, -верла, -горла, -вёрла, -дышла, -деяла, -лейма, -олена, -[аеи]мена, -амёна, -озера, "
     L"-озёра, -ебеса, -удеса, -[ео]леса, -олёса, -ьжата, -врата, -олота, -орота, -места, -опыта, "
     L"-орыта, -жилища, -права [whole word], -опила [first letter с], -овеса [first letter с]"},
    {O::Paradigm(ParadigmA_Ov_Inan).Gender(4),
     L"-[еёо]лоба, -ороба, -укава, -ужева, -узова, -рнова, -трова, -снега, -ерега, -стога, -круга, "
     L"-мчуга, -оезда, -овода, -олода, -рмоза, -блака, -шелка, -пуска, -тойла, -окола, -ерема, -корма, "
     L"-ьмена, -омера, -ечера, -дреса, -олоса, -рпуса, -цвета, -счета, -порта, -орода [first letter г], "
     L"-ктора [first letter not д]"},
    {O::Paradigm(ParadigmLa_El).Gender(4),
     L"-седла, -сёдла, -сопла, -масла, -[вмр]есла, -числа, -русла, -мысла, -[вм]ёсла"},
    {O::Paradigm(ParadigmA_I_InsOj).Gender(2), L"-[аезийлмноруыьюя]га, -[денор]жа, -ка, -[аеиосуьюя]ха, -аща"},
    {O::Paradigm(ParadigmA_I_InsEj).Gender(2), L"-[ая]жа, -[аея]ча, -[аеийкнортуыьюя]ша, -[ил]ща"},
    {O::Paradigm(ParadigmA_Zero_Anim).Gender(4).Animacy(1), L"-зяева, -спода, -ежата, -[влу]чата, -ята"},
    {O::Paradigm(ParadigmNa_En).Gender(4), L"-бревна, -брёвна, -зерна, -зёрна, -лотна, -пятна"},
    {O::Paradigm(ParadigmRa_Er).Gender(4), L"-ребра, -рёбра, -[бв]едра, -[бв]ёдра"},
    {O::Paradigm(ParadigmA_Ov_Anim).Gender(4).Animacy(1), L"-ерева, -[лс]тера, -ссора, -ктора [first letter д]"},
    {O::Paradigm(ParadigmA_I_InsOj).Gender(1).Animacy(1), L"-ллега, -ядька, -вша, -душка [first letter д]"},
    // The plural paradigm, yet feminine.
    {O::Paradigm(ParadigmA_Ov_Inan).Gender(2), L"-хлеба, -греба"},
    {O::Paradigm(ParadigmLa_Ol).Gender(4), L"-текла, -тёкла"},
    {O::Paradigm(ParadigmA_Ov_Inan).Gender(4).Animacy(0), L"-ветра, -ерста [first letter п]"},
    {O::Paradigm(ParadigmA_I_InsEj).Gender(1).Animacy(1), L"-апаша, -юноша"},
    {O::Paradigm(ParadigmA_I_InsOj).Gender(2).Animacy(1), L"-шка"},
    {O::Paradigm(ParadigmA_Y).Gender(1).Animacy(1), L"-дулла"},
    {O::Paradigm(ParadigmA_I_InsOj).Gender(1), L"-пша"},
    {O::Paradigm(ParadigmNa_On).Gender(4), L"-локна"},
    // договора: the nominative and accusative in -ы (договоры).
    {O::Paradigm(ParadigmY_Ov_Inan).Gender(4), L"-овора"},
    // Every word in -риста or -реста takes the forms of триста or четыреста.
    {O::Paradigm(ParadigmThreeHundred).Gender(4), L"-риста"},
    {O::Paradigm(ParadigmFourHundred).Gender(4), L"-реста"},
    {O::Inline(1, L"а / ей / ам / ей / ами / ах").Gender(4).Animacy(1), L"-орожа"},
    {O::Inline(1, L"а / ы / е / у / ей / е").Gender(2).Animacy(1), L"-ица"},
    {O::Inline(1, L"а / ев / ам / а / ами / ах").Gender(4), L"-нца"},
    {O::Inline(2, L"ца / ец / цам / ца / цами / цах").Gender(4), L"-дца"},
    {O::Inline(3, L"ьца / ец / ьцам / ьца / ьцами / ьцах").Gender(4), L"-ьца"},
    {O::Inline(3, L"ьма / ем / ьмам / ьма / ьмами / ьмах").Gender(4), L"-исьма"},
    // семена: семян in the genitive; the other cases follow -[аеи]мена.
    {O::Words(L"семена / семян / семенам / семена / семенами / семенах").Gender(4), L"-семена [whole word; case 2]"},
    // -ка after г ё к ф х щ ъ э, or after anything but a lower-case Cyrillic letter.
    {O::Unchanged(), L"-гка, -ёка, -кка, -фка, -хка, -щка, -ъка, -эка, -[^а-яё]ка"},
};

// Corrections of words whose forms or gender the rules above get wrong.
const LongRuleGroup kCorrections[] = {
    // Feminine singulars that -[аеи]мена would take for plurals (замена, перемена).
    {O::Paradigm(ParadigmA_Y).Gender(2), L"-замена, -еремена"},
    // Feminine nouns that no rule above declines (экспертиза, виза, группа), and
    // полоса, which -олоса would take for a plural.
    {O::Paradigm(ParadigmA_Y).Gender(2), L"-иза, -ппа, -полоса"},
    // кружева: кружев.
    {O::Paradigm(ParadigmA_Zero_Inan).Gender(4), L"-ужева"},
    // мужчина is a man.
    {O::Paradigm(ParadigmA_Y).Gender(1).Animacy(1), L"-мужчина"},
    // биржа is stressed on the stem: биржей.
    {O::Paradigm(ParadigmA_I_InsEj).Gender(2), L"-биржа"},
    // солнца and полотенца: солнц, полотенец (not the -ев of оконца).
    {O::Paradigm(ParadigmA_Zero_Inan).Gender(4), L"-солнца"},
    {O::Inline(2, L"ца / ец / цам / ца / цами / цах").Gender(4), L"-отенца"},
    // полгода: полугода, полугоду, полугодом, полугоде (not полгоды).
    {O::Words(L"полгода / полугода / полугоду / полгода / полугодом / полугоде").Gender(1).Animacy(0),
     L"полгода"},
    // Men and persons of either sex in -а: the adjective before them takes the
    // accusative of a person (нового старосту).
    {O::Paradigm(ParadigmA_I_InsOj).Gender(1).Animacy(1), L"-слуга, -владыка"},
    {O::Paradigm(ParadigmA_Y).Gender(1).Animacy(1), L"-староста, -воевода"},
};

const LongWordRules& LongRulesA() { return LongRulesOf<kRules, kCorrections>(); }
