// Checks that hold for every short-word dictionary.
#pragma once

#include "declension/WordTable.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

// No word is listed twice; every paradigm a row names exists; a row of forms
// built by a paradigm gives what the paradigm gives.
inline std::string Utf8(const wchar_t* text) { return WideToUtf8(text); }

inline void CheckDictionary(const WordDictionary& dictionary, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(dictionary.HasDuplicates());
    for (const WordGroupRow* row : dictionary.GroupRows()) {
        EXPECT_LT(row->paradigm, DeclensionParadigmCount) << Utf8(row->words);
        EXPECT_TRUE(row->gender == kNotWritten || (row->gender >= 1 && row->gender <= 4)) << Utf8(row->words);
        EXPECT_TRUE(row->animacy == kNotWritten || row->animacy == 0 || row->animacy == 1) << Utf8(row->words);
    }
    for (const WordFormsRow* row : dictionary.FormsRows()) {
        EXPECT_TRUE(dictionary.Contains(row->word)) << Utf8(row->word);
        if (row->builtBy == kOwnForms) continue;
        ASSERT_LT(row->builtBy, DeclensionParadigmCount) << Utf8(row->word);
        for (int nCase = 1; nCase <= 6; ++nCase)
            EXPECT_EQ(ApplyParadigm(row->builtBy, row->word, nCase, 0), CString(row->forms[nCase - 1]))
                << Utf8(row->word) << " case " << nCase << " by " << ParadigmName(row->builtBy);
        if (row->animateAccusative && ParadigmReadsAnimacy(row->builtBy)) {
            EXPECT_EQ(ApplyParadigm(row->builtBy, row->word, 4, 1), CString(row->animateAccusative))
                << Utf8(row->word) << " by " << ParadigmName(row->builtBy);
        }
    }
}
