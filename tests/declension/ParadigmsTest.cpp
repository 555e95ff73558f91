/*
 * Checks the function that builds a word's case forms: it cuts the replaced letters off the end of
 * the word and adds the ending for the case, or gives a complete form the paradigm holds. Most
 * tests walk a table of words and compare each result with the form expected. The others try a
 * word too short to cut and a value outside the enumeration, and turn paradigms into names and
 * back. The tests share no state.
 */
#include "declension/Paradigms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The six forms of a word by a paradigm, joined by blanks.
CString SixForms(DeclensionParadigm paradigm, const wchar_t* word, int nAnimate = 0) {
    // Cases here run 1 to 6 without a gap: nominative, genitive, dative, accusative, instrumental,
    // prepositional. The first form gets no blank before it, so the result can be compared whole
    // with a row's string.
    CString forms;
    for (int nCase = 1; nCase <= 6; ++nCase) {
        if (nCase > 1) forms += L' ';
        forms += ApplyParadigm(paradigm, word, nCase, nAnimate);
    }
    return forms;
}

struct FormsCase {
    DeclensionParadigm paradigm;
    const wchar_t* word;
    int animate;
    const wchar_t* forms;
};

TEST(ParadigmsTest, BuildsTheSixForms) {
    // To follow a row, take its stem: мама without its last letter is мам, and а, ы, е, у, ой, е
    // give the six forms. Neighbouring rows show what parts two paradigms: зуб and раб differ only
    // in the accusative, танец and конец in the instrumental ending, -ем against -ом. In the row
    // for сёстры the ё comes out as е, in the nominative too.
    const FormsCase cases[] = {
        {ParadigmZero_A_Inan, L"зуб", 0, L"зуб зуба зубу зуб зубом зубе"},
        {ParadigmZero_A_Anim, L"раб", 0, L"раб раба рабу раба рабом рабе"},
        {ParadigmZero_A_Inan_InsEm, L"душ", 0, L"душ душа душу душ душем душе"},
        {ParadigmE_Ego_InsEm, L"всё", 0, L"все всего всему все всем всем"},
        {ParadigmKi_Ek_Anim, L"утки", 0, L"утки утек уткам утек утками утках"},
        {ParadigmEts_Tsa_Inan_InsTsem, L"танец", 0, L"танец танца танцу танец танцем танце"},
        {ParadigmEts_Tsa_Inan_InsTsom, L"конец", 0, L"конец конца концу конец концом конце"},
        {ParadigmRy_Er, L"сёстры", 0, L"сестры сестер сестрам сестер сестрами сестрах"},
        {ParadigmSoftOrJ_Ya_Anim, L"конь", 0, L"конь коня коню коня конем коне"},
        {ParadigmYears, L"годы", 0, L"годы лет годам годы годами годах"},
        {ParadigmA_Y, L"мама", 0, L"мама мамы маме маму мамой маме"},
        {ParadigmYa_Eni, L"имя", 0, L"имя имени имени имя именем имени"},
        {ParadigmSoft_Eri, L"мать", 0, L"мать матери матери мать матерью матери"},
        {ParadigmEnSoft_Nya_Inan, L"день", 0, L"день дня дню день днем дне"},
        {ParadigmSoftI_Ikh, L"птичьи", 0, L"птичьи птичьих птичьим птичьи птичьими птичьих"},
        {ParadigmFiveHundred, L"пятьсот", 0, L"пятьсот пятисот пятистам пятьсот пятьюстами пятистах"},
        {ParadigmFifty, L"пятьдесят", 0, L"пятьдесят пятидесяти пятидесяти пятьдесят пятьюдесятью пятидесяти"},
        {ParadigmEighty, L"восемьдесят", 0,
         L"восемьдесят восьмидесяти восьмидесяти восемьдесят восьмьюдесятью восьмидесяти"},
        {ParadigmWho, L"что-то", 0, L"кто кого кому кого кем ком"},
        {ParadigmPronounIt, L"оно", 0, L"оно его ему его им нем"},
    };
    for (const FormsCase& c : cases)
        EXPECT_EQ(SixForms(c.paradigm, c.word, c.animate), CString(c.forms)) << ParadigmName(c.paradigm);
}

