/*
 * Turns a document into a file a word processor can open, and starts the program that shows it.
 * Saving writes the bytes straight to the given path. Exporting first clears old folders, then
 * makes a new one, writes the document and lastly a mark holding its name and digest. A later
 * export reads that mark to decide whether the folder may go. Opening asks the desktop for its
 * handler and either starts an office program with explicit arguments or hands the file over to
 * the desktop.
 */
#include "print/WordExport.h"

#include "model/KveldDoc.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"
#include "render/DocumentRenderer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Beside each export: the digest of what was written, so that a later
// clean-up removes only what the user left unchanged.
const char kExportMark[] = ".ordovell-export";

QByteArray WordBytes(CKveldDoc& doc) { return QString::fromStdWString(GetWordHtml(doc).str()).toUtf8(); }

CString ToCString(const QString& text) { return CString(text.toStdWString()); }

// Turns a CException from the file layer into false and a message led by the path; any other
// exception passes through to the caller. The size is given explicitly, so a zero byte would not
// cut the content short.
bool WriteReplacing(const QString& path, const QByteArray& bytes, QString* error) {
    try {
        WriteFileReplacing(ToCString(path), std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
        return true;
    } catch (const CException& e) {
        if (error) *error = path + QStringLiteral(": ") + QString::fromStdWString(e.GetErrorMessage().str());
        return false;
    }
}

// The digest is hexadecimal text, so it holds no line break and fits on one line of the mark.
QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// Exports younger than this are left alone: the word processor may still
// be reading them.
constexpr qint64 kExportKeptSeconds = 24 * 60 * 60;

// Removes the export folders of an earlier day whose file still holds what
// was written.
void RemoveUnchangedExports(const QString& root) {
    // Symbolic links are left out of the listing, so a link placed in the root is neither examined
    // nor removed.
    const QFileInfoList folders = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& folder : folders) {
        // A time in the future gives a negative age, which also counts as too young.
        if (folder.lastModified().secsTo(now) < kExportKeptSeconds) continue;
        QDir dir(folder.absoluteFilePath());
        QFile mark(dir.filePath(QString::fromLatin1(kExportMark)));
        // A folder without a readable mark is never removed here.
        if (!mark.open(QIODevice::ReadOnly)) continue;
        // A complete mark is "name\ndigest\n", which splits into three parts, the last of them
        // empty. Fewer than two parts means there is no digest to compare.
        const QList<QByteArray> lines = mark.readAll().split('\n');
        mark.close();
        if (lines.size() < 2) continue;
        const QString name = QString::fromUtf8(lines[0]);
        // The name must denote an entry of this folder itself; with a slash it could lead
        // elsewhere, so the folder is kept.
        if (name.isEmpty() || name.contains(QLatin1Char('/'))) continue;
        QFile file(dir.filePath(name));
        bool unchanged = false;
        if (file.open(QIODevice::ReadOnly)) {
            // The content is compared, not the file's time, so a file saved again with identical
            // bytes still counts as unchanged.
            unchanged = Digest(file.readAll()) == lines[1];
            file.close();
        } else {
            // A file that exists but cannot be opened counts as changed and keeps its folder. One
            // that is gone leaves nothing of the user's to protect.
            unchanged = !file.exists();
        }
        // Anything else in the folder (a lock file of an open word
        // processor, a copy it saved) keeps the folder.
        const QStringList inside = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The two expected entries are the document and the mark. The listing must include hidden
        // entries, because the mark's own name starts with a dot.
        const bool onlyOurs = inside.size() <= 2;
        if (unchanged && onlyOurs) dir.removeRecursively();
    }
}

}  // namespace

QString DefaultWordFileName(const QString& documentPath) {
    QFileInfo info(documentPath);
    QString suffix = info.suffix();
    if (suffix.compare(QStringLiteral("ordv"), Qt::CaseInsensitive) != 0) return documentPath;
    // Only the suffix is cut, so the dot stays: "a/b.ORDV" becomes "a/b.doc". A path with any
    // other suffix was returned as it is.
    return documentPath.left(documentPath.size() - suffix.size()) + QStringLiteral("doc");
}

bool SaveForWord(CKveldDoc& doc, const QString& path, QString* error) {
    return WriteReplacing(path, WordBytes(doc), error);
}

ExportKind ExportKindOf(int docKind) {
    if (docKind == 3 || docKind == 6) return ExportKind::Text;
    if (docKind == 2 || docKind == 5) return ExportKind::Spreadsheet;
    return ExportKind::WebPage;
}

