// Four-letter words: the dictionaries of every final letter, checked through
// DeclineWord as the wording services call it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "declension/DeclineWord.h"
#include "declension/RoutineTables.h"
#include "platform/Convert.h"
#include "WordTableChecks.h"

namespace {

// The caller's case codes.
constexpr int kNom = 1, kGen = 2, kDat = 3, kAcc = 4, kIns = 6, kPrep = 7;
// Gender value a test starts with: a word that writes no gender leaves it.
constexpr unsigned kKept = 99;

// The animacy goes in and comes out through the same variable, hence two fields. Some words
// overwrite it with their own value, others read it to choose the accusative, and some do both, so
// a row has to say what was passed and what is left.
struct WordCase {
    const wchar_t* word;
    int caseCode;
    int animacyIn;
    const wchar_t* expected;
    unsigned gender;  // kKept when the word writes no gender
    int animacyOut;
};

// One word in all six cases.
struct FormsCase {
    const wchar_t* word;
    int animacyIn;
    // In the order nominative, genitive, dative, accusative, instrumental, prepositional;
    // CheckForms pairs the positions with its list of codes, so the two orders must stay the same.
    const wchar_t* forms[6];
    // One gender and one animacy stand for the whole row: the word must write the same values in
    // all six cases to be listed here. A word that differs between cases needs separate WordCase
    // rows.
    unsigned gender;
    int animacyOut;
};

// Both sides are compared as UTF-8 text, so a failed check prints Cyrillic letters that can be
// read.
std::string Show(const CString& s) { return WideToUtf8(s.GetString()); }

void CheckCases(const WordCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const WordCase& c = cases[i];
        // The outputs are set anew for each row. Without that, a gender written by one word would
        // hide that the next word wrote none.
        unsigned gender = kKept;
        int animacy = c.animacyIn;
        int sink = 0;
        CString got = DeclineWord(c.word, c.caseCode, &gender, &animacy, &sink);
        // Set before the checks and ended with the loop pass, so a failure names its own row. The
        // incoming animacy is part of it, since the same word and case may be listed with both
        // values.
        SCOPED_TRACE(Show(c.word) + " case " + std::to_string(c.caseCode) + " animacy " +
                     std::to_string(c.animacyIn));
        EXPECT_EQ(Show(got), Show(c.expected));
        EXPECT_EQ(gender, c.gender);
        EXPECT_EQ(animacy, c.animacyOut);
    }
}

void CheckForms(const FormsCase* cases, size_t count) {
    // Code 5 is left out because it folds to the accusative like 4; the instrumental is 6 and the
    // prepositional 7.
    static const int codes[6] = {kNom, kGen, kDat, kAcc, kIns, kPrep};
    for (size_t i = 0; i < count; ++i) {
        const FormsCase& c = cases[i];
        for (int k = 0; k < 6; ++k) {
            unsigned gender = kKept;
            // Reset for each case as well, because a word may overwrite the flag: carried over,
            // the flag written in the nominative could change the accusative.
            int animacy = c.animacyIn;
            int sink = 0;
            CString got = DeclineWord(c.word, codes[k], &gender, &animacy, &sink);
            SCOPED_TRACE(Show(c.word) + " case " + std::to_string(codes[k]) + " animacy " +
                         std::to_string(c.animacyIn));
            EXPECT_EQ(Show(got), Show(c.forms[k]));
            EXPECT_EQ(gender, c.gender);
            EXPECT_EQ(animacy, c.animacyOut);
        }
    }
}

// The array size is deduced from the argument, so rows can be added to a table without a count to
// keep in step. The type of the row picks between this overload and the one for whole paradigms.
template <size_t N>
void Check(const WordCase (&cases)[N]) { CheckCases(cases, N); }
template <size_t N>
void Check(const FormsCase (&cases)[N]) { CheckForms(cases, N); }

}  // namespace

