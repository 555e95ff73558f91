// What the desktop program prepares at start-up before its windows: the
// settings file, the list of installed fonts, the program's folders and the
// document library.
#pragma once

#include "platform/CString.h"

#include <QString>

#include <vector>

struct StartupServicesResult {
    // The folders that could not be made; the program goes on without them.
    std::vector<CString> unmadeFolders;
    // The document library exists (it was there, or was seeded now).
    bool libraryReady = false;
};

// In this order: installs the settings file of the user (or `settingsFile`),
// loads the font list, fills g_appFolders from the user's folders and the
// folder settings and prepares the data folders, and seeds the document
// library "Ордовелл" in the user's documents folder from the program
// folder's "ordvs". Nothing here shows a window; the caller reports the
// unmade folders once (UnmadeFoldersMessage).
StartupServicesResult StartUpServices(const QString& settingsFile = QString());

// The document library folder: the user's documents folder + "Ордовелл/"
// (empty while the folders are not known).
CString DocumentLibraryFolder();
