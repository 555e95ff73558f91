/*
 * Reads a document from its file or from a crash copy, and writes it back to its own path. Opening
 * runs from OpenDocumentFile to LoadDocument, which chooses the source, then to ReadDocumentFrom,
 * which fetches the bytes, and ReadDocumentBytes, which parses them and puts the former body back
 * on failure. A complete read sets m_bLoadedWhole and the file identity; WriteBack does nothing
 * without the first and compares the file with the second before it writes.
 */
#include "model/KveldDoc.h"

#include "model/AnswerJournal.h"

#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <utility>

// The clock is read once, so both dates hold the same moment.
CKveldDoc::CKveldDoc() : m_dateDocument(COleDateTime::GetCurrentTime()) { m_date.m_date = m_dateDocument; }

void CKveldDoc::Serialize(CArchive& ar, bool panesSeparated) {
    CPun& header = m_body.m_shellPage.m_header;
    // The header lives inside the body, so this has to come before the body is stored. When
    // loading, the read replaces the value, and the kind is taken back from the header below.
    header.m_nType = m_nDocKind;
    m_body.Serialize(ar);
    // After a refused tag the shells were not read, so nothing may be derived from the header.
    if (m_body.m_bFormatRefused) return;
    m_nDocKind = header.m_nType;
    m_bInteractive = header.m_nParam6;
    m_bNotTemplate = header.m_nParam5 != kTemplateMarker;
    // An interview of three sections gives page 1 with the panes separated and page 0 with them
    // joined.
    m_nCurPage = m_body.m_shellInterview.GetRazCount() > 0 && panesSeparated ? 1 : 0;
}

FileResult CKveldDoc::CheckDocumentBytes(const std::string& bytes, const CString& path) {
    CKveldDoc scratch;
    return scratch.ReadDocumentBytes(std::string(bytes), path, false);
}

FileResult CKveldDoc::LoadDocument(const CString& path, bool panesSeparated) {
    const TempCopyRestore restore = RestoreFromTempCopy(path, &CKveldDoc::CheckDocumentBytes, &ApplyAnswerJournal);
    m_restoredCopyTime = 0;
    m_refusedCopy = restore.kind == TempCopyRestore::Kind::Refused ? restore : TempCopyRestore();
    // Zero in this field means no such copy, so a copy time of 0 is raised to 1 and still gets
    // reported.
    m_changedCopyTime =
        restore.kind == TempCopyRestore::Kind::FileChanged ? std::max<long long>(1, restore.copyTime) : 0;
    m_changedCopyEndedOnSignal = restore.kind == TempCopyRestore::Kind::FileChanged && restore.endedOnSignal;
    if (restore.kind == TempCopyRestore::Kind::NotWritten) {
        // The answers of the copy, rather than the older ones of the file;
        // a copy that cannot be read leaves the file's. Writing back is
        // measured against the file as it is.
        const FileIdentity file = ReadFileIdentity(path);
        if (ReadDocumentFrom(restore.copyPath, path, panesSeparated)) {
            m_restoredCopyTime = restore.copyTime;
            // ReadDocumentFrom has just set the identity of the copy it read. Left so, WriteBack
            // would compare the file with the copy and fail with ChangedByOther.
            m_fileIdentity = file;
            return FileResult::Success(path);
        }
    }
    return ReadDocumentFrom(path, path, panesSeparated);
}

FileResult CKveldDoc::ReadDocumentFrom(const CString& source, const CString& path, bool panesSeparated) {
    m_strFilePath = path;
    std::string bytes;
    FileIdentity identity;
    try {
        bytes = ReadWholeFile(source, &identity, MaxDocumentFileBytes());
    } catch (const CFileException& e) {
        return FileResult::FromFileException(e, false);
    }
    m_readCopy.reset();
    // The parse consumes its bytes, while the first crash copy needs them as they were read.
    std::string kept = bytes;
    FileResult read = ReadDocumentBytes(std::move(bytes), path, panesSeparated);
    if (!read) return read;
    auto readCopy = std::make_shared<CReadCopy>();
    // The journal takes its records from the document just parsed, so it can be filled only after
    // the read succeeded, and it needs the size before the bytes are moved away.
    readCopy->journal.Reset(*this, kept.size());
    readCopy->bytes = std::move(kept);
    m_readCopy = std::move(readCopy);
    m_bLoadedWhole = true;
    m_fileIdentity = identity;
    SetPathName(path, m_nDocKind == kRecentFileKind);
    return read;
}

