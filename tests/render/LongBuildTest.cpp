// Long builds. A build gives up when the thread's interrupt check asks it to:
// the caller gets CBuildInterrupted instead of a page, and the document is
// left as it was, so that the next build gives what a fresh one gives. A
// document whose text grows past the expansion's bound shows only the red
// error of its size. All the expansions of one page, whatever parsers make
// them, count against one bound of steps, and a text copied is charged by its
// length.
#include "InterviewTestSupport.h"
#include "PageReader.h"

#include "engine/ExpansionState.h"
#include "platform/BuildInterrupt.h"
#include "render/DocumentRenderer.h"

#include <functional>
#include <string>

namespace {

std::wstring Repeat(const std::wstring& piece, int count) {
    std::wstring out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

TEST(BuildInterruptTest, TheCheckIsAskedOnceInEveryIntervalOfSteps) {
    int asked = 0;
    {
        BuildInterruptScope scope([&] {
            ++asked;
            return false;
        });
        for (unsigned i = 0; i < 3 * kBuildInterruptPollInterval; ++i) PollBuildInterrupt();
        EXPECT_EQ(asked, 3);
        BuildInterruptScope inner([] { return true; });
        EXPECT_THROW(CheckBuildInterrupt(), CBuildInterrupted);
    }
    // Out of the scopes no check is installed: nothing is asked or thrown.
    for (unsigned i = 0; i < 3 * kBuildInterruptPollInterval; ++i) PollBuildInterrupt();
    EXPECT_NO_THROW(CheckBuildInterrupt());
    EXPECT_EQ(asked, 3);
}

class BuildInterruptPageTest : public InterviewFixture {
protected:
    BuildInterruptPageTest() {
        CRaz* page = AddPage(L"Стороны");
        AddQuestion(page, 1, L"Икс", L"Икс", L"1");
        // Many conditions, each of many atoms: a pass over them polls often.
        const std::wstring condition = Repeat(L"Икс = 1 И ", 400) + L"Икс = 1";
        for (int i = 0; i < 40; ++i) {
            CPar* question = AddQuestion(page, 1, L"Вопрос", L"Вопрос", L"ответ", condition.c_str());
            AddOption(question, L"вариант", 0, condition.c_str());
        }
        // A paragraph of many expansions.
        AddParagraph(AddSection(), Repeat(L"{Икс} ", 5000).c_str());
    }

    // Builds with a check that stops the build at its n-th question.
    template <class Build> void ExpectInterrupted(Build build, int stopAt) {
        int asked = 0;
        BuildInterruptScope scope([&] { return ++asked >= stopAt; });
        EXPECT_THROW(build(), CBuildInterrupted);
        EXPECT_EQ(asked, stopAt);
    }
};

TEST_F(BuildInterruptPageTest, EveryPageBuildEndsAndTheNextIsTheFreshOne) {
    const CString screen = Screen();
    const CString print = Print();
    const CString printPage = GetPrintHtml(m_doc);
    const CString word = GetWordHtml(m_doc);
    ASSERT_GE(Count(screen, L"1"), 5000);

    const std::function<CString()> builds[] = {
        [&] { return Screen(); },
        [&] { return Print(); },
        [&] { return GetPrintHtml(m_doc); },
        [&] { return GetWordHtml(m_doc); },
    };
    for (const auto& build : builds) ExpectInterrupted(build, 2);

    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"1"));
    EXPECT_EQ(Screen(), screen);
    EXPECT_EQ(Print(), print);
    EXPECT_EQ(GetPrintHtml(m_doc), printPage);
    EXPECT_EQ(GetWordHtml(m_doc), word);
}

TEST_F(BuildInterruptPageTest, AnInterruptedPassOverTheConditionsChangesNoState) {
    EvaluateConditionsAll(m_doc);
    ASSERT_EQ(Question(1, 1).m_nState, 1); // the condition holds: hidden
    // Every state set to what the pass would change, then the pass stopped
    // half-way: the states stay as they were.
    CShell& interview = m_doc.m_body.m_shellInterview;
    CRaz& page = *interview.GetRaz(0);
    for (int q = 1; q < page.GetParCount(); ++q) {
        page.GetPar(q)->m_header.m_nState = 0;
        page.GetPar(q)->GetPun(0)->m_nState = 1;
    }
    m_doc.m_nCurPage = 1;
    ExpectInterrupted([&] { EvaluateConditions(m_doc, 1); }, 4);
    ExpectInterrupted([&] { EvaluateConditionsAll(m_doc); }, 4);
    for (int q = 1; q < page.GetParCount(); ++q) {
        EXPECT_EQ(page.GetPar(q)->m_header.m_nState, 0);
        EXPECT_EQ(page.GetPar(q)->GetPun(0)->m_nState, 1);
    }
    // Without a check the pass ends and sets them.
    EvaluateConditions(m_doc, 1);
    EXPECT_EQ(Question(1, 40).m_nState, 1);
}

