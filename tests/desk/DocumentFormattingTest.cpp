/*
 * Checks the font and margin preview of a document, the reading of typed numbers and the pane
 * layout dialog, on small documents built in memory. DocumentFormatting writes straight into the
 * document it is given, so the tests apply a font or margin and then read the headers and items
 * back. The sizes and margins found at construction are its reference: later font changes are
 * measured from them and Restore returns to them. What a test sets up in the document therefore
 * has to be in place before the object is built.
 */
#include "DeskTestSupport.h"
#include "desk/DocumentFormatting.h"
#include "desk/PaneLayout.h"
#include "model/KveldDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A document of one page-setup section and two text sections, the second of
// them the main paragraph section: its first paragraph has size 14 with
// items of 12 (the base) and 10.
class DocumentFormattingTest : public ::testing::Test {
protected:
    // The sizes lie at known distances from the base of 12: the title section 8 above it, the
    // first paragraph 2 above, the second 1 below. That way a shifted size can be told from an
    // overwritten one.
    void SetUp() override {
        CRaz* setup = m_doc.m_body.m_shellPage.AddRaz();
        setup->m_header.m_nParam5 = 25;  // top
        setup->m_header.m_nParam6 = 0;   // left: none set
        setup->m_header.m_nParam3 = 20;  // bottom
        setup->m_header.m_nParam4 = 15;  // right

        CRaz* title = m_doc.m_body.m_shellText.AddRaz();
        title->m_header.m_nType = 0;
        title->m_header.m_strCaption = L"Arial";
        title->m_header.m_nParam1 = 20;

        m_main = m_doc.m_body.m_shellText.AddRaz();
        m_main->m_header.m_nType = 1;
        m_main->m_header.m_strCaption = L"Arial";
        m_main->m_header.m_nParam1 = 12;
        CPar* first = m_main->AddPar();
        first->m_header.m_strCaption = L"Arial";
        first->m_header.m_nParam1 = 14;
        Item(first, 12);
        Item(first, 10);
        CPar* second = m_main->AddPar();
        second->m_header.m_nParam1 = 11;
        Item(second, 9);
    }
    static void Item(CPar* paragraph, WORD size) {
        CPun* item = paragraph->AddPun();
        item->m_strCaption = L"Arial";
        item->m_nParam1 = size;
    }
    CPun& PageSetup() { return m_doc.m_body.m_shellPage.GetRaz(0)->m_header; }

    CKveldDoc m_doc;
    CRaz* m_main = nullptr;
};

// The base of 12 comes from the first item of the main section's first paragraph, not from that
// paragraph's header of 14. The left margin is stored as 0 but shown as 19; the other three come
// through as stored.
TEST_F(DocumentFormattingTest, OpensWithTheBaseFontAndZeroMarginsShownAs19) {
    DocumentFormatting formatting(m_doc);
    const FormattingValues v = formatting.Initial();
    EXPECT_EQ(v.face, CString(L"Arial"));
    EXPECT_EQ(v.size, 12);
    EXPECT_EQ(v.top, 25);
    EXPECT_EQ(v.left, 19);
    EXPECT_EQ(v.bottom, 20);
    EXPECT_EQ(v.right, 15);
}

// The new size 16 is 4 above the base of 12, so headers move by 4: 14 to 18, 11 to 15, the title
// section 20 to 24, the main section 12 to 16. Items of 12, 10 and 9 all become 16 and lose their
// differences.
TEST_F(DocumentFormattingTest, KeepsDifferencesOfHeadersWhileItemsTakeTheNewSize) {
    DocumentFormatting formatting(m_doc);
    ASSERT_TRUE(formatting.ApplyFont(L"PT Serif", 16));
    CPar* first = m_main->GetPar(0);
    EXPECT_EQ(first->m_header.m_nParam1, 18);
    EXPECT_EQ(first->GetPun(0)->m_nParam1, 16);
    EXPECT_EQ(first->GetPun(1)->m_nParam1, 16);
    EXPECT_EQ(m_main->GetPar(1)->m_header.m_nParam1, 15);
    EXPECT_EQ(m_main->GetPar(1)->GetPun(0)->m_nParam1, 16);
    EXPECT_EQ(m_doc.m_body.m_shellText.GetRaz(0)->m_header.m_nParam1, 24);
    EXPECT_EQ(m_main->m_header.m_nParam1, 16);
    for (const CPun* r : {&first->m_header, first->GetPun(1), &m_doc.m_body.m_shellText.GetRaz(0)->m_header})
        EXPECT_EQ(r->m_strCaption, CString(L"PT Serif"));
    // A second change moves from the sizes the dialog opened on, not from 16.
    ASSERT_TRUE(formatting.ApplyFont(L"PT Serif", 13));
    // 13 is 1 above the opening base of 12, so the opening sizes 14 and 20 give 15 and 21.
    EXPECT_EQ(first->m_header.m_nParam1, 15);
    EXPECT_EQ(m_doc.m_body.m_shellText.GetRaz(0)->m_header.m_nParam1, 21);
}

