#pragma once
// What the windows of the monthly claims (premiums, commissions, salary
// differences, transport voucher) ask of the calculation, read once per
// command: the case's dates and the correction to its date (a date that
// does not read stops the command with a message naming the field, before
// any grid changes), the salary history's column of the month's total pay,
// whether an item is claimed; and the keeping of what the user typed in
// their entry grids when they are laid out again, under the calculation's
// rule (in a new calculation a grid's first layout is made fresh); and the
// kinds and exit repairs their typed cells share.
#include <functional>
#include <string>
#include <string_view>

#include "calc/month_entry.h"
#include "calc/premium_sheets.h"
#include "core/averages.h"
#include "core/typedkeep.h"
#include "forms/controls.h"

namespace calvora {

class App;
class ClaimWindow;

// The first day claimed, the dismissal and the correction to the case's date;
// a dismissal before the first day claimed is refused (TypedValueError).
calc::CasoMensal casoMensal(const App& app);
// The factor from a month "mm/yyyy" to the case's date (0 for a text
// without a digit). The case's date is read here.
core::CorrecaoAte correcaoAte(const App& app);
// The column of Ftemp.sprinEV holding the month's total pay: 1 while the
// salary history has only the salary, else its sum column.
int colunaDoSalario(const App& app);
// Item k of the claimed items is ticked.
bool rubricaMarcada(const App& app, int k);

// Typed-value keeping of entry grid vb: the snapshot before its layout and
// the restore after it, both skipped for its first layout in a new
// calculation. The snapshot (the window's twin takes the first
// `colunasDaCopia` columns, all when 0) also keeps the columns named in
// `colunas` by month for the life of the calculation (a column computed from
// a source is left out), and the restore gives them back: the n-th row of a
// month follows the n-th, a column its title or the name its window gives
// it, never its position; a month that left the list at an earlier layout,
// or a column that left under another mode, finds its values when it comes
// back. A restored cell with nothing kept starts empty, unless `esvazia` is
// false (it keeps what the layout wrote).
void guardaDigitados(const App& app, forms::StringGrid& vb, core::Grid& snapshot,
                     const core::Digitados::Colunas& colunas = {}, int colunasDaCopia = 0);
void restauraDigitados(const App& app, forms::StringGrid& vb, const core::Digitados::Colunas& colunas = {},
                       bool esvazia = true);

// A paid-value grid "Data#Valor Pago" on the months of the month list.
void dispoePagos(forms::StringGrid& g, const core::Grid& meses);
// The exit repair of a typed amount: "0,00" for a blank, "#,##0.00" for
// what its field reads, anything else left exactly as typed for the page's
// check to refuse (a slip is never rewritten as another amount).
std::string dinheiroNaSaida(const core::TypedField& f, std::string_view texto);
// Leaving an entry or paid-value grid: every data cell from column 1 on
// repaired as its column's kind reads it (dinheiroNaSaida).
void formataPagos(forms::StringGrid& g);
// The kinds of a paid-value grid's column (money) and of a reflection entry
// grid's "Valor" (money, negative where the claim's difference is) and
// "Valor Pago". The entry grid's "Valor" is the reflection the window
// computes, written by the program (shell/writtencolumns.h) unless
// `gravar`, the "Gravar modificações" that keeps the grid as the user left
// it, is ticked; none where every pass builds the grid again. `refaz`: the
// window's pass that builds the grid, run when the box is unticked.
void tiposDosPagos(forms::StringGrid& g);
void tiposDosReflexos(forms::StringGrid& g, forms::CheckBox* gravar, std::function<void()> refaz = {});

}  // namespace calvora
