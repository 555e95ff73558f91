// The document saved for a word processor and opened there: what is written,
// where, under which name, and what LibreOffice makes of it.
#include "print/WordExport.h"
#include "print/PdfTools.h"
#include "render/PrintedPage.h"
#include "render/SupplyContractSample.h"

#include "platform/Document.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// A missing file and an empty one both give an empty array, so callers check the result before
// they rely on it.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WordExportTest, NamesOfSavedAndExportedFiles) {
    // Only the ending is replaced, whatever its case; the folder stays.
    EXPECT_EQ(DefaultWordFileName(QStringLiteral("/home/u/Архив/Договор.ordv")), QStringLiteral("/home/u/Архив/Договор.doc"));
    EXPECT_EQ(DefaultWordFileName(QStringLiteral("/home/u/Договор.ORDV")), QStringLiteral("/home/u/Договор.doc"));
    // Kinds 3 and 6 give ".doc", 2 and 5 ".xls", and 4 no ending. A colon becomes " -" and a slash
    // "-", while commas, braces, quotes and asterisks are dropped: "Акт 1/2" turns into "Акт
    // 1-2.xls" and cannot be taken for a folder. A title with nothing usable left, such as "..",
    // falls back to "Документ".
    const struct {
        const char* title;
        int kind;
        const char* name;
    } cases[] = {
        {"Договор: аренда, 2024", 3, "Договор - аренда 2024.doc"},
        {"Смета {итог}", 2, "Смета итог.xls"},
        {"Справка \"о доходах\" 'копия'*", 6, "Справка о доходах копия.doc"},
        {"Акт 1/2", 5, "Акт 1-2.xls"},
        {"Письмо", 4, "Письмо"},
        {"..", 4, "Документ"},
        {"", 3, "Документ.doc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileName(QString::fromUtf8(c.title), ExportKindOf(c.kind)), QString::fromUtf8(c.name)) << c.title;
}

TEST(WordExportTest, SavedFileIsTheWordPageInUtf8AndTwoExportsAreBothKept) {
    QTemporaryDir dir;
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, 1);
    supply_contract::FillAnswers(doc, true);
    // The title names only the exports below; the saved file takes the path it is given.
    doc.SetTitle(L"Договор: поставка");
    doc.m_nDocKind = 3;
    const QString saved = dir.filePath(QStringLiteral("Договор.doc"));
    QString error;
    ASSERT_TRUE(SaveForWord(doc, saved, &error)) << error.toStdString();
    const QByteArray bytes = ReadAll(saved);
    EXPECT_TRUE(bytes.startsWith("<html xmlns:o=")) << "no byte-order mark";
    // A closing zero, as text held in C strings has, must not be written as part of the page.
    EXPECT_FALSE(bytes.endsWith('\0'));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));

    // Neither "temp" nor "exports" exists yet, so WriteExport has to create the folders on the
    // way.
    const QString root = dir.filePath(QStringLiteral("temp/exports"));
    const QString first = WriteExport(doc, root, &error);
    const QString second = WriteExport(doc, root, &error);
    ASSERT_FALSE(first.isEmpty()) << error.toStdString();
    ASSERT_FALSE(second.isEmpty()) << error.toStdString();
    // Each export gets a folder of its own. Both can then carry the same plain file name, and the
    // second does not overwrite the first, which a word processor may still have open.
    EXPECT_NE(QFileInfo(first).absolutePath(), QFileInfo(second).absolutePath());
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Договор - поставка.doc"));
    // Saving and exporting give the same bytes, which also shows that writing the page leaves the
    // document unchanged.
    EXPECT_EQ(ReadAll(first), bytes);
    EXPECT_EQ(ReadAll(second), bytes);

    // A file that cannot be written says which and why.
    QFile::setPermissions(dir.filePath(QStringLiteral("Договор.doc")), QFileDevice::ReadOwner);
    // Unlike WriteExport, saving does not create missing folders: the parent of this path is
    // absent, so the call fails and names the file in `error`.
    EXPECT_FALSE(SaveForWord(doc, dir.filePath(QStringLiteral("нет/такой/папки.doc")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("папки.doc")));
}

