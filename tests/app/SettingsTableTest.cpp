/*
 * Checks how stored settings become the values the program uses, and what a read leaves behind in
 * the settings file. The fixture installs a store backed by an INI file in a temporary home. The
 * tests set values through the global setting functions, read them back through the typed readers,
 * and look at the raw keys with OnDisk. Since the store is shared state, it is installed before a
 * test and taken away after it.
 */
#include "desk/SettingsTable.h"

#include "AppTestSupport.h"
#include "app/IniSettingsStore.h"

#include <QSettings>

namespace {

class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override { m_store = InstallIniSettingsStore(); }
    void TearDown() override { SetSettingsStore(nullptr); }
    // Looks the key up through a separate QSettings object on the store's path, past the range
    // checks and fall-backs of the readers. A missing key gives an invalid QVariant, which the
    // tests use to tell "not written" from "written".
    QVariant OnDisk(const QString& key) const { return QSettings(m_store->FilePath(), QSettings::IniFormat).value(key); }

    TempHome m_home;
    std::shared_ptr<CIniSettingsStore> m_store;
};

TEST_F(SettingsTableTest, RangesAndFallBacks) {
    // Both bounds belong to the range, and a value outside it is replaced by the fall-back, not
    // moved to the nearest bound: for kZoomDocument 300 stays 300, but 301 reads as 100.
    const struct {
        RangedSetting setting;
        int stored;
        int read;
    } cases[] = {
        {settings::kZoomDocument, 10, 10},   {settings::kZoomDocument, 300, 300},  {settings::kZoomDocument, 9, 100},
        {settings::kZoomDocument, 301, 100}, {settings::kZoomInterview, 49, 100},  {settings::kZoomInterview, 50, 50},
        {settings::kZoomMenu, 300, 300},     {settings::kZoomMenu, 0, 100},        {settings::kWidthMenu, 4000, 4000},
        {settings::kWidthMenu, 4001, 280},   {settings::kWidthMenu, 9, 280},       {settings::kWidthRight, 10, 10},
        {settings::kWidthRight, -1, 550},    {settings::kWidthRight, 4001, 550},
    };
    for (const auto& c : cases) {
        SetSettingInt(c.setting.name, c.stored);
        EXPECT_EQ(ReadSetting(c.setting), c.read) << c.stored;
    }
}

// Reading a missing value stores 1. For a number that 1 lies below the range, so the fall-back is
// used: kZoomDocument finds 1, which is under 10, and gives 100. For a switch the same 1 means on.
TEST_F(SettingsTableTest, AFirstStartStoresOnesAndUsesTheFallBacks) {
    const LayoutSettings layout = LayoutSettings::Load();
    ExpectLayout(layout, MakeLayout(100, 100, 100, 280, 550));
    EXPECT_TRUE(layout.showDocPanel);  // a missing switch reads 1
    EXPECT_TRUE(layout.showToolbar);
    for (const char* key : {"ZoomDocument", "ZoomInterview", "ZoomMenu", "WidthMenu", "WidthRight", "ShowDocPanel",
                            "ShowToolbar"})
        EXPECT_EQ(OnDisk(QStringLiteral("Settings/") + key).toString(), "1") << key;

    // The company-data buttons start hidden.
    EXPECT_FALSE(ReadShowFindByInn());
    // This switch is stored inverted, so the 1 left by the first read means hidden, and writing
    // true stores 0. The 7 further down shows the buttons too, so it is not only 0 that does so.
    EXPECT_EQ(OnDisk("Settings/showFindByINN").toString(), "1");
    WriteShowFindByInn(true);
    EXPECT_TRUE(ReadShowFindByInn());
    EXPECT_EQ(OnDisk("Settings/showFindByINN").toString(), "0");
    SetSettingInt(settings::kShowFindByInn, 7);
    EXPECT_TRUE(ReadShowFindByInn());
}

TEST_F(SettingsTableTest, TheLayoutIsStoredAsItIsAndCheckedAtTheNextStart) {
    LayoutSettings layout = LayoutSettings::Load();
    layout.zoomDocument = 150;
    layout.widthMenu = 5000;  // typed outside the range: kept for the run
    layout.SaveLayout();
    // Written after SaveLayout and on its own, because the layout object still holds true for this
    // switch from its Load.
    WriteSwitch(settings::kShowDocPanel, false);
    EXPECT_EQ(OnDisk("Settings/WidthMenu").toInt(), 5000);
    const LayoutSettings next = LayoutSettings::Load();
    EXPECT_EQ(next.zoomDocument, 150);
    EXPECT_EQ(next.widthMenu, 280);
    EXPECT_FALSE(next.showDocPanel);
}

