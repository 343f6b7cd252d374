/*
 * Implements the Digitados store and the snapshot helpers declared beside it. Rows are named by
 * their key plus their order among rows with the same key, and columns by a window-given name or
 * by title plus order, so stored cells never depend on position. guarda writes cells into linhas_
 * and restaura writes them back. restaura also records which cells it wrote and which columns the
 * layout filled; a following disposta(vb) on the same grid reads that record to build disposta_
 * and proprias_, which later guarda, preenchida and preenchidasDe consult.
 * linhasGuardadas/acrescentaLinha and preenchidasDe/lePreenchidas turn the store and the layout
 * mask into text lists and back.
 */
#include "core/typedkeep.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/numtext.h"
#include "core/text.h"

namespace core {

void MdataGrid(const Grid& vb, Grid& Stemp)
{
    // The batch is held for the whole copy, so every size change and cell write below falls inside
    // it.
    Grid::Batch batch(Stemp);
    // Extent is set before the cells so every setCell below addresses a cell that exists.
    Stemp.setRowCount(vb.rowCount());
    Stemp.setColCount(vb.colCount());
    for (int r = 0; r < vb.rowCount(); ++r)
        for (int c = 0; c < vb.colCount(); ++c) Stemp.setCell(c, r, vb.cell(c, r));
}

// The first and last data keys bound the snapshot's period; any overlap with the employment period
// lets the restore go on. Example: last key 31/12/2020 and admission 05/01/2021 gives false.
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

// A control character joins a key or title to its order, and partes splits a name back at its last
// occurrence.
constexpr char kSeparador = '\x1f';

// The name of each data row (its key and its order among the rows of that
// key), rows 1 on; index 0 unused.
std::vector<std::string> nomesDasLinhas(const Grid& g)
{
    // Row 0 stays empty. Example: keys 01/2020, 01/2020, 02/2020 give 01/2020<sep>0, 01/2020<sep>1
    // and 02/2020<sep>0.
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
    // A column the window names does not advance its title's count: with "Valor" at column 2
    // (named) and column 3, column 3 becomes Valor<sep>0.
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
    // A negative or out-of-range end means the last column. Example: 8 columns and ate -1 or 9
    // give 7.
    return colunas.ate < 0 || colunas.ate >= g.colCount() ? g.colCount() - 1 : colunas.ate;
}

}  // namespace

void Digitados::guarda(const Grid& vb, const Colunas& colunas)
{
    const std::vector<std::string> linhas = nomesDasLinhas(vb);
    const std::vector<std::string> nomes = nomesDasColunas(vb, colunas);
    // Column 0 holds the keys and is never stored, whatever de asks.
    const int de = colunas.de < 1 ? 1 : colunas.de;
    const int ate = ultimaColuna(vb, colunas);
    // The columns as the last layout titled them: a cell there that holds
    // what the program filled is kept only as the program's.
    const int colunasDispostas = disposta_.colCount();
    // Only columns whose title matches the layout's at the same position can be compared with
    // disposta_ cell by cell; columns past disposta_'s width stay 0.
    std::vector<char> mesmoTitulo(static_cast<std::size_t>(vb.colCount()), 0);
    if (temDisposta_)
        for (int c = de; c <= ate && c < colunasDispostas; ++c)
            mesmoTitulo[static_cast<std::size_t>(c)] = disposta_.cell(c, 0) == vb.cell(c, 0);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const std::string& nome = linhas[static_cast<std::size_t>(r)];
        // -1 when there is no layout or the row did not exist in it; the cell then counts as
        // typed.
        const int rr = temDisposta_ ? linhaNaDisposta(nome) : -1;
        auto& linha = linhas_[nome];
        for (int c = de; c <= ate; ++c) {
            const std::string& texto = vb.cell(c, r);
            // Program's only when the row and title match, the layout cell is not marked as the
            // user's, and the text is unchanged since the layout.
            const bool doPrograma = rr >= 0 && mesmoTitulo[static_cast<std::size_t>(c)] &&
                                    !proprias_[static_cast<std::size_t>(rr) * colunasDispostas + c] &&
                                    disposta_.cell(c, rr) == texto;
            const std::string& coluna = nomes[static_cast<std::size_t>(c)];
            // What the user typed there stays over what a layout filled.
            if (const auto kept = linha.find(coluna); doPrograma && kept != linha.end() && !kept->second.doPrograma)
                continue;
            // Otherwise a typed value replaces anything kept, and a program value replaces an
            // earlier program value or fills an empty slot.
            linha[coluna] = {texto, doPrograma};
        }
    }
}

