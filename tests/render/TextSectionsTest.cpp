// Text sections and block sections: which blocks show, their numbers, links
// and page breaks, and the repair of table fragments.
#include "RenderTestSupport.h"

namespace {

class TextSectionsTest : public RenderFixture {
protected:
    TextSectionsTest() {
        A4();
        m_section = AddSection();
    }
    CRaz* m_section = nullptr;
};

TEST_F(TextSectionsTest, ExcludedParagraphTakesItsClausesAlong) {
    CPar* excluded = AddParagraph(m_section, L"Исключённый", 1, 0);
    AddClause(excluded, L"Его пункт", 2);
    AddParagraph(m_section, L"Первый", 1);
    const CString html = Screen();
    EXPECT_EQ(html.Find(L"Исключённый"), -1);
    EXPECT_EQ(html.Find(L"Его пункт"), -1);
    EXPECT_NE(html.Find(L"1.&nbsp;Первый"), -1);
}

TEST_F(TextSectionsTest, InvisibleBlockTakesNoNumber) {
    AddParagraph(m_section, L"<b> &nbsp;</b>", 1);
    AddClause(AddParagraph(m_section, L"{Пусто}", 1), L"\r\n<p> </p>", 2);
    AddParagraph(m_section, L"Видимый", 1);
    const CString html = Screen();
    EXPECT_NE(html.Find(L"1.&nbsp;Видимый"), -1);
    EXPECT_EQ(Count(html, L"<DIV "), 1);
}

TEST_F(TextSectionsTest, VisibleHtml) {
    const struct {
        const wchar_t* text;
        bool visible;
    } cases[] = {
        {L"", false},
        {L"<b> &nbsp;</b>", false},
        {L" \r\n<p></p>&nbsp;&NBSP;", false},
        {L"\t", true},
        {L"<img src='печать.png'>", true},
        {L"<IMG SRC=a.Gif>", true},
        {L"<p>а</p>", true},
        {L"&nbsp;x", true},
        {L"&amp;", true},
        {L"& nb\r\nsp;<br>", false}, // blanks and line ends inside "&nbsp;" are read past
        {L"&nbsp;<img src='a.png'>", true},
        {L"&&nbsp;", true},
        {L"&N&nbsp;BSP;", true}, // what is left after taking out "&nbsp;" is not taken out again
        // A tag runs to its first ">"; a ">" outside any tag shows nothing.
        {L"<a title='<b'> >\r\n</a>", false},
        {L"<a <b>x", true},
        {L"<b>>", false},
        {L"<b>&nbsp;<i", false},
        {L"<i>x<", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsVisibleHtml(c.text), c.visible) << CString(c.text).str().size();
}

TEST_F(TextSectionsTest, ClauseWithOnlyAnImageShows) {
    AddClause(AddParagraph(m_section, L""), L"<img src='stamp.png'>");
    EXPECT_NE(Screen().Find(L"<img src='stamp.png'>"), -1);
}

TEST_F(TextSectionsTest, BlockLayoutOnScreen) {
    AddParagraph(m_section, L"  Поставка", 1);
    const CString html = Screen();
    EXPECT_NE(html.Find(L"<DIV style='font-family:Times New Roman;cursor:default;margin-top:0.000000mm;text-align:left;'>"
                        L"<font face='Times New Roman'><font style='font-size: 12.0pt;'>1.&nbsp;Поставка"
                        L"</font></font></DIV>"),
              -1);
}

TEST_F(TextSectionsTest, PageBreakInEachLayout) {
    AddParagraph(m_section, L"Первая страница{%}");
    AddParagraph(m_section, L"{%}");  // invisible: its break is dropped
    AddParagraph(m_section, L"Вторая страница{%}");
    AddParagraph(m_section, L"Третья страница");

    const CString screen = Screen();
    CDocumentRenderer renderer(m_doc);
    const CString sheetBreak = renderer.GetPageBreakHtml(CString());
    EXPECT_EQ(Count(screen, sheetBreak), 2);
    EXPECT_NE(screen.Find(L"Первая страница</font></font></DIV>" + sheetBreak + L"<DIV "), -1);
    EXPECT_EQ(Count(screen, L"<table BORDER=0 CELLPADDING=0 CELLSPACING=0>"), 3);
    EXPECT_EQ(screen.Find(kPrintPageBreak), -1);

    const CString print = Print();
    EXPECT_EQ(Count(print, kPrintPageBreak), 2);
    EXPECT_NE(print.Find(CString(L"Вторая страница</font></font></DIV>") + kPrintPageBreak), -1);
    EXPECT_EQ(print.Find(L"<table BORDER=0"), -1);
    EXPECT_EQ(m_doc.m_build.m_bPageBreak, 0);
}

// Every page break of a build shows the sheet of that build: the margins of
// the page setup as they are when it is built, in each of two sections.
TEST_F(TextSectionsTest, PageBreaksFollowThePageSetupOfTheirBuild) {
    AddParagraph(m_section, L"Первая{%}");
    AddParagraph(m_section, L"Вторая{%}");
    AddParagraph(AddSection(), L"Третья{%}");
    for (const WORD top : {20, 35}) {
        PageSetup(210, 297, 20, 20, top, 20);
        const CString screen = Screen();
        CDocumentRenderer renderer(m_doc);
        const CString sheetBreak = renderer.GetPageBreakHtml(CString());
        EXPECT_NE(sheetBreak.Find(top == 20 ? L"'height:20.000000mm;'" : L"'height:35.000000mm;'"), -1) << top;
        EXPECT_EQ(Count(screen, sheetBreak), 3) << top;
    }
}

// A block whose number opens a row table stands in that table instead of a
// division, closed after its text; any other block stands in a division.
TEST_F(TextSectionsTest, BlocksInRowTablesOrDivisions) {
    const struct {
        WORD code, alignment, leftIndent;
        bool rowTable;
    } cases[] = {
        {1, 0, 10, true},     {1, 3, 10, true},     {1, 1, 10, false}, {1, 0, 0, false},
        {1001, 0, 0, true},   {1001, 2, 0, false},  {1000, 0, 5, true}, {1000, 0, 0, false},
        {0, 0, 5, true},      {0, 2, 5, false},     {113, 3, 4, true},
    };
    CPar* paragraph = AddParagraph(m_section, L"Текст абзаца");
    for (const auto& c : cases) {
        CPun& r = paragraph->m_header;
        r.m_nType = c.code;
        r.m_nParam4 = c.alignment;
        r.m_nParam6 = c.leftIndent;
        const CString html = Screen();
        const int text = html.Find(L"Текст абзаца");
        ASSERT_NE(text, -1) << c.code;
        const int table = html.Find(L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% ");
        const int division = html.Find(L"<DIV style=");
        EXPECT_EQ(table != -1 && table < text, c.rowTable) << c.code << " " << c.alignment << " " << c.leftIndent;
        EXPECT_EQ(division != -1 && division < text, !c.rowTable) << c.code << " " << c.alignment << " " << c.leftIndent;
        EXPECT_EQ(html.Find(c.rowTable ? L"Текст абзаца</font></font></TD></TR></TABLE>"
                                       : L"Текст абзаца</font></font></DIV>"),
                  text)
            << c.code;
    }
}

TEST_F(TextSectionsTest, LinksInDisplayModeOne) {
    m_doc.m_body.m_shellPage.m_header.m_nParam6 = 1;
    AddParagraph(m_section, L"Первый");
    AddParagraph(m_section, L"Второй");
    CPar* third = AddParagraph(m_section, L"Третий");
    AddClause(third, L"Первый пункт");
    AddClause(third, L"Второй пункт");
    const CString html = Screen();
    EXPECT_NE(html.Find(L"<A onClick='window.external.Bing(2, 0, 0)';>Третий</A></font></font></DIV>"), -1);
    EXPECT_NE(html.Find(L"<A onClick='window.external.Bing(2,1,1)';>Второй пункт</A>"), -1);
    EXPECT_EQ(Count(html, L"<A onClick="), 5);

    m_doc.m_body.m_shellPage.m_header.m_nParam6 = 0;
    EXPECT_EQ(Screen().Find(L"<A onClick="), -1);
}

TEST_F(TextSectionsTest, RenderPositionIsWrittenBeforeEachBlock) {
    AddParagraph(m_section, L"Абзац", 1);
    AddClause(m_section->GetPar(0), L"Пункт", 1004);
    AddClause(m_section->GetPar(0), L"Исключён", 2, 0);
    Screen();
    EXPECT_EQ(m_doc.m_build.m_nRenderSection, 0);
    EXPECT_EQ(m_doc.m_build.m_nRenderParagraph, 0);
    EXPECT_EQ(m_doc.m_build.m_nRenderItem, 0);
    EXPECT_EQ(m_doc.m_build.m_nRenderItemType, 1004);
}

struct RepairCase {
    const wchar_t* text;
    const wchar_t* repaired;
};

TEST_F(TextSectionsTest, RepairTableFragments) {
    const RepairCase cases[] = {
        {L"а</TD></TR></TABLE>б", L"аб"},
        {L"<TR><TD>x", L"<TABLE WIDTH=100%><TR><TD>x</TD></TR></TABLE>"},
        {L"<TABLE BORDER=1><TR><TD>x", L"<TABLE BORDER=1><TR><TD>x</TD></TR></TABLE>"},
        {L"<TABLE ><TR><TD>a</TD></TR></TABLE><TD>b",
         L"<TABLE ><TR><TD>a</TD></TR></TABLE><TABLE WIDTH=100%><TD>b</TD></TR></TABLE>"},
        {L"<TABLE ><TR><TD>a</TD></TR></TABLE>b</TD></TR></TABLE>c", L"<TABLE ><TR><TD>a</TD></TR></TABLE>bc"},
        {L"<TD>a</TD></TR></TABLE>", L"<TABLE WIDTH=100%><TD>a</TD></TR></TABLE>"},
        {L"a</TABLE>b", L"<TABLE WIDTH=100%><TR><TD>a</TABLE>b</TD></TR></TABLE>"},
        {L"a<TR>b</TABLE>", L"<TABLE WIDTH=100%>a<TR>b</TABLE></TD></TR></TABLE>"},
        {L"x<TABLE ><TR><TD>1<TABLE ><TR><TD>2",
         L"x<TABLE ><TR><TD>1</TD></TR></TABLE><TABLE ><TR><TD>2</TD></TR></TABLE>"},
        {L"простой текст", L"простой текст"},
        {L"<table><tr><td>малые", L"<table><tr><td>малые"},
        {L"TABLE WIDTH=5>", L"<TABLE WIDTH=5></TD></TR></TABLE>"}, // a table cut from its "<" in an earlier block
        {L"текст</TD></TR></TABLE>хвост", L"текстхвост"},
        // Whole tables stay as they are.
        {L"а<TABLE X><TR><TD>б</TD></TR></TABLE>в", L"а<TABLE X><TR><TD>б</TD></TR></TABLE>в"},
        {L"<TABLE X><TD>б</TD></TR></TABLE><TABLE Y><TR><TD>в</TD></TR></TABLE>",
         L"<TABLE X><TD>б</TD></TR></TABLE><TABLE Y><TR><TD>в</TD></TR></TABLE>"},
        {L"<TABLE X><TD>б</TD></TR></TABLE>в<TR>г",
         L"<TABLE X><TD>б</TD></TR></TABLE><TABLE WIDTH=100%>в<TR>г</TD></TR></TABLE>"},
    };
    for (const RepairCase& c : cases) EXPECT_EQ(RepairTableHtml(c.text), CString(c.repaired)) << CString(c.text).str().size();
}

// A text that a scan of its tags takes as it stands comes out as the repair
// worked through piece by piece gives it: every sequence of up to five table
// pieces, whole or broken, or tags put together from a "<", a "/" and a name.
TEST_F(TextSectionsTest, RepairScanAgreesWithTheFullRepair) {
    const wchar_t* const pieces[] = {L"<TABLE A>", L"</TD></TR></TABLE>", L"</TABLE>", L"<TR>", L"<TD>", L"x",
                                     L"TABLE ",    L"</TD>",              L"<T",       L"<",    L"/",    L"TD>"};
    constexpr int kPieces = static_cast<int>(std::size(pieces));
    int taken = 0;
    for (int length = 0; length <= 5; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i) combinations *= kPieces;
        for (int n = 0; n < combinations; ++n) {
            CString text;
            for (int i = 0, rest = n; i < length; ++i, rest /= kPieces) text += pieces[rest % kPieces];
            const CString repaired = RepairTableHtml(text);
            ASSERT_EQ(repaired, RepairTableHtmlInFull(text)) << text.GetString();
            if (repaired == text) ++taken;
        }
    }
    // Both ways of coming out are met.
    EXPECT_GT(taken, 1000);
}

TEST_F(TextSectionsTest, BlockSectionsByDocumentKind) {
    CRaz* block = AddSection(2, 1);
    block->m_header.m_strValue = L"Реквизиты сторон";
    CRaz* excluded = AddSection(3, 0);
    excluded->m_header.m_strValue = L"Не включён";

    m_doc.m_nDocKind = 4;
    EXPECT_EQ(Screen().Find(L"Реквизиты"), -1);

    m_doc.m_nDocKind = 2;
    const CString html = Screen();
    EXPECT_NE(html.Find(L"<DIV style='font-family:Arial;;cursor:default;margin-top:0.000000mm;text-align:left;'>"
                        L"<font face='Arial'><font style='font-size: 10.0pt;'><A onClick='window.external.Stand(1)';>"
                        L"Реквизиты сторон</A></font></font></DIV>"),
              -1);
    EXPECT_EQ(html.Find(L"Не включён"), -1);

    m_doc.m_nDocKind = 3;
    block->m_header.m_nParam6 = 8;
    block->m_header.m_strValue = L"Таблица<TR><TD>ячейка";
    const CString table = Screen();
    EXPECT_NE(table.Find(L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% style='font-family:Arial;"
                         L"margin-top:0.000000mm;'><TR><TD STYLE='width:8.008000mm;'>&nbsp;</TD>"),
              -1);
    EXPECT_NE(table.Find(L"10.0pt;'><TABLE WIDTH=100%>Таблица<TR><TD>ячейка</TD></TR></TABLE></font></font>"
                         L"</TD></TR></TABLE>"),
              -1);
    EXPECT_EQ(table.Find(L"Stand(1)"), -1);
}

// A section's HTML as its entry point gives it, one section at a time, is
// what the document page shows of that section.
TEST_F(TextSectionsTest, EachSectionAsItsEntryPointGivesIt) {
    AddParagraph(m_section, L"Предмет договора", 1);
    AddClause(AddParagraph(m_section, L"Цена", 1), L"Цена включает НДС.", 2);
    m_doc.m_nDocKind = 3;
    CRaz* block = AddSection(2, 1);
    block->m_header.m_strValue = L"Реквизиты сторон";
    // Before any build: the numbering starts afresh, as a build starts it.
    CDocumentRenderer renderer(m_doc);
    const CString text = renderer.GetTextSectionHtml(0);
    const CString other = renderer.GetOtherSectionHtml(1);
    const CString page = Screen();
    EXPECT_NE(text.Find(L"1.&nbsp;Предмет договора"), -1);
    EXPECT_NE(text.Find(L"Цена включает НДС."), -1);
    EXPECT_NE(other.Find(L"Реквизиты сторон"), -1);
    EXPECT_NE(page.Find(text + other), -1);
    // A block section shows only in the documents of its kinds.
    m_doc.m_nDocKind = 4;
    EXPECT_EQ(CDocumentRenderer(m_doc).GetOtherSectionHtml(1), CString());
}

TEST_F(TextSectionsTest, BlockSectionDropsEmptyHighlightsAndBreaks) {
    m_doc.m_nDocKind = 5;
    CRaz* block = AddSection(2, 1);
    block->m_header.m_strValue = L"<SPAN STYLE=color:#0000BD></SPAN>  Блок{%}";
    EXPECT_NE(Print().Find(CString(L"Блок</A></font></font></DIV>") + kPrintPageBreak), -1);
    block->m_header.m_strValue = L"<SPAN STYLE=color:#00007D></SPAN>{%}";
    const CString html = Print();
    EXPECT_EQ(html.Find(kPrintPageBreak), -1);
    EXPECT_EQ(m_doc.m_build.m_bPageBreak, 0);
}

} // namespace

namespace {

class OpenSpanTest : public RenderFixture {};

// A block command leaves its span open; the renderer closes it at the end of
// the block, with a trailing blank in a text block and without one in a block
// section.
TEST_F(OpenSpanTest, OpenSpanIsClosedAtTheEndOfTheBlock) {
    A4();
    m_doc.m_nDocKind = 2;
    AddParagraph(AddSection(), L"{БЛОК:50}Подпись");
    AddSection(2, 1)->m_header.m_strValue = L"{БЛОК:40}Печать";
    const CString html = Screen();
    EXPECT_NE(html.Find(L"Подпись</SPAN> </font></font></DIV>"), -1);
    EXPECT_NE(html.Find(L"Печать</SPAN></A></font></font></DIV>"), -1);
    EXPECT_EQ(m_doc.m_build.m_bSpanOpen, 0);
}

} // namespace
