#pragma once
// The day and week rules of the weekly overtime card: from the card of
// clock marks (one row per day: day key, weekday text or "Feriado", two
// entries and two exits) and the window's options, the computed card
// "Cartão de Ponto" with one row per day, a "Total Semanal" row after each
// week and a "Total Mensal" row after each month.
//
// One walker serves the six rules; what differs between them is data (the
// rule table in the .cpp): the excess a workday shows, how a week's daily
// and weekly excess become the two overtime columns, and the column plan
// (the hour-bank rule has 20 columns and its folga values one column to
// the left).
//
// A workday adds its limit to the week's normal hours (a seventh of the
// weekly hour limit with no weekly rest day), capped at the weekly hour
// limit while "O limite semanal não ultrapassará" holds; its worked and
// night hours (night overtime with the premium) to the week's worked hours;
// its excess over the day limit to the week's daily excess. A folga day is
// paid at the folga percentage and never counts toward its week. A week
// closes on the week-end day and, unless weeks run across month ends, on a
// month's last day; the last card day closes its week and month.
//
// Rounding: every cell is written "0.00" (time text in the mark columns)
// and read back before a later cell uses it; day limits are exact. The
// night premium hours are added to the worked hours and to the day excess,
// as the column "Horas Noturnas" shows them.
//
// Failure, before the result exists: a mark that is no time of day, a
// cleared mark, a tolerance range or an option its field refuses throw
// core::TypedValueError naming the field and its day (checaMarcas,
// checaTolerancia, checaOpcoes); a day key that is no date throws
// core::ConvertError.
#include <array>
#include <string>

#include "calc/weekly_time.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace calc::semanal {

// The rule radios, and the six routines they choose between.
enum class Regra { R844, R8ou44, R8, R44, R733 };
enum class Rotina { sbtn3x, sbtn3, sbtn44, sbtn26, sbtn3733, sbtn3733x };
// R844 sbtn3x; R8ou44 sbtn3; R8 sbtn3733x with the hour bank, else
// sbtn3733; R44 sbtn26 in the 26-hour mode, else sbtn44; R733 sbtn3733.
Rotina rotinaDaRegra(Regra r, bool R26, bool Cbanco);

// Every option the rules read, read once from the window.
struct OpcoesSemanais {
    Regra regra = Regra::R844;
    bool R26 = false;
    bool Cbanco = false;
    bool Rsegunda = false;     // weeks start on Monday
    bool Cprop = false;        // weeks run across month ends
    bool Clim44 = true;        // normal hours capped at the weekly hour limit
    bool Cznegativos = false;  // negative week results stay
    bool Ccomp844 = false, C8ou44 = false, Ccomp8 = false;  // "Zerar hs negativas" of each rule
    bool Cfaltas = false;      // days without marks show no excess
    bool Cndom = false;        // no weekly rest day
    Folgas folgas;
    bool Cadnoturno = false;
    bool CHReduzida = false;
    std::string EPorAdNot = "20";
    // Texts that enter the column titles.
    std::string Ehs = "44", Epexc44 = "150", Epnormais = "50", Epfolga = "100";
    // Eseg, Eter, Equar, Equin, Esex, Esab, Edom, Efer.
    std::array<std::string, 8> limites{"08:00", "08:00", "08:00", "08:00", "08:00", "04:00", "00:00", "00:00"};
    long double limiteSemanal = 44;
    int fimDaSemana = 7;  // weekday number (Sunday 1) that closes a week
    PeriodoNoturno noite;
    // The tolerance schedule (S5minutos) when the tolerance is on.
    const core::Grid* tolerancia = nullptr;
    // The overtime window's "Calcular apenas o adicional das Horas Extras",
    // for the month sums.
    bool Ccaa = false;
};

// The field name of the day limit i (kDias order): "Limite de jornada da
// Segunda-feira" ... "Limite de jornada do Feriado".
std::string nomeDoLimite(int i);
// "Porcentagem do adicional noturno": a premium on the hour up to the hour
// itself, as the night premium of the other cards. The window's field and
// checaOpcoes read it here.
core::TypedField campoDoAdicionalNoturno();
// The options read as numbers, through their fields: the night premium's
// "Porcentagem" (a blank is 20), the day limits (hours to 24:00, a blank 0)
// and the weekly hours (to 168). Throws core::TypedValueError naming the
// field.
void checaOpcoes(const OpcoesSemanais& o);

// Row 0 of the computed card of the other rules (21 columns) and of the
// hour-bank rule (20 columns).
void cabecalho(core::Grid& SCPonto, const OpcoesSemanais& o);
void cabecalhoBanco(core::Grid& SCPonto, const OpcoesSemanais& o);
// Every empty or "0,00" cell of the month columns (14 to the column count
// − 3) of the data rows becomes "-".
void risco(core::Grid& SCPonto);

// The computed card of the rule o.regra from the card ST1 (its rows 1 to
// the last). The result's row 0 holds the titles.
core::Grid cartaoCalculado(const core::Grid& ST1, const OpcoesSemanais& o);

}  // namespace calc::semanal
