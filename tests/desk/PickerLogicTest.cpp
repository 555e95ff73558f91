// The pickers' logic without a window: the question a picker starts from,
// the calculator's keys and its evaluation, the calendar's reading of an
// answer and its date pattern, and the library links.
#include "desk/CalculatorModel.h"
#include "../TextCases.h"
#include "desk/CalendarModel.h"
#include "desk/LibraryLinks.h"
#include "desk/PickerQuestion.h"

#include "../model/ModelTestSupport.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Convert.h"
#include "platform/DatePatterns.h"
#include "platform/Settings.h"
#include "wording/ExprEval.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Turned into UTF-8 so that a failed check prints readable Cyrillic.
std::string U8(const CString& text) { return WideToUtf8(text.str()); }

CPar* AddQuestion(CRaz& page, const wchar_t* name, const wchar_t* value, const wchar_t* caption, WORD kind = 1) {
    CPar* question = page.AddPar();
    question->m_header.m_strName = name;
    question->m_header.m_strValue = value;
    question->m_header.m_strCaption = caption;
    question->m_header.m_nType = kind;
    return question;
}

// Two pages that both ask "Дата", as interviews of two parties do.
class PickerQuestionTest : public ::testing::Test {
protected:
    // Page numbers count from 1: page 1 asks the city and a date, page 2 has no questions, page 3
    // asks another date and has the prompt with markup. The two dates differ in value and caption,
    // so a test can tell which page answered.
    void SetUp() override {
        CRaz* first = m_doc.m_body.m_shellInterview.AddRaz();
        first->m_header.m_strName = L"Стороны";
        AddQuestion(*first, L"Город", L"Москва", L"Город");
        AddQuestion(*first, L"Дата", L"01.02.2021", L"Дата первой стороны");
        m_doc.m_body.m_shellInterview.AddRaz()->m_header.m_strName = L"Пусто";
        CRaz* third = m_doc.m_body.m_shellInterview.AddRaz();
        third->m_header.m_strName = L"Поставка";
        AddQuestion(*third, L"Дата", L"15.03.2021", L"Дата поставки");
        AddQuestion(*third, L"Заголовок", L"", L"<B>Договор</B> в г. &quot;{Город}&quot;");
    }
    CKveldDoc m_doc;
};

// With page 1 shown, its own date is found. 0 and 7 are no pages and 2 has no questions, so for
// them the search goes to the last page with the name, page 3, and not to page 1, which has it
// too.
TEST_F(PickerQuestionTest, ThePageOnScreenComesFirstThenTheLastPageWithTheName) {
    m_doc.m_nCurPage = 1;
    PickerQuestion onFirst = FindPickerQuestion(m_doc, L"Дата");
    EXPECT_TRUE(onFirst.found);
    EXPECT_EQ(onFirst.value, CString(L"01.02.2021")) << "the field the user sees, not the later page's";
    EXPECT_EQ(onFirst.caption, CString(L"Дата первой стороны"));

    m_doc.m_nCurPage = 3;
    EXPECT_EQ(FindPickerQuestion(m_doc, L"Дата").value, CString(L"15.03.2021"));
    for (int shown : {0, 2, 7}) {
        m_doc.m_nCurPage = shown;
        EXPECT_EQ(FindPickerQuestion(m_doc, L"Дата").value, CString(L"15.03.2021")) << "page " << shown;
    }
    m_doc.m_nCurPage = 3;
    EXPECT_EQ(FindPickerQuestion(m_doc, L"Город").value, CString(L"Москва")) << "found on another page";

    // Names match exactly: another letter case or a trailing blank finds nothing, and a miss
    // leaves value and caption empty.
    for (const wchar_t* other : {L"дата", L"Дата ", L"Нет такого"}) {
        PickerQuestion none = FindPickerQuestion(m_doc, other);
        EXPECT_FALSE(none.found) << U8(other);
        EXPECT_TRUE(none.value.IsEmpty());
        EXPECT_TRUE(none.caption.IsEmpty());
    }
}

