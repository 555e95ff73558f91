// The long-word routines for п р с т ф х ц ч ш щ: one table per routine, from
// the forms each must give, the answers the plural routines read when they
// probe a singular (case 0 and case 5), and the words no rule takes.
#include "declension/Routines.h"
#include "declension/consonant/LongConsonantRules.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

namespace {

// Marks an output the routine must leave alone. ExpectRow compares a row with this value before
// casting to unsigned, so -1 is never itself the expected gender.
constexpr int kUntouched = -1;
// The tables expect genders 1, 2 and 4, so a 9 left after the call proves that the routine did not
// write the output. A new row that expects gender 9 would break that proof.
constexpr unsigned kGenderBefore = 9;
// Works like kGenderBefore: the rows expect animacy 0 or 1, so 7 can only be the value put in
// before the call. In the rows 1 goes with living beings such as директор and 0 with things such
// as ветер.
constexpr int kAnimacyBefore = 7;

// One call and all that it must give. The form and the two outputs are listed separately because
// neither follows from the other: a word can come back unchanged and still set gender and animacy,
// which shows that a rule took it.
struct Row {
    const wchar_t* word;
    // Mostly 1 to 6, in the order of Paradigm6. Rows also use 0 for the probe of a singular and 9
    // for a number outside the cases.
    int nCase;
    const wchar_t* form;
    int gender;  // kUntouched: the caller's value stays
    int animacy; // kUntouched: the caller's value stays
};

// The six forms И Р Д В Т П of one word.
struct Paradigm6 {
    const wchar_t* word;
    // Indexed by case minus one: forms[0] is case 1 and forms[5] is case 6. The case 0 answer has
    // no place here and needs a Row of its own.
    const wchar_t* forms[6];
    int gender;
    int animacy;
};

// Makes one call with freshly seeded outputs, so nothing carries over from the row before. The
// checks are EXPECT and not ASSERT, so one wrong row reports each of its mismatches and the rows
// after it still run.
void ExpectRow(LongWordRoutine routine, const Row& row) {
    // Failures in a table are all raised from the same few lines below, so the word and case in
    // the trace are what tells the rows apart.
    SCOPED_TRACE(WideToUtf8(row.word) + " case " + std::to_string(row.nCase));
    const CString word(row.word);
    unsigned gender = kGenderBefore;
    int animacy = kAnimacyBefore;
    // The routine gets this as its last argument and must leave it at 0 for every row, whether a
    // rule matches or not.
    int scratch = 0;
    const CString form = routine(word, row.nCase, &gender, &animacy, &scratch);
    // Compares text, not the address of the literal, and in UTF-8, so that a failure message shows
    // both forms as readable Cyrillic.
    EXPECT_EQ(WideToUtf8(form.str()), WideToUtf8(row.form));
    // Both arms of the conditional are unsigned, which keeps the comparison with gender free of
    // mixed signs. For a row with gender 1 the expected value is 1; for kUntouched it is the 9 set
    // above.
    EXPECT_EQ(gender, row.gender == kUntouched ? kGenderBefore : static_cast<unsigned>(row.gender));
    EXPECT_EQ(animacy, row.animacy == kUntouched ? kAnimacyBefore : row.animacy);
    EXPECT_EQ(scratch, 0);
    EXPECT_EQ(word, CString(row.word)); // the caller's word is never changed
}

// Takes the array by reference so that N is deduced from the table. Passed as a pointer the table
// would lose its length, and the range loop would not compile.
template <size_t N> void ExpectRows(LongWordRoutine routine, const Row (&rows)[N]) {
    for (const Row& row : rows)
        ExpectRow(routine, row);
}

// Turns each paradigm into six rows for cases 1 to 6 and expects the same gender and animacy in
// all of them. For ветер, c = 2 reads forms[1], ветра, with gender 1 and animacy 0.
template <size_t N> void ExpectParadigms(LongWordRoutine routine, const Paradigm6 (&words)[N]) {
    for (const Paradigm6& w : words)
        for (int c = 1; c <= 6; ++c)
            ExpectRow(routine, {w.word, c, w.forms[c - 1], w.gender, w.animacy});
}

// Keeps the table columns narrow. U in both output columns means that no rule took the word; U in
// just one means that the matching rule writes the other output alone.
constexpr int U = kUntouched;

// The two paradigms differ where animacy decides: in case 4 the thing принцип repeats case 1,
// while the living эфиоп repeats case 2, эфиопа.
TEST(DeclineLongPTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"принцип", {L"принцип", L"принципа", L"принципу", L"принцип", L"принципом", L"принципе"}, 1, 0},
        {L"эфиоп", {L"эфиоп", L"эфиопа", L"эфиопу", L"эфиопа", L"эфиопом", L"эфиопе"}, 1, 1},
    };
    ExpectParadigms(DeclineLongP, words);
    // Case 4 is used most because it shows both the ending and the animacy choice in one call. The
    // rows with cases 3, 5 and 6 pin the plain endings -у, -ом and -е.
    const Row rows[] = {
        {L"телескоп", 4, L"телескоп", 1, 0},
        {L"гороскоп", 4, L"гороскоп", 1, 0},
        {L"епископ", 4, L"епископа", 1, 1},
        {L"землекоп", 5, L"землекопом", 1, 1},
        {L"подкоп", 6, L"подкопе", 1, 0},
        {L"циклоп", 4, L"циклопа", 1, 1},
        {L"мизантроп", 4, L"мизантропа", 1, 1},
        {L"штормтрап", 4, L"штормтрап", 1, 1},
        {L"скальп", 3, L"скальпу", 1, 0},
        {L"тулуп", 5, L"тулупом", 1, 0},
        {L"прототип", 6, L"прототипе", 1, 0},
        // Probes of the plural in -опы: case 0 gives the word itself.
        {L"эфиоп", 0, L"эфиоп", 1, 1},
        {L"окоп", 0, L"окоп", 1, 0},
        // No rule.
        {L"филипп", 2, L"филипп", U, U},
        {L"архип", 4, L"архип", U, U},
        {L"хип-хоп", 5, L"хип-хоп", U, U},
    };
    ExpectRows(DeclineLongP, rows);
}

