// A sum is read once, from the whole answer, as the figure the page prints,
// by every command that reads a number from an answer: the money and number
// formats, the words, the ordinal, the unit words, the arithmetic and the
// conditions of the document and of the interview name the same number
// whatever the user typed, or all show the answer unread. Kopecks after a
// dash are read where the answer names the currency after them ("1500-00
// руб."), and nowhere without it ("10-15" is a range as well).
#include "ExpanderTestSupport.h"
#include "FigureReadings.h"
#include "engine/InterviewCondition.h"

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
        // Roubles and kopecks after a hyphen, as payment documents write them,
        // with the currency after them.
        {L"85 500-00 руб.", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85500-00руб.", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85&nbsp;500-00 \u20BD", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"1 500-50 руб.", L"1&nbsp;500,50&nbsp;руб.", L"одна тысяча пятьсот рублей пятьдесят копеек",
         L"one thousand five hundred roubles and fifty kopecks"},
        {L"-1 500-50 RUB", L"-1&nbsp;500,50&nbsp;руб.", L"минус одна тысяча пятьсот рублей пятьдесят копеек",
         L"minus one thousand five hundred roubles and fifty kopecks"},
        {L"0-05 rub.", L"0,05&nbsp;руб.", L"пять копеек", L"five kopecks"},
        {L"2001-02 RUR", L"2&nbsp;001,02&nbsp;руб.", L"две тысячи один рубль две копейки",
         L"two thousand one roubles and two kopecks"},
        // The record's currency before or after the figure.
        {L"1 500 \u20BD", L"1&nbsp;500,00&nbsp;руб.", L"одна тысяча пятьсот рублей",
         L"one thousand five hundred roubles"},
        {L"1500\u20BD", L"1&nbsp;500,00&nbsp;руб.", L"одна тысяча пятьсот рублей",
         L"one thousand five hundred roubles"},
        {L"\u20BD 1 500", L"1&nbsp;500,00&nbsp;руб.", L"одна тысяча пятьсот рублей",
         L"one thousand five hundred roubles"},
        {L"RUB 1 500", L"1&nbsp;500,00&nbsp;руб.", L"одна тысяча пятьсот рублей",
         L"one thousand five hundred roubles"},
        // Whole roubles closed by "=".
        {L"85 500=", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85500=", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        {L"85 500-00руб", L"85&nbsp;500,00&nbsp;руб.", L"восемьдесят пять тысяч пятьсот рублей",
         L"eighty-five thousand five hundred roubles"},
        // Groups parted by commas, the kopecks after a point; a stop at the end.
        {L"12,345.67", L"12&nbsp;345,67&nbsp;руб.", L"двенадцать тысяч триста сорок пять рублей шестьдесят семь копеек",
         L"twelve thousand three hundred forty-five roubles and sixty-seven kopecks"},
        {L"99,99.", L"99,99&nbsp;руб.", L"девяносто девять рублей девяносто девять копеек",
         L"ninety-nine roubles and ninety-nine kopecks"},
        {L"−2 000", L"-2&nbsp;000,00&nbsp;руб.", L"минус две тысячи рублей", L"minus two thousand roubles"},
        {L"007", L"7,00&nbsp;руб.", L"семь рублей", L"seven roubles"},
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

