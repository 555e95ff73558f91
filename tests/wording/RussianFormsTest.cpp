// The vocabulary of contracts, claims and personnel documents, of names and
// of sums, as a template declines it: one table per kind of form that once
// came out wrong, each word with its six cases. Every form of the common
// words is also looked up in Debian's Russian word list, so a table cannot
// hold a form that no dictionary gives.
#include "RussianFormsTables.h"
#include "RussianWordList.h"

#include "declension/DeclineWord.h"
#include "platform/Chars.h"
#include "platform/Convert.h"
#include "wording/GivenNames.h"
#include "wording/PhraseDeclension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace russianforms;

// The caller's case codes of И Р Д В Т П.
constexpr int kCaseCodes[6] = {1, 2, 3, 4, 6, 7};

template <class Decline> void ExpectSixCases(const FormTable& table, Decline decline) {
    for (const Forms6& row : table.rows)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(WideToUtf8(decline(row, kCaseCodes[i]).str()), WideToUtf8(row.forms[i]))
                << WideToUtf8(row.word) << " case " << kCaseCodes[i];
}

// A word of a phrase as the phrase front end declines it, with the hint that
// the referent is not known to be animate.
CString AsPhrase(const Forms6& row, int nCase) { return DeclinePhrase(row.word, 0, 1, nCase, 0); }

TEST(RussianForms, PluralsWrittenWithYo) { ExpectSixCases(kPluralsWithYo, AsPhrase); }
TEST(RussianForms, HyphenatedCompounds) {
    ExpectSixCases(kCompounds, AsPhrase);
    ExpectSixCases(kParticles, AsPhrase);
}
// The word entry declines a compound as the phrase front end does.
TEST(RussianForms, HyphenatedCompoundsThroughTheWordEntry) {
    for (const Forms6& row : kCompoundRows) {
        const std::wstring word(row.word);
        if (word.find(L' ') != std::wstring::npos || word != CharLowerW(CString(row.word)).str()) continue;
        const Forms6* one = &row;
        ExpectSixCases(FormTable{std::span<const Forms6>(one, 1), true}, [](const Forms6& r, int nCase) {
            unsigned gender = 0;
            int animate = 0;
            return DeclineWord(r.word, nCase, &gender, &animate, &g_nDeclineSink);
        });
    }
}
TEST(RussianForms, PluralsHandedIn) {
    ExpectSixCases(kPlurals, AsPhrase);
    ExpectSixCases(kRarePlurals, AsPhrase);
}
TEST(RussianForms, PersonsInThePluralAndParticiplesForPersons) { ExpectSixCases(kPersonPlurals, AsPhrase); }
TEST(RussianForms, AdjectivesStandingAloneForThings) { ExpectSixCases(kThingAdjectives, AsPhrase); }
TEST(RussianForms, StressedPatronymics) {
    ExpectSixCases(kStressedPatronymics, [](const Forms6& row, int nCase) { return DeclineNameWord(row.word, nCase); });
    // ...also behind a first name and before a surname.
    const Forms6 full{L"Илья Ильич Ильин",
                      {L"Илья Ильич Ильин", L"Ильи Ильича Ильина", L"Илье Ильичу Ильину", L"Илью Ильича Ильина",
                       L"Ильей Ильичом Ильиным", L"Илье Ильиче Ильине"}};
    ExpectSixCases(FormTable{std::span<const Forms6>(&full, 1), false},
                   [](const Forms6& row, int nCase) { return DeclineNamePhrase(row.word, nCase); });
}
TEST(RussianForms, NounsInAConsonantThatNoRuleNamed) { ExpectSixCases(kConsonantNouns, AsPhrase); }
TEST(RussianForms, PersonsTakeTheAccusativeOfAPerson) { ExpectSixCases(kPersons, AsPhrase); }
TEST(RussianForms, EndingsAndStems) { ExpectSixCases(kEndings, AsPhrase); }
TEST(RussianForms, Surnames) {
    ExpectSixCases(kMenSurnames, [](const Forms6& row, int nCase) {
        return DeclinePhrase(row.word, PhraseModeSurname, PhraseMasculine, nCase, 0);
    });
    ExpectSixCases(kWomenSurnames, [](const Forms6& row, int nCase) {
        return DeclinePhrase(row.word, PhraseModeSurname, PhraseFeminine, nCase, 0);
    });
}
TEST(RussianForms, FirstNamesBySex) {
    ExpectSixCases(kMenNames, [](const Forms6& row, int nCase) {
        return DeclineNamePhraseOfSex(row.word, nCase, PhraseMasculine);
    });
    ExpectSixCases(kWomenNames, [](const Forms6& row, int nCase) {
        return DeclineNamePhraseOfSex(row.word, nCase, PhraseFeminine);
    });
    // Without the sex, the name tells it: -а and -я, and the women's names in a consonant.
    ExpectSixCases(kWomenNames, [](const Forms6& row, int nCase) { return DeclineNamePhrase(row.word, nCase); });
    ExpectSixCases(kMenNames, [](const Forms6& row, int nCase) { return DeclineNamePhrase(row.word, nCase); });
}
// A woman's name in -ния in a phrase is no plural noun.
TEST(RussianForms, NamesInNiyaInAPhrase) {
    const Forms6 row{L"Ксения", {L"Ксения", L"Ксении", L"Ксении", L"Ксению", L"Ксенией", L"Ксении"}};
    ExpectSixCases(FormTable{std::span<const Forms6>(&row, 1), false}, AsPhrase);
}
TEST(RussianForms, AnAdverbStaysAndTheRestDeclines) { ExpectSixCases(kAdverbPhrases, AsPhrase); }
TEST(RussianForms, ANounInTheGenitiveBehindTheHeadStays) { ExpectSixCases(kGenitiveDependents, AsPhrase); }
TEST(RussianForms, AnAgreeingParticipleBehindACommaDeclines) { ExpectSixCases(kCommaParticiples, AsPhrase); }
TEST(RussianForms, NounsJoinedByAConjunctionDecline) { ExpectSixCases(kJoinedNouns, AsPhrase); }
TEST(RussianForms, ANounInTheInstrumentalAfterAParticipleStays) { ExpectSixCases(kInstrumentalDependents, AsPhrase); }
TEST(RussianForms, AParticipleWithWordsOfItsOwnBeforeItsNoun) { ExpectSixCases(kParticipleWords, AsPhrase); }
TEST(RussianForms, ANumeralAndItsNounDeclineTogether) { ExpectSixCases(kCounted, AsPhrase); }
TEST(RussianForms, HyphenatedPlaceNames) { ExpectSixCases(kPlaceNames, AsPhrase); }
TEST(RussianForms, ARoleWithANameInApposition) { ExpectSixCases(kRolesWithNames, AsPhrase); }
TEST(RussianForms, WordFormsThatAreNoNounsStayAsTheyAre) { ExpectSixCases(kNoNouns, AsPhrase); }

