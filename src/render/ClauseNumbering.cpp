// The numbered block: its number (engine/ClauseNumbers) and the row tables
// that lay an indented block out in columns.
#include "render/DocumentRenderer.h"

#include "engine/ClauseNumbers.h"
#include "model/KveldDoc.h"
#include "render/PageText.h"

namespace {

// Turns a line height in millimetres into the inches its style is written in: 5 gives 0.19685in.
constexpr float kInchesPerMillimetre = 0.03937f;
// Zero stays exactly zero under this factor, so testing firstLine against 0 still works after the
// scaling; 20 becomes about 20.02.
constexpr float kRowScale = 1.001f;

// A length as "%f" writes it between two pieces of a style.
void AppendLength(CString& html, const wchar_t* before, float value, const wchar_t* after) {
    html += before;
    AppendFixed(html, static_cast<double>(value));
    html += after;
}

} // namespace

CString CDocumentRenderer::GetNumberedParagraphHtml(WORD nCode, int nParagraph, int nClause, int nSection) {
    CString html;
    AppendNumberedParagraphHtml(html, nCode, BlockRecord(nSection, nParagraph, nClause), nParagraph, nClause, nSection);
    return html;
}

// The tests run in order of precedence. A missing record, or an alignment other than 0 and 3,
// gives Plain whatever the code says. Then a number-cell code with a non-zero style wins even when
// m_nParam6 is 0, and only after that does a non-zero m_nParam6 ask for RowTable.
CDocumentRenderer::NumberLayout CDocumentRenderer::NumberLayoutOf(WORD nCode, const CPun* record) {
    if (!record) return NumberLayout::Plain;
    const WORD alignment = record->m_nParam4;
    if (alignment != 0 && alignment != 3) return NumberLayout::Plain; // neither left nor justified
    const NumberingCode code = SplitNumberingCode(nCode);
    if (code.numberCell && code.style != 0) return NumberLayout::NumberCell;
    return record->m_nParam6 != 0 ? NumberLayout::RowTable : NumberLayout::Plain;
}

// The next number is taken before the layout is looked at, even for a null record, so calling this
// twice for one block would advance the counters twice.
void CDocumentRenderer::AppendNumberedParagraphHtml(CString& html, WORD nCode, const CPun* record, int nParagraph,
                                                    int nClause, int nSection) {
    const NumberingCode code = SplitNumberingCode(nCode);
    // The number is written at the end first and moved if a table is needed: with 500 characters
    // before it, Mid(500) copies the number, the resize to 500 cuts it off, and the table opening
    // goes in ahead of the copy.
    const std::size_t start = html.str().size();
    AppendNextClauseNumber(m_doc, code, html);
    if (code.style != 0) AppendPiece(html, L"&nbsp;");

    const NumberLayout layout = NumberLayoutOf(nCode, record);
    if (layout == NumberLayout::Plain) return;
    // The number goes into a row table that lays the block out in columns.
    const CString number = html.Mid(static_cast<int>(start));
    html.str().resize(start);
    AppendPiece(html, kRowTable);
    AppendRowStyle(html, nSection, number, nParagraph, nClause, layout == NumberLayout::NumberCell);
}

CString CDocumentRenderer::GetRowStyle(int nSection, const CString& number, int nParagraph, int nClause) {
    CString html;
    AppendRowStyle(html, nSection, number, nParagraph, nClause, false);
    return html;
}

CString CDocumentRenderer::GetNumberedRowStyle(int nSection, const CString& number, int nParagraph, int nClause) {
    CString html;
    AppendRowStyle(html, nSection, number, nParagraph, nClause, true);
    return html;
}

// Continues a table tag that is still open, so the style attribute comes first. It returns inside
// the cell for the block's text, leaving that cell, its row and the table open for whoever appends
// the text.
void CDocumentRenderer::AppendRowStyle(CString& html, int nSection, const CString& number, int nParagraph,
                                       int nClause, bool numberCell) {
    const CPun* record = BlockRecord(nSection, nParagraph, nClause);
    if (!record) {
        AppendPiece(html, L"style=''><TR><TD>");
        html += number;
        return;
    }
    const CPun& r = *record;
    // The face is also published on the build state, so even the plain getters change the
    // document's build.
    m_doc.m_build.m_strFontFace = r.m_strCaption;
    const float lineHeight = r.m_nState * kInchesPerMillimetre;
    const float topMargin = r.m_nParam5 * kRowScale;
    const float leftIndent = r.m_nParam6 * kRowScale;
    const float firstLine = static_cast<float>(WholeMeasure(r.m_dParam2)) * kRowScale;
    const wchar_t* cursor = m_doc.m_bInteractive == 1 ? L"cursor:hand; " : L"cursor:default; ";
    // This piece ends the style attribute and the cell's tag, so the cursor has to be appended
    // before it.
    const wchar_t* alignment = r.m_nParam4 == 3 ? L"text-align:justify;'>" : L"text-align:left;'>";

    AppendPiece(html, L"style='font-family:");
    html += r.m_strCaption;
    AppendPiece(html, L";");
    if (r.m_nState != 0) AppendLength(html, L"line-height:", lineHeight, L"in;");
    AppendLength(html, L"margin-top:", topMargin, L"mm;'><TR>");
    if (!numberCell) {
        AppendLength(html, L"<TD STYLE='width:", leftIndent, L"mm;'>&nbsp;</TD>");
        AppendPiece(html, L"<TD STYLE='vertical-align:top; ");
        html += cursor;
        html += alignment;
        if (firstLine != 0) AppendLength(html, L"<SPAN style='text-indent:", firstLine, L"mm'>&nbsp;</SPAN>");
        AppendFontTags(html, r);
        html += number;
        return;
    }
    if (r.m_nParam6 != 0) AppendLength(html, L"<TD STYLE='width:", leftIndent, L"mm;'>&nbsp;</TD>");
    AppendPiece(html, L"<TD STYLE='text-align:right;vertical-align:top;width:");
    // The first-line indent serves as the width of the number cell here; an indent of 0 gets 3mm
    // so that the cell keeps some width.
    if (firstLine == 0)
        AppendPiece(html, L"3mm;'>");
    else
        AppendLength(html, L"", firstLine, L"mm;'>");
    AppendFontTags(html, r);
    html += number;
    // The number cell closes its own font tags before it ends, and the text cell opens them again
    // and leaves them open for the text.
    AppendFontEndTags(html, r);
    AppendPiece(html, L"</TD><TD STYLE='vertical-align:top; ");
    html += cursor;
    html += alignment;
    AppendFontTags(html, r);
}
