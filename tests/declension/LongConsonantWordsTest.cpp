// The long-word routines for п р с т ф х ц ч ш щ: one table per routine, from
// the forms each must give, the answers the plural routines read when they
// probe a singular (case 0 and case 5), and the words no rule takes.
#include "declension/Routines.h"
#include "declension/consonant/LongConsonantRules.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

namespace {

constexpr int kUntouched = -1;
constexpr unsigned kGenderBefore = 9;
constexpr int kAnimacyBefore = 7;

struct Row {
    const wchar_t* word;
    int nCase;
    const wchar_t* form;
    int gender;  // kUntouched: the caller's value stays
    int animacy; // kUntouched: the caller's value stays
};

// The six forms И Р Д В Т П of one word.
struct Paradigm6 {
    const wchar_t* word;
    const wchar_t* forms[6];
    int gender;
    int animacy;
};

void ExpectRow(LongWordRoutine routine, const Row& row) {
    SCOPED_TRACE(WideToUtf8(row.word) + " case " + std::to_string(row.nCase));
    const CString word(row.word);
    unsigned gender = kGenderBefore;
    int animacy = kAnimacyBefore;
    int scratch = 0;
    const CString form = routine(word, row.nCase, &gender, &animacy, &scratch);
    EXPECT_EQ(WideToUtf8(form.str()), WideToUtf8(row.form));
    EXPECT_EQ(gender, row.gender == kUntouched ? kGenderBefore : static_cast<unsigned>(row.gender));
    EXPECT_EQ(animacy, row.animacy == kUntouched ? kAnimacyBefore : row.animacy);
    EXPECT_EQ(scratch, 0);
    EXPECT_EQ(word, CString(row.word)); // the caller's word is never changed
}

template <size_t N> void ExpectRows(LongWordRoutine routine, const Row (&rows)[N]) {
    for (const Row& row : rows)
        ExpectRow(routine, row);
}

template <size_t N> void ExpectParadigms(LongWordRoutine routine, const Paradigm6 (&words)[N]) {
    for (const Paradigm6& w : words)
        for (int c = 1; c <= 6; ++c)
            ExpectRow(routine, {w.word, c, w.forms[c - 1], w.gender, w.animacy});
}

constexpr int U = kUntouched;

TEST(DeclineLongPTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"принцип", {L"принцип", L"принципа", L"принципу", L"принцип", L"принципом", L"принципе"}, 1, 0},
        {L"эфиоп", {L"эфиоп", L"эфиопа", L"эфиопу", L"эфиопа", L"эфиопом", L"эфиопе"}, 1, 1},
    };
    ExpectParadigms(DeclineLongP, words);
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

TEST(LongConsonantWordsTest, ShortWordsMeetOnlyTheRulesTheyReach) {
    const Row rows[] = {
        {L"скоп", 4, L"скоп", 1, 0}, // -скоп, not -ископ
        {L"трап", 4, L"трап", 1, 1}, // -трап, not -отрап
        {L"ТРАП", 4, L"ТРАП", U, U}, // capitals fail every letter test
    };
    ExpectRows(DeclineLongP, rows);
}

struct RuleCount {
    const char* routine;
    const LongWordRules& (*rules)();
    int count;
    int corrections;
};

// Each table holds every rule of its routine: the counts are those of the
// lists the tables were written from; corrections are counted apart.
TEST(LongConsonantWordsTest, TablesHoldEveryRuleAndReadCleanly) {
    const RuleCount counts[] = {
        {"п", LongRulesP, 66, 0},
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

} // namespace
