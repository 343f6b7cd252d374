/*
 * Locates a month's row in a monthly sheet and pairs rows of two lists by key. mesDaChave reduces
 * a key to "mm/yyyy". LinhasDoMes indexes the sheet's own rows once, so linha and propria answer
 * by month or by position without rescanning. alinhadaAosMeses uses it to rebuild a grid in the
 * month list's order. linhasPorChave tells repeated keys apart by their order, and its Grid
 * overload shifts the indexes to grid rows.
 */
#include "core/sheetrows.h"

#include <algorithm>
#include <map>

#include "core/text.h"

namespace core {

namespace {

bool digitos(const std::string& s, std::size_t de, std::size_t n)
{
    for (std::size_t i = de; i < de + n; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

}  // namespace

std::string mesDaChave(const std::string& chave)
{
    const std::string t = trim(chave);
    std::string mes;
    // Examples: " 05/2024 " gives "05/2024", "15/03/2024" gives "03/2024", and "13/2024" passes
    // this shape test but fails the month range below, giving "".
    if (t.size() == 7 && t[2] == '/' && digitos(t, 0, 2) && digitos(t, 3, 4))
        mes = t;
    else if (t.size() == 10 && t[2] == '/' && t[5] == '/' && digitos(t, 0, 2) && digitos(t, 3, 2) && digitos(t, 6, 4))
        mes = t.substr(3);
    else
        return "";
    const int m = (mes[0] - '0') * 10 + (mes[1] - '0');
    return m >= 1 && m <= 12 ? mes : "";
}

LinhasDoMes::LinhasDoMes(const Grid& folha)
{
    for (int r = 1; r < folha.rowCount(); ++r) {
        const std::string chave = trim(folha.cell(0, r));
        // A key with an annotation was merged in: a reflection, no month's
        // own row; a key with markup is the totals row.
        if (chave.find('(') != std::string::npos || chave.find('<') != std::string::npos) continue;
        const std::string mes = mesDaChave(chave);
        // Every own row takes a position, monthless ones too, which is what lets a "Férias" row
        // answer by position; emplace keeps the first row of a repeated month.
        proprias_.push_back(r);
        semMes_.push_back(mes.empty());
        if (!mes.empty()) porMes_.emplace(mes, r);
    }
}

int LinhasDoMes::linha(const std::string& mes, int posicao) const
{
    const auto it = porMes_.find(mes);
    if (it != porMes_.end()) return it->second;
    const std::size_t i = static_cast<std::size_t>(posicao - 1);
    // Without a row of its own, a month takes the own row at its position only when that row names
    // no month: position 4 holding "Férias" answers, while position 4 holding "05/2024" gives -1.
    if (posicao >= 1 && i < proprias_.size() && semMes_[i]) return proprias_[i];
    return -1;
}

int LinhasDoMes::propria(int posicao) const
{
    const std::size_t i = static_cast<std::size_t>(posicao - 1);
    return posicao >= 1 && i < proprias_.size() ? proprias_[i] : -1;
}

Grid alinhadaAosMeses(const Grid& g, const Grid& meses, int linhas)
{
    const int n = linhas < 0 ? meses.rowCount() : linhas;
    const LinhasDoMes doMes(g);
    // At least one row, so the titles row survives even when n is 0 or 1.
    Grid out(g.colCount(), std::max(n, 1), g.fixedCols(), g.fixedRows());
    for (int c = 0; c < g.colCount(); ++c) out.setCell(c, 0, g.cell(c, 0));
    for (int r = 1; r < n; ++r) {
        const std::string mes = mesDaChave(meses.cell(0, r));
        const int s = mes.empty() ? doMes.propria(r) : doMes.linha(mes, r);
        if (s < 0) {
            out.setCell(0, r, meses.cell(0, r));
            continue;
        }
        for (int c = 0; c < g.colCount(); ++c) out.setCell(c, r, g.cell(c, s));
    }
    return out;
}

std::vector<int> linhasPorChave(const std::vector<std::string>& chavesAntigas,
                                const std::vector<std::string>& chavesNovas)
{
    // The old rows of each key, in order; each new row of the key takes the
    // next one.
    std::map<std::string, std::vector<int>> porChave;
    for (std::size_t i = 0; i < chavesAntigas.size(); ++i)
        porChave[chavesAntigas[i]].push_back(static_cast<int>(i));
    std::map<std::string, std::size_t> usadas;
    std::vector<int> linhas;
    linhas.reserve(chavesNovas.size());
    for (const std::string& chave : chavesNovas) {
        const auto it = porChave.find(chave);
        std::size_t& n = usadas[chave];
        // Each key's counter hands out its old rows in turn: old A, B, A against new A, A, A gives
        // 0, 2, -1.
        linhas.push_back(it != porChave.end() && n < it->second.size() ? it->second[n++] : -1);
    }
    return linhas;
}

std::vector<int> linhasPorChave(const Grid& antigas, const Grid& novas)
{
    auto chaves = [](const Grid& g) {
        std::vector<std::string> out;
        for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(0, r));
        return out;
    };
    const std::vector<int> seguidas = linhasPorChave(chaves(antigas), chaves(novas));
    std::vector<int> linhas(static_cast<std::size_t>(std::max(novas.rowCount(), 1)), -1);
    // Both lists skip row 0, so index i becomes row i + 1 on both sides; entry 0 stays -1.
    for (std::size_t i = 0; i < seguidas.size(); ++i) linhas[i + 1] = seguidas[i] < 0 ? -1 : seguidas[i] + 1;
    return linhas;
}

}  // namespace core
