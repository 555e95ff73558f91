// The sample contract printed to PDF and read back as a reader would: the
// sheets, their size and margins, the page breaks and every sheet's header
// and footer with its number and the number of sheets.
#include "print/DocumentPdf.h"
#include "print/PdfTools.h"
#include "print/PrintPlan.h"
#include "print/PrintSheets.h"
#include "render/PrintedPage.h"
#include "render/SupplyContractSample.h"

#include "print/PrintTestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace print_test;

// The document printed to PDF and kept in the tests' output under `name`; a
// PDF that could not be built fails the test with the builder's error.
void PrintToPdf(CKveldDoc& doc, const QString& name, QByteArray* pdf, QString* path) {
    QString error;
    *pdf = DocumentPdfBuilder::Build(doc, &error);
    // ASSERT_FALSE returns from this helper alone, and only a void function may use it. That is
    // why the results go out through pointers and the callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE, which stops them too.
    ASSERT_FALSE(pdf->isEmpty()) << error.toStdString();
    *path = Save(*pdf, name);
}

// The contract has three kinds of header or footer text: one for the first sheet, one for even
// sheets and one for the other odd sheets. Each sheet must show its own kind and neither of the
// other two.
TEST(DocumentPdfTest, TheSampleContractPrintsWithItsPaperMarginsHeadersAndFooters) {
    CKveldDoc doc;
    PrepareContract(doc);
    QByteArray pdf;
    QString path;
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(doc, QStringLiteral("supply-contract.pdf"), &pdf, &path));

    const int sheets = PdfPageCount(pdf);
    // Three sheets are the fewest that show every kind: sheet 1 is the first, sheet 2 is even and
    // sheet 3 is the first ordinary odd one.
    ASSERT_GE(sheets, 3);
    for (const QSizeF& size : PdfPageSizes(pdf)) {
        // 210 mm / 25.4 * 72 is about 595.3 points, and 297 mm about 841.9; one point of rounding
        // is allowed.
        EXPECT_NEAR(size.width(), 210 / 25.4 * 72, 1.0);  // A4 in points
        EXPECT_NEAR(size.height(), 297 / 25.4 * 72, 1.0);
    }
    const QString all = SheetText(path);
    EXPECT_TRUE(all.contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));
    for (int n = 1; n <= sheets; ++n) {
        const QString text = SheetText(path, n);
        // The total is taken from the PDF itself, so in a print of three sheets the second must
        // say "Лист 2 из 3".
        EXPECT_TRUE(text.contains(QStringLiteral("Лист %1 из %2").arg(n).arg(sheets))) << n;
        const bool first = n == 1, even = n % 2 == 0;
        EXPECT_EQ(text.contains(QStringLiteral("ПЕРВЫЙ ЛИСТ")), first) << n;
        EXPECT_EQ(text.contains(QStringLiteral("ЧЁТНЫЙ ЛИСТ")), even) << n;
        EXPECT_EQ(text.contains(QStringLiteral("экземпляр покупателя")), !first && !even) << n;
    }
}

// Measures the margins from the outside: pdftotext lists the box of every word on sheet 1 in
// points, and the smallest xMin and yMin are compared with the left and top margins of the page
// setup, which are in millimetres.
TEST(DocumentPdfTest, TheTextKeepsTheDocumentsMargins) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, 1);
    supply_contract::FillAnswers(doc, true);
    const PrintedPageSize paper = PrintedPageSizeOf(doc);
    QByteArray pdf;
    QString path;
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(doc, QStringLiteral("supply-contract-margins.pdf"), &pdf, &path));
    QProcess p;
    // With -bbox the tool writes one element for each word with its box, -f and -l limit it to
    // sheet 1, and the last "-" sends the result to standard output. The tool must be on the path.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
    // If no word is found, these starting values stay and the checks below fail, so empty output
    // cannot pass.
    double minX = 1e9, minY = 1e9;
    for (const QString& line : boxes.split('\n')) {
        if (!line.contains(QStringLiteral("<word"))) continue;
        // Cuts out the number between the quotes after the name: for xMin="85.04" it gives 85.04.
        const auto attr = [&line](const char* name) {
            const QString key = QString::fromLatin1(name) + QStringLiteral("=\"");
            const int at = line.indexOf(key) + key.size();
            return line.mid(at, line.indexOf('"', at) - at).toDouble();
        };
        minX = std::min(minX, attr("xMin"));
        minY = std::min(minY, attr("yMin"));
    }
    const double mm = 72 / 25.4;
    // The left edge may be off by 3 mm, about 8.5 points, either way. The top is checked to one
    // side: text may start at most one point above the margin, but up to 8 mm below it, as yMin
    // belongs to the topmost word and not to the edge of the text area.
    EXPECT_NEAR(minX, paper.left * mm, 3 * mm);
    EXPECT_GE(minY, paper.top * mm - 1);
    EXPECT_LE(minY, paper.top * mm + 8 * mm);
}