// Two kinds of stem are covered. директор keeps all its letters and adds endings, while ветер
// loses the vowel before р: ветр- gives ветра, ветру, ветром.
TEST(DeclineLongRTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"директор",
         {L"директор", L"директора", L"директору", L"директора", L"директором", L"директоре"},
         1,
         1},
        {L"ветер", {L"ветер", L"ветра", L"ветру", L"ветер", L"ветром", L"ветре"}, 1, 0},
    };
    ExpectParadigms(DeclineLongR, words);
    // Case 0 follows the kind of stem. Words with a fleeting vowel give up their last two letters,
    // ветер to вет and бобер to боб, while директор comes back whole. Case 1 is not a plain copy
    // either: шатёр and костёр return with е for ё, but лесокостёр matches no rule and keeps its
    // ё.
    const Row rows[] = {
        {L"ветер", 0, L"вет", 1, 0},
        {L"директор", 0, L"директор", 1, 1},
        {L"шатёр", 1, L"шатер", 1, 0},
        {L"шатёр", 2, L"шатра", 1, 0},
        {L"костёр", 1, L"костер", 1, 0},
        {L"костёр", 2, L"костра", 1, 0},
        {L"костер", 5, L"костром", 1, 0},
        {L"лесокостёр", 2, L"лесокостёр", U, U},
        {L"бобер", 2, L"бобра", 1, 1},
        {L"бобер", 4, L"бобра", 1, 1},
        {L"бобер", 0, L"боб", 1, 1},
        {L"багор", 2, L"багра", 1, 0},
        {L"багор", 4, L"багор", 1, 0},
        {L"чевекор", 4, L"чевекра", 1, 1},
        // Stems anywhere in the word.
        {L"режиссер", 4, L"режиссера", 1, 1},
        {L"боксер", 4, L"боксера", 1, 1},
        {L"кондиционер", 4, L"кондиционер", 1, 0},
        {L"пенсионер", 4, L"пенсионера", 1, 1},
        {L"телевизор", 4, L"телевизор", 1, 0},
        {L"ревизор", 4, L"ревизора", 1, 1},
        {L"транспортер", 4, L"транспортер", 1, 0},
        {L"репортер", 4, L"репортера", 1, 1},
        {L"архитектор", 4, L"архитектора", 1, 1},
        {L"детектор", 4, L"детектор", 1, 0},
        {L"интерьер", 4, L"интерьер", 1, 0},
        {L"терьер", 4, L"терьера", 1, 1},
        {L"электрополотер", 4, L"электрополотер", 1, 0},
        {L"полотер", 4, L"полотера", 1, 1},
        // Length, first letter, whole word.
        {L"мастер", 4, L"мастера", 1, 1},
        {L"кластер", 4, L"кластер", 1, 0},
        {L"свитер", 4, L"свитер", 1, 0},
        {L"кондитер", 4, L"кондитера", 1, 1},
        {L"лектор", 4, L"лектора", 1, 1},
        {L"коллектор", 4, L"коллектор", 1, 0},
        {L"гроссмейстер", 4, L"гроссмейстера", 1, 1},
        {L"гример", 4, L"гримера", 1, 1},
        {L"пример", 4, L"пример", 1, 0},
        {L"лайнер", 4, L"лайнер", 1, 0},
        {L"дизайнер", 4, L"дизайнера", 1, 1},
        {L"пуловер", 4, L"пуловер", 1, 0},
        {L"кроссовер", 4, L"кроссовера", 1, 1},
        {L"ковер", 2, L"ковра", 1, 0},
        {L"оратор", 4, L"оратора", 1, 1},
        {L"декоратор", 4, L"декоратора", 1, 1},
        {L"аэратор", 4, L"аэратор", 1, 0},
        {L"комиссар", 2, L"комиссара", 1, 1},
        {L"комиссар", 4, L"комиссара", 1, 1},
        {L"организатор", 4, L"организатора", 1, 1},
        {L"анализатор", 4, L"анализатор", 1, 0},
        // Outcomes that write one output or none, or keep the word.
        {L"изюбр", 4, L"изюбра", 1, 0},
        {L"бульдозёр", 4, L"бульдозёра", U, 1},
        {L"альма-матер", 2, L"альма-матер", 1, 0},
        {L"ветёр", 5, L"ветёр", 1, U},
        // характер is a thing.
        {L"характер", 4, L"характер", 1, 0},
        // No rule: every word in -отор.
        {L"мотор", 2, L"мотор", U, U},
        {L"ротор", 0, L"ротор", U, U},
    };
    ExpectRows(DeclineLongR, rows);
}

