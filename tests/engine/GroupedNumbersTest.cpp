// Numbers typed with digit groups: every command that reads a number reads
// "1 250 000,50" as one number, whether the groups stand after a blank, a
// no-break blank, "&nbsp;" or a thin blank.
#include "ExpanderTestSupport.h"
#include "engine/InterviewCondition.h"

#include <string>

namespace {

// The separators a user's typing or pasting puts between digit groups.
const wchar_t* const kSeparators[] = {L" ", L"\u00A0", L"&nbsp;", L"\u2009", L"\u202F"};

// "1 250 000,50" with the separator between its groups.
CString Grouped(const wchar_t* pattern, const wchar_t* separator) {
    CString text = pattern;
    text.Replace(L"_", separator);
    return text;
}

class GroupedNumbers : public ExpanderFixture {};

TEST_F(GroupedNumbers, EveryNumberCommandReadsTheWholeNumber) {
    const struct {
        const wchar_t* value; // "_" stands for the group separator
        const wchar_t* command;
        const wchar_t* result;
    } cases[] = {
        {L"1_250_000,50", L"{ВАЛЮТА:Сумма} ({ВАЛЮТАПРОПИСЬЮ:сумма})",
         L"1&nbsp;250&nbsp;000,50&nbsp;руб. (один миллион двести пятьдесят тысяч рублей пятьдесят копеек)"},
        {L"500_000", L"{ВАЛЮТА:Сумма} ({ВАЛЮТАПРОПИСЬЮ:сумма})", L"500&nbsp;000,00&nbsp;руб. (пятьсот тысяч рублей)"},
        {L"1_250_000,505", L"{ВАЛЮТА:Сумма}", L"1&nbsp;250&nbsp;000,51&nbsp;руб."},
        {L"-1_250_000", L"{ВАЛЮТА:Сумма}", L"-1&nbsp;250&nbsp;000,00&nbsp;руб."},
        {L"1_250_000,50", L"{ФОРМАТ:Сумма}", L"1&nbsp;250&nbsp;000,50"},
        {L"1_250_000,50", L"{ПРОПИСЬЮ:сумма}", L"один миллион двести пятьдесят тысяч целых пятьдесят сотых"},
        {L"1_250_000,50", L"{Р:сумма}", L"одного миллиона двухсот пятидесяти тысяч целых пятидесяти сотых"},
        {L"1_250_000,50", L"{ЦЕЛОЕ:Сумма}", L"1250000"},
        {L"1_250_000,50", L"{ДРОБЬ:Сумма}", L"50"},
        {L"1_250_000,50", L"{ЦЕЛОЕ:ПРОПИСЬЮ:сумма}", L"один миллион двести пятьдесят тысяч"},
        {L"1_250_000,50", L"{ДРОБЬПРОПИСЬЮ:сумма}", L"один миллион двести пятьдесят тысяч целых пятьдесят сотых"},
        {L"1_250_000,50", L"{CURRENCY:Сумма}", L"1&nbsp;250&nbsp;000,50&nbsp;руб."},
        {L"1_250_000,50", L"{DOLLARS:Сумма}", L"1&nbsp;250&nbsp;000,50&nbsp;руб."},
        {L"1_250_000,50", L"{CURRENCYINWORDS:сумма}",
         L"one million two hundred fifty thousand roubles and fifty kopecks"},
        {L"1_250_000,50", L"{INWORDS:сумма}", L"one million two hundred fifty thousand point five zero"},
        {L"1_250_000,50", L"{ALIQUOT:Сумма}", L"1250000"},
        {L"1_250_000,50", L"{FRACTION:Сумма}", L"50"},
        {L"1_000", L"{ORDINAL:Сумма}", L"1000th"},
        {L"1_000", L"{ORDINALINWORDS:сумма}", L"one thousandth"},
        // The unit word agrees with the whole number; a fraction takes the
        // genitive singular.
        {L"2_000", L"{сумма:день}", L"дней"},
        {L"2_001", L"{Р:сумма:день}", L"дня"},
        {L"1_000,5", L"{сумма:процент}", L"процента"},
        // Arithmetic, percentages of a sum among it.
        {L"1_250_000,50", L"{Сумма * 2}", L"2500001"},
        {L"1_250_000,50", L"{Сумма + 0,50}", L"1250001"},
        {L"1_250_000,50", L"{Сумма / 1 000}", L"1250"},
        {L"1_250_000", L"{Сумма * 13 / 100}", L"162500"},
        // Comparisons, with the literal in groups as well.
        {L"1_250_000,50", L"{IF Сумма > 1 000 000 THEN \"больше\" ELSE \"меньше\"}", L"больше"},
        {L"1_250_000,50", L"{IF Сумма < 2 000 000 THEN \"меньше\" ELSE \"больше\"}", L"меньше"},
        {L"999_999", L"{IF Сумма > 1 000 000 THEN \"больше\" ELSE \"меньше\"}", L"меньше"},
        {L"1_250_000,50", L"{IF Сумма = 1250000,5 THEN \"равно\" ELSE \"не равно\"}", L"равно"},
    };
    CPar* question = Answer(L"Сумма", L"");
    for (const auto& c : cases)
        for (const wchar_t* separator : kSeparators) {
            question->m_header.m_strValue = Grouped(c.value, separator);
            EXPECT_EQ(Expand(c.command), CString(c.result))
                << c.command << " of " << testing::PrintToString(question->m_header.m_strValue.str());
        }
}

// A condition of the interview compares the answer as one number too.
TEST_F(GroupedNumbers, InterviewConditionsCompareTheWholeNumber) {
    CPar* question = Answer(L"Сумма", L"");
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &m_doc.m_body.m_shellInterview;
    const struct {
        const wchar_t* value;
        const wchar_t* condition;
        int truth;
    } cases[] = {
        {L"1_250_000,50", L"Сумма > 1 000 000", 1},
        {L"1_250_000,50", L"Сумма > 1000000", 1},
        {L"999_999", L"Сумма > 1 000 000", 0},
        {L"1_250_000,50", L"Сумма = 1250000,50", 1},
        {L"1_250_000,50", L"Сумма < 2 000 000", 1},
        {L"0_000", L"Сумма", 0},
        {L"1_000", L"Сумма", 1},
    };
    for (const auto& c : cases)
        for (const wchar_t* separator : kSeparators) {
            question->m_header.m_strValue = Grouped(c.value, separator);
            EXPECT_EQ(EvalInterviewCondition(&evaluator, c.condition), c.truth)
                << c.condition << " of " << testing::PrintToString(question->m_header.m_strValue.str());
        }
}

// A value that is not a number in groups of three is not read: its figure's
// place shows it as typed, in red.
TEST_F(GroupedNumbers, OtherValuesAreNotRead) {
    const struct {
        const wchar_t* value;
        const wchar_t* command;
        const wchar_t* result;
    } cases[] = {
        {L"12 34", L"{ЦЕЛОЕ:Сумма}", L"<FONT COLOR=red>12 34</FONT>"},
        {L"1 2345", L"{ЦЕЛОЕ:Сумма}", L"<FONT COLOR=red>1 2345</FONT>"},
        {L"1234 567", L"{ЦЕЛОЕ:Сумма}", L"<FONT COLOR=red>1234 567</FONT>"},
        {L"5 июня 2021", L"{ЦЕЛОЕ:Сумма}", L"5 июня 2021"}, // a date, not a number
        {L"10 000 руб.", L"{ВАЛЮТА:Сумма}", L"10&nbsp;000,00&nbsp;руб."},
        {L"1 000 000abc", L"{ЦЕЛОЕ:Сумма}", L"<FONT COLOR=red>1 000 000abc</FONT>"},
    };
    CPar* question = Answer(L"Сумма", L"");
    for (const auto& c : cases) {
        question->m_header.m_strValue = c.value;
        EXPECT_EQ(Expand(c.command), CString(c.result)) << c.command << " of " << c.value;
    }
}

} // namespace
