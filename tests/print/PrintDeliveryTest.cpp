// What printing hands on: the document's own PDF to a file or to CUPS (a
// stand-in `lp` first on PATH keeps each job and its arguments), one job per
// copy, the chosen range, the range messages; and the print preview drawn
// from the same PDF.
#include "print/DocumentPdf.h"
#include "print/PdfTools.h"
#include "print/PrintOutput.h"
#include "print/PrintPlan.h"
#include "render/PrintedPage.h"

#include "print/PrintTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include "print/PreviewSheets.h"
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace print_test;

// PlanPrint is checked as plain computation: a choice and a sheet count go in, and a range, an
// output file and one argument list for lp per job come out. The later choices `file` and `beyond`
// are copies of `two`, so they still ask for two copies; their empty job lists come from the file
// name and the range alone.
TEST(PrintPlanTest, CopiesAreJobsOfTheRangeAndAFileHoldsItOnce) {
    PrintChoice two;
    two.printerName = QStringLiteral("Бухгалтерия");
    two.copies = 2;
    two.media = QStringLiteral("A4");
    two.sides = PrintChoice::Sides::LongEdge;
    two.grayscale = true;
    two.lastPageFirst = true;
    const PrintPlan plan = PlanPrint(two, 5);
    EXPECT_EQ(plan.range.first, 1);
    EXPECT_EQ(plan.range.last, 5);
    ASSERT_EQ(plan.jobs.size(), 2u);
    // QStringList compares by position, so the order of the arguments is fixed too. Each job asks
    // for one copy ("-n 1"): with two jobs, "-n 2" would print four.
    const QStringList expected{QStringLiteral("-d"), QStringLiteral("Бухгалтерия"), QStringLiteral("-t"),
                               QStringLiteral("Ordovell"), QStringLiteral("-n"), QStringLiteral("1"),
                               QStringLiteral("-o"), QStringLiteral("media=A4"), QStringLiteral("-o"),
                               QStringLiteral("sides=two-sided-long-edge"), QStringLiteral("-o"),
                               QStringLiteral("print-color-mode=monochrome"), QStringLiteral("-o"),
                               QStringLiteral("outputorder=reverse")};
    EXPECT_EQ(plan.jobs[0], expected);
    EXPECT_EQ(plan.jobs[1], expected);

    // The default destination, the printer's own sides and paper.
    PrintChoice plain;
    // 2 to 9 of 5 sheets: the end is cut to 5, the job is still made, and the message only warns.
    plain.rangeChosen = true;
    plain.from = 2;
    plain.to = 9;
    const PrintPlan ranged = PlanPrint(plain, 5);
    EXPECT_EQ(ranged.range.first, 2);
    EXPECT_EQ(ranged.range.last, 5);
    EXPECT_TRUE(ranged.range.message.startsWith(QStringLiteral("Warning: End page greater")));
    ASSERT_EQ(ranged.jobs.size(), 1u);
    // With no printer name, paper or sides chosen, "-d" and the "-o" options are left out, so the
    // queue's own settings apply.
    EXPECT_EQ(ranged.jobs[0], (QStringList{QStringLiteral("-t"), QStringLiteral("Ordovell"), QStringLiteral("-n"),
                                           QStringLiteral("1")}));

    // An output file takes precedence over the printer name and the copies also present in this
    // choice.
    PrintChoice file = two;
    file.outputFile = QStringLiteral("/tmp/x.pdf");
    const PrintPlan toFile = PlanPrint(file, 5);
    EXPECT_EQ(toFile.outputFile, file.outputFile);
    EXPECT_TRUE(toFile.jobs.empty());

    PrintChoice beyond = two;
    beyond.rangeChosen = true;
    beyond.from = 6;
    beyond.to = 7;
    const PrintPlan none = PlanPrint(beyond, 5);
    // A first sheet of 0 marks a range with nothing to print. A start of 6 in a document of 5
    // sheets cannot be cut to fit, unlike an end that is too large.
    EXPECT_EQ(none.range.first, 0);
    EXPECT_TRUE(none.jobs.empty());
    EXPECT_EQ(none.range.message, QStringLiteral("Error: Start page greater than number of pages in print job."));
}

