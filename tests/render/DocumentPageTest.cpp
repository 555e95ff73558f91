// The document page: what every build resets and writes, the head and frame
// of both layouts, and the page sheet.
#include "RenderTestSupport.h"

#include "platform/Chars.h"

namespace {

// Adds nothing to RenderFixture; it only names the test group. GoogleTest builds a new fixture for
// each test, so m_doc starts afresh there, but builds within one test share it, and several tests
// rely on that to see what a second build resets.
class DocumentPageTest : public RenderFixture {};

// One page setup and the six texts a build must derive from it. The width is a double because one
// case uses 210.5, while the height and margins are whole numbers. The rows are filled by
// position, so the order of the fields matters.
struct GeometryCase {
    double width;
    WORD height, left, right, top, bottom;
    const wchar_t *textWidth, *textHeight, *marginLeft, *marginRight, *marginTop, *marginBottom;
};

// Text width is the page width less the left and right margins: 210 - 30 - 15 = 165. Text height
// is the page height less top and bottom: 297 - 20 - 20 = 257. The right margin text is one
// millimetre less than the margin set, so 15 gives 14 and 0 gives -1. The last case also shows
// that zero margins stay zero when a width is set.
TEST_F(DocumentPageTest, GeometryTextsFromThePageSetup) {
    const GeometryCase cases[] = {
        {210, 297, 30, 15, 20, 20, L"165.000000mm", L"257.000000mm", L"30.000000mm", L"14.000000mm", L"20.000000mm",
         L"20.000000mm"},
        {297, 210, 19, 19, 10, 19, L"259.000000mm", L"181.000000mm", L"19.000000mm", L"18.000000mm", L"10.000000mm",
         L"19.000000mm"},
        {210.5, 297, 0, 0, 0, 0, L"210.500000mm", L"297.000000mm", L"0.000000mm", L"-1.000000mm", L"0.000000mm",
         L"0.000000mm"},
    };
    AddSection();
    for (const GeometryCase& c : cases) {
        PageSetup(c.width, c.height, c.left, c.right, c.top, c.bottom);
        Screen();
        EXPECT_EQ(m_doc.m_build.m_strTextWidth, CString(c.textWidth));
        EXPECT_EQ(m_doc.m_build.m_strTextHeight, CString(c.textHeight));
        EXPECT_EQ(m_doc.m_build.m_strMarginLeft, CString(c.marginLeft));
        EXPECT_EQ(m_doc.m_build.m_strMarginRight, CString(c.marginRight));
        EXPECT_EQ(m_doc.m_build.m_strMarginTop, CString(c.marginTop));
        EXPECT_EQ(m_doc.m_build.m_strMarginBottom, CString(c.marginBottom));
    }
}

TEST_F(DocumentPageTest, UnsetWidthGivesA4DefaultsAndStoresThem) {
    // The reference is kept because the build writes the defaults back into this same record,
    // where the checks below read them. The zero width is what makes the build replace the other
    // zeros too.
    CPun& setup = PageSetup(0, 0, 0, 0, 0, 0);
    CRaz* section0 = m_doc.m_body.m_shellPage.GetRaz(0);
    section0->AddPar();
    section0->AddPar();
    // A third paragraph, beyond the header and footer entries, shows that the font defaults go
    // into the first two only.
    section0->AddPar();
    Screen();
    EXPECT_EQ(setup.m_dParam1, 210);
    EXPECT_EQ(setup.m_nParam1, 297);
    EXPECT_EQ(setup.m_nParam6, 19);
    EXPECT_EQ(setup.m_nParam4, 19);
    EXPECT_EQ(setup.m_nParam5, 10);
    EXPECT_EQ(setup.m_nParam3, 19);
    // The defaults feed the same sums as set values do: 210 - 19 - 19 = 172 across, and 297 - 10 -
    // 19 = 268 down.
    EXPECT_EQ(m_doc.m_build.m_strTextWidth, CString(L"172.000000mm"));
    EXPECT_EQ(m_doc.m_build.m_strTextHeight, CString(L"268.000000mm"));
    const CPun& header = section0->GetPar(0)->m_header;
    const CPun& footer = section0->GetPar(1)->m_header;
    EXPECT_EQ(header.m_strCaption, CString(L"Arial"));
    EXPECT_EQ(header.m_nParam1, 8);
    EXPECT_EQ(header.m_nParam5, 2);
    EXPECT_EQ(footer.m_strCaption, CString(L"Arial"));
    EXPECT_EQ(footer.m_nParam1, 8);
    EXPECT_EQ(footer.m_nParam5, 12);
    EXPECT_TRUE(section0->GetPar(2)->m_header.m_strCaption.IsEmpty());
}

// A page setup without its header and footer entries gets them with the
// defaults instead of the defaults being written nowhere.
TEST_F(DocumentPageTest, PageSetupWithoutEntriesGetsTheHeaderAndFooterDefaults) {
    // Runs with no entry and then with one, so the build has to add both the header and the
    // footer, or the footer alone.
    for (int entries = 0; entries < 2; ++entries) {
        m_doc.m_body.m_shellPage.RemoveAll();
        PageSetup(0, 0, 0, 0, 0, 0);
        CRaz* section0 = m_doc.m_body.m_shellPage.GetRaz(0);
        for (int i = 0; i < entries; ++i) section0->AddPar();
        const CString html = Screen();
        EXPECT_NE(html.Find(L"172.000000mm"), -1);
        // An ASSERT and not an EXPECT, since the next lines dereference both entries and must not
        // run when one is absent.
        ASSERT_EQ(section0->GetParCount(), 2);
        EXPECT_EQ(section0->GetPar(0)->m_header.m_nParam5, 2);
        EXPECT_EQ(section0->GetPar(1)->m_header.m_nParam5, 12);
    }
}

// A variable's name is the prefix "диалог" plus the page name in lower case, with outer spaces
// dropped and each inner run of spaces turned into one "|". Its value is "вкл" for the open page
// and empty for the others.
TEST_F(DocumentPageTest, PageStateVariablesOnePerInterviewPage) {
    A4();
    const wchar_t* names[] = {L"Стороны договора", L"  Общие   сведения ", L"Товар"};
    for (const wchar_t* name : names) m_doc.m_body.m_shellInterview.AddRaz()->m_header.m_strName = name;
    // Pages count from 1 here and variables from 0, so open page 2 is the variable at index 1.
    m_doc.m_nCurPage = 2;
    Screen();
    // A reference into the document, not a copy, so the count read after the second build below is
    // the new one.
    const CPar& variables = m_doc.m_body.m_parVariables;
    ASSERT_EQ(variables.GetPunCount(), 3);
    EXPECT_EQ(variables.GetPun(0)->m_strName, CString(L"диалогстороны|договора"));
    EXPECT_EQ(variables.GetPun(1)->m_strName, CString(L"диалогобщие|сведения"));
    EXPECT_EQ(variables.GetPun(2)->m_strName, CString(L"диалогтовар"));
    EXPECT_EQ(variables.GetPun(0)->m_strValue, CString());
    EXPECT_EQ(variables.GetPun(1)->m_strValue, CString(L"вкл"));
    EXPECT_EQ(variables.GetPun(2)->m_strValue, CString());

    // The document on screen: the variables of the last build are gone and none is made.
    m_doc.m_nCurPage = 0;
    Screen();
    EXPECT_EQ(variables.GetPunCount(), 0);
}

// The page variables must exist before the template text is expanded. With page 2 open the field
// becomes "вкл"; with page 1 open the variable is still defined but empty, so only the brackets
// remain.
TEST_F(DocumentPageTest, TemplateSeesWhichPageIsOpen) {
    A4();
    m_doc.m_body.m_shellInterview.AddRaz()->m_header.m_strName = L"Стороны";
    m_doc.m_body.m_shellInterview.AddRaz()->m_header.m_strName = L"Оплата";
    AddParagraph(AddSection(), L"[{диалогоплата}]");
    m_doc.m_nCurPage = 2;
    EXPECT_NE(Screen().Find(L"[вкл]"), -1);
    m_doc.m_nCurPage = 1;
    EXPECT_NE(Screen().Find(L"[]"), -1);
}

// The build itself stores the shortened title back in the document. Only the all-lower and
// all-upper spellings of the extension are cut; the mixed-case one stays in the title.
TEST_F(DocumentPageTest, TitleLosesTheFileExtensionInLowerOrUpperCase) {
    A4();
    const struct {
        const wchar_t *title, *expected;
    } cases[] = {
        {L"Договор.ordv", L"Договор"},
        {L"Договор.ORDV", L"Договор"},
        {L"Договор.Ordv", L"Договор.Ordv"},
        {L"Договор", L"Договор"},
    };
    for (const auto& c : cases) {
        m_doc.SetTitle(c.title);
        Screen();
        EXPECT_EQ(m_doc.GetTitle(), CString(c.expected));
    }
}

TEST_F(DocumentPageTest, DocumentsWithoutPageSetupOrNotTemplates) {
    EXPECT_EQ(Screen(), CString(L"Empty Document"));
    EXPECT_EQ(Print(), CString(L"Empty Document"));

    // With a page setup in place, the empty-document answer no longer applies, so the flag set
    // next is what selects the search page.
    A4();
    m_doc.m_bNotTemplate = 1;
    // A build sets this counter to 0, so finding the 3 again at the end proves that none ran.
    m_doc.m_build.m_nCountChapter = 3;
    const CString search = Print();
    EXPECT_EQ(search.Find(L"<!DOCTYPE HTML PUBLIC"), 0);
    EXPECT_NE(search.Find(L"Поиск программы для работы с файлом OVT в Интернет:<br />"), -1);
    EXPECT_NE(search.Find(L"\" target=\"_blank\">Найти</a></div></BODY></HTML>"), -1);
    EXPECT_EQ(m_doc.m_build.m_nCountChapter, 3) << "the search page starts no build";
}

TEST_F(DocumentPageTest, BuildResetsCountersAndInteractiveFlag) {
    A4();
    // Values left as if by an earlier build. Were they not cleared first, the chapter below would
    // not be numbered 1 nor its clause 1.1.
    m_doc.m_build.m_nCountChapter = m_doc.m_build.m_nCountLevel1 = m_doc.m_build.m_nCountLevel2 = 5;
    m_doc.m_build.m_nCountLevel3 = m_doc.m_build.m_nCountItem = m_doc.m_build.m_nCountSubItem = 7;
    m_doc.m_bInteractive = 1;
    // Leftovers of a table cut off inside a cell. The pending closing text must be dropped as well
    // as the row and cell numbers, or it could end up in the next build's output.
    m_doc.m_build.m_tableState.m_nTableRow = 3;
    m_doc.m_build.m_tableState.m_nTableCell = 2;
    m_doc.m_build.m_tableState.m_strCellClose = L"</b>";
    CPar* paragraph = AddParagraph(AddSection(), L"Предмет договора", 1);
    AddClause(paragraph, L"Поставщик передаёт товар", 2);
    const CString html = Screen();
    EXPECT_NE(html.Find(L"1.&nbsp;Предмет договора"), -1);
    EXPECT_NE(html.Find(L"1.1.&nbsp;Поставщик"), -1);
    EXPECT_EQ(html.Find(L"cursor:hand;"), -1);
    EXPECT_EQ(m_doc.m_bInteractive, 0);
    // The build has just numbered a chapter and a clause, yet the counters read 0: its numbering
    // does not stay in the document afterwards.
    EXPECT_EQ(m_doc.m_build.m_nCountChapter, 0);
    EXPECT_EQ(m_doc.m_build.m_nCountSubItem, 0);
    EXPECT_EQ(m_doc.m_build.m_tableState.m_nTableRow, 0);
    EXPECT_EQ(m_doc.m_build.m_tableState.m_nTableCell, 0);
    EXPECT_TRUE(m_doc.m_build.m_tableState.m_strCellClose.IsEmpty());
}

// Every build begins with its own state: the BLOCK span has the default
// cursor whatever an earlier build of the document left.
TEST_F(DocumentPageTest, EveryBuildBeginsWithTheDefaultCursor) {
    A4();
    // The number after the colon becomes the width of the span in percent.
    AddParagraph(AddSection(), L"{БЛОК:50}Подпись");
    m_doc.m_build.m_options.bHandCursor = 1;
    EXPECT_NE(Screen().Find(L"<SPAN STYLE='cursor:default;vertical-align:top;width:50%;'>"), -1);
    EXPECT_EQ(m_doc.m_build.m_options.bHandCursor, 0);
}

TEST_F(DocumentPageTest, ScreenPageFrame) {
    A4();
    AddParagraph(AddSection(), L"Текст");
    const CString html = Screen();
    const CString head =
        L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD><META http-equiv=Content-Type "
        L"content=\"text/html; charset=utf-8\"><TITLE></TITLE><STYLE type=\"text/css\"> BODY {vertical-align:top; "
        L"background-color: #B0B7C9;unselectable:on;} TD { vertical-align:top; empty-cells: show;} </STYLE> "
        L"<!--ARCHIVE=none--></HEAD>\n\n<script> function returnFalse(e){  return false;}";
    // Comparing the leftmost part, not searching, also proves that nothing is written before the
    // doctype. The end of the page is checked the same way from the right.
    EXPECT_EQ(html.Left(head.GetLength()), head);
    EXPECT_NE(html.Find(L"function mouseUp(e){  removeHandler(document,'selectstart',returnFalse,false);}</script>"
                        L"<BODY onmousedown=\"mouseDown(this)\" onmouseup=\"mouseUp(this)\"> <table BORDER=0"),
              -1);
    const CString end = L"<td></td></tr></tbody></table></BODY></HTML>";
    EXPECT_EQ(html.Right(end.GetLength()), end);
    EXPECT_EQ(m_doc.m_build.m_bPrintLayout, 0);
}

TEST_F(DocumentPageTest, PrintLayoutFrameNamesTheBaseFont) {
    A4();
    CPar* paragraph = AddParagraph(AddSection(), L"Заголовок");
    // The paragraph and its clause get different fonts so that the frame shows which one was used:
    // the clause's Georgia 11, not the heading's Arial 14.
    SetFont(paragraph->m_header, L"Arial", 14);
    SetFont(*AddClause(paragraph, L"Текст"), L"Georgia", 11);
    const CString html = Print();
    EXPECT_NE(html.Find(L"</TITLE><STYLE type=\"text/css\"> TD { vertical-align:top; empty-cells: show;} </STYLE>"
                        L"</HEAD>\r\n\r\n<BODY><TABLE BORDER=0 CELLPADDING=2 CELLSPACING=0 STYLE='font-family:Georgia;"
                        L"font-size:11.0pt;width:170.000000mm;'><TBODY><TR><TD style=\"vertical-align:top;\">"),
              -1);
    // 40 is the exact length of the closing tags compared here; change the two together.
    EXPECT_EQ(html.Right(40), CString(L"</TD></TR></TBODY></TABLE></BODY></HTML>"));
    EXPECT_EQ(m_doc.m_build.m_bPrintLayout, 1);
}

// The base font comes from the first paragraph's own record when it has no
// clauses, and from the section when it has no paragraphs.
TEST_F(DocumentPageTest, BaseFontWithoutClausesOrParagraphs) {
    A4();
    CRaz* section = AddSection();
    m_doc.m_body.m_shellText.GetRaz(0)->m_header.m_nType = 1;
    EXPECT_NE(Print().Find(L"STYLE='font-family:Arial;font-size:10.0pt;width:170.000000mm;'>"), -1);
    EXPECT_EQ(m_doc.m_build.m_strFontSize, CString(L"10.0pt"));

    // The same document now gains a paragraph without clauses, and its own font takes over from
    // the section's Arial 10.
    SetFont(AddParagraph(section, L"Текст")->m_header, L"Verdana", 9);
    EXPECT_NE(Print().Find(L"STYLE='font-family:Verdana;font-size:9.0pt;width:170.000000mm;'>"), -1);

    m_doc.m_body.m_shellText.GetRaz(0)->m_header.m_nType = 2;
    m_doc.m_body.m_shellText.GetRaz(0)->m_header.m_nSelected = 0;
    EXPECT_NE(Print().Find(L"CELLSPACING=0 STYLE=;width:170.000000mm;'><TBODY>"), -1);
}

TEST_F(DocumentPageTest, PageSheetWithAndWithoutShadows) {
    A4();
    // Building the page first fills the geometry texts in m_doc.m_build. The sheet below shows
    // them: 20 for the left and top margins, 170 and 257 for the text area, and 19 for the right
    // margin of 20 less one.
    Screen();
    CDocumentRenderer modern(m_doc);
    // An empty colour gives a white sheet. The top ends inside an open cell, where the page's
    // content goes, and the bottom therefore begins by closing that cell.
    const CString top = modern.GetPageTopHtml(CString());
    EXPECT_EQ(top,
              CString(L"<table BORDER=0 CELLPADDING=0 CELLSPACING=0><tbody><tr STYLE='height:20.000000mm;'><td "
                      L"WIDTH='40%'></td><td BGCOLOR=white STYLE='text-indent:20.000000mm;border-top:1 solid "
                      L"#646464;border-left:1 solid #646464;'>&#160;</td><td BGCOLOR=white "
                      L"STYLE='text-indent:170.000000mm;border-top:1 solid #646464;'>&#160;</td><td BGCOLOR=white "
                      L"STYLE='text-indent:19.000000mm;border-top:1 solid #646464;border-right:1 solid "
                      L"#646464;'>&#160;</td><td style='text-indent:-3px;border-top:4 solid "
                      L"#A4C3EB;filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr=#83858B, "
                      L"endColorStr=#A4C3EB, gradientType=1);'>&#160;</td><td WIDTH=40%></td></tr><tr "
                      L"STYLE='height:257.000000mm;'><td></td><td BGCOLOR=white STYLE='border-left:1 solid "
                      L"#646464;'>&#160;</td><td BGCOLOR=white STYLE='vertical-align:top;'>"));
    // A named colour replaces white in the paper cells.
    const CString bottom = modern.GetPageBottomHtml(L"floralwhite");
    EXPECT_EQ(bottom.Find(L"</td><td BGCOLOR=floralwhite STYLE='border-right:1 solid #646464;'>&#160;</td><td STYLE="), 0);
    EXPECT_EQ(Count(bottom, L"gradientType=0"), 3);
    EXPECT_EQ(Count(bottom, L"startColorStr=#A8AAB2"), 1);
    EXPECT_EQ(Count(bottom, L"Gradient("), 6);
    // A break closes one sheet, leaves a 12-pixel gap and opens the next. It equals the separate
    // pieces only when they are given the same colour, which is why the empty one is used
    // throughout.
    EXPECT_EQ(modern.GetPageBreakHtml(CString()),
              modern.GetPageBottomHtml(CString()) +
                  L"<table width='100%'><tr style='height:12px;'><td style='font-size:2pt;'>&nbsp;</td></tr></table>" +
                  top);

    RenderOptions oldBrowser;
    oldBrowser.bModernIE = FALSE;
    CDocumentRenderer old(m_doc, oldBrowser);
    EXPECT_EQ(old.GetPageTopHtml(CString()).Find(L"Gradient"), -1);
    // The shadow cell is emptied but not removed, so the row keeps its six columns and still lines
    // up with the others.
    EXPECT_NE(old.GetPageTopHtml(CString()).Find(L"#646464;'>&#160;</td><td></td><td WIDTH=40%></td>"), -1);
    const CString oldBottom = old.GetPageBottomHtml(CString());
    // Only the corner cell of the bottom-margin row keeps its gradient.
    EXPECT_EQ(Count(oldBottom, L"Gradient("), 1);
    EXPECT_NE(oldBottom.Find(L"<tr STYLE='height:2px;'><td></td><td></td><td></td><td></td><td></td><td></td></tr>"),
              -1);
    EXPECT_EQ(oldBottom.Find(L"</td><td BGCOLOR=white STYLE='border-right:1 solid #646464;'>&#160;</td><td></td></tr>"),
              0);
}

} // namespace
