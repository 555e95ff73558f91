// The body of the document page: text sections of paragraphs and clauses,
// block sections, and the repair of table fragments in expanded text.
#include "render/DocumentRenderer.h"

#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"

#include <string_view>
#include <vector>

namespace {

const wchar_t kTableClose[] = L"</TD></TR></TABLE>";
const wchar_t kTableOpen[] = L"<TABLE ";
const wchar_t kRepairTable[] = L"<TABLE WIDTH=100%>";

bool StartsWith(const CString& text, const wchar_t* prefix) { return std::wstring_view(text.str()).starts_with(prefix); }

// Whether a block holds a table, row or cell tag that may need repair; most
// blocks hold none and keep their text as it is, without a copy.
bool MayNeedTableRepair(const CString& text) {
    return text.Find(L"<T") >= 0 || text.Find(L"</T") >= 0 || StartsWith(text, L"TABLE ");
}

bool Contains(const CString& text, const wchar_t* part) { return text.Find(part) >= 0; }

// The text cut at every "<TABLE ": the text before the first, then each
// table's text from just after its "<".
std::vector<CString> SplitAtTables(const CString& text) {
    std::vector<CString> pieces;
    int at = text.Find(kTableOpen);
    if (at < 0) return {text};
    pieces.push_back(text.Left(at));
    while (at >= 0) {
        const int next = text.Find(kTableOpen, at + 1);
        pieces.push_back(next < 0 ? text.Mid(at + 1) : text.Mid(at + 1, next - at - 1));
        at = next;
    }
    return pieces;
}

} // namespace

CString CDocumentRenderer::PageBreakPiece() const {
    return g_bPrintLayout ? CString(kPrintPageBreak) : GetPageBreakHtml(CString());
}

CString CDocumentRenderer::GetTextSectionHtml(WORD nSection) {
    CString html;
    AppendTextSection(html, nSection);
    return html;
}

void CDocumentRenderer::AppendTextSection(CString& out, WORD nSection) {
    m_doc.m_bPageBreak = 0;
    CParser parser(&m_doc);
    const CRaz* section = m_doc.m_body.m_shellText.GetRaz(nSection);
    if (!section) return;
    const bool linked = m_doc.m_body.m_shellPage.m_header.m_nParam6 == 1;
    for (int i = 0; i < section->GetParCount(); ++i) {
        const CPar* paragraph = section->GetPar(i);
        if (paragraph->m_header.m_nSelected == 0) continue;
        AppendBlock(out, paragraph->m_header, nSection, i, -1, linked, parser);
        for (int j = 0; j < paragraph->GetPunCount(); ++j) {
            const CPun* clause = paragraph->GetPun(static_cast<WORD>(j));
            if (clause->m_nSelected != 0) AppendBlock(out, *clause, nSection, i, j, linked, parser);
        }
    }
}

// One paragraph (clause -1) or clause: styled, expanded, numbered, linked
// in display mode 1 and followed by the page break that its text asked for.
void CDocumentRenderer::AppendBlock(CString& out, const CPun& record, int nSection, int nParagraph, int nClause,
                                    bool linked, CParser& parser) {
    const CString style = GetParagraphStyle(nSection, nParagraph, nClause);
    m_doc.m_nRenderItemType = record.m_nType;
    m_doc.m_nRenderSection = nSection;
    m_doc.m_nRenderParagraph = nParagraph;
    m_doc.m_nRenderItem = nClause;
    CString text = parser.Parse(record.m_strValue);
    text.TrimLeft();

    if (IsVisibleHtml(text)) {
        if (MayNeedTableRepair(text)) text = RepairTableHtml(text);
        const CString number = GetNumberedParagraphHtml(static_cast<WORD>(m_doc.m_nRenderItemType),
                                                        m_doc.m_nRenderParagraph, m_doc.m_nRenderItem,
                                                        m_doc.m_nRenderSection);
        const bool tableNumber = number.Left(6) == L"<TABLE";
        if (!tableNumber) {
            out += L"<DIV ";
            out += style;
        }
        if (linked) {
            CString link;
            if (nClause < 0)
                link.Format(L"<A onClick='window.external.Bing(%d, 0, 0)';>", nParagraph);
            else
                link.Format(L"<A onClick='window.external.Bing(%d,%d,1)';>", nParagraph, nClause);
            out += link;
        }
        out += number;
        out += text;
        if (m_doc.m_bSpanOpen) {
            out += L"</SPAN> ";
            m_doc.m_bSpanOpen = 0;
        }
        if (linked) out += L"</A>";
        out += GetFontEndTags(nSection, nParagraph, nClause);
        out += tableNumber ? kTableClose : L"</DIV>";
        if (m_doc.m_bPageBreak) out += PageBreakPiece();
    }
    m_doc.m_bPageBreak = 0;
}