// Words in -а may be feminine, masculine or plural, and the ending does not tell which, so the
// gender comes from the word's own entry: "мама" gives 2, "папа" 1 and "окна" 4, the value for
// plurals.
TEST(FourLetterA, NounsNamesAndNumerals) {
    // Rows often pass the opposite of the word's own flag, so a missing write shows: "мама" goes
    // in with 0 and comes out with 1, "рама" the other way round. After ш and щ the instrumental
    // takes ей, "лешей" and "тёщей", against "юнгой" after г. Plurals may gain a vowel in the
    // genitive, as "ядра" gives "ядер" and "окна" gives "окон", or change the word, as "года"
    // gives "лет".
    const WordCase cases[] = {
        {L"мама", kAcc, 0, L"маму", 2, 1},
        {L"рама", kAcc, 1, L"раму", 2, 0},
        {L"папа", kAcc, 0, L"папу", 1, 1},
        {L"аура", kIns, 1, L"аурой", 2, 0},
        {L"дура", kIns, 1, L"дурой", 2, 0},
        {L"мура", kIns, 1, L"мурой", 2, 0},
        {L"фура", kIns, 1, L"фурой", 2, 0},
        {L"леша", kIns, 0, L"лешей", 1, 1},
        {L"юнга", kIns, 0, L"юнгой", 1, 1},
        {L"даша", kIns, 0, L"дашей", 2, 1},
        {L"роща", kGen, 1, L"рощи", 2, 0},
        {L"года", kNom, 1, L"годы", 4, 0},
        {L"года", kGen, 1, L"лет", 4, 0},
        {L"года", kDat, 1, L"годам", 4, 0},
        {L"лица", kAcc, 1, L"лиц", 4, 1},
        {L"чада", kAcc, 0, L"чад", 4, 1},
        {L"села", kGen, 0, L"сел", 4, 0},
        {L"яйца", kGen, 1, L"яиц", 4, 0},
        {L"яйца", kIns, 1, L"яйцами", 4, 0},
        {L"ядра", kGen, 1, L"ядер", 4, 0},
        {L"окна", kGen, 1, L"окон", 4, 0},
        {L"бега", kGen, 1, L"бегов", 4, 0},
        {L"мука", kGen, 1, L"муки", 2, 0},
        {L"утка", kAcc, 0, L"утку", 2, 1},
        // ё and е are separate entries, and a one-letter drop keeps the ё.
        {L"сёма", kGen, 0, L"сёмы", 1, 1},
        {L"сема", kGen, 0, L"семы", 1, 1},
        {L"лёша", kDat, 0, L"лёше", 1, 1},
        {L"ёлка", kGen, 1, L"ёлки", 2, 0},
        {L"елка", kGen, 1, L"елки", 2, 0},
        {L"сёла", kGen, 1, L"сёл", 4, 0},
        {L"тёща", kIns, 0, L"тёщей", 2, 1},
        // Not listed, or not in lower case: unchanged, outputs untouched.
        {L"бука", kGen, 1, L"бука", kKept, 1},
        {L"Мама", kAcc, 0, L"Мама", kKept, 0},
        {L"мамА", kAcc, 0, L"мамА", kKept, 0},
    };
    Check(cases);
    // The nominative need not be the word that was passed: "года" comes back as "годы", while
    // "яйца" and "ядра" keep their form. For "одна" five of the cases use only two forms, "одной"
    // four times and "одну" once.
    const FormsCase forms[] = {
        {L"одна", 1, {L"одна", L"одной", L"одной", L"одну", L"одной", L"одной"}, 2, 0},
        {L"яйца", 0, {L"яйца", L"яиц", L"яйцам", L"яйца", L"яйцами", L"яйцах"}, 4, 0},
        {L"года", 0, {L"годы", L"лет", L"годам", L"годы", L"годами", L"годах"}, 4, 0},
        {L"ядра", 0, {L"ядра", L"ядер", L"ядрам", L"ядра", L"ядрами", L"ядрах"}, 4, 0},
        {L"тема", 1, {L"тема", L"темы", L"теме", L"тему", L"темой", L"теме"}, 2, 0},
    };
    Check(forms);
}

