// The period lists, the termination items and a reflection of a contract of
// 120 months (01/2014 to 12/2023), on the whole program without a screen.
// Run: build/bench/premiums_bench
#include <benchmark/benchmark.h>

#include "core/numtext.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "premiums/periodwindows.h"
#include "premiums/severance.h"
#include "headless_program.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"

namespace {

using namespace calvora;

// Carries the two 120-month grids that BM_VCom passes to VCom; they are built once per Program, so
// each timed call reads the same input.
struct Program : ProgramaSemTela {
    core::Grid entrada{2, 121, 0, 1};
    core::Grid folha{3, 121, 0, 1};

    // The case window walked as a user does, to the termination items.
    Program() : ProgramaSemTela("premiums_bench")
    {
        app.run([&] { Form1(app).show(); });
        caso::abre(app, {"01/01/2014", "31/12/2023", true});
        caso::salarios(app, [](int k) { return core::ft("r", 1525 + 25.0L * k); });
        caso::termina(app, {0, 1, 2});
        app.run([&] {
            Form_DecTerc(app).BProximo->click();
            Form_Ferias(app).BProximo->click();
            TForm_VResc& v = Form_VResc(app);
            v.Cap467.setChecked(true);
            v.BProximo->click();
            v.BProximo->click();
        });
        // Row r of the case window's month grid gives row r of both grids, so that grid must have
        // at least 120 month rows; the ten-year contract opened above gives 120.
        const core::Grid& meses = FormEV(app).ST1;
        for (int r = 1; r <= 120; ++r)
            for (core::Grid* g : {&entrada, &folha}) {
                // Columns 0 and 1 are filled in both grids; column 2, only in folha, holds
                // "1,000000000" for every month.
                g->setCell(0, r, meses.cell(0, r));
                g->setCell(1, r, "100,00");
                folha.setCell(2, r, "1,000000000");
            }
    }
};

void BM_period_lists(benchmark::State& state)
{
    Program p;
    for (auto _ : state) {
        Form_DecTerc(p.app).contadecter2();
        Form_Ferias(p.app).contaferias2();
    }
    // Each grid's header row is subtracted, so the counter is the number of periods in the two
    // lists together.
    state.counters["periodos"] = Form_DecTerc(p.app).ST1.rowCount() + Form_Ferias(p.app).ST1.rowCount() - 2;
}
BENCHMARK(BM_period_lists)->Unit(benchmark::kMicrosecond);

void BM_outravez(benchmark::State& state)
{
    Program p;
    for (auto _ : state) Form_VResc(p.app).outravez();
    // The header row is left out of the count of termination items.
    state.counters["itens"] = Form_VResc(p.app).ST1.rowCount() - 1;
}
BENCHMARK(BM_outravez)->Unit(benchmark::kMicrosecond);

void BM_VCom(benchmark::State& state)
{
    Program p;
    TForm_VResc& v = Form_VResc(p.app);
    // Writes into STdescind on each pass, so it reads the same folha and entrada every time.
    for (auto _ : state) v.VCom(v.STdescind, p.folha, p.entrada, true, true, true, true);
    state.counters["reflexos"] = v.STdescind.rowCount() - 1;
}
BENCHMARK(BM_VCom)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
