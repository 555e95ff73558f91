// The body of the document page: text sections of paragraphs and clauses,
// block sections, and the repair of table fragments in expanded text.
#include "render/DocumentRenderer.h"

#include "engine/ClauseNumbers.h"
#include "engine/ExpansionPlan.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "render/PageText.h"

#include <string_view>
#include <vector>

namespace {

const wchar_t kTableClose[] = L"</TD></TR></TABLE>";
const wchar_t kTableOpen[] = L"<TABLE ";
const wchar_t kRepairTable[] = L"<TABLE WIDTH=100%>";

constexpr std::size_t kTableCloseLength = std::size(kTableClose) - 1;

// Whether the repair would leave the text as it stands, found in one pass
// over its tags: no table, row or cell tag before its first table, and each
// table closed once, with no row or cell after its closing. Most blocks hold
// no table at all, and a block that holds whole tables is taken as it is too,
// without a copy. Only the tags that begin "<T" or "</T" matter here, and they
// are found by their "T", which the text outside them (Cyrillic mostly) and
// most other tags hold far less often than "<".
bool RepairLeavesAsItIs(std::wstring_view text) {
    using namespace std::string_view_literals;
    if (text.starts_with(L"TABLE "sv)) return false;
    bool inTables = false; // an opening was found
    bool closed = false;   // the last table opened has its closing
    for (std::size_t t = text.find(L'T'); t != std::wstring_view::npos; t = text.find(L'T', t + 1)) {
        // The tag that this "T" begins or follows the "/" of.
        std::size_t at;
        if (t >= 1 && text[t - 1] == L'<')
            at = t - 1;
        else if (t >= 2 && text[t - 1] == L'/' && text[t - 2] == L'<')
            at = t - 2;
        else
            continue;
        const std::wstring_view tag = text.substr(at + 1);
        const wchar_t first = tag[0];
        const wchar_t second = tag.size() < 2 ? 0 : tag[1];
        const bool rowOrCell = first == L'T' && (second == L'D' || second == L'R');
        if (first == L'T' && second == L'A' && tag.starts_with(L"TABLE "sv)) {
            if (inTables && !closed) return false;
            inTables = true;
            closed = false;
        } else if (!inTables) {
            if (rowOrCell || tag.starts_with(L"/TABLE>"sv)) return false;
        } else if (first == L'/' && tag.starts_with(L"/TD></TR></TABLE>"sv)) {
            if (closed) return false;
            closed = true;
        } else if (closed && rowOrCell) {
            return false;
        }
    }
    return !inTables || closed;
}

bool Contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != std::wstring_view::npos; }

// What IsVisibleHtml tells of a text.
bool IsVisibleText(std::wstring_view text);

constexpr std::size_t kNone = std::wstring_view::npos;

// The next "<TABLE " from a position on, and the first table closing before
// it, found in one pass over the tags.
struct TableMarks {
    std::size_t open = kNone;
    std::size_t close = kNone;
};

TableMarks FindTableMarks(std::wstring_view text, std::size_t from) {
    TableMarks marks;
    for (std::size_t at = text.find(L'<', from); at != kNone; at = text.find(L'<', at + 1)) {
        const wchar_t next = at + 1 < text.size() ? text[at + 1] : 0;
        if (next == L'T' && text.substr(at).starts_with(kTableOpen)) {
            marks.open = at;
            break;
        }
        if (next == L'/' && marks.close == kNone && text.substr(at).starts_with(kTableClose)) marks.close = at;
    }
    return marks;
}

