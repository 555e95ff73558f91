#include "desk/CalculatorModel.h"

#include "platform/Convert.h"
#include "wording/ExprEval.h"

#include <cmath>
#include <string>

namespace {

constexpr wchar_t kOperators[] = L"+-*/()";

bool HoldsOperator(const CString& text) { return text.FindOneOf(kOperators) >= 0; }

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

CalcResult EvaluateCalculatorText(const CString& text) {
    CalcResult result{false, text};
    if (!HoldsOperator(text)) return result;
    CString expression = text;
    // Thousands may be parted by a blank or by the no-break blanks that
    // formatted sums carry ("972 612,50" pasted from a document).
    for (const wchar_t blank : {L' ', L'\u00A0', L'\u202F'}) expression.Remove(blank);
    expression.Replace(L',', L'.');
    std::string bytes = WideToCp1250(expression.str());
    double value = 0.0;
    int wasAssignment = 0;
    EvaluateExpression(bytes.data(), value, wasAssignment);
    if (!std::isfinite(value)) return result;
    result.evaluated = true;
    result.text = FormatCalculatorValue(value);
    return result;
}

bool CalculatorModel::Press(CalcKey key) {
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
        return result.evaluated;
    }
    }
    return false;
}
