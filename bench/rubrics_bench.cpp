// Timings of the free rubric engine: nine items over ten years of months
// with a formula and the TR correction table, the worked-days count of a
// ten-year time card, and the overtime on nine items with the sum of their
// results. Run: build/bench/rubrics_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/date.h"
#include "core/freerubric.h"
#include "core/legal.h"
#include "core/numtext.h"
#include "core/rubricsheets.h"

namespace {

// Each grid below has a header in row 0 and one row per month after it, so it is built with kMeses
// + 1 rows.
constexpr int kMeses = 120;

// 03/2014 to 02/2024, with a salary each.
core::Grid listaDeMeses()
{
    // Only columns 0 and 1 are filled. Row 1 holds 03/2014 and row 120 holds 02/2024, because d
    // moves one month per row.
    core::Grid g(4, kMeses + 1);
    g.setCell(0, 0, "Data");
    g.setCell(1, 0, "Salário");
    core::Date d = core::StrToDate("01/03/2014");
    for (int r = 1; r <= kMeses; ++r, d = d.addMonths(1)) {
        g.setCell(0, r, core::FormatDate("mm/yyyy", d));
        // The salary grows linearly with the row. Row 1 gives 1412 + 7.31 = 1419.31 and row 120
        // gives 1412 + 877.2 = 2289.20.
        g.setCell(1, r, core::ft("r", 1412 + r * 7.31L));
    }
    return g;
}

void BM_calculaverba_9_items_120_months(benchmark::State& state)
{
    core::Grid jtGrid;
    core::LegalTable jt;
    jt.grid = &jtGrid;
    jt.descricao = "de correção monetária";
    jt.arquivo = "jt.tab";
    // The table is loaded into jtGrid, which jt.grid points to, before the timed loop, so file
    // reading is not measured.
    core::carregarTabela(jt, jtGrid, std::string(CALVORA_DATA) + "/jt.tab");
    const core::Grid meses = listaDeMeses();
    core::Grid entrada(3, kMeses + 1);
    entrada.setCell(1, 0, "Porcentagem");
    for (int r = 1; r <= kMeses; ++r) {
        entrada.setCell(0, r, meses.cell(0, r));
        // The percentage cycles every 37 rows: r = 1 gives 1.5, r = 36 gives 19, and r = 37 falls
        // back to 1.
        entrada.setCell(1, r, core::ft("r", 1 + (r % 37) * 0.5L));
        entrada.setCell(2, r, "10,00");
    }
    core::VerbaLivre v;
    v.nome = "Nova Verba 1";
    v.meses = &meses;
    v.formula = "x*(y/100)";
    // The lambda captures jt by reference, so jt must outlive v. Every month is corrected to
    // 01/03/2024.
    v.correcao = [&jt](const std::string& mes) { return core::dvein(jt, mes, "01/03/2024", true); };
    // There are nine output grids, one per item, and they are reused across iterations.
    core::Grid sprin[9];
    for (auto _ : state)
        for (core::Grid& g : sprin) core::calculaVerbaLivre(g, entrada, v);
}
BENCHMARK(BM_calculaverba_9_items_120_months)->Unit(benchmark::kMillisecond);

void BM_contagem_10_year_card(benchmark::State& state)
{
    const core::Grid meses = listaDeMeses();
    // The card starts with only its header row and grows by one row per day through setRowCount.
    core::Grid cartao(5, 1);
    int r = 1;
    for (core::Date d = core::StrToDate("01/03/2014"); d < core::StrToDate("01/03/2024"); d = d.addDays(1), ++r) {
        cartao.setRowCount(r + 1);
        cartao.setCell(0, r, core::DateToStr(d));
        // Day of week 1 gets 00:00 marks. Every other day gets 08:00 to 17:00, and column 4 is
        // always 01:00.
        const bool folga = d.dayOfWeek() == 1;
        cartao.setCell(2, r, folga ? "00:00" : "08:00");
        cartao.setCell(3, r, folga ? "00:00" : "17:00");
        cartao.setCell(4, r, "01:00");
    }
    core::Grid scont;
    for (auto _ : state) core::contaDiasTrabalhados(cartao, meses, scont);
}
BENCHMARK(BM_contagem_10_year_card)->Unit(benchmark::kMillisecond);

// The finalisation's overtime on nine items, and the sum of nine items'
// results that one item takes as its salary base, over ten years.
void BM_reflexos_and_somarx_9_items_120_months(benchmark::State& state)
{
    const core::Grid meses = listaDeMeses();
    core::Grid folha(13, kMeses + 2, 0, 1);
    core::Grid sprin(11, kMeses + 1, 0, 1);
    core::Grid pagos(2, kMeses + 1, 0, 1);
    for (int r = 1; r <= kMeses; ++r) {
        const std::string& mes = meses.cell(0, r);
        folha.setCell(0, r, mes);
        folha.setCell(2, r, "220");
        folha.setCell(4, r, core::ft("r", 5 + r % 11));
        folha.setCell(8, r, "1,013189270");
        sprin.setCell(0, r, mes);
        sprin.setCell(3, r, core::ft("r", 300 + r * 1.7L));
        sprin.setCell(5, r, core::ft("r", 290 + r * 1.7L));
        pagos.setCell(0, r, mes);
        pagos.setCell(1, r, "1,50");
    }
    folha.setCell(0, kMeses + 1, "<b>Total</b>");
    std::vector<core::ParcelaDaSoma> parcelas;
    // All nine parcels read column 5 of the same sprin grid, so the sum adds identical values nine
    // times.
    for (int k = 0; k < 9; ++k) parcelas.push_back({"Nova Verba " + std::to_string(k + 1), &sprin, 5});
    core::Grid stx, ssomar;
    core::Grid sheets[9];
    for (auto _ : state) {
        for (int k = 0; k < 9; ++k) {
            // stx is rebuilt from folha before every item, so each call starts from the same
            // sheet.
            core::copiaFolhaHE(folha, stx);
            core::reflexoHorasExtras(stx, sprin, pagos, {k % 2 == 0, true, "Nova Verba"}, sheets[k]);
        }
        // The sum by month runs once per iteration, after all nine items.
        core::somaPorMes(ssomar, meses, parcelas);
    }
}
BENCHMARK(BM_reflexos_and_somarx_9_items_120_months)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
