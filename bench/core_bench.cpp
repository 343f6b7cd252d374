// Timings of the number text, the rubric formula and the grid file. Run: build/bench/core_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "core/formula.h"
#include "core/grid.h"
#include "core/gridfile.h"
#include "core/numtext.h"

namespace {

// Eight texts, read through i & 7, so the list must keep exactly eight entries.
const char* kTexts[] = {"1.234,56", "0,00", "R$ 98.765,43", "1,000000123", "-15,5", "123456789,12", "7", "0,005"};

void BM_RP(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::RP(kTexts[i++ & 7]));
    }
}
BENCHMARK(BM_RP);

void BM_ft_money(benchmark::State& state)
{
    long double values[8];
    // The parsed values are scaled by 1,0375 so most of them carry more than two decimals for the
    // money format to round.
    for (int k = 0; k < 8; ++k) values[k] = core::RP(kTexts[k]) * 1.0375L;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(core::ft("r", values[i++ & 7]));
}
BENCHMARK(BM_ft_money);

// Values on or a few ulps beside a rounding tie: the cases that once went
// through the C library's 18-digit printing.
const long double kTies[] = {0.125L, 1234.565L, 2.675L, 0.005L, -1.005L, 99999999999.995L, 1000000000000000.125L,
                             0.285L};

void BM_ft_money_ties(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(core::ft("r", kTies[i++ & 7]));
}
BENCHMARK(BM_ft_money_ties);

void BM_ft_money_tie_neighbours(benchmark::State& state)
{
    long double values[8];
    // Even entries move one step toward minus infinity and odd ones toward plus infinity, so each
    // lands just beside its tie.
    for (int k = 0; k < 8; ++k)
        values[k] = k % 2 ? std::nextafter(kTies[k], HUGE_VALL) : std::nextafter(kTies[k], -HUGE_VALL);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(core::ft("r", values[i++ & 7]));
}
BENCHMARK(BM_ft_money_tie_neighbours);

void BM_ft_factor_and_rate_ties(benchmark::State& state)
{
    const long double values[] = {1.0000000005L, -1.0000000015L, 123456789.0009765625L, 0.000005L,
                                  1.000005L,     -2.123455L,      0.0000000005L,          1e-12L};
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & 7;
        // Odd slots are formatted with "5" and even ones with "i", one format on each side of each
        // pair.
        benchmark::DoNotOptimize(core::ft(k & 1 ? "5" : "i", values[k]));
    }
}
BENCHMARK(BM_ft_factor_and_rate_ties);

void BM_formatFloat_pattern_ties(benchmark::State& state)
{
    std::size_t i = 0;
    // The ties are divided by 1000, so 1234,565 becomes 1,234565 and the optional decimals of the
    // pattern come into play.
    for (auto _ : state) benchmark::DoNotOptimize(core::formatFloat("#,##0.00####", kTies[i++ & 7] / 1000));
}
BENCHMARK(BM_formatFloat_pattern_ties);

// The plain route the fast one is checked against, for comparison.
void BM_ft_money_ties_reference(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(core::ftReference("r", kTies[i++ & 7]));
}
BENCHMARK(BM_ft_money_ties_reference);

void BM_ft_factor(benchmark::State& state)
{
    long double values[8];
    for (int k = 0; k < 8; ++k) values[k] = 1 + core::RP(kTexts[k]) / 1e6L;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(core::ft("i", values[i++ & 7]));
}
BENCHMARK(BM_ft_factor);

// A rubric formula over ninety years of months: parsed once, evaluated with
// each month's x and y, result text included. Argument: which of the five
// operations.
void BM_formula_1080_months(benchmark::State& state)
{
    // state.range(0), from 0 to 4 through DenseRange, picks the formula being timed and its label.
    static const char* const kFormulas[] = {"x*(y/100)", "x+y", "x-y", "x/y", "x*y"};
    const core::Formula f(kFormulas[state.range(0)]);
    long double x[1080], y[1080];
    for (int m = 0; m < 1080; ++m) {
        // x and y go through the money text and back, so they carry the two decimals of a typed
        // value. x runs from 1412 in steps of 7,31, and y stays between 1 and 36,52.
        x[m] = core::RP(core::ft("r", 1412 + m * 7.31L));
        y[m] = core::RP(core::ft("r", 1 + (m % 97) * 0.37L));
    }
    for (auto _ : state) {
        for (int m = 0; m < 1080; ++m) benchmark::DoNotOptimize(f.evaluate(x[m], y[m]));
    }
    state.SetLabel(kFormulas[state.range(0)]);
}
BENCHMARK(BM_formula_1080_months)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Parsing alone, for the one-off cost of a formula.
void BM_formula_parse(benchmark::State& state)
{
    // The parse is repeated on each iteration, with nothing evaluated.
    for (auto _ : state) benchmark::DoNotOptimize(core::Formula("x*(y/100)"));
}
BENCHMARK(BM_formula_parse);

core::Grid bigGrid()
{
    // Thirteen columns, one title row and 10 000 month rows. Each value cell holds r × 13,37 + c
    // as money.
    core::Grid g(13, 10001);
    for (int c = 0; c < 13; ++c) g.setCell(c, 0, "Título " + std::to_string(c));
    for (int r = 1; r < 10001; ++r) {
        g.setCell(0, r, "01/2005");
        for (int c = 1; c < 13; ++c) g.setCell(c, r, core::ft("r", r * 13.37L + c));
    }
    return g;
}

std::string tempPath()
{
    // The process id in the name keeps concurrent runs from writing one file.
    return "/tmp/calvora_bench_" + std::to_string(::getpid()) + ".tab";
}

void BM_grid_file_write(benchmark::State& state)
{
    const core::Grid g = bigGrid();
    const std::string path = tempPath();
    for (auto _ : state) core::STF(path, g);
    std::remove(path.c_str());
}
BENCHMARK(BM_grid_file_write)->Unit(benchmark::kMillisecond);

void BM_grid_file_read(benchmark::State& state)
{
    const std::string path = tempPath();
    core::STF(path, bigGrid());
    for (auto _ : state) {
        // Each read starts from a fresh 1 by 1 grid. The last cell written is then read so the
        // load is not optimised away.
        core::Grid g(1, 1);
        core::LFF(path, g);
        benchmark::DoNotOptimize(g.cell(12, 10000));
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_grid_file_read)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