// A document of a few paragraphs, the second ending its page.
void PageBreakDocument(CKveldDoc& doc) {
    // The page setup gets a width of 210 and a height of 297 and no entries of its own.
    CRaz* setup = doc.m_body.m_shellPage.AddRaz();
    setup->m_header.m_dParam1 = 210;
    setup->m_header.m_nParam1 = 297;
    CRaz* text = doc.m_body.m_shellText.AddRaz();
    text->m_header.m_nType = 1;
    text->m_header.m_nSelected = 1;
    // The mark {%} at the end of the second paragraph is what ends the page; the mark stands
    // inside the text, not in a field of the paragraph.
    const wchar_t* paragraphs[] = {L"ПЕРВЫЙ РАЗДЕЛ", L"Текст первого раздела.{%}", L"ВТОРОЙ РАЗДЕЛ",
                                   L"Текст второго раздела."};
    for (const wchar_t* words : paragraphs) {
        CPar* p = text->AddPar();
        p->m_header.m_nSelected = 1;
        p->m_header.m_strCaption = L"Times New Roman";
        p->m_header.m_nParam1 = 12;
        p->m_header.m_strValue = words;
    }
}

TEST(DocumentPdfTest, APageBreakStartsTheNextSheet) {
    CKveldDoc doc;
    PageBreakDocument(doc);
    QByteArray pdf;
    QString path;
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(doc, QStringLiteral("page-break.pdf"), &pdf, &path));
    // Checked with ASSERT, as the lines below read sheet 2 by its number.
    ASSERT_EQ(PdfPageCount(pdf), 2);
    EXPECT_TRUE(SheetText(path, 1).contains(QStringLiteral("Текст первого раздела")));
    EXPECT_FALSE(SheetText(path, 1).contains(QStringLiteral("ВТОРОЙ РАЗДЕЛ")));
    // The heading must open the sheet, not just appear on it; trimmed() drops the white space that
    // text extraction may put before it.
    EXPECT_TRUE(SheetText(path, 2).trimmed().startsWith(QStringLiteral("ВТОРОЙ РАЗДЕЛ")));
}

// Each case spoils a complete contract just before it is built, so the page setup is the one thing
// that differs. Whatever is lacking, the build must give a PDF with A4 sheets and the contract's
// text still in it.
TEST(DocumentPdfTest, AnIncompletePageSetupPrintsOnA4) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, which lets them convert to the plain function pointer in
        // the struct.
        void (*damage)(CKveldDoc&);
    } cases[] = {
        {"no-bands", [](CKveldDoc& d) { d.m_body.m_shellPage.GetRaz(0)->RemoveAll(); }},
        {"two-bands", [](CKveldDoc& d) {
             CRaz* s = d.m_body.m_shellPage.GetRaz(0);
             while (s->GetParCount() > 2) s->m_entries.pop_back();
         }},
        {"size-zero", [](CKveldDoc& d) {
             CPun& r = d.m_body.m_shellPage.GetRaz(0)->m_header;
             r.m_dParam1 = 0;
             r.m_nParam1 = 0;
             r.m_nParam3 = r.m_nParam4 = r.m_nParam5 = r.m_nParam6 = 0;
         }},
    };
    for (const Case& c : cases) {
        CKveldDoc doc;
        supply_contract::BuildTemplate(doc, 1);
        supply_contract::FillAnswers(doc, true);
        c.damage(doc);
        QString error;
        const QByteArray pdf = DocumentPdfBuilder::Build(doc, &error);
        ASSERT_FALSE(pdf.isEmpty()) << c.name << ": " << error.toStdString();
        for (const QSizeF& size : PdfPageSizes(pdf)) {
            EXPECT_NEAR(size.width(), 595.3, 1.0) << c.name;
            EXPECT_NEAR(size.height(), 841.9, 1.0) << c.name;
        }
        EXPECT_TRUE(SheetText(Save(pdf, QStringLiteral("damaged-%1.pdf").arg(c.name))).contains(
            QStringLiteral("ДОГОВОР ПОСТАВКИ")));
    }
}

