#pragma once
// The fillers of the time card, on plain grids.
//
// The automatic filler writes the marks of a period of days from a weekly
// template: one template row per kind of day ("Seg" to "Sex", "Sábados",
// "Domingos", "Feriados"; a holiday takes "Feriados" whatever its weekday),
// written into a day only when the week flag of its kind and its week of
// the month reads exactly "Sim". A week is counted either from the 1st of
// the month (days 1 to 7 are week 1, 29 to 31 week 5) or from Monday to
// Sunday, week 1 being the week that holds the month's first Thursday (the
// first days of a month can then be week 4 or 5 of the month before, its
// last days week 1 of the next). Template texts are written as they stand.
//
// The shift filler condenses up to three turns of a day (an entry and an
// exit each) into the day's first and last mark and its total, with time
// texts whose hours may run past 24 ("103:15").
//
// Nothing is rounded. Failure: a date or a time part that does not read
// throws core::ConvertError before any cell changes.
#include <string>
#include <string_view>

#include "calc/timecard_options.h"
#include "core/date.h"
#include "core/grid.h"

namespace calc {

// Week of the month counted from day 1, and from Monday; 1 to 5.
int semanaDoDia1(core::Date d);
int semanaDeSegunda(core::Date d);
// The two ways of counting, chosen by a filler's radio buttons.
enum class RegraDaSemana { DoDia1, DeSegunda };
int semanaDoMes(core::Date d, RegraDaSemana regra);
// The template row (1 to 8) of a card day's weekday text; 0 for any other.
int linhaDoModelo(std::string_view diaDaSemana);


// The card rows (column 0 "dd/mm/yyyy" from row 1) whose day lies between
// ini and fim, both included.
int diasNoPeriodo(const core::Grid& cartao, core::Date ini, core::Date fim);

// Writes template columns 1 to colunas (rows 1 to 8) into card columns
// primeira to primeira + colunas - 1 of the days ini to fim whose week flag
// (semanas: column w the week, row the kind of day) is "Sim"; what the card
// held there is replaced, "00:00" and "" included. Column 1 of the card is
// the weekday text that picks the template row.
void preencheModelo(core::Grid& cartao, const core::Grid& modelo, const core::Grid& semanas, core::Date ini,
                    core::Date fim, RegraDaSemana regra, int primeira, int colunas);

// The same on the computed time card: the template's marks into the mark
// columns of the layout.
void preencheAutomatico(core::Grid& SCPonto, const core::Grid& modelo, const core::Grid& semanas, core::Date ini,
                        core::Date fim, bool segunda, Marcacao layout);

namespace turnos {

// Timesoma minus TimeAdd, "00:00" when it would be negative. (Their sum is
// core::AdicionaHora.)
std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd);
// The turns of each row of S2T (columns 3-4, 5-6, 7-8): their lengths and
// sums into Stemp, the day's first and last mark that is not "00:00" (an
// empty cell counts) into columns 3 and 4 of the card, its total into
// column 5.
void preenche(const core::Grid& S2T, core::Grid& Stemp, core::Grid& SCPonto);

}  // namespace turnos

}  // namespace calc
