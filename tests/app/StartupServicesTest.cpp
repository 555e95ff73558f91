/*
 * Checks what the program prepares at its start: the list of installed fonts, the date patterns
 * and the program's folders with the document library. The results land in global variables, so
 * the fixtures reset or restore them around each test, and a temporary home keeps the settings and
 * documents away from the real ones. The date patterns depend on order: the settings file is read
 * through the installed store, and a pattern once found is kept until ResetDateFormatPatterns is
 * called.
 */
#include "app/StartupServices.h"

#include "AppTestSupport.h"
#include "app/FontList.h"
#include "app/IniSettingsStore.h"
#include "app/ProgramFolders.h"
#include "app/QtText.h"
#include "platform/AppFolders.h"
#include "platform/DatePatterns.h"

#include <QDirIterator>
#include <QSettings>

#include <algorithm>
#include <set>

namespace {

TEST(FontListTest, InstalledFamiliesWithWesternLetters) {
    LoadInstalledFontNames();
    ASSERT_FALSE(g_astrFontNames.empty());
    // The set drops duplicates, so equal sizes mean that no family is listed twice. It also keeps
    // the first count: a second load that appended would make the list twice as long as the set.
    const std::set<CString> unique(g_astrFontNames.begin(), g_astrFontNames.end());
    EXPECT_EQ(unique.size(), g_astrFontNames.size());
    EXPECT_EQ(std::count_if(g_astrFontNames.begin(), g_astrFontNames.end(), [](const CString& n) { return n.IsEmpty(); }),
              0);
    // The fonts the scripts install.
    EXPECT_TRUE(unique.count(L"DejaVu Sans") == 1);
    // Filled anew, not appended, when loaded again.
    LoadInstalledFontNames();
    EXPECT_EQ(g_astrFontNames.size(), unique.size());
}

// The date patterns read their settings from the settings file.
class DatePatternSettingsTest : public ::testing::Test {
protected:
    // A pattern found by an earlier test would still be in use, so the kept patterns are cleared
    // before a test and again after it.
    void SetUp() override { ResetDateFormatPatterns(); }
    void TearDown() override {
        SetSettingsStore(nullptr);
        ResetDateFormatPatterns();
    }
    QString File() const { return m_home.Config() + "/Quorvane/Ordovell.conf"; }
    TempHome m_home;
};

TEST_F(DatePatternSettingsTest, AStoredPatternOfTheLocaleIsUsedOnceARun) {
    // Written before the store is installed, so that the first question for a pattern finds these
    // values.
    WriteTextFile(File(), "[Settings]\nLongDateFormat=dd MMMM yyyy 'г.'\nShortDateFormat=DD.MM.YYYY\n");
    InstallIniSettingsStore();
    EXPECT_EQ(GetDateFormatPattern(1), L"dd MMMM yyyy 'г.'");
    // Letter case counts: the locale's first short pattern.
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yyyy");
    // The list holds the kind asked last.
    EXPECT_NE(std::find(g_astrDateFormats.begin(), g_astrDateFormats.end(), CString(L"dd.MM.yy")),
              g_astrDateFormats.end());
    // A change of the setting counts from the next start.
    SetSettingString(L"LongDateFormat", L"d MMMM yyyy");
    EXPECT_EQ(GetDateFormatPattern(1), L"dd MMMM yyyy 'г.'");
    // Stands for a restart within the test: the kept patterns go, and the changed setting is read.
    ResetDateFormatPatterns();
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy");
    // Never written beyond what was there.
    EXPECT_EQ(QSettings(File(), QSettings::IniFormat).value("Settings/ShortDateFormat").toString(), "DD.MM.YYYY");
}

TEST_F(DatePatternSettingsTest, MissingSettingsAreStoredEmptyAndGiveTheLocalesFirst) {
    InstallIniSettingsStore();
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy 'г.'");
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yyyy");
    QSettings file(File(), QSettings::IniFormat);
    // Asks for the key itself, because an absent key and an empty value both read as an empty
    // string.
    EXPECT_TRUE(file.contains("Settings/LongDateFormat"));
    EXPECT_EQ(file.value("Settings/ShortDateFormat").toString(), "");
}

class StartupServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // StartUpServices sets the global folders, so the old ones are kept for TearDown. The
        // user-dirs file points the documents folder into the temporary home and has to be there
        // before the services start.
        m_saved = g_appFolders;
        WriteTextFile(m_home.Config() + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n");
    }
    void TearDown() override {
        SetSettingsStore(nullptr);
        g_appFolders = m_saved;
    }
    TempHome m_home;
    CAppFolders m_saved;
};

TEST_F(StartupServicesTest, AFirstStartPreparesEverything) {
    const StartupServicesResult result = StartUpServices();
    EXPECT_TRUE(result.unmadeFolders.empty());
    EXPECT_FALSE(g_astrFontNames.empty());
    EXPECT_EQ(DocumentLibraryFolder(), FromQString(m_home.Path()) + L"/Документы/Ордовелл/");
    EXPECT_TRUE(QFileInfo(ToQString(g_appFolders.m_strDictFolder)).isDir());
    EXPECT_TRUE(QFileInfo::exists(m_home.Config() + "/Quorvane/Ordovell.conf"));
    // The library is seeded from the program folder's sample, when there is one.
    const bool sample = QFileInfo(ToQString(GetProgramFolder()) + "/ordvs").isDir();
    EXPECT_EQ(result.libraryReady, sample);
    EXPECT_EQ(QFileInfo(m_home.Path() + "/Документы/Ордовелл").isDir(), sample);
    const QString sampleFolder = ToQString(GetProgramFolder()) + "/ordvs";
    QDirIterator it(sampleFolder, QDir::Files, QDirIterator::Subdirectories);
    // Each sample file must turn up under the same relative path in the library. Without a sample
    // folder the iterator is empty and nothing is checked here.
    while (it.hasNext()) {
        const QString relative = QDir(sampleFolder).relativeFilePath(it.next());
        EXPECT_TRUE(QFileInfo(m_home.Path() + "/Документы/Ордовелл/" + relative).isFile()) << relative.toStdString();
    }
}

} // namespace
