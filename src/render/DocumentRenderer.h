// The finished document as HTML: the page for the screen (a white page sheet
// on a grey-blue background, page breaks drawn as new sheets), the print
// layout (one plain table, page breaks as CSS breaks), the Word page and the
// print page; the text and block sections, the clause numbering and the
// styling of every block.
//
// The document model knows nothing of this code. The state that the expander
// and the renderer share during a build (print layout flag, render position,
// font strings, page-break and open-span flags, table state, clause counters,
// page geometry, the main window's options) is one CBuildState that every
// build starts afresh on its document (CKveldDoc::m_build); a
// CDocumentRenderer is a small value bound to one document that holds the
// routines working on it. The number texts of the clause numbering, which
// the expander's clause-number built-in quotes too, are engine code
// (engine/ClauseNumbers.h) working on the counters of that build state.
//
// Callers that hold a document use the free functions at the end:
// GetDocumentHtml, GetWordHtml and GetPrintHtml. A build that the thread's
// interrupt check stops (platform/BuildInterrupt.h) throws CBuildInterrupted
// to the caller, which then has no page; the interview's answers are never
// changed by a build, and the document variables it leaves half written are
// set afresh by the next one.
#pragma once

#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <cstdint>

class CKveldDoc;
class CPun;

// What the page builders take from the application rather than from the
// document.
struct RenderOptions {
    // Internet Explorer newer than version 6: the page sheet gets its shadow
    // cells. True unless the application found an older browser.
    BOOL bModernIE = TRUE;
};

// How the print page (GetPrintHtml) writes a page break; the printing
// replaces it with its own.
inline constexpr wchar_t kPrintedPageBreak[] = L"<br style='page-break-after:always;'/>";
// A page break as the print layout writes it.
inline constexpr wchar_t kPrintPageBreak[] =
    L"<p style='page-break-after:always;height:2px;font-face:2px;'>&#8204;</p>";

// Keeps the user from selecting text with the mouse: the document page and
// the menu page open their body with these two.
inline constexpr wchar_t kSelectionBlocker[] =
    L"<script> function returnFalse(e){  return false;}function cancelEvent(e){  if(e.preventDefault)"
    L"e.preventDefault();  else e.returnValue=false;} function addHandler(e,event,action,param){  "
    L"if(document.addEventListener)e.addEventListener(event,action,param);  else if(document.attachEvent)"
    L"e.attachEvent('on'+event,action);  else e['on'+event]=action;} function removeHandler(e,event,action,param){  "
    L"if(document.addEventListener)e.removeEventListener(event,action,param);  else if(document.attachEvent)"
    L"e.detachEvent('on'+event,action);  else e['on'+event]=returnFalse;} "
    L"addHandler(document,'mousedown',mouseDown,false);addHandler(document,'mouseup',mouseUp,false); "
    L"function mouseDown(e){  e=e||event;  cancelEvent(e);  addHandler(document,'selectstart',returnFalse,false);} "
    L"function mouseUp(e){  removeHandler(document,'selectstart',returnFalse,false);}</script>";

inline constexpr wchar_t kScreenBody[] = L"<BODY onmousedown=\"mouseDown(this)\" onmouseup=\"mouseUp(this)\"> ";

class CDocumentRenderer {
public:
    explicit CDocumentRenderer(CKveldDoc& doc, const RenderOptions& options = RenderOptions())
        : m_doc(doc), m_options(options) {}

    // --- The document page ----------------------------------------------------
    // The whole page; print flag 0 the screen page, 1 the print layout. Resets
    // the document variables (and writes one per interview page while a page
    // is on screen), the clause counters, the page geometry and the base font.
    CString GetDocumentHtml(BOOL bPrint);
    // The pieces of the page sheet; an empty colour is "white".
    CString GetPageTopHtml(const CString& colour) const;
    CString GetPageBottomHtml(const CString& colour) const;
    CString GetPageBreakHtml(const CString& colour) const;

    // --- Sections and paragraphs -----------------------------------------------
    CString GetTextSectionHtml(WORD nSection);
    CString GetOtherSectionHtml(WORD nSection);

    // --- Clause numbering ------------------------------------------------------
    // Advances the counters and gives the number text, or the opening of a
    // one-row table ending with the number (it begins with "<TABLE").
    CString GetNumberedParagraphHtml(WORD nCode, int nParagraph, int nClause, int nSection);
    // Row-table style and leading cells; paragraph -1 means the section's own
    // header record, clause -1 the paragraph's.
    CString GetRowStyle(int nSection, const CString& number, int nParagraph, int nClause);
    // The same with a right-aligned number cell before the text cell.
    CString GetNumberedRowStyle(int nSection, const CString& number, int nParagraph, int nClause);

    // --- Styling -----------------------------------------------------------------
    CString GetParagraphStyle(int nSection, int nParagraph, int nClause);
    CString GetSectionStyle(int nSection);
    CString GetFontTags(int nSection, int nParagraph, int nClause);
    CString GetFontEndTags(int nSection, int nParagraph, int nClause) const;

