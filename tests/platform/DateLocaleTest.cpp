/*
 * Checks how dates are written from patterns and how the pattern in use is chosen from a stored
 * setting and the locale's list. The formatting tests pass a date and compare text. The selection
 * tests work on global state: the settings store, the remembered choice of each kind, and the
 * locale lists, which the fixture resets around each test. They store a setting, query a kind, and
 * compare the answer and often the global list which that query leaves behind. Order matters
 * there, since a choice outlives later changes of the setting.
 */
#include "platform/DateLocale.h"
#include "platform/DatePatterns.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct PatternCase {
    const wchar_t* pattern;
    const wchar_t* text;
};

void ExpectPatterns(const COleDateTime& date, std::initializer_list<PatternCase> cases) {
    // All cases share this one assertion, so the pattern is printed to tell which of them failed.
    for (const PatternCase& c : cases)
        EXPECT_EQ(GetDateFormatW(date, 0, c.pattern), CString(c.text)) << c.pattern;
}

TEST(GetDateFormatWTest, LocalePatternsOnTheFirstOfFebruary2021) {
    ExpectPatterns(COleDateTime(2021, 2, 1, 15, 45, 0),
                   {
                       {L"d MMMM yyyy 'г.'", L"1 февраля 2021 г."},
                       {L"dd MMMM yyyy 'г.'", L"01 февраля 2021 г."},
                       {L"dddd, d MMMM yyyy 'г.'", L"понедельник, 1 февраля 2021 г."},
                       {L"dd.MM.yyyy", L"01.02.2021"},
                       {L"dd.MM.yy", L"01.02.21"},
                       {L"d.M.yy", L"1.2.21"},
                       {L"dd/MM/yy", L"01/02/21"},
                       {L"yyyy-MM-dd", L"2021-02-01"},
                   });
}

// A month name takes its genitive form when a day number stands on either side of it: "d MMMM" and
// "MMMM, dd" both give мая. A weekday name is not a day number, so "dddd MMMM" keeps Май. Five
// letters act like four, and yyy already gives the full year.
TEST(GetDateFormatWTest, EveryPatternLetter) {
    // 3 May 2009 was a Sunday.
    ExpectPatterns(COleDateTime(2009, 5, 3, 0, 0, 0), {
                                                          {L"d", L"3"},
                                                          {L"dd", L"03"},
                                                          {L"ddd", L"Вс"},
                                                          {L"dddd", L"воскресенье"},
                                                          {L"ddddd", L"воскресенье"},
                                                          {L"M", L"5"},
                                                          {L"MM", L"05"},
                                                          {L"MMM", L"май"},
                                                          {L"MMMM", L"Май"},
                                                          {L"d MMM", L"3 мая"},
                                                          {L"d MMMM", L"3 мая"},
                                                          {L"MMMM, dd", L"мая, 03"},
                                                          {L"dddd MMMM", L"воскресенье Май"},
                                                          {L"MMMM yyyy", L"Май 2009"},
                                                          {L"y", L"9"},
                                                          {L"yy", L"09"},
                                                          {L"yyy", L"2009"},
                                                          {L"yyyy", L"2009"},
                                                          {L"yyyyy", L"2009"},
                                                      });
}

// A doubled quote yields one quote sign both inside and outside quoted text, and an unclosed quote
// runs to the end of the pattern. The quoted d in "MMMM 'd'" is plain text, so the month stays in
// the nominative, Декабрь.
TEST(GetDateFormatWTest, QuotesAndOtherCharacters) {
    ExpectPatterns(COleDateTime(2021, 12, 22, 0, 0, 0), {
                                                            {L"'d MMMM yyyy'", L"d MMMM yyyy"},
                                                            {L"MMMM 'd'", L"Декабрь d"},
                                                            {L"'It''s' d", L"It's 22"},
                                                            {L"d''M", L"22'12"},
                                                            {L"''", L"'"},
                                                            {L"'abc", L"abc"},
                                                            {L"dd/MM/yyyy g h:m", L"22/12/2021 g h:m"},
                                                            {L"", L""},
                                                        });
}

