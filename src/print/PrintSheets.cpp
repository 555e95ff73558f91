/*
 * Reworks finished HTML as plain text for paged output, without parsing it. One path patches an
 * existing print page: break markers are swapped for blocks and a stylesheet is slipped into the
 * head. The other builds a new page from one fixed-size block per page number, joins header and
 * footer in each, and fills in the total in a single pass over the joined text. The functions here
 * keep no state of their own between calls.
 */
#include "print/PrintSheets.h"

#include "render/DocumentRenderer.h"
#include "render/PageCompat.h"
#include "render/PageText.h"
#include "render/PrintedPage.h"

#include <cwctype>
#include <string>

namespace {

const wchar_t kBlockBreak[] = L"<div style='break-after:page;height:0;margin:0;padding:0;'></div>";

// The last selector matches the literal text of a style attribute, so it depends on the spelling
// without a space after the colon, which is how the alignment table in BlockStyling.cpp writes it.
const wchar_t kPrintAdaptation[] =
    L"<STYLE type=\"text/css\">"
    L"body > table:first-of-type, body > table:first-of-type > tbody,"
    L" body > table:first-of-type > tbody > tr, body > table:first-of-type > tbody > tr > td"
    L" { display:block; }"
    L" div[style*='text-align:center'] { break-after:avoid; break-inside:avoid; }"
    L"</STYLE>";

// Whether an opening SPAN tag, in lower case, has the class "hfpagetotal".
bool HasPageTotalClass(const std::wstring& tag) {
    for (size_t at = tag.find(L"class"); at != std::wstring::npos; at = tag.find(L"class", at + 1)) {
        // Skips "class" inside a longer attribute name: in "data-class" the character before it is
        // a hyphen, not white space.
        if (at > 0 && !std::iswspace(tag[at - 1])) continue;
        size_t i = at + 5;
        while (i < tag.size() && std::iswspace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != L'=') continue;
        ++i;
        while (i < tag.size() && std::iswspace(tag[i])) ++i;
        // Zero stands for an unquoted value, which ends at white space or a slash instead of at a
        // quote.
        const wchar_t quote = i < tag.size() && (tag[i] == L'"' || tag[i] == L'\'') ? tag[i++] : 0;
        size_t stop = i;
        while (stop < tag.size() && (quote ? tag[stop] != quote : !std::iswspace(tag[stop]) && tag[stop] != L'/'))
            ++stop;
        // The first real class attribute decides, and its whole value must match: "hfpagetotal
        // big" does not count.
        return tag.compare(i, stop - i, L"hfpagetotal") == 0;
    }
    return false;
}

}  // namespace

CString FillPageTotals(const CString& html, const CString& total) {
    std::wstring text = html.str();
    // The search runs on a lower-case copy while the output is cut from the original. Both have
    // the same length, because each character is replaced by exactly one, so a position found in
    // one holds in the other.
    std::wstring lower = text;
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    std::wstring out;
    out.reserve(text.size());
    size_t done = 0;
    for (size_t at = lower.find(L"<span"); at != std::wstring::npos; at = lower.find(L"<span", at + 1)) {
        const size_t close = lower.find(L'>', at);
        const size_t end = close == std::wstring::npos ? close : lower.find(L"</span", close);
        // With no closing tag left there is nothing to fill, and the rest is copied unchanged
        // after the loop.
        if (end == std::wstring::npos) break;
        if (!HasPageTotalClass(lower.substr(at, close - at))) continue;
        // With a total of 12, <span class=hfPageTotal>?</span> is copied up to its first ">", then
        // 12 is added, and copying resumes at "</span", which drops the "?".
        out.append(text, done, close + 1 - done);
        out += total.str();
        done = end;
        at = end;
    }
    out.append(text, done, std::wstring::npos);
    return CString(out);
}

CString AdaptPrintPageForChromium(const CString& printPage) {
    CString page = MendBodyForChromium(printPage);
    page.Replace(kPrintedPageBreak, kBlockBreak);
    const int head = page.Find(L"</HEAD>");
    if (head >= 0)
        page.Insert(head, kPrintAdaptation);
    else
        page = CString(kPrintAdaptation) + page;
    return page;
}

CString HeaderFooterSheets(CKveldDoc& doc, int pageCount) {
    const PrintedPageSize paper = PrintedPageSizeOf(doc);
    CString total;
    total.Format(L"%d", pageCount);
    // A sheet a little shorter than the paper, so that rounding never spills
    // a sheet onto a page of its own.
    CString size = FixedText(paper.width) + L"mm " + FixedText(paper.height) + L"mm";
    CString html =
        L"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
        L"@page { size: " + size + L"; margin: 0; }"
        L" html, body { margin:0; padding:0; background:transparent; }"
        L" .sheet { position:relative; overflow:hidden; width:" + FixedText(paper.width) +
        L"mm; height:" + FixedText(paper.height - 0.5) + L"mm; break-after:page; }"
        L" .sheet:last-child { break-after:auto; }"
        L"</style></head><body>";
    // Pages are numbered from 1. A count of zero or less gives a page without sheets.
    for (int p = 1; p <= pageCount; ++p) {
        html += L"<div class=\"sheet\">" + MendBodyForChromium(GetMyHeader(doc, p) + GetMyFooter(doc, p)) + L"</div>";
    }
    html += L"</body></html>";
    return FillPageTotals(html, total);
}