// автобус adds endings to the whole word, but христос drops -ос first: христ- gives христа,
// христу, христом. A rule for such words has to cut two letters before it adds the ending.
TEST(DeclineLongSTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"автобус", {L"автобус", L"автобуса", L"автобусу", L"автобус", L"автобусом", L"автобусе"}, 1, 0},
        {L"христос", {L"христос", L"христа", L"христу", L"христа", L"христом", L"христе"}, 1, 1},
        {L"антихристос", {L"христос", L"христа", L"христу", L"христа", L"христом", L"христе"}, 1, 1},
    };
    ExpectParadigms(DeclineLongS, words);
    // Many rows come in pairs that share an ending and differ in animacy, such as донос and
    // водонос, or мотряс and лоботряс. A change to a rule for a short ending can therefore flip a
    // longer word, so keep both halves of a pair. миссис and магистрис are taken by a rule, with
    // gender 2, yet keep their form in the oblique cases.
    const Row rows[] = {
        {L"матрос", 2, L"матроса", 1, 1},
        {L"матрос", 4, L"матроса", 1, 1},
        {L"матрос", 5, L"матросом", 1, 1},
        {L"вопрос", 4, L"вопрос", 1, 0},
        {L"индус", 4, L"индуса", 1, 1},
        {L"чибис", 4, L"чибиса", 1, 1},
        {L"ирбис", 4, L"ирбиса", 1, 1},
        {L"борис", 4, L"бориса", 1, 1},
        {L"пегас", 4, L"пегаса", 1, 1},
        {L"геркулес", 4, L"геркулеса", 1, 1},
        {L"атлас", 4, L"атлас", 1, 0},
        {L"компас", 4, L"компас", 1, 0},
        {L"ананас", 4, L"ананас", 1, 0},
        {L"кактус", 4, L"кактус", 1, 0},
        {L"процесс", 4, L"процесс", 1, 0},
        {L"класс", 4, L"класс", 1, 0},
        {L"интерес", 4, L"интерес", 1, 0},
        {L"космос", 4, L"космос", 1, 0},
        {L"абрикос", 4, L"абрикос", 1, 0},
        {L"кризис", 4, L"кризис", 1, 0},
        {L"вирус", 4, L"вирус", 1, 0},
        {L"эллипс", 4, L"эллипс", 1, 0},
        {L"сфинкс", 4, L"сфинкса", 1, 1},
        {L"донос", 4, L"донос", 1, 0},
        {L"понос", 4, L"понос", 1, 0},
        {L"водонос", 4, L"водоноса", 1, 1},
        {L"лоботряс", 4, L"лоботряса", 1, 1},
        {L"мотряс", 4, L"мотряс", 1, 0},
        {L"синтус", 4, L"синтуса", 1, 1},
        {L"линтус", 4, L"линтус", 1, 0},
        {L"антихристос", 0, L"христос", 1, 1},
        {L"иисус", 4, L"иисуса", 1, 1},
        {L"лжеиисус", 2, L"лжеиисус", 1, U},
        {L"миссис", 2, L"миссис", 2, 1},
        {L"магистрис", 5, L"магистрис", 2, 1},
        // A compound with a hyphen before час or вес.
        {L"пол-час", 2, L"пол-часа", 1, 0},
        {L"супер-вес", 5, L"супер-весом", 1, 0},
        // Probes of the plural in -сы: four-letter stems.
        {L"ирис", 0, L"ирис", 1, 0},
        {L"сакс", 0, L"сакс", 1, 1},
        // No rule.
        {L"колосс", 2, L"колосс", U, U},
        {L"тарантас", 4, L"тарантас", U, U},
        {L"гнейс", 5, L"гнейс", U, U},
        {L"тезис", 0, L"тезис", U, U},
    };
    ExpectRows(DeclineLongS, rows);
}

