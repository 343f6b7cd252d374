/*
 * Fills, snapshots, restores and sums the salary-option grid month by month; the rows of ST1, the
 * corrected history, the snapshot and the salary history are found through linhasPorChave by the
 * column-0 key, not by position. preencheOpcaoSalario and somaItensDeRemuneracao build a copy and
 * hand it over with takeCells at the end, so anything that throws first leaves the target
 * unchanged. The snapshot guardaOpcaoSalario takes is what restauraOpcaoSalario puts back by key.
 */
#include "core/salaryoption.h"

#include <vector>

#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace core {

bool fonteCalculada(std::string_view escolha)
{
    return escolha == kSalario || escolha == kSalarioBase || escolha == kSalarioMinimo;
}

void preencheOpcaoSalario(Grid& ST1, std::string_view escolha, const FontesDoSalario& f)
{
    const Grid& meses = *f.meses;
    // The rows of each month (the n-th row of a month the n-th).
    const std::vector<int> doGrid = linhasPorChave(ST1, meses);
    const std::vector<int> daBase = escolha == kSalarioBase ? linhasPorChave(*f.sprinEV, meses) : std::vector<int>{};
    Grid g(ST1);
    g.setRowCount(meses.rowCount());
    for (int r = 1; r < meses.rowCount(); ++r) {
        const std::string& mes = meses.cell(0, r);
        g.setCell(0, r, mes);
        if (escolha == kSalario) {
            g.setCell(1, r, meses.cell(f.perdasSalariais ? 3 : 1, r));
        } else if (escolha == kSalarioBase) {
            const int b = daBase[static_cast<std::size_t>(r)];
            // A month the corrected history lacks is left blank rather than "0,00", unlike the
            // typed case below.
            g.setCell(1, r, b < 0 ? std::string() : f.sprinEV->cell(1, b));
        } else if (escolha == kSalarioMinimo) {
            g.setCell(1, r, f.salarioMinimo(mes));
        } else {
            // "Digitarei o valor" and any text typed into the box: the
            // month's own value, wherever the month stood.
            const int v = doGrid[static_cast<std::size_t>(r)];
            // doGrid follows the key, so if the months shift (say March moves from row 3 to row
            // 2), March's typed value moves with it; a month ST1 never had starts at "0,00".
            g.setCell(1, r, v < 0 ? std::string("0,00") : ST1.cell(1, v));
        }
    }
    ST1.takeCells(std::move(g));
}

void guardaOpcaoSalario(const Grid& vb, Grid& recebe)
{
    Grid::Batch lote(recebe);
    recebe.setRowCount(vb.rowCount());
    recebe.setColCount(2);
    for (int r = 1; r < vb.rowCount(); ++r) {
        recebe.setCell(0, r, vb.cell(0, r));
        recebe.setCell(1, r, vb.cell(1, r));
    }
}

void restauraOpcaoSalario(Grid& vb, const Grid& recebe)
{
    // Repeated keys pair by occurrence: the n-th row of vb with a key reads the n-th row of recebe
    // with it; a row without a partner keeps its column 1.
    const std::vector<int> linha = linhasPorChave(recebe, vb);
    Grid::Batch lote(vb);
    for (int r = 1; r < vb.rowCount(); ++r)
        if (const int s = linha[static_cast<std::size_t>(r)]; s >= 0) vb.setCell(1, r, recebe.cell(1, s));
}

void mesesDaOpcaoSalario(Grid& ST1, const Grid& meses)
{
    Grid::Batch lote(ST1);
    ST1.setRowCount(meses.rowCount());
    for (int r = 1; r < meses.rowCount(); ++r) {
        ST1.setCell(0, r, meses.cell(0, r));
        ST1.setCell(1, r, "0,00");
    }
}

namespace {

// A cell read as an amount without a sign, or refused naming its column's
// title and the row's month.
void checaValor(const Grid& g, int col, int r)
{
    const TypedField f = field(ValueKind::Money);
    const std::string& t = g.cell(col, r);
    // refusal yields a non-empty text only when t does not read as an unsigned amount; only then
    // is check called, with the column's trimmed title, the row's key and its number naming the
    // place.
    if (!refusal(f, t).empty()) check(f, g, col, r, whereInRow(trim(g.cell(col, 0)), g.cell(0, r), r));
}

}  // namespace

int colunaDoItem(const Grid& historico, std::string_view item)
{
    for (int c = 2; c < historico.colCount(); ++c)
        if (historico.cell(c, 0) == item) return c;
    return -1;
}

bool somaItensDeRemuneracao(Grid& alvo, const Grid& historico, const std::vector<int>& colunas)
{
    const std::vector<int> linha = linhasPorChave(historico, alvo);
    auto doHistorico = [&](int r) { return linha[static_cast<std::size_t>(r)]; };
    // Every amount the sum reads first.
    for (int r = 1; r < alvo.rowCount(); ++r)
        if (const int h = doHistorico(r); h > 0)
            for (const int c : colunas) checaValor(historico, c, h);
    Grid g(alvo);
    for (int r = 1; r < g.rowCount(); ++r) {
        const int h = doHistorico(r);
        if (h < 0) continue;
        // Each month restarts at "0,00" and adds the columns in the given order, rounding through
        // ft "r" after each: a salary of 1500,00 plus an item of 300,50 gives 1800,50.
        g.setCell(1, r, "0,00");
        for (const int c : colunas) g.setCell(1, r, ft("r", RP(g.cell(1, r)) + RP(historico.cell(c, h))));
    }
    alvo.takeCells(std::move(g));
    // True for any non-empty column list, even when no month of alvo was found in the history.
    return !colunas.empty();
}

}  // namespace core