// The tags are removed, the quote entities become quotation marks, and {Город} takes the answer
// Москва from page 1, though the prompt itself is on page 3.
TEST_F(PickerQuestionTest, APromptWithBracesIsExpandedForTheTitle) {
    EXPECT_EQ(FindPickerQuestion(m_doc, L"Заголовок").caption, CString(L"Договор в г. \"Москва\""));
}

// --- Calculator -------------------------------------------------------------

// An entry the keys have changed, holding the text again: a blank typed and
// taken back.
CalculatorModel Touched(const CString& text) {
    // The model remembers that a key changed it even when the text is the same again. Tests of
    // evaluation on OK need this, since an unchanged entry is handed back without being evaluated.
    CalculatorModel model(text);
    model.Press(CalcKey::Space);
    model.Press(CalcKey::Backspace);
    return model;
}

CalculatorModel Pressed(const CString& start, std::initializer_list<CalcKey> keys) {
    CalculatorModel model(start);
    for (CalcKey key : keys) model.Press(key);
    return model;
}

TEST(CalculatorModelTest, KeysBuildAndEvaluateTheExpression) {
    using K = CalcKey;
    struct Case {
        const wchar_t* start;
        std::initializer_list<CalcKey> keys;
        const wchar_t* text;
        const wchar_t* count;
    };
    // The caption is a blank and the count of the digits alone: "13,5" gives 3, "-3" gives 1 and
    // "0,333333" gives 7. Results are cut to six decimals, so 1/3 stops there and a value near
    // 0.00000033 becomes 0. When evaluation gives no number, as in 1/0, the text stays and its two
    // digits are counted.
    const Case cases[] = {
        {L"", {K::Digit1, K::Digit2, K::Comma, K::Digit5, K::Plus, K::Digit1, K::Equals}, L"13,5", L" 3"},
        {L"", {K::Digit1, K::Divide, K::Digit3, K::Equals}, L"0,333333", L" 7"},
        {L"", {K::Digit2, K::Times, K::OpenParen, K::Digit3, K::Plus, K::Digit4, K::CloseParen, K::Equals}, L"14", L" 2"},
        {L"", {K::Digit5, K::Minus, K::Digit8, K::Equals}, L"-3", L" 1"},
        {L"12,5", {K::Equals}, L"12,5", L" 3"},                      // no operator: unchanged
        {L"", {K::Comma, K::Point}, L"", L" 0"},                      // nothing to put a comma after
        {L"7+", {K::Comma, K::Point}, L"7+", L" 1"},                  // nor right after an operator
        {L"7", {K::Comma}, L"7,", L" 1"},
        {L"7", {K::Point, K::Point}, L"7..", L" 1"},                  // a point after anything
        {L"", {K::Backspace}, L"", L" 0"},
        {L"123", {K::Backspace, K::Space, K::Digit9}, L"12 9", L" 3"},
        {L"123+4", {K::Clear}, L"", L" 0"},
        {L"1 000+1", {K::Equals}, L"1001", L" 4"},                    // blanks go before evaluation
        {L"972\u00A0612,50+0,5", {K::Equals}, L"972613", L" 6"},      // and no-break ones
        {L"1/3000000", {K::Minus, K::Digit1, K::Divide, K::Digit1, K::Digit0, K::Digit0, K::Digit0, K::Digit0,
                        K::Digit0, K::Digit0, K::Digit0, K::Digit0, K::Equals}, L"0", L" 1"},  // never "-0"
        {L"1/0", {K::Equals}, L"1/0", L" 2"},                        // no "inf" in the answer
        {L"0/0", {K::Equals}, L"0/0", L" 2"},
        {L"2,5*2", {K::Equals}, L"5", L" 1"},
    };
    for (const Case& c : cases) {
        CalculatorModel model = Pressed(c.start, c.keys);
        EXPECT_EQ(model.Text(), CString(c.text)) << U8(c.start);
        EXPECT_EQ(model.CountCaption(), CString(c.count)) << U8(c.start);
    }
}

