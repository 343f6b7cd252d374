// The number writer decides most values in integer arithmetic; the plain
// route through the C library's 18 digits is the reference it must match on
// every value, above all those next to a rounding tie.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/numtext.h"

using namespace core;

namespace {

// Values next to ties: the long double nearest a decimal tie and its
// neighbours a few ulps away on both sides.
void addAround(std::vector<long double>& out, long double v)
{
    long double up = v, down = v;
    out.push_back(v);
    for (int k = 0; k < 3; ++k) {
        up = std::nextafter(up, HUGE_VALL);
        down = std::nextafter(down, -HUGE_VALL);
        out.push_back(up);
        out.push_back(down);
    }
}

std::vector<long double> tieAdjacentValues()
{
    std::vector<long double> v;
    // Hand-picked ties of two, five, six and nine decimals.
    for (long double x : {0.005L, 0.015L, 0.125L, 0.265L, 0.285L, 1.005L, 1.045L, 2.675L, 1234.565L,
                          1000000.125L, 123456789.125L, 99999999999.995L, 9999999999999.995L,
                          0.000005L, 1.000005L, 0.0000000005L, 1.0000000005L, 1.0000000015L,
                          0.1234565L, 12345.6789995L})
        addAround(v, x);
    // Decimal ties n.5 at 1 to 12 decimals, n of up to 15 digits, from a
    // fixed sequence so that a failure repeats.
    std::uint64_t s = 0x9E3779B97F4A7C15ull;
    auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    };
    for (int i = 0; i < 1500; ++i) {
        const int decimals = 1 + static_cast<int>(next() % 12);
        const std::uint64_t digits = next() % 1000000000000000ull;
        const long double tie = (static_cast<long double>(digits) * 10 + 5) / powl(10.0L, decimals + 1);
        addAround(v, tie);
    }
    // Exact ties on the eighteenth digit itself, where it is the last digit
    // shown (2, 5, 6 and 9 decimals): the first step rounds them half to even.
    for (int dec : {2, 5, 6, 9}) {
        const long double low = powl(10.0L, 17 - dec);
        for (int i = 0; i < 200; ++i) {
            const long double whole = low + static_cast<long double>(next() % static_cast<std::uint64_t>(8 * low));
            const long double odd = static_cast<long double>(2 * (next() % (1u << dec)) + 1);
            addAround(v, whole + ldexpl(odd, -(dec + 1)));
        }
    }
    // Exact binary values with long decimal expansions, huge and tiny
    // magnitudes (where the fast route hands over), and the 18-digit ties.
    for (int e = -80; e <= 80; ++e) {
        v.push_back(ldexpl(1.0L, e));
        v.push_back(ldexpl(0xFFFFFFFFFFFFFFFFull, e - 64));
    }
    for (long double x : {1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e25L, 1e-12L, 1e-19L, 1e-20L, 1e-30L,
                          999999999999999999.5L, 0.9999999999999999995L, 0.09999999999999999995L})
        addAround(v, x);
    return v;
}

}  // namespace

TEST(WriteNumberText, FastRouteMatchesThePlainRouteNextToTies)
{
    const std::vector<long double> values = tieAdjacentValues();
    const char* const patterns[] = {"#,##0.00", "##0.000000000", "##0.00000", "#,##0.00####", "000.00",
                                    "0.000000000"};
    int checked = 0;
    for (long double x : values) {
        for (long double v : {x, -x}) {
            for (const char* kind : {"r", "i", "5"}) {
                ASSERT_EQ(ft(kind, v), ftReference(kind, v)) << kind << " " << static_cast<double>(v);
                ++checked;
            }
            for (const char* p : patterns) {
                ASSERT_EQ(formatFloat(p, v), formatFloatReference(p, v)) << p << " " << static_cast<double>(v);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100000);
}
