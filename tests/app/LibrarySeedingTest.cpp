#include "desk/LibrarySeeding.h"

#include "AppTestSupport.h"
#include "app/QtText.h"
#include "platform/Convert.h"

#include <QDirIterator>
#include <QProcess>

#include <map>
#include <unistd.h>

namespace {

// Every file under a folder with its content, by path relative to it, and
// every folder.
std::map<QString, QByteArray> Tree(const QString& root) {
    std::map<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        tree[relative] = QFileInfo(path).isDir() ? QByteArray("<folder>") : ReadTextFile(path);
    }
    return tree;
}

class LibrarySeedingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A small sample library: files at the top, in every category
        // folder and in both subfolders of the civil procedure folder, plus
        // a folder that is no category and a nested folder in a category.
        const char* files[] = {"Библиотека.ordv", "Обратная связь.ordv", "Договоры/Поставка.ordv",
                               "Договоры/Аренда.ordv", "Гражданский процесс/Претензия.ordv",
                               "Гражданский процесс/Заявления/Заявление.ordv", "Гражданский процесс/Иски/Иск.ordv",
                               "Кадры/Приказ.ordv", "Формы/Доверенность.ordv", "Другие документы/Акт.ordv"};
        for (const char* file : files) WriteTextFile(Source() + "/" + QString::fromUtf8(file), QByteArray(file));
        WriteTextFile(Source() + "/Черновики/Старое.ordv", "not a category");
        WriteTextFile(Source() + "/Кадры/Архив/Старое.ordv", "nested");
    }
    QString Source() const { return m_dir.path() + "/share/ordvs"; }
    QString Target() const { return m_dir.path() + "/Документы/Ордовелл"; }
    BOOL Seed() const { return SeedDocumentLibrary(FromQString(Source()), FromQString(Target())); }

    QTemporaryDir m_dir;
};

TEST_F(LibrarySeedingTest, AFirstStartCopiesEveryFileAndCategoryFolder) {
    EXPECT_TRUE(Seed());
    std::map<QString, QByteArray> expected = Tree(Source());
    expected.erase("Черновики");
    expected.erase("Черновики/Старое.ordv");
    expected.erase("Кадры/Архив");
    expected.erase("Кадры/Архив/Старое.ordv");
    EXPECT_EQ(Tree(Target()), expected);
    // Nothing is left beside the library.
    EXPECT_EQ(QDir(m_dir.path() + "/Документы").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Ордовелл"});
}

TEST_F(LibrarySeedingTest, CategoryFoldersAreMadeEvenWhenTheSampleHasNone) {
    QDir(Source() + "/Формы").removeRecursively();
    QDir(Source() + "/Гражданский процесс").removeRecursively();
    EXPECT_TRUE(Seed());
    for (const wchar_t* category : kLibraryCategoryFolders)
        EXPECT_TRUE(QFileInfo(Target() + "/" + ToQString(category)).isDir()) << WideToUtf8(category);
    EXPECT_TRUE(QFileInfo(Target() + "/Формы").isDir());
}

TEST_F(LibrarySeedingTest, ALibraryThatExistsIsNeverTouched) {
    WriteTextFile(Target() + "/Библиотека.ordv", "changed by the user");
    const auto before = Tree(Target());
    EXPECT_TRUE(Seed());
    EXPECT_EQ(Tree(Target()), before);

    // An emptied library stays empty.
    QDir(Target()).removeRecursively();
    QDir().mkpath(Target());
    EXPECT_TRUE(Seed());
    EXPECT_TRUE(Tree(Target()).empty());
}

TEST_F(LibrarySeedingTest, AMissingSampleSeedsNothing) {
    QDir(Source()).removeRecursively();
    EXPECT_FALSE(Seed());
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

TEST_F(LibrarySeedingTest, ASeedingCutShortIsDoneAgainAtTheNextStart) {
    // A copy half made by a program that died: it names a process that is no
    // longer running.
    QProcess finished;
    finished.start("true");
    ASSERT_TRUE(finished.waitForFinished());
    const QString abandoned =
        m_dir.path() + "/Документы/.Ордовелл.seeding-" + QString::number(finished.processId());
    WriteTextFile(abandoned + "/Библиотека.ordv", "half");
    // One of a program still at work is left alone.
    const QString running = m_dir.path() + "/Документы/.Ордовелл.seeding-1";
    QDir().mkpath(running);

    EXPECT_TRUE(Seed());
    EXPECT_EQ(ReadTextFile(Target() + "/Библиотека.ordv"), "Библиотека.ordv");
    EXPECT_EQ(ReadTextFile(Target() + "/Гражданский процесс/Иски/Иск.ordv"), "Гражданский процесс/Иски/Иск.ordv");
    EXPECT_FALSE(QFileInfo::exists(abandoned));
    EXPECT_TRUE(QFileInfo::exists(running));
}

TEST_F(LibrarySeedingTest, ACopyThatFailsLeavesNoLibrary) {
    // A file of the sample stands where a category folder must be made: the
    // library is not put in place, so that the next start tries again.
    WriteTextFile(Source() + "/Формы.tmp", "x");
    QDir(Source() + "/Формы").removeRecursively();
    QFile::rename(Source() + "/Формы.tmp", Source() + "/Формы");
    EXPECT_FALSE(Seed());
    EXPECT_FALSE(QFileInfo::exists(Target()));
    EXPECT_EQ(QDir(m_dir.path() + "/Документы").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());

    QFile::remove(Source() + "/Формы");
    EXPECT_TRUE(Seed());
    EXPECT_EQ(ReadTextFile(Target() + "/Кадры/Приказ.ordv"), "Кадры/Приказ.ordv");
    EXPECT_TRUE(QFileInfo(Target() + "/Формы").isDir());
}

TEST(CopyFolderFilesTest, FilesOnlyAndNothingOverwritten) {
    QTemporaryDir dir;
    WriteTextFile(dir.path() + "/from/a.ordv", "new a");
    WriteTextFile(dir.path() + "/from/b.ordv", "new b");
    WriteTextFile(dir.path() + "/from/sub/c.ordv", "c");
    WriteTextFile(dir.path() + "/to/a.ordv", "old a");
    EXPECT_TRUE(CopyFolderFiles(FromQString(dir.path() + "/from"), FromQString(dir.path() + "/to")));
    EXPECT_EQ(ReadTextFile(dir.path() + "/to/a.ordv"), "old a");
    EXPECT_EQ(ReadTextFile(dir.path() + "/to/b.ordv"), "new b");
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/to/sub"));
    EXPECT_TRUE(CopyFolderFiles(FromQString(dir.path() + "/missing"), FromQString(dir.path() + "/to")));
}

} // namespace
