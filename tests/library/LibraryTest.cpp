// The sample library as the build packs it: every template opens, its texts
// use only names and commands the language knows, every interview prompt and
// option expands, and the document built from each set of answers in
// tests/library/answers/ is clean (no red error form, no braces, well-formed
// tables, no gaps left by dropped passages) and says what the set expects.
// The catalogue links every template and every link opens a file of the
// library. The documents are written into the build tree (test-output/library/).
#include "engine/ExpansionState.h"
#include "engine/MyCommand.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Convert.h"
#include "platform/FileIo.h"
#include "platform/ProductAddresses.h"
#include "render/DocumentRenderer.h"
#include "render/InterviewPage.h"

#include "../render/PageReader.h"
#include "../wording/RussianWordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kLibrary = ORDOVELL_LIBRARY_DIR;
const fs::path kAnswers = fs::path(ORDOVELL_TEST_SOURCE_DIR) / "library" / "answers";
const wchar_t kCatalogue[] = L"Библиотека.ordv";

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every packed file of the library, relative to it.
std::vector<fs::path> LibraryFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kLibrary))
        if (entry.is_regular_file() && entry.path().extension() == ".ordv")
            files.push_back(fs::relative(entry.path(), kLibrary));
    std::sort(files.begin(), files.end());
    return files;
}

// The templates of the category folders (not the catalogue and the feedback form).
std::vector<fs::path> Templates() {
    std::vector<fs::path> templates;
    for (const fs::path& file : LibraryFiles())
        if (file.has_parent_path()) templates.push_back(file);
    return templates;
}

std::wstring Upper(std::wstring text) {
    CString s(text);
    s.MakeUpper();
    return s.str();
}

std::wstring Key(std::wstring text) {
    text.erase(std::remove(text.begin(), text.end(), L' '), text.end());
    return Upper(text);
}

std::wstring Trim(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos) return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// The text a reader sees: tags dropped, entities and runs of blanks read as
// one blank. With `blockEnds`, the end of a line (a paragraph, a cell, a
// line break) reads as " ¶ ".
std::wstring Visible(const CString& html, bool blockEnds = false) {
    const std::wstring& h = html.str();
    const size_t body = h.find(L"<BODY");
    std::wstring text;
    bool inTag = false;
    size_t tagStart = 0;
    for (size_t i = body == std::wstring::npos ? 0 : body; i < h.size(); ++i) {
        const wchar_t ch = h[i];
        if (ch == L'<') {
            inTag = true;
            tagStart = i;
        }
        if (!inTag) text += ch;
        if (ch == L'>') {
            inTag = false;
            text += L' ';
            if (blockEnds) {
                std::wstring tag = Upper(h.substr(tagStart, std::min<size_t>(i - tagStart, 6)));
                for (const wchar_t* end : {L"</P", L"<BR", L"</TD", L"</DIV", L"<P ", L"<P>", L"</TR"})
                    if (tag.rfind(end, 0) == 0) text += L"¶ ";
            }
        }
    }
    CString t(text);
    t.Replace(L"&nbsp;", L" ");
    t.Replace(L"&#8204;", L"");
    t.Replace(L"&quot;", L"\"");
    std::wstring out;
    for (wchar_t ch : t.str()) {
        if (ch == L'\n' || ch == L'\r' || ch == L'\t') ch = L' ';
        if (ch == L' ' && !out.empty() && out.back() == L' ') continue;
        out += ch;
    }
    return out;
}

// ---- Loading and answering ---------------------------------------------------

bool Load(CKveldDoc& doc, const fs::path& relative) {
    return doc.LoadDocument(FromFsPath(kLibrary / relative)).ok();
}

CPar* FindQuestion(CShell& shell, const std::wstring& name) {
    for (int r = 0; r < shell.GetRazCount(); ++r)
        for (int p = 0; p < shell.GetRaz(r)->GetParCount(); ++p) {
            CPar* q = shell.GetRaz(r)->GetPar(p);
            if (Key(q->m_header.m_strName.str()) == Key(name)) return q;
        }
    return nullptr;
}

template <class F> void ForEachQuestion(CShell& shell, F f) {
    for (int r = 0; r < shell.GetRazCount(); ++r)
        for (int p = 0; p < shell.GetRaz(r)->GetParCount(); ++p) f(*shell.GetRaz(r)->GetPar(p));
}

// One set of answers: "name = value" lines, "+ text" the document must show,
// "- text" it must not.
struct AnswerSet {
    std::string name;
    std::vector<std::pair<std::wstring, std::wstring>> answers;
    std::vector<std::wstring> shown;
    std::vector<std::wstring> absent;
};

std::vector<AnswerSet> ReadAnswerSets(const fs::path& file) {
    std::vector<AnswerSet> sets;
    std::istringstream in(ReadBytes(file));
    for (std::string line; std::getline(in, line);) {
        const std::wstring text = Trim(Utf8ToWide(line));
        if (text.empty() || text[0] == L'#') continue;
        if (text[0] == L'[') {
            sets.push_back(AnswerSet{WideToUtf8(text), {}, {}, {}});
            continue;
        }
        if (sets.empty()) sets.push_back(AnswerSet{"[answers]", {}, {}, {}});
        if (text[0] == L'+' || text[0] == L'-') {
            (text[0] == L'+' ? sets.back().shown : sets.back().absent).push_back(Trim(text.substr(1)));
            continue;
        }
        const size_t eq = text.find(L'=');
        if (eq != std::wstring::npos)
            sets.back().answers.emplace_back(Trim(text.substr(0, eq)), Trim(text.substr(eq + 1)));
    }
    return sets;
}

// The sets of answers kept for a template of the library.
std::vector<AnswerSet> AnswerSetsOf(const fs::path& file) {
    return ReadAnswerSets(kAnswers / file.parent_path() / (file.stem().string() + ".answers"));
}

void Answer(CKveldDoc& doc, const AnswerSet& set) {
    for (const auto& [name, value] : set.answers) {
        CPar* q = FindQuestion(doc.m_body.m_shellInterview, name);
        ASSERT_NE(q, nullptr) << "no question \"" << WideToUtf8(name) << "\" in " << set.name;
        q->m_header.m_strValue = value;
        bool chosen = q->m_items.empty();
        for (auto& option : q->m_items) {
            option->m_nSelected = option->m_strValue.str() == value ? 1 : 0;
            chosen = chosen || option->m_nSelected;
        }
        EXPECT_TRUE(chosen || q->m_header.m_nType != 7) << "no option \"" << WideToUtf8(value) << "\"";
    }
    // What the interview pane does after each answer.
    EvaluateConditionsAll(doc);
}

// ---- The language used in the texts --------------------------------------------

// Every template text of a document: blocks, bands, prompts, options, answers.
std::vector<std::wstring> TemplateTexts(const CKveldDoc& doc) {
    std::vector<std::wstring> texts;
    const CBody& body = doc.m_body;
    for (const auto& section : body.m_shellText.m_sections) {
        texts.push_back(section->m_header.m_strValue.str());
        for (const auto& paragraph : section->m_entries) {
            texts.push_back(paragraph->m_header.m_strValue.str());
            for (const auto& clause : paragraph->m_items) texts.push_back(clause->m_strValue.str());
        }
    }
    for (const auto& setup : body.m_shellPage.m_sections)
        for (const auto& band : setup->m_entries)
            for (const CString* t : {&band->m_header.m_strName, &band->m_header.m_strValue, &band->m_header.m_strCondition})
                texts.push_back(t->str());
    for (const auto& page : body.m_shellInterview.m_sections)
        for (const auto& q : page->m_entries) {
            texts.push_back(q->m_header.m_strCaption.str());
            texts.push_back(q->m_header.m_strValue.str());
            for (const auto& option : q->m_items) texts.push_back(option->m_strValue.str());
        }
    return texts;
}

