// Layout commands: BLOCK columns of a paragraph, values cut into form lines
// of a given width, and pictures named in the template.
#include "engine/Parser.h"

#include "engine/HeldWords.h"
#include "engine/HtmlEscape.h"
#include "model/KveldDoc.h"
#include "platform/AppFolders.h"
#include "platform/Chars.h"
#include "platform/FileIo.h"

namespace {

// The style pieces of the BLOCK text: the first row of each table whose
// words the text holds gives its style.
const WordStyle kBlockAlignments[] = {
    {{L"RIGHT", L"ПРАВ"}, L"text-align:right;"},
    {{L"LEFT", L"ЛЕВ"}, L"text-align:left;"},
    {{L"CENTER", L"ЦЕНТР"}, L"text-align:center;"},
};
const WordStyle kBlockFontStyles[] = {
    {{L"ITALIC", L"КУРСИВ"}, L"font-style:italic;"},
    {{L"NORMAL", L"НОРМА"}, L"font-style:normal;"},
};
const WordStyle kBlockWeights[] = {
    {{L"BOLD", L"ЖИР"}, L"font-weight:bold;"},
    {{L"НОРМА", L"NORMAL"}, L"font-weight:normal;"},
};
const WordStyle kBlockUnderlines[] = {
    {{L"UNDERLINE", L"ПОДЧЕРК"}, L"border-bottom-style:solid;border-bottom-color:black;border-bottom-width:1px;"},
};

const wchar_t kNumberedKeyword[] = L"WITHNUMBEROFCLAUSE";
const wchar_t kPlainOpening[] = L"</SPAN><SPAN STYLE='cursor:default;vertical-align:top;width:";
const wchar_t kHandOpening[] = L"</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:";
const wchar_t kClauseColumn[] = L"</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:5%;text-align:right;'>"
                                L"{<<NUMBEROFCLAUSE=NUMBEROFCLAUSE+1}.&nbsp;&nbsp;";

// Widths are percent of the paragraph, written as an unsigned 16-bit number;
// a negative width is none.
constexpr int kMaxBlockWidth = 0xFFFF;

// Where the first line of the value ends when lines are at most `width`
// characters: the end of the value when it ends within them, else the last
// blank among them, else `width`.
int LineBreak(const CString& value, int width) {
    const int length = value.GetLength();
    if (length < width) return length;
    for (int i = width - 1; i >= 0; --i)
        if (value[i] == L' ') return i;
    return width;
}

} // namespace

CString CParser::FormatBlock(CString text) {
    const int colon = text.Find(L':');
    CString widthText = colon < 0 ? text : text.Mid(colon + 1);
    widthText.Trim();
    int width = StrToIntW(widthText);
    if (width < 0) width = 0;
    if (width > kMaxBlockWidth) width = kMaxBlockWidth;
    CString widthStyle;
    widthStyle.Format(L"%d%%;", width);

    const bool numbered = Holds(text, kNumberedKeyword);
    if (m_pDoc) m_pDoc->m_build.m_bSpanOpen = 1;

    CString out;
    if (numbered) {
        out = CString(kClauseColumn) + kHandOpening;
    } else {
        const bool hand = m_pDoc && m_pDoc->m_build.m_options.bHandCursor != 0;
        out = hand ? kHandOpening : kPlainOpening;
    }
    out += widthStyle;
    out += FirstStyle(text, kBlockAlignments);
    out += FirstStyle(text, kBlockFontStyles);
    out += FirstStyle(text, kBlockWeights);
    out += FirstStyle(text, kBlockUnderlines);
    out += L"'>";
    return out;
}

CString CParser::DropFirstLine(CString value, int nWidth) {
    if (value.IsEmpty()) return CString();
    const int cut = LineBreak(value, nWidth);
    return cut < value.GetLength() ? value.Mid(cut) : CString();
}

CString CParser::GetLine(CString value, int nLine, int nWidth) {
    for (int i = 1; i < nLine; ++i) {
        CString rest = DropFirstLine(value, nWidth);
        rest.Trim();
        // A value that no longer changes (nothing left, or a width that cuts
        // nothing off) stays the same for every later line.
        if (rest == value) break;
        value = rest;
    }
    if (value.IsEmpty()) return L"&nbsp;";
    return value.Left(LineBreak(value, nWidth));
}

CString CParser::MakeImageTag(CString fileName) {
    const CString path = ResolveImagePath(fileName, m_pDoc ? m_pDoc->m_strFilePath : CString());
    if (!FileExists(path)) return CString();
    if (m_pDoc) m_pDoc->m_pictures.insert(path.str());
    return L"\"<img src='" + HtmlEscape(path) + L"' />\"";
}
