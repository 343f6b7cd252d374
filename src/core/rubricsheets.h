#pragma once
// Sheets built from the result grids of free rubrics (core/freerubric.h):
// the rubric overtime sheet, where an item's monthly value takes the place
// of the salary in a copy of the overtime result sheet, and the sum of
// several items' results month by month that one item may take as its
// salary base.
//
// Policy, in one place:
// - Every amount is written with ft "r" and read back by the next column:
//   the hourly value is rounded to cents before it is multiplied by the
//   hours (200,00 / 220 = 0,91; x 10 h = 9,10).
// - The rubric overtime sheet finds the item's month in the item's grid by
//   the month (core/sheetrows.h): reflections merged into that grid never
//   move a value to another month; the paid reflexes follow the month list
//   row by row. Its value column is chosen by the layout of the item's
//   grid: 11 columns (the computed modes) give "Total" after the paid value
//   (5) or the value before it (3), 9 columns (typed values) give 3 or 1.
//   For an item paid per working day or per rest day this is the month's
//   amount (value x days), not the value of one day: the item raises the
//   hourly wage by what it adds to the month's pay, as a salary does.
// - A month whose divisor reads 0 is worth "0,00" when it has no hours;
//   with hours it stops the sheet with a message naming the month and
//   "Divisor". A cell that does not read as a number stops it too. Nothing
//   is written until the whole sheet is computed.
// - The sum goes by month: a source row adds to the row of its month
//   (annotations after the month cut), rows of one month add up, a month
//   the source lacks adds 0.
#include <string>
#include <vector>

#include "core/grid.h"

namespace core {

// The overtime result sheet without the totals row the finalisation
// appended ("<b>Total</b>" in column 0): every other row is kept.
void copiaFolhaHE(const Grid& folha, Grid& stx);

// The column of an item's result grid that stands for the month's salary;
// diferenca: the overtime mode reflects the difference after the paid value.
int colunaDaVerbaHE(const Grid& sprin, bool diferenca);

struct ReflexoHE {
    bool diferenca = false;  // "Sim - reflete subtraindo o valor pago"
    bool zerar = false;      // a negative "Diferença" becomes "0,00"
    std::string nome;        // the item, for messages
};

// The rubric overtime sheet of an item: stx's rows and columns, column 1
// the item's value (sprin), column 6 its paid overtime reflex (pagos column
// 1), the hourly value, the overtime value, the difference and the result
// computed again; every other column copied from stx.
void reflexoHorasExtras(const Grid& stx, const Grid& sprin, const Grid& pagos, const ReflexoHE& o, Grid& destino);

// One column of the sum: its title and where its values come from.
struct ParcelaDaSoma {
    std::string titulo;
    const Grid* grade = nullptr;  // nullptr: a source without a grid adds 0
    int coluna = 0;
};

// ssomar: the month list's months (column 0, title row included), one
// column per source with its values summed by month, and "Total da Soma".
void somaPorMes(Grid& ssomar, const Grid& meses, const std::vector<ParcelaDaSoma>& parcelas);

}  // namespace core
