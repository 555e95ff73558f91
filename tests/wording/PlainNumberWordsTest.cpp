// Plain numbers ("1234567.89", "1 000 000,50") are worded straight from their
// digits, in Russian and in English; every other value goes through the general reading. The two must
// give the same words: a value in double quotes or with a blank after it
// reads as the same number but takes the general reading, so each plain
// value is worded both ways and compared.
#include "wording/MoneyWords.h"
#include "wording/NumberDigits.h"
#include "wording/NumberWordsEn.h"
#include "wording/NumberWordsRu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Going through CString lets failure messages show the value the way the compared CString results
// are shown.
std::string Shown(const std::wstring& value) { return testing::PrintToString(CString(value)); }

// Each row runs through ReadPlainNumber. Refused rows leave the numeric fields at their defaults,
// which are never compared.
TEST(ReadPlainNumberTest, TakesOnlyPlainNumbers) {
    struct Case {
        const wchar_t* value;
        bool plain;
        // The size without the sign: "-7,5" expects 7 here, and the sign is checked apart. It
        // needs 64 bits, as the largest accepted row has twelve digits.
        long long whole = 0;
        int fraction = 0;
        // Tells apart fractions of equal value: ".05" is 5 in 2 digits where ",5" is 5 in 1, and
        // "0.00" has 2 digits where "0" has none.
        int fractionDigits = 0;
    };
    const Case cases[] = {
        {L"0", true, 0, 0, 0},
        {L"7", true, 7, 0, 0},
        {L"-7,5", true, 7, 5, 1},
        {L"1234567.89", true, 1234567, 89, 2},
        {L"999999999999.05", true, 999999999999, 5, 2},
        {L"1 000 000,50", true, 1000000, 50, 2},
        {L"12\u00A0345", true, 12345, 0, 0},
        {L"0.00", true, 0, 0, 2},
        {L"1000000000000", false}, // beyond the words
        {L"007", false},
        {L"-0", false},
        {L"-0.50", false},
        {L"1 00", false},
        {L"1234 567", false},
        {L"1  000", false},
        {L"1 000 ", false},
        {L" 5", false},
        {L"5.", false},
        {L".5", false},
        {L"5.123", false},
        // A fraction far longer than any number holds is refused, not summed.
        {L"31.0399999999999999999999999999999999999999999999999999999999", false},
        {L"5,5.5", false},
        {L"\"5\"", false},
        {L"5 руб.", false},
        {L"$5", false},
        {L"", false},
        {L"-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Shown(c.value));
        PlainNumber number;
        // Stops the test at the first wrong verdict, since the fields compared below mean
        // something only after a successful read.
        ASSERT_EQ(ReadPlainNumber(c.value, number), c.plain);
        if (!c.plain) continue;
        EXPECT_EQ(number.negative, c.value[0] == L'-');
        EXPECT_EQ(number.whole, c.whole);
        EXPECT_EQ(number.fraction, c.fraction);
        EXPECT_EQ(number.fractionDigits, c.fractionDigits);
    }
}

// Whole parts at every agreement boundary and of every length, with every
// kind of fraction.
std::vector<std::wstring> PlainValues() {
    std::vector<std::wstring> wholes = {L"0", L"1", L"2", L"5", L"10", L"11", L"12", L"14", L"19", L"20", L"21",
                                        L"22", L"25", L"100", L"101", L"111", L"112", L"121", L"200", L"999",
                                        L"1000", L"1001", L"2000", L"2002", L"5000", L"11000", L"21000",
                                        L"22000", L"100000", L"1000000", L"1001000", L"2000000", L"21000021",
                                        L"1000000000", L"2000000001", L"999999999999", L"100000000000"};
    // A fixed seed makes every run word the same values, so a failure can be repeated.
    uint64_t seed = 12345;
    for (int digits = 1; digits <= 12; ++digits)
        for (int i = 0; i < 60; ++i) {
            std::wstring whole;
            for (int d = 0; d < digits; ++d) {
                // Unsigned arithmetic wraps modulo 2^64, which the generator relies on; a signed
                // seed would overflow.
                seed = seed * 6364136223846793005u + 1442695040888963407u;
                // Many zeros, so that whole groups are empty.
                const int digit = static_cast<int>(seed >> 60) % 14;
                // The top four bits give 0 to 15, and the remainder by 14 turns 14 and 15 into 0
                // and 1. With 10 to 13 also written as 0, six of the sixteen outcomes are zeros.
                whole += static_cast<wchar_t>(L'0' + (digit >= 10 ? 0 : digit));
            }
            // ReadPlainNumber refuses a leading zero, as in "007", so "045" becomes "345". A
            // single "0" is valid and stays.
            if (whole.size() > 1 && whole[0] == L'0') whole[0] = L'3';
            wholes.push_back(whole);
        }
    const wchar_t* const fractions[] = {L"",    L".0",  L".00", L",5",  L".1",  L".2",  L".01", L",02",
                                        L".05", L".10", L".11", L".12", L".21", L".22", L".50", L".99"};
    std::vector<std::wstring> values;
    for (const std::wstring& whole : wholes)
        for (const wchar_t* fraction : fractions) {
            values.push_back(whole + fraction);
            // "-0" and "-0.50" are not plain numbers, so a minus before zero would fail the
            // assertion in the comparison test.
            if (whole != L"0") values.push_back(L"-" + whole + fraction);
        }
    // The values built above have no blanks between groups, so these add grouping by a space and
    // by a no-break space.
    values.push_back(L"1 000 000,50");
    values.push_back(L"21\u00A0001\u00A0000.01");
    values.push_back(L"-999 999");
    return values;
}

TEST(PlainNumberWordsTest, SameWordsAsTheGeneralReading) {
    // With other unit words the plain values would take the general reading too, and the test
    // would compare that reading with itself.
    ASSERT_TRUE(HasBuiltInRussianUnitWords());
    int compared = 0;
    for (const std::wstring& value : PlainValues()) {
        PlainNumber number;
        // A value refused here would be worded by the general reading on both sides, and the
        // comparison would prove nothing.
        ASSERT_TRUE(ReadPlainNumber(CString(value), number)) << Shown(value);
        for (const int mode : {0, 1}) {
            const CString plain = DecimalInWordsRu(CString(value), mode);
            EXPECT_EQ(plain, DecimalInWordsRu(CString(L"\"" + value + L"\""), mode)) << Shown(value) << " mode " << mode;
            EXPECT_EQ(plain, DecimalInWordsRu(CString(value + L" "), mode)) << Shown(value) << " mode " << mode;
            const CString english = NumberInWordsEn(CString(value), mode);
            EXPECT_EQ(english, NumberInWordsEn(CString(L"\"" + value + L"\""), mode)) << Shown(value) << " mode " << mode;
            EXPECT_EQ(english, NumberInWordsEn(CString(value + L" "), mode)) << Shown(value) << " mode " << mode;
            ++compared;
        }
    }
    // Guards against a value list that has shrunk or emptied, with which the loop would pass
    // without checking much.
    EXPECT_GT(compared, 1000);
}

TEST(PlainNumberWordsTest, Examples) {
    // The thousands agree by themselves: 021 gives the feminine "двадцать одна тысяча", while 002
    // gives the masculine "два рубля".
    EXPECT_EQ(DecimalInWordsRu(L"1 021 002,01", 1),
              CString(L"один миллион двадцать одна тысяча два рубля одна копейка"));
    // One fraction digit counts tens of kopecks, so .5 is fifty, and zero roubles are left unsaid.
    EXPECT_EQ(DecimalInWordsRu(L"0.5", 1), CString(L"пятьдесят копеек"));
    EXPECT_EQ(DecimalInWordsRu(L"-1.01", 1), CString(L"минус один рубль одна копейка"));
    EXPECT_EQ(DecimalInWordsRu(L"-2.1", 0), CString(L"минус две целых одна десятая"));
    EXPECT_EQ(DecimalInWordsRu(L"0", 0), CString(L"ноль"));
    // The empty thousands group adds no word.
    EXPECT_EQ(NumberInWordsEn(L"2 000 021.01", kEnglishMoney),
              CString(L"two million twenty-one roubles and one kopeck"));
    EXPECT_EQ(NumberInWordsEn(L"0.05", kEnglishNumber), CString(L"nought point zero five"));
}

// Other unit words take the general reading.
TEST(PlainNumberWordsTest, OtherUnitWords) {
    // MoneyWords is shared by the whole test program. Keep fatal assertions out of the lines up to
    // the restore: an early return would leave these units in place for later tests, and the
    // comparison test requires the built-in ones.
    const CMoneyWords saved = MoneyWords;
    MoneyWords.m_strUnitOne = L"доллар";
    MoneyWords.m_strUnitFew = L"доллара";
    MoneyWords.m_strUnitMany = L"долларов";
    MoneyWords.m_strSubunitOne = L"цент";
    MoneyWords.m_strSubunitFew = L"цента";
    MoneyWords.m_strSubunitMany = L"центов";
    EXPECT_FALSE(HasBuiltInRussianUnitWords());
    const CString words = DecimalInWordsRu(L"21.02", 1);
    MoneyWords = saved;
    EXPECT_EQ(words, CString(L"двадцать один доллар две цента"));
}

} // namespace