// Debian's hunspell-ru list checks the forms of common words (words written
// with a capital are names, which it mostly lacks).
TEST(RussianForms, EveryFormOfACommonWordIsInTheWordList) {
    const RussianWordList list;
    ASSERT_TRUE(list.Knows("договора")) << "the Russian word list " ORDOVELL_HUNSPELL_RU " is missing";
    const auto lacking = [](const std::wstring& word) {
        for (const wchar_t* stem : kWordListLacks)
            if (word.starts_with(stem)) return true;
        return false;
    };
    for (const FormTable* table : kAllTables) {
        if (!table->commonWords) continue;
        for (const Forms6& row : table->rows)
            for (const wchar_t* form : row.forms) {
                std::wstring text(form);
                // Each word of a phrase and each part of a compound on its own, without commas.
                size_t start = 0;
                while (start <= text.size()) {
                    size_t end = text.find_first_of(L" -,", start);
                    if (end == std::wstring::npos) end = text.size();
                    const std::wstring word = text.substr(start, end - start);
                    const bool name = !word.empty() && ((word[0] >= L'А' && word[0] <= L'Я') || word[0] == L'Ё');
                    if (!word.empty() && !name && !lacking(word)) {
                        EXPECT_TRUE(list.Knows(WideToUtf8(word))) << WideToUtf8(word) << " in " << WideToUtf8(form);
                    }
                    start = end + 1;
                }
            }
    }
}

} // namespace
