// The finalisation's incidence fillers, tax posting and the INSS and IRRF
// final items: thin adapters that read the windows once, run the
// computations of taxes/posting_calc.h, inss_calc.h and irrf_calc.h, and
// write their results back. The tax windows are always there; the claim
// windows' grids come in as arguments.
#include <memory>
#include <unordered_map>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "report/posting_support.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "taxes/incidence.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"
#include "taxes/posting_calc.h"

namespace calvora {

namespace {

using core::ft;
using core::RP;

}  // namespace

namespace lancamento {

long double lerCampo(const forms::Edit& campo)
{
    const std::optional<core::TypedField>& f = campo.valueKind();
    return f ? core::readNumber(*f, campo.text(), f->name) : RP(campo.text());
}

bool itemMarcado(const App& app, int indice)
{
    const TFormEV& ev = FormEV(app);
    return ev.Chverbas.count() > indice && ev.Chverbas.checked(indice);
}

// The FGTS percentage, repaired when it holds no digit and read through its
// kind, and where the deposits go.
tributos::ContaFgts contaFgts(TFFim& f)
{
    if (!core::cck(f.Epercentual.text())) f.Epercentual.setText("8,00");
    lerCampo(f.Epercentual);  // every deposit reads it: a slip is refused here, once for all
    tributos::ContaFgts c;
    c.percentual = f.Epercentual.text();
    c.jam = f.Cjam.checked();
    c.serie = f.Cat6.checked() ? 2 : 1;
    c.stfgts = &f.Stfgts;
    c.stevfgts = &f.Stevfgts;
    TForm12& tabelas = Form12(f.app());
    // A posting pass asks the factor of every deposit's month: from the
    // second question on, the months are found through an index of the
    // factor grid, made once. The grid is rebuilt only with the update date,
    // never while this account posts; its first row of a month is the one
    // the lookup returns, and a month it lacks goes to the table's own
    // lookup, which says why.
    struct Indice {
        int perguntas = 0;
        std::unordered_map<std::string, int> linhas;
    };
    auto indice = std::make_shared<Indice>();
    c.fatorJam = [&tabelas, indice](const std::string& mes, int serie) {
        const core::Grid& g = tabelas.Sfgtstodaos;
        if (indice->linhas.empty()) {
            if (++indice->perguntas < 2) return tabelas.devolvefgtsacum(mes, serie);
            for (int r = g.rowCount() - 1; r >= 0; --r) indice->linhas[g.cell(0, r)] = r;
        }
        const auto it = indice->linhas.find(mes);
        return it != indice->linhas.end() ? g.cell(serie, it->second) : tabelas.devolvefgtsacum(mes, serie);
    };
    c.somafgts = f.Esomafgts.text();
    c.juntafgts = f.Ejuntafgts.text();
    return c;
}

void guardarTotais(TFFim& f, const tributos::ContaFgts& c)
{
    f.Esomafgts.setText(c.somafgts);
    f.Ejuntafgts.setText(c.juntafgts);
}

tributos::Destinos destinos(const App& app)
{
    TForm1_INSS& inss = Form1_INSS(app);
    TFIRRF& irrf = FIRRF(app);
    tributos::Destinos d;
    d.sprin = &inss.Sprin;
    d.sreclamada = &inss.Sreclamada;
    d.stcomp = &irrf.STcomp;
    d.stcaixa = &irrf.STcaixa;
    d.stfrb = &irrf.STfrb1127;
    d.marcas = &Ffgts(app).SFGTS;
    return d;
}

tributos::Regra regraDaLinha(const App& app, int linha, bool postar, const std::string& titulo)
{
    return tributos::regraDaTabela(Finc(app).Sinc, Ffgts(app).Sinc, linha, Form1_INSS(app).RnaoRG.checked(), postar,
                                   titulo);
}

tributos::ColunaDoIrrf colunaDoIrrf(const App& app, int iv, int ivc)
{
    const TFIRRF& ir = FIRRF(app);
    if (ir.Rrra.checked()) return {iv, ivc, ir.anoDoPagamento()};
    return ir.Rcomp.checked() ? iv : ivc;
}

}  // namespace lancamento

using namespace lancamento;

namespace {

void preencher(TFFim& f, core::Grid& sprx, int iv, int ivc, const tributos::Regra& regra)
{
    tributos::ContaFgts conta = contaFgts(f);
    tributos::Destinos d = destinos(f.app());
    tributos::preencher(sprx, iv, colunaDoIrrf(f.app(), iv, ivc), regra, d, conta);
    guardarTotais(f, conta);
}

// The employer's INSS: its grid, its split of the declared bases and its
// three summary rows into grade; each amount added to f (and to t).
long double empregador(TFFim& fim, long double f, core::Grid& grade, const std::string& semMulta, long double* t)
{
    TForm1_INSS& inss = Form1_INSS(fim.app());
    tributos::prepararReclamada(inss.Sreclamada, inss.Sprin);
    if (!inss.CheckBox2.checked() || !itemMarcado(fim.app(), inss.indice)) return f;
    tributos::OpcoesEmpregador o;
    o.selic = inss.Cselic.checked();
    o.multa = inss.Cmulta.checked();
    o.semMulta = semMulta;
    o.opcoesMulta = inss.opcoesMulta();
    const std::string atual = FormEV(fim.app()).dtaatual.text();
    TFtd& ftd = Ftd(fim.app());
    const long double s = tributos::corrigirReclamada(inss.Sreclamada, inss.Sprin, o, [&](const std::string& mes) {
        return ftd.somaselic(mes, atual);
    });
    const char* const t1[3] = {"Base Original", "Base Apurada", "Total"};
    const char* const t13[3] = {"Base Original 13º sal.", "Base Apurada 13º sal.", "Total 13º sal."};
    const char* const tf[3] = {"Base Original Férias", "Base Apurada Férias", "Total Férias"};
    const bool declaradas = inss.Cinssacrescimo.checked();
    tributos::dividirBases(inss.Ssoma, inss.Sinssacrescimo, 1, inss.Sprin, t1, declaradas);
    tributos::dividirBases(inss.Ssoma13, inss.Sinssacrescimo, 2, inss.Sprin_decterc, t13, declaradas);
    tributos::dividirBases(inss.Ssomaf, inss.Sinssacrescimo, 3, inss.Sprin_ferias, tf, declaradas);

    fim.novaLinhaResumo(grade);
    const std::pair<const char*, const forms::Edit*> linhas[] = {
        {"INSS do Empregador (", &inss.Eempregador},
        {"INSS de Terceiros (", &inss.Eterceiros},
        {"INSS do referente ao S.A.T. (", &inss.ESAT}};
    for (const auto& [rotulo, taxa] : linhas) {
        const int r = fim.novaLinhaResumo(grade);
        const long double p = lerCampo(*taxa);
        const std::string valor = p != 0 ? ft("r", s * p / 100) : "0,00";
        grade.setCell(0, r, rotulo + ft("r", s) + " x " + taxa->text() + "%):");
        grade.setCell(2, r, valor);
        f += RP(valor);
        if (t) *t += RP(valor);
    }
    return f;
}

// The employee's INSS: the typed amount, or the corrected totals of the
// three month grids, plus flo1x.
long double inssDoEmpregado(const TForm1_INSS& inss, long double flo1x)
{
    if (inss.RDetValor.checked()) return lerCampo(inss.EDetValor);
    long double v = flo1x;
    for (const core::Grid* g : {&inss.Sprin, &inss.Sprin_ferias, &inss.Sprin_decterc})
        v += RP(g->cell(8, g->rowCount() - 1));
    return v;
}

int linhaSubtotal(TFFim& fim, core::Grid& grade, long double f)
{
    const int r = fim.novaLinhaResumo(grade);
    grade.setCell(0, r, "<b>Subtotal</b>");
    grade.setCell(2, r, "<b>" + ft("r", f) + "</b>");
    return r;
}

}  // namespace

// ---- The run's fresh start

void TFFim::reiniciarBases()
{
    Form1_INSS(app()).limparBases();
    FIRRF(app()).limparBases();
    if (Cjam.checked()) {
        montarTabelasJam();
        Form12(app()).montafgts(FormEV(app()).dtaatual.text());
    }
    Esomafgts.setText("0");
    Ejuntafgts.setText("0");
}

void TFFim::criafgtsm()
{
    TFfgts& f = Ffgts(app());
    f.cria();
    f.criarChaves(Finc(app()).Sinc);
}

// ---- The monthly fillers

void TFFim::fii(core::Grid& sprx, int iv, int ivc, const std::string& nomex,
                std::function<long double(const std::string& mes)> indenizada)
{
    tributos::Regra regra = regraDaLinha(app(), tributos::linhaPorTitulo(Finc(app()).Sinc, nomex), true, nomex);
    regra.indenizada = std::move(indenizada);
    preencher(*this, sprx, iv, ivc, regra);
}

void TFFim::fiisemfgts(core::Grid& sprx, int iv, int ivc, const std::string& nomex)
{
    preencher(*this, sprx, iv, ivc, regraDaLinha(app(), tributos::linhaPorTitulo(Finc(app()).Sinc, nomex), false, nomex));
}

void TFFim::fiiNVerbas2(core::Grid& sprx, int iv, int ivc, const std::string& nomex) { fiisemfgts(sprx, iv, ivc, nomex); }

void TFFim::fiiNverba(core::Grid& sprx, int num, int iv, int ivc, int tipo, const std::string& nomex)
{
    const int linha = tributos::primeiraLinhaPorTitulo(Finc(app()).Sinc, nomex, num + tipo + 21);
    preencher(*this, sprx, iv, ivc, regraDaLinha(app(), linha, false, nomex));
}

void TFFim::fiidsr(core::Grid& sprx, int iv, int ivc, const std::string& /*nomex*/)
{
    const TFormEV& ev = FormEV(app());
    tributos::Regra r;
    r.fgts = ev.Cfgts.checked();
    r.inss = ev.Cinss.checked();
    r.irrf = ev.Cirrf.checked();
    preencher(*this, sprx, iv, ivc, r);
}

void TFFim::fiiNV(core::Grid& sprx, int iv, int ivc, const std::string& /*nomex*/, bool cfgts, bool cinss,
                  bool cirrf)
{
    // The month switch and the employer's share follow the overtime's row.
    const int he = tributos::linhaPorTitulo(Finc(app()).Sinc, "Horas Extras");
    tributos::Regra r = regraDaLinha(app(), he, true, "Horas Extras");
    r.fgts = cfgts;
    r.inss = cinss;
    r.irrf = cirrf;
    preencher(*this, sprx, iv, ivc, r);
}

// ---- Posting

void TFFim::devinss(const core::Grid& plax, core::Grid& sprinx, int icol, int irow)
{
    tributos::devinss(plax, sprinx, icol, irow);
}

void TFFim::devirrf(const core::Grid& sprxx, core::Grid& STcompx, core::Grid& STcaixax, core::Grid& STfrb1127,
                    int icol, int irow)
{
    tributos::devirrf(sprxx, STcompx, STcaixax, STfrb1127, icol, irow);
}

std::string TFFim::carregafgts(const std::string& data, const std::string& campo, const std::string& valor,
                               core::Grid& Tsg)
{
    tributos::ContaFgts conta = contaFgts(*this);
    return conta.carregafgts(data, campo, valor, &Tsg);
}

void TFFim::fiiNverbasomafgts(core::Grid& sprx, int num)
{
    tributos::ContaFgts conta = contaFgts(*this);
    tributos::fiiNverbasomafgts(sprx, num, conta);
    guardarTotais(*this, conta);
}

void TFFim::somagrid(core::Grid& sprx, int vl, int fg, int rowini) { tributos::somagrid(sprx, vl, fg, rowini); }

void TFFim::somagridx(core::Grid& sprx, int vl, int fg, int rowini)
{
    tributos::ContaFgts conta = contaFgts(*this);
    tributos::somagridx(sprx, vl, fg, rowini, conta);
}

void TFFim::finalfgts(core::Grid& Tsgx) { tributos::finalfgts(Tsgx); }

// ---- INSS final items

long double TFFim::inssempregadorHaveres(long double flores)
{
    return empregador(*this, flores, STresumo, "0,00", nullptr);
}

long double TFFim::inssempregadoHaveres(long double flores, long double flo1x)
{
    const TForm1_INSS& inss = Form1_INSS(app());
    if (!itemMarcado(app(), inss.indice)) return flores;
    linhaSubtotal(*this, STresumo, flores);
    const int r = novaLinhaResumo(STresumo);
    const std::string valor = ft("r", -inssDoEmpregado(inss, flo1x));
    STresumo.setCell(0, r, "Dedução INSS (empregado)");
    STresumo.setCell(2, r, valor);
    return flores + RP(valor);
}

long double TFFim::MeuinssempregadoempregadorHaveres(long double flores, long double flo1x, core::Grid& Grid)
{
    long double total = 0;
    flores = empregador(*this, flores, Grid, "0,00%", &total);
    const TForm1_INSS& inss = Form1_INSS(app());
    if (itemMarcado(app(), inss.indice)) {
        const int r = novaLinhaResumo(Grid);
        const std::string valor = ft("r", inssDoEmpregado(inss, flo1x));
        Grid.setCell(0, r, "INSS (empregado)");
        Grid.setCell(2, r, valor);
        flores += RP(valor);
        total += RP(valor);
    }
    const int r = novaLinhaResumo(Grid);
    Grid.setCell(0, r, "Total devido ao INSS");
    Grid.setCell(2, r, ft("r", total));
    return flores;
}

// ---- IRRF final items

void TFFim::irrffrb()
{
    TFIRRF& ir = FIRRF(app());
    const TFormEV& ev = FormEV(app());
    long double juros = 0;
    if (RcalAut.checked() || Rjurmensal.checked()) {
        // Both are the interest from the filing date, which the run's
        // interest step leaves in EJuros; without that date there is none.
        if (ir.Cjurirrf.checked()) {
            core::Date d;
            if (!core::TryStrToDate(core::trim(ev.Mdistribuicao.text()), d))
                throw core::ComputeError("Verifique a Data da Distribuição: \"" + core::trim(ev.Mdistribuicao.text()) +
                                         "\" não é uma data válida.");
        }
        juros = RP(EJuros.text());
    } else if (RPercenUsu.checked()) {
        juros = lerCampo(EPercenUso);
    }
    tributos::OpcoesRra o;
    o.mesesDigitados = ir.Cmeses.checked();
    o.meses = ir.RxSmeses.text();
    o.decimosDigitados = ir.Chirff.checked();
    o.decimos = ir.Rxfrb.text();
    // Counted by the monthly pass of this run: whole counts of months.
    const core::TypedField contagem = core::field(core::ValueKind::WholeCount);
    o.mesesAnteriores = static_cast<int>(core::readNumber(contagem, ir.Econti.text(), "meses anteriores do IRRF"));
    o.dezembros = static_cast<int>(core::readNumber(contagem, ir.Econti13.text(), "13º salários anteriores do IRRF"));
    o.juros = ir.Cjurirrf.checked();
    o.percentualJuros = juros;
    o.atualizacao = ev.dtaatual.text();
    if (ir.Rrra.checked()) {
        // The payment's own year by competence: the competence grid's total.
        o.anoMesAMes = true;
        o.impostoDoAno = tributos::somaDosMeses(ir.STcomp, 8);
    }
    const std::vector<tributos::LinhaSir> linhas = tributos::irrffrb(ir.STfrb1127, o, ir.tabelas());
    core::Grid::Batch batch(Sir);
    Sir.setColCount(2);
    Sir.setRowCount(static_cast<int>(linhas.size()));
    for (std::size_t r = 0; r < linhas.size(); ++r) {
        Sir.setCell(0, static_cast<int>(r), linhas[r].texto);
        Sir.setCell(1, static_cast<int>(r), linhas[r].valor);
    }
}

long double TFFim::irrfHaveres(long double flores)
{
    TFIRRF& ir = FIRRF(app());
    if (itemMarcado(app(), ir.indice)) {
        // The statement first: a date it needs that does not read stops
        // before any row is written.
        const bool acumulados = !ir.Rcomp.checked() && !ir.Rcaixa.checked() && ir.acumulados();
        if (acumulados) irrffrb();
        linhaSubtotal(*this, STresumo, flores);
        const int r = novaLinhaResumo(STresumo);
        std::string valor;
        if (ir.Rcaixa.checked()) {
            const long double c = RP(ir.STcaixa.cell(3, ir.STcaixa.rowCount() - 1));
            // The reduction of 2026 is measured on the payment's taxable
            // income, before the INSS.
            const tributos::ImpostoCaixa caixa = tributos::impostoCaixa(c, tributos::somaDosMeses(ir.STcaixa, 1),
                                                                        FormEV(app()).dtaatual.text(), ir.tabelas());
            STresumo.setCell(0, r, caixa.rotulo);
            valor = ft("r", -caixa.imposto);
        } else if (acumulados) {
            STresumo.setCell(0, r, "Dedução IR (LEI 7713/88, IN/RFB Nº 1.500, 29/10/2014):");
            valor = ft("r", -RP(Sir.cell(1, 7)));
        } else {
            // By competence, and the law's regime with income of the
            // payment's year only.
            STresumo.setCell(0, r, "Dedução IR");
            valor = ft("r", -RP(ir.STcomp.cell(8, ir.STcomp.rowCount() - 1)));
        }
        STresumo.setCell(2, r, valor);
        flores += RP(valor);
    }
    return devvb(flores, STresumo, componente<forms::StringGrid>(app(), "FVDiv", "SVdiv"));
}

}  // namespace calvora
