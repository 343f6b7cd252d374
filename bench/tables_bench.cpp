// Loading the shipped legal tables as the program does at start-up, for a
// new calculation and for the correction choices (target: all of them well
// under 30 ms), and the correction lookup over the whole table.
// Run: build/bench/tables_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/dialogs.h"
#include "headless_program.h"
#include "platform/system.h"
#include "shell/app.h"
#include "subsystems/subsystems.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"

namespace {

struct Program : ProgramaSemTela {
    Program() : ProgramaSemTela("tables_bench") {}
};

// Every shipped table once: the creation step's nine, then "sgdes.tab",
// "fgtstodos.tab" with the accumulated factors, and "Sem correção.tab".
void BM_load_every_table(benchmark::State& state)
{
    Program p;
    calvora::TForm12& t = Form12(p.app);
    for (auto _ : state) {
        t.carregarTabelas();
        t.carregarSeguroDesemprego();
        t.montafgts("15/06/2024");
        t.carregarSemCorrecao();
    }
    if (!p.dialogs.shown.empty()) state.SkipWithError(p.dialogs.shown.front().text.c_str());
}
BENCHMARK(BM_load_every_table)->Unit(benchmark::kMillisecond);

void BM_reload_for_new_calculation(benchmark::State& state)
{
    Program p;
    for (auto _ : state) Form12(p.app).recarregarTabelasDoCalculo();
}
BENCHMARK(BM_reload_for_new_calculation)->Unit(benchmark::kMillisecond);

// The longest walk: the correction of the table's first month to today.
void BM_correction_factor_whole_table(benchmark::State& state)
{
    Program p;
    calvora::TForm12& t = Form12(p.app);
    for (auto _ : state) benchmark::DoNotOptimize(t.dvein("01/1991", "01/06/2026"));
}
BENCHMARK(BM_correction_factor_whole_table)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
