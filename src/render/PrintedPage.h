// What a printed sheet of a document is: the paper size and margins of its
// page setup, the print values the preview takes, and the header and footer
// of each sheet.
//
// The page setup is section 0 of the page shell. Its header record holds the
// paper width (m_dParam1) and height (m_nParam1) and the margins (m_nParam5
// top, m_nParam6 left, m_nParam3 bottom, m_nParam4 right), in millimetres.
// Its first six entries hold the headers and footers, each with a left
// (m_strName), centre (m_strValue) and right (m_strCondition) text:
//   0  header of every sheet not covered by 1 and 2; also the header style
//      (face, size, distance from the top edge, rule under it)
//   1  header of sheet 1 when selected; also the footer style
//   2  header of even sheets when selected
//   3  footer of every sheet not covered by 4 and 5
//   4  footer of sheet 1 when selected
//   5  footer of even sheets when selected
// A header or footer is a template text expanded with the sheet's number; a
// SPAN of class "hfPageTotal" in it receives the number of sheets.
//
// A page setup that is missing, short of entries or holds a size of 0 prints
// as the Word and print pages lay it out: A4, a margin of 0 taken as 19 mm,
// no header or footer text where an entry is missing.
#pragma once

#include "platform/CString.h"

class CKveldDoc;

// One millimetre in inches, as printing takes it.
inline constexpr double kInchesPerMillimetre = 0.03937;

// The style a header (entry 0) and a footer (entry 1) take when the page
// setup has no such entry: face, size in points, distance from the edge in
// millimetres.
struct HeaderFooterStyle {
    const wchar_t* face;
    unsigned short size;
    unsigned short distance;
};
inline constexpr HeaderFooterStyle kHeaderFooterDefaults[] = {
    {L"Arial", 8, 2},   // header
    {L"Arial", 8, 12},  // footer
};

// The paper and its margins in millimetres, defaults applied.
struct PrintedPageSize {
    double width = 210;
    double height = 297;
    int top = 19;
    int left = 19;
    int bottom = 19;
    int right = 19;
};
PrintedPageSize PrintedPageSizeOf(const CKveldDoc& doc);

// The print template's values as texts: the sheet width, the sheet height
// plus one inch, the top and left margins, the content width and the content
// height (in inches, each a single-precision value written with "%f"), the
// header face and size ("%d.0pt") and the preview zoom ("%d").
struct PrintTemplateValues {
    CString width, height, top, left, contentWidth, contentHeight;
    CString headerFace, headerSize;
    CString zoom;
};
// `zoomSetting` is the stored preview zoom (PreviewZoomPercent).
PrintTemplateValues ComputePrintTemplateValues(const CKveldDoc& doc, int zoomSetting, float textScale);

// The setting that stores the zoom of the print preview.
inline constexpr wchar_t kPreviewZoomSetting[] = L"ZoomNumber";
// The print preview zoom in percent from the stored one: below 5 (a missing
// setting reads 1) it becomes 74 on a screen with large text (scale above
// 1.0), else 84.
int PreviewZoomPercent(int zoomSetting, float textScale);

// The page parameter n (1 sheet width, 2 sheet height, 3 top, 4 left, 5 the
// layout width, 6 the layout height) as "%fin"; any other n gives "".
CString GetPageParam(const CKveldDoc& doc, int n);

// The header and the footer DIV of sheet `page` (from 1), expanded.
CString GetMyHeader(CKveldDoc& doc, int page);
CString GetMyFooter(CKveldDoc& doc, int page);