// Three kinds of rule meet here: nouns with an animacy of their own, adjectives and pronouns that
// may follow the caller's flag, and an ending rule for indeclinable words that are not in a
// dictionary.
TEST(FourLetterBToZ, MasculineNounsNeuterWordsAndAdjectives) {
    // For nouns the word decides the accusative, whatever the caller passed: "хлеб" goes in with 1
    // and stays "хлеб", "краб" goes in with 0 and gives "краба". For "алые" the caller decides: 0
    // keeps the form and 1 gives "алых". Any value but 0 seems enough, as 7 gives "ярых" and comes
    // back as 7. The endings афе and еле are matched without a look at the first letter, so the
    // made-up "жафе" and the capitalised "Кафе" get gender 3 too.
    const WordCase cases[] = {
        {L"хлеб", kAcc, 1, L"хлеб", 1, 0},
        {L"краб", kAcc, 0, L"краба", 1, 1},
        {L"клёв", kGen, 1, L"клёва", 1, 0},
        {L"клев", kGen, 1, L"клева", 1, 0},
        {L"яков", kAcc, 0, L"якова", 1, 1},
        {L"олег", kDat, 0, L"олегу", 1, 1},
        {L"друг", kIns, 0, L"другом", 1, 1},
        {L"флаг", kPrep, 1, L"флаге", 1, 0},
        {L"швед", kAcc, 0, L"шведа", 1, 1},
        {L"фонд", kAcc, 1, L"фонд", 1, 0},
        {L"союз", kIns, 1, L"союзом", 1, 0},
        {L"поле", kGen, 1, L"поля", 3, 0},
        {L"поле", kIns, 1, L"полем", 3, 0},
        {L"ваше", kIns, 1, L"вашим", 3, 0},
        {L"свое", kGen, 1, L"своего", 3, 0},
        {L"двое", kDat, 1, L"двоим", 4, 0},
        // Indeclinable words in -афе and -еле: gender 3, the flag as it came.
        {L"кафе", kGen, 1, L"кафе", 3, 1},
        {L"кафе", kIns, 0, L"кафе", 3, 0},
        {L"желе", kDat, 1, L"желе", 3, 1},
        {L"реле", kPrep, 0, L"реле", 3, 0},
        {L"жафе", kGen, 1, L"жафе", 3, 1},
        // Adjectives: the accusative follows the caller's flag, which stays.
        {L"алые", kAcc, 0, L"алые", 4, 0},
        {L"алые", kAcc, 1, L"алых", 4, 1},
        {L"ярые", kAcc, 7, L"ярых", 4, 7},
        {L"юные", kIns, 0, L"юными", 4, 0},
        // Not listed.
        {L"наше", kIns, 1, L"наше", kKept, 1},
        {L"суде", kGen, 0, L"суде", kKept, 0},
        {L"дубе", kGen, 1, L"дубе", kKept, 1},
        // The ending rule reads the last three letters only.
        {L"Кафе", kGen, 1, L"Кафе", 3, 1},
    };
    Check(cases);
    // The two kinds of accusative side by side, both with 1 passed in. "иные" follows the flag,
    // takes the genitive form "иных" and leaves the flag at 1. "твое" keeps its nominative form
    // and writes 0.
    const FormsCase forms[] = {
        {L"иные", 1, {L"иные", L"иных", L"иным", L"иных", L"иными", L"иных"}, 4, 1},
        {L"твое", 1, {L"твое", L"твоего", L"твоему", L"твое", L"твоим", L"твоем"}, 3, 0},
        {L"море", 1, {L"море", L"моря", L"морю", L"море", L"морем", L"море"}, 3, 0},
    };
    Check(forms);
}

