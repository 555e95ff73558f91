#include "desk/PagePolicy.h"

#include <array>

namespace {

constexpr std::string_view kPolicy =
    "default-src 'none'; "
    // The pages' own inline scripts and handlers; the bridge's handler of a
    // typed character compiles the old browser's property-change handler.
    "script-src 'unsafe-inline' 'unsafe-eval'; "
    "style-src 'self' 'unsafe-inline'; "
    // A picture is asked of the page's own host, which sends it on to the
    // picture host.
    "img-src 'self' ordovell://picture data:; "
    "font-src 'self'; "
    "connect-src 'none'; "
    "media-src 'none'; "
    "frame-src 'none'; "
    "child-src 'none'; "
    "worker-src 'none'; "
    "object-src 'none'; "
    "manifest-src 'none'; "
    "form-action 'none'; "
    "base-uri 'none'";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The scheme of an address, or empty when it has none.
std::string_view SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    for (size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) return {};
    }
    return url.substr(0, colon);
}

// The switches of the web engine that contain every page; the blink
// features turned off come after them.
constexpr std::string_view kEngineSwitches =
    "--force-webrtc-ip-handling-policy=disable_non_proxied_udp "
    "--proxy-server=http://127.0.0.1:9 "
    // Chromium sends the machine's own addresses past a proxy unless told.
    "--proxy-bypass-list=<-loopback> "
    "--disable-reading-from-canvas";
constexpr std::string_view kBlinkFeaturesOff = "WebCodecs";

// The user's switches that would undo them (their names without dashes).
constexpr std::array<std::string_view, 6> kOverriddenSwitches{
    "no-proxy-server", "proxy-server",      "proxy-bypass-list",
    "proxy-pac-url",   "proxy-auto-detect", "force-webrtc-ip-handling-policy",
};
constexpr std::string_view kBlinkFeaturesSwitch = "disable-blink-features";

// The switches of the variable's text: runs of non-blanks, where a blank
// between double quotes belongs to the run (as the web engine reads it).
std::vector<std::string_view> SplitSwitches(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i == text.size()) break;
        const size_t start = i;
        bool quoted = false;
        while (i < text.size() && (quoted || !IsSpace(text[i]))) {
            if (text[i] == '"') quoted = !quoted;
            ++i;
        }
        out.push_back(text.substr(start, i - start));
    }
    return out;
}

// A switch's name ("proxy-server" of "--proxy-server=x") and its value.
std::string_view SwitchName(std::string_view s) {
    size_t dashes = 0;
    while (dashes < 2 && dashes < s.size() && s[dashes] == '-') ++dashes;
    if (dashes == 0) return {};
    s.remove_prefix(dashes);
    return s.substr(0, s.find('='));
}

std::string_view SwitchValue(std::string_view s) {
    const size_t equals = s.find('=');
    return equals == std::string_view::npos ? std::string_view() : s.substr(equals + 1);
}

} // namespace

std::string EngineSwitches(std::string_view environment, const std::vector<std::string>& arguments,
                           std::vector<std::string>* dropped) {
    const auto drop = [dropped](std::string_view s) {
        if (dropped) dropped->emplace_back(s);
    };
    std::vector<std::string> given;
    for (std::string_view s : SplitSwitches(environment)) given.emplace_back(s);
    for (const std::string& argument : arguments) {
        // One argument is one switch: blanks in it are quoted for the
        // variable; one with a quote of its own cannot be, and is left out.
        if (argument.find('"') != std::string::npos) {
            drop(argument);
            continue;
        }
        const bool blank = argument.find_first_of(" \t\n\r") != std::string::npos;
        given.push_back(blank ? '"' + argument + '"' : argument);
    }
    std::string out;
    std::string blinkOff;
    for (const std::string& s : given) {
        const std::string_view name = SwitchName(s);
        bool overridden = false;
        for (std::string_view o : kOverriddenSwitches) overridden = overridden || name == o;
        if (overridden) {
            drop(s);
            continue;
        }
        if (name == kBlinkFeaturesSwitch) {
            const std::string_view value = SwitchValue(s);
            if (value.find('"') != std::string_view::npos)
                drop(s);
            else if (!value.empty())
                blinkOff.append(value).append(",");
            continue;
        }
        out.append(s).append(" ");
    }
    out.append(kEngineSwitches);
    out.append(" --").append(kBlinkFeaturesSwitch).append("=").append(blinkOff).append(kBlinkFeaturesOff);
    return out;
}

std::string_view PageContentPolicy() { return kPolicy; }

std::string WithPagePolicy(std::string_view html) {
    std::string meta = "<meta http-equiv=\"Content-Security-Policy\" content=\"";
    meta.append(kPolicy);
    meta.append("\">");
    size_t at = 0;
    if (html.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
    while (at < html.size() && IsSpace(html[at])) ++at;
    size_t insert = 0;
    if (EqualsNoCase(html.substr(at, 9), "<!DOCTYPE")) {
        const size_t end = html.find('>', at);
        if (end != std::string_view::npos) insert = end + 1;
    }
    std::string out;
    out.reserve(html.size() + meta.size());
    out.append(html.substr(0, insert));
    out.append(meta);
    out.append(html.substr(insert));
    return out;
}

bool MayRequest(std::string_view url) {
    const std::string_view scheme = SchemeOf(url);
    return EqualsNoCase(scheme, kPageScheme) || EqualsNoCase(scheme, "data");
}

std::string_view PictureType(std::string_view head) {
    struct Signature {
        std::string_view bytes;
        std::string_view type;
    };
    static constexpr std::array<Signature, 4> kSignatures{{
        {std::string_view("\x89PNG\r\n\x1A\n", 8), "image/png"},
        {"\xFF\xD8\xFF", "image/jpeg"},
        {"GIF87a", "image/gif"},
        {"GIF89a", "image/gif"},
    }};
    for (const Signature& s : kSignatures)
        if (head.substr(0, s.bytes.size()) == s.bytes) return s.type;
    // "BM", then the file header, then the size of one of the known
    // information headers (little-endian).
    if (head.size() >= 18 && head.substr(0, 2) == "BM") {
        const auto byte = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(head[i])); };
        const unsigned info = byte(14) | byte(15) << 8 | byte(16) << 16 | byte(17) << 24;
        for (unsigned known : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u})
            if (info == known) return "image/bmp";
    }
    return {};
}

bool MayOpenWindow(bool userInitiated, std::string_view scheme) {
    if (!userInitiated) return false;
    return EqualsNoCase(scheme, "http") || EqualsNoCase(scheme, "https") || EqualsNoCase(scheme, "mailto");
}