CString CDocumentRenderer::GetOtherSectionHtml(WORD nSection) {
    m_doc.m_bPageBreak = 0;
    CParser parser(&m_doc);
    const CRaz* section = m_doc.m_body.m_shellText.GetRaz(nSection);
    const WORD kind = m_doc.m_nDocKind;
    if (!section || (kind != 2 && kind != 3 && kind != 5)) return CString();
    const CPun& header = section->m_header;

    GetSectionStyle(nSection);
    CString text = parser.Parse(header.m_strValue);
    text.Replace(L"<SPAN STYLE=color:#0000BD></SPAN>", L"");
    text.Replace(L"<SPAN STYLE=color:#00007D></SPAN>", L"");
    text.TrimLeft();
    if (text.IsEmpty()) {
        m_doc.m_bPageBreak = 0;
        return CString();
    }
    if (kind == 3 && MayNeedTableRepair(text)) text = RepairTableHtml(text);

    const bool tableForm = (header.m_nParam4 == 0 || header.m_nParam4 == 3) && header.m_nParam6 > 0;
    CString html = tableForm ? L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% " +
                                   GetRowStyle(nSection, CString(), -1, -1)
                             : L"<DIV " + GetSectionStyle(nSection);
    CString link;
    if (kind == 3 && m_doc.m_bInteractive == 1)
        link.Format(L"<A onClick='window.external.Bing(%d,2002,0)';>", nSection + 2000);
    else if (kind == 2 || kind == 5)
        link = L"<A onClick='window.external.Stand(1)';>";
    html += link + text;
    if (m_doc.m_bSpanOpen) {
        m_doc.m_bSpanOpen = 0;
        html += L"</SPAN>";
    }
    if (!link.IsEmpty()) html += L"</A>";
    html += GetFontEndTags(nSection, -1, -1) + (tableForm ? kTableClose : L"</DIV>");
    if (m_doc.m_bPageBreak) html += PageBreakPiece();
    m_doc.m_bPageBreak = 0;
    return html;
}

namespace {

// The first character outside the tags that is no blank or line end (0 when
// there is none).
wchar_t FirstCharacterOutsideTags(const CString& text) {
    bool inTag = false;
    for (const wchar_t ch : text.str()) {
        if (ch == L' ' || ch == L'\n' || ch == L'\r') continue;
        if (ch == L'<')
            inTag = true;
        else if (ch == L'>')
            inTag = false;
        else if (!inTag)
            return ch;
    }
    return 0;
}

} // namespace

bool IsVisibleHtml(const CString& text) {
    // Nearly every block shows a character that starts no "&nbsp;": it shows
    // whatever images it names.
    const wchar_t first = FirstCharacterOutsideTags(text);
    if (first != 0 && first != L'&') return true;
    CString t = text;
    t.Remove(L' ');
    t.Remove(L'\n');
    t.Remove(L'\r');
    t = CharUpperW(t);
    t.Replace(L"&NBSP;", L"");
    for (const wchar_t* image : {L".JPG", L".BMP", L".GIF", L".PNG"})
        if (Contains(t, image)) return true;
    return FirstCharacterOutsideTags(t) != 0;
}

CString RepairTableHtml(const CString& text) {
    // Most blocks hold no table, row or cell tag: nothing to repair.
    if (!MayNeedTableRepair(text)) return text;
    CString t = text;
    // Closings of a table opened in an earlier block.
    for (;;) {
        const int close = t.Find(kTableClose);
        const int open = t.Find(kTableOpen);
        if (close < 0 || (open >= 0 && close > open)) break;
        t.Delete(close, static_cast<int>(std::size(kTableClose)) - 1);
    }

    std::vector<CString> pieces = SplitAtTables(t);
    for (CString& p : pieces) {
        if (StartsWith(p, L"TABLE ")) continue;
        if (Contains(p, L"</TABLE>")) {
            // A table closed here but opened in an earlier block.
            p.Insert(0, kRepairTable);
            if (Contains(p, L"<TR")) continue;
            p.Insert(18, L"<TR>");
            if (!Contains(p, L"<TD")) p.Insert(22, L"<TD>");
        } else if (Contains(p, L"<TD") || Contains(p, L"<TR")) {
            // Rows or cells outside any table.
            p.Insert(0, kRepairTable);
        }
    }

    CString result;
    for (CString& p : pieces) {
        if (StartsWith(p, L"TABLE ")) p.Insert(0, L'<');
        if (Contains(p, kTableOpen)) {
            const int close = p.Find(kTableClose);
            if (close < 0) {
                p += kTableClose;
            } else {
                const int cut = close + static_cast<int>(std::size(kTableClose)) - 1;
                const CString head = p.Left(cut);
                CString tail = p.Mid(cut);
                tail.Replace(kTableClose, L"");
                if (Contains(tail, L"<TD") || Contains(tail, L"<TR")) tail = kRepairTable + tail + kTableClose;
                p = head + tail;
            }
        }
        result += p;
    }
    return result;
}
