/*
 * Loads and stores a document as one whole byte buffer: Serialize works on an in-memory archive,
 * so a load reads the entire file first and a save writes only after storing has finished. Any
 * CException thrown on the way ends here as FALSE or a FileResult. Opening sets path and title and
 * adds to the recent list, which has its own lock.
 */
#include "platform/Document.h"

#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"

#include <algorithm>

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnNewDocument() {
    m_strPathName.Empty();
    m_strTitle.Empty();
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const CString& path) {
    try {
        CArchive ar(ReadWholeFile(path));
        Serialize(ar);
    } catch (const CException&) {
        return FALSE;
    }
    // Reached only after a complete load, so a failed one changes neither path nor title and adds
    // nothing to the recent list.
    SetPathName(path);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& path) { return SaveDocumentFile(path).ok(); }

FileResult CDocument::SaveDocumentFile(const CString& path, unsigned long long maxBytes) {
    try {
        CArchive ar;
        Serialize(ar);
        CheckDocumentFileSize(path, ar.GetBuffer().size(), maxBytes);
        WriteFileReplacing(path, ar.GetBuffer());
    } catch (const CFileException& e) {
        // This handler has to precede the next, which would also catch a CFileException but drop
        // its cause.
        return FileResult::FromFileException(e, true);
    } catch (const CException& e) {
        // A document the file cannot hold (an entry with too many items).
        return FileResult::Failed(FileFailure::Other, path, true, e.GetErrorMessage());
    }
    return FileResult::Success(path);
}

void CDocument::SetPathName(const CString& path, BOOL addToMru) {
    m_strPathName = path;
    m_strTitle = FromFsPath(ToFsPath(path).filename());
    if (addToMru) AfxGetRecentFileList().Add(path);
}

void CRecentFileList::Add(const CString& path) {
    std::lock_guard<std::mutex> hold(m_lock);
    auto same = std::find_if(m_files.begin(), m_files.end(),
                             [&](const CString& file) { return file == path; });
    // Erasing first keeps a path from appearing twice: adding C to A, B, C gives C, A, B.
    if (same != m_files.end()) m_files.erase(same);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > static_cast<size_t>(kSize)) m_files.resize(kSize);
}

std::vector<CString> CRecentFileList::GetFiles() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_files;
}

void CRecentFileList::RemoveAll() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_files.clear();
}

CRecentFileList& AfxGetRecentFileList() {
    static CRecentFileList list;
    return list;
}