TEST_F(SumReading, EveryCommandReadsTheFigureThePagePrints) {
    const struct {
        const wchar_t* typed;
        const wchar_t* plain; // the figure typed plainly
        const wchar_t* figure;
    } cases[] = {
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
        // Points between digit groups; a single point before one or two digits
        // is a decimal point.
        {L"1.234.567,89", L"1234567,89", L"1&nbsp;234&nbsp;567,89&nbsp;руб."},
        {L"1.234.567", L"1234567", L"1&nbsp;234&nbsp;567,00&nbsp;руб."},
        {L"1.234,5", L"1234,5", L"1&nbsp;234,50&nbsp;руб."},
        {L"-1.234.567 руб.", L"-1234567", L"-1&nbsp;234&nbsp;567,00&nbsp;руб."},
        {L"85 500.50", L"85500,50", L"85&nbsp;500,50&nbsp;руб."},
        // Digit groups and decimals as they always read.
        {L"85 500,00", L"85500,00", L"85&nbsp;500,00&nbsp;руб."},
        {L"12,5", L"12,5", L"12,50&nbsp;руб."},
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
// but that holds no figure shows as typed and in red in the figure's place
// and in the place of its words alike. A text and an empty answer are
// written as they always were.
TEST_F(SumReading, AValueWithoutAFigureShowsAsTypedInRed) {
    const struct {
        const wchar_t* typed;
        const wchar_t* shown; // ВАЛЮТА:, ФОРМАТ: and ВАЛЮТАПРОПИСЬЮ:
    } cases[] = {
        {L"-", L"<FONT COLOR=red>-</FONT>"},
        {L"--5", L"<FONT COLOR=red>--5</FONT>"},
        {L"1.234.56", L"<FONT COLOR=red>1.234.56</FONT>"},
        {L"12.5-13.5", L"<FONT COLOR=red>12.5-13.5</FONT>"},
        {L"85500,00ыы", L"<FONT COLOR=red>85500,00ыы</FONT>"},
        {L"85 500,00ыы", L"<FONT COLOR=red>85 500,00ыы</FONT>"},
        // A hyphen that does not part two kopeck digits, a range; kopecks
        // after a dash with no currency named after them (a range too).
        {L"100-200", L"<FONT COLOR=red>100-200</FONT>"},
        {L"1-2", L"<FONT COLOR=red>1-2</FONT>"},
        {L"2-3 дня", L"<FONT COLOR=red>2-3 дня</FONT>"},
        {L"1 000-1 500", L"<FONT COLOR=red>1 000-1 500</FONT>"},
        {L"85 500-001", L"<FONT COLOR=red>85 500-001</FONT>"},
        {L"85 500-00-00", L"<FONT COLOR=red>85 500-00-00</FONT>"},
        {L"5-", L"<FONT COLOR=red>5-</FONT>"},
        {L"85 500-00", L"<FONT COLOR=red>85 500-00</FONT>"},
        {L"1 500-50", L"<FONT COLOR=red>1 500-50</FONT>"},
        {L"20-25", L"<FONT COLOR=red>20-25</FONT>"},
        {L"0-05", L"<FONT COLOR=red>0-05</FONT>"},
        // A thousands group or a decimal: two readings.
        {L"12.500", L"<FONT COLOR=red>12.500</FONT>"},
        {L"15,000", L"<FONT COLOR=red>15,000</FONT>"},
        {L"1,500", L"<FONT COLOR=red>1,500</FONT>"},
        // Another currency than the record's.
        {L"$1,500.00", L"<FONT COLOR=red>$1,500.00</FONT>"},
        {L"1 500 USD", L"<FONT COLOR=red>1 500 USD</FONT>"},
        {L"\u20AC1500", L"<FONT COLOR=red>\u20AC1500</FONT>"},
        // Words around the figure, an expression, a sign that is no minus.
        {L"1,5 млн", L"<FONT COLOR=red>1,5 млн</FONT>"},
        {L"1/2", L"<FONT COLOR=red>1/2</FONT>"},
        {L"+5", L"<FONT COLOR=red>+5</FONT>"},
        {L"30%", L"<FONT COLOR=red>30%</FONT>"},
        {L"1..2 <b>x</b> & Ко", L"<FONT COLOR=red>1..2 &lt;b&gt;x&lt;/b&gt; &amp; Ко</FONT>"},
        {L"по договору", L"по договору"},
        {L"", L""},
    };
    CPar* question = Answer(L"Сумма", L"");
    for (const auto& c : cases) {
        const std::string label = testing::PrintToString(std::wstring(c.typed));
        question->m_header.m_strValue = c.typed;
        for (const wchar_t* command : {L"{ВАЛЮТА:сумма}", L"{CURRENCY:сумма}", L"{DOLLARS:сумма}", L"{ФОРМАТ:сумма}",
                                       L"{ВАЛЮТАПРОПИСЬЮ:сумма}", L"{ПРОПИСЬЮ:сумма}"})
            EXPECT_EQ(Expand(command), CString(c.shown)) << label << " " << testing::PrintToString(std::wstring(command));
        // In any letter case the answer shows as it was typed.
        if (CString(c.shown).Find(L"<FONT") == 0) {
            EXPECT_EQ(Expand(L"{ВАЛЮТА:СУММА}"), CString(c.shown)) << label;
        }
    }
    // The words' place of an empty answer stays empty.
    question->m_header.m_strValue = L"";
    EXPECT_EQ(Expand(L"{ВАЛЮТАПРОПИСЬЮ:сумма}"), CString()) ;
}

// One table of typed answers through every place that reads a number: the
// money figure and its words, the whole part and the number in words, the
// ordinal, a unit word, the answer times a quantity, rows summed into a
// total, a comparison in the document and the same comparison as the
// interview's condition hiding a question. A row is read in a sum of money
// and in a count alike, or in neither: where it is read, every place gives
// what the plain figure gives; where it is not, every place of its figure or
// its words shows the answer as typed in red, the unit its form for many in
// red, and the comparisons take it as a text, the document and the interview
// alike.
const wchar_t kMoneyPlaces[] = L"{ВАЛЮТА:Сумма}|{ВАЛЮТАПРОПИСЬЮ:Сумма}";
// (A name written with a capital gives its value a capital, in arithmetic
// too: the operands are written in lower case.)
const wchar_t kCountPlaces[] = L"{ЦЕЛОЕ:Сумма}|{ПРОПИСЬЮ:Сумма}|{ORDINAL:Сумма}|{Сумма:день}|{сумма * 3}|"
                               L"{СТРОКА1 = 1 * сумма}{СТРОКА2 = сумма * 2}{ИТОГО = СТРОКА1 + СТРОКА2}{ВАЛЮТА:итого}";
enum CountPlace { kInteger2, kWords2, kOrdinal, kUnit, kProduct2, kTotal2, kCountPlaceCount };

TEST_F(SumReading, EveryPlaceReadsTheWholeAnswerOrShowsItUnread) {
    const struct {
        const wchar_t* typed;
        const wchar_t* money; // the plain figure it is as a sum, or nullptr
        const wchar_t* count; // the plain figure it is as a count, or nullptr
    } cases[] = {
        // Read as a sum and as a count.
        {L"1 500", L"1500", L"1500"},
        {L"1 500,50", L"1500,50", L"1500,50"},
        {L"1 500,50.", L"1500,50", L"1500,50"}, // a stop after the figure
        {L"99,99.", L"99,99", L"99,99"},
        {L"99,99,", L"99,99", L"99,99"},
        {L"12,345.67", L"12345,67", L"12345,67"}, // grouped the English way
        {L"1,234,567", L"1234567", L"1234567"},
        {L"1.234.567", L"1234567", L"1234567"},
        {L"1.000.021", L"1000021", L"1000021"},
        {L"1.234.567,89", L"1234567,89", L"1234567,89"},
        {L"85 500.50", L"85500,50", L"85500,50"},
        {L"12.5", L"12,5", L"12,5"},
        {L"-2 000", L"-2000", L"-2000"},
        {L"\u22122 000", L"-2000", L"-2000"}, // every dash before the figure is a minus
        {L"\u20132 000", L"-2000", L"-2000"},
        {L"\u20142 000", L"-2000", L"-2000"},
        {L"007", L"7", L"7"},
        {L"0", L"0", L"0"},
        {L" 1 500 ", L"1500", L"1500"},
        {L"1&nbsp;250&nbsp;000", L"1250000", L"1250000"},
        {L"1\u00A0250\u2009000,50", L"1250000,50", L"1250000,50"},
        {L"1500руб.", L"1500", L"1500"},
        {L"1 500 руб.", L"1500", L"1500"},
        {L"1 234 567 руб. 89 коп.", L"1234567,89", L"1234567,89"},
        {L"21 рубль 1 копейка", L"21,01", L"21,01"},
        {L"1 500 \u20BD", L"1500", L"1500"},
        {L"RUR 1500", L"1500", L"1500"},
        {L"1 500-50 руб.", L"1500,50", L"1500,50"},
        {L"85 500-00 \u20BD", L"85500,00", L"85500,00"},
        {L"1 500 — 50 руб.", L"1500,50", L"1500,50"},
        {L"1 500–50 RUB", L"1500,50", L"1500,50"},
        {L"1 500 - 50 rub.", L"1500,50", L"1500,50"},
        {L"85 500=", L"85500", L"85500"},
        // Read in neither: kopecks without the currency, two readings,
        // another currency.
        {L"1 500-50", nullptr, nullptr},
        {L"85 500-00", nullptr, nullptr},
        {L"1 500 — 50", nullptr, nullptr},
        {L"10-15", nullptr, nullptr},
        {L"12.500", nullptr, nullptr},
        {L"85.500", nullptr, nullptr},
        {L"15,000", nullptr, nullptr},
        {L"$1234.5", nullptr, nullptr},
        {L"1 500 USD", nullptr, nullptr},
        {L"1.234.56", nullptr, nullptr},
        {L"+5", nullptr, nullptr},
        {L"1/2", nullptr, nullptr},
        {L"2+3", nullptr, nullptr},
        {L"1,5 млн", nullptr, nullptr},
        {L"2 тыс.", nullptr, nullptr},
        {L"3 млрд", nullptr, nullptr},
        {L"около 1 500", nullptr, nullptr}, // words before the figure
        {L"12 шт.", nullptr, nullptr},
        {L"100-200", nullptr, nullptr},
        {L"85 500,00ыы", nullptr, nullptr},
        {L"1 500 50", nullptr, nullptr},
        {L"--5", nullptr, nullptr},
        {L"16.02.20211", nullptr, nullptr},
    };
    CPar* question = Answer(L"Сумма", L"");
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &m_doc.m_body.m_shellInterview;
    const auto red = [](const wchar_t* typed) { return L"<FONT COLOR=red>" + CString(typed) + L"</FONT>"; };
    const auto split = [](const CString& page) { return Readings(page); };
    const wchar_t* const conditions[] = {L"Сумма > 1000", L"Сумма < 2", L"Сумма = 1500"};
    for (const auto& c : cases) {
        const std::string label = testing::PrintToString(std::wstring(c.typed));
        question->m_header.m_strValue = c.typed;
        const std::vector<CString> money = split(Expand(kMoneyPlaces));
        const std::vector<CString> count = split(Expand(kCountPlaces));
        ASSERT_EQ(money.size(), 2u) << label;
        ASSERT_EQ(count.size(), size_t{kCountPlaceCount}) << label;
        if (c.money) {
            question->m_header.m_strValue = c.money;
            EXPECT_EQ(money, split(Expand(kMoneyPlaces))) << label << " as a sum";
            EXPECT_EQ(money[0].Find(L"COLOR"), -1) << label;
        } else {
            EXPECT_EQ(money[0], red(c.typed)) << label;
            EXPECT_EQ(money[1], red(c.typed)) << label;
        }
        if (c.count) {
            question->m_header.m_strValue = c.count;
            EXPECT_EQ(count, split(Expand(kCountPlaces))) << label << " as a count";
        } else {
            for (int place = 0; place < kCountPlaceCount; ++place) {
                const CString expected = place == kUnit ? red(L"дней") : red(c.typed);
                EXPECT_EQ(count[place], expected) << label << ", place " << place;
            }
        }
        // The document's comparison and the interview's condition on the
        // same answer decide alike: as numbers when it is read as a count,
        // else as texts.
        question->m_header.m_strValue = c.typed;
        for (const wchar_t* condition : conditions) {
            const CString document = Expand(CString(L"{ЕСЛИ ") + condition + L" ТО \"1\" ИНАЧЕ \"0\"}");
            const int interview = EvalInterviewCondition(&evaluator, condition);
            EXPECT_EQ(document, CString(interview ? L"1" : L"0")) << label << ": " << condition;
            if (c.count) {
                question->m_header.m_strValue = c.count;
                EXPECT_EQ(EvalInterviewCondition(&evaluator, condition), interview) << label << ": " << condition;
                question->m_header.m_strValue = c.typed;
            }
        }
    }
    // A question hidden by the condition on a typed sum: the interview reads
    // "1500руб." and "1.234.567" as the document does.
    CPar* hidden = Answer(L"Скрытый", L"");
    hidden->m_header.m_strCondition = L"Сумма > 200";
    for (const wchar_t* typed : {L"1500руб.", L"1.234.567", L"1 500,50."}) {
        question->m_header.m_strValue = typed;
        EXPECT_EQ(EvalInterviewCondition(&evaluator, hidden->m_header.m_strCondition), 1) << typed;
        EXPECT_EQ(Expand(L"{ЕСЛИ Сумма > 200 ТО \"1\" ИНАЧЕ \"0\"}"), CString(L"1")) << typed;
    }
}

// In arithmetic a figure is one number with its own sign, and a date its
// day number. An answer that holds a digit but is not read whole (an
// expression, a range, kopecks after a hyphen, which only a sum reads) enters
// nothing: the result is that answer in red.
struct Calculation {
    const wchar_t* typed;
    const wchar_t* command;
    const wchar_t* result;
};

class Arithmetic : public SumReading {
protected:
    template <size_t N> void ExpectEach(const Calculation (&cases)[N]) {
        CPar* question = Answer(L"Сумма", L"");
        Answer(L"Дата", L"15.02.2021");
        for (const Calculation& c : cases) {
            question->m_header.m_strValue = c.typed;
            EXPECT_EQ(Expand(c.command), CString(c.result))
                << testing::PrintToString(std::wstring(c.command)) << " of "
                << testing::PrintToString(std::wstring(c.typed));
        }
    }
};

TEST_F(Arithmetic, TakesAFigureAsOneNumber) {
    const Calculation cases[] = {
        {L"1 500 руб. 50 коп.", L"{Сумма + 1}", L"1501,50"},
        {L"1 500 руб. 50 коп.", L"{120 * Сумма}", L"180060"},
        {L"1 500,50.", L"{Сумма * 120}", L"180060"},
        {L"-5", L"{10 - Сумма}", L"15"},
        {L"-5", L"{Сумма ^ 2}", L"25"},
        {L"\u22125", L"{10 - Сумма}", L"15"},
        {L"\u20135", L"{Сумма * 2}", L"-10"},
        {L"-1.234.567", L"{Сумма * 2}", L"-2469134"},
        {L"1.234.567,89", L"{Сумма - 1 500,50}", L"1233067,39"},
        {L"12,345.67", L"{Сумма * 3}", L"37037,01"},
        {L"99,99.", L"{250 * Сумма}", L"24997,50"},
        {L"1234,125", L"{Сумма * 1000}", L"1234125"}, // the number as typed, to its last decimal
        {L"85 500=", L"{Сумма + 1}", L"85501"},
        {L"007", L"{Сумма + 0}", L"7"},
        // Not read whole: the answer in red.
        {L"1 500-50", L"{Сумма + 1}", L"<FONT COLOR=red>1 500-50</FONT>"},
        {L"20-25", L"{Сумма + 1}", L"<FONT COLOR=red>20-25</FONT>"},
        {L"10-15", L"{Сумма + 1}", L"<FONT COLOR=red>10-15</FONT>"},
        {L"100-200", L"{Сумма + 1}", L"<FONT COLOR=red>100-200</FONT>"},
        {L"12.500", L"{Сумма + 1}", L"<FONT COLOR=red>12.500</FONT>"},
        {L"1,125", L"{Сумма * 1000}", L"<FONT COLOR=red>1,125</FONT>"},
        {L"85 500,00ыы", L"{Сумма + 1}", L"<FONT COLOR=red>85 500,00ыы</FONT>"},
        {L"12 шт.", L"{Сумма * 3}", L"<FONT COLOR=red>12 шт.</FONT>"},
        {L"1.234.56", L"{Сумма * 2}", L"<FONT COLOR=red>1.234.56</FONT>"},
        {L"+5", L"{Сумма * 2}", L"<FONT COLOR=red>+5</FONT>"},
        {L"1/2", L"{Сумма * 2}", L"<FONT COLOR=red>1/2</FONT>"},
        {L"2+3", L"{Сумма * 2}", L"<FONT COLOR=red>2+3</FONT>"},
        {L"1 000 - 500", L"{Сумма + 0}", L"<FONT COLOR=red>1 000 - 500</FONT>"},
        {L"<b>1</b>", L"{Сумма + 0}", L"<FONT COLOR=red>&lt;b&gt;1&lt;/b&gt;</FONT>"},
        // Dates keep their day numbers.
        {L"16.02.2021", L"{Сумма - ДАТА}", L"1"},
        // Neither: the text as it stands.
        {L"по договору", L"{Сумма * 2}", L"0"},
    };
    ExpectEach(cases);
}

// A negative figure enters the arithmetic in parentheses: without them a
// minus before it ("-" and "-4") would read as one sign, and "{-Сумма}" of
// "-4" would give -4.
TEST_F(Arithmetic, ANegativeFigureKeepsItsSign) {
    const Calculation cases[] = {
        {L"-4", L"{-Сумма}", L"4"},
        {L"\u22124", L"{-Сумма}", L"4"},
        {L"-4 руб.", L"{-Сумма}", L"4"},
        {L"-4", L"{0-Сумма}", L"4"},
        {L"-4", L"{3 - Сумма}", L"7"},
        {L"-4", L"{Сумма-Сумма}", L"0"},
        {L"-1 500,50", L"{-Сумма * 2}", L"3001"},
        {L"4", L"{-Сумма}", L"-4"},
    };
    ExpectEach(cases);
}

// Under a case of the command's own, an answer that is a number followed by
// words declines as a phrase with its number; one that is no figure and has
// no words after its number shows as typed in red, never empty.
TEST_F(SumReading, ACaseCommandDeclinesANumberWithWordsOrShowsItRed) {
    CPar* question = Answer(L"Срок", L"");
    const auto red = [](const wchar_t* typed) { return L"<FONT COLOR=red>" + CString(typed) + L"</FONT>"; };
    for (const wchar_t* typed :
         {L"12 месяцев", L"10 дней", L"2-й квартал", L"4 экземпляра", L"1 500 руб.", L"1500-00 руб.", L"10-15 дней"}) {
        question->m_header.m_strValue = typed;
        const CString shown = Expand(L"{Р:Срок}");
        EXPECT_FALSE(shown.IsEmpty()) << testing::PrintToString(std::wstring(typed));
        EXPECT_EQ(shown.Find(L"COLOR"), -1) << testing::PrintToString(std::wstring(typed));
        EXPECT_TRUE(shown.str().starts_with(std::wstring(typed).substr(0, 1))) << testing::PrintToString(shown.str());
    }
    for (const wchar_t* typed : {L"30%", L"12.500", L"1500-00", L"10-15", L"-5 дней", L"$5 USD"}) {
        question->m_header.m_strValue = typed;
        EXPECT_EQ(Expand(L"{Р:Срок}"), red(typed)) << testing::PrintToString(std::wstring(typed));
    }
    // A figure alone is written in words in the case.
    question->m_header.m_strValue = L"12";
    EXPECT_EQ(Expand(L"{Р:срок}"), CString(L"двенадцати"));
}

// "N = НЕ X": the search for the comparison finds " НЕ " before "=", so the
// atom compares N's written text "2 =" with X, not equal. "2 =" is no figure,
// so the two compare as texts and never equal: the condition holds whatever
// X is, in the document and the interview alike ("2 НЕ X" compares figures).
TEST_F(SumReading, AWrittenNumberBeforeEqualsNotIsComparedAsWritten) {
    CPar* question = Answer(L"X", L"2");
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &m_doc.m_body.m_shellInterview;
    const struct {
        const wchar_t* condition;
        const wchar_t* answer;
        int holds;
    } cases[] = {
        {L"2 = НЕ X", L"2", 1},    {L"2 = НЕ X", L"3", 1},    {L"2 = НЕ X", L"2,0", 1},
        {L"2 = НЕ X", L"2 =", 0},  {L"2 НЕ X", L"2", 0},      {L"2 НЕ X", L"2,0", 0},
        {L"2 НЕ X", L"3", 1},      {L"2 != X", L"2", 0},
    };
    for (const auto& c : cases) {
        const std::string label = testing::PrintToString(std::wstring(c.condition) + L" with X = " + c.answer);
        question->m_header.m_strValue = c.answer;
        EXPECT_EQ(Expand(CString(L"{ЕСЛИ ") + c.condition + L" ТО \"да\" ИНАЧЕ \"нет\"}"),
                  CString(c.holds ? L"да" : L"нет"))
            << label;
        EXPECT_EQ(EvalInterviewCondition(&evaluator, c.condition), c.holds) << label;
    }
}

} // namespace
