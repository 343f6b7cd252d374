#pragma once
// The daily card of the daily-totals overtime: one row per day of the claim
// period, column 0 the day "dd/mm/yyyy", column 1 its weekday text (or
// "Feriado"), then one column of day hours per overtime percentage titled
// "50% Diurno", then one of night hours per percentage titled
// "50% Noturno". A cell holds the day's hours at that percentage as time
// text "HH:MM".
//
// Laying the card out again keeps what was typed or filled: when neither
// the days nor the titles changed, cell by cell in place; otherwise by day
// and title, so that adding or removing a percentage leaves every hour under
// its own title (the snapshot is taken before the card is retitled).
//
// An hour cell holds the hours of one day: hours as core::minutosDasHoras
// reads them, up to 24:00; a blank is none. The month sums are whole minutes
// added as core::AdicionaHora adds them and written once, hours beyond 99
// kept ("123:45"); a day counts in the row of its own month of the month
// list, and a day whose month is not listed counts nowhere. Nothing is
// rounded here; the weighting is the hour-rubric engine's.
//
// Failure: the sums read every cell they add through its field first; a
// cell it refuses ("30:00", "-01:00", "12:75") throws core::TypedValueError
// naming its column and day, before anything is summed.
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/date.h"
#include "core/grid.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"

namespace calc {

// The field of the card's hour cells: hours to 24:00, named nome ("{}" is
// the column's title).
core::TypedField campoDoCartaoDiario(std::string nome = "{}");

// The hour-column titles of percentages ("50", "100"): each + "% Diurno",
// then each + "% Noturno".
std::vector<std::string> titulosDoCartaoDiario(const std::vector<std::string>& percentuais);

// Lays out the card from inicio to fim (one day when fim is not after
// inicio) with the hour columns titulos, and gives back the hours typed
// for each day and title in the calculation (nullptr: a first layout,
// every hour "00:00"), so a percentage or a day taken away and back finds
// its hours. Hours never typed are "00:00".
void dispoeCartaoDiario(core::Grid& Shemd, const std::vector<std::string>& titulos, core::Date inicio,
                        core::Date fim, const core::HolidaySettings& feriados, const core::Digitados* digitados);

// Every hour cell as the user leaves the card: the hours of
// core::minutosDasHoras written "HH:MM" (1:30 and 130 are 01:30, 7:4 the
// editor's 07:40), a blank "00:00", text that is no hours left exactly as
// typed for the card's check to refuse.
void normalizaCartaoDiario(core::Grid& Shemd);
std::string horaDoCartao(const std::string& texto);

// The month sums of the card's columns de to de + n - 1: "Data" and the
// titles in row 0, the month keys of the month list (column 0, title row
// included) in column 0, one "HH:MM" sum per month and column.
core::Grid somasDoCartaoDiario(const core::Grid& Shemd, int de, const std::vector<std::string>& titulos,
                               const core::Grid& SSalInd);

}  // namespace calc