// The inner text of every brace group, at every depth.
void CollectExpressions(const std::wstring& text, std::vector<std::wstring>& out) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'{') {
            if (depth++ == 0) start = i + 1;
        } else if (text[i] == L'}' && depth > 0 && --depth == 0) {
            const std::wstring inner = text.substr(start, i - start);
            out.push_back(inner);
            CollectExpressions(inner, out);
        }
    }
}

bool StartsWithWord(const std::wstring& upper, const wchar_t* word) {
    const size_t n = wcslen(word);
    return upper.compare(0, n, word) == 0 && (upper.size() == n || upper[n] == L' ' || upper[n] == L':');
}

// The text outside double quotes, quoted parts blanked.
std::wstring Unquoted(const std::wstring& text) {
    std::wstring out;
    bool quoted = false;
    for (wchar_t ch : text) {
        if (ch == L'"') quoted = !quoted;
        out += quoted || ch == L'"' ? L' ' : ch;
    }
    return out;
}

// The operands of a condition or an arithmetic expression: what stands
// between operators, parentheses and logical words, quotes removed.
std::vector<std::wstring> Operands(const std::wstring& expression) {
    std::wstring text = L" " + Unquoted(expression) + L" ";
    for (const wchar_t* op : {L">=", L"<=", L"=>", L"=<", L"!=", L"=", L">", L"<", L"(", L")", L"+", L"*", L"/", L" - ", L"%", L"^",
                              L",", L"!"})
        for (size_t at; (at = text.find(op)) != std::wstring::npos;) text.replace(at, wcslen(op), L" | ");
    CString t(text);
    t.MakeUpper();
    text = t.str();
    for (const wchar_t* word : {L" И НЕ ", L" ИЛИ НЕ ", L" ИЛИ ", L" И ", L" НЕ "})
        for (size_t at; (at = text.find(word)) != std::wstring::npos;) text.replace(at, wcslen(word), L" | ");
    std::vector<std::wstring> operands;
    std::wistringstream parts(text);
    for (std::wstring part; std::getline(parts, part, L'|');) {
        part = Trim(part);
        if (part.empty() || (part[0] >= L'0' && part[0] <= L'9') || part[0] == L'-') continue;
        operands.push_back(part);
    }
    return operands;
}

class Language {
public:
    explicit Language(CKveldDoc& doc) : m_doc(doc) {
        ForEachQuestion(doc.m_body.m_shellInterview, [&](CPar& q) { AddQuestion(q, L""); });
        for (const std::wstring& text : TemplateTexts(doc)) CollectExpressions(text, m_expressions);
        for (const std::wstring& e : m_expressions) {
            const std::wstring upper = Upper(Trim(e));
            if (IsAssignment(upper))
                for (const std::wstring& statement : Split(upper, L','))
                    m_names.insert(Key(statement.substr(0, statement.find(L'='))));
            // A branch of a conditional may assign without braces: ТО ИМЯ = …
            if (StartsWithWord(upper, L"ЕСЛИ") || StartsWithWord(upper, L"IF")) {
                std::wistringstream words(Unquoted(upper));
                std::vector<std::wstring> w{std::istream_iterator<std::wstring, wchar_t>(words), {}};
                for (size_t i = 1; i + 1 < w.size(); ++i)
                    if (w[i + 1] == L"=" && (w[i - 1] == L"ТО" || w[i - 1] == L"ИНАЧЕ" || w[i - 1] == L"THEN" ||
                                             w[i - 1] == L"ELSE"))
                        m_names.insert(Key(w[i]));
            }
        }
    }

    // Names, commands and condition operands that the language does not know.
    std::vector<std::string> Unknown() {
        std::vector<std::string> unknown;
        auto flag = [&](const std::wstring& what, const std::wstring& where) {
            unknown.push_back(WideToUtf8(what) + " in {" + WideToUtf8(where) + "}");
        };
        for (const std::wstring& raw : m_expressions) {
            const std::wstring e = Trim(raw);
            const std::wstring upper = Upper(e);
            if (e.size() < 2 || e[0] == L'!' || e[0] == L'"') continue;
            if (StartsWithWord(upper, L"ЕСЛИ") || StartsWithWord(upper, L"IF")) {
                for (const std::wstring& operand : Operands(Conditions(e)))
                    if (!IsKnownName(operand)) flag(operand, e);
                continue;
            }
            if (e.find(L'{') != std::wstring::npos) continue;  // its inner groups are checked on their own
            if (IsAssignment(upper)) {
                for (const std::wstring& statement : Split(e, L','))
                    for (const std::wstring& operand : Operands(statement.substr(statement.find(L'=') + 1)))
                        if (!IsKnownName(operand)) flag(operand, e);
                continue;
            }
            CMyCommand cmd(&m_doc);
            cmd.Parse(CString(e));
            const int kind = cmd.m_nKind;
            if (kind != 0 && (kind < 51 || kind > 56)) continue;
            if (IsKnownName(cmd.m_strName.str())) continue;
            // Not defined by the document: a word agreed with its referent,
            // which must give a word.
            CParser parser(&m_doc);
            if (Trim(Visible(parser.Parse(CString(L"{" + e + L"}")))).empty()) flag(cmd.m_strName.str(), e);
        }
        InterviewConditionOperands(unknown);
        return unknown;
    }

private:
    void AddQuestion(CPar& q, const std::wstring& prefix) {
        const std::wstring name = prefix + Key(q.m_header.m_strName.str());
        m_questions.insert(name);
        ForEachQuestion(q.m_shell, [&](CPar& sub) { AddQuestion(sub, name + L"."); });
    }

    static bool IsAssignment(const std::wstring& upper) {
        return upper.find(L':') == std::wstring::npos && upper.find(L'=') != std::wstring::npos &&
               !StartsWithWord(upper, L"ЕСЛИ") && !StartsWithWord(upper, L"IF");
    }

