// A sum is read once, as the figure the page prints, by every command that
// reads a number from an answer: the money and number formats, the words,
// the arithmetic and the comparisons name the same number whatever the user
// typed, the accounting forms "85 500-00" and "85 500=", kopecks after a dash
// or the rouble word, and digit groups parted by points included.
#include "ExpanderTestSupport.h"

#include <string>
#include <vector>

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

// Every command that reads a number from an answer reads the same figure:
// the money figure, the number format, the words, the answer times a
// quantity, the rows summed into a total and a comparison with a threshold.
// Each typed form gives exactly what the plain figure it stands for gives,
// and the product, the total and the comparison agree with the figure the
// page prints.
const wchar_t kEveryReading[] = L"{ВАЛЮТА:Сумма}|{ВАЛЮТАПРОПИСЬЮ:Сумма}|{ФОРМАТ:Сумма}|{ПРОПИСЬЮ:Сумма}|"
                                L"{ЦЕЛОЕ:Сумма}|{ДРОБЬ:Сумма}|{Сумма * 3}|{СТРОКА1 = 1 * Сумма}"
                                L"{СТРОКА2 = Сумма * 2}{ИТОГО = СТРОКА1 + СТРОКА2}{ВАЛЮТА:итого}|"
                                L"{ЕСЛИ Сумма > 1000 ТО \"больше\" ИНАЧЕ \"не больше\"}";
enum Reading { kFigure, kWords, kFormat, kNumberWords, kInteger, kFraction, kProduct, kTotal, kThreshold, kReadings };

std::vector<CString> Readings(const CString& page) {
    std::vector<CString> parts;
    int from = 0;
    for (int bar = page.Find(L'|'); bar != -1; bar = page.Find(L'|', from)) {
        parts.push_back(page.Mid(from, bar - from));
        from = bar + 1;
    }
    parts.push_back(page.Mid(from));
    return parts;
}

// "1&nbsp;500,50&nbsp;руб." and "4501,5" as numbers.
double NumberShown(CString text) {
    text.Replace(L"&nbsp;руб.", L"");
    text.Replace(L"&nbsp;", L"");
    text.Replace(L',', L'.');
    return std::stod(text.str());
}

