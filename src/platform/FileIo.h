// Files as the program uses them: whole-file reads, and writes that replace
// a file in one step so that a failure never leaves it half written.
// Paths are CString on the program's side and UTF-8 on the file system.
#pragma once

#include "platform/CString.h"

#include <filesystem>
#include <functional>
#include <cstddef>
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

// The whole content of a file; CFileException when it cannot be read.
std::string ReadWholeFile(const CString& path);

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
