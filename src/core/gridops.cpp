/*
 * Row and column edits, header text, sorting, lookups and number reformatting on a Grid, all done
 * through the Grid's cell and size calls. Most functions that change many cells open a Grid::Batch
 * around the changes. The lookups and formatters treat row 0 as titles and start their data at row
 * 1, except dvvl and dvvldt, which scan row 0 too. Sorting starts at fixedRows().
 */
#include "core/gridops.h"

#include <algorithm>
#include <vector>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

namespace core {

void enchegrid(std::string_view nome, Grid& sttemp, int numx, int totx)
{
    std::vector<std::string> titles;
    sBreakApart(trim(nome), "#", titles);
    Grid::Batch b(sttemp);
    // With fewer than totx titles it throws at the first missing one, after the earlier titles are
    // already set: 3 titles and totx 4 fill columns numx to numx+2, then index 3 throws.
    for (int i = 0; i < totx; ++i) {
        if (i >= static_cast<int>(titles.size()))
            throw ListError("List index out of bounds (" + std::to_string(i) + ")");
        sttemp.setCell(numx + i, 0, titles[i]);
    }
}

void Insrow(Grid& StGrid, int linha)
{
    Grid::Batch b(StGrid);
    StGrid.setRowCount(StGrid.rowCount() + 1);
    // Copies from the bottom up so each row is moved before it is overwritten. With rows 0 to 3
    // and linha 1, the count becomes 5, then 3→4, 2→3 and 1→2 are copied, and row 1 is cleared.
    for (int r = StGrid.rowCount() - 1; r > linha; --r) StGrid.copyRow(r - 1, r);
    StGrid.clearRow(linha);
}

void Insrowstr(Grid& StGrid, int linha, int colun, std::string_view texto)
{
    Grid::Batch b(StGrid);
    Insrow(StGrid, linha);
    StGrid.setCell(colun, linha, std::string(texto));
}

void Remrow(Grid& StGrid, int linha)
{
    // A row index outside the grid is ignored. The later rows shift up one, and the freed last row
    // is cleared before the count drops.
    if (linha < 0 || linha >= StGrid.rowCount()) return;
    Grid::Batch b(StGrid);
    const int last = StGrid.rowCount() - 1;
    for (int r = linha; r < last; ++r) StGrid.copyRow(r + 1, r);
    StGrid.clearRow(last);
    StGrid.setRowCount(last);
}

int linhaDoTitulo(const Grid& lista, std::string_view titulo)
{
    const std::string procurado = ToUpper(titulo);
    for (int r = 1; r < lista.rowCount(); ++r)
        if (ToUpper(lista.cell(0, r)) == procurado) return r;
    return -1;
}

void Rcol(Grid& StGrid, int linha)
{
    // linha is a column index here. In every row the cells to its right shift left one and the
    // last is emptied, then the column count drops.
    if (linha < 0 || linha >= StGrid.colCount()) return;
    Grid::Batch b(StGrid);
    const int last = StGrid.colCount() - 1;
    for (int r = 0; r < StGrid.rowCount(); ++r) {
        for (int c = linha; c < last; ++c) StGrid.setCell(c, r, StGrid.cell(c + 1, r));
        StGrid.setCell(last, r, std::string());
    }
    StGrid.setColCount(last);
}

void limpfir(Grid& gridrecebe, int fgts, int inss, int irrf, int i)
{
    gridrecebe.setCell(fgts, i, "0,00");
    gridrecebe.setCell(inss, i, "0,00");
    gridrecebe.setCell(irrf, i, "0,00");
}

namespace {

template <typename Key>
void exchangeSort(Grid& g, int sortCol, Key key)
{
    // Every pair of data rows compared, rows exchanged when out of order: the
    // order of rows with equal keys is the one this exchange sort leaves.
    Grid::Batch b(g);
    const int first = g.fixedRows();
    const int last = g.rowCount() - 1;
    // Each inner pass leaves the smallest key of rows a to last in row a. ka follows the key now
    // in row a, so a swap needs no re-read. With fewer than two data rows nothing moves.
    for (int a = first; a < last; ++a) {
        std::string ka = key(g.cell(sortCol, a));
        for (int r = a + 1; r <= last; ++r) {
            std::string kb = key(g.cell(sortCol, r));
            if (compareTextNoCase(ka, kb) > 0) {
                g.swapRows(a, r);
                ka = std::move(kb);
            }
        }
    }
}

}  // namespace

void Sortgriddt(Grid& g, int SortCol)
{
    // The sort key is dttroca of each cell, compared as text.
    exchangeSort(g, SortCol, [](const std::string& s) { return dttroca(s); });
}

void Sortgrid(Grid& g, int SortCol)
{
    exchangeSort(g, SortCol, [](const std::string& s) { return s; });
}

std::string dvvl(std::string_view data, const Grid& gridx, int dtabusca, int dtaresult)
{
    std::string result;
    // Every row is scanned with no early exit, so a later match replaces an earlier one.
    for (int r = 0; r < gridx.rowCount(); ++r)
        if (gridx.cell(dtabusca, r) == data) result = gridx.cell(dtaresult, r);
    return result;
}

std::string dvvldt(std::string_view data, const Grid& gridx, const Grid& griddata, int dtabusca, int dtaresult)
{
    std::string result;
    // Rows are counted on gridx, and griddata is read at the same row numbers.
    for (int r = 0; r < gridx.rowCount(); ++r)
        if (griddata.cell(dtabusca, r) == data) result = gridx.cell(dtaresult, r);
    return result;
}

std::string dvvl2(std::string_view data, const Grid& gridx, int dtabusca, int dtaresult)
{
    std::string result;
    for (int r = 0; r < gridx.rowCount(); ++r)
        if (gridx.cell(dtabusca, r) == data)
            result = ft("r", RP(gridx.cell(dtaresult, r)) * RP(gridx.cell(dtaresult + 1, r)) / 100);
    return result;
}

namespace {

void moneyColumns(Grid& g, int firstCol)
{
    Grid::Batch b(g);
    for (int c = firstCol; c < g.colCount(); ++c)
        for (int r = 1; r < g.rowCount(); ++r) {
            g.setCell(c, r, dinheiroDigitado(g.cell(c, r)));
        }
}

}  // namespace

void fmta(Grid& sttemp, int indx)
{
    // Any indx other than 12 gets the money treatment. With 12, only cells passing both cck and
    // numeroBemFormado are rewritten.
    if (indx == 12) {
        Grid::Batch b(sttemp);
        for (int c = 1; c < sttemp.colCount(); ++c)
            for (int r = 1; r < sttemp.rowCount(); ++r) {
                const std::string& t = sttemp.cell(c, r);
                if (cck(t) && numeroBemFormado(t)) sttemp.setCell(c, r, formatFloat("#,##0.00####", RP(t)));
            }
        return;
    }
    moneyColumns(sttemp, 1);
}

void fmta2(Grid& sttemp, int indx) { moneyColumns(sttemp, indx); }

void zeraVazias(Grid& g, int col, ValueKind kind)
{
    Grid::Batch b(g);
    for (int r = 1; r < g.rowCount(); ++r)
        if (!cck(g.cell(col, r))) g.setCell(col, r, zeroDoTipo(kind));
}

bool temValor(const Grid& g, int coluna, int ate)
{
    // An ate past the row count is clipped: ate 5 on a 3-row grid checks rows 1 and 2.
    const int fim = ate < 0 ? g.rowCount() : std::min(ate, g.rowCount());
    for (int r = 1; r < fim; ++r) {
        const std::string& c = g.cell(coluna, r);
        if (!cck(c)) continue;
        try {
            if (RP(c) != 0) return true;
        } catch (const Error&) {
            return true;
        }
    }
    return false;
}

}  // namespace core
