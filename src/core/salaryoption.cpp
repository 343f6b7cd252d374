#include "core/salaryoption.h"

#include <unordered_map>

#include "core/numtext.h"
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
    Grid g(ST1);
    g.setRowCount(meses.rowCount());
    for (int r = 1; r < meses.rowCount(); ++r) {
        g.setCell(0, r, meses.cell(0, r));
        if (escolha == kSalario)
            g.setCell(1, r, meses.cell(f.perdasSalariais ? 3 : 1, r));
        else if (escolha == kSalarioBase)
            g.setCell(1, r, f.sprinEV->cell(1, r));
        else if (escolha == kSalarioMinimo)
            g.setCell(1, r, f.salarioMinimo(meses.cell(0, r)));
        // "Digitarei o valor" and any text typed into the box: as it is.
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
    std::unordered_map<std::string, int> linha;  // month key -> its last row in the snapshot
    for (int s = 1; s < recebe.rowCount(); ++s) linha[recebe.cell(0, s)] = s;
    Grid::Batch lote(vb);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const auto it = linha.find(vb.cell(0, r));
        if (it != linha.end()) vb.setCell(1, r, recebe.cell(1, it->second));
    }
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

void repeteSalario(Grid& ST1)
{
    const int c = ST1.col();
    const int r = ST1.row();
    const int ultima = ST1.rowCount() - 1;
    if (r < 1 || r > ultima) return;
    Grid::Batch lote(ST1);
    if (r > 1)
        ST1.setCell(c, r, ST1.cell(c, r - 1));
    else if (ultima >= 2)  // a single month has no row to copy into
        ST1.setCell(c, 2, ST1.cell(c, 1));
    if (r < ultima) ST1.setRow(r + 1);
}

namespace {

// A cell read as an amount without a sign, or refused naming its column's
// title and the row's month.
void checaValor(const Grid& g, int col, int r)
{
    const TypedField f = field(ValueKind::Money);
    const std::string& t = g.cell(col, r);
    if (!refusal(f, t).empty()) check(f, t, whereInRow(trim(g.cell(col, 0)), g.cell(0, r), r));
}

}  // namespace

bool somaItensDeRemuneracao(Grid& alvo, const Grid& historico, const std::vector<bool>& itens)
{
    // Every amount the sum reads first: the salary history's chosen items,
    // and the target's own values in the rows the history lacks.
    for (int r = historico.rowCount(); r < alvo.rowCount(); ++r) checaValor(alvo, 1, r);
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (itens[i])
            for (int r = 1; r < alvo.rowCount() && r < historico.rowCount(); ++r)
                checaValor(historico, static_cast<int>(i) + 1, r);
    Grid g(alvo);
    for (int r = 1; r < historico.rowCount(); ++r) g.setCell(1, r, "0,00");
    bool algum = false;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (!itens[i]) continue;
        algum = true;
        const int coluna = static_cast<int>(i) + 1;
        for (int r = 1; r < g.rowCount(); ++r)
            g.setCell(1, r, ft("r", RP(g.cell(1, r)) + RP(historico.cell(coluna, r))));
    }
    alvo.takeCells(std::move(g));
    return algum;
}

}  // namespace core