// The zoom is a whole percentage from 1 to 10000, both included. A step past either end gives
// nullopt rather than the bound itself, so a caller can tell that nothing changed: 9999 steps to
// 10000, but 10000 does not step up.
TEST(PrintPlanTest, ThePreviewZoomMovesByOneWithinItsBoundsAndTakesOnlyAPlainTypedNumber) {
    EXPECT_EQ(SteppedZoom(84, +1), 85);
    EXPECT_EQ(SteppedZoom(84, -1), 83);
    EXPECT_EQ(SteppedZoom(10000, +1), std::nullopt);
    EXPECT_EQ(SteppedZoom(1, -1), std::nullopt);
    EXPECT_EQ(SteppedZoom(9999, +1), 10000);
    // QString::toInt alone would not pass this table: it ignores blanks around a number and reads
    // "050" as 50, while both must be refused here. 0 and 10001 lie just outside the bounds.
    const struct {
        const char* text;
        std::optional<int> zoom;
    } typed[] = {{"50", 50}, {"10000", 10000}, {"1", 1}, {"0", std::nullopt}, {"10001", std::nullopt},
                 {"5x", std::nullopt}, {"050", std::nullopt}, {" 50", std::nullopt}, {"", std::nullopt},
                 {"-5", std::nullopt}};
    for (const auto& t : typed) EXPECT_EQ(TypedZoom(QString::fromLatin1(t.text)), t.zoom) << t.text;
}

TEST(PrintPlanTest, TheChoiceIsReadOffThePrinterTheDialogSetUp) {
    QPrinter printer(QPrinter::HighResolution);
    // With PDF as the output format the test needs no printer on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/договор.pdf"));
    // The kind of range and its page numbers are separate settings of QPrinter, so both are set
    // here and both are reset for the second reading.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    printer.setCopyCount(3);
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setColorMode(QPrinter::GrayScale);
    printer.setPageOrder(QPrinter::LastPageFirst);
    const PrintChoice choice = ChoiceFromPrinter(printer);
    EXPECT_EQ(choice.outputFile, QStringLiteral("/tmp/договор.pdf"));
    EXPECT_TRUE(choice.rangeChosen);
    EXPECT_EQ(choice.from, 2);
    EXPECT_EQ(choice.to, 3);
    EXPECT_EQ(choice.copies, 3);
    EXPECT_EQ(choice.media, QStringLiteral("A5"));
    EXPECT_TRUE(choice.grayscale);
    EXPECT_TRUE(choice.lastPageFirst);

    // The same printer is read a second time after changes, which shows that a choice follows the
    // printer's current state. In Qt, 0 to 0 means that no pages were picked.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    printer.setColorMode(QPrinter::Color);
    const PrintChoice plain = ChoiceFromPrinter(printer);
    EXPECT_FALSE(plain.rangeChosen);
    EXPECT_FALSE(plain.grayscale);
}

// The sample contract with its headers and footers, built once.
const QByteArray& ContractPdf() {
    // Built on the first call and shared by the tests after it, so the reference stays valid until
    // the program ends. A failed build is kept as well, as an empty array; that is why each test
    // first asserts that the PDF is not empty.
    static const QByteArray pdf = [] {
        CKveldDoc doc;
        PrepareContract(doc);
        QString error;
        QByteArray built = DocumentPdfBuilder::Build(doc, &error);
        // ASSERT_FALSE would not compile here, since it returns without a value from a lambda that
        // must return a QByteArray.
        EXPECT_FALSE(built.isEmpty()) << error.toStdString();
        return built;
    }();
    return pdf;
}

