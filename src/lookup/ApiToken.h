// The API token of the suggestion service. It is the only credential of the
// lookup, so it never lives among the ordinary settings: it is kept in a
// file of its own that only its user may read (mode 0600), beside the
// settings file in the user's configuration folder, and it is sent only in
// the authorization header of a request to the configured host. Nothing here
// ever puts the token into a message, a log or an error text.
#pragma once

#include <string>

// The settings the lookup reads: the host name of the service and the
// address that the search dialog opens to see whether the Internet can be
// reached.
inline constexpr wchar_t kServiceHostSetting[] = L"SuggestionHost";
inline constexpr wchar_t kProbeAddressSetting[] = L"LookupProbeAddress";

enum class TokenStatus {
    kOk,
    kMissing,      // no file, or an empty one
    kTooOpen,      // others than its owner may read or write it, or it is not the user's own file
    kMalformed,    // not 40 hexadecimal digits
    kUnreadable,
};

// $XDG_CONFIG_HOME/Quorvane/Ordovell.token, or ~/.config/... without it.
std::string ApiTokenPath();

// Reads the token; it is left empty unless the status is kOk. A file that
// others may read is not used: its token may have leaked.
TokenStatus LoadApiToken(std::string& token);

// Writes the token (40 hexadecimal digits) so that only the user may read
// it, replacing the file whole; false when the token is malformed or the
// file cannot be written.
bool SaveApiToken(const std::string& token);

// What the search dialog shows instead of searching when the host or the
// token is missing or unusable; empty when both are good.
std::wstring ServiceSetupProblem(bool hostValid, TokenStatus token);
