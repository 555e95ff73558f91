#include "engine/ClauseNumbers.h"

#include "engine/EnglishForms.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "wording/NumberWordsEn.h"

#include <algorithm>
#include <charconv>
#include <iterator>

const CString g_astrRomanNumerals[31] = {
    L"",     L"I",     L"II",     L"III",   L"IV",   L"V",    L"VI",    L"VII",    L"VIII",  L"IX",  L"X",
    L"XI",   L"XII",   L"XIII",   L"XIV",   L"XV",   L"XVI",  L"XVII",  L"XVIII",  L"XIX",   L"XX",
    L"XXI",  L"XXII",  L"XXIII",  L"XXIV",  L"XXV",  L"XXVI", L"XXVII", L"XXVIII", L"XXIX",  L"XXX",
};

namespace {

constexpr WORD kNumberCellCode = 1000;
constexpr WORD kRestartCode = 100;
constexpr int kLastStyle = 20;
constexpr int kRomanLimit = 30;

using Counters = ClauseCounters;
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

// How the number text is written from the advanced counter n.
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
    Counter advanced;       // the counter that the style advances
    bool clampRoman;        // the counter stops at 30 (Roman styles)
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
    // Written into a buffer long enough for three of any number, so that the
    // text grows once.
    const int levels[] = {c.level1, c.level2, c.level3};
    wchar_t buffer[3 * 13];
    wchar_t* end = buffer;
    for (int i = 0; i < depth; ++i) {
        char digits[12];
        const char* const last = std::to_chars(digits, digits + sizeof digits, levels[i]).ptr;
        end = std::copy(static_cast<const char*>(digits), last, end);
        *end++ = L'.';
    }
    text.str().append(buffer, end);
}

CString DigitsOf(int n) {
    CString digits;
    AppendInteger(digits, n);
    return digits;
}

// Appends the number text of the form for the advanced counter n.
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

// Advances the counters for one style and appends its number text.
void AdvanceStyle(const NumberingStyle& style, Counters& c, CKveldDoc& doc, CString& text) {
    int n = 0;
    if (int* counter = CounterOf(c, style.advanced)) {
        *counter = style.clampRoman ? std::min(*counter + 1, kRomanLimit) : *counter + 1;
        n = *counter;
    }
    if (style.levelsFromOne) {
        if (c.level1 == 0) c.level1 = 1;
        if (style.advanced == Counter::Level3 && c.level2 == 0) c.level2 = 1;
    }
    AppendNumberText(text, style.form, c, n, doc);
    if (style.clearAfter & kClearLevel2) c.level2 = 0;
    if (style.clearAfter & kClearLevel3) c.level3 = 0;
    if (style.clearAfter & kClearItem) c.item = 0;
    if (style.clearAfter & kClearSubItem) c.subItem = 0;
}

} // namespace

ClauseCounters ReadClauseCounters(const CKveldDoc& doc) {
    return {doc.m_build.m_nCountChapter, doc.m_build.m_nCountLevel1, doc.m_build.m_nCountLevel2,
            doc.m_build.m_nCountLevel3,  doc.m_build.m_nCountItem,   doc.m_build.m_nCountSubItem};
}

void WriteClauseCounters(CKveldDoc& doc, const ClauseCounters& c) {
    doc.m_build.m_nCountChapter = c.chapter;
    doc.m_build.m_nCountLevel1 = c.level1;
    doc.m_build.m_nCountLevel2 = c.level2;
    doc.m_build.m_nCountLevel3 = c.level3;
    doc.m_build.m_nCountItem = c.item;
    doc.m_build.m_nCountSubItem = c.subItem;
}

NumberingCode SplitNumberingCode(WORD code) {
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

void AppendNextClauseNumber(CKveldDoc& doc, const NumberingCode& code, CString& text) {
    // Style 0 counts nothing and writes nothing: only a restart changes the counters.
    if (code.style == 0 && !code.restart) return;
    Counters counters = ReadClauseCounters(doc);
    if (code.restart) counters = Counters{};
    if (code.style <= kLastStyle) AdvanceStyle(kNumberingStyles[code.style], counters, doc, text);
    WriteClauseCounters(doc, counters);
}

CString GetClauseNumber(CKveldDoc& doc, WORD nCode) {
    if (nCode == 0) return CString();
    const NumberingCode code = SplitNumberingCode(nCode);
    if (code.style > kLastStyle) return CString();
    Counters copy = code.restart ? Counters{} : ReadClauseCounters(doc);
    CString text;
    AdvanceStyle(kNumberingStyles[code.style], copy, doc, text);
    return text;
}
