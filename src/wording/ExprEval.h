// The arithmetic evaluator shared by template arithmetic and the calculator:
// a small recursive-descent reader of an 8-bit expression text with the four
// operations, remainder, power, parentheses, mathematical functions in
// degrees, the constants pi and e, process environment values (names
// beginning with "_") and named variables that live for the whole run.
#pragma once

#include <string>
#include <vector>

// One named variable; an empty name marks a free slot.
struct ExprVariable {
    std::string name;
    double value = 0.0;
};

// The evaluator's process-wide state. The variable table starts with 50 free
// slots and grows when every slot is taken, so an assignment is never lost.
struct ExprState {
    static constexpr int kInitialSlots = 50;

    std::string token;          // the token last read
    int tokenType = 0;          // 0 end or no token, 1 identifier, 2 delimiter, 3 number
    const char* text = nullptr; // the expression being read
    size_t position = 0;        // where the next token starts
    int depth = 0;              // nesting of parentheses and function calls
    std::vector<ExprVariable> variables = std::vector<ExprVariable>(kInitialSlots);
};

// Token types.
enum ExprTokenType { ExprEnd = 0, ExprIdentifier = 1, ExprDelimiter = 2, ExprNumber = 3 };

// The one state of the process. EvaluateExpression and FindExprVariable hold
// a lock while they use it, so that documents built on several threads and
// the calculator share it safely; the grammar levels below run inside
// EvaluateExpression.
ExprState& GetExprState();

// How deep parentheses and function calls may nest, the bound conditions
// keep for their parentheses too.
inline constexpr int kMaxExprNesting = 256;

// What EvaluateExpression returns.
enum ExprOutcome { ExprRead = 0, ExprNestedTooDeep = 1 };

// Evaluates the NUL-terminated text, lower-casing its letters A to Z in place.
// value receives the result (0 for an empty text); wasAssignment is 1 when the
// expression assigned or deleted a variable. Returns ExprRead; a missing
// operand counts as 0 and text after a complete expression is ignored.
// Parentheses or function calls nested deeper than kMaxExprNesting stop the
// reading where the bound is passed: the value is then not a number and the
// outcome ExprNestedTooDeep (assignments read before that point stay made).
int EvaluateExpression(char* text, double& value, int& wasAssignment);

// The grammar levels, working on GetExprState(); run only inside
// EvaluateExpression, which ends the reading of a text nested too deep.
void GetToken();
int EvalAssignment(double& value);
void EvalSum(double& value);
void EvalProduct(double& value);
void EvalPower(double& value);
void EvalPrimary(double& value);

// The value of a stored variable (nullptr when there is none); for the
// calculator and for tests. The pointer is good until the next evaluation.
const double* FindExprVariable(const std::string& name);

// True when the evaluator calls a function of that (lower-case) name
// ("sqrt", "cos"): the calculator tells a call from an unknown name by it.
bool IsExprFunction(const std::string& name);
