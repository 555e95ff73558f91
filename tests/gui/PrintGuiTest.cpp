// Printing and the print preview as a user works them in the program: the
// command returns at once and the window goes on answering while the PDF
// builds; the print dialog sends the document's own PDF to a file with the
// range chosen; the preview opens at the stored zoom, keeps the zoom of its
// buttons and prints with the same range messages; closing the window
// while the PDF builds is safe.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "desk/SettingsTable.h"
#include "desk/MessageBox.h"
#include "platform/Settings.h"
#include "print/DocumentCommands.h"
#include "print/PdfTools.h"
#include "print/PrintOutput.h"
#include "print/PrintTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include "print/PreviewSheets.h"
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace gui_test;
using print_test::SheetText;
using print_test::ShowsText;

namespace {

QString Shot(const QString& name) {
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    return QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name;
}

template <typename Dialog>
Dialog* WaitForDialog(int timeoutMs = 60000) {
    Dialog* dialog = nullptr;
    WaitFor([&] { return (dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) != nullptr; }, timeoutMs);
    return dialog;
}

// Replaces the text of a field by typing, as a user does.
void Retype(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// In the print dialog: printing to `file`, sheets from..to (0: all), then
// "Print".
void PrintToFile(QPrintDialog& dialog, const QString& file, int from = 0, int to = 0) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    QVERIFY(printers);
    // Printing to a file is the last choice of the list.
    printers->setCurrentIndex(printers->count() - 1);
    Retype(dialog.findChild<QLineEdit*>(QStringLiteral("filename")), file);
    if (from > 0) {
        // The range lies under "Options".
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().endsWith(QStringLiteral(">>")))
                QTest::mouseClick(button, Qt::LeftButton);
        auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
        QVERIFY(range && range->isVisible());
        QTest::mouseClick(range, Qt::LeftButton, Qt::NoModifier, QPoint(4, range->height() / 2));
        QVERIFY(range->isChecked());
        // "To" first, so that "from" is never above it on the way.
        Retype(dialog.findChild<QSpinBox*>(QStringLiteral("to"))->findChild<QLineEdit*>(), QString::number(to));
        Retype(dialog.findChild<QSpinBox*>(QStringLiteral("from"))->findChild<QLineEdit*>(), QString::number(from));
    }
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace

class PrintGuiTest : public GuiTestCase {
    Q_OBJECT

    // The sample contract twice over (three sheets or more), open and ready.
    DocumentWindow* OpenContract() { return StartReady(m_home->Document(QStringLiteral("Договор.ordv"), 2)); }

private slots:
    // Ctrl+P returns at once; the window answers while the PDF builds; the
    // dialog then prints the chosen sheets of the vector PDF into a file.
    void printingWritesTheChosenSheetsOfTheDocumentsPdf() {
        DocumentWindow* w = OpenContract();
        QVERIFY(w);
        QTest::keyClick(Main(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(WaitFor([&] { return PrintBuildRunning(w); }));
        bool answeredWhileBuilding = false;
        QTimer::singleShot(0, w, [&] { answeredWhileBuilding = PrintBuildRunning(w); });
        // A second command while the first builds starts nothing more.
        w->OnFilePrint();
        QCOMPARE(w->findChildren<QObject*>(QStringLiteral("ordovellPrintBuild")).size(), 1);

        QPrintDialog* dialog = WaitForDialog<QPrintDialog>();
        QVERIFY(dialog);
        QVERIFY(answeredWhileBuilding);
        QVERIFY(!QApplication::overrideCursor());
        const QString out = Shot(QStringLiteral("gui-printed-range.pdf"));
        QFile::remove(out);
        PrintToFile(*dialog, out, 2, 9);
        QVERIFY(WaitFor([&] { return QFile::exists(out); }));
        const QByteArray pdf = ReadFile(out);
        const int sheets = PdfPageCount(pdf);
        QVERIFY2(sheets >= 2, qPrintable(QString::number(sheets)));
        QCOMPARE(m_messages, QStringList{QStringLiteral(
                                 "Warning: End page greater than number of pages in print job. Continuing Print Job.")});
        // The file starts at sheet 2 of the document and goes to its last.
        QVERIFY2(SheetText(out, 1).simplified().contains(QStringLiteral("Страница 2")), qPrintable(SheetText(out, 1).simplified()));
        QVERIFY(SheetText(out, sheets).simplified().contains(QStringLiteral("Страница %1").arg(sheets + 1)));

        // A range that starts beyond the last sheet prints nothing and says so.
        m_messages.clear();
        QFile::remove(out);
        w->OnFilePrint();
        dialog = WaitForDialog<QPrintDialog>();
        QVERIFY(dialog);
        PrintToFile(*dialog, out, sheets + 2, sheets + 3);
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }));
        QCOMPARE(m_messages, QStringList{QStringLiteral(
                                 "Ничего не напечатано. Error: Start page greater than number of pages in print job.")});
        QVERIFY(!QFile::exists(out));
    }

