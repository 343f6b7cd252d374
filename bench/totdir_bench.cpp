// The overtime typed as daily totals on a contract of ten years (01/2014 to
// 12/2023, about 3 650 days) with three percentages, on the whole program
// without a screen: the daily card laid out again keeping what was typed,
// the computation from the card's month sums to the reflection sheets, and
// one fill of the card by its filler.
// Run: build/bench/totdir_bench
#include <benchmark/benchmark.h>

#include "overtime/fillers.h"
#include "overtime/overtime.h"
#include "overtime/totdir.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "programfolder.h"
#include "shell/app.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"

namespace {

using namespace calvora;

struct Program {
    ProgramFolder folder{"totdir_bench"};
    plat::HeadlessDialogs dialogs;
    App app;

    // The case walked to the daily card, 50, 75 and 100 %, an hour typed on
    // every day in each day column.
    Program()
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        registerSubsystems(app);
        app.createAll();
        app.run([&] { Form1(app).show(); });
        for (forms::CheckBox* c : Form8(app).chaves()) c->setChecked(true);
        caso::abre(app, {"01/01/2014", "31/12/2023", true});
        caso::salarios(app, [](int) { return "2.200,00"; });
        caso::termina(app, {10});
        app.run([&] {
            TF_HEs& he = F_HEs(app);
            he.Rdqtd.click();
            he.BProximo->click();
            TFTotDir& w = FTotDir(app);
            w.Button4.click();
            w.Sphe.setCell(0, 2, "75");
            w.Sphe.setCell(0, 3, "100");
            for (int i = 0; i < 3; ++i) w.BProximo->click();
            for (int r = 1; r < w.Shemd.rowCount(); ++r)
                for (int c = 2; c <= 4; ++c) w.Shemd.setCell(c, r, "01:00");
        });
    }
    ~Program()
    {
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
    }
};

void BM_totdir_sbtn5(benchmark::State& state)
{
    Program p;
    TFTotDir& w = FTotDir(p.app);
    for (auto _ : state) w.sbtn5();
    state.counters["dias"] = w.Shemd.rowCount() - 1;
}
BENCHMARK(BM_totdir_sbtn5)->Unit(benchmark::kMillisecond);

void BM_totdir_sbtn17(benchmark::State& state)
{
    Program p;
    TFTotDir& w = FTotDir(p.app);
    for (auto _ : state) w.sbtn17();
    state.counters["meses"] = w.Stconvr.rowCount() - 1;
}
BENCHMARK(BM_totdir_sbtn17)->Unit(benchmark::kMillisecond);

void BM_totdir_fill(benchmark::State& state)
{
    Program p;
    TFTotDir& w = FTotDir(p.app);
    TF_PreenDir& f = F_PreenDir(p.app);
    p.app.run([&] {
        f.abrir(w.Shemd);
        f.S2T.setCell(1, 1, "02:00");
    });
    for (auto _ : state) {
        f.abrir(w.Shemd);
        f.Button1Click();
    }
    state.counters["dias"] = w.Shemd.rowCount() - 1;
}
BENCHMARK(BM_totdir_fill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
