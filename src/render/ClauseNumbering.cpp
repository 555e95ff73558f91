// Clause numbering: the numbering code of a block turned into its number,
// the six running counters of the document, and the row tables that lay an
// indented block out in columns.
#include "render/DocumentRenderer.h"

#include "engine/Parser.h"
#include "engine/EnglishForms.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "wording/NumberWordsEn.h"

#include <algorithm>

const CString g_astrRomanNumerals[31] = {
    L"",     L"I",     L"II",     L"III",   L"IV",   L"V",    L"VI",    L"VII",    L"VIII",  L"IX",  L"X",
    L"XI",   L"XII",   L"XIII",   L"XIV",   L"XV",   L"XVI",  L"XVII",  L"XVIII",  L"XIX",   L"XX",
    L"XXI",  L"XXII",  L"XXIII",  L"XXIV",  L"XXV",  L"XXVI", L"XXVII", L"XXVIII", L"XXIX",  L"XXX",
};

namespace {

// A numbering code taken apart.
constexpr WORD kNumberCellCode = 1000;
constexpr WORD kRestartCode = 100;
constexpr int kLastStyle = 20;
constexpr int kRomanLimit = 30;

struct NumberingCode {
    bool numberCell = false;
    bool restart = false;
    int style = 0;
};

NumberingCode SplitCode(WORD code) {
    NumberingCode parts;
    int rest = code;
    if (rest >= kNumberCellCode) {
        parts.numberCell = true;
        rest -= kNumberCellCode;
    }
    if (rest >= kRestartCode) {
        parts.restart = true;
        rest -= kRestartCode;
    }
    parts.style = rest == 13 ? 18 : rest;
    return parts;
}

// The six counters, as the document holds them.
struct Counters {
    int chapter, level1, level2, level3, item, subItem;
};
enum class Counter { None, Chapter, Level1, Level2, Level3, Item, SubItem };

// The counter a style advances; null for the styles that count nothing.
int* CounterOf(Counters& c, Counter which) {
    switch (which) {
    case Counter::Chapter: return &c.chapter;
    case Counter::Level1: return &c.level1;
    case Counter::Level2: return &c.level2;
    case Counter::Level3: return &c.level3;
    case Counter::Item: return &c.item;
    case Counter::SubItem: return &c.subItem;
    case Counter::None: break;
    }
    return nullptr;
}

// How the number text is written from the stepped counter n.
enum class Form {
    Empty,         // no number
    Level1,        // "%d." of level 1
    Level2,        // "%d.%d." of level 1, level 2
    Level3,        // "%d.%d.%d." of level 1, 2, 3
    DigitParen,    // "%d)"
    RomanDot,      // Roman n + "."
    RomanParen,    // Roman n + ")"
    RomanBoth,     // "(" + Roman n + ")"
    CapitalDot,    // "%c." from U+0410
    SmallDot,      // "%c." from U+0430
    SmallParen,    // "%c)" from U+0430
    SmallBoth,     // "(%c)" from U+0430
    Bullet,        // "&bull;&nbsp;"
    OrdinalTitle,  // English ordinal words in title case
    OrdinalUpper,  // English ordinal words in capitals
    WordsTitle,    // English cardinal words in title case
    WordsUpper,    // English cardinal words in capitals
};

// Counters that a style sets to 0 after its number, as bits.
enum : unsigned {
    kClearNone = 0,
    kClearLevel2 = 1u << 0,
    kClearLevel3 = 1u << 1,
    kClearItem = 1u << 2,
    kClearSubItem = 1u << 3,
};

struct NumberingStyle {
    Counter step;           // the counter that the style advances
    bool clampRoman;        // the step stops at 30 (Roman styles)
    bool levelsFromOne;     // higher levels that are 0 count as 1
    Form form;
    unsigned clearAfter;
};

// One row per style 0 to 20; style 13 is read as 18 before this table.
const NumberingStyle kNumberingStyles[] = {
    /* 0 */ {Counter::None, false, false, Form::Empty, kClearNone},
    /* 1 */ {Counter::Level1, false, false, Form::Level1, kClearLevel2 | kClearLevel3 | kClearItem | kClearSubItem},
    /* 2 */ {Counter::Level2, false, true, Form::Level2, kClearLevel3 | kClearItem | kClearSubItem},
    /* 3 */ {Counter::Level3, false, true, Form::Level3, kClearItem | kClearSubItem},
    /* 4 */ {Counter::Item, false, false, Form::DigitParen, kClearSubItem},
    /* 5 */ {Counter::Chapter, true, false, Form::RomanDot, kClearNone},
    /* 6 */ {Counter::SubItem, true, false, Form::RomanDot, kClearNone},
    /* 7 */ {Counter::SubItem, true, false, Form::RomanParen, kClearNone},
    /* 8 */ {Counter::SubItem, true, false, Form::RomanBoth, kClearNone},
    /* 9 */ {Counter::Chapter, false, false, Form::CapitalDot, kClearSubItem},
    /* 10 */ {Counter::Item, false, false, Form::SmallDot, kClearSubItem},
    /* 11 */ {Counter::Item, false, false, Form::SmallParen, kClearSubItem},
    /* 12 */ {Counter::Item, false, false, Form::SmallBoth, kClearSubItem},
    /* 13 */ {Counter::None, false, false, Form::Bullet, kClearNone},
    /* 14 */ {Counter::Item, false, false, Form::OrdinalTitle, kClearSubItem},
    /* 15 */ {Counter::Chapter, false, false, Form::OrdinalUpper, kClearSubItem},
    /* 16 */ {Counter::Item, false, false, Form::WordsTitle, kClearSubItem},
    /* 17 */ {Counter::Chapter, false, false, Form::WordsUpper, kClearSubItem},
    /* 18 */ {Counter::None, false, false, Form::Bullet, kClearNone},
    /* 19 */ {Counter::Item, false, false, Form::SmallDot, kClearSubItem},
    /* 20 */ {Counter::Item, false, false, Form::SmallParen, kClearSubItem},
};
static_assert(std::size(kNumberingStyles) == kLastStyle + 1);

CString Letter(wchar_t first, int n, const wchar_t* format) {
    CString text;
    text.Format(format, static_cast<wchar_t>(first + n - 1));
    return text;
}

CString NumberText(Form form, const Counters& c, int n, CKveldDoc& doc) {
    CString text;
    CString digits;
    digits.Format(L"%d", n);
    switch (form) {
    case Form::Empty: break;
    case Form::Level1: text.Format(L"%d.", c.level1); break;
    case Form::Level2: text.Format(L"%d.%d.", c.level1, c.level2); break;
    case Form::Level3: text.Format(L"%d.%d.%d.", c.level1, c.level2, c.level3); break;
    case Form::DigitParen: text.Format(L"%d)", n); break;
    case Form::RomanDot: text = g_astrRomanNumerals[std::clamp(n, 1, kRomanLimit)] + L"."; break;
    case Form::RomanParen: text = g_astrRomanNumerals[std::clamp(n, 1, kRomanLimit)] + L")"; break;
    case Form::RomanBoth: text = L"(" + g_astrRomanNumerals[std::clamp(n, 1, kRomanLimit)] + L")"; break;
    case Form::CapitalDot: text = Letter(0x0410, n, L"%c."); break;
    case Form::SmallDot: text = Letter(0x0430, n, L"%c."); break;
    case Form::SmallParen: text = Letter(0x0430, n, L"%c)"); break;
    case Form::SmallBoth: text = Letter(0x0430, n, L"(%c)"); break;
    case Form::Bullet: text = L"&bull;&nbsp;"; break;
    case Form::OrdinalTitle: {
        CParser parser(&doc);
        text = EnglishTitleCase(parser.EnglishOrdinalWords(digits));
        break;
    }
    case Form::OrdinalUpper: {
        CParser parser(&doc);
        text = CharUpperW(parser.EnglishOrdinalWords(digits));
        break;
    }
    case Form::WordsTitle: text = EnglishTitleCase(NumberInWordsEn(digits, kEnglishNumber)); break;
    case Form::WordsUpper: text = CharUpperW(NumberInWordsEn(digits, kEnglishNumber)); break;
    }
    return text;
}

// Steps the counters for one style and gives its number text.
CString StepStyle(const NumberingStyle& style, Counters& c, CKveldDoc& doc) {
    int n = 0;
    if (int* counter = CounterOf(c, style.step)) {
        *counter = style.clampRoman ? std::min(*counter + 1, kRomanLimit) : *counter + 1;
        n = *counter;
    }
    if (style.levelsFromOne) {
        if (c.level1 == 0) c.level1 = 1;
        if (style.step == Counter::Level3 && c.level2 == 0) c.level2 = 1;
    }
    const CString text = NumberText(style.form, c, n, doc);
    if (style.clearAfter & kClearLevel2) c.level2 = 0;
    if (style.clearAfter & kClearLevel3) c.level3 = 0;
    if (style.clearAfter & kClearItem) c.item = 0;
    if (style.clearAfter & kClearSubItem) c.subItem = 0;
    return text;
}

Counters ReadCounters(const CKveldDoc& doc) {
    return {doc.m_nCountChapter, doc.m_nCountLevel1, doc.m_nCountLevel2,
            doc.m_nCountLevel3,  doc.m_nCountItem,   doc.m_nCountSubItem};
}

void WriteCounters(CKveldDoc& doc, const Counters& c) {
    doc.m_nCountChapter = c.chapter;
    doc.m_nCountLevel1 = c.level1;
    doc.m_nCountLevel2 = c.level2;
    doc.m_nCountLevel3 = c.level3;
    doc.m_nCountItem = c.item;
    doc.m_nCountSubItem = c.subItem;
}

constexpr float kInchesPerMillimetre = 0.03937f;
constexpr float kRowScale = 1.001f;

CString Format1(const wchar_t* format, float value) {
    CString text;
    text.Format(format, static_cast<double>(value));
    return text;
}

} // namespace

