// Expression statements and assignments, and the template arithmetic that
// computes them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>
#include <cwchar>
#include <string>
#include <string_view>

#include "engine/Arithmetic.h"
#include "engine/ExpansionState.h"
#include "engine/NumberFormat.h"
#include "engine/Parser.h"
#include "engine/ParserAccess.h"
#include "engine/StatementsPlan.h"
#include "engine/TextSlots.h"
#include "platform/BuildInterrupt.h"
#include "platform/Chars.h"
#include "platform/Convert.h"
#include "platform/TextMemo.h"
#include "wording/ExprEval.h"
#include "wording/MoneyWords.h"
#include "wording/NumberDigits.h"
#include "wording/TextHelpers.h"

namespace {

// Characters that make a statement arithmetic (outside double quotes).
const wchar_t kArithmeticChars[] = L"%*+-/\\^";

// Characters that may continue a name besides letters and digits.
const wchar_t kNameChars[] = L" ._!:?[]";

// Characters besides letters that may begin a name.
const wchar_t kNameStarts[] = L".[_";

// Operators a statement may end with that have nothing to work on, removed
// in this order.
const wchar_t kDanglingOperators[] = L"+-*/";

// Characters made room for at once in the value of a right-hand side with
// more than one piece: most such values are a short phrase.
constexpr size_t kNamesValueReserve = 64;

bool IsIn(const wchar_t* set, wchar_t ch) { return ch != 0 && std::wcschr(set, ch) != nullptr; }

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

bool IsNameChar(wchar_t ch) { return IsCharAlphaNumericW(ch) || IsIn(kNameChars, ch); }

// A statement whose names could not be substituted.
CString RedForm(const CString& text) { return L"<FONT COLOR=RED>" + text + L"</FONT>"; }

// The expander's error form, for a result that is no finite number.
CString ErrorForm(CString text) {
    text.Remove(L'"');
    return L"<FONT COLOR=red>" + text + L"</FONT>";
}

} // namespace

// ---------------------------------------------------------------------------
// Statements kept between document builds. Splitting a text into statements,
// finding each one's assignment and arithmetic, and cutting its right-hand
// side into copied text and names read nothing but the text, so the result
// is kept, keyed by the text; only the evaluation of the names runs again on
// every build. A plan in use is shared, so dropping the kept plans while a
// nested evaluation runs is safe.
// ---------------------------------------------------------------------------

namespace {

// One piece of a right-hand side: text copied as it stands, or a name.
struct NamePiece {
    CString text;
    int command = -1; // index into the plan's commands, or -1 for text
};

struct NamePlan {
    std::vector<NamePiece> pieces;
    std::vector<CMyCommand> commands;
};

struct StatementPlan {
    CString expression; // the right-hand side as written
    CString target;     // the variable assigned, when assigns
    bool assigns = false;
    bool arithmetic = false;
    NamePlan names;
};

} // namespace

struct CStatementsPlan {
    std::vector<StatementPlan> statements;
};

