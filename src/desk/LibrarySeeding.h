// The first-start copy of the sample document library into the user's
// documents folder.
#pragma once

#include "platform/CString.h"
#include "platform/WinTypes.h"

// Copies the sample library `source` (its files and those of its category
// folders) to `target`, only while `target` does not exist: a library the
// user has changed or emptied is never touched. The copy is built in a
// hidden folder beside `target` and renamed into place when complete, so a
// seeding cut short leaves no half library and is done again at the next
// start (the unfinished copy of a program that is no longer running is
// removed then). FALSE when `source` is missing or the copy cannot be made;
// TRUE when the library exists afterwards.
BOOL SeedDocumentLibrary(const CString& source, const CString& target);

// Copies every file of one folder into another, leaving files that exist in
// the target and the source's subfolders alone. A missing source copies
// nothing. False when a file could not be copied for another reason.
bool CopyFolderFiles(const CString& source, const CString& target);

// The category folders of the library, in the order they are copied.
extern const wchar_t* const kLibraryCategoryFolders[7];
