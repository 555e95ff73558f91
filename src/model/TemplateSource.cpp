/*
 * Turns the three stored trees of a body into keyword and field lines and back, and joins both
 * directions to the binary archive. One field table and one set of alias lists serve writer and
 * reader alike, so a name the writer prints is a name the reader finds. SourceWriter walks the
 * trees recursively and gathers the text. SourceReader goes line by line with a stack of open
 * shells, a current record and one pending field, which it applies only when the next statement or
 * the end of the source shows that nothing continues it.
 */
#include "model/TemplateSource.h"

#include "platform/Archive.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace {

// ---- The fields of a record ------------------------------------------------

enum class Kind { Word, Text, Real };

// Each row of kFields sets just the member pointer its kind calls for and leaves the other two
// null, so kind must be looked at before word, text or real is used. Record, IsEmptyRecord and
// Apply all go through the table: a row added there is written, tested for emptiness and read
// without further change.
struct FieldSpec {
    const char* name;  // the name every tree accepts
    Kind kind;
    WORD CPun::*word;
    CString CPun::*text;
    double CPun::*real;
};

// In the order a source lists them: the short fields first, the long texts last.
const FieldSpec kFields[] = {
    {"name", Kind::Text, nullptr, &CPun::m_strName, nullptr},
    {"type", Kind::Word, &CPun::m_nType, nullptr, nullptr},
    {"selected", Kind::Word, &CPun::m_nSelected, nullptr, nullptr},
    {"state", Kind::Word, &CPun::m_nState, nullptr, nullptr},
    {"n1", Kind::Word, &CPun::m_nParam1, nullptr, nullptr},
    {"n2", Kind::Word, &CPun::m_nParam2, nullptr, nullptr},
    {"n3", Kind::Word, &CPun::m_nParam3, nullptr, nullptr},
    {"n4", Kind::Word, &CPun::m_nParam4, nullptr, nullptr},
    {"n5", Kind::Word, &CPun::m_nParam5, nullptr, nullptr},
    {"n6", Kind::Word, &CPun::m_nParam6, nullptr, nullptr},
    {"d1", Kind::Real, nullptr, nullptr, &CPun::m_dParam1},
    {"d2", Kind::Real, nullptr, nullptr, &CPun::m_dParam2},
    {"caption", Kind::Text, nullptr, &CPun::m_strCaption, nullptr},
    {"condition", Kind::Text, nullptr, &CPun::m_strCondition, nullptr},
    {"extra", Kind::Text, nullptr, &CPun::m_strExtra, nullptr},
    {"value", Kind::Text, nullptr, &CPun::m_strValue, nullptr},
};

// ---- Trees, levels and the names of their fields ---------------------------

enum Tree { kPageTree = 0, kTextTree = 1, kInterviewTree = 2, kTreeCount = 3 };
// The values index the keyword tables. kRoot stands for the header of a shell, which has no
// keyword, and LevelOf also returns it for a word it does not know.
enum Level { kRoot = 0, kSection = 1, kEntry = 2, kItem = 3, kLevelCount = 4 };

// The headings of the three trees, in the order of the file.
const char* const kTreeHeadings[kTreeCount] = {"[page setup]", "[text]", "[interview]"};

// The keyword of a section, an entry and an item in each tree; "section",
// "entry" and "item" are accepted in every tree as well.
const char* const kLevelKeywords[kTreeCount][kLevelCount] = {
    {nullptr, "setup", "band", "item"},
    {nullptr, "section", "paragraph", "clause"},
    {nullptr, "page", "question", "option"},
};
// Slot 0 is null here and in the table above, so a search has to start at kSection; comparing a
// string with a null pointer would be undefined.
const char* const kGenericKeywords[kLevelCount] = {nullptr, "section", "entry", "item"};

// What a field means in one place of one tree.
struct Alias {
    const char* alias;
    const char* field;
};

// No alias in these lists is spelt like a field name, so the plain names stay usable beside them:
// in the header of the page tree "marker: 3" and "n5: 3" set the same member.
const Alias kPageRootAliases[] = {{"kind", "type"},   {"long-date", "state"},     {"marker", "n5"},
                                  {"display", "n6"},  {"period-start", "d1"},     {"period-end", "d2"}};
const Alias kPageSetupAliases[] = {{"height", "n1"}, {"bottom", "n3"}, {"right", "n4"},
                                   {"top", "n5"},    {"left", "n6"},   {"width", "d1"}};