// An answer that names another of a million letters nine times: each
// paragraph expands to nine million characters, under the bound of one
// expansion (and within the steps of the page, the copies charged by their
// length: the names are written in small letters, which keep the values as
// they are); two of them pass the bound of the document.
class DocumentBoundTest : public InterviewFixture {};

TEST_F(DocumentBoundTest, ADocumentPastTheBoundShowsOnlyItsRedError) {
    CRaz* page = AddPage(L"Стороны");
    const int kLevels = 1;
    for (int level = 0; level < kLevels; ++level) {
        const std::wstring name = L"уровень" + std::to_wstring(level);
        const std::wstring answer = Repeat(L"{уровень" + std::to_wstring(level + 1) + L"}", 9);
        AddQuestion(page, 1, name.c_str(), L"", answer.c_str());
    }
    AddQuestion(page, 1, (L"уровень" + std::to_wstring(kLevels)).c_str(), L"", Repeat(L"x", 1000000).c_str());
    CRaz* section = AddSection();
    AddParagraph(section, L"Начало");
    AddParagraph(section, L"{уровень0}");
    AddParagraph(section, L"{уровень0}");
    for (const CString& html : {Screen(), Print(), GetWordHtml(m_doc), GetPrintHtml(m_doc)}) {
        EXPECT_LT(html.GetLength(), 20000);
        EXPECT_NE(html.Find(L"<FONT COLOR=red>Документ не построен"), -1);
        EXPECT_EQ(html.Find(L"Начало"), -1);
        EXPECT_EQ(html.Find(L"xxx"), -1);
    }
    // One such paragraph is a document of its own.
    section->GetPar(2)->m_header.m_nSelected = 0;
    const CString one = Screen();
    EXPECT_GT(one.GetLength(), 9000000);
    EXPECT_NE(one.Find(L"Начало"), -1);
}

// A block's text is bound by its own length, whatever the page holds before
// it: a first block a thousand characters short of the bound shows in full,
// though with the head of the page before it (some two thousand characters)
// it is longer than that, and the document stays within its bound; with 1200
// characters more, the block itself is too long.
TEST_F(DocumentBoundTest, ABlockNearTheBoundShowsWhateverStandsBeforeIt) {
    CRaz* page = AddPage(L"Стороны");
    constexpr int kPart = 1 << 20;
    const std::wstring leaf = Repeat(L"x", kPart);
    AddQuestion(page, 1, L"часть", L"", leaf.c_str());
    const std::wstring whole = Repeat(L"{часть}", 15) + Repeat(L"y", kPart - 1000);
    AddQuestion(page, 1, L"целое", L"", whole.c_str());
    CRaz* section = AddSection();
    CPar* block = AddParagraph(section, L"{целое}");
    const CString html = Screen();
    EXPECT_EQ(html.Find(L"<FONT COLOR=red>"), -1);
    EXPECT_NE(html.Find(L"xy"), -1);
    EXPECT_GT(html.GetLength(), 16 * kPart - 1000);

    block->m_header.m_strValue = L"{целое}zzzzz" + CString(Repeat(L"z", 1200));
    const CString past = Screen();
    EXPECT_NE(past.Find(L"<FONT COLOR=red>{целое}zzzzz"), -1);
    EXPECT_EQ(past.Find(L"Документ не построен"), -1);
    EXPECT_LT(past.GetLength(), 20000);
}

// Answers that name each other, `names` times each, over `levels` levels down
// to a leaf of a thousand letters: А1 = "{А2}{А2}{А2}", ..., the last the leaf.
class PageBoundTest : public InterviewFixture {
protected:
    CRaz* NamingAnswers(int levels, int names) {
        CRaz* page = AddPage(L"Ответы");
        for (int level = 1; level <= levels; ++level) {
            const std::wstring next = L"{А" + std::to_wstring(level + 1) + L"}";
            AddQuestion(page, 1, (L"А" + std::to_wstring(level)).c_str(), L"", Repeat(next, names).c_str());
        }
        AddQuestion(page, 1, (L"А" + std::to_wstring(levels + 1)).c_str(), L"", Repeat(L"л", 1000).c_str());
        return page;
    }

    // The bound of a build of the document's pages.
    size_t Bound() const { return BuildBound::StepsFor(m_doc); }

    // The steps a build takes, counted apart from its bound: the thread's
    // interrupt check is asked once every kBuildInterruptPollInterval steps.
    template <class Build> static unsigned StepsOf(Build build) {
        unsigned asked = 0;
        BuildInterruptScope scope([&] {
            ++asked;
            return false;
        });
        build();
        return asked * kBuildInterruptPollInterval;
    }
};

