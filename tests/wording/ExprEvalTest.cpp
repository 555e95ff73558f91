#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>

#include "wording/ExprEval.h"
#include "../Shuffles.h"

namespace {

struct Evaluated {
    double value;
    int wasAssignment;
    std::string text; // the text after evaluation (lower-cased in place)
};

Evaluated Evaluate(std::string text) {
    Evaluated result{0.0, -1, {}};
    EXPECT_EQ(0, EvaluateExpression(text.data(), result.value, result.wasAssignment));
    result.text = text;
    return result;
}

double ValueOf(const std::string& text) { return Evaluate(text).value; }

struct ValueCase {
    const char* text;
    double value;
};

class ExprValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ExprValueTest, Evaluates) {
    const ValueCase& c = GetParam();
    Evaluated result = Evaluate(c.text);
    EXPECT_NEAR(c.value, result.value, 1e-9) << c.text;
    EXPECT_EQ(0, result.wasAssignment) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Grammar, ExprValueTest,
    ::testing::Values(
        ValueCase{"2+3", 5}, ValueCase{"10/4", 2.5}, ValueCase{"10%3", 1}, ValueCase{"-10%3", -1},
        ValueCase{"(1+2)*3", 9}, ValueCase{"2^10", 1024}, ValueCase{"", 0}, ValueCase{"  7  ", 7},
        ValueCase{"\t2 *\t4", 8},
        // A unary sign binds tighter than "^", and "^" does not chain.
        ValueCase{"-2^2", 4}, ValueCase{"2^3^2", 8}, ValueCase{"2^-1", 0.5},
        // The right operand of "*", "/" and "%": a primary with a sign and one power.
        ValueCase{"2*3^2", 18}, ValueCase{"7*-2", -14}, ValueCase{"8/+2", 4}, ValueCase{"2*2^-2", 0.5},
        // A missing operand counts as 0, a missing ")" is ignored, the rest is ignored.
        ValueCase{"5**", 0}, ValueCase{"2*nosuchvariable", 0}, ValueCase{"5+nosuchvariable", 5},
        ValueCase{"2*(3+4", 14}, ValueCase{"1e3", 1}, ValueCase{"2$3", 2}, ValueCase{"4 5", 4},
        ValueCase{"nosuchfunction(5)", 0}, ValueCase{"3+nosuchfunction(5)", 3},
        ValueCase{".5+5.", 5.5}, ValueCase{"1,5", 1},
        // Functions in degrees and the constants, with their true values.
        ValueCase{"sin(30)", 0.5}, ValueCase{"cos(60)", 0.5}, ValueCase{"tan(45)", 1},
        ValueCase{"asin(0.5)", 30}, ValueCase{"acos(0.5)", 60}, ValueCase{"atan(1)", 45},
        ValueCase{"sin(180)", 0}, ValueCase{"SIN(90)", 1}, ValueCase{"sqrt(16)", 4},
        ValueCase{"abs(-3)", 3}, ValueCase{"exp(0)", 1}, ValueCase{"log(1)", 0},
        ValueCase{"log10(1000)", 3}, ValueCase{"sqrt(2*(4+4))", 4},
        ValueCase{"pi", std::numbers::pi}, ValueCase{"e", std::numbers::e}, ValueCase{"PI*2", 2 * std::numbers::pi},
        ValueCase{"log(e)", 1}));

TEST(ExprEvalTest, DomainErrorsGiveNonFiniteValues) {
    EXPECT_TRUE(std::isinf(ValueOf("1/0")));
    EXPECT_TRUE(std::isnan(ValueOf("sqrt(-1)")));
    EXPECT_TRUE(std::isnan(ValueOf("0/0")));
}

