#include "desk/CalculatorModel.h"

#include "platform/Convert.h"
#include "wording/ExprEval.h"
#include "wording/NumberDigits.h"

#include <cmath>
#include <string>

namespace {

constexpr wchar_t kOperators[] = L"+-*/()";

// Parentheses or function calls nested deeper than the evaluator reads.
constexpr wchar_t kTooDeep[] = L"Слишком много вложенных скобок.";

bool IsAsciiLetter(wchar_t ch) { return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || ch == L'_'; }
bool IsAsciiDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }
bool IsSeparator(wchar_t ch) { return ch == L',' || ch == L'.'; }

CString Quoted(const CString& text) { return L"«" + text + L"»"; }

// Reads a blank-free expression by the evaluator's own grammar and says,
// in the user's words, where it is not an expression: the evaluator itself
// reads a missing number as 0 and stops silently at what it cannot read,
// which would hand the answer a wrong sum. An expression this reader accepts
// the evaluator reads whole and in the same way.
class ExpressionCheck {
public:
    explicit ExpressionCheck(const CString& text) : m_text(text) { Next(); }

    // Empty when the text is a whole expression; else the first problem.
    CString Problem() {
        Assignment();
        if (m_problem.IsEmpty() && m_kind != Kind::End)
            Fail(m_token == L")" ? L"Лишняя скобка " + Quoted(m_token) + L"."
                                 : L"Не хватает знака действия между " + Quoted(m_previous) + L" и " + Quoted(m_token) +
                                       L".");
        return m_problem;
    }

private:
    enum class Kind { End, Number, Name, Delimiter };

    void Fail(const CString& problem) {
        if (m_problem.IsEmpty()) m_problem = problem;
    }

    bool IsDelimiter(const wchar_t* which) const {
        return m_kind == Kind::Delimiter && std::wstring_view(which).find(m_token[0]) != std::wstring_view::npos;
    }

    // The next token: a number (digits and at most one comma or point), a
    // name, one of the evaluator's delimiters; any other character stops it.
    void Next() {
        if (!m_token.IsEmpty()) m_previous = m_token;
        m_token.Empty();
        if (m_position >= m_text.GetLength()) {
            m_kind = Kind::End;
            return;
        }
        const wchar_t first = m_text[m_position];
        const auto take = [this](bool (*part)(wchar_t)) {
            while (m_position < m_text.GetLength() && part(m_text[m_position])) m_token += m_text[m_position++];
        };
        if (IsAsciiDigit(first) || IsSeparator(first)) {
            m_kind = Kind::Number;
            take([](wchar_t ch) { return IsAsciiDigit(ch) || IsSeparator(ch); });
            if (m_token.FindOneOf(L"0123456789") < 0)
                Fail(L"Запятая " + Quoted(m_token) + L" стоит без числа.");
        } else if (IsAsciiLetter(first)) {
            m_kind = Kind::Name;
            take([](wchar_t ch) { return IsAsciiLetter(ch) || IsAsciiDigit(ch); });
        } else if (std::wstring_view(L"+-*/%^()=").find(first) != std::wstring_view::npos) {
            m_kind = Kind::Delimiter;
            m_token = first;
            ++m_position;
        } else {
            m_kind = Kind::End;
            m_token = first;
            Fail(L"Знак " + Quoted(m_token) + L" калькулятор не считает.");
        }
    }

    void MissingNumber() {
        if (m_kind == Kind::End)
            Fail(m_previous.IsEmpty() ? CString(L"Выражение пусто.")
                                      : L"Выражение не закончено: после " + Quoted(m_previous) + L" не хватает числа.");
        else if (m_previous.IsEmpty())
            Fail(L"Перед " + Quoted(m_token) + L" не хватает числа.");
        else
            Fail(L"Между " + Quoted(m_previous) + L" и " + Quoted(m_token) + L" не хватает числа.");
    }

    // name "=" [sum] | sum
    void Assignment() {
        if (m_kind == Kind::Name && m_position < m_text.GetLength() && m_text[m_position] == L'=') {
            Next();
            Next();
            if (m_kind == Kind::End || IsDelimiter(L")")) return;  // "name=" deletes the variable
        }
        Sum();
    }

