#pragma once
// The intrajornada suppressed before and after Lei 13.467/2017.
//
// From 11/11/2017 the rest suppressed from the meal interval is paid as an
// indemnity: only the time suppressed, with 50 % on the normal hour (CLT
// art. 71 § 4 as that law wrote it). Being no pay, it has no weekly-rest
// reflex, reflects on nothing and bears no FGTS, INSS or IRRF. Before that
// date the hour and its premium are pay, with their reflections (Súmula
// 437 I and III TST). What each month owes is the same product of its
// hours; what changes is the share of it that is pay.
//
// A claim that spans the date splits at it: the month of 11/2017 is pay
// for its working days before the 11th and indemnity for those from it,
// counted on the case's day grid within the period claimed (the interval
// is suppressed on working days; a span without working days counts its
// calendar days). The hours typed for a month are the hours owed: before
// the reform the whole interval (Súmula 437 I), after it the time
// suppressed only.
#include <functional>
#include <string>

#include "core/date.h"
#include "core/grid.h"

namespace calc {

// The first day of the indemnity: 11/11/2017.
core::Date inicioDaIntrajornadaIndenizada();

// Working days of the days ini to fim ("dd/mm/yyyy", both included), the
// rest days in dsr (core::DiasDoCaso::uteis).
using DiasUteis = std::function<int(const std::string& ini, const std::string& fim, int& dsr)>;

// The share (0 to 1) of month mes ("mm/yyyy") that is indemnity, for a claim
// from inicio to fim: 0 before 11/2017, 1 after it, and for 11/2017 the
// working days from the 11th over those of the month, both counted within
// the claim. A key that is no month (a row "Férias") is 0.
long double parteIndenizadaDaIntrajornada(const std::string& mes, core::Date inicio, core::Date fim,
                                          const DiasUteis& uteis);

// A copy of a 13-column result sheet whose rows are the months of the month
// list (row r of meses, column 0) with only the pay's share of each month:
// the hours (column 4), their value (5) and the difference (7) times 1 -
// the month's share of indemnity, "r". What reflects (the weekly rest, the
// reflections) reads this copy.
core::Grid parteSalarial(const core::Grid& folha, const core::Grid& meses,
                         const std::function<long double(const std::string& mes)>& indenizada);

}  // namespace calc
