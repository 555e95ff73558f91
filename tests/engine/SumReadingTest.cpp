// A sum is read once for its figure and its words: the money formats and the
// sums in words name the same number whatever the user typed, the
// accounting forms "85 500-00" and "85 500=" included; the number formats,
// conditions and arithmetic read the same values as they always did.
#include "ExpanderTestSupport.h"

namespace {

class SumReading : public ExpanderFixture {};

TEST_F(SumReading, FigureAndWordsNameTheSameSum) {
    const struct {
        const wchar_t* value;
        const wchar_t* figure; // ВАЛЮТА:, CURRENCY: and DOLLARS: alike
        const wchar_t* words;  // ВАЛЮТАПРОПИСЬЮ:
        const wchar_t* english; // CURRENCYINWORDS:
    } cases[] = {
        // Roubles and kopecks after a hyphen, as payment documents write them.
        {L"85 500-00", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85500-00", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85&nbsp;500-00", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"1 500-50", L"1&nbsp;500,50&nbsp;руб.", L"одна тысяча пятьсот рублей пятьдесят копеек",
         L"one thousand five hundred roubles and fifty kopecks"},
        {L"1 500-50 руб.", L"1&nbsp;500,50&nbsp;руб.", L"одна тысяча пятьсот рублей пятьдесят копеек",
         L"one thousand five hundred roubles and fifty kopecks"},
        {L"-1 500-50", L"-1&nbsp;500,50&nbsp;руб.", L"минус одна тысяча пятьсот рублей пятьдесят копеек",
         L"minus one thousand five hundred roubles and fifty kopecks"},
        {L"0-05", L"0,05&nbsp;руб.", L"пять копеек", L"five kopecks"},
        {L"2001-02", L"2&nbsp;001,02&nbsp;руб.", L"две тысячи один рубль две копейки",
         L"two thousand one roubles and two kopecks"},
        // Whole roubles closed by "=".
        {L"85 500=", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85500=", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        // Letters right after the kopecks: the leading number, in both.
        {L"85 500,00ыы", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85 500-00руб", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        // Ranges: two digits after the hyphen are kopecks; any other hyphen
        // ends the roubles.
        {L"20-25", L"20,25&nbsp;руб.", L"двадцать рублей двадцать пять копеек",
         L"twenty roubles and twenty-five kopecks"},
        {L"100-200", L"100,00&nbsp;руб.", L"сто рублей", L"one hundred roubles"},
        {L"1-2", L"1,00&nbsp;руб.", L"один рубль", L"one rouble"},
        {L"2-3 дня", L"2,00&nbsp;руб.", L"два рубля", L"two roubles"},
        {L"1 000-1 500", L"1&nbsp;000,00&nbsp;руб.", L"одна тысяча рублей", L"one thousand roubles"},
        {L"85 500-001", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85 500-00-00", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"5-", L"5,00&nbsp;руб.", L"пять рублей", L"five roubles"},
        // Sums as they always read.
        {L"85 500,00", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"1 250 000,505", L"1&nbsp;250&nbsp;000,51&nbsp;руб.",
         L"один миллион двести пятьдесят тысяч рублей пятьдесят одна копейка",
         L"one million two hundred fifty thousand roubles and fifty-one kopecks"},
        {L"12,5", L"12,50&nbsp;руб.", L"двенадцать рублей пятьдесят копеек", L"twelve roubles and fifty kopecks"},
        // No sum: neither a figure nor words.
        {L"-", L"&nbsp;руб.", L"", L""},
        {L"12.5-13.5", L"&nbsp;руб.", L"", L""},
        {L"85500,00ыы", L"&nbsp;руб.", L"", L""},
    };
    CPar* question = Answer(L"Сумма", L"");
    for (const auto& c : cases) {
        question->m_header.m_strValue = c.value;
        const std::string label = testing::PrintToString(std::wstring(c.value));
        EXPECT_EQ(Expand(L"{ВАЛЮТА:Сумма}"), CString(c.figure)) << label;
        EXPECT_EQ(Expand(L"{CURRENCY:Сумма}"), CString(c.figure)) << label;
        EXPECT_EQ(Expand(L"{DOLLARS:Сумма}"), CString(c.figure)) << label;
        EXPECT_EQ(Expand(L"{ВАЛЮТАПРОПИСЬЮ:сумма}"), CString(c.words)) << label;
        EXPECT_EQ(Expand(L"{CURRENCYINWORDS:сумма}"), CString(c.english)) << label;
    }
}

// Outside the money formats the same values read as they always did: a
// range stays a range in a number field.
TEST_F(SumReading, OtherCommandsReadTheValuesAsBefore) {
    const struct {
        const wchar_t* value;
        const wchar_t* command;
        const wchar_t* result;
    } cases[] = {
        {L"20-25", L"{Сумма}", L"20-25"},
        {L"20-25", L"{ПРОПИСЬЮ:сумма}", L"двадцать тысяч двадцать пять"},
        {L"20-25", L"{ФОРМАТ:Сумма}", L"20&nbsp;-25,00"},
        {L"20-25", L"{Сумма + 1}", L"-4"},
        {L"20-25", L"{ЕСЛИ Сумма > 100 ТО \"больше\" ИНАЧЕ \"меньше\"}", L"больше"},
        {L"85 500-00", L"{Сумма}", L"85 500-00"},
        {L"85 500-00", L"{ЦЕЛОЕ:Сумма}", L"85500"},
        {L"85 500-00", L"{ДРОБЬ:Сумма}", L"0"},
        {L"85500-00", L"{ПРОПИСЬЮ:сумма}", L"восемьдесят пять миллионов пятьсот тысяч"},
        {L"1 500-50", L"{Сумма + 1}", L"1451"},
        {L"85 500=", L"{ПРОПИСЬЮ:сумма}", L"восемьдесят пять тысяч пятьсот="},
        {L"85 500,00ыы", L"{ФОРМАТ:Сумма}", L"85&nbsp;500,00"},
        {L"85 500,00ыы", L"{Сумма + 1}", L"85500"},
    };
    CPar* question = Answer(L"Сумма", L"");
    for (const auto& c : cases) {
        question->m_header.m_strValue = c.value;
        EXPECT_EQ(Expand(c.command), CString(c.result)) << testing::PrintToString(std::wstring(c.command)) << " of "
                                                        << testing::PrintToString(std::wstring(c.value));
    }
}

} // namespace
