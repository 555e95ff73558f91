#include "print/PrintOutput.h"

#include "print/DocumentPdf.h"
#include "render/PrintedPage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <cmath>

PrintRange ChoosePrintRange(bool rangeChosen, int from, int to, int sheets) {
    if (!rangeChosen) return {1, sheets, QString()};
    if (from > to) return {0, 0, QStringLiteral("Error: Start page greater than end page")};
    if (from > sheets) return {0, 0, QStringLiteral("Error: Start page greater than number of pages in print job.")};
    if (to > sheets)
        return {std::max(from, 1), sheets,
                QStringLiteral("Warning: End page greater than number of pages in print job. Continuing Print Job.")};
    return {std::max(from, 1), to, QString()};
}

namespace {

// Draws sheets first..last of the loaded PDF; the number drawn.
int DrawSheets(QPdfDocument& pdf, QPrinter& printer, int first, int last) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const int dpi = printer.resolution();
    int drawn = 0;
    for (int i = first; i <= last; ++i) {
        if (drawn > 0 && !printer.newPage()) break;
        const QRect target = painter.viewport();
        const QSizeF points = pdf.pagePointSize(i - 1);
        const QSize pixels(static_cast<int>(std::lround(points.width() / 72.0 * dpi)),
                           static_cast<int>(std::lround(points.height() / 72.0 * dpi)));
        // Rendered pages start transparent: the sheet is white beneath.
        QImage sheet(pixels, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter onSheet(&sheet);
        onSheet.drawImage(0, 0, pdf.render(i - 1, pixels));
        onSheet.end();
        painter.drawImage(QRect(target.topLeft(), pixels.scaled(target.size(), Qt::KeepAspectRatio)), sheet);
        ++drawn;
    }
    painter.end();
    return drawn;
}

void PreparePrinter(QPrinter& printer, const PrintedPageSize& paper) {
    printer.setPageLayout(PrintedPageLayout(paper, false));
    // Setting the layout switches full-page mode off again.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Ordovell"));
}

}  // namespace

bool PrintPdf(const QByteArray& bytes, const PrintedPageSize& paper, QPrinter& printer, QString* error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&buffer);
    if (pdf.status() != QPdfDocument::Status::Ready || pdf.pageCount() == 0) {
        if (error) *error = QStringLiteral("Документ не удалось подготовить к печати.");
        return false;
    }
    const bool chosen = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const PrintRange range = ChoosePrintRange(chosen, printer.fromPage(), printer.toPage(), pdf.pageCount());
    if (range.first == 0) {
        if (error) *error = range.message;
        return false;
    }
    PreparePrinter(printer, paper);
    const int drawn = DrawSheets(pdf, printer, range.first, range.last);
    if (drawn == 0) {
        if (error) *error = QStringLiteral("Принтер не принял задание печати.");
        return false;
    }
    if (error) *error = range.message;
    return true;
}

void ShowPrintPreview(const QByteArray& bytes, const PrintedPageSize& paper, int zoomPercent,
                      const std::function<void(int)>& storeZoom, QWidget* parent) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&buffer);
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, paper);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        PreparePrinter(*target, paper);
        const bool chosen = target->printRange() == QPrinter::PageRange && target->fromPage() > 0;
        const PrintRange range = ChoosePrintRange(chosen, target->fromPage(), target->toPage(), pdf.pageCount());
        if (range.first > 0) DrawSheets(pdf, *target, range.first, range.last);
    });
    QPrintPreviewWidget* view = dialog.findChild<QPrintPreviewWidget*>();
    if (view) view->setZoomFactor(std::max(zoomPercent, 1) / 100.0);
    dialog.exec();
    if (view && storeZoom) storeZoom(static_cast<int>(std::lround(view->zoomFactor() * 100)));
}