// Sheets of the contract as printed: vector text with its header and footer
// on every sheet, no image the size of a sheet, the paper of the document.
void ExpectPrintedSheets(const QString& path, int firstSheet, int sheets, int total) {
    // `sheets` counts the sheets in this file, while `total` is the number of the whole document,
    // as its footers state it. Sheets 2 to 5 of a document of 5 are checked with 2, 4 and 5.
    const QByteArray bytes = ReadFile(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(PdfPageCount(bytes), sheets) << path.toStdString();
    for (const QSizeF& size : PdfPageSizes(bytes)) {
        // A4 is 210 by 297 mm, which is about 595.3 by 841.9 points at 72 points to the inch.
        EXPECT_NEAR(size.width(), 210 / 25.4 * 72, 1.0);
        EXPECT_NEAR(size.height(), 297 / 25.4 * 72, 1.0);
    }
    // pdftotext counts sheets from the start of the file, but the footer keeps the document's
    // number: in a file that starts at sheet 2, its first sheet must say "Лист 2". A range that
    // was laid out anew would start again at 1.
    for (int n = 1; n <= sheets; ++n)
        EXPECT_TRUE(SheetText(path, n).contains(QStringLiteral("Лист %1 из %2").arg(firstSheet + n - 1).arg(total)))
            << path.toStdString() << " sheet " << n;
    if (firstSheet == 1) {
        EXPECT_TRUE(SheetText(path, 1).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));
    }
    const auto images = PdfImages(path);
    // No value means that pdfimages failed, which must not pass for a PDF without images, an empty
    // list.
    ASSERT_TRUE(images.has_value());
    // A whole A4 sheet drawn as a picture is about 842 pixels high even at 72 dpi, so a limit of
    // 600 catches a rasterized sheet at any usual resolution.
    for (const QSize& image : *images) EXPECT_LT(std::max(image.width(), image.height()), 600) << path.toStdString();
    EXPECT_LT(bytes.size(), 1024 * 1024);
}

struct Notes {
    QStringList texts;
    QList<bool> warnings;
    // The callback holds a pointer to this object, so the Notes must outlive the delivery. Jobs
    // for lp report later from the event loop, which is one reason to wait for JobsDone before the
    // object goes away.
    PrintNotify Sink() {
        return [this](const QString& text, bool warning) {
            texts.append(text);
            warnings.append(warning);
        };
    }
};

TEST(PrintDeliveryTest, PrintingToAFileWritesTheRequestedSheetsOfThePdf) {
    const QByteArray& pdf = ContractPdf();
    ASSERT_FALSE(pdf.isEmpty());
    const int total = PdfPageCount(pdf);
    ASSERT_GE(total, 3);

    PrintChoice all;
    all.outputFile = OutputPath(QStringLiteral("printed.pdf"));
    all.copies = 2;  // a file holds the sheets once
    Notes notes;
    // Delivery to a file is complete when the call returns: the sheets are read straight
    // afterwards, with no wait for jobs.
    DeliverPrint(pdf, all, notes.Sink());
    EXPECT_TRUE(notes.texts.isEmpty()) << notes.texts.join('\n').toStdString();
    ExpectPrintedSheets(all.outputFile, 1, total, total);

    PrintChoice ranged;
    ranged.outputFile = OutputPath(QStringLiteral("printed-range.pdf"));
    ranged.rangeChosen = true;
    ranged.from = 2;
    // The end is cut to the last sheet, so the file holds sheets 2 to `total`, which is `total` -
    // 1 of them.
    ranged.to = total + 5;
    DeliverPrint(pdf, ranged, notes.Sink());
    ASSERT_EQ(notes.texts.size(), 1);
    EXPECT_EQ(notes.texts[0], QStringLiteral("Warning: End page greater than number of pages in print job. "
                                             "Continuing Print Job."));
    // The text begins with "Warning:", yet the flag is false, because the sheets were still
    // printed. The flag is true when nothing was.
    EXPECT_FALSE(notes.warnings[0]);
    ExpectPrintedSheets(ranged.outputFile, 2, total - 1, total);
}