// Many words here have a vowel that is dropped or a ё that changes when an ending is added, so the
// stem cannot be had by cutting off the last letter alone.
TEST(FourLetterIToN, PluralsPronounsAndMasculineNouns) {
    // The flag is treated in more than one way. "свои" reads it and leaves it, so 1 gives "своих"
    // and stays 1; "свой" reads it for "своего" but then writes 0. A ё may turn into е in the
    // nominative and vanish elsewhere: "орёл" gives "орел" and "орла", "паёк" gives "паек" and
    // "пайка". In "шёлк" and "отёк" it belongs to the stem and stays. "займ" and "заём" lead to
    // the same forms, "заем" in the nominative and "займа" in the genitive.
    const WordCase cases[] = {
        {L"люди", kIns, 0, L"людьми", 4, 1},
        {L"люди", kAcc, 0, L"людей", 4, 1},
        {L"дети", kIns, 0, L"детьми", 4, 1},
        {L"ульи", kGen, 1, L"ульев", 4, 0},
        {L"утки", kAcc, 0, L"уток", 4, 1},
        {L"ушки", kGen, 1, L"ушек", 4, 0},
        {L"ёлки", kGen, 1, L"ёлок", 4, 0},
        {L"елки", kGen, 1, L"елок", 4, 0},
        {L"щёки", kDat, 1, L"щёкам", 4, 0},
        {L"пути", kIns, 1, L"путями", 4, 0},
        {L"идеи", kGen, 1, L"идей", 4, 0},
        {L"змеи", kAcc, 0, L"змей", 4, 1},
        {L"тёти", kAcc, 0, L"тётей", 4, 1},
        {L"свои", kAcc, 0, L"свои", 4, 0},
        {L"свои", kAcc, 1, L"своих", 4, 1},
        {L"твои", kIns, 0, L"твоими", 4, 0},
        {L"сами", kAcc, 0, L"самих", 4, 1},
        {L"свой", kAcc, 0, L"свой", 1, 0},
        {L"свой", kAcc, 1, L"своего", 1, 0},
        {L"твой", kPrep, 1, L"твоем", 1, 0},
        {L"злой", kAcc, 0, L"злой", 1, 0},
        {L"злой", kAcc, 1, L"злого", 1, 1},
        {L"юный", kIns, 1, L"юным", 1, 1},
        {L"экий", kIns, 0, L"эким", 1, 0},
        {L"экий", kAcc, 1, L"экого", 1, 1},
        {L"юрий", kGen, 0, L"юрия", 1, 1},
        {L"юрий", kAcc, 0, L"юрия", 1, 1},
        {L"змей", kAcc, 0, L"змея", 1, 1},
        {L"улей", kGen, 1, L"улья", 1, 0},
        {L"край", kPrep, 1, L"крае", 1, 0},
        {L"орёл", kNom, 0, L"орел", 1, 1},
        {L"орёл", kGen, 0, L"орла", 1, 1},
        {L"осёл", kAcc, 0, L"осла", 1, 1},
        {L"угол", kGen, 1, L"угла", 1, 0},
        {L"узел", kIns, 1, L"узлом", 1, 0},
        {L"узел", kAcc, 1, L"узел", 1, 0},
        {L"займ", kNom, 1, L"заем", 1, 0},
        {L"займ", kGen, 1, L"займа", 1, 0},
        {L"заём", kNom, 1, L"заем", 1, 0},
        {L"заём", kAcc, 1, L"заем", 1, 0},
        {L"заём", kGen, 1, L"займа", 1, 0},
        {L"наём", kIns, 1, L"наймом", 1, 0},
        {L"паёк", kNom, 1, L"паек", 1, 0},
        {L"паёк", kGen, 1, L"пайка", 1, 0},
        {L"отёк", kGen, 1, L"отёка", 1, 0},
        {L"отек", kGen, 1, L"отека", 1, 0},
        {L"шёлк", kIns, 1, L"шёлком", 1, 0},
        {L"ёжик", kAcc, 0, L"ёжика", 1, 1},
        {L"стол", kPrep, 1, L"столе", 1, 0},
        {L"джин", kAcc, 1, L"джина", 1, 0},
        {L"клён", kGen, 1, L"клёна", 1, 0},
        {L"овен", kGen, 0, L"овна", 1, 0},
        {L"овен", kAcc, 0, L"овна", 1, 0},
        {L"кони", kAcc, 0, L"коней", 4, 1},
        {L"паук", kGen, 0, L"паука", 1, 1},
        {L"мили", kGen, 0, L"миль", 4, 0},
        {L"буки", kGen, 1, L"буков", 4, 0},
        {L"мужи", kGen, 0, L"мужей", 4, 1},
        {L"люки", kAcc, 1, L"люки", 4, 0},
        {L"пени", kDat, 1, L"пеням", 4, 0},
        // Not listed.
        {L"тебе", kGen, 1, L"тебе", kKept, 1},
        {L"злые", kAcc, 1, L"злые", kKept, 1},
        {L"нами", kGen, 0, L"нами", kKept, 0},
        {L"пойм", kGen, 0, L"пойм", kKept, 0},
    };
    Check(cases);
    // "овен" shows that the form and the flag are separate data: its accusative equals the
    // genitive "овна", as for a living being, yet the flag written is 0. "один" gets 0 from the
    // caller and so keeps its nominative form in the accusative; "боёк" comes back with е even in
    // the nominative.
    const FormsCase forms[] = {
        {L"один", 0, {L"один", L"одного", L"одному", L"один", L"одним", L"одном"}, 1, 0},
        {L"овен", 1, {L"овен", L"овна", L"овну", L"овна", L"овном", L"овне"}, 1, 0},
        {L"экий", 0, {L"экий", L"экого", L"экому", L"экий", L"эким", L"эком"}, 1, 0},
        {L"ульи", 1, {L"ульи", L"ульев", L"ульям", L"ульи", L"ульями", L"ульях"}, 4, 0},
        {L"боёк", 1, {L"боек", L"бойка", L"бойку", L"боек", L"бойком", L"бойке"}, 1, 0},
    };
    Check(forms);
}