// A first paragraph without a clause item (a title) gives the base from its
// own header; the sizes a typed value passes through never add up.
TEST_F(DocumentFormattingTest, ATitleWithoutItemsGivesTheBaseAndTypedSizesNeverAddUp) {
    // Inserted at the front, the new paragraph becomes the first one, and the fixture's first
    // paragraph with its items moves to index 1, which the checks below read.
    m_main->m_entries.insert(m_main->m_entries.begin(), std::make_unique<CPar>());
    CPar* title = m_main->GetPar(0);
    title->m_header.m_strCaption = L"Arial";
    title->m_header.m_nParam1 = 13;
    DocumentFormatting formatting(m_doc);
    EXPECT_EQ(formatting.Initial().size, 13);
    // Each row counts from the opening base of 13 and the opening headers 13 and 14. Typing 1 is
    // 12 below, giving 1 and 2; 14 is 1 above, giving 14 and 15; 0 is ignored and leaves the
    // result of the row before; 40 is 27 above, giving 40 and 41.
    const struct { int typed; int title; int paragraph; int item; } steps[] = {
        {1, 1, 2, 1}, {14, 14, 15, 14}, {0, 14, 15, 14}, {8, 8, 9, 8}, {4, 4, 5, 4}, {40, 40, 41, 40},
    };
    for (const auto& step : steps) {
        formatting.ApplyFont(L"Arial", step.typed);
        EXPECT_EQ(title->m_header.m_nParam1, step.title) << step.typed;
        EXPECT_EQ(m_main->GetPar(1)->m_header.m_nParam1, step.paragraph) << step.typed;
        EXPECT_EQ(m_main->GetPar(1)->GetPun(0)->m_nParam1, step.item) << step.typed;
    }
    EXPECT_EQ(DocumentFormatting(m_doc).Initial().size, 40) << "opens again on what was stored";
}

TEST_F(DocumentFormattingTest, SizesBeyondTheSpinRangeApplyAndNothingWrapsRound) {
    DocumentFormatting formatting(m_doc);
    ASSERT_TRUE(formatting.ApplyFont(L"Arial", 40));
    EXPECT_EQ(m_main->GetPar(0)->GetPun(0)->m_nParam1, 40);
    // 70,000 pt once became 4,464 pt in the 16-bit field.
    ASSERT_TRUE(formatting.ApplyFont(L"Arial", 70000));
    // 70,000 - 65,536 = 4,464 is what a WORD would keep, so the cap has to apply before the value
    // is stored. The header, 2 points above its item, is held at the same cap.
    EXPECT_EQ(m_main->GetPar(0)->GetPun(0)->m_nParam1, DocumentFormatting::kMaxFontSize);
    EXPECT_EQ(m_main->GetPar(0)->m_header.m_nParam1, DocumentFormatting::kMaxFontSize);
    // A header that would fall below 1 pt is held at 1.
    m_main->GetPar(1)->m_header.m_nParam1 = 2;
    // Opened after the header was set to 2, so 2 is its reference size. The base is now the cap
    // left in the first item, and both 12 and 6 are shifts far below it that would take the header
    // under 1.
    DocumentFormatting small(m_doc);
    ASSERT_TRUE(small.ApplyFont(L"Arial", 12));
    ASSERT_TRUE(small.ApplyFont(L"Arial", 6));
    EXPECT_EQ(m_main->GetPar(1)->m_header.m_nParam1, 1);
}

