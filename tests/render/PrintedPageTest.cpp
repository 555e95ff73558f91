/*
 * Checks the text built for a printed sheet: page measures in inches, print template values, and
 * the header and footer blocks. A fixture sets up one page layout in millimetres with style and
 * text entries, and each test changes these entries before calling the builders. The builders are
 * given the document on each call, so a change shows in the next result. One test sends the same
 * requests through the page bridge and compares its replies with the direct calls. The last test
 * takes the page setup apart step by step to reach the default values.
 */
#include "render/PrintedPage.h"

#include "render/PageBridge.h"

#include "RenderTestSupport.h"

namespace {

class PrintedPageTest : public RenderFixture {
protected:
    // Page setup 210 × 297 mm, margins top 20, left 30, bottom 20, right 15,
    // with six header and footer entries; the header in Times 10 pt 5 mm from
    // the top edge, the footer in Arial 9 pt 8 mm from the bottom edge.
    void SetUp() override {
        // The arguments run width, height, left, right, top, bottom, unlike the order in which the
        // comment above names the margins.
        PageSetup(210, 297, 30, 15, 20, 20);
        CRaz* setup = m_doc.m_body.m_shellPage.GetRaz(0);
        for (int i = 0; i < 6; ++i) setup->AddPar();
        // Entry 0 gives headers their face, point size and distance from the edge in millimetres,
        // and entry 1 does the same for footers. Both can also hold header text of their own, so
        // style and text are looked up separately.
        Entry(0).m_strCaption = L"Times New Roman";
        Entry(0).m_nParam1 = 10;
        Entry(0).m_nParam5 = 5;
        Entry(1).m_strCaption = L"Arial";
        Entry(1).m_nParam1 = 9;
        Entry(1).m_nParam5 = 8;
    }
    // Looks the entry up afresh on each call. The setup section and entry i must exist, so a test
    // that has cut the list down may only ask for what is left.
    CPun& Entry(int i) { return m_doc.m_body.m_shellPage.GetRaz(0)->GetPar(i)->m_header; }
    static void Texts(CPun& e, const wchar_t* left, const wchar_t* centre, const wchar_t* right) {
        e.m_strName = left;
        e.m_strValue = centre;
        e.m_strCondition = right;
    }
};

// Lengths are millimetres times 0.03937, so 210 gives 8.267700. Parameter 5 is the text width plus
// 1 mm: 210 - 30 - 15 + 1 = 166, giving 6.535420. Parameter 6 is 297 - 20 - 20 = 257, giving
// 10.118090. Numbers outside 1 to 6 give an empty string.
TEST_F(PrintedPageTest, PageParametersInInches) {
    const wchar_t* expected[] = {L"", L"8.267700in", L"11.692890in", L"0.787400in", L"1.181100in",
                                 L"6.535420in", L"10.118090in", L""};
    for (int n = 0; n <= 7; ++n) EXPECT_EQ(GetPageParam(m_doc, n), CString(expected[n])) << n;
}

// These values carry no unit. Height and content height are one inch more than the page's own
// 11.692890 and 10.118090, while the content width is the plain 165 mm without the extra
// millimetre of parameter 5. Zoom arguments 5 and 150 come back unchanged, but 1 gives 84 and 4
// gives 74.
TEST_F(PrintedPageTest, PrintTemplateValues) {
    PrintTemplateValues v = ComputePrintTemplateValues(m_doc, 1, 1.0f);
    EXPECT_EQ(v.width, CString(L"8.267700"));
    EXPECT_EQ(v.height, CString(L"12.692890"));
    EXPECT_EQ(v.top, CString(L"0.787400"));
    EXPECT_EQ(v.left, CString(L"1.181100"));
    EXPECT_EQ(v.contentWidth, CString(L"6.496050"));
    EXPECT_EQ(v.contentHeight, CString(L"11.118090"));
    EXPECT_EQ(v.headerFace, CString(L"Times New Roman"));
    EXPECT_EQ(v.headerSize, CString(L"10.0pt"));
    EXPECT_EQ(v.zoom, CString(L"84"));
    EXPECT_EQ(ComputePrintTemplateValues(m_doc, 4, 1.25f).zoom, CString(L"74"));
    EXPECT_EQ(ComputePrintTemplateValues(m_doc, 5, 1.25f).zoom, CString(L"5"));
    EXPECT_EQ(ComputePrintTemplateValues(m_doc, 150, 1.0f).zoom, CString(L"150"));
}

TEST_F(PrintedPageTest, AHeaderIsADivWithAOneRowTable) {
    Texts(Entry(0), L"ООО «Ромашка»", L"", L"Договор № 5");
    Entry(0).m_nState = 1;
    EXPECT_EQ(GetMyHeader(m_doc, 1),
              CString(L"<DIV ID='myheaderi1' STYLE='position:absolute;font-family:Times New Roman;font-size:10.0pt;"
                      L"color:gray;\nborder-bottom:1 solid gray;\ntop:0.196850in; width:6.496050in; left:1.181100in;'> "
                      L"<TABLE STYLE='font-size:10.0pt;' WIDTH=100%><TR>"
                      L"<TD STYLE='width:50%;text-align:left;'>ООО «Ромашка»</TD><TD STYLE='width:1%;'></TD>"
                      L"<TD STYLE='width:49%;text-align:right;'>Договор № 5</TD></TR></TABLE></DIV>"));
    // The text comes from entry 3 but the Arial 9 pt style from entry 1. The page number replaces
    // the placeholder, and the markup in the text passes through unescaped.
    Texts(Entry(3), L"", L"Страница {НОМЕРСТРАНИЦЫ} из <SPAN CLASS=hfPageTotal></SPAN>", L"");
    EXPECT_EQ(GetMyFooter(m_doc, 3),
              CString(L"<DIV ID='myfooteri3' STYLE='position:absolute;font-family:Arial;font-size:9.0pt;color:gray;\n"
                      L"top:null;bottom:0.314960in; width:6.496050in; left:1.181100in;'> "
                      L"<TABLE STYLE='font-size:9.0pt;' WIDTH=100%><TR><TD STYLE='width:1%;'></TD>"
                      L"<TD STYLE='width:98%;text-align:center;'>Страница 3 из <SPAN CLASS=hfPageTotal></SPAN></TD>"
                      L"<TD STYLE='width:1%;'></TD></TR></TABLE></DIV>"));
}

// The print page's calls of window.external get the sheet's header and
// footer and the page parameters from these builders.
TEST_F(PrintedPageTest, ThePrintPagesCallsAnswerWithTheSheetsParts) {
    Texts(Entry(0), L"ООО «Ромашка»", L"", L"Договор № 5");
    Texts(Entry(3), L"", L"Страница {НОМЕРСТРАНИЦЫ}", L"");
    CPageBridge bridge(m_doc, PaneKind::Document, [] { return PageSwitches(); });
    // The reply must hold a CString, since std::get throws for another type.
    const auto call = [&](const wchar_t* method, int n) {
        BridgeCall c;
        c.method = method;
        c.args = {n};
        const BridgeReply reply = bridge.Handle(c);
        EXPECT_FALSE(reply.request) << n;
        return std::get<CString>(reply.result);
    };
    for (int page : {1, 2}) {
        EXPECT_EQ(call(L"GetMyHeader", page), GetMyHeader(m_doc, page));
        EXPECT_EQ(call(L"GetMyFooter", page), GetMyFooter(m_doc, page));
    }
    EXPECT_NE(call(L"GetMyHeader", 1).Find(L"ООО «Ромашка»"), -1);
    EXPECT_NE(call(L"GetMyFooter", 2).Find(L"Страница 2"), -1);
    for (int n = 0; n <= 7; ++n) EXPECT_EQ(call(L"GetPageParam", n), GetPageParam(m_doc, n)) << n;
    EXPECT_EQ(call(L"GetPageParam", 1), CString(L"8.267700in"));
}

// With one text set, its cell takes 98% and the others 1%. Once the centre has text along with a
// side, the split is 33/34/33. Spaces alone count as no text, so in the third case the centre cell
// comes out empty. When all three are blank the left cell is the wide one and keeps its space.
TEST_F(PrintedPageTest, CellsFollowWhichTextsAreSet) {
    const struct {
        const wchar_t *a, *b, *c;
        const wchar_t* cells;
    } cases[] = {
        {L" ", L"", L"  ", L"<TD STYLE='width:98%;text-align:left;'> </TD><TD STYLE='width:1%;'></TD><TD STYLE='width:1%;'></TD>"},
        {L"A", L"", L"", L"<TD STYLE='width:98%;text-align:left;'>A</TD><TD STYLE='width:1%;'></TD><TD STYLE='width:1%;'></TD>"},
        {L"", L" ", L"C", L"<TD STYLE='width:1%;'></TD><TD STYLE='width:1%;'></TD><TD STYLE='width:98%;text-align:right;'>C</TD>"},
        {L"", L"B", L"", L"<TD STYLE='width:1%;'></TD><TD STYLE='width:98%;text-align:center;'>B</TD><TD STYLE='width:1%;'></TD>"},
        {L"A", L"B", L"", L"<TD STYLE='width:33%;text-align:left;'>A</TD><TD STYLE='width:34%;text-align:center;'>B</TD><TD STYLE='width:33%;text-align:right;'></TD>"},
        {L"", L"B", L"C", L"<TD STYLE='width:33%;text-align:left;'></TD><TD STYLE='width:34%;text-align:center;'>B</TD><TD STYLE='width:33%;text-align:right;'>C</TD>"},
    };
    Entry(0).m_nState = 1;  // a rule is drawn only under a header with text
    for (const auto& c : cases) {
        Texts(Entry(0), c.a, c.b, c.c);
        const CString header = GetMyHeader(m_doc, 1);
        EXPECT_NE(header.Find(c.cells), -1) << header.str().size();
        const bool blank = CString(c.a).Trim().IsEmpty() && CString(c.b).Trim().IsEmpty() && CString(c.c).Trim().IsEmpty();
        // The rule must be missing exactly when all three texts are blank, even though the entry
        // asks for one.
        EXPECT_EQ(header.Find(L"border-bottom") == -1, blank);
    }
}

// Entries 0 to 2 hold the header texts for ordinary, first and even sheets, and 3 to 5 the footer
// texts in the same order. Entries 1 and 4 are not selected at first, so sheet 1 uses 0 and 3. The
// angle brackets in the searches match a whole cell, which tells one footer text from another that
// begins with it.
TEST_F(PrintedPageTest, FirstAndEvenSheetsTakeTheirOwnEntriesWhenSelected) {
    Texts(Entry(0), L"все", L"", L"");
    Texts(Entry(1), L"первая", L"", L"");
    Texts(Entry(2), L"чётная", L"", L"");
    Texts(Entry(3), L"подвал", L"", L"");
    Texts(Entry(4), L"подвал первой", L"", L"");
    Texts(Entry(5), L"подвал чётной", L"", L"");
    Entry(2).m_nSelected = 1;
    Entry(5).m_nSelected = 1;
    EXPECT_NE(GetMyHeader(m_doc, 1).Find(L">все<"), -1);
    EXPECT_NE(GetMyHeader(m_doc, 2).Find(L">чётная<"), -1);
    EXPECT_NE(GetMyHeader(m_doc, 3).Find(L">все<"), -1);
    EXPECT_NE(GetMyFooter(m_doc, 1).Find(L">подвал<"), -1);
    EXPECT_NE(GetMyFooter(m_doc, 4).Find(L">подвал чётной<"), -1);

    // A first-page header selected with no text: sheet 1 has an empty header,
    // while every footer still takes entry 1's face, size and distance.
    Texts(Entry(1), L"", L"", L"");
    Entry(1).m_nSelected = 1;
    // A selected entry with no text does not fall back to entry 0.
    EXPECT_NE(GetMyHeader(m_doc, 1).Find(L"<TD STYLE='width:98%;text-align:left;'></TD>"), -1);
    EXPECT_NE(GetMyFooter(m_doc, 3).Find(L"font-family:Arial;font-size:9.0pt;"), -1);
    EXPECT_NE(GetMyFooter(m_doc, 3).Find(L"bottom:0.314960in;"), -1);
}

TEST_F(PrintedPageTest, AnIncompletePageSetupPrintsOnA4WithDefaultMargins) {
    // Fewer than six entries: the missing ones have no text and the default style.
    CRaz* setup = m_doc.m_body.m_shellPage.GetRaz(0);
    while (setup->GetParCount() > 1) setup->m_entries.pop_back();
    Texts(Entry(0), L"Шапка", L"", L"");
    EXPECT_NE(GetMyHeader(m_doc, 2).Find(L">Шапка<"), -1);
    // Entry 1 went with the removed ones, so the footer size is the default 8 pt and not the 9 pt
    // of the fixture.
    EXPECT_NE(GetMyFooter(m_doc, 2).Find(L"font-family:Arial;font-size:8.0pt;"), -1);
    EXPECT_NE(GetMyFooter(m_doc, 2).Find(L"<TD STYLE='width:98%;text-align:left;'></TD>"), -1);

    // A size of 0 and margins of 0.
    PageSetup(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(GetPageParam(m_doc, 1), CString(L"8.267700in"));
    EXPECT_EQ(GetPageParam(m_doc, 2), CString(L"11.692890in"));
    // A zero margin is read as 19 mm, and 19 × 0.03937 = 0.748030.
    EXPECT_EQ(GetPageParam(m_doc, 3), CString(L"0.748030in"));

    // No page setup section at all.
    m_doc.m_body.m_shellPage.RemoveAll();
    const PrintedPageSize size = PrintedPageSizeOf(m_doc);
    EXPECT_EQ(size.width, 210);
    EXPECT_EQ(size.height, 297);
    EXPECT_EQ(size.left, 19);
    EXPECT_NE(GetMyHeader(m_doc, 1).Find(L"myheaderi1"), -1);
    EXPECT_NE(GetMyFooter(m_doc, 1).Find(L"myfooteri1"), -1);

    // Margins that leave no room for text.
    PageSetup(210, 297, 150, 100, 20, 20);
    // Left and right add up to 250 mm on a 210 mm page, so the left margin returns to 19.
    EXPECT_EQ(PrintedPageSizeOf(m_doc).left, 19);
}

}  // namespace
