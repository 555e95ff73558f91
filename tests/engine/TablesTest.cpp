/*
 * Expands table, row and cell commands and compares the resulting HTML with literals, either whole
 * or by searching for a fragment. The commands share one piece of state, the table state inside
 * the document's build: a cell stores the closing tags it owes, and the next row or cell writes
 * them first. The order of Expand calls within a test therefore matters, and a test that needs a
 * clean start resets that state. The tests of kept blocks use the expansion of the same text as
 * the reference, and reset before each of the two runs so that both start equal.
 */
#include "ExpanderTestSupport.h"
#include "../TextCases.h"

#include "engine/ExpansionPlan.h"
#include "engine/Tables.h"

#include <vector>

namespace {

// The two font tags a cell opens after its TD tag under the fixture's face and size. Both stay
// open, which is why the next cell or row begins with two closing font tags. Tests that change the
// face or size cannot use this constant.
const CString kCellFonts = L"<font face='Times New Roman'><font style='font-size:12.0pt;'>";

class Tables : public ExpanderFixture {
protected:
    void SetUp() override { SetFont(m_doc); }
    // Static and given the document, so that a test can put the same font on a second document.
    // Weight 400 and style normal open no bold or italic tags, and the line height 0.2 comes out
    // as 0.2in in the table's style.
    static void SetFont(CKveldDoc& doc) {
        doc.m_build.m_strFontFace = L"Times New Roman";
        doc.m_build.m_strFontSize = L"12.0";
        doc.m_build.m_strFontWeight = L"400";
        doc.m_build.m_strFontStyle = L"normal";
        doc.m_build.m_strLineHeight = L"0.2";
    }
};

// Starts from an empty string, so the result holds the digits alone; adding ".0" to the digits of
// 12 gives the size "12.0" in the form the build state uses.
CString DigitsOf(int n) {
    CString digits;
    AppendInteger(digits, n);
    return digits;
}


// The first parameter is the width and the second the padding; left out, they become 100% and 4.
// In the third case 50 and 6 are used and the 9 leaves no trace. The comparison is exact, so the
// double blank after a default width counts too.
TEST_F(Tables, TableOpeningWithItsParameters) {
    const TextCase cases[] = {
        {L"{ТАБЛИЦА:}",
         L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4  STYLE='line-height:0.2in;font-family:Times New Roman;'>"},
        {L"{TABLE:80%,2}",
         L"<TABLE WIDTH=80% CELLSPACING=0 CELLPADDING=2 STYLE='line-height:0.2in;font-family:Times New Roman;'>"},
        {L"{ФИКСИРОВАННАЯ ТАБЛИЦА:50%,6,9}",
         L"<TABLE WIDTH=50% CELLSPACING=0 CELLPADDING=6 STYLE='line-height:0.2in;font-family:Times New "
         L"Roman;table-layout:fixed;'>"},
        {L"{LIGHTGREY FIXED TABLE:}",
         L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4  BGCOLOR=LIGHTGREY STYLE='line-height:0.2in;font-family:Times "
         L"New Roman;table-layout:fixed;'>"},
    };
    ExpectExpansions(cases);

    // A line height of "0" drops the declaration from the style altogether instead of writing a
    // zero height.
    m_doc.m_build.m_strLineHeight = L"0";
    EXPECT_EQ(Expand(L"{ТАБЛИЦА:}"),
              CString(L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4  STYLE='font-family:Times New Roman;'>"));
}

// The table command's name read in every shape: a colour before the colon
// (with the table word anywhere in it), the width, the padding and what
// follows them, and the fixed-layout word anywhere.
TEST_F(Tables, TableNamesOfEveryShape) {
    // The first colon parts the colour from the parameters, so GREEN:TABLE:5 keeps TABLE:5 as its
    // width. In the mixed name, taking out TABLE joins the halves of ТАБЛИЦА, which goes as well,
    // and " BLUE" is left with its blank. Blanks are not trimmed: for "FIXED: ," the width is a
    // single blank, which counts as given and so does not become 100%.
    const struct {
        const wchar_t* name;
        const wchar_t* opening; // up to the style
        // Chooses which of the two style endings the loop adds to the opening.
        bool fixed;
    } cases[] = {
        {L"ТАБЛИЦА", L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4 ", false},
        {L"ТАБЛИЦА:", L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4 ", false},
        {L"RED ТАБЛИЦА:50%", L"<TABLE WIDTH=50% CELLSPACING=0 CELLPADDING=4  BGCOLOR=RED ", false},
        {L"ТАБЛИЦА:,7", L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=7", false},
        {L"ТАБЛИЦА:30%,,9", L"<TABLE WIDTH=30% CELLSPACING=0 CELLPADDING=4 ", false},
        {L"ТАБЛИЦА:1,2,3,4", L"<TABLE WIDTH=1 CELLSPACING=0 CELLPADDING=2", false},
        {L"ТАБЛTABLEИЦА BLUE:", L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4  BGCOLOR= BLUE", false},
        {L"TABLE:FIXED 40%", L"<TABLE WIDTH= 40% CELLSPACING=0 CELLPADDING=4 ", true},
        {L"ФИКСИРОВАННАЯ:ФИКСИРОВАННАЯ", L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4 ", true},
        {L"FIXEDTABLE:", L"<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4 ", true},
        {L"FIXED: ,", L"<TABLE WIDTH=  CELLSPACING=0 CELLPADDING=4 ", true},
        {L"ТАБЛИЦА: 20% , 3 ", L"<TABLE WIDTH= 20%  CELLSPACING=0 CELLPADDING= 3 ", false},
        {L"ТАБЛИЦА::", L"<TABLE WIDTH=: CELLSPACING=0 CELLPADDING=4 ", false},
        {L"GREEN:TABLE:5", L"<TABLE WIDTH=TABLE:5 CELLSPACING=0 CELLPADDING=4  BGCOLOR=GREEN", false},
    };
    for (const auto& c : cases) {
        // MakeTable gets a command with only its name set, so these names are tested without
        // passing through Parse.
        CMyCommand cmd;
        cmd.m_strName = c.name;
        // Line height and face stay the same throughout, so the fixed layout is all that varies in
        // the style. Its leading blank follows the one some openings already end with.
        const CString style = c.fixed ? L" STYLE='line-height:0.2in;font-family:Times New Roman;table-layout:fixed;'>"
                                      : L" STYLE='line-height:0.2in;font-family:Times New Roman;'>";
        EXPECT_EQ(CParser(&m_doc).MakeTable(cmd), c.opening + style) << c.name;
    }
}

// The first row after a table opens owes nothing and is a bare TR. The bold cell then leaves bold,
// two fonts and its TD open, so the next row closes them from the inside out, then the old TR,
// before opening its own.
TEST_F(Tables, RowsCloseWhatTheRowBeforeLeftOpen) {
    Expand(L"{ТАБЛИЦА:}");
    EXPECT_EQ(Expand(L"{СТРОКА:}"), CString(L"<TR>"));
    Expand(L"{ЯЧЕЙКА:ЖИР:}");
    EXPECT_EQ(Expand(L"{СТРОКА:30}"), CString(L"</b></font></font></TD></TR><TR STYLE='height:30px;'>"));
    EXPECT_EQ(m_doc.m_build.m_tableState.m_nTableRow, 2);
    // The cell count starts again with each row; the bold cell belonged to the row before.
    EXPECT_EQ(m_doc.m_build.m_tableState.m_nTableCell, 0);
    // The end of the table owes nothing and counts nothing.
    Expand(L"{ЯЧЕЙКА:}");
    EXPECT_EQ(Expand(L"{КОНЕЦТАБЛИЦЫ}"), CString(L"</TD></TR></TABLE><font style='font-size:12.0pt;'>"));
    // The end command leaves the table state as it was, so a row after it still begins with the
    // closing tags of the last cell.
    EXPECT_EQ(Expand(L"{ROW:}"), CString(L"</font></font></TD></TR><TR>"));
}

// A row's height is all that follows the first colon, without its blanks.
TEST_F(Tables, RowHeights) {
    // A value of nothing but blanks counts as empty and gives a plain TR. Blanks inside go too, so
    // " 1 0 :2" becomes "10:2" with its second colon kept, while a tab is not taken for a blank
    // and stays.
    const struct {
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {L"{СТРОКА:}", L"<TR>"},
        {L"{СТРОКА:   }", L"<TR>"},
        {L"{СТРОКА:2 5}", L"<TR STYLE='height:25px;'>"},
        {L"{СТРОКА: 1 0 :2}", L"<TR STYLE='height:10:2px;'>"},
        {L"{СТРОКА:\t5}", L"<TR STYLE='height:\t5px;'>"},
        {L"{ROW:7}", L"<TR STYLE='height:7px;'>"},
    };
    for (const auto& c : cases) {
        // Opening a table starts the row state afresh. Without it, from the second case on, the
        // output would begin with the closing tags of the row before.
        Expand(L"{ТАБЛИЦА:}");
        EXPECT_EQ(Expand(c.text), CString(c.expected)) << CString(c.text).str().size();
    }
}

TEST_F(Tables, CellsWithParametersAndWords) {
    Expand(L"{ТАБЛИЦА:}{СТРОКА:}");
    // The words come first, then the numbers: top, left, bottom and right border, then width. Here
    // 1,0,1,,50% gives a top and a bottom border and a width, since a border of zero or nothing is
    // left out. The bold word both sets weight 700 in the style and opens a bold tag.
    EXPECT_EQ(Expand(L"{ЯЧЕЙКА:ЖИР:ЦЕНТР:1,0,1,,50%}"),
              L"<TD  STYLE='width:50%;border-top:1px solid black;border-bottom:1px solid black;font-size:12.0pt;"
              L"font-weight:700;font-style:normal;text-align:center;'>" +
                  kCellFonts + L"<b>");
    // The second cell starts with what the first still owes.
    EXPECT_EQ(Expand(L"{ЯЧЕЙКА:}"), L"</b></font></font></TD><TD  STYLE='font-size:12.0pt;font-weight:400;"
                                    L"font-style:normal;'>" +
                                        kCellFonts);
    // After the width come the spans, told apart by sign: -2 is a ROWSPAN of 2 and 3 a COLSPAN of
    // 3.
    EXPECT_EQ(Expand(L"{ЯЧЕЙКА:1,2,3,4,,-2,3}"),
              L"</font></font></TD><TD ROWSPAN=2 COLSPAN=3 STYLE='border-top:1px solid black;border-left:2px solid "
              L"black;border-bottom:3px solid black;border-right:4px solid black;font-size:12.0pt;font-weight:400;"
              L"font-style:normal;'>" +
                  kCellFonts);
    // With no sign the sixth value is a COLSPAN, so a column span needs no row span before it.
    EXPECT_EQ(Expand(L"{ЯЧЕЙКА:,,,,,2}"), L"</font></font></TD><TD COLSPAN=2 STYLE='font-size:12.0pt;font-weight:400;"
                                          L"font-style:normal;'>" +
                                              kCellFonts);
    EXPECT_EQ(m_doc.m_build.m_tableState.m_nTableCell, 4);
}

// The size words are steps from the block's 12 points, from XX-SMALL at 12 - 3 = 9 to XX-LARGE at
// 12 + 3 = 15. Steps add up: X-LARGE with ШРИФТ-1 is 12 + 2 - 1 = 13. When right and centre are
// both named, right wins.
TEST_F(Tables, CellWordsForSizeWeightStyleAndAlignment) {
    const TextCase cases[] = {
        {L"{ЯЧЕЙКА:XX-SMALL:}", L"font-size:9.0pt;"},
        {L"{ЯЧЕЙКА:X-SMALL:}", L"font-size:10.0pt;"},
        {L"{ЯЧЕЙКА:SMALL:}", L"font-size:11.0pt;"},
        {L"{ЯЧЕЙКА:LARGE:}", L"font-size:13.0pt;"},
        {L"{ЯЧЕЙКА:X-LARGE:}", L"font-size:14.0pt;"},
        {L"{ЯЧЕЙКА:XX-LARGE:}", L"font-size:15.0pt;"},
        {L"{ЯЧЕЙКА:ШРИФТ-5:}", L"font-size:7.0pt;"},
        {L"{ЯЧЕЙКА:ШРИФТ+3:}", L"font-size:15.0pt;"},
        {L"{ЯЧЕЙКА:X-LARGE:ШРИФТ-1:}", L"font-size:13.0pt;"},
        {L"{CELL:BOLD:}", L"font-weight:700;"},
        {L"{CELL:ITALIC:}", L"font-style:italic;"},
        {L"{ЯЧЕЙКА:КУРСИВ:}", L"font-style:italic;"},
        {L"{ЯЧЕЙКА:ПРАВ:}", L"text-align:right;"},
        {L"{CELL:RIGHT:}", L"text-align:right;"},
        {L"{ЯЧЕЙКА:ПРАВ:ЦЕНТР:}", L"text-align:right;"},
        {L"{CELL:CENTER:}", L"text-align:center;"},
        {L"{ЯЧЕЙКА:ШИРИНА:}", L"text-align:justify;"},
        {L"{CELL:JUSTIFY:}", L"text-align:justify;"},
        {L"{ЯЧЕЙКА:ВЕРХ:}", L"vertical-align:top;"},
        {L"{CELL:TOP:}", L"vertical-align:top;"},
        {L"{ЯЧЕЙКА:НИЗ:}", L"vertical-align:bottom;"},
        {L"{CELL:BOTTOM:}", L"vertical-align:bottom;"},
    };
    for (const TextCase& c : cases) {
        // Each case is expanded as the first cell of a fresh table state, with nothing owed by the
        // case before.
        m_doc.m_build.m_tableState.Reset();
        const CString html = Expand(c.text);
        // Find gives -1 when the text is absent, so zero or more means it is somewhere in the
        // cell.
        EXPECT_GE(html.Find(c.expected), 0) << c.text << " -> " << html.GetString();
    }
    m_doc.m_build.m_tableState.Reset();
    // The case above shows that right is written; this one shows that centre is not written beside
    // it.
    EXPECT_LT(Expand(L"{ЯЧЕЙКА:ПРАВ:ЦЕНТР:}").Find(L"center"), 0);
}

// A table in a block of the document, whose cells are read once and kept
// with the block, comes out as the expansion of its text does, at the first
// build and the next, in a block font with weight and slant too.
TEST_F(Tables, CellsOfAKeptBlockAsOfTheirText) {
    // Mixes words parted by blanks and by colons, borders, both spans, combined size steps and a
    // bare cell, over two rows, so that each cell also has to close the one before it correctly.
    const CString text = L"{ТАБЛИЦА:100%,3}{СТРОКА:}{ЯЧЕЙКА:ЖИР ЦЕНТР:1,1,1,1,50%}а{ЯЧЕЙКА:ПРАВ:0,0,1,1,,-2,3}б"
                         L"{ЯЧЕЙКА:X-LARGE:ШРИФТ-1:}в{СТРОКА:}{ЯЧЕЙКА:КУРСИВ НИЗ:0,1,1,1,,3}г{ЯЧЕЙКА:}д{КОНЕЦТАБЛИЦЫ}";
    CPun block;
    block.m_strValue = text;
    // The block outlives the rounds, so the second and third find cells already read under another
    // font. Going back to the plain font shows that nothing of the heavy one sticks to them.
    for (const bool heavy : {false, true, false}) {
        m_doc.m_build.m_strFontWeight = heavy ? L"700" : L"400";
        m_doc.m_build.m_strFontStyle = heavy ? L"italic" : L"normal";
        m_doc.m_build.m_tableState.Reset();
        const CString expected = Expand(text);
        // The reference expansion has left a state of its own. Without this second reset the block
        // would begin with closing tags that the reference did not have.
        m_doc.m_build.m_tableState.Reset();
        CParser parser(&m_doc);
        CString out;
        ExpandBlockInto(parser, block, out);
        EXPECT_EQ(out, expected) << heavy;
        // Equality alone would hold if both ways lost the spans, so one cell is checked against a
        // literal. Its borders 0,0,1,1 make the bottom one the first to be written.
        EXPECT_GE(expected.Find(L"<TD ROWSPAN=2 COLSPAN=3 STYLE='border-bottom:1px solid black;"), 0) << expected.GetString();
    }
}

// The cells of a kept block follow the block font from one build of the
// document to the next: a font met before, a new one, and more fonts than
// the process remembers, in turn and back again.
TEST_F(Tables, CellsOfAKeptBlockFollowTheFontFromBuildToBuild) {
    const CString text = L"{ТАБЛИЦА:}{СТРОКА:}{ЯЧЕЙКА:ЖИР:}а{ЯЧЕЙКА:X-SMALL:1,,,,50%}б{СТРОКА:}{ЯЧЕЙКА:КУРСИВ:}в";
    CPun block;
    block.m_strValue = text;
    struct Font {
        const wchar_t *face, *weight, *style;
        int size;
    };
    // The fourth font repeats the first, after the weight, face and style have changed in between.
    std::vector<Font> fonts = {{L"Arial", L"400", L"normal", 12}, {L"Arial", L"700", L"normal", 12},
                               {L"Verdana", L"400", L"italic", 12}, {L"Arial", L"400", L"normal", 12}};
    // Size 12 comes round again here, as a font already met above.
    for (int size = 1; size <= 70; ++size) fonts.push_back({L"Arial", L"400", L"normal", size});
    fonts.insert(fonts.end(), fonts.begin(), fonts.end());
    for (const Font& font : fonts) {
        // A whole new build state also clears the font and line height, so SetFont has to run
        // again before this round's font is laid over it.
        m_doc.m_build = CBuildState();
        SetFont(m_doc);
        m_doc.m_build.m_strFontFace = font.face;
        m_doc.m_build.m_strFontSize = DigitsOf(font.size) + L".0";
        m_doc.m_build.m_strFontWeight = font.weight;
        m_doc.m_build.m_strFontStyle = font.style;
        const CString expected = Expand(text);
        m_doc.m_build.m_tableState.Reset();
        CParser parser(&m_doc);
        CString out;
        ExpandBlockInto(parser, block, out);
        EXPECT_EQ(out, expected) << font.face << " " << font.size;
        // Both ways could agree on a stale font, so this round's face and size are looked for as
        // well. The first cell has no size word, so its font tag shows the block's own size.
        EXPECT_GE(out.Find(L"<font face='" + CString(font.face) + L"'><font style='font-size:" + DigitsOf(font.size)), 0)
            << out.GetString();
    }
}

// What a cell writes for the block font is made again as soon as the font
// changes, within one table.
TEST_F(Tables, CellsFollowTheBlockFontAsItChanges) {
    struct Font {
        const wchar_t *face, *size, *weight, *style, *expected;
    };
    // The second, third and fourth fonts each change one thing: size, weight, then style. The
    // fifth changes face, weight and style while keeping the size, and the last returns to the
    // first. Weight 700 shows up as a bold tag and italic as an italic tag, besides their
    // declarations.
    const Font fonts[] = {
        {L"Arial", L"12.0", L"400", L"normal",
         L"font-size:12.0pt;font-weight:400;font-style:normal;'><font face='Arial'><font style='font-size:12.0pt;'>"},
        {L"Arial", L"14.0", L"400", L"normal", L"font-size:14.0pt;font-weight:400;font-style:normal;'><font face='Arial'>"},
        {L"Arial", L"14.0", L"700", L"normal", L"font-weight:700;font-style:normal;'><font face='Arial'><font "
                                               L"style='font-size:14.0pt;'><b>"},
        {L"Arial", L"14.0", L"700", L"italic", L"font-weight:700;font-style:italic;'><font face='Arial'><font "
                                               L"style='font-size:14.0pt;'><b><i>"},
        {L"Verdana", L"14.0", L"400", L"oblique", L"font-style:oblique;'><font face='Verdana'><font style='font-size:14.0pt;'>"},
        {L"Arial", L"12.0", L"400", L"normal",
         L"font-size:12.0pt;font-weight:400;font-style:normal;'><font face='Arial'><font style='font-size:12.0pt;'>"},
    };
    // Opened once for all the fonts and never reset, so each later cell starts with the closing
    // tags of the one before. That is why the loop searches for a fragment instead of comparing
    // the whole.
    Expand(L"{ТАБЛИЦА:}{СТРОКА:}");
    for (const Font& font : fonts) {
        m_doc.m_build.m_strFontFace = font.face;
        m_doc.m_build.m_strFontSize = font.size;
        m_doc.m_build.m_strFontWeight = font.weight;
        m_doc.m_build.m_strFontStyle = font.style;
        const CString html = Expand(L"{ЯЧЕЙКА:}");
        EXPECT_GE(html.Find(font.expected), 0) << html.GetString();
    }
}

// The markers every top-level value resolves are resolved in a cell of a
// kept block too, whether they come with the block font or the command.
TEST_F(Tables, MarkersInACellOfAKeptBlock) {
    // A marker leaves nothing behind: 5&ASSIGN;0% has to come out as a width of 50%.
    const TextCase cases[] = {
        {L"{ЯЧЕЙКА:}", L"<font face='Times New Roman'>"},
        {L"{ЯЧЕЙКА:,,,,5&ASSIGN;0%}", L"STYLE='width:50%;"},
        {L"{ЯЧЕЙКА:ЦЕНТР:1,,,,50%}", L"<font face='Times New Roman'>"},
        // Cells of both kinds in turn, the first with a marker of its own.
        {L"{ЯЧЕЙКА:,,,,5&ASSIGN;0%}а{ЯЧЕЙКА:}б{ЯЧЕЙКА:ЖИР:}в{ЯЧЕЙКА:,,,,5&ASSIGN;0%}г{ЯЧЕЙКА:}д",
         L"<font face='Times New Roman'><font style='font-size:12.0pt;'><b>в"},
    };
    // The second and third faces hold a marker inside the name, and all three must come out as
    // plain Times New Roman, so the expected texts serve for each of them.
    for (const wchar_t* face : {L"Times New Roman", L"Times\u00B6 New Roman", L"Times New&ASSIGN; Roman"}) {
        m_doc.m_build.m_strFontFace = face;
        for (const TextCase& c : cases) {
            m_doc.m_build.m_tableState.Reset();
            const CString expected = Expand(c.text);
            m_doc.m_build.m_tableState.Reset();
            CPun block;
            block.m_strValue = c.text;
            CParser parser(&m_doc);
            CString out;
            ExpandBlockInto(parser, block, out);
            EXPECT_EQ(out, expected) << c.text;
            // Guards against both ways leaving the marker in, which the comparison above would let
            // through.
            EXPECT_GE(out.Find(c.expected), 0) << out.GetString();
        }
    }
}

// Without a document the cells of a kept block still come out as the
// expansion of their text does: there is no table state to keep the block
// font's texts in.
TEST(TablesWithoutDocument, CellsOfABlockAsOfTheirText) {
    for (const wchar_t* text : {L"{ЯЧЕЙКА:}", L"{ЯЧЕЙКА:ЖИР:}а{ЯЧЕЙКА:КУРСИВ:1,,,,50%}б", L"{СТРОКА:}{ЯЧЕЙКА:ПРАВ:}"}) {
        CPun block;
        block.m_strValue = text;
        // The block is kept over both builds, so the second meets cells that the first has already
        // read.
        for (int build = 0; build < 2; ++build) {
            CString out;
            CParser parser(nullptr);
            ExpandBlockInto(parser, block, out);
            EXPECT_EQ(out, CParser(nullptr).Parse(text)) << text << " " << build;
        }
    }
}

// The tags follow from the block font itself. The bold word on top of weight 700 adds no second
// bold tag.
TEST_F(Tables, BlockWeightAndStyleOweTheirTags) {
    m_doc.m_build.m_strFontWeight = L"700";
    m_doc.m_build.m_strFontStyle = L"italic";
    const CString html = Expand(L"{ЯЧЕЙКА:ЖИР:}");
    EXPECT_EQ(html, L"<TD  STYLE='font-size:12.0pt;font-weight:700;font-style:italic;'>" + kCellFonts + L"<b><i>");
    // The owed tags stand in reverse order of opening. The TD is not among them; the row or cell
    // that follows adds its closing tag.
    EXPECT_EQ(m_doc.m_build.m_tableState.m_strCellClose, CString(L"</i></b></font></font>"));
}

TEST_F(Tables, CatalogueHeadingAndLinkRows) {
    Expand(L"{ТАБЛИЦА:}");
    EXPECT_EQ(Expand(L"{ЗАГОЛОВОК СТРОКА:Договоры}"),
              CString(L"<TR><TD style='border-left:solid 3px white;border-right:solid 3px white;border-bottom:solid 1px "
                      L"#0070C0;font-family:Arial;font-size:6px;'>&nbsp;</TD></TR><TR><TD "
                      L"style='padding:12px;padding-top:10px;padding-left:16px;border:white solid 3px;border-top:white "
                      L"solid 1px; background-color:#0070C0;font-family:Times New "
                      L"Roman;font-weight:400;font-size:12.0pt;color:white; '>Договоры</TD>"));
    // The heading writes two TR tags, a narrow spacer and the heading itself, but counts as one
    // row.
    EXPECT_EQ(m_doc.m_build.m_tableState.m_nTableRow, 1);
    // The whole path goes into the script call, with the backslash as &slash; and the blank as
    // &space;, while the cell shows only what follows the backslash.
    EXPECT_EQ(Expand(L"{ССЫЛКА СТРОКА:Договоры\\Купля продажа}"),
              CString(L"</TD></TR><TR><TD style='padding:10px;padding-bottom:14px;padding-left:16px;border:white solid "
                      L"3px; background-color:#E0E0F0;font-family:Times New Roman;font-size:12.0pt;' "
                      L"onmouseover={style.background='blue';style.color='white';}  "
                      L"onmouseout={style.background='#E0E0F0';style.color='black';} "
                      L"onclick=window.external.OnOpenTemplateFile('Договоры&slash;Купля&space;продажа');>Купля "
                      L"продажа</TD>"));
    // No backslash: an empty label, the path still opens.
    const CString bare = Expand(L"{ССЫЛКА СТРОКА:Библиотека}");
    EXPECT_GE(bare.Find(L"OnOpenTemplateFile('Библиотека');></TD>"), 0) << bare.GetString();
    // The heading and the two link rows count one each.
    EXPECT_EQ(m_doc.m_build.m_tableState.m_nTableRow, 3);
}

// The name cannot end the script's string nor the unquoted attribute; the
// bridge still finds "&slash;" and "&space;" after the script has read it.
TEST_F(Tables, LinkNamesAreEscapedForTheScript) {
    // Besides the two named marks, characters that could end the string or the attribute become a
    // backslash, u and four hex digits, as the tab becomes 0009. The ampersand and semicolon are
    // escaped too, so a name containing &amp; cannot be mistaken for one of the marks. U+2028 is
    // included because older script engines take it as a line end inside a string.
    const TextCase cases[] = {
        {L"Договоры\\Купля-продажа (2).", L"Договоры&slash;Купля-продажа&space;(2)."},
        {L"O'Brien", L"O\\u0027Brien"},
        {L"a>b<c", L"a\\u003Eb\\u003Cc"},
        {L"a&amp;b", L"a\\u0026amp\\u003Bb"},
        {L"tab\there", L"tab\\u0009here"},
        {L"x=y`z\"", L"x\\u003Dy\\u0060z\\u0022"},
        {L"a\u2028b", L"a\\u2028b"},
    };
    ExpectEach(cases, EscapeLinkPath);

    const CString html = Expand(L"{ССЫЛКА СТРОКА:Папка\\O'Brien>x}");
    EXPECT_GE(html.Find(L"OnOpenTemplateFile('Папка&slash;O\\u0027Brien\\u003Ex');>O&#39;Brien&gt;x</TD>"), 0)
        << html.GetString();
}

// Each document keeps its own table; a new build starts afresh.
TEST_F(Tables, TableStateBelongsToTheDocumentBuild) {
    Expand(L"{ТАБЛИЦА:}{СТРОКА:}{ЯЧЕЙКА:}");
    CKveldDoc other;
    SetFont(other);
    CParser parser(&other);
    // The fixture's document has a cell open at this point, yet the other document's first row
    // closes nothing.
    EXPECT_EQ(parser.Parse(L"{СТРОКА:}"), CString(L"<TR>"));
    // The other document's row has not used up what this one still owes.
    EXPECT_EQ(Expand(L"{СТРОКА:}"), CString(L"</font></font></TD></TR><TR>"));

    m_doc.m_build.m_tableState.Reset();
    EXPECT_EQ(Expand(L"{СТРОКА:}"), CString(L"<TR>"));
    // Starting straight with the TD tag means that no closing tags came before it.
    EXPECT_EQ(Expand(L"{ЯЧЕЙКА:}").Left(4), CString(L"<TD "));

    // Without a document nothing carries over.
    CParser bare;
    // Even within a single Parse call the second row does not close the first, since there is no
    // build state to remember it in.
    EXPECT_EQ(bare.Parse(L"{СТРОКА:}{СТРОКА:}"), CString(L"<TR><TR>"));
}

} // namespace