    static std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
        std::vector<std::wstring> parts;
        std::wistringstream in(text);
        for (std::wstring part; std::getline(in, part, separator);) parts.push_back(part);
        return parts;
    }

    // The conditions of a conditional statement: the texts between ЕСЛИ (IF)
    // and ТО (THEN), outside quotes.
    static std::wstring Conditions(const std::wstring& statement) {
        const std::wstring text = Upper(Unquoted(statement)) + L" ";
        std::wstring conditions;
        for (const auto& [open, close] : {std::pair{L"ЕСЛИ ", L" ТО "}, std::pair{L"IF ", L" THEN "}}) {
            for (size_t at = 0; (at = text.find(open, at)) != std::wstring::npos;) {
                if (at > 0 && text[at - 1] != L' ') {
                    ++at;
                    continue;
                }
                const size_t from = at + wcslen(open);
                const size_t to = text.find(close, from);
                conditions += L" И " + statement.substr(from, (to == std::wstring::npos ? text.size() : to) - from);
                at = from;
            }
        }
        return conditions;
    }

    bool IsKnownName(const std::wstring& written) {
        std::wstring name = Key(written);
        if (name.empty()) return true;
        if (const size_t colon = name.rfind(L':'); colon != std::wstring::npos) name = name.substr(colon + 1);
        if (m_questions.count(name) || m_names.count(name)) return true;
        if (name.rfind(L"ДИАЛОГ", 0) == 0) return true;  // the page variables of the renderer
        static const std::set<std::wstring> kBuiltins = {
            L"ДАТАСОСТАВЛЕНИЯ", L"ДАТАДОКУМЕНТА", L"ВЕРСИЯФОРМАТА", L"НОМЕРПУНКТА", L"DATEOFDOCUMENT", L"TODAY",
            L"STARTDATE", L"ENDDATE", L"NUMBEROFSECTION", L"DAY", L"DAYTH", L"DAYINWORDS", L"DAYOFWEEK", L"MONTH",
            L"YEAR", L"ТЕКУЩИЙДЕНЬ", L"ТЕКУЩИЙДЕНЬНЕДЕЛИ", L"ТЕКУЩИЙМЕСЯЦ", L"ТЕКУЩИЙГОД"};
        return kBuiltins.count(name) > 0;
    }

    void InterviewConditionOperands(std::vector<std::string>& unknown) {
        ForEachQuestion(m_doc.m_body.m_shellInterview, [&](CPar& q) {
            std::vector<CString> conditions = {q.m_header.m_strCondition};
            for (auto& option : q.m_items) conditions.push_back(option->m_strCondition);
            for (const CString& condition : conditions)
                for (const std::wstring& operand : Operands(condition.str()))
                    if (!m_questions.count(Key(operand)))
                        unknown.push_back(WideToUtf8(operand) + " in the interview condition \"" +
                                          WideToUtf8(condition.str()) + "\"");
        });
    }

    CKveldDoc& m_doc;
    std::vector<std::wstring> m_expressions;
    std::set<std::wstring> m_questions;
    std::set<std::wstring> m_names;
};

// ---- The finished document --------------------------------------------------------

// The tables that the table command writes: every opened row and cell is
// closed, and every row has as many columns (spans counted) as the first.
std::vector<std::string> TableFaults(const CString& html) {
    std::vector<std::string> faults;
    const std::wstring h = Upper(html.str());
    for (size_t at = 0; (at = h.find(L"<TABLE ", at)) != std::wstring::npos; ++at) {
        // The table command's own tables; the page sheet and the clause numbers have others.
        if (h.find(L" CELLSPACING=0 CELLPADDING=", at) > h.find(L'>', at)) continue;
        const size_t end = h.find(L"</TABLE>", at);
        if (end == std::wstring::npos) {
            faults.push_back("a table is not closed");
            break;
        }
        const std::wstring table = h.substr(at, end - at);
        auto count = [&](const wchar_t* tag) {
            size_t n = 0;
            for (size_t i = 0; (i = table.find(tag, i)) != std::wstring::npos; ++i) ++n;
            return n;
        };
        if (count(L"<TR") != count(L"</TR>")) faults.push_back("rows opened and closed differ");
        if (count(L"<TD") != count(L"</TD>")) faults.push_back("cells opened and closed differ");
        int columns = -1;
        for (size_t row = 0; (row = table.find(L"<TR", row)) != std::wstring::npos; ++row) {
            const size_t rowEnd = table.find(L"</TR>", row);
            int cells = 0;
            for (size_t cell = row; (cell = table.find(L"<TD", cell)) < rowEnd; ++cell) {
                const size_t tagEnd = table.find(L'>', cell);
                const size_t span = table.find(L"COLSPAN=", cell);
                cells += span < tagEnd ? std::max(1, static_cast<int>(std::wcstol(table.c_str() + span + 8, nullptr, 10))) : 1;
            }
            if (columns < 0) columns = cells;
            if (cells != columns)
                faults.push_back("a row of " + std::to_string(cells) + " columns in a table of " +
                                 std::to_string(columns));
        }
        at = end;
    }
    return faults;
}

// What a passage dropped by a condition can leave behind.
std::vector<std::string> Gaps(const std::wstring& visible) {
    std::vector<std::string> gaps;
    for (const wchar_t* gap : {L" ,", L" .", L" ;", L" :", L"( ", L" )", L"()", L",,", L", ,", L"..", L"«»", L"« »",
                               L" - -", L"; ;"}) {
        const size_t at = visible.find(gap);
        if (at != std::wstring::npos)
            gaps.push_back("\"" + WideToUtf8(gap) + "\" in \"…" +
                           WideToUtf8(visible.substr(at > 40 ? at - 40 : 0, 80)) + "…\"");
    }
    return gaps;
}

// A lettered list of one item: an "а)" line with no "б)" line after it.
std::vector<std::string> ListsOfOneItem(const std::wstring& lines) {
    std::vector<std::string> found;
    for (size_t at = 0; (at = lines.find(L"¶ а) ", at)) != std::wstring::npos; ++at) {
        const size_t next = lines.find(L"¶ ", at + 2);
        if (next == std::wstring::npos || lines.compare(next, 5, L"¶ б) ") != 0)
            found.push_back("\"…" + WideToUtf8(lines.substr(at, 60)) + "…\"");
    }
    return found;
}

// What an empty answer can leave hanging at the end of a line or before a
// mark: a preposition, «в размере» or «в сумме» without the sum, a number
// sign, "г." (not the one of a year), a dash, a conjunction (not a list's
// letter); and a percent sign or "-го" without its number.
std::vector<std::string> Dangling(const std::wstring& lines) {
    static const std::wregex hanging(
        L"(^|[ (])(в|во|на|по|с|со|от|до|о|об|за|для|к|ко|из|у|при|без|между|№|г\\.|—|размере|сумме)( *)(¶|[,.;:)]|$)"
        L"|(^|[ (])(и|а|или)( *)(¶|[,.;:]|$)"
        L"|(^|[ (])(%|-го)");
    std::vector<std::string> found;
    for (std::wsregex_iterator it(lines.begin(), lines.end(), hanging), end; it != end; ++it) {
        const size_t at = static_cast<size_t>(it->position());
        if ((*it)[2] == L"г." && at > 0 && ((lines[at - 1] >= L'0' && lines[at - 1] <= L'9') || lines[at - 1] == L'_')) continue;
        std::wstring token = it->str();
        token.erase(std::remove(token.begin(), token.end(), L' '), token.end());
        found.push_back(WideToUtf8(token) + " in \"…" + WideToUtf8(lines.substr(at > 50 ? at - 50 : 0, 70)) + "…\"");
    }
    return found;
}

// A stop typed at the end of an answer, where the sentence does not end
// with it: what follows "answer." in the document, when it is not the start
// of a sentence (a capital, a quotation mark), a line's end or the end of
// the text.
std::vector<std::string> StopsBeforeTheSentenceGoesOn(const std::wstring& lines, const std::wstring& answer) {
    std::vector<std::string> found;
    for (size_t at = 0; (at = lines.find(answer, at)) != std::wstring::npos; at += answer.size()) {
        size_t next = at + answer.size();
        while (next < lines.size() && lines[next] == L' ') ++next;
        if (next >= lines.size()) continue;
        const wchar_t ch = lines[next];
        const bool sentence = (ch >= L'А' && ch <= L'Я') || ch == L'Ё' || (ch >= L'A' && ch <= L'Z') ||
                              std::wstring_view(L"¶«\"").find(ch) != std::wstring_view::npos;
        if (!sentence)
            found.push_back("\"…" + WideToUtf8(lines.substr(at, std::min<size_t>(answer.size() + 40, lines.size() - at))) +
                            "…\"");
    }
    return found;
}

