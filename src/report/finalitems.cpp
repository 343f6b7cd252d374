// The final items of the general summary that are not taxes: thin adapters
// that read the finalisation window's options once, take the rows of
// taxes/finalitems_calc.h and append them to STresumo at the row cursor.
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "premiums/unemployment.h"
#include "report/posting_support.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/scratch.h"
#include "taxes/juros.h"

namespace calvora {

using namespace lancamento;

namespace {

using core::ft;
using core::RP;

// Copies the window's FGTS switches and edits into one options value, with the edits' texts passed
// as typed and not yet read as numbers. fgtsHaveres and the judicial and regressive branches of
// jurosHaveres all build their FGTS options here, so they see the same choices.
tributos::OpcoesFgts opcoesFgts(const TFFim& f)
{
    tributos::OpcoesFgts o;
    o.exibir = !f.Cfgtsnex.checked();
    o.multa = f.Ccalcmultfgts.checked();
    o.percentualMulta = f.Emultafgts.text();
    o.apenasMulta = f.FGTSev.checked();
    o.segunda = f.CSOfgts.checked();
    o.segundaMulta = f.ESOfgts.text();
    o.sobreMulta = f.Cfgtssobre.checked();
    o.valorLancado = f.Cfgtslancarvalor.checked();
    o.somafgts = f.Esomafgts.text();
    o.juntafgts = f.Ejuntafgts.text();
    return o;
}

tributos::Honorario honorario(const forms::RadioButton& porcentagem, const forms::RadioButton& nenhum,
                              const forms::Edit& valor, const forms::RadioButton& subtrair,
                              const forms::RadioButton& demonstrar)
{
    using H = tributos::Honorario;
    H h;
    // "Nenhum" wins over "Porcentagem", and a fee with neither radio checked is a value. For
    // example, if both of those radios were checked, the mode would be Nenhum.
    h.modo = nenhum.checked() ? H::Modo::Nenhum : porcentagem.checked() ? H::Modo::Porcentagem : H::Modo::Valor;
    h.valor = valor.text();
    // In the same way, "Demonstrar" wins over "Subtrair", and with neither checked the fee is
    // added.
    h.exibicao = demonstrar.checked() ? H::Exibicao::Demonstrar
                 : subtrair.checked() ? H::Exibicao::Subtrair
                                      : H::Exibicao::Somar;
    return h;
}

}  // namespace

namespace lancamento {

// Each line gets its own new summary row, with its title in column 0 and its value in the line's
// own column. Only lines marked soma add their value, read back by RP, to F. An empty list writes
// no row and returns F unchanged.
long double acrescentar(TFFim& f, core::Grid& grade, long double F, const std::vector<tributos::LinhaFinal>& linhas)
{
    for (const tributos::LinhaFinal& l : linhas) {
        const int r = f.novaLinhaResumo(grade);
        grade.setCell(0, r, l.verba);
        grade.setCell(l.coluna, r, l.valor);
        if (l.soma) F += RP(l.valor);
    }
    return F;
}

}  // namespace lancamento

long double TFFim::fgtsHaveres(long double flores)
{
    // Without the automatic FGTS radio, no row is written and the running total comes back as
    // given.
    if (!Rcalcautofgts.checked()) return flores;
    if (!Cfgtsnex.checked() && Cjam.checked()) {
        // Updated by JAM: the totals of the JAM tables stand for the FGTS.
        Esomafgts.setText(Stfgts.cell(3, Stfgts.rowCount() - 1));
        Ejuntafgts.setText(Stevfgts.cell(3, Stevfgts.rowCount() - 1));
    }
    return acrescentar(*this, STresumo, flores, tributos::linhasFgts(flores, opcoesFgts(*this)));
}

long double TFFim::jurosHaveres(long double flores)
{
    using Modo = tributos::OpcoesJuros::Modo;
    tributos::OpcoesJuros o;
    // The options are tried in this order: judicial first, then decreasing monthly interest, then
    // automatic, then the user's percentage, else none.
    if (jurosJudiciais()) {
        jurosDecrescentes();
        o.modo = Modo::Judicial;
        o.jurosRubricas = Ejdec.text();
        o.jurosFgts = Ejfgts.text();
        o.jurosFgtsDaEvolucao = jurosFgtsDaEvolucao;
        o.fgts = opcoesFgts(*this);
        const TFtemp& temp = Ftemp(app());
        // The dismissal month is the first cell of the salary evolution's last row, the same cell
        // that SegDescalc reads.
        const std::string demissao = temp.sprinEV.cell(0, temp.sprinEV.rowCount() - 1);
        const bool epoca = FormEV(app()).epocaPropria();
        if (CSOfgts.checked() && Cfgtslancarvalor.checked())
            o.percentualDemissao =
                core::formatFloat("#,##0.00####", percentualJudicial(core::vencimentoDaChave(demissao, epoca)));
        // The benefit gets judicial interest only when SegDescalc ran with updating on, because
        // mesSegdes is filled only in that case.
        if (Ccalsegdes.checked() && CAtualizarSegdes.checked() && !mesSegdes.empty()) {
            o.seguro = valorSegdes;
            o.percentualSeguro =
                core::formatFloat("#,##0.00####", percentualJudicial(core::vencimentoDaChave(mesSegdes, epoca)));
        }
    } else if (Rjurmensal.checked()) {
        jurosDecrescentes();
        o.modo = Modo::Regressivo;
        o.jurosRubricas = Ejdec.text();
        o.jurosFgts = Ejfgts.text();
        o.jurosFgtsDaEvolucao = jurosFgtsDaEvolucao;
        o.total = jurosDoAjuizamento(*this);
        o.fgts = opcoesFgts(*this);
    } else if (RcalAut.checked()) {
        // Only the percentage is set, so the mode stays whatever OpcoesJuros starts with.
        o.percentual = EJuros.text();
    } else if (RPercenUsu.checked()) {
        o.modo = Modo::Usuario;
        o.percentual = EPercenUso.text();
    } else {
        o.modo = Modo::Nenhum;
    }
    return acrescentar(*this, STresumo, flores, tributos::linhasJuros(flores, o));
}

long double TFFim::SegDescal(const std::string& data, long double find, long double fparc, long double fvlr)
{
    TForm12& tabelas = Form12(app());
    // The minimum wage for a date is read from the tables window each time the computation asks
    // for it.
    const tributos::Beneficio b = tributos::SegDescal(tabelas.Ssegdes, data, find, fparc, fvlr, [&](const std::string& d) {
        return RP(tabelas.devsalmin(d));
    });
    // These fields keep the last benefit, and SegDescalc's text reads beneficioSegdes right after
    // this call.
    multiplicadorSegdes = b.multiplicador;
    indiceSegdes = find;
    beneficioSegdes = b;
    return b.valor;
}

void TFFim::SegDescalc()
{
    // Everything is cleared before any check can throw, so a failed computation leaves a zero
    // amount and no month for jurosHaveres.
    valorSegdes = multiplicadorSegdes = indiceSegdes = 0;
    mesSegdes.clear();
    const TFtemp& temp = Ftemp(app());
    const std::string mes = temp.sprinEV.cell(0, temp.sprinEV.rowCount() - 1);
    core::Date dia;
    // For example, the month "03/2020" is tried as "01/03/2020". A grid with fewer than two rows,
    // or a month that doesn't read as a date, stops the computation.
    if (temp.sprinEV.rowCount() < 2 || !core::TryStrToDate("01/" + mes, dia))
        throw core::ComputeError("O seguro desemprego não pode ser calculado: a evolução salarial não tem o mês da "
                                 "demissão (\"" + mes + "\").");
    long double V = tributos::mediaSeguroDesemprego(temp.SSalInd);
    // A mean typed in the Fopsegdes window replaces the one computed from SSalInd.
    if (const std::optional<long double> digitada = Fopsegdes(app()).mediaDosSalarios()) V = *digitada;
    const long double N = core::readNumber(parcelasDoSeguro(), CparcelasSegdes.text());
    beneficioSegdes = {};
    // The factor stays 1 when the benefit isn't updated, and then mesSegdes stays empty.
    long double I = 1;
    if (CAtualizarSegdes.checked()) {
        I = RP(ft("i", Form12(app()).dvein(mes, FormEV(app()).dtaatual.text())));
        mesSegdes = mes;
    }
    valorSegdes = SegDescal("01/" + mes, I, N, V);
    // The text says the arithmetic of the amount, the floor or ceiling
    // that gave the instalment included.
    Esegdes.setText(tributos::textoDoSeguro(V, CparcelasSegdes.text(), beneficioSegdes, CAtualizarSegdes.checked(), I));
}

long double TFFim::segdesHaveres(long double flores, bool /*chek*/)
{
    if (!Ccalsegdes.checked()) return flores;
    return acrescentar(*this, STresumo, flores, {{Esegdes.text(), ft("r", valorSegdes)}});
}

long double TFFim::dmoraisHaveres(long double flores, TDanos& danos)
{
    tributos::Danos d;
    d.valor = danos.Edanos.text();
    // A zero amount posts no row at all.
    if (lerCampo(danos.Edanos) == 0) return flores;
    d.titulo = danos.EIndnome.text();
    d.correcao = danos.Cdanoscorrecao.checked();
    if (d.correcao) {
        const core::Date inicio = inicioDaCorrecao(app(), danos);
        const TFormEV& ev = FormEV(app());
        // The judicial method uses the updates of the item's own debtor, chosen by Rpfd. Any other
        // method takes the table factor from the start date to the update date.
        if (ev.metodoJudicial()) {
            // The method runs from the day typed, as its interest does, by
            // the item's own debtor.
            d.fator = ft("i", atualizacoes(danos.Rpfd.checked()).fator(inicio, ev.dataAtual()));
        } else {
            d.fator = ft("i", Form12(app()).dvein(core::DateToStr(inicio), ev.dtaatual.text()));
        }
    }
    d.juros = !danos.Rnjurosdanos.checked();
    // danosjuros runs before EJurosdanos is read into the percentage.
    if (d.juros) {
        danosjuros(danos);
        d.percentual = danos.EJurosdanos.text();
    }
    return acrescentar(*this, STresumo, flores, tributos::linhasDanos(d));
}

long double TFFim::honoHaveres(long double flores)
{
    tributos::Honorarios h;
    h.advogado = honorario(Rhonoporc, Rhononc, Ehono, Rsubtoth, Rapdemoh);
    h.perito = honorario(Rhonoporcperito, Rhononcperito, Ehonoperito, Rsubtot, Rapdemo);
    h.custas = Rhonovlcustas.checked();
    h.valorCustas = Ehonocustas.text();
    return acrescentar(*this, STresumo, flores, tributos::linhasHonorarios(flores, h));
}

// This overload differs from the one above only in the base and the deductions flag it passes on.
long double TFFim::honoHaveres(long double flores, long double base, bool descontos)
{
    tributos::Honorarios h;
    h.base = base;
    h.descontos = descontos;
    h.advogado = honorario(Rhonoporc, Rhononc, Ehono, Rsubtoth, Rapdemoh);
    h.perito = honorario(Rhonoporcperito, Rhononcperito, Ehonoperito, Rsubtot, Rapdemo);
    h.custas = Rhonovlcustas.checked();
    h.valorCustas = Ehonocustas.text();
    return acrescentar(*this, STresumo, flores, tributos::linhasHonorarios(flores, h));
}

void TFFim::finalHaveres(long double flores)
{
    // The total row is marked not to be summed, so the total isn't added to itself. The returned
    // total is not used.
    acrescentar(*this, STresumo, flores, {{"<b>Total</b>", "<b>" + ft("r", flores) + "</b>", 2, false}});
}

}  // namespace calvora
