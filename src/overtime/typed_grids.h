#pragma once
// The kinds of the month grids the overtime windows of the monthly mode and
// of the daily totals share (core/typedvalue.h): what each column may hold
// and the name its refusals give, so that the page checks, the computation's
// checks and the GUI's cell editors read them alike.
#include <string>

#include "forms/controls.h"

namespace calvora {

// "Percentuais de horas extras": one percentage a row.
void tiposDePercentuais(forms::StringGrid& Sphe);
// "Divisor mensal": a divisor a month.
void tiposDoDivisor(forms::StringGrid& Sdm);
// "Período e adicional noturno": start and end of the night (times of day,
// the end up to "24:00") and the premium's percentage.
void tiposDoPeriodoNoturno(forms::StringGrid& Span);
// A paid grid: column 1 an amount, named nome.
void tiposDoPago(forms::StringGrid& g, const std::string& nome);
// A reflection sheet: "Valor" (a difference may be negative) and "Valor
// Pago", both typed over the sheet.
void tiposDosReflexos(forms::StringGrid& g);

}  // namespace calvora
