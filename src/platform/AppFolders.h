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
#include "platform/FileIo.h"
#include "platform/FileResult.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One folder setting: the local and the network folder stored in the
// settings, the one of them in use, and the default of the local one.
struct CFolderSet {
    CString current;
    CString local;
    CString network;
    CString defaultFolder;
};

class CAppFolders {
public:
    // Sets the documents folder and the defaults derived from it.
    CAppFolders();

    // Fills every folder from the running executable and the user folders;
    // Configure then reads the settings and prepares the folders.
    void Init();
    // Fills every folder from the given user folders (each without a closing
    // "/"; an empty one leaves its folders empty). Init uses it; the desktop
    // program and tests call it with folders of their own.
    void SetUserFolders(const CString& documents, const CString& localData, const CString& pictures);
    // After the user folders are set: reads the folder settings, selects the
    // local or network set and prepares the data folders. Returns the folders
    // that could not be made, for the caller to report once.
    std::vector<CString> Configure();

    // Reads the folder settings "folder_local_..." and "folder_network_..."
    // of every set, the library names and "type_of_source". An empty or
    // missing local folder becomes its default and is stored; a missing
    // local library name becomes "None" and is stored. A value stored with
    // another type is used as empty and left as it is.
    void LoadFolderSettings();
    // Type 2 selects the network member of every set, any other the local
    // one; with no network workspace the local set is always selected.
    void SelectSource(int sourceType);
    // Makes the data parent, the data root and its "data", "dict" and "temp"
    // folders where they are missing, at every start. Returns each folder
    // that could not be made (the folders inside one that failed are not
    // tried).
    std::vector<CString> PrepareDataFolders() const;

    CString m_strProgramFolder;     // folder of the running executable
    CString m_strDataParent;        // local application data + "Quorvane/"
    CString m_strDocumentsFolder;   // the user's documents + "Ordovell/"
    CString m_strDataRoot;          // data parent + "Ordovell/"
    CString m_strTempFolder;        // data root + "temp/": saved copies of documents
    CString m_strDictFolder;        // data root + "dict/": the snippet lists
    CString m_strDataFolder;        // data root + "data/": the print template page
    CString m_strPicturesFolder;    // the current pictures folder (its default: the documents folder)
    CString m_strMyPictures;        // the user's pictures folder