// Next to regular nouns this group has words that keep one form in the cases tried, and words that
// change their form without reporting a gender.
TEST(FourLetterOToT, NeuterNounsMasculineNounsAndThisOne) {
    // A changed word does not prove that the outputs were written: "марс" gives "марса" but leaves
    // the gender at 99 and the flag as passed, while "ворс" writes 1 and 0. An unchanged word does
    // not prove the opposite either: "кино" stays "кино" but writes gender 3 and flag 0, and
    // "мисс" writes 2 and 1. "пано" looks like "кино" but is not listed, so it leaves both outputs
    // alone.
    const WordCase cases[] = {
        {L"село", kGen, 1, L"села", 3, 0},
        {L"окно", kIns, 1, L"окном", 3, 0},
        {L"яйцо", kGen, 1, L"яйца", 3, 0},
        {L"кино", kGen, 1, L"кино", 3, 0},
        {L"кино", kIns, 1, L"кино", 3, 0},
        {L"мисс", kDat, 0, L"мисс", 2, 1},
        {L"мисс", kAcc, 0, L"мисс", 2, 1},
        {L"одно", kGen, 1, L"одного", 3, 0},
        {L"одно", kIns, 1, L"одним", 3, 0},
        {L"пётр", kNom, 0, L"петр", 1, 1},
        {L"пётр", kAcc, 0, L"петра", 1, 1},
        {L"петр", kIns, 0, L"петром", 1, 1},
        {L"овёс", kGen, 1, L"овса", 1, 0},
        {L"овёс", kNom, 1, L"овес", 1, 0},
        {L"овес", kIns, 1, L"овсом", 1, 0},
        {L"марс", kGen, 1, L"марса", kKept, 1},
        {L"фарс", kAcc, 0, L"фарс", kKept, 0},
        {L"ворс", kGen, 1, L"ворса", 1, 0},
        {L"сакс", kAcc, 1, L"сакса", 1, 0},
        {L"счёт", kGen, 1, L"счёта", 1, 0},
        {L"счет", kGen, 1, L"счета", 1, 0},
        {L"чёрт", kAcc, 0, L"чёрта", 1, 1},
        {L"этот", kGen, 1, L"этого", 1, 0},
        {L"этот", kAcc, 0, L"этот", 1, 0},
        {L"карп", kAcc, 0, L"карпа", 1, 1},
        {L"этап", kAcc, 1, L"этап", 1, 0},
        {L"тигр", kAcc, 0, L"тигра", 1, 1},
        {L"литр", kAcc, 1, L"литр", 1, 0},
        {L"тост", kGen, 1, L"тоста", 1, 0},
        // Not listed, or not in lower case.
        {L"пано", kGen, 1, L"пано", kKept, 1},
        {L"Мисс", kGen, 0, L"Мисс", kKept, 0},
        {L"Петр", kGen, 0, L"Петра", 1, 0},
    };
    Check(cases);
    // "пётр" loses its ё in all six forms, the nominative included, and its accusative equals the
    // genitive because the word writes animacy 1. "овёс" writes 0, so there the accusative equals
    // the nominative "овес", although the stem of the other cases is "овс".
    const FormsCase forms[] = {
        {L"пётр", 0, {L"петр", L"петра", L"петру", L"петра", L"петром", L"петре"}, 1, 1},
        {L"одно", 1, {L"одно", L"одного", L"одному", L"одно", L"одним", L"одном"}, 3, 0},
        {L"кино", 1, {L"кино", L"кино", L"кино", L"кино", L"кино", L"кино"}, 3, 0},
        {L"овёс", 1, {L"овес", L"овса", L"овсу", L"овес", L"овсом", L"овсе"}, 1, 0},
    };
    Check(forms);
}