// A refused size refuses the face with it, so Courier New does not reach the items. With an empty
// face the size still applies, and Arial and Verdana each stay where they were.
TEST_F(DocumentFormattingTest, ASizeOf0ChangesNothingAndAnEmptyFaceKeepsTheFaces) {
    DocumentFormatting formatting(m_doc);
    EXPECT_FALSE(formatting.ApplyFont(L"Courier New", 0));
    EXPECT_EQ(m_main->GetPar(0)->GetPun(0)->m_strCaption, CString(L"Arial"));
    m_main->GetPar(1)->m_header.m_strCaption = L"Verdana";
    DocumentFormatting noFace(m_doc);
    EXPECT_TRUE(noFace.ApplyFont(L"", 14));
    EXPECT_EQ(m_main->GetPar(0)->GetPun(0)->m_nParam1, 14);
    EXPECT_EQ(m_main->GetPar(0)->GetPun(0)->m_strCaption, CString(L"Arial"));
    EXPECT_EQ(m_main->GetPar(1)->m_header.m_strCaption, CString(L"Verdana"));
    // Puts the item back from 14 to 12. Without this the check for 12 after ApplyAll would fail,
    // because a size of 0 writes no size.
    noFace.Restore();
    FormattingValues ok = formatting.Initial();
    ok.size = 0;
    ok.face = L"";
    ok.top = 30;
    formatting.ApplyAll(ok);
    EXPECT_EQ(m_main->GetPar(0)->GetPun(0)->m_nParam1, 12);
    EXPECT_EQ(m_main->GetPar(0)->GetPun(0)->m_strCaption, CString(L"Arial"));
    EXPECT_EQ(PageSetup().m_nParam5, 30);
}

TEST_F(DocumentFormattingTest, MarginsBelow1Become19) {
    DocumentFormatting formatting(m_doc);
    // The pointer to member ties each margin to the header field that stores it, so one loop
    // covers four fields. 70000 is held at 65535, the largest value a WORD takes.
    struct Case { PageMargin which; int typed; WORD CPun::*field; int stored; };
    const Case cases[] = {
        {PageMargin::Top, 0, &CPun::m_nParam5, 19},     {PageMargin::Left, -4, &CPun::m_nParam6, 19},
        {PageMargin::Bottom, 35, &CPun::m_nParam3, 35}, {PageMargin::Right, 150, &CPun::m_nParam4, 150},
        {PageMargin::Top, 70000, &CPun::m_nParam5, 65535},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(formatting.ApplyMargin(c.which, c.typed));
        EXPECT_EQ(PageSetup().*c.field, c.stored) << c.typed;
    }
}

TEST_F(DocumentFormattingTest, CancelPutsBackEverythingThePreviewChanged) {
    // Copies taken before any change serve as the reference, so the comparison does not depend on
    // what the formatting object remembers.
    CKveldDoc before;
    before.m_body.m_shellText = m_doc.m_body.m_shellText;
    before.m_body.m_shellPage = m_doc.m_body.m_shellPage;
    DocumentFormatting formatting(m_doc);
    formatting.ApplyFont(L"Courier New", 20);
    formatting.ApplyMargin(PageMargin::Left, 40);
    formatting.ApplyMargin(PageMargin::Top, 0);
    formatting.Restore();
    auto same = [](const CPun& a, const CPun& b) {
        return a.m_strCaption == b.m_strCaption && a.m_nParam1 == b.m_nParam1;
    };
    CShell& now = m_doc.m_body.m_shellText;
    for (int s = 0; s < now.GetRazCount(); ++s) {
        EXPECT_TRUE(same(now.GetRaz(s)->m_header, before.m_body.m_shellText.GetRaz(s)->m_header));
        for (int p = 0; p < now.GetRaz(s)->GetParCount(); ++p) {
            const CPar* a = now.GetRaz(s)->GetPar(p);
            // The copy is walked with the indexes of the live document, which relies on formatting
            // adding and removing no paragraph or item.
            const CPar* b = before.m_body.m_shellText.GetRaz(s)->GetPar(p);
            EXPECT_TRUE(same(a->m_header, b->m_header));
            for (int i = 0; i < a->GetPunCount(); ++i)
                EXPECT_TRUE(same(*a->GetPun(static_cast<WORD>(i)), *b->GetPun(static_cast<WORD>(i))));
        }
    }
    const CPun& was = before.m_body.m_shellPage.GetRaz(0)->m_header;
    EXPECT_EQ(PageSetup().m_nParam5, was.m_nParam5);
    // The stored 0 has to return, not the 19 that is shown for it.
    EXPECT_EQ(PageSetup().m_nParam6, was.m_nParam6);
}