// Appends one piece of a block cut at its "<TABLE " openings (the text before
// the first, or a table's text from just after its "<") made self-contained;
// close is where its first table closing starts (kNone when it has none).
void AppendRepairedPiece(CString& out, std::wstring_view piece, std::size_t close) {
    // What goes in front of the piece: the "<" it was cut from, or a table
    // (with its row and cell) for rows or cells whose table opened earlier.
    std::wstring_view prefix;
    if (piece.starts_with(L"TABLE ")) {
        prefix = L"<";
    } else if (Contains(piece, L"</TABLE>")) {
        // A table closed here but opened in an earlier block.
        if (Contains(piece, L"<TR"))
            prefix = L"<TABLE WIDTH=100%>";
        else if (Contains(piece, L"<TD"))
            prefix = L"<TABLE WIDTH=100%><TR>";
        else
            prefix = L"<TABLE WIDTH=100%><TR><TD>";
    } else if (Contains(piece, L"<TD") || Contains(piece, L"<TR")) {
        // Rows or cells outside any table.
        prefix = kRepairTable;
    }
    out.str() += prefix;
    // A piece that holds a table keeps what follows the table's first closing
    // only without further closings, in a table of its own when it holds rows
    // or cells.
    if (prefix.empty() && !Contains(piece, kTableOpen)) {
        out.str() += piece;
        return;
    }
    if (close == kNone) {
        out.str() += piece;
        AppendPiece(out, kTableClose);
        return;
    }
    const std::size_t cut = close + kTableCloseLength;
    out.str() += piece.substr(0, cut);
    std::wstring& result = out.str();
    const std::size_t tailStart = result.size();
    std::wstring_view tail = piece.substr(cut);
    for (std::size_t hit = tail.find(kTableClose); hit != std::wstring_view::npos; hit = tail.find(kTableClose)) {
        result += tail.substr(0, hit);
        tail.remove_prefix(hit + kTableCloseLength);
    }
    result += tail;
    const std::wstring_view kept = std::wstring_view(result).substr(tailStart);
    if (Contains(kept, L"<TD") || Contains(kept, L"<TR")) {
        result.insert(tailStart, kRepairTable);
        result += kTableClose;
    }
}

// Appends the text made self-contained: closings of a table opened in an
// earlier block dropped in front of the first opening, then each piece cut at
// the openings repaired.
void AppendRepairedTableHtml(CString& out, std::wstring_view text) {
    std::wstring dropped;
    const std::size_t firstOpen = text.find(kTableOpen);
    if (Contains(text.substr(0, firstOpen), kTableClose)) {
        dropped.assign(text);
        for (;;) {
            const std::size_t close = dropped.find(kTableClose);
            const std::size_t open = dropped.find(kTableOpen);
            if (close == std::wstring::npos || (open != std::wstring::npos && close > open)) break;
            dropped.erase(close, kTableCloseLength);
        }
        text = dropped;
    }
    std::size_t at = text.find(kTableOpen);
    const std::wstring_view first = text.substr(0, at);
    AppendRepairedPiece(out, first, first.find(kTableClose));
    while (at != kNone) {
        const TableMarks marks = FindTableMarks(text, at + 1);
        const std::size_t start = at + 1;
        const std::wstring_view piece =
            marks.open == kNone ? text.substr(start) : text.substr(start, marks.open - start);
        AppendRepairedPiece(out, piece, marks.close == kNone ? kNone : marks.close - start);
        at = marks.open;
    }
}

} // namespace

void CDocumentRenderer::AppendPageBreakPiece(CString& html) const {
    if (m_doc.m_build.m_bPrintLayout)
        AppendPiece(html, kPrintPageBreak);
    else
        AppendPageBreak(html, CString());
}

CString CDocumentRenderer::GetTextSectionHtml(WORD nSection) {
    CString html;
    AppendTextSection(html, nSection);
    return html;
}

CString CDocumentRenderer::GetOtherSectionHtml(WORD nSection) {
    CString html;
    AppendOtherSection(html, nSection);
    return html;
}

void CDocumentRenderer::AppendTextSection(CString& out, WORD nSection) {
    m_doc.m_build.m_bPageBreak = 0;
    CParser parser(&m_doc);
    const CRaz* section = m_doc.m_body.m_shellText.GetRaz(nSection);
    if (!section) return;
    const bool linked = m_doc.m_body.m_shellPage.m_header.m_nParam6 == 1;
    BlockBuffers buffers;
    for (int i = 0; i < section->GetParCount(); ++i) {
        const CPar* paragraph = section->GetPar(i);
        if (paragraph->m_header.m_nSelected == 0) continue;
        AppendBlock(out, buffers, paragraph->m_header, nSection, i, -1, linked, parser);
        for (int j = 0; j < paragraph->GetPunCount(); ++j) {
            const CPun* clause = paragraph->GetPun(static_cast<WORD>(j));
            if (clause->m_nSelected != 0) AppendBlock(out, buffers, *clause, nSection, i, j, linked, parser);
        }
    }
}