// A stand-in for CUPS's lp, first on PATH: each job's standard input goes
// to jobN.pdf and its arguments, one a line, to jobN.args. With a file
// "refuse" in its folder it refuses as lp does for a queue that is missing.
class StandInLp {
public:
    // The old PATH is saved before the body changes it, and stays behind the new folder: the
    // script itself needs ls, grep and cat from there.
    StandInLp() : m_oldPath(qgetenv("PATH")) {
        const QString script = m_dir.filePath(QStringLiteral("lp"));
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        // A job's number is the count of PDFs already in the folder plus one, so with two there
        // the next is job3. This relies on jobs arriving one after another. A refusal exits before
        // any file is written, so it leaves no trace in Jobs().
        file.write(QStringLiteral("#!/bin/sh\n"
                                  "dir='%1'\n"
                                  "if [ -e \"$dir/refuse\" ]; then echo 'lp: The printer or class does not exist.' >&2; exit 1; fi\n"
                                  "n=$(ls \"$dir\" | grep -c '\\.pdf$'); n=$((n+1))\n"
                                  "printf '%s\\n' \"$@\" > \"$dir/job$n.args\"\n"
                                  "cat > \"$dir/job$n.pdf\"\n"
                                  "echo \"request id is stand-in-$n (1 file(s))\"\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        // The search along PATH passes over files that are not executable. The file is closed
        // before it is run, since Linux will not execute a file that is open for writing.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_oldPath);
    }
    // The destructor also runs when a failed ASSERT leaves the test early, so later tests get the
    // real PATH back.
    ~StandInLp() { qputenv("PATH", m_oldPath); }
    QString Job(int n) const { return m_dir.filePath(QStringLiteral("job%1.pdf").arg(n)); }
    QStringList Arguments(int n) const {
        // Dropping empty parts removes the piece after the last line break; an argument that was
        // itself empty would vanish too.
        return QString::fromUtf8(ReadFile(m_dir.filePath(QStringLiteral("job%1.args").arg(n)))).split('\n', Qt::SkipEmptyParts);
    }
    int Jobs() const { return static_cast<int>(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}).size()); }
    void Refuse() {
        QFile file(m_dir.filePath(QStringLiteral("refuse")));
        file.open(QIODevice::WriteOnly);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// Waits until the jobs under way are handed over (or refused).
bool JobsDone() {
    // Each delivery under way is found as a CupsJobs child of the application. qWaitFor runs the
    // event loop meanwhile, without which the processes could not report their end. The result is
    // false after 30 seconds, and true at once when nothing is under way.
    return QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<CupsJobs*>().isEmpty(); }, 30000);
}

TEST(PrintDeliveryTest, EachCopyIsACupsJobOfThePdfWithTheChosenRange) {
    const QByteArray& pdf = ContractPdf();
    ASSERT_FALSE(pdf.isEmpty());
    const int total = PdfPageCount(pdf);
    // Must exist before DeliverPrint is called, so that the name lp leads to the script and not to
    // the machine's own.
    StandInLp lp;

    PrintChoice two;
    two.printerName = QStringLiteral("office");
    two.copies = 2;
    Notes notes;
    DeliverPrint(pdf, two, notes.Sink());
    ASSERT_TRUE(JobsDone());
    EXPECT_TRUE(notes.texts.isEmpty()) << notes.texts.join('\n').toStdString();
    ASSERT_EQ(lp.Jobs(), 2);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(ReadFile(lp.Job(n)), pdf);  // the document's PDF as it is
        ExpectPrintedSheets(lp.Job(n), 1, total, total);
        const QStringList args = lp.Arguments(n);
        // Only the first six arguments are compared, so options that follow them are left open.
        EXPECT_EQ(args.mid(0, 6), (QStringList{QStringLiteral("-d"), QStringLiteral("office"), QStringLiteral("-t"),
                                                QStringLiteral("Ordovell"), QStringLiteral("-n"), QStringLiteral("1")}));
    }

    PrintChoice ranged;
    ranged.printerName = QStringLiteral("office");
    ranged.rangeChosen = true;
    ranged.from = 2;
    ranged.to = 3;
    DeliverPrint(pdf, ranged, notes.Sink());
    ASSERT_TRUE(JobsDone());
    // The folder still holds the two jobs from above, so the ranged one is the third.
    ASSERT_EQ(lp.Jobs(), 3);
    ExpectPrintedSheets(lp.Job(3), 2, 2, total);
    // Sheets 2 and 3 bring the even sheets' header with them, but not the one of sheet 1.
    EXPECT_TRUE(SheetText(lp.Job(3)).contains(QStringLiteral("ЧЁТНЫЙ ЛИСТ")));
    EXPECT_FALSE(SheetText(lp.Job(3)).contains(QStringLiteral("ПЕРВЫЙ ЛИСТ")));
    EXPECT_TRUE(notes.texts.isEmpty());
}

