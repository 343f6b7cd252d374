/*
 * guardaGrade rebuilds the receiving grid from a copy of the source's cells, keeping the
 * receiver's own fixed rows and columns. dispoeMeses resizes a grid to the month list and rewrites
 * column 0 inside one batch.
 */
#include "calc/month_entry.h"

#include "core/gridops.h"

namespace calc {

using core::Grid;

void guardaGrade(const Grid& vb, Grid& recebe, int colunas)
{
    const int n = colunas > 0 ? colunas : vb.colCount();
    Grid copia(n, vb.rowCount(), recebe.fixedCols(), recebe.fixedRows());
    for (int r = 0; r < vb.rowCount(); ++r)
        for (int c = 0; c < n; ++c) copia.setCell(c, r, vb.cell(c, r));
    recebe.takeCells(std::move(copia));
}

void dispoeMeses(Grid& g, const Grid& meses)
{
    Grid::Batch lote(g);
    g.setRowCount(meses.rowCount());
    for (int r = 1; r < meses.rowCount(); ++r) g.setCell(0, r, meses.cell(0, r));
}

}  // namespace calc
