#include "shell/repeatrows.h"

#include <utility>
#include <vector>

#include "core/datetext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"

namespace calvora {

namespace {

// What one press writes: the row and, per column, the text.
struct Escrita {
    int linha = -1;
    std::vector<std::pair<int, std::string>> celulas;
};

// No value of its own: blank (a mask's separators included) or a zero of
// any kind ("0", "0,00", "00:00", "000:00"); a letter is a value ("Não", a
// description).
bool semValor(std::string_view t)
{
    if (core::isBlank(t)) return true;
    for (const char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || u >= 0x80) return false;
    }
    return true;
}

// Whether writing texto into cell (col, row) takes a value the cell holds
// of its own: one the user typed, or a figure the program does not write
// there of itself.
bool tiraUmValor(const forms::StringGrid& g, int col, int row, const std::string& texto)
{
    const std::string& atual = g.cell(col, row);
    if (core::trim(atual) == core::trim(texto)) return false;
    return !semValor(atual) && !g.columnDefault(col, atual);
}

// The row as the question names it: by its month or day ("de 03/2022"),
// by the label of a kind of day ("de Ter"), else by its number.
std::string nomeDaLinha(const forms::StringGrid& g, int row)
{
    const int n = row - g.declaredFixedRows() + 1;
    const std::string chave = core::trim(g.cell(0, row));
    const std::string pelaData = core::whereInRow("", chave, n, "");
    if (pelaData.rfind("de ", 0) == 0) return pelaData;
    if (!chave.empty() && g.keyColumn(0) && !semValor(chave)) return "de " + chave;
    return std::to_string(n);
}

// Whether the press may write: nothing of the row's own would go, or the
// user said so.
bool podeEscrever(const forms::StringGrid& g, const Escrita& e)
{
    bool tira = false;
    for (const auto& [col, texto] : e.celulas) tira = tira || tiraUmValor(g, col, e.linha, texto);
    if (!tira) return true;
    return plat::MessageDlgDefault("A linha " + nomeDaLinha(g, e.linha) + " já tem valores. Substituir?",
                                   plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0,
                                   plat::mrNo) == plat::mrYes;
}

// A cell copied reads as what its column holds, or is refused where it is.
void confere(const forms::StringGrid& g, int col, int row)
{
    const core::TypedField* f = g.columnKind(col);
    if (f && !core::isBlank(g.cell(col, row))) core::check(*f, g, col, row, forms::whereInGrid(g, col, row));
}

// The keys' row, when it is a data row with a row after it; -1 otherwise.
int linhaDasTeclas(const forms::StringGrid& g)
{
    const int r = g.row();
    if (r < g.declaredFixedRows() || r + 1 >= g.rowCount()) return -1;
    return r;
}

bool copiavel(const forms::StringGrid& g, int col)
{
    return col >= 0 && col < g.colCount() && !g.keyColumn(col) && !g.writtenColumn(col);
}

// Writes e and gives its row the keys.
void escreve(forms::StringGrid& g, const Escrita& e)
{
    core::Grid::Batch lote(g);
    for (const auto& [col, texto] : e.celulas) g.setCell(col, e.linha, texto);
    g.setRow(e.linha);
}

void copia(forms::StringGrid& g, int r, const std::vector<int>& colunas, int para)
{
    for (int col : colunas) confere(g, col, r);
    Escrita e{para, {}};
    for (int col : colunas) e.celulas.emplace_back(col, g.cell(col, r));
    if (podeEscrever(g, e)) escreve(g, e);
}

}  // namespace

void repeteLinha(forms::StringGrid& g, int de, int ate)
{
    const int r = linhaDasTeclas(g);
    if (r < 0) return;
    std::vector<int> colunas;
    for (int col = de; col <= ate; ++col)
        if (copiavel(g, col)) colunas.push_back(col);
    copia(g, r, colunas, r + 1);
}

void repeteCelula(forms::StringGrid& g)
{
    const int r = linhaDasTeclas(g);
    const int col = g.col();
    if (r < 0 || !copiavel(g, col)) return;
    if (col != 0) {
        copia(g, r, {col}, r + 1);
        return;
    }
    // The rows' own months, typed by the user: the next month.
    const std::string& mes = g.cell(0, r);
    if (core::charCount(mes) != 7) return;
    confere(g, 0, r);
    const Escrita e{r + 1, {{0, core::fdtm(mes, 1)}}};
    if (podeEscrever(g, e)) escreve(g, e);
}

void repeteAteOFim(forms::StringGrid& g, int de, int ate)
{
    const int r = linhaDasTeclas(g);
    if (r < 0) return;
    for (int col = de; col <= ate; ++col)
        if (copiavel(g, col)) confere(g, col, r);
    core::Grid::Batch lote(g);
    for (int para = r + 1; para < g.rowCount(); ++para)
        for (int col = de; col <= ate; ++col)
            if (copiavel(g, col)) g.setCell(col, para, g.cell(col, r));
    g.setRow(g.rowCount() - 1);
}

void escreveEDesce(forms::StringGrid& g, int col, const std::string& valor)
{
    const int r = g.row();
    if (r < g.declaredFixedRows() || r >= g.rowCount() || !copiavel(g, col)) return;
    const Escrita e{r, {{col, valor}}};
    if (!podeEscrever(g, e)) return;
    core::Grid::Batch lote(g);
    g.setCell(col, r, valor);
    if (r + 1 < g.rowCount()) g.setRow(r + 1);
}

}  // namespace calvora