TEST(CalculatorModelTest, EqualsSaysWhetherItGaveANumber) {
    // For Equals the return value tells success: 1/0 gives false, 1+1 gives true.
    CalculatorModel division(L"1/0");
    EXPECT_FALSE(division.Press(CalcKey::Equals));
    CalculatorModel sum(L"1+1");
    EXPECT_TRUE(sum.Press(CalcKey::Equals));
    // The last operand is what stands behind the last operator or parenthesis: "12+(3,5" gives
    // 3,5, a text with neither comes back whole, and "12)" ends on its parenthesis and gives
    // nothing.
    const TextCase results[] = {
        {L"12+(3,5", L"3,5"},
        {L"12,5", L"12,5"},
        {L"12)", L""},
    };
    ExpectEach(results, [](const wchar_t* text) { return GetLastOperand(text); });
}

// What the evaluator alone would misread (a missing number read as 0, text
// after a whole expression dropped) never becomes a value: the text stays and
// the reason is given.
TEST(CalculatorModelTest, AnExpressionWithoutAValueSaysWhy) {
    struct Case {
        const wchar_t* text;
        const wchar_t* problem;
    };
    // A reason names the signs on both sides of the gap where it can, as in "5+*3". 7%0 stands in
    // parentheses because a bare 7%4 counts as a value and is not evaluated. sqrt(0-4) is well
    // formed and divides by nothing, so it gets the general reason.
    const Case cases[] = {
        {L"100/0", L"На ноль делить нельзя."},
        {L"0/0", L"На ноль делить нельзя."},
        {L"5/(2-2)", L"На ноль делить нельзя."},
        {L"(7%0)", L"На ноль делить нельзя."},
        {L"1000+", L"Выражение не закончено: после «+» не хватает числа."},
        {L"2*(3+4", L"Не хватает закрывающей скобки «)»."},
        {L"2*3)", L"Лишняя скобка «)»."},
        {L"5+*3", L"Между «+» и «*» не хватает числа."},
        {L"*3", L"Перед «*» не хватает числа."},
        {L"()", L"Между «(» и «)» не хватает числа."},
        {L"--5", L"Между «-» и «-» не хватает числа."},
        {L"2(3+4)", L"Не хватает знака действия между «2» и «(»."},
        {L"(1+1)2", L"Не хватает знака действия между «)» и «2»."},
        {L"1,2,5+1", L"Число «1,2,5» не читается: цифры в нём разделяют на группы по три, а дробную часть "
                     L"отделяют одной запятой."},
        // A number the answers' reader reads two ways, as the document would.
        {L"15,000+1", L"Число «15,000» читается двояко: «,» отделяет в нём тысячи или дробную часть. Напишите "
                      L"«15000» или «15,0»."},
        {L"2*12.500", L"Число «12.500» читается двояко: «.» отделяет в нём тысячи или дробную часть. Напишите "
                      L"«12500» или «12,5»."},
        {L"1000 руб.+5", L"Знак «р» калькулятор не считает."},
        {L"12+,", L"Запятая «,» стоит без числа."},
        {L"(2^3^2)", L"Две степени подряд: заключите одну из них в скобки."},
        {L"foo(2)+1", L"Калькулятор не знает функции «foo»."},
        {L"sqrt(0-4)", L"У выражения нет числового значения."},
    };
    for (const Case& c : cases) {
        CalculatorModel model = Touched(c.text);
        EXPECT_FALSE(model.Press(CalcKey::Equals)) << U8(c.text);
        EXPECT_EQ(model.Text(), CString(c.text)) << U8(c.text);
        EXPECT_EQ(model.Problem(), CString(c.problem)) << U8(c.text);
        // OK evaluates again, fails for the same reason and keeps the text, so a false Accept
        // means there is no value to hand over.
        EXPECT_FALSE(model.Accept()) << U8(c.text);
        EXPECT_EQ(model.Problem(), CString(c.problem)) << U8(c.text);
        model.Press(CalcKey::Backspace);
        EXPECT_EQ(model.Problem(), CString()) << "the next key clears the reason";
    }
    // Whatever the grammar allows still evaluates.
    for (const auto& [text, value] : std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>{
             {L"-5+(+3)", L"-2"}, {L"2^3*2", L"16"}, {L"sqrt(16)+1", L"5"}, {L"1.5+1,5", L"3"}, {L",5+1", L"1,5"},
             {L"(7%4)", L"3"}, {L"7%4", L"7%4"} /* no operator of the keypad: a value */, {L"(((2)))*3", L"6"},
             // Numbers read as the answers' figures are.
             {L"12,345.67+1", L"12346,67"}, {L"1.234.567*2", L"2469134"}, {L"1 234,125+0", L"1234,125"}})
        EXPECT_EQ(EvaluateCalculatorText(text).text, CString(value)) << U8(text);
}

