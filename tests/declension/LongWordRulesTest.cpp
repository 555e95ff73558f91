// The rule engine of the long-word routines: the table notation, the order in
// which rules are tried, the outcomes and the faults it reports.
#include "declension/LongWordRules.h"

#include "platform/Convert.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned kGenderBefore = 9;
constexpr int kAnimacyBefore = 7;

struct Answer {
    CString form;
    unsigned gender;
    int animacy;
};

Answer DeclineWith(const LongWordRules& rules, const wchar_t* word, int nCase,
                   int animacyBefore = kAnimacyBefore) {
    unsigned gender = kGenderBefore;
    int animacy = animacyBefore;
    int scratch = 0;
    CString form = rules.Decline(CString(word), nCase, &gender, &animacy, &scratch);
    EXPECT_EQ(scratch, 0);
    return {form, gender, animacy};
}

using O = LongOutcome;

// Each outcome writes its own gender, so the tests can see which rule won.
const LongRuleGroup kNotation[] = {
    {O::Unchanged().Gender(1), L"-[адеиты]куп, -[^о]ст"},
    {O::Unchanged().Gender(2), L"-ф·бия, -[-]ост, -[а-в]юк"},
    {O::Unchanged().Gender(3), L"-стап, -отрап, -ископ, -скоп"},
    {O::Unchanged().Gender(4), L"-абвгд"},
    {O::Unchanged().Gender(5), L"-ссер [word contains \"режисс\"], -ссер"},
    {O::Unchanged().Gender(6),
     L"-астер [length 6], -йстер [length ≥ 9], -[еио]вец [length 6 or less], "
     L"-онос [length 5 or 6], -тист [length 6, first letter б], -лодец [length 7 or more]"},
    {O::Unchanged().Gender(7), L"-носец [first letter з, к, о or п], -идыш [first letter not в], "
                               L"-щевод [word lacks \"пище\"], колики, -ж[еи]лец [whole word]"},
    {O::Unchanged().Gender(8), L"-икики [word is \"кикики\"], -икаки [animacy in 1], -ураки [case 2 or 3]"},
};

const LongWordRules& NotationRules() {
    static const LongWordRules rules(kNotation);
    return rules;
}

struct NotationRow {
    const wchar_t* word;
    unsigned gender; // kGenderBefore: no rule
};

TEST(LongWordRulesTest, ReadsEveryFormOfTheNotation) {
    const NotationRow rows[] = {
        {L"ступакуп", 1},
        {L"ступокуп", kGenderBefore}, // a class of letters
        {L"тост", kGenderBefore},
        {L"паст", 1},
        {L"ст", 1}, // [^о] also passes "no letter"
        {L"пОст", 1},
        {L"pаст", 1}, // a Latin or capital letter passes [^о]
        {L"амфибия", 2},
        {L"амф-бия", 2},
        {L"фбия", kGenderBefore}, // · is any character, not "no letter"
        {L"норд-ост", 2},
        {L"бабюк", 2},
        {L"гагюк", kGenderBefore}, // the hyphen; a range
        {L"штормтрап", kGenderBefore},
        {L"отрап", 3},
        {L"епископ", 3},
        {L"телескоп", 3},
        {L"абвгд", 4},
        {L"бвгд", kGenderBefore},
        {L"режиссер", 5},
        {L"боссер", 5},
        {L"мастер", 6},
        {L"кластер", kGenderBefore},
        {L"гроссмейстер", 6},
        {L"стайстер", kGenderBefore},
        {L"певец", 6},
        {L"торговец", kGenderBefore},
        {L"донос", 6},
        {L"водонос", kGenderBefore},
        {L"батист", 6},
        {L"баптист", 1},
        {L"артист", 1},
        {L"колодец", 6},
        {L"лодец", kGenderBefore},
        {L"знаменосец", 7},
        {L"рогоносец", kGenderBefore},
        {L"подкидыш", 7},
        {L"выкидыш", kGenderBefore},
        {L"садовод", kGenderBefore},
        {L"сталевод", kGenderBefore},
        {L"рыбощевод", 7},
        {L"пищещевод", kGenderBefore},
        {L"колики", 7},
        {L"риколики", kGenderBefore},
        {L"жилец", 7},
        {L"новожилец", kGenderBefore},
        {L"кикики", 8},
        {L"ккикики", kGenderBefore},
    };
    for (const NotationRow& row : rows) {
        SCOPED_TRACE(WideToUtf8(row.word));
        const Answer a = DeclineWith(NotationRules(), row.word, 2);
        EXPECT_EQ(a.gender, row.gender);
        EXPECT_EQ(a.form, CString(row.word));
        EXPECT_EQ(a.animacy, kAnimacyBefore);
    }
    EXPECT_TRUE(NotationRules().Faults().empty());
    EXPECT_EQ(NotationRules().RuleCount(), 26);
}

