#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ConditionalReference.h"
#include "ExpanderTestSupport.h"
#include "engine/ExpansionPlan.h"
#include "platform/Chars.h"
#include "wording/DateWords.h"
#include "../TextCases.h"

namespace {

class StatementsTest : public ExpanderFixture {
protected:
    void Check(const std::vector<TextCase>& cases) {
        ExpectExpansions(cases);
    }
    CString Variable(const wchar_t* name) {
        CParser parser(&m_doc);
        return parser.GetDocVariable(name);
    }
};

TEST_F(StatementsTest, AssignmentsAreSeenByLaterStatements) {
    Check({
        {L"{АА = 5, ББ = АА * 2}{ББ}", L"10"},
        {L"[{СРОК = 30}]", L"[]"},
        {L"{СРОК * 2}", L"60"},
        {L"{ВВ = 1, ГГ = 2}{ВВ}{ГГ}", L"12"},
        {L"{ДД = \"текст, с запятой\"}{дд}", L"текст, с запятой"},
        {L"{ЕЕ = 1,5}{ЕЕ}", L"1,5"},
        {L"{ЖЖ = 2,5 * 2}{ЖЖ}", L"5"},
    });
    EXPECT_EQ(CString(L"5"), Variable(L"АА"));
    EXPECT_EQ(CString(L"10"), Variable(L"ББ"));
}

// The last equals sign splits; an empty expression stores two double quotes.
TEST_F(StatementsTest, AssignmentEdges) {
    EXPECT_EQ(CString(), Expand(L"{ХХ = ЮЮ = 1}"));
    EXPECT_EQ(CString(), Expand(L"{ЯЯ = }"));
    const CPar& variables = m_doc.m_body.m_parVariables;
    CString chained, empty;
    for (int i = 0; i < variables.GetPunCount(); ++i) {
        const CPun* variable = variables.GetPun(static_cast<WORD>(i));
        if (variable->m_strName == L"ХХ|=|ЮЮ")
            chained = variable->m_strValue;
        if (variable->m_strName == L"ЯЯ")
            empty = variable->m_strValue;
    }
    EXPECT_EQ(CString(L"\" 1\""), chained);
    EXPECT_EQ(CString(L"\"\""), empty);
}

TEST_F(StatementsTest, NamesNumbersAndQuotedTexts) {
    Answer(L"Адрес объекта", L"Москва");
    Answer(L"Возраст", L"30");
    Answer(L"ИНН", L"100");
    Answer(L"КПП", L"1");
    Check({
        {L"{адрес объекта}", L"Москва"},
        {L"{ВОЗРАСТ 18}", L"3018"},
        {L"{ИНН-КПП}", L"99"},
        {L"{ВОЗРАСТ * 2,5}", L"75"},
        {L"{ВОЗРАСТ / 4}", L"7,50"},
        {L"{\"дней\" 5}", L"дней "},
        {L"{\"а\" + \"б\"}", L"0"},
        {L"{1,5}", L"1,5"},
    });
}

TEST_F(StatementsTest, DivisionByZeroIsShownAsAnError) {
    Answer(L"Сумма", L"100");
    CString result = Expand(L"Итого: {СУММА / 0}.");
    EXPECT_EQ(CString(L"Итого: <FONT COLOR=red>100/ 0</FONT>."), result);
    EXPECT_EQ(-1, result.Find(L"inf"));
}

TEST_F(StatementsTest, DateDifferencesAndShifts) {
    Answer(L"Дата1", L"15.02.2021");
    Answer(L"Дата2", L"16.02.2021");
    Check({
        {L"{ДАТА2 - ДАТА1}", L"1"},
        {L"{ДАТА1 - ДАТА2}", L"-1"},
    });
    EXPECT_EQ(FormatDate(L"2021-03-17", 2), Expand(L"{ДАТА1 + 30}"));
    EXPECT_EQ(FormatDate(L"2021-02-14", 2), Expand(L"{ДАТА1 - 1}"));
    EXPECT_EQ(CString(L"[]"), Expand(L"[{СРОК = ДАТА1 + 10}]"));
    EXPECT_EQ(FormatDate(L"2021-02-25", 2), Expand(L"{СРОК}"));
}

// Every conditional is expanded three ways that must agree: as a text; as a
// block of the document, whose plan is kept from its first build and serves
// again after the answers change; and in full, with the expander's shortcuts
// off, every expression read from its text as it is evaluated. The expected
// pages themselves come from the tables of each test, or from the reference
// reading below.
class ConditionalTest : public StatementsTest {
protected:
    CString Expand(const CString& text) {
        const CString expected = StatementsTest::Expand(text);
        CPun& block = m_blocks[text.str()];
        block.m_strValue = text;
        CParser parser(&m_doc);
        CString out;
        ExpandBlockInto(parser, block, out);
        EXPECT_EQ(expected, out) << "as a block: " << testing::PrintToString(text.str());
        const ShortcutsOff off;
        EXPECT_EQ(expected, StatementsTest::Expand(text)) << "in full: " << testing::PrintToString(text.str());
        return expected;
    }
    // Through this fixture's Expand, which also reads each text as a block
    // and with the shortcuts off.
    void Check(const std::vector<TextCase>& cases) {
        ExpectEach(cases, [this](const wchar_t* text) { return Expand(text); });
    }

private:
    std::map<std::wstring, CPun> m_blocks;
};

TEST_F(ConditionalTest, BranchesAndKeywords) {
    CPar* x = Answer(L"X", L"1");
    struct Case {
        const wchar_t* text;
        const wchar_t* whenOne;
        const wchar_t* whenTwo;
        const wchar_t* whenThree;
    } const cases[] = {
        {L"{IF X = 1 THEN \"a\" IF X = 2 THEN \"b\" ELSE \"c\"}", L"a", L"b", L"c"},
        {L"{ЕСЛИ X = 1 ТО \"да\" ЕСЛИ X = 2 ТО \"два\" ИНАЧЕ \"нет\"}", L"да", L"два", L"нет"},
        {L"{IF X = 1 THEN \"x\" ИНАЧЕ \"y\"}", L"x", L"y", L"y"},
        {L"{ЕСЛИ X = 1 ТО \"x\" ELSE \"y\"}", L"x", L"y", L"y"},
        {L"{if x = 1 then \"a\" else \"b\"}", L"a", L"b", L"b"},
        {L"{если x = 1 то \"a\" иначе \"b\"}", L"a", L"b", L"b"},
        {L"{IF X = 1 THEN \"a ELSE b\"}", L"a ELSE b", L"", L""},
        {L"{IF X = 1 THEN \"a THEN b\" ELSE \"c\"}", L"a THEN b", L"c", L"c"},
        {L"{IF: X = 1 THEN: \"a\" ELSE:\"b\"}", L"a", L"b", L"b"},
        {L"{IF X = 1 ELSE \"e\"}", L"e", L"e", L"e"},
        {L"{IF X = 2 THEN \"b\"}", L"", L"b", L""},
        {L"{IF X = 1 THEN \"a~b\" ELSE \"c~d\"}", L"ab", L"c~d", L"c~d"},
        {L"{IF X = 1 THEN \"&ASSIGN;a\"}", L"a", L"", L""},
        {L"{IF X = 1 THEN X}", L"1", L"", L""},
        {L"{IF X > 1 THEN X * 10 ELSE X + 100}", L"101", L"20", L"30"},
        {L"{IF X = 1 THEN \"a\"\r\nELSE \"b\"}", L"a", L"b", L"b"},
    };
    const wchar_t* answers[] = {L"1", L"2", L"3"};
    for (int a = 0; a < 3; ++a) {
        x->m_header.m_strValue = answers[a];
        for (const Case& c : cases) {
            const wchar_t* expected = a == 0 ? c.whenOne : a == 1 ? c.whenTwo : c.whenThree;
            EXPECT_EQ(CString(expected), Expand(c.text))
                << "X=" << a + 1 << " " << testing::PrintToString(std::wstring(c.text));
        }
    }
}

// Groups inside a conditional: their values stand in its text before it is
// read, and a value may hold what the reading looks for (quotes, keywords,
// commas, operators, the decided mark, braces, line breaks).
TEST_F(ConditionalTest, ValuesOfGroupsInsideTheStatement) {
    CPar* x = Answer(L"X", L"1");
    CPar* value = Answer(L"Значение", L"");
    const wchar_t* const texts[] = {
        L"{ЕСЛИ X = 1 ТО \"один: {значение}.\" ИНАЧЕ \"другое: {значение}, {X}\"}",
        L"{ЕСЛИ X = 1 ТО \"{значение}\" ЕСЛИ X = 2 ТО \"два {Р:значение} ({X})\"}",
        L"{IF X = 1 THEN \"[{значение}]\" ELSE \"{X}\"}",
        L"{ЕСЛИ X = {X} ТО \"да {значение}\" ИНАЧЕ \"нет\"}",
        L"{ЕСЛИ X = 1 ТО {значение} ИНАЧЕ \"нет\"}",
        L"{ЕСЛИ X = 1 ТО \"а\" ИНАЧЕ Y = \"{значение}\"}{Y}",
        L"{ЕСЛИ X = 1 ТО Z = \"<{значение}>\", W = 2 ИНАЧЕ Z = 0}{Z}{W}",
        L"{ЕСЛИ X > 1 ТО \"{значение}\" * 2 ИНАЧЕ \"{X}\" + 1}",
        L"{ЕСЛИ \"{значение}\" = \"а\" ТО \"да\" ИНАЧЕ \"нет\"}",
        L"{ЕСЛИ {значение} ТО \"да\" ИНАЧЕ \"нет {значение}\"}",
        L"{ЕСЛИ X = 2 ТО \"раз {\"а\", значение} два\" ИНАЧЕ \"три {Q = 1, значение}\"}",
        L"{ЕСЛИ X = 2 ТО \"раз {\"а\", \", Y = \", \"б\"} два\" ИНАЧЕ \"три\"}{Y}",
        L"{ЕСЛИ X = 1 ТО Y = \"{значение}\" ИНАЧЕ Y = 0}{ЕСЛИ Y = \"ab\" ТО \"ровно\" ИНАЧЕ \"нет\"}",
    };
    const wchar_t* const values[] = {
        L"",          L"а",          L"тридцати пяти", L"1 250,50", L"ИНАЧЕ \"x\"", L"а ТО б ЕСЛИ X = 1 ТО в",
        L"~a~",       L"a&ASSIGN;b", L"{X}",           L"a\r\nb",  L"\"кавычки\"", L"a-b, c=d",
        L"\uE000\uE001", L"10 %",   L"ELSE b",
    };
    for (const wchar_t* answer : {L"1", L"2", L"3"}) {
        x->m_header.m_strValue = answer;
        for (const wchar_t* v : values) {
            value->m_header.m_strValue = v;
            for (const wchar_t* text : texts)
                Expand(text);
        }
    }
    x->m_header.m_strValue = L"1";
    value->m_header.m_strValue = L"тридцати пяти";
    EXPECT_EQ(CString(L"один: тридцати пяти."), Expand(texts[0]));
    x->m_header.m_strValue = L"2";
    EXPECT_EQ(CString(L"другое: тридцати пяти, 2"), Expand(texts[0]));
    value->m_header.m_strValue = L"ИНАЧЕ \"x\"";
    EXPECT_EQ(CString(L"другое: ИНАЧЕ &quot;x&quot;, 2"), Expand(texts[0]));
}

// Conditionals of many shapes, made from a small grammar with a fixed seed:
// chains of links in both languages, conditions joined by И/ИЛИ/AND/OR with
// negations and parentheses, operands that are names, texts, numbers, dates
// and groups, branches that copy, assign or count the values of groups. Each
// is expanded as a text, as a block whose plan is kept while the answers
// change, and in full, and the three must agree (Expand checks it).
TEST_F(ConditionalTest, GeneratedStatementsAgreeAsTextAsBlockAndInFull) {
    std::mt19937 random(2026);
    const auto pick = [&](const auto& list) { return std::wstring(list[random() % std::size(list)]); };
    const wchar_t* const names[] = {L"X", L"Значение", L"Город"};
    const wchar_t* const operands[] = {
        L"X", L"Значение", L"Город", L"1", L"\"а\"", L"\"01.02.2020\"", L"{X}", L"\"{Значение}\"", L"(X = 1)", L"\"ТО\"",
        L"{Город}", L"0",
    };
    const wchar_t* const comparisons[] = {L" = ", L" <> ", L" > ", L" <= ", L"=", L" "};
    const wchar_t* const branches[] = {
        L"\"один: {значение}.\"",
        L"\"{значение}, {X}\"",
        L"{значение}",
        L"Y = \"[{значение}]\"",
        L"Y = 2, Z = \"{X}\"",
        L"\"{значение}\" * 2",
        L"\"{Р:значение} ({город})\"",
        L"\"раз {\"а\", значение} два\"",
        L"\"нет\"",
        L"\"&ASSIGN;\"",
    };
    const wchar_t* const answers[] = {
        L"",     L"1",          L"2",          L"а",          L"тридцати пяти", L"1 250,50",   L"ИНАЧЕ \"x\"",
        L"ТО б", L"x И y ИЛИ z", L"ELSE b",     L"(a)",        L"~a~",           L"a&ASSIGN;b", L"a\r\nb",
        L"{X}",  L"01.02.2020", L"Ёлкин Пётр", L"a-b, c=d",   L"\uE000",       L"-0,005",     L"г. Москва",
    };
    std::vector<CPar*> questions;
    for (const wchar_t* name : names)
        questions.push_back(Answer(name, L""));
    // Keywords are written in capitals, in small letters or mixed.
    const auto keyword = [&](std::wstring word) {
        const unsigned style = random() % 4;
        for (size_t k = 0; k < word.size(); ++k)
            if (style == 1 || (style == 2 && k > 1)) word[k] = CharLowerW(word[k]);
        return word;
    };
    const auto condition = [&](bool english) {
        std::wstring text;
        const int atoms = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < atoms; ++i) {
            if (i > 0)
                text += keyword(english ? (random() % 2 ? L" AND " : L" OR ") : (random() % 2 ? L" И " : L" ИЛИ "));
            if (random() % 6 == 0) text += keyword(english ? L"NOT " : L"НЕ ");
            const std::wstring comparison = pick(comparisons);
            text += pick(operands);
            if (comparison == L" ") continue;
            text += comparison;
            text += pick(operands);
        }
        if (random() % 8 == 0) {
            const std::wstring joined = L"(" + text + L") ";
            text = joined + keyword(english ? L"OR" : L"ИЛИ") + L" X = 2";
        }
        return text;
    };
    for (int i = 0; i < 200; ++i) {
        const bool english = random() % 4 == 0;
        const auto ifWord = [&] { return keyword(english ? L"IF " : L"ЕСЛИ "); };
        const auto thenWord = [&] { return keyword(english ? L" THEN " : L" ТО "); };
        // One draw after another, so that every compiler makes the same texts.
        std::wstring text = L"{";
        for (int links = 1 + static_cast<int>(random() % 3); links > 0; --links) {
            if (text.size() > 1) text += L" ";
            text += ifWord();
            text += condition(english);
            text += thenWord();
            text += pick(branches);
        }
        if (random() % 3 != 0) {
            text += keyword(english ? L" ELSE " : L" ИНАЧЕ ");
            text += pick(branches);
        }
        text += L"}";
        if (random() % 3 == 0) text += L"{Y}{Z}";
        for (int round = 0; round < 4; ++round) {
            for (CPar* question : questions)
                question->m_header.m_strValue = pick(answers).c_str();
            Expand(text);
        }
    }
}