void WriteOutput(const fs::path& relative, const std::string& set, const CString& html) {
    fs::path file = fs::path(ORDOVELL_TEST_OUTPUT_DIR) / "library" / relative;
    fs::create_directories(file.parent_path());
    std::string name = file.stem().string() + " " + set + ".html";
    std::ofstream(file.parent_path() / name, std::ios::binary) << WideToUtf8(html.str());
}

// ---- Tests ---------------------------------------------------------------------------

TEST(Library, HasTheCatalogueTheFeedbackFormAndTwoTemplatesPerCategory) {
    const std::vector<fs::path> files = LibraryFiles();
    for (const char* root : {"Библиотека.ordv", "Обратная связь.ordv"})
        EXPECT_NE(std::find(files.begin(), files.end(), fs::path(root)), files.end()) << root;
    // The folders the program seeds; a template deeper than them is never copied.
    std::map<std::string, int> perFolder;
    for (const fs::path& file : Templates()) ++perFolder[file.parent_path().string()];
    const std::map<std::string, int> wanted = {{"Договоры", 4},           {"Гражданский процесс/Заявления", 1},
                                               {"Гражданский процесс/Иски", 1}, {"Кадры", 2},
                                               {"Формы", 2},              {"Другие документы", 2}};
    for (const auto& [folder, count] : wanted) EXPECT_GE(perFolder[folder], count) << folder;
    for (const auto& [folder, count] : perFolder) EXPECT_TRUE(wanted.count(folder)) << "not a seeded folder: " << folder;
}

// The checker itself: what the expander drops without a word is found.
TEST(Library, TheLanguageCheckFindsWhatTheExpanderDrops) {
    CKveldDoc doc;
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    CPar* goods = page->AddPar();
    goods->m_header.m_strName = L"товар";
    goods->m_header.m_strValue = L"Доска";
    goods->m_header.m_strCondition = L"вдi = 1";
    CPar* person = page->AddPar();
    person->m_header.m_strName = L"фио";
    person->m_header.m_strValue = L"Кузнецова Ольга Николаевна";
    CPar* paragraph = doc.m_body.m_shellText.AddRaz()->AddPar();
    paragraph->m_header.m_strValue =
        L"{ТАБЛИЦА:100%,3}{СТРОКА}{СТРОКА:}{ЯЧЕЙКА:1,1,1,1}{товар}{КОНЕЦТАБЛИЦЫ}{ЕСЛИ вид = 1 ТО \"{фио:действующий}\"}"
        L"{ИТОГО = цена * 2}{ВАЛЮТА:итого}{Р:фио}{НОМЕРПУНКТА}{диалогтовар}";
    std::vector<std::string> unknown = Language(doc).Unknown();
    std::sort(unknown.begin(), unknown.end());
    const std::vector<std::string> expected = {"ВИД in {ЕСЛИ вид = 1 ТО \"{фио:действующий}\"}",
                                               "ВДI in the interview condition \"вдi = 1\"",
                                               "СТРОКА in {СТРОКА}", "ЦЕНА in {ИТОГО = цена * 2}"};
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(unknown, sorted);
}

// The reading checks themselves, on lines as the documents give them.
TEST(Library, TheReadingChecksFindWhatAReaderWould) {
    EXPECT_EQ(Dangling(L"¶ г. ¶ 10 мая 2026 г. ¶ в счет возврата займа по ¶ размере % в месяц, № , -го числа").size(), 5u);
    EXPECT_EQ(Dangling(L"а) задолженности в размере ; б) в сумме ¶").size(), 2u);
    EXPECT_TRUE(Dangling(L"¶ г. Тверь ¶ «____» ______________ 20___ г. ¶ а) взыскать; б) и так далее ¶").empty());
    EXPECT_EQ(StopsBeforeTheSentenceGoesOn(L"договора. (далее — Услуги), а Заказчик", L"договора.").size(), 1u);
    EXPECT_EQ(StopsBeforeTheSentenceGoesOn(L"заключили договор займа. № 3", L"договор займа.").size(), 1u);
    EXPECT_TRUE(StopsBeforeTheSentenceGoesOn(L"договора. Заказчик ¶ договора. ¶ договора.", L"договора.").empty());
    EXPECT_EQ(ListsOfOneItem(L"ПРОШУ: ¶ а) отменить приказ. ¶ Приложение").size(), 1u);
    EXPECT_TRUE(ListsOfOneItem(L"ПРОШУ: ¶ а) восстановить срок; ¶ б) отменить приказ. ¶").empty());
}

TEST(Library, EveryTemplateOpensAndSpeaksTheLanguage) {
    for (const fs::path& file : LibraryFiles()) {
        SCOPED_TRACE(file.string());
        CKveldDoc doc;
        ASSERT_TRUE(Load(doc, file));
        EXPECT_EQ(doc.m_body.m_shellPage.m_header.m_nParam5, kTemplateMarker) << "marked as a template";
        // A word agreed with a referent gives nothing while the referent is
        // unanswered or hidden: a name is unknown only when it gives nothing
        // under every set of answers.
        const fs::path answers = kAnswers / file.parent_path() / (file.stem().string() + ".answers");
        std::vector<AnswerSet> sets = fs::exists(answers) ? ReadAnswerSets(answers) : std::vector<AnswerSet>();
        if (sets.empty()) sets.push_back(AnswerSet{"[no answers]", {}, {}, {}});
        std::vector<std::string> unknown;
        for (size_t i = 0; i < sets.size(); ++i) {
            CKveldDoc answered;
            ASSERT_TRUE(Load(answered, file));
            Answer(answered, sets[i]);
            std::vector<std::string> found = Language(answered).Unknown();
            std::sort(found.begin(), found.end());
            if (i == 0) {
                unknown = found;
            } else {
                std::vector<std::string> both;
                std::set_intersection(unknown.begin(), unknown.end(), found.begin(), found.end(),
                                      std::back_inserter(both));
                unknown = both;
            }
        }
        for (const std::string& name : unknown) ADD_FAILURE() << "unknown: " << name;

        // Every interview page, as the data-entry pane shows it, and the menu.
        for (int page = 1; page <= doc.m_body.m_shellInterview.GetRazCount(); ++page) {
            const CString html = GetPageHtml(doc, page, PageSwitches{true, true});
            EXPECT_EQ(Upper(html.str()).find(L"COLOR=RED"), std::wstring::npos) << "page " << page;
            EXPECT_NE(Upper(html.str()).find(L"<BODY"), std::wstring::npos) << "page " << page;
        }
        EXPECT_EQ(Upper(GetMenuHtml(doc, 1, true).str()).find(L"COLOR=RED"), std::wstring::npos);
        // Prompts and options expand cleanly.
        CParser parser(&doc);
        for (const auto& page : doc.m_body.m_shellInterview.m_sections)
            for (const auto& q : page->m_entries) {
                std::vector<CString> texts = {q->m_header.m_strCaption};
                for (const auto& option : q->m_items) texts.push_back(option->m_strValue);
                for (const CString& text : texts) {
                    const CString out = parser.Parse(text);
                    EXPECT_EQ(out.Find(L"COLOR=red"), -1) << WideToUtf8(text.str());
                    EXPECT_EQ(Visible(out).find_first_of(L"{}"), std::wstring::npos) << WideToUtf8(text.str());
                }
                EXPECT_FALSE(q->m_header.m_strName.IsEmpty() && q->m_header.m_nType != 10) << "a question without a name";
            }
    }
}

