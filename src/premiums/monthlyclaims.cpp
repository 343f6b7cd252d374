/*
 * Helpers that the monthly claim windows share: reading the case period and monetary correction
 * from FormEV and Form12, checking which claimed items are ticked, and keeping what the user typed
 * in a grid across a new layout, through Ftd. Typed values are saved with guardaDigitados before a
 * grid is laid out again and put back with restauraDigitados afterwards. formataPagos normalises
 * money columns on the way out.
 */
#include "premiums/monthlyclaims.h"

#include <utility>

#include "calc/claim_checks.h"
#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "forms/form.h"
#include "forms/typedcheck.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/claimwindow.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/writtencolumns.h"

namespace calvora {

calc::CasoMensal casoMensal(const App& app)
{
    const TFormEV& ev = FormEV(app);
    calc::CasoMensal c;
    c.inicio = ev.inicioDoPeriodo();
    c.fim = ev.demissao();
    calc::checaPeriodo(c.inicio, c.fim);
    c.correcao = correcaoAte(app);
    return c;
}

core::CorrecaoAte correcaoAte(const App& app)
{
    const std::string atual = core::DateToStr(FormEV(app).dataAtual());
    TForm12& tabelas = Form12(app);
    // The function holds Form12 by reference and the current date as text; a month that cck
    // rejects corrects to 0.
    return [&tabelas, atual](const std::string& mes) -> long double {
        return core::cck(mes) ? tabelas.dvein(mes, atual) : 0;
    };
}

int colunaDoSalario(const App& app)
{
    const int colunas = FormEV(app).ST1.colCount();
    // With fewer than 3 columns the salary is in column 1: 2 columns give 1, and 5 columns give 5.
    return colunas < 3 ? 1 : colunas;
}

bool rubricaMarcada(const App& app, int k)
{
    const forms::CheckListBox& itens = FormEV(app).Chverbas;
    // An index past the list's end reads as unticked rather than reaching checked.
    return k < itens.count() && itens.checked(k);
}

void guardaDigitados(const App& app, forms::StringGrid& vb, core::Grid& snapshot,
                     const core::Digitados::Colunas& colunas, int colunasDaCopia)
{
    TFtd& ftd = Ftd(app);
    // Grids that Ftd does not keep are left untouched.
    if (!ftd.guarda(vb)) return;
    calc::guardaGrade(vb, snapshot, colunasDaCopia);
    ftd.digitados(vb).guarda(vb, colunas);
}

void restauraDigitados(const App& app, forms::StringGrid& vb, const core::Digitados::Colunas& colunas, bool esvazia)
{
    TFtd& ftd = Ftd(app);
    if (ftd.guarda(vb)) ftd.digitados(vb).restaura(vb, colunas, esvazia ? "" : nullptr);
    // The columns the layout filled itself are told apart from its first
    // layout on.
    if (colunas.preenchidas.empty())
        ftd.disposta(vb);
    else
        ftd.disposta(vb, colunas.preenchidas);
}

void dispoePagos(forms::StringGrid& g, const core::Grid& meses)
{
    core::Grid::Batch lote(g);
    g.setColCount(2);
    core::enchegrid(calc::kEntradaDePagos, g, 0, 2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    calc::dispoeMeses(g, meses);
}

std::string dinheiroNaSaida(const core::TypedField& f, std::string_view texto)
{
    // Blank becomes "0,00"; text the field refuses is kept as typed so the user still sees it;
    // anything else is rewritten as money.
    if (core::isBlank(texto)) return "0,00";
    if (!core::refusal(f, texto).empty()) return std::string(texto);
    return core::dinheiroDigitado(texto);
}

void formataPagos(forms::StringGrid& g)
{
    static const core::TypedField dinheiro = core::field(core::ValueKind::Money);
    core::Grid::Batch lote(g);
    // Column 0 and row 0 are skipped as headers; a column with no kind is treated as money.
    for (int c = 1; c < g.colCount(); ++c) {
        const core::TypedField* f = g.columnKind(c);
        for (int r = 1; r < g.rowCount(); ++r) g.setCell(c, r, dinheiroNaSaida(f ? *f : dinheiro, g.cell(c, r)));
    }
}

void tiposDosPagos(forms::StringGrid& g) { g.setColumnKind(1, core::field(core::ValueKind::Money)); }

void tiposDosReflexos(forms::StringGrid& g, forms::CheckBox* gravar, std::function<void()> refaz)
{
    // A reflection of a difference (the equalisation's, a commission's
    // total) may be negative; what was paid on it never is.
    core::TypedField valor = core::field(core::ValueKind::Money);
    valor.negative = true;
    g.setColumnKind(2, valor);
    g.setColumnKind(3, core::field(core::ValueKind::Money));
    // A row is the month and the item reflected on.
    g.setKeyColumns({0, 1});
    if (gravar)
        escritasPelaCaixa(g, *gravar, {}, {"Valor"}, std::move(refaz));
    else
        g.setWrittenColumns({"Valor"});
}

}  // namespace calvora
