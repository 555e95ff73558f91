// Clause numbering: the number sequences of every style, the counters they
// share and reset, the number the clause-number built-in quotes, and the row
// tables of indented blocks.
#include "RenderTestSupport.h"

#include <cmath>
#include <limits>

#include "engine/ClauseNumbers.h"
#include "engine/EnglishForms.h"
#include "engine/Parser.h"

#include <vector>

namespace {

// Holds a document whose only paragraph has a header that serves as the block under test. The
// tests set layout fields on that header through m_block, then read back the number markup for a
// run of style codes. The running counters live in m_doc.m_build, so they outlast a renderer and
// carry over between calls within one test.
class ClauseNumberingTest : public RenderFixture {
protected:
    ClauseNumberingTest() {
        A4();
        m_block = &AddParagraph(AddSection(), L"Текст")->m_header;
    }
    // The numbers a left-aligned block without indent gets for the codes in turn.
    std::vector<CString> Numbers(const std::vector<WORD>& codes) {
        // A new renderer does not restart the numbering, because the counters belong to the
        // document. Two calls of Numbers({1001}) in one test give "1." and then "2.", so a test
        // that needs a fresh count must clear the counters itself.
        CDocumentRenderer renderer(m_doc);
        std::vector<CString> numbers;
        for (WORD code : codes) numbers.push_back(renderer.GetNumberedParagraphHtml(code, 0, -1, 0));
        // The -1 selects the paragraph's own header rather than one of its clauses, which is why
        // changes made through m_block show in the result.
        return numbers;
    }
    // Adds the space to whatever text it is given, even an empty one or a bullet that already ends
    // in a space. Code 50 is thus expected as a lone "&nbsp;" and a bullet as
    // "&bull;&nbsp;&nbsp;". Style 0 writes no space at all, so its test spells out its strings
    // instead.
    static std::vector<CString> WithSpace(std::initializer_list<const wchar_t*> numbers) {
        std::vector<CString> result;
        for (const wchar_t* n : numbers) result.push_back(CString(n) + L"&nbsp;");
        return result;
    }

