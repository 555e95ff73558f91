/*
 * Runs DeclineWord over tables of Russian words and compares three results: the declined word and
 * the gender and animacy it writes through pointers. Decline starts these outputs with values that
 * no rule in the tables gives, so a word left alone can be told from one that was recognised.
 * ExpectEach walks a table and names the word and case when a check fails. The tables cover
 * trimming, case codes, words without a rule and the ending ьё, and a few tests call the functions
 * directly.
 */
#include "declension/DeclineWord.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The tables expect genders 1 to 4 and animacy 0 or 1 from a rule, so 77 and 55 can only mean that
// the output was not written.
constexpr unsigned kGenderPreset = 77;
constexpr int kAnimatePreset = 55;

struct Declined {
    CString word;
    unsigned gender = kGenderPreset;
    int animate = kAnimatePreset;
};

// The animacy is an input as well as an output, so a caller of this helper may set it; left out,
// it starts with the preset and shows whether a rule wrote to it.
Declined Decline(const wchar_t* word, int nCase, int animate = kAnimatePreset) {
    Declined d;
    d.animate = animate;
    d.word = DeclineWord(word, nCase, &d.gender, &d.animate, &g_nDeclineSink);
    return d;
}

struct WordCase {
    const wchar_t* word;
    int nCase; // the caller's code
    const wchar_t* result;
    unsigned gender; // kGenderPreset: untouched
    int animate;     // kAnimatePreset: untouched
};

void ExpectEach(const WordCase* begin, const WordCase* end) {
    for (const WordCase* c = begin; c != end; ++c) {
        const Declined d = Decline(c->word, c->nCase);
        EXPECT_EQ(d.word, CString(c->result)) << c->word << " case " << c->nCase;
        EXPECT_EQ(d.gender, c->gender) << c->word << " case " << c->nCase;
        EXPECT_EQ(d.animate, c->animate) << c->word << " case " << c->nCase;
    }
}

// The case folded here is the grammatical one, not that of the letters. Codes below 1 act as the
// nominative, so -3 and 0 leave "кот" as it is, and 5 gives the same "кота" as 4. The pronoun "он"
// shows that a word may change wholly: code 7 gives "нем".
TEST(DeclineWordTest, TrimsFoldsTheCaseAndDispatches) {
    const WordCase cases[] = {
        {L"  кот ", 2, L"кота", 1, 1},
        {L"\tкот\n", 4, L"кота", 1, 1},
        {L" абв ", 2, L"абв", kGenderPreset, kAnimatePreset},
        {L"кот", 0, L"кот", 1, 1},
        {L"кот", 1, L"кот", 1, 1},
        {L"кот", -3, L"кот", 1, 1},
        {L"кот", 5, L"кота", 1, 1}, // 5 folds to the accusative
        {L"кот", 6, L"котом", 1, 1},
        {L"кот", 7, L"коте", 1, 1},
        {L"он", 7, L"нем", 1, 0},
        {L"имя", 6, L"именем", 3, 0},
    };
    ExpectEach(std::begin(cases), std::end(cases));
}

TEST(DeclineWordTest, WordsThatNoRuleTakesComeBackUntouched) {
    // Blanks at the ends go even when no rule takes the word, so "  я  " comes back as "я" and
    // blanks alone as an empty word. One capital anywhere is enough to miss the rules: "Кот",
    // "коТ" and "КОТ" stay as they are, with both outputs untouched.
    const WordCase cases[] = {
        {L"[ФИО]", 2, L"[ФИО]", kGenderPreset, kAnimatePreset},
        {L" [кот] ", 2, L"[кот]", kGenderPreset, kAnimatePreset},
        {L"[ab", 3, L"[ab", kGenderPreset, kAnimatePreset},
        {L"я", 2, L"я", kGenderPreset, kAnimatePreset},
        {L"  я  ", 6, L"я", kGenderPreset, kAnimatePreset},
        {L"", 2, L"", kGenderPreset, kAnimatePreset},
        {L"   ", 2, L"", kGenderPreset, kAnimatePreset},
        {L"Кот", 2, L"Кот", kGenderPreset, kAnimatePreset},
        {L"коТ", 2, L"коТ", kGenderPreset, kAnimatePreset},
        {L"КОТ", 2, L"КОТ", kGenderPreset, kAnimatePreset},
        {L"ой", 2, L"ой", kGenderPreset, kAnimatePreset},
        {L"ab", 2, L"ab", kGenderPreset, kAnimatePreset},
        {L"12", 2, L"12", kGenderPreset, kAnimatePreset},
        {L"кашу", 2, L"кашу", kGenderPreset, kAnimatePreset},
        {L"ёё", 2, L"ёё", kGenderPreset, kAnimatePreset},
        {L"ёжё", 2, L"ёжё", kGenderPreset, kAnimatePreset},
        {L"ёлкё", 2, L"ёлкё", kGenderPreset, kAnimatePreset},
        {L"кипят", 2, L"кипят", kGenderPreset, kAnimatePreset}, // a verb form, no noun
        {L"какаду", 2, L"какаду", kGenderPreset, kAnimatePreset},
        {L"меню́", 2, L"меню́", kGenderPreset, kAnimatePreset},
        {L"интервью", 3, L"интервью", kGenderPreset, kAnimatePreset},
        {L"абвгдэ", 3, L"абвгдэ", kGenderPreset, kAnimatePreset},
        {L"подъезъ", 3, L"подъезъ", kGenderPreset, kAnimatePreset},
        {L"street", 3, L"street", kGenderPreset, kAnimatePreset},
    };
    ExpectEach(std::begin(cases), std::end(cases));
}