CString CDocumentRenderer::GetNumberedParagraphHtml(WORD nCode, int nParagraph, int nClause, int nSection) {
    const NumberingCode code = SplitCode(nCode);
    Counters counters = ReadCounters(m_doc);
    if (code.restart) counters = Counters{};
    CString number;
    if (code.style <= kLastStyle) number = StepStyle(kNumberingStyles[code.style], counters, m_doc);
    WriteCounters(m_doc, counters);
    if (code.style != 0) number += L"&nbsp;";

    const CPun* record = BlockRecord(nSection, nParagraph, nClause);
    if (!record) return number;
    const WORD alignment = record->m_nParam4;
    const bool leftOrJustified = alignment == 0 || alignment == 3;
    const CString rowTable = L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% ";
    if (code.numberCell) {
        if (leftOrJustified && code.style != 0)
            return rowTable + GetNumberedRowStyle(nSection, number, nParagraph, nClause);
        if (leftOrJustified && code.style == 0 && record->m_nParam6 != 0)
            return rowTable + GetRowStyle(nSection, number, nParagraph, nClause);
        return number;
    }
    if (record->m_nParam6 > 0 && leftOrJustified) return rowTable + GetRowStyle(nSection, number, nParagraph, nClause);
    return number;
}

CString CDocumentRenderer::GetClauseNumber(WORD nCode) const {
    if (nCode == 0) return CString();
    const NumberingCode code = SplitCode(nCode);
    if (code.style > kLastStyle) return CString();
    Counters copy = code.restart ? Counters{} : ReadCounters(m_doc);
    return StepStyle(kNumberingStyles[code.style], copy, m_doc);
}

