#include "premiums/monthlyclaims.h"

#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"

namespace calvora {

calc::CasoMensal casoMensal(const App& app)
{
    const TFormEV& ev = FormEV(app);
    calc::CasoMensal c;
    c.inicio = ev.inicioDoPeriodo();
    c.fim = ev.demissao();
    c.correcao = correcaoAte(app);
    return c;
}

core::CorrecaoAte correcaoAte(const App& app)
{
    const std::string atual = core::DateToStr(FormEV(app).dataAtual());
    TForm12& tabelas = Form12(app);
    return [&tabelas, atual](const std::string& mes) -> long double {
        return core::cck(mes) ? tabelas.dvein(mes, atual) : 0;
    };
}

int colunaDoSalario(const App& app)
{
    const int colunas = FormEV(app).ST1.colCount();
    return colunas < 3 ? 1 : colunas;
}

bool rubricaMarcada(const App& app, int k)
{
    const forms::CheckListBox& itens = FormEV(app).Chverbas;
    return k < itens.count() && itens.checked(k);
}

void guardaDigitados(const App& app, forms::StringGrid& vb, core::Grid& snapshot, int colunas)
{
    if (Ftd(app).guarda(vb)) calc::guardaGrade(vb, snapshot, colunas);
}

void restauraDigitados(const App& app, forms::StringGrid& vb, const core::Grid& snapshot, const calc::Restauro& r)
{
    TFtd& ftd = Ftd(app);
    if (ftd.guarda(vb)) calc::restauraPorMes(vb, snapshot, r);
    ftd.disposta(vb);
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

void formataPagos(forms::StringGrid& g) { core::fmta(g, -1); }

}  // namespace calvora