const Alias kBandAliases[] = {{"on", "selected"},         {"rule", "state"},        {"text-left", "name"},
                              {"text-centre", "value"},   {"text-right", "condition"}, {"face", "caption"},
                              {"size", "n1"},             {"distance", "n5"}};
// Every block of the text: a section header, a paragraph, a clause.
#define ORDV_BLOCK_ALIASES                                                                                   \
    {"included", "selected"}, {"face", "caption"}, {"size", "n1"}, {"italic", "n2"}, {"bold", "n3"},         \
        {"align", "n4"}, {"space-before", "n5"}, {"indent", "n6"}, {"first-line", "d2"}, {"text", "value"}
const Alias kTextRootAliases[] = {ORDV_BLOCK_ALIASES, {"print-page", "extra"}};
const Alias kTextSectionAliases[] = {ORDV_BLOCK_ALIASES, {"kind", "type"}};
// Entries and items of the text tree share this list. What a section calls "kind" they call
// "numbering"; both lead to the field type.
const Alias kTextBlockAliases[] = {ORDV_BLOCK_ALIASES, {"numbering", "type"}};
#undef ORDV_BLOCK_ALIASES
const Alias kQuestionAliases[] = {{"prompt", "caption"}, {"answer", "value"},   {"hide-if", "condition"},
                                  {"hidden", "state"},   {"referent", "d2"}};
const Alias kOptionAliases[] = {{"text", "value"}, {"chosen", "selected"}, {"show-if", "condition"},
                                {"unavailable", "state"}};

struct AliasList {
    const Alias* first = nullptr;
    size_t count = 0;
};

// Taking the array by reference lets the compiler supply N, so the count follows the table when an
// alias is added.
template <size_t N> AliasList List(const Alias (&aliases)[N]) { return {aliases, N}; }

// The empty list, which page items and the interview tree's root and sections get, means that
// fields there go by their plain names.
AliasList AliasesOf(Tree tree, Level level) {
    switch (tree) {
    case kPageTree:
        if (level == kRoot) return List(kPageRootAliases);
        if (level == kSection) return List(kPageSetupAliases);
        if (level == kEntry) return List(kBandAliases);
        return {};
    case kTextTree:
        if (level == kRoot) return List(kTextRootAliases);
        if (level == kSection) return List(kTextSectionAliases);
        return List(kTextBlockAliases);
    default:
        if (level == kEntry) return List(kQuestionAliases);
        if (level == kItem) return List(kOptionAliases);
        return {};
    }
}

// The name a source writes for a field in that place.
const char* DisplayName(const FieldSpec& spec, Tree tree, Level level) {
    // Searches from field to alias, the reverse of FindField. The field d2 is written as
    // "period-end" in the page root, as "first-line" in a text block, and as "d2" in an interview
    // option, whose list has no alias for it.
    const AliasList list = AliasesOf(tree, level);
    for (size_t i = 0; i < list.count; ++i)
        if (std::strcmp(list.first[i].field, spec.name) == 0) return list.first[i].alias;
    return spec.name;
}

// The field a name stands for in that place, or null.
const FieldSpec* FindField(std::string_view name, Tree tree, Level level) {
    // An alias is first replaced by its field name and that name is then looked up: in a question
    // "answer" becomes "value". The loop runs on after a replacement, which is harmless only while
    // no alias equals a field name.
    const AliasList list = AliasesOf(tree, level);
    for (size_t i = 0; i < list.count; ++i)
        if (name == list.first[i].alias) name = list.first[i].field;
    for (const FieldSpec& spec : kFields)
        if (name == spec.name) return &spec;
    return nullptr;
}

// ---- Writing -----------------------------------------------------------------

constexpr size_t kLineWidth = 100;

// The highest value named here is 0xFEFF, so the four hexadecimal digits that Quoted writes are
// enough for it.
bool IsLineBreaking(wchar_t ch) {
    return ch < 0x20 || ch == 0x7F || ch == 0x2028 || ch == 0x2029 || ch == 0xFEFF || (ch >= 0xD800 && ch <= 0xDFFF);
}

// The same two characters that Trim strips; a text that begins or ends with one would lose it
// unless quoted.
bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

