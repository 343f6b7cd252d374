// Writing and reading a calculation file of 60 salary months and a day grid
// of about five years (1 900 rows). Run: build/bench/calcfile_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/numtext.h"
#include "platform/dialogs.h"
#include "headless_program.h"
#include "platform/system.h"
#include "shell/app.h"
#include "subsystems/subsystems.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"

namespace {

// A headless program whose case window holds 60 salary months and 1 900 day rows, kept in the
// working file named bench.pre.
struct Program : ProgramaSemTela {
    Program() : ProgramaSemTela("calcfile_bench")
    {
        FNCalc(app).Encalc.setText("bench.pre");
        Form1(app).windowsHoldWorkingFile = true;
        calvora::TFormEV& ev = FormEV(app);
        ev.ST1.setColCount(4);
        ev.ST1.setRowCount(61);
        for (int r = 1; r <= 60; ++r) {
            // r % 12 + 1 gives the month and 20 + r / 12 the year. For example, r = 1 gives
            // "02/2020", r = 11 gives "12/2020", r = 12 gives "01/2021", and r = 60 gives
            // "01/2025".
            ev.ST1.setCell(0, r, (r % 12 + 1 < 10 ? "0" : "") + std::to_string(r % 12 + 1) + "/20" +
                                     std::to_string(20 + r / 12));
            // Each of the three value columns gets a distinct money amount: 1500 + 12,5 × r + c.
            for (int c = 1; c < 4; ++c) ev.ST1.setCell(c, r, core::ft("r", 1500 + r * 12.5L + c));
        }
        ev.Sdsr.setRowCount(1901);
        for (int r = 1; r <= 1900; ++r) {
            ev.Sdsr.setCell(0, r, "01/01/2020");
            ev.Sdsr.setCell(1, r, "Seg");
            ev.Sdsr.setCell(2, r, "Não");
            ev.Sdsr.setCell(3, r, "0,00");
            // Every row carries the same date. Only column 4 varies, with "Sim" on each seventh
            // row.
            ev.Sdsr.setCell(4, r, r % 7 == 0 ? "Sim" : "Não");
            ev.Sdsr.setCell(5, r, "");
        }
    }
};

void BM_write_calculation_file(benchmark::State& state)
{
    Program p;
    for (auto _ : state) FormEV(p.app).salvarx();
}
BENCHMARK(BM_write_calculation_file)->Unit(benchmark::kMillisecond);

void BM_read_calculation_file(benchmark::State& state)
{
    Program p;
    // Written once before the loop, so the file at the working path exists to be read on each
    // iteration.
    FormEV(p.app).salvarx();
    const std::string path = Form1(p.app).workingFile();
    for (auto _ : state) FormEV(p.app).novox(path);
}
BENCHMARK(BM_read_calculation_file)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
