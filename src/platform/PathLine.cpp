/*
 * Writes a path as a single line and reads it back, both from one escape table, so the two
 * directions stay matched.
 */
#include "platform/PathLine.h"

namespace {

// Each byte that a path line escapes, and its escape.
struct Escape {
    char byte;
    std::string_view written;
};
// "%" must be escaped too, or a path that really contains "%0A" would read back with a line feed;
// it is written "%250A".
constexpr Escape kEscapes[] = {
    {'%', "%25"},
    {'\n', "%0A"},
    {'\r', "%0D"},
};

} // namespace

std::string EscapedPathLine(std::string_view path) {
    std::string line;
    line.reserve(path.size());
    for (const char c : path) {
        std::string_view written(&c, 1);
        for (const Escape& escape : kEscapes)
            if (escape.byte == c) written = escape.written;
        line += written;
    }
    return line;
}

std::optional<std::string> UnescapedPathLine(std::string_view line) {
    std::string path;
    path.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%') {
            path += line[i];
            continue;
        }
        // Matching is exact: "%0a" or a "%" at the end finds no escape, and the whole line is
        // refused.
        const Escape* found = nullptr;
        for (const Escape& escape : kEscapes)
            if (line.substr(i, escape.written.size()) == escape.written) found = &escape;
        if (!found) return std::nullopt;
        path += found->byte;
        // One less than the escape's length, as the loop adds the last step.
        i += found->written.size() - 1;
    }
    return path;
}