TEST(Library, EveryTemplateBuildsCleanDocumentsForItsAnswerSets) {
    for (const fs::path& file : Templates()) {
        SCOPED_TRACE(file.string());
        const fs::path answers = kAnswers / file.parent_path() / (file.stem().string() + ".answers");
        ASSERT_TRUE(fs::exists(answers)) << "answers for the template: " << answers;
        const std::vector<AnswerSet> sets = ReadAnswerSets(answers);
        EXPECT_GE(sets.size(), 2u) << "at least two sets of answers";
        for (const AnswerSet& set : sets) {
            SCOPED_TRACE(set.name);
            CKveldDoc doc;
            ASSERT_TRUE(Load(doc, file));
            Answer(doc, set);
            const CString html = GetDocumentHtml(doc, FALSE);
            // Well inside the bound of its build: the library's documents
            // take some 650 steps at most, against bounds from 32,000 on.
            EXPECT_LT(CExpansionState::BuildStepsTaken() * 50, BuildBound::StepsFor(doc));
            WriteOutput(file, set.name, html);
            const std::wstring visible = Visible(html);
            EXPECT_EQ(Upper(html.str()).find(L"COLOR=RED"), std::wstring::npos) << "an expression failed";
            const size_t brace = visible.find_first_of(L"{}");
            EXPECT_EQ(brace, std::wstring::npos) << WideToUtf8(visible.substr(brace > 60 ? brace - 60 : 0, 120));
            for (const std::string& fault : TableFaults(html)) ADD_FAILURE() << fault;
            for (const std::string& gap : Gaps(visible)) ADD_FAILURE() << "gap: " << gap;
            for (const std::string& list : ListsOfOneItem(Visible(html, true))) ADD_FAILURE() << "a list of one item: " << list;
            for (const std::wstring& text : set.shown)
                EXPECT_NE(visible.find(text), std::wstring::npos) << "shows: " << WideToUtf8(text);
            for (const std::wstring& text : set.absent)
                EXPECT_EQ(visible.find(text), std::wstring::npos) << "does not show: " << WideToUtf8(text);
            // The print page expands the same text.
            EXPECT_EQ(Upper(GetPrintHtml(doc).str()).find(L"COLOR=RED"), std::wstring::npos);
        }
    }
}

// Answers a lawyer types into the library's templates, by the questions they
// fill: a question whose name (letter case and blanks left out) starts with
// the key takes the value of the filling's column. Each column fills every
// template once, over its first set of answers.
constexpr size_t kFillings = 4;
struct Filling {
    const wchar_t* key;
    const wchar_t* values[kFillings];
};
const Filling kFillingRows[] = {
    {L"ДОЛЖНОСТЬ",
     {L"заведующий отделом кадров", L"заместитель генерального директора по экономическим вопросам",
      L"временно исполняющий обязанности директора", L"главный бухгалтер"}},
    {L"ФИО",
     {L"ван дер Вейден Рогир", L"фон Ремер Луиза Карловна", L"Калныньш Янис", L"Мамедов Ильхам Гейдар оглы"}},
    {L"ФИЗЛИЦО",
     {L"де ла Торре Мигель", L"Смирнова-Голованова Мария Павловна", L"ибн Хаттаб Умар", L"Цой Айдар Маратович"}},
    {L"ГОРОД", {L"Тула", L"Киров", L"Ростов-на-Дону", L"Одинцово"}},
    {L"СУММА", {L"45 000", L"1 500,50", L"235", L"1 000 000"}},
    {L"ДОЛГ", {L"150 000", L"2 500,75", L"45", L"1 234 567,89"}},
    {L"ПЛАТА", {L"85 000", L"12 345,60", L"1 000", L"2 000 000"}},
    {L"ОКЛАД", {L"45 000", L"120 500,50", L"31 000", L"250 000"}},
};

// Words of the library's documents that the Russian word list lacks,
// reviewed: legal words as the Codes write them, the particles of persons'
// names, and an abbreviation of an address.
constexpr std::wstring_view kLibraryWordsTheDictionaryLacks[] = {
    L"возмездного", L"возмездное", L"возмездному", L"возмездным", L"возмездном", L"взыскателя",
    L"взыскатель",  L"взыскателю", L"взыскателем", L"взыскателе",  L"непредотвратимых",
    L"неотработанный", L"неисполненных", L"допоставить", L"займодавец", L"займодавца", L"займодавцу",
    L"займодавцем", L"займодавце",
    L"ла", L"ибн", L"дер", L"де", L"фон", L"ван", L"бен", L"аль", L"эль", L"ди", L"дю", L"да", L"ле",
    L"оглы", L"кызы", L"пр-т",
};

TEST(Library, EveryFilledDocumentHoldsOnlyWords) {
    const RussianWordList list;
    ASSERT_TRUE(list.Knows("договора")) << "the Russian word list " ORDOVELL_HUNSPELL_RU " is missing";
    for (const fs::path& file : Templates()) {
        SCOPED_TRACE(file.string());
        const std::vector<AnswerSet> sets = AnswerSetsOf(file);
        ASSERT_FALSE(sets.empty());
        for (size_t column = 0; column < kFillings; ++column) {
            AnswerSet set = sets.front();
            for (auto& [name, value] : set.answers)
                for (const Filling& row : kFillingRows)
                    if (Key(name).starts_with(row.key)) value = row.values[column];
            SCOPED_TRACE("filling " + std::to_string(column + 1));
            CKveldDoc doc;
            ASSERT_TRUE(Load(doc, file));
            Answer(doc, set);
            const CString html = GetDocumentHtml(doc, FALSE);
            WriteOutput(file, "filling " + std::to_string(column + 1), html);
            EXPECT_EQ(Upper(html.str()).find(L"COLOR=RED"), std::wstring::npos) << "an expression failed";
            const std::wstring visible = Visible(html);
            for (const std::wstring& word : list.Unknown(visible, kLibraryWordsTheDictionaryLacks)) {
                const size_t at = visible.find(word);
                ADD_FAILURE() << "no word: " << WideToUtf8(word) << " in …"
                              << WideToUtf8(visible.substr(at > 60 ? at - 60 : 0, 120)) << "…";
            }
        }
    }
}

// A role before the name in every person's field (ФИО..., ФИЗЛИЦО...): the
// document reads as the one whose fields hold the name alone, but for the
// role that stands declined before the name wherever the name does; the
// agreeing words, the initials of the signatures and the name parts are the
// name's. The words are the dictionary's.
struct RoleFilling {
    const wchar_t* role;
    const wchar_t* name;
};
constexpr RoleFilling kRoleFillings[][2] = {
    {{L"генеральный директор", L"Иванов Петр Сергеевич"}, {L"ведущий инженер", L"Сидорова Анна Павловна"}},
    {{L"директор", L"Мамедов Эльдар Рафик оглы"}, {L"нотариус", L"Петрова А. В."}},
    {{L"консультант", L"фон Бюлов Карл"}, {L"представитель", L"Алиева Лейла Ильхам кызы"}},
};
constexpr const wchar_t* kPersonKeys[] = {L"ФИО", L"ФИЗЛИЦО"};

