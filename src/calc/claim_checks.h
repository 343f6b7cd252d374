#pragma once
// The pre-checks of the claim computations (premiums, commissions, salary
// differences, transport voucher, termination items, period lists): before
// a sheet is built, every typed cell it will read is read through its
// column's kind (core::checkColumn), and the claimed span must run forward.
// The first refusal throws core::TypedValueError naming the field and its
// month or row, the same words the window's own page check uses, and
// nothing has been written yet.
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace calc {

// The claimed span, from its first day to the dismissal: a dismissal before
// the first day is refused, never taken as an empty or one-day span. The
// message names the first day as `inicio` says ("do início do período",
// "da data de admissão").
void checaPeriodo(core::Date inicio, core::Date fim, std::string_view nomeDoInicio = "do início do período");

}  // namespace calc