TEST(ExprEvalTest, AssignmentLowerCasesTheTextAndStores) {
    Evaluated a = Evaluate("EVALTESTA=5");
    EXPECT_EQ(1, a.wasAssignment);
    EXPECT_EQ(5, a.value);
    EXPECT_EQ("evaltesta=5", a.text);
    EXPECT_EQ(10, ValueOf("evaltesta*2"));
    EXPECT_EQ(10, ValueOf("EvalTestA*2"));

    Evaluated x = Evaluate("evaltestx = 1 + 2");
    EXPECT_EQ(1, x.wasAssignment);
    EXPECT_EQ(3, x.value);
    ASSERT_NE(nullptr, FindExprVariable("evaltestx"));
    EXPECT_EQ(3, *FindExprVariable("evaltestx"));
}

TEST(ExprEvalTest, EmptyAssignmentDeletesTheVariable) {
    Evaluate("evaltestdel=7");
    Evaluated deleted = Evaluate("evaltestdel=");
    EXPECT_EQ(1, deleted.wasAssignment);
    EXPECT_EQ(0, deleted.value);
    EXPECT_EQ(nullptr, FindExprVariable("evaltestdel"));
    EXPECT_EQ(0, ValueOf("evaltestdel"));
}

TEST(ExprEvalTest, AssignmentInsideParentheses) {
    Evaluated c = Evaluate("evaltestc=(evaltestd=3)+1");
    EXPECT_EQ(4, c.value);
    EXPECT_EQ(3, *FindExprVariable("evaltestd"));
    EXPECT_EQ(4, *FindExprVariable("evaltestc"));
    // The right side is a sum, so a second "=" ends it: b is not assigned.
    Evaluate("evaltestchain=evaltestchainb=3");
    EXPECT_EQ(nullptr, FindExprVariable("evaltestchainb"));
}

TEST(ExprEvalTest, ReassignmentKeepsOneVariable) {
    Evaluate("evaltestre=1");
    Evaluate("evaltestre=2");
    EXPECT_EQ(2, ValueOf("evaltestre"));
    Evaluate("evaltestre=");
    EXPECT_EQ(nullptr, FindExprVariable("evaltestre"));
}

TEST(ExprEvalTest, VariableShadowsConstant) {
    Evaluate("e=2");
    EXPECT_EQ(2, ValueOf("e"));
    Evaluate("e=");
    EXPECT_NEAR(std::numbers::e, ValueOf("e"), 1e-12);
}

// More variables than the first 50 slots: every assignment is kept.
TEST(ExprEvalTest, FullTableGrowsInsteadOfDroppingAssignments) {
    for (int i = 0; i < 120; ++i)
        Evaluate("evaltestmany" + std::to_string(i) + "=" + std::to_string(i));
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(i, ValueOf("evaltestmany" + std::to_string(i))) << i;
    for (int i = 0; i < 120; ++i)
        Evaluate("evaltestmany" + std::to_string(i) + "=");
}

// Names and numbers longer than 15 characters are read whole.
TEST(ExprEvalTest, LongNamesAndNumbersAreReadWhole) {
    Evaluate("a_very_long_variable_name_number_one=1");
    Evaluate("a_very_long_variable_name_number_two=2");
    EXPECT_EQ(3, ValueOf("a_very_long_variable_name_number_one+a_very_long_variable_name_number_two"));
    EXPECT_NEAR(12345678901234567890.0, ValueOf("12345678901234567890"), 1e7);
    EXPECT_EQ(0.125, ValueOf("0.12500000000000000000"));
    Evaluate("a_very_long_variable_name_number_one=");
    Evaluate("a_very_long_variable_name_number_two=");
}

TEST(ExprEvalTest, LongTextAndDeepNestingAreSafe) {
    std::string sum = "1";
    for (int i = 0; i < 5000; ++i)
        sum += "+1";
    EXPECT_EQ(5001, ValueOf(sum));
    EXPECT_EQ(2, ValueOf("((((1))))+1"));
}