// The compound numerals change inside the word as well as at the end. пятьсот becomes пятисот,
// пятистам, пятьюстами and пятистах, so both пять- and -сот vary with the case, and adding an
// ending to the whole word cannot produce these forms. Case 4 repeats case 1.
TEST(DeclineLongTTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"документ",
         {L"документ", L"документа", L"документу", L"документ", L"документом", L"документе"},
         1,
         0},
        {L"пятьдесят",
         {L"пятьдесят", L"пятидесяти", L"пятидесяти", L"пятьдесят", L"пятьюдесятью", L"пятидесяти"},
         4,
         1},
        {L"пятьсот", {L"пятьсот", L"пятисот", L"пятистам", L"пятьсот", L"пятьюстами", L"пятистах"}, 1, 0},
        {L"девятьсот",
         {L"девятьсот", L"девятисот", L"девятистам", L"девятьсот", L"девятьюстами", L"девятистах"},
         1,
         0},
    };
    ExpectParadigms(DeclineLongT, words);
    // The group агент, реагент, контрагент shows why -агент alone cannot settle animacy: the first
    // and last are persons with -а in case 4, the middle one is a thing and stays unchanged.
    // субъект and объект, or оппонент and компонент, split the same way. хохот and доброхот write
    // animacy but leave gender at the caller's value.
    const Row rows[] = {
        {L"адвокат", 4, L"адвоката", 1, 1},
        {L"процент", 4, L"процент", 1, 0},
        {L"доцент", 4, L"доцента", 1, 1},
        {L"агент", 4, L"агента", 1, 1},
        {L"реагент", 4, L"реагент", 1, 0},
        {L"контрагент", 4, L"контрагента", 1, 1},
        {L"хвост", 5, L"хвостом", 1, 0},
        {L"прохвост", 4, L"прохвоста", 1, 1},
        {L"артист", 4, L"артиста", 1, 1},
        {L"батист", 4, L"батист", 1, 0},
        {L"свист", 4, L"свист", 1, 0},
        {L"супостат", 4, L"супостата", 1, 1},
        {L"термостат", 4, L"термостат", 1, 0},
        {L"норд-ост", 6, L"норд-осте", 1, 0},
        {L"нок-аут", 2, L"нок-аута", 1, 0},
        {L"хохот", 2, L"хохота", U, 0},
        {L"доброхот", 4, L"доброхота", U, 1},
        {L"бенедикт", 4, L"бенедикта", 1, 0},
        {L"субъект", 4, L"субъекта", 1, 1},
        {L"объект", 4, L"объект", 1, 0},
        {L"москвовит", 4, L"москвовит", 1, 0},
        {L"москвитянковит", 4, L"москвитянковит", 1, 0},
        {L"компонент", 4, L"компонент", 1, 0},
        {L"оппонент", 4, L"оппонента", 1, 1},
        {L"восемьдесят", 5, L"восьмидесятью", 4, 1},
        {L"семьсот", 5, L"семьюстами", 1, 0},
        {L"пятьдесят", 0, L"пятьдесят", 4, 1},
        // Other words in -ьсот are kept, with gender 1; other words in -есят match nothing.
        {L"тыщасьсот", 2, L"тыщасьсот", 1, U},
        {L"тридесят", 2, L"тридесят", U, U},
        // аудит is a thing, гарант a person.
        {L"аудит", 4, L"аудит", 1, 0},
        {L"гарант", 4, L"гаранта", 1, 1},
        // Probes of the plural in -ты.
        {L"адвокат", 0, L"адвокат", 1, 1},
        {L"автомат", 0, L"автомат", 1, 0},
        // No rule.
        {L"фуршет", 2, L"фуршет", U, U},
    };
    ExpectRows(DeclineLongT, rows);
}

