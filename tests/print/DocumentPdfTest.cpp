// The sample contract printed to PDF and read back as a reader would: the
// sheets, their size and margins, the page breaks and every sheet's header
// and footer with its number and the number of sheets.
#include "print/DocumentPdf.h"
#include "print/PdfTools.h"
#include "print/PrintOutput.h"
#include "print/PrintSheets.h"
#include "render/PrintedPage.h"
#include "render/SupplyContractSample.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    return QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name;
}

// Writes the PDF into the build tree and answers the text of sheet `page`
// (0: every sheet) as pdftotext reads it.
QString SheetText(const QString& pdfPath, int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdfPath << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Save(const QByteArray& pdf, const QString& name) {
    const QString path = OutputPath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    return path;
}

CPun& Band(CKveldDoc& doc, int i) { return doc.m_body.m_shellPage.GetRaz(0)->GetPar(i)->m_header; }

// The sample contract, its text four times over, with a header on every
// sheet, another on the first and on even sheets, and a footer "n of N".
void PrepareContract(CKveldDoc& doc) {
    supply_contract::BuildTemplate(doc, 4);
    supply_contract::FillAnswers(doc, true);
    CRaz* setup = doc.m_body.m_shellPage.GetRaz(0);
    while (setup->GetParCount() < 6) setup->AddPar();
    Band(doc, 0).m_strValue = L"Договор поставки — экземпляр покупателя";
    Band(doc, 0).m_strCaption = L"Arial";
    Band(doc, 0).m_nParam1 = 9;
    Band(doc, 0).m_nParam5 = 8;
    Band(doc, 1).m_strName = L"ПЕРВЫЙ ЛИСТ";
    Band(doc, 1).m_nSelected = 1;
    Band(doc, 1).m_strCaption = L"Arial";
    Band(doc, 1).m_nParam1 = 9;
    Band(doc, 1).m_nParam5 = 8;
    Band(doc, 2).m_strCondition = L"ЧЁТНЫЙ ЛИСТ";
    Band(doc, 2).m_nSelected = 1;
    Band(doc, 3).m_strValue = L"Лист {НОМЕРСТРАНИЦЫ} из <SPAN CLASS=hfPageTotal></SPAN>";
}

TEST(DocumentPdfTest, TheSampleContractPrintsWithItsPaperMarginsHeadersAndFooters) {
    CKveldDoc doc;
    PrepareContract(doc);
    QString error;
    const QByteArray pdf = DocumentPdfBuilder::Build(doc, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString path = Save(pdf, QStringLiteral("supply-contract.pdf"));

    const int sheets = PdfPageCount(pdf);
    ASSERT_GE(sheets, 3);
    for (const QSizeF& size : PdfPageSizes(pdf)) {
        EXPECT_NEAR(size.width(), 210 / 25.4 * 72, 1.0);  // A4 in points
        EXPECT_NEAR(size.height(), 297 / 25.4 * 72, 1.0);
    }
    const QString all = SheetText(path);
    EXPECT_TRUE(all.contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));
    for (int n = 1; n <= sheets; ++n) {
        const QString text = SheetText(path, n);
        EXPECT_TRUE(text.contains(QStringLiteral("Лист %1 из %2").arg(n).arg(sheets))) << n;
        const bool first = n == 1, even = n % 2 == 0;
        EXPECT_EQ(text.contains(QStringLiteral("ПЕРВЫЙ ЛИСТ")), first) << n;
        EXPECT_EQ(text.contains(QStringLiteral("ЧЁТНЫЙ ЛИСТ")), even) << n;
        EXPECT_EQ(text.contains(QStringLiteral("экземпляр покупателя")), !first && !even) << n;
    }
}

TEST(DocumentPdfTest, TheTextKeepsTheDocumentsMargins) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, 1);
    supply_contract::FillAnswers(doc, true);
    const PrintedPageSize paper = PrintedPageSizeOf(doc);
    QString error;
    const QByteArray pdf = DocumentPdfBuilder::Build(doc, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString path = Save(pdf, QStringLiteral("supply-contract-margins.pdf"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
    double minX = 1e9, minY = 1e9;
    for (const QString& line : boxes.split('\n')) {
        if (!line.contains(QStringLiteral("<word"))) continue;
        const auto attr = [&line](const char* name) {
            const QString key = QString::fromLatin1(name) + QStringLiteral("=\"");
            const int at = line.indexOf(key) + key.size();
            return line.mid(at, line.indexOf('"', at) - at).toDouble();
        };
        minX = std::min(minX, attr("xMin"));
        minY = std::min(minY, attr("yMin"));
    }
    const double mm = 72 / 25.4;
    EXPECT_NEAR(minX, paper.left * mm, 3 * mm);
    EXPECT_GE(minY, paper.top * mm - 1);
    EXPECT_LE(minY, paper.top * mm + 8 * mm);
}

// A document of a few paragraphs, the second ending its page.
void PageBreakDocument(CKveldDoc& doc) {
    CRaz* setup = doc.m_body.m_shellPage.AddRaz();
    setup->m_header.m_dParam1 = 210;
    setup->m_header.m_nParam1 = 297;
    CRaz* text = doc.m_body.m_shellText.AddRaz();
    text->m_header.m_nType = 1;
    text->m_header.m_nSelected = 1;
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
    QString error;
    const QByteArray pdf = DocumentPdfBuilder::Build(doc, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString path = Save(pdf, QStringLiteral("page-break.pdf"));
    ASSERT_EQ(PdfPageCount(pdf), 2);
    EXPECT_TRUE(SheetText(path, 1).contains(QStringLiteral("Текст первого раздела")));
    EXPECT_FALSE(SheetText(path, 1).contains(QStringLiteral("ВТОРОЙ РАЗДЕЛ")));
    EXPECT_TRUE(SheetText(path, 2).trimmed().startsWith(QStringLiteral("ВТОРОЙ РАЗДЕЛ")));
}

TEST(DocumentPdfTest, AnIncompletePageSetupPrintsOnA4) {
    struct Case {
        const char* name;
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

TEST(DocumentPdfTest, APrinterWritingToAFileGetsEverySheet) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, 2);
    supply_contract::FillAnswers(doc, false);
    QString error;
    const QByteArray pdf = DocumentPdfBuilder::Build(doc, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = OutputPath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(out);
    ASSERT_TRUE(PrintPdf(pdf, PrintedPageSizeOf(doc), printer, &error)) << error.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(file.readAll()), PdfPageCount(pdf));

    // A range from sheet 2 to 9 prints sheet 2 to the last and warns.
    printer.setOutputFileName(OutputPath(QStringLiteral("printed-range.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 9);
    ASSERT_TRUE(PrintPdf(pdf, PrintedPageSizeOf(doc), printer, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Warning: End page greater")));
    QFile ranged(OutputPath(QStringLiteral("printed-range.pdf")));
    ASSERT_TRUE(ranged.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(ranged.readAll()), PdfPageCount(pdf) - 1);
}

TEST(DocumentPdfTest, ThePreviewOpensAtTheStoredZoomAndHandsBackTheZoomLeft) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, 1);
    supply_contract::FillAnswers(doc, true);
    QString error;
    const QByteArray pdf = DocumentPdfBuilder::Build(doc, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    double opened = 0;
    int pagesShown = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        QPrintPreviewWidget* view = dialog->findChild<QPrintPreviewWidget*>();
        opened = view->zoomFactor();
        pagesShown = view->pageCount();
        dialog->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/print-preview.png"));
        view->setZoomFactor(1.2);
        dialog->reject();
    });
    int stored = 0;
    ShowPrintPreview(pdf, PrintedPageSizeOf(doc), 150, [&](int zoom) { stored = zoom; }, nullptr);
    EXPECT_DOUBLE_EQ(opened, 1.5);
    EXPECT_EQ(pagesShown, PdfPageCount(pdf));
    EXPECT_EQ(stored, 120);
}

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
    for (const auto& c : cases) EXPECT_EQ(FillPageTotals(c.in, L"7"), CString(c.out)) << c.in;
}

// The print page gets the mending every page of the panes gets (border
// widths without a unit, the picker sign), on top of what printing needs.
TEST(PrintSheetsTest, ThePrintPageIsMendedAsThePanesPagesAre) {
    const CString page = AdaptPrintPageForChromium(
        L"<HTML><HEAD></HEAD><BODY><td style='border-top:1 solid #646464;'>Текст</td>"
        L"<span style='font-weight:100;'>&#186;</span></BODY></HTML>");
    EXPECT_GE(page.Find(L"border-top:1px solid #646464;'>Текст"), 0) << page.str();
    EXPECT_GE(page.Find(L"&#8801;"), 0) << page.str();
    EXPECT_LT(page.Find(L"&#186;"), 0) << page.str();
}

}  // namespace
