// Helpers of the tests of the desktop's logic, shared with the desktop's own
// tests.
#pragma once

#include "desk/SettingsTable.h"

// A pane layout: the three zooms, then the menu and data-entry widths.
inline LayoutSettings MakeLayout(int zoomDocument, int zoomInterview, int zoomMenu, int widthMenu, int widthRight) {
    LayoutSettings layout;
    layout.zoomDocument = zoomDocument;
    layout.zoomInterview = zoomInterview;
    layout.zoomMenu = zoomMenu;
    layout.widthMenu = widthMenu;
    layout.widthRight = widthRight;
    return layout;
}