// OK on an entry the keys changed: an expression still unevaluated is
// evaluated first.
TEST(CalculatorModelTest, OkEvaluatesAnExpressionLeftUnevaluated) {
    struct Case {
        const wchar_t* text;
        const wchar_t* handed;
    };
    // The operator makes the difference: 1 500-50 becomes 1450 and loses its blank, while 1 000,00
    // руб. keeps its blanks and letters. An empty entry is accepted as well.
    const Case cases[] = {
        {L"1000+234,5", L"1234,5"},
        {L"1 000+1", L"1001"},
        {L"2*(3+4)", L"14"},
        {L"1 500-50", L"1450"},
        {L"12,5", L"12,5"},                    // a value is handed over as it stands
        {L"1 000,00 руб.", L"1 000,00 руб."},  // so is any text without an operator
        {L"", L""},
    };
    for (const Case& c : cases) {
        CalculatorModel model = Touched(c.text);
        EXPECT_TRUE(model.Changed()) << U8(c.text);
        EXPECT_TRUE(model.Accept()) << U8(c.text);
        EXPECT_EQ(model.Text(), CString(c.handed)) << U8(c.text);
        EXPECT_EQ(model.Problem(), CString());
    }
}

// OK on an entry no key has changed hands back the answer as it stood,
// whatever kind of answer it is; after a key it is the entry's value.
TEST(CalculatorModelTest, OkUntouchedHandsBackTheAnswerAsItStood) {
    struct Case {
        const wchar_t* answer;
        std::initializer_list<CalcKey> keys;
        const wchar_t* afterKeys;
    };
    // Several answers only look like sums: a date, a phone number, an amount with -00. Left alone
    // they come back as they are; after a key they count as entries. Backspace turns 20-25 into
    // 20-2, which gives 18, and plus and 1 turn 1 500-50 into 1500-50+1 = 1451. 1.234.567,89 has
    // no operator, so the new digit is simply appended.
    const Case cases[] = {
        {L"1 500-50", {CalcKey::Plus, CalcKey::Digit1}, L"1451"},
        {L"85 500-00", {CalcKey::Equals}, L"85500"},
        {L"20-25", {CalcKey::Backspace}, L"18"},
        {L"2024-01-10", {CalcKey::Clear, CalcKey::Digit7}, L"7"},
        {L"+7 (912) 345-67-89", {CalcKey::Clear}, L""},
        {L"(по договору)", {CalcKey::Clear, CalcKey::Digit3}, L"3"},
        {L"1.234.567,89", {CalcKey::Digit0}, L"1.234.567,890"},
        {L"12,5", {CalcKey::Times, CalcKey::Digit2}, L"25"},
        {L"1000+234,5", {CalcKey::Space, CalcKey::Backspace}, L"1234,5"},
        {L"", {CalcKey::Digit5}, L"5"},
    };
    for (const Case& c : cases) {
        CalculatorModel untouched(c.answer);
        EXPECT_TRUE(untouched.Accept()) << U8(c.answer);
        EXPECT_EQ(untouched.Text(), CString(c.answer)) << U8(c.answer);
        EXPECT_EQ(untouched.Problem(), CString()) << U8(c.answer);
        EXPECT_FALSE(untouched.Changed()) << U8(c.answer);

        CalculatorModel pressed = Pressed(c.answer, c.keys);
        EXPECT_TRUE(pressed.Changed()) << U8(c.answer);
        EXPECT_TRUE(pressed.Accept()) << U8(c.answer) << ": " << U8(pressed.Problem());
        EXPECT_EQ(pressed.Text(), CString(c.afterKeys)) << U8(c.answer);
    }
    // A key that changes nothing (a comma refused, "=" on a value or on a sum
    // without a value) leaves the entry untouched.
    for (const auto& [answer, key] : std::initializer_list<std::pair<const wchar_t*, CalcKey>>{
             {L"12,5", CalcKey::Equals}, {L"100/0", CalcKey::Equals}, {L"", CalcKey::Comma}, {L"", CalcKey::Backspace}}) {
        // In the row 100/0 the failed Equals counts as no change, so OK still succeeds and returns
        // 100/0, where a touched entry with the same text would be refused.
        CalculatorModel model(answer);
        model.Press(key);
        EXPECT_FALSE(model.Changed()) << U8(answer);
        EXPECT_TRUE(model.Accept()) << U8(answer);
        EXPECT_EQ(model.Text(), CString(answer)) << U8(answer);
    }
}

