// Tables, rows, cells and the catalogue rows of the document library.
//
// A table spans many paragraphs, each expanded on its own, so the open row,
// the open cell and the tags that the open cell still owes are kept in the
// document's table state between commands; the document build resets it.
#include "engine/Tables.h"

#include "engine/ExpansionState.h"
#include "engine/HeldWords.h"
#include "engine/HtmlEscape.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Adds the parts to the text one after another, without joining them first.
template <class... Parts> void Append(CString& out, const Parts&... parts) { ((out += parts), ...); }

// The table state of the command's document; a command without a document
// works on a state of its own that starts empty, made only then (a command
// on a document, every one of a build, makes none).
CTableState& StateOf(CKveldDoc* pDoc, std::optional<CTableState>& scratch) {
    return pDoc ? pDoc->m_build.m_tableState : scratch.emplace();
}

// The formatting of the block being rendered.
struct BlockFont {
    const CString& face;
    const CString& size;
    const CString& weight;
    const CString& style;
    const CString& lineHeight;
};
BlockFont FontOf(const CKveldDoc* pDoc) {
    static const CString none;
    if (!pDoc) return {none, none, none, none, none};
    return {pDoc->m_build.m_strFontFace, pDoc->m_build.m_strFontSize, pDoc->m_build.m_strFontWeight, pDoc->m_build.m_strFontStyle,
            pDoc->m_build.m_strLineHeight};
}

// The stamp of the cell texts made for a block font: the same for the same
// font all through the process, so that what a cell made for it serves again
// in the next build of the document; the first fonts met are remembered.
std::uint64_t StampOf(const BlockFont& font) {
    struct KnownFont {
        CString face, size, weight, style;
        std::uint64_t stamp;
    };
    constexpr std::size_t kKnownFonts = 64;
    static std::mutex lock;
    static std::vector<KnownFont> known;
    static std::uint64_t last = 0;
    const std::lock_guard<std::mutex> guard(lock);
    for (const KnownFont& k : known)
        if (k.face == font.face && k.size == font.size && k.weight == font.weight && k.style == font.style)
            return k.stamp;
    ++last;
    if (known.size() < kKnownFonts) known.push_back({font.face, font.size, font.weight, font.style, last});
    return last;
}

// What cells write for the block font, made again only when the font changed
// since the last cell.
const CCellFontTexts& CellFontOf(const CKveldDoc* pDoc, CCellFontTexts& texts) {
    const BlockFont font = FontOf(pDoc);
    if (texts.face == font.face && texts.size == font.size && texts.weight == font.weight && texts.style == font.style &&
        !texts.faces.IsEmpty())
        return texts;
    texts.face = font.face;
    texts.size = font.size;
    texts.weight = font.weight;
    texts.style = font.style;
    texts.points = StrToIntW(font.size);
    texts.plain = true;
    for (const bool bold : {false, true}) {
        for (const bool italic : {false, true}) {
            CString& rules = texts.rules[bold][italic];
            rules = L".0pt;";
            if (bold) rules += L"font-weight:700;";
            else Append(rules, L"font-weight:", font.weight, L";");
            if (italic) rules += L"font-style:italic;";
            else Append(rules, L"font-style:", font.style, L";");
            texts.plain = texts.plain && !MayHoldMarkers(rules.str());
        }
    }
    texts.faces.Empty();
    Append(texts.faces, L"<font face='", font.face, L"'>", L"<font style='font-size:");
    texts.plain = texts.plain && !MayHoldMarkers(texts.faces.str());
    texts.bold = font.weight == L"700";
    texts.italic = font.style == L"italic";
    texts.stamp = StampOf(font);
    return texts;
}

// The number's digits as "%d" writes them, in the buffer given.
std::wstring_view IntegerView(int value, wchar_t (&buffer)[16]) {
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::size_t count = static_cast<std::size_t>(end - digits);
    std::copy(static_cast<const char*>(digits), end, buffer);
    return {buffer, count};
}

// The end of a cell's opening after its font size, and what the cell then
// owes, by [bold][italic].
const std::wstring_view kCellOpeningEnds[2][2] = {
    {L".0pt;'>", L".0pt;'><i>"},
    {L".0pt;'><b>", L".0pt;'><b><i>"},
};
const std::wstring_view kCellCloses[2][2] = {
    {L"</font></font>", L"</i></font></font>"},
    {L"</b></font></font>", L"</i></b></font></font>"},
};

CString PointSize(int size) {
    CString text;
    AppendInteger(text, size);
    text += L".0pt";
    return text;
}

