// What one request to the suggestion service carries, apart from the
// transport: the path by kind of party, the JSON body, and the checks that
// keep outside text out of the request (the query, the host and the API
// token come from the keypad and from the user's settings).
#pragma once

#include <string>

inline constexpr char kPartyPath[] = "/suggestions/api/4_1/rs/findById/party";
inline constexpr char kBankPath[] = "/suggestions/api/4_1/rs/findById/bank";
inline constexpr int kServicePort = 443;

// The bank path for kinds 3 and 4, the party path for every other kind.
const char* RequestPath(int kind);

// 1 to 12 decimal digits: the only queries the search dialog sends.
bool IsValidQuery(const std::wstring& query);

// {"query": "<query>"}, the query written as a JSON string.
std::string BuildRequestBody(const std::wstring& query);

// A host name (letters, digits and hyphens in dot-separated labels) or an
// IPv4 address; nothing that could carry a port, a path or a user name.
bool IsValidServiceHost(const std::string& host);

// 40 hexadecimal digits: the service's API token.
bool IsValidApiToken(const std::string& token);
