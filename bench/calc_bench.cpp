// Timings of the time-card computations on a ten-year daily card.
// Run: build/bench/calc_bench
#include <benchmark/benchmark.h>

#include "calc/case_grids.h"
#include "core/typedkeep.h"

#include <string>
#include <vector>

#include "calc/timecard_day.h"
#include "calc/timecard_daytable.h"
#include "calc/timecard_month.h"
#include "calc/timecard_setup.h"
#include "core/date.h"
#include "core/grid.h"

namespace {

using namespace calc;

// Ten years of an REIFS card: weekdays 08:00-12:00 / 13:00-18:30, Saturdays
// 22:00-02:00, one Sunday morning in four, a rest day every Sunday.
struct DezAnos {
    // Options of the card, set in the constructor: the REIFS layout, Hered on, and Chdhn and Cpnot
    // opposite to each other, chosen by juntar.
    CardOptions o;
    // SCPonto is the daily card. Each Span row holds a month, 22:00, 05:00 and 20. Each Sphe row
    // holds a month and seven percentages. Sdsr has one row per day, with the date, the weekday,
    // and "Sim" in column 4 on Sundays.
    core::Grid SCPonto, Span{4, 1}, Sphe{8, 1}, Sdsr{6, 1};
    // Each distinct "mm/yyyy" in day order, so 120 entries for ten years.
    std::vector<std::string> meses;
    std::string fim = "31/12/2023";

    // juntar sets Chdhn, clears Cpnot, and picks the card's column count through lay.colunas, so
    // the two benchmark arguments compare both card forms.
    explicit DezAnos(bool juntar)
    {
        static const char* const semana[7] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
        o.layout = Marcacao::REIFS;
        o.Chdhn = juntar;
        o.Hered = true;
        o.Cpnot = !juntar;
        const CardLayout lay = cardLayout(o.layout);
        const core::Date de = core::Date::fromYMD(2014, 1, 1), ate = core::StrToDate(fim);
        // One title row plus one row per day, both ends included: 2014-01-01 to 2023-12-31 is 3651
        // days apart, so there are 3653 rows and row r holds de + r - 1.
        const int linhas = ate - de + 2;
        SCPonto.setColCount(lay.colunas(juntar));
        SCPonto.setRowCount(linhas);
        Sdsr.setRowCount(linhas);
        for (int c = 0; c < SCPonto.colCount(); ++c) SCPonto.setCell(c, 0, "T" + std::to_string(c));
        for (int r = 1; r < linhas; ++r) {
            const core::Date d = de.addDays(r - 1);
            // Going by the semana table, 1 is Sunday and 7 is Saturday, so semana[dow - 1] gives
            // the weekday's name.
            const int dow = d.dayOfWeek();
            const std::string chave = core::DateToStr(d);
            SCPonto.setCell(0, r, chave);
            SCPonto.setCell(1, r, semana[dow - 1]);
            // The expected hours of the day: none on Sundays, 04:00 on Saturdays and 08:00 on
            // weekdays.
            SCPonto.setCell(2, r, dow == 1 ? "00:00" : dow == 7 ? "04:00" : "08:00");
            std::vector<const char*> m{"00:00", "00:00", "00:00", "00:00"};
            if (dow >= 2 && dow <= 6) m = {"08:00", "12:00", "13:00", "18:30"};
            // The Saturday pair crosses midnight, running from 22:00 to 02:00.
            if (dow == 7) m = {"22:00", "02:00", "00:00", "00:00"};
            // Only the first Sunday of each month (day 1 to 7) gets a morning pair, so one Sunday
            // a month is worked. The rest are left at zero.
            if (dow == 1 && d.day() <= 7) m = {"08:00", "12:00", "00:00", "00:00"};
            for (int k = 0; k < 4; ++k) SCPonto.setCell(3 + k, r, m[k]);
            Sdsr.setCell(0, r, chave);
            Sdsr.setCell(1, r, semana[dow - 1]);
            Sdsr.setCell(4, r, dow == 1 ? "Sim" : "Não");
            const std::string mes = core::FormatDate("mm/yyyy", d);
            // Days run in order, so a month is added only when it differs from the last one.
            if (meses.empty() || meses.back() != mes) meses.push_back(mes);
        }
        // One row per month below the title row: 121 rows for 120 months.
        Span.setRowCount(static_cast<int>(meses.size()) + 1);
        Sphe.setRowCount(static_cast<int>(meses.size()) + 1);
        for (int i = 0; i < static_cast<int>(meses.size()); ++i) {
            const char* span[4] = {meses[i].c_str(), "22:00", "05:00", "20"};
            for (int c = 0; c < 4; ++c) Span.setCell(c, i + 1, span[c]);
            const char* sphe[8] = {meses[i].c_str(), "50", "50", "60", "70", "80", "100", "100"};
            for (int c = 0; c < 8; ++c) Sphe.setCell(c, i + 1, sphe[c]);
        }
    }