// Closing and counting shared by the row and the catalogue link row: appends
// what closes the open cell and row, unless the row is the table's first.
void AppendNewRow(std::wstring& out, CTableState& state) {
    if (state.m_nTableRow != 0) {
        out += state.m_strCellClose.str();
        out += L"</TD></TR>";
    }
    state.m_nTableCell = 0;
    ++state.m_nTableRow;
}

// --- Table -------------------------------------------------------------------

const wchar_t* const kFixedWords[] = {L"FIXED", L"ФИКСИРОВАННАЯ"};
const wchar_t* const kTableWords[] = {L"TABLE", L"ТАБЛИЦА"};

// --- Cell --------------------------------------------------------------------

// Indexes of CMyCommand::m_strCell.
enum CellParam { kBorderTop, kBorderLeft, kBorderBottom, kBorderRight, kWidth, kFirstSpan, kSecondSpan };

struct Border {
    CellParam param;
    const wchar_t* property;
};
const Border kBorders[] = {
    {kBorderTop, L"border-top:"},
    {kBorderLeft, L"border-left:"},
    {kBorderBottom, L"border-bottom:"},
    {kBorderRight, L"border-right:"},
};

// A word of the command and what it does; the first word held applies.
struct SizeWord {
    const wchar_t* word;
    int change; // in points
};
const SizeWord kSizeWords[] = {
    {L"XX-SMALL", -3}, {L"X-SMALL", -2}, {L"SMALL", -1}, {L"XX-LARGE", +3}, {L"X-LARGE", +2}, {L"LARGE", +1},
};
const wchar_t kFontWord[] = L"ШРИФТ";
const SizeWord kFontSizeWords[] = {
    {L"ШРИФТ-1", -1}, {L"ШРИФТ-2", -2}, {L"ШРИФТ-3", -3}, {L"ШРИФТ-4", -4}, {L"ШРИФТ-5", -5},
    {L"ШРИФТ+1", +1}, {L"ШРИФТ+2", +2}, {L"ШРИФТ+3", +3}, {L"ШРИФТ+4", +4}, {L"ШРИФТ+5", +5},
};

const wchar_t* const kBoldWords[] = {L"ЖИР", L"BOLD"};
const wchar_t* const kItalicWords[] = {L"КУРСИВ", L"ITALIC"};

const WordStyle kHorizontalAlignments[] = {
    {{L"ПРАВ", L"RIGHT"}, L"text-align:right;"},
    {{L"ЦЕНТР", L"CENTER"}, L"text-align:center;"},
    {{L"ШИРИН", L"JUSTIFY"}, L"text-align:justify;"},
};
const WordStyle kVerticalAlignments[] = {
    {{L"ВЕРХ", L"TOP"}, L"vertical-align:top;"},
    {{L"НИЗ", L"BOTTOM"}, L"vertical-align:bottom;"},
};

template <size_t N> int FirstSizeChange(const CString& text, const SizeWord (&table)[N]) {
    for (const SizeWord& row : table)
        if (Holds(text, row.word)) return row.change;
    return 0;
}

// "COLSPAN=2", or "ROWSPAN=2" for a span written with a minus ("-2").
CString Span(CString span) {
    if (span.Find(L'-') < 0) return L"COLSPAN=" + span;
    span.Remove(L'-');
    return L"ROWSPAN=" + span;
}

// --- Catalogue rows --------------------------------------------------------------

const wchar_t kLinkCellStyle[] =
    L"<TD style='padding:10px;padding-bottom:14px;padding-left:16px;border:white solid 3px; "
    L"background-color:#E0E0F0;";
const wchar_t kLinkCellEvents[] =
    L"' onmouseover={style.background='blue';style.color='white';}  "
    L"onmouseout={style.background='#E0E0F0';style.color='black';} onclick=window.external.OnOpenTemplateFile('";
const wchar_t kHeadingSeparator[] =
    L"<TR><TD style='border-left:solid 3px white;border-right:solid 3px white;border-bottom:solid 1px #0070C0;"
    L"font-family:Arial;font-size:6px;'>&nbsp;</TD></TR>";
const wchar_t kHeadingCellStyle[] =
    L"<TD style='padding:12px;padding-top:10px;padding-left:16px;border:white solid 3px;border-top:white solid 1px; "
    L"background-color:#0070C0;";

// Characters of a path that pass into the link's script as they stand
// besides letters and digits; every other one is escaped.
const wchar_t kLinkPathPlain[] = L"-_.,()[]!№+";

