#include "shell/caseform.h"

#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/numtext.h"
#include "core/text.h"
#include "shell/app.h"
#include "shell/session.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"

namespace calvora {


TFormEV::TFormEV(App& app) : Window(app, "FormEV", "Evolução Salarial")
{
    stayOnTop = true;
    sizeable = false;
    PageControl1.align = forms::Align::Client;
    PanelBotoes.align = forms::Align::Bottom;
    for (forms::Edit* e : {&Mrec, &Mrec2, &Mrec3, &Mrec4, &Ead, &Edem}) e->setVisible(false);
    dtapresc.setEnabled(false);
    CCAPrevio.setItems({"Último Salário", "Média dos Últimos 12 Salários",
                        "Média dos Últimos 12 Salários atualizados monetariamente"});
    CCAPrevio.setText("Último Salário");
    C1.setItems({"Gratificação de função", "Gratificação de serviço", "Gorjeta"});
    Label15.setVisible(false);
    Epinpcini.setVisible(false);
    Epinpcfim.setVisible(false);
    ST1.editing = true;
    ST1.colWidths = {64, 84};
    Sdsr.editing = true;
    Sdsr.defaultColWidth = 75;
    Sferias.editing = true;
    Sferias.defaultColWidth = 120;
    Eq.setMoney(true);
    Eq.setText("100");
    UpDown1.min = 1;
    UpDown1.max = 31;
    UpDown1.setPosition(1);
    REap.setVisible(false);
    RVerb.setVisible(false);
    BAnterior.setEnabled(false);
    Button6.setEnabled(false);
    BFechar.OnClick = [this] { BFecharClick(); };
    for (forms::Edit* e : {&dtadmissao, &dtademissao, &dtaatual, &dtapresc, &Mdistribuicao, &EINPC, &Eipcae,
                           &Epinpcini, &Epinpcfim})
        e->maxLength = 10;
}

void TFormEV::FormCreate()
{
    PageControl2.setActivePageIndex(0);
    for (forms::PageControl* pc : {&PageControl1, &PageControl2})
        for (forms::TabSheet* t : pc->pages()) t->setTabVisible(false);
    const Session& main = session();
    if (core::fileExists(main.dataFile("itemsev.ini"))) C1.setItems(core::readTextLines(main.dataFile("itemsev.ini"), 1 << 20));
    if (core::fileExists(main.dataFile("verbas.ini"))) {
        const auto verbas = core::readTextLines(main.dataFile("verbas.ini"), 1 << 20);
        RVerb.setLines(verbas);
        Chverbas.setItems(verbas);
    }
}

bool TFormEV::escala()
{
    // The weekly-overtime window sets escalasx before it shows page 4 for
    // its special scales; that window comes with the overtime claims.
    return false;
}

void TFormEV::BFecharClick()
{
    if (escala()) return;
    TFDemoback& progress = FDemoback(app());
    progress.show();
    BFechar.setEnabled(false);
    salvarx();
    close();
    BFechar.setEnabled(true);
    progress.close();
    Form1(app()).Formlpx();
}

namespace {

core::Date lerData(const forms::Edit& campo, const char* nome)
{
    core::Date d;
    if (!core::TryStrToDate(core::limpadata(campo.text()), d))
        throw core::ComputeError("Verifique a " + std::string(nome) + ": \"" + core::trim(campo.text()) +
                                 "\" não é uma data válida.");
    return d;
}

}  // namespace

core::Date TFormEV::admissao() const { return lerData(dtadmissao, "data de admissão"); }

core::Date TFormEV::demissao() const { return lerData(dtademissao, "data de demissão"); }

core::Date TFormEV::dataAtual() const { return lerData(dtaatual, "data de atualização (\"Atualizar até\")"); }

std::optional<core::Date> TFormEV::prescricao() const
{
    if (!core::cck(dtapresc.text())) return std::nullopt;
    return lerData(dtapresc, "data da prescrição");
}

core::Date TFormEV::inicioDoPeriodo() const
{
    const core::Date a = admissao();
    const std::optional<core::Date> p = prescricao();
    return p && *p > a ? *p : a;
}

void TFormEV::FormShow()
{
    Form1(app()).trancabotoes();
    if (!Rsalvadurante.checked() && !Rsalvaapos.checked()) Rsalvadurante.setChecked(true);
}

TFormEV& FormEV(const App& app) { return app.get<TFormEV>("FormEV"); }

}  // namespace calvora