// One paragraph (clause -1) or clause: styled, expanded, numbered, linked
// in display mode 1 and followed by the page break that its text asked for.
//
// The block's opening (style unless the number opens a row table, link and
// number) is written first and the text expanded into the page after it, so
// that the text is not copied. The number does not depend on the text, which
// reads the counters as they stand before the block is numbered: they are set
// back until the text shows, and stay so for a block that shows nothing, as
// if it were never numbered. A row table publishes the font of the block's
// own record, which its paragraph style published already, so the expansion
// sees the same font either way.
void CDocumentRenderer::AppendBlock(CString& out, BlockBuffers& buffers, const CPun& record, int nSection,
                                    int nParagraph, int nClause, bool linked, CParser& parser) {
    const CString& style = ParagraphStyleOf(buffers, record, nSection, nParagraph, nClause);
    m_doc.m_build.m_nRenderItemType = record.m_nType;
    m_doc.m_build.m_nRenderSection = nSection;
    m_doc.m_build.m_nRenderParagraph = nParagraph;
    m_doc.m_build.m_nRenderItem = nClause;

    const WORD code = static_cast<WORD>(m_doc.m_build.m_nRenderItemType);
    const bool tableNumber = NumberLayoutOf(code, &record) != NumberLayout::Plain;
    std::wstring& page = out.str();
    const std::size_t blockStart = page.size();
    if (!tableNumber) {
        AppendPiece(out, L"<DIV ");
        out += style;
    }
    if (linked) {
        AppendPiece(out, L"<A onClick='window.external.Bing(");
        AppendInteger(out, nParagraph);
        if (nClause < 0) {
            AppendPiece(out, L", 0, 0)';>");
        } else {
            out += L',';
            AppendInteger(out, nClause);
            AppendPiece(out, L",1)';>");
        }
    }
    const std::size_t numberStart = page.size();
    const ClauseCounters unnumbered = ReadClauseCounters(m_doc);
    AppendNumberedParagraphHtml(out, code, &record, nParagraph, nClause, nSection);
    const ClauseCounters numbered = ReadClauseCounters(m_doc);
    WriteClauseCounters(m_doc, unnumbered);
    const std::size_t textStart = page.size();
    ExpandBlockOnto(parser, record, out);
    std::size_t shown = textStart;
    while (shown < page.size() && IsWideSpace(page[shown])) ++shown;
    if (shown > textStart) page.erase(textStart, shown - textStart);
    const std::wstring_view text = std::wstring_view(page).substr(textStart);

    if (!IsVisibleText(text)) {
        page.resize(blockStart);
        m_doc.m_build.m_bPageBreak = 0;
        return;
    }
    WriteClauseCounters(m_doc, numbered);
    CheckSectionsBound(numberStart, text.size());
    if (!RepairLeavesAsItIs(text)) {
        buffers.text.str().assign(text);
        page.resize(textStart);
        AppendRepairedTableHtml(out, buffers.text.str());
    }
    if (m_doc.m_build.m_bSpanOpen) {
        AppendPiece(out, L"</SPAN> ");
        m_doc.m_build.m_bSpanOpen = 0;
    }
    if (linked) AppendPiece(out, L"</A>");
    AppendFontEndTags(out, record);
    if (tableNumber)
        AppendPiece(out, kTableClose);
    else
        AppendPiece(out, L"</DIV>");
    if (m_doc.m_build.m_bPageBreak) {
        if (buffers.pageBreak.IsEmpty()) AppendPageBreakPiece(buffers.pageBreak);
        out += buffers.pageBreak;
    }
    m_doc.m_build.m_bPageBreak = 0;
}

