// The document page: what a build resets and writes before the sections, the
// head and frame of the screen page and of the print layout, and the page
// sheet.
#include "render/DocumentRenderer.h"

#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "platform/LargeBuffers.h"
#include "render/PageText.h"
#include "render/PrintedPage.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <memory>

namespace {

// Leaves the head open, so that the style of the screen page or of the print layout can follow.
const wchar_t kHead[] =
    L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD>"
    L"<META http-equiv=Content-Type content=\"text/html; charset=utf-8\"><TITLE></TITLE>";

// A complete page, returned as it stands without a build.
const wchar_t kSearchPage[] =
    L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD>"
    L"<META http-equiv=Content-Type content=\"text/html; charset=utf-8\"><TITLE></TITLE><BODY>"
    L"<div style=\"font-family: Arial; font-size:11pt;\">Поиск программы для работы с файлом OVT в Интернет:<br />"
    L"<a href=\"https://duckduckgo.com/?q=%D0%9E%D1%80%D0%B4%D0%BE%D0%B2%D0%B5%D0%BB%D0%BB+OVT\" "
    L"target=\"_blank\">Найти</a></div></BODY></HTML>";

// Closes the head itself, unlike kPrintStyle, after which GetDocumentHtml has to write the closing
// tag.
const wchar_t kScreenStyle[] =
    L"<STYLE type=\"text/css\"> BODY {vertical-align:top; background-color: #B0B7C9;unselectable:on;} "
    L"TD { vertical-align:top; empty-cells: show;} </STYLE> <!--ARCHIVE=none--></HEAD>\n\n";

// What a document whose text grows past the expansion's bound shows instead.
const wchar_t kDocumentTooLarge[] =
    L"Документ не построен: его текст превысил 64 МБ. Вероятно, ответы шаблона ссылаются друг на друга "
    L"многократно.";

const wchar_t kPrintStyle[] = L"<STYLE type=\"text/css\"> TD { vertical-align:top; empty-cells: show;} </STYLE>";

// Shadow colours of the page sheet.
const wchar_t kShadow1[] = L"#A4C3EB";
const wchar_t kShadow2[] = L"#83858B";
const wchar_t kShadow3[] = L"#A8AAB2";

// Six decimals are written even for whole values: 172 gives "172.000000mm".
CString Millimetres(float value) {
    CString text;
    AppendFixed(text, static_cast<double>(value));
    text += L"mm";
    return text;
}

// Every gradient ends in kShadow1; only the start colour and the direction vary. Type 1 runs from
// left to right, type 0 from top to bottom.
template <std::size_t N> void AppendGradient(CString& html, const wchar_t (&from)[N], int type) {
    AppendAll(html, L"filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr=", from, L", endColorStr=",
              kShadow1, L", gradientType=");
    AppendInteger(html, type);
    html += L");";
}

// Page setup defaults written into a page setup whose width is not set: A4.
struct PageSetupDefaults {
    double width;
    WORD height, left, right, top, bottom;
};
// The values follow the field order width, height, left, right, top, bottom. They leave a text
// area of 210 - (19 + 19) = 172mm by 297 - (19 + 10) = 268mm.
constexpr PageSetupDefaults kA4 = {210, 297, 19, 19, 10, 19};

} // namespace

// A generous guess at the size of a page built from these sections: their
// expanded text with its styles, numbers and tags comes to a few times the
// length of the text written in them.
std::size_t ExpectedPageSize(const CShell& text) {
    // One selected block of 1000 characters gives 16384 + 2 * 1000 + 384 = 18768. The result only
    // sizes a reservation, so a wrong guess costs memory or a reallocation but does not change the
    // page.
    constexpr std::size_t kTextFactor = 2;
    constexpr std::size_t kPerBlock = 384;
    constexpr std::size_t kFrame = 16384;
    std::size_t size = kFrame;
    const auto add = [&](const CPun& block) {
        if (block.m_nSelected != 0) size += block.m_strValue.str().size() * kTextFactor + kPerBlock;
    };
    for (int i = 0; i < text.GetRazCount(); ++i) {
        const CRaz* section = text.GetRaz(i);
        add(section->m_header);
        for (int j = 0; j < section->GetParCount(); ++j) {
            const CPar* paragraph = section->GetPar(j);
            add(paragraph->m_header);
            for (int k = 0; k < paragraph->GetPunCount(); ++k) add(*paragraph->GetPun(static_cast<WORD>(k)));
        }
    }
    return size;
}

