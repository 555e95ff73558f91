// The table commands of the template language: a table opens with its
// width, padding and colour; rows and cells follow, each closing what the
// one before left open; the document library draws its catalogue with
// heading rows and rows that link to a template.
#pragma once

#include "engine/MyCommand.h"
#include "platform/CString.h"

// What a cell command asks for by its own text, read once for a kept
// command: its spans and its width and borders as they go into the cell's
// tag, the size step, weight, slant and alignments its words name.
struct CCellLook {
    CString spans; // "COLSPAN=2 ROWSPAN=3"
    CString frame; // "width:50%;border-top:1px solid black;"
    int sizeStep = 0;
    bool bold = false;
    bool italic = false;
    const wchar_t* horizontal = L"";
    const wchar_t* vertical = L"";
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
