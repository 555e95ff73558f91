// Files as the program uses them: whole-file reads with the identity of
// what was read, writes that replace a file in one step so that a failure
// never leaves it half written, and writes in place for a file whose folder
// refuses new files.
// Paths are CString on the program's side and UTF-8 on the file system.
#pragma once

#include "platform/CString.h"

#include <filesystem>
#include <functional>
#include <cstddef>
#include <optional>
#include <string>

std::filesystem::path ToFsPath(const CString& path);
CString FromFsPath(const std::filesystem::path& path);

// Something exists at the path (a file or a folder).
bool PathExists(const CString& path);
// A regular file exists at the path.
bool FileExists(const CString& path);
// The file is marked read-only: nobody has the write permission, or this
// process may not write it. Like the read-only attribute of other systems,
// a file without any write permission counts as read-only even for root.
bool IsReadOnlyFile(const CString& path);
// An existing regular file that this process may read and write.
bool IsExistingReadWriteFile(const CString& path);

// What identifies a file's content at one moment: its size, modification
// time and a hash of its bytes. Two identities name the same content when
// both files are missing, or both were read and have the same size and hash:
// a file written again with the same bytes (another program's save without
// changes) still holds what was read.
struct FileIdentity {
    bool exists = false;
    bool readable = false;          // the bytes were read (the hash is theirs)
    unsigned long long size = 0;
    long long modifiedNs = 0;       // nanoseconds since 1970
    unsigned long long hash = 0;    // HashOfBytes

    bool SameContent(const FileIdentity& other) const;
    // One line of text, and back; nullopt for a text that is no identity.
    std::string ToText() const;
    static std::optional<FileIdentity> FromText(const std::string& text);
};

// A 64-bit FNV-1a hash of the bytes: it tells a changed file, it guards
// nothing against someone who wants a collision.
unsigned long long HashOfBytes(const std::string& bytes);
// The identity of the file as it is now; `exists` false when nothing is
// there, `readable` false when it cannot be read.
FileIdentity ReadFileIdentity(const CString& path);
// The identity of a file just written with these bytes: their size and
// hash, the file's modification time.
FileIdentity IdentityOfWrittenFile(const CString& path, const std::string& bytes);

// The largest document file the program reads (a document, or its crash
// copy): 256 MiB, eight times what the largest answer a page may send takes
// in a file and far beyond any real document. A larger file is refused by
// its size, before any of it is read.
inline constexpr unsigned long long kMaxDocumentFileBytes = 256ull << 20;
// The same in whole megabytes, as the user is told it.
inline constexpr int kMaxDocumentFileMegabytes = static_cast<int>(kMaxDocumentFileBytes >> 20);
// The bound every document file and crash copy is read, written and
// restored under: kMaxDocumentFileBytes, unless a test set its own.
unsigned long long MaxDocumentFileBytes();
// Tests only: documents and crash copies larger than `bytes` are refused as
// those larger than kMaxDocumentFileBytes are (0: that bound again), so
// that both sides of the bound can be tried with small files.
void SetMaxDocumentFileBytesForTesting(unsigned long long bytes);

// The whole content of a file; CFileException when it cannot be read. With
// `identity`, the identity of the bytes read. A file larger than `maxBytes`
// (by its size, or by what it gives while read) throws CFileException with
// the cause tooLarge.
std::string ReadWholeFile(const CString& path, FileIdentity* identity = nullptr,
                          unsigned long long maxBytes = ~0ull);
// A document is written only as a file the program reads again: bytes
// larger than `maxBytes` throw CFileException with the cause tooLarge, for
// the caller to write nothing.
void CheckDocumentFileSize(const CString& path, size_t bytes, unsigned long long maxBytes = MaxDocumentFileBytes());

// WriteFileReplacing would not refuse the path for its permissions: the
// file (where a link leads) is not read-only and its folder may be written.
// A full disk or a failing device cannot be told in advance.
bool CanReplaceFile(const CString& path);

// Writes the bytes as the new content of the file: a temporary file in the
// same folder is written, flushed to disk and renamed over the old one, which
// therefore stays whole until the new content is complete. A file that exists
// and is read-only is refused; the permissions of an existing file are kept
// and a symbolic link keeps pointing at its file. On failure nothing has
// changed and CFileException says why.
//
// The temporary file is named ".ordovell-save-<pid>@<host>-XXXXXX", so that
// the writer of one that a killed save left behind can be told: each write
// first removes those of the folder whose writer ran on this host and has
// ended, and leaves every other (a save in progress, another host's).
void WriteFileReplacing(const CString& path, const std::string& bytes);

// The file itself may be written: WriteFileReplacing would take it, or it is
// an existing regular file with write permission whose folder refuses new
// files (WriteFileInPlace takes it).
bool CanWriteFile(const CString& path);
// The folder refuses the temporary file of WriteFileReplacing but the file
// itself may be written: only WriteFileInPlace can write it.
bool NeedsWriteInPlace(const CString& path);

// Writes the bytes into the existing file itself: opened for writing as it
// is, written, cut to their length and flushed to disk. A failure in the
// middle leaves the file half written: callers keep the same bytes on disk
// elsewhere first. CFileException says why it failed.
void WriteFileInPlace(const CString& path, const std::string& bytes);

// Adds the bytes at the end of the file (made when missing) and flushes
// them to disk; a failure may leave part of them there, so that what is
// appended carries its own check. CFileException says why it failed.
void AppendToFile(const CString& path, const std::string& bytes);

// Writes a document back to its file: replaced in one step where the folder
// allows, else (NeedsWriteInPlace) in place, but only once `keepCopy` has put
// the same bytes on disk elsewhere and said so; without that copy the write
// is not tried and CFileException says the folder cannot be written.
void WriteFileBack(const CString& path, const std::string& bytes, const std::function<bool()>& keepCopy);

// Removes the partial save files of the folder whose writer has ended (see
// WriteFileReplacing); returns how many.
int RemoveAbandonedPartialSaves(const CString& folder);
// The start of the partial save files of this process ("...-<pid>@<host>-").
std::string PartialSavePrefix();

// Tests only: while set and answering true, WriteFileReplacing fails as a
// full disk would, after the temporary file was made; the second form is
// asked about each path written.
void SetWriteFaultForTesting(std::function<bool()> fault);
void SetWriteFaultForTesting(std::function<bool(const CString& path)> fault);
void SetWriteFaultForTesting(std::nullptr_t);