// The forms of a person's field as a document shows them, in the six cases.
std::vector<std::wstring> PersonForms(const std::wstring& value) {
    CKveldDoc doc;
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    CPar* question = page->AddPar();
    question->m_header.m_strName = L"ФИО";
    question->m_header.m_strValue = value.c_str();
    CParser parser(&doc);
    std::vector<std::wstring> forms;
    for (const wchar_t* command : {L"{фио}", L"{Р:фио}", L"{Д:фио}", L"{В:фио}", L"{Т:фио}", L"{П:фио}"}) {
        std::wstring form = Visible(parser.Parse(command));
        while (!form.empty() && form.back() == L' ') form.pop_back();
        forms.push_back(form);
    }
    return forms;
}

// The text with each form of the role and the name put as the same form of
// the name alone (the longest forms first).
std::wstring WithoutRole(std::wstring text, const std::wstring& role, const std::wstring& name) {
    const std::vector<std::wstring> withRole = PersonForms(role + L" " + name);
    const std::vector<std::wstring> alone = PersonForms(name);
    std::vector<size_t> order(withRole.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return withRole[a].size() > withRole[b].size(); });
    std::set<std::wstring> done; // the accusative is often the genitive: each form once
    for (const size_t i : order) {
        if (!done.insert(withRole[i]).second) continue;
        for (size_t at = text.find(withRole[i]); at != std::wstring::npos; at = text.find(withRole[i], at + alone[i].size()))
            text.replace(at, withRole[i].size(), alone[i]);
    }
    return text;
}

TEST(Library, PersonsFieldsWithARoleBeforeTheNameReadAsTheName) {
    const RussianWordList list;
    ASSERT_TRUE(list.Knows("договора")) << "the Russian word list " ORDOVELL_HUNSPELL_RU " is missing";
    for (const fs::path& file : Templates()) {
        SCOPED_TRACE(file.string());
        const std::vector<AnswerSet> sets = AnswerSetsOf(file);
        ASSERT_FALSE(sets.empty());
        for (size_t filling = 0; filling < std::size(kRoleFillings); ++filling) {
            SCOPED_TRACE("role filling " + std::to_string(filling + 1));
            // The document with the roles and the one with the names alone.
            std::wstring texts[2];
            for (int withRole = 0; withRole < 2; ++withRole) {
                AnswerSet set = sets.front();
                bool filled = false;
                for (auto& [name, value] : set.answers)
                    for (size_t k = 0; k < std::size(kPersonKeys); ++k)
                        if (Key(name).starts_with(kPersonKeys[k])) {
                            const RoleFilling& person = kRoleFillings[filling][k];
                            value = withRole ? std::wstring(person.role) + L" " + person.name : person.name;
                            filled = true;
                        }
                if (!filled) break;
                CKveldDoc doc;
                ASSERT_TRUE(Load(doc, file));
                Answer(doc, set);
                const CString html = GetDocumentHtml(doc, FALSE);
                EXPECT_EQ(Upper(html.str()).find(L"COLOR=RED"), std::wstring::npos) << "an expression failed";
                std::wstring visible = Visible(html);
                if (withRole) {
                    WriteOutput(file, "role filling " + std::to_string(filling + 1), html);
                    for (const std::wstring& word : list.Unknown(visible, kLibraryWordsTheDictionaryLacks))
                        ADD_FAILURE() << "no word: " << WideToUtf8(word);
                }
                if (withRole)
                    for (const RoleFilling& person : kRoleFillings[filling]) visible = WithoutRole(visible, person.role, person.name);
                texts[withRole] = visible;
            }
            // Where the two read apart, in the reader's letters.
            const auto apart = std::mismatch(texts[0].begin(), texts[0].end(), texts[1].begin(), texts[1].end());
            if (apart.first != texts[0].end() || apart.second != texts[1].end()) {
                const size_t at = static_cast<size_t>(apart.first - texts[0].begin());
                const size_t from = at > 80 ? at - 80 : 0;
                ADD_FAILURE() << "the name alone: …" << WideToUtf8(texts[0].substr(from, 160)) << "…\nwith the role: …"
                              << WideToUtf8(texts[1].substr(from, 160)) << "…";
            }
        }
    }
}

// Questions whose answer is a name, a number, an address or a requisite: a
// word of their names starts with one of these.
const wchar_t* const kRequisiteWords[] = {
    L"ФИО",   L"ФИЗЛИЦО", L"ЮРЛИЦО", L"АДРЕС", L"ПАСПОРТ", L"ИДЕНТИФИКАТОР", L"РОЖДЕНИЕ", L"ИНН",      L"ОГРН",
    L"КПП",   L"БИК",     L"КС",     L"СЧЕТ",  L"БАНК",    L"ТЕЛЕФОН",       L"НОМЕР",    L"ДОЛЖНОСТЬ", L"ГОРОД",
    L"УЧАСТОК", L"СУД",   L"ОРГАН",  L"СНИЛС", L"ЕД",      L"ТОВАР",         L"УСЛУГА",   L"ПЕРИОД",    L"ЗАПИСЬ",
    L"ПОДРАЗДЕЛЕНИЕ", L"СТАТЬЯ", L"ПУНКТ", L"ОСНОВАНИЕ", L"МЕСТО", L"ВИД",
};

