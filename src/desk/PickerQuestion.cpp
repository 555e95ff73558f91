/*
 * Finds a question by name, on the current interview page first and then from the last page
 * backwards, and returns its answer with a title made from its prompt.
 */
#include "desk/PickerQuestion.h"

#include "engine/Parser.h"
#include "model/KveldDoc.h"

namespace {

// The last question named `name` on the page (a section of the interview).
const CPun* LastOnPage(const CRaz& page, const CString& name) {
    // Later matches overwrite earlier ones; null means the page has no such question.
    const CPun* last = nullptr;
    for (int q = 0; q < page.GetParCount(); ++q)
        if (const CPar* question = page.GetPar(q); question && question->m_header.m_strName == name)
            last = &question->m_header;
    return last;
}

CString TitleOf(CKveldDoc& doc, const CString& prompt) {
    // A prompt without "{" returns here, so any "&quot;" or "<B>" in it stays as it is.
    if (prompt.IsEmpty() || prompt.Find(L'{') < 0) return prompt;
    CParser parser(&doc);
    CString title = parser.Parse(prompt);
    title.Replace(L"&quot;", L"\"");
    title.Replace(L"<B>", L"");
    title.Replace(L"</B>", L"");
    return title;
}

}  // namespace

PickerQuestion FindPickerQuestion(CKveldDoc& doc, const CString& name) {
    const CShell& interview = doc.m_body.m_shellInterview;
    const CPun* question = nullptr;
    // The current page counts from 1 but the index from 0: page 3 is index 2.
    if (const CRaz* shown = interview.GetRaz(doc.m_nCurPage - 1)) question = LastOnPage(*shown, name);
    // Otherwise the last page holding the name.
    for (int p = interview.GetRazCount() - 1; !question && p >= 0; --p)
        if (const CRaz* page = interview.GetRaz(p)) question = LastOnPage(*page, name);
    PickerQuestion result;
    if (!question) return result;
    result.found = true;
    result.value = question->m_strValue;
    result.caption = TitleOf(doc, question->m_strCaption);
    return result;
}
