#pragma once
// The miscellaneous items ("Verbas Diversas"), on plain values: free lines
// of month ("mm/yyyy"), description, value and whether the value is
// corrected ("Aplicar correção": "Sim"). The grid's own repair when the user
// leaves it, and the rows each line gives the summaries.
//
// A value is an amount (campoDoValorDiverso) read by RP; a corrected line
// takes the factor of its month to the case's update date, which the caller
// looks up, shown with nine decimals and multiplied as shown. Every line is
// read before anything is written: a value that is no number text, or
// passes the ceiling, a month that is not blank and does not read as
// "mm/yyyy", or a corrected line without a month, stops with a
// TypedValueError naming "Verbas Diversas", the line and the column, and
// the summary is left as it was.
#include <functional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/typedvalue.h"

namespace core {

inline constexpr const char* kTitulosDiversas = "Data#Descrição#Valor#Aplicar correção";

// The kind of a line's value: an amount, negative too, since a line may
// return what was already paid.
const TypedField& campoDoValorDiverso();

// The repair on leaving the grid, data rows: a value of number text written
// as money, an empty one "0,00"; a month repaired to "mm/yyyy"; text that
// does not repair (a letter, a month 13) left as typed for the check to
// refuse, never emptied or read as something else.
void repararDiversas(Grid& SVdiv);

// A row of a summary: its label and its amount (money text).
struct LinhaDeResumoDiversa {
    std::string verba;
    std::string valor;
};

// Whether line r of Fdiv is corrected by the factor of its month ("Aplicar
// correção", column 3, trimmed, is "Sim"): such a line needs its month.
bool linhaCorrigida(const Grid& Fdiv, int r);

// One row per data row of Fdiv: "description(month)" with the value, or,
// when the line is corrected (linhaCorrigida), "description(month [value x factor])"
// with value x factor; the value in the label as typed.
std::vector<LinhaDeResumoDiversa> linhasDiversas(const Grid& Fdiv,
                                                 const std::function<long double(const std::string& mes)>& correcao);

}  // namespace core
