// The snippet lists: ready text fragments a question offers as its answer,
// one list file in the dict folder per list name, shared by every question
// and document whose question names differ only in their digits.
//
// A list file holds one shell archive whose sections are the snippets in the
// order they were added, each snippet's text the name of its section's
// header. A file is always replaced as a whole through a temporary file, so
// it is never left half written; a file that cannot be read (damaged, or not
// readable) is reported and never overwritten: its list then lives in memory
// for the run and nothing is stored.
#pragma once

#include "model/Trees.h"
#include "platform/CString.h"

#include <vector>

// The list name of a question: its name with the digits 0 to 9 removed, so
// "Товар1" and "Товар2" share the list "Товар".
CString SnippetListName(const CString& questionName);

// The file name of a list in the dict folder, always one name inside that
// folder whatever the list name holds: "/", "\", "%" and control characters
// are written as "%" and two hexadecimal digits, as is a leading "."
// (".." is "%2E..lst"); an empty name is "%.lst". A name too long for the
// file system (over 255 bytes in UTF-8) keeps its beginning and ends with
// "%%" and a hash of the whole list name, which no other name can give.
CString SnippetListFileName(const CString& listName);

// The dict folder (ending in "/") joined with the file name of the
// question's list.
CString SnippetListPath(const CString& dictFolder, const CString& questionName);

class SnippetList {
public:
    enum class State {
        Stored,     // read (or new) and kept in its file
        Unreadable, // the file is there but cannot be read or is damaged: kept in memory only
    };

    // Reads the question's list from the dict folder; a missing file is made
    // (with no snippets). An unreadable or damaged file is reported once and
    // left as it is.
    void Open(const CString& dictFolder, const CString& questionName);

    State GetState() const { return m_state; }
    const CString& Path() const { return m_path; }
    // The snippets in file order.
    std::vector<CString> Snippets() const;

    // Appends the text unless it is blank or equal to a snippet once every
    // blank is removed from both ("a  b" and "ab" are one snippet); stores.
    // True when it was appended.
    bool Add(const CString& text);
    // Every snippet equal to `from` exactly becomes `to`; stores after each.
    // The count of snippets changed.
    int Replace(const CString& from, const CString& to);
    // Removes the first snippet equal to the text exactly; stores. True when
    // one was removed.
    bool Remove(const CString& text);

    // The snippets as the list shows them: sorted without regard to letter
    // case (equal ones in exact order).
    std::vector<CString> SortedLines() const;

private:
    void Store();

    CShell m_shell;
    CString m_path;
    State m_state = State::Stored;
    bool m_storeFailureReported = false;
};

// The index of the first line equal to the text without regard to letter
// case, -1 when there is none.
int FindLineNoCase(const std::vector<CString>& lines, const CString& text);