TEST(CalculatorModelTest, ALongExpressionIsEvaluatedWhole) {
    // 300 terms: far beyond the 255 characters an 8-bit buffer would keep.
    CString text = L"1";
    // One digit and 299 times four characters give 1197 characters and the value 300.
    for (int i = 0; i < 299; ++i) text += L" + 1";
    EXPECT_GT(text.GetLength(), 1000);
    EXPECT_EQ(EvaluateCalculatorText(text).text, CString(L"300"));
    EXPECT_EQ(EvaluateCalculatorText(L"1234567890123456789/1234567890123456789").text, CString(L"1"))
        << "a long number is read whole";
    // Parentheses and functions nest as deep as template arithmetic reads
    // them; deeper ones give no number.
    const auto nested = [](const wchar_t* open, int depth) {
        // Wraps 1+2 in depth opening pieces and as many closing parentheses. Both the parenthesis
        // and abs leave 3 unchanged, so one expected value fits the depths that evaluate.
        CString expression;
        for (int i = 0; i < depth; ++i) expression += open;
        expression += L"1+2";
        for (int i = 0; i < depth; ++i) expression += L")";
        return expression;
    };
    for (const wchar_t* open : {L"(", L"abs("}) {
        EXPECT_EQ(EvaluateCalculatorText(nested(open, 250)).text, CString(L"3")) << U8(open);
        EXPECT_EQ(EvaluateCalculatorText(nested(open, kMaxExprNesting)).text, CString(L"3")) << U8(open);
        // kMaxExprNesting is the deepest level that still evaluates; one more is the first
        // refusal. The text then comes back unchanged, so a caller has to look at evaluated before
        // taking text as a number.
        for (const int depth : {kMaxExprNesting + 1, 5000}) {
            const CalcResult deep = EvaluateCalculatorText(nested(open, depth));
            EXPECT_FALSE(deep.evaluated) << U8(open) << depth;
            EXPECT_EQ(deep.text, nested(open, depth)) << U8(open) << depth;
            EXPECT_EQ(deep.problem, CString(L"Слишком много вложенных скобок.")) << U8(open) << depth;
        }
    }
}

TEST(CalculatorModelTest, VariablesAreSharedWithTemplateArithmetic) {
    CKveldDoc doc;
    CParser parser(&doc);
    // The names are kept outside the parser, since EvaluateCalculatorText gets no parser and still
    // finds calcshared: 21*2 = 42. It works the other way too: calcback is set to 4 inside the
    // expression, giving 5, and the parser then reads 4*3 = 12.
    parser.Calculate(L"calcshared=21");
    EXPECT_EQ(EvaluateCalculatorText(L"calcshared*2").text, CString(L"42"));
    EXPECT_EQ(EvaluateCalculatorText(L"(calcback=4)+1").text, CString(L"5"));
    EXPECT_EQ(parser.Calculate(L"calcback*3"), CString(L"12"));
    // Values kept outside the parser could last beyond this test, so it ends with an empty
    // assignment to each name.
    parser.Calculate(L"calcshared=");
    parser.Calculate(L"calcback=");
}

// --- Calendar ---------------------------------------------------------------

