// Helpers of the tests of the desktop's logic, shared with the desktop's own
// tests.
#pragma once

#include "desk/SettingsTable.h"

#include <gtest/gtest.h>

// A pane layout: the three zooms, then the menu and data-entry widths.
inline LayoutSettings MakeLayout(int zoomDocument, int zoomInterview, int zoomMenu, int widthMenu, int widthRight) {
    return {.zoomDocument = zoomDocument,
            .zoomInterview = zoomInterview,
            .zoomMenu = zoomMenu,
            .widthMenu = widthMenu,
            .widthRight = widthRight};
}

// The five numbers of a pane layout, each named when it differs.
inline void ExpectLayout(const LayoutSettings& got, const LayoutSettings& want) {
    EXPECT_EQ(got.zoomDocument, want.zoomDocument) << "zoomDocument";
    EXPECT_EQ(got.zoomInterview, want.zoomInterview) << "zoomInterview";
    EXPECT_EQ(got.zoomMenu, want.zoomMenu) << "zoomMenu";
    EXPECT_EQ(got.widthMenu, want.widthMenu) << "widthMenu";
    EXPECT_EQ(got.widthRight, want.widthRight) << "widthRight";
}

// Qt's codes of the keys and mouse buttons that the tests of the questions'
// input press, for the logic that reads them without Qt.
namespace test_input {
enum Key : int { kSpace = 0x20, kTab = 0x01000001, kBacktab = 0x01000002, kLeft = 0x01000012, kRight = 0x01000014 };
enum Button : unsigned { kLeftButton = 1, kRightButton = 2 };
} // namespace test_input
