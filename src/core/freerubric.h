#pragma once
// The free rubric result grid, on plain values: the month-by-month grid of
// an item the user defines (or of a fixed-name additional item), built from
// its input grid (month, value or percentage, paid value), the month list
// with the salaries, the salary-option grid, the case's days and the
// correction factor of each month, which the caller looks up.
//
// Policy, in one place:
// - One engine for every caller. What sets one caller's grid apart (where
//   the titles come from, when empty input cells become zero, the order of
//   the percentage product, how a month's days are cut) is data: RegrasDaVerba.
// - Every amount is written with ft and read back by the next column, so
//   each step works on what the grid shows: money with two decimals, the
//   correction factor with nine.
// - Four modes. Rest days and working days: value x the month's days
//   (rest days and working days of the case's day grid; with a worked-days
//   count, the count of the row's month, 0 for a month it lacks). Percentage:
//   the formula over x (the month's salary) and y (the typed value), or
//   x x y / 100 without one; a month whose y reads 0 is worth "0,00". Typed
//   value: the value as typed. Then the paid value is subtracted (a negative
//   difference zeroed on request), and the difference corrected.
// - Nothing is written until everything computed: a formula that fails, a
//   number text, a month or a date that does not read stops the whole grid
//   with a ComputeError naming the item, the month and the cause; the result
//   grid and the input grid are then exactly as they were.
// - The typed cells are read through their kinds (campoDaEntrada): a value
//   that is no number text ("22O", "2,2,0", "1.5"), a sign the item does
//   not allow or an amount above the kind's ceiling stops the grid with a
//   TypedValueError, never read as something else. A typed-value row's
//   month must read as a month.
// - Day modes: a period that ends before it starts is refused; a month of
//   the list outside the period counts 0 days.
// - Layout: 11 columns in the three computed modes ("Data", x or "Valor",
//   y or the days, "Valor", "Valor Pago", "Total"), 9 in the typed-value mode
//   ("Data", "Valor", "Valor Pago", "Total"), then "Índice de correção",
//   "Valor corrigido" and the three incidence columns ("0,00", filled by the
//   finalisation).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace core {

class DiasDoCaso;

enum class ModoDaVerba : std::uint8_t {
    Dsrs,        // a value per rest day of the month
    DiasUteis,   // a value per working day of the month
    Percentual,  // the formula (a percentage by default) over the month's salary
    Digitado,    // the value of each month as typed
};

// What one caller's grid does differently, as data.
struct RegrasDaVerba {
    // Titles taken from the sources: in the percentage mode column 1 shows
    // the salary source's title and column 2 the input grid's (its
    // operation), and the day modes title input column 1 "Valor". Otherwise
    // the fixed titles "Salário" and "Percentual".
    bool titulosDasFontes = true;
    // Empty value cells of the input grid are taken as zero before they are
    // copied (a copied percentage shows "0"); otherwise in the correction
    // pass, after the copies kept them as typed.
    bool zerosAntes = false;
    // Percentage without a formula as y / 100 x x rather than x x y / 100.
    bool percentualPrimeiro = false;
    // The typed value (or y) may be negative: an item the user defines may
    // be a deduction; the fixed-name additional items know no negative.
    bool valorComSinal = true;
    // Day modes: each row counts the days of its own month within the
    // period. Otherwise by row: the first row from the period's start to the
    // end of its month, the last from the start of its month to the
    // period's end, a single row over the whole period.
    bool diasDoMes = false;
};

// The user-defined items.
inline constexpr RegrasDaVerba kRegrasNovaVerba{};
// The fixed-name additional items ("Adicional por Tempo de Serviço",
// "Adicional de Transferência"): no formula, no salary option.
inline constexpr RegrasDaVerba kRegrasAdicional{.percentualPrimeiro = true, .valorComSinal = false};
// The helper window's routine for user-defined items.
inline constexpr RegrasDaVerba kRegrasAuxiliar{.titulosDasFontes = false, .zerosAntes = true, .diasDoMes = true};

struct VerbaLivre {
    std::string nome;  // the item, for messages
    ModoDaVerba modo = ModoDaVerba::Percentual;
    RegrasDaVerba regras;
    const Grid* meses = nullptr;         // month list: 0 month key, 1 salary
    const Grid* opcaoSalario = nullptr;  // percentage mode: the salary source instead of the month list
    std::string formula;                 // percentage mode; empty: the percentage
    bool zerarNegativos = false;
    // Day modes: the period (the later of admission and limitation, and
    // dismissal) and the case's day grid.
    Date inicio;
    Date fim;
    const DiasDoCaso* dias = nullptr;
    // Working-day mode: the worked days of each month (column 0 the month
    // key, column 1 the count) instead of the day grid's.
    const Grid* diasTrabalhados = nullptr;
    // Factor of a month (or day) to the case's update date.
    std::function<long double(const std::string& mes)> correcao;
};

// The kind of a column of the input grid, by its title: "Data" a month
// (required), "Porcentagem" a percentage, "Divisor" and "Multiplicador" a
// quantity (0 leaves the month at "0,00", so neither is a divisor that must
// be there), "Valor Pago" an amount that is never negative, every other
// title ("Valor", "Adição", "Subtração") an amount. comSinal: the value
// column (not "Data" nor "Valor Pago") may be negative. Named by the title.
TypedField campoDaEntrada(std::string_view titulo, bool comSinal);

// Rebuilds sprin from entrada (whose empty value cells become the zero of
// their column: an amount "0,00", a percentage or a quantity "0").
void calculaVerbaLivre(Grid& sprin, Grid& entrada, const VerbaLivre& v);

// The "Valor corrigido" column of a result grid calculaVerbaLivre built (7
// in the computed modes, 5 typed), found by its title, never by the grid's
// width: a finalisation widens it with its interest columns. A grid
// without the title is read by its width, as calculaVerbaLivre lays it out
// (11 columns computed, else typed).
int colunaDoValorCorrigido(const Grid& sprin);

// Worked days per month of a day-keyed time card (column 0 "dd/mm/yyyy",
// punch times from column 2 on): a day counts when a punch holds a digit
// other than 0 ("08:00" does, "00:00" and empty do not). scont is rebuilt
// whole on the months of the salary history (its column 0, title row
// included): column 1 the count, "0" for a month without worked days.
void contaDiasTrabalhados(const Grid& cartao, const Grid& historico, Grid& scont);

}  // namespace core
