#pragma once
// The monthly sheets of the premiums paid as a percentage of a monthly base
// (unhealthy-work and dangerous-work premiums) and of the commissions
// (a percentage of the month's pay, or amounts typed month by month): the
// value owed each month, what was paid, the difference and its correction
// to the case's date, with the three incidence columns left at "0,00" for
// the finalisation.
//
// Pro-rating: the first month counts from the first day claimed (admission,
// or the limitation start when later) to the month's end, the last month
// from its first day to the dismissal day, each over the days of its month.
// A contract that starts and ends in the same month counts the days between
// the two dates, both included.
//
// Arithmetic: every value is written to the cent ("r") or, for factors, to
// nine decimals ("i"), and the next column reads the written text. Every
// target is computed whole before it changes: the typed columns (base,
// percentage, commissions, paid values) are read through their kinds first,
// and a cell its kind refuses ("22O", "1-2", "-5") throws
// core::TypedValueError naming the column and the month, leaving the grids
// as they were; so does a month that does not read (ConvertError).
#include <functional>
#include <string>
#include <string_view>

#include "calc/reflections.h"
#include "core/averages.h"
#include "core/date.h"
#include "core/grid.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"

namespace calc {

// The titles of the premiums' entry grid and of a reflection entry grid.
inline constexpr const char* kEntradaDoPremio = "Data#Salário#Percentual#Valor Pago";
inline constexpr const char* kEntradaDeReflexos = "Data#Descrição#Valor#Valor Pago";

// What every monthly sheet takes from the case.
struct CasoMensal {
    core::Date inicio;           // the first day claimed
    core::Date fim;              // the dismissal
    core::CorrecaoAte correcao;  // month "mm/yyyy" -> factor to the case's date
};

// base x percentual / 100 for row `linha` of a sheet whose data rows are
// 1..ultima, pro-rated in its first and last month; "0,00" when the
// percentage reads 0.
std::string valorDoMes(std::string_view base, std::string_view percentual, int linha, int ultima,
                       const CasoMensal& caso);

// ---- Premiums

// The sources of the monthly base of a premium (the salary-source box).
struct FontesDoPremio {
    const core::Grid* meses = nullptr;    // the month list: column 0 the months
    const core::Grid* sprinEV = nullptr;  // the corrected salary history, rows as the month list
    int colunaDoSalario = 1;              // its column of the month's total pay
    // The minimum wage of a month "mm/yyyy", as its table writes it.
    std::function<std::string(const std::string& mes)> salarioMinimo;
};

// The entry grid "Data#Salário#Percentual#Valor Pago" laid out on the
// months of the month list, column 1 from the source `escolha` ("Salário",
// "Salário Base", "Salário Mínimo"); with "Digitarei o valor" (or any other
// text) column 1 is left as it is. Percentages and paid values are not
// touched here (the window keeps them by month).
void entradaDoPremio(core::Grid& ST1, std::string_view escolha, const FontesDoPremio& f);

// The premium's percentage of its base in a month ("Percentual"): a share
// of the base, never more than all of it (the law's are 10, 20, 40 and 30),
// and never left blank: an emptied month is refused by its month rather
// than computed at 0 %.
core::TypedField campoDoPercentualDoPremio();

// The 11-column sheet "Data#Salário#Percentual#Valor#Valor Pago#Diferença
// #Índice de correção#Valor corrigido#FGTS#Valor tributável ao INSS#Valor
// tributável ao IRRF" from the entry grid, one row per row of it; empty
// cells of the entry grid's salary and paid value become "0,00". A percentage
// its kind refuses (campoDoPercentualDoPremio) stops it before anything is
// written. With zerar a negative Diferença is "0,00". The amounts paid are
// written as money ("1.234,00"), whatever their typed form.
void planilhaDoPremio(core::Grid& Sprin, core::Grid& ST1, const CasoMensal& caso, bool zerar);

// ---- Commissions

// The 11-column sheet of the percentage mode ("Data#Salário#Porcentagem
// #Valor#Valor Pago#Total#Índice de correção#Valor corrigido#FGTS#...")
// from the month list's pay (meses column 1, its row found by the entry
// row's month) and the entry grid
// "Data#Porcentagem#Valor Pago", pro-rated as the premiums; or, typed, the
// 9-column sheet "Data#Valor das Comissões#Valor Pago#Total#Índice de
// correção#..." without pro-rating. With zerar a negative Total is "0,00".
// Empty cells of the entry grid become the zero of their column ("0,00",
// a percentage "0").
void planilhaDeComissoes(core::Grid& Sprin, core::Grid& ST1, const core::Grid& meses, const CasoMensal& caso,
                         bool porcentagem, bool zerar);

// ---- Paid reflections

// The paid reflection sheet of a reflection entry grid: first every row
// from row 1 to the last but one without a month is removed from the entry
// grid and its paid values are written as money ("0,00" when empty), then
// the 10-column sheet is built (VComNV2, with zerar and peloUltimoSalario).
void reflexosPagos(core::Grid& STvresc, core::Grid& entrada, bool zerar, const CasoDeReflexo& caso,
                   bool peloUltimoSalario);

// The reflection entry grid `entrada` from the reflection grid `reflexos`
// of the commissions: columns 0-2 of every row, the rows without a month
// dropped (the last one excepted), and each paid value kept with its
// reflection (the same Data and Descrição) or empty; with a store, also a
// reflection that comes back after it left the grid (calc::mantemPagos).
void entradaDosReflexos(core::Grid& entrada, const core::Grid& reflexos, core::Digitados* guardados = nullptr);

}  // namespace calc
