#include "wording/NumberWordsRu.h"
#include "wording/CommandCodes.h"
#include "wording/MoneyWords.h"
#include "../TextCases.h"

#include <gtest/gtest.h>

namespace {

TEST(MoneyWordsTest, RecordIsFilledBeforeStart) {
    EXPECT_EQ(MoneyWords.m_strSymbol, CString(L"руб."));
    EXPECT_EQ(MoneyWords.m_chGroupSep, L'<');
    EXPECT_EQ(MoneyWords.m_chDecimalSep, L',');
    EXPECT_EQ(MoneyWords.m_strUnitOne, CString(L"рубль"));
    EXPECT_EQ(MoneyWords.m_strUnitMany, CString(L"рублей"));
    EXPECT_EQ(MoneyWords.m_strUnitFew, CString(L"рубля"));
    EXPECT_EQ(MoneyWords.m_strSubunitOne, CString(L"копейка"));
    EXPECT_EQ(MoneyWords.m_strSubunitMany, CString(L"копеек"));
    EXPECT_EQ(MoneyWords.m_strSubunitFew, CString(L"копейки"));
    EXPECT_EQ(MoneyWords.m_nSymbolPos, 2);
}

// Blanks of construction are part of the words.
TEST(IntegerInWordsRuTest, Table) {
    const TextCase cases[] = {
        {L"0", L""},
        {L"00", L""},
        {L"007", L"семь"},
        {L"12.55", L"двенадцать"},
        {L"101", L"сто один"},
        {L"1001", L"одна тысяча один"},
        {L"100000", L"сто тысяч"},
        {L"1000001", L"один миллион один"},
        {L"21000", L"двадцать одна тысяча"},
        {L"2000", L"две тысячи"},
        {L"11000", L"одиннадцать тысяч"},
        {L"1000000000", L"один миллиард"},
        {L"123456789012",
         L"сто двадцать три миллиарда четыреста пятьдесят шесть миллионов семьсот восемьдесят "
         L"девять тысяч двенадцать"},
        {L"1,5", L"сто пять"}, // characters other than digits read as zeros
        {L" 15 ", L"пятнадцать"},
    };
    ExpectEach(cases, IntegerInWordsRu);
}

TEST(IntegerInWordsRuTest, MoreThanTwelveDigitsStayInDigits) {
    EXPECT_EQ(IntegerInWordsRu(L"1234567890123"), CString(L"1234567890123"));
    EXPECT_EQ(IntegerInWordsRu(L"0000000000007"), CString(L"семь")); // leading zeros carry no value
}

TEST(DecimalInWordsRuTest, NumberMode) {
    const TextCase cases[] = {
        {L"2.01", L"две целых одна сотая"},
        {L"0.5", L"пять десятых"},
        {L"1.1", L"одна целая одна десятая"},
        {L"1.10", L"одна целая десять сотых"},
        {L"21.21", L"двадцать одна целая двадцать одна сотая"},
        {L"1000.01", L"одна тысяча целых одна сотая"},
        {L"5.00", L"пять"},
        {L"1.0", L"один"},
        {L"0", L"ноль"}, // the digit 0 reads as a word
        {L"0.00", L"ноль"},
        {L"abc", L""},
        {L"", L""}, // an empty answer stays empty
        {L"12,3451", L"двенадцать целых тридцать пять сотых"}, // rounded to hundredths, as its figure is
        {L"12,345", L""}, // a thousands group or a decimal: no figure
        {L"12.345", L""}, // one point before three digits says nothing in a count
        {L"12.500", L""},
        {L"1 500-50", L""}, // kopecks after a hyphen are read in a sum only
        {L"1.234.567", L"один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь"},
        {L"-5", L"минус пять"}, // the sign is not lost
        {L"-0", L"ноль"},
        {L"0 дней", L""},
        {L"5.", L"пять"},
        {L"0.", L"ноль"},
        {L".5", L"пять десятых"},
        {L"\"7\"", L"семь"},
    };
    ExpectEach(cases, [](const wchar_t* text) { return DecimalInWordsRu(text, 0); });
}

TEST(DecimalInWordsRuTest, MoneyMode) {
    const TextCase cases[] = {
        {L"21.21", L"двадцать один рубль двадцать одна копейка"},
        {L"2.02", L"два рубля две копейки"},
        {L"1.5", L"один рубль пятьдесят копеек"},
        {L"0.01", L"одна копейка"},
        {L"0.21", L"двадцать одна копейка"},
        {L"1000", L"одна тысяча рублей"},
        {L"2001.02", L"две тысячи один рубль две копейки"},
        {L"11.11", L"одиннадцать рублей одиннадцать копеек"},
        // A third decimal is rounded to whole kopecks, half up.
        {L"1,9999", L"два рубля"},
        {L"1.999", L""}, // a thousands point or a decimal: no figure
        {L"12,3450", L"двенадцать рублей тридцать пять копеек"},
        {L"12,3449", L"двенадцать рублей тридцать четыре копейки"},
        {L"12,3450", L"двенадцать рублей тридцать пять копеек"},
        {L"0,005", L"одна копейка"},
        {L"0,004", L"ноль рублей"},
        {L"9,9950", L"десять рублей"},
        {L"99 999,995", L"сто тысяч рублей"},
        {L"-2,0150", L"минус два рубля две копейки"},
        {L"0", L"ноль рублей"}, // never the bare unit word
        {L"0.00", L"ноль рублей"},
        {L"-1250.50", L"минус одна тысяча двести пятьдесят рублей пятьдесят копеек"},
        {L".5", L"пятьдесят копеек"},
        {L"5.", L"пять рублей"},
        {L"0.", L"ноль рублей"},
        {L"21", L"двадцать один рубль"},
        {L"101", L"сто один рубль"},
        {L"11", L"одиннадцать рублей"},
        {L"3.03", L"три рубля три копейки"},
        {L"4.04", L"четыре рубля четыре копейки"},
        {L"5 руб.", L"пять рублей"}, // the sum brings its own unit words
        {L"abc", L""},
    };
    ExpectEach(cases, [](const wchar_t* text) { return DecimalInWordsRu(text, 1); });
}

// A sum grouped with blanks or no-break spaces is read whole; a number with
// words after it, or groups that are not of three, is not read at all.
TEST(DecimalInWordsRuTest, GroupedNumbersAndFollowingWords) {
    const struct {
        const wchar_t* value;
        int mode;
        const wchar_t* result;
    } cases[] = {
        {L"1 000,50", 1, L"одна тысяча рублей пятьдесят копеек"},
        {L"1&nbsp;000 000", 1, L"один миллион рублей"},
        {L"1\u00A0000\u00A0000", 0, L"один миллион"},
        {L"5 250,00 руб.", 1, L"пять тысяч двести пятьдесят рублей"},
        {L"12 месяцев", 0, L""},
        {L"1 000 штук", 0, L""},
        {L"2,5 процента", 0, L""},
        {L"12&nbsp;месяцев", 0, L""},
        {L"1 5", 0, L""},        // "5" is no group of three
        {L"1234 567", 0, L""}, // nor is a first group of four digits
        {L"12 ", 0, L"двенадцать"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalInWordsRu(c.value, c.mode), CString(c.result)) << c.value;
}

TEST(DecimalInWordsRuTest, MoreThanTwelveDigitsStayInDigits) {
    EXPECT_EQ(DecimalInWordsRu(L"1234567890123", 0), CString(L"1234567890123"));
    EXPECT_EQ(DecimalInWordsRu(L"1234567890123,50", 1), CString(L"1234567890123,50"));
    EXPECT_EQ(DecimalInWordsRu(L"1 234 567 890 123", 0), CString(L"1 234 567 890 123"));
    EXPECT_EQ(DecimalInWordsRu(L"999999999999", 1),
              CString(L"девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов девятьсот "
                      L"девяносто девять тысяч девятьсот девяносто девять рублей"));
}

TEST(NumberInWordsTest, ChoosesByKindAndLanguage) {
    const struct {
        const wchar_t* value;
        int kind;
        bool russian;
        const wchar_t* result;
    } cases[] = {
        {L"21.5", 57, true, L"двадцать одна целая пять десятых"},
        {L"21.5", 57, false, L"twenty-one point five"},
        {L"12 месяцев", 57, true, L""},
        {L"12 months", 0, false, L""},
        {L"1 февраля 2021", kKindDate, true, L"первое"},
        {L"21 марта", kKindDate, false, L"двадцать первое"},
        {L"abc", 57, true, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberInWords(c.value, c.kind, c.russian), CString(c.result)) << c.value;
}

} // namespace