TEST(CalendarModelTest, TheAnswerIsCleanedForTheDateReader) {
    struct Case {
        const wchar_t* answer;
        const wchar_t* cleaned;
    };
    // The year word and a weekday with its comma are dropped. февраля becomes февраль with its
    // first letter's case kept, while марта stays as it is, so the date reader has to know that
    // form.
    const Case cases[] = {
        {L"15 февраля 2021 г.", L"15 февраль 2021"},
        {L"15 Февраля 2021 года", L"15 Февраль 2021"},
        {L"Monday, 15 марта 2021 г.", L"15 марта 2021"},
        {L"1 марта 2020 года", L"1 марта 2020"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanDateAnswer(c.answer), CString(c.cleaned)) << U8(c.answer);
}

TEST(CalendarModelTest, TheCalendarOpensOnTheAnswerOrOnToday) {
    const CalendarDay today{2026, 12, 16};
    struct Case {
        const wchar_t* answer;
        CalendarDay day;
    };
    // 01.01.1900 is still taken from the answer, while the day before it falls back to today. So
    // do an empty answer, text that is no date, and 30.02.2021, a day the calendar does not have.
    const Case cases[] = {
        {L"15 февраля 2021 г.", {2021, 2, 15}},
        {L"1 марта 2020 года", {2020, 3, 1}},
        {L"31.12.1999", {1999, 12, 31}},
        {L"01.01.1900", {1900, 1, 1}},
        {L"31.12.1899", today},
        {L"", today},
        {L"не дата", today},
        {L"30.02.2021", today},
    };
    for (const Case& c : cases) EXPECT_EQ(CalendarStartDay(c.answer, today), c.day) << U8(c.answer);
}

TEST(CalendarModelTest, TheChosenDayIsWrittenInTheLongPattern) {
    // Patterns and settings are shared across the process, so both are reset first; otherwise an
    // earlier test's choice could decide the result.
    SetSettingsStore(nullptr);
    ResetDateFormatPatterns();
    EXPECT_EQ(FormatCalendarDay({2021, 2, 15}), CString(L"15 февраля 2021 г."));
    EXPECT_EQ(FormatCalendarDay({2021, 2, 30}), CString()) << "no such day";

    // The pattern the settings name, when the locale offers it.
    SetSettingsStore(nullptr);
    ResetDateFormatPatterns();
    // Written after the reset and before the next formatting, so the new choice takes effect
    // there. 15 February 2021 is a Monday, which the longer pattern spells out.
    SetSettingString(L"LongDateFormat", L"dddd, d MMMM yyyy 'г.'");
    EXPECT_EQ(FormatCalendarDay({2021, 2, 15}), CString(L"понедельник, 15 февраля 2021 г."));
    SetSettingsStore(nullptr);
    ResetDateFormatPatterns();
}

// --- Library links ----------------------------------------------------------

class LibraryLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty path root would be empty too, and the files below would be made at the top
        // of the real file system.
        ASSERT_FALSE(m_dir.path().empty());
        const std::string root = m_dir.path().string();
        for (const char* file : {"/Ордовелл/Договоры/Договор поставки.ordv", "/Ордовелл/Библиотека.ordv", "/secret.ordv",
                                 "/Ордовелл/Формы/Внутри.ordv"}) {
            fs::create_directories(fs::path(root + file).parent_path());
            std::ofstream(root + file) << "x";
        }
        // One link in the library leads to the file beside the library, the other to a file within
        // it. Both have ordinary names, so only their targets tell them apart.
        fs::create_symlink(root + "/secret.ordv", root + "/Ордовелл/Формы/Наружу.ordv");
        fs::create_symlink(root + "/Ордовелл/Формы/Внутри.ordv", root + "/Ордовелл/Формы/Ярлык.ordv");
        m_library = CString(Utf8ToWide(root + "/Ордовелл/"));
    }
    TempFolder m_dir;
    CString m_library;
};