// ИНАЧЕ is searched before ELSE: an ELSE before it belongs to the first branch.
// One link of a chain at a time: the first letter chooses the language, a
// link whose condition holds gives "~" and its branch text (one blank after
// the keyword skipped), one that does not gives the rest of the chain as a
// further link, or "~" when none is left; a keyword of the other language is
// part of the link.
TEST_F(ConditionalTest, OneLinkOfAChain) {
    Answer(L"X", L"1");
    CParser parser(&m_doc);
    const TextCase cases[] = {
        {L"ЕСЛИ X = 1 ТО да", L"~да"},
        {L"ЕСЛИ X = 1 ТО да ЕСЛИ X = 2 ТО нет", L"~да"},
        {L"ЕСЛИ X = 2 ТО да ЕСЛИ X = 1 ТО нет", L"ЕСЛИ: X = 1 ТО нет"},
        {L"ЕСЛИ X = 2 ТО да", L"~"},
        {L"ЕСЛИ X = 1", L"~"},
        {L"если x = 1 то да", L"~да"},
        {L"ЕСЛИ X = 1 ТО IF X = 2 THEN b", L"~IF X = 2 THEN b"},
        {L"IF X = 1 THEN  yes", L"~ yes"},
        {L"IF X = 2 THEN yes IF X = 1 THEN no", L"IF: X = 1 THEN no"},
        {L"IF X = 2 THEN yes ЕСЛИ X = 1 ТО no", L"~"},
        {L"И так", L"~"},
        {L"~да", L"~да"},
        {L"5 > 3", L"5 > 3"},
    };
    ExpectEach(cases, [&parser](const wchar_t* text) { return parser.EvalIfStep(text); });
    // Each language's link reads only its own keywords.
    EXPECT_EQ(CString(L"~"), parser.EvalIfEnglish(L"ЕСЛИ X = 1 ТО да"));
    EXPECT_EQ(CString(L"~"), parser.EvalIfRussian(L"IF X = 1 THEN yes"));
    EXPECT_EQ(CString(L"~да"), parser.EvalIfRussian(L"ЕСЛИ X = 1 ТО да"));
}

