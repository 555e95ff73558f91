// The stored part of a document: the page, text and interview trees of a
// template file, and the document variables of the run.
//
// The template file (".ordv") is one archive: the format tag, then the page,
// text and interview shells. It is always written with the tag "OVT4.0";
// "OVT4.0" and "OVT4.5" are read with the same layout; every other tag is
// refused with its message and nothing more is read.
#pragma once

#include "model/Trees.h"
#include "platform/CString.h"

class CArchive;

class CBody {
public:
    // Reads or writes the file as above. Reading a refused tag sets
    // m_bFormatRefused and leaves the shells as they were (RefusalMessage
    // gives what the user is told); a file with bytes behind its interview
    // shell is damaged and throws CArchiveException like any other.
    void Serialize(CArchive& ar);
    // Reading as Serialize reads, but bytes behind the interview shell are
    // left unread instead of refused: for tools that recover what a file
    // holds. The caller sees them in the archive's bytes left.
    void ReadAllowingTail(CArchive& ar);

    // Index of the first section of the text tree whose kind is 1 (a section
    // of paragraphs), or 0 when there is none.
    int GetFirstTextSection() const;

    // What the user is told of a tag that is not read; empty for the tags read.
    static CString RefusalMessage(const CString& tag);
    // The tag is one of this program's formats, read or refused.
    static bool IsKnownTag(const CString& tag);

    CPar m_parVariables;      // its items are the document variables; not stored
    CString m_strFormat;      // the format tag last read or written
    CShell m_shellPage;       // the document header record and the page setup
    CShell m_shellText;       // sections, paragraphs, clauses
    CShell m_shellInterview;  // pages, questions, options, sub-questions
    CShell m_shellParties;    // never filled, never stored
    // Set by the last read when its tag was refused.
    bool m_bFormatRefused = false;
};

extern const wchar_t kFormatTagWritten[];  // "OVT4.0"