    void Sum() {
        Product();
        while (m_problem.IsEmpty() && IsDelimiter(L"+-")) {
            Next();
            Product();
        }
    }

    // The evaluator takes one "^" after the operand of "*", "/" and "%".
    void Product() {
        Power();
        while (m_problem.IsEmpty() && IsDelimiter(L"*/%")) {
            Next();
            SignedPrimary();
            if (IsDelimiter(L"^")) {
                Next();
                SignedPrimary();
            }
        }
        if (m_problem.IsEmpty() && IsDelimiter(L"^"))
            Fail(L"Две степени подряд: заключите одну из них в скобки.");
    }

    void Power() {
        SignedPrimary();
        if (m_problem.IsEmpty() && IsDelimiter(L"^")) {
            Next();
            SignedPrimary();
        }
    }

    void SignedPrimary() {
        if (IsDelimiter(L"+-")) Next();
        Primary();
    }

    void Primary() {
        if (!m_problem.IsEmpty()) return;
        if (m_kind == Kind::Number) {
            Next();
            return;
        }
        if (m_kind == Kind::Name) {
            const CString name = m_token;
            Next();
            if (!IsDelimiter(L"(")) return;
            CString lower = name;
            lower.MakeLower();
            if (!IsExprFunction(WideToCp1250(lower.str())))
                Fail(L"Калькулятор не знает функции " + Quoted(name) + L".");
            Parenthesised();
            return;
        }
        if (IsDelimiter(L"(")) {
            Parenthesised();
            return;
        }
        MissingNumber();
    }

    // "(" assignment ")", the current token being the "(".
    void Parenthesised() {
        if (++m_depth > kMaxExprNesting) {
            Fail(kTooDeep);
            return;
        }
        Next();
        Assignment();
        if (m_problem.IsEmpty() && !IsDelimiter(L")")) {
            if (m_kind == Kind::End)
                Fail(L"Не хватает закрывающей скобки " + Quoted(L")") + L".");
            else
                Fail(L"Не хватает знака действия между " + Quoted(m_previous) + L" и " + Quoted(m_token) + L".");
        }
        Next();
        --m_depth;
    }

    const CString& m_text;
    int m_position = 0;
    int m_depth = 0;
    Kind m_kind = Kind::End;
    CString m_token;
    CString m_previous;
    CString m_problem;
};

// "%f", then trailing zeros and a trailing point dropped, the point made a
// comma. A value that rounds to zero is written "0", never "-0".
CString FormatCalculatorValue(double value) {
    CString text;
    text.Format(L"%f", value);
    text.TrimRight(L'0');
    text.TrimRight(L'.');
    if (text == L"-0") text = L"0";
    text.Replace(L'.', L',');
    return text;
}

}  // namespace

CString GetLastOperand(const CString& text) {
    int last = -1;
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::wstring_view(kOperators).find(text[i]) != std::wstring_view::npos) last = i;
    return text.Mid(last + 1);
}

bool IsCalculatorExpression(const CString& text) { return text.FindOneOf(kOperators) >= 0; }

// Why a number of an expression is not read as a figure, in the user's
// words; empty when it is read.
CString WhyNotAFigure(const CString& number, const Figure& figure) {
    if (figure.found || number.FindOneOf(L"0123456789") < 0) return CString();
    if (figure.twoWays) {
        // "15,000": the digits before and after the one point or comma.
        const int separator = number.FindOneOf(L".,");
        CString fraction = number.Mid(separator + 1);
        fraction.TrimRight(L'0');
        if (fraction.IsEmpty()) fraction = L"0";
        CString whole = number;
        whole.Remove(number[separator]);
        return L"Число " + Quoted(number) + L" читается двояко: " + Quoted(CString(number[separator])) +
               L" отделяет в нём тысячи или дробную часть. Напишите " + Quoted(whole) + L" или " +
               Quoted(number.Left(separator) + L"," + fraction) + L".";
    }
    return L"Число " + Quoted(number) +
           L" не читается: цифры в нём разделяют на группы по три, а дробную часть отделяют одной запятой.";
}

