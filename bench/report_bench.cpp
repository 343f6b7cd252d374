// The report assembly on a ten-year case (01/01/2014 to 31/12/2023) with a
// daily time card (two pairs of marks on weekdays, a Saturday night, a
// Sunday morning a month) computed by the time-card window: both report
// files built and written, on the whole program without a screen.
// Run: build/bench/report_bench
#include <benchmark/benchmark.h>

#include <string>

#include "dailycard.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/scratch.h"
#include "subsystems/subsystems.h"
#include "timecards/cartm.h"

namespace {

using namespace calvora;

struct Program {
    ProgramFolder folder{"report_bench"};
    plat::HeadlessDialogs dialogs;
    plat::HeadlessClipboard clipboard;
    App app;

    // The case walked through the time card to its computation, the salary
    // history and a summary as a finalisation leaves them.
    Program()
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        plat::setClipboard(&clipboard);
        registerSubsystems(app);
        app.createAll();
        app.run([&] { app.window("Form1").show(); });
        cartaodiario::montar(app, clipboard, {2, 10});
        app.run([&] { F_CartM(app).sbtn17(); });
        const TFormEV& ev = FormEV(app);
        core::Grid& evolucao = Ftemp(app).ST1print;
        evolucao.setColCount(4);
        evolucao.setRowCount(ev.ST1.rowCount());
        for (int r = 0; r < ev.ST1.rowCount(); ++r) {
            evolucao.setCell(0, r, r == 0 ? "Mês" : ev.ST1.cell(0, r));
            evolucao.setCell(1, r, r == 0 ? "Salário" : ev.ST1.cell(1, r));
            evolucao.setCell(2, r, r == 0 ? "Correção" : "1,000000000");
            evolucao.setCell(3, r, r == 0 ? "Resultado" : ev.ST1.cell(1, r));
        }
        TFFim& fim = FFim(app);
        fim.iniciarResumo(fim.STresumo);
        fim.linhaDeResumo(fim.STresumo, "Horas Extras", "12.345,67", true);
        fim.linhaDeResumo(fim.STresumo, "Dedução INSS (empregado)", "-1.234,56", true);
    }
    ~Program()
    {
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
        plat::setClipboard(nullptr);
    }
};

void BM_relatorios(benchmark::State& state)
{
    Program p;
    TFFim& fim = FFim(p.app);
    for (auto _ : state) fim.fimpr();
    state.counters["linhasCartao"] = Ftemp(p.app).Sprint.rowCount();
    state.counters["avisos"] = static_cast<double>(p.dialogs.shown.size());
}
BENCHMARK(BM_relatorios)->Unit(benchmark::kMillisecond);

// The continuous report alone, built in memory and not written.
void BM_continuo(benchmark::State& state)
{
    Program p;
    TFFim& fim = FFim(p.app);
    for (auto _ : state) fim.impxcd();
    state.counters["bytes"] = static_cast<double>(fim.relatorioContinuo ? fim.relatorioContinuo->size() : 0);
}
BENCHMARK(BM_continuo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
