// The table commands of the template language: a table opens with its
// width, padding and colour; rows and cells follow, each closing what the
// one before left open; the document library draws its catalogue with
// heading rows and rows that link to a template.
#pragma once

#include "engine/MyCommand.h"
#include "platform/CString.h"

// Opens a row of the current table (closing the open cell and row first,
// unless it is the table's first row).
CString MakeRow(const CMyCommand& cmd, CKveldDoc* pDoc);

// A template's path in a form that survives inside the script of a
// catalogue link: backslashes as "&slash;", blanks as "&space;" (turned back
// by the page-script bridge), and every character that could end the
// script's string or the unquoted attribute as a script escape (\uXXXX).
CString EscapeLinkPath(const CString& path);
