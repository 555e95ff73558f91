/*
 * Runs the start-up steps in a fixed order: the library's source and target are both taken from
 * g_appFolders, so seeding comes after InitAppFolders has filled it.
 */
#include "app/StartupServices.h"

#include "app/FontList.h"
#include "app/IniSettingsStore.h"
#include "desk/LibrarySeeding.h"
#include "app/ProgramFolders.h"

CString DocumentLibraryFolder() {
    // The documents folder + "Ordovell/" is the default of the folder
    // settings; the library lies beside it.
    const CString settingsDefault = g_appFolders.m_strDocumentsFolder;
    // The closing "/" is left out of the search, so the slash before the last folder is found:
    // "/home/u/Documents/Ordovell/" is cut to "/home/u/Documents/".
    const int slash = settingsDefault.Left(settingsDefault.GetLength() - 1).ReverseFind(L'/');
    if (slash < 0) return CString();
    return settingsDefault.Left(slash + 1) + L"Ордовелл/";
}

StartupServicesResult StartUpServices(const QString& settingsFile) {
    StartupServicesResult result;
    InstallIniSettingsStore(settingsFile);
    LoadInstalledFontNames();
    result.unmadeFolders = InitAppFolders(g_appFolders);
    const CString library = DocumentLibraryFolder();
    if (!library.IsEmpty())
        result.libraryReady = SeedDocumentLibrary(g_appFolders.m_strProgramFolder + L"ordvs", library) != FALSE;
    return result;
}