    // Points into the paragraph owned by m_doc; the fixture does not own it.
    CPun* m_block = nullptr;
};

struct SequenceCase {
    const char* what;
    std::vector<WORD> codes;
    // An initializer_list does not own its elements. They live as long as the local array of cases
    // initialised in place, so a case must not be copied somewhere that outlives that array.
    std::initializer_list<const wchar_t*> numbers;  // each followed by "&nbsp;"
};

TEST_F(ClauseNumberingTest, SequencesOfEveryStyle) {
    // A higher level clears those below it, and a level still at zero is written as 1. In the
    // first case 1, 2, 2 give 1., 1.1., 1.2.; the next 1 gives 2. and clears level 2, so code 3
    // writes 2.1.1. Adding 100 to a code restarts the counters before the number is taken, hence
    // 101 gives 1. after 3.
    const SequenceCase cases[] = {
        {"decimal levels", {1, 2, 2, 1, 3}, {L"1.", L"1.1.", L"1.2.", L"2.", L"2.1.1."}},
        {"level 3 first", {3}, {L"1.1.1."}},
        {"level 2 clears level 3", {2, 3, 3, 2, 3}, {L"1.1.", L"1.1.1.", L"1.1.2.", L"1.2.", L"1.2.1."}},
        {"restart", {1, 1, 1, 101}, {L"1.", L"2.", L"3.", L"1."}},
        {"letters and digits share the item", {10, 10, 4}, {L"а.", L"б.", L"3)"}},
        {"level 1 clears the item", {1, 4, 4, 1, 4}, {L"1.", L"1)", L"2)", L"2.", L"1)"}},
        {"capital letters and Roman share the chapter", {9, 5}, {L"А.", L"II."}},
        {"Roman sub-items", {6, 7, 8}, {L"I.", L"II)", L"(III)"}},
        {"an item clears the sub-item", {6, 6, 4, 7}, {L"I.", L"II.", L"1)", L"I)"}},
        {"small letter forms", {11, 12, 19, 20}, {L"а)", L"(б)", L"в.", L"г)"}},
        {"bullets", {13, 18, 1}, {L"&bull;&nbsp;", L"&bull;&nbsp;", L"1."}},
        {"codes above 20", {50, 121, 1}, {L"", L"", L"1."}},
        {"English cardinal capitals", {17, 17}, {L"ONE", L"TWO"}},
    };
    for (const SequenceCase& c : cases) {
        // Every case expects to count from nothing, and the counters would otherwise carry over
        // from the case before.
        m_doc.m_build.m_nCountChapter = m_doc.m_build.m_nCountLevel1 = m_doc.m_build.m_nCountLevel2 = 0;
        m_doc.m_build.m_nCountLevel3 = m_doc.m_build.m_nCountItem = m_doc.m_build.m_nCountSubItem = 0;
        EXPECT_EQ(Numbers(c.codes), WithSpace(c.numbers)) << c.what;
    }
}

// Level numbers of several digits, and counters a build left anywhere, are
// written whole.
TEST_F(ClauseNumberingTest, LevelsOfSeveralDigits) {
    // Only a zero level is replaced by 1; a negative one is kept, so -3, 0, 0 with code 2 gives
    // -3.1. The extreme values leave room for exactly the increments made: 2147483646 steps to
    // 2147483647, the largest 32-bit int, and -2147483648 steps to -2147483647.
    const struct {
        int level1, level2, level3;
        std::vector<WORD> codes;
        std::initializer_list<const wchar_t*> numbers;
    } cases[] = {
        {9, 99, 999, {3, 2, 1}, {L"9.99.1000.", L"9.100.", L"10."}},
        {-3, 0, 0, {2, 3}, {L"-3.1.", L"-3.1.1."}},
        {2147483646, 2147483646, 2147483646, {3}, {L"2147483646.2147483646.2147483647."}},
        {-2147483647, -2147483647, -2147483648, {3, 1}, {L"-2147483647.-2147483647.-2147483647.", L"-2147483646."}},
    };
    for (const auto& c : cases) {
        m_doc.m_build.m_nCountLevel1 = c.level1;
        m_doc.m_build.m_nCountLevel2 = c.level2;
        m_doc.m_build.m_nCountLevel3 = c.level3;
        EXPECT_EQ(Numbers(c.codes), WithSpace(c.numbers)) << c.level1;
    }
}

TEST_F(ClauseNumberingTest, StyleZeroHasNoNumberAndNoSpace) {
    EXPECT_EQ(Numbers({0, 100, 1, 0}), (std::vector<CString>{L"", L"", L"1.&nbsp;", L""}));
    // Between numbered blocks it counts nothing, unless it restarts the counters.
    EXPECT_EQ(Numbers({1, 2, 0, 2, 100, 2}),
              (std::vector<CString>{L"2.&nbsp;", L"2.1.&nbsp;", L"", L"2.2.&nbsp;", L"", L"1.1.&nbsp;"}));
}

TEST_F(ClauseNumberingTest, RomanNumeralsAndLettersRunOut) {
    // Entry i holds number i + 1. The Roman styles stop at 30: the 31st and 32nd blocks repeat
    // XXX, and the counter itself stays at 30 rather than running past the numerals.
    std::vector<WORD> romans(32, 5);
    const std::vector<CString> numbers = Numbers(romans);
    EXPECT_EQ(numbers[3], CString(L"IV.&nbsp;"));
    EXPECT_EQ(numbers[8], CString(L"IX.&nbsp;"));
    EXPECT_EQ(numbers[13], CString(L"XIV.&nbsp;"));
    EXPECT_EQ(numbers[18], CString(L"XIX.&nbsp;"));
    EXPECT_EQ(numbers[23], CString(L"XXIV.&nbsp;"));
    EXPECT_EQ(numbers[28], CString(L"XXIX.&nbsp;"));
    EXPECT_EQ(numbers[29], CString(L"XXX.&nbsp;"));
    EXPECT_EQ(numbers[31], CString(L"XXX.&nbsp;"));
    EXPECT_EQ(m_doc.m_build.m_nCountChapter, 30);
    for (int i = 1; i <= 30; ++i) EXPECT_FALSE(g_astrRomanNumerals[i].IsEmpty()) << i;

    // Capital letters count on the same chapter counter, which the Roman run left at 30. Unlike
    // the numerals they do not stop at their end: without Ё there are 32 capitals, so the 33rd
    // block goes on to the small а, the character after Я in Unicode.
    m_doc.m_build.m_nCountChapter = 0;
    const std::vector<CString> capitals = Numbers(std::vector<WORD>(33, 9));
    EXPECT_EQ(capitals[5], CString(L"Е.&nbsp;"));
    EXPECT_EQ(capitals[6], CString(L"Ж.&nbsp;")) << "no Ё among the letters";
    EXPECT_EQ(capitals[31], CString(L"Я.&nbsp;"));
    EXPECT_EQ(capitals[32], CString(L"а.&nbsp;"));
}

TEST_F(ClauseNumberingTest, EnglishWordStyles) {
    // Codes 14 and 16 share one counter, so Three follows Second. Code 15 does not continue that
    // count and starts at FIRST.
    EXPECT_EQ(Numbers({14, 14, 16, 15, 15}),
              WithSpace({L"First", L"Second", L"Three", L"FIRST", L"SECOND"}));
}

TEST_F(ClauseNumberingTest, ClauseNumberQuotesTheNextNumberWithoutCounting) {
    const struct {
        WORD code;
        const wchar_t* number;
    } cases[] = {
        {0, L""},      {13, L"&bull;&nbsp;"}, {18, L"&bull;&nbsp;"}, {50, L""},  {1, L"3."},    {101, L"1."},
        {2, L"2.4."},  {3, L"2.3.1."},        {4, L"6)"},             {5, L"V."}, {6, L"XXX."}, {7, L"XXX)"},
        {8, L"(XXX)"}, {9, L"Д."},            {10, L"е."},            {11, L"е)"}, {12, L"(е)"}, {1003, L"2.3.1."},
        {17, L"FIVE"}, {106, L"I."},          {104, L"1)"},
    };
    // The quoted number is one past the counter: level 1 at 2 gives 3., level 2 at 3 gives 2.4.,
    // the item at 5 gives 6) or е. The sub-item at 30 is at the end of the numerals and stays XXX.
    // Code 101 is quoted before code 2, whose 2.4. also shows that quoting a restart clears
    // nothing.
    m_doc.m_build.m_nCountChapter = 4;
    m_doc.m_build.m_nCountLevel1 = 2;
    m_doc.m_build.m_nCountLevel2 = 3;
    m_doc.m_build.m_nCountLevel3 = 0;
    m_doc.m_build.m_nCountItem = 5;
    m_doc.m_build.m_nCountSubItem = 30;
    for (const auto& c : cases) EXPECT_EQ(GetClauseNumber(m_doc, c.code), CString(c.number)) << c.code;
    EXPECT_EQ(m_doc.m_build.m_nCountChapter, 4);
    EXPECT_EQ(m_doc.m_build.m_nCountLevel1, 2);
    EXPECT_EQ(m_doc.m_build.m_nCountItem, 5);
    EXPECT_EQ(m_doc.m_build.m_nCountSubItem, 30);
}

TEST_F(ClauseNumberingTest, ClauseNumberWithEmptyLevelsAndTheBlockAgree) {
    CDocumentRenderer renderer(m_doc);
    // The quote comes first on purpose: had it counted, the block rendered next would be 1.1.2.
    EXPECT_EQ(GetClauseNumber(m_doc, 3), CString(L"1.1.1."));
    EXPECT_EQ(renderer.GetNumberedParagraphHtml(3, 0, -1, 0), CString(L"1.1.1.&nbsp;"));

    m_doc.m_build.m_nCountLevel1 = 4;
    EXPECT_EQ(GetClauseNumber(m_doc, 1), CString(L"5."));
    EXPECT_EQ(GetClauseNumber(m_doc, 0), CString());
}

TEST_F(ClauseNumberingTest, BuiltinQuotesTheBlocksOwnNumber) {
    m_doc.m_build.m_nRenderItemType = 2;
    CPar* paragraph = m_doc.m_body.m_shellText.GetRaz(0)->GetPar(0);
    paragraph->m_header.m_nType = 1;
    AddClause(paragraph, L"Пункт {НОМЕРПУНКТА} договора", 3);
    const CString html = Screen();
    // The number in front of the clause and the one quoted inside its text must match. A quote of
    // the next number taken after the clause was counted would read 1.1.2.
    EXPECT_NE(html.Find(L"1.1.1.&nbsp;Пункт 1.1.1. договора"), -1);
}

TEST_F(ClauseNumberingTest, NumberCellOnALeftAlignedBlock) {
    const CString font = L"<font face='Times New Roman'><font style='font-size: 12.0pt;'>";
    // Adding 1000 to a code puts the number in a cell of its own, 3mm wide when there is no
    // first-line indent. That cell closes its font tags, while the text cell leaves them open for
    // the block's text that follows.
    const CString expected =
        L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% style='font-family:Times New "
        L"Roman;margin-top:0.000000mm;'><TR><TD STYLE='text-align:right;vertical-align:top;width:3mm;'>" +
        font + L"1.&nbsp;</font></font></TD><TD STYLE='vertical-align:top; cursor:default; text-align:left;'>" + font;
    EXPECT_EQ(Numbers({1001})[0], expected);

    m_block->m_dParam2 = 10.7;  // the first-line indent, cut to whole millimetres
    m_block->m_nParam6 = 5;
    m_block->m_nParam4 = 3;
    m_block->m_nParam3 = 1;
    const CString bold = font + L"<b>";
    // The left indent becomes an empty column and the first-line indent the width of the number
    // cell. Row table measures are scaled by 1.001, so 5 gives 5.005, and 10.7 is cut to 10 and
    // gives 10.010.
    EXPECT_EQ(Numbers({1001})[0],
              L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% style='font-family:Times New "
              L"Roman;margin-top:0.000000mm;'><TR><TD STYLE='width:5.005000mm;'>&nbsp;</TD><TD "
              L"STYLE='text-align:right;vertical-align:top;width:10.010000mm;'>" +
                  bold + L"2.&nbsp;</b></font></font></TD><TD STYLE='vertical-align:top; cursor:default; "
                         L"text-align:justify;'>" +
                  bold);
}

// The row style of a block alone, with a number cell or without: the
// opening its numbered paragraph writes.
TEST_F(ClauseNumberingTest, RowStylesOfABlock) {
    CDocumentRenderer renderer(m_doc);
    // Both calls are handed the number as text and count nothing, so the numbered paragraph
    // rendered at the end of the test still gets 1.
    const CString withCell = renderer.GetNumberedRowStyle(0, L"1.&nbsp;", 0, -1);
    const CString without = renderer.GetRowStyle(0, L"1.&nbsp;", 0, -1);
    const CString font = L"<font face='Times New Roman'><font style='font-size: 12.0pt;'>";
    const CString row = L"style='font-family:Times New Roman;margin-top:0.000000mm;'><TR>";
    const CString text = L"<TD STYLE='vertical-align:top; cursor:default; text-align:left;'>" + font;
    EXPECT_EQ(withCell, row + L"<TD STYLE='text-align:right;vertical-align:top;width:3mm;'>" + font +
                            L"1.&nbsp;</font></font></TD>" + text);
    // Without a number cell the indent column is written even at zero width, and the number goes
    // inside the text cell, after the font tags.
    EXPECT_EQ(without, row + L"<TD STYLE='width:0.000000mm;'>&nbsp;</TD>" + text + L"1.&nbsp;");
    EXPECT_EQ(Numbers({1001})[0], L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% " + withCell);
}

TEST_F(ClauseNumberingTest, RowTableOfAnIndentedBlock) {
    m_block->m_nParam6 = 10;      // left indent
    m_block->m_nParam4 = 3;       // justified
    m_block->m_nState = 5;        // line height
    m_block->m_nParam5 = 4;       // top margin
    m_block->m_dParam2 = 7.6;     // first-line indent
    // The line height is given in millimetres and written in inches: 5 / 25.4 = 0.196850. With no
    // number cell to widen, the first-line indent becomes a span before the text, 7.6 being cut to
    // 7 and scaled to 7.007.
    EXPECT_EQ(Numbers({1})[0],
              CString(L"<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% style='font-family:Times New "
                      L"Roman;line-height:0.196850in;margin-top:4.004000mm;'><TR><TD "
                      L"STYLE='width:10.010000mm;'>&nbsp;</TD><TD STYLE='vertical-align:top; cursor:default; "
                      L"text-align:justify;'><SPAN style='text-indent:7.007000mm'>&nbsp;</SPAN><font face='Times New "
                      L"Roman'><font style='font-size: 12.0pt;'>1.&nbsp;"));
}

// A damaged file may hold a first-line indent that is no measure: the block
// is laid out without one.
TEST_F(ClauseNumberingTest, DamagedFirstLineIndentIsNone) {
    // A left indent is needed here so that code 1 gets a row table at all; its column must survive
    // when the first-line indent is dropped.
    m_block->m_nParam6 = 10;
    // None of these values fits an int, and converting such a double to one is undefined in C++,
    // so they have to be ruled out before the indent is cut to whole millimetres.
    for (const double indent : {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()}) {
        m_block->m_dParam2 = indent;
        const CString number = Numbers({1})[0];
        EXPECT_EQ(number.Find(L"text-indent"), -1) << indent;
        EXPECT_NE(number.Find(L"STYLE='width:10.010000mm;'"), -1) << indent;
    }
}

struct LayoutCase {
    WORD code;
    WORD alignment;
    WORD leftIndent;
    bool rowTable;
    bool numberCell;
};

// A row table needs left or justified alignment, and then either a left indent or a number cell. A
// number cell needs 1000 added to a style other than 0, even one that writes no number, such as
// 50.
TEST_F(ClauseNumberingTest, WhenABlockGetsARowTable) {
    const LayoutCase cases[] = {
        {1, 1, 10, false, false},    // centred: plain number
        {1, 2, 10, false, false},    // right-aligned: plain number
        {1, 0, 10, true, false},     {1, 3, 10, true, false}, {1, 0, 0, false, false},
        {1001, 0, 0, true, true},    {1001, 3, 0, true, true}, {1001, 1, 0, false, false},
        {1000, 0, 5, true, false},   // number cell without a number: indent column only
        {1000, 0, 0, false, false},  {1000, 2, 5, false, false},
        {1050, 0, 0, true, true},    // any style but 0 gets the number cell
    };
    // The counters run on from case to case, which does no harm because only the layout is
    // checked, not the number.
    for (const LayoutCase& c : cases) {
        m_block->m_nParam4 = c.alignment;
        m_block->m_nParam6 = c.leftIndent;
        const CString number = Numbers({c.code})[0];
        EXPECT_EQ(number.Left(6) == L"<TABLE", c.rowTable) << c.code << " " << c.alignment << " " << c.leftIndent;
        // The number cell is recognised by its right-aligned style followed by a width, which
        // neither the indent column nor the text cell has.
        EXPECT_EQ(number.Find(L"text-align:right;vertical-align:top;width:") >= 0, c.numberCell) << c.code;
    }
}

} // namespace