// The section's own size of 14 is no base: without a paragraph to read, the fallback is 12, and
// the missing page setup shows as 19. Typing 13 is then 1 above the base and moves the section to
// 15.
TEST(DocumentFormattingEmptyTest, AMainSectionWithoutItemsStartsFromTimesNewRoman12) {
    CKveldDoc doc;
    doc.m_body.m_shellText.AddRaz()->m_header.m_nType = 1;
    CRaz* main = doc.m_body.m_shellText.GetRaz(0);
    main->m_header.m_nParam1 = 14;
    DocumentFormatting formatting(doc);
    const FormattingValues v = formatting.Initial();
    EXPECT_EQ(v.face, CString(L"Times New Roman"));
    EXPECT_EQ(v.size, 12);
    EXPECT_EQ(v.top, 19);
    ASSERT_TRUE(formatting.ApplyFont(L"Arial", 13));
    EXPECT_EQ(main->m_header.m_nParam1, 15);
    // No page setup section: margins have nowhere to go, and nothing breaks.
    EXPECT_FALSE(formatting.ApplyMargin(PageMargin::Top, 20));
    formatting.Restore();
    EXPECT_EQ(main->m_header.m_nParam1, 14);
}

// Blanks around a number are dropped, but all the rest must be a number: "12abc" gives 0, not 12.
// 2147483647 is the largest 32-bit int and still reads; 99999999999 does not fit and gives 0.
TEST(ReadDialogIntegerTest, ReadsAsTheDialogsDo) {
    const struct { const wchar_t* text; int value; } cases[] = {
        {L"", 0}, {L"  ", 0}, {L"150", 150}, {L" 42 ", 42}, {L"-7", -7}, {L"12abc", 0},
        {L"abc", 0}, {L"99999999999", 0}, {L"2147483647", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDialogInteger(c.text), c.value) << c.text;
}

TEST(PaneLayoutDialogModelTest, PreviewsAndStoresAsTheFieldsSay) {
    const LayoutSettings stored = MakeLayout(100, 110, 90, 200, 500);
    PaneLayoutDialogModel onInterview(stored, true);
    LayoutPreview p = onInterview.OnEdit(LayoutField::ZoomDocument, L"150");
    EXPECT_EQ(p.kind, LayoutPreview::Kind::ZoomDocument);
    EXPECT_EQ(p.zoom, 150);
    // An emptied field stands for the stored value and previews nothing.
    p = onInterview.OnEdit(LayoutField::ZoomMenu, L"");
    EXPECT_EQ(p.kind, LayoutPreview::Kind::None);
    EXPECT_EQ(onInterview.Values().zoomMenu, 90);
    p = onInterview.OnEdit(LayoutField::WidthMenu, L"300");
    EXPECT_EQ(p.kind, LayoutPreview::Kind::Columns);
    EXPECT_EQ(p.widthMenu, 300);
    EXPECT_EQ(p.widthRight, 500);
    p = onInterview.OnEdit(LayoutField::WidthMenu, L"0");
    EXPECT_EQ(p.kind, LayoutPreview::Kind::None);
    // A width of 0 falls back to the stored 200, not to the 300 typed just before.
    EXPECT_EQ(onInterview.Values().widthMenu, 200);

    // While the document is shown the interview zoom and the data-entry
    // width preview nothing and keep the stored value.
    PaneLayoutDialogModel onDocument(stored, false);
    EXPECT_EQ(onDocument.OnEdit(LayoutField::ZoomInterview, L"130").kind, LayoutPreview::Kind::None);
    EXPECT_EQ(onDocument.Values().zoomInterview, 110);
    EXPECT_EQ(onDocument.OnEdit(LayoutField::WidthRight, L"600").kind, LayoutPreview::Kind::None);
    EXPECT_EQ(onDocument.Values().widthRight, 500);
    EXPECT_EQ(onInterview.OnEdit(LayoutField::ZoomInterview, L"130").kind, LayoutPreview::Kind::ZoomInterview);
}

TEST(PaneLayoutDialogModelTest, OkStoresWhatWasTypedWithoutARangeTest) {
    // A zoom of 500, a cleared menu zoom and a menu width of 0 are stored as
    // typed; the next start checks the ranges.
    LayoutSettings stored;
    stored.showDocPanel = true;
    // The texts come in the order document zoom, interview zoom, menu zoom, menu width, data-entry
    // width. Unlike Values, Read turns the empty menu zoom into 0 instead of taking the stored
    // number; showDocPanel has no text and is carried over from stored.
    const LayoutSettings read = PaneLayoutDialogModel(stored, true).Read({L"500", L"130", L"", L"0", L"450"});
    ExpectLayout(read, MakeLayout(500, 130, 0, 0, 450));
    EXPECT_TRUE(read.showDocPanel);
}

}  // namespace
