/*
 * The constructor fills every grid. marca, jornada and feriado then change single days, named by
 * their date text. calculaDias writes the computed columns back into SCPonto, and calculaMeses
 * computes the months. Both go through the CardDayTable that tabela builds from the current grids
 * and options.
 */
#pragma once
// A time card laid out as the card window lays it out: the computed card with
// its titles, weekday texts and scheduled hours by weekday, and the month
// grids with their defaults, for the days from `inicio` to `fim`.
#include <string>
#include <vector>

#include "calc/timecard_day.h"
#include "calc/timecard_daytable.h"
#include "calc/timecard_month.h"
#include "core/date.h"
#include "core/grid.h"

namespace calc::testing {

// Indexes with dayOfWeek() - 1, so a dayOfWeek of 1 gives "Dom" and 7 gives "Sáb".
inline const char* diaDaSemana(core::Date d)
{
    static const char* const dias[7] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
    return dias[d.dayOfWeek() - 1];
}

struct CardFixture {
    CardOptions o;
    core::Grid SCPonto, Span{4, 1}, Sphe{8, 1, 0, 1}, Sdsr{6, 1}, Sprorrogacao{3, 1}, S5m{8, 1};
    std::vector<std::string> meses;
    std::string dtademissao;
    std::string Emax = "100";

    CardFixture(Marcacao layout, bool juntar, const std::string& inicio, const std::string& fim) : dtademissao(fim)
    {
        o.layout = layout;
        o.Chdhn = juntar;
        const CardLayout lay = cardLayout(layout);
        const core::Date de = core::StrToDate(inicio), ate = core::StrToDate(fim);
        SCPonto.setColCount(lay.colunas(juntar));
        // One header row plus one row per day, both ends included: 01/03 to 03/03 is 3 days and 4
        // rows.
        SCPonto.setRowCount(ate - de + 2);
        const std::vector<std::string> marcas =
            layout == Marcacao::RESI ? std::vector<std::string>{"Entrada", "Saída", "Intervalo"}
                                     : std::vector<std::string>{"1º T. Entrada", "1º T. Saída", "2º T. Entrada",
                                                                "2º T. Saída", "3º T. Entrada", "3º T. Saída"};
        SCPonto.setCell(0, 0, "Data");
        SCPonto.setCell(1, 0, "Dia da Sem.");
        SCPonto.setCell(2, 0, layout == Marcacao::RESI ? "Jornada" : "Carga Hor.");
        for (int k = 0; k < lay.marcas; ++k) SCPonto.setCell(3 + k, 0, marcas[k]);
        SCPonto.setCell(lay.TD, 0, "Total Diurno");
        SCPonto.setCell(lay.TN(), 0, "Total Noturno + H. Reduzidas");
        SCPonto.setCell(lay.ED(), 0, "Extra Diurno");
        SCPonto.setCell(lay.EN(), 0, "Extra Noturno");
        if (juntar) {
            SCPonto.setCell(lay.ENAdicional(), 0, "Extra Noturno + Adic. Not.");
            SCPonto.setCell(lay.Juntas(), 0, "Extra Diurno + Extra Noturno");
        }
        // Sdsr gets the same row count so that row r of both grids is the same day; feriado writes
        // both grids at the row linha finds in SCPonto.
        Sdsr.setRowCount(ate - de + 2);
        for (int r = 1; r < SCPonto.rowCount(); ++r) {
            const core::Date d = de.addDays(r - 1);
            const std::string semana = diaDaSemana(d);
            SCPonto.setCell(0, r, core::DateToStr(d));
            SCPonto.setCell(1, r, semana);
            // Scheduled hours by weekday: Sunday 00:00, Saturday 04:00, every other day 08:00.
            // Every mark starts at 00:00.
            SCPonto.setCell(2, r, semana == "Dom" ? "00:00" : semana == "Sáb" ? "04:00" : "08:00");
            for (int k = 0; k < lay.marcas; ++k) SCPonto.setCell(3 + k, r, "00:00");
            Sdsr.setCell(0, r, core::DateToStr(d));
            Sdsr.setCell(1, r, semana);
            Sdsr.setCell(4, r, semana == "Dom" ? "Sim" : "Não");
            const std::string mes = core::FormatDate("mm/yyyy", d);
            // Days come in order, so comparing with the last month listed is enough to list each
            // month once: 30/01 to 02/03 gives 01, 02 and 03.
            if (meses.empty() || meses.back() != mes) meses.push_back(mes);
        }
        // Span and Sphe get one row per month after the header. Span holds a night from 22:00 to
        // 05:00 with 20, and Sphe holds 50 in five columns and 100 in the last two.
        Span.setRowCount(static_cast<int>(meses.size()) + 1);
        Sphe.setRowCount(static_cast<int>(meses.size()) + 1);
        for (int i = 0; i < static_cast<int>(meses.size()); ++i) {
            const std::vector<std::string> span{meses[i], "22:00", "05:00", "20"};
            for (int c = 0; c < 4; ++c) Span.setCell(c, i + 1, span[c]);
            const std::vector<std::string> sphe{meses[i], "50", "50", "50", "50", "50", "100", "100"};
            for (int c = 0; c < 8; ++c) Sphe.setCell(c, i + 1, sphe[c]);
        }
    }

    // The row whose date text equals dia; -1 when no row does.
    int linha(const std::string& dia) const
    {
        for (int r = 1; r < SCPonto.rowCount(); ++r)
            if (SCPonto.cell(0, r) == dia) return r;
        return -1;
    }
    void marca(const std::string& dia, const std::vector<std::string>& m)
    {
        // Marks go to the columns from 3 on, in the order given; giving fewer marks than the
        // layout holds leaves the rest as they were.
        for (std::size_t k = 0; k < m.size(); ++k) SCPonto.setCell(3 + static_cast<int>(k), linha(dia), m[k]);
    }
    void jornada(const std::string& dia, const std::string& h) { SCPonto.setCell(2, linha(dia), h); }
    // The day becomes a holiday marked as a rest day.
    void feriado(const std::string& dia)
    {
        SCPonto.setCell(1, linha(dia), "Feriado");
        Sdsr.setCell(1, linha(dia), "Feriado");
        Sdsr.setCell(4, linha(dia), "Sim");
    }
    std::string resultado(const std::string& dia, int col) const { return SCPonto.cell(col, linha(dia)); }

    CardDayTable tabela() const
    {
        CardParameters p;
        p.Span = &Span;
        p.Sprorrogacao = &Sprorrogacao;
        p.S5m = &S5m;
        p.Sphe = &Sphe;
        p.Sdsr = &Sdsr;
        p.Emax = Emax;
        return CardDayTable(SCPonto, p, o);
    }
    void calculaDias() { computeCardDays(SCPonto, tabela(), o); }
    // The dismissal date passed on is fim, the card's last day.
    MonthResult calculaMeses(const std::string& EPAq = "01") const
    {
        MonthInputs in;
        in.EPAq = EPAq;
        in.dtademissao = dtademissao;
        in.meses = meses;
        in.Span = &Span;
        return computeCardMonths(SCPonto, tabela(), o, in);
    }
};

}  // namespace calc::testing
