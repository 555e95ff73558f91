/*
 * Records the interview's values as two flat lists and later compares the live interview with
 * them. The constructor and Unchanged both go through Visit, so equal positions in the lists mean
 * the same field as long as the structure is the same. Only values are kept, with no pointers into
 * the document.
 */
#include "desk/InterviewReading.h"

#include "model/KveldDoc.h"

#include <algorithm>

namespace {

// Calls answer(text) for every question's answer and mark(number) for every
// state and choice of the interview's pages (page > 0: of that page only),
// in one fixed order; stops when one of them says false.
template <class Answer, class Mark>
bool Visit(CKveldDoc& doc, int page, Answer answer, Mark mark) {
    const CShell& interview = doc.m_body.m_shellInterview;
    const int first = page > 0 ? page - 1 : 0;
    // Page 3 gives the range 2 to 3, one section; a page past the last gives an empty range, so
    // nothing is visited.
    const int end = page > 0 ? std::min(page, interview.GetRazCount()) : interview.GetRazCount();
    for (int p = first; p < end; ++p) {
        const CRaz* raz = interview.GetRaz(p);
        if (!raz) continue;
        for (int q = 0; q < raz->GetParCount(); ++q) {
            const CPar* question = raz->GetPar(q);
            if (!answer(question->m_header.m_strValue) || !mark(question->m_header.m_nState)) return false;
            for (int j = 0; j < question->GetPunCount(); ++j) {
                const CPun* option = question->GetPun(static_cast<WORD>(j));
                if (!mark(option->m_nSelected) || !mark(option->m_nState)) return false;
            }
        }
    }
    return true;
}

}  // namespace

InterviewReading::InterviewReading(CKveldDoc& doc, int page) : m_page(page) {
    Visit(
        doc, page,
        [this](const CString& text) {
            m_answers.push_back(text);
            return true;
        },
        [this](int value) {
            m_marks.push_back(value);
            return true;
        });
}

bool InterviewReading::Unchanged(CKveldDoc& doc) const {
    size_t answers = 0, marks = 0;
    // The size checks come before the indexing, so an interview that has grown since the reading
    // ends the walk instead of running past the lists.
    const bool same = Visit(
        doc, m_page,
        [&](const CString& text) { return answers < m_answers.size() && m_answers[answers++] == text; },
        [&](int value) { return marks < m_marks.size() && m_marks[marks++] == value; });
    // A shrunken interview can match at every step it visits; only the counts show that recorded
    // values were left over.
    return same && answers == m_answers.size() && marks == m_marks.size();
}