// The sample library's documents are word-processor documents: "Open in
// Word" gives a ".doc" and opening one puts it into the recent files; the
// catalogue, opened at every start, is not a document of that kind.
TEST(WordExportTest, LibraryDocumentsExportAsDocAndEnterTheRecentFiles) {
    const QString library = QStringLiteral(ORDOVELL_LIBRARY_DIR);
    QStringList files;
    for (QDirIterator it(library, {QStringLiteral("*.ordv")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    // QDirIterator promises no order; sorting makes each run go through the files alike.
    files.sort();
    // Without a minimum, a wrong or empty library folder would let the loop below pass with
    // nothing checked.
    ASSERT_GE(files.size(), 15);
    QTemporaryDir dir;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const bool catalogue = QFileInfo(file).fileName() == QStringLiteral("Библиотека.ordv");
        // The list belongs to the whole process, so it is emptied before each document; its size
        // then tells what this one opening added.
        AfxGetRecentFileList().RemoveAll();
        CKveldDoc doc;
        const CString path(file.toStdWString().c_str());
        ASSERT_TRUE(doc.OnOpenDocument(path));
        EXPECT_EQ(doc.m_nDocKind, catalogue ? 0 : 3);
        const std::vector<CString> recent = AfxGetRecentFileList().GetFiles();
        if (catalogue) {
            EXPECT_TRUE(recent.empty());
            continue;
        }
        ASSERT_EQ(recent.size(), 1u);
        EXPECT_EQ(recent[0], path);
        QString error;
        const QString exported = WriteExport(doc, dir.filePath(QStringLiteral("exports")), &error);
        ASSERT_FALSE(exported.isEmpty()) << error.toStdString();
        // An opened document's export keeps the full file name and adds to it: "Договор.ordv"
        // gives "Договор.ordv.doc". DefaultWordFileName, in contrast, replaces the ending.
        EXPECT_EQ(QFileInfo(exported).fileName(), QFileInfo(file).fileName() + QStringLiteral(".doc"));
    }
    // Leaves no library files behind in the shared list for the tests that follow.
    AfxGetRecentFileList().RemoveAll();
}

TEST(WordExportTest, LibreOfficeIsToldItsHtmlImport) {
    // "libreoffice" is preferred and "soffice" is the fallback. The order matters, because the
    // path found here is compared with the program that OpenCommandFor picks.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty()
                               ? QStandardPaths::findExecutable(QStringLiteral("soffice"))
                               : QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    // Stands before the skip, so it is checked on machines without LibreOffice too.
    const OpenCommand other = OpenCommandFor(QStringLiteral("/tmp/x.doc"), ExportKind::Text, QStringLiteral("abiword.desktop"));
    EXPECT_TRUE(other.program.isEmpty()) << "any other program gets the file from the desktop";
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    // The file need not exist, since only the command is built. The blank in its name shows that
    // the path stays one argument and needs no quotes.
    const OpenCommand writer =
        OpenCommandFor(QStringLiteral("/tmp/a b.doc"), ExportKind::Text, QStringLiteral("libreoffice-writer.desktop"));
    EXPECT_EQ(writer.program, office);
    // The file is HTML under a ".doc" name, so the import filter is named outright rather than
    // left to LibreOffice's detection.
    EXPECT_EQ(writer.arguments,
              (QStringList{QStringLiteral("--writer"), QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("/tmp/a b.doc")}));
    const OpenCommand calc =
        OpenCommandFor(QStringLiteral("/tmp/a.xls"), ExportKind::Spreadsheet, QStringLiteral("libreoffice-calc.desktop"));
    EXPECT_EQ(calc.arguments.first(), QStringLiteral("--calc"));
}

TEST(WordExportTest, LibreOfficeReadsTheSavedFileAsADocumentWithItsPageClausesAndTable) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(office.isEmpty()) << "LibreOffice (libreoffice-writer-nogui) is needed";
    QTemporaryDir dir;
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, 1);
    supply_contract::FillAnswers(doc, true);
    const QString saved = dir.filePath(QStringLiteral("contract.doc"));
    QString error;
    ASSERT_TRUE(SaveForWord(doc, saved, &error)) << error.toStdString();

    QProcess convert;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LibreOffice keeps its profile under HOME. A temporary one leaves the user's settings out of
    // the result and avoids the lock of an instance that is already running.
    env.insert(QStringLiteral("HOME"), dir.path());
    convert.setProcessEnvironment(env);
    convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
                           QStringLiteral("pdf:writer_pdf_Export"), QStringLiteral("--outdir"), dir.path(), saved});
    // True says only that the process ended, not that it converted anything; the PDF read below is
    // the proof. The three minutes leave room for a first start, which creates the profile.
    ASSERT_TRUE(convert.waitForFinished(180000));
    // LibreOffice names its output after the input file, so contract.doc becomes contract.pdf in
    // the output folder.
    const QString pdfPath = dir.filePath(QStringLiteral("contract.pdf"));
    const QByteArray pdf = ReadAll(pdfPath);
    ASSERT_FALSE(pdf.isEmpty()) << convert.readAllStandardError().toStdString();
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    // QFile::copy does not overwrite, so a result left by an earlier run would otherwise stay in
    // place.
    QFile::remove(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/supply-contract-libreoffice.pdf"));
    QFile::copy(pdfPath, QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/supply-contract-libreoffice.pdf"));

    for (const QSizeF& size : PdfPageSizes(pdf)) {
        // A4 in points; the tolerance of 2 points is about 0.7 mm.
        EXPECT_NEAR(size.width(), 595.3, 2.0);
        EXPECT_NEAR(size.height(), 841.9, 2.0);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    text.waitForFinished(60000);
    // Line breaks and runs of blanks become single blanks, so a heading that was wrapped over two
    // lines is still found.
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    // The clause numbers are looked for as text, which shows that they survive the import along
    // with the headings and the table's column names.
    for (const char* expected : {"ДОГОВОР ПОСТАВКИ", "1. ПРЕДМЕТ ДОГОВОРА", "1.1.", "2.1.", "Наименование", "Количество"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected;

    // The left margin of the page setup.
    QProcess boxes;
    // With -bbox, pdftotext writes the position of each word, in points from the left edge of the
    // page. Only the first page is asked for.
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"), pdfPath, QStringLiteral("-")});
    boxes.waitForFinished(60000);
    // Starts far beyond any page, so if no word is found the comparison at the end fails.
    double minX = 1e9;
    for (const QString& line : QString::fromUtf8(boxes.readAllStandardOutput()).split('\n')) {
        const int at = line.indexOf(QStringLiteral("xMin=\""));
        if (at < 0) continue;
        // The 6 is the length of xMin=" up to and including its quote. For xMin="70.9" the number
        // starts 6 characters after `at` and runs to the next quote, 4 characters long. The
        // smallest value is the left edge of the text.
        minX = std::min(minX, line.mid(at + 6, line.indexOf('"', at + 6) - at - 6).toDouble());
    }
    // One millimetre is about 2.83 points. The page setup's left margin is in millimetres, so it
    // is converted before the comparison, which allows 4 mm either way.
    const double mm = 72 / 25.4;
    EXPECT_NEAR(minX, PrintedPageSizeOf(doc).left * mm, 4 * mm);
}

}  // namespace

namespace {

// The first words a reader sees in a Word page: the text of its body with
// the tags dropped, blanks made single.
QString FirstWords(const QString& html, int count) {
    // Starting at the body's section leaves out the head, whose title and styles would otherwise
    // count as the first words.
    QString body = html.mid(html.indexOf(QStringLiteral("<div class=Section1>")));
    // A tag becomes a blank, not nothing, so that words on both sides of a line break or a cell
    // border do not run together: "ДОГОВОР<br>ПОСТАВКИ" stays two words.
    body.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    body.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // section() counts from 0 and includes its end, so a count of 2 takes parts 0 and 1.
    // simplified() has already removed a leading blank, which would have made part 0 empty.
    return body.simplified().section(QLatin1Char(' '), 0, count - 1);
}

// Pages count from 1 and both ends are included. If pdftotext gives no output the text is empty,
// which fails the check for the first words.
QString PdfText(const QString& pdf, int firstPage, int lastPage) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(firstPage), QStringLiteral("-l"),
                                             QString::number(lastPage), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// Converts the files to PDF in one run of LibreOffice, with `filter` as the
// import filter or, when it is empty, with LibreOffice's own detection of
// the file's type (as a double click or "soffice --convert-to pdf" does).
bool ConvertToPdf(const QString& office, const QStringList& files, const QString& filter, const QString& outDir,
                  const QString& home, QString* log) {
    QProcess convert;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    convert.setProcessEnvironment(env);
    QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!filter.isEmpty()) arguments << QStringLiteral("--infilter=") + filter;
    arguments << QStringLiteral("--convert-to") << QStringLiteral("pdf") << QStringLiteral("--outdir") << outDir;
    convert.start(office, arguments + files);
    // Ten minutes cover the whole batch, not one file. The output is put into `log` even after a
    // timeout, so that a failure can be explained; a true result does not promise that each file
    // was converted.
    const bool finished = convert.waitForFinished(600000);
    *log = QString::fromUtf8(convert.readAllStandardOutput() + convert.readAllStandardError());
    return finished;
}

}  // namespace

// Every document of the sample library saved for Word opens in LibreOffice
// with its first line on its first page, whether LibreOffice detects the
// file's type itself or is told the HTML import ("Открыть в MS Word").
TEST(WordExportTest, LibreOfficeShowsTheFirstLineOfEveryLibraryExportWhicheverWayItOpens) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(office.isEmpty()) << "LibreOffice (libreoffice-writer-nogui) is needed";
    const QString library = QStringLiteral(ORDOVELL_LIBRARY_DIR);
    QTemporaryDir dir;
    QStringList saved;
    std::map<QString, QString> firstWords;
    for (QDirIterator it(library, {QStringLiteral("*.ordv")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        CKveldDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(CString(file.toStdWString().c_str()))) << file.toStdString();
        if (doc.m_nDocKind != 3) continue;  // the catalogue is no word-processor document
        // completeBaseName drops only the last ending. The library's subfolders are flattened into
        // one folder here, so base names must differ throughout the library, or one document would
        // replace another.
        const QString path = dir.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".doc"));
        QString error;
        ASSERT_TRUE(SaveForWord(doc, path, &error)) << error.toStdString();
        // The expected words are taken from the saved page itself, so each document is measured
        // against its own beginning and no list of titles has to be kept.
        firstWords[QFileInfo(path).completeBaseName()] = FirstWords(QString::fromUtf8(ReadAll(path)), 2);
        saved << path;
        QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/word-export"));
        QFile::remove(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/word-export/") + QFileInfo(path).fileName());
        QFile::copy(path, QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/word-export/") + QFileInfo(path).fileName());
    }
    // Opening the library's documents put them into the shared list of recent files.
    AfxGetRecentFileList().RemoveAll();
    ASSERT_GE(saved.size(), 16);

    for (const QString& filter : {QString(), QStringLiteral("HTML (StarWriter)")}) {
        SCOPED_TRACE(filter.isEmpty() ? "LibreOffice's own detection" : filter.toStdString());
        // Each way of opening gets its own folder, so that a PDF from the first run cannot pass
        // for one that the second failed to make.
        const QString out = dir.filePath(filter.isEmpty() ? QStringLiteral("detected") : QStringLiteral("html"));
        QDir().mkpath(out);
        QString log;
        ASSERT_TRUE(ConvertToPdf(office, saved, filter, out, dir.path(), &log)) << log.toStdString();
        const QString kept = QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/word-export/") +
                             (filter.isEmpty() ? QStringLiteral("detected") : QStringLiteral("html"));
        QDir().mkpath(kept);
        for (const auto& [name, words] : firstWords) {
            SCOPED_TRACE(name.toStdString());
            const QString pdf = out + QStringLiteral("/") + name + QStringLiteral(".pdf");
            // LibreOffice can end normally with a file left unconverted, so each PDF is looked
            // for, and the log is shown when one is missing.
            ASSERT_TRUE(QFileInfo::exists(pdf)) << log.toStdString();
            QFile::remove(kept + QStringLiteral("/") + name + QStringLiteral(".pdf"));
            QFile::copy(pdf, kept + QStringLiteral("/") + name + QStringLiteral(".pdf"));
            // startsWith() is true for an empty string, so a page without words would pass the
            // next check unnoticed.
            EXPECT_FALSE(words.isEmpty());
            // Both sides have had their blanks made single, so only the words count. Text that
            // comes before them on page 1, such as markup shown as plain text, fails the check.
            EXPECT_TRUE(PdfText(pdf, 1, 1).startsWith(words))
                << "page 1 begins with «" << words.toStdString() << "»: «" << PdfText(pdf, 1, 1).left(80).toStdString()
                << "»";
        }
    }
}
