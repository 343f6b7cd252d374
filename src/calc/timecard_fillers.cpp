/*
 * Implements the automatic template filler and the shift filler. The week helpers turn a date into
 * a week of its month; preencheModelo combines that week with the card's weekday text to pick a
 * template row and a week flag for each day in the period. It copies marks only after every card
 * row has been examined. turnos::preenche derives turn lengths, totals and first and last marks
 * from S2T, likewise reading all rows before writing the card, then replaces Stemp's cells
 * wholesale.
 */
#include "calc/timecard_fillers.h"

#include <vector>

#include "calc/timecard_time.h"
#include "core/calendar.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calc {

namespace {

using core::Date;
using core::Grid;

// Monday 1 ... Sunday 7.
int diaIso(Date d)
{
    const int dow = d.dayOfWeek();  // Sunday 1 ... Saturday 7
    // Sunday 1 becomes 7 and every other day moves down one, so Monday 2 becomes 1.
    return dow == 1 ? 7 : dow - 1;
}

Date primeiroDia(Date d) { return Date::fromYMD(d.year(), d.month(), 1); }

}  // namespace

// Days 1-7 give 1, 8-14 give 2, and 29-31 give 5.
int semanaDoDia1(Date d) { return (d.day() - 1) / 7 + 1; }

int semanaDeSegunda(Date d)
{
    const Date primeiro = primeiroDia(d);
    const int f = diaIso(primeiro);
    const int dia = d.day();
    // k counts days from the Monday of week 1. If the 1st is Monday to Thursday (f 1-4), that week
    // holds the 1st, so in a month starting Wednesday day 6, a Monday, gives k 8 and week 2. If
    // the 1st is Friday to Sunday, week 1 starts the next Monday, so in a month starting Saturday
    // day 3 gives k 1.
    const int k = f >= 5 ? dia - (8 - f) : dia + f - 1;
    // Before the month's first full week: the week of the month before.
    if (k <= 0) return semanaDeSegunda(primeiro.addDays(-1));
    // Rounds k/7 up: k 1-7 is week 1, k 8 is week 2.
    int w = k / 7 + (k % 7 != 0 ? 1 : 0);
    const int dias = core::daysInMonth(d.year(), d.month());
    const int ultimo = diaIso(Date::fromYMD(d.year(), d.month(), dias));
    // A month ending early in the week gives its last days to the next one.
    if (ultimo <= 3 && dias - dia < ultimo) w = 1;
    return w;
}

int linhaDoModelo(std::string_view diaDaSemana)
{
    // The match is exact, so any other spelling gives 0 and the day is skipped.
    static const char* const kDias[8] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado"};
    for (int i = 0; i < 8; ++i)
        if (diaDaSemana == kDias[i]) return i + 1;
    return 0;
}

int semanaDoMes(Date d, RegraDaSemana regra)
{
    return regra == RegraDaSemana::DeSegunda ? semanaDeSegunda(d) : semanaDoDia1(d);
}

int diasNoPeriodo(const Grid& cartao, Date ini, Date fim)
{
    int n = 0;
    for (int r = 1; r < cartao.rowCount(); ++r) {
        const Date d = core::StrToDate(cartao.cell(0, r));
        // Only < is used on dates, so both ends count.
        if (!(d < ini) && !(fim < d)) ++n;
    }
    return n;
}

void preencheModelo(Grid& cartao, const Grid& modelo, const Grid& semanas, Date ini, Date fim, RegraDaSemana regra,
                    int primeira, int colunas)
{
    // Which rows take which template row, before any cell changes.
    std::vector<std::pair<int, int>> escritas;
    // Every date is parsed here, so a day key that does not read throws before the card is
    // touched.
    for (int r = 1; r < cartao.rowCount(); ++r) {
        const Date d = core::StrToDate(cartao.cell(0, r));
        if (d < ini || d > fim) continue;
        const int t = linhaDoModelo(cartao.cell(1, r));
        if (t == 0) continue;
        const int w = semanaDoMes(d, regra);
        // Only weeks 1 to 5 have a flag column, and the flag must be exactly "Sim".
        if (w >= 1 && w <= 5 && semanas.cell(w, t) == "Sim") escritas.emplace_back(r, t);
    }
    Grid::Batch lote(cartao);
    // Template column q goes to card column primeira + q - 1, so with primeira 3 template column 1
    // lands in card column 3.
    for (const auto& [r, t] : escritas)
        for (int q = 1; q <= colunas; ++q) cartao.setCell(primeira + q - 1, r, modelo.cell(q, t));
}