// Without a chosen range, from and to are ignored and the whole job is printed, here 1 to 5. A
// range that cannot be printed gives 0 and 0 with an error. An end past the last sheet is only cut
// back with a warning: 4 to 9 of 5 sheets becomes 4 to 5.
TEST(PrintRangeTest, TheRangeChecksOfThePrintDialog) {
    const struct {
        bool chosen;
        int from, to, sheets, first, last;
        const char* message;
    } cases[] = {
        {false, 0, 0, 5, 1, 5, ""},
        {true, 2, 4, 5, 2, 4, ""},
        {true, 3, 2, 5, 0, 0, "Error: Start page greater than end page"},
        {true, 6, 7, 5, 0, 0, "Error: Start page greater than number of pages in print job."},
        {true, 4, 9, 5, 4, 5, "Warning: End page greater than number of pages in print job. Continuing Print Job."},
    };
    for (const auto& c : cases) {
        const PrintRange r = ChoosePrintRange(c.chosen, c.from, c.to, c.sheets);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    }
}

// The class is matched as a whole name in any letter case, with either kind of quote or none, so
// hfPageTotals is left alone, and so is hfPageTotal in a title. What the span held is replaced,
// not added to: x becomes 7. A span that is never closed stays as it is.
TEST(PrintSheetsTest, PageTotalsAreFilledInWhateverTheClassIsWrittenLike) {
    const struct {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        {L"из <SPAN CLASS=hfPageTotal></SPAN>", L"из <SPAN CLASS=hfPageTotal>7</SPAN>"},
        {L"<span class=\"hfpagetotal\" id=t>x</span>!", L"<span class=\"hfpagetotal\" id=t>7</span>!"},
        {L"<span class='hfPageTotal'/></span>", L"<span class='hfPageTotal'/>7</span>"},
        {L"<span class=other>1</span><span title=hfPageTotal>2</span>", L"<span class=other>1</span><span title=hfPageTotal>2</span>"},
        {L"<span class=hfPageTotals>1</span>", L"<span class=hfPageTotals>1</span>"},
        {L"<span class=hfPageTotal>", L"<span class=hfPageTotal>"},
    };
    // The text comes back otherwise unchanged, down to the letter case and quotes of the tags, so
    // the whole string is compared.
    for (const auto& c : cases) EXPECT_EQ(FillPageTotals(c.in, L"7"), CString(c.out)) << c.in;
}

// The print page gets the mending every page of the panes gets (border
// widths without a unit, the picker sign), on top of what printing needs.
TEST(PrintSheetsTest, ThePrintPageIsMendedAsThePanesPagesAre) {
    // Two faults go in at once: a border width of 1 without a unit, which must become 1px, and the
    // sign &#186; in a span of weight 100, which must become &#8801;.
    const CString page = AdaptPrintPageForChromium(
        L"<HTML><HEAD></HEAD><BODY><td style='border-top:1 solid #646464;'>Текст</td>"
        L"<span style='font-weight:100;'>&#186;</span></BODY></HTML>");
    // Find gives the position or -1, so at least 0 means present and below 0 means gone. The
    // cell's text is part of the search, to show that the mending leaves what follows the style in
    // place.
    EXPECT_GE(page.Find(L"border-top:1px solid #646464;'>Текст"), 0) << page.str();
    EXPECT_GE(page.Find(L"&#8801;"), 0) << page.str();
    EXPECT_LT(page.Find(L"&#186;"), 0) << page.str();
}

}  // namespace