// The last group joins the plurals in ы, the words in ь and я, and the rest of the final letters,
// down to words without a rule such as Latin text and digits.
TEST(FourLetterYSoftYaAndOthers, PluralsSoftWordsAndTheRest) {
    // Words in ь follow different patterns: "день" drops its vowel for "дня", "мать" grows to
    // "матери", and "ложь" loses its о in "лжи" but keeps it in the instrumental "ложью". After ц
    // and the hissing letters the instrumental ending belongs to the word: "отцом" and "ключом",
    // but "фрицем" and "стажем". Spellings with ё and е may be entries with different data, as
    // "лёня" writes gender 2 and "леня" 1. "рамы" changes to "рам" and still writes neither
    // output.
    const WordCase cases[] = {
        {L"годы", kGen, 1, L"лет", 4, 0},
        {L"годы", kDat, 1, L"годам", 4, 0},
        {L"рамы", kGen, 1, L"рам", kKept, 1},
        {L"горы", kGen, 1, L"гор", 4, 0},
        {L"овцы", kGen, 0, L"овец", 4, 1},
        {L"овцы", kAcc, 0, L"овец", 4, 1},
        {L"буры", kAcc, 0, L"буры", 4, 1},
        {L"жёны", kGen, 0, L"жён", 4, 1},
        {L"жены", kGen, 0, L"жен", 4, 1},
        {L"орлы", kAcc, 0, L"орлов", 4, 1},
        {L"дубы", kAcc, 1, L"дубы", 4, 0},
        {L"день", kGen, 1, L"дня", 1, 0},
        {L"день", kIns, 1, L"днем", 1, 0},
        {L"мать", kGen, 0, L"матери", 2, 1},
        {L"мать", kIns, 0, L"матерью", 2, 1},
        {L"семь", kGen, 1, L"семи", 4, 0},
        {L"семь", kIns, 1, L"семью", 4, 0},
        {L"июль", kAcc, 1, L"июль", 1, 0},
        {L"конь", kNom, 0, L"конь", 1, 1},
        {L"конь", kAcc, 0, L"коня", 1, 1},
        {L"ложь", kGen, 1, L"лжи", 2, 0},
        {L"ложь", kIns, 1, L"ложью", 2, 0},
        {L"путь", kGen, 1, L"пути", 1, 0},
        {L"путь", kIns, 1, L"путем", 1, 0},
        {L"весь", kGen, 1, L"всего", 1, 0},
        {L"себя", kDat, 0, L"себе", 1, 1},
        {L"себя", kIns, 0, L"собой", 1, 1},
        {L"семя", kGen, 1, L"семени", 3, 0},
        {L"семя", kIns, 1, L"семенем", 3, 0},
        {L"азия", kDat, 1, L"азии", 2, 0},
        {L"юлия", kPrep, 0, L"юлии", 2, 1},
        {L"лёня", kDat, 0, L"лёне", 2, 1},
        {L"леня", kDat, 0, L"лене", 1, 1},
        {L"своя", kAcc, 1, L"свою", 2, 0},
        {L"края", kGen, 1, L"краев", 4, 0},
        {L"моря", kGen, 1, L"морей", 4, 0},
        {L"стаж", kIns, 1, L"стажем", 1, 0},
        {L"стаж", kAcc, 1, L"стаж", 1, 0},
        {L"фриц", kAcc, 0, L"фрица", 1, 1},
        {L"фриц", kIns, 0, L"фрицем", 1, 1},
        {L"отец", kGen, 0, L"отца", 1, 1},
        {L"отец", kIns, 0, L"отцом", 1, 1},
        {L"заяц", kGen, 0, L"зайца", 1, 1},
        {L"заяц", kAcc, 0, L"зайца", 1, 1},
        {L"заяц", kIns, 0, L"зайцем", 1, 1},
        {L"боец", kIns, 0, L"бойцом", 1, 1},
        {L"елец", kAcc, 1, L"елец", 1, 0},
        {L"ключ", kIns, 1, L"ключом", 1, 0},
        {L"врач", kAcc, 0, L"врача", 1, 1},
        {L"своё", kNom, 1, L"свое", 3, 0},
        {L"твоё", kAcc, 1, L"твое", 3, 0},
        // Not listed: unchanged, outputs untouched.
        {L"тебя", kDat, 0, L"тебя", kKept, 0},
        {L"кешу", kGen, 1, L"кешу", kKept, 1},
        {L"меню", kGen, 1, L"меню", kKept, 1},
        {L"алоэ", kGen, 1, L"алоэ", kKept, 1},
        {L"объъ", kGen, 1, L"объъ", kKept, 1},
        {L"test", kGen, 1, L"test", kKept, 1},
        {L"2024", kGen, 1, L"2024", kKept, 1},
        {L"кряж", kGen, 1, L"кряжа", 1, 0},
        {L"абвё", kGen, 1, L"абвё", kKept, 1},
        {L"ёжиц", kGen, 0, L"ёжиц", kKept, 0},
    };
    Check(cases);
    // "боец" and "елец" both replace their second vowel, by й in "бойца" and by ь in "ельца". They
    // part in the accusative: "боец" is animate and takes the genitive form, "елец" is not and
    // keeps the nominative. "себя" has no nominative of its own, so code 1 gives the word back,
    // still with gender 1 and animacy 1.
    const FormsCase forms[] = {
        {L"овцы", 0, {L"овцы", L"овец", L"овцам", L"овец", L"овцами", L"овцах"}, 4, 1},
        {L"рожь", 1, {L"рожь", L"ржи", L"ржи", L"рожь", L"рожью", L"ржи"}, 2, 0},
        {L"себя", 0, {L"себя", L"себя", L"себе", L"себя", L"собой", L"себе"}, 1, 1},
        {L"боец", 0, {L"боец", L"бойца", L"бойцу", L"бойца", L"бойцом", L"бойце"}, 1, 1},
        {L"елец", 1, {L"елец", L"ельца", L"ельцу", L"елец", L"ельцом", L"ельце"}, 1, 0},
        {L"день", 1, {L"день", L"дня", L"дню", L"день", L"днем", L"дне"}, 1, 0},
        {L"твоя", 1, {L"твоя", L"твоей", L"твоей", L"твою", L"твоей", L"твоей"}, 2, 0},
    };
    Check(forms);
}