// The order of the steps matters: BeginBuild replaces the whole build state, WritePageGeometry
// then fills in the text width, and WriteBaseFont reads that width for the print table. All of
// this has to be in place before the frame and the sections are appended.
CString CDocumentRenderer::GetDocumentHtml(BOOL bPrint) {
    CBody& body = m_doc.m_body;
    if (m_doc.m_bNotTemplate) return kSearchPage;

    KeepLargeBuffersInHeap();
    BeginBuild(bPrint != 0);
    // Cleared before the check for an empty document, so that one loses its old variables too.
    // Without this, each build would add another set, because WritePageStateVariables only
    // appends.
    body.m_parVariables.RemoveAll();
    if (body.m_shellPage.GetRazCount() == 0) return L"Empty Document";

    WritePageStateVariables();
    // AppendRowStyle writes the hand cursor only while this is 1.
    m_doc.m_bInteractive = 0;

    // The shortened title is stored back, so a build changes the document: "Lease.ordv" stays
    // "Lease" afterwards. An extension in mixed case is not matched.
    CString title = m_doc.GetTitle();
    title.Replace(L".ordv", L"");
    title.Replace(L".ORDV", L"");
    m_doc.SetTitle(title);

    WritePageGeometry();
    CString printTableStyle;
    WriteBaseFont(printTableStyle);

    // The page is built in one text, as large as the last page built or,
    // for the first, as the text it is built from promises.
    thread_local std::size_t lastPageSize = 0;
    CString html;
    html.str().reserve(std::max(lastPageSize, ExpectedPageSize(body.m_shellText)));
    html += kHead;
    if (!bPrint) {
        html += kScreenStyle;
        html += kSelectionBlocker;
        html += kScreenBody;
        AppendPageTop(html, CString());
    } else {
        html += kPrintStyle;
        html += L"</HEAD>\r\n\r\n<BODY>";
        html += L"<TABLE BORDER=0 CELLPADDING=2 CELLSPACING=0 STYLE=" + printTableStyle +
                L"><TBODY><TR><TD style=\"vertical-align:top;\">";
    }
    // Whatever happens to the size of the sections, control comes back here and the frame opened
    // above is closed below.
    AppendSections(html);
    if (bPrint)
        html += L"</TD></TR></TBODY></TABLE>";
    else
        AppendPageBottom(html, CString());
    html += L"</BODY></HTML>";
    // Leaves an eighth of room for growth: a page of 80000 characters makes the next build reserve
    // at least 90000.
    lastPageSize = html.str().size() + html.str().size() / 8;
    return html;
}

// Only the size exception is caught here; another one, such as an interrupted build, passes
// through to the caller and no page is returned.
void CDocumentRenderer::AppendSections(CString& out) {
    // The page is one build: the steps of all its sections' expansions count
    // against one bound.
    const BuildBound bound(m_doc);
    const CShell& text = m_doc.m_body.m_shellText;
    // The head and the page frame are already in the text, so the bound is measured from here and
    // does not count them. CheckSectionsBound relies on this being set before anything is
    // appended.
    m_sectionsStart = out.str().size();
    try {
        for (int i = 0; i < text.GetRazCount(); ++i) {
            const CPun& header = text.GetRaz(i)->m_header;
            // A section of type 1 is passed on whether or not it is selected, while the other
            // types are left out here unless m_nSelected is set.
            if (header.m_nType == 1)
                AppendTextSection(out, static_cast<WORD>(i));
            else if (header.m_nSelected != 0)
                AppendOtherSection(out, static_cast<WORD>(i));
            // A count of 0 tests what has already been written, once after each section.
            CheckSectionsBound(out, 0);
        }
    } catch (const CExpansionSizeException&) {
        // Cuts back to the start of the sections, so the open frame stays whole and the error
        // stands inside it.
        out.str().resize(m_sectionsStart);
        // Asks for the room of the dropped text to be released, since a shorter length alone keeps
        // the capacity.
        out.str().shrink_to_fit();
        out += ExpansionErrorForm(kDocumentTooLarge);
    }
}

void CDocumentRenderer::CheckSectionsBound(const CString& out, size_t count) const {
    CheckSectionsBound(out.str().size(), count);
}

// The position must not lie before m_sectionsStart, because the unsigned difference would wrap to
// a huge size. The count is compared first so that the bound minus the count cannot wrap, and no
// sum is formed that could overflow. With a bound of 100 and a count of 30, 70 built characters
// pass and 71 throw.
void CDocumentRenderer::CheckSectionsBound(size_t end, size_t count) const {
    const size_t built = end - m_sectionsStart;
    if (count > CParser::kMaxExpansionOutput || built > CParser::kMaxExpansionOutput - count)
        throw CExpansionSizeException(L"The document grows past its bound.");
}

