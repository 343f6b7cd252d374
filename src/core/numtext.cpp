#include "core/numtext.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <utility>

#include "core/errors.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace core {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                  1e16L, 1e17L, 1e18L, 1e19L};

// strtold in the "C" locale, whatever locale the GUI library set.
long double strtoldC(const char* s, char** end)
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(s, end, c);
}

// Converts "[-]digits[,digits]" already checked to be well formed. Up to 19
// digits the value is an exact integer divided by an exact power of ten,
// which one correctly rounded division gives; longer texts go to strtold.
long double convertChecked(std::string_view kept)
{
    bool neg = false;
    std::size_t i = 0;
    if (i < kept.size() && kept[i] == '-') {
        neg = true;
        ++i;
    }
    std::uint64_t n = 0;
    int digits = 0, decimals = 0;
    bool afterComma = false;
    for (; i < kept.size(); ++i) {
        const char c = kept[i];
        if (c == ',') {
            afterComma = true;
            continue;
        }
        if (digits == 0 && c == '0') {
            if (afterComma) ++decimals;
            continue;
        }
        if (++digits > 19) break;
        n = n * 10 + static_cast<unsigned>(c - '0');
        if (afterComma) ++decimals;
    }
    if (digits <= 19 && decimals <= 19) {
        long double v = static_cast<long double>(n) / kPow10[decimals];
        return neg ? -v : v;
    }
    std::string c(kept);
    for (char& ch : c)
        if (ch == ',') ch = '.';
    return strtoldC(c.c_str(), nullptr);
}

// Pattern of the format routine.
struct Pattern {
    bool thousands = false;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
};

Pattern parsePattern(std::string_view p)
{
    Pattern r;
    const auto dot = p.find('.');
    const std::string_view intPart = p.substr(0, dot);
    for (char c : intPart) {
        if (c == ',') r.thousands = true;
        if (c == '0') ++r.minInt;
    }
    if (dot != std::string_view::npos) {
        for (char c : p.substr(dot + 1)) {
            if (c == '0') {
                ++r.minDec;
                ++r.maxDec;
            } else if (c == '#') {
                ++r.maxDec;
            }
        }
    }
    return r;
}

// The slow, plainly exact way: the value's 18 significant digits as the C
// library prints them (the exact binary value rounded half to even), then
// rounded half away from zero at dec decimals. Digits of that integer.
std::string scaledDigitsPrinted(long double x, int dec)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", x);
    std::string digits;
    digits.reserve(18);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits.push_back(*p);
    const int exp10 = std::atoi(p + 1);
    // digits = d1 d2 ... d18, value = 0.d1d2... * 10^(exp10 + 1)
    const int keep = exp10 + 1 + dec;  // digits that stay in front of the cut
    if (keep < 0) return "0";
    std::string n;
    if (keep >= static_cast<int>(digits.size())) {
        n = digits + std::string(keep - digits.size(), '0');
    } else {
        n = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = static_cast<int>(n.size()) - 1;
            while (i >= 0 && n[i] == '9') n[i--] = '0';
            if (i < 0)
                n.insert(n.begin(), '1');
            else
                ++n[i];
        }
        if (n.empty()) n = "0";
    }
    const auto nz = n.find_first_not_of('0');
    return nz == std::string::npos ? "0" : n.substr(nz);
}

constexpr std::uint64_t kPow5[] = {
    1ull,
    5ull,
    25ull,
    125ull,
    625ull,
    3125ull,
    15625ull,
    78125ull,
    390625ull,
    1953125ull,
    9765625ull,
    48828125ull,
    244140625ull,
    1220703125ull,
    6103515625ull,
    30517578125ull,
    152587890625ull,
    762939453125ull,
    3814697265625ull,
    19073486328125ull,
    95367431640625ull,
    476837158203125ull,
    2384185791015625ull,
    11920928955078125ull,
    59604644775390625ull,
    298023223876953125ull,
    1490116119384765625ull,
    7450580596923828125ull,  // 5^27, the last below 2^64
};

constexpr std::uint64_t kPow10Int[] = {1ull,
                                       10ull,
                                       100ull,
                                       1000ull,
                                       10000ull,
                                       100000ull,
                                       1000000ull,
                                       10000000ull,
                                       100000000ull,
                                       1000000000ull,
                                       10000000000ull,
                                       100000000000ull,
                                       1000000000000ull,
                                       10000000000000ull,
                                       100000000000000ull,
                                       1000000000000000ull,
                                       10000000000000000ull,
                                       100000000000000000ull,
                                       1000000000000000000ull,
                                       10000000000000000000ull};