TEST(PrintDeliveryTest, ARangeBeyondTheLastSheetOrARefusalIsSaidAndNothingIsPrinted) {
    const QByteArray& pdf = ContractPdf();
    ASSERT_FALSE(pdf.isEmpty());
    const int total = PdfPageCount(pdf);
    StandInLp lp;
    const struct {
        int from, to;
        const char* message;
    } cases[] = {
        {total + 1, total + 2, "Ничего не напечатано. Error: Start page greater than number of pages in print job."},
        {3, 2, "Ничего не напечатано. Error: Start page greater than end page"},
    };
    for (const auto& c : cases) {
        PrintChoice choice;
        choice.rangeChosen = true;
        choice.from = c.from;
        choice.to = c.to;
        // A new Notes for each case makes the comparison below mean exactly one message for each
        // refused range.
        Notes notes;
        DeliverPrint(pdf, choice, notes.Sink());
        ASSERT_TRUE(JobsDone());
        EXPECT_EQ(notes.texts, QStringList{QString::fromUtf8(c.message)});
        // value(0) gives false for an empty list, where an index would abort the test program.
        EXPECT_TRUE(notes.warnings.value(0));
    }
    EXPECT_EQ(lp.Jobs(), 0);

    lp.Refuse();
    Notes refused;
    DeliverPrint(pdf, PrintChoice(), refused.Sink());
    ASSERT_TRUE(JobsDone());
    ASSERT_EQ(refused.texts.size(), 1);
    // What lp wrote to its error output follows the program's own words, without the line break
    // that echo put at its end.
    EXPECT_EQ(refused.texts[0],
              QStringLiteral("Принтер не принял задание печати: lp: The printer or class does not exist."));
}

TEST(PrintDeliveryTest, WithoutLpThePrintSaysWhatIsMissing) {
    const QByteArray& pdf = ContractPdf();
    ASSERT_FALSE(pdf.isEmpty());
    QTemporaryDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    // The empty folder is the whole PATH here, so an lp installed on the machine is not found
    // either.
    qputenv("PATH", empty.path().toUtf8());
    Notes notes;
    DeliverPrint(pdf, PrintChoice(), notes.Sink());
    // The result is kept and PATH restored before the ASSERT: leaving the test in between would
    // hide pdftotext and the other tools from the tests that follow.
    const bool done = JobsDone();
    qputenv("PATH", oldPath);
    ASSERT_TRUE(done);
    ASSERT_EQ(notes.texts.size(), 1);
    EXPECT_TRUE(notes.texts[0].contains(QStringLiteral("cups-client"))) << notes.texts[0].toStdString();
}

