#include "render/PageCompat.h"

#include "platform/Convert.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kStandardsDoctype = "<!DOCTYPE html>";

// What the old browser's own styles gave the pages, and a word longer than
// its line broken where the line ends (a long word's pieces, BreakLongWords,
// and any word wider than the pane) instead of running past the pane's edge;
// a multi-line field marked as holding a very long word breaks its lines at
// any character.
std::string CompatStyle() {
    std::string style =
        "<style>td,th{font-size:inherit}[style*='cursor:hand']{cursor:pointer}body{overflow-wrap:break-word}textarea[";
    style.append(kLongWordMark);
    style.append("]{word-break:break-all}</style>");
    return style;
}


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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Elements whose content the HTML parser reads as text, not as markup.
constexpr std::string_view kRawTextElements[] = {"script", "style", "textarea", "title", "xmp",
                                                 "iframe", "noembed", "noframes", "noscript", "plaintext"};

// The end of the tag or comment that begins at `at` ("<"): the place after
// its ">" (quoted attribute values may hold ">"), or the end of the text.
size_t MarkupEnd(std::string_view html, size_t at) {
    if (html.compare(at, 4, "<!--") == 0) {
        const size_t end = html.find("-->", at + 4);
        return end == std::string_view::npos ? html.size() : end + 3;
    }
    char quote = 0;
    for (size_t i = at + 1; i < html.size(); ++i) {
        const char c = html[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            // Only a quote that opens an attribute value after "=".
            size_t j = i;
            while (j > at && IsBlank(html[j - 1])) --j;
            if (j > at && html[j - 1] == '=') quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return html.size();
}

// The raw-text element a start tag opens ("<script ..."), or empty.
std::string_view RawTextElement(std::string_view tag) {
    for (std::string_view name : kRawTextElements) {
        if (tag.size() < name.size() + 2 || !StartsWithNoCase(tag.substr(1), name)) continue;
        const char after = tag[name.size() + 1];
        if (IsBlank(after) || after == '>' || after == '/') return name;
    }
    return {};
}

// The length of the character reference at `at` ("&...;"), or 0 when none
// begins there.
size_t ReferenceLength(std::string_view html, size_t at) {
    for (size_t i = at + 1; i < html.size() && i < at + 40; ++i) {
        const char c = html[i];
        if (c == ';') return i > at + 1 ? i + 1 - at : 0;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#')) return 0;
    }
    return 0;
}

// The end of the character that begins at `at`: a character reference or a
// whole UTF-8 sequence counts as one.
size_t CharacterEnd(std::string_view html, size_t at) {
    if (const size_t reference = html[at] == '&' ? ReferenceLength(html, at) : 0) return at + reference;
    size_t i = at + 1;
    while (i < html.size() && (static_cast<unsigned char>(html[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The end of the word of the text that begins at `at` (at a blank, "<"
// unless the text is a raw text element's, or the end of the text) and in
// *characters its length in characters (CharacterEnd).
size_t WordEnd(std::string_view html, size_t at, size_t* characters, bool rawText = false) {
    size_t i = at, count = 0;
    for (; i < html.size() && !IsBlank(html[i]) && (rawText || html[i] != '<'); ++count) i = CharacterEnd(html, i);
    *characters = count;
    return i;
}

// Whether the text of a raw text element holds a word longer than
// kLongWord characters.
bool HoldsLongWord(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        size_t characters = 0;
        i = WordEnd(text, i, &characters, true);
        if (characters > kLongWord) return true;
    }
    return false;
}

} // namespace

void BreakLongWords(std::string& html) {
    const std::string_view text(html);
    std::string out;
    size_t done = 0, i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            const size_t tag = i;
            const size_t end = MarkupEnd(text, i);
            const std::string_view raw = RawTextElement(text.substr(i, end - i));
            i = end;
            if (raw.empty()) continue;
            // The element's text up to its end tag stays as it is.
            size_t textEnd = text.size();
            while (i < text.size()) {
                const size_t close = text.find("</", i);
                if (close == std::string_view::npos) {
                    i = text.size();
                    break;
                }
                i = close + 2;
                if (StartsWithNoCase(text.substr(i), raw)) {
                    textEnd = close;
                    i = MarkupEnd(text, close);
                    break;
                }
            }
            if (raw == "textarea" && HoldsLongWord(text.substr(end, textEnd - end))) {
                const size_t name = tag + 1 + raw.size();
                if (out.empty()) out.reserve(html.size() + html.size() / 16);
                out.append(text, done, name - done);
                out.append(" ");
                out.append(kLongWordMark);
                done = name;
            }
            continue;
        }
        if (IsBlank(c)) {
            ++i;
            continue;
        }
        size_t characters = 0;
        const size_t end = WordEnd(text, i, &characters);
        if (characters <= kLongWord) {
            i = end;
            continue;
        }
        if (out.empty()) out.reserve(html.size() + html.size() / 16);
        out.append(text, done, i - done);
        size_t counted = 0;
        while (i < end) {
            const size_t from = i;
            i = CharacterEnd(text, i);
            out.append(text, from, i - from);
            if (++counted % kLongWordPiece == 0 && i < end) out.append("<wbr>");
        }
        done = end;
    }
    if (done == 0) return;
    out.append(text, done, std::string_view::npos);
    html.swap(out);
}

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
    BreakLongWords(html);
    // Leading blanks and a byte-order mark do not count.
    size_t start = 0;
    if (html.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    while (start < html.size() && (html[start] == ' ' || html[start] == '\t' || html[start] == '\r' || html[start] == '\n'))
        ++start;
    std::string out;
    const std::string style = CompatStyle();
    out.reserve(html.size() + kStandardsDoctype.size() + style.size() + 2);
    out.append(kStandardsDoctype);
    out.append("\n");
    std::string_view rest(html.data() + start, html.size() - start);
    if (StartsWithNoCase(rest, "<!DOCTYPE")) {
        const size_t end = rest.find('>');
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    out.append(style);
    out.append(ScrollbarStyle(rest));
    out.append(rest);
    return out;
}