// Three stems are covered. продавец drops its е, giving продавца; палец drops it and softens the
// л, giving пальца; месяц has no vowel to drop and gives месяца.
TEST(DeclineLongTsTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"продавец", {L"продавец", L"продавца", L"продавцу", L"продавца", L"продавцом", L"продавце"}, 1, 1},
        {L"палец", {L"палец", L"пальца", L"пальцу", L"палец", L"пальцем", L"пальце"}, 1, 0},
        {L"месяц", {L"месяц", L"месяца", L"месяцу", L"месяц", L"месяцем", L"месяце"}, 1, 0},
    };
    ExpectParadigms(DeclineLongTs, words);
    // Three choices are pinned here. The stem: китаец puts й in place of е, китайца, while кузнец
    // keeps its е, кузнеца. The case 5 ending: -ом in продавцом but -ем in торговцем. The case 0
    // answer: -ец is cut in продав and кита, but кузнец comes back whole. The cut stem is not the
    // one that takes the endings: кита lacks the й of китайца.
    const Row rows[] = {
        {L"продавец", 0, L"продав", 1, 1},
        {L"палец", 0, L"пал", 1, 0},
        {L"торговец", 2, L"торговца", 1, 1},
        {L"торговец", 5, L"торговцем", 1, 1},
        {L"китаец", 2, L"китайца", 1, 1},
        {L"китаец", 3, L"китайцу", 1, 1},
        {L"китаец", 4, L"китайца", 1, 1},
        {L"китаец", 5, L"китайцем", 1, 1},
        {L"кузнец", 2, L"кузнеца", 1, 1},
        {L"кузнец", 5, L"кузнецом", 1, 1},
        {L"кузнец", 0, L"кузнец", 1, 1},
        {L"скворец", 2, L"скворца", 1, 1},
        {L"скворец", 5, L"скворцом", 1, 1},
        {L"дворец", 2, L"дворца", 1, 0},
        {L"дворец", 4, L"дворец", 1, 0},
        {L"дворец", 5, L"дворцом", 1, 0},
        {L"владелец", 2, L"владельца", 1, 1},
        {L"владелец", 5, L"владельцем", 1, 1},
        {L"стрелец", 2, L"стрельца", 1, 1},
        {L"стрелец", 5, L"стрельцом", 1, 1},
        {L"жилец", 2, L"жильца", 1, 1},
        {L"жилец", 5, L"жильцом", 1, 1},
        {L"миноносец", 4, L"миноносец", 1, 0},
        {L"миноносец", 5, L"миноносцем", 1, 0},
        {L"знаменосец", 4, L"знаменосца", 1, 1},
        {L"гонец", 4, L"гонец", 1, 1},
        {L"гонец", 5, L"гонцом", 1, 1},
        {L"удалец", 4, L"удальца", 1, 0},
        {L"танец", 5, L"танцем", 1, 0},
        {L"испанец", 4, L"испанца", 1, 1},
        {L"певец", 5, L"певцом", 1, 1},
        {L"продавец", 5, L"продавцом", 1, 1},
        // The three seven-letter words in -лодец: молодец is a person.
        {L"молодец", 4, L"молодца", 1, 1},
        {L"молодец", 5, L"молодцом", 1, 1},
        {L"колодец", 4, L"колодец", 1, 0},
        {L"колодец", 5, L"колодцем", 1, 0},
        {L"солодец", 5, L"солодцом", 1, 0},
        // Stem-stressed nouns in -ц take -ем; отец takes -ом.
        {L"абзац", 5, L"абзацем", 1, 0},
        {L"принц", 4, L"принца", 1, 1},
        {L"принц", 5, L"принцем", 1, 1},
        {L"кварц", 5, L"кварцем", 1, 0},
        {L"шприц", 5, L"шприцем", 1, 0},
        {L"отец", 5, L"отцом", 1, 1},
        // Case-5 probes of the plurals in -цы read the instrumental.
        {L"гребец", 5, L"гребцом", 1, 1},
        {L"купец", 5, L"купцом", 1, 1},
        {L"китаец", 0, L"кита", 1, 1},
        {L"праотец", 5, L"праотцом", 1, 1},
        {L"шлепанец", 5, L"шлепанцем", 1, 1},
        // No rule.
        {L"матрац", 2, L"матрац", U, U},
        {L"матрац", 5, L"матрац", U, U},
    };
    ExpectRows(DeclineLongTs, rows);
}

