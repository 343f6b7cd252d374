// The finalisation's interest and final items of a 10-year claim on the
// shipped tables: the interest tables read for the run, the regressive
// interest of 20 rubric grids of 120 months (each month's percentage from
// the filing date), then the final items of the summary: FGTS and fine,
// unemployment insurance, interest, three damages items with correction
// and interest, fees and the total (target: under 30 ms).
// Run: build/bench/interest_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/datetext.h"
#include "core/numtext.h"
#include "platform/dialogs.h"
#include "headless_program.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/scratch.h"
#include "subsystems/subsystems.h"

namespace {

struct Program : ProgramaSemTela {
    Program() : ProgramaSemTela("interest_bench")
    {
        app.run([&] { app.window("Form1").show(); });
        calvora::TFormEV& ev = calvora::FormEV(app);
        ev.dtadmissao.setText("01/01/2015");
        ev.dtademissao.setText("31/12/2024");
        ev.dtapresc.setText("01/01/2015");
        ev.dtaatual.setText("15/01/2025");
        ev.Mdistribuicao.setText("10/03/2020");
        calvora::TFtemp& t = calvora::Ftemp(app);
        t.SSalInd.setRowCount(4);
        t.sprinEV.setRowCount(4);
        for (int r = 1; r <= 3; ++r) {
            t.SSalInd.setCell(1, r, "2.500,00");
            t.sprinEV.setCell(0, r, core::fdtm("10/2024", r - 1));
        }
        calvora::TFFim& fim = calvora::FFim(app);
        fim.Esomafgts.setText("9.600,00");
        fim.Ccalsegdes.setChecked(true);
        for (calvora::TDanos* d : {&fim.morais, &fim.materiais, &fim.esteticos}) {
            d->Edanos.setText("10.000,00");
            d->Cdanoscorrecao.setChecked(true);
            d->dtadanoscorr.setText("10/03/2020");
            d->Edanosjuros.setText("10/03/2020");
        }
        fim.Ehono.setText("15,00");
    }
};

// A rubric grid of 120 months (month, value, corrected value, FGTS) and
// its totals row.
core::Grid rubrica(int k)
{
    core::Grid g(4, 122);
    g.setCell(0, 0, "Data");
    g.setCell(1, 0, "Valor");
    g.setCell(2, 0, "Corrigido");
    g.setCell(3, 0, "FGTS");
    for (int r = 1; r <= 120; ++r) {
        g.setCell(0, r, core::fdtm("01/2015", r - 1));
        g.setCell(1, r, core::ft("r", 100 * k + r));
        g.setCell(2, r, core::ft("r", (100 * k + r) * 1.05L));
        g.setCell(3, r, core::ft("r", (100 * k + r) * 1.05L * 0.08L));
    }
    g.setCell(0, 121, "<b>Total</b>");
    return g;
}

const char* const kTitulos[] = {"Horas Extras", "Adicional Noturno", "Intrajornada", "Sobreaviso", "Comissões"};

void BM_interest_and_final_items_of_a_ten_year_claim(benchmark::State& state)
{
    Program p;
    calvora::TFFim& fim = calvora::FFim(p.app);
    std::vector<core::Grid> grades;
    for (int k = 0; k < 20; ++k) grades.push_back(rubrica(k));
    for (auto _ : state) {
        p.app.run([&] {
            fim.sbtnjuros();
            fim.Ejdec.setText("0");
            fim.Ejfgts.setText("0");
            for (int k = 0; k < 20; ++k) fim.jurosdec(grades[k], true, kTitulos[k % 5]);
            fim.SegDescalc();
            fim.iniciarResumo(fim.STresumo);
            long double total = 100000;
            total = fim.fgtsHaveres(total);
            total = fim.segdesHaveres(total, true);
            total = fim.jurosHaveres(total);
            for (calvora::TDanos* d : {&fim.morais, &fim.materiais, &fim.esteticos}) total = fim.dmoraisHaveres(total, *d);
            total = fim.honoHaveres(total);
            fim.finalHaveres(total);
        });
    }
    if (!p.dialogs.shown.empty()) state.SkipWithError(p.dialogs.shown.front().text.c_str());
}
BENCHMARK(BM_interest_and_final_items_of_a_ten_year_claim)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