// floor(b * log10(2)) in integer arithmetic (a floating floor switches the
// x87 rounding mode, which costs more than everything else here), checked
// over the range where it is used.
constexpr int kLog10Range = 300;
constexpr int floorLog10Pow2(int b) { return (b * 78913) >> 18; }
constexpr bool floorLog10Pow2Holds()
{
    for (int b = -kLog10Range; b <= kLog10Range; ++b) {
        const long double exact = b * 0.30102999566398119521373889472449302676818988146211L;
        const int f = floorLog10Pow2(b);
        if (!(f <= exact && exact < f + 1)) return false;
    }
    return true;
}
static_assert(floorLog10Pow2Holds());

// The same result as scaledDigitsPrinted, in exact integer arithmetic, for
// every value below 10^18: the integer `result` followed by `zeros` zeros.
// x = m * 2^q with a 64-bit m and E = floor(log10(x)); then
// x * 10^(17 - E) = m * 5^(17 - E) * 2^(q + 17 - E) is exact in 128 bits
// (5^27 < 2^64), and its integer part with the remainder gives the 18
// significant digits and whether they sit on a tie. False for values the
// route does not cover (10^18 and above, or more than nine decimals of a
// tiny value), which take the plain route.
bool scaledDigitsExact(long double x, int dec, std::uint64_t& result, int& zeros)
{
    struct {
        std::uint64_t mant;
        std::uint16_t signExp;
    } bits{};
    static_assert(sizeof(long double) >= 10);
    std::memcpy(&bits, &x, 10);
    const int biased = bits.signExp & 0x7FFF;
    if (bits.mant == 0 || biased == 0x7FFF) return false;
    const int q0 = (biased == 0 ? 1 : biased) - 16383 - 63;  // x = mant * 2^q0
    const int topBit = 63 - __builtin_clzll(bits.mant);
    // E = floor(log10(x)) is this guess or the next.
    const int b = q0 + topBit;  // x in [2^b, 2^(b+1))
    if (b < -kLog10Range && dec < 88) {
        result = 0;  // below 10^-90: far below any decimal shown
        return true;
    }
    if (b < -kLog10Range || b > kLog10Range) return false;
    int e = floorLog10Pow2(b);
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int n5 = 17 - e;
        const int t = n5 - dec;  // decimals of the 18-digit value below the cut
        // From 19 decimals below the cut the value is below a tenth of the
        // last decimal shown (the guess may still be one too low, so 20).
        if (t > 19) {
            result = 0;
            return true;
        }
        if (n5 < 0 || n5 > 27) return false;
        const unsigned __int128 p = static_cast<unsigned __int128>(bits.mant) * kPow5[n5];
        const int q = q0 + n5;
        unsigned __int128 whole, rem = 0, half = 0;
        if (q >= 0) {
            if (q >= 64) return false;
            whole = p << q;
        } else {
            const int r = -q;
            if (r >= 127) return false;
            whole = p >> r;
            rem = p & ((static_cast<unsigned __int128>(1) << r) - 1);
            half = static_cast<unsigned __int128>(1) << (r - 1);
        }
        if (whole >= kPow10Int[18]) continue;  // the guess was one too low
        if (whole < kPow10Int[17]) return false;
        if (t >= 19) {
            result = 0;
            return true;
        }
        // 18 significant digits, half to even on the exact value.
        std::uint64_t n18 = static_cast<std::uint64_t>(whole);
        if (rem > half || (rem == half && half != 0 && (n18 & 1))) ++n18;
        zeros = t < 0 ? -t : 0;  // the pattern shows decimals past the 18th digit
        if (t <= 0)
            result = n18;
        else
            result = (n18 + 5 * kPow10Int[t - 1]) / kPow10Int[t];  // half away from zero
        return true;
    }
    return false;
}

// Digits of the integer round(x * 10^dec) for x >= 0, where x is first taken
// to 18 significant digits and then rounded half away from zero.
std::string scaledDigits(long double x, int dec, bool printedOnly)
{
    if (x == 0) return "0";
    std::uint64_t n = 0;
    int zeros = 0;
    if (!printedOnly && scaledDigitsExact(x, dec, n, zeros)) {
        std::string digits = std::to_string(n);
        if (n != 0) digits.append(static_cast<std::size_t>(zeros), '0');
        return digits;
    }
    return scaledDigitsPrinted(x, dec);
}

