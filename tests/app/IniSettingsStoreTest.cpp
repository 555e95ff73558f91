#include "app/IniSettingsStore.h"

#include "AppTestSupport.h"
#include "app/QtText.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <csignal>
#include <cstdlib>

namespace {

// A store on a settings file in a temporary configuration folder, installed
// as the store of the settings functions for the test.
class IniSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { m_store = InstallIniSettingsStore(); }
    void TearDown() override { SetSettingsStore(nullptr); }

    QString File() const { return m_home.Config() + QStringLiteral("/Quorvane/Ordovell.conf"); }
    // What a fresh reader of the file sees.
    QVariant OnDisk(const QString& key) const { return QSettings(File(), QSettings::IniFormat).value(key); }
    void Reopen() {
        m_store.reset();
        m_store = InstallIniSettingsStore();
    }

    TempHome m_home;
    std::shared_ptr<CIniSettingsStore> m_store;
};

TEST(IniSettingsKeyTest, NamesBecomeGroupsAndValues) {
    const struct {
        const wchar_t* name;
        const char* key;
    } cases[] = {
        {L"ZoomDocument", "Settings/ZoomDocument"},
        {L"Workspace\\ApplicationLook", "Workspace/ApplicationLook"},
        {L"Recent File List\\File1", "Recent File List/File1"},
        // The program's own root, however spelt, names the groups below it.
        {L"SOFTWARE\\Quorvane\\Ordovell\\Settings\\ZoomMenu", "Settings/ZoomMenu"},
        {L"Software\\quorvane\\ordovell\\Workspace\\ApplicationLook", "Workspace/ApplicationLook"},
        // Any other key path is a group path of its own; the split is at the last backslash.
        {L"Software\\Microsoft\\Internet Explorer\\PageSetup\\Print_Background",
         "Software/Microsoft/Internet Explorer/PageSetup/Print_Background"},
        {L"Software\\Quorvane\\Other\\Value", "Software/Quorvane/Other/Value"},
        {L"a\\\\b\\c", "a/b/c"},
    };
    for (const auto& c : cases) EXPECT_EQ(CIniSettingsStore::KeyOf(c.name), QString::fromLatin1(c.key)) << c.key;
}

TEST_F(IniSettingsTest, TheFileLiesInTheConfigurationFolderAndOnlyItsOwnerReadsIt) {
    EXPECT_EQ(m_store->FilePath(), File());
    EXPECT_EQ(DefaultSettingsFilePath(), File());
    ASSERT_TRUE(QFileInfo::exists(File()));
    EXPECT_EQ(QFile(File()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(IniSettingsTest, MissingValuesAreWrittenBackAtOnce) {
    EXPECT_EQ(GetSettingInt(L"ZoomDocument"), 1);
    EXPECT_EQ(GetSettingString(L"LongDateFormat"), L"");
    // Written to the file at once, not when the program ends.
    EXPECT_EQ(OnDisk("Settings/ZoomDocument").toString(), "1");
    EXPECT_TRUE(OnDisk("Settings/LongDateFormat").isValid());
    EXPECT_EQ(OnDisk("Settings/LongDateFormat").toString(), "");

    SetSettingInt(L"ZoomDocument", 120);
    SetSettingString(L"LongDateFormat", L"d MMMM yyyy 'г.'");
    SetSettingInt(L"WidthMenu", -5);
    Reopen();
    EXPECT_EQ(GetSettingInt(L"ZoomDocument"), 120);
    EXPECT_EQ(GetSettingInt(L"WidthMenu"), -5);
    EXPECT_EQ(GetSettingString(L"LongDateFormat"), L"d MMMM yyyy 'г.'");
}

TEST_F(IniSettingsTest, AValueOfTheWrongTypeGivesTheDefaultAndStays) {
    m_store.reset();
    ASSERT_TRUE(WriteTextFile(File(), "[Settings]\nWidthMenu=abc\nZoomMenu=120\nZoomDocument=12.5\n"
                                      "ZoomNumber=4294967295\nShortDateFormat=@ByteArray(dd.MM)\n"
                                      "LongDateFormat=d MMMM, yyyy\n"));
    m_store = InstallIniSettingsStore();
    EXPECT_EQ(GetSettingInt(L"WidthMenu"), 1);
    EXPECT_EQ(GetSettingInt(L"ZoomDocument"), 1);
    EXPECT_EQ(GetSettingInt(L"ZoomNumber"), -1);  // a 32-bit value written unsigned
    EXPECT_EQ(GetSettingString(L"ShortDateFormat"), L"");
    EXPECT_EQ(GetSettingString(L"ZoomMenu"), L"120");
    EXPECT_EQ(GetSettingString(L"LongDateFormat"), L"d MMMM, yyyy");
    SetSettingInt(L"ZoomInterview", 90);  // the file is written again
    EXPECT_EQ(OnDisk("Settings/WidthMenu").toString(), "abc");
    EXPECT_EQ(OnDisk("Settings/ZoomDocument").toString(), "12.5");
    EXPECT_EQ(OnDisk("Settings/ShortDateFormat").toByteArray(), "dd.MM");
    EXPECT_EQ(OnDisk("Settings/ZoomInterview").toString(), "90");
}

TEST_F(IniSettingsTest, TextsComeBackAsTheyWereWrittenHoweverLong) {
    CString longText;
    for (int i = 0; i < 300; ++i) longText += L"Папка/";  // 1800 characters
    const CString texts[] = {longText,  L"a, b",        L"  blanks  ", L"x;y # z", L"\"quoted\"",
                             L"back\\slash", L"line\nbreak", L"=equals", L"@ByteArray(x)", L""};
    int index = 0;
    for (const CString& text : texts) SetSettingString(CString(L"text") + CString(std::to_wstring(index++)), text);
    Reopen();
    index = 0;
    for (const CString& text : texts) {
        const CString name = CString(L"text") + CString(std::to_wstring(index++));
        EXPECT_EQ(GetSettingString(name), text) << index;
        // A caller that writes back what it read changes nothing.
        SetSettingString(name, GetSettingString(name));
    }
    Reopen();
    EXPECT_EQ(GetSettingString(L"text0"), longText);
}

TEST_F(IniSettingsTest, NamesWithAKeyPathUseThatGroup) {
    SetSettingInt(L"Workspace\\ApplicationLook", 218);
    SetSettingString(L"Software\\Microsoft\\Internet Explorer\\PageSetup\\Print_Background", L"no");
    EXPECT_EQ(GetSettingInt(L"Workspace\\ApplicationLook"), 218);
    EXPECT_FALSE(m_store->Contains(L"ApplicationLook"));
    EXPECT_EQ(OnDisk("Software/Microsoft/Internet Explorer/PageSetup/Print_Background").toString(), "no");
    // The program's root spelt out is the same as the short name.
    SetSettingInt(L"Software\\Quorvane\\Ordovell\\Settings\\ZoomMenu", 77);
    EXPECT_EQ(GetSettingInt(L"ZoomMenu"), 77);
    // A missing value under a key path is written back there.
    EXPECT_EQ(GetSettingInt(L"Dialogs\\Size\\fragcx"), 1);
    EXPECT_EQ(OnDisk("Dialogs/Size/fragcx").toString(), "1");
}

TEST_F(IniSettingsTest, AFolderThatCannotBeWrittenLosesNothingAndReportsNothing) {
    SetSettingInt(L"ZoomDocument", 150);
    const QString folder = QFileInfo(File()).absolutePath();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(folder).isWritable()) GTEST_SKIP() << "running as a user who writes anywhere";
    SetSettingInt(L"ZoomMenu", 80);  // cannot be stored
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(OnDisk("Settings/ZoomDocument").toString(), "150");
}

// Several writers at once: the helper process writes its values one by one.
QProcess* StartWriter(const QString& file, const QString& prefix, int count, int valueLength) {
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--settings-writer"), file, prefix, QString::number(count),
                    QString::number(valueLength)});
    return process;
}

