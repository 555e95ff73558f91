/*
 * Reads and writes the program's settings, replacing on reading a number that breaks its rule.
 * Layout, dialog sizes and switches go through GetSettingInt, whose 1 for a missing setting the
 * readers here interpret; the application look, preview pages and recent files ask the store
 * directly and supply their own default. Numbers are written without a range test, so a bad one is
 * caught only when it is read back.
 */
#include "desk/SettingsTable.h"

#include "platform/Settings.h"
#include "render/PrintedPage.h"

#include <algorithm>

namespace {

CString RecentFileName(int index) {
    CString name;
    name.Format(L"%s\\File%d", settings::kRecentFileGroup, index + 1);
    return name;
}

} // namespace

// A value out of range is replaced, not clamped: a zoom of 301 reads as 100, not 300. Each minimum
// must stay above 1, or a missing setting would read as 1.
int ReadSetting(const RangedSetting& setting) {
    const int value = GetSettingInt(setting.name);
    return value >= setting.minimum && value <= setting.maximum ? value : setting.fallback;
}

// There is no upper limit. "fragcx" reads as 446 when missing and as 380 when 200 is stored.
int ReadSetting(const SizeSetting& setting) {
    const int value = GetSettingInt(setting.name);
    if (value >= setting.minimum) return value;
    return value == 1 ? setting.whenMissing : setting.otherwise;
}

// A missing switch reads as on, since it is first stored as 1.
bool ReadSwitch(const wchar_t* name) { return GetSettingInt(name) != 0; }
void WriteSwitch(const wchar_t* name, bool on) { SetSettingInt(name, on ? 1 : 0); }

LayoutSettings LayoutSettings::Load() {
    LayoutSettings layout;
    layout.zoomDocument = ReadSetting(settings::kZoomDocument);
    layout.zoomInterview = ReadSetting(settings::kZoomInterview);
    layout.zoomMenu = ReadSetting(settings::kZoomMenu);
    layout.widthMenu = ReadSetting(settings::kWidthMenu);
    layout.widthRight = ReadSetting(settings::kWidthRight);
    layout.showDocPanel = ReadSwitch(settings::kShowDocPanel);
    layout.showToolbar = ReadSwitch(settings::kShowToolbar);
    return layout;
}

void LayoutSettings::SaveLayout() const {
    SetSettingInt(settings::kZoomDocument.name, zoomDocument);
    SetSettingInt(settings::kZoomInterview.name, zoomInterview);
    SetSettingInt(settings::kZoomMenu.name, zoomMenu);
    SetSettingInt(settings::kWidthMenu.name, widthMenu);
    SetSettingInt(settings::kWidthRight.name, widthRight);
}

// The stored sense is inverted, so a missing setting, read as 1, keeps the buttons hidden.
bool ReadShowFindByInn() { return GetSettingInt(settings::kShowFindByInn) != 1; }
void WriteShowFindByInn(bool shown) { SetSettingInt(settings::kShowFindByInn, shown ? 0 : 1); }

int ReadLargeDialog(float textScale) { return textScale <= 1.0f ? GetSettingInt(settings::kLargeDialog) : 0; }

int ReadPreviewZoom(float textScale) { return PreviewZoomPercent(GetSettingInt(settings::kPreviewZoom), textScale); }

// Small and large variants share a setting name: a calendar width of 210 is valid for the small
// one but reads as 230 against the large one's minimum of 231.
DialogSize ReadDialogSize(const SizeSetting& width, const SizeSetting& height) {
    return {ReadSetting(width), ReadSetting(height)};
}

void WriteDialogSize(const SizeSetting& width, const SizeSetting& height, DialogSize size) {
    SetSettingInt(width.name, size.cx);
    SetSettingInt(height.name, size.cy);
}

int ReadApplicationLook() {
    return GetSettingsStore().ReadInt(settings::kApplicationLook).value_or(settings::kApplicationLookDefault);
}
void WriteApplicationLook(int look) { SetSettingInt(settings::kApplicationLook, look); }

int ReadPreviewPages() { return GetSettingsStore().ReadInt(settings::kPreviewPages).value_or(0); }
void WritePreviewPages(int pages) { SetSettingInt(settings::kPreviewPages, pages); }

std::vector<CString> ReadRecentFileList() {
    std::vector<CString> paths;
    for (int i = 0; i < settings::kRecentFileCount; ++i) {
        const CString path = GetSettingsStore().ReadString(RecentFileName(i)).value_or(CString());
        // Empty entries are skipped, so File1 and File3 alone give a list of two.
        if (!path.IsEmpty()) paths.push_back(path);
    }
    return paths;
}

void WriteRecentFileList(const std::vector<CString>& paths) {
    // Every entry is written, the unused ones empty, so that no older entry
    // outlives the list.
    const size_t count = std::min(paths.size(), static_cast<size_t>(settings::kRecentFileCount));
    // Of 20 paths the last four are dropped; with three, File4 to File16 are emptied.
    for (int i = 0; i < settings::kRecentFileCount; ++i)
        SetSettingString(RecentFileName(i), static_cast<size_t>(i) < count ? paths[static_cast<size_t>(i)] : CString());
}
