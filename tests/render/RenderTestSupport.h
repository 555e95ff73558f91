// A document with a page setup and a text tree, for the renderer's tests.
#pragma once

#include "model/KveldDoc.h"
#include "render/DocumentRenderer.h"

#include <gtest/gtest.h>

// Gives each test its own marked document, helpers to fill it and two ways to build its HTML. Each
// Add helper needs the parent returned by the one before: section, paragraph, clause. Screen and
// Print read m_doc as it stands, so a test can change a record through a returned pointer and
// build again.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() { m_doc.m_body.m_shellPage.m_header.m_nParam5 = kTemplateMarker; }

    // The page setup record: sizes and margins in millimetres.
    CPun& PageSetup(double width, WORD height, WORD left, WORD right, WORD top, WORD bottom) {
        CShell& page = m_doc.m_body.m_shellPage;
        // Reuses the first record, so a second call in a test changes the page setup instead of
        // adding another.
        CRaz* setup = page.GetRazCount() ? page.GetRaz(0) : page.AddRaz();
        CPun& r = setup->m_header;
        r.m_dParam1 = width;
        r.m_nParam1 = height;
        r.m_nParam6 = left;
        r.m_nParam4 = right;
        r.m_nParam5 = top;
        r.m_nParam3 = bottom;
        return r;
    }
    CPun& A4() { return PageSetup(210, 297, 20, 20, 20, 20); }

    // Kind 1 holds paragraphs; tests pass 2 or 3 for block sections, whose text goes in the
    // section's own header.
    CRaz* AddSection(WORD kind = 1, WORD selected = 1) {
        CRaz* section = m_doc.m_body.m_shellText.AddRaz();
        section->m_header.m_nType = kind;
        section->m_header.m_nSelected = selected;
        section->m_header.m_strCaption = L"Arial";
        section->m_header.m_nParam1 = 10;
        return section;
    }
    static void SetFont(CPun& r, const wchar_t* face, WORD size) {
        r.m_strCaption = face;
        r.m_nParam1 = size;
    }
    // Code 0 gives no number; selected 0 drops the paragraph together with its clauses.
    CPar* AddParagraph(CRaz* section, const wchar_t* text, WORD code = 0, WORD selected = 1) {
        CPar* paragraph = section->AddPar();
        paragraph->m_header.m_strValue = text;
        paragraph->m_header.m_nType = code;
        paragraph->m_header.m_nSelected = selected;
        SetFont(paragraph->m_header, L"Times New Roman", 12);
        return paragraph;
    }
    CPun* AddClause(CPar* paragraph, const wchar_t* text, WORD code = 0, WORD selected = 1) {
        CPun* clause = paragraph->AddPun();
        clause->m_strValue = text;
        clause->m_nType = code;
        clause->m_nSelected = selected;
        SetFont(*clause, L"Times New Roman", 12);
        return clause;
    }

    CString Screen() { return GetDocumentHtml(m_doc, FALSE); }
    CString Print() { return GetDocumentHtml(m_doc, TRUE); }

    static int Count(const CString& text, const wchar_t* part) {
        int n = 0;
        // Moves on by one character, so overlapping matches count: "aa" is found twice in "aaa".
        for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1)) ++n;
        return n;
    }

    CKveldDoc m_doc;
};
