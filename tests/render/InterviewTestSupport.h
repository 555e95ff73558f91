// A document with interview pages, for the tests of the interview page, the
// menu page and the bridge.
#pragma once

#include "RenderTestSupport.h"
#include "render/InterviewPage.h"
#include "render/PageBridge.h"

inline bool IsTrue(const BridgeValue& value) {
    return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

class InterviewFixture : public RenderFixture {
protected:
    InterviewFixture() {
        A4();
        AddParagraph(AddSection(), L"Документ");
    }

    CRaz* AddPage(const wchar_t* name) {
        CRaz* page = m_doc.m_body.m_shellInterview.AddRaz();
        page->m_header.m_strName = name;
        return page;
    }
    CPar* AddQuestion(CRaz* page, WORD kind, const wchar_t* name, const wchar_t* caption = L"",
                      const wchar_t* answer = L"", const wchar_t* condition = L"") {
        CPar* question = page->AddPar();
        question->m_header.m_nType = kind;
        question->m_header.m_strName = name;
        question->m_header.m_strCaption = caption;
        question->m_header.m_strValue = answer;
        question->m_header.m_strCondition = condition;
        return question;
    }
    CPun* AddOption(CPar* question, const wchar_t* text, WORD selected = 0, const wchar_t* condition = L"") {
        CPun* option = question->AddPun();
        option->m_strValue = text;
        option->m_nSelected = selected;
        option->m_strCondition = condition;
        return option;
    }
    CPun& Question(int page, int i) { return m_doc.m_body.m_shellInterview.GetRaz(page - 1)->GetPar(i)->m_header; }

    // The page as the pane shows it, and the page shown: page n current.
    CString ShowPage(int n) {
        m_doc.m_nCurPage = n;
        return GetPageHtml(m_doc, n, m_switches);
    }

    PageSwitches m_switches;
};