// A text is written as it stands unless reading it back as it stands could
// change it: blanks at either end, a leading quote, characters that break or
// hide a line.
bool NeedsQuotes(const std::wstring& text) {
    // front and back need a text that is not empty; Record skips empty ones before it gets here.
    if (IsBlank(text.front()) || IsBlank(text.back()) || text.front() == L'"') return true;
    for (wchar_t ch : text)
        if (IsLineBreaking(ch)) return true;
    return false;
}

std::wstring Quoted(const std::wstring& text) {
    std::wstring out = L"\"";
    for (wchar_t ch : text) {
        switch (ch) {
        case L'\\': out += L"\\\\"; break;
        case L'"': out += L"\\\""; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        default:
            if (IsLineBreaking(ch)) {
                wchar_t code[8];
                swprintf(code, 8, L"\\u%04X", static_cast<unsigned>(ch));
                out += code;
            } else {
                out += ch;
            }
        }
    }
    return out + L'"';
}

// Pieces of a long text that join again with one blank each: it is cut only
// at a single blank between two other characters, outside braces where it
// can be, so that an expression stays on one line.
std::vector<std::wstring> WrapAtBlanks(const std::wstring& text, size_t width) {
    std::vector<std::wstring> pieces;
    size_t start = 0;
    // With width 5, "aa bb cc" has 8 characters: the blank at 2 is noted, then the one at 5, and
    // the scan stops at 6. That gives the piece "aa bb" and, from position 6, the rest "cc", which
    // is short enough to end the loop.
    while (text.size() - start > width) {
        size_t outside = std::wstring::npos, inside = std::wstring::npos;
        int depth = 0;
        for (size_t i = start; i + 1 < text.size(); ++i) {
            if (i - start > width && (outside != std::wstring::npos || (inside != std::wstring::npos && depth == 0)))
                break;
            if (text[i] == L'{') ++depth;
            // Depth is counted afresh for each piece, so a closing brace may belong to one opened
            // in an earlier piece; the guard keeps it from taking the depth below zero.
            if (text[i] == L'}' && depth > 0) --depth;
            // The first position is passed over so that no piece is empty and text[i - 1] stays in
            // range. A blank next to another is no place to cut: the reader trims the line and
            // puts back one blank, so the run would shrink.
            if (i == start || text[i] != L' ' || text[i - 1] == L' ' || text[i + 1] == L' ') continue;
            (depth == 0 ? outside : inside) = i;
        }
        const size_t cut = outside != std::wstring::npos ? outside : inside;
        // Without a usable blank the rest stays whole on an overlong line, since a cut elsewhere
        // would add a blank to the text.
        if (cut == std::wstring::npos) break;
        pieces.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::wstring Number(double value) {
    // The usual decimal form would lose the payload bits of a NaN, so it goes out as "0x" and 16
    // digits, the 18 characters by which ReadReal knows it.
    if (std::isnan(value)) {
        wchar_t bits[24];
        swprintf(bits, 24, L"0x%016llX", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
        return bits;
    }
    char buffer[64];
    // Without a precision to_chars gives the shortest digits that read back as the same double. It
    // writes no terminator, so the length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Utf8ToWide(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

class SourceWriter {
public:
    // Moves the text out, so this has to be the last call on a writer.
    std::wstring Finish() { return std::move(m_out); }

    void Line(size_t indent, const std::wstring& text) {
        m_out.append(indent, L' ');
        m_out += text;
        m_out += L'\n';
    }
    void Line(size_t indent, const char* text) { Line(indent, Utf8ToWide(text)); }

    void Record(const CPun& r, Tree tree, Level level, size_t indent) {
        for (const FieldSpec& spec : kFields) {
            const std::wstring key = Utf8ToWide(DisplayName(spec, tree, level)) + L": ";
            switch (spec.kind) {
            case Kind::Word:
                if (r.*spec.word != 0) Line(indent, key + std::to_wstring(r.*spec.word));
                break;
            case Kind::Real:
                // The bits are tested and not the value: negative zero compares equal to 0 but has
                // its sign bit set, and is written as "-0" so that it packs back into the same
                // bytes.
                if (std::bit_cast<std::uint64_t>(r.*spec.real) != 0) Line(indent, key + Number(r.*spec.real));
                break;
            case Kind::Text:
                if (!(r.*spec.text).IsEmpty()) Text(indent, key, (r.*spec.text).str());
                break;
            }
        }
    }

    // Calls itself for the shell nested in an entry. That shell starts again at the root level but
    // keeps the tree, so its keywords and aliases are those of the tree around it. The indent is
    // for the eye only; the reader trims it and goes by the keywords.
    void Shell(const CShell& shell, Tree tree, size_t indent) {
        Record(shell.m_header, tree, kRoot, indent);
        for (const auto& section : shell.m_sections) {
            m_out += L'\n';
            Line(indent, kLevelKeywords[tree][kSection]);
            Record(section->m_header, tree, kSection, indent + 2);
            for (const auto& entry : section->m_entries) {
                m_out += L'\n';
                Line(indent + 2, kLevelKeywords[tree][kEntry]);
                Record(entry->m_header, tree, kEntry, indent + 4);
                for (const auto& item : entry->m_items) {
                    Line(indent + 4, kLevelKeywords[tree][kItem]);
                    Record(*item, tree, kItem, indent + 6);
                }
                // Lines of a nested shell use the same keywords as those around it, so "end" is
                // what tells the reader that the outer shell goes on.
                if (!IsEmptyShell(entry->m_shell)) {
                    Line(indent + 4, "sub");
                    Shell(entry->m_shell, tree, indent + 6);
                    Line(indent + 4, "end");
                }
            }
        }
    }

private:
    // Has to apply the same tests as Record. If a value were written there but counted as empty
    // here, a nested shell holding nothing else would be dropped from the source.
    static bool IsEmptyRecord(const CPun& r) {
        for (const FieldSpec& spec : kFields) {
            if (spec.kind == Kind::Word && r.*spec.word != 0) return false;
            if (spec.kind == Kind::Real && std::bit_cast<std::uint64_t>(r.*spec.real) != 0) return false;
            if (spec.kind == Kind::Text && !(r.*spec.text).IsEmpty()) return false;
        }
        return true;
    }
    static bool IsEmptyShell(const CShell& shell) { return shell.m_sections.empty() && IsEmptyRecord(shell.m_header); }

    void Text(size_t indent, const std::wstring& key, const std::wstring& text) {
        if (NeedsQuotes(text)) {
            Line(indent, key + Quoted(text));
            return;
        }
        // The comparison comes before the subtraction because size_t would wrap below zero. With
        // indent 4 and the key "text: " the room is 90; with indent 80 it is the minimum, 20.
        // Continuation lines spend four columns on indent and bar, fewer than a text's key takes,
        // so the same room serves them.
        const size_t room = kLineWidth > indent + key.size() + 20 ? kLineWidth - indent - key.size() : 20;
        const std::vector<std::wstring> pieces = WrapAtBlanks(text, room);
        Line(indent, key + pieces[0]);
        for (size_t i = 1; i < pieces.size(); ++i) Line(indent + 2, L"| " + pieces[i]);
    }

    std::wstring m_out;
};

// ---- Reading -----------------------------------------------------------------

[[noreturn]] void Fail(int line, const std::string& message) { throw TemplateSourceError(line, message); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Capitals are left out, so a line such as "Name: x" is not seen as a field and fails in Keyword.
bool IsKeyCharacter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-'; }

// The text of a quoted value, escapes undone.
std::wstring Unquote(std::string_view quoted, int line) {
    const std::wstring text = Utf8ToWide(quoted);
    std::wstring out;
    // Field has already seen the opening quote at position 0.
    size_t i = 1;
    for (; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'"') break;
        if (ch != L'\\') {
            out += ch;
            continue;
        }
        if (++i >= text.size()) Fail(line, "a quoted text ends after a backslash");
        switch (text[i]) {
        case L'\\': out += L'\\'; break;
        case L'"': out += L'"'; break;
        case L'n': out += L'\n'; break;
        case L'r': out += L'\r'; break;
        case L't': out += L'\t'; break;
        case L'u': {
            // i stands on the letter u, so the last digit is at i + 4, which must still be inside
            // the text.
            if (i + 4 >= text.size()) Fail(line, "\\u needs four hexadecimal digits");
            unsigned code = 0;
            for (int k = 1; k <= 4; ++k) {
                const wchar_t h = text[i + k];
                const int digit = h >= L'0' && h <= L'9'   ? h - L'0'
                                  : h >= L'A' && h <= L'F' ? h - L'A' + 10
                                  : h >= L'a' && h <= L'f' ? h - L'a' + 10
                                                           : -1;
                if (digit < 0) Fail(line, "\\u needs four hexadecimal digits");
                code = code * 16 + static_cast<unsigned>(digit);
            }
            out += static_cast<wchar_t>(code);
            // Leaves i on the last digit; the loop's own step then moves past it.
            i += 4;
            break;
        }
        default: Fail(line, "unknown escape in a quoted text (use \\\\, \\\", \\n, \\r, \\t or \\uXXXX)");
        }
    }
    // The loop leaves i on the closing quote, so reaching the end means there was none.
    if (i >= text.size()) Fail(line, "a quoted text is not closed on its line");
    for (size_t k = i + 1; k < text.size(); ++k)
        if (!IsBlank(text[k])) Fail(line, "text after the closing quote");
    return out;
}

WORD ReadWord(std::string_view text, int line) {
    unsigned value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12a" stops at the a, "70000" parses but does not fit
    // 16 bits, and "-1" fails because from_chars takes no minus for an unsigned type.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value > 0xFFFF)
        Fail(line, "a whole number from 0 to 65535 is expected, not \"" + std::string(text) + "\"");
    return static_cast<WORD>(value);
}

double ReadReal(std::string_view text, int line) {
    // The bit form that Number writes for a NaN. If the digits are bad, control falls to the
    // decimal parse below, which stops at the x and so reports the text as no number.
    if (text.size() == 18 && text.substr(0, 2) == "0x") {
        std::uint64_t bits = 0;
        const auto result = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
        if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return std::bit_cast<double>(bits);
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        Fail(line, "a number is expected, not \"" + std::string(text) + "\"");
    return value;
}

// One "field: value" line with the lines that continue it.
struct FieldLine {
    std::string key;
    std::wstring text;       // the value, continuation lines included
    std::string raw;         // the value as written on its own line (numbers)
    bool continued = false;  // a continuation line was added
    int line = 0;
};

class SourceReader {
public:
    explicit SourceReader(CBody& body) : m_body(body) {}

    void Read(std::string_view source) {
        int number = 0;
        while (!source.empty()) {
            const size_t end = source.find('\n');
            std::string_view line = source.substr(0, end);
            source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
            ++number;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // A byte order mark would otherwise hide the "#" or "[" that the first line begins
            // with.
            if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
            Statement(Trim(line), number);
        }
        // The last field has no statement after it that would apply it.
        Flush();
        if (m_stack.size() > 1) Fail(number, "\"sub\" without its \"end\"");
    }

private:
    // What is open at one depth of "sub": new entries go into section, new items into entry. The
    // nodes are held by unique_ptr, so these pointers stay good while the lists around them grow.
    struct OpenShell {
        CShell* shell = nullptr;
        CRaz* section = nullptr;
        CPar* entry = nullptr;
    };

    void Statement(std::string_view line, int number) {
        // Returns before Flush, so a blank line or a comment may stand between a field and its
        // continuation.
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '|' || line.front() == '\\') {
            if (!m_pending) Fail(number, "a continuation line must follow a field");
            const std::string_view rest = Trim(line.substr(1));
            // After "text: one" the line "| two" gives "one two", while a backslash in place of
            // the bar gives "onetwo".
            if (line.front() == '|') m_field.text += L' ';
            m_field.text += Utf8ToWide(rest);
            m_field.continued = true;
            return;
        }
        // Must come before anything below changes the tree, the level, the record or the style,
        // because the pending field belongs to those that were current when it was read.
        Flush();
        if (line.front() == '[') return Heading(line, number);
        size_t keyEnd = 0;
        while (keyEnd < line.size() && IsKeyCharacter(line[keyEnd])) ++keyEnd;
        if (keyEnd > 0 && keyEnd < line.size() && line[keyEnd] == ':') return Field(line, keyEnd, number);
        Keyword(line, number);
    }

    void Heading(std::string_view line, int number) {
        int tree = 0;
        while (tree < kTreeCount && line != kTreeHeadings[tree]) ++tree;
        if (tree == kTreeCount) Fail(number, "unknown heading \"" + std::string(line) + "\"");
        // m_tree starts at -1, so any tree may come first and trees may be left out; a repeated or
        // earlier one is refused.
        if (tree <= m_tree) Fail(number, "the trees come once each, in the order [page setup], [text], [interview]");
        if (m_stack.size() > 1) Fail(number, "\"sub\" without its \"end\"");
        m_tree = tree;
        m_inStyle = false;
        m_stack.assign(1, OpenShell{Shell(static_cast<Tree>(tree))});
        Target(&m_stack.back().shell->m_header, kRoot);
    }

    CShell* Shell(Tree tree) {
        if (tree == kPageTree) return &m_body.m_shellPage;
        if (tree == kTextTree) return &m_body.m_shellText;
        return &m_body.m_shellInterview;
    }

    void Target(CPun* record, Level level) {
        m_record = record;
        m_level = level;
    }

    void Field(std::string_view line, size_t keyEnd, int number) {
        // m_record is null before the first heading and again after an "end", until a keyword
        // opens a record.
        if (!m_inStyle && !m_record) Fail(number, "a field outside a record");
        m_field = FieldLine();
        m_field.key = std::string(line.substr(0, keyEnd));
        m_field.raw = std::string(Trim(line.substr(keyEnd + 1)));
        m_field.text = !m_field.raw.empty() && m_field.raw.front() == '"' ? Unquote(m_field.raw, number)
                                                                          : Utf8ToWide(m_field.raw);
        m_field.line = number;
        m_pending = true;
    }

    void Flush() {
        if (!m_pending) return;
        m_pending = false;
        if (m_inStyle) {
            // The field is stored unchecked, since what its name means depends on the tree and
            // level of the record that will use the style.
            m_styles[m_style].push_back(m_field);
            return;
        }
        Apply(m_field, *m_record, m_field.line, std::string());
    }

    void Apply(const FieldLine& field, CPun& record, int number, const std::string& style) {
        const std::string where = style.empty() ? std::string() : " (from style \"" + style + "\")";
        const FieldSpec* spec = FindField(field.key, static_cast<Tree>(m_tree), m_level);
        if (!spec) Fail(number, "no field \"" + field.key + "\" here" + where);
        if (spec->kind == Kind::Text) {
            record.*spec->text = CString(field.text);
            return;
        }
        // Numbers are read from raw, which lacks the continuation, so a continued number would
        // otherwise lose its second part silently.
        if (field.continued) Fail(number, "a number cannot continue on another line" + where);
        if (spec->kind == Kind::Word)
            record.*spec->word = ReadWord(field.raw, number);
        else
            record.*spec->real = ReadReal(field.raw, number);
    }

    static std::vector<std::string> Words(std::string_view text) {
        std::vector<std::string> words;
        while (!(text = Trim(text)).empty()) {
            size_t end = 0;
            while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
            words.emplace_back(text.substr(0, end));
            text.remove_prefix(end);
        }
        return words;
    }

    Level LevelOf(const std::string& keyword) const {
        for (int level = kSection; level < kLevelCount; ++level)
            if (keyword == kGenericKeywords[level] || keyword == kLevelKeywords[m_tree][level])
                return static_cast<Level>(level);
        return kRoot;
    }

    void Keyword(std::string_view line, int number) {
        const std::vector<std::string> words = Words(line);
        const std::string& keyword = words[0];
        if (keyword == "style") {
            if (words.size() != 2) Fail(number, "\"style\" takes one name");
            m_inStyle = true;
            m_style = words[1];
            // A style defined again starts empty. Records that used the older one keep their
            // values, as these were copied into them.
            m_styles[m_style].clear();
            return;
        }
        // Checked only after "style", so styles may be defined ahead of the first heading; they
        // stay known in all the trees that follow.
        if (m_tree < 0) Fail(number, "\"" + keyword + "\" before the first tree heading");
        m_inStyle = false;
        OpenShell& top = m_stack.back();
        if (keyword == "sub" || keyword == "end") {
            if (words.size() != 1) Fail(number, "\"" + keyword + "\" takes nothing after it");
            if (keyword == "sub") {
                if (!top.entry) Fail(number, "\"sub\" needs an entry to hold it");
                CShell* nested = &top.entry->m_shell;
                // May move the stack and leave top dangling, so nested is fetched first and top is
                // not used afterwards.
                m_stack.push_back(OpenShell{nested});
                Target(&nested->m_header, kRoot);
            } else {
                if (m_stack.size() < 2) Fail(number, "\"end\" without \"sub\"");
                m_stack.pop_back();
                // Fields cannot go on after "end", but the outer entry is still open in its
                // OpenShell and can take more items.
                Target(nullptr, kRoot);
            }
            return;
        }
        const Level level = LevelOf(keyword);
        if (level == kRoot) Fail(number, "unknown keyword \"" + keyword + "\"");
        CPun* record = nullptr;
        if (level == kSection) {
            top.section = top.shell->AddRaz();
            // The last entry belongs to the section before; forgetting it makes an item placed
            // directly under the new section an error.
            top.entry = nullptr;
            record = &top.section->m_header;
        } else if (level == kEntry) {
            if (!top.section) Fail(number, "\"" + keyword + "\" needs a section to hold it");
            top.entry = top.section->AddPar();
            record = &top.entry->m_header;
        } else {
            if (!top.entry) Fail(number, "\"" + keyword + "\" needs an entry to hold it");
            if (top.entry->m_items.size() >= kMaxItemsPerEntry) Fail(number, "an entry holds at most 65535 items");
            record = top.entry->AddPun();
        }
        Target(record, level);
        // Styles are applied from left to right, so a later one overrides an earlier one, and the
        // record's own field lines, which come after, override both. Errors carry the line of this
        // keyword together with the name of the style.
        for (size_t i = 1; i < words.size(); ++i) {
            const auto style = m_styles.find(words[i]);
            if (style == m_styles.end()) Fail(number, "unknown style \"" + words[i] + "\"");
            for (const FieldLine& field : style->second) Apply(field, *record, number, words[i]);
        }
    }

    CBody& m_body;
    int m_tree = -1;
    std::vector<OpenShell> m_stack;
    CPun* m_record = nullptr;
    Level m_level = kRoot;
    bool m_pending = false;
    FieldLine m_field;
    bool m_inStyle = false;
    std::string m_style;
    std::map<std::string, std::vector<FieldLine>> m_styles;
};

std::string PackBody(CBody& body) {
    CArchive ar;
    body.Serialize(ar);
    return ar.GetBuffer();
}

}  // namespace

TemplateSourceError::TemplateSourceError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), m_line(line) {}

std::string WriteTemplateSource(const CBody& body) {
    SourceWriter writer;
    writer.Line(0, "# An Ordovell template in source form: ordv-pack packs it into its \".ordv\" file.");
    const CShell* shells[kTreeCount] = {&body.m_shellPage, &body.m_shellText, &body.m_shellInterview};
    for (int tree = 0; tree < kTreeCount; ++tree) {
        writer.Line(0, L"");
        writer.Line(0, kTreeHeadings[tree]);
        writer.Shell(*shells[tree], static_cast<Tree>(tree), 0);
    }
    return WideToUtf8(writer.Finish());
}

void ReadTemplateSource(std::string_view source, CBody& body) {
    // Everything is read into a separate body first, so an error thrown halfway leaves the
    // caller's trees alone. Only the three trees are moved over.
    CBody read;
    SourceReader(read).Read(source);
    body.m_shellPage = std::move(read.m_shellPage);
    body.m_shellText = std::move(read.m_shellText);
    body.m_shellInterview = std::move(read.m_shellInterview);
}

std::string PackTemplateSource(std::string_view source) {
    CBody body;
    ReadTemplateSource(source, body);
    return PackBody(body);
}

std::string UnpackTemplateFile(std::string_view bytes, std::string* note) {
    if (note) note->clear();
    CBody body;
    try {
        // This archive only looks at the tag; the body is then read by a second one that starts
        // again from the first byte.
        CArchive tagReader(bytes);
        const CString tag = tagReader.ReadString();
        if (!CBody::RefusalMessage(tag).IsEmpty())
            throw TemplateSourceError(0, "the format tag \"" + WideToUtf8(tag.str()) + "\" is not read");
        CArchive ar(bytes);
        body.ReadAllowingTail(ar);
        if (note && ar.GetBytesLeft() > 0)
            *note = std::to_string(ar.GetBytesLeft()) + " bytes after the interview tree are not part of the template";
    } catch (const CArchiveException& e) {
        throw TemplateSourceError(0, "damaged file: " + std::string(e.what()));
    }
    const std::string source = WriteTemplateSource(body);
    // Packing the source again is the test for the saved form. It is done only when the caller
    // wants a note and no trailing bytes have been reported already.
    if (note && note->empty() && PackTemplateSource(source) != bytes)
        *note = "the file is not in the form the program saves (its tag, or texts in an older encoding); "
                "packing the source gives that form";
    return source;
}