FileResult CKveldDoc::ReadDocumentBytes(std::string bytes, const CString& path, bool panesSeparated) {
    // Read into a fresh body; the old one comes back when the file is refused.
    CBody previous = std::move(m_body);
    // A body that was moved from has no dependable content, so a new one is assigned before
    // reading.
    m_body = CBody();
    const WORD previousKind = m_nDocKind;
    auto restore = [&] {
        m_body = std::move(previous);
        m_nDocKind = previousKind;
    };
    try {
        CArchive ar(std::move(bytes));
        Serialize(ar, panesSeparated);
    } catch (const CArchiveException& e) {
        // A file that breaks off before its format tag is whole is no template.
        const bool tagRead = CBody::IsKnownTag(m_body.m_strFormat);
        restore();
        return tagRead ? FileResult::Damaged(e, path) : FileResult::Failed(FileFailure::NotTemplate, path, false);
    }
    if (m_body.m_bFormatRefused) {
        const CString tag = m_body.m_strFormat;
        restore();
        // The former content is back, but the refused tag stays readable in the body. "OVT3.0" is
        // known and gives UnsupportedFormat; a tag missing from the table gives NotTemplate. Both
        // carry the refusal text as the notice.
        m_body.m_strFormat = tag;
        // The user is told the tag's own message.
        const CString refusal = CBody::RefusalMessage(tag);
        FileResult refused = CBody::IsKnownTag(tag)
                                 ? FileResult::Failed(FileFailure::UnsupportedFormat, path, false, refusal)
                                 : FileResult::Failed(FileFailure::NotTemplate, path, false);
        refused.notice = refusal;
        return refused;
    }
    return FileResult::Success(path);
}

FileResult CKveldDoc::SaveToOwnPath() { return WriteBack(WriteBackOptions()); }

FileResult CKveldDoc::WriteBack(const WriteBackOptions& options) {
    const CString path = GetPathName();
    // A document that was never read whole, or has no path, has nothing to write back, and that
    // counts as success.
    if (!m_bLoadedWhole || path.IsEmpty()) return FileResult::Success(path);
    if (!options.replaceChanged) {
        const FileIdentity now = ReadFileIdentity(path);
        if (!now.exists) return FileResult::Failed(FileFailure::Removed, path, true);
        if (!m_fileIdentity.SameContent(now)) return FileResult::Failed(FileFailure::ChangedByOther, path, true);
    }
    // Storing resets the run-time state that loading derives from the file.
    const int page = m_nCurPage;
    const int interactive = m_bInteractive;
    FileResult result = FileResult::Success(path);
    try {
        CArchive ar;
        Serialize(ar);
        const std::string& bytes = ar.GetBuffer();
        // The size is checked before the file is touched, so a document over the limit leaves it
        // as it was.
        CheckDocumentFileSize(path, bytes.size(), options.maxBytes);
        // Without a keepCopy function the answer is false, meaning that no second copy is on disk.
        WriteFileBack(path, bytes, [&] { return options.keepCopy && options.keepCopy(bytes); });
        // The document's own write becomes the new point of comparison; otherwise the next
        // WriteBack would take it for another program's change.
        m_fileIdentity = IdentityOfWrittenFile(path, bytes);
    } catch (const CFileException& e) {
        result = FileResult::FromFileException(e, true);
    } catch (const CException& e) {
        // A document the file cannot hold (an entry with too many items).
        result = FileResult::Failed(FileFailure::Other, path, true, e.GetErrorMessage());
    }
    m_nCurPage = page;
    m_bInteractive = interactive;
    return result;
}

CString CKveldDoc::LibraryPath() {
    CString path = g_appFolders.m_strDocumentsFolder;
    const CString folder = L"Ordovell/";
    // The last folder of the documents folder names the library folder.
    const int at = path.GetLength() - folder.GetLength();
    // "/home/u/Ordovell/" has 17 characters and the folder name 9, so the cut is at 8 and the
    // result is "/home/u/Ордовелл/Библиотека.ordv". A path with another ending is returned
    // unchanged, and a path shorter than the name makes the position negative, which is tested
    // first.
    if (at >= 0 && path.Mid(at) == folder) path = path.Left(at) + L"Ордовелл/Библиотека.ordv";
    return path;
}

FileResult CKveldDoc::NewDocument() {
    const CString path = LibraryPath();
    if (!CDocument::OnNewDocument()) return FileResult::Failed(FileFailure::Other, path, false);
    // Tested ahead of LoadDocument so that a missing library is told as a bad installation rather
    // than as an ordinary read failure.
    if (!FileExists(path)) {
        FileResult missing = FileResult::Failed(FileFailure::NotFound, path, false);
        missing.notice = kBadInstallation;
        return missing;
    }
    return LoadDocument(path);
}

BOOL CKveldDoc::OnNewDocument() { return NewDocument().ok(); }

FileResult CKveldDoc::OpenDocumentFile(const CString& path, bool panesSeparated) {
    if (!PathExists(path)) {
        FileResult missing = FileResult::Failed(FileFailure::NotFound, path, false);
        missing.notice = L"Ссылка на несуществующий файл:\n\n" + path;
        return missing;
    }
    // A folder, a pipe, a device or a socket: refused before anything reads
    // it (a pipe would wait for a writer).
    if (!FileExists(path)) return FileResult::Failed(FileFailure::NotAFile, path, false);
    return LoadDocument(path, panesSeparated);
}

BOOL CKveldDoc::OnOpenDocument(const CString& path) { return OpenDocumentFile(path).ok(); }

void CKveldDoc::OnCloseDocument() {
    // The write comes before the base class closes the document, and its result does not hold the
    // closing up.
    SaveToOwnPath();
    CDocument::OnCloseDocument();
}
