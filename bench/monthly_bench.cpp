// The monthly claims on a contract of 120 months (01/2014 to 12/2023), on
// the whole program without a screen: a premium's sheet with its
// reflections, and the transport voucher's day count of about 3 650 days.
// Run: build/bench/monthly_bench
#include <benchmark/benchmark.h>

#include "core/numtext.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "premiums/premiumwindows.h"
#include "premiums/transportvoucher.h"
#include "headless_program.h"
#include "shell/app.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"

namespace {

using namespace calvora;

struct Program : ProgramaSemTela {
    // The case window walked as a user does, to the unhealthy-work premium
    // at 20 % of the base salary; the voucher's grids laid out with rides
    // every working day and on holidays.
    Program() : ProgramaSemTela("monthly_bench")
    {
        app.run([&] { Form1(app).show(); });
        TForm8& feriados = Form8(app);
        for (forms::CheckBox* c : feriados.chaves()) c->setChecked(true);
        caso::abre(app, {"01/01/2014", "31/12/2023", true});
        caso::salarios(app, [](int k) { return core::ft("r", 1525 + 25.0L * k); });
        caso::termina(app, {7, 9});
        app.run([&] {
            TForm_Insal& w = Form_Insal(app);
            w.BProximo->click();
            for (int r = 1; r < w.ST1.rowCount(); ++r) w.ST1.setCell(2, r, "20");
            TForm_ValeT& v = Form_ValeT(app);
            v.sbtn7();
            for (int r = 1; r < v.ST1.rowCount(); ++r) {
                for (int c = 1; c <= 8; ++c) v.ST1.setCell(c, r, c <= 5 ? "4" : "1");
                v.ST1.setCell(9, r, "4,40");
                v.ST1.setCell(10, r, "6");
            }
        });
    }
};

void BM_premium_sbtn1(benchmark::State& state)
{
    Program p;
    TForm_Insal& w = Form_Insal(p.app);
    for (auto _ : state) {
        w.sbtn1();
        w.VComIns(w.STinsal, w.Sprin, w.ST1, true, true, true, true);
    }
    state.counters["meses"] = w.Sprin.rowCount() - 1;
    state.counters["reflexos"] = w.STinsal.rowCount() - 1;
}
BENCHMARK(BM_premium_sbtn1)->Unit(benchmark::kMicrosecond);

void BM_voucher_sbtn1(benchmark::State& state)
{
    Program p;
    TForm_ValeT& v = Form_ValeT(p.app);
    for (auto _ : state) v.sbtn1();
    state.counters["dias"] = v.Scont.rowCount() - 1;
}
BENCHMARK(BM_voucher_sbtn1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
