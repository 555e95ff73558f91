// What became of opening or saving a document file: success, or what failed
// and where, in a form the desktop can show.
#pragma once

#include "platform/CString.h"

class CArchiveException;
class CFileException;

enum class FileFailure {
    None,
    NotFound,           // nothing at the path
    NotAFile,           // a folder, a pipe, a device or a socket at the path
    NoPermission,       // the file or its folder may not be read or written
    ReadOnly,           // the file is marked read-only
    DiskFull,           // no room left on the disk
    ChangedByOther,     // another program changed the file since it was read
    Removed,            // the file was deleted or moved away since it was read
    NotTemplate,        // the file is no template of this program
    UnsupportedFormat,  // a template of an older or newer format
    Damaged,            // the file breaks off or is inconsistent at `position`
    TooLarge,           // larger than the program reads (kMaxDocumentFileBytes)
    Other,              // any other failure of the system; `detail` says which
};

struct FileResult {
    FileFailure failure = FileFailure::None;
    bool saving = false;      // the failure happened while saving
    CString path;
    long long position = -1;  // Damaged: the byte at which reading stopped
    CString detail;           // the system's or the format's own words
    // What the user is told in place of Message() where the file or the link
    // has words of its own (a refused format tag, a link to nothing); empty
    // when Message() is what is told.
    CString notice;

    bool ok() const { return failure == FileFailure::None; }
    explicit operator bool() const { return ok(); }

    // The message for the user: what was done, the path, and why it failed
    // ("Не удалось открыть файл:\n\n<path>\n\nФайл повреждён (байт 120)."),
    // empty on success.
    CString Message() const;

    static FileResult Success(const CString& path) {
        FileResult result;
        result.path = path;
        return result;
    }
    static FileResult Failed(FileFailure failure, const CString& path, bool saving, CString detail = CString());
    static FileResult FromFileException(const CFileException& e, bool saving);
    // A file that breaks off or is inconsistent while it is read.
    static FileResult Damaged(const CArchiveException& e, const CString& path);
};
