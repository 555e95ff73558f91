// A reference reading of conditional statements, written for the tests from
// the rules of the template language and not from the expander: a statement
// is generated as a tree (links, conditions joined by И, ИЛИ, И НЕ and ИЛИ НЕ,
// groups, bare and negated operands, comparisons of numbers, texts and dates,
// branches that copy a value), written out as text, and decided on the tree.
// The expander's tests and its fuzz target compare its pages with the pages
// the tree gives.
#pragma once

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Chars.h"

namespace reference {

enum class Join { And, Or, AndNot, OrNot };

// Three questions, one per kind of value, and the literals compared with each.
struct ValueClass {
    const wchar_t* name;
    std::vector<const wchar_t*> answers;
    std::vector<const wchar_t*> literals; // as written in a condition
};
inline const ValueClass kClasses[] = {
    {L"альфа", {L"", L"0", L"00", L"1", L"2", L"5,0", L"12"}, {L"1", L"2", L"5", L"12", L"0"}},
    {L"бета", {L"", L"а", L"аб", L"Ба", L"~a~", L"ИНАЧЕ б", L"x И y", L"a ТО b"}, {L"\"а\"", L"\"аб\"", L"\"ба\""}},
    {L"гамма", {L"", L"01.02.2020", L"15.03.2021", L"01.01.2002г."}, {L"\"01.02.2020\"", L"\"15.03.2021\""}},
};

struct Answers {
    std::wstring values[3];
};

// An operand: a question of a class, or a literal.
struct Operand {
    int valueClass = 0;
    bool name = true;
    std::wstring literal; // as written
};

struct Condition;
struct Atom {
    enum class Kind { Bare, Negated, Compare, Group } kind = Kind::Bare;
    Operand left;
    Operand right;
    std::wstring op; // " = ", " != ", " > ", " < ", " >= ", " <= ", " НЕ "
    std::shared_ptr<Condition> group;
};
struct Condition {
    std::vector<Atom> atoms;
    std::vector<Join> joins; // joins[i] stands before atoms[i + 1]
};

inline std::wstring Upper(std::wstring text) {
    for (wchar_t& ch : text)
        ch = CharUpperW(ch);
    return text;
}

inline std::wstring Without(std::wstring text, wchar_t ch) {
    std::erase(text, ch);
    return text;
}

inline bool IsDate(const std::wstring& text) {
    static const std::wregex date(L"\\d\\d\\.\\d\\d\\.\\d{4}(г\\.)?");
    return std::regex_match(text, date);
}

inline bool StartsWithNumber(const std::wstring& text) {
    size_t i = text.size() > 1 && text[0] == L'-' ? 1 : 0;
    return i < text.size() && std::iswdigit(text[i]);
}

// The value of an operand and its type: 51 a date, 57 a number, 69 a quoted
// text, 0 a text. A written number takes no type of its own.
inline std::wstring ValueOf(const Operand& operand, const Answers& answers, int& type) {
    if (operand.name) {
        const std::wstring& value = answers.values[operand.valueClass];
        type = IsDate(value) ? 51 : StartsWithNumber(value) ? 57 : 0;
        return value;
    }
    if (operand.literal.front() != L'"') return operand.literal;
    const std::wstring inside = operand.literal.substr(1, operand.literal.size() - 2);
    type = IsDate(inside) ? 51 : 69;
    return inside;
}

inline double Number(std::wstring text) {
    std::replace(text.begin(), text.end(), L',', L'.');
    return std::wcstod(text.c_str(), nullptr);
}

// Days from an early fixed day; a text that is no date reads as 1 January 1900.
inline double Date(const std::wstring& text) {
    std::wsmatch parts;
    static const std::wregex date(L"(\\d\\d)\\.(\\d\\d)\\.(\\d{4})");
    if (!std::regex_search(text, parts, date)) return 2.0;
    const std::chrono::year_month_day day{std::chrono::year{std::stoi(parts[3].str())},
                                          std::chrono::month{static_cast<unsigned>(std::stoi(parts[2].str()))},
                                          std::chrono::day{static_cast<unsigned>(std::stoi(parts[1].str()))}};
    return 1000.0 + std::chrono::sys_days(day).time_since_epoch().count();
}

inline bool Compare(const std::wstring& op, int leftType, const std::wstring& left, int rightType, const std::wstring& right) {
    const bool equal = op == L" = ";
    const bool notEqual = op == L" != " || op == L" НЕ ";
    if (leftType == 57 || (leftType != 51 && rightType == 57) || leftType == 51 || rightType == 51) {
        const bool numbers = leftType == 57 || (leftType != 51 && rightType == 57);
        const double l = numbers ? Number(left) : Date(left);
        const double r = numbers ? Number(right) : Date(right);
        if (equal) return l == r;
        if (notEqual) return l != r;
        if (op == L" > ") return l > r;
        if (op == L" >= ") return l >= r;
        if (op == L" < ") return l < r;
        return l <= r;
    }
    const std::wstring l = Upper(Without(Without(left, L' '), L'"'));
    const std::wstring r = Upper(Without(Without(right, L' '), L'"'));
    if (equal) return l == r;
    if (notEqual) return l != r;
    // The orderings test whether one text contains the other.
    if (op == L" > " || op == L" >= ") return r.find(l) != std::wstring::npos;
    return l.find(r) != std::wstring::npos;
}

inline bool Decide(const Condition& condition, size_t first, size_t last, const Answers& answers);

inline bool DecideAtom(const Atom& atom, const Answers& answers) {
    if (atom.kind == Atom::Kind::Group) return Decide(*atom.group, 0, atom.group->atoms.size(), answers);
    int leftType = 0;
    const std::wstring left = ValueOf(atom.left, answers, leftType);
    if (atom.kind != Atom::Kind::Compare) {
        const std::wstring bare = Without(Without(left, L' '), L'"');
        const bool empty = bare.empty() || bare == L"0" || Upper(bare) == Upper(L"01.01.2002г.");
        return atom.kind == Atom::Kind::Bare ? !empty : empty;
    }
    int rightType = 0;
    const std::wstring right = ValueOf(atom.right, answers, rightType);
    return Compare(atom.op, leftType, left, rightType, right);
}

// The atoms first to last - 1: the text is cut at the first И НЕ, else the
// first ИЛИ НЕ, else the first И, else the first ИЛИ, of what is left; the
// piece before the cut is decided as a condition of its own, and the pieces
// are joined from the left.
inline bool Decide(const Condition& condition, size_t first, size_t last, const Answers& answers) {
    bool truth = false;
    bool started = false;
    Join previous = Join::And;
    while (first < last) {
        size_t cut = last;
        for (const Join kind : {Join::AndNot, Join::OrNot, Join::And, Join::Or}) {
            for (size_t i = first; i + 1 < last; ++i)
                if (condition.joins[i] == kind) {
                    cut = i + 1;
                    break;
                }
            if (cut != last) break;
        }
        const bool piece = cut - first == 1 ? DecideAtom(condition.atoms[first], answers)
                                            : Decide(condition, first, cut, answers);
        if (!started) truth = piece;
        else if (previous == Join::And) truth = truth && piece;
        else if (previous == Join::Or) truth = truth || piece;
        else if (previous == Join::AndNot) truth = truth && !piece;
        else truth = truth || !piece;
        started = true;
        if (cut != last) previous = condition.joins[cut - 1];
        first = cut;
    }
    return truth;
}

struct Branch {
    std::wstring written;
    std::wstring before; // the text copied, with the value of бета between
    std::wstring after;
    bool copiesValue = false;
};

// What a branch gives: a branch taken after THEN (ТО) loses every "~".
inline std::wstring Output(const Branch& branch, const Answers& answers, bool elseBranch) {
    std::wstring text = branch.before + (branch.copiesValue ? answers.values[1] : L"") + branch.after;
    return elseBranch ? text : Without(text, L'~');
}

// A generated statement: its text, between braces, and its links and else
// branch as a tree.
struct Statement {
    std::wstring text;
    std::vector<std::pair<Condition, Branch>> links;
    std::optional<Branch> otherwise;