namespace {

using StatementsPlan = CStatementsPlan;

// The right-hand side cut into copied text and names: quoted text is copied
// without its quotes, a written number is copied (or skipped beside quoted
// text, where it adds nothing), any other character that cannot begin a name
// is copied, and a name runs as far as IsNameChar allows.
NamePlan PlanNames(CString expression) {
    expression.Remove(L'{');
    expression.Remove(L'}');
    const bool hasQuote = expression.Find(L'"') != -1;
    const int length = expression.GetLength();
    CNumberEndReader numberEnd(expression);
    NamePlan plan;
    CString text;
    const auto flushText = [&] {
        if (text.IsEmpty()) return;
        plan.pieces.push_back(NamePiece{std::move(text), -1});
        text = CString();
    };
    int i = 0;
    while (i < length) {
        wchar_t ch = expression[i];
        if (ch == L'"') {
            int close = expression.Find(L'"', i + 1);
            int end = close == -1 ? length : close;
            text.str().append(expression.GetString() + i + 1, static_cast<size_t>(std::max(0, end - i - 1)));
            i = end + 1;
            continue;
        }
        const int number = IsDigit(ch) ? numberEnd.At(i) : -1;
        if (number != -1) {
            if (hasQuote) {
                ++i; // beside a quoted text a written number adds nothing
            } else {
                text += expression.Mid(i, number - i + 1);
                i = number + 1;
            }
            continue;
        }
        if (!IsDigit(ch) && !IsCharAlphaW(ch) && !IsIn(kNameStarts, ch)) {
            text += ch;
            ++i;
            continue;
        }
        // A name: it may hold blanks and modifiers; it ends before a quote,
        // before a number that follows a blank, and at any other character.
        // Inside an index bracket a number after a blank belongs to the index
        // ("адрес[1 ПО 15]" is one name), or the line selection would be cut.
        int start = i;
        bool inBracket = false;
        while (i < length && IsNameChar(expression[i])) {
            const wchar_t c = expression[i];
            if (!inBracket && IsDigit(c) && expression[i - 1] == L' ' && numberEnd.At(i) != -1) break;
            if (c == L'[') inBracket = true;
            else if (c == L']') inBracket = false;
            ++i;
        }
        CString name = expression.Mid(start, i - start);
        name.TrimLeft(L' ');
        if (!name.IsEmpty()) {
            flushText();
            CMyCommand command;
            command.Parse(name);
            plan.commands.push_back(std::move(command));
            plan.pieces.push_back(NamePiece{CString(), static_cast<int>(plan.commands.size()) - 1});
        }
    }
    flushText();
    return plan;
}

StatementPlan PlanStatement(CString statement) {
    statement.Remove(L'\n');
    statement.Remove(L'\r');
    StatementPlan plan;
    bool quoted = false;
    int equals = -1;
    for (int i = 0; i < statement.GetLength(); ++i) {
        wchar_t ch = statement[i];
        if (ch == L'"')
            quoted = !quoted;
        else if (!quoted && IsIn(kArithmeticChars, ch))
            plan.arithmetic = true;
        else if (!quoted && ch == L'=')
            equals = i;
    }
    plan.assigns = equals != -1;
    plan.expression = plan.assigns ? statement.Mid(equals + 1) : statement;
    if (plan.assigns) plan.target = statement.Left(equals);
    plan.names = PlanNames(plan.expression);
    return plan;
}

StatementsPlan PlanStatements(const CString& text) {
    StatementsPlan plan;
    int from = 0;
    for (int comma = FindListComma(text); comma != -1; comma = FindListComma(text, from)) {
        plan.statements.push_back(PlanStatement(text.Mid(from, comma - from)));
        from = comma + 1;
    }
    plan.statements.push_back(PlanStatement(text.Mid(from)));
    return plan;
}

// Statement texts are kept up to 16,384 characters (a conditional branch can
// hold a whole clause) and two million characters in all, counting what the
// plans hold.
struct StatementsPlanLimits {
    static constexpr bool kKeptWithMemosOff = true; // a plan of the template, not a worded value
    static constexpr size_t kMaxResults = size_t{1} << 16;
    static constexpr size_t kMaxKeyChars = 16384;
    static constexpr size_t kMaxChars = size_t{1} << 21;

    static size_t Weight(const std::shared_ptr<const StatementsPlan>& plan) {
        size_t chars = 64;
        for (const StatementPlan& statement : plan->statements) {
            chars += 64 + 2 * statement.expression.str().size() + statement.target.str().size();
            for (const CMyCommand& command : statement.names.commands)
                chars += 64 + command.m_strName.str().size() + command.m_strText.str().size() +
                         command.m_strModifiers.str().size() + command.m_strLiteral.str().size();
        }
        return chars;
    }
};

thread_local TextMemo<std::shared_ptr<const StatementsPlan>, StatementsPlanLimits> t_statementPlans;

// Calls append(characters, count) for each run of `text` in order, every
// placeholder the slots fill replaced by its slot's value.
template <class Append> void ForEachFilledRun(std::wstring_view text, const TextSlots& slots, Append&& append) {
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t slot = static_cast<size_t>(text[i] - TextSlots::kFirst);
        if (!TextSlots::IsPlaceholder(text[i]) || slot >= slots.values.size())
            continue;
        append(text.data() + run, i - run);
        append(slots.values[slot].data(), slots.values[slot].size());
        run = i + 1;
    }
    append(text.data() + run, text.size() - run);
}

