// Timings of the monthly sheets every hour-based claim builds: the
// weekly-rest reflex grid and the premium-base overtime sheet over a case of
// 120 months, with the day grid of those ten years. Run: build/bench/sheets_bench
#include <benchmark/benchmark.h>

#include <string>

#include "core/calendar.h"
#include "core/date.h"
#include "core/dsrreflex.h"
#include "core/grid.h"
#include "core/numtext.h"
#include "core/premiumsheet.h"

namespace {

// A case from 01/01/2015 to 31/12/2024: 120 months, 3653 days, the Sundays
// rest days; every monthly grid has a value in each month.
struct Caso {
    Caso()
    {
        const core::Date de = core::StrToDate("01/01/2015");
        const core::Date ate = core::StrToDate("31/12/2024");
        dias = core::Grid(6, (ate - de) + 2);
        int r = 1;
        for (core::Date d = de; d <= ate; d = d.addDays(1), ++r) {
            dias.setCell(0, r, core::DateToStr(d));
            dias.setCell(4, r, d.dayOfWeek() == 1 ? "Sim" : "Não");
        }
        for (core::Grid* g : {&meses, &valores, &pagos, &base, &sdm, &horas, &ferias}) *g = core::Grid(9, 121);
        for (int m = 1; m <= 120; ++m) {
            const std::string mes = core::FormatDate("mm/yyyy", de.addMonths(m - 1));
            meses.setCell(0, m, mes);
            meses.setCell(2, m, "1,234567891");
            valores.setCell(0, m, mes);
            valores.setCell(7, m, core::ft("r", 100 + m));
            pagos.setCell(1, m, "10,00");
            base.setCell(1, m, "1.412,00");
            base.setCell(2, m, "40");
            sdm.setCell(1, m, "220");
            horas.setCell(8, m, "12,50");
            ferias.setCell(1, m, m % 12 == 0 ? "Sim" : "Não");
        }
        dsr.linhas = 121;
        dsr.inicio = de;
        dsr.demissao = "31/12/2024";
        dsr.diasUteis = [this](const std::string& a, const std::string& b, int& n) {
            return core::DifDateUtilsd(dias, a, b, n);
        };
        dsr.correcao = [](const std::string&) { return 1.234567891L; };
        premio.opcao = "Insalubridade";
        premio.nome = "Salário Hora";
        premio.base = &base;
        premio.colPercentual = 2;
        folha.linhas = 121;
        folha.meses = &meses;
        folha.ferias = &ferias;
        folha.excluirFerias = true;
    }
    core::Grid dias, meses, valores, pagos, base, sdm, horas, ferias;
    core::CasoDSR dsr;
    core::PremioHE premio;
    core::CasoPremioHE folha;
};

// Each span counted with DifDateUtilsd, which indexes the day grid per call.
void BM_DSRcalx_120months(benchmark::State& state)
{
    Caso c;
    core::Grid grade;
    for (auto _ : state) {
        core::DSRcalx(c.valores, grade, c.pagos, true, 7, c.dsr);
        benchmark::DoNotOptimize(grade.cell(9, 120));
    }
}
BENCHMARK(BM_DSRcalx_120months)->Unit(benchmark::kMillisecond);

// The same with the day grid indexed once for the sheet, as the finalisation
// window builds it.
void BM_DSRcalx_120months_indexedOnce(benchmark::State& state)
{
    Caso c;
    core::Grid grade;
    for (auto _ : state) {
        core::DiasDoCaso dias(c.dias);
        c.dsr.diasUteis = [&dias](const std::string& a, const std::string& b, int& n) { return dias.uteis(a, b, n); };
        core::DSRcalx(c.valores, grade, c.pagos, true, 7, c.dsr);
        benchmark::DoNotOptimize(grade.cell(9, 120));
    }
}
BENCHMARK(BM_DSRcalx_120months_indexedOnce)->Unit(benchmark::kMillisecond);

void BM_valInsal2_120months(benchmark::State& state)
{
    Caso c;
    core::Grid grade;
    for (auto _ : state) {
        core::valInsal2(c.horas, c.horas, c.pagos, grade, c.sdm, 1, 13, c.premio, c.folha, true);
        benchmark::DoNotOptimize(grade.cell(9, 120));
    }
}
BENCHMARK(BM_valInsal2_120months)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
