// The case window: its components, creation and show steps, and the
// handlers of its own editors, buttons and grids.
#include "shell/caseform.h"

#include <algorithm>

#include "calc/case_grids.h"
#include "calc/termination.h"
#include "core/commatext.h"
#include "core/cp1252.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/casedialogs.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"
#include "shell/session.h"
#include "shell/smallwindows.h"

namespace calvora {

namespace {

// The remuneration items that can never be removed.
constexpr int kItensFixos = 3;

bool ask(const std::string& question)
{
    return plat::MessageDlgDefault(question, plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0,
                                   plat::mrYes) == plat::mrYes;
}

}  // namespace

TFormEV::TFormEV(App& app) : Window(app, "FormEV", "Evolução Salarial")
{
    stayOnTop = true;
    chainStep = true;
    sizeable = false;
    // Enter in the window presses the step's button.
    BProximo.isDefault = true;
    PageControl1.align = forms::Align::Client;
    PanelBotoes.align = forms::Align::Bottom;
    for (forms::Edit* e : {&Mrec, &Mrec2, &Mrec3, &Mrec4, &Ead, &Edem}) e->setVisible(false);
    dtapresc.setEnabled(false);
    CCAPrevio.setItems({"Último Salário", "Média dos Últimos 12 Salários",
                        "Média dos Últimos 12 Salários atualizados monetariamente"});
    CCAPrevio.setText("Último Salário");
    // The notice is valued only by one of these: a text typed over the list
    // would pay it nothing.
    CCAPrevio.setItemsOnly(Label3.caption());
    C1.setItems({"Gratificação de função", "Gratificação de serviço", "Gorjeta"});
    // A claimed item is its rubric, the position in the supplied list; the
    // user-defined items carry the names given to them in this calculation.
    Chverbas.restoreByPosition = true;
    Label15.setVisible(false);
    Epinpcini.setVisible(false);
    Epinpcfim.setVisible(false);
    ST1.editing = true;
    ST1.colWidths = {64, 84};
    Sdsr.editing = true;
    Sdsr.defaultColWidth = 75;
    Sdsr.flagColumns = {2, 4, 5};
    Sferias.editing = true;
    Sferias.defaultColWidth = 120;
    Sferias.flagColumns = {1, 2, 3};
    Eq.setMoney(true);
    Eq.setText("100");
    UpDown1.min = 1;
    UpDown1.max = 31;
    UpDown1.setPosition(1);
    REap.setVisible(false);
    RVerb.setVisible(false);
    BAnterior.setEnabled(false);
    Button6.setEnabled(false);
    SpeedButton1.setHint("Mudar título do campo \"Reclamante:\"");
    SpeedButton2.setHint("Mudar título do campo \"Reclamada:\"");
    SpeedButton3.setHint("Mudar título do campo \"Advogado do Reclamante:\"");
    SpeedButton5.setHint("Mudar título do campo \"Advogado da Reclamada:\"");
    Bmude.setHint("Mudar o texto da data de Admissão e Demissão.");
    Burv.setHint("Converte salários em URV para CR$ em: mar/94-abr/94-mai/94-jun/94.");
    Button6.setHint("Converte salários em CR$ para URV em: mar/94-abr/94-mai/94-jun/94.");
    Button8.setHint("Deflacionar o último salário");

    declararTipos();
    EdiasAP.OnChange = [this] { diasDigitados(); };
    Cavisolei.OnClick = [this] { CavisoleiClick(); };
    Cavisotipo.setVisible(false);
    CAvisoPrev.OnClick = [this] { CAvisoPrevClick(); };
    for (forms::RadioButton* r : {&RAPind, &RAPt})
        r->OnClick = [this] {
            avisoDaLei();
            avisoPeloTipo();
        };
    for (forms::Edit* e : {&dtadmissao, &dtademissao}) e->OnChange = [this] { avisoDaLei(); };
    Mdistribuicao.OnChange = [this] { prescricaoSegueADistribuicao(); };
    for (forms::Edit* e : {&dtadmissao, &dtademissao, &dtaatual, &dtapresc, &Mdistribuicao, &EINPC, &Eipcae,
                           &Epinpcini, &Epinpcfim}) {
        e->maxLength = 10;
        e->OnEnter = [this, e] { dataEnter(*e); };
        e->OnClick = [this, e] { dataEnter(*e); };
        e->OnExit = [this, e] { dataExit(*e); };
    }
    // Each "M" shows the edit of its label's own caption, or hides it.
    const std::pair<forms::SpeedButton*, forms::Edit*> mudar[] = {
        {&SpeedButton1, &Mrec}, {&SpeedButton2, &Mrec2}, {&SpeedButton3, &Mrec3}, {&SpeedButton5, &Mrec4}};
    for (const auto& [b, e] : mudar) b->OnClick = [e = e] { e->setVisible(!e->visible()); };
    Mrec.OnExit = [this] { MrecExit(Mrec, Label8, "Reclamante:"); };
    Mrec2.OnExit = [this] { MrecExit(Mrec2, Label10, "Reclamada:"); };
    Mrec3.OnExit = [this] { MrecExit(Mrec3, Label9, "Advogado do Reclamante:"); };
    Mrec4.OnExit = [this] { MrecExit(Mrec4, Label11, "Advogado da Reclamada:"); };
    SpeedButton4.OnClick = [this] { this->app().window("Fperc").show(); };
    Cadm.OnClick = [this] { CadmClick(); };
    Cdemi.OnClick = [this] { CdemiClick(); };
    Bmude.OnClick = [this] { BmudeClick(); };
    Cpresc.OnClick = [this] { CprescClick(); };
    Cperiodo.OnClick = [this] { CperiodoClick(); };
    Chverbas.OnClickCheck = [this] { ChverbasClick(); };
    SpeedButton8.OnClick = [this] { SpeedButton8Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    C1.OnKeyDown = [this](int& key, bool, bool) { C1KeyDown(key); };
    Brepetir.OnClick = [this] { BrepetirClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    SpeedButton8.actsOnRows(C1, forms::RowAction::Adds);
    Button5.actsOnRows(C1, forms::RowAction::Removes);
    Brepetir.actsOnRows(ST1, forms::RowAction::Fills);
    Button1.actsOnRows(ST1, forms::RowAction::Fills);
    Burv.OnClick = [this] { urvx(); };
    Button6.OnClick = [this] { urvxd(); };
    UpDown1.OnChangingUp = [this] { Rxurv.setText(core::IntToStr(UpDown1.position())); };
    Button8.OnClick = [this] { Fdeflacao(this->app()).show(); };
    Button2.OnClick = [this] { this->app().window("FNVerba").show(); };
    Button3.OnClick = [this] { this->app().window("Finc").show(); };
    Button4.OnClick = [this] { this->app().window("F_opcoes").show(); };
    Button9.OnClick = [this] { Button9Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    Button19.OnClick = [this] { Ftd(this->app()).salvabackup(); };
    Sdsr.OnClick = [this] { SdsrClick(); };
    Sdsr.OnSelectCell = [this](int c, int r, bool& can) { SdsrSelectCell(c, r, can); };
    Sferias.OnClick = [this] { SferiasClick(); };
    Sferias.OnSelectCell = [this](int c, int r, bool& can) { SferiasSelectCell(c, r, can); };
    BProximo.OnClick = [this] { BProximoClick(); };
    BAnterior.OnClick = [this] { BAnteriorClick(); };
    BFechar.OnClick = [this] { BFecharClick(); };
}

void TFormEV::declararTipos()
{
    using core::ValueKind;
    // The dates are named as the window labels them. A blank date is not
    // refused by its kind: the steps ask for each required one by name
    // ("Digite a data de admissão").
    const std::pair<forms::Edit*, const char*> datas[] = {{&dtadmissao, "Data de admissão"},
                                                          {&dtademissao, "Data de demissão"},
                                                          {&dtaatual, "Atualizar até"},
                                                          {&dtapresc, "Data da Prescrição"},
                                                          {&Mdistribuicao, "Data da Distribuição"},
                                                          {&EINPC, "Data inicial do INPC"},
                                                          {&Eipcae, "Data inicial do IPCA-E"},
                                                          {&Epinpcini, "Data inicial do período do INPC/IPCA-E"},
                                                          {&Epinpcfim, "Data final do período do INPC/IPCA-E"}};
    for (const auto& [e, nome] : datas) e->setKind(core::field(ValueKind::Date, nome));
    EdiasAP.setKind(calc::campoDosDiasDeAviso());
    // A number of minimum wages, cents allowed ("1,50").
    Eq.setKind(core::field(ValueKind::Quantity, "Q. de Salários"));
    core::TypedField dia = core::field(ValueKind::WholeCount, "Dia do pagamento");
    dia.ceiling = 31;
    Rxurv.setKind(dia);
    // Salaries and remuneration items are amounts without a sign, each
    // column named by its title ("Salário de 03/2020").
    ST1.setColumnKindsFrom(1, core::field(ValueKind::Money));
    Sdsr.setColumnKind(3, core::field(ValueKind::Money));  // "Valor Pago"
    Sferias.setColumnKind(0, core::field(ValueKind::Month));
}

void TFormEV::FormCreate()
{
    PageControl2.setActivePageIndex(0);
    for (forms::PageControl* pc : {&PageControl1, &PageControl2})
        for (forms::TabSheet* t : pc->pages()) t->setTabVisible(false);
    const Session& main = session();
    if (core::fileExists(main.dataFile("itemsev.ini")))
        C1.setItems(core::readTextLines(main.dataFile("itemsev.ini"), 1 << 20));
    if (core::fileExists(main.dataFile("verbas.ini"))) {
        const auto verbas = core::readTextLines(main.dataFile("verbas.ini"), 1 << 20);
        RVerb.setLines(verbas);
        Chverbas.setItems(verbas);
    }
}

void TFormEV::FormShow()
{
    Form1(app()).trancabotoes();
    if (!Rsalvadurante.checked() && !Rsalvaapos.checked()) Rsalvadurante.setChecked(true);
}

void TFormEV::FormActivate()
{
    // The captions typed for this case come back after a file was read.
    const std::pair<forms::Edit*, forms::Label*> captions[] = {
        {&Mrec, &Label8}, {&Mrec2, &Label10}, {&Mrec3, &Label9}, {&Mrec4, &Label11}};
    for (const auto& [e, l] : captions)
        if (!core::trim(e->text()).empty()) l->setCaption(e->text());
}

core::Date TFormEV::admissao() const { return lerData(dtadmissao, "data de admissão"); }

core::Date TFormEV::demissao() const { return lerData(dtademissao, "data de demissão"); }

core::Date TFormEV::dataAtual() const { return lerData(dtaatual, "data de atualização (\"Atualizar até\")"); }

core::Date TFormEV::distribuicao() const { return lerData(Mdistribuicao, "data da distribuição"); }

std::optional<core::Date> TFormEV::prescricao() const
{
    // "Prescrição automática": five years before the filing, which the step
    // on page 1 also writes into the edit (ticking the box blanks it). Until
    // a filing date is typed, the edit is all there is.
    if (Cpresc.checked() && core::cck(Mdistribuicao.text()))
        return calc::prescricaoAutomatica(lerData(Mdistribuicao, "data da distribuição"));
    if (!core::cck(dtapresc.text())) return std::nullopt;
    return lerData(dtapresc, "data da prescrição");
}

core::Date TFormEV::inicioDoPeriodo() const
{
    const core::Date a = admissao();
    const std::optional<core::Date> p = prescricao();
    return p && *p > a ? *p : a;
}

int TFormEV::diasDoAviso() const
{
    return static_cast<int>(core::readNumber(calc::campoDosDiasDeAviso(), core::trim(EdiasAP.text())));
}

namespace {

// The days typed: a choice that unticks "Dias pela Lei 12.506/2011".
constexpr const char* kDiasDoUsuario = "FormEV.EdiasAP";
// "Dias pela Lei 12.506/2011" ticked: the law's days written over the days
// the edit held, which come back when it is unticked.
constexpr const char* kDiasPelaLei = "FormEV.Cavisolei";

}  // namespace

std::optional<int> TFormEV::diasDaLei() const
{
    // Lei 12.506/2011 counts the days of a notice the employer owes; the
    // one worked keeps the 30 of CLT art. 487.
    if (!RAPind.checked()) return 30;
    core::Date admissao, demissao;
    if (!core::TryStrToDate(core::trim(dtadmissao.text()), admissao) ||
        !core::TryStrToDate(core::trim(dtademissao.text()), demissao))
        return std::nullopt;
    // Reversed dates are a slip the page refuses, not a contract of no
    // year: the days stay as they were until the dates are put right.
    if (demissao < admissao) return std::nullopt;
    return calc::diasDoAvisoDaLei(admissao, demissao);
}

void TFormEV::avisoDaLei()
{
    if (porCodigo_ > 0 || !Cavisolei.checked()) return;
    const std::optional<int> dias = diasDaLei();
    if (!dias) return;
    ++porCodigo_;
    // While the tick covers days the user typed, what it forces follows the
    // dates, so that unticking it finds the law's days and gives his back.
    // A box ticked from the start covers nothing: unticked, it leaves the
    // law's days for the user to change.
    if (forcados().holds(kDiasPelaLei))
        forcados().setText(kDiasPelaLei, EdiasAP, std::to_string(*dias));
    else
        EdiasAP.setText(std::to_string(*dias));
    --porCodigo_;
}

std::string TFormEV::avisoDaLeiEmVigor()
{
    if (porCodigo_ > 0 || !Cavisolei.checked()) return {};
    const std::optional<int> dias = diasDaLei();
    int antes = 0;
    if (!dias || !core::TryStrToInt(core::trim(EdiasAP.text()), antes) || antes == *dias) return {};
    avisoDaLei();
    return "O aviso prévio deste cálculo segue os \"Dias pela Lei 12.506/2011\": passa de " + std::to_string(antes) +
           " para " + std::to_string(*dias) +
           " dias, os da lei para as datas do contrato (o ano de serviço se completa na véspera do aniversário "
           "da admissão, como nos períodos aquisitivos de férias). O aviso e os valores que dependem dele mudam "
           "quando o cálculo for finalizado de novo.";
}

void TFormEV::CavisoleiClick()
{
    if (porCodigo_ > 0) return;  // read from a file as it was saved
    if (!Cavisolei.checked()) {
        devolve(kDiasPelaLei);
        return;
    }
    // Ticked: the typing is taken back, and the days the edit held are kept
    // to come back when the box is unticked, even while the dates do not
    // read yet and the law's days are still to come.
    devolve(kDiasDoUsuario);
    const std::optional<int> dias = diasDaLei();
    ++porCodigo_;
    forcados().setText(kDiasPelaLei, EdiasAP, dias ? std::to_string(*dias) : EdiasAP.text());
    --porCodigo_;
}

void TFormEV::diasDigitados()
{
    // The program's own writing (the law's days, days given back) is no
    // typing.
    if (porCodigo_ > 0 || forcados().busy()) return;
    // The box goes off as a choice forces it, recorded with the
    // calculation: ticked again, it takes the typing back, also after
    // "Refazer".
    forcados().setChecked(kDiasDoUsuario, Cavisolei, false);
}

namespace {

// "Calcular Aviso Prévio" set by the user away from where the notice puts
// it: a choice that unticks Cavisotipo.
constexpr const char* kAvisoDoUsuario = "FormEV.CAvisoPrev";

}  // namespace

void TFormEV::avisoPeloTipo()
{
    if (porCodigo_ > 0 || !Cavisotipo.checked()) return;
    ++porCodigo_;
    CAvisoPrev.setChecked(RAPind.checked());
    --porCodigo_;
}

void TFormEV::CAvisoPrevClick()
{
    // Set by the program (the notice followed, a file read, a choice given
    // back) it is nobody's click.
    if (porCodigo_ > 0 || forcados().busy()) return;
    desmarcaEnquanto(CAvisoPrev.checked() != RAPind.checked(), kAvisoDoUsuario, Cavisotipo);
}

calc::ContratoDasListas TFormEV::contratoDasListas() const
{
    calc::ContratoDasListas c;
    c.inicio = inicioDoPeriodo();
    c.fim = demissao();
    c.fimDigitado = core::trim(dtademissao.text());
    c.meses = ST1.rowCount() - 1;
    c.avisoIndenizado = RAPind.checked();
    // Only a notice paid in lieu projects the contract's end.
    if (c.avisoIndenizado) c.diasAviso = diasDoAviso();
    c.admissao = admissao();
    return c;
}

core::Date TFormEV::lerData(const forms::Edit& campo, const char* nome)
{
    // Read through the field's kind: "1/2/2020" or "31/12/9999" is never
    // taken for another day, whoever asks for the date.
    const std::string texto = core::limpadata(core::trim(campo.text()));
    const core::TypedField f =
        campo.valueKind() ? *campo.valueKind() : core::field(core::ValueKind::Date, nome);
    if (core::isBlank(texto) || !core::refusal(f, texto).empty())
        throw core::TypedValueError("Verifique a " + std::string(nome) + ": \"" + core::trim(campo.text()) +
                                    "\" não é uma data válida.");
    return *core::readDate(f, texto);
}

// ---- Editors

void TFormEV::dataEnter(forms::Edit& e) { dataEntrar(e); }

void TFormEV::dataExit(forms::Edit& e) { dataSair(e); }

void TFormEV::MrecExit(forms::Edit& edit, forms::Label& label, const char* padrao)
{
    label.setCaption(core::trim(edit.text()).empty() ? std::string(padrao) : edit.text());
    edit.setVisible(false);
}

void TFormEV::CadmClick() { Cadm.setCaption(Cadm.checked() ? "Dispensa" : "Admissão"); }

void TFormEV::CdemiClick() { Cdemi.setCaption(Cdemi.checked() ? "Reintegração" : "Demissão"); }

void TFormEV::BmudeClick()
{
    TFadmdem& d = Fadmdem(app());
    d.Label2.setCaption(Cadm.caption());
    d.Label3.setCaption(Cdemi.caption());
    d.show();
}

void TFormEV::CprescClick()
{
    // The date typed comes back when the box is taken back.
    if (Cpresc.checked()) {
        prescricaoSegueADistribuicao();
        dtapresc.setEnabled(false);
    } else {
        dtapresc.setEnabled(true);
        devolve("FormEV.Cpresc");
    }
}

void TFormEV::prescricaoSegueADistribuicao()
{
    // A file read keeps the date it was saved with: the steps write it again
    // as they lay the months out (sbtn1).
    if (!Cpresc.checked() || reader_) return;
    // Read as its kind reads it: a filing date half typed ("10/07/202")
    // gives no limitation date, not one of another year.
    const std::string texto = core::trim(Mdistribuicao.text());
    const core::TypedField& kind = *Mdistribuicao.valueKind();
    const bool le = !core::isBlank(texto) && core::refusal(kind, texto).empty();
    forcados().setText("FormEV.Cpresc", dtapresc,
                       le ? core::DateToStr(calc::prescricaoAutomatica(*core::readDate(kind, texto)))
                          : std::string("  /  /    "));
}

void TFormEV::CperiodoClick()
{
    const bool periodo = Cperiodo.checked();
    Eipcae.setVisible(!periodo);
    EINPC.setVisible(!periodo);
    Label15.setVisible(periodo);
    Epinpcini.setVisible(periodo);
    Epinpcfim.setVisible(periodo);
}

void TFormEV::ChverbasClick()
{
    // An item taken back gives back what its tick forced: the severance
    // items leave the 13th salary and the vacation as they found them, a
    // user-defined item its incidence rows.
    for (int k = 0; k < Chverbas.count(); ++k)
        if (!Chverbas.checked(k)) devolve(escolhaDoItem(k));
    // The severance items need the 13th salary and the vacation.
    if (Chverbas.count() > 2 && Chverbas.checked(2)) {
        forcados().setChecked(escolhaDoItem(2), Chverbas, 0, true);
        forcados().setChecked(escolhaDoItem(2), Chverbas, 1, true);
    }
}

// ---- Remuneration items

void TFormEV::gravarItens()
{
    std::string bytes;
    for (const std::string& item : C1.items()) bytes += core::utf8ToCp1252(core::oneLine(item)) + "\r\n";
    core::writeFileAtomic(session().dataFile("itemsev.ini"), bytes);
}

void TFormEV::SpeedButton8Click()
{
    if (core::trim(Edit1.text()).empty()) {
        plat::ShowMessage("Digite o nome do novo item de remuneração.");
        return;
    }
    C1.addItem(Edit1.text());
    C1.setItemIndex(C1.count() - 1);
    gravarItens();
}

void TFormEV::Button5Click()
{
    if (core::trim(Edit1.text()).empty()) {
        plat::ShowMessage("Digite o nome do item de remuneração que deseja excluir.");
        return;
    }
    if (C1.count() <= kItensFixos) {
        plat::ShowMessage("Não existem ítens que possam ser excluídos.");
        return;
    }
    for (int i = kItensFixos; i < C1.count(); ++i)
        if (C1.items()[i] == Edit1.text()) {
            C1.deleteItem(i);
            C1.setItemIndex(std::min(i, C1.count() - 1));
            gravarItens();
            return;
        }
    plat::ShowMessage("Item não localizado. Digite o nome do item de remuneração que deseja excluir.");
}

void TFormEV::C1KeyDown(int& key)
{
    if (key != forms::VK_DELETE) return;
    const int i = C1.itemIndex();
    key = 0;
    if (i < 0) {
        plat::ShowMessage("Selecione um dos itens para excluí-lo");
        return;
    }
    if (i < kItensFixos) {
        plat::ShowMessage("Este item não pode ser removido");
        return;
    }
    if (ask("Deseja excluir o item " + C1.items()[i])) C1.deleteItem(i);
    gravarItens();
}

// ---- Salary history: copy-down, minimum wages, URV

void TFormEV::BrepetirClick()
{
    // The grid is written again whole below: nothing is copied or rewritten
    // while a cell does not read as an amount.
    forms::checkGrid(ST1);
    repeteCelula(ST1);
    core::fmta(ST1, -1);
}

void TFormEV::Button1Click()
{
    const int r = ST1.row();
    if (r < 1) return;
    core::check(*Eq.valueKind(), Eq.text());
    escreveEDesce(ST1, ST1.col(), Ftd(app()).devvalor(Eq.text(), ST1.cell(0, r)));
}

int TFormEV::diaDoPagamento() const
{
    core::TypedField f = *Rxurv.valueKind();
    f.ceiling = 0;  // a day out of the month is told by the message below
    const long double dia = core::readNumber(f, Rxurv.text(), f.name);
    if (dia < 1 || dia > 31) throw core::ComputeError("Digite o dia do pagamento, de 1 a 31.");
    return static_cast<int>(dia);
}

void TFormEV::urvx()
{
    // Converted twice, a salary would be multiplied by the URV twice.
    if (urvConvertidos_)
        throw core::ComputeError("Os salários já foram convertidos: desfaça a conversão antes de converter de novo.");
    const int dia = diaDoPagamento();
    TForm12& tabelas = Form12(app());
    urvConvertidos_ = calc::converteURV(ST1, dia, [&](int d, int m) { return tabelas.devolveurv(d, m); });
    botoesDaURV();
}

void TFormEV::urvxd()
{
    if (!urvConvertidos_) return;
    calc::desfazURV(ST1, *urvConvertidos_);
    urvConvertidos_.reset();
    botoesDaURV();
}

void TFormEV::botoesDaURV()
{
    Burv.setEnabled(!urvConvertidos_);
    Button6.setEnabled(urvConvertidos_.has_value());
}

forms::KeyLines TFormEV::chavesProprias() const
{
    if (!urvConvertidos_) return {};
    std::vector<std::string> valores;
    for (const calc::SalarioConvertido& c : *urvConvertidos_) {
        valores.push_back(c.mes);
        valores.push_back(c.digitado);
        valores.push_back(c.convertido);
    }
    return {{kChaveURV, core::joinCommaText(valores)}};
}

void TFormEV::readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                          core::GridStaging* staging)
{
    // The notice's days and Cavisolei as the file has them, whatever order
    // the dates and the notice come in.
    ++porCodigo_;
    try {
        Window::readSection(ini, step, staging);
    } catch (...) {
        --porCodigo_;
        throw;
    }
    --porCodigo_;
    urvConvertidos_.reset();
    if (ini.keyExists(name(), kChaveURV)) {
        const std::vector<std::string> v = core::splitCommaText(ini.readString(name(), kChaveURV, ""));
        urvConvertidos_.emplace();
        // Whole triples only: what a damaged key holds beyond them is no
        // salary to give back, and the conversion still stands.
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) urvConvertidos_->push_back({v[i], v[i + 1], v[i + 2]});
    }
    botoesDaURV();
}

// ---- Titles of this calculation and the rest-day dialog

void TFormEV::Button9Click()
{
    const core::Grid& meus = componente<forms::StringGrid>(app(), "Ftitulos", "Stitulos");
    core::Grid& destes = componente<forms::StringGrid>(app(), "Ftitulos2", "Stitulos");
    core::Grid& fim = componente<forms::StringGrid>(app(), "FFim", "Stitulos");
    // Both lists take the rows of "Meus Títulos"; the calculation's own
    // titles go with their standard titles, not with their row numbers, so
    // that a list that gained, lost or moved rows since the calculation was
    // made gives each its own. One the list no longer has stays, at the end.
    const core::Grid proprios = fim;
    std::vector<int> sobras;
    for (int r = 1; r < proprios.rowCount(); ++r)
        if (!core::trim(proprios.cell(1, r)).empty() && core::linhaDoTitulo(meus, proprios.cell(0, r)) < 0 &&
            core::linhaDoTitulo(proprios, proprios.cell(0, r)) == r)
            sobras.push_back(r);
    const int linhas = meus.rowCount() + static_cast<int>(sobras.size());
    for (core::Grid* g : {&destes, &fim}) {
        core::Grid::Batch lote(*g);
        g->setRowCount(linhas);
        g->setColCount(meus.colCount());
        for (int r = 0; r < meus.rowCount(); ++r) {
            const int k = r == 0 ? 0 : core::linhaDoTitulo(proprios, meus.cell(0, r));
            g->setCell(0, r, meus.cell(0, r));
            g->setCell(1, r, k >= 0 ? proprios.cell(1, k) : std::string());
        }
        for (std::size_t i = 0; i < sobras.size(); ++i) {
            const int r = meus.rowCount() + static_cast<int>(i);
            g->setCell(0, r, proprios.cell(0, sobras[i]));
            g->setCell(1, r, proprios.cell(1, sobras[i]));
        }
    }
    app().runSteps(kMomentoTitulosCopiados);
    app().window("Ftitulos2").show();
}

void TFormEV::Button7Click()
{
    TFdsrtrab& d = Fdsrtrab(app());
    d.show();
    // A start day not given yet (no digit but zeros): the grid's first day.
    if (d.dtaini.text().find_first_of("123456789") == std::string::npos) d.dtaini.setText(Sdsr.cell(0, 1));
}

// ---- Day grid and vacation-month grid

void TFormEV::SdsrClick()
{
    const int c = Sdsr.col();
    const int r = Sdsr.row();
    if (r >= 1 && (c == 2 || c == 4 || c == 5)) Sdsr.toggleFlag(c, r);
    Cminha.setChecked(true);
}

void TFormEV::SdsrSelectCell(int col, int /*row*/, bool& /*canSelect*/)
{
    // The flags are clicked, "Valor Pago" is typed.
    Sdsr.editing = col == 3;
}

void TFormEV::SferiasClick()
{
    const int c = Sferias.col();
    const int r = Sferias.row();
    if (r >= 1 && c >= 1 && c <= 3) Sferias.toggleFlag(c, r);
}

void TFormEV::SferiasSelectCell(int col, int /*row*/, bool& /*canSelect*/) { Sferias.editing = col < 1 || col > 3; }

TFormEV& FormEV(const App& app) { return app.get<TFormEV>("FormEV"); }

}  // namespace calvora
