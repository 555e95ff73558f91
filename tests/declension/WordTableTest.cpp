/*
 * Checks the lookup behind the short-word dictionaries on a small one made here from four kinds of
 * rows: words sharing a paradigm, words with their forms written out, aliases and word endings.
 * Decline finds the row for a word, returns the form and writes the gender and the animacy flag
 * where the row has them. One shared dictionary serves most tests; those for duplicates and odd
 * characters build their own.
 */
#include "declension/WordTable.h"

#include <gtest/gtest.h>

namespace {

// One string holds all the words of a row, parted by blanks. The two blanks after кот are
// deliberate: they must not yield an empty word, which would raise the count of seven checked
// below.
constexpr WordGroupRow kGroups[] = {
    {ParadigmZero_A_Anim, 1, 1, L"кот  ёрш ерш"},
    {ParadigmA_Y, kNotWritten, kNotWritten, L"рама"},
    {ParadigmEd_SoftDa, 1, 0, L"лёд"},
};
constexpr WordFormsRow kForms[] = {
    {L"мой", 1, 0, {L"мой", L"моего", L"моему", L"мой", L"моим", L"моем"}, L"моего", ParadigmJ_Ego},
    {L"все", 4, kNotWritten, {L"все", L"всех", L"всем", L"все", L"всеми", L"всех"}, L"всех", ParadigmZero_Kh},
};
constexpr WordAliasRow kAliases[] = {{L"ёрш", L"ерш"}, {L"ёжик", L"нет"}};
// Matches by the end of the word, so кафе is found through афе, while фе is too short.
constexpr WordEndingRow kEndings[] = {{L"афе", 3, kNotWritten}};

const WordDictionary& Dictionary() {
    static const WordDictionary dictionary({kGroups}, {kForms}, kAliases, kEndings);
    return dictionary;
}

struct LookupCase {
    const wchar_t* word;
    int nCase;
    int animateIn;
    const wchar_t* result;
    unsigned gender; // 9: untouched
    int animateOut;
};

// Case codes are 1 to 6 here, so ершом is case 5. A case outside them still writes the outputs:
// мой in case 0 keeps its form but sets gender 1 and flag 0.
TEST(WordTableTest, DeclinesByTheRowOfTheWord) {
    const LookupCase cases[] = {
        {L"кот", 2, 0, L"кота", 1, 1},
        {L"ерш", 5, 0, L"ершом", 1, 1},
        {L"ёрш", 1, 0, L"ерш", 1, 1},             // an alias replaces the row of the same word
        {L"ёжик", 2, 0, L"ёжик", 9, 0},           // an alias to a word that is not listed
        {L"рама", 4, 0, L"раму", 9, 0},           // outputs not written
        {L"лёд", 1, 0, L"лед", 1, 0},             // the dropped ё comes back as е
        {L"лёд", 2, 0, L"льда", 1, 0},
        {L"мой", 4, 0, L"мой", 1, 0},
        {L"мой", 4, 1, L"моего", 1, 0},           // the flag is read before it is written
        {L"все", 4, 1, L"всех", 4, 1},
        {L"все", 4, 0, L"все", 4, 0},
        {L"мой", 0, 1, L"мой", 1, 0},             // a case outside 1 to 6 keeps the word
        {L"кафе", 3, 1, L"кафе", 3, 1},           // an ending row keeps the word
        {L"афе", 3, 1, L"афе", 3, 1},
        {L"фе", 3, 1, L"фе", 9, 1},
        {L"собака", 2, 0, L"собака", 9, 0},       // longer than any listed word
        {L"", 2, 0, L"", 9, 0},
        {L"КОТ", 2, 0, L"КОТ", 9, 0},
    };
    for (const LookupCase& c : cases) {
        unsigned gender = 9;
        int animate = c.animateIn;
        EXPECT_EQ(Dictionary().Decline(c.word, c.nCase, &gender, &animate), CString(c.result)) << c.word;
        EXPECT_EQ(gender, c.gender) << c.word;
        EXPECT_EQ(animate, c.animateOut) << c.word;
    }
}

TEST(WordTableTest, CountsWordsAndFindsDuplicates) {
    // Five words in the groups and two with written forms; aliases and endings add nothing.
    EXPECT_EQ(Dictionary().WordCount(), 7);
    EXPECT_FALSE(Dictionary().HasDuplicates());
    EXPECT_TRUE(Dictionary().Contains(L"рама"));
    EXPECT_FALSE(Dictionary().Contains(L"кафе"));

    // The same word in two rows, behind another word in the second, so the search has to split the
    // strings and compare across rows.
    constexpr WordGroupRow twice[] = {{ParadigmA_Y, 2, 0, L"рама"}, {ParadigmA_Y, 2, 1, L"мама рама"}};
    const WordDictionary faulty({twice}, {});
    EXPECT_TRUE(faulty.HasDuplicates());
}

TEST(WordTableTest, CharactersOutsideTheBasicPlaneMatchNothing) {
    constexpr WordGroupRow rows[] = {{ParadigmZero_A_Inan, 1, 0, L"ab"}};
    const WordDictionary dictionary({rows}, {});
    unsigned gender = 9;
    int animate = 9;
    // As long as ab and with the same first letter, so neither the length nor the first character
    // can rule it out.
    const CString odd(std::wstring{L'a', static_cast<wchar_t>(0x1F600)});
    EXPECT_EQ(dictionary.Decline(odd, 2, &gender, &animate), odd);
    EXPECT_EQ(dictionary.Decline(L"ab", 2, &gender, &animate), CString(L"abа")); // Cyrillic а
}

} // namespace