TEST_F(SettingsTableTest, PreviewZoomAndLargeDialogDependOnTheTextScale) {
    EXPECT_EQ(ReadPreviewZoom(1.0f), 84);
    // The result changes with the scale, so the read before it did not leave 84 behind as a stored
    // value. Once a value is stored it wins at either scale.
    EXPECT_EQ(ReadPreviewZoom(1.24f), 74);
    SetSettingInt(settings::kPreviewZoom, 5);
    EXPECT_EQ(ReadPreviewZoom(1.24f), 5);
    SetSettingInt(settings::kPreviewZoom, 150);
    EXPECT_EQ(ReadPreviewZoom(1.0f), 150);

    // The larger scale has to come first: it must leave the key absent, and the read at 1.0 stores
    // it.
    EXPECT_EQ(ReadLargeDialog(1.24f), 0);
    EXPECT_FALSE(OnDisk("Settings/LargeDialog").isValid());
    EXPECT_EQ(ReadLargeDialog(1.0f), 1);
    EXPECT_EQ(OnDisk("Settings/LargeDialog").toString(), "1");
}

TEST_F(SettingsTableTest, DialogSizes) {
    // Missing: the width and height for a first opening.
    EXPECT_EQ(ReadDialogSize(settings::kSnippetEditorWidth, settings::kSnippetEditorHeight).cx, 446);
    EXPECT_EQ(ReadDialogSize(settings::kSnippetEditorWidth, settings::kSnippetEditorHeight).cy, 130);
    EXPECT_EQ(ReadDialogSize(settings::kSnippetListWidthSmall, settings::kSnippetListHeightSmall).cy, 384);
    EXPECT_EQ(ReadDialogSize(settings::kSnippetListWidthLarge, settings::kSnippetListHeightLarge).cy, 490);
    EXPECT_EQ(ReadDialogSize(settings::kCalendarWidthLarge, settings::kCalendarHeightLarge).cx, 440);

    // A stored size below the minimum gives a replacement that can differ from the size used when
    // nothing is stored. For kSnippetEditorWidth a missing value gives 446, 249 gives 380, and 250
    // is kept.
    const struct {
        SizeSetting setting;
        int stored;
        int read;
    } cases[] = {
        {settings::kSnippetEditorWidth, 249, 380}, {settings::kSnippetEditorWidth, 250, 250},
        {settings::kSnippetEditorHeight, 0, 130},  {settings::kSnippetListWidthSmall, 300, 485},
        {settings::kSnippetListWidthLarge, 300, 502}, {settings::kSnippetListHeightSmall, 253, 254},
        {settings::kCalendarWidthSmall, 150, 199}, {settings::kCalendarHeightSmall, 1, 414},
        {settings::kCalendarWidthLarge, 230, 230}, {settings::kCalendarHeightLarge, 2, 292},
    };
    for (const auto& c : cases) {
        SetSettingInt(c.setting.name, c.stored);
        EXPECT_EQ(ReadSetting(c.setting), c.read) << c.stored;
    }

    WriteDialogSize(settings::kSnippetEditorWidth, settings::kSnippetEditorHeight, {600, 400});
    EXPECT_EQ(OnDisk("Settings/fragcx").toInt(), 600);
    EXPECT_EQ(OnDisk("Settings/fragcy").toInt(), 400);
}

TEST_F(SettingsTableTest, TheFrameworksValuesKeepTheirNamesAndDefaults) {
    EXPECT_EQ(ReadApplicationLook(), 218);
    EXPECT_EQ(ReadPreviewPages(), 0);
    EXPECT_TRUE(ReadRecentFileList().empty());
    // Read with their defaults, not written back.
    EXPECT_FALSE(OnDisk("Workspace/ApplicationLook").isValid());
    EXPECT_FALSE(OnDisk("Settings/PreviewPages").isValid());

    WriteApplicationLook(215);
    WritePreviewPages(2);
    std::vector<CString> files;
    for (int i = 0; i < 20; ++i) files.push_back(CString(L"/home/u/Договор ") + CString(std::to_wstring(i)) + L".ordv");
    WriteRecentFileList(files);
    EXPECT_EQ(OnDisk("Workspace/ApplicationLook").toInt(), 215);
    EXPECT_EQ(OnDisk("Settings/PreviewPages").toInt(), 2);
    EXPECT_EQ(OnDisk("Recent File List/File1").toString(), QStringLiteral("/home/u/Договор 0.ordv"));
    // Of the 20 files written only the first 16 come back, numbers 0 to 15. The keys count from
    // one, so File1 holds number 0.
    EXPECT_EQ(ReadRecentFileList(), std::vector<CString>(files.begin(), files.begin() + 16));

    // A shorter list after a longer one: entries from the sixteen must not show up behind the new
    // two.
    WriteRecentFileList({L"/a.ordv", L"/b.ordv"});
    EXPECT_EQ(ReadRecentFileList(), (std::vector<CString>{L"/a.ordv", L"/b.ordv"}));
}

} // namespace