// m_nCurPage counts from 1, and below 1 no variables are written. On page 2 of 3 all three
// variables are added, but only the one for index 1 is given a value.
void CDocumentRenderer::WritePageStateVariables() {
    const CShell& interview = m_doc.m_body.m_shellInterview;
    if (m_doc.m_nCurPage < 1) return;
    for (int i = 0; i < interview.GetRazCount(); ++i) {
        CPun* variable = m_doc.m_body.m_parVariables.AddPun();
        variable->m_strName = L"диалог" + CharLowerW(SpacesToBars(interview.GetRaz(i)->m_header.m_strName));
        if (i == m_doc.m_nCurPage - 1) variable->m_strValue = L"вкл";
    }
}

// Everything in m_build is replaced, including the clause counters and font strings, so nothing
// written there earlier survives this call.
void CDocumentRenderer::BeginBuild(BYTE printLayout) {
    m_doc.m_build = CBuildState(printLayout, CBuildState::Options());
}

void CDocumentRenderer::WritePageGeometry() {
    CRaz* setup = m_doc.m_body.m_shellPage.GetRaz(0);
    if (!setup) return;
    CPun& page = setup->m_header;
    // A width below 1 marks the setup as not set. The defaults go into the document's own record,
    // so the next build finds 210 and skips this branch, keeping later changes to the margins.
    if (page.m_dParam1 < 1) {
        page.m_dParam1 = kA4.width;
        page.m_nParam1 = kA4.height;
        page.m_nParam6 = kA4.left;
        page.m_nParam4 = kA4.right;
        page.m_nParam5 = kA4.top;
        page.m_nParam3 = kA4.bottom;
        // A page setup without its header and footer entries gets them, so
        // that the defaults have somewhere to stay.
        for (int i = 0; i < static_cast<int>(std::size(kHeaderFooterDefaults)); ++i) {
            while (setup->GetParCount() <= i) setup->AddPar();
            // Paragraphs are added until index i exists. Entries that were already there get their
            // face, size and distance overwritten too.
            CPun& entry = setup->GetPar(i)->m_header;
            entry.m_strCaption = kHeaderFooterDefaults[i].face;
            entry.m_nParam1 = kHeaderFooterDefaults[i].size;
            entry.m_nParam5 = kHeaderFooterDefaults[i].distance;
        }
    }
    const float width = static_cast<float>(page.m_dParam1);
    const float height = page.m_nParam1;
    const float bottom = page.m_nParam3, right = page.m_nParam4, top = page.m_nParam5, left = page.m_nParam6;
    m_doc.m_build.m_strTextWidth = Millimetres(width - (right + left));
    m_doc.m_build.m_strTextHeight = Millimetres(height - (bottom + top));
    m_doc.m_build.m_strMarginLeft = Millimetres(left);
    // One millimetre less than the margin itself: the default of 19 gives 18.000000mm, while the
    // text width above still subtracts the full 19.
    m_doc.m_build.m_strMarginRight = Millimetres(right - 1);
    m_doc.m_build.m_strMarginTop = Millimetres(top);
    m_doc.m_build.m_strMarginBottom = Millimetres(bottom);
}

void CDocumentRenderer::WriteBaseFont(CString& printTableStyle) {
    const CShell& text = m_doc.m_body.m_shellText;
    const CRaz* first = nullptr;
    for (int i = 0; i < text.GetRazCount() && !first; ++i)
        if (text.GetRaz(i)->m_header.m_nType == 1) first = text.GetRaz(i);
    // Without a text section the font face and size stay as BeginBuild left them.
    if (!first) {
        printTableStyle = L";width:" + m_doc.m_build.m_strTextWidth + L";'";
        return;
    }
    // The first clause of the first paragraph; a paragraph without clauses
    // gives its own font, a section without paragraphs the section's.
    const CPun* font = &first->m_header;
    if (const CPar* paragraph = first->GetPar(0)) font = paragraph->GetPun(0) ? paragraph->GetPun(0) : &paragraph->m_header;
    m_doc.m_build.m_strFontFace = font->m_strCaption;
    m_doc.m_build.m_strFontSize.Format(L"%d.0pt", font->m_nParam1);
    // The string carries its own quotes, because the caller writes it directly after the equals
    // sign of the style attribute.
    printTableStyle = L"'font-family:" + m_doc.m_build.m_strFontFace + L";font-size:" + m_doc.m_build.m_strFontSize + L";width:" +
                      m_doc.m_build.m_strTextWidth + L";'";
}

CString CDocumentRenderer::GetPageTopHtml(const CString& colour) const {
    CString html;
    AppendPageTop(html, colour);
    return html;
}

CString CDocumentRenderer::GetPageBottomHtml(const CString& colour) const {
    CString html;
    AppendPageBottom(html, colour);
    return html;
}

CString CDocumentRenderer::GetPageBreakHtml(const CString& colour) const {
    CString html;
    AppendPageBreak(html, colour);
    return html;
}

