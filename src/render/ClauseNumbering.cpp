// Clause numbering: the numbering code of a block turned into its number,
// the six running counters of the document, and the row tables that lay an
// indented block out in columns.
#include "render/DocumentRenderer.h"

#include "engine/Parser.h"
#include "engine/EnglishForms.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "render/PageText.h"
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

// A letter counted from the first one, between its opening and closing marks.
void AppendLetter(CString& text, const wchar_t* before, wchar_t first, int n, wchar_t after) {
    text += before;
    text += static_cast<wchar_t>(first + n - 1);
    text += after;
}

void AppendRoman(CString& text, const wchar_t* before, int n, wchar_t after) {
    text += before;
    text += g_astrRomanNumerals[std::clamp(n, 1, kRomanLimit)];
    text += after;
}

// The level numbers down to the depth, each followed by its dot: "1.",
// "1.2." or "1.2.3.".
void AppendLevels(CString& text, const Counters& c, int depth) {
    const int levels[] = {c.level1, c.level2, c.level3};
    for (int i = 0; i < depth; ++i) {
        AppendInteger(text, levels[i]);
        text += L'.';
    }
}

CString DigitsOf(int n) {
    CString digits;
    AppendInteger(digits, n);
    return digits;
}

// Appends the number text of the form for the stepped counter n.
void AppendNumberText(CString& text, Form form, const Counters& c, int n, CKveldDoc& doc) {
    switch (form) {
    case Form::Empty: break;
    case Form::Level1: AppendLevels(text, c, 1); break;
    case Form::Level2: AppendLevels(text, c, 2); break;
    case Form::Level3: AppendLevels(text, c, 3); break;
    case Form::DigitParen:
        AppendInteger(text, n);
        text += L')';
        break;
    case Form::RomanDot: AppendRoman(text, L"", n, L'.'); break;
    case Form::RomanParen: AppendRoman(text, L"", n, L')'); break;
    case Form::RomanBoth: AppendRoman(text, L"(", n, L')'); break;
    case Form::CapitalDot: AppendLetter(text, L"", 0x0410, n, L'.'); break;
    case Form::SmallDot: AppendLetter(text, L"", 0x0430, n, L'.'); break;
    case Form::SmallParen: AppendLetter(text, L"", 0x0430, n, L')'); break;
    case Form::SmallBoth: AppendLetter(text, L"(", 0x0430, n, L')'); break;
    case Form::Bullet: text += L"&bull;&nbsp;"; break;
    case Form::OrdinalTitle: {
        CParser parser(&doc);
        text += EnglishTitleCase(parser.EnglishOrdinalWords(DigitsOf(n)));
        break;
    }
    case Form::OrdinalUpper: {
        CParser parser(&doc);
        text += CharUpperW(parser.EnglishOrdinalWords(DigitsOf(n)));
        break;
    }
    case Form::WordsTitle: text += EnglishTitleCase(NumberInWordsEn(DigitsOf(n), kEnglishNumber)); break;
    case Form::WordsUpper: text += CharUpperW(NumberInWordsEn(DigitsOf(n), kEnglishNumber)); break;
    }
}

// Steps the counters for one style and appends its number text.
void StepStyle(const NumberingStyle& style, Counters& c, CKveldDoc& doc, CString& text) {
    int n = 0;
    if (int* counter = CounterOf(c, style.step)) {
        *counter = style.clampRoman ? std::min(*counter + 1, kRomanLimit) : *counter + 1;
        n = *counter;
    }
    if (style.levelsFromOne) {
        if (c.level1 == 0) c.level1 = 1;
        if (style.step == Counter::Level3 && c.level2 == 0) c.level2 = 1;
    }
    AppendNumberText(text, style.form, c, n, doc);
    if (style.clearAfter & kClearLevel2) c.level2 = 0;
    if (style.clearAfter & kClearLevel3) c.level3 = 0;
    if (style.clearAfter & kClearItem) c.item = 0;
    if (style.clearAfter & kClearSubItem) c.subItem = 0;
}

Counters ReadCounters(const CKveldDoc& doc) {
    return {doc.m_build.m_nCountChapter, doc.m_build.m_nCountLevel1, doc.m_build.m_nCountLevel2,
            doc.m_build.m_nCountLevel3,  doc.m_build.m_nCountItem,   doc.m_build.m_nCountSubItem};
}

void WriteCounters(CKveldDoc& doc, const Counters& c) {
    doc.m_build.m_nCountChapter = c.chapter;
    doc.m_build.m_nCountLevel1 = c.level1;
    doc.m_build.m_nCountLevel2 = c.level2;
    doc.m_build.m_nCountLevel3 = c.level3;
    doc.m_build.m_nCountItem = c.item;
    doc.m_build.m_nCountSubItem = c.subItem;
}

constexpr float kInchesPerMillimetre = 0.03937f;
constexpr float kRowScale = 1.001f;

// A length as "%f" writes it between two pieces of a style.
void AppendLength(CString& html, const wchar_t* before, float value, const wchar_t* after) {
    html += before;
    AppendFixed(html, static_cast<double>(value));
    html += after;
}

} // namespace

