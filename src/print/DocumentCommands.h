// The document commands of a window that print or export: each runs its
// dialog, does the work on the given document and shows what failed. The
// window passes its own document, so a command never acts on another one.
// The word-processor commands hold the document's work guard while their
// modal dialogs run (platform/WorkGuard.h): a window that closes meanwhile
// closes those dialogs and waits for them.
#pragma once

#include <QString>

#include <functional>

class CKveldDoc;
class QWidget;

// "Печать..." and "Предварительный просмотр" first build the document's
// PDF in the background: the window goes on answering meanwhile (a busy
// cursor shows the build), a second command while one builds is ignored,
// and the build belongs to `window`, so closing the window drops it. The
// dialogs that follow are window-modal and nothing waits for them.

// "Печать...": the print dialog (printer, copies, range), then the PDF to
// CUPS or to a file (see DeliverPrint). Failures are shown.
void PrintDocumentCommand(CKveldDoc& doc, QWidget* window);

// "Предварительный просмотр": the preview at `zoomPercent`; `storeZoom`
// keeps each zoom chosen with its buttons for the next preview. Printing
// from the preview prints the same PDF as the print command does.
void PreviewDocumentCommand(CKveldDoc& doc, QWidget* window, int zoomPercent, std::function<void(int)> storeZoom);

// Whether a print or preview of `window` is still building its PDF.
bool PrintBuildRunning(const QWidget* window);
// Drops the PDF build of `window`, if one runs (its window closes).
void CancelPrintBuild(QWidget* window);

// "Сохранить для MS Word": the save dialog offering the document's name with
// ".doc", then the file. False when cancelled or failed (a failure is shown).
bool SaveForWordCommand(CKveldDoc& doc, QWidget* parent);

// "Открыть в MS Word": the export into a folder of its own under
// `exportRoot`, opened with the desktop's program. The path written, or an
// empty text when it failed (and that was shown).
QString OpenInWordCommand(CKveldDoc& doc, const QString& exportRoot, QWidget* parent);