// A name's value as an operand of arithmetic. A value that reads as a figure
// enters as that one number, the number every figure format prints ("1 500,50
// руб." is 1500.50), in parentheses when negative so that its sign stays its
// own. A marked date enters as it is, for its day number, and so does a value
// without a digit. A value that holds a digit but is not read whole as a
// figure ("1.234.56", "+5", "1/2", "10-15") enters nothing: `unread` is set
// to it, and the calculation gives it in red instead of a number.
CString ArithmeticOperand(CString value, CString& unread) {
    // A plain figure without a sign, most operands, is its own number.
    if (!value.str().starts_with(L'-') && IsPlainFigure(value.str())) return value;
    if (value.Find(kDateMark) != -1) return value;
    const Figure figure = ReadFigure(value);
    if (!figure.found) {
        if ((figure.unread || IsUnreadFigure(value)) && unread.IsEmpty()) unread = value;
        return value;
    }
    const std::wstring& number = figure.number.str();
    const bool negative = number.starts_with(L'-');
    CString operand;
    std::wstring& out = operand.str();
    out.reserve(number.size() + 3);
    if (negative) out += L"(";
    out += number;
    if (negative) out += L')';
    return operand;
}

// The names of a planned right-hand side evaluated: the value between quotes,
// or without them (bare) for a caller that drops every quote of the value.
// With slots, the placeholders of its copied text are filled. In arithmetic
// each name's value enters as ArithmeticOperand gives it.
CString EvalNames(CParser& parser, const NamePlan& names, bool bare, const TextSlots* slots, bool arithmetic = false,
                  CString* unread = nullptr) {
    if (bare && names.pieces.size() == 1 && names.pieces.front().command >= 0) {
        // One name and nothing else, the most common statement: its value as it is.
        const CMyCommand& name = names.commands[static_cast<size_t>(names.pieces.front().command)];
        CString value = ParserAccess::EvalParsed(parser, name);
        CExpansionState::CheckWithin(value);
        return value;
    }
    // The value is written between its quotes at once; the bound counts the
    // value without them.
    CString output;
    std::wstring& out = output.str();
    const size_t quotes = bare ? 0 : 1;
    out.reserve(kNamesValueReserve);
    if (!bare) out += L'"';
    const auto append = [&](const wchar_t* chars, size_t count) {
        CExpansionState::CheckRoom(out.size() - quotes, count);
        out.append(chars, count);
    };
    for (const NamePiece& piece : names.pieces) {
        if (piece.command >= 0) {
            CString value = ParserAccess::EvalParsed(parser, names.commands[static_cast<size_t>(piece.command)]);
            if (arithmetic && unread) value = ArithmeticOperand(std::move(value), *unread);
            append(value.GetString(), value.str().size());
        } else if (slots) {
            ForEachFilledRun(piece.text.str(), *slots, append);
        } else {
            append(piece.text.GetString(), piece.text.str().size());
        }
    }
    if (!bare) out += L'"';
    return output;
}

// One planned statement evaluated. A fault while evaluating its names shows
// the right-hand side in red; a self-referring text is given up as a whole.
CString EvalStatement(CParser& parser, const StatementPlan& plan, bool bare, const TextSlots* slots = nullptr) {
    CString value;
    CString unread;
    try {
        value = EvalNames(parser, plan.names, bare && !plan.arithmetic && !plan.assigns, slots, plan.arithmetic,
                          &unread);
    } catch (const CExpansionBoundException&) {
        throw;
    } catch (const CBuildInterrupted&) {
        throw;
    } catch (const CException&) {
        if (slots) {
            CString expression;
            AppendFilled(expression, plan.expression.str(), *slots);
            value = RedForm(expression);
        } else {
            value = RedForm(plan.expression);
        }
    }
    // Nothing computed from an answer that could not be read passes as a
    // number: the result is that answer, in red.
    if (plan.arithmetic)
        value = unread.IsEmpty() ? parser.Calculate(value) : UnreadFigureForm(unread);
    if (!plan.assigns)
        return value;
    parser.AssignVariable(plan.target, value);
    return L"&ASSIGN;";
}

CString ExecStatements(CParser& parser, const StatementsPlan& plan, bool bare, const TextSlots* slots) {
    if (plan.statements.size() == 1) {
        CString value = EvalStatement(parser, plan.statements.front(), bare, slots);
        CExpansionState::CheckWithin(value);
        return value;
    }
    CString output;
    for (const StatementPlan& statement : plan.statements)
        CExpansionState::Append(output, EvalStatement(parser, statement, bare, slots));
    return output;
}

} // namespace