std::string Repeat(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// Parentheses and function calls are read up to the bound conditions keep
// too; deeper ones, which once gave a wrong number (2 for 1+2 two hundred
// deep, 0 five thousand deep), give no number and say so.
TEST(ExprEvalTest, NestingBeyondTheBoundGivesNoNumber) {
    struct Case {
        const char* open;
        int depth;
        double value; // NaN: nested too deep
    };
    const double tooDeep = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"(", 200, 3},
        {"(", kMaxExprNesting, 3},
        {"(", kMaxExprNesting + 1, tooDeep},
        {"(", 5000, tooDeep},
        {"(", 100000, tooDeep},
        {"abs(", kMaxExprNesting, 3},
        {"abs(", kMaxExprNesting + 1, tooDeep},
        {"(abs(", kMaxExprNesting / 2, 3},
        {"(abs(", kMaxExprNesting / 2 + 1, tooDeep},
    };
    for (const Case& c : cases) {
        std::string text = Repeat(c.open, c.depth) + "1+2" + Repeat(")", c.depth);
        double value = 0;
        int flag = -1;
        const int outcome = EvaluateExpression(text.data(), value, flag);
        const std::string label = std::string(c.open) + " x " + std::to_string(c.depth);
        if (std::isnan(c.value)) {
            EXPECT_EQ(ExprNestedTooDeep, outcome) << label;
            EXPECT_TRUE(std::isnan(value)) << label;
        } else {
            EXPECT_EQ(ExprRead, outcome) << label;
            EXPECT_EQ(c.value, value) << label;
        }
        EXPECT_EQ(0, flag) << label;
    }
    // Unclosed parentheses count as they open; many groups side by side are
    // no nesting.
    std::string unclosed = Repeat("(", kMaxExprNesting + 1) + "1";
    double value = 0;
    int flag = 0;
    EXPECT_EQ(ExprNestedTooDeep, EvaluateExpression(unclosed.data(), value, flag));
    EXPECT_EQ(5000, ValueOf("(1)" + Repeat("+(1)", 4999)));
    // An assignment nested too deep stores nothing.
    std::string assignment = "deepvar=" + Repeat("(", kMaxExprNesting + 1) + "1";
    EXPECT_EQ(ExprNestedTooDeep, EvaluateExpression(assignment.data(), value, flag));
    EXPECT_EQ(nullptr, FindExprVariable("deepvar"));
    // The next evaluation starts afresh.
    EXPECT_EQ(3, ValueOf("(1+2)"));
}

// Names beginning with "_" read the process environment, ignoring letter case.
TEST(ExprEvalTest, UnderscoreNamesReadTheEnvironment) {
    ASSERT_EQ(0, setenv("ORDOVELL_EXPR_TEST", "42.5 units", 1));
    ASSERT_EQ(0, setenv("ORDOVELL_EXPR_WORD", "none", 1));
    EXPECT_EQ(42.5, ValueOf("_ordovell_expr_test"));
    EXPECT_EQ(85, ValueOf("_ORDOVELL_EXPR_TEST*2"));
    EXPECT_EQ(0, ValueOf("_ordovell_expr_word"));
    EXPECT_EQ(0, ValueOf("_ordovell_expr_missing"));
    ASSERT_EQ(0, setenv("Ordovell_Mixed_Case", "-3", 1));
    EXPECT_EQ(-3, ValueOf("_ordovell_mixed_case"));
}

} // namespace

namespace {

// Shuffled expressions never crash or hang.
TEST(ExprEvalSweep, MalformedExpressions) {
    const std::string pieces[] = {"1", "2.5", "+", "-", "*", "/", "%", "^", "(", ")", "=", ",", "sin", "(",
                                  "sweepvar", "_home", "e", "pi", " ", "..", "?", "abs("};
    ForEachShuffle(pieces, 777, 3000, 16, [](const std::string& text) {
        double value = 0;
        int flag = 0;
        std::string copy = text;
        EXPECT_EQ(0, EvaluateExpression(copy.data(), value, flag)) << text;
    });
    // Whatever the shuffles assigned is deleted again.
    for (const char* name : {"sweepvar", "pi", "e", "sin", "_home"})
        Evaluate(std::string(name) + "=");
}

} // namespace