TEST(ParadigmsTest, FlagParadigmsChooseTheAccusativeByAnimacy) {
    // With the flag at 0 the accusative repeats the nominative, otherwise it takes the form of the
    // genitive: новый stays новый or becomes нового.
    const struct {
        DeclensionParadigm paradigm;
        const wchar_t* word;
        const wchar_t* inanimate;
        const wchar_t* animate;
    } cases[] = {
        {ParadigmJ_Ego, L"мой", L"мой", L"моего"},
        {ParadigmZero_Kh, L"все", L"все", L"всех"},
        {ParadigmE_Kh, L"алые", L"алые", L"алых"},
        {ParadigmEj_Ego, L"сей", L"сей", L"сего"},
        {ParadigmIj_Ego, L"синий", L"синий", L"синего"},
        {ParadigmIj_Ogo, L"тихий", L"тихий", L"тихого"},
        {ParadigmIj_SoftEgo, L"божий", L"божий", L"божьего"},
        {ParadigmOj_Ogo_InsIm, L"какой", L"какой", L"какого"},
        {ParadigmOj_Ogo_InsYm, L"злой", L"злой", L"злого"},
        {ParadigmYj_Ogo, L"новый", L"новый", L"нового"},
        {ParadigmSoftI_Ikh, L"птичьи", L"птичьи", L"птичьих"},
    };
    // Gathered while the rows run, so that the sweep below can ask both ways: true for each
    // paradigm listed, false for the rest. A new paradigm that reads the flag needs a row above.
    std::set<int> listed;
    for (const auto& c : cases) {
        listed.insert(c.paradigm);
        EXPECT_TRUE(ParadigmReadsAnimacy(c.paradigm)) << ParadigmName(c.paradigm);
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, 4, 0), CString(c.inanimate)) << ParadigmName(c.paradigm);
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, 4, 1), CString(c.animate)) << ParadigmName(c.paradigm);
        // A negative flag counts as animate too: the flag is compared with zero, not with 1.
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, 4, -7), CString(c.animate)) << ParadigmName(c.paradigm);
    }
    // These eleven are the only ones that read the flag.
    for (int p = 0; p < DeclensionParadigmCount; ++p)
        EXPECT_EQ(ParadigmReadsAnimacy(static_cast<DeclensionParadigm>(p)), listed.count(p) == 1)
            << ParadigmName(static_cast<DeclensionParadigm>(p));
    // Other paradigms ignore it.
    EXPECT_EQ(ApplyParadigm(ParadigmZero_A_Inan, L"стол", 4, 1), CString(L"стол"));
}

TEST(ParadigmsTest, CaseZeroAndOutOfRangeGiveTheStem) {
    // No ending is added here, so the result shows how much a paradigm cuts: one letter from мама,
    // two from сёстры and from продавец. A whole-word paradigm cuts nothing and hands the word
    // back, as with абв.
    const struct {
        DeclensionParadigm paradigm;
        const wchar_t* word;
        int nCase;
        const wchar_t* stem;
    } cases[] = {
        {ParadigmA_Y, L"мама", 0, L"мам"},
        {ParadigmZero_A_Inan, L"стол", 0, L"стол"},
        {ParadigmRy_Er, L"сёстры", 0, L"сест"},
        {ParadigmSoftOrJ_Ya_Anim, L"конь", 0, L"кон"},
        {ParadigmEts_Tsa_Anim_InsTsom, L"продавец", 0, L"продав"},
        {ParadigmA_Y, L"мама", 7, L"мам"},
        {ParadigmA_Y, L"мама", -1, L"мам"},
        {ParadigmYears, L"годы", 0, L"год"},
        {ParadigmFiveHundred, L"пятьсот", 0, L"пятьсот"},
        {ParadigmWho, L"кто", 0, L"кто"},
        {ParadigmWhat, L"абв", 9, L"абв"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, c.nCase), CString(c.stem)) << ParadigmName(c.paradigm);
}

