#include "ExpanderTestSupport.h"

#include "engine/ExpansionPlan.h"
#include "platform/Clock.h"
#include "wording/PeriodText.h"

#include <new>

namespace {

const wchar_t kBreak8[] = L"<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

struct ExpansionCase {
    const wchar_t* text;
    const wchar_t* expected;
};

void PrintTo(const ExpansionCase& c, std::ostream* os) { ::PrintTo(CString(c.text), os); }

class TemplateExpansion : public ExpanderFixture, public ::testing::WithParamInterface<ExpansionCase> {
protected:
    void SetUp() override {
        Answer(L"Истец", L"Иванов");
        Answer(L"Организация", L"ООО \"Ромашка\"");
        Answer(L"Пусто", L"");
        Answer(L"Описание", L"{Истец} и партнёры");
        Answer(L"Ссылка", L"Истец");
        Answer(L"Маркеры", L"a&ASSIGN;b\u00B6c\u2021d");
    }
};

TEST_P(TemplateExpansion, GivesExactText) {
    EXPECT_EQ(Expand(GetParam().text), CString(GetParam().expected));
    // As a block of the document: the first build plans the text, the second
    // expands from the plan kept with the block.
    CPun block;
    block.m_strValue = GetParam().text;
    for (int build = 0; build < 2; ++build) {
        CParser parser(&m_doc);
        CString out = L"текст прежнего блока";
        ExpandBlockInto(parser, block, out);
        EXPECT_EQ(out, CString(GetParam().expected)) << "build " << build;
        // Onto the text before it, which stays.
        CString page = L"<DIV>";
        ExpandBlockOnto(parser, block, page);
        EXPECT_EQ(page, L"<DIV>" + CString(GetParam().expected)) << "build " << build;
    }
}

// A block is expanded from its kept plan only while its text stays what the
// plan was made from; a copy of the block shares the plan until its own text
// changes.
TEST_F(ExpanderFixture, BlocksFollowTheirTextsChanges) {
    Answer(L"Истец", L"Иванов");
    Answer(L"Сам", L"{Сам}");
    CPun block;
    const auto build = [&](const CPun& record) {
        CParser parser(&m_doc);
        CString out;
        ExpandBlockInto(parser, record, out);
        return out;
    };
    block.m_strValue = L"истец {Истец}{%}";
    m_doc.m_build.m_bPageBreak = 0;
    EXPECT_EQ(build(block), CString(L"истец Иванов"));
    EXPECT_EQ(m_doc.m_build.m_bPageBreak, 1);
    m_doc.m_build.m_bPageBreak = 0;
    EXPECT_EQ(build(block), CString(L"истец Иванов"));
    EXPECT_EQ(m_doc.m_build.m_bPageBreak, 1);

    CPun copy = block;
    block.m_strValue = L"истец {Р:Истец}, {Икс = 2 * 3}{икс}";
    EXPECT_EQ(build(block), CString(L"истец Иванова, 6"));
    EXPECT_EQ(build(copy), CString(L"истец Иванов"));
    block.m_strValue = L"истец {Р:Истец}, {Икс = 2 * 3}{икс}!"; // same length and start
    EXPECT_EQ(build(block), CString(L"истец Иванова, 6!"));
    block.m_strValue = L"{Сам} и {Истец}";
    EXPECT_EQ(build(block), CString(L"<FONT COLOR=red>{Сам} и {Истец}</FONT>"));
    EXPECT_EQ(build(block), CString(L"<FONT COLOR=red>{Сам} и {Истец}</FONT>"));
    {
        // A block that fails after others takes back only what it appended.
        CParser parser(&m_doc);
        CString page = L"Раньше: ";
        ExpandBlockOnto(parser, copy, page);
        ExpandBlockOnto(parser, block, page);
        ExpandBlockOnto(parser, copy, page);
        EXPECT_EQ(page, CString(L"Раньше: истец Иванов<FONT COLOR=red>{Сам} и {Истец}</FONT>истец Иванов"));
    }
    m_doc.m_bInteractive = 1;
    block.m_strValue = L"{Истец}{}";
    EXPECT_EQ(build(block), CString(L"<SPAN STYLE='color:#00007D'>Иванов</SPAN>&nbsp;"));
    EXPECT_EQ(build(block), CString(L"<SPAN STYLE='color:#00007D'>Иванов</SPAN>&nbsp;"));
}

// A block keeps its plan whatever its length: a paragraph of some hundreds
// of kilobytes is read once, not again at every key, and expands alike from
// its kept plan, leaving the source of Parse as it was.
TEST_F(ExpanderFixture, LongBlocksKeepTheirPlans) {
    Answer(L"Истец", L"Иванов");
    CPun block;
    std::wstring text, expected;
    for (int i = 0; i < 20000; ++i) {
        text += L"истец {Истец}, {Я" + std::to_wstring(i) + L" = " + std::to_wstring(i) + L"}";
        expected += L"истец Иванов, ";
    }
    text += L"{Я19999}";
    expected += L"19999";
    ASSERT_GT(text.size(), size_t{CExpansionPlan::kMaxPlannedLength});
    block.m_strValue = text;
    const CExpansionPlan* kept = nullptr;
    for (int build = 0; build < 2; ++build) {
        m_doc.m_body.m_parVariables.m_items.clear();
        CParser parser(&m_doc);
        parser.Parse(L"первый");
        CString out;
        ExpandBlockInto(parser, block, out);
        EXPECT_EQ(out.str(), expected) << "build " << build;
        EXPECT_EQ(parser.m_strSource, CString(L"первый"));
        ASSERT_NE(block.m_expansionPlan, nullptr);
        if (build == 1) {
            EXPECT_EQ(block.m_expansionPlan.get(), kept);
        }
        kept = block.m_expansionPlan.get();
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneCharacterCodes, TemplateExpansion,
    ::testing::Values(ExpansionCase{L"а{}б", L"а&nbsp;б"}, ExpansionCase{L"а{   }б", L"а&nbsp;б"},
                      ExpansionCase{L"а{/}б", L"а<br>б"}, ExpansionCase{L"а{\\}б", L"а<br>б"},
                      ExpansionCase{L"а{|}б", L"а&#8204;б"},
                      ExpansionCase{L"{-}", L"<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;-&nbsp;"},
                      ExpansionCase{L"{.}", kBreak8}, ExpansionCase{L"а{%}б", L"аб"},
                      ExpansionCase{L"{ж}", L"ж"}, ExpansionCase{L"{ Q }", L"Q"}, ExpansionCase{L"{!}", L"!"}));

INSTANTIATE_TEST_SUITE_P(
    CommentsAndBraces, TemplateExpansion,
    ::testing::Values(ExpansionCase{L"а{!Истец}б", L"аб"}, ExpansionCase{L"{!!}", L""},
                      ExpansionCase{L"{!комментарий {Истец}}", L""},
                      // A "}" that closes nothing ends the text; so does a "{" never closed.
                      ExpansionCase{L"а}б{Истец}в", L"а"}, ExpansionCase{L"а}{{Истец}}", L"а"},
                      ExpansionCase{L"а{Истец", L"а"}, ExpansionCase{L"без выражений", L"без выражений"},
                      ExpansionCase{L"", L""},
                      // Depth first: the inner group's value becomes the outer expression.
                      ExpansionCase{L"{{Истец}}", L"Иванов"}, ExpansionCase{L"{{!x}}", L"&nbsp;"},
                      ExpansionCase{L"{\"{Истец}\"}", L"Иванов"},
                      ExpansionCase{L"<p>{Истец}, {Пусто}.</p>", L"<p>Иванов, .</p>"}));

INSTANTIATE_TEST_SUITE_P(
    Cleaning, TemplateExpansion,
    ::testing::Values(ExpansionCase{L"{организация}", L"ООО &quot;Ромашка&quot;"},
                      ExpansionCase{L"{\"в кавычках\"}", L"в кавычках"},
                      ExpansionCase{L"{Описание}", L"Иванов и партнёры"},
                      ExpansionCase{L"{Ссылка}", L"Истец"},
                      ExpansionCase{L"{маркеры}", L"abc&quot;d"},
                      // The quotes and pilcrows go before the assignment marker is looked for.
                      ExpansionCase{L"{ЕСЛИ 1 = 1 ТО \"x&AS\",\"SIGN;y\"}", L"xy"},
                      ExpansionCase{L"{ЕСЛИ 1 = 1 ТО \"x&ASSIGN\u00B6;y\"}", L"xy"},
                      ExpansionCase{L"{\"&&ASSIGN;&ASS&ASSIGN;IGN;\"}", L"&&ASSIGN;"},
                      ExpansionCase{L"{\"x\u2021&ASSIGN;\u2021y&ASSIGN\u2021;\"}", L"x&quot;&quot;y&ASSIGN&quot;;"},
                      // Markers at every place of the value, and ampersands that mark nothing.
                      ExpansionCase{L"{\"&nbsp;и&amp;&ASSIGN\"}", L"&nbsp;и&amp;&ASSIGN"},
                      ExpansionCase{L"{\"1&ASSIGN;\"}", L"1"}, ExpansionCase{L"{\"12&ASSIGN;\"}", L"12"},
                      ExpansionCase{L"{\"123&ASSIGN;\"}", L"123"}, ExpansionCase{L"{\"1234&ASSIGN;5\"}", L"12345"},
                      ExpansionCase{L"{\"абвгд\u00B6\"}", L"абвгд"}, ExpansionCase{L"{\"абвгдеж\u2021\"}", L"абвгдеж&quot;"},
                      ExpansionCase{L"{\"абвгдежз&nbsp;&ASSIGN;\"}", L"абвгдежз&nbsp;"},
                      ExpansionCase{L"{Ж:}текст{:Ж}", L"<B>текст</B>"},
                      ExpansionCase{L"{Икс = 5}{Икс}", L"5"}, ExpansionCase{L"{X = 5}{X}", L"X"},
                      ExpansionCase{L"{ТАБЛИЦАЖУРНАЛА}|{КОЛИЧЕСТВОЗАПИСЕЙ}", L"|"}));

// Groups inside groups: the inner values, quoted where the outer text needs
// them, make the outer expression.
INSTANTIATE_TEST_SUITE_P(
    NestedGroups, TemplateExpansion,
    ::testing::Values(
        ExpansionCase{L"{ЕСЛИ Истец = \"Иванов\" ТО \"истец {Р:Истец}\" ИНАЧЕ \"нет\"}", L"истец Иванова"},
        ExpansionCase{L"{ЕСЛИ Пусто ТО \"есть\" ИНАЧЕ \"пусто: {организация}, {пусто}.\"}",
                      L"пусто: ООО &quot;Ромашка&quot;, ."},
        ExpansionCase{L"{{\"Ист\"}ец}", L"Ист"}, ExpansionCase{L"а{{%}}б{ {/} }", L"а&nbsp;б<br>"},
        ExpansionCase{L"{Икс = {Истец}}{Икс} {{ссылка}}", L"Иванов Истец"},
        ExpansionCase{L"{\"{Ж:}жирно{:Ж} {{ссылка}}\"}", L"<B>жирно</B> Истец"}));

TEST_F(ExpanderFixture, PageBreakCodeSetsTheRequest) {
    EXPECT_EQ(Expand(L"до{%}после"), CString(L"допосле"));
    EXPECT_EQ(m_doc.m_build.m_bPageBreak, 1);
}

TEST_F(ExpanderFixture, DateMarksAreRemoved) {
    Answer(L"Срок", L"01.02.2021");
    EXPECT_EQ(Expand(L"до {Срок}"), CString(L"до 01.02.2021"));
}

TEST_F(ExpanderFixture, InteractiveModeHighlightsPlainValues) {
    m_doc.m_bInteractive = 1;
    Answer(L"Истец", L"Иванов");
    Answer(L"Ответчик", L"  Петров");
    Answer(L"Разметка", L"<b>Сидоров</b>");
    Answer(L"Пусто", L"");
    const TextCase expansions[] = {
        {L"{Истец}", L"<SPAN STYLE='color:#00007D'>Иванов</SPAN>"},
        {L"{Ответчик}", L"<SPAN STYLE='color:#00007D'>Петров</SPAN>"},
        {L"{}", L"&nbsp;"},
        {L"{Пусто}", L""},
        {L"{разметка}", L"<b>Сидоров</b>"},
        {L"{/}", L"<br>"},
    };
    ExpectExpansions(expansions);
    m_doc.m_bInteractive = 0;
    EXPECT_EQ(Expand(L"{Истец}"), CString(L"Иванов"));
}

TEST_F(ExpanderFixture, PageNumberComesFromParseWithPage) {
    CParser parser(&m_doc);
    EXPECT_EQ(parser.ParseWithPage(L"стр. {НОМЕРСТРАНИЦЫ} из 9", 3), CString(L"стр. 3 из 9"));
    EXPECT_EQ(parser.ParseWithPage(L"{PageNumber}", 12), CString(L"12"));
}

TEST_F(ExpanderFixture, ParseKeepsTheSourceAndParseWithPageDoesNot) {
    CParser parser(&m_doc);
    parser.Parse(L"первый");
    parser.ParseWithPage(L"второй", 2);
    EXPECT_EQ(parser.m_strSource, CString(L"первый"));
    EXPECT_EQ(parser.m_nPage, 2);
}

// The text of a block stays with its record: expanding it leaves the source
// kept by Parse as it was.
TEST_F(ExpanderFixture, BlockExpansionLeavesTheSourceOfParse) {
    Answer(L"Истец", L"Иванов");
    CParser parser(&m_doc);
    parser.Parse(L"первый");
    CPun block;
    block.m_strValue = L"блок {Истец}";
    CString out;
    ExpandBlockInto(parser, block, out);
    EXPECT_EQ(out, CString(L"блок Иванов"));
    EXPECT_EQ(parser.m_strSource, CString(L"первый"));
}

TEST_F(ExpanderFixture, EndOfTableClosesWithTheBlockFontSize) {
    m_doc.m_build.m_strFontSize = L"12.0";
    EXPECT_EQ(Expand(L"{КОНЕЦТАБЛИЦЫ}"), CString(L"</TD></TR></TABLE><font style='font-size:12.0pt;'>"));
    EXPECT_EQ(Expand(L"{x:TABLE}"), CString(L"</TD></TR></TABLE><font style='font-size:12.0pt;'>"));
}

TEST_F(ExpanderFixture, DocumentPeriodInRussianAndEnglish) {
    CPun& header = m_doc.m_body.m_shellPage.m_header;
    header.m_dParam1 = COleDateTime(2021, 1, 1, 0, 0, 0).m_dt;
    header.m_dParam2 = COleDateTime(2021, 1, 31, 0, 0, 0).m_dt;
    const CString ru = GetPeriodTextRu(header.m_dParam1, header.m_dParam2);
    const CString en = GetPeriodTextEn(header.m_dParam1, header.m_dParam2);
    ASSERT_FALSE(ru.IsEmpty());
    EXPECT_EQ(Expand(L"{ПЕРИОДЖУРНАЛА}"), ru);
    EXPECT_EQ(Expand(L"{PeriodOfArchive}"), en);
}

TEST_F(ExpanderFixture, NestedGroupsInsideQuotesArriveQuotedAgain) {
    Answer(L"Истец", L"Иванов");
    CParser parser(&m_doc);
    EXPECT_EQ(parser.EvalNested(L"a {Истец} b"), CString(L"a \"Иванов\" b"));
    EXPECT_EQ(parser.EvalNested(L"\"a {Истец} b\""), CString(L"\"a \"\"Иванов\"\" b\""));
    EXPECT_EQ(parser.EvalNested(L"a {Пусто} b"), CString(L"a \"\" b"));
}

TEST_F(ExpanderFixture, EvalExpressionGivesTheQuotedFormsOfTheCodes) {
    CParser parser(&m_doc);
    EXPECT_EQ(parser.EvalExpression(L""), CString(L"\"&nbsp;\""));
    EXPECT_EQ(parser.EvalExpression(L" / "), CString(L"\"<br>\""));
    EXPECT_EQ(parser.EvalExpression(L"Ж:"), CString(L"\"<B>\""));
}

// An answer that names itself, directly or through others, nests without end:
// the expansion stops at a fixed depth and the whole text comes back red.
// A failure of the text is shown as the text in red; a failure no text can
// show (memory exhaustion) passes to the caller. The clock, read by every
// command whose evaluation formats its value but for a sum (here a number
// given by its whole part), stands in for the failing routine (once the text
// was parsed, as parsing reads it too).
TEST_F(ExpanderFixture, OnlyFailuresOfTheTextBecomeRedText) {
    Answer(L"Цена", L"120");
    EXPECT_EQ(Expand(L"{ЦЕЛОЕ:Цена}"), CString(L"120"));
    SetClock([]() -> ClockReading { throw CInvalidArgException(L"сбой"); });
    EXPECT_EQ(Expand(L"{ЦЕЛОЕ:Цена}"), CString(L"<FONT COLOR=RED>ЦЕЛОЕ:Цена</FONT>"));
    SetClock([]() -> ClockReading { throw std::bad_alloc(); });
    EXPECT_THROW(Expand(L"{ЦЕЛОЕ:Цена}"), std::bad_alloc);
    CParser parser(&m_doc);
    EXPECT_THROW(parser.ParseWithPage(L"{ЦЕЛОЕ:Цена}", 1), std::bad_alloc);
    ResetClock();
    EXPECT_EQ(Expand(L"{ЦЕЛОЕ:Цена}"), CString(L"120"));
}

TEST_F(ExpanderFixture, SelfReferringAnswersGiveTheRedForm) {
    Answer(L"Сам", L"{Сам}");
    Answer(L"Первый", L"начало {Второй}");
    Answer(L"Второй", L"{Первый} конец");
    Answer(L"Истец", L"Иванов");
    EXPECT_EQ(Expand(L"{Сам}"), CString(L"<FONT COLOR=red>{Сам}</FONT>"));
    EXPECT_EQ(Expand(L"Текст {Истец}, {Первый}."), CString(L"<FONT COLOR=red>Текст {Истец}, {Первый}.</FONT>"));
    CParser parser(&m_doc);
    EXPECT_EQ(parser.ParseWithPage(L"{Второй}", 1), CString(L"<FONT COLOR=red>{Второй}</FONT>"));
    // The parser and the document are usable afterwards.
    EXPECT_EQ(Expand(L"{Истец}"), CString(L"Иванов"));
}

// A long chain of answers that do end expands in full.
TEST_F(ExpanderFixture, DeepButFiniteChainsExpand) {
    const int kLinks = 10;
    for (int i = 0; i < kLinks; ++i) {
        CString name, answer;
        name.Format(L"Звено%d", i);
        answer.Format(L"{звено%d}", i + 1);
        Answer(name, i + 1 < kLinks ? answer.GetString() : L"конец");
    }
    EXPECT_EQ(Expand(L"{звено0}"), CString(L"конец"));
}

TEST_F(ExpanderFixture, WithoutADocumentNamesAreEmpty) {
    CParser parser;
    EXPECT_EQ(parser.Parse(L"а{Адрес}б{/}"), CString(L"аб<br>"));
    // A word of agreement is no name of the document.
    EXPECT_EQ(parser.Parse(L"а{должен}б"), CString(L"адолженб"));
}

} // namespace
