// The document as an HTML file for Word (and Excel), and as the page that the
// browser prints and previews.
#include "render/DocumentRenderer.h"

#include "model/KveldDoc.h"
#include "platform/TextReplacement.h"
#include "render/PageText.h"

#include <algorithm>


namespace {

const wchar_t kWordPageBreak[] = L"&nbsp;<br style='page-break-before:always;clear:both;'/>";

const wchar_t kWordHead[] =
    L"<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" \t\t\t\txmlns:w=\"urn:schemas-microsoft-com:office:word\" "
    L"\t\t\t\txmlns=\"http://www.w3.org/TR/REC-html40\"> \t\t\t\t<head>\t\t\t\t<meta http-equiv=Content-Type "
    L"content=\"text/html; charset=utf-8\">\t\t\t\t<meta name=ProgId content=Word.Document>\t\t\t\t<title>Document "
    L"Title</title> \t\t\t\t<!--[if gte mso 9]>\t\t\t\t<xml>\t\t\t\t\t<w:WordDocument>\t\t\t\t\t\t<w:View>Print</w:View>"
    L"\t\t\t\t\t\t<w:SpellingState>Clean</w:SpellingState> \t\t\t\t\t\t<w:GrammarState>Clean</w:GrammarState> "
    L"\t\t\t\t\t\t<w:Compatibility>\t\t\t\t\t\t\t<w:BreakWrappedTables/>\t\t\t\t\t\t\t<w:SnapToGridInCell/>"
    L"\t\t\t\t\t\t\t<w:WrapTextWithPunct/> \t\t\t\t\t\t\t<w:UseAsianBreakRules/>\t\t\t\t\t\t</w:Compatibility>"
    L"\t\t\t\t\t\t<w:BrowserLevel>MicrosoftInternetExplorer4</w:BrowserLevel>\t\t\t\t\t</w:WordDocument>\t\t\t\t</xml>"
    L"\t\t\t\t<![endif]-->";

// LibreOffice opens an HTML file whose type it detects itself (a double
// click, "soffice --convert-to pdf" without a filter; a ".doc" name does not
// count) in Writer/Web, not in Writer. Its HTML import gives the first
// paragraph of the body the page style, and Writer/Web (7.4) lays a document
// that fits on one page out with that paragraph on a first page it never
// paints: the document starts with a blank page and loses its first line,
// the rest moves to page 2. A body that starts with a table is laid out
// right, so a word-processor page opens with an empty table one point high
// (Word makes the row exactly that high; LibreOffice adds less than a
// millimetre).
const wchar_t kWordLeadingTable[] =
    L"<table cellspacing=0 cellpadding=0 style='border-collapse:collapse;mso-padding-alt:0 0 0 0;'>"
    L"<tr style='height:1pt;mso-height-rule:exactly;'><td style='padding:0;font-size:1pt;line-height:1pt;'></td></tr>"
    L"</table>";

// The screen colours, the hand cursor and the page script turned into what
// a printed page shows.
constexpr TextReplacement kPrintReplacements[] = {
    {L"floralwhite", L"white"},
    {L"color:#0000BD", L"color:#000000"},
    {L"color:#00007D", L"color:#000000"},
    {L"cursor:hand;", L"cursor:default;"},
    {L"#9ACFBB", L"#FFFFFF"},
    {L"#EEEEEE", L"#FFFFFF"},
    {L"color:aliceblue;", L"color:white;"},
    {L"=lightsteelblue", L"=white"},
    {L"<SCRIPT> window.external.RunMasterOnLoad() </SCRIPT>", L""},
};

} // namespace

CString CDocumentRenderer::GetWordHtml() {
    BeginBuild(1);

    static const CPun kNoPageSetup;
    const CRaz* setup = m_doc.m_body.m_shellPage.GetRaz(0);
    const CPun& page = setup ? setup->m_header : kNoPageSetup;
    const double storedWidth = WholeMeasure(page.m_dParam1);
    const int width = std::fabs(storedWidth) > 100000.0 ? 0 : static_cast<int>(storedWidth);
    const int w = width < 10 ? 210 : width;
    const int h = page.m_nParam1 < 10 ? 297 : page.m_nParam1;
    const auto margin = [](WORD value) { return value == 0 ? 19 : static_cast<int>(value); };
    const int t = margin(page.m_nParam5), r = margin(page.m_nParam4), b = margin(page.m_nParam3),
              l = margin(page.m_nParam6);

    CString html;
    html.str().reserve(ExpectedPageSize(m_doc.m_body.m_shellText));
    html += kWordHead;
    CString pageRule;
    pageRule.Format(L"size:%dmm %dmm; margin:%dmm %dmm %dmm %dmm;", w, h, t, r, b, l);
    html += L"<style> \t\t\t\t\t@page Section1 {" + pageRule +
            L"mso-header-margin:0mm; \t\t\t\t\tmso-footer-margin:0mm; mso-paper-source:0; mso-page-orientation: ";
    html += h < w ? L"landscape" : L"portrait";
    // Word takes the named page of the section; LibreOffice reads only an
    // unnamed page rule, so the same size and margins stand there too.
    html += L";} \t\t\t\t\tdiv.Section1 {page:Section1;} @page {" + pageRule +
            L"} \t\t\t\t\t</style>\t\t\t\t\t</head> \t\t\t\t\t<body><div class=Section1>";
    // A spreadsheet's page opens in Calc, where the table would be a row.
    const bool spreadsheet = m_doc.m_nDocKind == 2 || m_doc.m_nDocKind == 5;
    if (!spreadsheet) html += kWordLeadingTable;
    AppendSections(html);
    html += L"</body></html>";
    html.Replace(kPrintPageBreak, kWordPageBreak);
    return html;
}

CString CDocumentRenderer::GetPrintHtml() {
    CPun& pageHeader = m_doc.m_body.m_shellPage.m_header;
    CPun& textHeader = m_doc.m_body.m_shellText.m_header;
    const bool handEdited = pageHeader.m_nParam6 == 2;
    CString html;
    if (handEdited && !textHeader.m_strExtra.IsEmpty()) {
        html = textHeader.m_strExtra;
    } else {
        html = GetDocumentHtml(TRUE);
        ApplyReplacements(html, kPrintReplacements);
        StripAnchorsInPlace(html);
        if (handEdited) textHeader.m_strExtra = html;
    }
    html.Replace(kPrintPageBreak, kPrintedPageBreak);
    return html;
}

void StripAnchorsInPlace(CString& text) {
    // Taking tags out can only make a new "<A " from the two characters
    // before the first one taken out on: the search goes on from there.
    for (int at = text.Find(L"<A "); at >= 0; at = text.Find(L"<A ", std::max(at - 2, 0))) {
        const int close = text.Find(L'>', at);
        const CString piece = close >= 0 ? text.Mid(at, close - at + 1) : text.Mid(at);
        text.Replace(piece, L"");
    }
    text.Replace(L"</A>", L" ");
}

CString StripAnchors(CString& text) {
    StripAnchorsInPlace(text);
    return text;
}

CString GetWordHtml(CKveldDoc& doc, const RenderOptions& options) {
    return CDocumentRenderer(doc, options).GetWordHtml();
}

CString GetPrintHtml(CKveldDoc& doc, const RenderOptions& options) {
    return CDocumentRenderer(doc, options).GetPrintHtml();
}
