#pragma once
// The result grid of a user-defined item by its mode, on plain values: the
// item's month grid (month, value or percentage, paid value), the month
// list with salaries, the salary-option grid, the contract's days and the
// day grid of rest days; the correction factor of a month comes from the
// caller (the legal tables with the case's options). Every amount is
// written with ft and read back, so each column builds on what is shown.
// The free rubric engine computes it (core/freerubric.h): a month, date or
// number text that does not read stops with a ComputeError and nothing is
// written.
#include <functional>
#include <string>

#include "core/date.h"
#include "core/grid.h"

namespace core {

struct UserItemMode {
    bool digitado = false;      // the user types the value of each month
    bool dsrs = false;          // value per rest day of the month
    bool diasUteis = false;     // value per working day of the month
    bool percentual = false;    // a percentage of the month's salary
    bool usarOpcaoSalario = false;  // ... of the salary-option grid instead of the month list
    bool zerarNegativos = false;    // a negative difference counts as zero
};

// Builds sprinx from st1x (whose empty value cells become "0"): the item's
// columns, then "Índice de correção", "Valor corrigido" and the three
// incidence columns ("0,00"). The days of a month are cut at inicio (the
// later of admission and limitation) and at fim (dismissal); dias is the
// case window's day grid ("Sim" in column 4 marks a rest day).
void novaszerar(Grid& sprinx, Grid& st1x, const Grid& opcaoSalario, const Grid& meses, const UserItemMode& modo,
                Date inicio, Date fim, const Grid& dias,
                const std::function<long double(const std::string& mes)>& correcao);

}  // namespace core
