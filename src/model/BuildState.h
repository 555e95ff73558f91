// The state of one document build. Every build of a page (the screen page,
// the print layout, the Word page) starts a fresh one on its document; the
// expander and the renderer read and write it while the build runs, and what
// the build found (the page geometry, the base font) stays readable on the
// document until the next build. Two documents built on two threads share
// none of it.
#pragma once

#include "model/TableState.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

struct CBuildState {
    // What the main window gave the build when it began.
    struct Options {
        int bHandCursor = 0;  // not 0 gives the BLOCK span the hand cursor
    };

    CBuildState() = default;
    CBuildState(BYTE printLayout, const Options& options) : m_bPrintLayout(printLayout), m_options(options) {}

    // The print layout: set for the print layout and the Word page; a page
    // break is then written as a CSS break instead of a new page sheet.
    BYTE m_bPrintLayout = 0;
    Options m_options;

    // Position of the block being rendered.
    int m_nRenderSection = 0;
    int m_nRenderParagraph = 0;
    int m_nRenderItem = 0;
    int m_nRenderItemType = 0;  // clause type of that item

    // Formatting of the block being rendered; the base font until the first.
    CString m_strFontFace;
    CString m_strFontSize;
    CString m_strFontWeight;
    CString m_strFontStyle;
    CString m_strLineHeight;
    CString m_strTextAlign;

    BYTE m_bPageBreak = 0;     // a page break is wanted after the paragraph
    int m_bSpanOpen = 0;       // a BLOCK span was left open
    CTableState m_tableState;  // where the table commands stand

    // The running clause counters.
    int m_nCountChapter = 0;
    int m_nCountLevel1 = 0;
    int m_nCountLevel2 = 0;
    int m_nCountLevel3 = 0;
    int m_nCountItem = 0;
    int m_nCountSubItem = 0;

    // The page geometry, as "%fmm" texts.
    CString m_strTextWidth;
    CString m_strTextHeight;
    CString m_strMarginLeft;
    CString m_strMarginRight;
    CString m_strMarginTop;
    CString m_strMarginBottom;
};
