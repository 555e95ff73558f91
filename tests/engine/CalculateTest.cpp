#include <gtest/gtest.h>

#include <string>

#include "engine/Arithmetic.h"
#include "engine/Parser.h"
#include "wording/DateWords.h"
#include "wording/MoneyWords.h"
#include "../TextCases.h"

namespace {

CString Calculate(const CString& expression) {
    CParser parser;
    return parser.Calculate(expression);
}

CString Marked(const wchar_t* text) {
    CString result = text;
    result.Replace(L'#', kDateMark);
    return result;
}

TEST(CalculateTest, ArithmeticWithADecimalComma) {
    const TextCase cases[] = {
        {L"2+3", L"5"},          {L"10/4", L"2,50"},      {L"1/3", L"0,33"},   {L"2,5*2", L"5"},
        {L"2^10", L"1024"},      {L"10%3", L"1"},         {L"(1+2)*3", L"9"},  {L"1 000 + 1", L"1001"},
        {L"3.14159*2", L"6,28"}, {L"-0.001", L"-0"},      {L"", L"0"},         {L"sin(30)", L"0,50"},
        {L"sqrt(16)", L"4"},     {L"\"12\"+\"1\"", L"13"}, {L"5+-", L"5"},      {L"5-+", L"5"},
        {L"7*", L"7"},           {L"8/", L"8"},           {L"2*(3+4", L"14"},  {L"1e3", L"1"},
        {L"100,5-0,5", L"100"},  {L"-7/2", L"-3,50"}, {L"1000000*1000000", L"1000000000000"},
        {L"pi", L"3,14"},        {L"e", L"2,72"},         {L"cos(60)*2", L"1"}, {L"ФИО+1", L"0"},
        {L"1\u00A0000,5+1", L"1001,50"}, {L"1&nbsp;000+1", L"1001"}, {L"1\u202F000 000*2", L"2000000"},
        {L"\" 40* 12500\"", L"500000"}, {L"9-+*/", L"9"},  {L"2 + 3 -", L"5"}, {L"1 2 3+1", L"124"},
    };
    ExpectEach(cases, Calculate);
}

// Results of every size are written with two decimals and lose ",00"; the
// largest in exponent form.
TEST(CalculateTest, ResultsOfEverySize) {
    const TextCase cases[] = {
        {L"-2.5*1", L"-2,50"},
        {L"999999999999.994", L"999999999999,99"},
        {L"10^12+0.125", L"1000000000000,12"}, // beyond a trillion the binary value is rounded
        {L"10^15+0.5", L"1000000000000000,50"},
        {L"10^50", L"100000000000000007629769841091887003294964970946560"},
        {L"10^70", L"10000000000000000725314363815292351261583744096465219555182101554790400"},
        {L"10^300", L"1,00e+300"},
        {L"0-10^300*2", L"-2,00e+300"},
    };
    ExpectEach(cases, Calculate);
}

// A sum is rounded to kopecks on the digits it reads as, half a kopeck up
// (away from zero), though its binary value may lie just below the half or
// exactly on it.
TEST(CalculateTest, SumsRoundHalfAKopeckUp) {
    const TextCase cases[] = {
        {L"2.675*1", L"2,68"},
        {L"-2.675*1", L"-2,68"},
        {L"0.125*1", L"0,13"},
        {L"0.375*1", L"0,38"},
        {L"1.005", L"1,01"},
        {L"12,35*0,5", L"6,18"},
        {L"0.995", L"1"},
        {L"9.995", L"10"},
        {L"99999.995", L"100000"},
        {L"0.004999", L"0"},
        {L"0.005", L"0,01"},
        {L"-0.005", L"-0,01"},
        {L"1.0049999", L"1"},
        {L"0.1+0.2", L"0,30"},
        {L"1000000.125", L"1000000,13"},
        {L"100000000000*3.33", L"333000000000"},
        {L"0.0000001*1", L"0"},
    };
    ExpectEach(cases, Calculate);
}

// A result that is no finite number shows the expression as faulty.
TEST(CalculateTest, NonFiniteResultIsAnError) {
    const TextCase cases[] = {
        {L"10/0", L"<FONT COLOR=red>10/0</FONT>"},
        {L"\"0\"/0", L"<FONT COLOR=red>0/0</FONT>"},
        {L"sqrt(-1)", L"<FONT COLOR=red>sqrt(-1)</FONT>"},
        {L"log(0)", L"<FONT COLOR=red>log(0)</FONT>"},
        {L"10^400", L"<FONT COLOR=red>10^400</FONT>"},
    };
    ExpectEach(cases, Calculate);
}

class CalculateSeparatorTest : public ::testing::Test {
protected:
    void TearDown() override { InitMoneyWords(); }
};

// The same expression calculated again under another decimal separator is
// read and written with that one: a result calculated before is not given.
// Only "." and "," are left out with the zeros after them.
TEST_F(CalculateSeparatorTest, ResultsFollowTheDecimalSeparator) {
    struct SeparatorCase {
        wchar_t separator;
        const wchar_t* expression;
        const wchar_t* expected;
    };
    const SeparatorCase cases[] = {
        {L',', L"7/2", L"3,50"},   {L'.', L"7/2", L"3.50"},   {L'<', L"7/2", L"3<50"},
        {L',', L"2+3", L"5"},      {L'.', L"2+3", L"5"},      {L'<', L"2+3", L"5<00"},
        {L',', L"2,5*2", L"5"},    {L'.', L"2,5*2", L"2"},    {L'.', L"2.5*2", L"5"},
        {L',', L"0-4*2", L"-8"},   {L',', L"-0.001", L"-0"},  {L'.', L"10^15", L"1000000000000000"},
        {L',', L"10^15-1", L"999999999999999"},
        {L',', L"7/2", L"3,50"},
    };
    for (const SeparatorCase& c : cases) {
        MoneyWords.m_chDecimalSep = c.separator;
        EXPECT_EQ(CString(c.expected), Calculate(c.expression))
            << testing::PrintToString(std::wstring(c.expression)) << " " << static_cast<int>(c.separator);
    }
}

// Two numbers and one operator, read in a quicker way, give what the
// evaluator gives for them: the same text with "+0" after it is two
// operations, which the evaluator reads in full, and adding zero changes no
// value.
TEST(CalculateTest, TwoNumbersAsTheEvaluatorReadsThem) {
    const wchar_t* const expressions[] = {
        L"40*12500",
        L"25*14200.50",
        L"7/2",
        L"1/3",
        L"2.675*1",
        L"0.1+0.2",
        L"1.2.3*2",
        L".5+.5",
        L"5.-1",
        L"3-10",
        L"999999999999999*999",
        L"123456789.123456789/7",
        L"1.005*1000",
        L"0.3-0.1",
        L"10/3",
        L"100000000000000000000*3",
    };
    for (const wchar_t* expression : expressions)
        EXPECT_EQ(Calculate(expression), Calculate(CString(expression) + L"+0"))
            << testing::PrintToString(std::wstring(expression));
    EXPECT_EQ(Calculate(L"10/0"), CString(L"<FONT COLOR=red>10/0</FONT>"));
    EXPECT_EQ(Calculate(L"0/0"), CString(L"<FONT COLOR=red>0/0</FONT>"));
}

TEST(CalculateTest, VariablesLiveBetweenCalculations) {
    const TextCase calculations[] = {
        {L"calctesta=5", L"5"},
        {L"calctesta*2", L"10"},
        {L"calctesta=", L"0"},
        {L"calctesta", L"0"},
        {L"calctestc=(calctestd=3)+1", L"4"},
        {L"calctestc+calctestd", L"7"},
    };
    ExpectEach(calculations, [](const wchar_t* text) { return Calculate(text); });
    Calculate(L"calctestc=");
    Calculate(L"calctestd=");
}

TEST(CalculateTest, DatesAsDayNumbersAndShifted) {
    EXPECT_EQ(CString(L"1"), Calculate(Marked(L"\"#16.02.2021#\"-\"#15.02.2021#\"")));
    EXPECT_EQ(CString(L"366"), Calculate(Marked(L"#01.01.2021#-#01.01.2020#")));
    EXPECT_EQ(CString(L"-1"), Calculate(Marked(L"#15.02.2021# - #16.02.2021#")));
    EXPECT_EQ(CString(kDateMark) + FormatDate(L"2020-03-02", 2) + kDateMark, Calculate(Marked(L"#01.02.2020#+30")));
    EXPECT_EQ(CString(kDateMark) + FormatDate(L"2021-02-14", 3) + kDateMark,
              Calculate(Marked(L"#15 февраля 2021 г.# - 1")));
}

// Texts longer than any fixed buffer are computed whole.
TEST(CalculateTest, LongExpressions) {
    std::wstring sum = L"1";
    for (int i = 0; i < 3000; ++i)
        sum += L" + 1";
    EXPECT_EQ(CString(L"3001"), Calculate(CString(sum)));
    EXPECT_EQ(CString(L"2"), Calculate(L"calctest_a_name_longer_than_fifteen=2"));
    EXPECT_EQ(CString(L"4"), Calculate(L"calctest_a_name_longer_than_fifteen*2"));
    Calculate(L"calctest_a_name_longer_than_fifteen=");
}

} // namespace