// жираф is living, so its case 4 repeats case 2, жирафа; the row for шкаф below covers the other
// outcome, where case 4 keeps the word.
TEST(DeclineLongFTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"жираф", {L"жираф", L"жирафа", L"жирафу", L"жирафа", L"жирафом", L"жирафе"}, 1, 1},
    };
    ExpectParadigms(DeclineLongF, words);
    // Words in -граф fall on both sides: фотограф and каллиграф are persons and take -а in case 4,
    // эпиграф is a thing and stays as it is. A final -фф does not decide on its own either:
    // пуф-уфф takes -а in case 2, while опера-буфф matches nothing.
    const Row rows[] = {
        {L"шкаф", 4, L"шкаф", 1, 0},
        {L"шкаф", 5, L"шкафом", 1, 0},
        {L"фотограф", 4, L"фотографа", 1, 1},
        {L"аэрофотограф", 4, L"аэрофотографа", 1, 1},
        {L"географ", 4, L"географа", 1, 1},
        {L"палеогеограф", 4, L"палеогеограф", 1, 0},
        {L"каллиграф", 4, L"каллиграфа", 1, 1},
        {L"эпиграф", 4, L"эпиграф", 1, 0},
        {L"пуф-уфф", 2, L"пуф-уффа", 1, 0},
        {L"опера-буфф", 2, L"опера-буфф", U, U},
        {L"жираф", 0, L"жираф", 1, 1},
        {L"тариф", 0, L"тариф", 1, 0},
        {L"шарф", 2, L"шарф", U, U},
    };
    ExpectRows(DeclineLongF, rows);
}

