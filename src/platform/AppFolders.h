// The program's folders and the two path services that the document model
// uses. Every folder text ends with "/" and is empty when its user folder
// could not be found.
//
// User folders come from the desktop's user directories: the documents and
// pictures folders from XDG_DOCUMENTS_DIR and XDG_PICTURES_DIR (the
// environment, then ~/.config/user-dirs.dirs, else ~/Documents and
// ~/Pictures), the local application data from XDG_DATA_HOME (else
// ~/.local/share).
#pragma once

#include "platform/CString.h"

class CAppFolders {
public:
    // Sets the documents folder and the defaults derived from it.
    CAppFolders();

    // Fills every folder from the running executable and the user folders.
    void Init();
    // Fills every folder from the given user folders (each without a closing
    // "/"; an empty one leaves its folders empty). Init uses it; tests call it
    // with folders of their own.
    void SetUserFolders(const CString& documents, const CString& localData, const CString& pictures);

    CString m_strProgramFolder;     // folder of the running executable
    CString m_strDataParent;        // local application data + "Quorvane/"
    CString m_strDocumentsFolder;   // the user's documents + "Ordovell/"
    CString m_strDataRoot;          // data parent + "Ordovell/"
    CString m_strTempFolder;        // data root + "temp/": saved copies of documents
    CString m_strDictFolder;        // data root + "dict/": the snippet lists
    CString m_strDataFolder;        // data root + "data/": the print template page
    CString m_strPicturesFolder;    // the current pictures folder (its default: the documents folder)
    CString m_strMyPictures;        // the user's pictures folder
};

extern CAppFolders g_appFolders;

// The file an image command names. A path that is absolute ("/..."; also a
// drive path "X:..." or a network path "\\...") is returned as written. Any
// other loses its leading backslashes (its other backslashes become "/") and
// is looked up in the current pictures folder, then in the document's folder;
// when it is in neither, the user's pictures folder + name is returned,
// whether that file exists or not. An empty name throws CInvalidArgException.
CString ResolveImagePath(const CString& imagePath, const CString& documentPath);

// Name in the temp folder of the saved copy of a document: the path with
// every ":" turned into "$" and every "/" into "~" ("%", "$" and "~" of the
// path itself are written "%25", "%24" and "%7E", so that two paths never
// share a copy).
CString TempCopyName(const CString& documentPath);

// Puts a saved copy of the document from the temp folder back over the
// document, before the document is read: only when the copy is newer than
// the document (or the document is missing) and the document may be
// written; the copy is then removed. A stale copy is left alone. Reports
// nothing.
void RestoreFromTempCopy(const CString& documentPath);