// The operands of a comparison as the entry point gives them: the value
// left of the operator's place or right of it, blanks at both ends removed,
// and how it compares: 57 a number, 51 a date (a name's date between its
// two marks), 69 a quoted text, a name's own kind otherwise (a name written
// in capitals gives its value in capitals); a written number has no type of
// its own.
TEST_F(ConditionalTest, TheOperandsOfAComparison) {
    Answer(L"Сумма", L"1 500");
    Answer(L"Срок", L"01.02.2020");
    Answer(L"Город", L"Тверь");
    CParser parser(&m_doc);
    const struct {
        const wchar_t* atom;
        bool left;
        const wchar_t* value;
        int type;
    } cases[] = {
        {L"СУММА > 5", true, L"1 500", 57},
        {L"СУММА > 5", false, L"5", 0},
        {L"СРОК > 01.01.2020", true, L"¶01.02.2020¶", 51},
        {L"Город = \"Тверь\"", true, L"Тверь", 0},
        {L"ГОРОД = \"Тверь\"", true, L"ТВЕРЬ", 0},
        {L"ГОРОД = \"Тверь\"", false, L"Тверь", 69},
        {L"ГОРОД = \"01.03.2020\"", false, L"01.03.2020", 51},
    };
    for (const auto& c : cases) {
        const CString atom(c.atom);
        const int position = atom.FindOneOf(L"<>=");
        int type = 0;
        EXPECT_EQ(CString(c.value), parser.EvalOperand(atom, position, type, c.left))
            << testing::PrintToString(std::wstring(c.atom)) << (c.left ? " left" : " right");
        EXPECT_EQ(c.type, type) << testing::PrintToString(std::wstring(c.atom)) << (c.left ? " left" : " right");
    }
}

