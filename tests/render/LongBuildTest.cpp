// Long builds. A build gives up when the thread's interrupt check asks it to:
// the caller gets CBuildInterrupted instead of a page, and the document is
// left as it was, so that the next build gives what a fresh one gives. A
// document whose text grows past the expansion's bound shows only the red
// error of its size.
#include "InterviewTestSupport.h"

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

// Answers that name the next level's answer ten times over a leaf of a
// thousand letters: each paragraph expands to ten million characters, under
// the bound of one expansion; two of them pass the bound of the document.
class DocumentBoundTest : public InterviewFixture {};

TEST_F(DocumentBoundTest, ADocumentPastTheBoundShowsOnlyItsRedError) {
    CRaz* page = AddPage(L"Стороны");
    const int kLevels = 4;
    for (int level = 0; level < kLevels; ++level) {
        const std::wstring name = L"Уровень" + std::to_wstring(level);
        const std::wstring answer = Repeat(L"{Уровень" + std::to_wstring(level + 1) + L"}", 10);
        AddQuestion(page, 1, name.c_str(), L"", answer.c_str());
    }
    AddQuestion(page, 1, (L"Уровень" + std::to_wstring(kLevels)).c_str(), L"", Repeat(L"x", 1000).c_str());
    CRaz* section = AddSection();
    AddParagraph(section, L"Начало");
    AddParagraph(section, L"{Уровень0}");
    AddParagraph(section, L"{Уровень0}");
    for (const CString& html : {Screen(), Print(), GetWordHtml(m_doc), GetPrintHtml(m_doc)}) {
        EXPECT_LT(html.GetLength(), 20000);
        EXPECT_NE(html.Find(L"<FONT COLOR=red>Документ не построен"), -1);
        EXPECT_EQ(html.Find(L"Начало"), -1);
        EXPECT_EQ(html.Find(L"xxx"), -1);
    }
    // One such paragraph is a document of its own.
    section->GetPar(2)->m_header.m_nSelected = 0;
    const CString one = Screen();
    EXPECT_GT(one.GetLength(), 10000000);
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
    AddQuestion(page, 1, L"Часть", L"", leaf.c_str());
    const std::wstring whole = Repeat(L"{Часть}", 15) + Repeat(L"y", kPart - 1000);
    AddQuestion(page, 1, L"Целое", L"", whole.c_str());
    CRaz* section = AddSection();
    CPar* block = AddParagraph(section, L"{Целое}");
    const CString html = Screen();
    EXPECT_EQ(html.Find(L"<FONT COLOR=red>"), -1);
    EXPECT_NE(html.Find(L"xy"), -1);
    EXPECT_GT(html.GetLength(), 16 * kPart - 1000);

    block->m_header.m_strValue = L"{Целое}zzzzz" + CString(Repeat(L"z", 1200));
    const CString past = Screen();
    EXPECT_NE(past.Find(L"<FONT COLOR=red>{Целое}zzzzz"), -1);
    EXPECT_EQ(past.Find(L"Документ не построен"), -1);
    EXPECT_LT(past.GetLength(), 20000);
}

} // namespace
