/*
 * Turns the page setup stored in a document into the measures, print template texts and header and
 * footer HTML of a printed sheet. Every paper measure passes through PrintedPageSizeOf, which
 * replaces unusable values, so the template, the page parameters and the header and footer blocks
 * agree on paper and margins. Lengths are kept in millimetres and become inches only when they are
 * written out. Header and footer share one builder, which picks the text for the sheet, takes its
 * look from a separate entry and hands the finished block to the parser.
 */
#include "render/PrintedPage.h"

#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "render/PageText.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double k = kInchesPerMillimetre;

const CPun* PageSetupRecord(const CKveldDoc& doc) {
    const CRaz* setup = doc.m_body.m_shellPage.GetRaz(0);
    return setup ? &setup->m_header : nullptr;
}

// Entry i of the page setup, or null when the page setup has no such entry.
const CPun* SetupEntry(const CKveldDoc& doc, int i) {
    const CRaz* setup = doc.m_body.m_shellPage.GetRaz(0);
    const CPar* entry = setup ? setup->GetPar(i) : nullptr;
    return entry ? &entry->m_header : nullptr;
}

struct EntryStyle {
    CString face;
    int size;
    int distance;
    bool rule;
};

// Without entry i the values come from kHeaderFooterDefaults[i], with no rule, so i must be a
// valid index there too; the callers use 0 and 1.
EntryStyle StyleOf(const CKveldDoc& doc, int i) {
    if (const CPun* e = SetupEntry(doc, i)) return {e->m_strCaption, e->m_nParam1, e->m_nParam5, e->m_nState != 0};
    return {kHeaderFooterDefaults[i].face, kHeaderFooterDefaults[i].size, kHeaderFooterDefaults[i].distance, false};
}

CString FloatText(float value) { return FixedText(static_cast<double>(value)); }

// Trims a copy, so the caller's text keeps its blanks.
bool Blank(const CString& text) {
    CString trimmed = text;
    return trimmed.Trim().IsEmpty();
}

// The header or footer of one sheet. `first`, `even` and `other` are the
// entries for sheet 1, for even sheets and for the rest; `style` the entry
// whose face, size, distance and rule it takes.
CString HeaderOrFooter(CKveldDoc& doc, int page, int other, int first, int even, int style, bool footer) {
    auto selected = [&](int i) {
        const CPun* e = SetupEntry(doc, i);
        return e && e->m_nSelected == 1;
    };
    // Sheet 1 takes its own entry only if that is selected, and an even sheet likewise. Sheet 2
    // with the even entry missing or unselected falls back to `other`, as sheet 3 does.
    const int chosen = page == 1 && selected(first) ? first : page % 2 == 0 && selected(even) ? even : other;
    const CPun* entry = SetupEntry(doc, chosen);
    const CString a = entry ? entry->m_strName : CString();
    const CString b = entry ? entry->m_strValue : CString();
    const CString c = entry ? entry->m_strCondition : CString();
    const bool hasA = !Blank(a), hasB = !Blank(b), hasC = !Blank(c);

    const EntryStyle s = StyleOf(doc, style);
    const PrintedPageSize paper = PrintedPageSizeOf(doc);
    const float d = static_cast<float>(s.distance * k);
    const float left = static_cast<float>(paper.left * k);
    const float width = static_cast<float>(paper.width * k) - (static_cast<float>(paper.right * k) + left);
    CString size;
    size.Format(L"%d.0pt", s.size);

    CString html;
    html.Format(L"<DIV ID='%s%d' STYLE='position:absolute;", footer ? L"myfooteri" : L"myheaderi", page);
    html += L"font-family:" + s.face + L";font-size:" + size + L";color:gray;\n";
    // A rule is drawn only beside some text. Its width has no unit here; MendBodyForChromium looks
    // for exactly this spelling to add "px".
    if (s.rule && (hasA || hasB || hasC)) html += footer ? L"border-top:1 solid gray;\n" : L"border-bottom:1 solid gray;\n";
    if (footer)
        html += L"top:null;bottom:" + FloatText(d) + L"in; ";
    else
        html += L"top:" + FloatText(d) + L"in; ";
    html += L"width:" + FloatText(width) + L"in; left:" + FloatText(left) + L"in;'> ";
    html += L"<TABLE STYLE='font-size:" + size + L";' WIDTH=100%><TR>";

    auto cell = [&html](const wchar_t* share, const wchar_t* align, const CString& text) {
        html += CString(L"<TD STYLE='width:") + share + L";text-align:" + align + L";'>" + text + L"</TD>";
    };
    auto none = [&html] { html += L"<TD STYLE='width:1%;'></TD>"; };
    // The order of the tests matters: this one also takes the case of three blank texts, and
    // `!hasB` further down is reached only when both a and c hold text. Each branch writes three
    // cells.
    if (!hasB && !hasC) {
        cell(L"98%", L"left", a);
        none();
        none();
    } else if (!hasA && !hasB) {
        none();
        none();
        cell(L"98%", L"right", c);
    } else if (!hasB) {
        cell(L"50%", L"left", a);
        none();
        cell(L"49%", L"right", c);
    } else if (!hasA && !hasC) {
        none();
        cell(L"98%", L"center", b);
        none();
    } else {
        cell(L"33%", L"left", a);
        cell(L"34%", L"center", b);
        cell(L"33%", L"right", c);
    }
    html += L"</TR></TABLE></DIV>";
    return CParser(&doc).ParseWithPage(html, page);
}

}  // namespace

