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

// True when the text holds an operator or a parenthesis: an expression that
// "=" evaluates (any other text is a value and stays as it is).
bool IsCalculatorExpression(const CString& text);

// What "=" makes of a text. Only a text holding an operator or a parenthesis
// is evaluated: blanks, no-break ones too, are removed (so "1 000+1" is 1001)
// and commas read as decimal points; the whole text is evaluated, however
// long. The value is
// written with up to six decimals, trailing zeros and the point dropped and a
// decimal comma ("13,5", "0,333333", "-3"). An expression the evaluator
// would misread (a missing number, an unclosed parenthesis, a sign it does
// not know) or whose value is not a finite number (a division by zero) gives
// no value: the text stays as it was and `problem` says why, in Russian.
struct CalcResult {
    bool evaluated = false;  // the text was an expression with a finite value
    CString text;            // the new text (the old one when not evaluated)
    CString problem;         // why an expression gave no value; empty otherwise
};
CalcResult EvaluateCalculatorText(const CString& text);

class CalculatorModel {
public:
    explicit CalculatorModel(CString text = CString()) : m_text(std::move(text)) {}

    // Applies one key. False when the key changed nothing it could have
    // (a comma or point not allowed here, "=" on a value or on an expression
    // without a finite value): the window may signal it. Every key clears the
    // problem of the last "="; a failed "=" sets it.
    bool Press(CalcKey key);

    // OK. An entry no key has changed is the answer as it stood, whatever it
    // holds ("1 500-50", a date, a telephone number, a text): it is handed
    // back unchanged. In a changed entry an expression still unevaluated is
    // evaluated as "=" does, so the answer receives its value, never the
    // expression itself; false, with the problem set, when it has no value:
    // the window stays open.
    bool Accept();

    // Whether a key has changed the entry since the calculator opened.
    bool Changed() const { return m_changed; }

    const CString& Text() const { return m_text; }
    const CString& Problem() const { return m_problem; }
    CString CountCaption() const { return DigitCountCaption(m_text); }

private:
    bool Apply(CalcKey key);

    CString m_text;
    CString m_problem;
    bool m_changed = false;
};
