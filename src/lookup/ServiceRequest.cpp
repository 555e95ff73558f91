/*
 * Builds the path and JSON body of a request and tests query, host and token by plain character
 * ranges, so the locale plays no part. Nothing is kept between calls. BuildRequestBody does not
 * check its text, so a caller that wants digits only must run IsValidQuery first.
 */
#include "lookup/ServiceRequest.h"

#include "lookup/CompanyRecord.h"
#include "platform/Convert.h"

#include <nlohmann/json.hpp>

namespace {

bool IsAsciiDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

bool IsHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

bool IsLabelChar(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '-';
}

}  // namespace

const char* RequestPath(int kind) { return IsBankKind(kind) ? kBankPath : kPartyPath; }

bool IsValidQuery(const std::wstring& query) {
    if (query.empty() || query.size() > 12) return false;
    for (wchar_t ch : query)
        if (!IsAsciiDigit(ch)) return false;
    return true;
}

std::string BuildRequestBody(const std::wstring& query) {
    return "{\"query\": " + nlohmann::json(WideToUtf8(query)).dump() + "}";
}

bool IsValidServiceHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    size_t labelStart = 0;
    // Goes one step past the last character so that the end closes a label as a dot does: "a.b"
    // closes labels at 1 and 3.
    for (size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            size_t length = i - labelStart;
            // Must come before the hyphen test, which reads host[i - 1].
            if (length == 0 || length > 63) return false;
            if (host[labelStart] == '-' || host[i - 1] == '-') return false;
            labelStart = i + 1;
        } else if (!IsLabelChar(host[i])) {
            return false;
        }
    }
    return true;
}

bool IsValidApiToken(const std::string& token) {
    if (token.size() != 40) return false;
    for (char ch : token)
        if (!IsHexDigit(ch)) return false;
    return true;
}
