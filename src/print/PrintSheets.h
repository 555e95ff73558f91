// The pages the printing pipeline hands to the browser engine: the print page
// of a document adapted to Chromium's printing, and one page of sheets that
// carries nothing but the headers and footers, to be laid over the printed
// document sheet by sheet.
#pragma once

#include "platform/CString.h"

class CKveldDoc;
struct PrintedPageSize;

// The print page mended as every page Chromium shows (render/PageCompat.h),
// with what Chromium's printing needs beyond what the page says: the document's outer layout table flows as blocks, so that a page
// break inside it starts a new sheet (Chromium ignores breaks inside table
// cells); a page break is a block that breaks after itself; a centred block
// (a title or heading) is kept with what follows it.
CString AdaptPrintPageForChromium(const CString& printPage);

// Every SPAN of class "hfPageTotal" (in any letter case) gets `total` as its
// only text.
CString FillPageTotals(const CString& html, const CString& total);

// One sheet per printed page, each the size of the paper, holding that
// page's header and footer with the total filled in wherever a header or
// footer holds a SPAN of class "hfPageTotal".
CString HeaderFooterSheets(CKveldDoc& doc, int pageCount);
