// Surnames, given names, numerals, unit words, legal forms and agreement over
// cut, odd and random texts: every routine answers without reading outside
// its text, and the nominative leaves names as they were.
#include "engine/Agreement.h"
#include "wording/GivenNames.h"
#include "wording/LegalForms.h"
#include "wording/NumeralWords.h"
#include "wording/Surnames.h"
#include "wording/UnitWords.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Gathers the texts in three groups: hand-picked endings and punctuation, one long text cut at
// every position, and random strings.
std::vector<CString> SweepTexts() {
    std::vector<CString> texts = {L"", L" ", L"-", L".", L",", L"\"", L"\x2021", L"\xBB", L"а", L"я", L"й",
                                  L"ь", L"ец", L"ая", L"ия", L"ич", L"на", L"ьсот", L"цать", L"И.", L"  , ,  ",
                                  L"Иван Иванович Иванов", L"Анна  Ивановна  Петрова-Водкина", L"ООО «Ромашка»",
                                  L"Ромашка, ООО", L"1,5", L"\"3\"", L"щего", L"лся"};
    const CString whole = L"Иван Иванович Иванов, ООО «Ромашка» двести 21,5 ДЕНЬ";
    // The end is included, so both halves are once empty and once the whole text; cuts inside
    // words leave endings without a stem.
    for (int i = 0; i <= whole.GetLength(); ++i) {
        texts.push_back(whole.Left(i));
        texts.push_back(whole.Mid(i));
    }
    // The fixed seed gives the same 200 texts on every run, so a failure can be repeated.
    std::mt19937 random(9);
    const wchar_t alphabet[] = L"аяйьецичнаовИВАНОВ .,-\"\u2021\u00BB" L"0123456789";
    for (int n = 0; n < 200; ++n) {
        CString text;
        const int length = static_cast<int>(random() % 12);
        // The last element of the array is the terminating null, which the subtraction keeps out
        // of the texts.
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % (std::size(alphabet) - 1)];
        texts.push_back(text);
    }
    return texts;
}

TEST(NameWordingSweepTest, EveryRoutineAnswersEveryText) {
    const std::vector<CString> texts = SweepTexts();
    for (const CString& text : texts) {
        // The codes run past the cases at both ends. The results are discarded, since these calls
        // only have to return; for ConvertOrganizationName the number is a mode.
        for (int code = -1; code <= 9; ++code) {
            DeclineSurname(text, 1, code);
            DeclineSurname(text, 0, code);
            DeclineNameWord(text, code);
            DeclineNamePhrase(text, code);
            DeclineNumeralWord(text, code);
            FormatUnitWord(L"ДЕНЬ", text, code);
            FormatUnitWord(text, L"2", code);
            ConvertOrganizationName(text, code);
        }
        GetPluralCategory(text);
        ExpandLegalForm(text);
        for (int agreement = 0; agreement < kAgreementClasses; ++agreement)
            AgreeWordForm(text, static_cast<AgreementClass>(agreement));
        // Equality covers blanks too: the nominative must not trim the text, for either value of
        // the sex.
        EXPECT_EQ(DeclineSurname(text, 1, 1), text);
        EXPECT_EQ(DeclineSurname(text, 0, 1), text);
    }
}

} // namespace