CString CDocumentRenderer::GetRowStyle(int nSection, const CString& number, int nParagraph, int nClause) {
    return RowStyle(nSection, number, nParagraph, nClause, false);
}

CString CDocumentRenderer::GetNumberedRowStyle(int nSection, const CString& number, int nParagraph, int nClause) {
    return RowStyle(nSection, number, nParagraph, nClause, true);
}

CString CDocumentRenderer::RowStyle(int nSection, const CString& number, int nParagraph, int nClause, bool numberCell) {
    const CPun* record = BlockRecord(nSection, nParagraph, nClause);
    if (!record) return L"style=''><TR><TD>" + number;
    m_doc.m_strFontFace = record->m_strCaption;
    const float lineHeight = record->m_nState * kInchesPerMillimetre;
    const float topMargin = record->m_nParam5 * kRowScale;
    const float leftIndent = record->m_nParam6 * kRowScale;
    const float firstLine = static_cast<float>(static_cast<long long>(record->m_dParam2)) * kRowScale;
    const CString cursor = m_doc.m_bInteractive == 1 ? L"cursor:hand; " : L"cursor:default; ";
    const CString alignment = record->m_nParam4 == 3 ? L"text-align:justify;'>" : L"text-align:left;'>";

    CString html = L"style='font-family:" + record->m_strCaption + L";";
    if (record->m_nState != 0) html += Format1(L"line-height:%fin;", lineHeight);
    html += Format1(L"margin-top:%fmm;", topMargin) + L"'><TR>";
    if (!numberCell) {
        html += Format1(L"<TD STYLE='width:%fmm;'>&nbsp;</TD>", leftIndent);
        html += L"<TD STYLE='vertical-align:top; " + cursor + alignment;
        if (firstLine != 0) html += Format1(L"<SPAN style='text-indent:%fmm'>&nbsp;</SPAN>", firstLine);
        return html + GetFontTags(nSection, nParagraph, nClause) + number;
    }
    if (record->m_nParam6 != 0) html += Format1(L"<TD STYLE='width:%fmm;'>&nbsp;</TD>", leftIndent);
    html += L"<TD STYLE='text-align:right;vertical-align:top;width:";
    html += firstLine == 0 ? CString(L"3mm;'>") : Format1(L"%fmm;'>", firstLine);
    html += GetFontTags(nSection, nParagraph, nClause) + number + GetFontEndTags(nSection, nParagraph, nClause) + L"</TD>";
    html += L"<TD STYLE='vertical-align:top; " + cursor + alignment;
    return html + GetFontTags(nSection, nParagraph, nClause);
}