TEST(PrintPreviewTest, ThePreviewShowsEverySheetAtTheStoredZoomAndKeepsButtonZooms) {
    const QByteArray& pdf = ContractPdf();
    ASSERT_FALSE(pdf.isEmpty());
    // Declared before the dialog, whose callbacks refer to them, so they outlive it.
    QList<int> stored;
    int printed = 0;
    PrintPreviewDialog preview(
        pdf, 150, [&](int zoom) { stored.append(zoom); }, [&](QWidget*) { ++printed; });
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(preview.SheetCount(), PdfPageCount(pdf));
    EXPECT_DOUBLE_EQ(preview.View()->Zoom(), 1.5);
    auto* box = preview.findChild<QLineEdit*>(QStringLiteral("zoomnumber"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("150"));

    // The keys scroll the sheets from the start.
    EXPECT_EQ(QApplication::focusWidget(), preview.View());
    QTest::keyClick(preview.View(), Qt::Key_PageDown);
    EXPECT_GT(preview.View()->verticalScrollBar()->value(), preview.View()->viewport()->height() / 2);

    // Every sheet is drawn when it comes into view.
    QWidget* viewport = preview.View()->viewport();
    for (int sheet = 0; sheet < preview.SheetCount(); ++sheet) {
        preview.View()->ShowSheet(sheet);
        // A sheet may be drawn some time after the scroll, so the dark pixels of text are waited
        // for rather than checked once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsText(viewport); }, 10000)) << "sheet " << sheet + 1;
        if (sheet == 0) preview.grab().save(OutputPath(QStringLiteral("print-preview.png")));
    }

    QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("zoomIn")), Qt::LeftButton);
    EXPECT_EQ(stored, QList<int>{151});
    EXPECT_DOUBLE_EQ(preview.View()->Zoom(), 1.51);
    EXPECT_EQ(box->text(), QStringLiteral("151"));

    // A typed zoom applies on Enter and is not kept; a bad one is ignored.
    box->selectAll();
    // The old number is selected first, so the typed one replaces it instead of being added to it.
    QTest::keyClicks(box, QStringLiteral("50"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(preview.View()->Zoom(), 0.5);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("5x"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(preview.View()->Zoom(), 0.5);
    EXPECT_EQ(stored, QList<int>{151});

    QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("zoomOut")), Qt::LeftButton);
    // The step starts from the typed 50, not from the last stored 151, and only its result, 49, is
    // stored.
    EXPECT_EQ(stored, (QList<int>{151, 49}));
    EXPECT_DOUBLE_EQ(preview.View()->Zoom(), 0.49);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsText(preview.View()->viewport()); }, 10000));
    preview.grab().save(OutputPath(QStringLiteral("print-preview-49.png")));

    // However far it is zoomed, what is held of the sheets stays about the
    // size of three views.
    const QSize view = preview.View()->viewport()->size();
    const double ratio = preview.View()->devicePixelRatioF();
    // Four bytes a pixel, with the screen's ratio applied to both width and height, and half a
    // view of slack. A view of 800 by 600 at ratio 1 allows 6,720,000 bytes.
    const qint64 bound = static_cast<qint64>(3.5 * view.width() * view.height() * 4 * ratio * ratio);
    for (const char* zoom : {"1000", "10000", "1"}) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(zoom));
        QTest::keyClick(box, Qt::Key_Return);
        for (int sheet = 0; sheet < preview.SheetCount(); ++sheet) {
            preview.View()->ShowSheet(sheet);
            // repaint() draws before it returns, so HeldBytes() already counts this sheet;
            // update() would only queue the drawing.
            preview.View()->viewport()->repaint();
            EXPECT_GT(preview.View()->HeldBytes(), 0) << zoom << " sheet " << sheet + 1;
            EXPECT_LE(preview.View()->HeldBytes(), bound) << zoom << " sheet " << sheet + 1;
        }
    }
    preview.grab().save(OutputPath(QStringLiteral("print-preview-1.png")));

    QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("print")), Qt::LeftButton);
    EXPECT_EQ(printed, 1);
    QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
    EXPECT_FALSE(preview.isVisible());
}

}  // namespace