void Digitados::restaura(Grid& vb, const Colunas& colunas, const char* padrao) const
{
    const std::vector<std::string> linhas = nomesDasLinhas(vb);
    const std::vector<std::string> nomes = nomesDasColunas(vb, colunas);
    const int de = colunas.de < 1 ? 1 : colunas.de;
    const int ate = ultimaColuna(vb, colunas);
    const std::size_t celulas = static_cast<std::size_t>(vb.rowCount()) * vb.colCount();
    // The record of what restores wrote builds up across several restores of the same grid and
    // shape, and starts over for any other grid or size.
    if (restauradaGrade_ != &vb || restauradasColunas_ != vb.colCount() || restauradas_.size() != celulas) {
        restauradaGrade_ = &vb;
        restauradasColunas_ = vb.colCount();
        restauradas_.assign(celulas, 0);
        preenchidasDaCamada_.clear();
    }
    std::vector<char> preenchida(static_cast<std::size_t>(vb.colCount()), 0);
    for (int c : colunas.preenchidas)
        if (c >= 1 && c < vb.colCount()) {
            preenchida[static_cast<std::size_t>(c)] = 1;
            // Collected so that disposta(vb) can learn which columns this layout filled without
            // being told.
            preenchidasDaCamada_.push_back(c);
        }
    Grid::Batch batch(vb);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const auto linha = linhas_.find(linhas[static_cast<std::size_t>(r)]);
        for (int c = de; c <= ate; ++c) {
            const bool daCamada = preenchida[static_cast<std::size_t>(c)];
            if (linha != linhas_.end()) {
                const auto valor = linha->second.find(nomes[static_cast<std::size_t>(c)]);
                // What a layout filled stands for the cell only where this
                // one filled nothing.
                if (valor != linha->second.end() && !(daCamada && valor->second.doPrograma)) {
                    // Only a changed cell is marked as restored, so a cell that already held the
                    // kept text stays unmarked and, in a filled column, counts as the program's at
                    // disposta.
                    if (vb.cell(c, r) != valor->second.texto) {
                        vb.setCell(c, r, valor->second.texto);
                        restauradas_[static_cast<std::size_t>(r) * vb.colCount() + c] = 1;
                    }
                    continue;
                }
            }
            // Reached when nothing was kept for the cell, or the kept value is the program's in a
            // column this layout fills; in that second case the layout's own text stays.
            if (padrao && !daCamada) vb.setCell(c, r, padrao);
        }
    }
}

std::map<std::string, std::string> Digitados::conteudo() const
{
    // Separators appear as '#', so 01/2020<sep>0 reads 01/2020#0 and a window-named column reads
    // name##.
    auto legivel = [](std::string nome) {
        for (char& c : nome)
            if (c == kSeparador) c = '#';
        return nome;
    };
    std::map<std::string, std::string> out;
    for (const auto& [linha, colunas] : linhas_)
        for (const auto& [coluna, valor] : colunas)
            if (!valor.doPrograma) out.emplace(legivel(linha) + "|" + legivel(coluna), valor.texto);
    return out;
}

int Digitados::linhaNaDisposta(const std::string& nome) const
{
    // The index is rebuilt lazily after registraDisposta or lePreenchidas clear indexada_.
    if (!indexada_) {
        linhaDisposta_.clear();
        const std::vector<std::string> nomes = nomesDasLinhas(disposta_);
        for (int r = 1; r < disposta_.rowCount(); ++r) linhaDisposta_.emplace(nomes[static_cast<std::size_t>(r)], r);
        indexada_ = true;
    }
    const auto it = linhaDisposta_.find(nome);
    return it == linhaDisposta_.end() ? -1 : it->second;
}

