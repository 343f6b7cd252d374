#pragma once
// Overtime counted by month under a work scale (12 x 36, 4 x 2, 6 x 1,
// 5 x 1, 5 x 2 or a daily norm of the user's): the weekly card's days are
// worked hours; each working day with a mark adds the scale's daily norm
// to the month's normal hours, so a day without any mark lowers them; the
// month's worked hours above its normal hours are overtime at the overtime
// percentage, and the hours of rest days and holidays are paid apart at
// the rest-day percentage. A shortfall is never carried to the next month.
//
// The computed card has 19 columns: the day's day and night hours (the
// night hours reduced to 52'30" hours and with the night premium when
// asked), the rest-day hours, and on the month's "Total mês:" row the
// month's worked total, its normal hours, its excess and the month sums.
// The monthly hours grid is the weekly rules' (calc/weekly_sums.h), with
// the columns of the bank rule: overtime, rest days, "Horas Centesimais".
//
// Rounding: the worked and night time of a day are centesimal hours
// rounded to the cent; the reduced night hours and the premium are
// computed from the unrounded reduction (2 night hours: 2,29 reduced, 0,46
// premium at 20 %, 2,74 together). Every cell is written "0.00" and the
// month totals add the written texts.
//
// Failure: the marks, the tolerance schedule, the options and "Digite as
// horas diárias" of the user's own scale are read through their fields
// first (calc/weekly_rules.h), a refusal throws core::TypedValueError
// naming the field; a day key that is no date throws core::ConvertError
// when the tolerance is on (it finds the schedule by date). Nothing is
// returned half-built.
#include <string>
#include <string_view>
#include <vector>

#include "calc/weekly_rules.h"
#include "calc/weekly_sums.h"
#include "core/grid.h"

namespace calc::semanal {

// The scale radios of the "Jornadas " group.
enum class Jornada { R12x36, R4x2, R6x1, R5x1, R5x2, Routro };

struct OpcoesDaEscala {
    // Rest days, night period, night premium, reduced hour, tolerance,
    // the two percentages and "Calcular apenas o adicional".
    OpcoesSemanais semana;
    Jornada jornada = Jornada::Routro;
    std::string Ehd = "08:00";  // "Digite as horas diárias"
    // The divisor grid: the months (column 0) that have a norm.
    const core::Grid* Sdm = nullptr;
};

// The daily norm of the day `data` ("dd/mm/yyyy") as "0.00": "0,00" when
// the text is not 10 characters long or its month has no row in Sdm.
std::string divdia(std::string_view data, const OpcoesDaEscala& o);

// The computed card of the weekly card ST1 (rows 1 on: day key, weekday
// text or "Feriado", the four marks): the day columns, and on each month's
// last day (and the card's last day) the month's worked total, normal hours
// and excess.
core::Grid cartaoDaEscala(const core::Grid& ST1, const OpcoesDaEscala& o);

// The month sum of that card: the monthly hours grid on the months meses
// and its copy without rest days, and the card with its "Total mês:" rows
// and each worked day's norm.
SomasDoMes somamensalx(const core::Grid& SCPonto, const std::vector<std::string>& meses, const OpcoesDaEscala& o);

}  // namespace calc::semanal
