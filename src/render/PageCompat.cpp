#include "render/PageCompat.h"

#include "platform/Convert.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kStandardsDoctype = "<!DOCTYPE html>";

// What the old browser's own styles gave the pages.
constexpr std::string_view kCompatStyle =
    "<style>td,th{font-size:inherit}[style*='cursor:hand']{cursor:pointer}</style>";


void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string::size_type at = text.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size() + text.size() / 64);
    std::string::size_type done = 0;
    while (at != std::string::npos) {
        out.append(text, done, at - done);
        out.append(to);
        done = at + from.size();
        at = text.find(from, done);
    }
    out.append(text, done, std::string::npos);
    text.swap(out);
}

// "filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr=A,
// endColorStr=B, gradientType=T)" becomes "background:linear-gradient(to
// right|bottom,A,B)".
void ReplaceGradientFilters(std::string& text) {
    constexpr std::string_view kFilter = "filter:progid:DXImageTransform.Microsoft.Gradient(";
    std::string::size_type at = text.find(kFilter);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::string::size_type done = 0;
    while (at != std::string::npos) {
        const std::string::size_type close = text.find(')', at);
        if (close == std::string::npos) break;
        const std::string_view args(text.data() + at + kFilter.size(), close - at - kFilter.size());
        auto value = [&](std::string_view key) {
            const std::string_view::size_type k = args.find(key);
            if (k == std::string_view::npos) return std::string_view();
            std::string_view rest = args.substr(k + key.size());
            rest = rest.substr(0, rest.find(','));
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
            return rest;
        };
        const std::string_view from = value("startColorStr="), to = value("endColorStr=");
        const bool horizontal = value("gradientType=") == "1";
        out.append(text, done, at - done);
        if (!from.empty() && !to.empty()) {
            out.append("background:linear-gradient(");
            out.append(horizontal ? "to right," : "to bottom,");
            out.append(from);
            out.append(",");
            out.append(to);
            out.append(")");
        }
        done = close + 1;
        at = text.find(kFilter, done);
    }
    out.append(text, done, std::string::npos);
    text.swap(out);
}

// The value of a style property written in the page ("name:value;"), or
// empty.
std::string_view StyleValue(std::string_view page, std::string_view property) {
    const size_t at = page.find(property);
    if (at == std::string_view::npos) return {};
    std::string_view value = page.substr(at + property.size());
    value = value.substr(0, value.find_first_of(";\"'"));
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    return value;
}

// The old browser's scroll bar colours of a page as Chromium's scroll bar
// styles.
std::string ScrollbarStyle(std::string_view page) {
    const std::string_view face = StyleValue(page, "scrollbar-face-color:");
    const std::string_view track = StyleValue(page, "scrollbar-track-color:");
    if (face.empty() || track.empty()) return {};
    std::string style = "<style>::-webkit-scrollbar{width:14px;height:14px;background:";
    style.append(track);
    style.append("}::-webkit-scrollbar-thumb{background:");
    style.append(face);
    style.append(";border:2px solid ");
    style.append(track);
    style.append("}</style>");
    return style;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i], b = prefix[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
        if (a != b) return false;
    }
    return true;
}

} // namespace

void MendBodyForChromium(std::string& html) {
    for (const char* side : {"border-top:", "border-left:", "border-right:", "border-bottom:", "border:"}) {
        for (const char* width : {"1", "2", "3", "4"}) {
            const std::string from = std::string(side) + width + " solid";
            ReplaceAll(html, from, std::string(side) + width + "px solid");
        }
    }
    ReplaceGradientFilters(html);
    // The picker buttons draw character 186 in the Symbol font, which is
    // "≡" there; other fonts have "º" at that place.
    ReplaceAll(html, "font-weight:100;'>&#186;</span>", "font-weight:100;'>&#8801;</span>");
}

CString MendBodyForChromium(const CString& html) {
    std::string text = WideToUtf8(html.str());
    MendBodyForChromium(text);
    return CString(Utf8ToWide(text));
}

std::string MendPageForChromium(std::string html) {
    MendBodyForChromium(html);
    // Leading blanks and a byte-order mark do not count.
    size_t start = 0;
    if (html.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    while (start < html.size() && (html[start] == ' ' || html[start] == '\t' || html[start] == '\r' || html[start] == '\n'))
        ++start;
    std::string out;
    out.reserve(html.size() + kStandardsDoctype.size() + kCompatStyle.size() + 2);
    out.append(kStandardsDoctype);
    out.append("\n");
    std::string_view rest(html.data() + start, html.size() - start);
    if (StartsWithNoCase(rest, "<!DOCTYPE")) {
        const size_t end = rest.find('>');
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    out.append(kCompatStyle);
    out.append(ScrollbarStyle(rest));
    out.append(rest);
    return out;
}
