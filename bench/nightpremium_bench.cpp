// The night premium on a contract of 120 months (01/2014 to 12/2023): its
// computation with the reflections; the night hours of a printed time card
// of 3 650 days taken into the hours grid; the interjornada of a card of
// 3 650 days computed and sent into the interjornada window.
// Run: build/bench/nightpremium_bench
#include <benchmark/benchmark.h>

#include "calc/night_premium_hours.h"
#include "core/date.h"
#include "intervals/interval_fillers_calc.h"
#include "intervals/intervalwindows.h"
#include "intervals/nightpremium.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "headless_program.h"
#include "shell/app.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"

namespace {

using namespace calvora;

struct Program : ProgramaSemTela {
    // The night premium walked to the page of paid premium reflexes, with
    // hours typed in every month.
    Program() : ProgramaSemTela("nightpremium_bench")
    {
        app.run([&] { Form1(app).show(); });
        caso::abre(app, {"01/01/2014", "31/12/2023", true});
        caso::salarios(app, [](int) { return "2.200,00"; });
        caso::termina(app, {0, 1, 25});
        app.run([&] {
            for (const char* w : {"Form_DecTerc", "Form_Ferias", "Form_VResc"}) {
                forms::Form& f = app.window(w);
                for (int i = 0; i < 10 && f.visible(); ++i) f.findComponent("BProximo")->click();
            }
            TFADnoturno& j = FADnoturno(app);
            for (int i = 0; i < 3; ++i) j.BProximo->click();
            for (int r = 1; r < j.Shemn.rowCount(); ++r) j.Shemn.setCell(1, r, "154:00");
            for (int i = 0; i < 2; ++i) j.BProximo->click();
        });
    }};

void BM_sbtn17(benchmark::State& state)
{
    Program p;
    TFADnoturno& j = FADnoturno(p.app);
    for (auto _ : state) j.sbtn17();
    state.counters["meses"] = j.Srechnt.rowCount() - 1;
    state.counters["reflexos"] = j.SHreflxsn.rowCount() - 1;
}
BENCHMARK(BM_sbtn17)->Unit(benchmark::kMicrosecond);

constexpr int kDias = 3650;

// A printed card of kDias days from 01/01/2014, each month block closed.
core::Grid cartaoImpresso()
{
    core::Grid g(9, 1, 0, 1);
    core::Date d = core::StrToDate("01/01/2014");
    for (int i = 0; i < kDias; ++i, d = d.addDays(1)) {
        const int r = g.rowCount();
        g.setRowCount(r + 1);
        g.setCell(0, r, core::DateToStr(d));
        g.setCell(3, r, "22:00");
        g.setCell(4, r, "05:00");
        if (d.addDays(1).day() == 1) {
            g.setRowCount(r + 3);
            g.setCell(1, r + 1, "Total do mês");
        }
    }
    return g;
}

void BM_transferencia(benchmark::State& state)
{
    const core::Grid Sprint = cartaoImpresso();
    core::Grid Shemn(2, 121, 1, 1);
    core::Date m = core::StrToDate("01/01/2014");
    for (int r = 1; r <= 120; ++r, m = m.addMonths(1)) Shemn.setCell(0, r, core::FormatDate("mm/yyyy", m));
    // A night routine of the card's cost order: text in, text out.
    auto noite = [](const std::string& i, const std::string& f, const std::string&) {
        return i == "22:00" && f == "05:00" ? std::string("07:00") : std::string("00:00");
    };
    for (auto _ : state) calc::lancaHorasNoturnas(Shemn, calc::noturnasDoCartao(Sprint, 1, noite));
    state.counters["dias"] = kDias;
}
BENCHMARK(BM_transferencia)->Unit(benchmark::kMicrosecond);

void BM_calcularEnviar(benchmark::State& state)
{
    core::Grid cartao(4, kDias + 1, 2, 1);
    core::Date d = core::StrToDate("01/01/2014");
    for (int r = 1; r <= kDias; ++r, d = d.addDays(1)) {
        cartao.setCell(0, r, core::DateToStr(d));
        cartao.setCell(2, r, "14:00");
        cartao.setCell(3, r, "23:00");
    }
    core::Grid Shemd(3, 121, 1, 1);
    core::Date m = core::StrToDate("01/01/2014");
    for (int r = 1; r <= 120; ++r, m = m.addMonths(1)) Shemd.setCell(0, r, core::FormatDate("mm/yyyy", m));
    core::Grid ST1;
    for (auto _ : state) {
        preencheDias(ST1, cartao, FonteDoCartao::RESI, true);
        calculaInterjornada(ST1, "11:00");
        enviaInterjornada(Shemd, 1, ST1);
    }
    state.counters["dias"] = kDias;
}
BENCHMARK(BM_calcularEnviar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