// The title Plan: "A/B" as a text document becomes Plan - A-B.doc: the colon with its space goes
// first, then the quotes, and the slash turns into a hyphen. The length limit counts UTF-8 bytes,
// so 120 Cyrillic letters of two bytes each just fit, with room left for the extension.
QString ExportFileName(const QString& title, ExportKind kind) {
    QString name = title;
    name.replace(QStringLiteral(": "), QStringLiteral(" - "));
    for (const QChar c : {QChar('"'), QChar('\''), QChar('*'), QChar(','), QChar('{'), QChar('}')}) name.remove(c);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QChar(0), QLatin1Char('-'));
    name = name.trimmed();
    // Checked after the removals and the trimming, since a title made only of quotes or spaces is
    // empty by then. "." and ".." would name directories.
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) name = QStringLiteral("Документ");
    // A name no longer than a file name may be (255 bytes with the extension).
    while (name.toUtf8().size() > 240) name.chop(1);
    switch (kind) {
    case ExportKind::Text: return name + QStringLiteral(".doc");
    case ExportKind::Spreadsheet: return name + QStringLiteral(".xls");
    case ExportKind::WebPage: return name;
    }
    return name;
}

QString WriteExport(CKveldDoc& doc, const QString& exportRoot, QString* error) {
    if (!QDir().mkpath(exportRoot)) {
        if (error) *error = QStringLiteral("Не удалось создать временный файл для экспорта документа - ") + exportRoot;
        return QString();
    }
    RemoveUnchangedExports(exportRoot);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString folder;
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = QDir(exportRoot).filePath(n ? stamp + QStringLiteral("-%1").arg(n) : stamp);
        // mkdir fails when the folder already exists, so success means this call created it. A
        // second export within the same millisecond gets "-1" after the stamp, and so on up to
        // "-999".
        if (QDir(exportRoot).mkdir(QFileInfo(candidate).fileName())) {
            folder = candidate;
            break;
        }
    }
    const QString name = ExportFileName(QString::fromStdWString(doc.GetTitle().str()), ExportKindOf(doc.m_nDocKind));
    const QString path = QDir(folder).filePath(name);
    if (folder.isEmpty()) {
        if (error) *error = QStringLiteral("Не удалось создать временный файл для экспорта документа - ") + path;
        return QString();
    }
    const QByteArray bytes = WordBytes(doc);
    QString why;
    if (!WriteReplacing(path, bytes, &why)) {
        if (error) *error = QStringLiteral("Не удалось создать временный файл для экспорта документа - ") + why;
        // The folder has no mark yet, so later clean-ups would skip it for good if it were left
        // behind.
        QDir(folder).removeRecursively();
        return QString();
    }
    QFile mark(QDir(folder).filePath(QString::fromLatin1(kExportMark)));
    // The order of the two lines is what RemoveUnchangedExports reads back. Failing to write the
    // mark does not fail the export; the folder is then just never cleaned up.
    if (mark.open(QIODevice::WriteOnly)) mark.write(name.toUtf8() + '\n' + Digest(bytes) + '\n');
    return path;
}

// An empty program in the answer tells OpenExport to leave the choice to the desktop. That also
// happens when LibreOffice is the handler but neither of its two command names is found.
OpenCommand OpenCommandFor(const QString& path, ExportKind kind, const QString& desktopHandler) {
    if (kind != ExportKind::WebPage && desktopHandler.contains(QStringLiteral("libreoffice"), Qt::CaseInsensitive)) {
        QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (office.isEmpty()) office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (!office.isEmpty()) {
            if (kind == ExportKind::Text)
                return {office, {QStringLiteral("--writer"), QStringLiteral("--infilter=HTML (StarWriter)"), path}};
            return {office, {QStringLiteral("--calc"), QStringLiteral("--infilter=HTML (StarCalc)"), path}};
        }
    }
    return {};
}

QString DesktopHandlerFor(ExportKind kind) {
    const QString type = kind == ExportKind::Text          ? QStringLiteral("application/msword")
                         : kind == ExportKind::Spreadsheet ? QStringLiteral("application/vnd.ms-excel")
                                                           : QStringLiteral("text/html");
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    // Blocks for at most five seconds. A missing xdg-mime or a timeout gives an empty handler,
    // which leads OpenExport to the desktop's own way of opening.
    if (!query.waitForFinished(5000)) return QString();
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

bool OpenExport(const QString& path, ExportKind kind, QString* error) {
    const OpenCommand command = OpenCommandFor(path, kind, DesktopHandlerFor(kind));
    const bool started = command.program.isEmpty() ? QDesktopServices::openUrl(QUrl::fromLocalFile(path))
                                                   : QProcess::startDetached(command.program, command.arguments);
    if (!started && error) *error = QStringLiteral("Не удалось открыть документ программой для файлов этого типа: ") + path;
    // True means that a program was started or the desktop took the request, not that the document
    // was loaded.
    return started;
}
