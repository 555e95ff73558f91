// The document of one open ".ordv" file, a template and a filled-in document
// at once: its stored content (m_body), what it keeps between builds, and the
// state of its last build (m_build), which the expander and the renderer
// share while the document is built.
//
// A document is written back to its own file when it closes, answers
// included, without a prompt, but only when its file was read completely
// (a file refused for its tag or damaged fails to open and stays as it
// was), and only while the file still holds what this document last read
// from it or wrote into it: a file another program changed meanwhile is
// not written over unless the caller says so.
#pragma once

#include "model/AnswerJournal.h"
#include "model/Body.h"
#include "model/BuildState.h"
#include "platform/AppFolders.h"
#include "platform/CString.h"
#include "platform/Document.h"
#include "platform/FileIo.h"
#include "platform/FileResult.h"
#include "platform/OleDate.h"
#include "platform/WorkGuard.h"
#include "platform/WinTypes.h"
#include "wording/Daty.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

class CArchive;
class CDocView;
class CKveldView;
class CLeftView;

class CKveldDoc : public CDocument {
public:
    // Every text empty, every number and flag 0, the document date now.
    CKveldDoc();

    // Loading and storing alike: the document kind goes into the document
    // header before the body is written; afterwards the kind, the display
    // mode, the template flag and the start page are taken from it. The
    // start page is the first interview page when there is one and the
    // window shows the panes separated, else the document; the framework's
    // Serialize counts the panes joined.
    void Serialize(CArchive& ar) override { Serialize(ar, false); }
    void Serialize(CArchive& ar, bool panesSeparated);

    // Reads the file at the path into the document, and says what failed:
    // the file cannot be read, is no template, has a refused tag (the tag's
    // message is the result's notice) or is damaged (at which byte). Nothing
    // is shown here: telling the user is the caller's.
    // On failure the document keeps no content from the file. A crash copy
    // with answers the file lacks goes over the file first (see
    // RestoreFromTempCopy); when it cannot, the document is read from the
    // copy (m_restoredCopyTime says so) and the copy stays. A copy whose
    // file another program changed since is left alone: the file is read
    // and m_changedCopyTime says so, for the caller to ask the user.
    // `panesSeparated`: the window that will show it has the panes separated
    // (see Serialize).
    FileResult LoadDocument(const CString& path, bool panesSeparated = false);
    // Whether the bytes read as a document (what LoadDocument would report
    // for a file holding them at the path); reads them into a document of
    // its own.
    static FileResult CheckDocumentBytes(const std::string& bytes, const CString& path);
    // Writes the document back to its path when it was read completely;
    // on failure the file keeps its former content and the result says why.
    FileResult SaveToOwnPath();
    // How WriteBack goes.
    struct WriteBackOptions {
        // Writes over a file another program changed since it was read
        // (the user chose to replace it).
        bool replaceChanged = false;
        // Puts the same bytes on disk elsewhere and says whether it could:
        // a file whose folder refuses new files is written in place only
        // after that (see WriteFileBack).
        std::function<bool(const std::string& bytes)> keepCopy;
        // A document larger than this is not written: the program would
        // not read it again (FileFailure::TooLarge).
        unsigned long long maxBytes = MaxDocumentFileBytes();
    };
    // SaveToOwnPath with options. A file whose content changed since this
    // document read or wrote it fails with FileFailure::ChangedByOther and
    // is left as it is, one deleted or moved away since with
    // FileFailure::Removed and is not made again, unless replaceChanged.
    FileResult WriteBack(const WriteBackOptions& options);

    // Opens the document library "Ордовелл/Библиотека.ordv" in the user's
    // documents; when it is missing the notice is kBadInstallation.
    FileResult NewDocument();
    BOOL OnNewDocument() override;
    // When nothing is at the path the notice is "Ссылка на несуществующий
    // файл:\n\n" + path; else LoadDocument. The desktop tells the user the
    // notice, or else the result's Message().
    FileResult OpenDocumentFile(const CString& path, bool panesSeparated = false);
    BOOL OnOpenDocument(const CString& path) override;
    // Writes the document back (SaveToOwnPath); a caller that has to tell
    // the user what failed writes it back itself.
    void OnCloseDocument() override;
    BOOL SaveModified() override { return TRUE; }
    BOOL IsModified() override { return FALSE; }

    // The library file that OnNewDocument opens.
    static CString LibraryPath();

private:
    // Reads the bytes of `source` as the document of `path`.
    FileResult ReadDocumentFrom(const CString& source, const CString& path, bool panesSeparated);
    // Reads the bytes as the document's content (the path is for what is
    // told); on failure the document keeps its former content.
    FileResult ReadDocumentBytes(std::string bytes, const CString& path, bool panesSeparated);

public:

    BYTE m_bNotTemplate = 0;                 // the header's marker is not 86
    CDocView* m_pDocumentPane = nullptr;     // set by each pane once it has loaded
    CKveldView* m_pDataEntryPane = nullptr;
    CLeftView* m_pMenuPane = nullptr;
    int m_nCurPage = 0;                      // 0 the document, 1..n an interview page
    int m_bInteractive = 0;                  // 1 highlights substituted values
    CBody m_body;
    WORD m_nDocKind = 0;
    CString m_strFilePath;
    CDaty m_date;                            // the date built-ins; holds when the object was made
    COleDateTime m_dateDocument;             // when the document object was made

    // The state of the last build (the build under way while one runs).
    CBuildState m_build;

    // Every picture file the document's picture commands found, as the
    // command resolved it (a full path): the pages that show the document
    // may show these files and no other.
    std::set<std::wstring> m_pictures;

    // The file was read completely, so closing may write it back.
    bool m_bLoadedWhole = false;
    // The content came from a crash copy that could not be written over the
    // file: when that copy was written (seconds since 1970); 0 otherwise.
    long long m_restoredCopyTime = 0;
    // A crash copy whose file another program changed since the copy was
    // made: not read, left for the user; when it was written, 0 for none.
    long long m_changedCopyTime = 0;
    // That copy was left by a program told to end (a signal), not by a crash.
    bool m_changedCopyEndedOnSignal = false;
    // A crash copy that was no document the program reads (too large,
    // damaged): not restored, moved aside (kind Refused, its place and why),
    // for the caller to tell the user; kind None otherwise.
    TempCopyRestore m_refusedCopy;
    // What the file held when this document last read or wrote it.
    FileIdentity m_fileIdentity;
    // What the document was read from, for its first crash copy; none for
    // a document not read from a file.
    std::shared_ptr<CReadCopy> m_readCopy;

    // The work running on the document (printing, dialogs, long builds),
    // which a closing window cancels and waits for.
    CWorkGuard m_work;
};

// What the user is told when a document the program brings is missing.
inline constexpr wchar_t kBadInstallation[] = L"Некорректная установка программы.";

// The template marker of the document header: 86 ("V") in a template.
constexpr WORD kTemplateMarker = 86;
// Documents of this kind enter the recent-file list when opened.
constexpr WORD kRecentFileKind = 3;