// There is no full paradigm here; the rows carry the whole test. пастух gives пастуха in both case
// 2 and case 4, as a living noun does, while горох keeps its form in case 4.
TEST(DeclineLongKhTest, DeclinesItsWords) {
    // With case 0 the returned form alone cannot show whether a rule matched, since монах and
    // выдох both come back unchanged. The outputs tell them apart: монах sets 1 and 1, выдох
    // leaves both untouched. вздох declines although выдох, with the same last three letters, does
    // not.
    const Row rows[] = {
        {L"пастух", 2, L"пастуха", 1, 1},  {L"пастух", 4, L"пастуха", 1, 1},
        {L"петух", 4, L"петуха", 1, 1},    {L"конюх", 4, L"конюха", 1, 1},
        {L"монах", 4, L"монаха", 1, 1},    {L"скоморох", 4, L"скомороха", 1, 1},
        {L"горох", 4, L"горох", 1, 0},     {L"горох", 5, L"горохом", 1, 0},
        {L"успех", 4, L"успех", 1, 0},     {L"воздух", 4, L"воздух", 1, 0},
        {L"триптих", 4, L"триптих", 1, 0}, {L"вздох", 2, L"вздоха", 1, 0},
        {L"монах", 0, L"монах", 1, 1},     {L"орех", 0, L"орех", 1, 1},
        {L"выдох", 2, L"выдох", U, U},     {L"выдох", 0, L"выдох", U, U},
    };
    ExpectRows(DeclineLongKh, rows);
}

// кирпич is a thing, so case 4 repeats case 1, and it takes -ом in case 5. The living words and
// the ending -ем are left to the rows.
TEST(DeclineLongChTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"кирпич", {L"кирпич", L"кирпича", L"кирпичу", L"кирпич", L"кирпичом", L"кирпиче"}, 1, 0},
    };
    ExpectParadigms(DeclineLongCh, words);
    // москвич and царевич both end in -вич, yet case 5 gives москвичом and царевичем, so a rule
    // must look further back than those three letters to choose between -ом and -ем.
    const Row rows[] = {
        {L"палач", 4, L"палача", 1, 1},         {L"москвич", 4, L"москвича", 1, 1},
        {L"москвич", 5, L"москвичом", 1, 1},    {L"тягач", 4, L"тягач", 1, 0},
        {L"рогач", 4, L"рогача", 1, 1},         {L"царевич", 5, L"царевичем", 1, 1},
        {L"королевич", 4, L"королевича", 1, 1}, {L"врач", 0, L"врач", 1, 1},
        {L"кирпич", 0, L"кирпич", 1, 0},        {L"матч", 2, L"матч", U, U},
        {L"товарч", 2, L"товарч", U, U},
    };
    ExpectRows(DeclineLongCh, rows);
}

// Both paradigms take -ем in case 5 and differ in case 4, where the thing ландыш stays and the
// living подкидыш becomes подкидыша. Words in -ом are in the rows.
TEST(DeclineLongShTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"ландыш", {L"ландыш", L"ландыша", L"ландышу", L"ландыш", L"ландышем", L"ландыше"}, 1, 0},
        {L"подкидыш",
         {L"подкидыш", L"подкидыша", L"подкидышу", L"подкидыша", L"подкидышем", L"подкидыше"},
         1,
         1},
    };
    ExpectParadigms(DeclineLongSh, words);
    // The ending of case 5 does not depend on animacy: малышом and камышом both have -ом, although
    // one is living and the other a thing. Case 9 for ландыш shows what a number outside the cases
    // does: the rule still matches and writes gender and animacy, but the word gets no ending.
    const Row rows[] = {
        {L"карандаш", 4, L"карандаш", 1, 0},
        {L"карандаш", 5, L"карандашом", 1, 0},
        {L"шалаш", 5, L"шалашом", 1, 0},
        {L"алкаш", 4, L"алкаша", 1, 1},
        {L"выкидыш", 4, L"выкидыш", 1, 0},
        {L"выкидыш", 5, L"выкидышем", 1, 0},
        // Stressed on the ending: -ом.
        {L"малыш", 4, L"малыша", 1, 1},
        {L"малыш", 5, L"малышом", 1, 1},
        {L"латыш", 4, L"латыша", 1, 1},
        {L"латыш", 5, L"латышом", 1, 1},
        {L"крепыш", 5, L"крепышом", 1, 1},
        {L"ингуш", 5, L"ингушом", 1, 1},
        {L"гуляш", 4, L"гуляш", 1, 0},
        {L"гуляш", 5, L"гуляшом", 1, 0},
        {L"камыш", 5, L"камышом", 1, 0},
        {L"беляш", 5, L"беляшом", 1, 0},
        {L"барыш", 5, L"барышом", 1, 0},
        {L"выигрыш", 5, L"выигрышем", 1, 0},
        {L"приёмыш", 4, L"приёмыша", 1, 1},
        {L"ландыш", 0, L"ландыш", 1, 0},
        {L"малыш", 0, L"малыш", 1, 1},
        {L"ландыш", 9, L"ландыш", 1, 0},
        {L"кишмиш", 2, L"кишмиш", U, U},
    };
    ExpectRows(DeclineLongSh, rows);
}

