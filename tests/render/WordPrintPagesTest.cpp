// The Word page and the print page.
#include "RenderTestSupport.h"

#include <cmath>

namespace {

// Gives a test one section before its body runs, so paragraphs can go straight into m_section; a
// test that needs further sections adds its own.
class WordPrintPagesTest : public RenderFixture {
protected:
    WordPrintPagesTest() { m_section = AddSection(); }
    CRaz* m_section = nullptr;
};

// Both breaks are counted as exact text, so a changed quote, space or attribute order in the
// output drops the count to 0. The Word page breaks before what follows and puts a space entity
// ahead of the tag; the print page breaks after.
const wchar_t kWordBreak[] = L"&nbsp;<br style='page-break-before:always;clear:both;'/>";
const wchar_t kPrintedBreak[] = L"<br style='page-break-after:always;'/>";

// The width is a double so that a case can hold a fraction, a negative number or NaN; the other
// measures are whole. The margins stand here as left, right, top, bottom, but the rule lists them
// in CSS order: 30, 15, 20, 20 becomes 20mm 15mm 20mm 30mm.
struct PageRuleCase {
    double width;
    WORD height, left, right, top, bottom;
    const wchar_t* rule;
    const wchar_t* orientation;
};

TEST_F(WordPrintPagesTest, PageRuleForPortraitAndLandscape) {
    // A zero margin becomes 19mm, one side at a time. A fraction of the width is cut (148.9 gives
    // 148), and sizes as small as 9 or 9.5 give way to the A4 measure. Orientation follows the
    // corrected size: 9.5 by 200 turns into 210 by 200 and is landscape. A square page counts as
    // portrait.
    const PageRuleCase cases[] = {
        {210, 297, 30, 15, 20, 20, L"size:210mm 297mm; margin:20mm 15mm 20mm 30mm;", L"portrait"},
        {0, 0, 0, 0, 0, 0, L"size:210mm 297mm; margin:19mm 19mm 19mm 19mm;", L"portrait"},
        {297, 210, 20, 10, 15, 12, L"size:297mm 210mm; margin:15mm 10mm 12mm 20mm;", L"landscape"},
        {250, 250, 1, 1, 1, 1, L"size:250mm 250mm; margin:1mm 1mm 1mm 1mm;", L"portrait"},
        {148.9, 9, 0, 1, 0, 1, L"size:148mm 297mm; margin:19mm 1mm 1mm 19mm;", L"portrait"},
        {9.5, 200, 5, 5, 5, 5, L"size:210mm 200mm; margin:5mm 5mm 5mm 5mm;", L"landscape"},
        // A damaged page setup: a width no page has gives the A4 width.
        {std::nan(""), 297, 0, 0, 0, 0, L"size:210mm 297mm; margin:19mm 19mm 19mm 19mm;", L"portrait"},
        {1e300, 297, 0, 0, 0, 0, L"size:210mm 297mm; margin:19mm 19mm 19mm 19mm;", L"portrait"},
        {-1e10, 297, 0, 0, 0, 0, L"size:210mm 297mm; margin:19mm 19mm 19mm 19mm;", L"portrait"},
    };
    for (const PageRuleCase& c : cases) {
        PageSetup(c.width, c.height, c.left, c.right, c.top, c.bottom);
        const CString word = GetWordHtml(m_doc);
        // One search covers the whole stretch from the style tag to the Section1 division, so the
        // rule must stand in both the named and the plain @page block, and the tabs are part of
        // the match.
        EXPECT_NE(word.Find(L"<style> \t\t\t\t\t@page Section1 {" + CString(c.rule) +
                            L"mso-header-margin:0mm; \t\t\t\t\tmso-footer-margin:0mm; mso-paper-source:0; "
                            L"mso-page-orientation: " +
                            c.orientation +
                            L";} \t\t\t\t\tdiv.Section1 {page:Section1;} @page {" + c.rule +
                            L"} \t\t\t\t\t</style>\t\t\t\t\t</head> "
                            L"\t\t\t\t\t<body><div class=Section1>"),
                  -1)
            << c.rule;
    }
}

TEST_F(WordPrintPagesTest, WordPageFrame) {
    A4();
    AddParagraph(m_section, L"Договор");
    const CString word = GetWordHtml(m_doc);
    const CString head =
        L"<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" \t\t\t\txmlns:w=\"urn:schemas-microsoft-com:office:word\" "
        L"\t\t\t\txmlns=\"http://www.w3.org/TR/REC-html40\"> \t\t\t\t<head>\t\t\t\t<meta http-equiv=Content-Type "
        L"content=\"text/html; charset=utf-8\">\t\t\t\t<meta name=ProgId content=Word.Document>";
    EXPECT_EQ(word.Left(head.GetLength()), head);
    EXPECT_NE(word.Find(L"<w:BrowserLevel>MicrosoftInternetExplorer4</w:BrowserLevel>\t\t\t\t\t</w:WordDocument>"
                        L"\t\t\t\t</xml>\t\t\t\t<![endif]--><style>"),
              -1);
    // The expected tail is 6 + 7 + 7 = 20 characters long, the count passed to Right.
    EXPECT_EQ(word.Right(20), CString(L"</DIV></body></html>")) << "the Section1 division stays open";
}

// LibreOffice's Writer/Web, where it opens a Word page whose type it detects
// itself, paints a one-page document from page 2 without its first line
// unless the body starts with a table: a text document's page starts with an
// empty table one point high, a spreadsheet's (opened in Calc) does not.
TEST_F(WordPrintPagesTest, ATextDocumentsWordPageStartsWithAnEmptyTable) {
    A4();
    AddParagraph(m_section, L"АКТ<br>сдачи-приёмки");
    for (const int kind : {0, 3, 4, 6}) {
        m_doc.m_nDocKind = static_cast<WORD>(kind);
        const CString word = GetWordHtml(m_doc);
        const int body = word.Find(L"<body><div class=Section1>");
        // The offset below is taken from this position, so the test stops here if the body tag is
        // not found.
        ASSERT_NE(body, -1);
        // The marker searched for above is 26 characters long (6 for the body tag, 20 for the
        // division), so rest begins with the first character inside the division.
        const CString rest = word.Mid(body + 26);
        EXPECT_EQ(rest.Left(7), CString(L"<table ")) << kind;
        EXPECT_NE(rest.Find(L"height:1pt;mso-height-rule:exactly;"), -1);
        EXPECT_LT(rest.Find(L"</table>"), rest.Find(L"АКТ")) << "the table holds no text";
    }
    // The search includes the opening division, so a table further down the page does not fail
    // these kinds.
    for (const int kind : {2, 5}) {
        m_doc.m_nDocKind = static_cast<WORD>(kind);
        const CString word = GetWordHtml(m_doc);
        EXPECT_EQ(word.Find(L"<body><div class=Section1><table"), -1) << kind;
    }
}

TEST_F(WordPrintPagesTest, PageBreaksInWordAndPrintPages) {
    A4();
    // The mark {%} at the end of a paragraph asks for a page break. Two of the three paragraphs
    // carry it, hence two breaks in either page, and the internal kPrintPageBreak must be gone
    // from both.
    AddParagraph(m_section, L"Первая{%}");
    AddParagraph(m_section, L"Вторая{%}");
    AddParagraph(m_section, L"Третья");
    const CString word = GetWordHtml(m_doc);
    EXPECT_EQ(Count(word, kWordBreak), 2);
    EXPECT_EQ(word.Find(kPrintPageBreak), -1);
    EXPECT_EQ(word.Find(L"<table BORDER=0"), -1);
    // Read before GetPrintHtml runs, so the flag can only come from the Word build.
    EXPECT_EQ(m_doc.m_build.m_bPrintLayout, 1) << "the Word build is built in the print layout";

    const CString print = GetPrintHtml(m_doc);
    EXPECT_EQ(Count(print, kPrintedBreak), 2);
    EXPECT_EQ(print.Find(kPrintPageBreak), -1);
}

TEST_F(WordPrintPagesTest, WordPageCountsFromOneAndKeepsVariables) {
    A4();
    AddParagraph(m_section, L"Статья", 1);
    AddParagraph(m_section, L"Статья", 1);
    // A leftover count must not reach the page: the build has to start again, so that the two
    // paragraphs are numbered 1 and 2 and do not go on from 9.
    m_doc.m_build.m_nCountLevel1 = 9;
    m_doc.m_body.m_parVariables.AddPun()->m_strName = L"остаток";
    const CString word = GetWordHtml(m_doc);
    EXPECT_NE(word.Find(L"1.&nbsp;Статья"), -1);
    EXPECT_NE(word.Find(L"2.&nbsp;Статья"), -1);
    // The variable put in before the build is still there and the build has added none.
    EXPECT_EQ(m_doc.m_body.m_parVariables.GetPunCount(), 1);
}

TEST_F(WordPrintPagesTest, SectionsOfTheWordPage) {
    A4();
    m_doc.m_nDocKind = 2;
    // The two sections differ in the last argument and the text: with 0 the header stays off the
    // page, with 1 it is shown. The search minds letter case, so the capital В of the second text
    // cannot match inside the first.
    AddSection(2, 0)->m_header.m_strValue = L"Не включён";
    AddSection(2, 1)->m_header.m_strValue = L"Включён";
    AddParagraph(m_section, L"Текст", 0, 1);
    const CString word = GetWordHtml(m_doc);
    EXPECT_EQ(word.Find(L"Не включён"), -1);
    EXPECT_NE(word.Find(L"Включён"), -1);
    EXPECT_NE(word.Find(L"Текст"), -1);
}

TEST_F(WordPrintPagesTest, PrintPageLosesScreenColoursLinksAndScript) {
    A4();
    m_doc.m_body.m_shellPage.m_header.m_nParam6 = 1;
    // Dark blue text colours turn black, and pale colours turn white whether written as a number
    // or a name, even in color:aliceblue. The script goes with its content, which leaves the
    // division and the link side by side in the expected text.
    AddParagraph(m_section,
                 L"<SPAN STYLE='color:#0000BD'>синий</SPAN> <font style='color:#00007D'>тёмный</font> "
                 L"<td bgcolor=floralwhite style='background:#9ACFBB;border-color:#EEEEEE;color:aliceblue;'>"
                 L"<div class=x bgcolor=lightsteelblue></div><SCRIPT> window.external.RunMasterOnLoad() </SCRIPT>"
                 L"<a href='x'>ссылка</a>");
    const CString print = GetPrintHtml(m_doc);
    EXPECT_NE(print.Find(L"<SPAN STYLE='color:#000000'>синий</SPAN> <font style='color:#000000'>тёмный</font> "
                         L"<td bgcolor=white style='background:#FFFFFF;border-color:#FFFFFF;color:white;'>"
                         L"<div class=x bgcolor=white></div><a href='x'>ссылка</a>"),
              -1);
    // Upper-case anchors must be gone, while the lower-case link typed in the paragraph stays, the
    // same distinction that StripAnchors makes.
    EXPECT_EQ(print.Find(L"<A "), -1);
    EXPECT_EQ(print.Find(L"</A>"), -1);
    EXPECT_EQ(print.Find(L"RunMasterOnLoad"), -1);
    EXPECT_NE(print.Find(L"<TABLE BORDER=0 CELLPADDING=2 CELLSPACING=0 STYLE="), -1);
    EXPECT_NE(print.Find(L"cursor:default;"), -1);
}

TEST_F(WordPrintPagesTest, HandEditedPrintPageIsKeptInDisplayModeTwo) {
    A4();
    m_doc.m_body.m_shellPage.m_header.m_nParam6 = 2;
    m_doc.m_body.m_shellInterview.AddRaz()->AddPar()->m_header.m_strName = L"Покупатель";
    // Held by reference, so the assignment further down changes the same answer that the first
    // page was built from.
    CPun& answer = m_doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header;
    answer.m_strValue = L"ООО Ромашка";
    // The placeholder is in lower case and the question's name has a capital; they still have to
    // meet.
    AddParagraph(m_section, L"Покупатель: {покупатель}{%}");
    AddParagraph(m_section, L"Конец");
    const CString first = GetPrintHtml(m_doc);
    EXPECT_NE(first.Find(L"ООО Ромашка"), -1);
    EXPECT_EQ(Count(first, kPrintedBreak), 1);
    // The stored page holds kPrintPageBreak where the returned page holds kPrintedBreak, so the
    // break is converted on the way out and the store keeps the internal form.
    const CString& stored = m_doc.m_body.m_shellText.m_header.m_strExtra;
    EXPECT_EQ(Count(stored, kPrintPageBreak), 1) << "the stored page keeps its page-break paragraphs";

    answer.m_strValue = L"ООО Лютик";
    // In mode 2 the second call must give the first page back whole, with the old answer in it.
    // Mode 0, set below, builds afresh and picks up the new one.
    EXPECT_EQ(GetPrintHtml(m_doc), first);

    m_doc.m_body.m_shellPage.m_header.m_nParam6 = 0;
    EXPECT_NE(GetPrintHtml(m_doc).Find(L"ООО Лютик"), -1);
}

// A sum that holds no figure shows as typed and in red in the figure's place
// and in its words' place, on the screen, in print and in the Word page alike.
TEST_F(WordPrintPagesTest, ASumWithoutAFigureShowsInRedOnEveryPage) {
    A4();
    CPar* question = m_doc.m_body.m_shellInterview.AddRaz()->AddPar();
    question->m_header.m_strName = L"Цена";
    // The second dot keeps this from being a figure. The angle brackets check that the typed text
    // is escaped: it must show as &lt;руб&gt; and not become a tag.
    question->m_header.m_strValue = L"1.234.56 <руб>";
    AddParagraph(m_section, L"Цена: {ВАЛЮТА:цена} ({ВАЛЮТАПРОПИСЬЮ:цена}).");
    const wchar_t kShown[] =
        L"Цена: <FONT COLOR=red>1.234.56 &lt;руб&gt;</FONT> (<FONT COLOR=red>1.234.56 &lt;руб&gt;</FONT>).";
    EXPECT_NE(Screen().Find(kShown), -1);
    EXPECT_NE(GetPrintHtml(m_doc).Find(kShown), -1);
    EXPECT_NE(GetWordHtml(m_doc).Find(kShown), -1);
}

TEST_F(WordPrintPagesTest, StripAnchors) {
    // An opening tag vanishes, but a closing one leaves a space, hence the two spaces before the
    // 1. An opening tag without its end takes the rest of the text along. Lower-case tags stay,
    // and so does AB, because the A must be the whole tag name.
    const struct {
        const wchar_t *text, *stripped;
    } cases[] = {
        {L"<A HREF='x'>Раздел</A> 1", L"Раздел  1"},
        {L"<a href='x'>раздел</a>", L"<a href='x'>раздел</a>"},
        {L"до <A onClick='f()';>x</A> и <A onClick='f()';>y</A>", L"до x  и y "},
        {L"начало <A без конца", L"начало "},
        {L"<AB>текст</A>", L"<AB>текст "},
    };
    for (const auto& c : cases) {
        CString text = c.text;
        // StripAnchors works on its argument and also returns the result, so both are compared.
        EXPECT_EQ(StripAnchors(text), CString(c.stripped));
        EXPECT_EQ(text, CString(c.stripped));
    }
}

} // namespace
