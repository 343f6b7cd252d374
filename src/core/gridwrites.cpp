#include "core/gridwrites.h"

#include <map>
#include <string>
#include <vector>

#include "core/gridops.h"

namespace core {

namespace {

// How many times each text stands in the titles (row 0 from column 1) or
// in the keys (column 0 from row 1) of g.
std::map<std::string, int> contagem(const Grid& g, bool titulos)
{
    std::map<std::string, int> n;
    const int fim = titulos ? g.colCount() : g.rowCount();
    for (int i = 1; i < fim; ++i) ++n[titulos ? g.cell(i, 0) : g.cell(0, i)];
    return n;
}

// The texts the command added, each with the number of times it stood
// where the command found the grid.
std::map<std::string, int> acrescidos(const Grid& antes, const Grid& depois, bool titulos)
{
    std::map<std::string, int> a = contagem(antes, titulos);
    std::map<std::string, int> out;
    for (const auto& [texto, n] : contagem(depois, titulos))
        if (n > a[texto]) out[texto] = a[texto];
    return out;
}

// The rows (or columns) of g beyond the number of each added text the
// command found, in descending order.
std::vector<int> aTirar(const Grid& g, const std::map<std::string, int>& limites, bool titulos)
{
    std::map<std::string, int> vistos;
    std::vector<int> out;
    const int fim = titulos ? g.colCount() : g.rowCount();
    for (int i = 1; i < fim; ++i) {
        const std::string& texto = titulos ? g.cell(i, 0) : g.cell(0, i);
        const auto it = limites.find(texto);
        if (it != limites.end() && ++vistos[texto] > it->second) out.push_back(i);
    }
    return {out.rbegin(), out.rend()};
}

}  // namespace

void desfazerEscrita(Grid& g, const GradeEscrita& e)
{
    if (g.sameCells(e.depois)) {
        g = e.antes;
        return;
    }
    Grid::Batch batch(g);
    // From the right and from the bottom, so that no removal moves what is
    // still to be removed.
    for (int c : aTirar(g, acrescidos(e.antes, e.depois, true), true)) Rcol(g, c);
    for (int r : aTirar(g, acrescidos(e.antes, e.depois, false), false)) Remrow(g, r);
}

}  // namespace core
