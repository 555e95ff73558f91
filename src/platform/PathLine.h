// A path written as one line of text, where a line feed ends the line: the
// record beside a crash copy and the request of a later start each carry
// paths so. Any byte a file system allows stays in the path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The path's bytes with "%", line feed and carriage return written "%25",
// "%0A" and "%0D"; every other byte as it stands.
std::string EscapedPathLine(std::string_view path);
// The path of such a line; none when a "%" is followed by anything but
// those three escapes (a line no writer of ours made).
std::optional<std::string> UnescapedPathLine(std::string_view line);