// Forms and flags that differ from the plain reading of the word lists,
// because the plain reading gives a form no dictionary gives.
TEST(FourLetterMended, FormsAndFlagsThatFollowTheDictionaries) {
    // The paired rows show that the flag is read before it is overwritten. "один", "весь", "наши",
    // "ваши", "одни", "двое" and "трое" take the genitive form when 1 is passed and the nominative
    // form for 0, but hand back 0 both times: "наши" with 1 gives "наших" and flag 0. A caller who
    // needs the flag again has to keep a copy, because a second call with the same variable would
    // then give "наши".
    const WordCase cases[] = {
        {L"ложе", kGen, 1, L"ложа", 3, 0},
        {L"одно", kAcc, 1, L"одно", 3, 0},
        {L"юрий", kPrep, 0, L"юрии", 1, 1},
        {L"змий", kPrep, 0, L"змии", 1, 1},
        {L"опий", kPrep, 1, L"опии", 1, 0},
        {L"один", kAcc, 0, L"один", 1, 0},
        {L"один", kAcc, 1, L"одного", 1, 0},
        {L"этот", kAcc, 1, L"этого", 1, 0},
        {L"весь", kAcc, 0, L"весь", 1, 0},
        {L"весь", kAcc, 1, L"всего", 1, 0},
        {L"наши", kAcc, 0, L"наши", 4, 0},
        {L"наши", kAcc, 1, L"наших", 4, 0},
        {L"ваши", kAcc, 0, L"ваши", 4, 0},
        {L"ваши", kAcc, 1, L"ваших", 4, 0},
        {L"одни", kAcc, 0, L"одни", 4, 0},
        {L"одни", kAcc, 1, L"одних", 4, 0},
        {L"двое", kAcc, 0, L"двое", 4, 0},
        {L"двое", kAcc, 1, L"двоих", 4, 0},
        {L"трое", kAcc, 1, L"троих", 4, 0},
        {L"трое", kAcc, 0, L"трое", 4, 0},
        {L"пяди", kAcc, 1, L"пяди", 4, 0},
        {L"гель", kGen, 1, L"геля", 1, 0},
        {L"киль", kIns, 1, L"килем", 1, 0},
        {L"сель", kPrep, 1, L"селе", 1, 0},
        {L"толь", kGen, 1, L"толя", 1, 0},
        {L"тюль", kIns, 1, L"тюлем", 1, 0},
        {L"темь", kGen, 1, L"теми", 2, 0},
        {L"темь", kIns, 1, L"темью", 2, 0},
        {L"июнь", kAcc, 1, L"июнь", 1, 0},
        {L"июнь", kGen, 1, L"июня", 1, 0},
        {L"крыж", kAcc, 1, L"крыж", 1, 0},
        {L"крыж", kIns, 1, L"крыжом", 1, 0},
        {L"рвач", kAcc, 0, L"рвача", 1, 1},
        {L"исус", kAcc, 0, L"исуса", 1, 1},
        {L"адам", kAcc, 0, L"адама", 1, 1},
        {L"баул", kAcc, 1, L"баул", 1, 0},
        {L"быки", kAcc, 0, L"быков", 4, 1},
        {L"рыки", kAcc, 1, L"рыки", 4, 0},
        {L"ерши", kAcc, 0, L"ершей", 4, 1},
        {L"няни", kAcc, 0, L"нянь", 4, 1},
        {L"сони", kAcc, 0, L"сонь", 4, 1},
        {L"лыжа", kIns, 1, L"лыжей", 2, 0},
        {L"ария", kDat, 1, L"арии", 2, 0},
        {L"ария", kPrep, 1, L"арии", 2, 0},
        {L"уния", kPrep, 1, L"унии", 2, 0},
        {L"вымя", kGen, 1, L"вымени", 3, 0},
        {L"темя", kIns, 1, L"теменем", 3, 0},
        {L"лань", kAcc, 0, L"лань", 2, 1},
        {L"борщ", kIns, 1, L"борщом", 1, 0},
        {L"нары", kGen, 1, L"нар", 4, 0},
        {L"ядра", kNom, 1, L"ядра", 4, 0},
    };
    // Further rows fix endings that a neighbouring word would get wrong. Words in ий and ия take
    // ии in the prepositional, "юрии" and "арии", not е. "вымя" and "темя" grow by ен, giving
    // "вымени" and "теменем". "гель" and "тюль" are masculine, so they give "геля" and "тюлем",
    // while "темь" is feminine with "теми" and "темью". "лань" writes animacy 1, yet its
    // accusative equals the nominative, as is usual for feminine words in ь.
    Check(cases);
    // "дитя" is animate but neuter, and its accusative keeps the nominative form; the other cases
    // are built on the longer stem "дитят". "темь" starts with flag 0 here and with 1 in the rows
    // above, and its forms agree, so it does not depend on the caller.
    const FormsCase forms[] = {
        {L"дитя", 0, {L"дитя", L"дитяти", L"дитяти", L"дитя", L"дитятей", L"дитяти"}, 3, 1},
        {L"ложе", 1, {L"ложе", L"ложа", L"ложу", L"ложе", L"ложем", L"ложе"}, 3, 0},
        {L"юрий", 0, {L"юрий", L"юрия", L"юрию", L"юрия", L"юрием", L"юрии"}, 1, 1},
        {L"темь", 0, {L"темь", L"теми", L"теми", L"темь", L"темью", L"теми"}, 2, 0},
    };
    Check(forms);
}

