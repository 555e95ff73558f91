/*
 * Checks the pure functions that prepare a request to the suggestion service: the path chosen for
 * a kind of party, the JSON body, and the checks on query, host and token. Each is called directly
 * with literal values, so no network or document is involved.
 */
#include "lookup/ServiceRequest.h"

#include "lookup/CompanyRecord.h"

#include <gtest/gtest.h>

TEST(ServiceRequest, BanksGoToTheBankPathEveryOtherKindToTheParty) {
    EXPECT_STREQ(RequestPath(kPartyBankOfLegalEntity), "/suggestions/api/4_1/rs/findById/bank");
    EXPECT_STREQ(RequestPath(kPartyBankOfIndividual), "/suggestions/api/4_1/rs/findById/bank");
    // Values outside the known kinds, such as 5 and -1, also fall back to the party path.
    for (int kind : {int(kPartyLegalEntity), int(kPartyEntrepreneur), int(kPartyUnknown), 5, -1})
        EXPECT_STREQ(RequestPath(kind), "/suggestions/api/4_1/rs/findById/party") << kind;
}

TEST(ServiceRequest, TheBodyHoldsTheQueryAsAJsonString) {
    EXPECT_EQ(BuildRequestBody(L"7707083893"), "{\"query\": \"7707083893\"}");
    // Ten digits plus 13 characters of JSON around them make 23.
    EXPECT_EQ(BuildRequestBody(L"7707083893").size(), 23u);
    // Never sent (the query is checked first), but even so no text can leave the string.
    EXPECT_EQ(BuildRequestBody(L"1\", \"count\": \"9"), "{\"query\": \"1\\\", \\\"count\\\": \\\"9\"}");
    // A backslash is doubled, and a line break becomes a backslash and the letter n.
    EXPECT_EQ(BuildRequestBody(L"a\\b\nc"), "{\"query\": \"a\\\\b\\nc\"}");
}

TEST(ServiceRequest, OnlyOneToTwelveDecimalDigitsAreAQuery) {
    for (const wchar_t* good : {L"0", L"044525225", L"7707083893", L"500100732259"}) EXPECT_TRUE(IsValidQuery(good)) << good;
    // Thirteen digits are one too many, and digits of other scripts are refused as well.
    for (const wchar_t* bad : {L"", L"1234567890123", L"77070838 3", L"7707083893\"", L"١٢٣", L"12a", L"-1"})
        EXPECT_FALSE(IsValidQuery(bad));
}

TEST(ServiceRequest, TheHostIsAPlainHostName) {
    for (const char* good : {"suggestions.example.ru", "127.0.0.1", "localhost", "a-b.c"}) EXPECT_TRUE(IsValidServiceHost(good)) << good;
    // A hyphen may stand inside a label but not at either end of the host, and a port or path is
    // not part of a name.
    for (const char* bad : {"", "host:8443", "host/path", "user@host", "host?x", "-host", "host-", "a..b", "host\r\nX: y",
                            "хост.рф", " host", "[::1]"})
        EXPECT_FALSE(IsValidServiceHost(bad)) << bad;
}

TEST(ServiceRequest, TheTokenIsFortyHexadecimalDigits) {
    EXPECT_TRUE(IsValidApiToken("0123456789abcdef0123456789ABCDEF01234567"));
    EXPECT_FALSE(IsValidApiToken("0123456789abcdef0123456789ABCDEF0123456"));
    EXPECT_FALSE(IsValidApiToken("0123456789abcdef0123456789ABCDEF012345678"));
    // This string and the next have 40 characters, so only the check of each character can refuse
    // them.
    EXPECT_FALSE(IsValidApiToken("0123456789abcdef0123456789ABCDEF0123456\n"));
    EXPECT_FALSE(IsValidApiToken("0123456789abcdef0123456789ABCDEF0123456g"));
}
