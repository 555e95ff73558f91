// The document for a word processor: "Сохранить для MS Word" writes its Word
// page (HTML in UTF-8) to a ".doc" the user chooses; "Открыть в MS Word"
// writes it into a folder of its own under the program's temporary folder
// and opens it with the desktop's program for that kind of file.
#pragma once

#include <QString>
#include <QStringList>

class CKveldDoc;

// The name offered when saving: the document's path with the letters "ordv"
// of its extension replaced by "doc".
QString DefaultWordFileName(const QString& documentPath);

// Writes the document's Word page to `path` through a temporary file renamed
// over it. False with `error` naming the file and the reason.
bool SaveForWord(CKveldDoc& doc, const QString& path, QString* error);

// The kind of file a document of kind `docKind` is opened as: 3 and 6 a text
// document (".doc"), 2 and 5 a spreadsheet (".xls"), any other kind a web
// page without an extension.
enum class ExportKind { Text, Spreadsheet, WebPage };
ExportKind ExportKindOf(int docKind);

// The file name of an export: the document's title with ": " turned into
// " - ", and quotes, apostrophes, asterisks, commas, braces and path
// separators taken out, then the extension of its kind.
QString ExportFileName(const QString& title, ExportKind kind);

// Writes the export into a fresh folder under `exportRoot` and answers its
// path; an empty text with `error` set when it cannot be written. Exports of
// an earlier day that still hold exactly what was written, with nothing
// beside them, are removed first; one the user changed (and may have saved
// in the word processor) or still has open is kept.
QString WriteExport(CKveldDoc& doc, const QString& exportRoot, QString* error);

// How to open an exported file: a program and its arguments (given as a
// list, never through a shell), or none to hand the file to the desktop.
// LibreOffice, when it is the desktop's program for the kind, is told the
// HTML import of Writer or Calc, so that the file opens as a document and
// not as a web page.
struct OpenCommand {
    QString program;
    QStringList arguments;
};
OpenCommand OpenCommandFor(const QString& path, ExportKind kind, const QString& desktopHandler);

// The desktop's program for the file's kind, as xdg-mime names it
// ("libreoffice-writer.desktop"); empty when none is known.
QString DesktopHandlerFor(ExportKind kind);

// Opens the exported file; false with `error` set when nothing could start.
bool OpenExport(const QString& path, ExportKind kind, QString* error);
