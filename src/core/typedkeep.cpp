#include "core/typedkeep.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/numtext.h"

namespace core {

void MdataGrid(const Grid& vb, Grid& Stemp)
{
    Grid::Batch batch(Stemp);
    Stemp.setRowCount(vb.rowCount());
    Stemp.setColCount(vb.colCount());
    for (int r = 0; r < vb.rowCount(); ++r)
        for (int c = 0; c < vb.colCount(); ++c) Stemp.setCell(c, r, vb.cell(c, r));
}

bool MdataGridposcpPode(const Grid& Stemp, Date admissao, Date demissao)
{
    const std::string& primeiro = Stemp.cell(0, 1);
    const std::string& ultimo = Stemp.cell(0, Stemp.rowCount() - 1);
    if (!cck(primeiro) || !cck(ultimo)) return false;
    if (admissao > StrToDate(ultimo)) return false;
    if (demissao < StrToDate(primeiro)) return false;
    return true;
}

// ---- Typed values kept for the life of a calculation

namespace {

constexpr char kSeparador = '\x1f';

// The name of each data row (its key and its order among the rows of that
// key), rows 1 on; index 0 unused.
std::vector<std::string> nomesDasLinhas(const Grid& g)
{
    std::vector<std::string> nomes(static_cast<std::size_t>(g.rowCount()));
    std::unordered_map<std::string, int> vistas;
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& chave = g.cell(0, r);
        nomes[static_cast<std::size_t>(r)] = chave + kSeparador + std::to_string(vistas[chave]++);
    }
    return nomes;
}

// The name of each column from 0: the name the window gives it, or its
// title and its order among the columns of that title. A name given never
// meets a title's: it ends with two separators.
std::vector<std::string> nomesDasColunas(const Grid& g, const Digitados::Colunas& colunas)
{
    std::vector<std::string> nomes(static_cast<std::size_t>(g.colCount()));
    std::unordered_map<std::string, int> vistas;
    for (int c = 1; c < g.colCount(); ++c) {
        const std::string& titulo = g.cell(c, 0);
        const auto dado = colunas.nomes.find(c);
        nomes[static_cast<std::size_t>(c)] = dado != colunas.nomes.end()
                                                 ? dado->second + kSeparador + kSeparador
                                                 : titulo + kSeparador + std::to_string(vistas[titulo]++);
    }
    return nomes;
}

int ultimaColuna(const Grid& g, const Digitados::Colunas& colunas)
{
    return colunas.ate < 0 || colunas.ate >= g.colCount() ? g.colCount() - 1 : colunas.ate;
}

}  // namespace

void Digitados::guarda(const Grid& vb, const Colunas& colunas)
{
    const std::vector<std::string> linhas = nomesDasLinhas(vb);
    const std::vector<std::string> nomes = nomesDasColunas(vb, colunas);
    const int de = colunas.de < 1 ? 1 : colunas.de;
    const int ate = ultimaColuna(vb, colunas);
    for (int r = 1; r < vb.rowCount(); ++r) {
        auto& linha = linhas_[linhas[static_cast<std::size_t>(r)]];
        for (int c = de; c <= ate; ++c) linha[nomes[static_cast<std::size_t>(c)]] = vb.cell(c, r);
    }
}

void Digitados::restaura(Grid& vb, const Colunas& colunas, const char* padrao) const
{
    const std::vector<std::string> linhas = nomesDasLinhas(vb);
    const std::vector<std::string> nomes = nomesDasColunas(vb, colunas);
    const int de = colunas.de < 1 ? 1 : colunas.de;
    const int ate = ultimaColuna(vb, colunas);
    Grid::Batch batch(vb);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const auto linha = linhas_.find(linhas[static_cast<std::size_t>(r)]);
        for (int c = de; c <= ate; ++c) {
            if (linha != linhas_.end()) {
                const auto valor = linha->second.find(nomes[static_cast<std::size_t>(c)]);
                if (valor != linha->second.end()) {
                    vb.setCell(c, r, valor->second);
                    continue;
                }
            }
            if (padrao) vb.setCell(c, r, padrao);
        }
    }
}

std::map<std::string, std::string> Digitados::conteudo() const
{
    auto legivel = [](std::string nome) {
        for (char& c : nome)
            if (c == kSeparador) c = '#';
        return nome;
    };
    std::map<std::string, std::string> out;
    for (const auto& [linha, colunas] : linhas_)
        for (const auto& [coluna, texto] : colunas) out.emplace(legivel(linha) + "|" + legivel(coluna), texto);
    return out;
}

bool Digitados::conhece(const Grid& vb) const
{
    const std::vector<std::string> linhas = nomesDasLinhas(vb);
    for (int r = 1; r < vb.rowCount(); ++r)
        if (linhas_.count(linhas[static_cast<std::size_t>(r)]) > 0) return true;
    return false;
}

}  // namespace core