// A wchar_t holds any 32-bit value; the lowest of them once overflowed the
// letter index (the sanitizer build stops on it). Such words have no rule.
TEST(DeclineWordTest, CharactersFarOutsideUnicodeHaveNoRule) {
    const wchar_t far[] = {static_cast<wchar_t>(INT32_MIN), static_cast<wchar_t>(INT32_MIN + 1),
                           static_cast<wchar_t>(-1), static_cast<wchar_t>(0x110000), static_cast<wchar_t>(INT32_MAX)};
    // Five characters at four lengths give 20 words. The odd character stands last, behind one to
    // four ordinary letters, because the final letter takes part in choosing the rule and the
    // length does too.
    for (const wchar_t ch : far)
        for (const int length : {2, 3, 4, 5}) {
            const CString word(std::wstring(static_cast<size_t>(length) - 1, L'к') + ch);
            unsigned gender = kGenderPreset;
            int animate = kAnimatePreset;
            // The last argument may be null here, while the other tests pass a variable.
            EXPECT_EQ(DeclineWord(word, 2, &gender, &animate, nullptr), word) << length;
            EXPECT_EQ(gender, kGenderPreset);
        }
}

TEST(DeclineWordTest, WordsEndingInSoftSignAndYo) {
    // The ё is replaced by the case ending: "бельё" keeps "бель" and takes я, ю, е or ем, so even
    // the nominative comes back with е as "белье". The rule writes gender 3 but leaves the animacy
    // alone. The letter before ьё decides whether it applies: "тряпьё" is taken, "бабкьё" is not.
    const WordCase cases[] = {
        {L"бельё", 1, L"белье", 3, kAnimatePreset},
        {L"бельё", 2, L"белья", 3, kAnimatePreset},
        {L"бельё", 3, L"белью", 3, kAnimatePreset},
        {L"бельё", 4, L"белье", 3, kAnimatePreset},
        {L"бельё", 6, L"бельем", 3, kAnimatePreset},
        {L"бельё", 7, L"белье", 3, kAnimatePreset},
        {L"питьё", 2, L"питья", 3, kAnimatePreset},
        {L"сырьё", 6, L"сырьем", 3, kAnimatePreset},
        {L"тряпьё", 2, L"тряпья", 3, kAnimatePreset},
        {L"старьё", 3, L"старью", 3, kAnimatePreset},
        {L"дурачьё", 2, L"дурачья", 3, kAnimatePreset},
        {L"жильё", 2, L"жилья", 3, kAnimatePreset},
        {L"ружьё", 2, L"ружья", 3, kAnimatePreset},
        {L"копьё", 7, L"копье", 3, kAnimatePreset},
        {L"вороньё", 2, L"воронья", 3, kAnimatePreset},
        {L"бабьё", 2, L"бабья", 3, kAnimatePreset},
        {L"зверьё", 2, L"зверья", 3, kAnimatePreset},
        {L"ворьё", 2, L"ворья", 3, kAnimatePreset},
        {L"колосьё", 2, L"колосья", 3, kAnimatePreset},
        {L"мужичьё", 2, L"мужичья", 3, kAnimatePreset},
        {L"гуашьё", 2, L"гуашья", 3, kAnimatePreset},
        {L"вдовьё", 2, L"вдовья", 3, kAnimatePreset},
        {L"хамьё", 2, L"хамья", 3, kAnimatePreset},
        {L"отрепьё", 2, L"отрепья", 3, kAnimatePreset},
        // ьё after another letter, ё without ь, and ё in words of four letters or fewer
        {L"бабкьё", 2, L"бабкьё", kGenderPreset, kAnimatePreset},
        {L"абвгё", 2, L"абвгё", kGenderPreset, kAnimatePreset},
        {L"аааьё", 2, L"аааьё", kGenderPreset, kAnimatePreset},
        {L"тряпьЁ", 2, L"тряпьЁ", kGenderPreset, kAnimatePreset},
    };
    ExpectEach(std::begin(cases), std::end(cases));
}

TEST(DeclineWordTest, TheCallersWordIsNotChanged) {
    const CString word = L"  кот ";
    unsigned gender = 0;
    int animate = 0;
    EXPECT_EQ(DeclineWord(word, 2, &gender, &animate, &g_nDeclineSink), CString(L"кота"));
    // The trimming works on a copy, so the blanks around the caller's word are still there. The
    // sink also stays at 0 after a word that was declined.
    EXPECT_EQ(word, CString(L"  кот "));
    EXPECT_EQ(g_nDeclineSink, 0);
}

TEST(DeclineWordTest, FoldDeclensionCase) {
    // Codes 4 and 5 both become 4, so the codes after them move down by one: 6 becomes 5 and 7
    // becomes 6. Negative codes and 0 become 1, which leaves a result from 1 to 6 for the codes
    // tried here.
    const int folded[][2] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {7, 6}};
    for (const auto& f : folded) EXPECT_EQ(FoldDeclensionCase(f[0]), f[1]) << f[0];
}

TEST(DeclineWordTest, LongerWordsOfTheExamples) {
    // The feminine "маму" carries gender 2 and animacy 1, "столом" gender 1 and animacy 0. A
    // capital at either end of "мама" keeps it from being recognised, and then neither output is
    // written.
    const WordCase cases[] = {
        {L"мама", 4, L"маму", 2, 1},
        {L"Мама", 4, L"Мама", kGenderPreset, kAnimatePreset},
        {L"мамА", 4, L"мамА", kGenderPreset, kAnimatePreset},
        {L"стол", 6, L"столом", 1, 0},
        {L"стол", 7, L"столе", 1, 0},
    };
    ExpectEach(std::begin(cases), std::end(cases));
}

} // namespace
