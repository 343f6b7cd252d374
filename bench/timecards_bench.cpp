// The time-card window on a ten-year daily card (01/01/2014 to 31/12/2023,
// two pairs of marks on weekdays, a Saturday night, a Sunday morning a
// month): the whole computation of the card's options page, and the paste of
// the card from a spreadsheet, on the whole program without a screen.
// Run: build/bench/timecards_bench
#include <benchmark/benchmark.h>

#include <string>

#include "calc/timecard_clipboard.h"
#include "core/date.h"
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

// The spreadsheet's text of the card: one line per day.
std::string planilha(const core::Grid& S2T)
{
    std::string texto = "Data\tDia\tE1\tS1\tE2\tS2\r\n";
    for (int r = 1; r < S2T.rowCount(); ++r) {
        const std::string& dia = S2T.cell(1, r);
        const core::Date d = core::StrToDate(S2T.cell(0, r));
        const char* m = "00:00\t00:00\t00:00\t00:00";
        if (dia != "Sáb" && dia != "Dom" && dia != "Feriado") m = "08:00\t12:00\t13:00\t18:30";
        if (dia == "Sáb") m = "22:00\t02:00\t00:00\t00:00";
        if (dia == "Dom" && d.day() <= 7) m = "08:00\t12:00\t00:00\t00:00";
        texto += S2T.cell(0, r) + "\t" + dia + "\t" + m + "\r\n";
    }
    return texto;
}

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
        caso::abre(app, {"01/01/2014", "31/12/2023", false, "30", "Último Salário", "01/01/2000"});
        caso::salarios(app, [](int k) { return core::ft("r", 1525 + 25.0L * k); });
        caso::termina(app, {10});
        TF_CartM& c = F_CartM(app);
        app.run([&] {
            TF_HEs& he = F_HEs(app);
            he.Rdvucp.click();
            he.BProximo->click();
            for (int p = 0; p < 6; ++p) {
                if (p == 2) c.REIFS.setChecked(true);
                c.BProximo->click();
            }
        });
        texto = planilha(c.S2T);
        clipboard.content = texto;
        app.run([&] {
            c.BcolarClick();
            for (int p = 6; p < 9; ++p) c.BProximo->click();
        });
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
