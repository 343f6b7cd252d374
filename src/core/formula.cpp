#include "core/formula.h"

#include <cmath>

#include "core/errors.h"
#include "core/numtext.h"

namespace core {

namespace {

// An operand takes at least one character and two operands are at least one
// operator apart, so no text within the length bound stacks more values.
constexpr std::size_t kMaxStack = Formula::kMaxLength / 2 + 1;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

enum class Tok : std::uint8_t { Number, X, Y, Plus, Minus, Star, Slash, Open, Close, End };

struct Token {
    Tok kind;
    long double number = 0;
};

// Splits the text into tokens, or names the first character or number that
// has no place in a formula.
FormulaFault tokenize(std::string_view s, std::vector<Token>& out)
{
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (isDigit(c) || c == ',' || c == '.') {
            // Digits, commas and points, then an exponent: the whole number is
            // taken first so that "1.5" is refused as a decimal point rather
            // than read as "1" followed by something else.
            const std::size_t start = i;
            bool point = false;
            while (i < s.size() && (isDigit(s[i]) || s[i] == ',' || s[i] == '.')) point |= s[i++] == '.';
            if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
                ++i;
                if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
                while (i < s.size() && isDigit(s[i])) ++i;
            }
            if (point) return FormulaFault::DecimalPoint;
            long double v = 0;
            if (!TryStrToFloat(s.substr(start, i - start), v)) return FormulaFault::BadNumber;
            if (!std::isfinite(v)) return FormulaFault::NotFinite;
            out.push_back({Tok::Number, v});
            continue;
        }
        Tok kind;
        switch (c) {
        case 'x': kind = Tok::X; break;
        case 'y': kind = Tok::Y; break;
        case '+': kind = Tok::Plus; break;
        case '-': kind = Tok::Minus; break;
        case '*': kind = Tok::Star; break;
        case '/': kind = Tok::Slash; break;
        case '(': kind = Tok::Open; break;
        case ')': kind = Tok::Close; break;
        default: return FormulaFault::BadCharacter;
        }
        out.push_back({kind});
        ++i;
    }
    out.push_back({Tok::End});
    return FormulaFault::None;
}

}  // namespace

// Recursive descent over the tokens, writing the postfix program as it goes.
// The first fault stops it.
class FormulaParser {
public:
    FormulaParser(const std::vector<Token>& tokens, std::vector<Formula::Step>& out) : t_(tokens), out_(out) {}

    FormulaFault parse()
    {
        expr();
        if (fault_ != FormulaFault::None) return fault_;
        switch (t_[pos_].kind) {
        case Tok::End: return FormulaFault::None;
        case Tok::Close: return FormulaFault::Unbalanced;
        default: return FormulaFault::MissingOperator;  // a value right after a value
        }
    }

private:
    using Op = Formula::Op;

    bool failed() const { return fault_ != FormulaFault::None; }
    Tok peek() const { return t_[pos_].kind; }
    void fail(FormulaFault f)
    {
        if (!failed()) fault_ = f;
    }
    void emit(Op op, long double number = 0)
    {
        // The length bound already keeps the stack within kMaxStack; held
        // here as well, since evaluation relies on it.
        if (op == Op::Number || op == Op::X || op == Op::Y) {
            if (++height_ > kMaxStack) fail(FormulaFault::TooLong);
        } else if (op != Op::Negate) {
            --height_;
        }
        out_.push_back({op, number});
    }

    void expr()
    {
        term();
        while (!failed() && (peek() == Tok::Plus || peek() == Tok::Minus)) {
            const Op op = peek() == Tok::Plus ? Op::Add : Op::Subtract;
            ++pos_;
            term();
            emit(op);
        }
    }

    void term()
    {
        factor();
        while (!failed() && (peek() == Tok::Star || peek() == Tok::Slash)) {
            const Op op = peek() == Tok::Star ? Op::Multiply : Op::Divide;
            ++pos_;
            factor();
            emit(op);
        }
    }

    void factor()
    {
        const Token& tok = t_[pos_];
        switch (tok.kind) {
        case Tok::Number:
            ++pos_;
            emit(Op::Number, tok.number);
            return;
        case Tok::X:
        case Tok::Y:
            ++pos_;
            emit(tok.kind == Tok::X ? Op::X : Op::Y);
            return;
        case Tok::Plus:
        case Tok::Minus:
        case Tok::Open:
            break;
        default:  // an operator, a closing bracket or the end where a value belongs
            fail(FormulaFault::MissingValue);
            return;
        }
        if (++depth_ > Formula::kMaxNesting) {
            fail(FormulaFault::TooDeep);
            return;
        }
        ++pos_;
        if (tok.kind == Tok::Open) {
            expr();
            if (!failed()) {
                if (peek() == Tok::Close)
                    ++pos_;
                else
                    fail(peek() == Tok::End ? FormulaFault::Unbalanced : FormulaFault::MissingOperator);
            }
        } else {
            factor();
            if (tok.kind == Tok::Minus) emit(Op::Negate);
        }
        --depth_;
    }

