// The time-card window on a ten-year daily card (01/01/2014 to 31/12/2023,
// two pairs of marks on weekdays, a Saturday night, a Sunday morning a
// month): the whole computation of the card's options page, and the paste of
// the card from a spreadsheet, on the whole program without a screen.
// Run: build/bench/timecards_bench
#include <benchmark/benchmark.h>

#include <string>

#include "calc/timecard_clipboard.h"
#include "core/date.h"
#include "dailycard.h"
#include "overtime/overtime.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "programfolder.h"
#include "shell/app.h"
#include "subsystems/subsystems.h"
#include "timecards/cartm.h"

namespace {

using namespace calvora;

struct Program {
    ProgramFolder folder{"timecards_bench"};
    plat::HeadlessDialogs dialogs;
    plat::HeadlessClipboard clipboard;
    App app;
    std::string texto;

    // The case walked to the card page, the card pasted and walked to its
    // options page.
    Program()
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        plat::setClipboard(&clipboard);
        registerSubsystems(app);
        app.createAll();
        app.run([&] { app.window("Form1").show(); });
        texto = cartaodiario::montar(app, clipboard, {10});
    }
    ~Program()
    {
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
        plat::setClipboard(nullptr);
    }
};

void BM_sbtn17(benchmark::State& state)
{
    Program p;
    TF_CartM& c = F_CartM(p.app);
    for (auto _ : state) c.sbtn17();
    state.counters["dias"] = c.SCPonto.rowCount() - 1;
    state.counters["avisos"] = static_cast<double>(p.dialogs.shown.size());
}
BENCHMARK(BM_sbtn17)->Unit(benchmark::kMillisecond);

void BM_colar(benchmark::State& state)
{
    Program p;
    TF_CartM& c = F_CartM(p.app);
    for (auto _ : state) c.BcolarClick();
    state.counters["dias"] = c.S2T.rowCount() - 1;
}
BENCHMARK(BM_colar)->Unit(benchmark::kMillisecond);

void BM_colaCartao(benchmark::State& state)
{
    Program p;
    TF_CartM& c = F_CartM(p.app);
    for (auto _ : state) benchmark::DoNotOptimize(calc::colaCartao(c.S2T, c.ST2, p.texto, calc::Marcacao::REIFS));
}
BENCHMARK(BM_colaCartao)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
