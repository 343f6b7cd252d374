#pragma once
// Small grids for the computations' tests: written row by row, read back
// row by row or column by column.
#include <functional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/grid.h"

namespace fixture {

using Linha = std::vector<std::string>;

// A grid of the given rows, row 0 the titles.
inline core::Grid grade(const std::vector<Linha>& linhas)
{
    std::size_t colunas = 1;
    for (const Linha& l : linhas) colunas = std::max(colunas, l.size());
    core::Grid g(static_cast<int>(colunas), static_cast<int>(linhas.size()), 0, 1);
    for (std::size_t r = 0; r < linhas.size(); ++r)
        for (std::size_t c = 0; c < linhas[r].size(); ++c)
            g.setCell(static_cast<int>(c), static_cast<int>(r), linhas[r][c]);
    return g;
}

// The data rows.
inline std::vector<Linha> linhas(const core::Grid& g)
{
    std::vector<Linha> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.rowCells(r));
    return out;
}

// Column col of the data rows.
inline Linha coluna(const core::Grid& g, int col)
{
    Linha out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(col, r));
    return out;
}

// A monthly grid from month "mm/yyyy" on: titles, then `meses` rows whose
// cells after the month are given by valores(k) for the k-th month.
inline core::Grid mensal(const Linha& titulos, const std::string& primeiro, int meses,
                         const std::function<Linha(int k)>& valores)
{
    std::vector<Linha> linhas{titulos};
    const core::Date d = core::StrToDate("01/" + primeiro);
    for (int k = 0; k < meses; ++k) {
        Linha l{core::FormatDate("mm/yyyy", d.addMonths(k))};
        for (const std::string& v : valores(k)) l.push_back(v);
        linhas.push_back(l);
    }
    return grade(linhas);
}

// A correction factor of 1 between any two months.
inline long double semCorrecao(const std::string&, const std::string&) { return 1; }

}  // namespace fixture