// A written number leaves the type its caller passed as it was, whether the
// operand is read by its shortcut or evaluated in full; a quoted text types
// itself.
TEST_F(ConditionalTest, AWrittenNumberKeepsTheTypeItIsGiven) {
    const struct {
        const wchar_t* atom;
        bool left;
        const wchar_t* value;
        int given;
        int type;
    } cases[] = {
        {L"X > 18", false, L"18", 57, 57},
        {L"X > 18", false, L"18", 51, 51},
        {L"X > 18", false, L"18", 0, 0},
        {L"2,5 = X", true, L"2,5", 57, 57},
        {L"X = \"18\"", false, L"18", 57, 69},
    };
    for (const bool shortcuts : {true, false}) {
        std::optional<ShortcutsOff> off;
        if (!shortcuts) off.emplace();
        CParser parser(&m_doc);
        for (const auto& c : cases) {
            const CString atom(c.atom);
            int type = c.given;
            EXPECT_EQ(CString(c.value), parser.EvalOperand(atom, atom.FindOneOf(L"<>="), type, c.left))
                << testing::PrintToString(std::wstring(c.atom)) << (shortcuts ? "" : " in full");
            EXPECT_EQ(c.type, type) << testing::PrintToString(std::wstring(c.atom)) << " given " << c.given
                                    << (shortcuts ? "" : " in full");
        }
    }
}