TEST_F(LibraryLinkTest, CatalogueLinksOpenTemplatesInsideTheLibrary) {
    using O = LibraryLinkTarget::Outcome;
    // Four spellings of one link: entities, backslashes or plain slashes, with or without a
    // leading separator, with blanks around it. They all give the same path, to which the .ordv
    // ending is added, and the name is the last part without the ending.
    for (const wchar_t* link : {L"&slash;Договоры&slash;Договор&space;поставки", L"  \\Договоры\\Договор поставки ",
                                L"Договоры&slash;Договор&space;поставки", L"Договоры/Договор поставки"}) {
        const LibraryLinkTarget target = ResolveLibraryLink(link, m_library);
        EXPECT_EQ(target.outcome, O::Open) << U8(link);
        EXPECT_EQ(target.name, CString(L"Договор поставки"));
        EXPECT_EQ(target.path, m_library + L"Договоры/Договор поставки.ordv");
    }
    EXPECT_EQ(ResolveLibraryLink(L"Библиотека", m_library).outcome, O::Open);
    EXPECT_EQ(ResolveLibraryLink(L"&slash;Формы&slash;Ярлык", m_library).outcome, O::Open)
        << "a link inside the library may lead to another file inside it";

    // A name inside the library with no file behind it is Missing, not Refused, and the message
    // shows the decoded name.
    const LibraryLinkTarget missing = ResolveLibraryLink(L"&slash;Договоры&slash;Нет&space;такого", m_library);
    EXPECT_EQ(missing.outcome, O::Missing);
    EXPECT_EQ(missing.message, CString(L"Документ \"Нет такого\" не найден."));
}

// A pipe, a folder or a device under a document's name is refused before
// anything opens it: a pipe would wait for a writer.
TEST_F(LibraryLinkTest, WhatIsNoFileIsRefusedAtOnce) {
    const std::string root = m_dir.path().string() + "/Ордовелл/Формы/";
    ASSERT_EQ(::mkfifo((root + "Канал.ordv").c_str(), 0600), 0);
    fs::create_directories(root + "Папка.ordv");
    // The device is reached through a link that also leads out of the library, yet the expected
    // message is the one about no document file, with the link's own name. Reading /dev/zero would
    // not come to an end.
    fs::create_symlink("/dev/zero", root + "Устройство.ordv");
    for (const wchar_t* name : {L"Канал", L"Папка", L"Устройство"}) {
        const LibraryLinkTarget target = ResolveLibraryLink(CString(L"&slash;Формы&slash;") + name, m_library);
        EXPECT_EQ(target.outcome, LibraryLinkTarget::Outcome::Refused) << U8(name);
        EXPECT_EQ(target.message,
                  L"Не удалось открыть файл:\n\n" + m_library + L"Формы/" + name + L".ordv\n\nЭто не файл документа.");
        // An empty path on refusal leaves the caller nothing to open.
        EXPECT_TRUE(target.path.IsEmpty());
    }
}

TEST_F(LibraryLinkTest, LinksOutOfTheLibraryAreRefused) {
    // Written without .ordv, because the ending is added when the link is resolved. secret.ordv
    // does exist there, so a refusal cannot come from a missing file.
    const std::string outside = m_dir.path().string() + "/secret";
    const std::wstring absolute = Utf8ToWide(outside);
    // Договоры/../../secret enters a folder and then climbs two levels, which ends beside the
    // library. Наружу has no dots at all and is caught only by following the symbolic link. The
    // absolute path, the home sign, the drive letter and the server share are refused as well.
    for (const std::wstring& link :
         {std::wstring(L"&slash;..&slash;secret"), std::wstring(L"..\\secret"), std::wstring(L"Договоры/../../secret"),
          std::wstring(L"&slash;Формы&slash;Наружу"), absolute, std::wstring(L"~/secret"),
          std::wstring(L"C:&slash;secret"), std::wstring(L"\\\\server\\share\\secret")}) {
        const LibraryLinkTarget target = ResolveLibraryLink(CString(link), m_library);
        EXPECT_EQ(target.outcome, LibraryLinkTarget::Outcome::Refused) << WideToUtf8(link);
        // Find gives -1 when the phrase is absent, so this check separates a refusal for the place
        // from the one for no document file.
        EXPECT_GE(target.message.Find(L"за пределы библиотеки"), 0);
        EXPECT_TRUE(target.path.IsEmpty());
    }
}

}  // namespace
