// The table commands of the template language: a table opens with its
// width, padding and colour; rows and cells follow, each closing what the
// one before left open; the document library draws its catalogue with
// heading rows and rows that link to a template.
#pragma once

#include "engine/MyCommand.h"
#include "platform/CString.h"

#include <cstdint>

// What a cell command asks for by its own text, read once for a kept
// command: the cell's tag up to its font size (spans, width and borders
// written in), the change of size, weight and slant its words name, and the end of
// its tag (the alignments its words name).
struct CCellLook {
    CString head; // "<TD COLSPAN=2 STYLE='width:50%;border-top:1px solid black;font-size:"
    CString tail; // "text-align:right;'>"
    int sizeChange = 0; // points added to the block font's size
    bool bold = false;
    bool italic = false;
    bool plain = false; // head and tail hold no marker (MayHoldMarkers)
    // The whole opening as last written, for the block font texts of that
    // stamp (CCellFontTexts::stamp): the cells of a kept reading write it again
    // at once while the font stays. Used by one build at a time, as the
    // reading that holds it is.
    mutable CString opening;
    mutable std::uint64_t openingStamp = 0;
};
CCellLook CellLookOf(const CMyCommand& cmd);

// Opens a row of the current table (closing the open cell and row first,
// unless it is the table's first row).
CString MakeRow(const CMyCommand& cmd, CKveldDoc* pDoc);

// A template's path in a form that survives inside the script of a
// catalogue link: backslashes as "&slash;", blanks as "&space;" (turned back
// by the page-script bridge), and every character that could end the
// script's string or the unquoted attribute as a script escape (\uXXXX).
CString EscapeLinkPath(const CString& path);