// Where an answer ends a sentence or stands inside one: with each typed
// answer of a set ended by a stop, the document doubles no stop and leaves
// none before the sentence goes on; with each answer left empty, it leaves
// no gap and nothing hanging (a blank "____" stands where a paper form has
// one). Findings that the set's own document already has are not counted
// twice.
TEST(Library, AnswersEndedByAStopOrLeftEmptyReadRight) {
    auto build = [](const fs::path& file, const AnswerSet& set) {
        CKveldDoc doc;
        EXPECT_TRUE(Load(doc, file));
        Answer(doc, set);
        return Visible(GetDocumentHtml(doc, FALSE), true);
    };
    // What a document shows that it should not, by kind ("gap: …",
    // "hanging: …") with how often, and one place of each.
    struct Findings {
        std::map<std::string, int> count;
        std::map<std::string, std::string> where;
    };
    auto findings = [](const std::wstring& lines) {
        Findings all;
        std::wstring plain = lines;
        for (size_t at; (at = plain.find(L" ¶")) != std::wstring::npos;) plain.erase(at, 2);
        auto add = [&](const std::string& kind, const std::string& found) {
            const std::string key = kind + found.substr(0, found.find(" in "));
            ++all.count[key];
            all.where.emplace(key, found);
        };
        for (const std::string& gap : Gaps(plain)) add("gap: ", gap);
        for (const std::string& hang : Dangling(lines)) add("hanging: ", hang);
        for (const std::string& list : ListsOfOneItem(lines)) add("a list of one item: ", list);
        return all;
    };
    auto added = [](const Findings& base, const Findings& now) {
        std::vector<std::string> more;
        for (const auto& [key, n] : now.count) {
            const auto was = base.count.find(key);
            if (n > (was == base.count.end() ? 0 : was->second)) more.push_back(now.where.at(key));
        }
        return more;
    };
    for (const fs::path& file : Templates()) {
        const fs::path answers = kAnswers / file.parent_path() / (file.stem().string() + ".answers");
        if (!fs::exists(answers)) continue;
        std::set<std::string> reported;
        for (const AnswerSet& set : ReadAnswerSets(answers)) {
            CKveldDoc shape;
            ASSERT_TRUE(Load(shape, file));
            const Findings base = findings(build(file, set));
            auto reportAs = [&](const std::wstring& name, const std::string& what) {
                const std::string line = file.string() + ": " + WideToUtf8(name) + " " + what;
                if (reported.insert(line).second) ADD_FAILURE() << line << " (" << set.name << ")";
            };
            AnswerSet allEmpty = set;
            AnswerSet allStopped = set;
            for (size_t i = 0; i < set.answers.size(); ++i) {
                const auto& [name, value] = set.answers[i];
                const CPar* q = FindQuestion(shape.m_body.m_shellInterview, name);
                if (q == nullptr || value.empty()) continue;
                const int type = q->m_header.m_nType;
                if (type == 6 || type == 7 || type == 10) continue;  // choices keep their options
                auto report = [&](const std::string& what) { reportAs(name, what); };
                allEmpty.answers[i].second.clear();
                AnswerSet changed = set;
                changed.answers[i].second.clear();
                for (const std::string& f : added(base, findings(build(file, changed)))) report("left empty: " + f);
                // A stop is typed after a phrase of the text, not after a name,
                // a number, an address or a requisite.
                bool requisite = false;
                std::wistringstream words(Upper(name));
                for (std::wstring word; words >> word;)
                    for (const wchar_t* start : kRequisiteWords) requisite = requisite || word.rfind(start, 0) == 0;
                const bool figure = value.find_first_not_of(L"0123456789 ,.-+%") == std::wstring::npos;
                if (type == 1 || type == 3 || figure || requisite ||
                    std::wstring_view(L".!?…;:").find(value.back()) != std::wstring_view::npos)
                    continue;
                changed.answers[i].second = value + L".";
                allStopped.answers[i].second = changed.answers[i].second;
                const std::wstring lines = build(file, changed);
                for (const std::string& f : added(base, findings(lines))) report("ended by a stop: " + f);
                for (const std::string& f : StopsBeforeTheSentenceGoesOn(lines, value + L"."))
                    report("ended by a stop: the sentence goes on: " + f);
            }
            // Every answer of the set at once, and the documents for reading.
            for (const auto& [variant, answered] : {std::pair{"empty", &allEmpty}, std::pair{"stops", &allStopped}}) {
                CKveldDoc doc;
                ASSERT_TRUE(Load(doc, file));
                Answer(doc, *answered);
                const CString html = GetDocumentHtml(doc, FALSE);
                WriteOutput(file, set.name + " " + variant, html);
                for (const std::string& f : added(base, findings(Visible(html, true))))
                    reportAs(L"every answer", std::string(variant) + ": " + f);
            }
        }
    }
}

// The court-order application above the court-order limit: the page where
// the sums are asked says so as they are typed (its prompts are expanded
// again on every key), and the document does not claim the limit.
TEST(Library, TheCourtOrderPageSaysWhenTheClaimIsAboveTheLimit) {
    const fs::path file = "Гражданский процесс/Заявления/Заявление о вынесении судебного приказа.ordv";
    const struct {
        const wchar_t* debt;
        const wchar_t* interest;
        bool above;
    } cases[] = {
        {L"450 000", L"80 000", true}, {L"450 000", L"50 000", false}, {L"1 320 067", L"", true},
        {L"12 200", L"612,35", false}, {L"", L"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.debt) + " + " + WideToUtf8(c.interest));
        CKveldDoc doc;
        ASSERT_TRUE(Load(doc, file));
        Answer(doc, AnswerSet{"[sums]", {{L"долг", c.debt}, {L"проценты", c.interest}}, {}, {}});
        int page = 0;
        CShell& interview = doc.m_body.m_shellInterview;
        for (int r = 0; r < interview.GetRazCount(); ++r)
            for (int q = 0; q < interview.GetRaz(r)->GetParCount(); ++q)
                if (Key(interview.GetRaz(r)->GetPar(q)->m_header.m_strName.str()) == L"ДОЛГ") page = r + 1;
        ASSERT_GT(page, 0);
        const CString pageHtml = GetPageHtml(doc, page, PageSwitches{true, true});
        WriteOutput(file, "page " + WideToUtf8(c.debt) + " + " + WideToUtf8(c.interest), pageHtml);
        const std::wstring asked = Visible(pageHtml);
        EXPECT_EQ(asked.find(L"больше пятисот тысяч рублей: судебный приказ по ней не выносится") != std::wstring::npos,
                  c.above)
            << WideToUtf8(asked);
        const std::wstring document = Visible(GetDocumentHtml(doc, FALSE));
        EXPECT_EQ(document.find(L"не превышает пятисот тысяч рублей") == std::wstring::npos, c.above);
    }
}

// The same as the sums are typed: each key stores the field and expands the
// prompts again, so the warning comes with the key that passes the limit.
TEST(Library, TheCourtOrderWarningComesAsTheSumsAreTyped) {
    CKveldDoc doc;
    ASSERT_TRUE(Load(doc, "Гражданский процесс/Заявления/Заявление о вынесении судебного приказа.ordv"));
    CShell& interview = doc.m_body.m_shellInterview;
    int page = 0, debt = -1, interest = -1;
    for (int r = 0; r < interview.GetRazCount(); ++r)
        for (int q = 0; q < interview.GetRaz(r)->GetParCount(); ++q) {
            const std::wstring name = Key(interview.GetRaz(r)->GetPar(q)->m_header.m_strName.str());
            if (name == L"ДОЛГ") page = r + 1, debt = q;
            if (name == L"ПРОЦЕНТЫ") interest = q;
        }
    ASSERT_GT(page, 0);
    doc.m_nCurPage = page;
    PageSnapshot shown = SnapshotOf(GetPageHtml(doc, page, PageSwitches{true, true}));
    auto type = [&](int question, const wchar_t* text) {
        for (size_t at = 0; at < shown.elements.size(); ++at)
            if (shown.elements[at].tag == L"INPUT" && shown.elements[at].id == CString(std::to_wstring(question))) {
                shown.elements[at].value = text;
                shown.active = static_cast<int>(at);
            }
        StoreActiveValue(doc, page, shown);
        bool warned = false;
        for (const PageEdit& edit : RefreshCaptions(doc, page, shown))
            warned = warned || edit.text.Find(L"судебный приказ по ней не выносится") >= 0;
        return warned;
    };
    EXPECT_FALSE(type(debt, L"450 000"));
    EXPECT_FALSE(type(interest, L"50 000"));
    EXPECT_TRUE(type(interest, L"80 000"));
    EXPECT_FALSE(type(debt, L"400 000"));
}

// A file of the library stores the states its conditions give: opened
// fresh, before any answer, every page shows exactly the questions and options
// its conditions allow, and a document built then reads no hidden answer.
TEST(Library, EveryFileStoresTheStatesOfItsConditions) {
    for (const fs::path& file : LibraryFiles()) {
        SCOPED_TRACE(file.string());
        CKveldDoc stored;
        ASSERT_TRUE(Load(stored, file));
        CKveldDoc evaluated;
        ASSERT_TRUE(Load(evaluated, file));
        EvaluateConditionsAll(evaluated);
        CShell& shown = stored.m_body.m_shellInterview;
        CShell& wanted = evaluated.m_body.m_shellInterview;
        for (int p = 0; p < shown.GetRazCount(); ++p) {
            const CString html = GetPageHtml(stored, p + 1, PageSwitches{true, true});
            for (int i = 0; i < shown.GetRaz(p)->GetParCount(); ++i) {
                const CPar& q = *shown.GetRaz(p)->GetPar(i);
                const CPar& w = *wanted.GetRaz(p)->GetPar(i);
                const std::string name = WideToUtf8(q.m_header.m_strName.str());
                EXPECT_EQ(q.m_header.m_nState, w.m_header.m_nState) << "question " << name;
                for (int j = 0; j < q.GetPunCount(); ++j)
                    EXPECT_EQ(q.m_items[j]->m_nState, w.m_items[j]->m_nState)
                        << "option " << WideToUtf8(q.m_items[j]->m_strValue.str()) << " of " << name;
                // The page hides the row of a hidden question.
                const std::wstring row = L"<tr id='tr" + std::to_wstring(i) + L"' style='display:none";
                if (q.m_header.m_nType <= 7 || q.m_header.m_nType == 9 || q.m_header.m_nType == 10) {
                    EXPECT_EQ(html.str().find(row) != std::wstring::npos, w.m_header.m_nState == 1) << "row of " << name;
                }
            }
        }
    }
}

// A company as the party: the party page asks nothing of a person.
TEST(Library, APartyThatIsACompanyIsNotAskedForAPersonsDetails) {
    const struct {
        const char* file;
        int page;
    } parties[] = {
        {"Договоры/Договор займа.ordv", 2},        {"Договоры/Договор займа.ordv", 3},
        {"Договоры/Договор оказания услуг.ordv", 2}, {"Договоры/Договор оказания услуг.ordv", 3},
        {"Договоры/Договор аренды нежилого помещения.ordv", 2},
        {"Договоры/Договор аренды нежилого помещения.ordv", 3},
    };
    for (const auto& party : parties) {
        SCOPED_TRACE(std::string(party.file) + ", page " + std::to_string(party.page));
        CKveldDoc doc;
        ASSERT_TRUE(Load(doc, party.file));
        CRaz* page = doc.m_body.m_shellInterview.GetRaz(party.page - 1);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetPar(0)->m_header.m_strValue, CString(L"юридическое лицо"));
        const std::wstring html = GetPageHtml(doc, party.page, PageSwitches{true, true}).str();
        std::vector<std::wstring> asked;
        for (size_t at = 0; (at = html.find(L"<tr id='tr", at)) != std::wstring::npos;) {
            const size_t end = html.find(L"<tr id='tr", at + 1);
            const std::wstring row = html.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
            if (row.find(L"display:none") > row.find(L'>')) asked.push_back(Visible(CString(row)));
            at = end;
        }
        EXPECT_GE(asked.size(), 8u);
        for (const std::wstring& prompt : asked) {
            const std::wstring p = Trim(prompt);
            EXPECT_TRUE(p.rfind(L"Фамилия, имя и отчество", 0) != 0 ||
                        p.rfind(L"Фамилия, имя и отчество руководителя", 0) == 0)
                << WideToUtf8(p);
            EXPECT_NE(p.rfind(L"ОГРНИП", 0), 0u) << WideToUtf8(p);
            EXPECT_NE(p.rfind(L"Паспорт", 0), 0u) << WideToUtf8(p);
        }
    }
}