TEST_F(SumReading, EveryCommandReadsTheFigureThePagePrints) {
    const struct {
        const wchar_t* typed;
        const wchar_t* plain; // the figure typed plainly
        const wchar_t* figure;
    } cases[] = {
        // Roubles and kopecks the accounting way.
        {L"85 500-00", L"85500,00", L"85&nbsp;500,00&nbsp;руб."},
        {L"85500-00", L"85500,00", L"85&nbsp;500,00&nbsp;руб."},
        {L"1 500-50", L"1500,50", L"1&nbsp;500,50&nbsp;руб."},
        {L"-1 500-50", L"-1500,50", L"-1&nbsp;500,50&nbsp;руб."},
        {L"85 500=", L"85500", L"85&nbsp;500,00&nbsp;руб."},
        {L"20-25", L"20,25", L"20,25&nbsp;руб."},
        {L"100-200", L"100", L"100,00&nbsp;руб."},
        {L"2-3 дня", L"2", L"2,00&nbsp;руб."},
        // Kopecks after a dash, with or without blanks, or a hyphen between blanks.
        {L"1 500–50", L"1500,50", L"1&nbsp;500,50&nbsp;руб."},
        {L"1500—50", L"1500,50", L"1&nbsp;500,50&nbsp;руб."},
        {L"1 500 – 50", L"1500,50", L"1&nbsp;500,50&nbsp;руб."},
        {L"1 500 - 50", L"1500,50", L"1&nbsp;500,50&nbsp;руб."},
        // Kopecks after the rouble word.
        {L"1 234 567 руб. 89 коп.", L"1234567,89", L"1&nbsp;234&nbsp;567,89&nbsp;руб."},
        {L"85 500 рублей 50 копеек", L"85500,50", L"85&nbsp;500,50&nbsp;руб."},
        {L"85500 р 50 к", L"85500,50", L"85&nbsp;500,50&nbsp;руб."},
        {L"85500 р. 5 к.", L"85500,05", L"85&nbsp;500,05&nbsp;руб."},
        {L"21 рубль 1 копейка", L"21,01", L"21,01&nbsp;руб."},
        {L"0 руб. 50 коп.", L"0,50", L"0,50&nbsp;руб."},
        {L"-250 Руб. 10 Коп.", L"-250,10", L"-250,10&nbsp;руб."},
        {L"1500руб.", L"1500", L"1&nbsp;500,00&nbsp;руб."},
        {L"1 500 руб.", L"1500", L"1&nbsp;500,00&nbsp;руб."},
        // Points between digit groups; a single point is a decimal point.
        {L"1.234.567,89", L"1234567,89", L"1&nbsp;234&nbsp;567,89&nbsp;руб."},
        {L"1.234.567", L"1234567", L"1&nbsp;234&nbsp;567,00&nbsp;руб."},
        {L"1.234,5", L"1234,5", L"1&nbsp;234,50&nbsp;руб."},
        {L"-1.234.567 руб.", L"-1234567", L"-1&nbsp;234&nbsp;567,00&nbsp;руб."},
        {L"12.500", L"12,50", L"12,50&nbsp;руб."},
        {L"85 500.50", L"85500,50", L"85&nbsp;500,50&nbsp;руб."},
        // Digit groups and decimals as they always read.
        {L"85 500,00", L"85500,00", L"85&nbsp;500,00&nbsp;руб."},
        {L"12,5", L"12,5", L"12,50&nbsp;руб."},
        {L"85 500,00ыы", L"85500", L"85&nbsp;500,00&nbsp;руб."},
        {L" 1 500", L"1500", L"1&nbsp;500,00&nbsp;руб."},
        {L"-250", L"-250", L"-250,00&nbsp;руб."},
        {L"0", L"0", L"0,00&nbsp;руб."},
    };
    CPar* question = Answer(L"Сумма", L"");
    for (const auto& c : cases) {
        const std::string label = testing::PrintToString(std::wstring(c.typed));
        question->m_header.m_strValue = c.typed;
        const std::vector<CString> typed = Readings(Expand(kEveryReading));
        question->m_header.m_strValue = c.plain;
        const std::vector<CString> plain = Readings(Expand(kEveryReading));
        ASSERT_EQ(typed.size(), size_t{kReadings}) << label;
        ASSERT_EQ(plain.size(), size_t{kReadings}) << label;
        for (int reading = 0; reading < kReadings; ++reading) {
            // A number in words keeps what follows the figure ("восемьдесят
            // пять тысяч пятьсот=").
            if (reading == kNumberWords)
                EXPECT_TRUE(typed[reading].str().starts_with(plain[reading].str()))
                    << label << ": " << testing::PrintToString(typed[reading].str());
            else
                EXPECT_EQ(typed[reading], plain[reading]) << label << ", reading " << reading;
        }
        EXPECT_EQ(typed[kFigure], CString(c.figure)) << label;
        const double figure = NumberShown(typed[kFigure]);
        EXPECT_NEAR(NumberShown(typed[kProduct]), 3 * figure, 0.005) << label << " times three";
        EXPECT_NEAR(NumberShown(typed[kTotal]), 3 * figure, 0.005) << label << " summed in rows";
        EXPECT_EQ(typed[kThreshold], CString(figure > 1000 ? L"больше" : L"не больше")) << label;
        EXPECT_EQ(NumberShown(typed[kFormat]), figure) << label;
        EXPECT_FALSE(typed[kWords].IsEmpty()) << label;
    }
}

