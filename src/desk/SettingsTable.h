// Every setting of the program with its reader's rule: the valid range and
// what a reader puts in place of a value outside it, and the values the
// application framework keeps beside them. Read through GetSettingInt, so a
// missing setting is first stored as 1 and then replaced by its fall-back;
// the framework's own values are read with their default and not written
// back. The date patterns are chosen by GetDateFormatPattern, the folder
// settings by CAppFolders.
#pragma once

#include "platform/CString.h"
#include "render/PrintedPage.h"

#include <vector>

// A number valid from `minimum` to `maximum`; any other reads as `fallback`.
struct RangedSetting {
    const wchar_t* name;
    int minimum;
    int maximum;
    int fallback;
};

// A dialog measure: a value below `minimum` reads as `whenMissing` when it is
// 1 (the default a missing setting is stored with), else as `otherwise`.
struct SizeSetting {
    const wchar_t* name;
    int minimum;
    int whenMissing;
    int otherwise;
};

namespace settings {

// The layout of the panes, read when the main window is made and written
// when it is destroyed.
inline constexpr RangedSetting kZoomDocument{L"ZoomDocument", 10, 300, 100};
inline constexpr RangedSetting kZoomInterview{L"ZoomInterview", 50, 300, 100};
inline constexpr RangedSetting kZoomMenu{L"ZoomMenu", 50, 300, 100};
inline constexpr RangedSetting kWidthMenu{L"WidthMenu", 10, 4000, 280};
inline constexpr RangedSetting kWidthRight{L"WidthRight", 10, 4000, 550};

// Switches, nonzero is on; written at each change.
inline constexpr const wchar_t* kShowDocPanel = L"ShowDocPanel";
inline constexpr const wchar_t* kShowToolbar = L"ShowToolbar";
// Read on screens of normal text size only; nothing uses the value.
inline constexpr const wchar_t* kLargeDialog = L"LargeDialog";
// 1 hides the company-data search buttons of the interview, any other value
// shows them; written 0 or 1 by the show/hide question.
inline constexpr const wchar_t* kShowFindByInn = L"showFindByINN";
// The zoom of the print preview, stored by the preview page.
inline constexpr const wchar_t* kPreviewZoom = kPreviewZoomSetting;

// Sizes of the resizable dialogs, stored when they close.
inline constexpr SizeSetting kSnippetEditorWidth{L"fragcx", 250, 446, 380};
inline constexpr SizeSetting kSnippetEditorHeight{L"fragcy", 130, 130, 130};
inline constexpr SizeSetting kSnippetListWidthSmall{L"lstcx", 485, 485, 485};
inline constexpr SizeSetting kSnippetListWidthLarge{L"lstcx", 502, 502, 502};
inline constexpr SizeSetting kSnippetListHeightSmall{L"lstcy", 254, 384, 254};
inline constexpr SizeSetting kSnippetListHeightLarge{L"lstcy", 254, 490, 254};
inline constexpr SizeSetting kCalendarWidthSmall{L"calendarcx", 200, 392, 199};
inline constexpr SizeSetting kCalendarHeightSmall{L"calendarcy", 240, 414, 239};
inline constexpr SizeSetting kCalendarWidthLarge{L"calendarcx", 231, 440, 230};
inline constexpr SizeSetting kCalendarHeightLarge{L"calendarcy", 293, 496, 292};

// The date patterns (an empty text is stored when missing).
inline constexpr const wchar_t* kLongDateFormat = L"LongDateFormat";
inline constexpr const wchar_t* kShortDateFormat = L"ShortDateFormat";

// The framework's own values under the program's root.
inline constexpr const wchar_t* kApplicationLook = L"Workspace\\ApplicationLook";
inline constexpr int kApplicationLookDefault = 218;
inline constexpr const wchar_t* kPreviewPages = L"Settings\\PreviewPages";
inline constexpr const wchar_t* kRecentFileGroup = L"Recent File List";
inline constexpr int kRecentFileCount = 16;

} // namespace settings

int ReadSetting(const RangedSetting& setting);
int ReadSetting(const SizeSetting& setting);
// A switch: nonzero is on.
bool ReadSwitch(const wchar_t* name);
void WriteSwitch(const wchar_t* name, bool on);

// The layout the main window is built with and stores when it closes.
struct LayoutSettings {
    int zoomDocument = 100;
    int zoomInterview = 100;
    int zoomMenu = 100;
    int widthMenu = 280;
    int widthRight = 550;
    bool showDocPanel = false;
    bool showToolbar = false;

    static LayoutSettings Load();
    // The five numbers, as they are, even outside their range: the next
    // start replaces such a value by its fall-back.
    void SaveLayout() const;
};

// The company-data search buttons are shown.
bool ReadShowFindByInn();
void WriteShowFindByInn(bool shown);

// "LargeDialog", read only when the text scale of the screen is at most 1.0
// (else 0 without reading it).
int ReadLargeDialog(float textScale);

// The print preview zoom in percent (PreviewZoomPercent of the stored one).
int ReadPreviewZoom(float textScale);

struct DialogSize {
    int cx = 0;
    int cy = 0;
};
DialogSize ReadDialogSize(const SizeSetting& width, const SizeSetting& height);
// Stores a size in its two settings (both named by `width` and `height`).
void WriteDialogSize(const SizeSetting& width, const SizeSetting& height, DialogSize size);

// The framework's values: the application look, default 218; the number of
// pages of the print preview, default 0; the recent-file list, newest first,
// at most 16 paths ("File1" to "File16" of the group "Recent File List").
int ReadApplicationLook();
void WriteApplicationLook(int look);
int ReadPreviewPages();
void WritePreviewPages(int pages);
std::vector<CString> ReadRecentFileList();
void WriteRecentFileList(const std::vector<CString>& paths);
