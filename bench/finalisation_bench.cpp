// "Finali&zar" on a 10-year contract (01/2014 to 12/2023) entered through
// the case window: the 13th salary, vacation and termination items, INSS,
// IRRF and the JAM update, with the interest, the unemployment insurance,
// the fees, both user summaries and the report files (target: under 50
// ms). Premiums, free rubrics, overtime and night premium join it as their
// windows' walks become available to a benchmark.
// Run: build/bench/finalisation_bench
#include <benchmark/benchmark.h>

#include "core/numtext.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "premiums/periodwindows.h"
#include "premiums/severance.h"
#include "programfolder.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"

namespace {

using namespace calvora;

struct Program {
    ProgramFolder folder{"finalisation_bench"};
    plat::HeadlessDialogs dialogs;
    App app;

    Program()
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        registerSubsystems(app);
        app.createAll();
        app.run([&] { Form1(app).show(); });
        caso::abre(app, {"01/01/2014", "31/12/2023", true});
        caso::salarios(app, [](int k) { return core::ft("r", 1525 + 25.0L * k); });
        caso::termina(app, {0, 1, 2, 11, 12});
        app.run([&] {
            Form_DecTerc(app).BProximo->click();
            Form_Ferias(app).BProximo->click();
            TForm_VResc& v = Form_VResc(app);
            v.Cap467.setChecked(true);
            v.BProximo->click();
            v.BProximo->click();
            for (ClaimWindow* w : std::initializer_list<ClaimWindow*>{&Form1_INSS(app), &FIRRF(app)}) {
                w->show();
                w->close();
            }
            Form1_INSS(app).sbtn7();
            FIRRF(app).sbtn7();
        });
        TFFim& f = FFim(app);
        f.Cjam.setChecked(true);
        f.Ccalsegdes.setChecked(true);
        f.Ehono.setText("15,00");
        f.Cexmeuresumo1.setChecked(true);
        f.Cexmeuresumo2.setChecked(true);
    }
    ~Program()
    {
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
    }
    void finalizar()
    {
        app.run([&] {
            TFFim& f = FFim(app);
            f.show();
            f.Bfinalizar.setVisible(true);
            f.Bfinalizar.click();
        });
    }
};

void BM_finalizar(benchmark::State& state)
{
    Program p;
    for (auto _ : state) p.finalizar();
    state.counters["linhas"] = FFim(p.app).STresumo.rowCount();
    state.counters["erros"] = static_cast<double>(p.dialogs.shown.size());
    if (!p.dialogs.texts().empty()) state.SetLabel(p.dialogs.texts().front());
}
BENCHMARK(BM_finalizar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
