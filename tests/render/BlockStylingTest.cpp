// Paragraph, clause and block-section styling, the font tags, and the font of
// the block published on the document.
#include "RenderTestSupport.h"

namespace {

class BlockStylingTest : public RenderFixture {
protected:
    BlockStylingTest() {
        A4();
        m_section = AddSection(2);
        m_paragraph = AddParagraph(AddSection(), L"Абзац");
        m_clause = AddClause(m_paragraph, L"Пункт");
    }
    // Every block after the first says its number ("Пункт 1", "Пункт 2"...)
    // after the text given, and ends any table that text opens.
    void NumberBlocks(const wchar_t* before = L"") {
        for (int i = 1; i < m_paragraph->GetPunCount(); ++i) {
            CString text;
            text.Format(L"%sПункт %d{КОНЕЦТАБЛИЦЫ}", before, i);
            m_paragraph->GetPun(static_cast<WORD>(i))->m_strValue = text;
        }
    }

    CRaz* m_section = nullptr;
    CPar* m_paragraph = nullptr;
    CPun* m_clause = nullptr;
    CDocumentRenderer m_renderer{m_doc};
};

const wchar_t kTimes[] = L"<font face='Times New Roman'><font style='font-size: 12.0pt;'>";

TEST_F(BlockStylingTest, ParagraphAndClauseStyleStrings) {
    CPun& p = m_paragraph->m_header;
    p.m_nParam2 = 1;
    p.m_nParam3 = 1;
    p.m_nParam4 = 3;
    p.m_nParam5 = 3;
    p.m_dParam2 = 12.5;
    p.m_nState = 5;
    EXPECT_EQ(m_renderer.GetParagraphStyle(1, 0, -1),
              L"style='font-family:Times New Roman;line-height:0.196850in;cursor:default;margin-top:3.000000mm;"
              L"text-indent:12.500000mm;text-align:justify;'>" +
                  CString(kTimes) + L"<b><i>");
    EXPECT_EQ(m_renderer.GetFontEndTags(1, 0, -1), CString(L"</i></b></font></font>"));
    EXPECT_EQ(m_doc.m_build.m_strFontWeight, CString(L"700"));
    EXPECT_EQ(m_doc.m_build.m_strFontStyle, CString(L"italic"));
    EXPECT_EQ(m_doc.m_build.m_strTextAlign, CString(L"text-align:justify;"));

    m_clause->m_dParam2 = 12.5;
    m_clause->m_nParam4 = 7;
    m_doc.m_bInteractive = 1;
    EXPECT_EQ(m_renderer.GetParagraphStyle(1, 0, 0),
              L"style='font-family:Times New Roman;cursor:hand;margin-top:0.000000mm;text-indent:12.500000mm; "
              L"text-align:left;'>" +
                  CString(kTimes));
    EXPECT_EQ(m_doc.m_build.m_strFontWeight, CString(L"400"));
    EXPECT_EQ(m_doc.m_build.m_strFontStyle, CString(L"normal"));
    EXPECT_EQ(m_doc.m_build.m_strFontSize, CString(L"12.0"));
    EXPECT_EQ(m_doc.m_build.m_strLineHeight, CString(L"0.000000"));
    EXPECT_EQ(m_renderer.GetFontEndTags(1, 0, 0), CString(L"</font></font>"));
}

// The font tags of a block alone: those its style string ends with, which
// its end tags close.
TEST_F(BlockStylingTest, FontTagsOfABlock) {
    m_paragraph->m_header.m_nParam2 = 1;
    m_paragraph->m_header.m_nParam3 = 1;
    EXPECT_EQ(m_renderer.GetFontTags(1, 0, -1), CString(kTimes) + L"<b><i>");
    EXPECT_EQ(m_renderer.GetFontTags(1, 0, 0), CString(kTimes));
    EXPECT_EQ(m_renderer.GetFontEndTags(1, 0, -1), CString(L"</i></b></font></font>"));
}

TEST_F(BlockStylingTest, LineHeightOfTwoMillimetres) {
    m_paragraph->m_header.m_nState = 2;
    m_clause->m_nState = 2;
    EXPECT_EQ(m_renderer.GetParagraphStyle(1, 0, -1).Find(L"line-height"), -1);
    EXPECT_EQ(m_doc.m_build.m_strLineHeight, CString(L"0.078740"));
    EXPECT_NE(m_renderer.GetParagraphStyle(1, 0, 0).Find(L"line-height:0.078740in;cursor"), -1);
    EXPECT_EQ(m_doc.m_build.m_strLineHeight, CString(L"0.078740"));
}

TEST_F(BlockStylingTest, WhenTheFirstLineIsIndented) {
    const struct {
        WORD alignment;
        WORD code;
        bool indented;
    } cases[] = {
        {0, 0, true}, {3, 0, true}, {5, 0, true}, {1, 0, false}, {2, 0, false}, {0, 999, true}, {0, 1003, false},
    };
    m_clause->m_dParam2 = 10;
    for (const auto& c : cases) {
        m_clause->m_nParam4 = c.alignment;
        m_clause->m_nType = c.code;
        EXPECT_EQ(m_renderer.GetParagraphStyle(1, 0, 0).Find(L"text-indent:10.000000mm; ") >= 0, c.indented)
            << c.alignment << " " << c.code;
    }
    // A block section is indented whatever its alignment.
    m_section->m_header.m_dParam2 = 10;
    m_section->m_header.m_nParam4 = 1;
    EXPECT_NE(m_renderer.GetSectionStyle(0).Find(L"text-indent:10.000000mm; text-align:center;'>"), -1);
    m_section->m_header.m_nType = 1002;
    EXPECT_EQ(m_renderer.GetSectionStyle(0).Find(L"text-indent"), -1);
}

TEST_F(BlockStylingTest, SectionStyleStrings) {
    EXPECT_EQ(m_renderer.GetSectionStyle(0),
              CString(L"style='font-family:Arial;;cursor:default;margin-top:0.000000mm;text-align:left;'><font "
                      L"face='Arial'><font style='font-size: 10.0pt;'>"));
    CPun& s = m_section->m_header;
    s.m_nState = 5;
    s.m_nParam5 = 2;
    s.m_nParam4 = 2;
    s.m_nParam3 = 1;
    m_doc.m_bInteractive = 1;
    EXPECT_EQ(m_renderer.GetSectionStyle(0),
              CString(L"style='font-family:Arial;line-height:0.196850in;cursor:hand;margin-top:2.000000mm;"
                      L"text-align:right;'><font face='Arial'><font style='font-size: 10.0pt;'><b>"));
    EXPECT_EQ(m_doc.m_build.m_strLineHeight, CString(L"0.196850"));
    EXPECT_EQ(m_doc.m_build.m_strTextAlign, CString(L"text-align:right;"));
    EXPECT_EQ(m_renderer.GetFontEndTags(0, -1, -1), CString(L"</b></font></font>"));
}

TEST_F(BlockStylingTest, AlignmentTexts) {
    const struct {
        WORD code;
        const wchar_t* text;
    } cases[] = {
        {0, L"text-align:left;"},    {1, L"text-align:center;"}, {2, L"text-align:right;"},
        {3, L"text-align:justify;"}, {4, L"text-align:left;"},
    };
    for (const auto& c : cases) {
        m_paragraph->m_header.m_nParam4 = c.code;
        EXPECT_NE(m_renderer.GetParagraphStyle(1, 0, -1).Find(CString(c.text) + L"'>"), -1) << c.code;
        EXPECT_EQ(m_doc.m_build.m_strTextAlign, CString(c.text));
    }
}

TEST_F(BlockStylingTest, BlockFontIsPublishedBeforeItsTextIsExpanded) {
    m_paragraph->m_header.m_nParam3 = 1;
    SetFont(m_paragraph->m_header, L"Georgia", 14);
    // The expander's end-of-table command writes the size of the block being expanded.
    // A closing of a table opened elsewhere is dropped from the block.
    m_paragraph->m_header.m_strValue = L"Итого{КОНЕЦТАБЛИЦЫ}";
    const CString html = Screen();
    EXPECT_NE(html.Find(L"Итого<font style='font-size:14.0pt;'>"), -1);
    EXPECT_EQ(m_doc.m_build.m_strFontSize, CString(L"12.0")) << "the clause was styled last";
}

TEST_F(BlockStylingTest, EveryBlockIsStyledByItsOwnSettings) {
    // Each look differs from the one before in one setting; the last ones
    // repeat earlier looks. Every block gets the style it gets on its own and
    // publishes its own font size.
    const struct {
        const wchar_t* face;
        WORD size, bold, italic, alignment, lineSpacing, topMargin;
        double indent;
    } looks[] = {
        {L"Times New Roman", 12, 0, 0, 0, 0, 0, 0}, {L"Arial", 12, 0, 0, 0, 0, 0, 0},
        {L"Arial", 14, 0, 0, 0, 0, 0, 0},           {L"Arial", 14, 1, 0, 0, 0, 0, 0},
        {L"Arial", 14, 1, 1, 0, 0, 0, 0},           {L"Arial", 14, 1, 1, 3, 0, 0, 0},
        {L"Arial", 14, 1, 1, 3, 5, 0, 0},           {L"Arial", 14, 1, 1, 3, 5, 2, 0},
        {L"Arial", 14, 1, 1, 3, 5, 2, 7.5},         {L"Times New Roman", 12, 0, 0, 0, 0, 0, 0},
        {L"Arial", 14, 1, 1, 3, 5, 2, 7.5},         {L"Arial", 12, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& look : looks) {
        CPun* clause = AddClause(m_paragraph, L"");
        SetFont(*clause, look.face, look.size);
        clause->m_nParam3 = look.bold;
        clause->m_nParam2 = look.italic;
        clause->m_nParam4 = look.alignment;
        clause->m_nState = look.lineSpacing;
        clause->m_nParam5 = look.topMargin;
        clause->m_dParam2 = look.indent;
    }
    NumberBlocks();
    const CString html = Screen();
    for (int i = 1; i < m_paragraph->GetPunCount(); ++i) {
        CString block;
        block.Format(L"Пункт %d<font style='font-size:%d.0pt;'>", i, looks[i - 1].size);
        EXPECT_NE(html.Find(L"<DIV " + m_renderer.GetParagraphStyle(1, 0, i) + block), -1) << i;
    }
}

// The cells of each block are written in that block's font, whether the
// block before had the same look or another, and after a numbered block laid
// out in a row table.
TEST_F(BlockStylingTest, CellsOfEachBlockTakeItsFont) {
    const struct {
        const wchar_t* face;
        WORD bold, italic, indent;
    } looks[] = {
        {L"Arial", 0, 0, 0}, {L"Arial", 0, 0, 0},   {L"Georgia", 1, 0, 0}, {L"Arial", 0, 0, 0},
        {L"Arial", 0, 0, 10}, {L"Arial", 0, 0, 0},  {L"Georgia", 1, 1, 10}, {L"Georgia", 1, 1, 0},
        {L"Arial", 0, 0, 0},
    };
    for (const auto& look : looks) {
        CPun* clause = AddClause(m_paragraph, L"", look.indent ? 1 : 0);
        SetFont(*clause, look.face, 12);
        clause->m_nParam3 = look.bold;
        clause->m_nParam2 = look.italic;
        clause->m_nParam6 = look.indent;
    }
    NumberBlocks(L"{ТАБЛИЦА:}{СТРОКА:}{ЯЧЕЙКА:}");
    const CString html = Screen();
    for (int i = 1; i < m_paragraph->GetPunCount(); ++i) {
        const auto& look = looks[i - 1];
        CString cell;
        cell.Format(L"font-weight:%s;font-style:%s;'><font face='%s'><font style='font-size:12.0pt;'>%s%sПункт %d<",
                    look.bold ? L"700" : L"400", look.italic ? L"italic" : L"normal", look.face, look.bold ? L"<b>" : L"",
                    look.italic ? L"<i>" : L"", i);
        EXPECT_NE(html.Find(cell), -1) << i;
    }
}

// Blocks that take turns among looks differing in one setting each: the
// table of every block is laid out in that block's line height and face, and
// the end of its table writes its size, whichever look the block before had.
TEST_F(BlockStylingTest, BlocksTakingTurnsPublishTheirOwnLooks) {
    const struct {
        const wchar_t* face;
        WORD size, lineSpacing, alignment;
    } looks[] = {
        {L"Arial", 12, 5, 0}, {L"Arial", 12, 7, 0}, {L"Georgia", 12, 7, 0}, {L"Georgia", 14, 7, 0}, {L"Georgia", 14, 7, 3},
    };
    const int turns[] = {0, 1, 0, 2, 1, 3, 4, 3, 0, 4, 2, 2, 0};
    for (const int turn : turns) {
        const auto& look = looks[turn];
        CPun* clause = AddClause(m_paragraph, L"{ТАБЛИЦА:}Т{КОНЕЦТАБЛИЦЫ}");
        SetFont(*clause, look.face, look.size);
        clause->m_nState = look.lineSpacing;
        clause->m_nParam4 = look.alignment;
    }
    const CString html = Screen();
    int at = html.Find(L"Пункт");
    for (const int turn : turns) {
        const auto& look = looks[turn];
        CString table;
        table.Format(L"STYLE='line-height:%sin;font-family:%s;'>Т</TD></TR></TABLE><font style='font-size:%d.0pt;'>",
                     look.lineSpacing == 5 ? L"0.196850" : L"0.275590", look.face, look.size);
        const int found = html.Find(table, at + 1);
        EXPECT_GT(found, at) << turn;
        at = found;
    }
}

} // namespace