    const std::vector<Token>& t_;
    std::vector<Formula::Step>& out_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::size_t height_ = 0;
    FormulaFault fault_ = FormulaFault::None;
};

std::string formulaFaultReason(FormulaFault fault)
{
    switch (fault) {
    case FormulaFault::None: return "";
    case FormulaFault::Empty: return "A fórmula está vazia.";
    case FormulaFault::TooLong: return "A fórmula é longa demais.";
    case FormulaFault::TooDeep: return "A fórmula tem parênteses ou sinais encaixados demais.";
    case FormulaFault::BadCharacter: return "A fórmula tem um caractere que não é aceito.";
    case FormulaFault::DecimalPoint: return "A fórmula tem um número com ponto decimal; use a vírgula.";
    case FormulaFault::BadNumber: return "A fórmula tem um número mal escrito.";
    case FormulaFault::Unbalanced: return "Os parênteses da fórmula não se fecham.";
    case FormulaFault::MissingValue: return "Falta um valor na fórmula.";
    case FormulaFault::MissingOperator: return "Falta uma operação entre dois valores da fórmula.";
    case FormulaFault::DivisionByZero: return "A fórmula divide por zero.";
    case FormulaFault::NotFinite: return "A fórmula chega a um valor que não é finito.";
    case FormulaFault::TooLarge: return "O resultado da fórmula é grande demais.";
    }
    return "A fórmula não pôde ser calculada.";
}

namespace {

FormulaResult failure(FormulaFault f)
{
    FormulaResult r;
    r.fault = f;
    r.reason = formulaFaultReason(f);
    return r;
}

// 15 significant digits of the value's 18-digit expansion, through the
// system's number writer with as many optional decimals as the digits left
// after the integer part. A guess of the magnitude that is one off near a
// power of ten only changes digits that are zeros there.
std::string resultText(long double v)
{
    if (v == 0) return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const int decimals = magnitude < 14 ? 14 - magnitude : 0;
    std::string pattern = "0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(decimals), '#');
    }
    return formatFloat(pattern, v);
}

}  // namespace

Formula::Formula(std::string_view text)
{
    if (text.size() > kMaxLength) {
        fault_ = FormulaFault::TooLong;
        return;
    }
    std::vector<Token> tokens;
    tokens.reserve(text.size() + 1);
    fault_ = tokenize(text, tokens);
    if (fault_ == FormulaFault::None && tokens.size() == 1) fault_ = FormulaFault::Empty;
    if (fault_ == FormulaFault::None) fault_ = FormulaParser(tokens, steps_).parse();
    if (fault_ != FormulaFault::None) steps_.clear();
}

FormulaResult Formula::evaluate(long double x, long double y) const
{
    if (!ok()) return failure(fault_);
    long double stack[kMaxStack];
    std::size_t n = 0;
    for (const Step& s : steps_) {
        long double v;
        switch (s.op) {
        case Op::Number: stack[n++] = s.number; continue;
        case Op::X: v = x; break;
        case Op::Y: v = y; break;
        case Op::Negate: v = -stack[--n]; break;
        default: {
            const long double b = stack[--n];
            const long double a = stack[--n];
            switch (s.op) {
            case Op::Add: v = a + b; break;
            case Op::Subtract: v = a - b; break;
            case Op::Multiply: v = a * b; break;
            default:
                // Floating point gives an infinity here without a word.
                if (b == 0) return failure(FormulaFault::DivisionByZero);
                v = a / b;
                break;
            }
        }
        }
        if (!std::isfinite(v)) return failure(FormulaFault::NotFinite);
        stack[n++] = v;
    }
    FormulaResult r;
    r.value = stack[0];
    if (std::fabs(r.value) >= 1e15L) return failure(FormulaFault::TooLarge);
    r.text = resultText(r.value);
    // Just below 10^15 the rounding to 15 digits can still carry into a
    // sixteenth.
    if (r.text.find(',') == std::string::npos && r.text.size() - (r.text[0] == '-') > 15)
        return failure(FormulaFault::TooLarge);
    return r;
}

std::string Formula::text(long double x, long double y) const
{
    FormulaResult r = evaluate(x, y);
    if (!r.ok()) throw ComputeError(r.reason);
    return std::move(r.text);
}

FormulaResult evaluateFormula(std::string_view text, long double x, long double y)
{
    return Formula(text).evaluate(x, y);
}

}  // namespace core
