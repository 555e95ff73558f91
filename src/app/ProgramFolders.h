// The program's own folder and the user's folders of the desktop program.
#pragma once

#include "platform/AppFolders.h"
#include "platform/CString.h"

#include <QString>

#include <vector>

// The folder of the program's own data (the help document, the sample
// library "ordvs"), without a closing "/": installed, the share folder that
// belongs to the executable's prefix ("<prefix>/share/ordovell" for
// "<prefix>/bin/ordovell"); run from the build tree, the build tree, which
// holds the packed sample library and a copy of the other data files;
// otherwise the executable's own folder.
CString GetProgramFolder();
// The same for an executable in the given folder.
CString ProgramFolderFor(const QString& executableFolder);

// Fills the folders from the desktop's user folders (documents, pictures and
// the data home, as QStandardPaths reports them) and the program folder, reads
// the folder settings and prepares the data folders. Returns the folders that
// could not be made.
std::vector<CString> InitAppFolders(CAppFolders& folders = g_appFolders);

// The message naming the folders that could not be made, or the empty text
// when there are none.
CString UnmadeFoldersMessage(const std::vector<CString>& folders);