TEST(GetDateFormatWTest, LocalePatternWithoutPictureAndBadDates) {
    const COleDateTime date(2021, 2, 1, 0, 0, 0);
    // With a null pattern the flag decides between the locale's short and long form.
    EXPECT_EQ(GetDateFormatW(date, DATE_SHORTDATE, nullptr), L"01.02.2021");
    EXPECT_EQ(GetDateFormatW(date, DATE_LONGDATE, nullptr), L"1 февраля 2021 г.");
    EXPECT_EQ(GetDateFormatW(COleDateTime(150, 7, 4, 0, 0, 0), 0, L"dd.MM.yyyy"), L"04.07.0150");
    // Day number 0 of an OLE date is 30 December 1899, so zero is a real date and not an empty
    // one.
    EXPECT_EQ(GetDateFormatW(COleDateTime(0.0), 0, L"dd.MM.yyyy"), L"30.12.1899");

    COleDateTime invalid;
    invalid.ParseDateTime(L"abc");
    EXPECT_EQ(GetDateFormatW(invalid, 0, L"dd.MM.yyyy"), L"");
    // Day 3000000 lies beyond 31 December 9999, which is day 2958465 and the last one the type
    // covers. It gives empty text, just like the failed parse above.
    EXPECT_EQ(GetDateFormatW(COleDateTime(3e6), 0, L"dd.MM.yyyy"), L"");
}

// Gives each test an empty in-memory store and forgets both the chosen patterns and any replaced
// locale lists. TearDown detaches the store and resets again, so nothing set here leaks into tests
// outside the fixture. The member keeps the store reachable for tests that look into it directly.
class DatePatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<CMemorySettingsStore>();
        SetSettingsStore(store);
        ResetDateFormatPatterns();
        ResetLocaleDateFormats();
    }
    void TearDown() override {
        SetSettingsStore(nullptr);
        ResetDateFormatPatterns();
        ResetLocaleDateFormats();
    }
    std::shared_ptr<CMemorySettingsStore> store;
};

TEST_F(DatePatternTest, LocaleListsPreferredFirst) {
    const std::vector<CString> longs = GetLocaleDateFormats(DATE_LONGDATE);
    const std::vector<CString> shorts = GetLocaleDateFormats(DATE_SHORTDATE);
    ASSERT_FALSE(longs.empty());
    ASSERT_FALSE(shorts.empty());
    EXPECT_EQ(longs.front(), L"d MMMM yyyy 'г.'");
    EXPECT_EQ(shorts.front(), L"dd.MM.yyyy");

    // The callback captures nothing, so it can only collect into a static. That outlives the test
    // body and must be emptied before use.
    static std::vector<CString> seen;
    seen.clear();
    EXPECT_TRUE(EnumDateFormatsW(
        [](const wchar_t* p) {
            if (p) seen.emplace_back(p);
            // Returning false at the second pattern ends the enumeration early, and the call still
            // reports success.
            return p != nullptr && seen.size() < 2;
        },
        DATE_SHORTDATE));
    EXPECT_EQ(seen, std::vector<CString>(shorts.begin(), shorts.begin() + 2));
}

TEST_F(DatePatternTest, WithoutSettingTheLocalesFirstPattern) {
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy 'г.'");
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yyyy");
    // Mode -1 is answered like 0, with the short pattern.
    EXPECT_EQ(GetDateFormatPattern(-1), L"dd.MM.yyyy");
    // The missing settings were stored with their empty default.
    EXPECT_TRUE(store->Contains(L"LongDateFormat"));
    EXPECT_EQ(store->ReadString(L"ShortDateFormat"), CString());
    EXPECT_EQ(g_strLongDateFormat, L"d MMMM yyyy 'г.'");
    EXPECT_EQ(g_strShortDateFormat, L"dd.MM.yyyy");
}

TEST_F(DatePatternTest, SettingUsedOnlyWhenTheLocaleOffersItExactly) {
    // A setting counts only if it equals an entry in the list of its own kind, letter case
    // included. So "dd.mm.yyyy" falls back to the first short pattern, and a valid long pattern is
    // refused for the short kind.
    const struct {
        const wchar_t* setting;
        int mode;
        const wchar_t* pattern;
    } cases[] = {
        {L"dd MMMM yyyy 'г.'", 1, L"dd MMMM yyyy 'г.'"},
        {L"D MMMM YYYY 'Г.'", 1, L"d MMMM yyyy 'г.'"},
        {L"MMMM", 1, L"d MMMM yyyy 'г.'"},
        {L"yyyy-MM-dd", 0, L"yyyy-MM-dd"},
        {L"dd.mm.yyyy", 0, L"dd.MM.yyyy"},
        {L"dd MMMM yyyy 'г.'", 0, L"dd.MM.yyyy"},
    };
    for (const auto& c : cases) {
        // Without this reset the first choice of each kind would be kept and the later settings in
        // the table would not be read.
        ResetDateFormatPatterns();
        SetSettingString(c.mode == 1 ? L"LongDateFormat" : L"ShortDateFormat", c.setting);
        EXPECT_EQ(GetDateFormatPattern(c.mode), CString(c.pattern)) << c.setting;
    }
}