// One statement at a time as the entry points give it: an assignment
// stores its variable and leaves "&ASSIGN;", an expression gives its value
// (computed when it is arithmetic, else in the quoted form the expander
// unwraps); the names of an expression give their values in that form.
TEST_F(StatementsTest, OneStatementAtATime) {
    Answer(L"Возраст", L"30");
    Answer(L"Город", L"Тверь");
    CParser parser(&m_doc);
    const TextCase statements[] = {
        {L"СРОК = 30", L"&ASSIGN;"},
        {L"ВОЗРАСТ * 2", L"60"},
        {L"СРОК + ВОЗРАСТ", L"60"},
        {L"город", L"\"Тверь\""},
        {L"\"дней\"", L"\"дней\""},
        {L"ИТОГ = ВОЗРАСТ / 4", L"&ASSIGN;"},
    };
    ExpectEach(statements, [&parser](const wchar_t* statement) { return parser.ExecAssignment(statement); });
    EXPECT_EQ(CString(L"30"), Variable(L"СРОК"));
    EXPECT_EQ(CString(L"7,50"), Variable(L"ИТОГ"));
    const TextCase expressions[] = {
        {L"ВОЗРАСТ", L"\"30\""},
        {L"город", L"\"Тверь\""},
        {L"ГОРОД", L"\"ТВЕРЬ\""},
        {L"ВОЗРАСТ * 2", L"\"30* 2\""},
        {L"\"дней\" 5", L"\"дней \""},
    };
    ExpectEach(expressions, [&parser](const wchar_t* expression) { return parser.SubstituteNames(expression); });
}