// Opens a table of six columns: spacer, left margin, text, right margin, shadow, spacer. The
// indents in the first row's cells hold the columns at their widths. It ends inside the open text
// cell of the second row, so the page's content must follow and AppendPageBottom must come after
// that.
void CDocumentRenderer::AppendPageTop(CString& html, const CString& colour) const {
    // An empty colour means white. The view points into the caller's string, which outlives this
    // call.
    const std::wstring_view c = colour.IsEmpty() ? std::wstring_view(L"white") : std::wstring_view(colour.str());
    AppendAll(html, L"<table BORDER=0 CELLPADDING=0 CELLSPACING=0><tbody><tr STYLE='height:", m_doc.m_build.m_strMarginTop,
              L";'><td WIDTH='40%'></td><td BGCOLOR=", c, L" STYLE='text-indent:", m_doc.m_build.m_strMarginLeft,
              L";border-top:1 solid #646464;border-left:1 solid #646464;'>&#160;</td><td BGCOLOR=", c,
              L" STYLE='text-indent:", m_doc.m_build.m_strTextWidth, L";border-top:1 solid #646464;'>&#160;</td><td BGCOLOR=",
              c, L" STYLE='text-indent:", m_doc.m_build.m_strMarginRight,
              L";border-top:1 solid #646464;border-right:1 solid #646464;'>&#160;</td>");
    if (m_options.bModernIE) {
        AppendAll(html, L"<td style='text-indent:-3px;border-top:4 solid ", kShadow1, L";");
        AppendGradient(html, kShadow2, 1);
        html += L"'>&#160;</td>";
    } else {
        // The empty cell keeps the column count equal to that of the rows below.
        html += L"<td></td>";
    }
    AppendAll(html, L"<td WIDTH=40%></td></tr><tr STYLE='height:", m_doc.m_build.m_strTextHeight, L";'><td></td><td BGCOLOR=", c,
              L" STYLE='border-left:1 solid #646464;'>&#160;</td><td BGCOLOR=", c, L" STYLE='vertical-align:top;'>");
}

// Starts by closing the text cell that AppendPageTop left open, so it must not be called without
// one. The rest of that row, the bottom margin row and a thin shadow row follow, and then the
// table is closed.
void CDocumentRenderer::AppendPageBottom(CString& html, const CString& colour) const {
    const std::wstring_view c = colour.IsEmpty() ? std::wstring_view(L"white") : std::wstring_view(colour.str());
    AppendAll(html, L"</td><td BGCOLOR=", c, L" STYLE='border-right:1 solid #646464;'>&#160;</td>");
    if (m_options.bModernIE) {
        html += L"<td STYLE='text-indent:-3px;";
        AppendGradient(html, kShadow2, 1);
        html += L"'></td>";
    } else {
        html += L"<td></td>";
    }
    AppendAll(html, L"</tr><tr STYLE='height:", m_doc.m_build.m_strMarginBottom, L";'><td></td><td BGCOLOR=", c,
              L" STYLE='border-left:1 solid #646464;border-bottom:1 solid #646464;'>&#160;</td><td BGCOLOR=", c,
              L" STYLE='border-bottom:1 solid #646464;'>&#160;</td><td BGCOLOR=", c,
              L" STYLE='border-right:1 solid #646464;border-bottom:1 solid #646464;'>&#160;</td><td STYLE='");
    AppendGradient(html, kShadow2, 1);
    html += L"'></td><td></td></tr><tr STYLE='height:2px;'><td></td>";
    if (m_options.bModernIE) {
        // One cell each under the left margin, the text and the right margin, shaded downwards;
        // the cell after the loop is the corner below the side shadow.
        for (int i = 0; i < 3; ++i) {
            html += L"<td STYLE='";
            AppendGradient(html, kShadow2, 0);
            html += L"'></td>";
        }
        html += L"<td STYLE='text-indent:-2px;";
        AppendGradient(html, kShadow3, 1);
        html += L"'></td>";
    } else {
        // Four empty cells stand in for the three shadow cells and the corner.
        html += L"<td></td><td></td><td></td><td></td>";
    }
    html += L"<td></td></tr></tbody></table>";
}

// Ends one sheet, leaves a 12px gap and opens the next, so text appended afterwards lands in the
// new sheet's text cell. It needs an open sheet, and both halves take the same colour.
void CDocumentRenderer::AppendPageBreak(CString& html, const CString& colour) const {
    AppendPageBottom(html, colour);
    html += L"<table width='100%'><tr style='height:12px;'><td style='font-size:2pt;'>&nbsp;</td></tr></table>";
    AppendPageTop(html, colour);
}

// The renderer lives only for this call, but what it writes to the document, such as m_build, the
// variables and the title, remains.
CString GetDocumentHtml(CKveldDoc& doc, BOOL bPrint, const RenderOptions& options) {
    return CDocumentRenderer(doc, options).GetDocumentHtml(bPrint);
}