CString CParser::ExecAssignments(const CString& text) { return ExecPlannedStatements(*this, *PlanStatementsOf(text)); }

std::shared_ptr<const CStatementsPlan> PlanStatementsOf(const CString& text) {
    return t_statementPlans.Get(text.str(), {},
                                [&] { return std::make_shared<const StatementsPlan>(PlanStatements(text)); });
}

CString ExecPlannedStatements(CParser& parser, const CStatementsPlan& plan, bool bare) {
    return ExecStatements(parser, plan, bare, nullptr);
}

bool SlotsOnlyInCopiedText(const CStatementsPlan& plan) {
    for (const StatementPlan& statement : plan.statements) {
        if (TextSlots::HoldsPlaceholder(statement.target.str()))
            return false;
        for (const CMyCommand& command : statement.names.commands)
            if (TextSlots::HoldsPlaceholder(command.m_strText.str()) || TextSlots::HoldsPlaceholder(command.m_strName.str()))
                return false;
    }
    return true;
}

CString ExecFilledStatements(CParser& parser, const CStatementsPlan& plan, const TextSlots& slots) {
    return ExecStatements(parser, plan, false, &slots);
}

void AppendFilled(CString& out, std::wstring_view text, const TextSlots& slots) {
    ForEachFilledRun(text, slots, [&](const wchar_t* chars, size_t count) { CExpansionState::Append(out, chars, count); });
}

namespace {

// The value with two decimals, rounded as a sum of money is rounded: on the
// decimal digits the value reads as (the shortest text that reads back as
// it), half a hundredth and more away from zero. Rounding the binary value
// instead, as "%.2f" does, gives 2.67 for 2.675 and 0.12 for 0.125, whose
// binary values lie just below or exactly on the half. Below a trillion a
// double is finer than a thousandth, so the two differ only on such halves;
// larger values are left to "%.2f" (an empty result).
std::string SumWithKopecks(double value) {
    constexpr double kBound = 1e12;
    if (!(std::fabs(value) < kBound)) return {};
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc()) return {};
    std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // The whole part and two decimals as one row of digits.
    std::string digits(text.substr(0, point));
    digits += fraction.size() > 0 ? fraction[0] : '0';
    digits += fraction.size() > 1 ? fraction[1] : '0';
    if (fraction.size() > 2 && fraction[2] >= '5') {
        size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[at - 1];
    }
    std::string sum = negative ? "-" : "";
    sum.append(digits, 0, digits.size() - 2);
    sum += '.';
    sum.append(digits, digits.size() - 2, 2);
    return sum;
}

} // namespace

CString CParser::ExecAssignment(CString statement) { return EvalStatement(*this, PlanStatement(statement), false); }

CString CParser::SubstituteNames(CString expression) { return EvalNames(*this, PlanNames(expression), false, nullptr); }

