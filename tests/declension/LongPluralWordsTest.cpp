// The plural routines DeclineLongI, DeclineLongKi and DeclineLongY: one table
// of words per routine, taken through DeclineWord as a template would, the
// corrected forms, the words no rule takes, and the size of each rule table.
#include "declension/DeclineWord.h"
#include "declension/Routines.h"
#include "declension/RoutineTables.h"
#include "platform/Convert.h"
#include "LongWordChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace longword;

// The plural routines as the engine reaches them, through DeclineWord with
// the caller's codes, in which 5 is a second accusative: the engine's 5 and 6
// are the caller's 6 and 7. DeclineWord writes its own sink, never the place
// the checks watch.
CString ThroughDeclineWord(CString word, int nCase, unsigned* pGender, int* pAnimate, int*) {
    return DeclineWord(word, nCase <= 4 ? nCase : nCase + 1, pGender, pAnimate, &g_nDeclineSink);
}

// ---------------------------------------------------------------- -и

TEST(DeclineLongITest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"двести", {L"двести", L"двухсот", L"двумстам", L"двести", L"двумястами", L"двухстах"}, 4, U},
        {L"повести", {L"повести", L"повести", L"повести", L"повести", L"повести", L"повести"}, 4, U},
        {L"нелли", {L"нелли", L"нелли", L"нелли", L"нелли", L"нелли", L"нелли"}, 2, 1},
        {L"станции", {L"станции", L"станций", L"станциям", L"станции", L"станциями", L"станциях"}, 4, U},
    };
    ExpectParadigms(ThroughDeclineWord, words);
    const Row rows[] = {
        {L"вести", 2, L"вестей", 4, U},
        // Whole words of five letters, and the longer words that take the plain rules.
        {L"слуги", 4, L"слуг", 4, 1},
        {L"заслуги", 4, L"заслуги", 4, U},
        {L"заслуги", 2, L"заслуг", 4, U},
        {L"психи", 4, L"психов", 4, 1},
        {L"стяги", 2, L"стягов", 4, U},
        {L"деньги", 2, L"денег", 4, U},
        {L"отроги", 2, L"отрогов", 4, U},
        {L"книги", 2, L"книг", 4, U},
        {L"коллеги", 4, L"коллег", 4, 1},   // -ллеги, not -[езл]ги
        {L"стратеги", 4, L"стратегов", 4, 1}, // -атеги
        {L"судьи", 4, L"судей", 4, 1},      // -судьи, not -дьи
        {L"статьи", 2, L"статей", 4, U},
        // Adjectives in -ьи: the accusative by the caller's animacy.
        {L"лисьи", 4, L"лисьих", 4, U, 1},
        {L"лисьи", 4, L"лисьи", 4, U, 0},
        {L"божьи", 2, L"божьих", 4, U},
        {L"птичьи", 4, L"птичьи", 4, U, 0},
        // Neither output written.
        {L"задачи", 2, L"задач", U, U},
        {L"орехи", 2, L"орехов", U, U},
        {L"свахи", 4, L"свах", U, 1},
        {L"дочери", 5, L"дочерьми", 4, 1},
        {L"дочери", 4, L"дочерей", 4, 1},
        {L"двери", 5, L"дверьми", 4, U},
        {L"двери", 4, L"двери", 4, U},
        {L"люди", 5, L"людьми", 4, 1},
        {L"туфли", 2, L"туфель", 4, U},
        {L"деревни", 2, L"деревень", 4, U},
        {L"сотни", 2, L"сотен", 4, U},
        // An inanimate plural never resets the caller's animacy.
        {L"кости", 4, L"кости", 4, 1, 1},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// The singular in -г, -х, -ч, -ш (the word less и) tells persons from things.
TEST(DeclineLongITest, AsksTheSingularAboutTheStem) {
    const Row rows[] = {
        {L"педагоги", 4, L"педагогов", 4, 1},
        {L"пироги", 4, L"пироги", 4, U},
        {L"пироги", 2, L"пирогов", 4, U},
        {L"врачи", 4, L"врачей", 4, 1},
        {L"кирпичи", 4, L"кирпичи", 4, U},
        {L"монахи", 2, L"монахов", 4, 1},
        // A longer rule of its own wins over the probe.
        {L"сапоги", 2, L"сапог", 4, U},
        {L"подачи", 2, L"подач", U, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

TEST(DeclineLongITest, WordsNoRuleTakesComeBackAsTheyWere) {
    const Row rows[] = {
        {L"такси", 2, L"такси", U, U},
        {L"конфетти", 5, L"конфетти", U, U},
        {L"ТАКСИ", 2, L"ТАКСИ", U, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// Forms the rules gave wrong, built as the dictionaries give them.
TEST(DeclineLongITest, CorrectedForms) {
    const Row rows[] = {
        {L"тетради", 4, L"тетради", 4, U},
        {L"площади", 4, L"площади", 4, U},
        {L"площади", 2, L"площадей", 4, U},
        {L"лошади", 4, L"лошадей", 4, 1}, // a rule of its own
        {L"претензии", 2, L"претензий", 4, U},
        {L"копии", 2, L"копий", 4, U},
        {L"копии", 5, L"копиями", 4, U},
        {L"песни", 4, L"песни", 4, U},
        {L"песни", 2, L"песен", 4, U},
        {L"соседи", 4, L"соседей", 4, 1},
        {L"медведи", 4, L"медведей", 4, 1},
        {L"недели", 2, L"недель", 4, U},
        {L"модели", 2, L"моделей", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// A word in -ки is DeclineLongKi's: the same form and outputs either way.
TEST(DeclineLongITest, HandsWordsInKiOn) {
    for (const wchar_t* word : {L"девочки", L"открытки", L"сумерки", L"легки"}) {
        for (int c = 1; c <= 6; ++c) {
            SCOPED_TRACE(WideToUtf8(word) + " case " + std::to_string(c));
            unsigned g1 = kGenderBefore, g2 = kGenderBefore;
            int a1 = kAnimacyBefore, a2 = kAnimacyBefore, scratch = 0;
            const CString viaI = DeclineLongI(word, c, &g1, &a1, &scratch);
            const CString direct = DeclineLongKi(word, c, &g2, &a2, &scratch);
            EXPECT_EQ(viaI, direct);
            EXPECT_EQ(g1, g2);
            EXPECT_EQ(a1, a2);
            EXPECT_EQ(scratch, 0);
        }
    }
}

// ---------------------------------------------------------------- -ки

TEST(DeclineLongKiTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"студентки",
         {L"студентки", L"студенток", L"студенткам", L"студенток", L"студентками", L"студентках"},
         4,
         1},
        {L"открытки",
         {L"открытки", L"открыток", L"открыткам", L"открытки", L"открытками", L"открытках"},
         4,
         U},
    };
    ExpectParadigms(ThroughDeclineWord, words);
    const Row rows[] = {
        {L"копейки", 2, L"копеек", 4, 0},
        {L"копейки", 4, L"копейки", 4, 0},
        {L"лайки", 4, L"лаек", 4, 1},
        {L"балалайки", 2, L"балалаек", 4, 0},
        {L"балалайки", 4, L"балалайки", 4, 0},
        {L"сумерки", 2, L"сумерек", 4, U},
        {L"марки", 2, L"марок", 4, 0},
        {L"марки", 4, L"марки", 4, 0},
        {L"мазки", 2, L"мазков", 4, U},
        {L"замазки", 2, L"замазок", 4, U},
        {L"замазки", 4, L"замазки", 4, U},
        {L"станки", 2, L"станков", 4, U},
        {L"станки", 4, L"станки", 4, U},
        {L"британки", 2, L"британок", 4, U},
        {L"британки", 4, L"британок", 4, U},
        {L"коровки", 4, L"коровок", 4, 1},
        {L"тренировки", 2, L"тренировок", 4, U},
        {L"тренировки", 4, L"тренировки", 4, U},
        {L"заработки", 2, L"заработков", 4, U},
        {L"колики", 2, L"колик", 4, U},
        {L"колики", 4, L"колики", 4, U},
        {L"характеристики", 2, L"характеристик", 4, U},
        {L"гимнастки", 4, L"гимнасток", 4, 1},
        {L"потомки", 4, L"потомков", 4, 1},
        {L"девушки", 4, L"девушек", 4, 1},
        {L"няньки", 2, L"нянек", 4, 1},
        {L"ручки", 2, L"ручек", 4, U},
        {L"науки", 2, L"наук", 4, U},
        {L"собаки", 4, L"собак", 4, 1},
        {L"подарки", 2, L"подарков", 4, U},
        // -ящики: animacy 0 whatever the singular says.
        {L"ящики", 2, L"ящиков", 4, 0},
        {L"ящики", 4, L"ящики", 4, 0},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// Before -ки only 24 letters lead anywhere: after г к ф х ц щ ъ э ё, a capital,
// a Latin letter, a digit or a sign the word stays and no output is written.
TEST(DeclineLongKiTest, OtherLettersBeforeKiLeaveTheWord) {
    const Row rows[] = {
        {L"легки", 2, L"легки", U, U},  {L"мягки", 4, L"мягки", U, U},
        {L"палКи", 2, L"палКи", U, U},  {L"бим-ки", 2, L"бим-ки", U, U},
        {L"parkки", 2, L"parkки", U, U}, {L"2000ки", 5, L"2000ки", U, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

TEST(DeclineLongKiTest, CorrectedForms) {
    const Row rows[] = {
        {L"подработки", 2, L"подработок", 4, U},
        {L"подработки", 4, L"подработки", 4, U},
        {L"разработки", 4, L"разработки", 4, U},
        {L"обработки", 4, L"обработки", 4, U},
        {L"заработки", 4, L"заработки", 4, U},
        {L"кролики", 2, L"кроликов", 4, 1},
        {L"кролики", 4, L"кроликов", 4, 1},
        {L"маяки", 2, L"маяков", 4, 0},
        {L"маяки", 4, L"маяки", 4, 0},
        {L"земляки", 4, L"земляков", 4, 1},
        {L"бедняки", 2, L"бедняков", 4, 1},
        {L"гуляки", 4, L"гуляк", 4, 1}, // a rule of its own
        {L"баранки", 2, L"баранок", 4, U},
        {L"баранки", 4, L"баранки", 4, U},
        {L"иностранки", 4, L"иностранок", 4, 1},
        {L"полячки", 4, L"полячек", 4, 1},
        {L"выписки", 2, L"выписок", 4, U},
        {L"расписки", 2, L"расписок", 4, U},
        {L"списки", 2, L"списков", 4, U},
        {L"полоски", 2, L"полосок", 4, U},
        {L"обыски", 2, L"обысков", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// -аки and -ики take the animacy of the singular in -к; it is written, 0 too.
TEST(DeclineLongKiTest, AsksTheSingularAboutTheStem) {
    const Row rows[] = {
        {L"знаки", 2, L"знаков", 4, 0},
        {L"знаки", 4, L"знаки", 4, 0},
        {L"дураки", 4, L"дураков", 4, 1},
        {L"работники", 4, L"работников", 4, 1},
        {L"учебники", 4, L"учебники", 4, 0},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// ---------------------------------------------------------------- -ы

TEST(DeclineLongYTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"арабы", {L"арабы", L"арабов", L"арабам", L"арабов", L"арабами", L"арабах"}, 4, 1},
        {L"бомбы", {L"бомбы", L"бомб", L"бомбам", L"бомбы", L"бомбами", L"бомбах"}, 4, U},
        {L"сестры", {L"сестры", L"сестер", L"сестрам", L"сестер", L"сестрами", L"сестрах"}, 4, 1},
        {L"сёстры", {L"сестры", L"сестер", L"сестрам", L"сестер", L"сестрами", L"сестрах"}, 4, 1},
        {L"гребцы", {L"гребцы", L"гребцов", L"гребцам", L"гребцов", L"гребцами", L"гребцах"}, 4, 1},
    };
    ExpectParadigms(ThroughDeclineWord, words);
    const Row rows[] = {
        {L"сливы", 2, L"слив", 4, U}, // -сливы, ahead of the probe of -ивы
        {L"коллективы", 2, L"коллективов", 4, U},
        {L"перспективы", 2, L"перспектив", 4, U},
        {L"килограммы", 2, L"килограммов", 4, U},
        {L"программы", 2, L"программ", 4, U},
        {L"граммы", 2, L"граммов", 4, U},
        {L"особы", 2, L"особ", 4, U},
        {L"сосны", 2, L"сосен", 4, U},
        {L"тюрьмы", 2, L"тюрем", 4, U},
        {L"метлы", 2, L"метел", 4, U},
        {L"мётлы", 2, L"мётел", 4, U},
        {L"женщины", 2, L"женщин", 4, 1},
        {L"женщины", 4, L"женщин", 4, 1},
        {L"мечты", 2, L"мечтаний", 4, U},
        {L"мечты", 3, L"мечтам", 4, U},
        {L"мечты", 4, L"мечты", 4, U},
        {L"почты", 2, L"почт", 4, U},
        {L"кандидатуры", 4, L"кандидатур", 4, 1},
        {L"штукатуры", 2, L"штукатуров", 4, 1},
        {L"адвокатуры", 2, L"адвокатур", 4, U},
        {L"апострофы", 2, L"апострофов", 4, U},
        {L"катастрофы", 4, L"катастроф", 4, 1},
        {L"тропы", 2, L"троп", 4, U},
        {L"филантропы", 4, L"филантропов", 4, 1},
        {L"шифры", 2, L"шифров", 4, U},
        {L"кадры", 2, L"кадров", 4, U},
        {L"минуты", 2, L"минут", 4, U},
        {L"котлеты", 2, L"котлет", 4, U},
        {L"полеты", 2, L"полетов", 4, U},
        {L"барсы", 4, L"барсов", U, 1},
        {L"клипсы", 2, L"клипс", U, U},
        {L"куклы", 2, L"кукол", 4, U},
        {L"обезьяны", 4, L"обезьян", 4, 1},
        {L"изъяны", 2, L"изъянов", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// The singular (the word less ы, or rebuilt in -ец) tells persons from things.
TEST(DeclineLongYTest, AsksTheSingularAboutTheStem) {
    const Row rows[] = {
        {L"способы", 2, L"способов", 4, U},  // способ
        {L"удавы", 4, L"удавов", 4, 1},      // a whole word
        {L"составы", 4, L"составы", 4, U},   // состав
        {L"водолазы", 4, L"водолазов", 4, 1}, // водолаз
        {L"образы", 4, L"образы", 4, U},     // образ
        {L"заводы", 4, L"заводы", 4, U},     // завод
        {L"садоводы", 4, L"садоводов", 4, 1}, // садовод
        {L"директоры", 4, L"директоров", 4, 1},
        {L"документы", 4, L"документы", 4, U},
        {L"эфиопы", 4, L"эфиопов", 4, 1},
        {L"бойцы", 4, L"бойцов", 4, 1},
        {L"китайцы", 2, L"китайцев", 4, 1},
        {L"шлепанцы", 2, L"шлепанцев", 4, U},
        {L"продавцы", 4, L"продавцов", 4, 1}, // продавец: продавцом
        // -овы, -евы: a noun (уловом) or a surname (ивановым).
        {L"уловы", 2, L"уловов", 4, U},
        {L"уловы", 4, L"уловы", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// Plural surnames are persons: the accusative as the genitive.
TEST(DeclineLongYTest, SurnamesArePersons) {
    const Paradigm6 words[] = {
        {L"ивановы", {L"ивановы", L"ивановых", L"ивановым", L"ивановых", L"ивановыми", L"ивановых"}, 4, 1},
        {L"соловьевы",
         {L"соловьевы", L"соловьевых", L"соловьевым", L"соловьевых", L"соловьевыми", L"соловьевых"},
         4,
         1},
        // A surname DeclineLongV has no rule for.
        {L"лебедевы", {L"лебедевы", L"лебедевых", L"лебедевым", L"лебедевых", L"лебедевыми", L"лебедевых"}, 4, 1},
    };
    ExpectParadigms(ThroughDeclineWord, words);
}

TEST(DeclineLongYTest, CorrectedForms) {
    const Row rows[] = {
        {L"волны", 2, L"волн", U, U},
        {L"челны", 2, L"челнов", U, U},
        {L"клёны", 2, L"клёнов", 4, U},
        {L"персы", 4, L"персов", U, 1},
        {L"персы", 2, L"персов", U, 1},
        {L"пчёлы", 4, L"пчёл", 4, 1},
        {L"пчелы", 4, L"пчел", 4, 1},
        {L"толпы", 4, L"толпы", 4, U},
        {L"системы", 4, L"системы", 4, U},
        {L"проблемы", 2, L"проблем", 4, U},
        {L"мадамы", 4, L"мадам", 4, 1},
        {L"водоёмы", 2, L"водоёмов", 4, U},
        {L"отчёты", 2, L"отчётов", 4, U},
        {L"пулемёты", 5, L"пулемётами", 4, U},
        {L"дизайны", 2, L"дизайнов", 4, U},
        {L"бренды", 2, L"брендов", 4, U},
        {L"аренды", 2, L"аренд", 4, U},
        {L"участницы", 4, L"участниц", 4, 1},
        {L"наследницы", 4, L"наследниц", 4, 1},
        {L"заказчицы", 4, L"заказчиц", 4, 1},
        {L"учредительницы", 4, L"учредительниц", 4, 1},
        {L"границы", 4, L"границы", 4, U},
        {L"истицы", 4, L"истиц", 4, 1},
        {L"министры", 2, L"министров", 4, 1},
        {L"канистры", 2, L"канистр", 4, U},
        {L"валюты", 4, L"валюты", 4, U},
        {L"валюты", 2, L"валют", 4, U},
        {L"лисицы", 4, L"лисиц", 4, 1},
        {L"птицы", 4, L"птиц", 4, 1},
        {L"оковы", 2, L"оков", 4, U},
        {L"оковы", 4, L"оковы", 4, U},
        {L"салюты", 4, L"салюты", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

TEST(DeclineLongYTest, WordsNoRuleTakesComeBackAsTheyWere) {
    const Row rows[] = {
        {L"малышы", 2, L"малышы", U, U}, // nothing after ш
        {L"ёжикы", 4, L"ёжикы", U, U},   // nor after к
        {L"колбЫ", 2, L"колбЫ", U, U},   // a capital is no ы
        {L"обезбты", 2, L"обезбты", U, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

TEST(DeclineLongYTest, AsksTheSingularInLAbout) {
    const Row rows[] = {
        {L"генералы", 4, L"генералов", 4, 1},
        {L"материалы", 4, L"материалы", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

TEST(DeclineLongYTest, AsksTheSingularInMAbout) {
    const Row rows[] = {
        {L"агрономы", 4, L"агрономов", 4, 1},
        {L"альбомы", 4, L"альбомы", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

TEST(DeclineLongYTest, AsksTheSingularInNAbout) {
    const Row rows[] = {
        {L"капитаны", 4, L"капитанов", 4, 1},
        {L"стаканы", 4, L"стаканы", 4, U},
        {L"стаканы", 2, L"стаканов", 4, U},
    };
    ExpectRows(ThroughDeclineWord, rows);
}

// ---------------------------------------------------------------- tables

// Each table holds every rule of its routine: the counts are those of the
// lists the tables were written from (for DeclineLongY with the six rules of
// the rare endings); corrections are counted apart.
TEST(LongPluralWordsTest, TablesHoldEveryRuleAndReadCleanly) {
    const RuleCount counts[] = {
        // Corrections: ours + the endings mended since.
        {"и", LongRulesI, 264, 7 + 7 + 3},
        {"ки", LongRulesKi, 257, 15 + 2 + 2},
        {"ы", LongRulesY, 550, 29 + 1 + 8},
    };
    ExpectRuleCounts(counts);
}

// Called directly with case 0, as a probe would call them: the stem that the
// paradigm leaves, and the outputs written as for any other case.
TEST(LongPluralWordsTest, CaseZeroGivesTheStem) {
    struct Direct {
        LongWordRoutine routine;
        const wchar_t* word;
        const wchar_t* stem;
        int animacy;
    };
    const Direct rows[] = {
        {DeclineLongI, L"врачи", L"врач", 1},
        {DeclineLongKi, L"студентки", L"студент", 1},
        {DeclineLongY, L"арабы", L"араб", 1},
        {DeclineLongY, L"бомбы", L"бомб", kAnimacyBefore},
    };
    for (const Direct& row : rows) {
        SCOPED_TRACE(WideToUtf8(row.word));
        unsigned gender = kGenderBefore;
        int animacy = kAnimacyBefore;
        int scratch = 0;
        EXPECT_EQ(row.routine(row.word, 0, &gender, &animacy, &scratch), CString(row.stem));
        EXPECT_EQ(gender, 4u);
        EXPECT_EQ(animacy, row.animacy);
    }
}

// What the -овы, -евы and -цы rules read from the singular routines: the
// instrumental of the singular, with its ending.
TEST(LongPluralWordsTest, InstrumentalAnswersOfTheSingulars) {
    struct Answer {
        LongWordRoutine routine;
        const wchar_t* stem;
        const wchar_t* ending;
    };
    const Answer answers[] = {
        {DeclineLongV, L"улов", L"ом"},    {DeclineLongV, L"иванов", L"ым"},
        {DeclineLongV, L"соловьев", L"ым"}, {DeclineLongTs, L"гребец", L"цом"},
        {DeclineLongTs, L"продавец", L"цом"},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(WideToUtf8(a.stem));
        unsigned gender = kGenderBefore;
        int animacy = 0;
        int scratch = 0;
        const std::wstring form = a.routine(a.stem, 5, &gender, &animacy, &scratch).str();
        const std::wstring ending(a.ending);
        ASSERT_GE(form.size(), ending.size());
        EXPECT_EQ(WideToUtf8(form.substr(form.size() - ending.size())), WideToUtf8(ending));
    }
}

// The routines work on copies and never touch the scratch place; a probe's
// gender is overwritten by the plural.
TEST(LongPluralWordsTest, CallersWordAndScratchStayAsTheyWere) {
    const LongWordRoutine routines[] = {DeclineLongI, DeclineLongY, DeclineLongKi};
    const wchar_t* words[] = {L"врачи", L"способы", L"рыбаки"};
    for (int i = 0; i < 3; ++i) {
        const CString word(words[i]);
        unsigned gender = kGenderBefore;
        int animacy = kAnimacyBefore;
        int scratch = 5;
        routines[i](word, 2, &gender, &animacy, &scratch);
        EXPECT_EQ(word, CString(words[i]));
        EXPECT_EQ(scratch, 5);
        EXPECT_EQ(gender, 4u);
    }
}

} // namespace