void Digitados::registraDisposta(const Grid& vb, const std::vector<int>& preenchidas)
{
    const std::size_t celulas = static_cast<std::size_t>(vb.rowCount()) * vb.colCount();
    // Restore marks count only if the last restores were made on this very grid with the same
    // shape.
    const bool restaurada =
        restauradaGrade_ == &vb && restauradasColunas_ == vb.colCount() && restauradas_.size() == celulas;
    temDisposta_ = false;
    // A layout counts only if at least one given column is a data column of vb.
    for (int c : preenchidas) temDisposta_ = temDisposta_ || (c >= 1 && c < vb.colCount());
    if (temDisposta_) {
        disposta_ = vb;
        // Every cell starts as the user's. In a filled column a cell becomes the program's unless
        // a restore wrote it. Example: column 3 filled, row 2 restored and row 4 not: row 2 stays
        // the user's, row 4 becomes the program's.
        proprias_.assign(celulas, 1);
        for (int c : preenchidas) {
            if (c < 1 || c >= vb.colCount()) continue;
            for (int r = 1; r < vb.rowCount(); ++r) {
                const std::size_t i = static_cast<std::size_t>(r) * vb.colCount() + c;
                proprias_[i] = restaurada && restauradas_[i];
            }
        }
    } else {
        disposta_ = Grid(1, 1, 0, 0);
        proprias_.clear();
    }
    // The restore record is cleared so the next layout's restores start fresh.
    restauradaGrade_ = nullptr;
    restauradas_.clear();
    preenchidasDaCamada_.clear();
    indexada_ = false;
}

void Digitados::disposta(const Grid& vb)
{
    const bool restaurada = restauradaGrade_ == &vb;
    // Falls back to no filled columns, so every cell counts as typed, when the last restore was
    // made on a different grid.
    const std::vector<int> preenchidas = restaurada ? preenchidasDaCamada_ : std::vector<int>{};
    registraDisposta(vb, preenchidas);
}

void Digitados::disposta(const Grid& vb, const std::vector<int>& preenchidas) { registraDisposta(vb, preenchidas); }

bool Digitados::preenchida(const Grid& vb, int col, int row) const
{
    // The same test guarda applies per cell, for a single cell.
    if (!temDisposta_ || row < 1 || row >= vb.rowCount() || col < 1 || col >= vb.colCount() ||
        col >= disposta_.colCount() || disposta_.cell(col, 0) != vb.cell(col, 0))
        return false;
    const int rr = linhaNaDisposta(nomesDasLinhas(vb)[static_cast<std::size_t>(row)]);
    return rr >= 0 && !proprias_[static_cast<std::size_t>(rr) * disposta_.colCount() + col] &&
           disposta_.cell(col, rr) == vb.cell(col, row);
}

void Digitados::digitada(const Grid& vb, int col, int row)
{
    // Marks the layout cell as the user's, so later snapshots keep it as typed whatever its text.
    if (!temDisposta_ || row < 1 || row >= vb.rowCount() || col < 1 || col >= disposta_.colCount()) return;
    const int rr = linhaNaDisposta(nomesDasLinhas(vb)[static_cast<std::size_t>(row)]);
    if (rr >= 0) proprias_[static_cast<std::size_t>(rr) * disposta_.colCount() + col] = 1;
}

void Digitados::preenchidaAgora(const Grid& vb, int col, int row)
{
    if (!temDisposta_ || row < 1 || row >= vb.rowCount() || col < 1 || col >= disposta_.colCount() ||
        disposta_.cell(col, 0) != vb.cell(col, 0))
        return;
    const int rr = linhaNaDisposta(nomesDasLinhas(vb)[static_cast<std::size_t>(row)]);
    if (rr < 0) return;
    // The layout's text is updated so the text-equality test keeps holding for the new value.
    disposta_.setCell(col, rr, vb.cell(col, row));
    proprias_[static_cast<std::size_t>(rr) * disposta_.colCount() + col] = 0;
}