// The other spellings of the bounds and of a literal the word lacks read as
// the ones the tables use.
TEST(LongWordRulesTest, ReadsEverySpellingOfABoundAndOfALackingLiteral) {
    static const LongRuleGroup kSpellings[] = {
        {O::Unchanged().Gender(1), L"-астер [length >= 7], -остер [length <= 6], -устер [length ≤ 6], "
                                   L"-ищевод [word does not contain \"пище\"]"},
    };
    static const LongWordRules rules(kSpellings);
    const NotationRow rows[] = {
        {L"кластер", 1},         {L"мастер", kGenderBefore}, {L"костер", 1},  {L"докостер", kGenderBefore},
        {L"шустер", 1},          {L"пашустер", kGenderBefore}, {L"рыбищевод", 1}, {L"пищевод", kGenderBefore},
    };
    for (const NotationRow& row : rows) {
        SCOPED_TRACE(WideToUtf8(row.word));
        EXPECT_EQ(DeclineWith(rules, row.word, 2).gender, row.gender);
    }
    EXPECT_TRUE(rules.Faults().empty());
    EXPECT_EQ(rules.RuleCount(), 4);
}

TEST(LongWordRulesTest, ConditionsOnAnimacyAndCase) {
    EXPECT_EQ(DeclineWith(NotationRules(), L"пикаки", 2, 1).gender, 8u);
    EXPECT_EQ(DeclineWith(NotationRules(), L"пикаки", 2, 0).gender, kGenderBefore);
    EXPECT_EQ(DeclineWith(NotationRules(), L"дураки", 3).gender, 8u);
    EXPECT_EQ(DeclineWith(NotationRules(), L"дураки", 4).gender, kGenderBefore);
}

// Longest suffix first; at one length a corrected rule, then the conditions in
// the order listed, then the plain rule.
const LongRuleGroup kOrder[] = {
    {O::Unchanged().Gender(1), L"-лодец"},
    {O::Unchanged().Gender(2), L"-лодец [length 7]"},
    {O::Unchanged().Gender(3), L"-лодец [first letter м]"},
    {O::Unchanged().Gender(4), L"-одец"},
    {O::Unchanged().Gender(5), L"-молодец"},
};
const LongRuleGroup kOrderCorrections[] = {
    {O::Unchanged().Gender(6), L"-олодец [first letter х]"},
    {O::Unchanged().Gender(7), L"-одец [length 5]"},
};