TEST(ParadigmsTest, AStemShorterThanTheDropIsEmpty) {
    // The cut stops at the start of the word, leaving the bare ending: ы in case 1 gives ки. Case
    // 0 adds no ending either, so an empty word stays empty.
    EXPECT_EQ(ApplyParadigm(ParadigmKi_Ok_Inan, L"ы", 1), CString(L"ки"));
    EXPECT_EQ(ApplyParadigm(ParadigmJki_Ek_Anim, L"ки", 2), CString(L"ек"));
    EXPECT_EQ(ApplyParadigm(ParadigmA_Y, L"", 2), CString(L"ы"));
    EXPECT_EQ(ApplyParadigm(ParadigmZero_A_Anim, L"", 0), CString(L""));
}

TEST(ParadigmsTest, WholeWordParadigmsIgnoreTheWord) {
    // The forms come complete from the paradigm, so even x gives двумястами in case 5.
    EXPECT_EQ(ApplyParadigm(ParadigmWho, L"что угодно", 4), CString(L"кого"));
    EXPECT_EQ(ApplyParadigm(ParadigmTwoHundred, L"x", 5), CString(L"двумястами"));
    EXPECT_EQ(ApplyParadigm(ParadigmTwoFeminine, L"две", 1), CString(L"две"));
    EXPECT_EQ(ApplyParadigm(ParadigmTwoFeminine, L"две", 4), CString(L"две"));
}

TEST(ParadigmsTest, AValueOutsideTheFamilyKeepsTheWord) {
    EXPECT_EQ(ApplyParadigm(DeclensionParadigmCount, L"стол", 2), CString(L"стол"));
    EXPECT_EQ(ApplyParadigm(static_cast<DeclensionParadigm>(250), L"стол", 2), CString(L"стол"));
    EXPECT_FALSE(ParadigmReadsAnimacy(DeclensionParadigmCount));
    // The name is an empty string, not a null pointer, so it can be printed as it is.
    EXPECT_STREQ(ParadigmName(DeclensionParadigmCount), "");
}

TEST(ParadigmsTest, OneHundredAndSixtyNamedParadigms) {
    ASSERT_EQ(DeclensionParadigmCount, 160);
    // The set catches a name used twice, since insert then reports false; looking the name up
    // again shows that it leads back to its own value.
    std::set<std::string> names;
    int whole = 0;
    for (int p = 0; p < DeclensionParadigmCount; ++p) {
        const auto paradigm = static_cast<DeclensionParadigm>(p);
        const std::string name = ParadigmName(paradigm);
        EXPECT_EQ(name.rfind("Paradigm", 0), 0u) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(FindParadigm(name), paradigm) << name;
        whole += IsWholeWordParadigm(paradigm);
    }
    EXPECT_EQ(whole, 16);
    // The count doubles as the answer for an unknown name, so a caller has to compare with it
    // before using the result as a paradigm.
    EXPECT_EQ(FindParadigm("ParadigmNoSuchThing"), DeclensionParadigmCount);
    // The names the long-word rules call them by.
    for (const char* name : {"ParadigmZero_A_Inan", "ParadigmZero_A_Anim", "ParadigmYj_Ogo", "ParadigmOk_Ka_Inan",
                             "ParadigmEr_Ra_Inan", "ParadigmEts_Tsa_Anim_InsTsom", "ParadigmSoft_I", "ParadigmA_Y",
                             "ParadigmE_Ya_PrepI", "ParadigmE_Kh", "ParadigmSoftGi_Eg", "ParadigmY_Zero_Inan",
                             "ParadigmYa_I_DatI", "ParadigmAya_Oj", "ParadigmO_A_InsOm", "ParadigmEighty"})
        EXPECT_NE(FindParadigm(name), DeclensionParadigmCount) << name;
}

} // namespace