    int m_nSourceType = 0;          // 1 the local folders, 2 the network ones (0 until read: local)
    // The folder settings, stored and read, of which only the pictures set
    // is used further (its current folder is m_strPicturesFolder).
    CFolderSet m_workspace, m_templates, m_db, m_reestr, m_fragments, m_pictures;
    CFolderSet m_library;           // library names: current, local, network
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
// share a copy). A name that would be longer than kMaxTempCopyNameBytes in
// UTF-8 (a deep folder, a long file name in Cyrillic) is "%#", the 128-bit
// hash of the path in 32 hexadecimal digits, "~" and as much of the end of
// that text as fits; such a name never equals one of the first kind, and the
// copy's record keeps the whole path, so that a copy is never taken for
// another document's.
CString TempCopyName(const CString& documentPath);
// The longest copy name in bytes: a file name may hold 255, and a copy moved
// aside may get ".2", ".3" and so on after its name.
inline constexpr size_t kMaxTempCopyNameBytes = 240;

// The crash copy of a document in the temp folder, and beside it (in the
// folder "base") the record of the file it was made from: that file's
// identity and the hash of the copy's own bytes, so that a record left from
// an earlier copy is told from the copy's own, and whether the copy was
// left by a program told to end (a signal) rather than by a crash, and the
// document's path.
CString TempCopyPath(const CString& documentPath);
CString TempCopyRecordPath(const CString& documentPath);
// Writes the copy, then its record; CFileException when the copy cannot be
// written (a copy without its record counts as one of unknown origin). A
// copy written once the program is told to end (ProgramEndRequested) is
// recorded as left on a signal. A copy at the place whose record names
// another document is moved into the "kept" folder first, to wait for its
// own document; a copy held there (KeepChangedTempCopy) is never written
// over: CFileException, and the window's answers reach the file on close.
void WriteTempCopyFile(const CString& documentPath, const std::string& bytes, const FileIdentity& base);
// Adds entries (AnswerJournal) to the journal of the copy on disk, beside
// its record, flushed to disk at once before it returns: at the next start
// the entries are laid over the copy, in order. A journal left from an earlier
// copy starts again. CFileException when the document has no copy of its
// own on disk or the entry cannot be written; the caller then writes a full
// copy.
void AppendTempCopyJournal(const CString& documentPath, const std::vector<std::string>& entries);
CString TempCopyJournalPath(const CString& documentPath);
// The program is told to end: the copy on disk, if it has a record and is
// the document's own, is recorded as left on a signal. Failures are silent.
void NoteTempCopyLeftOnSignal(const CString& documentPath);
// Removes the window's crash copy once the file holds its answers; a copy
// held at the place or one whose record names another document stays.
void RemoveTempCopyFile(const CString& documentPath);

// What RestoreFromTempCopy found.
struct TempCopyRestore {
    enum class Kind {
        None,         // no copy with answers the document lacks
        Restored,     // the copy was put over the document and removed
        NotWritten,   // a newer copy that could not be put over the document:
                      // it stays, and the document should be read from it
        FileChanged,  // the file changed since the copy's answers were based
                      // on it: the copy stays, the file is not written, and
                      // the user decides (ResolveChangedTempCopy)
        Refused,      // a copy that is no document the program reads (too
                      // large, damaged, not a file): not restored, moved
                      // aside to copyPath (where the next copy cannot
                      // replace it), the user to be told why and where
    };
    Kind kind = Kind::None;
    CString copyPath;
    long long copyTime = 0;  // NotWritten, FileChanged: when the copy was written (seconds since 1970)
    bool endedOnSignal = false;  // FileChanged: left by a program told to end, not by a crash
    FileResult refusal;          // Refused: why (its path: where the copy lies now)
};

// Whether the bytes read as a document of the program (its format, its
// structure): what reading a document file from `path` would report.
using DocumentBytesCheck = std::function<FileResult(const std::string& bytes, const CString& path)>;

// The document of a full copy's bytes with its journal's entries laid over
// it (ApplyAnswerJournal); none when they do not fit.
using JournalMerge =
    std::function<std::optional<std::string>(const std::string& copy, const std::vector<std::string>& entries)>;

// Puts a saved copy of the document from the temp folder back over the
// document, before the document is read. A copy is read under the bounds of
// a document: one larger than MaxDocumentFileBytes() is refused by its size
// without being read, one that is no regular file is refused unread, and
// one that `check` does not read as a document is refused; a refused copy
// is moved into the temp folder's "refused" folder (Refused). A copy with
// its record goes over the file only while the file still holds what the
// copy was made from; a copy whose answers the file already holds is
// removed; a copy whose file another program changed since is left for the
// user (FileChanged). A copy without a record goes over the document only
// when it is newer (or the document is missing). A copy that cannot be
// written over the document (read-only, no room) is kept and reported, so
// that its answers are not lost. The copy is written back as a document is
// (WriteFileBack, the copy itself being the bytes on disk elsewhere). A copy
// the user kept (KeepChangedTempCopy) is taken up again, under the same rules,
// once the document's own crash copy is gone or restored. A copy whose
// record names another document is left alone; a copy an earlier program
// left under a name now too long for copy names takes its present name
// first. With `merge`, the entries of the copy's journal are laid over the
// copy first, and the copy is written again whole; a copy that grows past
// MaxDocumentFileBytes() so is refused by its size. Shows nothing.
TempCopyRestore RestoreFromTempCopy(const CString& documentPath, const DocumentBytesCheck& check = nullptr,
                                    const JournalMerge& merge = nullptr);

// The bytes the document's crash copy would restore: the copy with the
// entries of its journal laid over it (`merge`). CFileException when the
// copy cannot be read.
std::string ReadTempCopyBytes(const CString& documentPath, const JournalMerge& merge);

// What the user chose for a copy whose file changed: the copy's bytes go
// over the file (Replace) or into a file of their own (SaveAs, to
// `target`); either way the copy goes once written. CFileException when
// the write fails; the copy then stays.
enum class ChangedCopyChoice { Replace, SaveAs };
void ResolveChangedTempCopy(const CString& documentPath, ChangedCopyChoice choice, const CString& target = CString());
// The user keeps a copy whose file changed for a later open: it is moved,
// with its record, into the temp folder's "kept" folder (numbered when its
// name there is taken), where the window's own crash copies and its writing
// back cannot replace or remove it. RestoreFromTempCopy brings a kept copy
// back when the document has no crash copy of its own waiting. However
// many copies of the document wait there, the next one gets a number of its
// own. When the copy cannot be moved (the folder cannot be made or written),
// it is held where it is: its record says so, no window writes over it or
// removes it, and its next restore asks the user again; false then.
bool KeepChangedTempCopy(const CString& documentPath);