    // --- Word and print pages ------------------------------------------------------
    CString GetWordHtml();
    CString GetPrintHtml();

private:
    // The record of a block: clause c of paragraph p, paragraph p's header when
    // c is -1, the section's header when p is -1; null when it is not there.
    const CPun* BlockRecord(int nSection, int nParagraph, int nClause) const;
    // The same, or an empty record when it is not there.
    const CPun& BlockRecordOrNone(int nSection, int nParagraph, int nClause) const;
    // The styling routines above, appending to the text being built.
    void AppendParagraphStyle(CString& html, int nSection, int nParagraph, int nClause);
    void AppendFontTags(CString& html, const CPun& record);
    static void AppendFontEndTags(CString& html, const CPun& record);
    // Starts the build's state afresh on the document.
    void BeginBuild(BYTE printLayout);
    void WritePageGeometry();
    void WriteBaseFont(CString& printTableStyle);
    void WritePageStateVariables();
    // The page sheet pieces and the page break of the page being built.
    void AppendPageTop(CString& html, const CString& colour) const;
    void AppendPageBottom(CString& html, const CString& colour) const;
    void AppendPageBreak(CString& html, const CString& colour) const;
    void AppendPageBreakPiece(CString& html) const;
    void AppendRowStyle(CString& html, int nSection, const CString& number, int nParagraph, int nClause,
                        bool numberCell);
    // The number of the block whose record (null when it is not there) stands
    // at that place.
    void AppendNumberedParagraphHtml(CString& html, WORD nCode, const CPun* record, int nParagraph, int nClause,
                                     int nSection);
    // How that number is laid out: as it is, or opening a row table (whose
    // first cell holds the number, or an indent before it).
    enum class NumberLayout { Plain, RowTable, NumberCell };
    static NumberLayout NumberLayoutOf(WORD nCode, const CPun* record);
    // The pieces of the page appended to the page being built.
    // What a paragraph style is built from besides the font face.
    struct StyleSettings {
        WORD lineSpacing = 0;
        WORD topMargin = 0;
        WORD alignment = 0;
        WORD size = 0;
        std::uint32_t firstLine = 0;  // the bits of the first-line indent as a float
        bool textBlock = false;       // a block type below the number-cell codes
        bool bold = false;
        bool italic = false;
        bool clause = false;
        bool interactive = false;
        bool operator==(const StyleSettings&) const = default;
    };
    // A paragraph style as built for its settings and face, with the line
    // height and font size it published on the document.
    struct BuiltStyle {
        StyleSettings settings;
        CString face;
        CString style;
        CString lineHeight;
        CString fontSize;
    };
    // What the blocks of a section build one after another: the last few
    // paragraph styles, which most blocks share, and texts kept to reuse
    // their room.
    struct BlockBuffers {
        CString text; // a block's expansion while its tables are repaired
        // The page break, built for the first block of the section that asks
        // for one: the page geometry and layout it shows stay for the build.
        CString pageBreak;
        BuiltStyle styles[8];
        int builtStyles = 0;
        int nextStyle = 0;
        int lastStyle = 0; // the style the block before took, looked at first
        // The style whose font the document shows as published, -1 when
        // something else may have published since.
        int publishedStyle = -1;
    };
    // The paragraph style of a block (its record r at that place), taken from
    // the buffers when a block before it had the same settings; publishes the
    // block's font on the document either way.
    const CString& ParagraphStyleOf(BlockBuffers& buffers, const CPun& r, int nSection, int nParagraph, int nClause);
    void AppendBlock(CString& out, BlockBuffers& buffers, const CPun& record, int nSection, int nParagraph,
                     int nClause, bool linked, class CParser& parser);
    void AppendTextSection(CString& out, WORD nSection);
    void AppendOtherSection(CString& out, WORD nSection);
    // The sections of the document; a text that grows past the expansion's
    // bound (CParser::kMaxExpansionOutput) is dropped and only the red error
    // of its size stands in its place.
    void AppendSections(CString& out);
    // Throws CExpansionSizeException when adding `count` characters to the
    // sections being built would pass the bound.
    void CheckSectionsBound(const CString& out, size_t count) const;
    // The same for sections built up to `end` in their text.
    void CheckSectionsBound(size_t end, size_t count) const;

    CKveldDoc& m_doc;
    RenderOptions m_options;
    // Where the sections being built begin in their text.
    size_t m_sectionsStart = 0;
};

// Table fragments of one expanded block made self-contained.
CString RepairTableHtml(const CString& text);
// The same repair worked through piece by piece even where a scan of the tags
// shows it would leave the text as it stands.
CString RepairTableHtmlInFull(const CString& text);
// True when the text shows something: a character outside the tags other than
// blanks, line ends and non-breaking spaces, or an image.
bool IsVisibleHtml(const CString& text);
// The text without its "<A ...>" opening tags and with every "</A>" turned into
// a blank; the argument is changed in place as well.
CString StripAnchors(CString& text);
// The same without the copy, for a caller that keeps only the argument.
void StripAnchorsInPlace(CString& text);

// The entries for callers that hold a document.
CString GetDocumentHtml(CKveldDoc& doc, BOOL bPrint, const RenderOptions& options = RenderOptions());
CString GetWordHtml(CKveldDoc& doc, const RenderOptions& options = RenderOptions());
CString GetPrintHtml(CKveldDoc& doc, const RenderOptions& options = RenderOptions());
