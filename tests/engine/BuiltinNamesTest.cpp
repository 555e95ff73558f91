#include "ExpanderTestSupport.h"
#include "../TextCases.h"

#include "platform/DatePatterns.h"
#include "platform/Settings.h"
#include "wording/DateWords.h"

namespace {

// Thursday, 5 March 2026; the period runs from 1 January to 31 March 2026.
class BuiltinNames : public ExpanderFixture {
protected:
    void SetUp() override {
        SetSettingsStore(nullptr);
        ResetDateFormatPatterns();
        m_doc.m_dateDocument = COleDateTime(2026, 3, 5, 9, 30, 0);
        m_doc.m_date.m_date = m_doc.m_dateDocument;
        CPun& header = m_doc.m_body.m_shellPage.m_header;
        header.m_dParam1 = COleDateTime(2026, 1, 1, 0, 0, 0).m_dt;
        header.m_dParam2 = COleDateTime(2026, 3, 31, 0, 0, 0).m_dt;
    }
    void TearDown() override { ResetDateFormatPatterns(); }

    // The built-in value of one expression, before command evaluation.
    CString Builtin(const wchar_t* expression) {
        CParser parser(&m_doc);
        CMyCommand cmd(&m_doc);
        cmd.Parse(expression);
        return parser.GetBuiltinVariable(cmd);
    }
};


TEST_F(BuiltinNames, EveryNameOnAFixedDateAndPeriod) {
    const TextCase cases[] = {
        {L"ДАТАСОСТАВЛЕНИЯ", L"05.03.2026"},
        {L"ДАТАДОКУМЕНТА", L"05.03.2026"},
        {L"ДЛИННАЯ:ДАТАДОКУМЕНТА", L"5 марта 2026&nbsp;г."},
        {L"ВЕРСИЯФОРМАТА", L"40952"},
        {L"DATEOFDOCUMENT", L"05.03.2026"},
        {L"TODAY", L"05.03.2026"},
        {L"LONG:TODAY", L"5 марта 2026&nbsp;г."},
        {L"STARTDATE", L"01.01.2026"},
        {L"ENDDATE", L"31.03.2026"},
        {L"НОМЕРДОКУМЕНТА", L""},
        {L"NUMBEROFDOCUMENT", L""},
        {L"DOCUMENTNUMBER", L""},
        {L"NUMBEROFSECTION", L"0"},
        {L"DAY", L"05"},
        {L"ПРОПИСЬЮ:DAY", L"пятое"},
        {L"DAYTH", L"5th"},
        {L"ПРОПИСЬЮ:DAYTH", L"пятое"},
        {L"DAYINWORDS", L"пятое"},
        {L"DAYOFWEEK", L"четверг"},
        {L"MONTH", L"03"},
        {L"ПРОПИСЬЮ:MONTH", L"марта"},
        {L"YEAR", L"2026"},
        {L"Year", L"2026"},
        {L"year", L"26"},
        {L"INWORDS:YEAR", L"two thousand twenty-six"},
        {L"ТЕКУЩИЙДЕНЬ", L"05"},
        {L"ПРОПИСЬЮ:ТЕКУЩИЙДЕНЬ", L"пятое"},
        {L"ТЕКУЩИЙДЕНЬНЕДЕЛИ", L"пятое"},
        {L"ТЕКУЩИЙМЕСЯЦ", L"03"},
        {L"ПРОПИСЬЮ:ТЕКУЩИЙМЕСЯЦ", L"марта"},
        {L"ТЕКУЩИЙГОД", L"2026"},
        {L"текущийгод", L"26"},
        {L"Текущийгод", L"2026"},
        {L"ПРОПИСЬЮ:ТЕКУЩИЙГОД", L"две тысячи двадцать шестого года"},
        // Not built-in names: the lookup goes on.
        {L"ДАТА", L""},
        {L"DAYS", L""},
        {L"НОМЕРПУНКТА", L""},
    };
    ExpectEach(cases, [this](const wchar_t* expression) { return Builtin(expression); });
}

TEST_F(BuiltinNames, YearInEnglishWordsAcrossCenturies) {
    const struct {
        int year;
        const wchar_t* expected;
    } years[] = {
        {2021, L"two thousand twenty-one"},
        {1999, L"nineteen ninety-nine"},
        {2005, L"two thousand five"},
    };
    for (const auto& y : years) {
        m_doc.m_dateDocument = COleDateTime(y.year, 6, 1, 0, 0, 0);
        EXPECT_EQ(Builtin(L"INWORDS:YEAR"), CString(y.expected)) << y.year;
    }
}

TEST_F(BuiltinNames, LongDateFlagOfTheHeaderChoosesThePeriodPattern) {
    m_doc.m_body.m_shellPage.m_header.m_nState = 1;
    EXPECT_EQ(Builtin(L"STARTDATE"), CString(L"1 января 2026 г."));
    EXPECT_EQ(Builtin(L"ENDDATE"), CString(L"31 марта 2026 г."));
}

// No period (0) or a period date the calendar cannot hold gives nothing,
// never 30 December 1899.
TEST_F(BuiltinNames, MissingOrBrokenPeriodGivesEmptyText) {
    CPun& header = m_doc.m_body.m_shellPage.m_header;
    header.m_dParam1 = 0;
    header.m_dParam2 = 1e12;
    EXPECT_EQ(Builtin(L"STARTDATE"), CString());
    EXPECT_EQ(Builtin(L"ENDDATE"), CString());
    // The lookup goes on to a question of that name.
    Answer(L"StartDate", L"по договорённости");
    EXPECT_EQ(Expand(L"{startdate}"), CString(L"по договорённости"));
}

// The number the clause being rendered gets from the build's counters, which
// quoting it leaves as they are; a document never built answers too.
TEST_F(BuiltinNames, ClauseNumberIsTheNumberOfTheClauseBeingRendered) {
    m_doc.m_build.m_nCountLevel1 = 1;
    m_doc.m_build.m_nCountLevel2 = 4;
    m_doc.m_build.m_nRenderItemType = 2;
    EXPECT_EQ(Builtin(L"НОМЕРПУНКТА"), CString(L"1.5."));
    EXPECT_EQ(Builtin(L"НОМЕРПУНКТА"), CString(L"1.5."));
    EXPECT_EQ(m_doc.m_build.m_nCountLevel2, 4);
    m_doc.m_build.m_nRenderItemType = 0;
    EXPECT_EQ(Builtin(L"НОМЕРПУНКТА"), CString());
}

// The document date is the moment the document was opened, not the moment
// of the expansion; a built-in name is answered before the interview.
TEST_F(BuiltinNames, InTemplates) {
    Answer(L"TODAY", L"никогда");
    const TextCase cases[] = {
        {L"от {ДАТАДОКУМЕНТА}", L"от 05.03.2026"},
        {L"{TODAY}", L"05.03.2026"},
        {L"{year}", L"26"},
        {L"{ВЕРСИЯФОРМАТА}", L"40952"},
    };
    ExpectExpansions(cases);
    EXPECT_EQ(Expand(L"{Р:датадокумента}"), DateInWords(L"05.03.2026", 2));
}


// A name is compared exactly, after its leading blanks and up to a null
// character in it: a longer or shorter name, or one that differs in a later
// letter, is no built-in one.
TEST_F(BuiltinNames, NameIsComparedWholeUpToANullCharacter) {
    const struct {
        std::wstring name;
        const wchar_t* expected;
    } cases[] = {
        {L"  ВЕРСИЯФОРМАТА", L"40952"},
        {std::wstring(L"ВЕРСИЯФОРМАТА\0ЛИШНЕЕ", 20), L"40952"},
        {std::wstring(L"NUMBEROFSECTION\0", 16), L"0"},
        {std::wstring(L"\0NUMBEROFSECTION", 16), L""},
        {L"ВЕРСИЯФОРМАТАX", L""},
        {L"ВЕРСИЯФОРМАТ", L""},
        {L"ВЕРСИЯФОРМАТЫ", L""},
        {L"NUMBEROFSECTIOM", L""},
        {L"NUMBEROFSECTIONS", L""},
        {L"В", L""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        CParser parser(&m_doc);
        CMyCommand cmd(&m_doc);
        cmd.m_strName = CString(c.name);
        EXPECT_EQ(parser.GetBuiltinVariable(cmd), CString(c.expected)) << c.name.size();
    }
}

} // namespace
