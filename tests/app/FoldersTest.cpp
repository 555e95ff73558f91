/*
 * Runs InitAppFolders in a temporary home directory and checks the paths it puts into
 * g_appFolders, the directories it makes on disk and the folder settings it stores. Calling it
 * again within a test stands for the next start: the settings file is still there while the
 * directories or user-dirs.dirs have been changed in between. The fixture saves the global folders
 * before a test and puts them back afterwards. The last test checks separately how the program
 * folder follows from the directory of the executable.
 */
#include "app/ProgramFolders.h"

#include "AppTestSupport.h"
#include "app/IniSettingsStore.h"
#include "app/QtText.h"
#include "platform/Convert.h"
#include "platform/FileIo.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // g_appFolders is shared by the whole process, so without this copy the paths of a deleted
        // temporary home would reach later tests.
        m_saved = g_appFolders;
        m_store = InstallIniSettingsStore();
        // The desktop's user directories, as xdg-user-dirs writes them.
        WriteTextFile(m_home.Config() + "/user-dirs.dirs",
                      "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\nXDG_PICTURES_DIR=\"$HOME/Изображения\"\n");
    }
    void TearDown() override {
        // Detached before the members are destroyed, so no settings call can reach a store whose
        // temporary home is gone.
        SetSettingsStore(nullptr);
        g_appFolders = m_saved;
    }
    CString Home() const { return FromQString(m_home.Path()); }
    // Reads through QSettings and not the settings functions, so the group and key names in the
    // file are checked too.
    QString OnDisk(const QString& key) const {
        return QSettings(m_store->FilePath(), QSettings::IniFormat).value(key).toString();
    }

    TempHome m_home;
    CAppFolders m_saved;
    std::shared_ptr<CIniSettingsStore> m_store;
};

TEST_F(FoldersTest, FoldersComeFromTheUsersFolders) {
    EXPECT_TRUE(InitAppFolders().empty());
    const CString documents = Home() + L"/Документы/Ordovell/";
    EXPECT_EQ(g_appFolders.m_strDocumentsFolder, documents);
    EXPECT_EQ(g_appFolders.m_strMyPictures, Home() + L"/Изображения/");
    EXPECT_EQ(g_appFolders.m_strDataRoot, Home() + L"/.local/share/Quorvane/Ordovell/");
    // The working pictures folder starts as the documents folder; the desktop's own pictures
    // directory goes into m_strMyPictures only.
    EXPECT_EQ(g_appFolders.m_strPicturesFolder, documents);
    EXPECT_EQ(g_appFolders.m_strProgramFolder, GetProgramFolder() + L"/");
    for (const CString& folder : {g_appFolders.m_strDataFolder, g_appFolders.m_strDictFolder,
                                  g_appFolders.m_strTempFolder})
        EXPECT_TRUE(QFileInfo(ToQString(folder)).isDir()) << WideToUtf8(folder.str());
    // The first start stored the folder settings in the settings file.
    EXPECT_EQ(OnDisk("Settings/folder_local_workspace"), ToQString(documents));
    EXPECT_EQ(OnDisk("Settings/folder_local_pictures"), ToQString(documents));
    EXPECT_EQ(OnDisk("Settings/name_local_library"), "None");

    // Without user-dirs.dirs the folders fall back to ~/Documents and ~/Pictures.
    QFile::remove(m_home.Config() + "/user-dirs.dirs");
    // The user directories are looked up again on this call, while m_strPicturesFolder comes from
    // the stored setting and so keeps the path under Документы.
    InitAppFolders();
    EXPECT_EQ(g_appFolders.m_strMyPictures, Home() + L"/Pictures/");
    EXPECT_EQ(g_appFolders.m_strDocumentsFolder, Home() + L"/Documents/Ordovell/");
    // The stored folder settings stay as the first start wrote them.
    EXPECT_EQ(g_appFolders.m_strPicturesFolder, documents);
}

TEST_F(FoldersTest, AFolderDeletedBetweenTwoStartsIsMadeAgain) {
    InitAppFolders();
    // The settings file lies in the configuration directory and survives this, so the second call
    // meets stored settings without their directories.
    QDir(ToQString(g_appFolders.m_strDataRoot)).removeRecursively();
    EXPECT_TRUE(InitAppFolders().empty());
    for (const CString& folder : {g_appFolders.m_strDataFolder, g_appFolders.m_strDictFolder,
                                  g_appFolders.m_strTempFolder})
        EXPECT_TRUE(QFileInfo(ToQString(folder)).isDir());
}

TEST_F(FoldersTest, AFolderThatCannotBeMadeIsReportedOnceAndTheRestGoesOn) {
    InitAppFolders();
    const QString dict = ToQString(g_appFolders.m_strDictFolder);
    QDir(dict).removeRecursively();
    // The folder string ends in a slash; chopped(1) drops it, which gives the name a plain file
    // can take.
    WriteTextFile(dict.chopped(1), "not a folder");  // a file in the way
    // Removed as well, so that finding it again below shows that one failure does not stop the
    // other folders from being made.
    QDir(ToQString(g_appFolders.m_strTempFolder)).removeRecursively();

    const std::vector<CString> unmade = InitAppFolders();
    EXPECT_EQ(unmade, std::vector<CString>{g_appFolders.m_strDictFolder});
    EXPECT_TRUE(QFileInfo(ToQString(g_appFolders.m_strTempFolder)).isDir());
    const CString message = UnmadeFoldersMessage(unmade);
    EXPECT_NE(message.Find(g_appFolders.m_strDictFolder), -1);
    // Find gives the position of the match: 0 means the message begins with this text, and -1
    // above would mean the folder is not named.
    EXPECT_EQ(message.Find(L"Не удалось создать папку программы"), 0);
    EXPECT_TRUE(UnmadeFoldersMessage({}).IsEmpty());
}

TEST_F(FoldersTest, TheProgramFolderIsWhereItsDataIsInstalled) {
    // Installed: <prefix>/bin/ordovell reads <prefix>/share/ordovell.
    const QString prefix = m_home.Path() + "/usr";
    QDir().mkpath(prefix + "/bin");
    QDir().mkpath(prefix + "/share/ordovell/ordvs");
    EXPECT_EQ(ProgramFolderFor(prefix + "/bin"), FromQString(prefix + "/share/ordovell"));
    // Nothing installed and not in the build tree: the executable's folder.
    QDir().mkpath(m_home.Path() + "/opt/bin");
    // No share/ordovell lies beside this bin, so the directory itself is the answer, without the
    // trailing slash it was passed with.
    EXPECT_EQ(ProgramFolderFor(m_home.Path() + "/opt/bin/"), FromQString(m_home.Path() + "/opt/bin"));
    // Run from the build tree (as these tests are): the build tree, with the
    // packed sample library.
    const CString fromBuild = GetProgramFolder();
    EXPECT_EQ(fromBuild, ProgramFolderFor(QCoreApplication::applicationDirPath()));
    // CMake writes CMakeCache.txt at the top of a build tree, so its presence identifies the
    // folder.
    EXPECT_TRUE(QFileInfo(ToQString(fromBuild) + "/CMakeCache.txt").isFile()) << WideToUtf8(fromBuild.str());
    EXPECT_TRUE(QFileInfo(ToQString(fromBuild) + "/ordvs/Договоры/Договор поставки.ordv").isFile());
}

} // namespace
