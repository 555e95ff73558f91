// What a page's call may change of the interview that the document is built
// from: every question's answer and state, every option's choice and state.
// Read before a call and compared after it, it tells whether the call changed
// the document at all (a key's report that carries the answer it already
// has changes nothing, and needs no rebuild of the document pane).
#pragma once

#include "platform/CString.h"

#include <vector>

class CKveldDoc;

class InterviewReading {
public:
    // The whole interview, or only its page `page` (from 1) when page > 0.
    explicit InterviewReading(CKveldDoc& doc, int page = 0);
    // Whether the interview (or the page) still holds what it held when read.
    bool Unchanged(CKveldDoc& doc) const;

private:
    int m_page;
    std::vector<CString> m_answers;
    std::vector<int> m_marks;  // states and choices
};
