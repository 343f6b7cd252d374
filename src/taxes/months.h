#pragma once
// What the INSS and IRRF windows share: the first month of their month
// grids and the month keys from it to the dismissal, the date-edit
// convention of their "Digite a nova data".
#include <string>
#include <vector>

#include "core/date.h"
#include "shell/claimwindow.h"

namespace calvora {

// The first month of the month grids: the date typed in dtaini when it holds
// one, unless it is later than the calculation's start Edata; else Edata;
// never before the admission, so that no grid holds a month outside the
// contract. A date that does not read stops with a message naming its field.
core::Date inicioDosMeses(const forms::Edit& dtaini, const forms::Edit& Edata, core::Date admissao);
// The month keys "mm/yyyy" from inicio's month to fim's month (at least one).
std::vector<std::string> mesesAte(core::Date inicio, core::Date fim);
// The blank mask while empty, and the typed date repaired on leaving.
void comoData(forms::Edit& e);

}  // namespace calvora