namespace {

// "key<sep>order" -> {key, order}; "name<sep><sep>" -> {name, ""}.
std::pair<std::string, std::string> partes(const std::string& nome)
{
    // Example: 01/2020<sep>1 gives {01/2020, 1}, and Salario<sep><sep> gives {Salario, ""}; a
    // double separator counts only at the very end.
    const std::size_t s = nome.rfind(kSeparador);
    if (s == std::string::npos) return {nome, ""};
    if (s > 0 && nome[s - 1] == kSeparador && s + 1 == nome.size()) return {nome.substr(0, s - 1), ""};
    return {nome.substr(0, s), nome.substr(s + 1)};
}

bool ordem(const std::string& texto)
{
    // One to six digits, which also keeps std::stoi in lePreenchidas in range.
    return !texto.empty() && texto.size() < 7 && texto.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<std::vector<std::string>> Digitados::linhasGuardadas(const Grid* mostrada) const
{
    // The rows and the columns (by title) of the grid shown.
    std::unordered_map<std::string, int> linhasMostradas, colunasMostradas;
    if (mostrada) {
        const std::vector<std::string> linhas = nomesDasLinhas(*mostrada);
        for (int r = 1; r < mostrada->rowCount(); ++r) linhasMostradas.emplace(linhas[static_cast<std::size_t>(r)], r);
        // Columns of the shown grid are named by title alone, so a window-named column never
        // matches and its cells are always written.
        const std::vector<std::string> colunas = nomesDasColunas(*mostrada, Colunas{});
        for (int c = 1; c < mostrada->colCount(); ++c) colunasMostradas.emplace(colunas[static_cast<std::size_t>(c)], c);
    }
    auto mostrado = [&](const std::string& linha, const std::string& coluna, const Valor& v) {
        const auto r = linhasMostradas.find(linha);
        const auto c = colunasMostradas.find(coluna);
        return r != linhasMostradas.end() && c != colunasMostradas.end() &&
               mostrada->cell(c->second, r->second) == v.texto &&
               preenchida(*mostrada, c->second, r->second) == v.doPrograma;
    };
    // Sorted copies make the output order depend only on the names, not on hash order.
    const std::map<std::string, std::unordered_map<std::string, Valor>> ordenadas(linhas_.begin(), linhas_.end());
    std::vector<std::vector<std::string>> out;
    for (const auto& [nome, colunas] : ordenadas) {
        auto [chave, n] = partes(nome);
        // A row with no cell left still goes out as key and order; acrescentaLinha takes it back
        // as an empty row, which conhece still counts.
        std::vector<std::string> campos{std::move(chave), std::move(n)};
        const std::map<std::string, Valor> celulas(colunas.begin(), colunas.end());
        for (const auto& [coluna, valor] : celulas) {
            if (mostrada && mostrado(nome, coluna, valor)) continue;
            auto [titulo, m] = partes(coluna);
            campos.push_back(std::move(titulo));
            campos.push_back(std::move(m));
            // Example output row: {01/2020, 0, Valor, 0, "", 12,50}.
            campos.push_back(valor.doPrograma ? "p" : "");
            campos.push_back(valor.texto);
        }
        out.push_back(std::move(campos));
    }
    return out;
}

void Digitados::acrescentaLinha(const std::vector<std::string>& campos)
{
    // The whole list is checked before any write: its length must be 2 + 4k, each order numeric,
    // and each flag empty or "p". A bad list adds nothing.
    if (campos.size() < 2 || (campos.size() - 2) % 4 != 0 || !ordem(campos[1])) return;
    for (std::size_t i = 2; i < campos.size(); i += 4)
        if ((!campos[i + 1].empty() && !ordem(campos[i + 1])) || (!campos[i + 2].empty() && campos[i + 2] != "p"))
            return;
    auto& linha = linhas_[campos[0] + kSeparador + campos[1]];
    for (std::size_t i = 2; i < campos.size(); i += 4) {
        // An empty order marks a window-given name, rebuilt with the double separator.
        const std::string coluna = campos[i + 1].empty() ? campos[i] + kSeparador + kSeparador
                                                         : campos[i] + kSeparador + campos[i + 1];
        linha[coluna] = {campos[i + 3], campos[i + 2] == "p"};
    }
}

std::string Digitados::preenchidasDe(const Grid& vb) const
{
    if (!temDisposta_) return "";
    const std::vector<std::string> nomes = nomesDasLinhas(vb);
    const int colunas = disposta_.colCount();
    std::string out, anterior;
    int vezes = 0;
    bool alguma = false;
    auto fecha = [&] {
        if (vezes == 0) return;
        if (!out.empty()) out += ';';
        // Each run is written as mask*count. Example: row masks 010, 010, 000 give 010*2;000*1.
        out += anterior + '*' + std::to_string(vezes);
    };
    for (int r = 1; r < vb.rowCount(); ++r) {
        const int rr = linhaNaDisposta(nomes[static_cast<std::size_t>(r)]);
        std::string mascara;
        // Mask position k stands for column k+1; column 0 is left out.
        for (int c = 1; c < vb.colCount(); ++c) {
            const bool doPrograma = rr >= 0 && c < colunas && disposta_.cell(c, 0) == vb.cell(c, 0) &&
                                    !proprias_[static_cast<std::size_t>(rr) * colunas + c] &&
                                    disposta_.cell(c, rr) == vb.cell(c, r);
            mascara += doPrograma ? '1' : '0';
            alguma = alguma || doPrograma;
        }
        if (vezes > 0 && mascara == anterior) {
            ++vezes;
            continue;
        }
        fecha();
        anterior = std::move(mascara);
        vezes = 1;
    }
    fecha();
    // Empty when no cell is the program's, so a file gains nothing for an all-typed grid.
    return alguma ? out : std::string();
}

void Digitados::lePreenchidas(const Grid& vb, const std::string& texto)
{
    // vb becomes the layout and every cell starts as the user's; only a mask's '1' positions
    // become the program's. Rows the text does not reach stay the user's.
    disposta_ = vb;
    const int colunas = vb.colCount();
    proprias_.assign(static_cast<std::size_t>(vb.rowCount()) * colunas, 1);
    temDisposta_ = true;
    indexada_ = false;
    int r = 1;
    std::size_t inicio = 0;
    while (inicio < texto.size() && r < vb.rowCount()) {
        std::size_t fim = texto.find(';', inicio);
        if (fim == std::string::npos) fim = texto.size();
        const std::string parte = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        const std::size_t vezes = parte.find('*');
        // Reading stops at the first part without a count of one to six digits; earlier parts
        // still apply.
        if (vezes == std::string::npos || !ordem(parte.substr(vezes + 1))) break;
        const std::string mascara = parte.substr(0, vezes);
        for (int n = std::stoi(parte.substr(vezes + 1)); n > 0 && r < vb.rowCount(); --n, ++r)
            for (std::size_t k = 0; k < mascara.size() && static_cast<int>(k) + 1 < colunas; ++k)
                if (mascara[k] == '1') proprias_[static_cast<std::size_t>(r) * colunas + k + 1] = 0;
    }
}

void Digitados::esquece(const std::vector<std::string>& titulos)
{
    if (titulos.empty()) return;
    for (auto& [linha, colunas] : linhas_)
        for (auto it = colunas.begin(); it != colunas.end();) {
            // The title is trimmed before comparison. A window-given name equal to a listed title
            // is forgotten too. Rows stay in the store even when emptied.
            const std::string titulo = trim(partes(it->first).first);
            if (std::find(titulos.begin(), titulos.end(), titulo) != titulos.end())
                it = colunas.erase(it);
            else
                ++it;
        }
}

bool Digitados::conhece(const Grid& vb) const
{
    const std::vector<std::string> linhas = nomesDasLinhas(vb);
    for (int r = 1; r < vb.rowCount(); ++r)
        if (linhas_.count(linhas[static_cast<std::size_t>(r)]) > 0) return true;
    return false;
}

}  // namespace core