    // The preview opens on every sheet at the stored zoom, keeps the zoom
    // of its buttons, and its print says when the range lies beyond the
    // last sheet.
    void thePreviewOpensAtTheStoredZoomAndPrintsWithTheRangeMessages() {
        DocumentWindow* w = OpenContract();
        QVERIFY(w);
        SetSettingInt(settings::kPreviewZoom, 130);
        QTest::keyClick(Main(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(WaitFor([&] { return PrintBuildRunning(w); }));
        auto* preview = WaitForDialog<PrintPreviewDialog>();
        QVERIFY(preview);
        QCOMPARE(preview->View()->Zoom(), 1.3);
        const int sheets = preview->SheetCount();
        QVERIFY(sheets >= 3);
        QWidget* viewport = preview->View()->viewport();
        for (int sheet = 0; sheet < sheets; ++sheet) {
            preview->View()->ShowSheet(sheet);
            QVERIFY2(WaitFor([&] { return ShowsText(viewport); }, 10000), qPrintable(QString::number(sheet + 1)));
        }
        preview->View()->ShowSheet(0);
        QVERIFY(WaitFor([&] { return ShowsText(viewport); }, 10000));
        preview->grab().save(Shot(QStringLiteral("gui-print-preview.png")));

        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("zoomIn")), Qt::LeftButton);
        QCOMPARE(GetSettingInt(settings::kPreviewZoom), 131);

        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("print")), Qt::LeftButton);
        QPrintDialog* dialog = WaitForDialog<QPrintDialog>();
        QVERIFY(dialog);
        const QString out = Shot(QStringLiteral("gui-preview-beyond.pdf"));
        QFile::remove(out);
        PrintToFile(*dialog, out, sheets + 1, sheets + 2);
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }));
        QCOMPARE(m_messages, QStringList{QStringLiteral(
                                 "Ничего не напечатано. Error: Start page greater than number of pages in print job.")});
        QVERIFY(!QFile::exists(out));

        // From the preview, the sheets chosen are printed.
        m_messages.clear();
        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("print")), Qt::LeftButton);
        dialog = WaitForDialog<QPrintDialog>();
        QVERIFY(dialog);
        PrintToFile(*dialog, out, 1, 1);
        QVERIFY(WaitFor([&] { return QFile::exists(out); }));
        QCOMPARE(PdfPageCount(ReadFile(out)), 1);
        QVERIFY(m_messages.isEmpty());

        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
        QVERIFY(WaitFor([] { return !QApplication::activeModalWidget(); }));

        // The next preview opens at the zoom kept.
        w->OnFilePrintPreview();
        preview = WaitForDialog<PrintPreviewDialog>();
        QVERIFY(preview);
        QCOMPARE(preview->ZoomPercent(), 131);
        preview->reject();
    }

    // The window closed while its PDF builds: nothing opens afterwards, the
    // cursor comes back and the program goes on.
    void closingTheWindowWhileThePdfBuildsIsSafe() {
        DocumentWindow* w = OpenContract();
        QVERIFY(w);
        w->OnFilePrintPreview();
        QVERIFY(WaitFor([&] { return PrintBuildRunning(w); }));
        Main()->CloseDocument(w);
        QTest::qWait(3000);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(m_messages.isEmpty());
        QVERIFY(Main()->Documents().isEmpty());
        // The page's own print call returns at once and the dialog follows.
        DocumentWindow* again = Main()->OpenDocument(m_home->Path() + QStringLiteral("/Documents/Договор.ordv"));
        QVERIFY(WindowReady(again));
        QCOMPARE(RunJs(again->DataEntryPane(), QStringLiteral("window.external.NewPrintMy(); 7")).toInt(), 7);
        QVERIFY(WaitFor([&] { return PrintBuildRunning(again); }));
        QPrintDialog* dialog = WaitForDialog<QPrintDialog>();
        QVERIFY(dialog);
        dialog->reject();
    }
};

int RunPrintGuiTests(int argc, char** argv) {
    PrintGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PrintGuiTest.moc"
