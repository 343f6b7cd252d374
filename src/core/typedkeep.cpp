#include "core/typedkeep.h"

#include <string>
#include <unordered_map>

#include "core/numtext.h"

namespace core {

namespace {

// The last snapshot row of each key (a later row wins).
std::unordered_map<std::string, int> linhasPorChave(const Grid& Stemp)
{
    std::unordered_map<std::string, int> out;
    out.reserve(static_cast<std::size_t>(Stemp.rowCount()));
    for (int s = 1; s < Stemp.rowCount(); ++s) out[Stemp.cell(0, s)] = s;
    return out;
}

// The last snapshot column of each title.
std::unordered_map<std::string, int> colunasPorTitulo(const Grid& Stemp)
{
    std::unordered_map<std::string, int> out;
    for (int k = 1; k < Stemp.colCount(); ++k) out[Stemp.cell(k, 0)] = k;
    return out;
}

void copiaPosicional(Grid& vb, const Grid& Stemp)
{
    for (int c = 1; c < Stemp.colCount() && c < vb.colCount(); ++c)
        for (int r = 1; r < Stemp.rowCount() && r < vb.rowCount(); ++r) vb.setCell(c, r, Stemp.cell(c, r));
}

void copiaPorChaveETitulo(Grid& vb, const Grid& Stemp)
{
    const auto linhas = linhasPorChave(Stemp);
    const auto colunas = colunasPorTitulo(Stemp);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const auto s = linhas.find(vb.cell(0, r));
        if (s == linhas.end()) continue;
        for (int c = 1; c < vb.colCount(); ++c) {
            const auto k = colunas.find(vb.cell(c, 0));
            if (k != colunas.end()) vb.setCell(c, r, Stemp.cell(k->second, s->second));
        }
    }
}

}  // namespace

void MdataGrid(const Grid& vb, Grid& Stemp)
{
    Grid::Batch batch(Stemp);
    Stemp.setRowCount(vb.rowCount());
    Stemp.setColCount(vb.colCount());
    for (int r = 0; r < vb.rowCount(); ++r)
        for (int c = 0; c < vb.colCount(); ++c) Stemp.setCell(c, r, vb.cell(c, r));
}

bool mesmasLinhas(const Grid& vb, const Grid& Stemp)
{
    return Stemp.cell(0, 1) == vb.cell(0, 1) &&
           Stemp.cell(0, Stemp.rowCount() - 1) == vb.cell(0, vb.rowCount() - 1);
}

void MdataGridpos(Grid& vb, const Grid& Stemp)
{
    Grid::Batch batch(vb);
    if (mesmasLinhas(vb, Stemp))
        copiaPosicional(vb, Stemp);
    else
        copiaPorChaveETitulo(vb, Stemp);
}

void MdataGridchave(Grid& vb, const Grid& Stemp)
{
    Grid::Batch batch(vb);
    copiaPorChaveETitulo(vb, Stemp);
}

void MdataGridpos0(Grid& vb, const Grid& Stemp)
{
    Grid::Batch batch(vb);
    for (int r = 1; r < vb.rowCount(); ++r)
        for (int c = 1; c < vb.colCount(); ++c) vb.setCell(c, r, "0,00");
    copiaPorChaveETitulo(vb, Stemp);
}

namespace {

void restauraLinhas(Grid& vb, const Grid& Stemp, bool esvaziaAntes)
{
    Grid::Batch batch(vb);
    if (mesmasLinhas(vb, Stemp)) {
        copiaPosicional(vb, Stemp);
        return;
    }
    const auto linhas = linhasPorChave(Stemp);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const auto s = linhas.find(vb.cell(0, r));
        if (s == linhas.end()) continue;
        if (esvaziaAntes) {
            for (int c = 0; c < vb.colCount(); ++c)
                vb.setCell(c, r, c < Stemp.colCount() ? Stemp.cell(c, s->second) : std::string());
        } else {
            for (int c = 0; c < vb.colCount() && c < Stemp.colCount(); ++c) vb.setCell(c, r, Stemp.cell(c, s->second));
        }
    }
}

}  // namespace

void MdataGridposdsr(Grid& vb, const Grid& Stemp) { restauraLinhas(vb, Stemp, true); }

void MdataGridpossem(Grid& vb, const Grid& Stemp) { restauraLinhas(vb, Stemp, false); }

bool MdataGridposcpPode(const Grid& Stemp, Date admissao, Date demissao)
{
    const std::string& primeiro = Stemp.cell(0, 1);
    const std::string& ultimo = Stemp.cell(0, Stemp.rowCount() - 1);
    if (!cck(primeiro) || !cck(ultimo)) return false;
    if (admissao > StrToDate(ultimo)) return false;
    if (demissao < StrToDate(primeiro)) return false;
    return true;
}

void MdataGridposcp(Grid& vb, const Grid& Stemp) { restauraLinhas(vb, Stemp, true); }

}  // namespace core
