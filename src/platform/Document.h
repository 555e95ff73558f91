// The framework's document: a path name and title, the open, save and close
// entry points that a document class overrides, and the recent-file list
// that opening a document may add to.
#pragma once

#include "platform/CString.h"
#include "platform/FileIo.h"
#include "platform/FileResult.h"
#include "platform/WinTypes.h"

#include <mutex>
#include <vector>

class CArchive;

class CDocument {
public:
    virtual ~CDocument() = default;

    // Writes or reads the document's content.
    virtual void Serialize(CArchive& ar);

    // Base behaviour: a new document has no path; returns TRUE.
    virtual BOOL OnNewDocument();
    // Base behaviour: reads the file through Serialize; FALSE on any failure.
    virtual BOOL OnOpenDocument(const CString& path);
    // Stores the document through Serialize and replaces the file in one step
    // (the old content stays whole on any failure); FALSE on failure.
    virtual BOOL OnSaveDocument(const CString& path);
    // The same save, returning what failed for the caller to tell. A
    // document larger than `maxBytes` (the largest file the program reads)
    // is not written.
    FileResult SaveDocumentFile(const CString& path, unsigned long long maxBytes = MaxDocumentFileBytes());
    // Base behaviour: nothing left to do once the views are gone.
    virtual void OnCloseDocument() {}
    virtual BOOL SaveModified() { return TRUE; }
    virtual BOOL IsModified() { return FALSE; }

    // The path sets the title too (the file name); with addToMru the path
    // enters the recent-file list.
    void SetPathName(const CString& path, BOOL addToMru = TRUE);
    const CString& GetPathName() const { return m_strPathName; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }

private:
    CString m_strPathName;
    CString m_strTitle;
};

// The application's list of recently opened files, newest first, at most 16.
// Documents may be opened on several threads at once, so the list is used
// under its own lock and handed out as a copy.
class CRecentFileList {
public:
    static constexpr int kSize = 16;
    void Add(const CString& path);
    std::vector<CString> GetFiles() const;
    void RemoveAll();

private:
    mutable std::mutex m_lock;
    std::vector<CString> m_files;
};

CRecentFileList& AfxGetRecentFileList();
