// The printed document's PDF sent to a printer or shown in the print preview.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;
struct PrintedPageSize;

// The sheets a print job takes, from the print dialog's range. With no range
// chosen, every sheet. A start beyond the end or beyond the last sheet prints
// nothing and says why; an end beyond the last sheet prints to the last one
// and warns.
struct PrintRange {
    int first = 0;  // 1-based; 0 when nothing is printed
    int last = 0;
    QString message;
};
PrintRange ChoosePrintRange(bool rangeChosen, int from, int to, int sheets);

// Draws every sheet of the range on the printer, each on a page of the
// document's paper with no margin of the printer's own. False with `error`
// set when nothing was printed.
bool PrintPdf(const QByteArray& pdf, const PrintedPageSize& paper, QPrinter& printer, QString* error);

// The print preview of the PDF, opened at `zoomPercent`; `storeZoom` receives
// the zoom the user left it at. Printing from the preview prints the same
// sheets.
void ShowPrintPreview(const QByteArray& pdf, const PrintedPageSize& paper, int zoomPercent,
                      const std::function<void(int)>& storeZoom, QWidget* parent);