PrintedPageSize PrintedPageSizeOf(const CKveldDoc& doc) {
    PrintedPageSize size;
    const CPun* page = PageSetupRecord(doc);
    if (!page) return size;
    // WholeMeasure only screens out unusable numbers; a width of 210.5 keeps its fraction. A width
    // outside 10 to 10000 leaves the default in place.
    const double width = WholeMeasure(page->m_dParam1) == 0 ? 0 : page->m_dParam1;
    if (width >= 10 && width <= 10000) size.width = width;
    if (page->m_nParam1 >= 10) size.height = page->m_nParam1;
    // A stored margin of 0 counts as unset and becomes 19. On paper 210 wide, margins of 100 and
    // 105 leave under 10, so all four return to 19.
    auto margin = [](WORD mm) { return mm == 0 ? 19 : static_cast<int>(mm); };
    size.top = margin(page->m_nParam5);
    size.left = margin(page->m_nParam6);
    size.bottom = margin(page->m_nParam3);
    size.right = margin(page->m_nParam4);
    // Margins that leave no room for the text are a damaged page setup.
    if (size.left + size.right > size.width - 10 || size.top + size.bottom > size.height - 10)
        size.top = size.left = size.bottom = size.right = 19;
    return size;
}

// Settings below 5 are no percentage and choose a default by text scale.
int PreviewZoomPercent(int zoomSetting, float textScale) {
    if (zoomSetting >= 5) return zoomSetting;
    return textScale > 1.0f ? 74 : 84;
}

PrintTemplateValues ComputePrintTemplateValues(const CKveldDoc& doc, int zoomSetting, float textScale) {
    const PrintedPageSize p = PrintedPageSizeOf(doc);
    const float w = static_cast<float>(p.width * k);
    // The template's height is one inch more than the paper's, and contentHeight carries that inch
    // too.
    const float h = static_cast<float>(p.height * k + 1.0);
    const float t = static_cast<float>(p.top * k), l = static_cast<float>(p.left * k);
    const float b = static_cast<float>(p.bottom * k), r = static_cast<float>(p.right * k);
    PrintTemplateValues v;
    v.width = FloatText(w);
    v.height = FloatText(h);
    v.top = FloatText(t);
    v.left = FloatText(l);
    v.contentWidth = FloatText(w - (r + l));
    v.contentHeight = FloatText(h - (b + t));
    const EntryStyle header = StyleOf(doc, 0);
    v.headerFace = header.face;
    v.headerSize.Format(L"%d.0pt", header.size);
    const int zoom = PreviewZoomPercent(zoomSetting, textScale);
    v.zoom.Format(L"%d", zoom);
    return v;
}

CString GetPageParam(const CKveldDoc& doc, int n) {
    const PrintedPageSize p = PrintedPageSizeOf(doc);
    double value;
    switch (n) {
    case 1: value = p.width * k; break;
    case 2: value = p.height * k; break;
    case 3: value = p.top * k; break;
    case 4: value = p.left * k; break;
    // One millimetre is added: 210 wide with margins of 19 gives 173, while contentWidth in the
    // template gives 172.
    case 5: value = p.width * k - (p.left * k + p.right * k) + k; break;
    case 6: value = p.height * k - (p.top * k + p.bottom * k); break;
    default: return CString();
    }
    return FixedText(value) + L"in";
}

CString GetMyHeader(CKveldDoc& doc, int page) { return HeaderOrFooter(doc, page, 0, 1, 2, 0, false); }

// Text comes from entries 3 to 5, the look from entry 1.
CString GetMyFooter(CKveldDoc& doc, int page) { return HeaderOrFooter(doc, page, 3, 4, 5, 1, true); }
