// The document commands of a window that print or export: each runs its
// dialog, does the work on the given document and shows what failed. The
// window passes its own document, so a command never acts on another one.
#pragma once

#include <QString>

#include <functional>

class CKveldDoc;
class QWidget;

// "Печать...": the print dialog (printer, copies, range), then the sheets
// on the printer. False when nothing was printed (cancelled or failed; a
// failure is shown).
bool PrintDocumentCommand(CKveldDoc& doc, QWidget* parent);

// "Предварительный просмотр": the preview at `zoomPercent`; `storeZoom`
// keeps the zoom the user leaves it at for the next preview.
void PreviewDocumentCommand(CKveldDoc& doc, QWidget* parent, int zoomPercent,
                            const std::function<void(int)>& storeZoom);

// "Сохранить для MS Word": the save dialog offering the document's name with
// ".doc", then the file. False when cancelled or failed (a failure is shown).
bool SaveForWordCommand(CKveldDoc& doc, QWidget* parent);

// "Открыть в MS Word": the export into a folder of its own under
// `exportRoot`, opened with the desktop's program. The path written, or an
// empty text when it failed (and that was shown).
QString OpenInWordCommand(CKveldDoc& doc, const QString& exportRoot, QWidget* parent);
