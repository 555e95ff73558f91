// A document with an interview, for the expander's tests.
#pragma once

#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "../TextCases.h"

#include <gtest/gtest.h>

class ExpanderFixture : public ::testing::Test {
protected:
    // A new interview page.
    CRaz* AddPage(const wchar_t* name) {
        CRaz* page = m_doc.m_body.m_shellInterview.AddRaz();
        page->m_header.m_strName = name;
        return page;
    }
    // A question of a page (or of a question's sub-question shell).
    CPar* AddQuestion(CRaz* page, const wchar_t* name, const wchar_t* answer, WORD type = 0) {
        CPar* question = page->AddPar();
        question->m_header.m_strName = name;
        question->m_header.m_strValue = answer;
        question->m_header.m_nType = type;
        return question;
    }
    // A question on the first page (made when needed).
    CPar* Answer(const wchar_t* name, const wchar_t* answer, WORD type = 0) {
        CShell& interview = m_doc.m_body.m_shellInterview;
        CRaz* page = interview.GetRazCount() ? interview.GetRaz(0) : AddPage(L"Стороны");
        return AddQuestion(page, name, answer, type);
    }
    // A sub-question of a question.
    CPar* AddSubQuestion(CPar* question, const wchar_t* name, const wchar_t* answer) {
        CShell& subs = question->m_shell;
        CRaz* page = subs.GetRazCount() ? subs.GetRaz(0) : subs.AddRaz();
        return AddQuestion(page, name, answer);
    }
    CPun* AddOption(CPar* question, const wchar_t* text, WORD state) {
        CPun* option = question->AddPun();
        option->m_strValue = text;
        option->m_nState = state;
        return option;
    }

    CString Expand(const CString& text) {
        CParser parser(&m_doc);
        return parser.Parse(text);
    }
    // Each template of the table (an array or a vector of rows) expands as the
    // row says.
    template <class Cases> void ExpectExpansions(const Cases& cases) {
        ExpectEach(cases, [this](const wchar_t* text) { return Expand(text); });
    }

    CKveldDoc m_doc;
};

// The expander's shortcuts turned off while it lives: parsers made meanwhile
// evaluate every expression in full from its text (SetExpansionShortcutsOn).
class ShortcutsOff {
public:
    ShortcutsOff() { SetExpansionShortcutsOn(false); }
    ~ShortcutsOff() { SetExpansionShortcutsOn(true); }
    ShortcutsOff(const ShortcutsOff&) = delete;
    ShortcutsOff& operator=(const ShortcutsOff&) = delete;
};