// A list of statements through its entry point: split at the commas
// outside quotes that no digit follows, each statement's output in order,
// joined without a separator.
TEST_F(StatementsTest, AListOfStatements) {
    Answer(L"Возраст", L"30");
    CParser parser(&m_doc);
    EXPECT_EQ(parser.ExecAssignments(L"СРОК = 30, ВОЗРАСТ * 2"), CString(L"&ASSIGN;60"));
    EXPECT_EQ(Variable(L"СРОК"), CString(L"30"));
    // A comma before a digit is a decimal comma, one in quotes is text, one
    // at the end separates nothing; a statement keeps its blanks.
    EXPECT_EQ(parser.ExecAssignments(L"ДОЛЯ = 1,5"), CString(L"&ASSIGN;"));
    EXPECT_EQ(Variable(L"ДОЛЯ"), CString(L"1,5"));
    EXPECT_EQ(parser.ExecAssignments(L"\"а, б\", ВОЗРАСТ"), CString(L"\"а, б\"\" 30\""));
    EXPECT_EQ(parser.ExecAssignments(L"ВОЗРАСТ,"), CString(L"\"30,\""));
}

TEST_F(ConditionalTest, RussianElseIsFoundFirst) {
    CPar* x = Answer(L"X", L"2");
    EXPECT_EQ(CString(L"z"), Expand(L"{IF X = 1 THEN \"x\" ELSE \"y\" ИНАЧЕ \"z\"}"));
    x->m_header.m_strValue = L"1";
    CString first = Expand(L"{IF X = 1 THEN \"x\" ELSE \"y\" ИНАЧЕ \"z\"}");
    EXPECT_EQ(0, first.Find(L'x'));
    EXPECT_EQ(-1, first.Find(L'z'));
}

TEST_F(ConditionalTest, AssignmentsInBranches) {
    Answer(L"Вид", L"купля");
    Check({
        {L"{ЕСЛИ ВИД = \"купля\" ТО СТОРОНА = \"Покупатель\" ИНАЧЕ СТОРОНА = \"Арендатор\"}{сторона}",
         L"Покупатель"},
        {L"{ЕСЛИ ВИД = \"аренда\" ТО ЦЕНА = 10 ИНАЧЕ ЦЕНА = 20, СРОК = 3}{ЦЕНА}-{СРОК}", L"20-3"},
        // The condition reads what a group before it in the same text assigned.
        {L"{СРОК2 = 5}{ЕСЛИ СРОК2 > 3 ТО \"долго\" ИНАЧЕ \"коротко\"}", L"долго"},
        {L"{СРОК2 = 2}{ЕСЛИ СРОК2 > 3 ТО \"долго\" ИНАЧЕ \"коротко\"}", L"коротко"},
    });
}

// Bare operands: А, Б, В, Г are answered "да" (true) or left empty (false).
TEST_F(ConditionalTest, LogicalOperatorsAndPrecedence) {
    CPar* operands[] = {Answer(L"А", L""), Answer(L"Б", L""), Answer(L"В", L""), Answer(L"Г", L"")};
    struct Case {
        const wchar_t* condition;
        const char* truths; // А Б В Г
        bool holds;
    } const cases[] = {
        {L"А И Б ИЛИ В", "001", true},
        {L"А И Б ИЛИ В", "110", true},
        {L"А И Б ИЛИ В", "100", false},
        {L"А ИЛИ Б И В", "100", false},
        {L"А ИЛИ Б И В", "101", true},
        {L"А И НЕ Б И В", "101", true},
        {L"А И НЕ Б И В", "111", false},
        {L"А И Б ИЛИ В И Г", "1011", true},
        {L"А И Б ИЛИ В И Г", "0111", false},
        {L"А ИЛИ НЕ Б", "00", true},
        {L"А ИЛИ НЕ Б", "01", false},
        {L"НЕ А", "0", true},
        {L"НЕ А", "1", false},
        {L"!А", "0", true},
        {L"(А И Б) ИЛИ (В И Г)", "0011", true},
        {L"(А И Б) ИЛИ (В И Г)", "1010", false},
        {L"(А ИЛИ Б) И (В ИЛИ Г)", "1001", true},
        {L"(А ИЛИ Б) И НЕ (В ИЛИ Г)", "1001", false},
        {L"(А ИЛИ Б) ИЛИ НЕ (В)", "000", true},
        {L"НЕ (А ИЛИ Б)", "00", true},
        {L"НЕ (А ИЛИ Б)", "01", false},
        {L"А И (Б ИЛИ В)", "101", true},
        {L"А И (Б ИЛИ В)", "100", false},
        {L"((А И (Б ИЛИ В)) ИЛИ Г)", "0001", true},
        {L"а и б", "11", true},
        {L"А AND Б", "10", false},
    };
    for (const Case& c : cases) {
        const std::string truths = c.truths;
        for (size_t i = 0; i < 4; ++i)
            operands[i]->m_header.m_strValue = i < truths.size() && truths[i] == '1' ? L"да" : L"";
        CString text = CString(L"{ЕСЛИ ") + c.condition + L" ТО \"+\" ИНАЧЕ \"-\"}";
        EXPECT_EQ(CString(c.holds ? L"+" : L"-"), Expand(text))
            << testing::PrintToString(std::wstring(c.condition)) << " " << c.truths;
    }
}

