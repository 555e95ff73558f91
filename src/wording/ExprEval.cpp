/*
 * Evaluates arithmetic text by recursive descent. EvaluateExpression lower-cases the text, resets
 * the shared ExprState and reads the first token; EvalAssignment then calls down through EvalSum,
 * EvalProduct and EvalPower to EvalPrimary, which calls back up for parentheses and function
 * arguments. Each level expects its first token to be current already and leaves the token after
 * its part current. Variables stay in the state between evaluations, so a later text can use them.
 * One mutex guards the state; GetToken and the Eval functions take no lock themselves and need a
 * text in place.
 */
#include "wording/ExprEval.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <numbers>

#include <unistd.h>

#include "wording/TextHelpers.h"

extern char** environ;

namespace {

// Thrown where a "(" would nest deeper than kMaxExprNesting, before the
// stack is exhausted on a hostile text such as thousands of "(", and caught
// by EvaluateExpression.
struct NestedTooDeep {};

// One degree in radians: multiplying turns an argument into radians, dividing turns a result back,
// so sin(30) is 0.5 and atan(1) is 45.
constexpr double kDegree = std::numbers::pi / 180.0;

struct NamedFunction {
    const char* name;
    double (*apply)(double);
};

// The functions of the evaluator; angles are in degrees.
const NamedFunction kFunctions[] = {
    {"cos", [](double x) { return std::cos(x * kDegree); }},
    {"sin", [](double x) { return std::sin(x * kDegree); }},
    {"tan", [](double x) { return std::tan(x * kDegree); }},
    {"asin", [](double x) { return std::asin(x) / kDegree; }},
    {"acos", [](double x) { return std::acos(x) / kDegree; }},
    {"atan", [](double x) { return std::atan(x) / kDegree; }},
    {"exp", [](double x) { return std::exp(x); }},
    {"log", [](double x) { return std::log(x); }},
    {"log10", [](double x) { return std::log10(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::fabs(x); }},
};

struct NamedConstant {
    const char* name;
    double value;
};

const NamedConstant kConstants[] = {
    {"pi", std::numbers::pi},
    {"e", std::numbers::e},
};

// The delimiters + % ( ) * , - / = ^, told by a switch rather than a search.
bool IsDelimiter(char ch) {
    switch (ch) {
    case '+': case '%': case '(': case ')': case '*': case ',': case '-': case '/': case '=': case '^':
        return true;
    default:
        return false;
    }
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsLowerLatin(char ch) { return ch >= 'a' && ch <= 'z'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool EqualsIgnoringCase(const char* a, const char* b, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// The process environment looked up as the platform did: the letter case of
// the name does not matter ("path" finds PATH). An exact match wins over one
// that differs only in case.
const char* FindEnvironmentValue(const std::string& name) {
    // A lone "_" in an expression arrives here as an empty name and finds nothing.
    if (name.empty() || environ == nullptr)
        return nullptr;
    const char* folded = nullptr;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        // Comparing lengths first keeps "path" from matching a longer name that starts the same,
        // and bounds both comparisons below.
        if (equals == nullptr || static_cast<size_t>(equals - *entry) != name.size())
            continue;
        if (std::strncmp(*entry, name.c_str(), name.size()) == 0)
            return equals + 1;
        // Only the first match by folded case is kept, while the search goes on for an exact one.
        // Expressions arrive in lower case, so an upper-case variable is found only this way.
        if (folded == nullptr && EqualsIgnoringCase(*entry, name.c_str(), name.size()))
            folded = equals + 1;
    }
    return folded;
}

// The leading decimal number of an environment value, 0 when it has none.
double LeadingNumber(const char* text) {
    while (IsBlank(*text))
        ++text;
    const char* start = text;
    // std::from_chars accepts a leading minus but no plus, so a plus is stepped over and a minus
    // is left in the range.
    if (*text == '+')
        start = ++text;
    else if (*text == '-')
        ++text;
    // std::from_chars would also read "inf" and "nan"; asking for a digit or a point rules them
    // out.
    if (!IsDigit(*text) && *text != '.')
        return 0.0;
    double result = 0.0;
    auto [end, error] = std::from_chars(start, start + std::strlen(start), result);
    (void)end;
    // Text after the number is ignored ("12abc" gives 12), and a number out of range gives 0.
    return error == std::errc() ? result : 0.0;
}

ExprVariable* FindVariable(ExprState& state, const std::string& name) {
    for (ExprVariable& variable : state.variables)
        if (!variable.name.empty() && variable.name == name)
            return &variable;
    return nullptr;
}

// The slot stays in the table with an empty name, which marks it free for StoreVariable and hides
// it from FindVariable.
void RemoveVariable(ExprState& state, const std::string& name) {
    if (ExprVariable* variable = FindVariable(state, name)) {
        variable->name.clear();
        variable->value = 0.0;
    }
}

// Puts the variable into the first free slot; a full table grows.
void StoreVariable(ExprState& state, const std::string& name, double value) {
    for (ExprVariable& variable : state.variables)
        if (variable.name.empty()) {
            variable.name = name;
            variable.value = value;
            return;
        }
    state.variables.push_back(ExprVariable{name, value});
}

// Looks at the character after the current token without consuming it; at the end this is the
// terminating zero, which GetToken never steps past.
char NextChar(const ExprState& state) { return state.text[state.position]; }

bool IsOperator(const ExprState& state, char op) {
    return state.tokenType == ExprDelimiter && state.token.size() == 1 && state.token[0] == op;
}

// An optional "+" or "-" in front of a primary: true when it negates.
bool ReadSign(ExprState& state) {
    if (IsOperator(state, '+') || IsOperator(state, '-')) {
        bool negative = state.token[0] == '-';
        GetToken();
        return negative;
    }
    return false;
}

// A signed primary, the operand of "^" and of "*", "/" and "%".
double SignedPrimary(ExprState& state) {
    bool negative = ReadSign(state);
    double x = 0.0;
    EvalPrimary(x);
    return negative ? -x : x;
}

// One more level of parentheses or of a function's argument.
void OpenNesting(ExprState& state) {
    if (state.depth >= kMaxExprNesting)
        throw NestedTooDeep{};
    ++state.depth;
}

} // namespace

ExprState& GetExprState() {
    static ExprState state;
    return state;
}

namespace {

// Template arithmetic, on whatever thread builds a document, and the
// calculator share the one state: one evaluation runs at a time.
std::mutex g_exprStateMutex;

} // namespace

const double* FindExprVariable(const std::string& name) {
    // The mutex is not recursive, so calling this from within an evaluation would deadlock.
    const std::lock_guard<std::mutex> lock(g_exprStateMutex);
    const ExprVariable* variable = FindVariable(GetExprState(), name);
    return variable ? &variable->value : nullptr;
}

bool IsExprFunction(const std::string& name) {
    for (const NamedFunction& function : kFunctions)
        if (name == function.name)
            return true;
    return false;
}

void GetToken() {
    ExprState& state = GetExprState();
    state.token.clear();
    // The type stays ExprEnd unless a branch below recognises the token.
    state.tokenType = ExprEnd;
    while (IsBlank(NextChar(state)))
        ++state.position;
    char ch = NextChar(state);
    if (ch == '\0')
        return;
    if (IsDelimiter(ch)) {
        state.token.assign(1, ch);
        state.tokenType = ExprDelimiter;
        ++state.position;
    } else if (IsDigit(ch) || ch == '.') {
        // Exponents are not part of a number: "1e3" becomes the number 1 and then the identifier
        // "e3".
        while (IsDigit(NextChar(state)) || NextChar(state) == '.')
            state.token.push_back(state.text[state.position++]);
        state.tokenType = ExprNumber;
    } else if (IsLowerLatin(ch) || ch == '_') {
        while (IsLowerLatin(NextChar(state)) || IsDigit(NextChar(state)) || NextChar(state) == '_')
            state.token.push_back(state.text[state.position++]);
        state.tokenType = ExprIdentifier;
    } else {
        // Not a token: it stands alone and ends the expression where it is met.
        state.token.assign(1, ch);
        ++state.position;
        // The type is still ExprEnd, so no operator loop goes on, but the token is not empty;
        // EvalAssignment tells a true end of text by that.
        return;
    }
    // Skipping the blanks behind a token lets NextChar see the "=" in "x = 2" or the "(" in "sin
    // (30)" directly.
    while (IsBlank(NextChar(state)))
        ++state.position;
}

int EvaluateExpression(char* text, double& value, int& wasAssignment) {
    const std::lock_guard<std::mutex> lock(g_exprStateMutex);
    ExprState& state = GetExprState();
    // Changes the caller's buffer in place. GetToken takes only lower-case letters into
    // identifiers, so names and functions match in either case.
    for (char* p = text; *p != '\0'; ++p)
        *p = AsciiLower(*p);
    state.text = text;
    state.position = 0;
    // NestedTooDeep leaves EvalPrimary before its decrements, so the depth must start afresh for
    // each evaluation.
    state.depth = 0;
    value = 0.0;
    wasAssignment = 0;
    int outcome = ExprRead;
    try {
        GetToken();
        wasAssignment = EvalAssignment(value);
    } catch (const NestedTooDeep&) {
        // Replaces any partial result; wasAssignment is still 0 because EvalAssignment did not
        // return.
        value = std::numeric_limits<double>::quiet_NaN();
        outcome = ExprNestedTooDeep;
    }
    // The text belongs to the caller and may be gone after the return, so the state keeps no
    // pointer to it.
    state.text = nullptr;
    return outcome;
}

int EvalAssignment(double& value) {
    ExprState& state = GetExprState();
    // An identifier alone does not make an assignment; the next character decides, before any
    // token is consumed.
    if (state.tokenType == ExprIdentifier && NextChar(state) == '=') {
        std::string name = state.token;
        GetToken(); // the "="
        GetToken();
        // Nothing after the "=" deletes the variable: "x=" removes x and leaves the value as it
        // was, 0 from EvaluateExpression.
        if (state.tokenType == ExprEnd && state.token.empty()) {
            RemoveVariable(state, name);
            return 1;
        }
        // Evaluated before the old variable is removed, so the right side can use it: with x at 4,
        // "x=x+1" stores 5. Nesting too deep on the right side also leaves the old value in place.
        EvalSum(value);
        // Frees the old slot first, so that a name never holds two slots.
        RemoveVariable(state, name);
        StoreVariable(state, name, value);
        return 1;
    }
    EvalSum(value);
    return 0;
}

void EvalSum(double& value) {
    ExprState& state = GetExprState();
    EvalProduct(value);
    while (IsOperator(state, '+') || IsOperator(state, '-')) {
        // Copied because GetToken overwrites the token. Working left to right, 10-4-3 gives 3.
        char op = state.token[0];
        GetToken();
        double x = 0.0;
        EvalProduct(x);
        value = op == '+' ? value + x : value - x;
    }
}

void EvalProduct(double& value) {
    ExprState& state = GetExprState();
    EvalPower(value);
    while (IsOperator(state, '*') || IsOperator(state, '/') || IsOperator(state, '%')) {
        char op = state.token[0];
        GetToken();
        double x = SignedPrimary(state);
        // The power binds to this operand before the product takes it: 2*3^2 is 2*9, or 18.
        // EvalPower does the same for the first operand only.
        if (IsOperator(state, '^')) {
            GetToken();
            x = std::pow(x, SignedPrimary(state));
        }
        if (op == '*')
            value *= x;
        else if (op == '/')
            value /= x;
        else
            value = std::fmod(value, x);
    }
}

void EvalPower(double& value) {
    ExprState& state = GetExprState();
    bool negative = ReadSign(state);
    EvalPrimary(value);
    // The sign is applied before the power, so -2^2 gives 4.
    if (negative)
        value = -value;
    if (IsOperator(state, '^')) {
        GetToken();
        value = std::pow(value, SignedPrimary(state));
    }
}

// Where no operand is found, the value is left as the caller set it. Callers start from 0, so "2+"
// gives 2 and an unknown name counts as 0.
void EvalPrimary(double& value) {
    ExprState& state = GetExprState();
    if (IsOperator(state, '(')) {
        OpenNesting(state);
        GetToken();
        // Starting again from the top level allows an assignment inside parentheses: "(x=3)+1"
        // stores 3 and gives 4.
        EvalAssignment(value);
        GetToken(); // taken as the closing parenthesis, whatever it is
        --state.depth;
        return;
    }
    if (state.tokenType == ExprNumber) {
        value = StringToDouble(std::string_view(state.token));
        GetToken();
        return;
    }
    if (state.tokenType != ExprIdentifier)
        return;
    std::string name = state.token;
    // A name before "(" is looked up among the functions only, even when a variable has the same
    // name.
    if (NextChar(state) == '(') {
        for (const NamedFunction& function : kFunctions)
            if (name == function.name) {
                OpenNesting(state);
                GetToken(); // the "("
                GetToken();
                double x = 0.0;
                EvalAssignment(x);
                GetToken(); // past ")"
                --state.depth;
                value = function.apply(x);
                return;
            }
        GetToken(); // the "(" becomes the current token and ends the expression
        return;
    }
    if (name[0] == '_') {
        if (const char* text = FindEnvironmentValue(name.substr(1)))
            value = LeadingNumber(text);
        GetToken();
        return;
    }
    // Variables come before constants: after "e=5" the name e gives 5, and "e=" brings the
    // constant back.
    if (const ExprVariable* variable = FindVariable(state, name)) {
        value = variable->value;
    } else {
        for (const NamedConstant& constant : kConstants)
            if (name == constant.name) {
                value = constant.value;
                break;
            }
    }
    GetToken();
}
