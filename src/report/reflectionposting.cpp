// The finalisation's item fillers, the month-of-payment merge and the pass
// of the user-defined items: thin adapters that read the incidence table,
// the incidence options and the tax windows once, run the computations of
// taxes/reflection_calc.h and write the running totals back.
#include "core/freerubric.h"
#include "core/text.h"
#include "premiums/severance.h"
#include "report/posting_support.h"
#include "report/reportwindows.h"
#include "report/summary.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "taxes/incidence.h"
#include "taxes/inss.h"
#include "taxes/reflection_calc.h"

namespace calvora {

using namespace lancamento;

namespace {

// The boxes of the ten items, in the order of tributos::kItens.
tributos::CaixasDosItens caixasDosItens(const App& app)
{
    const TF_opcoes& o = F_opcoes(app);
    const forms::CheckBox* const caixas[tributos::kItensDeReflexo][3] = {
        {&o.Capfgts, &o.Capinss, &o.Capirrf},       {&o.Cssfgts, &o.Cssinss, &o.Cssirrf},
        {&o.Cm467fgts, &o.Cm467inss, &o.Cm467irrf}, {&o.Cm477fgts, &o.Cm477inss, &o.Cm477irrf},
        {&o.Cdtfgts, &o.Cdtinss, &o.Cdtirrf},       {&o.Cfifgts, &o.Cfiinss, &o.Cfiirrf},
        {&o.Cfgfgts, &o.Cfginss, &o.Cfgirrf},       {&o.Cdbfgts, &o.Cdbinss, &o.Cdbirrf},
        {&o.Cdtcfgts, &o.Cdtcinss, &o.Cdtcirrf},    {&o.Caffgts, &o.Cafinss, &o.Cafirrf},
    };
    tributos::CaixasDosItens c;
    for (int i = 0; i < tributos::kItensDeReflexo; ++i)
        c[i] = {caixas[i][0]->checked(), caixas[i][1]->checked(), caixas[i][2]->checked()};
    return c;
}

tributos::DestinosDosItens destinosDosItens(const App& app)
{
    TForm1_INSS& inss = Form1_INSS(app);
    tributos::DestinosDosItens d;
    d.mensal = destinos(app);
    d.decTerc = &inss.Sprin_decterc;
    d.ferias = &inss.Sprin_ferias;
    d.marcasRescisao = &Ffgts(app).SFGTSvr;
    d.listaDeFerias = &componente<forms::StringGrid>(app, "Form_Ferias", "ST1");
    return d;
}

void preencherItens(TFFim& f, core::Grid& sprx, int iv, int ivc, int linha, const std::string& titulo,
                    tributos::FgtsDosItens modo)
{
    const tributos::Regra r = regraDaLinha(f.app(), linha, false, titulo);
    tributos::RegraDosItens regra;
    regra.chave = r.filtroMeses;
    regra.fgts = r.fgts;
    regra.inss = r.inss;
    regra.irrf = r.irrf;
    regra.modo = modo;
    tributos::ContaFgts conta = contaFgts(f);
    tributos::DestinosDosItens d = destinosDosItens(f.app());
    tributos::preencherItens(sprx, iv, colunaDoIrrf(f.app(), iv, ivc), regra, caixasDosItens(f.app()), d, conta);
    guardarTotais(f, conta);
}

int linhaDoTitulo(const App& app, const std::string& titulo) { return tributos::linhaPorTitulo(Finc(app).Sinc, titulo); }

// The row of a user-defined item's title: its own grid (tipo 0), its
// reflections (1), its weekly rests (2).
int linhaDoItem(const App& app, const std::string& titulo, int num, int tipo)
{
    return tributos::primeiraLinhaPorTitulo(Finc(app).Sinc, titulo, num + tipo + 21);
}

// The monthly filler's employer rule for a sheet whose title is on row linha.
bool empregador(const App& app, int linha, const std::string& titulo)
{
    return regraDaLinha(app, linha, false, titulo).empregador;
}

void juntar(const App& app, core::Grid& senvia, core::Grid& srecebe, int ni, int linha, const std::string& titulo)
{
    tributos::Destinos d = destinos(app);
    tributos::juntar(senvia, srecebe, ni, empregador(app, linha, titulo), &d);
}

}  // namespace

void TFFim::fii2(core::Grid& sprx, int iv, int ivc, const std::string& nomex)
{
    preencherItens(*this, sprx, iv, ivc, linhaDoTitulo(app(), nomex), nomex, tributos::FgtsDosItens::Postar);
}

void TFFim::fii2vresc(core::Grid& sprx, int iv, int ivc, const std::string& nomex) { fii2(sprx, iv, ivc, nomex); }

void TFFim::fii2semfgts(core::Grid& sprx, int iv, int ivc, const std::string& nomex)
{
    preencherItens(*this, sprx, iv, ivc, linhaDoTitulo(app(), nomex), nomex, tributos::FgtsDosItens::Calcular);
}

void TFFim::fii2Nverba(core::Grid& sprx, int num, int iv, int ivc, int tipo, const std::string& nomex, bool cmes)
{
    preencherItens(*this, sprx, iv, ivc, linhaDoItem(app(), nomex, num, tipo), nomex,
                   cmes ? tributos::FgtsDosItens::Calcular : tributos::FgtsDosItens::Somar);
}

void TFFim::fii2vd()
{
    const std::string atual = FormEV(app()).dtaatual.text();
    TForm12& tabelas = Form12(app());
    tributos::ContaFgts conta = contaFgts(*this);
    tributos::DestinosDosItens d = destinosDosItens(app());
    tributos::outrosValores(
        Form_VResc(app()).SVResc, [&](const std::string& mes) { return tabelas.dvein(mes, atual); }, d, conta);
    guardarTotais(*this, conta);
}

void TFFim::fii3(core::Grid& senvia, core::Grid& srecebe, int ni, const std::string& nomex)
{
    if (ni == 0 || ni == 1 || ni == 3) juntar(app(), senvia, srecebe, ni, linhaDoTitulo(app(), nomex), nomex);
}

void TFFim::fii32(core::Grid& senvia, core::Grid& srecebe, int ni, int num, const std::string& nomex)
{
    // The typed-values grid was filled by the title's last row, the
    // computed one by the item's own row.
    if (ni == 21) juntar(app(), senvia, srecebe, ni, linhaDoTitulo(app(), nomex), nomex);
    if (ni == 2) juntar(app(), senvia, srecebe, ni, linhaDoItem(app(), nomex, num, 0), nomex);
}

void TFFim::calcV2(core::Grid& sp, core::Grid& sn, core::Grid& sd, core::Grid& st, core::Grid& sx, int numx, bool rp,
                   bool rd, bool rm, bool rm2, bool ch1, bool ch2, bool ch4, bool chdsr, bool cmes, bool czerar)
{
    if (!itemMarcado(app(), numx)) return;
    const std::string titulo = FormEV(app()).Chverbas.items()[numx];
    const std::string reflexo = core::ToUpper("REFLEXO - " + titulo + " NAS DEMAIS VERBAS");
    const std::string dsr = core::ToUpper("REFLEXO - " + titulo + " NOS DSRs");
    // The computed modes have the corrected value in column 7, the typed
    // values in 5: found by its title, as a run's interest columns widen
    // the grid.
    const int valor = core::colunaDoValorCorrigido(sp), fgts = valor + 1;
    const bool computado = valor == 7;

    if (computado)
        fiiNverba(sp, numx, 5, 7, 0, titulo);
    else
        fiiNVerbas2(sp, 3, 5, titulo);
    // A month with no corrected value owes no INSS or IRRF: its cells are
    // "0,00" and the bases the filler posted for them go back.
    {
        const int linha = computado ? linhaDoItem(app(), titulo, numx, 0) : linhaDoTitulo(app(), titulo);
        const bool doEmpregador = empregador(app(), linha, titulo);
        tributos::Destinos d = destinos(app());
        core::Grid::Batch batch(sp);
        const int n = sp.colCount();
        for (int r = 1; r < sp.rowCount(); ++r) {
            if (sp.cell(valor, r) != "0,00") continue;
            tributos::retirarBases(sp, r, doEmpregador, d);
            sp.setCell(n - 2, r, "0,00");
            sp.setCell(n - 1, r, "0,00");
        }
    }

    // The item's vacation reflections are due at the dismissal unless they
    // are a mean of the period's months.
    const bool media = opcaoDoPrograma(app(), janelaDoItem(numx), "CMedia");
    Form_VResc(app()).VComNV2(sn, sp, st, sx, ch4, ch4, ch1, ch2, rp, czerar, media);
    fii2Nverba(sn, numx, 4, 6, 1, reflexo, cmes);
    if (cmes) {
        if (rd) fii32(sn, sp, 21, numx, titulo);
        for (const bool r : {rp, rm, rm2})
            if (r) fii32(sn, sp, 2, numx, titulo);
    }
    fiiNverbasomafgts(sp, fgts);
    somagrid(sp, valor, fgts, 1);
    if (!cmes) somagridx(sn, 6, 7, 1);

    if (chdsr) DSRcal(sp, sd, computado ? 5 : 3, dsr);
    fiiNverba(sd, numx, 5, 7, 2, dsr);
    fiiNverbasomafgts(sd, 8);
    somagrid(sd, 7, 8, 1);
}

}  // namespace calvora
