#pragma once
// Shared operations on grids: header texts, row and column insertion and
// removal, sorting, key lookups and the reformatting of number cells (the
// "Repetir" buttons' copy-down: shell/repeatrows.h).
#include <string>
#include <string_view>

#include "core/grid.h"
#include "core/typedvalue.h"

namespace core {

// Writes the first totx titles of the "#"-separated header text into row 0,
// columns numx onwards. Throws ListError when the text has fewer titles.
void enchegrid(std::string_view nome, Grid& sttemp, int numx, int totx);

void Insrow(Grid& StGrid, int linha);
void Insrowstr(Grid& StGrid, int linha, int colun, std::string_view texto);
void Remrow(Grid& StGrid, int linha);
// The row of a title list (from row 1) whose standard title, column 0, is
// `titulo`, letter case aside as the title lookup compares them; -1 when
// none. The user's titles (column 1) go with it, never with a row number.
int linhaDoTitulo(const Grid& lista, std::string_view titulo);
void Rcol(Grid& StGrid, int linha);

// "0,00" into the three incidence columns of row i.
void limpfir(Grid& gridrecebe, int fgts, int inss, int irrf, int i);

// Every data cell of column col that holds no digit made the zero of the
// column's kind (zeroDoTipo): a month left blank then shows as a value of
// its column, an amount as "0,00".
void zeraVazias(Grid& g, int col, ValueKind kind);

// A data row of column coluna (rows 1 to ate - 1, the whole grid with -1)
// holds an amount other than zero; a cell with a digit that does not read
// as a number counts as one.
bool temValor(const Grid& g, int coluna, int ate = -1);

// Ascending sort of the data rows by column SortCol: month keys in time
// order (Sortgriddt) or plain texts (Sortgrid), case-insensitive.
void Sortgriddt(Grid& Grid, int SortCol);
void Sortgrid(Grid& Grid, int SortCol);

// The text in column dtaresult of the last row whose column dtabusca equals
// data (the title row included); "" when none matches.
std::string dvvl(std::string_view data, const Grid& gridx, int dtabusca, int dtaresult);
// As dvvl, the key of each row read from column dtabusca of griddata.
std::string dvvldt(std::string_view data, const Grid& gridx, const Grid& griddata, int dtabusca, int dtaresult);
// Value times the percentage in the next column, divided by 100, as money.
std::string dvvl2(std::string_view data, const Grid& gridx, int dtabusca, int dtaresult);

// Reformats the data cells of columns 1 onwards: indx -1 money
// (core::dinheiroDigitado: "0,00" for a blank cell), indx 12 two to six
// decimals (empty cells kept). A cell that is no number text stays as
// typed, for the page's check to refuse.
void fmta(Grid& sttemp, int indx);
// The -1 treatment on the columns from indx onwards.
void fmta2(Grid& sttemp, int indx);

}  // namespace core