// Every routine holds each of its words once, and as many as its table lists
// (aliases are not counted; the indeclinable endings of е are not words); each
// word has four letters and the last letter of its routine; rows built by a
// paradigm give what the paradigm gives.
TEST(FourLetterDictionaries, EachWordOnceAndTheWholeTable) {
    // One row per dictionary. The dictionary is held as a function, so it is fetched when its row
    // is checked and not when the table is set up.
    struct Count {
        const char* name;
        const WordDictionary& (*dictionary)();
        // The final letters that words of this dictionary may have. One letter is enough except in
        // the last row, where a single dictionary serves the eight letters left over.
        const wchar_t* lastLetters;
        // The count is fixed on purpose: a word added to a dictionary or lost from it fails here
        // until this number is changed too.
        int words;
    };
    const Count counts[] = {
        {"а", FourLetterDictionaryA, L"а", 265},    {"б", FourLetterDictionaryB, L"б", 20},
        {"в", FourLetterDictionaryV, L"в", 19},     {"г", FourLetterDictionaryG, L"г", 26},
        {"д", FourLetterDictionaryD, L"д", 40},     {"е", FourLetterDictionaryE, L"е", 14 + 1},
        {"з", FourLetterDictionaryZ, L"з", 19},     {"и", FourLetterDictionaryI, L"и", 207},
        {"й", FourLetterDictionaryJ, L"й", 24},     {"к", FourLetterDictionaryK, L"к", 76},
        {"л", FourLetterDictionaryL, L"л", 24},     {"м", FourLetterDictionaryM, L"м", 30},
        {"н", FourLetterDictionaryN, L"н", 43},     {"о", FourLetterDictionaryO, L"о", 37},
        {"п", FourLetterDictionaryP, L"п", 20},     {"р", FourLetterDictionaryR, L"р", 42},
        {"с", FourLetterDictionaryS, L"с", 70},     {"т", FourLetterDictionaryT, L"т", 91},
        {"ы", FourLetterDictionaryY, L"ы", 235},    {"ь", FourLetterDictionarySoft, L"ь", 92},
        {"я", FourLetterDictionaryYa, L"я", 68 + 1},    {"other", FourLetterDictionaryWord, L"жфхцчшщё", 76},
    };
    for (const Count& c : counts) {
        const WordDictionary& dictionary = c.dictionary();
        CheckDictionary(dictionary, c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dictionary.WordCount(), c.words);
        const std::wstring last = c.lastLetters;
        // An empty word fails the length check but is still passed to back(), which needs at least
        // one letter; the word lists therefore have to be separated by single blanks, with none at
        // the start.
        auto checkWord = [&](const std::wstring& word) {
            EXPECT_EQ(word.size(), 4u) << Show(word.c_str());
            EXPECT_NE(last.find(word.back()), std::wstring::npos) << Show(word.c_str());
        };
        for (const WordGroupRow* row : dictionary.GroupRows()) {
            std::wstring words = row->words;
            for (size_t start = 0; start < words.size();) {
                // After the last word find gives npos, which min turns into the length of the
                // text. For "мама рама", of length 9, the first pass takes 0 to 4 and goes on at
                // 5; the second takes 5 to 9, sets start to 10 and ends the loop.
                const size_t blank = std::min(words.find(L' ', start), words.size());
                checkWord(words.substr(start, blank - start));
                start = blank + 1;
            }
        }
        // Rows of this kind hold a single word with its forms written out, so there is nothing to
        // split, but the same two checks apply.
        for (const WordFormsRow* row : dictionary.FormsRows()) checkWord(row->word);
    }
    // A word may be listed although it does not decline or comes back spelled differently, as
    // "мисс" and "пётр" show. "кафе" is recognised by its ending alone, so it must not be in the
    // dictionary, where it would also raise the count for е.
    EXPECT_TRUE(FourLetterDictionaryR().Contains(L"пётр"));
    EXPECT_TRUE(FourLetterDictionaryS().Contains(L"мисс"));
    EXPECT_FALSE(FourLetterDictionaryE().Contains(L"кафе"));
}