    // The page the statement gives with these answers.
    std::wstring Page(const Answers& answers) const {
        for (const auto& [condition, branch] : links)
            if (Decide(condition, 0, condition.atoms.size(), answers)) return Output(branch, answers, false);
        return otherwise ? Output(*otherwise, answers, true) : std::wstring();
    }
};

class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    unsigned Next(unsigned count) { return m_random() % count; }

    // A keyword in capitals, in small letters or mixed.
    std::wstring Keyword(std::wstring word) {
        const unsigned style = Next(3);
        for (size_t k = 0; k < word.size(); ++k)
            if (style == 1 || (style == 2 && k % 2 == 1)) word[k] = CharLowerW(word[k]);
        return word;
    }

    Operand MakeOperand(int valueClass, bool literalAllowed) {
        Operand operand;
        operand.valueClass = valueClass;
        if (literalAllowed && Next(2) == 0) {
            operand.name = false;
            const auto& literals = kClasses[valueClass].literals;
            operand.literal = literals[Next(static_cast<unsigned>(literals.size()))];
        }
        return operand;
    }

    // A condition and its text; `depth` bounds the groups inside groups.
    Condition MakeCondition(std::wstring& text, int depth) {
        Condition condition;
        const unsigned count = 1 + Next(3);
        for (unsigned i = 0; i < count; ++i) {
            Atom atom;
            const unsigned shape = Next(depth > 0 ? 8 : 7);
            const int valueClass = static_cast<int>(Next(3));
            if (i > 0) {
                // No НЕ right before a group: the group's truth would fold into it.
                const Join join = static_cast<Join>(Next(shape == 7 ? 2 : 4));
                condition.joins.push_back(join);
                static const wchar_t* const words[] = {L" И ", L" ИЛИ ", L" И НЕ ", L" ИЛИ НЕ "};
                text += Keyword(words[static_cast<int>(join)]);
            }
            if (shape == 7) {
                atom.kind = Atom::Kind::Group;
                text += L"(";
                atom.group = std::make_shared<Condition>(MakeCondition(text, depth - 1));
                text += L")";
            } else if (shape == 0) {
                atom.kind = Atom::Kind::Bare;
                atom.left = MakeOperand(valueClass, false);
                text += atom.left.literal.empty() ? kClasses[valueClass].name : atom.left.literal;
            } else if (shape == 1) {
                atom.kind = Atom::Kind::Negated;
                atom.left = MakeOperand(valueClass, false);
                // "НЕ " only where it cannot join the operator before it.
                text += (i == 0 && Next(2) == 0 ? Keyword(L"НЕ ") : std::wstring(L"!")) + kClasses[valueClass].name;
            } else {
                atom.kind = Atom::Kind::Compare;
                static const wchar_t* const ops[] = {L" = ", L" != ", L" > ", L" < ", L" >= ", L" <= ", L" НЕ "};
                atom.op = ops[Next(7)];
                atom.left = MakeOperand(valueClass, false);
                atom.right = MakeOperand(valueClass, true);
                text += kClasses[valueClass].name;
                text += atom.op == L" НЕ " ? Keyword(atom.op) : atom.op;
                text += atom.right.name ? kClasses[valueClass].name : atom.right.literal;
            }
            condition.atoms.push_back(std::move(atom));
        }
        return condition;
    }

