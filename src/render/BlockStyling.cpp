// The typography of one block (paragraph, clause or block section): its
// opening style, its font tags, and the block's font published on the
// document for the expander's table commands.
#include "render/DocumentRenderer.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "model/KveldDoc.h"

namespace {

constexpr float kInchesPerMillimetre = 0.03937f;
constexpr WORD kNumberCellCode = 1000;

// Alignment codes of a record and their text; any other code is left.
struct AlignmentText {
    WORD code;
    const wchar_t* text;
};
constexpr AlignmentText kAlignments[] = {
    {1, L"text-align:center;"},
    {2, L"text-align:right;"},
    {3, L"text-align:justify;"},
};
constexpr const wchar_t* kAlignLeft = L"text-align:left;";

const wchar_t* AlignmentOf(WORD code) {
    for (const AlignmentText& row : kAlignments)
        if (row.code == code) return row.text;
    return kAlignLeft;
}

CString Format1(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

// A number as "%f" writes it: six decimals, the digits printf gives in the
// "C" locale, written without a format to read for every block.
CString FixedText(double value) {
    if (std::isfinite(value) && std::fabs(value) < 1e300) {
        char digits[512];
        const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
        if (written.ec == std::errc()) return CString(std::wstring(digits, written.ptr));
    }
    return Format1(L"%f", value);
}

// A number as "%f" writes it, added to the style between its property name
// and its unit.
void AppendFixed(CString& html, const wchar_t* name, double value, const wchar_t* unit) {
    html += name;
    html += FixedText(value);
    html += unit;
}

const CPun kNoRecord;

} // namespace

const CPun* CDocumentRenderer::BlockRecord(int nSection, int nParagraph, int nClause) const {
    const CRaz* section = m_doc.m_body.m_shellText.GetRaz(nSection);
    if (!section) return nullptr;
    if (nParagraph < 0) return &section->m_header;
    const CPar* paragraph = section->GetPar(nParagraph);
    if (!paragraph) return nullptr;
    if (nClause < 0) return &paragraph->m_header;
    if (nClause > 0xFFFF) return nullptr;
    return paragraph->GetPun(static_cast<WORD>(nClause));
}

CString CDocumentRenderer::GetFontTags(int nSection, int nParagraph, int nClause) {
    const CPun* found = BlockRecord(nSection, nParagraph, nClause);
    const CPun& r = found ? *found : kNoRecord;
    m_doc.m_strFontFace = r.m_strCaption;
    m_doc.m_strFontSize.Format(L"%d.0", r.m_nParam1);
    m_doc.m_strFontWeight = r.m_nParam3 ? L"700" : L"400";
    m_doc.m_strFontStyle = r.m_nParam2 ? L"italic" : L"normal";
    CString html = L"<font face='" + r.m_strCaption + L"'><font style='font-size: " + m_doc.m_strFontSize + L"pt;'>";
    if (r.m_nParam3) html += L"<b>";
    if (r.m_nParam2) html += L"<i>";
    return html;
}

CString CDocumentRenderer::GetFontEndTags(int nSection, int nParagraph, int nClause) const {
    const CPun* found = BlockRecord(nSection, nParagraph, nClause);
    const CPun& r = found ? *found : kNoRecord;
    CString html;
    if (r.m_nParam2) html += L"</i>";
    if (r.m_nParam3) html += L"</b>";
    return html + L"</font></font>";
}

CString CDocumentRenderer::GetParagraphStyle(int nSection, int nParagraph, int nClause) {
    const CPun* found = BlockRecord(nSection, nParagraph, nClause);
    const CPun& r = found ? *found : kNoRecord;
    const bool clause = nClause >= 0;
    m_doc.m_strFontFace = r.m_strCaption;
    CString html = L"style='font-family:" + r.m_strCaption + L";";

    const double lineHeight = r.m_nState * kInchesPerMillimetre;
    m_doc.m_strLineHeight = FixedText(lineHeight);
    if (clause ? r.m_nState != 0 : r.m_nState > 2) {
        html += L"line-height:";
        html += m_doc.m_strLineHeight;
        html += L"in;";
    }

    html += m_doc.m_bInteractive == 1 ? L"cursor:hand;" : L"cursor:default;";
    AppendFixed(html, L"margin-top:", r.m_nParam5, L"mm;");

    const float firstLine = static_cast<float>(r.m_dParam2);
    if (r.m_nParam4 != 1 && r.m_nParam4 != 2 && r.m_nType < kNumberCellCode && firstLine > 0)
        AppendFixed(html, L"text-indent:", firstLine, clause ? L"mm; " : L"mm;");

    m_doc.m_strTextAlign = AlignmentOf(r.m_nParam4);
    html += m_doc.m_strTextAlign + L"'>";
    return html + GetFontTags(nSection, nParagraph, nClause);
}

CString CDocumentRenderer::GetSectionStyle(int nSection) {
    const CPun* found = BlockRecord(nSection, -1, -1);
    const CPun& r = found ? *found : kNoRecord;
    m_doc.m_strFontFace = r.m_strCaption;
    CString html = L"style='font-family:" + r.m_strCaption + L";";

    const double lineHeight = r.m_nState * kInchesPerMillimetre;
    m_doc.m_strLineHeight = Format1(L"%f", lineHeight);
    if (r.m_nState != 0) html += Format1(L"line-height:%fin", lineHeight);

    html += m_doc.m_bInteractive == 1 ? L";cursor:hand;" : L";cursor:default;";
    html += Format1(L"margin-top:%fmm;", r.m_nParam5);
    const float firstLine = static_cast<float>(r.m_dParam2);
    if (r.m_nType < kNumberCellCode && firstLine > 0) html += Format1(L"text-indent:%fmm; ", firstLine);

    m_doc.m_strTextAlign = AlignmentOf(r.m_nParam4);
    html += m_doc.m_strTextAlign + L"'>";
    return html + GetFontTags(nSection, -1, -1);
}