// ИЛИ НЕ negates the whole operand after it, a comparison too, as И НЕ does.
TEST_F(ConditionalTest, OrNotNegatesAComparison) {
    Answer(L"X", L"1");
    Answer(L"Y", L"2");
    const struct {
        const wchar_t* condition;
        bool holds;
    } cases[] = {
        {L"X = 2 ИЛИ НЕ Y = 3", true},   {L"X = 2 ИЛИ НЕ Y = 2", false}, {L"X = 1 ИЛИ НЕ Y = 2", true},
        {L"X = 2 И НЕ Y = 3", false},    {L"X = 1 И НЕ Y = 3", true},    {L"X = 2 ИЛИ НЕ Z", true},
        {L"X = 2 ИЛИ НЕ Y > 5", true},   {L"X = 2 или не Y = 2", false}, {L"X = 2 ИЛИ Y = 2", true},
        {L"X = 2 ИЛИ НЕ Y = 2 ИЛИ X = 1", true},
    };
    for (const auto& c : cases) {
        CString text = CString(L"{ЕСЛИ ") + c.condition + L" ТО \"+\" ИНАЧЕ \"-\"}";
        EXPECT_EQ(CString(c.holds ? L"+" : L"-"), Expand(text)) << testing::PrintToString(std::wstring(c.condition));
    }
}

TEST_F(ConditionalTest, ComparisonsOfNumbersDatesAndTexts) {
    CPar* x = Answer(L"X", L"");
    CPar* y = Answer(L"Y", L"");
    struct Case {
        const wchar_t* condition;
        const wchar_t* x;
        const wchar_t* y;
        bool holds;
    } const cases[] = {
        // Unanswered questions compare as empty texts.
        {L"X > 18", L"", L"", true},
        {L"X < 18", L"", L"", false},
        {L"X = Y", L"", L"", true},
        // Numbers, with a decimal comma.
        {L"X = 5", L"5,0", L"", true},
        {L"X > 18", L"20", L"", true},
        {L"X > 18", L"9", L"", false},
        {L"X >= 18", L"18", L"", true},
        {L"X => 18", L"17,5", L"", false},
        {L"X <= 18", L"18", L"", true},
        {L"X =< 18", L"18,01", L"", false},
        {L"X < Y", L"9", L"10", true},
        {L"X != 5", L"5", L"", false},
        {L"X НЕ 5", L"6", L"", true},
        // Texts: upper-cased; the orderings test containment.
        {L"X = \"Иванов\"", L"иванов", L"", true},
        {L"X > Y", L"ab", L"xaby", true},
        {L"X < Y", L"ab", L"xaby", false},
        {L"X НЕ Y", L"ab", L"ab", false},
        {L"X != Y", L"ab", L"ba", true},
        // Dates.
        {L"X > \"01.01.2020\"", L"15.03.2021", L"", true},
        {L"X < \"01.01.2020\"", L"15.03.2021", L"", false},
        {L"X = Y", L"15.03.2021", L"15 марта 2021", true},
        {L"X < Y", L"31.12.2020", L"01.01.2021", true},
        {L"X >= Y", L"01.01.2021", L"01.01.2021", true},
        {L"X = Y", L"15 февраля 2021 г.", L"15.02.2021", true},
        {L"X > \"01.01.2021\"", L"15 февраля 2021 года", L"", true},
        {L"X < \"01.01.2021 г.\"", L"15 февраля 2021 года", L"", false},
        // Bare operands.
        {L"X", L"0", L"", false},
        {L"X", L"00", L"", true},
        {L"X", L"01.01.2002г.", L"", false},
        {L"НЕ X", L"", L"", true},
        {L"X", L"нет", L"", true},
    };
    for (const Case& c : cases) {
        x->m_header.m_strValue = c.x;
        y->m_header.m_strValue = c.y;
        CString text = CString(L"{ЕСЛИ ") + c.condition + L" ТО \"+\" ИНАЧЕ \"-\"}";
        EXPECT_EQ(CString(c.holds ? L"+" : L"-"), Expand(text))
            << testing::PrintToString(std::wstring(c.condition)) << " X=" << testing::PrintToString(std::wstring(c.x))
            << " Y=" << testing::PrintToString(std::wstring(c.y));
    }
}

