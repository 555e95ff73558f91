// Expression statements and assignments, and the template arithmetic that
// computes them.
#include <cmath>
#include <cwchar>
#include <string>

#include "engine/Arithmetic.h"
#include "engine/Parser.h"
#include "platform/Chars.h"
#include "platform/Convert.h"
#include "wording/ExprEval.h"
#include "wording/MoneyWords.h"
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

CString CParser::ExecAssignments(CString text) {
    CString output;
    for (int comma = FindListComma(text); comma != -1; comma = FindListComma(text)) {
        output += ExecAssignment(text.Left(comma));
        text = text.Mid(comma + 1);
    }
    return output + ExecAssignment(text);
}

CString CParser::ExecAssignment(CString statement) {
    statement.Remove(L'\n');
    statement.Remove(L'\r');
    bool arithmetic = false;
    bool quoted = false;
    int equals = -1;
    for (int i = 0; i < statement.GetLength(); ++i) {
        wchar_t ch = statement[i];
        if (ch == L'"')
            quoted = !quoted;
        else if (!quoted && IsIn(kArithmeticChars, ch))
            arithmetic = true;
        else if (!quoted && ch == L'=')
            equals = i;
    }
    CString expression = equals == -1 ? statement : statement.Mid(equals + 1);
    CString value;
    try {
        value = SubstituteNames(expression);
    } catch (const CExpansionDepthException&) {
        throw;
    } catch (const std::exception&) {
        value = RedForm(expression);
    }
    if (arithmetic)
        value = Calculate(value);
    if (equals == -1)
        return value;
    AssignVariable(statement.Left(equals), value);
    return L"&ASSIGN;";
}

CString CParser::SubstituteNames(CString expression) {
    expression.Remove(L'{');
    expression.Remove(L'}');
    const bool hasQuote = expression.Find(L'"') != -1;
    const int length = expression.GetLength();
    CMyCommand command(m_pDoc);
    CString output;
    int i = 0;
    while (i < length) {
        wchar_t ch = expression[i];
        if (ch == L'"') {
            int close = expression.Find(L'"', i + 1);
            int end = close == -1 ? length : close;
            output += expression.Mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        int numberEnd = IsDigit(ch) ? FindNumberEnd(expression, i) : -1;
        if (numberEnd != -1) {
            if (hasQuote) {
                ++i; // beside a quoted text a written number adds nothing
            } else {
                output += expression.Mid(i, numberEnd - i + 1);
                i = numberEnd + 1;
            }
            continue;
        }
        if (!IsDigit(ch) && !IsCharAlphaW(ch) && !IsIn(kNameStarts, ch)) {
            output += ch;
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
            if (!inBracket && IsDigit(c) && expression[i - 1] == L' ' && FindNumberEnd(expression, i) != -1) break;
            if (c == L'[') inBracket = true;
            else if (c == L']') inBracket = false;
            ++i;
        }
        CString name = expression.Mid(start, i - start);
        name.TrimLeft(L' ');
        if (!name.IsEmpty()) {
            command.Reset();
            command.Parse(name);
            output += EvalCommand(command);
        }
    }
    return L"\"" + output + L"\"";
}

CString CParser::Calculate(CString expression) {
    CString shifted = ShiftMarkedDate(expression);
    if (!shifted.IsEmpty())
        return shifted;
    CString text = expression;
    text.Replace(MoneyWords.m_chDecimalSep, L'.');
    text.Remove(L'"');
    text = ReplaceDateMarks(text);
    text.Remove(L' ');
    for (const wchar_t* op = kDanglingOperators; *op != 0; ++op)
        text.TrimRight(*op);

    std::string bytes = WideToCp1250(text.str());
    double value = 0.0;
    int wasAssignment = 0;
    EvaluateExpression(bytes.data(), value, wasAssignment);
    // Division by zero or a function outside its domain: the statement is
    // shown as faulty rather than as the run-time library's word for it.
    if (!std::isfinite(value))
        return ErrorForm(expression);

    CString result;
    result.Format(L"%.2f", value);
    result.Trim();
    result.Replace(L'.', MoneyWords.m_chDecimalSep);
    if (result.Right(3) == L".00")
        result.Replace(L".00", L"");
    else if (result.Right(3) == L",00")
        result.Replace(L",00", L"");
    return result;
}