TEST(LongWordRulesTest, TriesRulesInTheOrderOfPrecedence) {
    const LongWordRules rules(kOrder, kOrderCorrections);
    EXPECT_TRUE(rules.Faults().empty());
    EXPECT_EQ(rules.RuleCount(), 5);
    EXPECT_EQ(rules.CorrectionCount(), 2);
    EXPECT_EQ(DeclineWith(rules, L"молодец", 1).gender, 5u); // the longest suffix
    EXPECT_EQ(DeclineWith(rules, L"колодец", 1).gender, 2u); // conditions before the plain rule
    EXPECT_EQ(DeclineWith(rules, L"мсолодец", 1).gender, 3u);
    EXPECT_EQ(DeclineWith(rules, L"ссолодец", 1).gender, 1u);
    EXPECT_EQ(DeclineWith(rules, L"холодец", 1).gender, 6u); // a correction is longer than -лодец
    EXPECT_EQ(DeclineWith(rules, L"водец", 1).gender, 7u);   // a correction of one length first
    EXPECT_EQ(DeclineWith(rules, L"обводец", 1).gender, 4u);
}

// A probed routine that answers by its own small table.
CString ProbeAnswer(CString word, int nCase, unsigned* pGender, int* pAnimate, int*) {
    *pGender = 1;
    if (word == L"стол") return word;
    if (word == L"иванов") {
        *pAnimate = 1;
        return word + (nCase == 5 ? L"ым" : L"");
    }
    *pAnimate = 1;
    return word + (nCase == 5 ? L"ом" : L"");
}

CString Exclaim(const CString& word, int nCase, int animacyInput) {
    CString s;
    s.Format(L"%s!%d%d", word, nCase, animacyInput);
    return s;
}

CString Delegated(CString word, int nCase, unsigned* pGender, int* pAnimate, int*) {
    *pGender = 3;
    *pAnimate = 0;
    CString s;
    s.Format(L"%s/%d", word, nCase);
    return s;
}

constexpr LongOutcome kAnimate = O::Paradigm(ParadigmY_Ov_Anim).Animacy(1);
constexpr LongOutcome kThing = O::Paradigm(ParadigmY_Ov_Inan);
constexpr LongOutcome kByAnimacy = O::IfProbeAnimate(&kAnimate, &kThing);
constexpr LongOutcome kSurname = O::Paradigm(ParadigmZero_Kh).FlagFromProbe().AnimacyFromProbe();
constexpr LongOutcome kByText = O::IfProbeTextEndsWith(L"ом", &kByAnimacy, &kSurname);

const LongRuleGroup kOutcomes[] = {
    {O::Probe(ProbeAnswer, 1, L"", 0, &kByAnimacy).Gender(4), L"-олы"},
    {O::Probe(ProbeAnswer, 1, L"", 5, &kByText).Gender(4), L"-овы"},
    {O::Probe(ProbeAnswer, 2, L"ец", 5, &kByText), L"-цы"},
    {O::Inline(2, L"ец / ьца / ьцу / ец / ьцем / ∅").Gender(1).Animacy(0), L"палец"},
    {O::Words(L"христос / христа / христу / христа / христом / христе").Gender(1).Animacy(1), L"-истос"},
    {O::Custom(Exclaim).Gender(2), L"-ура"},
    {O::Delegate(Delegated).Gender(1).Animacy(1), L"-ки"},
    {O::Paradigm(ParadigmE_Kh).FlagFromInput().Gender(4), L"-ые"},
    {O::Paradigm(ParadigmZero_A_Anim).Animacy(0), L"-пач"},
};

const LongWordRules& OutcomeRules() {
    static const LongWordRules rules(kOutcomes);
    return rules;
}

struct OutcomeRow {
    const wchar_t* word;
    int nCase;
    int animacyBefore;
    const wchar_t* form;
    unsigned gender;
    int animacy;
};