    // Builds the day table from the card with the night, overtime and rest-day grids of this
    // object, and with Emax set to 100.
    CardDayTable tabela() const
    {
        CardParameters p;
        p.Span = &Span;
        p.Sphe = &Sphe;
        p.Sdsr = &Sdsr;
        p.Emax = "100";
        return CardDayTable(SCPonto, p, o);
    }
    // The month inputs cover every month of the card, with the dismissal on the card's last day.
    MonthInputs entradas() const
    {
        MonthInputs in;
        in.EPAq = "01";
        in.dtademissao = fim;
        in.meses = meses;
        in.Span = &Span;
        return in;
    }
};

void BM_TabelaDias(benchmark::State& state)
{
    // The card is built once outside the loop, so only the building of the table is timed.
    const DezAnos c(false);
    for (auto _ : state) benchmark::DoNotOptimize(c.tabela());
}
BENCHMARK(BM_TabelaDias)->Unit(benchmark::kMillisecond);

void BM_Dias(benchmark::State& state)
{
    // The argument, 0 or 1, becomes juntar, so each card form gets its own timing.
    DezAnos c(state.range(0) != 0);
    const CardDayTable t = c.tabela();
    for (auto _ : state) computeCardDays(c.SCPonto, t, c.o);
}
BENCHMARK(BM_Dias)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Meses(benchmark::State& state)
{
    DezAnos c(state.range(0) != 0);
    const CardDayTable t = c.tabela();
    // The days are computed once before the loop, so only the month step is timed.
    computeCardDays(c.SCPonto, t, c.o);
    const MonthInputs in = c.entradas();
    for (auto _ : state) benchmark::DoNotOptimize(computeCardMonths(c.SCPonto, t, c.o, in));
}
BENCHMARK(BM_Meses)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the computation step runs: the table, every day, the months.
void BM_CartaoInteiro(benchmark::State& state)
{
    DezAnos c(state.range(0) != 0);
    const MonthInputs in = c.entradas();
    for (auto _ : state) {
        // The table, the days and the months are all redone on each iteration, as the computation
        // step runs them.
        const CardDayTable t = c.tabela();
        computeCardDays(c.SCPonto, t, c.o);
        benchmark::DoNotOptimize(computeCardMonths(c.SCPonto, t, c.o, in));
    }
}
BENCHMARK(BM_CartaoInteiro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The set-up of the same card as the card window runs it once the card was
// laid out before: titles, day rows, the restore of the typed marks, the
// schedule of each day, the entry card and back.
struct Montagem {
    DezAnos c{false};
    // SJDia receives the month grid laid out from the card's months. S2T is the entry card that
    // preenchecartao fills and preenchecartao2 reads back.
    core::Grid SJDia{9, 2, 0, 1}, S2T{6, 2, 2, 1};
    // Keeps the card's typed marks across the layout in rodar.
    core::Digitados digitados;
    core::HolidaySettings feriados;
    core::Date inicio = core::Date::fromYMD(2014, 1, 1);

    Montagem()
    {
        calc::layMonthGrid(SJDia, MonthGrid::SJDia, c.meses, true);
        calc::writeMonthGridTitles(SJDia, MonthGrid::SJDia);
        // Every fixed and movable holiday is switched on, so cardWeekdays marks them all.
        feriados.fixos.fill(true);
        feriados.moveis.fill(true);
    }
    void rodar()
    {
        // One weekday name per day row. The title row is left out of the count.
        const std::vector<std::string> semana =
            calc::cardWeekdays(inicio, c.SCPonto.rowCount() - 1, feriados);
        // Order matters here: the typed marks are kept before the titles and first pass lay the
        // rows out. They are put back before the second pass and the day schedules.
        digitados.guarda(c.SCPonto);
        calc::layCardTitles(c.SCPonto, c.o);
        calc::cardFirstPass(c.SCPonto, c.o.layout, inicio, semana, false);
        digitados.restaura(c.SCPonto);
        calc::cardSecondPass(c.SCPonto, c.o.layout, inicio, semana);
        calc::jornadax(c.SCPonto, SJDia);
        calc::preenchecartao(c.SCPonto, S2T, c.o.layout);
        calc::preenchecartao2(S2T, c.SCPonto, c.o.layout);
    }
};

void BM_Montagem(benchmark::State& state)
{
    Montagem m;
    // The same card is laid out again on each iteration, as when the window lays out a card it
    // already had.
    for (auto _ : state) m.rodar();
}
BENCHMARK(BM_Montagem)->Unit(benchmark::kMillisecond);

// The whole card: set-up, every day, the months.
void BM_MontagemEConta(benchmark::State& state)
{
    Montagem m;
    const MonthInputs in = m.c.entradas();
    for (auto _ : state) {
        m.rodar();
        const CardDayTable t = m.c.tabela();
        computeCardDays(m.c.SCPonto, t, m.c.o);
        benchmark::DoNotOptimize(computeCardMonths(m.c.SCPonto, t, m.c.o, in));
    }
}
BENCHMARK(BM_MontagemEConta)->Unit(benchmark::kMillisecond);

// The case window's month list and day grid for a ten-year contract, each
// laid out again with the typed values restored (a dismissal one month later).
void BM_CasoDezAnos(benchmark::State& state)
{
    using core::Date;
    const Date inicio = Date::fromYMD(2014, 3, 10);
    const Date fim = Date::fromYMD(2024, 3, 20);
    core::Grid st1(2, 2), ssalind(3, 5);
    // First lays out the months up to one month before the dismissal, so the timed call below adds
    // a month.
    calc::montaMeses(st1, ssalind, {"Gorjeta"}, inicio, fim.addMonths(-1), core::Digitados{});
    // Types a salary in every month row, then snapshots the rows so the loop restores them.
    for (int r = 1; r < st1.rowCount(); ++r) st1.setCell(1, r, "2.500,00");
    core::Digitados digitados;
    digitados.guarda(st1);
    core::HolidaySettings feriados;
    feriados.fixos.fill(true);
    core::Grid dias(6, 2), diasSnap(6, 2);
    // The day grid is likewise laid out one month short and snapshotted as the typed values.
    calc::montaDias(diasSnap, inicio, fim.addMonths(-1), feriados);
    core::Digitados diasDigitados;
    diasDigitados.guarda(diasSnap);
    for (auto _ : state) {
        // Each iteration lays the months out to the full dismissal date with the typed salaries,
        // then the days, then restores the typed day values.
        calc::montaMeses(st1, ssalind, {"Gorjeta"}, inicio, fim, digitados);
        calc::montaDias(dias, inicio, fim, feriados);
        diasDigitados.restaura(dias);
        benchmark::DoNotOptimize(dias.cell(0, 1));
    }
}
BENCHMARK(BM_CasoDezAnos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
