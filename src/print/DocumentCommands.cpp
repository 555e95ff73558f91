/*
 * Runs the print, preview and word-processor commands of a window. Print and preview share
 * BuildThen, which starts a PDF builder as a named child of the window and opens the dialog from
 * the event loop once the PDF is there. The child's name is the only record of a running build:
 * PrintBuildRunning and CancelPrintBuild find it by that name. The two word-processor commands run
 * on the caller's stack instead and register as work on the document.
 */
#include "print/DocumentCommands.h"

#include "model/KveldDoc.h"
#include "print/DocumentPdf.h"
#include "print/PrintLog.h"
#include "print/PrintOutput.h"
#include "print/WordExport.h"
#include "desk/MessageBox.h"
#include "platform/WorkGuard.h"
#include "render/PrintedPage.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace {

const char kBuildName[] = "ordovellPrintBuild";

// Every message of printing and the export, through the program's one road
// of message boxes; what failed goes into the log as well.
void Notify(const QString& text, bool warning) {
    // Line breaks become spaces so that one failure stays one line in the log.
    if (warning) qCWarning(lcPrint).noquote() << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    AfxMessageBox(CString(text.toStdWString()), MB_OK | (warning ? MB_ICONWARNING : MB_ICONINFORMATION));
}

// The busy cursor over the program while a build runs.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyCursor() { Release(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void Release() {
        // Qt keeps override cursors on a stack, so a second restore would take away a cursor set
        // by someone else; m_held limits this object to one.
        if (m_held) QApplication::restoreOverrideCursor();
        m_held = false;
    }

private:
    bool m_held = true;
};

// Builds the document's PDF as a child of the window, then hands it to
// `then` from the event loop (never from inside the build).
void BuildThen(CKveldDoc& doc, QWidget* window, std::function<void(const QByteArray&)> then) {
    if (PrintBuildRunning(window)) return;
    auto* builder = new DocumentPdfBuilder(window);
    builder->setObjectName(QString::fromLatin1(kBuildName));
    // The cursor comes back when the build ends, however it ends.
    const auto cursor = std::make_shared<BusyCursor>();
    // Start can emit finished before it returns, when the page build is interrupted; the queued
    // connection still delivers it later. With the builder as receiver, deleting the builder also
    // drops a delivery still pending, and the lambda's share of the cursor with it.
    QObject::connect(
        builder, &DocumentPdfBuilder::finished, builder,
        [builder, then = std::move(then), cursor](const QByteArray& pdf, const QString& error) {
            // Released before any message or dialog, which would otherwise show under the busy
            // cursor.
            cursor->Release();
            // Deletion comes only later, so the name is cleared now: a new print or preview can
            // start at once without being taken for a second build.
            builder->setObjectName(QString());
            builder->deleteLater();
            if (pdf.isEmpty()) {
                // Ending, the program has nobody to tell.
                if (!ProgramEndRequested())
                    Notify(QStringLiteral("Документ не удалось подготовить к печати: ") + error, true);
            } else if (!ProgramEndRequested()) {
                then(pdf);
            }
        },
        Qt::QueuedConnection);
    builder->Start(doc);
}

}  // namespace

bool PrintBuildRunning(const QWidget* window) {
    return window && window->findChild<DocumentPdfBuilder*>(QString::fromLatin1(kBuildName), Qt::FindDirectChildrenOnly);
}

void CancelPrintBuild(QWidget* window) {
    if (!window) return;
    // Its cursor and its pending answer go with it.
    delete window->findChild<DocumentPdfBuilder*>(QString::fromLatin1(kBuildName), Qt::FindDirectChildrenOnly);
}

void PrintDocumentCommand(CKveldDoc& doc, QWidget* window) {
    // Worked out before the build, so the callback needs no document when the PDF arrives.
    const QPageLayout layout = PrintedPageLayout(PrintedPageSizeOf(doc), false);
    BuildThen(doc, window, [window, layout](const QByteArray& pdf) { OpenPrintDialog(pdf, layout, window, Notify); });
}

void PreviewDocumentCommand(CKveldDoc& doc, QWidget* window, int zoomPercent, std::function<void(int)> storeZoom) {
    const QPageLayout layout = PrintedPageLayout(PrintedPageSizeOf(doc), false);
    BuildThen(doc, window, [window, layout, zoomPercent, storeZoom = std::move(storeZoom)](const QByteArray& pdf) {
        // Holds the PDF by value, since the preview outlives the callback that received it.
        auto print = [pdf, layout](QWidget* preview) { OpenPrintDialog(pdf, layout, preview, Notify); };
        auto* preview = new PrintPreviewDialog(pdf, zoomPercent, storeZoom, print, window);
        // open() returns at once and nobody keeps the pointer, so the dialog has to delete itself
        // when closed.
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->open();
    });
}

bool SaveForWordCommand(CKveldDoc& doc, QWidget* parent) {
    CWorkInProgress work(doc.m_work);
    const QString offered = DefaultWordFileName(QString::fromStdWString(doc.GetPathName().str()));
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить как..."), offered,
                                                QStringLiteral("Документ Microsoft Word (*.doc)"));
    // A name chosen while the window is closing is dropped as well, without a message.
    if (path.isEmpty() || work.CancelRequested()) return false;
    // "report" becomes "report.doc"; a name with a suffix, such as "report.txt", stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".doc");
    QString error;
    if (SaveForWord(doc, path, &error)) return true;
    Notify(QStringLiteral("Документ не удалось сохранить для Word.\n\n") + error, true);
    return false;
}

QString OpenInWordCommand(CKveldDoc& doc, const QString& exportRoot, QWidget*) {
    CWorkInProgress work(doc.m_work);
    QString error;
    const QString path = WriteExport(doc, exportRoot, &error);
    if (path.isEmpty()) {
        Notify(error, true);
        return QString();
    }
    // The file is already written here, so a failure to open it is shown and the path is still
    // returned.
    if (!OpenExport(path, ExportKindOf(doc.m_nDocKind), &error))
        Notify(error, true);
    return path;
}