// Twelve levels of three names each: one paragraph alone would take far more
// steps than the bound. Twenty paragraphs, twenty captions and twenty options
// naming А1 take one bound in all for each page, not one each.
TEST_F(PageBoundTest, EveryParagraphAndCaptionOfAPageCountsAgainstOneBound) {
    CRaz* page = NamingAnswers(12, 3);
    CRaz* section = AddSection();
    for (int i = 0; i < 20; ++i) AddParagraph(section, L"Пункт {А1}");
    for (int i = 0; i < 20; ++i) {
        AddQuestion(page, 1, (L"Вопрос" + std::to_wstring(i)).c_str(), L"Подпись {А1}", L"да");
    }
    m_doc.m_nCurPage = 1;

    // A small document: its pages take the least bound.
    const size_t kBound = Bound();
    EXPECT_EQ(kBound, ExpansionBounds::kLeastSteps);
    CString screen;
    EXPECT_LE(StepsOf([&] { screen = Screen(); }), kBound + kBuildInterruptPollInterval);
    EXPECT_EQ(Count(screen, L"<FONT COLOR=red>Пункт {А1}</FONT>"), 20);
    EXPECT_EQ(screen.Find(L"ллл"), -1);
    EXPECT_LE(StepsOf([&] { GetWordHtml(m_doc); }), kBound + kBuildInterruptPollInterval);
    EXPECT_LE(StepsOf([&] { GetPrintHtml(m_doc); }), kBound + kBuildInterruptPollInterval);

    CString body;
    EXPECT_LE(StepsOf([&] { body = GetInterviewPageBody(m_doc, 1, m_switches); }), kBound + kBuildInterruptPollInterval);
    EXPECT_EQ(Count(body, L"<FONT COLOR=red>Подпись {А1}</FONT>"), 20);
    const PageSnapshot shown = SnapshotOf(GetPageHtml(m_doc, 1, m_switches));
    std::vector<PageEdit> captions;
    EXPECT_LE(StepsOf([&] { captions = RefreshCaptions(m_doc, 1, shown); }), kBound + kBuildInterruptPollInterval);
    EXPECT_EQ(captions.size(), 20u);

    // The next build starts from nothing: a page without such names builds
    // whole, and one paragraph naming А1 spends the bound and no more.
    for (int i = 0; i < 20; ++i) section->GetPar(i)->m_header.m_strValue = L"Пункт {А12}";
    EXPECT_EQ(Screen().Find(L"<FONT COLOR=red>"), -1);
    section->GetPar(19)->m_header.m_strValue = L"Пункт {А1}";
    const CString last = Screen();
    EXPECT_EQ(Count(last, L"<FONT COLOR=red>"), 1);
    // (The names are written in capitals, so their values are too.)
    EXPECT_EQ(Count(last, Repeat(L"Л", 3000).c_str()), 19);
    EXPECT_GT(CExpansionState::BuildStepsTaken(), kBound);
}

// Statements write no text, so only their steps stop them: А1 doubles over
// fourteen levels (sixteen million letters), and each further "{Ю = Я}"
// copies what Я holds. The copies are charged by their length, so a page of
// them ends at the bound in red however many there are.
TEST_F(PageBoundTest, StatementsCopyingLongValuesEndAtTheBound) {
    NamingAnswers(14, 2);
    CRaz* section = AddSection();
    CPar* paragraph = AddParagraph(section, (L"{Я = А1}" + Repeat(L"{Ю = Я}", 1002) + L"конец").c_str());
    CString screen = Screen();
    EXPECT_NE(screen.Find(L"<FONT COLOR=red>{Я = А1}"), -1);
    EXPECT_GT(CExpansionState::BuildStepsTaken(), Bound());

    // А10 holds 32,000 letters: each copy of it (read, written into the
    // statement's value, stored) takes some 375 steps, so ten copies are
    // made and a thousand end at the bound.
    paragraph->m_header.m_strValue = (L"{Я = А10}" + Repeat(L"{Ю = Я}", 10) + L"конец").c_str();
    screen = Screen();
    EXPECT_EQ(screen.Find(L"<FONT COLOR=red>"), -1);
    EXPECT_NE(screen.Find(L"конец"), -1);
    EXPECT_LT(CExpansionState::BuildStepsTaken(), Bound());
    paragraph->m_header.m_strValue = (L"{Я = А10}" + Repeat(L"{Ю = Я}", 1002) + L"конец").c_str();
    screen = Screen();
    EXPECT_NE(screen.Find(L"<FONT COLOR=red>{Я = А10}"), -1);
    EXPECT_GT(CExpansionState::BuildStepsTaken(), Bound());
}

} // namespace