// The feedback letter names the addresses the About box and "Добавить
// документ" open, and leaves no gap whether or not a mail address is given.
TEST(Library, TheFeedbackLetterNamesTheProgramsAddresses) {
    const struct {
        const wchar_t* mail;
        const wchar_t* request;
    } cases[] = {
        {L"", L"Прошу направить ответ."},
        {L"anna@example.ru", L"Прошу направить ответ по адресу электронной почты."},
    };
    for (const auto& c : cases) {
        CKveldDoc doc;
        ASSERT_TRUE(Load(doc, "Обратная связь.ordv"));
        Answer(doc, AnswerSet{"[letter]",
                              {{L"тема", L"вопрос"}, {L"сообщение", L"Как добавить шаблон?"}, {L"фио", L"Петрова Анна"},
                               {L"почта", c.mail}, {L"ответ", L"да"}},
                              {},
                              {}});
        const std::wstring visible = Visible(GetDocumentHtml(doc, FALSE));
        EXPECT_NE(visible.find(c.request), std::wstring::npos) << WideToUtf8(visible);
        for (const wchar_t* address : {kContactMailDefault, kHomePageDefault, kUploadPageDefault})
            EXPECT_NE(visible.find(address), std::wstring::npos) << WideToUtf8(address);
        EXPECT_EQ(visible.find(L"@ORDOVELL"), std::wstring::npos);
        for (const std::string& gap : Gaps(visible)) ADD_FAILURE() << "gap: " << gap;
    }
}

// The catalogue and the help speak of tabs and of the menus the program has.
TEST(Library, TheCatalogueAndTheHelpSpeakOfTheProgramAsItIs) {
    for (const fs::path& file : {fs::path(kLibrary) / WideToUtf8(kCatalogue), fs::path(ORDOVELL_HELP_FILE)}) {
        SCOPED_TRACE(file.string());
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(FromFsPath(file)).ok());
        const std::wstring visible = Visible(GetDocumentHtml(doc, FALSE));
        for (const wchar_t* wrong : {L"новом окне", L"«Вид»", L"«Формат»"})
            EXPECT_EQ(visible.find(wrong), std::wstring::npos) << WideToUtf8(wrong);
    }
}

TEST(Library, TheCatalogueLinksEveryTemplateInsideTheLibrary) {
    CKveldDoc doc;
    ASSERT_TRUE(Load(doc, WideToUtf8(kCatalogue)));
    const std::wstring html = GetDocumentHtml(doc, FALSE).str();
    std::set<fs::path> linked;
    const std::wstring call = L"OnOpenTemplateFile('";
    for (size_t at = 0; (at = html.find(call, at)) != std::wstring::npos;) {
        at += call.size();
        CString link(html.substr(at, html.find(L"')", at) - at));
        link.Replace(L"&slash;", L"\\");
        link.Replace(L"&space;", L" ");
        // The link is joined to the library folder as it stands.
        ASSERT_EQ(link.Left(1), L"\\") << WideToUtf8(link.str());
        std::wstring path = link.Mid(1).str();
        std::replace(path.begin(), path.end(), L'\\', L'/');
        const fs::path file = fs::path(WideToUtf8(path) + ".ordv");
        EXPECT_TRUE(fs::exists(kLibrary / file)) << "the link opens " << file;
        linked.insert(file);
    }
    for (const fs::path& file : Templates()) EXPECT_TRUE(linked.count(file)) << "the catalogue links " << file;
    EXPECT_EQ(Upper(html).find(L"COLOR=RED"), std::wstring::npos);
}

}  // namespace