void CDocumentRenderer::AppendOtherSection(CString& out, WORD nSection) {
    m_doc.m_build.m_bPageBreak = 0;
    CParser parser(&m_doc);
    const CRaz* section = m_doc.m_body.m_shellText.GetRaz(nSection);
    const WORD kind = m_doc.m_nDocKind;
    if (!section || (kind != 2 && kind != 3 && kind != 5)) return;
    const CPun& header = section->m_header;

    GetSectionStyle(nSection);
    CString text = parser.Parse(header.m_strValue);
    text.Replace(L"<SPAN STYLE=color:#0000BD></SPAN>", L"");
    text.Replace(L"<SPAN STYLE=color:#00007D></SPAN>", L"");
    text.TrimLeft();
    if (text.IsEmpty()) {
        m_doc.m_build.m_bPageBreak = 0;
        return;
    }

    const bool tableForm = (header.m_nParam4 == 0 || header.m_nParam4 == 3) && header.m_nParam6 > 0;
    if (tableForm) {
        AppendPiece(out, kRowTable);
        AppendRowStyle(out, nSection, CString(), -1, -1, false);
    } else {
        AppendPiece(out, L"<DIV ");
        out += GetSectionStyle(nSection);
    }
    const bool pageLink = kind == 3 && m_doc.m_bInteractive == 1;
    const bool standLink = !pageLink && (kind == 2 || kind == 5);
    if (pageLink) {
        AppendPiece(out, L"<A onClick='window.external.Bing(");
        AppendInteger(out, nSection + 2000);
        AppendPiece(out, L",2002,0)';>");
    } else if (standLink) {
        AppendPiece(out, L"<A onClick='window.external.Stand(1)';>");
    }
    CheckSectionsBound(out, text.str().size());
    if (kind == 3 && !RepairLeavesAsItIs(text.str()))
        AppendRepairedTableHtml(out, text.str());
    else
        out += text;
    if (m_doc.m_build.m_bSpanOpen) {
        m_doc.m_build.m_bSpanOpen = 0;
        AppendPiece(out, L"</SPAN>");
    }
    if (pageLink || standLink) AppendPiece(out, L"</A>");
    AppendFontEndTags(out, BlockRecordOrNone(nSection, -1, -1));
    if (tableForm)
        AppendPiece(out, kTableClose);
    else
        AppendPiece(out, L"</DIV>");
    if (m_doc.m_build.m_bPageBreak) AppendPageBreakPiece(out);
    m_doc.m_build.m_bPageBreak = 0;
}

namespace {

// The first character outside the tags that is no blank or line end (0 when
// there is none).
wchar_t FirstCharacterOutsideTags(std::wstring_view chars) {
    for (std::size_t at = 0; at < chars.size(); ++at) {
        const wchar_t ch = chars[at];
        if (ch == L' ' || ch == L'\n' || ch == L'\r' || ch == L'>') continue;
        if (ch != L'<') return ch;
        // A tag runs to its ">", whatever it holds.
        at = chars.find(L'>', at + 1);
        if (at == std::wstring_view::npos) return 0;
    }
    return 0;
}

} // namespace

bool IsVisibleHtml(const CString& text) { return IsVisibleText(text.str()); }

namespace {

bool IsVisibleText(std::wstring_view text) {
    // Nearly every block shows a character that starts no "&nbsp;": it shows
    // whatever images it names.
    const wchar_t first = FirstCharacterOutsideTags(text);
    if (first != 0 && first != L'&') return true;
    CString t(text);
    t.Remove(L' ');
    t.Remove(L'\n');
    t.Remove(L'\r');
    t = CharUpperW(t);
    t.Replace(L"&NBSP;", L"");
    for (const wchar_t* image : {L".JPG", L".BMP", L".GIF", L".PNG"})
        if (Contains(t.str(), image)) return true;
    return FirstCharacterOutsideTags(t.str()) != 0;
}

} // namespace

CString RepairTableHtml(const CString& text) {
    if (RepairLeavesAsItIs(text.str())) return text;
    return RepairTableHtmlInFull(text);
}

CString RepairTableHtmlInFull(const CString& text) {
    CString result;
    result.str().reserve(text.str().size() + 64);
    AppendRepairedTableHtml(result, text.str());
    return result;
}