TEST_F(IniSettingsTest, TwoRunningProgramsKeepEachOthersValues) {
    SetSettingString(L"before", L"kept");
    QProcess* first = StartWriter(File(), QStringLiteral("first"), 60, 10);
    QProcess* second = StartWriter(File(), QStringLiteral("second"), 60, 10);
    for (int i = 0; i < 40; ++i) SetSettingInt(CString(L"parent") + CString(std::to_wstring(i)), i);
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(second->exitCode(), 0);
    delete first;
    delete second;

    QSettings check(File(), QSettings::IniFormat);
    EXPECT_EQ(check.status(), QSettings::NoError);
    EXPECT_EQ(check.value("Settings/before").toString(), "kept");
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(check.value(QStringLiteral("Settings/first%1").arg(i)).toString().size(), 10) << i;
        EXPECT_EQ(check.value(QStringLiteral("Settings/second%1").arg(i)).toString().size(), 10) << i;
    }
    for (int i = 0; i < 40; ++i) EXPECT_EQ(check.value(QStringLiteral("Settings/parent%1").arg(i)).toInt(), i);
}

TEST_F(IniSettingsTest, AProgramKilledWhileWritingLeavesTheFileWhole) {
    SetSettingString(L"before", L"kept");
    for (int round = 0; round < 6; ++round) {
        // Values of 200 kB make each write take a while; the writer runs
        // until it is killed.
        QProcess* writer = StartWriter(File(), QStringLiteral("w"), 1000000, 200000);
        ASSERT_TRUE(writer->waitForStarted(10000));
        QThread::msleep(150 + 70 * round);
        ::kill(static_cast<pid_t>(writer->processId()), SIGKILL);
        writer->waitForFinished(10000);
        delete writer;

        QSettings check(File(), QSettings::IniFormat);
        ASSERT_EQ(check.status(), QSettings::NoError) << round;
        EXPECT_EQ(check.value("Settings/before").toString(), "kept") << round;
        check.beginGroup("Settings");
        for (const QString& key : check.childKeys()) {
            if (!key.startsWith('w')) continue;
            EXPECT_EQ(check.value(key).toString().size(), 200000) << key.toStdString();
        }
    }
    // The store goes on reading and writing the file.
    SetSettingInt(L"after", 5);
    EXPECT_EQ(GetSettingString(L"before"), L"kept");
    EXPECT_EQ(OnDisk("Settings/after").toInt(), 5);
}

} // namespace

// The helper process: --settings-writer <file> <prefix> <count> <value length>
// writes the settings <prefix>0, <prefix>1, ... one by one through a store of
// its own, each a text of the given length.
int RunSettingsWriter(int argc, char** argv) {
    if (argc < 6) return 2;
    CIniSettingsStore store(QString::fromLocal8Bit(argv[2]));
    const CString prefix = FromQString(QString::fromLocal8Bit(argv[3]));
    const int count = std::atoi(argv[4]);
    const int length = std::atoi(argv[5]);
    for (int i = 0; i < count; ++i) {
        const CString value(static_cast<wchar_t>(L'a' + i % 26), length);
        store.WriteString(prefix + CString(std::to_wstring(i)), value);
    }
    return 0;
}