CString CDocumentRenderer::GetNumberedParagraphHtml(WORD nCode, int nParagraph, int nClause, int nSection) {
    CString html;
    AppendNumberedParagraphHtml(html, nCode, nParagraph, nClause, nSection);
    return html;
}

void CDocumentRenderer::AppendNumberedParagraphHtml(CString& html, WORD nCode, int nParagraph, int nClause,
                                                    int nSection) {
    const NumberingCode code = SplitCode(nCode);
    Counters counters = ReadCounters(m_doc);
    if (code.restart) counters = Counters{};
    const std::size_t start = html.str().size();
    if (code.style <= kLastStyle) StepStyle(kNumberingStyles[code.style], counters, m_doc, html);
    WriteCounters(m_doc, counters);
    if (code.style != 0) AppendPiece(html, L"&nbsp;");

    const CPun* record = BlockRecord(nSection, nParagraph, nClause);
    if (!record) return;
    const WORD alignment = record->m_nParam4;
    const bool leftOrJustified = alignment == 0 || alignment == 3;
    // The number goes into a row table that lays the block out in columns.
    const auto rowTable = [&](bool numberCell) {
        const CString number = html.Mid(static_cast<int>(start));
        html.str().resize(start);
        AppendPiece(html, kRowTable);
        AppendRowStyle(html, nSection, number, nParagraph, nClause, numberCell);
    };
    if (code.numberCell) {
        if (leftOrJustified && code.style != 0)
            rowTable(true);
        else if (leftOrJustified && code.style == 0 && record->m_nParam6 != 0)
            rowTable(false);
        return;
    }
    if (record->m_nParam6 > 0 && leftOrJustified) rowTable(false);
}

CString CDocumentRenderer::GetClauseNumber(WORD nCode) const {
    if (nCode == 0) return CString();
    const NumberingCode code = SplitCode(nCode);
    if (code.style > kLastStyle) return CString();
    Counters copy = code.restart ? Counters{} : ReadCounters(m_doc);
    CString text;
    StepStyle(kNumberingStyles[code.style], copy, m_doc, text);
    return text;
}

CString CDocumentRenderer::GetRowStyle(int nSection, const CString& number, int nParagraph, int nClause) {
    CString html;
    AppendRowStyle(html, nSection, number, nParagraph, nClause, false);
    return html;
}

CString CDocumentRenderer::GetNumberedRowStyle(int nSection, const CString& number, int nParagraph, int nClause) {
    CString html;
    AppendRowStyle(html, nSection, number, nParagraph, nClause, true);
    return html;
}

void CDocumentRenderer::AppendRowStyle(CString& html, int nSection, const CString& number, int nParagraph,
                                       int nClause, bool numberCell) {
    const CPun* record = BlockRecord(nSection, nParagraph, nClause);
    if (!record) {
        AppendPiece(html, L"style=''><TR><TD>");
        html += number;
        return;
    }
    const CPun& r = *record;
    m_doc.m_build.m_strFontFace = r.m_strCaption;
    const float lineHeight = r.m_nState * kInchesPerMillimetre;
    const float topMargin = r.m_nParam5 * kRowScale;
    const float leftIndent = r.m_nParam6 * kRowScale;
    const float firstLine = static_cast<float>(WholeMeasure(r.m_dParam2)) * kRowScale;
    const wchar_t* cursor = m_doc.m_bInteractive == 1 ? L"cursor:hand; " : L"cursor:default; ";
    const wchar_t* alignment = r.m_nParam4 == 3 ? L"text-align:justify;'>" : L"text-align:left;'>";

    AppendPiece(html, L"style='font-family:");
    html += r.m_strCaption;
    AppendPiece(html, L";");
    if (r.m_nState != 0) AppendLength(html, L"line-height:", lineHeight, L"in;");
    AppendLength(html, L"margin-top:", topMargin, L"mm;'><TR>");
    if (!numberCell) {
        AppendLength(html, L"<TD STYLE='width:", leftIndent, L"mm;'>&nbsp;</TD>");
        AppendPiece(html, L"<TD STYLE='vertical-align:top; ");
        html += cursor;
        html += alignment;
        if (firstLine != 0) AppendLength(html, L"<SPAN style='text-indent:", firstLine, L"mm'>&nbsp;</SPAN>");
        AppendFontTags(html, r);
        html += number;
        return;
    }
    if (r.m_nParam6 != 0) AppendLength(html, L"<TD STYLE='width:", leftIndent, L"mm;'>&nbsp;</TD>");
    AppendPiece(html, L"<TD STYLE='text-align:right;vertical-align:top;width:");
    if (firstLine == 0)
        AppendPiece(html, L"3mm;'>");
    else
        AppendLength(html, L"", firstLine, L"mm;'>");
    AppendFontTags(html, r);
    html += number;
    AppendFontEndTags(html, r);
    AppendPiece(html, L"</TD><TD STYLE='vertical-align:top; ");
    html += cursor;
    html += alignment;
    AppendFontTags(html, r);
}
