#pragma once
// Rubric formulas: the arithmetic a free rubric applies to a month's salary x
// and the value typed for the month y ("x*(y/100)", "x+y", "x-y", "x/y",
// "x*y").
//
// Policy, in one place:
// - Grammar, and nothing more: expr := term {("+"|"-") term};
//   term := factor {("*"|"/") factor};
//   factor := ("+"|"-") factor | number | "x" | "y" | "(" expr ")".
//   Blanks (space, tab) between tokens are skipped. No functions, no other
//   operators, no other names; nothing in the text is ever run.
// - A number is read by TryStrToFloat: digits with a decimal comma and an
//   optional exponent ("1,5", "2E3"). A decimal point ("1.5") is refused, so a
//   formula never means something else than it reads in Portuguese.
// - Values are long double throughout. x and y are bound as values at each
//   evaluation, never pasted into the text (a y of -150 must not make
//   "x--150").
// - Bounds: at most kMaxLength characters and kMaxNesting brackets or signs
//   nested, so any text, however long or odd, costs little to refuse.
// - Failure is a value, not an exception: every fault carries a Portuguese
//   reason for the caller to put beside the item and month. No reason holds
//   a digit, so a reason read as number text can never pass for an amount.
//   Faults: empty or too long a text, too deep a nesting, a character
//   outside the grammar, a decimal point, a badly written number, brackets
//   that do not pair, a missing value or operator, a division by zero, a
//   value that is not finite (at any step), a result of 10^15 or more.
// - Result text: the value taken to 18 significant digits, then rounded half
//   away from zero to 15 significant digits; decimal comma, no thousands
//   point, no exponent, trailing zeros dropped, "-0" written "0". The caller
//   reads it with RP and writes it with ft("r", ...), as every computed cell.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class FormulaFault : std::uint8_t {
    None,
    Empty,
    TooLong,
    TooDeep,
    BadCharacter,
    DecimalPoint,
    BadNumber,
    Unbalanced,
    MissingValue,
    MissingOperator,
    DivisionByZero,
    NotFinite,
    TooLarge,
};

// The Portuguese reason of a fault ("" for None).
std::string formulaFaultReason(FormulaFault fault);

struct FormulaResult {
    long double value = 0;  // the result; 0 on a fault
    std::string text;       // the result text; empty on a fault
    FormulaFault fault = FormulaFault::None;
    std::string reason;  // why it failed; empty when it computed
    bool ok() const { return fault == FormulaFault::None; }
};

// A formula parsed once, evaluated for as many x and y as needed.
class Formula {
public:
    static constexpr std::size_t kMaxLength = 256;
    static constexpr int kMaxNesting = 32;

    // Parses the text. A text that does not parse gives a formula whose every
    // evaluation reports that fault.
    explicit Formula(std::string_view text);

    bool ok() const { return fault_ == FormulaFault::None; }
    FormulaFault fault() const { return fault_; }
    std::string reason() const { return formulaFaultReason(fault_); }

    // The value and its text, or the fault with its reason.
    FormulaResult evaluate(long double x, long double y) const;
    // The result text; throws ComputeError with the reason on a fault.
    std::string text(long double x, long double y) const;

private:
    enum class Op : std::uint8_t { Number, X, Y, Negate, Add, Subtract, Multiply, Divide };
    struct Step {
        Op op;
        long double number;  // for Number
    };
    friend class FormulaParser;

    std::vector<Step> steps_;  // postfix order
    FormulaFault fault_ = FormulaFault::None;
};

// Parses and evaluates once.
FormulaResult evaluateFormula(std::string_view text, long double x, long double y);

}  // namespace core
