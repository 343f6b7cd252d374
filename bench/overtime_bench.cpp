// The overtime window's monthly mode on a contract of ten years (01/2014 to
// 12/2023, 120 months) on the whole program without a screen: day and night
// hours at 50 and 100 % in every month, paid values, only the differences
// reflected ("Sim - reflete subtraindo o valor pago"), and the commissions,
// unhealthy-work and dangerous-work premiums claimed with their reflection
// on overtime, so that the computation fills both hour sheets, three
// premium-base sheets and five weekly-rest grids:
// - BM_overtime_sbtn17: the computation, from the hours to both
//   reflection sheets (target: under 5 ms);
// - BM_overtime_layout: the layout steps of pages 1 to 7, every month grid
//   laid out again on the months keeping what was typed (target: under
//   2 ms).
// Run: build/bench/overtime_bench
#include <benchmark/benchmark.h>

#include "headless_program.h"
#include "overtime/overtime.h"
#include "premiums/case_walk.h"
#include "premiums/premiumwindows.h"
#include "shell/app.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"

namespace {

using namespace calvora;

struct Program : ProgramaSemTela {
    Program() : ProgramaSemTela("overtime_bench")
    {
        app.run([&] { Form1(app).show(); });
        for (forms::CheckBox* c : Form8(app).chaves()) c->setChecked(true);
        caso::abre(app, {"01/01/2014", "31/12/2023", true});
        caso::salarios(app, [](int) { return "2.200,00"; });
        caso::termina(app, {3, 7, 8, 10});
        app.run([&] {
            premios();
            TF_HEs& he = F_HEs(app);
            he.Ccaa.setChecked(false);
            for (int i = 0; i < 4 && he.visible(); ++i) he.BProximo->click();
            for (int r = 1; r < he.Shemd.rowCount(); ++r) {
                he.Shemd.setCell(1, r, "020:00");
                he.Shemd.setCell(2, r, "004:00");
                he.Shemn.setCell(1, r, "010:00");
            }
            for (int i = 0; i < 2; ++i) he.BProximo->click();
            for (int r = 1; r < he.Shep.rowCount(); ++r) he.Shep.setCell(1, r, "200,00");
            he.BProximo->click();
            for (int r = 1; r < he.Shenp.rowCount(); ++r) he.Shenp.setCell(1, r, "50,00");
            he.BProximo->click();
            he.Rsim.setChecked(true);
            he.BProximo->click();
        });
    }

    // The premium windows walked as a user leaves them: commissions typed
    // at 300,00 a month, the unhealthy-work premium at 20 % and the
    // dangerous-work premium at 30 %.
    void premios()
    {
        TForm_comissoes& com = Form_comissoes(app);
        com.RDigvalor.setChecked(true);
        for (int i = 0; i < 12 && com.visible(); ++i) {
            if (com.PageControl1.activePageIndex() == 1)
                for (int r = 1; r < com.ST1.rowCount(); ++r) com.ST1.setCell(1, r, "300,00");
            com.BProximo->click();
        }
        for (ClaimWindow* w : std::initializer_list<ClaimWindow*>{&Form_Insal(app), &Form_Peric(app)}) {
            auto& st1 = *dynamic_cast<forms::StringGrid*>(w->findComponent("ST1"));
            for (int i = 0; i < 12 && w->visible(); ++i) {
                if (w->PageControl1.activePageIndex() == 1)
                    for (int r = 1; r < st1.rowCount(); ++r) st1.setCell(2, r, w == &Form_Insal(app) ? "20" : "30");
                w->BProximo->click();
            }
        }
    }
};

void contadores(benchmark::State& state, Program& p)
{
    TFtemp& t = Ftemp(p.app);
    TF_HEs& he = F_HEs(p.app);
    state.counters["meses"] = t.SrechnHEM.rowCount() - 1;
    int premios = 0;
    for (const core::Grid* g : {&t.SrechninsalHEM, &t.SrechnpericHEM, &t.SrechncomHEM}) premios += g->rowCount() > 2;
    state.counters["premios"] = premios;
    state.counters["reflexos"] = he.SHreflxs.rowCount() + he.SHreflxsn.rowCount() - 2;
    state.counters["pagina"] = he.PageControl1.activePageIndex();
    state.counters["erros"] = static_cast<double>(p.dialogs.shown.size());
    if (!p.dialogs.texts().empty()) state.SetLabel(p.dialogs.texts().front());
}

void BM_overtime_sbtn17(benchmark::State& state)
{
    Program p;
    TF_HEs& he = F_HEs(p.app);
    for (auto _ : state) he.sbtn17();
    contadores(state, p);
}
BENCHMARK(BM_overtime_sbtn17)->Unit(benchmark::kMillisecond);

void BM_overtime_layout(benchmark::State& state)
{
    Program p;
    TF_HEs& he = F_HEs(p.app);
    for (auto _ : state) {
        he.sbtn1();
        he.sbtn3();
        he.sbtn5();
        he.sbtn9();
        he.sbtn13();
        he.sbtn15();
    }
    contadores(state, p);
}
BENCHMARK(BM_overtime_layout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