// Appends a cell of the look in the block font whose texts are given, within
// the expansion's output bound for the text that begins at `from`.
void AppendCell(CString& out, const CCellLook& look, CTableState& state, const CCellFontTexts& font,
                size_t from = 0) {
    std::wstring& text = out.str();
    if (state.m_nTableCell != 0) {
        CExpansionState::CheckRoom(text.size() - from, state.m_strCellClose.str().size() + 5);
        text += state.m_strCellClose.str();
        text.append(L"</TD>", 5);
    }
    ++state.m_nTableCell;

    const bool bold = look.bold || font.bold;
    const bool italic = look.italic || font.italic;
    if (look.openingStamp != font.stamp || font.stamp == 0) {
        // The font size, written twice.
        wchar_t digits[16];
        const std::wstring_view size = IntegerView(font.points + look.sizeChange, digits);
        std::wstring& opening = look.opening.str();
        opening.clear();
        opening += look.head.str();
        opening += size;
        opening += font.rules[look.bold][look.italic].str();
        opening += look.tail.str();
        opening += font.faces.str();
        opening += size;
        opening += kCellOpeningEnds[bold][italic];
        look.openingStamp = font.stamp;
    }
    CExpansionState::CheckRoom(text.size() - from, look.opening.str().size());
    text += look.opening.str();
    state.m_strCellClose.str().assign(kCellCloses[bold][italic]);
}

// A table attribute: its name ("WIDTH=") and the command's value, or
// `whenEmpty` when the command gives none.
void AppendAttribute(std::wstring& o, const wchar_t* name, std::wstring_view value, std::wstring_view whenEmpty) {
    o += name;
    o += value.empty() ? whenEmpty : value;
}

} // namespace

CString EscapeLinkPath(const CString& path) {
    CString out;
    for (const wchar_t ch : path.str()) {
        if (ch == L'\\') {
            out += L"&slash;";
        } else if (ch == L' ') {
            out += L"&space;";
        } else if (IsCharAlphaNumericW(ch) || (ch != 0 && wcschr(kLinkPathPlain, ch))) {
            out += ch;
        } else {
            CString code;
            code.Format(L"\\u%04X", static_cast<unsigned>(ch) & 0xFFFF);
            out += code;
        }
    }
    return out;
}

CString CParser::MakeTable(const CMyCommand& cmd) {
    std::optional<CTableState> scratch;
    CTableState& state = StateOf(m_pDoc, scratch);
    state.m_nTableRow = 0;
    state.m_nTableCell = 0;
    const BlockFont font = FontOf(m_pDoc);

    // The name is copied only to drop the fixed-layout words it holds.
    const bool fixed = HoldsAny(cmd.m_strName, kFixedWords);
    CString unfixed;
    if (fixed) {
        unfixed = cmd.m_strName;
        for (const wchar_t* word : kFixedWords) unfixed.Replace(word, L"");
    }
    const std::wstring_view name = fixed ? unfixed.str() : cmd.m_strName.str();

    const std::size_t colon = name.find(L':');
    const std::wstring_view params = colon == std::wstring_view::npos ? std::wstring_view() : name.substr(colon + 1);
    std::wstring_view colour = colon == std::wstring_view::npos ? std::wstring_view() : name.substr(0, colon);
    CString colourWithoutWords;
    if (std::any_of(std::begin(kTableWords), std::end(kTableWords),
                    [&](const wchar_t* word) { return colour.find(word) != std::wstring_view::npos; })) {
        colourWithoutWords = CString(std::wstring(colour));
        for (const wchar_t* word : kTableWords) colourWithoutWords.Replace(word, L"");
        colour = colourWithoutWords.str();
    }

    const std::size_t comma = params.find(L',');
    const std::wstring_view width = comma == std::wstring_view::npos ? params : params.substr(0, comma);
    std::wstring_view padding;
    if (comma != std::wstring_view::npos) {
        padding = params.substr(comma + 1);
        padding = padding.substr(0, padding.find(L','));
    }

    CString out;
    std::wstring& o = out.str();
    o.reserve(160 + name.size() + font.face.str().size() + font.lineHeight.str().size());
    o += L"<TABLE ";
    AppendAttribute(o, L"WIDTH=", width, L"100% ");
    o += L" CELLSPACING=0 ";
    AppendAttribute(o, L"CELLPADDING=", padding, L"4 ");
    if (!colour.empty()) {
        o += L" BGCOLOR=";
        o += colour;
    }
    o += L" STYLE='";
    if (StringToDouble(font.lineHeight) > 0) {
        o += L"line-height:";
        o += font.lineHeight.str();
        o += L"in;";
    }
    o += L"font-family:";
    o += font.face.str();
    o += fixed ? L";table-layout:fixed;'>" : L";'>";
    return out;
}

