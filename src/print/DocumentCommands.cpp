#include "print/DocumentCommands.h"

#include "model/KveldDoc.h"
#include "print/DocumentPdf.h"
#include "print/PdfTools.h"
#include "print/PrintOutput.h"
#include "print/WordExport.h"
#include "render/PrintedPage.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QByteArray BuildPdf(CKveldDoc& doc, QWidget* parent) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QString error;
    const QByteArray pdf = DocumentPdfBuilder::Build(doc, &error);
    QApplication::restoreOverrideCursor();
    if (pdf.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("Ordovell"),
                             QStringLiteral("Документ не удалось подготовить к печати: ") + error);
    return pdf;
}

}  // namespace

bool PrintDocumentCommand(CKveldDoc& doc, QWidget* parent) {
    const QByteArray pdf = BuildPdf(doc, parent);
    if (pdf.isEmpty()) return false;
    const PrintedPageSize paper = PrintedPageSizeOf(doc);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PrintedPageLayout(paper, false));
    printer.setFullPage(true);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setMinMax(1, std::max(1, PdfPageCount(pdf)));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return false;
    QString message;
    const bool printed = PrintPdf(pdf, paper, printer, &message);
    if (!printed)
        QMessageBox::warning(parent, QStringLiteral("Ordovell"), QStringLiteral("Ничего не напечатано. ") + message);
    else if (!message.isEmpty())
        QMessageBox::information(parent, QStringLiteral("Ordovell"), message);
    return printed;
}

void PreviewDocumentCommand(CKveldDoc& doc, QWidget* parent, int zoomPercent,
                            const std::function<void(int)>& storeZoom) {
    const QByteArray pdf = BuildPdf(doc, parent);
    if (pdf.isEmpty()) return;
    ShowPrintPreview(pdf, PrintedPageSizeOf(doc), zoomPercent, storeZoom, parent);
}

bool SaveForWordCommand(CKveldDoc& doc, QWidget* parent) {
    const QString offered = DefaultWordFileName(QString::fromStdWString(doc.GetPathName().str()));
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить как..."), offered,
                                                QStringLiteral("Документ Microsoft Word (*.doc)"));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".doc");
    QString error;
    if (SaveForWord(doc, path, &error)) return true;
    QMessageBox::warning(parent, QStringLiteral("Ordovell"), QStringLiteral("Export failed\n\n") + error);
    return false;
}

QString OpenInWordCommand(CKveldDoc& doc, const QString& exportRoot, QWidget* parent) {
    QString error;
    const QString path = WriteExport(doc, exportRoot, &error);
    if (path.isEmpty()) {
        QMessageBox::warning(parent, QStringLiteral("Ordovell"), error);
        return QString();
    }
    if (!OpenExport(path, ExportKindOf(doc.m_nDocKind), &error))
        QMessageBox::warning(parent, QStringLiteral("Ordovell"), error);
    return path;
}
