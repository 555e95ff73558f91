// The plural routines DeclineLongI, DeclineLongKi and DeclineLongY: one table
// of words per routine, taken through DeclineWord as a template would, the
// corrected forms, the words no rule takes, and the size of each rule table.
#include "declension/DeclineWord.h"
#include "declension/Routines.h"
#include "declension/RoutineTables.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

namespace {

constexpr int kKept = -1;          // the output keeps the caller's value
constexpr unsigned kGenderIn = 9;  // what the caller puts in the gender place
constexpr int kAnimacyIn = 7;      // ...and in the animacy place, unless the row says

struct Row {
    const wchar_t* word;
    int nCase; // the engine's case: 1 И, 2 Р, 3 Д, 4 В, 5 Т, 6 П
    const wchar_t* form;
    int gender;                 // kKept: still kGenderIn
    int animacy;                // kKept: still the row's animacy input
    int animacyIn = kAnimacyIn; // the caller's animacy (adjectives read it)
};

// Six forms И Р Д В Т П of one word with the gender and animacy written.
struct Word6 {
    const wchar_t* word;
    const wchar_t* forms[6];
    int gender;
    int animacy;
};

// DeclineWord takes the caller's codes, in which 5 is a second accusative:
// the engine's 5 and 6 are the caller's 6 and 7.
int CallerCode(int engineCase) {
    return engineCase <= 4 ? engineCase : engineCase + 1;
}

void ExpectRow(const Row& row) {
    SCOPED_TRACE(WideToUtf8(row.word) + " case " + std::to_string(row.nCase) + " animacy in " +
                 std::to_string(row.animacyIn));
    const CString word(row.word);
    unsigned gender = kGenderIn;
    int animacy = row.animacyIn;
    const CString form = DeclineWord(word, CallerCode(row.nCase), &gender, &animacy, &g_nDeclineSink);
    EXPECT_EQ(WideToUtf8(form.str()), WideToUtf8(row.form));
    EXPECT_EQ(gender, row.gender == kKept ? kGenderIn : static_cast<unsigned>(row.gender));
    EXPECT_EQ(animacy, row.animacy == kKept ? row.animacyIn : row.animacy);
    EXPECT_EQ(word, CString(row.word));
}

template <size_t N> void Expect(const Row (&rows)[N]) {
    for (const Row& row : rows)
        ExpectRow(row);
}

template <size_t N> void Expect(const Word6 (&words)[N]) {
    for (const Word6& w : words)
        for (int c = 1; c <= 6; ++c)
            ExpectRow({w.word, c, w.forms[c - 1], w.gender, w.animacy});
}

constexpr int K = kKept;

// ---------------------------------------------------------------- -и

TEST(DeclineLongITest, DeclinesItsWords) {
    const Word6 words[] = {
        {L"двести", {L"двести", L"двухсот", L"двумстам", L"двести", L"двумястами", L"двухстах"}, 4, K},
        {L"повести", {L"повести", L"повести", L"повести", L"повести", L"повести", L"повести"}, 4, K},
        {L"нелли", {L"нелли", L"нелли", L"нелли", L"нелли", L"нелли", L"нелли"}, 2, 1},
        {L"станции", {L"станции", L"станций", L"станциям", L"станции", L"станциями", L"станциях"}, 4, K},
    };
    Expect(words);
    const Row rows[] = {
        {L"вести", 2, L"вестей", 4, K},
        // Whole words of five letters, and the longer words that take the plain rules.
        {L"слуги", 4, L"слуг", 4, 1},
        {L"заслуги", 4, L"заслуги", 4, K},
        {L"заслуги", 2, L"заслуг", 4, K},
        {L"психи", 4, L"психов", 4, 1},
        {L"стяги", 2, L"стягов", 4, K},
        {L"деньги", 2, L"денег", 4, K},
        {L"отроги", 2, L"отрогов", 4, K},
        {L"книги", 2, L"книг", 4, K},
        {L"коллеги", 4, L"коллег", 4, 1},   // -ллеги, not -[езл]ги
        {L"стратеги", 4, L"стратегов", 4, 1}, // -атеги
        {L"судьи", 4, L"судей", 4, 1},      // -судьи, not -дьи
        {L"статьи", 2, L"статей", 4, K},
        // Adjectives in -ьи: the accusative by the caller's animacy.
        {L"лисьи", 4, L"лисьих", 4, K, 1},
        {L"лисьи", 4, L"лисьи", 4, K, 0},
        {L"божьи", 2, L"божьих", 4, K},
        {L"птичьи", 4, L"птичьи", 4, K, 0},
        // Neither output written.
        {L"задачи", 2, L"задач", K, K},
        {L"орехи", 2, L"орехов", K, K},
        {L"свахи", 4, L"свах", K, 1},
        {L"дочери", 5, L"дочерьми", 4, 1},
        {L"дочери", 4, L"дочерей", 4, 1},
        {L"двери", 5, L"дверьми", 4, K},
        {L"двери", 4, L"двери", 4, K},
        {L"люди", 5, L"людьми", 4, 1},
        {L"туфли", 2, L"туфель", 4, K},
        {L"деревни", 2, L"деревень", 4, K},
        {L"сотни", 2, L"сотен", 4, K},
        // An inanimate plural never resets the caller's animacy.
        {L"кости", 4, L"кости", 4, 1, 1},
    };
    Expect(rows);
}

// The singular in -г, -х, -ч, -ш (the word less и) tells persons from things.
TEST(DeclineLongITest, AsksTheSingularAboutTheStem) {
    const Row rows[] = {
        {L"педагоги", 4, L"педагогов", 4, 1},
        {L"пироги", 4, L"пироги", 4, K},
        {L"пироги", 2, L"пирогов", 4, K},
        {L"врачи", 4, L"врачей", 4, 1},
        {L"кирпичи", 4, L"кирпичи", 4, K},
        {L"монахи", 2, L"монахов", 4, 1},
        // A longer rule of its own wins over the probe.
        {L"сапоги", 2, L"сапог", 4, K},
        {L"подачи", 2, L"подач", K, K},
    };
    Expect(rows);
}

TEST(DeclineLongITest, WordsNoRuleTakesComeBackAsTheyWere) {
    const Row rows[] = {
        {L"такси", 2, L"такси", K, K},
        {L"конфетти", 5, L"конфетти", K, K},
        {L"ТАКСИ", 2, L"ТАКСИ", K, K},
    };
    Expect(rows);
}

// Forms the rules gave wrong, built as the dictionaries give them.
TEST(DeclineLongITest, CorrectedForms) {
    const Row rows[] = {
        {L"тетради", 4, L"тетради", 4, K},
        {L"площади", 4, L"площади", 4, K},
        {L"площади", 2, L"площадей", 4, K},
        {L"лошади", 4, L"лошадей", 4, 1}, // a rule of its own
        {L"претензии", 2, L"претензий", 4, K},
        {L"копии", 2, L"копий", 4, K},
        {L"копии", 5, L"копиями", 4, K},
        {L"песни", 4, L"песни", 4, K},
        {L"песни", 2, L"песен", 4, K},
        {L"соседи", 4, L"соседей", 4, 1},
        {L"медведи", 4, L"медведей", 4, 1},
        {L"недели", 2, L"недель", 4, K},
        {L"модели", 2, L"моделей", 4, K},
    };
    Expect(rows);
}

// A word in -ки is DeclineLongKi's: the same form and outputs either way.
TEST(DeclineLongITest, HandsWordsInKiOn) {
    for (const wchar_t* word : {L"девочки", L"открытки", L"сумерки", L"легки"}) {
        for (int c = 1; c <= 6; ++c) {
            SCOPED_TRACE(WideToUtf8(word) + " case " + std::to_string(c));
            unsigned g1 = kGenderIn, g2 = kGenderIn;
            int a1 = kAnimacyIn, a2 = kAnimacyIn, scratch = 0;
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
    const Word6 words[] = {
        {L"студентки",
         {L"студентки", L"студенток", L"студенткам", L"студенток", L"студентками", L"студентках"},
         4,
         1},
        {L"открытки",
         {L"открытки", L"открыток", L"открыткам", L"открытки", L"открытками", L"открытках"},
         4,
         K},
    };
    Expect(words);
    const Row rows[] = {
        {L"копейки", 2, L"копеек", 4, 0},
        {L"копейки", 4, L"копейки", 4, 0},
        {L"лайки", 4, L"лаек", 4, 1},
        {L"балалайки", 2, L"балалаек", 4, 0},
        {L"балалайки", 4, L"балалайки", 4, 0},
        {L"сумерки", 2, L"сумерек", 4, K},
        {L"марки", 2, L"марок", 4, 0},
        {L"марки", 4, L"марки", 4, 0},
        {L"мазки", 2, L"мазков", 4, K},
        {L"замазки", 2, L"замазок", 4, K},
        {L"замазки", 4, L"замазки", 4, K},
        {L"станки", 2, L"станков", 4, K},
        {L"станки", 4, L"станки", 4, K},
        {L"британки", 2, L"британок", 4, K},
        {L"британки", 4, L"британок", 4, K},
        {L"коровки", 4, L"коровок", 4, 1},
        {L"тренировки", 2, L"тренировок", 4, K},
        {L"тренировки", 4, L"тренировки", 4, K},
        {L"заработки", 2, L"заработков", 4, K},
        {L"колики", 2, L"колик", 4, K},
        {L"колики", 4, L"колики", 4, K},
        {L"характеристики", 2, L"характеристик", 4, K},
        {L"гимнастки", 4, L"гимнасток", 4, 1},
        {L"потомки", 4, L"потомков", 4, 1},
        {L"девушки", 4, L"девушек", 4, 1},
        {L"няньки", 2, L"нянек", 4, 1},
        {L"ручки", 2, L"ручек", 4, K},
        {L"науки", 2, L"наук", 4, K},
        {L"собаки", 4, L"собак", 4, 1},
        {L"подарки", 2, L"подарков", 4, K},
        // -ящики: animacy 0 whatever the singular says.
        {L"ящики", 2, L"ящиков", 4, 0},
        {L"ящики", 4, L"ящики", 4, 0},
    };
    Expect(rows);
}

// Before -ки only 24 letters lead anywhere: after г к ф х ц щ ъ э ё, a capital,
// a Latin letter, a digit or a sign the word stays and no output is written.
TEST(DeclineLongKiTest, OtherLettersBeforeKiLeaveTheWord) {
    const Row rows[] = {
        {L"легки", 2, L"легки", K, K},  {L"мягки", 4, L"мягки", K, K},
        {L"палКи", 2, L"палКи", K, K},  {L"бим-ки", 2, L"бим-ки", K, K},
        {L"parkки", 2, L"parkки", K, K}, {L"2000ки", 5, L"2000ки", K, K},
    };
    Expect(rows);
}

TEST(DeclineLongKiTest, CorrectedForms) {
    const Row rows[] = {
        {L"подработки", 2, L"подработок", 4, K},
        {L"подработки", 4, L"подработки", 4, K},
        {L"разработки", 4, L"разработки", 4, K},
        {L"обработки", 4, L"обработки", 4, K},
        {L"заработки", 4, L"заработки", 4, K},
        {L"кролики", 2, L"кроликов", 4, 1},
        {L"кролики", 4, L"кроликов", 4, 1},
        {L"маяки", 2, L"маяков", 4, 0},
        {L"маяки", 4, L"маяки", 4, 0},
        {L"земляки", 4, L"земляков", 4, 1},
        {L"бедняки", 2, L"бедняков", 4, 1},
        {L"гуляки", 4, L"гуляк", 4, 1}, // a rule of its own
        {L"баранки", 2, L"баранок", 4, K},
        {L"баранки", 4, L"баранки", 4, K},
        {L"иностранки", 4, L"иностранок", 4, 1},
        {L"полячки", 4, L"полячек", 4, 1},
        {L"выписки", 2, L"выписок", 4, K},
        {L"расписки", 2, L"расписок", 4, K},
        {L"списки", 2, L"списков", 4, K},
        {L"полоски", 2, L"полосок", 4, K},
        {L"обыски", 2, L"обысков", 4, K},
    };
    Expect(rows);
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
    Expect(rows);
}

// ---------------------------------------------------------------- -ы

TEST(DeclineLongYTest, DeclinesItsWords) {
    const Word6 words[] = {
        {L"арабы", {L"арабы", L"арабов", L"арабам", L"арабов", L"арабами", L"арабах"}, 4, 1},
        {L"бомбы", {L"бомбы", L"бомб", L"бомбам", L"бомбы", L"бомбами", L"бомбах"}, 4, K},
        {L"сестры", {L"сестры", L"сестер", L"сестрам", L"сестер", L"сестрами", L"сестрах"}, 4, 1},
        {L"сёстры", {L"сестры", L"сестер", L"сестрам", L"сестер", L"сестрами", L"сестрах"}, 4, 1},
        {L"гребцы", {L"гребцы", L"гребцов", L"гребцам", L"гребцов", L"гребцами", L"гребцах"}, 4, 1},
    };
    Expect(words);
    const Row rows[] = {
        {L"сливы", 2, L"слив", 4, K}, // -сливы, ahead of the probe of -ивы
        {L"коллективы", 2, L"коллективов", 4, K},
        {L"перспективы", 2, L"перспектив", 4, K},
        {L"килограммы", 2, L"килограммов", 4, K},
        {L"программы", 2, L"программ", 4, K},
        {L"граммы", 2, L"граммов", 4, K},
        {L"особы", 2, L"особ", 4, K},
        {L"сосны", 2, L"сосен", 4, K},
        {L"тюрьмы", 2, L"тюрем", 4, K},
        {L"метлы", 2, L"метел", 4, K},
        {L"мётлы", 2, L"мётел", 4, K},
        {L"женщины", 2, L"женщин", 4, 1},
        {L"женщины", 4, L"женщин", 4, 1},
        {L"мечты", 2, L"мечтаний", 4, K},
        {L"мечты", 3, L"мечтам", 4, K},
        {L"мечты", 4, L"мечты", 4, K},
        {L"почты", 2, L"почт", 4, K},
        {L"кандидатуры", 4, L"кандидатур", 4, 1},
        {L"штукатуры", 2, L"штукатуров", 4, 1},
        {L"адвокатуры", 2, L"адвокатур", 4, K},
        {L"апострофы", 2, L"апострофов", 4, K},
        {L"катастрофы", 4, L"катастроф", 4, 1},
        {L"тропы", 2, L"троп", 4, K},
        {L"филантропы", 4, L"филантропов", 4, 1},
        {L"шифры", 2, L"шифров", 4, K},
        {L"кадры", 2, L"кадров", 4, K},
        {L"минуты", 2, L"минут", 4, K},
        {L"котлеты", 2, L"котлет", 4, K},
        {L"полеты", 2, L"полетов", 4, K},
        {L"барсы", 4, L"барсов", K, 1},
        {L"клипсы", 2, L"клипс", K, K},
        {L"куклы", 2, L"кукол", 4, K},
        {L"обезьяны", 4, L"обезьян", 4, 1},
        {L"изъяны", 2, L"изъянов", 4, K},
    };
    Expect(rows);
}

// The singular (the word less ы, or rebuilt in -ец) tells persons from things.
TEST(DeclineLongYTest, AsksTheSingularAboutTheStem) {
    const Row rows[] = {
        {L"способы", 2, L"способов", 4, K},  // способ
        {L"удавы", 4, L"удавов", 4, 1},      // a whole word
        {L"составы", 4, L"составы", 4, K},   // состав
        {L"водолазы", 4, L"водолазов", 4, 1}, // водолаз
        {L"образы", 4, L"образы", 4, K},     // образ
        {L"заводы", 4, L"заводы", 4, K},     // завод
        {L"садоводы", 4, L"садоводов", 4, 1}, // садовод
        {L"директоры", 4, L"директоров", 4, 1},
        {L"документы", 4, L"документы", 4, K},
        {L"эфиопы", 4, L"эфиопов", 4, 1},
        {L"бойцы", 4, L"бойцов", 4, 1},
        {L"китайцы", 2, L"китайцев", 4, 1},
        {L"шлепанцы", 2, L"шлепанцев", 4, K},
        {L"продавцы", 4, L"продавцов", 4, 1}, // продавец: продавцом
        // -овы, -евы: a noun (уловом) or a surname (ивановым).
        {L"уловы", 2, L"уловов", 4, K},
        {L"уловы", 4, L"уловы", 4, K},
    };
    Expect(rows);
}

// Plural surnames are persons: the accusative as the genitive.
TEST(DeclineLongYTest, SurnamesArePersons) {
    const Word6 words[] = {
        {L"ивановы", {L"ивановы", L"ивановых", L"ивановым", L"ивановых", L"ивановыми", L"ивановых"}, 4, 1},
        {L"соловьевы",
         {L"соловьевы", L"соловьевых", L"соловьевым", L"соловьевых", L"соловьевыми", L"соловьевых"},
         4,
         1},
        // A surname DeclineLongV has no rule for.
        {L"лебедевы", {L"лебедевы", L"лебедевых", L"лебедевым", L"лебедевых", L"лебедевыми", L"лебедевых"}, 4, 1},
    };
    Expect(words);
}

TEST(DeclineLongYTest, CorrectedForms) {
    const Row rows[] = {
        {L"волны", 2, L"волн", K, K},
        {L"челны", 2, L"челнов", K, K},
        {L"клёны", 2, L"клёнов", 4, K},
        {L"персы", 4, L"персов", K, 1},
        {L"персы", 2, L"персов", K, 1},
        {L"пчёлы", 4, L"пчёл", 4, 1},
        {L"пчелы", 4, L"пчел", 4, 1},
        {L"толпы", 4, L"толпы", 4, K},
        {L"системы", 4, L"системы", 4, K},
        {L"проблемы", 2, L"проблем", 4, K},
        {L"мадамы", 4, L"мадам", 4, 1},
        {L"водоёмы", 2, L"водоёмов", 4, K},
        {L"отчёты", 2, L"отчётов", 4, K},
        {L"пулемёты", 5, L"пулемётами", 4, K},
        {L"дизайны", 2, L"дизайнов", 4, K},
        {L"бренды", 2, L"брендов", 4, K},
        {L"аренды", 2, L"аренд", 4, K},
        {L"участницы", 4, L"участниц", 4, 1},
        {L"наследницы", 4, L"наследниц", 4, 1},
        {L"заказчицы", 4, L"заказчиц", 4, 1},
        {L"учредительницы", 4, L"учредительниц", 4, 1},
        {L"границы", 4, L"границы", 4, K},
        {L"истицы", 4, L"истиц", 4, 1},
        {L"министры", 2, L"министров", 4, 1},
        {L"канистры", 2, L"канистр", 4, K},
        {L"валюты", 4, L"валюты", 4, K},
        {L"валюты", 2, L"валют", 4, K},
        {L"лисицы", 4, L"лисиц", 4, 1},
        {L"птицы", 4, L"птиц", 4, 1},
        {L"оковы", 2, L"оков", 4, K},
        {L"оковы", 4, L"оковы", 4, K},
        {L"салюты", 4, L"салюты", 4, K},
    };
    Expect(rows);
}

TEST(DeclineLongYTest, WordsNoRuleTakesComeBackAsTheyWere) {
    const Row rows[] = {
        {L"малышы", 2, L"малышы", K, K}, // nothing after ш
        {L"ёжикы", 4, L"ёжикы", K, K},   // nor after к
        {L"колбЫ", 2, L"колбЫ", K, K},   // a capital is no ы
        {L"обезбты", 2, L"обезбты", K, K},
    };
    Expect(rows);
}

TEST(DeclineLongYTest, AsksTheSingularInLAbout) {
    const Row rows[] = {
        {L"генералы", 4, L"генералов", 4, 1},
        {L"материалы", 4, L"материалы", 4, K},
    };
    Expect(rows);
}

TEST(DeclineLongYTest, AsksTheSingularInMAbout) {
    const Row rows[] = {
        {L"агрономы", 4, L"агрономов", 4, 1},
        {L"альбомы", 4, L"альбомы", 4, K},
    };
    Expect(rows);
}

TEST(DeclineLongYTest, AsksTheSingularInNAbout) {
    const Row rows[] = {
        {L"капитаны", 4, L"капитанов", 4, 1},
        {L"стаканы", 4, L"стаканы", 4, K},
        {L"стаканы", 2, L"стаканов", 4, K},
    };
    Expect(rows);
}

// ---------------------------------------------------------------- tables

struct RuleCount {
    const char* routine;
    const LongWordRules& (*rules)();
    int count;
    int corrections;
};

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
    for (const RuleCount& c : counts) {
        SCOPED_TRACE(c.routine);
        const LongWordRules& rules = c.rules();
        EXPECT_EQ(rules.RuleCount(), c.count);
        EXPECT_EQ(rules.CorrectionCount(), c.corrections);
        for (const std::wstring& fault : rules.Faults())
            ADD_FAILURE() << WideToUtf8(fault);
    }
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
        {DeclineLongY, L"бомбы", L"бомб", kAnimacyIn},
    };
    for (const Direct& row : rows) {
        SCOPED_TRACE(WideToUtf8(row.word));
        unsigned gender = kGenderIn;
        int animacy = kAnimacyIn;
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
        unsigned gender = kGenderIn;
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
        unsigned gender = kGenderIn;
        int animacy = kAnimacyIn;
        int scratch = 5;
        routines[i](word, 2, &gender, &animacy, &scratch);
        EXPECT_EQ(word, CString(words[i]));
        EXPECT_EQ(scratch, 5);
        EXPECT_EQ(gender, 4u);
    }
}

} // namespace
