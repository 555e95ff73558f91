// The framework's exception family, as far as the program uses it. The
// program throws none of its own in normal operation; archives and a few
// helpers raise these, and the callers catch them at file and command level.
#pragma once

#include "platform/CString.h"

#include <exception>
#include <string>

class CException : public std::exception {
public:
    explicit CException(CString message = CString()) : m_message(std::move(message)) {}
    const char* what() const noexcept override;
    const CString& GetErrorMessage() const { return m_message; }

private:
    CString m_message;
    mutable std::string m_what;
};

class CArchiveException : public CException {
public:
    enum Cause { generic = 0, badFormat = 1, endOfFile = 2 };
    explicit CArchiveException(Cause cause, CString message = CString(), long long position = -1)
        : CException(std::move(message)), m_cause(cause), m_nPosition(position) {}
    Cause m_cause;
    // The byte of the file at which reading stopped making sense; -1 when
    // the failure has no place in a file (storing).
    long long m_nPosition;
};

class CFileException : public CException {
public:
    // What kind of failure, as far as the program tells them apart.
    // notAFile: something that is no regular file (a folder, a pipe, a device,
    // a socket) stands at the path. tooLarge: the file is larger than the
    // reader takes.
    enum Cause {
        generic = 0,
        fileNotFound = 1,
        accessDenied = 2,
        readOnly = 3,
        diskFull = 4,
        notAFile = 5,
        tooLarge = 6,
    };
    explicit CFileException(CString path, CString message = CString(), Cause cause = generic, int osError = 0)
        : CException(std::move(message)), m_strFileName(std::move(path)), m_cause(cause), m_lOsError(osError) {}
    CString m_strFileName;
    Cause m_cause;
    int m_lOsError; // errno of the failing call, 0 when none
};

class CInvalidArgException : public CException {
public:
    using CException::CException;
};
