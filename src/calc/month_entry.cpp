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

void repeteAbaixo(Grid& g, int col, int& linha)
{
    const int ultima = g.rowCount() - 1;
    Grid::Batch lote(g);
    if (linha == 1 && ultima >= 2) {
        g.setCell(col, 2, g.cell(col, 1));
        g.setRow(2);
        linha = 2;
    }
    if (linha >= 2 && linha <= ultima) {
        g.setCell(col, linha, g.cell(col, linha - 1));
        g.setRow(linha);
        ++linha;
        // The cursor waits on the row the next press fills.
        if (linha <= ultima) g.setRow(linha);
    }
}

void repeteLinha(Grid& g, int de, int ate)
{
    if (g.row() < 1) return;
    core::repetetodos(g, de, ate, g.row());
}

}  // namespace calc
