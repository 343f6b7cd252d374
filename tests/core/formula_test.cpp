/*
 * Tests the formula evaluator in two forms: the free function evaluateFormula on a formula text
 * with x and y, and the Formula object, parsed once and then evaluated many times. A success must
 * report ok(), give text with comma decimals, no exponent and no negative zero, and carry an empty
 * reason. A failure must carry exactly one FormulaFault, the reason formulaFaultReason gives for
 * it, an empty text and a zero value. The length and nesting bounds are tried at the limit and one
 * past it, and the throwing text() form must carry the same reason in a ComputeError.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/formula.h"
#include "core/numtext.h"

using namespace core;

namespace {

// The way a rubric uses a result: its text read back as number text and
// written as money.
std::string money(const FormulaResult& r) { return ft("r", RP(r.text)); }

}  // namespace

// Each case is checked twice, as the raw result text and as money, so a slip in the fifteen-digit
// rounding shows in one column or the other.
TEST(Formula, ComputesTheRubricOperationsAndWritesTheirText)
{
    struct Case {
        const char* formula;
        const char* x;
        const char* y;
        const char* text;   // the result text
        const char* money;  // after RP and ft("r")
    };
    // Worked example: "x/y" with 2.000,00 and 3 gives 666,666666666667, fifteen significant
    // digits, and 666,67 once written with two places.
    const Case cases[] = {
        // The five operations on a salary of 2.000,00.
        {"x*(y/100)", "2.000,00", "10", "200", "200,00"},
        {"x+y", "2.000,00", "150", "2150", "2.150,00"},
        {"x-y", "2.000,00", "150", "1850", "1.850,00"},
        {"x/y", "2.000,00", "3", "666,666666666667", "666,67"},
        {"x*y", "2.000,00", "1,5", "3000", "3.000,00"},
        // y is a value, not text pasted into the formula.
        {"x-y", "2.000,00", "-150", "2150", "2.150,00"},
        // Precedence, associativity, signs, blanks, literals.
        {"x+y*2", "2.000,00", "150", "2300", "2.300,00"},
        {"x-y-1", "2.000,00", "150", "1849", "1.849,00"},
        {"x/y/2", "2.000,00", "4", "250", "250,00"},
        {"-x", "2.000,00", "1", "-2000", "-2.000,00"},
        {"--x", "2.000,00", "1", "2000", "2.000,00"},
        {"+x-+y", "2.000,00", "1", "1999", "1.999,00"},
        {"-(x-y)*2", "2.000,00", "150", "-3700", "-3.700,00"},
        {" ( x +\ty ) / 2 ", "2.000,00", "150", "1075", "1.075,00"},
        {"1,5*x", "2.000,00", "1", "3000", "3.000,00"},
        {"2E3+x", "2.000,00", "1", "4000", "4.000,00"},
        {",5*x", "2.000,00", "1", "1000", "1.000,00"},
        {"0,000001*x", "2.000,00", "1", "0,002", "0,00"},
        // 15 significant digits, the leading zeros of a fraction not counted.
        {"x/y", "2", "3", "0,666666666666667", "0,67"},
        {"x/y", "-2", "3", "-0,666666666666667", "-0,67"},
        {"x/y", "100.000.000.000", "3", "33333333333,3333", "33.333.333.333,33"},
        // Rounded half away from zero from the 18-digit expansion, not from
        // the binary value (which lies just below the tie here).
        {"2,000000000000005", "0", "0", "2,00000000000001", "2,00"},
        {"-5,555555555555555", "0", "0", "-5,55555555555556", "-5,56"},
        // No exponent, however small or large the result.
        {"1E-20*x", "2", "0", "0,00000000000000000002", "0,00"},
        {"x*y", "99.999.999.999.999", "10", "999999999999990", "999.999.999.999.990,00"},
        {"999999999999999,4", "0", "0", "999999999999999", "999.999.999.999.999,00"},
        // A negative zero is written as zero.
        {"x*y", "0", "-5", "0", "0,00"},
        {"-x", "0", "0", "0", "0,00"},
    };
    for (const Case& c : cases) {
        const FormulaResult r = evaluateFormula(c.formula, RP(c.x), RP(c.y));
        // ASSERT_TRUE ends the whole test on the first failing case, so the later checks never
        // compare against a failed result; the reason is printed to show why.
        ASSERT_TRUE(r.ok()) << c.formula << ": " << r.reason;
        EXPECT_EQ(r.text, c.text) << c.formula;
        EXPECT_EQ(money(r), c.money) << c.formula;
        // Success carries no reason, so callers can test the reason for emptiness as well as ok().
        EXPECT_TRUE(r.reason.empty());
    }
}

TEST(Formula, RefusesWhatItCannotComputeWithAReason)
{
    // Infinity and NaN come in through x, so NotFinite is reached from the inputs and not only
    // from huge literals.
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        std::string formula;
        long double x;
        long double y;
        FormulaFault fault;
    };
    // The size cases sit one past each bound: kMaxLength-1 blanks plus "xy" is kMaxLength+1
    // characters. The 10 000 open brackets must report TooLong rather than TooDeep or Unbalanced,
    // so length is judged first.
    const Case cases[] = {
        {"", 1, 1, FormulaFault::Empty},
        {" \t ", 1, 1, FormulaFault::Empty},
        {"1.5", 1, 1, FormulaFault::DecimalPoint},
        {"x*1.000,5", 1, 1, FormulaFault::DecimalPoint},
        {".5*x", 1, 1, FormulaFault::DecimalPoint},
        {"(x", 1, 1, FormulaFault::Unbalanced},
        {"x)", 1, 1, FormulaFault::Unbalanced},
        {"((x+y)", 1, 1, FormulaFault::Unbalanced},
        {"z", 1, 1, FormulaFault::BadCharacter},
        {"X+y", 1, 1, FormulaFault::BadCharacter},
        {"x^2", 1, 1, FormulaFault::BadCharacter},
        {"sqrt(x)", 1, 1, FormulaFault::BadCharacter},
        {"x=y", 1, 1, FormulaFault::BadCharacter},
        {"x\n+y", 1, 1, FormulaFault::BadCharacter},
        {"x\xC3\xA9", 1, 1, FormulaFault::BadCharacter},
        {std::string("x\0y", 3), 1, 1, FormulaFault::BadCharacter},
        {"1,2,3*x", 1, 1, FormulaFault::BadNumber},
        {"1e*x", 1, 1, FormulaFault::BadNumber},
        {",", 1, 1, FormulaFault::BadNumber},
        {"x**y", 1, 1, FormulaFault::MissingValue},
        {"x+", 1, 1, FormulaFault::MissingValue},
        {"*x", 1, 1, FormulaFault::MissingValue},
        {"()", 1, 1, FormulaFault::MissingValue},
        {"-", 1, 1, FormulaFault::MissingValue},
        {"x y", 1, 1, FormulaFault::MissingOperator},
        {"2x", 1, 1, FormulaFault::MissingOperator},
        {"x(y)", 1, 1, FormulaFault::MissingOperator},
        {"(x y)", 1, 1, FormulaFault::MissingOperator},
        {"1/0", 1, 1, FormulaFault::DivisionByZero},
        {"x/y", 0, 0, FormulaFault::DivisionByZero},
        {"x/(y-y)", 5, 3, FormulaFault::DivisionByZero},
        {"1e5000", 1, 1, FormulaFault::NotFinite},
        // An overflow along the way fails even when the end is finite.
        {"x/(1E4000*1E4000)", 1, 1, FormulaFault::NotFinite},
        {"x+y", nan, 1, FormulaFault::NotFinite},
        {"x*0", inf, 1, FormulaFault::NotFinite},
        {"x*y", 1e14L, 10, FormulaFault::TooLarge},
        {"-1000000000000000", 1, 1, FormulaFault::TooLarge},
        // Below 10^15, but its 15 digits round up to it.
        {"999999999999999,5", 1, 1, FormulaFault::TooLarge},
        {std::string(Formula::kMaxLength - 1, ' ') + "xy", 1, 1, FormulaFault::TooLong},
        {std::string(Formula::kMaxNesting + 1, '(') + "x" + std::string(Formula::kMaxNesting + 1, ')'), 1, 1,
         FormulaFault::TooDeep},
        {std::string(Formula::kMaxNesting + 1, '-') + "x", 1, 1, FormulaFault::TooDeep},
        {std::string(10000, '('), 1, 1, FormulaFault::TooLong},
    };
    for (const Case& c : cases) {
        const FormulaResult r = evaluateFormula(c.formula, c.x, c.y);
        EXPECT_EQ(r.fault, c.fault) << c.formula;
        EXPECT_EQ(r.reason, formulaFaultReason(c.fault)) << c.formula;
        // A refused result keeps no partial text or value from the steps before the fault.
        EXPECT_TRUE(r.text.empty()) << c.formula;
        EXPECT_EQ(r.value, 0) << c.formula;
    }
}

TEST(Formula, TheBoundsThemselvesAreAccepted)
{
    const int n = Formula::kMaxNesting;
    const std::string brackets = std::string(n, '(') + "x" + std::string(n, ')');
    const std::string signs = std::string(n, '-') + "x";
    // kMaxLength-3 blanks plus the three characters "x+y" is exactly kMaxLength, the longest text
    // that must still parse.
    const std::string longest = std::string(Formula::kMaxLength - 3, ' ') + "x+y";
    for (const std::string& f : {brackets, signs, longest})
        EXPECT_TRUE(Formula(f).ok()) << f << ": " << Formula(f).reason();
    // The test expects n minus signs to leave 7 positive, which holds only while kMaxNesting is
    // even.
    EXPECT_EQ(Formula(signs).evaluate(7, 0).text, "7");
}

TEST(Formula, ReasonsArePortugueseAndHoldNoDigit)
{
    // The loop walks the enum by integer from Empty to TooLarge, so it relies on those faults
    // being contiguous; a fault placed after TooLarge would escape these checks.
    for (int f = static_cast<int>(FormulaFault::Empty); f <= static_cast<int>(FormulaFault::TooLarge); ++f) {
        const std::string reason = formulaFaultReason(static_cast<FormulaFault>(f));
        EXPECT_FALSE(reason.empty()) << f;
        EXPECT_FALSE(cck(reason)) << reason;  // read as number text it stays 0,00
        EXPECT_EQ(RP(reason), 0) << reason;
    }
    EXPECT_EQ(formulaFaultReason(FormulaFault::DivisionByZero), "A fórmula divide por zero.");
    // None maps to the empty string, the same empty reason a successful result carries.
    EXPECT_EQ(formulaFaultReason(FormulaFault::None), "");
}

TEST(Formula, ParsedOnceEvaluatedForEveryMonth)
{
    const Formula f("x*(y/100)");
    ASSERT_TRUE(f.ok());
    // One parsed Formula is reused with new x and y each time, as a rubric does month by month.
    EXPECT_EQ(f.evaluate(2000, 10).text, "200");
    EXPECT_EQ(f.evaluate(3000, 5).text, "150");
    // A y of 0 gives 0 for any x: 1234,56 * (0/100).
    EXPECT_EQ(f.evaluate(1234.56L, 0).text, "0");
    // text() must agree with evaluate().text for the same inputs.
    EXPECT_EQ(f.text(2000, 10), "200");

    // A division that fails in one month computes in the next.
    const Formula d("x/y");
    // The fault belongs to that evaluation only; the object holds no error state, so the next
    // month with y = 4 gives 0,25.
    EXPECT_EQ(d.evaluate(1, 0).fault, FormulaFault::DivisionByZero);
    EXPECT_EQ(d.evaluate(1, 4).text, "0,25");

    // A formula that does not parse reports its fault on every evaluation.
    const Formula bad("x*1.5");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.fault(), FormulaFault::DecimalPoint);
    // A parse fault is returned for every x and y, with the same reason the object reports.
    EXPECT_EQ(bad.evaluate(1, 1).fault, FormulaFault::DecimalPoint);
    EXPECT_EQ(bad.evaluate(2, 2).reason, bad.reason());
}

TEST(Formula, ThrowingFormGivesTheReason)
{
    try {
        Formula("x/y").text(2000, 0);
        // Reached only if text() returned instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const ComputeError& e) {
        EXPECT_EQ(std::string(e.what()), formulaFaultReason(FormulaFault::DivisionByZero));
    }
    // A formula that failed to parse also throws from text(), not only one that fails while
    // computing.
    EXPECT_THROW(Formula("(x").text(1, 1), ComputeError);
}
