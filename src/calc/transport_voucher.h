#pragma once
// The transport voucher: for each month the user gives the rides taken on
// each weekday and on holidays, the fare and the percentage of the pay the
// employer may deduct. Every calendar day of the claimed period is counted
// (a holiday counts the "Feriado" rides, whatever its weekday), the rides
// are totalled per month and priced, the deduction (on the pay of the
// month's days claimed) and the amounts paid are subtracted, all in the
// month's money, and what is owed is then corrected once to the case's date
// by the month list's factor. No reflections.
//
// Ride counts and the deduction percentage are whole numbers: what the user
// types is cut to its whole part (6,5 is 6). A day whose month has no row in
// the entry grid counts no rides.
//
// Every typed cell is read through its kind (calc/claim_checks.h): rides are
// quantities up to 1 000 000, the fare and the paid value money, the
// deduction a percentage of the pay up to 100. Leaving a grid rewrites only
// what reads; text that is no number, a sign or a value past its ceiling
// stays as typed, and the sheet refuses it (TypedValueError naming the
// column and month) before anything is written, as it refuses a dismissal
// before the first day claimed.
#include "core/calendar.h"
#include "core/date.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace calc {

// The titles of the entry grid.
inline constexpr const char* kEntradaDoVale = "Data#Seg#Ter#Qua#Qui#Sex#Sáb#Dom#Feriado#Valor da Passagem#Dedução";

// The kind of column 1 to 10 of the entry grid (named by its title), and of
// the paid value.
core::TypedField campoDaEntradaDoVale(int coluna);
core::TypedField campoDoPagoDoVale();

// The entry grid (kEntradaDoVale) on the months of the month list, the zero
// of its column in every data cell ("0", the fare "0,00"; the window
// restores what was typed, by month and title).
void entradaDoVale(core::Grid& ST1, const core::Grid& meses);
// The paid values "Data#Valor Pago" on the months of the entry grid, "0,00"
// in every month.
void pagosDoVale(core::Grid& Svtpago, const core::Grid& ST1);

// Leaving the entry grid: empty cells the zero of their column ("0", the
// fare "0,00"), the fare as money, every other column cut to its whole
// part; a cell its kind refuses is left as typed.
void regrasDaEntrada(core::Grid& ST1);
// Leaving the paid values: filled cells as money, empty ones "0,00"; a cell
// its kind refuses is left as typed.
void regrasDosPagos(core::Grid& Svtpago);

// The period claimed: from the first day claimed to the dismissal, both
// included, with the holidays of the calendar.
struct PeriodoDoVale {
    core::Date inicio;
    core::Date fim;
    const core::HolidaySettings* feriados = nullptr;
};

// The day count Scont (one row per day: date, weekday or "Feriado", rides,
// and the month's total on its last day) and the 13-column sheet
// "Data#Valor Passagem#Conduções#Valor#Dedução Valor#Total#Valor Pago#Total
// #Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável ao
// IRFF", one row per month of the month list (meses: 0 month, 1 pay, 2
// factor). The deduction is the entry grid's percentage of the pay, in a
// month the period covers in part of the pay of its days (a thirtieth of
// the month's a day), "" when the pay is empty; Total (5) is never negative; the last Total (7)
// subtracts the paid value and may be; Correção (8) is the month's factor
// and Resultado (9) that Total corrected, the finalisation's corrected
// amount. The incidence columns stay empty. Throws
// TypedValueError, before any grid changes, for a typed cell its kind
// refuses or a period whose end comes before its start.
void planilhaDoVale(core::Grid& Sprin, core::Grid& Scont, const core::Grid& ST1, const core::Grid& Svtpago,
                    const core::Grid& meses, const PeriodoDoVale& periodo);

}  // namespace calc