std::string formatWith(const Pattern& pat, long double value, bool printedOnly = false)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const bool neg = std::signbit(value);
    std::string n = scaledDigits(neg ? -value : value, pat.maxDec, printedOnly);
    const bool zero = n == "0";
    if (static_cast<int>(n.size()) <= pat.maxDec) n.insert(0, pat.maxDec + 1 - n.size(), '0');
    const std::string_view all = n;
    std::string_view intDigits = all.substr(0, all.size() - pat.maxDec);
    std::string_view decDigits = all.substr(all.size() - pat.maxDec);
    while (static_cast<int>(decDigits.size()) > pat.minDec && decDigits.back() == '0') decDigits.remove_suffix(1);
    while (!intDigits.empty() && intDigits.front() == '0') intDigits.remove_prefix(1);
    const std::size_t pad =
        static_cast<int>(intDigits.size()) < pat.minInt ? pat.minInt - intDigits.size() : 0;

    std::string out;
    const std::size_t len = pad + intDigits.size();
    out.reserve(len + len / 3 + decDigits.size() + 2);
    if (neg && !zero) out.push_back('-');
    for (std::size_t i = 0; i < len; ++i) {
        if (pat.thousands && i > 0 && (len - i) % 3 == 0) out.push_back('.');
        out.push_back(i < pad ? '0' : intDigits[i - pad]);
    }
    if (!decDigits.empty()) {
        out.push_back(',');
        out += decDigits;
    }
    return out;
}

const Pattern kMoney = parsePattern("#,##0.00");
const Pattern kFactor = parsePattern("##0.000000000");
const Pattern kRate5 = parsePattern("##0.00000");

// Rounded ties-to-even or cut toward zero, whichever is larger, at dec
// decimals: positive values round, negative values are cut.
long double roundOrCut(long double v, long double scale)
{
    // rintl rounds as nearbyintl does in the default rounding mode, without
    // saving and restoring the floating-point environment.
    const long double rounded = rintl(v * scale) / scale;
    const long double cut = truncl(v * scale) / scale;
    return rounded > cut ? rounded : cut;
}

}  // namespace

long double RP(std::string_view Texto)
{
    // Keep digits, commas and minus signs; after the first comma at most nine
    // more characters, later commas dropped (the character right after the
    // first comma is kept whatever it is).
    char kept[64];
    std::size_t len = 0;
    std::string longKept;  // only for absurdly long texts
    bool comma = false, digit = false;
    int k = 0;
    auto push = [&](char c) {
        if (len < sizeof kept)
            kept[len++] = c;
        else
            longKept.push_back(c);
    };
    for (char c : Texto) {
        if (!(isDigit(c) || c == ',' || c == '-')) continue;
        if (comma) {
            ++k;
            if (k > 9) continue;
            if (k >= 2 && c == ',') continue;
        } else if (c == ',') {
            comma = true;
        }
        if (isDigit(c)) digit = true;
        push(c);
    }
    if (!digit) return 0.0L;
    std::string_view text;
    std::string all;
    if (longKept.empty()) {
        text = std::string_view(kept, len);
    } else {
        all.assign(kept, len);
        all += longKept;
        text = all;
    }
    // Well formed: optional leading "-", digits, at most one comma.
    int commas = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '-' && i != 0) || (c == ',' && ++commas > 1))
            throw ConvertError(invalidFloatMessage(std::string(text)));
    }
    // Thousands of digits go past the largest extended value: the platform's
    // conversion fails on them rather than give an infinity.
    const long double v = convertChecked(text);
    if (std::isinf(v)) throw ConvertError(invalidFloatMessage(std::string(text)));
    return v;
}

std::string ft(std::string_view st_r_i, long double vl)
{
    if (st_r_i == "i") return formatWith(kFactor, roundOrCut(vl, 1e9L));
    if (st_r_i == "5") return formatWith(kRate5, roundOrCut(vl, 1e5L));
    return formatWith(kMoney, vl);
}

namespace {

// The patterns the system writes with, parsed once.
const Pattern& patternOf(std::string_view pattern, Pattern& scratch)
{
    static const Pattern kVariable = parsePattern("#,##0.00####");
    if (pattern == "#,##0.00") return kMoney;
    if (pattern == "##0.000000000") return kFactor;
    if (pattern == "#,##0.00####") return kVariable;
    scratch = parsePattern(pattern);
    return scratch;
}

}  // namespace

std::string formatFloat(std::string_view pattern, long double value)
{
    Pattern scratch;
    return formatWith(patternOf(pattern, scratch), value);
}

std::string ftReference(std::string_view st_r_i, long double vl)
{
    if (st_r_i == "i") return formatWith(kFactor, roundOrCut(vl, 1e9L), true);
    if (st_r_i == "5") return formatWith(kRate5, roundOrCut(vl, 1e5L), true);
    return formatWith(kMoney, vl, true);
}