TEST(LongWordRulesTest, CarriesOutEveryKindOfOutcome) {
    const OutcomeRow rows[] = {
        // Probes: the animate or the inanimate plural from the probe's animacy; the
        // probed routine's gender 1 is overwritten by 4.
        {L"соколы", 4, kAnimacyBefore, L"соколов", 4, 1},
        {L"столы", 4, kAnimacyBefore, L"столы", 4, kAnimacyBefore},
        {L"столы", 0, kAnimacyBefore, L"стол", 4, kAnimacyBefore},
        // The text of a case-5 probe: уловом ends in ом, стол is returned as it was.
        {L"уловы", 2, kAnimacyBefore, L"уловов", 4, 1},
        {L"ивановы", 4, kAnimacyBefore, L"ивановых", 4, 1},
        // A probe outcome that writes no gender leaves the probed routine's.
        {L"отцы", 2, kAnimacyBefore, L"отцов", 1, 1},
        // Inline forms; case 0 and codes outside 1..6 give the shortened word.
        {L"палец", 2, kAnimacyBefore, L"пальца", 1, 0},
        {L"палец", 5, kAnimacyBefore, L"пальцем", 1, 0},
        {L"палец", 6, kAnimacyBefore, L"пал", 1, 0},
        {L"палец", 0, kAnimacyBefore, L"пал", 1, 0},
        {L"палец", 9, kAnimacyBefore, L"пал", 1, 0},
        // Whole forms replace the word; case 0 gives the first.
        {L"антихристос", 2, kAnimacyBefore, L"христа", 1, 1},
        {L"антихристос", 0, kAnimacyBefore, L"христос", 1, 1},
        {L"культура", 3, 1, L"культура!31", 2, 1},
        // A delegate's result and outputs stand; the outcome's own are not written.
        {L"собаки", 2, kAnimacyBefore, L"собаки/2", 3, 0},
        // The caller's animacy as the paradigm's flag.
        {L"новые", 4, 1, L"новых", 4, 1},
        {L"новые", 4, 0, L"новые", 4, 0},
        // An outcome that names no gender leaves the caller's.
        {L"скрипач", 4, kAnimacyBefore, L"скрипача", kGenderBefore, 0},
    };
    for (const OutcomeRow& row : rows) {
        SCOPED_TRACE(WideToUtf8(row.word));
        const Answer a = DeclineWith(OutcomeRules(), row.word, row.nCase, row.animacyBefore);
        EXPECT_EQ(a.form, CString(row.form));
        EXPECT_EQ(a.gender, row.gender);
        EXPECT_EQ(a.animacy, row.animacy);
    }
    EXPECT_TRUE(OutcomeRules().Faults().empty());
}

TEST(LongWordRulesTest, LeavesWordAndOutputsAloneWhenNoRuleFits) {
    const CString word(L"фуршет");
    unsigned gender = kGenderBefore;
    int animacy = kAnimacyBefore;
    const CString form = OutcomeRules().Decline(word, 2, &gender, &animacy, nullptr);
    EXPECT_EQ(form, word);
    EXPECT_EQ(gender, kGenderBefore);
    EXPECT_EQ(animacy, kAnimacyBefore);
    // Null output places are tolerated.
    EXPECT_EQ(OutcomeRules().Decline(CString(L"палец"), 2, nullptr, nullptr, nullptr), CString(L"пальца"));
    EXPECT_EQ(OutcomeRules().Decline(CString(), 2, nullptr, nullptr, nullptr), CString());
}

TEST(LongWordRulesTest, ReportsMalformedEntriesAndSkipsThem) {
    const LongRuleGroup table[] = {
        {O::Unchanged().Gender(1), L"-ok, -[^]т, -стер [length], -стер [colour red], -ант [word contains x]"},
        {O::Unchanged().Gender(1), L"-аб[вг"},
        {O::Inline(1, L"а / б").Gender(1), L"-уст"},
        {O::Unchanged().Gender(2), L"-ост, -ост"},
        {O::Unchanged().Gender(3), L"-аст"},
    };
    const LongWordRules rules(table);
    EXPECT_EQ(rules.Faults().size(), 8u);
    EXPECT_EQ(rules.RuleCount(), 10);
    EXPECT_EQ(DeclineWith(rules, L"пласт", 1).gender, 3u);
    EXPECT_EQ(DeclineWith(rules, L"мост", 1).gender, 2u);
    EXPECT_EQ(DeclineWith(rules, L"мастер", 1).gender, kGenderBefore);
}

} // namespace
