// The interval claims on a contract of 120 months (01/2014 to 12/2023): the
// computation with its reflections, and the layout of every month grid with
// the typed values kept, on the whole program without a screen.
// Run: build/bench/intervals_bench
#include <benchmark/benchmark.h>

#include "intervals/intervalwindows.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "programfolder.h"
#include "shell/app.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"

namespace {

using namespace calvora;

struct Program {
    ProgramFolder folder{"intervals_bench"};
    plat::HeadlessDialogs dialogs;
    App app;

    // The interjornada walked to the page of paid premium reflexes, with
    // hours typed in every month.
    Program()
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        registerSubsystems(app);
        app.createAll();
        app.run([&] { Form1(app).show(); });
        caso::abre(app, {"01/01/2014", "31/12/2023", true});
        caso::salarios(app, [](int) { return "2.200,00"; });
        caso::termina(app, {0, 1, 28});
        app.run([&] {
            for (const char* w : {"Form_DecTerc", "Form_Ferias", "Form_VResc"}) {
                forms::Form& f = app.window(w);
                for (int i = 0; i < 10 && f.visible(); ++i) f.findComponent("BProximo")->click();
            }
            TJanelaDeIntervalo& j = F_IIE(app);
            for (int i = 0; i < 3; ++i) j.BProximo->click();
            for (int r = 1; r < j.Shemd.rowCount(); ++r) j.Shemd.setCell(1, r, "022:00");
            for (int i = 0; i < 4; ++i) j.BProximo->click();
        });
    }
    ~Program()
    {
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
    }
};

void BM_sbtn17(benchmark::State& state)
{
    Program p;
    TJanelaDeIntervalo& j = F_IIE(p.app);
    for (auto _ : state) j.sbtn17();
    state.counters["meses"] = j.Srechn.rowCount() - 1;
    state.counters["reflexos"] = j.SHreflxs.rowCount() - 1;
}
BENCHMARK(BM_sbtn17)->Unit(benchmark::kMicrosecond);

void BM_sbtn5(benchmark::State& state)
{
    Program p;
    TJanelaDeIntervalo& j = F_IIE(p.app);
    for (auto _ : state) j.sbtn5();
    state.counters["meses"] = j.Shemd.rowCount() - 1;
}
BENCHMARK(BM_sbtn5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