TEST_F(DatePatternTest, SettingReadOncePerRunAndKind) {
    SetSettingString(L"LongDateFormat", L"d MMMM yyyy");
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy");
    SetSettingString(L"LongDateFormat", L"dd MMMM yyyy 'г.'");
    // The store already holds the new text, but the choice made by the first query stands.
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy");
    // The other kind still reads its own setting.
    SetSettingString(L"ShortDateFormat", L"dd.MM.yy");
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yy");
    // The list holds the patterns of the last query.
    EXPECT_EQ(g_astrDateFormats, GetLocaleDateFormats(DATE_SHORTDATE));
}

TEST_F(DatePatternTest, LocaleChangeTakesEffectAtOnce) {
    SetSettingString(L"LongDateFormat", L"d MMMM yyyy");
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy");
    // The remembered pattern is checked against the new list. Here it is only second but still
    // offered, so it stays; the next change removes it, and the first entry takes its place.
    SetLocaleDateFormats({L"dd MMMM yyyy", L"d MMMM yyyy"}, {L"dd/MM/yyyy"});
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy");
    SetLocaleDateFormats({L"dd MMMM yyyy"}, {L"dd/MM/yyyy"});
    EXPECT_EQ(GetDateFormatPattern(1), L"dd MMMM yyyy");
    EXPECT_EQ(GetDateFormatPattern(0), L"dd/MM/yyyy");
}

TEST_F(DatePatternTest, RepeatedQueriesKeepTheListOfTheKindAsked) {
    SetSettingString(L"ShortDateFormat", L"dd.MM.yy");
    // The sequence mixes repeats with switches of kind. The list is shared by both kinds, so a
    // query that reuses its remembered pattern must still refill the list if the other kind was
    // asked in between.
    const int modes[] = {1, 1, 0, 0, 1, 0, -1, 0};
    for (const int mode : modes) {
        EXPECT_EQ(GetDateFormatPattern(mode), mode == 1 ? L"d MMMM yyyy 'г.'" : L"dd.MM.yy") << mode;
        EXPECT_EQ(g_astrDateFormats, GetLocaleDateFormats(mode == 1 ? DATE_LONGDATE : DATE_SHORTDATE)) << mode;
    }
    // A new locale list between two queries of one kind is read by the second.
    SetLocaleDateFormats({L"dd MMMM yyyy"}, {L"dd/MM/yyyy", L"dd.MM.yy"});
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yy");
    EXPECT_EQ(g_astrDateFormats, GetLocaleDateFormats(DATE_SHORTDATE));
    // The list now lacks dd.MM.yy, so the remembered short pattern gives way to the only entry
    // left.
    SetLocaleDateFormats({L"dd MMMM yyyy"}, {L"dd/MM/yyyy"});
    EXPECT_EQ(GetDateFormatPattern(0), L"dd/MM/yyyy");
    EXPECT_EQ(g_astrDateFormats, std::vector<CString>{L"dd/MM/yyyy"});
    // So is the locale's own list when it comes back, and a forgotten choice.
    ResetLocaleDateFormats();
    // The setting still says dd.MM.yy, yet the first pattern comes back: a choice lost to a locale
    // change does not cause the setting to be read again. That happens only after the reset below.
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yyyy");
    ResetDateFormatPatterns();
    EXPECT_TRUE(g_astrDateFormats.empty());
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yy");
    EXPECT_EQ(g_astrDateFormats, GetLocaleDateFormats(DATE_SHORTDATE));
}

TEST_F(DatePatternTest, LocaleWithoutPatterns) {
    // With empty lists the pattern query falls back to fixed defaults, whereas formatting with a
    // null pattern has no such fallback and gives empty text.
    SetLocaleDateFormats({}, {});
    EXPECT_EQ(GetDateFormatPattern(1), L"d MMMM yyyy 'г.'");
    EXPECT_EQ(GetDateFormatPattern(0), L"dd.MM.yyyy");
    EXPECT_EQ(GetDateFormatW(COleDateTime(2021, 2, 1, 0, 0, 0), DATE_SHORTDATE, nullptr), L"");
    ResetDateFormatPatterns();
    SetSettingString(L"ShortDateFormat", L"dd/MM/yyyy");
    // With no list to compare against, the stored setting is accepted as it is.
    EXPECT_EQ(GetDateFormatPattern(0), L"dd/MM/yyyy");
}

} // namespace
