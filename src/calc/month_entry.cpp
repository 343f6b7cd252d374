#include "calc/month_entry.h"

#include <string>
#include <unordered_map>
#include <vector>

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

void restauraPorMes(Grid& vb, const Grid& snapshot, const Restauro& rr)
{
    std::unordered_map<std::string, int> linhaDoMes;  // month -> its last row in the snapshot
    for (int s = 1; s < snapshot.rowCount(); ++s) linhaDoMes[snapshot.cell(0, s)] = s;
    // The snapshot's column for each restored column, -1 when none.
    std::vector<int> origem;
    for (int c = rr.de; c <= rr.ate; ++c) {
        int o = -1;
        if (!rr.porTitulo) {
            o = c < snapshot.colCount() ? c : -1;
        } else {
            for (int s = 0; s < snapshot.colCount(); ++s)
                if (snapshot.cell(s, 0) == vb.cell(c, 0)) o = s;
        }
        origem.push_back(o);
    }
    Grid::Batch lote(vb);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const auto it = linhaDoMes.find(vb.cell(0, r));
        for (int c = rr.de; c <= rr.ate; ++c) {
            const int o = origem[c - rr.de];
            if (it != linhaDoMes.end() && o >= 0)
                vb.setCell(c, r, snapshot.cell(o, it->second));
            else if (rr.esvazia)
                vb.setCell(c, r, "");
        }
    }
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
    }
}

void repeteLinha(Grid& g, int de, int ate)
{
    if (g.row() < 1) return;
    core::repetetodos(g, de, ate, g.row());
}

}  // namespace calc
