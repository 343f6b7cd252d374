// The finalisation window's own behaviour: its defaults when shown, the
// page checks of "&Próximo", the way back, the fee and interest radios, and
// the money and date edits.
#include <utility>

#include "core/date.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "report/posting_support.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/casedialogs.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"

namespace calvora {

namespace {

// The date edits of the three damages pages.
std::vector<forms::Edit*> datas(TFFim& f)
{
    return {&f.morais.dtadanoscorr,    &f.morais.Edanosjuros,    &f.materiais.dtadanoscorr,
            &f.materiais.Edanosjuros,  &f.esteticos.dtadanoscorr, &f.esteticos.Edanosjuros};
}

// A radio group the calculation file left with nothing checked gets its
// fallback; a group with a checked radio is left alone.
void padrao(std::initializer_list<forms::RadioButton*> grupo, forms::RadioButton& fallback)
{
    for (const forms::RadioButton* r : grupo)
        if (r->checked()) return;
    fallback.setChecked(true);
}

// The checks of a damages page; false after the message that stops. Its
// dates, once there, must read and come no later than the update date.
bool danosPreenchidos(const App& app, const TDanos& d)
{
    if (core::trim(d.EIndnome.text()).empty()) {
        plat::ShowMessage("Preencha o Título da verba\"");
        return false;
    }
    if (lancamento::lerCampo(d.Edanos) == 0) return true;
    if (d.Cdanoscorrecao.checked() && d.dtadanoscorr.text() == core::kMascaraData) {
        plat::ShowMessage(
            "Preencha a \"Data do inicio da contagem da correção\" ou desmarque \"Calcular correção monetária\"");
        return false;
    }
    if (!d.Rnjurosdanos.checked() && d.Edanosjuros.text() == core::kMascaraData) {
        plat::ShowMessage("Preencha a \"Data do inicio da contagem de juros\" ou marque \"Não calcular juros\"");
        return false;
    }
    lancamento::conferirDanos(app, d);
    return true;
}

const char* const kTitulosDosDanos[3] = {"Indenização por Danos Morais", "Indenização por Danos Materiais",
                                          "Indenização por Danos Estéticos"};

}  // namespace

void TFFim::FormCreate()
{
    for (forms::TabSheet* p : PageControl1.pages()) p->setTabVisible(false);
    PageControl1.setActivePageIndex(0);
    Bfinalizar.setVisible(false);
    stayOnTop = true;
    sizeable = false;

    // Enter presses the step's button: "Próximo", on the last page "Finalizar".
    BProximo.isDefault = true;
    Bfinalizar.isDefault = true;
    BProximo.OnClick = [this] { BProximoClick(); };
    BAnterior.OnClick = [this] { BAnteriorClick(); };
    BFechar.OnClick = [this] { BFecharClick(); };
    Bfinalizar.OnClick = [this] { BfinalizarClick(); };
    Button19.OnClick = [this] { Button19Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    for (forms::Button* b : {&Button2, &morais.Button, &materiais.Button, &esteticos.Button})
        b->OnClick = [this] { Button2Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button8.OnClick = [this] { Button8Click(); };
    Cfgtslancarvalor.OnClick = [this] { tiposDosValores(); };

    RcalAut.OnClick = [this] { RcalAutClick(); };
    RNJuros.OnClick = [this] { RNJurosClick(); };
    for (forms::RadioButton* r : {&RPercenUsu, &morais.RPercenUsudanos}) r->OnClick = [this] { RPercenUsuClick(); };
    for (forms::RadioButton* r : {&Rhonovlperito, &Rhonovlcustas, &Rhonovl}) r->OnClick = [this] { RhonovlClick(); };
    for (forms::RadioButton* r : {&Rhonoporcperito, &Rhonoporc}) r->OnClick = [this] { RhonoporcClick(); };
    for (forms::RadioButton* r : {&Rhononcperito, &Rhononccustas, &Rhononc}) r->OnClick = [this] { RhononcClick(); };

    for (forms::Edit* e : datas(*this)) {
        e->maxLength = 10;
        e->OnEnter = [e] { dataEntrar(*e); };
        e->OnClick = [e] { dataEntrar(*e); };
        e->OnExit = [e] { dataSair(*e); };
    }
}

void TFFim::FormShow()
{
    Bfinalizar.setVisible(false);
    BProximo.setVisible(true);
    const std::pair<forms::Edit*, const char*> iniciais[] = {
        {&Epercentual, "8,00"}, {&Emultafgts, "40,00"}, {&EJuros, "0"}, {&Esomafgts, "0"}, {&Ejuntafgts, "0"}};
    for (const auto& [e, valor] : iniciais)
        if (!core::cck(e->text())) e->setText(valor);
    multiplicadorSegdes = 0;

    padrao({&Rhonovlcustas, &Rhononccustas}, Rhononccustas);
    padrao({&Rhonoporc, &Rhonovl, &Rhononc}, Rhononc);
    padrao({&Rhonoporcperito, &Rhonovlperito, &Rhononcperito}, Rhononcperito);
    Rcalcautofgts.setChecked(true);
    padrao({&RcalAut, &RNJuros, &Rjurmensal, &RPercenUsu}, RNJuros);
    for (TDanos* d : {&morais, &materiais, &esteticos}) {
        padrao({&d->RcalAutdanos, &d->Rnjurosdanos, &d->RPercenUsudanos}, d->Rnjurosdanos);
        padrao({&d->Rpfd, &d->Rempd}, d->Rempd);
    }
    padrao({&Rfp, &Remp}, Remp);
    padrao({&Cat3, &Cat6}, Cat3);
    tiposDosValores();
    // Every title the claims post has its row before the FGTS switches are
    // laid out row by row over the table.
    Finc(app()).completarTitulos();
    criafgtsm();
}

void TFFim::montarTabelasJam()
{
    const TFormEV& ev = FormEV(app());
    const std::pair<forms::StringGrid*, const core::Grid*> jam[] = {{&Stevfgts, &ev.ST1},
                                                                     {&Stfgts, &Form12(app()).Stfgts}};
    for (const auto& [grade, meses] : jam) {
        core::Grid::Batch batch(*grade);
        grade->clearAll();
        grade->setRowCount(meses->rowCount());
        grade->setColCount(4);
        grade->setCell(1, 0, "Valor");
        grade->setCell(2, 0, "JAM");
        grade->setCell(3, 0, "Total (valor x JAM)");
        // The month column, its title cell included.
        for (int r = 0; r < meses->rowCount(); ++r) grade->setCell(0, r, meses->cell(0, r));
    }
}

void TFFim::BProximoClick()
{
    setActiveControl(nullptr);
    for (forms::Edit* e : datas(*this))
        if (e->text().empty()) e->setText(core::kMascaraData);
    // Every value typed on the page is read through its kind before the
    // step reads any of it; a refusal keeps the page.
    tiposDosValores();
    forms::checkTyped(*PageControl1.activePage());
    const int p = PageControl1.activePageIndex();
    const TFormEV& ev = FormEV(app());
    switch (p) {
    case 0: {
        // The JAM coefficients start in 07/1994; without JAM an earlier
        // update date is no obstacle. A date that does not read is named.
        const core::Date atual = ev.dataAtual();
        if (Cjam.checked() && atual < core::Date::fromYMD(1994, 7, 1)) {
            plat::ShowMessage(
                "Para atualização monetária pelo JAM, a data da atualização não pode ser menor que 07/1994");
            return;
        }
        padrao({&Cat3, &Cat6}, Cat3);
        if (Cjam.checked()) montarTabelasJam();
        break;
    }
    case 1: {
        // The interest from the filing date needs both dates, in order.
        if (RcalAut.checked() || Rjurmensal.checked()) lancamento::periodoDosJuros(app());
        if (Cjam.checked()) Form12(app()).montafgts(ev.dtaatual.text());
        if (CHonoSuc.checked()) {
            Rstoth.setChecked(true);
            CHonoSuc.setChecked(false);
        }
        TDanos* paginas[3] = {&morais, &materiais, &esteticos};
        for (int i = 0; i < 3; ++i)
            if (core::trim(paginas[i]->EIndnome.text()).empty()) paginas[i]->EIndnome.setText(kTitulosDosDanos[i]);
        break;
    }
    // The aesthetic damages get the checks of the other two pages.
    case 3:
        if (!danosPreenchidos(app(), morais)) return;
        break;
    case 4:
        if (!danosPreenchidos(app(), materiais)) return;
        break;
    case 5:
        if (!danosPreenchidos(app(), esteticos)) return;
        Bfinalizar.setVisible(true);
        BProximo.setVisible(false);
        break;
    default:
        break;
    }
    if (p + 1 <= 6) PageControl1.setActivePageIndex(p + 1);
}

void TFFim::BAnteriorClick()
{
    setActiveControl(nullptr);
    if (!BProximo.enabled()) BProximo.setEnabled(true);
    const int p = PageControl1.activePageIndex();
    if (p >= 1 && p <= 5) {
        PageControl1.setActivePageIndex(p - 1);
    } else if (p == 6) {
        PageControl1.setActivePageIndex(5);
        Bfinalizar.setVisible(false);
        BProximo.setVisible(true);
    } else if (p == 0) {
        close();
        FormEV(app()).vem(32, *this);
    }
}

void TFFim::BFecharClick()
{
    TFDemoback& progresso = FDemoback(app());
    progresso.show();
    BFechar.setEnabled(false);
    FormEV(app()).salvarx();
    close();
    BFechar.setEnabled(true);
    progresso.close();
    Form1(app()).Formlpx();
}

void TFFim::Button1Click()
{
    TFfgts& f = Ffgts(app());
    f.show();
    if (auto* pc = dynamic_cast<forms::PageControl*>(f.findComponent("PageControl1"))) pc->setActivePageIndex(0);
}

void TFFim::Button2Click()
{
    // The rules the interest options apply, today's first: the note a user
    // reads before choosing.
    plat::ShowMessage(
        "Com a correção \"IPCA-E + TR / SELIC / IPCA + taxa legal (ADC 58 e Lei 14.905/2024)\" (padrão, na página "
        "\"Tabelas\" do cálculo), \"Cálculo automático\" e os juros decrescentes seguem o STF (ADC 58 e 59) e a "
        "Lei 14.905/2024, cada parcela desde o seu vencimento:\r"
        "- Até o dia anterior à distribuição: IPCA-E e juros equivalentes à TR acumulada (Lei 8.177/91, art. 39);\r"
        "- Da distribuição até 29/08/2024: taxa SELIC, que engloba correção e juros;\r"
        "- A partir de 30/08/2024: IPCA e juros pela taxa legal (SELIC menos IPCA-15, nunca negativa; Código Civil, "
        "arts. 389 e 406).\r"
        "Devedor Fazenda Pública (\"Sim\"), que a ADC 58 excetua:\r"
        "- Até 08/12/2021: IPCA-E (STF, Tema 810) e, a partir da distribuição, os juros da caderneta de poupança "
        "(Lei 9.494/97, art. 1º-F), pela tabela de juros da Fazenda Pública;\r"
        "- A partir de 09/12/2021: exclusivamente a taxa SELIC, para correção e juros (EC 113/2021, art. 3º).\r"
        "\r"
        "Com as demais tabelas de correção (para sentenças que as fixaram), os juros são os das tabelas de juros:\r"
        "Devedor Empresas Públicas e Prestadores de Serviço: \r"
        "- Até fev/1987 0,5% simples;\r"
        "- De mar/1987 até mar/1991 1,0% composta;\r"
        "- A partir de abr/1991 1,0% simples.\r"
        "Devedor Fazenda Pública (ver: OJ n. 07 do Tribunal Pleno do TST.):\r"
        "- Até fev/1987 0,5% simples;\r"
        "- De mar/1987 até mar/1991 1,0% composta;\r"
        "- De abr/1991 até ago/2001 1,0% simples;\r"
        "- De set/2001 até abr/2012 0,5% simples;\r"
        "- A partir de jun/2009 o mesmo percentual de juros incidentes sobre a caderneta de poupança.");
}

void TFFim::Button4Click()
{
    TFmeuresumo& meu = Fmeuresumo(app());
    const std::pair<forms::CheckBox*, std::pair<const core::Grid*, core::Grid*>> copias[] = {
        {&Cusar1, {&ST1, &meu.ST1}}, {&Cusar2, {&ST2, &meu.ST2}}};
    for (const auto& [usar, par] : copias)
        if (usar->checked() && !core::trim(par.first->cell(0, 0)).empty()) *par.second = *par.first;
    meu.show();
}

void TFFim::Button8Click() { app().window("Fopsegdes").show(); }

void TFFim::Button19Click() { Ftd(app()).salvabackup(); }

namespace {

// The interest rate and the lawyer's fee are emptied by the radios that do
// without them; the radio that uses them again gives back what was typed.
constexpr const char* kPercentualDosJuros = "FFim.juros";
constexpr const char* kHonorarios = "FFim.honorarios";
constexpr const char* kHonorariosDoPerito = "FFim.honorariosDoPerito";

}  // namespace

void TFFim::RcalAutClick()
{
    if (!RcalAut.checked()) return;
    EPercenUso.setEnabled(false);
    forcados().setText(kPercentualDosJuros, EPercenUso, "0,00");
}

void TFFim::RNJurosClick()
{
    if (!RNJuros.checked()) return;
    EPercenUso.setEnabled(false);
    forcados().setText(kPercentualDosJuros, EPercenUso, "0,00");
}

void TFFim::RPercenUsuClick()
{
    EPercenUso.setEnabled(RPercenUsu.checked());
    if (RPercenUsu.checked()) devolve(kPercentualDosJuros);
}

void TFFim::honorariosDoPerito()
{
    if (Rhononcperito.checked()) {
        forcados().setText(kHonorariosDoPerito, Ehonoperito, "0");
        Ehonoperito.setEnabled(false);
    } else {
        Ehonoperito.setEnabled(true);
        devolve(kHonorariosDoPerito);
    }
}

void TFFim::RhonovlClick()
{
    tiposDosValores();
    honorariosDoPerito();
    if (!Rhonovl.checked()) return;
    Label4.setCaption("Valor dos Honorários");
    Ehono.setEnabled(true);
    devolve(kHonorarios);
}

void TFFim::RhonoporcClick()
{
    tiposDosValores();
    honorariosDoPerito();
    if (!Rhonoporc.checked()) return;
    Label4.setCaption("Honorários %");
    Ehono.setEnabled(true);
    devolve(kHonorarios);
}

void TFFim::RhononcClick()
{
    tiposDosValores();
    honorariosDoPerito();
    if (!Rhononc.checked()) return;
    Label4.setCaption("Honorários");
    forcados().setText(kHonorarios, Ehono, "0");
    Ehono.setEnabled(false);
}

}  // namespace calvora