void preencheAutomatico(Grid& SCPonto, const Grid& modelo, const Grid& semanas, Date ini, Date fim, bool segunda,
                        Marcacao layout)
{
    // Marks start at card column 3, and their count is the layout's mark count.
    preencheModelo(SCPonto, modelo, semanas, ini, fim, segunda ? RegraDaSemana::DeSegunda : RegraDaSemana::DoDia1, 3,
                   cardLayout(layout).marcas);
}

namespace turnos {

namespace {

// Text that core::cck refuses counts as "00:00", so blank marks subtract as zero.
std::string horaOuZero(std::string_view t) { return core::cck(t) ? std::string(t) : std::string("00:00"); }

int minutos(const std::string& t)
{
    // Hours come from the text before the colon and minutes from the second colon term, so
    // "103:15" gives 6195.
    return core::StrToInt(Primeirahora(t)) * 60 + core::StrToInt(ObterTermo(2, ":", t));
}

// Hours with at least two digits, a colon, minutes with two.
std::string texto(int horas, int minutos)
{
    auto dois = [](int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    return dois(horas) + ":" + dois(minutos);
}

}  // namespace

std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    const std::string a = core::RemoveChar00(horaOuZero(Timesoma));
    const std::string b = core::RemoveChar00(horaOuZero(TimeAdd));
    if (a == "00:00" && b == "00:00") return "00:00";
    const int ma = minutos(a), mb = minutos(b);
    // There is no wrap past midnight: "08:00" minus "12:00" gives "00:00", while "12:00" minus
    // "08:30" gives 210 minutes, "03:30".
    if (mb > ma) return "00:00";
    return texto((ma - mb) / 60, (ma - mb) % 60);
}

void preenche(const Grid& S2T, Grid& Stemp, Grid& SCPonto)
{
    // Everything is read before anything is written.
    Grid somas(5, S2T.rowCount(), 0, 0);
    std::vector<std::string> primeiras(S2T.rowCount()), ultimas(S2T.rowCount());
    for (int r = 1; r < S2T.rowCount(); ++r) {
        // Each turn is its exit column minus its entry column; somas column 3 is turns 1 and 2,
        // and column 4 is all three.
        somas.setCell(0, r, SubtraiHora(S2T.cell(4, r), S2T.cell(3, r)));
        somas.setCell(1, r, SubtraiHora(S2T.cell(6, r), S2T.cell(5, r)));
        somas.setCell(2, r, SubtraiHora(S2T.cell(8, r), S2T.cell(7, r)));
        somas.setCell(3, r, core::AdicionaHora(somas.cell(0, r), somas.cell(1, r)));
        somas.setCell(4, r, core::AdicionaHora(somas.cell(3, r), somas.cell(2, r)));
        int primeira = -1, ultima = -1;
        // The first and last marks are searched over columns 2 to 9, and any text other than
        // exactly "00:00" counts.
        for (int c = 2; c <= 9; ++c)
            if (S2T.cell(c, r) != "00:00") {
                if (primeira < 0) primeira = c;
                ultima = c;
            }
        primeiras[r] = primeira < 0 ? "00:00" : core::Rforhora(S2T.cell(primeira, r));
        ultimas[r] = ultima < 0 ? "00:00" : core::Rforhora(S2T.cell(ultima, r));
    }
    Grid::Batch lote(SCPonto);
    for (int r = 1; r < S2T.rowCount(); ++r) {
        // Row r of S2T fills row r of the card.
        SCPonto.setCell(5, r, core::Rforhora(somas.cell(4, r)));
        SCPonto.setCell(3, r, primeiras[r]);
        SCPonto.setCell(4, r, ultimas[r]);
    }
    // Stemp's cells are replaced by somas, whose row 0 holds no sums.
    Stemp.takeCells(std::move(somas));
}

}  // namespace turnos

}  // namespace calc
