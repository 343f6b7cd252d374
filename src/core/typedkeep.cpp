#include "core/typedkeep.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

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

// The name of each column from 0: the name the window gives it, its title
// and its order among the columns of that title, or its position. A name
// given never meets a title's: it ends with two separators.
std::vector<std::string> nomesDasColunas(const Grid& g, const Digitados::Colunas& colunas)
{
    std::vector<std::string> nomes(static_cast<std::size_t>(g.colCount()));
    std::unordered_map<std::string, int> vistas;
    for (int c = 1; c < g.colCount(); ++c) {
        const std::string& titulo = g.cell(c, 0);
        const auto dado = colunas.nomes.find(c);
        nomes[static_cast<std::size_t>(c)] =
            dado != colunas.nomes.end() ? dado->second + kSeparador + kSeparador
            : colunas.porTitulo         ? titulo + kSeparador + std::to_string(vistas[titulo]++)
                                        : kSeparador + std::to_string(c);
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