// A number or a quoted text in a condition names nothing, so it is looked up
// under the empty name: a question or a variable answering to it and giving
// a date puts that date in the literal's place; any other value leaves the
// literal as written.
TEST_F(ConditionalTest, LiteralsLookUpTheEmptyName) {
    const CString texts[] = {
        L"{ЕСЛИ \"x\" = \"01.02.2020\" ТО \"+\" ИНАЧЕ \"-\"}",
        L"{ЕСЛИ 5 = \"01.02.2020\" ТО \"+\" ИНАЧЕ \"-\"}",
        L"{ЕСЛИ \"x\" ТО \"+\" ИНАЧЕ \"-\"}",
        L"{ЕСЛИ НЕ 0 ТО \"+\" ИНАЧЕ \"-\"}",
    };
    const auto expandAll = [&] {
        CString all;
        for (const CString& text : texts)
            all += Expand(text);
        return all;
    };
    EXPECT_EQ(CString(L"--++"), expandAll());
    CPar* unnamed = Answer(L"", L"01.02.2020");
    EXPECT_EQ(CString(L"+++-"), expandAll());
    unnamed->m_header.m_strValue = L"1";
    EXPECT_EQ(CString(L"--++"), expandAll());
    // A hidden question gives nothing; a variable of the empty name is read next.
    unnamed->m_header.m_nState = 1;
    CPun* variable = m_doc.m_body.m_parVariables.AddPun();
    variable->m_strValue = L"\"01.02.2020\"";
    EXPECT_EQ(CString(L"+++-"), expandAll());
    variable->m_strValue = L"a";
    EXPECT_EQ(CString(L"--++"), expandAll());
    unnamed->m_header.m_nState = 0;
    m_doc.m_body.m_parVariables.RemoveAll();
    unnamed->m_header.m_strValue = L"";
    EXPECT_EQ(CString(L"--++"), expandAll());
}

TEST_F(ConditionalTest, HiddenQuestionsReadEmpty) {
    CPar* hidden = Answer(L"Скрытый", L"1");
    hidden->m_header.m_nState = 1;
    CPar* radio = Answer(L"Радио", L"вариант Б", 7);
    AddOption(radio, L"вариант А", 0);
    AddOption(radio, L"вариант Б", 1);
    Check({
        {L"{ЕСЛИ СКРЫТЫЙ = 1 ТО \"+\" ИНАЧЕ \"-\"}", L"-"},
        {L"{ЕСЛИ НЕ СКРЫТЫЙ ТО \"+\" ИНАЧЕ \"-\"}", L"+"},
        {L"{ЕСЛИ РАДИО ТО \"+\" ИНАЧЕ \"-\"}", L"-"},
    });
}


// Generated conditional statements give the pages the reference reading
// gives, for every combination of answers drawn.
TEST_F(ConditionalTest, GeneratedStatementsGiveTheReferencePages) {
    using namespace reference;
    std::vector<CPar*> questions;
    for (const ValueClass& valueClass : kClasses)
        questions.push_back(Answer(valueClass.name, L""));
    Generator generate(57);
    for (int i = 0; i < 300; ++i) {
        const Statement statement = generate.MakeStatement();
        for (int round = 0; round < 6; ++round) {
            const Answers answers = generate.MakeAnswers();
            for (size_t q = 0; q < questions.size(); ++q)
                questions[q]->m_header.m_strValue = answers.values[q].c_str();
            EXPECT_EQ(CString(statement.Page(answers)), Expand(statement.text))
                << testing::PrintToString(statement.text) << " альфа=" << testing::PrintToString(answers.values[0])
                << " бета=" << testing::PrintToString(answers.values[1])
                << " гамма=" << testing::PrintToString(answers.values[2]);
        }
    }
}

} // namespace
