/*
 * Exercises conversions between wide text and Windows-1251, Windows-1250, UTF-8 and UTF-16, by
 * exact bytes or units and by round trips. Characters a code page lacks become question marks,
 * while malformed UTF-8 or UTF-16 becomes U+FFFD.
 */
#include "platform/Convert.h"

#include <gtest/gtest.h>

namespace {

const std::wstring kAlphabet = L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

TEST(ConvertTest, RussianAlphabetThroughWindows1251) {
    std::string bytes;
    // These 64 bytes hold А to я in order but not Ё and ё, which sit apart at 0xA8 and 0xB8.
    for (int b = 0xC0; b <= 0xFF; ++b) bytes += static_cast<char>(b);
    std::wstring decoded = Cp1251ToWide(bytes);
    ASSERT_EQ(decoded.size(), 64u);
    EXPECT_EQ(decoded.front(), L'А');
    EXPECT_EQ(decoded.back(), L'я');
    EXPECT_EQ(Cp1251ToWide("\xA8\xB8\xB9"), L"Ёё№");
    EXPECT_EQ(Cp1251ToWide(WideToCp1251(kAlphabet)), kAlphabet);
    EXPECT_EQ(WideToCp1251(L"ж\u4e2d"), "\xE6?");
}

TEST(ConvertTest, RussianAlphabetThroughUtf8) {
    std::string utf8 = WideToUtf8(kAlphabet);
    EXPECT_EQ(utf8.size(), kAlphabet.size() * 2);
    EXPECT_EQ(Utf8ToWide(utf8), kAlphabet);
    EXPECT_EQ(WideToUtf8(L"Ё"), "\xD0\x81");
    EXPECT_EQ(Utf8ToWide(WideToUtf8(L"a\U0001F600€")), L"a\U0001F600€");
}

TEST(ConvertTest, InvalidUtf8IsReplacedNotThrown) {
    // A complete but forbidden sequence, such as the three bytes of a surrogate, gives one
    // replacement, not one per byte.
    struct Case {
        std::string bytes;
        std::wstring want;
    } cases[] = {
        {"\xFF", L"\uFFFD"},
        {"a\xD0", L"a\uFFFD"},                 // cut inside a character
        {"\xD0z", L"\uFFFDz"},                 // continuation missing: z is kept
        {"\xC0\x80", L"\uFFFD"},               // overlong
        {"\xED\xA0\x80", L"\uFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD"},       // beyond U+10FFFF
        {"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToWide(c.bytes), c.want);
}

TEST(ConvertTest, Windows1250ForTheEvaluator) {
    EXPECT_EQ(WideToCp1250(L"2+2*sin(30)"), "2+2*sin(30)");
    // The letter d is written \x64 because a plain d after \xF3 would be read as another hex
    // digit.
    EXPECT_EQ(WideToCp1250(L"Łódź"), "\xA3\xF3\x64\x9F");
    EXPECT_EQ(WideToCp1250(L"цена"), "????");
    EXPECT_EQ(Cp1250ToWide(WideToCp1250(L"Čeština")), L"Čeština");
}

TEST(ConvertTest, Utf16SurrogatePairs) {
    std::u16string units = WideToUtf16(L"я\U0001F600");
    ASSERT_EQ(units.size(), 3u);
    // 0x1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D and lower ten 0x200 are added to
    // 0xD800 and 0xDC00.
    EXPECT_EQ(units[1], 0xD83D);
    EXPECT_EQ(units[2], 0xDE00);
    EXPECT_EQ(Utf16ToWide(units), L"я\U0001F600");
    EXPECT_EQ(Utf16ToWide(std::u16string(1, char16_t(0xD800))), L"\uFFFD");
    EXPECT_EQ(Utf16ToWide(std::u16string{0xDC00, u'a'}), L"\uFFFDa");
}

} // namespace
