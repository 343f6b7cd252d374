// "Finali&zar" on a 10-year contract (01/2014 to 12/2023) entered through
// the case window, with the interest, the unemployment insurance, the
// fees, both user summaries and both report files:
// - BM_finalizar: the 13th salary, vacation and termination items, INSS,
//   IRRF and the JAM update;
// - BM_finalizar_completo: the heaviest case (heaviest_case.h): besides,
//   the unhealthy-work and dangerous-work premiums, a free rubric (Nova
//   Verba 1) and overtime from a daily time card pasted into the card
//   window, every claim window walked through with its "&Próximo" as a
//   user leaves its defaults. The time is a finalisation run again on the
//   same calculation (target: under 50 ms); primeira_ms is the first
//   finalisation in the process (no earlier run's rows or files to keep);
// - BM_finalizar_completo_alterado: the heaviest case with the fees moved
//   between 15 % and 16 % before each run, so that every run writes the
//   working file and both reports again (target: under 50 ms);
// - BM_refazer_completo: "Refazer" on the heaviest case once finalised:
//   the calculation read again from its working file into fresh windows,
//   its day grids (the case's and the card's, ten years of days) brought
//   to the holidays in force, up to the case window shown (target: under
//   100 ms, the day grids' part lost in the reading's).
// The peak memory of the process (the whole process timed from outside)
// must not grow beyond the starting code's.
// Run: build-rel/bench/finalisation_bench (a Release build for the figures)
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/numtext.h"
#include "dailycard.h"
#include "platform/clipboard.h"
#include "premiums/premiumwindows.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "premiums/periodwindows.h"
#include "premiums/severance.h"
#include "headless_program.h"
#include "heaviest_case.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"

namespace {

using namespace calvora;

struct Program : ProgramaSemTela {
    Program() : ProgramaSemTela("finalisation_bench")
    {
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
        opcoesDoFim(app);
    }
    void finalizar() { finalizarCaso(app); }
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

// The claim windows walked to the finalisation window, each left with
// "&Próximo"; the premiums on the minimum wage at 20 % and 30 %.
struct ProgramCompleto : CasoMaisPesado {
    ProgramCompleto() : CasoMaisPesado("finalisation_bench_completo") {}
};

void BM_finalizar_completo(benchmark::State& state)
{
    ProgramCompleto p;
    if (!FFim(p.app).visible()) {
        state.SkipWithError("the claim windows could not be walked to the finalisation window");
        return;
    }
    const auto inicio = std::chrono::steady_clock::now();
    p.finalizar();
    const std::chrono::duration<double, std::milli> primeira = std::chrono::steady_clock::now() - inicio;
    for (auto _ : state) p.finalizar();
    state.counters["primeira_ms"] = primeira.count();
    state.counters["linhas"] = FFim(p.app).STresumo.rowCount();
    state.counters["paginas"] = p.paginas;
    state.counters["erros"] = static_cast<double>(p.dialogs.shown.size());
    if (!p.dialogs.texts().empty()) state.SetLabel(p.dialogs.texts().back());
}
BENCHMARK(BM_finalizar_completo)->Unit(benchmark::kMillisecond);

void BM_finalizar_completo_alterado(benchmark::State& state)
{
    ProgramCompleto p;
    if (!FFim(p.app).visible()) {
        state.SkipWithError("the claim windows could not be walked to the finalisation window");
        return;
    }
    p.finalizar();
    bool dezesseis = false;
    for (auto _ : state) {
        dezesseis = !dezesseis;
        FFim(p.app).Ehono.setText(dezesseis ? "16,00" : "15,00");
        p.finalizar();
    }
    state.counters["linhas"] = FFim(p.app).STresumo.rowCount();
    state.counters["erros"] = static_cast<double>(p.dialogs.shown.size());
    if (!p.dialogs.texts().empty()) state.SetLabel(p.dialogs.texts().back());
}
BENCHMARK(BM_finalizar_completo_alterado)->Unit(benchmark::kMillisecond);

void BM_refazer_completo(benchmark::State& state)
{
    ProgramCompleto p;
    if (!FFim(p.app).visible()) {
        state.SkipWithError("the claim windows could not be walked to the finalisation window");
        return;
    }
    p.finalizar();
    for (auto _ : state) {
        p.app.run([&] { Form1(p.app).SpeedButton6.click(); });
        state.PauseTiming();
        // The case window closed as the user closes it, so that "Refazer"
        // is at hand again.
        p.app.run([&] { FormEV(p.app).BFechar.click(); });
        state.ResumeTiming();
    }
    state.counters["erros"] = static_cast<double>(p.dialogs.shown.size());
    if (!p.dialogs.texts().empty()) state.SetLabel(p.dialogs.texts().back());
}
BENCHMARK(BM_refazer_completo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