// товарищ and подлещ are living and decline; овощ and плющ match no rule, so they keep their form
// and leave both outputs alone.
TEST(DeclineLongShchTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"товарищ", {L"товарищ", L"товарища", L"товарищу", L"товарища", L"товарищем", L"товарище"}, 1, 1},
    };
    ExpectParadigms(DeclineLongShch, words);
    const Row rows[] = {
        {L"подлещ", 4, L"подлеща", 1, 1},
        {L"товарищ", 0, L"товарищ", 1, 1},
        {L"овощ", 2, L"овощ", U, U},
        {L"плющ", 5, L"плющ", U, U},
    };
    ExpectRows(DeclineLongShch, rows);
}

// A five-letter word never meets a letter at the sixth position: -ископ and
// -отрап need a sixth letter from the end... and a word too short for a rule
// takes the next shorter one.
TEST(LongConsonantWordsTest, ShortWordsMeetOnlyTheRulesTheyReach) {
    // A four-letter word has no fifth letter, so a rule that tests one must fail and pass the word
    // on. скоп then stays unchanged with animacy 0, where епископ in the п test becomes епископа
    // with animacy 1.
    const Row rows[] = {
        {L"скоп", 4, L"скоп", 1, 0}, // -скоп, not -ископ
        {L"трап", 4, L"трап", 1, 1}, // -трап, not -отрап
        {L"ТРАП", 4, L"ТРАП", U, U}, // capitals fail every letter test
    };
    ExpectRows(DeclineLongP, rows);
}

// Ties one table to its expected size. The struct holds the function that returns the table and
// not the table itself, so each table is fetched inside the loop, after the trace for its letter
// is set.
struct RuleCount {
    const char* routine;
    const LongWordRules& (*rules)();
    int count;
    int corrections;
};

// Each table holds every rule of its routine: the counts are those of the
// lists the tables were written from; corrections are counted apart.
TEST(LongConsonantWordsTest, TablesHoldEveryRuleAndReadCleanly) {
    // These are exact counts, so adding or removing a rule, even a harmless one, fails the test
    // until the number here is changed with it. A new correction changes the second number.
    const RuleCount counts[] = {
        {"п", LongRulesP, 66, 0},   {"р", LongRulesR, 572, 1}, {"с", LongRulesS, 162, 0},
        {"т", LongRulesT, 532, 2},  {"ф", LongRulesF, 42, 0},  {"х", LongRulesKh, 49, 0},
        {"ц", LongRulesTs, 132, 8}, {"ч", LongRulesCh, 68, 4}, {"ш", LongRulesSh, 64, 8},
        {"щ", LongRulesShch, 2, 0},
    };
    for (const RuleCount& c : counts) {
        // All ten tables are checked by the same lines, so the letter in the trace is what names
        // the failing one.
        SCOPED_TRACE(c.routine);
        const LongWordRules& rules = c.rules();
        EXPECT_EQ(rules.RuleCount(), c.count);
        EXPECT_EQ(rules.CorrectionCount(), c.corrections);
        // Each fault the table reports becomes a failure of its own, and the loop goes on, so one
        // run lists the faults of all tables. An empty list adds nothing and the table passes.
        for (const std::wstring& fault : rules.Faults())
            ADD_FAILURE() << WideToUtf8(fault);
    }
}

} // namespace