// The expression with each of its numbers as its figure reads it ("12,345.67"
// is 12345.67), or empty with `problem` set when a number reads no figure.
CString WithFiguresRead(const CString& expression, CString& problem) {
    const std::wstring& chars = expression.str();
    CString result;
    size_t i = 0;
    while (i < chars.size()) {
        if (!IsAsciiDigit(chars[i]) && !IsSeparator(chars[i])) {
            result += chars[i++];
            continue;
        }
        const size_t from = i;
        while (i < chars.size() && (IsAsciiDigit(chars[i]) || IsSeparator(chars[i]))) ++i;
        const CString number(chars.substr(from, i - from));
        const Figure figure = ReadFigure(number);
        problem = WhyNotAFigure(number, figure);
        if (!problem.IsEmpty()) return CString();
        result += figure.found ? figure.number : number;
    }
    return result;
}

CalcResult EvaluateCalculatorText(const CString& text) {
    CalcResult result{false, text, {}};
    if (!IsCalculatorExpression(text)) return result;
    CString expression = text;
    // Thousands may be parted by a blank or by the no-break blanks that
    // formatted sums carry ("972 612,50" pasted from a document).
    for (const wchar_t blank : {L' ', L'\t', L'\u00A0', L'\u202F'}) expression.Remove(blank);
    // Each number is read as every answer is: one figure, or the reason why not.
    expression = WithFiguresRead(expression, result.problem);
    if (!result.problem.IsEmpty()) return result;
    result.problem = ExpressionCheck(expression).Problem();
    if (!result.problem.IsEmpty()) return result;
    expression.Replace(L',', L'.');
    std::string bytes = WideToCp1250(expression.str());
    double value = 0.0;
    int wasAssignment = 0;
    if (EvaluateExpression(bytes.data(), value, wasAssignment) == ExprNestedTooDeep) {
        result.problem = kTooDeep;
        return result;
    }
    if (!std::isfinite(value)) {
        result.problem = expression.FindOneOf(L"/%") >= 0 ? CString(L"На ноль делить нельзя.")
                                                          : CString(L"У выражения нет числового значения.");
        return result;
    }
    result.evaluated = true;
    result.text = FormatCalculatorValue(value);
    return result;
}

bool CalculatorModel::Accept() {
    m_problem.Empty();
    if (!m_changed || !IsCalculatorExpression(m_text)) return true;
    return Press(CalcKey::Equals);
}

bool CalculatorModel::Press(CalcKey key) {
    const CString before = m_text;
    const bool done = Apply(key);
    if (m_text != before) m_changed = true;
    return done;
}

bool CalculatorModel::Apply(CalcKey key) {
    m_problem.Empty();
    const auto append = [this](const wchar_t* what) {
        m_text += what;
        return true;
    };
    switch (key) {
    case CalcKey::Digit0: case CalcKey::Digit1: case CalcKey::Digit2: case CalcKey::Digit3: case CalcKey::Digit4:
    case CalcKey::Digit5: case CalcKey::Digit6: case CalcKey::Digit7: case CalcKey::Digit8: case CalcKey::Digit9:
        m_text += static_cast<wchar_t>(L'0' + (static_cast<int>(key) - static_cast<int>(CalcKey::Digit0)));
        return true;
    case CalcKey::Plus: return append(L"+");
    case CalcKey::Minus: return append(L"-");
    case CalcKey::Times: return append(L"*");
    case CalcKey::Divide: return append(L"/");
    case CalcKey::OpenParen: return append(L"(");
    case CalcKey::CloseParen: return append(L")");
    case CalcKey::Comma: {
        const CString operand = GetLastOperand(m_text);
        return !operand.IsEmpty() && operand != L"," && append(L",");
    }
    case CalcKey::Point: return !GetLastOperand(m_text).IsEmpty() && append(L".");
    case CalcKey::Space: return append(L" ");
    case CalcKey::Backspace:
        if (m_text.IsEmpty()) return false;
        m_text.Delete(m_text.GetLength() - 1);
        return true;
    case CalcKey::Clear:
        m_text.Empty();
        return true;
    case CalcKey::Equals: {
        const CalcResult result = EvaluateCalculatorText(m_text);
        m_text = result.text;
        m_problem = result.problem;
        return result.evaluated;
    }
    }
    return false;
}
