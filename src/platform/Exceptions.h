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
    explicit CArchiveException(Cause cause, CString message = CString())
        : CException(std::move(message)), m_cause(cause) {}
    Cause m_cause;
};

class CFileException : public CException {
public:
    explicit CFileException(CString path, CString message = CString())
        : CException(std::move(message)), m_strFileName(std::move(path)) {}
    CString m_strFileName;
};

class CInvalidArgException : public CException {
public:
    using CException::CException;
};