CString MakeRow(const CMyCommand& cmd, CKveldDoc* pDoc) {
    std::optional<CTableState> scratch;
    CTableState& state = StateOf(pDoc, scratch);
    // The height is what follows the first colon, without its blanks.
    const std::wstring_view name = cmd.m_strName.str();
    const std::size_t colon = name.find(L':');
    const std::wstring_view height = colon == std::wstring_view::npos ? std::wstring_view() : name.substr(colon + 1);
    const bool hasHeight = height.find_first_not_of(L' ') != std::wstring_view::npos;
    CString out;
    std::wstring& o = out.str();
    o.reserve(state.m_strCellClose.str().size() + 32 + (hasHeight ? height.size() : 0));
    AppendNewRow(o, state);
    o += L"<TR";
    if (hasHeight) {
        o += L" STYLE='height:";
        for (const wchar_t ch : height)
            if (ch != L' ') o += ch;
        o += L"px;'";
    }
    o += L'>';
    return out;
}

CCellLook CellLookOf(const CMyCommand& cmd) {
    const CString& name = cmd.m_strName;
    CString spans;
    if (!cmd.m_strCell[kFirstSpan].IsEmpty()) spans += Span(cmd.m_strCell[kFirstSpan]);
    if (!cmd.m_strCell[kSecondSpan].IsEmpty()) spans += L" " + Span(cmd.m_strCell[kSecondSpan]);
    CCellLook look;
    Append(look.head, L"<TD ", spans, L" STYLE='");
    if (!cmd.m_strCell[kWidth].IsEmpty()) Append(look.head, L"width:", cmd.m_strCell[kWidth], L";");
    for (const Border& border : kBorders) {
        const CString& param = cmd.m_strCell[border.param];
        if (!param.IsEmpty() && param != L"0") Append(look.head, border.property, param, L"px solid black;");
    }
    look.head += L"font-size:";
    look.sizeChange = FirstSizeChange(name, kSizeWords);
    if (Holds(name, kFontWord)) look.sizeChange += FirstSizeChange(name, kFontSizeWords);
    look.bold = HoldsAny(name, kBoldWords);
    look.italic = HoldsAny(name, kItalicWords);
    Append(look.tail, FirstStyle(name, kHorizontalAlignments), FirstStyle(name, kVerticalAlignments), L"'>");
    look.plain = !MayHoldMarkers(look.head.str()) && !MayHoldMarkers(look.tail.str());
    return look;
}

CString CParser::MakeCell(const CMyCommand& cmd) { return MakeCellOfLook(CellLookOf(cmd)); }

CString CParser::MakeCellOfLook(const CCellLook& look) {
    CString out;
    AppendCellOfLook(out, look);
    return out;
}

bool CParser::IsPlainCellFont() {
    std::optional<CTableState> scratch;
    CTableState& state = StateOf(m_pDoc, scratch);
    return CellFontOf(m_pDoc, state.m_cellFont).plain;
}

void CParser::AppendCellOfLook(CString& out, const CCellLook& look) {
    std::optional<CTableState> scratch;
    CTableState& state = StateOf(m_pDoc, scratch);
    AppendCell(out, look, state, CellFontOf(m_pDoc, state.m_cellFont));
}

void CParser::AppendPlainCellOfLook(CString& out, const CCellLook& look, size_t from) {
    std::optional<CTableState> scratch;
    CTableState& state = StateOf(m_pDoc, scratch);
    AppendCell(out, look, state, state.m_cellFont, from);
}

CString CParser::MakeLinkRow(const CMyCommand& cmd) {
    std::optional<CTableState> scratch;
    CTableState& state = StateOf(m_pDoc, scratch);
    const BlockFont font = FontOf(m_pDoc);
    const CString& name = cmd.m_strName;

    CString out;
    AppendNewRow(out.str(), state);
    out += L"<TR>";
    const int slash = name.ReverseFind(L'\\');
    const CString label = slash < 0 ? CString() : name.Mid(slash + 1);
    out += kLinkCellStyle;
    out += L"font-family:" + font.face + L";";
    out += L"font-size:" + PointSize(StrToIntW(font.size)) + L";";
    out += kLinkCellEvents + EscapeLinkPath(name) + L"');>" + HtmlEscape(label) + L"</TD>";
    return out;
}

CString CParser::MakeHeadingRow(const CMyCommand& cmd) {
    std::optional<CTableState> scratch;
    CTableState& state = StateOf(m_pDoc, scratch);
    const BlockFont font = FontOf(m_pDoc);

    state.m_nTableCell = 0;
    ++state.m_nTableRow;
    CString out = kHeadingSeparator;
    out += L"<TR>";
    out += kHeadingCellStyle;
    out += L"font-family:" + font.face + L";font-weight:400;";
    out += L"font-size:" + PointSize(StrToIntW(font.size)) + L";";
    out += L"color:white; '>" + cmd.m_strName + L"</TD>";
    return out;
}
