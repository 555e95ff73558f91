// Checks shared by the tests of the long-word routines: rows of one case and
// tables of the six forms of a word, each checked for the form, the gender and
// animacy written (or left as the caller had them), the scratch place and the
// caller's word.
#pragma once

#include "declension/LongWordRules.h"
#include "declension/Routines.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

#include <string>

namespace longword {

constexpr int kUntouched = -1;
constexpr unsigned kGenderBefore = 9;
constexpr int kAnimacyBefore = 7;

struct Row {
    const wchar_t* word;
    int nCase;
    const wchar_t* form;
    int gender;  // kUntouched: the caller's value stays
    int animacy; // kUntouched: the caller's value stays
    int animacyIn = kAnimacyBefore; // what the caller puts in the animacy place
};

// The six forms И Р Д В Т П of one word.
struct Paradigm6 {
    const wchar_t* word;
    const wchar_t* forms[6];
    int gender;
    int animacy;
};

inline void ExpectRow(LongWordRoutine routine, const Row& row) {
    SCOPED_TRACE(WideToUtf8(row.word) + " case " + std::to_string(row.nCase) + " animacy in " +
                 std::to_string(row.animacyIn));
    const CString word(row.word);
    unsigned gender = kGenderBefore;
    int animacy = row.animacyIn;
    int scratch = 0;
    const CString form = routine(word, row.nCase, &gender, &animacy, &scratch);
    EXPECT_EQ(WideToUtf8(form.str()), WideToUtf8(row.form));
    EXPECT_EQ(gender, row.gender == kUntouched ? kGenderBefore : static_cast<unsigned>(row.gender));
    EXPECT_EQ(animacy, row.animacy == kUntouched ? row.animacyIn : row.animacy);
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

// The entries of a routine's table and of its corrections, as the lists they
// were written from count them; a table must also read without a fault.
struct RuleCount {
    const char* routine;
    const LongWordRules& (*rules)();
    int count;
    int corrections;
};

template <size_t N> void ExpectRuleCounts(const RuleCount (&counts)[N]) {
    for (const RuleCount& c : counts) {
        SCOPED_TRACE(c.routine);
        const LongWordRules& rules = c.rules();
        EXPECT_EQ(rules.RuleCount(), c.count);
        EXPECT_EQ(rules.CorrectionCount(), c.corrections);
        for (const std::wstring& fault : rules.Faults())
            ADD_FAILURE() << WideToUtf8(fault);
    }
}

} // namespace longword