// A sum's figure never goes missing: a value that a number format is given
// but that holds no figure shows, in the figure's place only, as typed and
// in red; its words stay empty. A text and an empty answer are written as
// they always were.
TEST_F(SumReading, AValueWithoutAFigureShowsAsTypedInRed) {
    const struct {
        const wchar_t* typed;
        const wchar_t* figure; // ВАЛЮТА: and ФОРМАТ:
        const wchar_t* words;  // ВАЛЮТАПРОПИСЬЮ:
    } cases[] = {
        {L"-", L"<FONT COLOR=red>-</FONT>", L""},
        {L"--5", L"<FONT COLOR=red>--5</FONT>", L""},
        {L"1.234.56", L"<FONT COLOR=red>1.234.56</FONT>", L""},
        {L"12.5-13.5", L"<FONT COLOR=red>12.5-13.5</FONT>", L""},
        {L"85500,00ыы", L"<FONT COLOR=red>85500,00ыы</FONT>", L""},
        {L"1..2 <b>x</b> & Ко", L"<FONT COLOR=red>1..2 &lt;b&gt;x&lt;/b&gt; &amp; Ко</FONT>", L""},
        {L"по договору", L"по договору", L"по договору"},
        {L"", L"", L""},
    };
    CPar* question = Answer(L"Сумма", L"");
    for (const auto& c : cases) {
        const std::string label = testing::PrintToString(std::wstring(c.typed));
        question->m_header.m_strValue = c.typed;
        EXPECT_EQ(Expand(L"{ВАЛЮТА:сумма}"), CString(c.figure)) << label;
        EXPECT_EQ(Expand(L"{CURRENCY:сумма}"), CString(c.figure)) << label;
        EXPECT_EQ(Expand(L"{ФОРМАТ:сумма}"), CString(c.figure)) << label;
        EXPECT_EQ(Expand(L"{ВАЛЮТАПРОПИСЬЮ:сумма}"), CString(c.words)) << label;
        // In any letter case the answer shows as it was typed.
        if (CString(c.figure).Find(L"<FONT") == 0) {
            EXPECT_EQ(Expand(L"{ВАЛЮТА:СУММА}"), CString(c.figure)) << label;
        }
    }
}

// In arithmetic a figure is one number with its own sign; an answer that is
// itself an expression (an arithmetic sign after its figure) and a date enter
// as they always did.
TEST_F(SumReading, ArithmeticTakesAFigureAsOneNumber) {
    const struct {
        const wchar_t* typed;
        const wchar_t* command;
        const wchar_t* result;
    } cases[] = {
        {L"1 500-50", L"{Сумма + 1}", L"1501,50"},
        {L"1 500-50", L"{120 * Сумма}", L"180060"},
        {L"1 500-50", L"{Сумма * 120}", L"180060"},
        {L"-5", L"{10 - Сумма}", L"15"},
        {L"-5", L"{Сумма ^ 2}", L"25"},
        {L"-1 500-50", L"{Сумма * 2}", L"-3001"},
        {L"20-25", L"{Сумма + 1}", L"21,25"},
        {L"100-200", L"{Сумма + 1}", L"101"},
        {L"85 500,00ыы", L"{Сумма + 1}", L"85501"},
        {L"1.234.567,89", L"{Сумма - 1 500,50}", L"1233067,39"},
        {L"12 шт.", L"{Сумма * 3}", L"36"},
        {L"1,125", L"{Сумма * 1000}", L"1125"}, // the number as typed, to its last decimal
        // Answers that are expressions.
        {L"1/2", L"{Сумма * 2}", L"1"},
        {L"2+3", L"{Сумма * 2}", L"8"},
        {L"1 000 - 500", L"{Сумма + 0}", L"500"},
        // Dates keep their day numbers.
        {L"16.02.2021", L"{Сумма - ДАТА}", L"1"},
        // Neither: the text as it stands.
        {L"по договору", L"{Сумма * 2}", L"0"},
    };
    CPar* question = Answer(L"Сумма", L"");
    Answer(L"Дата", L"15.02.2021");
    for (const auto& c : cases) {
        question->m_header.m_strValue = c.typed;
        EXPECT_EQ(Expand(c.command), CString(c.result)) << testing::PrintToString(std::wstring(c.command)) << " of "
                                                        << testing::PrintToString(std::wstring(c.typed));
    }
}

} // namespace