namespace {

// Whether an expression's value depends on nothing but its text and the
// number separators: it names no variable, function or constant (no Latin
// letter or "_" reaches the evaluator), assigns nothing and holds no marked
// date.
bool IsPlainArithmetic(std::wstring_view expression) {
    for (const wchar_t ch : expression) {
        if (ch == kDateMark || ch == L'_' || ch == L'=' || (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z'))
            return false;
    }
    return true;
}

// The number a calculation gives with two decimals and the decimal
// separator, ".00" or ",00" left out.
CString CalculatedNumber(double value) {
    const wchar_t separator = MoneyWords.m_chDecimalSep;
    CString result;
    char digits[64];
    // A whole number of up to 15 digits is written as the integer it is (no
    // minus zero): its decimals are the zeros left out.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value)) &&
        (separator == L'.' || separator == L',')) {
        const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
        result.str().assign(digits, written.ptr);
        return result;
    }
    if (const std::string sum = SumWithKopecks(value); !sum.empty()) {
        result.str().assign(sum.begin(), sum.end());
    } else {
        const auto written =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
        // A number too large for the buffer is written by Format.
        if (written.ec == std::errc())
            result.str().assign(digits, written.ptr); // the digits Format's "%.2f" gives
        else
            result.Format(L"%.2f", value);
    }
    result.Trim();
    result.Replace(L'.', separator);
    const std::wstring& chars = result.str();
    if (chars.ends_with(L".00"))
        result.Replace(L".00", L"");
    else if (chars.ends_with(L",00"))
        result.Replace(L",00", L"");
    return result;
}

// The text the evaluator reads for an expression: digit groups joined,
// the decimal separator made a point, quotes and blanks left out, marked
// dates made day numbers and the dangling operators removed at the end.
std::string EvaluatorText(const CString& expression) {
    const wchar_t separator = MoneyWords.m_chDecimalSep;
    const std::wstring& chars = expression.str();
    if ((separator == L',' || separator == L'.') &&
        std::all_of(chars.begin(), chars.end(), [](wchar_t ch) { return ch < 0x80 && ch != L'&'; })) {
        // Only blanks can separate digit groups here, and every blank goes:
        // the text is read in one pass.
        std::string bytes;
        bytes.reserve(chars.size());
        for (const wchar_t ch : chars) {
            if (ch == L'"' || ch == L' ') continue;
            bytes += ch == separator ? '.' : static_cast<char>(ch);
        }
        for (const wchar_t* op = kDanglingOperators; *op != 0; ++op)
            while (!bytes.empty() && bytes.back() == static_cast<char>(*op)) bytes.pop_back();
        return bytes;
    }
    CString text = JoinDigitGroupsInText(expression);
    text.Replace(separator, L'.');
    text.Remove(L'"');
    if (text.Find(kDateMark) != -1)
        text = ReplaceDateMarks(std::move(text));
    text.Remove(L' ');
    for (const wchar_t* op = kDanglingOperators; *op != 0; ++op)
        text.TrimRight(*op);
    return WideToCp1250(text.str());
}

// The value of a text that is two numbers with one of "+", "-", "*" and "/"
// between them, the most common calculation, as the evaluator reads it (each
// number a run of digits and points, read by StringToDouble) and computes it;
// false, and nothing computed, for any other text.
bool CalculateTwoNumbers(std::string_view text, double& value) {
    const size_t op = text.find_first_of("+-*/");
    if (op == std::string_view::npos || op == 0 || op + 1 == text.size()) return false;
    const auto isNumberChar = [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; };
    const std::string_view left = text.substr(0, op);
    const std::string_view right = text.substr(op + 1);
    if (!std::all_of(left.begin(), left.end(), isNumberChar) || !std::all_of(right.begin(), right.end(), isNumberChar))
        return false;
    const double a = StringToDouble(left);
    const double b = StringToDouble(right);
    switch (text[op]) {
    case '+': value = a + b; break;
    case '-': value = a - b; break;
    case '*': value = a * b; break;
    default: value = a / b; break;
    }
    return true;
}

// Parentheses nested deeper than the evaluator's bound: the whole group is
// refused in red, as a condition nested too deep is.
class CArithmeticNestingException : public CException {
public:
    CArithmeticNestingException() : CException(L"Parentheses nest too deep in arithmetic.") {}
};

CString CalculateText(const CString& expression) {
    if (expression.Find(kDateMark) != -1) {
        CString shifted = ShiftMarkedDate(expression);
        if (!shifted.IsEmpty())
            return shifted;
    }
    std::string bytes = EvaluatorText(expression);
    double value = 0.0;
    int wasAssignment = 0;
    if (!CalculateTwoNumbers(bytes, value) && EvaluateExpression(bytes.data(), value, wasAssignment) == ExprNestedTooDeep)
        throw CArithmeticNestingException();
    // Division by zero or a function outside its domain: the statement is
    // shown as faulty rather than as the run-time library's word for it.
    if (!std::isfinite(value))
        return ErrorForm(expression);
    return CalculatedNumber(value);
}

// Plain arithmetic reads nothing but its text and the separators: the
// results already calculated are kept.
thread_local TextMemo<CString> t_calculated;

} // namespace

CString CParser::Calculate(const CString& expression) {
    if (!IsPlainArithmetic(expression.str()))
        return CalculateText(expression);
    return t_calculated.Get(expression.str(), {MoneyWords.m_chDecimalSep, MoneyWords.m_chGroupSep},
                            [&] { return CalculateText(expression); });
}
