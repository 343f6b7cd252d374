// The weekly overtime window on a ten-year card (01/01/2014 to 31/12/2023,
// two pairs of marks five days a week): the card's layout with the restore of its marks, the paste from a
// spreadsheet, and each rule routine, on the whole program without a screen.
// Run: build/bench/weekly_bench
#include <benchmark/benchmark.h>

#include <string>

#include "calc/timecard_clipboard.h"
#include "calc/weekly_entry.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "headless_program.h"
#include "shell/app.h"
#include "shell/session.h"
#include "subsystems/subsystems.h"

namespace {

using namespace calvora;

struct Program : ProgramaSemTela {
    // The case walked to the weekly card, the card pasted.
    Program() : ProgramaSemTela("weekly_bench")
    {
        app.run([&] { app.window("Form1").show(); });
        caso::abre(app, {"01/01/2014", "31/12/2023", false, "30", "Último Salário", "01/01/2000"});
        caso::salarios(app, [](int k) { return core::ft("r", 1525 + 25.0L * k); });
        caso::termina(app, {10});
        TFHEsemanal& w = FHEsemanal(app);
        app.run([&] {
            w.PageControl1.setActivePageIndex(0);
            w.PageControl2.setActivePageIndex(0);
            w.show();
            for (int p = 0; p < 12 && w.PageControl1.activePageIndex() == 0; ++p) w.BProximo->click();
        });
        // Weekdays 08:00-12:00 / 13:00-18:30, copied as a spreadsheet would hold them.
        const std::string inicio = w.ST1.cell(0, 1), fim = w.ST1.cell(0, w.ST1.rowCount() - 1);
        calc::semanal::repetePeriodo(w.ST1, calc::semanal::Escala::E5x2, inicio, fim,
                                     {"08:00", "12:00", "13:00", "18:30"});
        clipboard.content = calc::textoDoCartao(w.ST1);
        calc::semanal::zeraCartao(w.ST1);
        app.run([&] { w.Button5Click(); });
    }
};

void BM_sbtn1(benchmark::State& state)
{
    Program p;
    TFHEsemanal& w = FHEsemanal(p.app);
    for (auto _ : state) w.sbtn1();
    state.counters["dias"] = w.ST1.rowCount() - 1;
}
BENCHMARK(BM_sbtn1)->Unit(benchmark::kMillisecond);

void BM_colar(benchmark::State& state)
{
    Program p;
    TFHEsemanal& w = FHEsemanal(p.app);
    for (auto _ : state) w.Button5Click();
    state.counters["dias"] = w.ST1.rowCount() - 1;
}
BENCHMARK(BM_colar)->Unit(benchmark::kMillisecond);

void BM_rotina(benchmark::State& state)
{
    Program p;
    TFHEsemanal& w = FHEsemanal(p.app);
    void (TFHEsemanal::*const rotinas[])() = {&TFHEsemanal::sbtn3x,   &TFHEsemanal::sbtn3,
                                              &TFHEsemanal::sbtn44,   &TFHEsemanal::sbtn26,
                                              &TFHEsemanal::sbtn3733, &TFHEsemanal::sbtn3733x};
    const auto rotina = rotinas[state.range(0)];
    w.C5minutos.setChecked(state.range(1) != 0);
    for (auto _ : state) (w.*rotina)();
    state.counters["linhas"] = w.SCPonto.rowCount() - 1;
}
BENCHMARK(BM_rotina)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"rotina", "tolerancia"})
    ->Unit(benchmark::kMillisecond);

// Each month sum alone, on the card its rule computed.
void BM_somaMensal(benchmark::State& state)
{
    Program p;
    TFHEsemanal& w = FHEsemanal(p.app);
    struct Soma {
        void (TFHEsemanal::*rotina)();
        void (TFHEsemanal::*soma)();
    } const somas[] = {{&TFHEsemanal::sbtn3x, &TFHEsemanal::somamensal2com},
                       {&TFHEsemanal::sbtn3, &TFHEsemanal::somamensal2},
                       {&TFHEsemanal::sbtn26, &TFHEsemanal::somamensal26},
                       {&TFHEsemanal::sbtn3733x, &TFHEsemanal::somamensal2x}};
    const Soma& s = somas[state.range(0)];
    if (state.range(0) == 3) {
        // Ten agreement periods of the hour bank, one a year.
        w.Stbanco.setRowCount(11);
        for (int a = 0; a < 10; ++a) {
            w.Stbanco.setCell(0, a + 1, "01/01/" + std::to_string(2014 + a));
            w.Stbanco.setCell(1, a + 1, "31/12/" + std::to_string(2014 + a));
        }
    }
    (w.*s.rotina)();
    for (auto _ : state) (w.*s.soma)();
    state.counters["meses"] = w.SdemoHEd.rowCount() - 1;
}
BENCHMARK(BM_somaMensal)->DenseRange(0, 3)->ArgNames({"soma"})->Unit(benchmark::kMillisecond);

// The monthly-scale card and its month sum.
void BM_sbtn2x(benchmark::State& state)
{
    Program p;
    TFHEsemanal& w = FHEsemanal(p.app);
    w.R12x36.setChecked(true);
    for (auto _ : state) w.sbtn2x();
    state.counters["linhas"] = w.SCPonto.rowCount() - 1;
}
BENCHMARK(BM_sbtn2x)->Unit(benchmark::kMillisecond);

// The money step over the 120 months: result, difference and premium
// sheets, weekly-rest reflexes and the reflection sheet.
void BM_passoDosValores(benchmark::State& state)
{
    Program p;
    TFHEsemanal& w = FHEsemanal(p.app);
    F_HEs(p.app).sbtnsemanais();  // the divisors, laid out by the overtime window
    w.sbtn3x();
    w.encheSDM();
    w.Rsim.setChecked(state.range(0) != 0);
    for (auto _ : state) {
        w.PageControl1.setActivePageIndex(4);
        w.BProximo->click();
    }
    state.counters["meses"] = w.Srechn.rowCount() - 1;
}
BENCHMARK(BM_passoDosValores)->Arg(0)->Arg(1)->ArgNames({"diferencas"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