    Branch MakeBranch(int index) {
        Branch branch;
        if (Next(2) == 0) {
            branch.before = L"ветвь " + std::to_wstring(index);
            branch.written = L"\"" + branch.before + L"\"";
        } else {
            branch.copiesValue = true;
            branch.before = L"значение " + std::to_wstring(index) + L": ";
            branch.after = L".";
            branch.written = L"\"" + branch.before + L"{бета}" + branch.after + L"\"";
        }
        return branch;
    }

    // A chain of one to three links in one language, with an else branch or not.
    Statement MakeStatement() {
        Statement statement;
        const bool english = Next(4) == 0;
        statement.text = L"{";
        for (unsigned count = 1 + Next(3); count > 0; --count) {
            if (statement.text.size() > 1) statement.text += L" ";
            statement.text += Keyword(english ? L"IF " : L"ЕСЛИ ");
            Condition condition = MakeCondition(statement.text, 1);
            statement.text += Keyword(english ? L" THEN " : L" ТО ");
            Branch branch = MakeBranch(static_cast<int>(statement.links.size()));
            statement.text += branch.written;
            statement.links.emplace_back(std::move(condition), std::move(branch));
        }
        if (Next(3) != 0) {
            statement.text += Keyword(english ? L" ELSE " : L" ИНАЧЕ ");
            statement.otherwise = MakeBranch(9);
            statement.text += statement.otherwise->written;
        }
        statement.text += L"}";
        return statement;
    }

    // An answer of each class.
    Answers MakeAnswers() {
        Answers answers;
        for (size_t q = 0; q < std::size(kClasses); ++q) {
            const auto& list = kClasses[q].answers;
            answers.values[q] = list[Next(static_cast<unsigned>(list.size()))];
        }
        return answers;
    }

private:
    std::mt19937 m_random;
};

} // namespace reference
