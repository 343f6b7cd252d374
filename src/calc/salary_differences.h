#pragma once
// The monthly sheets of salary equalisation, undue discounts and salary
// losses: an amount per month (the difference to a colleague's salary, a
// discount taken without cause, a loss) corrected to the case's date, with
// the three incidence columns at "0,00" for the finalisation. The losses
// also raise the month list's pay ("Sal+Perdas", which the salary-option
// windows take as the salary), and carry the unhealthy-work premium of each
// month on them.
//
// The equalisation counts a month as 30 days: the first month claimed from
// its first day (the admission, or the limitation start when later, as the
// premiums count it) to the 30th (31 - day), the dismissal month to the
// dismissal day, and a claim that starts and ends in one month the days
// between the two, both included. A paradigm salary below the employee's
// pay gives a negative difference, kept and corrected as it is.
//
// Arithmetic as the other monthly sheets: each column written ("r" money,
// "i" nine decimals), the next reads the text. Every target is computed
// whole before any grid changes.
//
// Every typed amount (the employee's pay, the paradigm's salary, a
// discount, a loss) is money read through its kind (calc/claim_checks.h):
// text that is no number, a sign or an amount past its ceiling, like a
// dismissal before admission, throws TypedValueError naming the column and
// month before any grid changes.
#include <string>

#include "core/averages.h"
#include "core/date.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace calc {

// The kind of every typed column of these entry grids, named by its title.
core::TypedField campoDaDiferenca();

// ---- Salary equalisation

// The entry grid "Data#Evolução Salarial#" + titulo (the paradigm's column,
// "Salário Paradigma" when titulo is blank) on the months of the month
// list; unless congelada, column 1 from the salary history's column of the
// month's total pay. Column 2 is not touched (the window keeps it by month).
void entradaDaEquiparacao(core::Grid& ST1, const core::Grid& meses, const core::Grid& sprinEV, int colunaDoSalario,
                          const std::string& titulo, bool congelada);

// The 9-column sheet: Data, the two salaries as the entry grid titles them
// (pro-rated in the first month claimed, from inicio, the later of
// admission and limitation start, and in the dismissal month),
// "Diferença" (paradigm minus own pay), "Índice de correção", "Valor
// corrigido" and the incidence columns. Empty salary cells of the entry
// grid become "0,00".
void planilhaDaEquiparacao(core::Grid& Sprin, core::Grid& ST1, core::Date admissao, core::Date inicio,
                           core::Date demissao, const core::CorrecaoAte& correcao);

// ---- Undue discounts and salary losses

// The 7-column sheet "Data#" + titulo + "#Índice de correção#Valor corrigido
// #FGTS#Valor tributável ao INSS#Valor tributável ao IRRF" of an entry grid
// "Data#<value>": each month's value corrected. Empty values become "0" in
// the sheet and "0,00" in the entry grid.
void planilhaCorrigida(core::Grid& Sprin, core::Grid& ST1, const std::string& titulo,
                       const core::CorrecaoAte& correcao);

// The losses' sheet (planilhaCorrigida, "Valor Perdas") and the month
// list's column 3 "Sal+Perdas": each month's pay plus its loss. Empty pay
// cells of the month list become "0".
void planilhaDePerdas(core::Grid& Sprin, core::Grid& ST1, core::Grid& meses, const core::CorrecaoAte& correcao);

// The unhealthy-work premium on the losses, 9 columns "Data#Perdas
// #Percentual#Total#correção#Resultado#FGTS#Valor tributável ao INSS#Valor
// tributável ao IRRF": per row of the losses' sheet, the premium's
// percentage of the same month of the premium's sheet (column 2, the month
// found by its month, core/sheetrows.h) applied to
// the loss, corrected by the losses' factor. `linhas` rows (the losses'
// entry grid). A premium on the minimum wage (sobreOMinimo) owes nothing on
// the losses: its Total and Resultado are "0,00".
void insalubridadeNasPerdas(core::Grid& SInsalDif, const core::Grid& perdas, int linhas, const core::Grid& premio,
                            bool sobreOMinimo = false);

}  // namespace calc
