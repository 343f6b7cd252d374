// The finalisation's tax part of a 10-year claim on the shipped tables:
// ten monthly sheets of 120 months through the incidence fillers, the
// employee's INSS of the three month grids and the income tax by
// competence, with every totals row and the fresh start that comes first
// (target: under 20 ms). Run: build/bench/taxes_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/datetext.h"
#include "platform/dialogs.h"
#include "headless_program.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "subsystems/subsystems.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"

namespace {

struct Program : ProgramaSemTela {
    Program() : ProgramaSemTela("taxes_bench")
    {
        calvora::TFormEV& ev = calvora::FormEV(app);
        ev.dtadmissao.setText("01/01/2015");
        ev.dtademissao.setText("31/12/2024");
        ev.dtapresc.setText("01/01/2015");
        ev.dtaatual.setText("15/01/2025");
        ev.Chverbas.setChecked(11, true);
        ev.Chverbas.setChecked(12, true);
        app.run([&] {
            calvora::Form1_INSS(app).show();
            calvora::Form1_INSS(app).sbtn7();
            calvora::FIRRF(app).show();
        });
    }
};

// A 13-column monthly sheet (the overtime sheets' layout) of 120 months.
core::Grid folha(int k)
{
    core::Grid g(13, 121);
    for (int r = 1; r <= 120; ++r) {
        g.setCell(0, r, core::fdtm("01/2015", r - 1));
        g.setCell(7, r, core::ft("r", 100 * k + r));   // difference (n - 6)
        g.setCell(8, r, "1,050000000");
        g.setCell(9, r, core::ft("r", (100 * k + r) * 1.05L));  // corrected (n - 4)
    }
    return g;
}

const char* const kTitulos[] = {"Horas Extras", "Horas Extras Noturnas", "Adicional Noturno", "Intrajornada",
                                "Sobreaviso", "Adicional de Insalubridade", "Adicional de Periculosidade",
                                "Comissões", "Equiparação Salarial", "Vale Transporte"};

void BM_taxes_of_a_ten_year_claim(benchmark::State& state)
{
    Program p;
    calvora::TFFim& fim = calvora::FFim(p.app);
    calvora::TForm1_INSS& inss = calvora::Form1_INSS(p.app);
    calvora::TFIRRF& irrf = calvora::FIRRF(p.app);
    std::vector<core::Grid> folhas;
    for (int k = 0; k < 10; ++k) folhas.push_back(folha(k));
    for (auto _ : state) {
        p.app.run([&] {
            fim.reiniciarBases();
            for (int k = 0; k < 10; ++k) {
                fim.fii(folhas[k], 7, 9, kTitulos[k]);
                fim.somagrid(folhas[k], 9, 10, 1);
            }
            for (forms::StringGrid* g : {&inss.Sprin, &inss.Sprin_decterc, &inss.Sprin_ferias}) inss.aliquotax(*g);
            for (forms::StringGrid* g : {&inss.Sprin, &inss.Sprin_decterc, &inss.Sprin_ferias})
                fim.somagrid(*g, 8, 1, 1);
            irrf.sbtn1();
            fim.somagrid(irrf.STcomp, 8, -1, 1);
            fim.somagrid(irrf.STcaixa, 3, -1, 1);
            fim.somagrid(irrf.STfrb1127, 3, 4, 1);
        });
    }
    if (!p.dialogs.shown.empty()) state.SkipWithError(p.dialogs.shown.front().text.c_str());
}
BENCHMARK(BM_taxes_of_a_ten_year_claim)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