std::string formatFloatReference(std::string_view pattern, long double value)
{
    return formatWith(parsePattern(pattern), value, true);
}

bool cck(std::string_view Texto)
{
    for (char c : Texto)
        if (isDigit(c)) return true;
    return false;
}

bool checkinteiro2(std::string_view Texto) { return cck(Texto); }

bool TryStrToFloat(std::string_view text, long double& value)
{
    const std::string t = trim(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == ',') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;
    std::string c = t;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    value = strtoldC(c.c_str(), nullptr);
    return true;
}

long double StrToFloat(std::string_view text)
{
    long double v = 0;
    if (!TryStrToFloat(text, v)) throw ConvertError(invalidFloatMessage(std::string(text)));
    return v;
}

bool TryStrToInt(std::string_view text, int& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
    if (i == text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return false;
        v = v * 10 + (text[i] - '0');
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view text)
{
    int v = 0;
    if (!TryStrToInt(text, v)) throw ConvertError(invalidIntegerMessage(std::string(text)));
    return v;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string formatafloat(std::string_view formatx, std::string_view text)
{
    if (text.empty()) text = "0,00";
    const std::string digits = RemoveCharDta(text);
    if (digits.empty()) throw ConvertError(invalidFloatMessage(""));
    // The cents pass through a 64-bit double, as the edit always did.
    const double cents = static_cast<double>(strtoldC(digits.c_str(), nullptr));
    const double amount = cents / 100.0;
    return formatFloat(formatx, amount);
}

void MoneyEdit::setCaret(int pos)
{
    const int n = static_cast<int>(charCount(text_));
    caret_ = pos < 0 ? 0 : pos > n ? n : pos;
}

namespace {

// What a money edit holds: the values of its kind, whatever narrower range
// the field has; that range is the page check's, which names the field.
TypedField guardado(TypedField f)
{
    f.ceiling = 0;
    f.positive = false;
    f.required = false;
    return f;
}

}  // namespace

void MoneyEdit::setText(std::string text)
{
    allSelected_ = false;
    if (text == text_) return;
    // A paste is read as the edit reads its digits only when it is number
    // text: letters, a sign or a second comma are refused, not read as cents.
    if (isBlank(text))
        text = "0,00";
    else
        check(guardado(field), text);
    text_ = std::move(text);
    caret_ = std::min<int>(caret_, static_cast<int>(charCount(text_)));
    changed();
}

void MoneyEdit::changed()
{
    // Rewriting the text runs this again; the formatted text is a fixed point.
    setText(formatafloat("#,##0.00", text_));
    caret_ = static_cast<int>(charCount(text_));
}

void MoneyEdit::paste(std::string_view text)
{
    allSelected_ = false;
    // A cell copied from a spreadsheet ends its line.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
        text.remove_suffix(1);
    if (isBlank(text)) return;
    TypedField f = guardado(field);
    f.negative = false;  // the edit holds digits only
    setText(formatFloat("#,##0.00", readNumber(f, text)));
}

bool MoneyEdit::keyPress(char32_t key)
{
    // The key the selection was waiting for replaces it; a key taken that
    // is not one ends it. A key refused leaves the value and the selection
    // as they were: the digits typed next are still the whole new value.
    const bool substitui = allSelected_;
    const bool digit = key >= U'0' && key <= U'9';
    if (!digit && key != kBackspace && key != kTab) return false;
    caret_ = static_cast<int>(charCount(text_));
    if (digit) {
        const std::string novo = (substitui ? std::string() : text_) + static_cast<char>(key);
        // A digit that would pass what the kind can hold is not taken.
        if (!refusal(guardado(field), formatafloat("#,##0.00", novo)).empty()) return false;
        allSelected_ = false;
        setText(novo);
    } else if (key == kBackspace && substitui) {
        setText("0,00");
    } else if (key == kTab) {
        allSelected_ = false;
    } else if (key == kBackspace && !text_.empty()) {
        // The text of a money edit is ASCII: digits, points and a comma.
        setText(text_.substr(0, text_.size() - 1));
    }
    caret_ = static_cast<int>(charCount(text_));
    return true;
}

void MoneyEdit::keyDownDelete()
{
    if (std::exchange(allSelected_, false)) {
        setText("0,00");
        return;
    }
    if (caret_ < static_cast<int>(text_.size())) {
        std::string t = text_;
        t.erase(static_cast<std::size_t>(caret_), 1);
        setText(std::move(t));
    }
    keyPress(kBackspace);
}

}  // namespace core
