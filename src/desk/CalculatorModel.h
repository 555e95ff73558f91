// The calculator picker apart from its window: the expression built on the
// keypad from the question's answer, evaluated by the template arithmetic's
// evaluator (whose named variables template arithmetic shares) and shown
// with a decimal comma.
#pragma once

#include "desk/DigitCount.h"
#include "platform/CString.h"

// The keys of the keypad.
enum class CalcKey {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Plus, Minus, Times, Divide, OpenParen, CloseParen,
    Comma, Point, Space, Backspace, Clear, Equals,
};

// The text after the last "+", "-", "*", "/", "(" or ")"; the whole text when
// it holds none of them.
CString GetLastOperand(const CString& text);

// What "=" makes of a text. Only a text holding an operator or a parenthesis
// is evaluated: blanks, no-break ones too, are removed (so "1 000+1" is 1001)
// and commas read as decimal points; the whole text is evaluated, however
// long. The value is
// written with up to six decimals, trailing zeros and the point dropped and a
// decimal comma ("13,5", "0,333333", "-3"). A result that is not a finite
// number (a division by zero) gives nothing: the text stays as it was.
struct CalcResult {
    bool evaluated = false;  // the text was an expression with a finite value
    CString text;            // the new text (the old one when not evaluated)
};
CalcResult EvaluateCalculatorText(const CString& text);

class CalculatorModel {
public:
    explicit CalculatorModel(CString text = CString()) : m_text(std::move(text)) {}

    // Applies one key. False when the key changed nothing it could have
    // (a comma or point not allowed here, "=" on a value or on an expression
    // without a finite value): the window may signal it.
    bool Press(CalcKey key);

    const CString& Text() const { return m_text; }
    CString CountCaption() const { return DigitCountCaption(m_text); }

private:
    CString m_text;
};
