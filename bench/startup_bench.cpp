// Start-up of the program headless, on the supplied data: every window made
// in creation order, then the main window's show step (settings, tables,
// holidays). Run: build/bench/startup_bench
#include <benchmark/benchmark.h>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "shell/app.h"
#include "subsystems/subsystems.h"

namespace {

void BM_start_program(benchmark::State& state)
{
    ProgramFolder folder("startup_bench");
    plat::HeadlessDialogs dialogs;
    plat::setSystem(&folder.system);
    plat::setDialogs(&dialogs);
    for (auto _ : state) {
        calvora::App app;
        calvora::registerSubsystems(app);
        app.createAll();
        app.window("Form1").show();
    }
    plat::setSystem(nullptr);
    plat::setDialogs(nullptr);
}
BENCHMARK(BM_start_program)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
