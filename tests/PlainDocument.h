// A document made in a few lines, for the tests, benchmarks and fuzz targets
// that build pages of generated templates: an A4 page setup, text sections
// of paragraphs, and questions on interview pages.
#pragma once

#include "model/KveldDoc.h"

#include <string>

namespace plain_document {

inline std::wstring Repeated(const std::wstring& piece, int count) {
    std::wstring out;
    out.reserve(piece.size() * static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// An A4 page with margins of 20 mm.
inline void SetA4(CKveldDoc& doc) {
    CPun& setup = doc.m_body.m_shellPage.AddRaz()->m_header;
    setup.m_dParam1 = 210;
    setup.m_nParam1 = 297;
    setup.m_nParam3 = setup.m_nParam4 = setup.m_nParam5 = setup.m_nParam6 = 20;
}

inline CRaz* AddTextSection(CKveldDoc& doc) {
    CRaz* section = doc.m_body.m_shellText.AddRaz();
    section->m_header.m_nType = 1;
    section->m_header.m_nSelected = 1;
    return section;
}

inline CPar* AddParagraph(CRaz* section, const std::wstring& text) {
    CPar* paragraph = section->AddPar();
    paragraph->m_header.m_strValue = CString(text);
    paragraph->m_header.m_nSelected = 1;
    return paragraph;
}

// A question of one line of text.
inline CPar* AddQuestion(CRaz* page, const std::wstring& name, const std::wstring& caption, const std::wstring& answer) {
    CPar* question = page->AddPar();
    question->m_header.m_nType = 1;
    question->m_header.m_strName = CString(name);
    question->m_header.m_strCaption = CString(caption);
    question->m_header.m_strValue = CString(answer);
    return question;
}

} // namespace plain_document
