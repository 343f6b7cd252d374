#include "report/reportwindows.h"

#include <memory>

#include "calc/case_grids.h"
#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/dsrreflex.h"
#include "core/miscitems.h"
#include "core/numtext.h"
#include "core/text.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "taxes/finalitems_calc.h"

namespace calvora {

TDanos::TDanos(forms::Form& fim, forms::TabSheet& pagina, const std::string& sufixo, const std::string& grupo,
               const std::string& botao, const std::string& titulo, const std::string& nome)
    : LabelValor(fim, "LabelValor" + sufixo, &pagina, "Valor"),
      Edanos(fim, "Edanos" + sufixo, &pagina, "0,00"),
      LabelCorrecao(fim, "LabelCorrecao" + sufixo, &pagina, "Data do inicio da contagem da correção"),
      dtadanoscorr(fim, "dtadanoscorr" + sufixo, &pagina, core::kMascaraData),
      Cdanoscorrecao(fim, "Cdanoscorrecao" + sufixo, &pagina, "Calcular correção monetária"),
      GroupJuros(fim, "GroupJuros" + sufixo, &pagina, grupo),
      RPercenUsudanos(fim, "RPercenUsudanos" + sufixo, &GroupJuros, "Percentual definido pelo usuário"),
      RcalAutdanos(fim, "RcalAutdanos" + sufixo, &GroupJuros, "Cálculo automático", true),
      Rnjurosdanos(fim, "Rnjurosdanos" + sufixo, &GroupJuros, "Não calcular juros"),
      LabelPercentual(fim, "LabelPercenUsodanos" + sufixo, &pagina, "Percentual de juros (%)"),
      EPercenUsodanos(fim, "EPercenUsodanos" + sufixo, &pagina, "0,00"),
      EJurosdanos(fim, "EJurosdanos" + sufixo, &pagina, "0"),
      LabelJuros(fim, "LabelJuros" + sufixo, &pagina, "Data do inicio da contagem de juros"),
      Edanosjuros(fim, "Edanosjuros" + sufixo, &pagina, core::kMascaraData),
      GroupFazenda(fim, "GroupFazendadanos" + sufixo, &pagina, "Devedor Fazenda Pública? "),
      Rpfd(fim, "Rpfd" + sufixo, &GroupFazenda, "Sim"),
      Rempd(fim, "Rempd" + sufixo, &GroupFazenda, "Não", true),
      Button(fim, botao, &pagina, "?"),
      LabelTitulo(fim, "LabelTitulo" + sufixo, &pagina, "Título da verba"),
      EIndnome(fim, titulo, &pagina, nome)
{
    Edanos.setMoney(true);
    EPercenUsodanos.setMoney(true);
    EJurosdanos.setVisible(false);
    // The three pages share their labels: each field is named with its
    // kind of damages ("Juros nos Danos Morais " gives "dos Danos Morais").
    const std::string de = " dos " + core::trim(grupo.substr(grupo.find("Danos")));
    using core::ValueKind;
    Edanos.setKind(core::field(ValueKind::Money, "Valor" + de));
    EPercenUsodanos.setKind(core::field(ValueKind::Percentage, "Percentual de juros (%)" + de));
    dtadanoscorr.setKind(core::field(ValueKind::Date, LabelCorrecao.caption() + de));
    Edanosjuros.setKind(core::field(ValueKind::Date, LabelJuros.caption() + de));
}

TFFim::TFFim(App& app) : Window(app, "FFim", "Finalizar")
{
    chainStep = true;
    for (forms::TabSheet* p : PageControl1.pages()) p->setTabVisible(false);
    for (forms::Edit* e : {&Epercentual, &Emultafgts, &ESOfgts, &EPercenUso, &Ehonoperito, &Ehonocustas, &Ehono})
        e->setMoney(true);
    using core::ValueKind;
    // The deposit, its fine and the fees as percentages are shares of the
    // pay: declared once with the computations that read them.
    Epercentual.setKind(calc::campoDoPercentualDoFgts());
    Emultafgts.setKind(tributos::campoDaMultaDoFgts());
    EPercenUso.setKind(core::field(ValueKind::Percentage, LabelPercenUso.caption()));
    Ehonocustas.setKind(core::field(ValueKind::Money, LabelCustas.caption()));
    // The edits whose kind follows an option take the option's kind; a
    // calculation file is read into them as amounts, the wider range,
    // whatever the options read before them say: an amount typed before the
    // fee became a percentage opens, and the page's check names it.
    ESOfgts.setKindOnRead(tributos::campoDaSegundaMulta(true));
    Ehonoperito.setKindOnRead(tributos::campoDosHonorariosDoPerito(false));
    Ehono.setKindOnRead(tributos::campoDosHonorarios(false));
    tiposDosValores();
    for (forms::Component* c : std::initializer_list<forms::Component*>{&Rcalcautofgts, &EJuros, &Ejdec, &Ejfgts,
                                                                       &CHonoSuc, &Chonobruto})
        c->setVisible(false);
    EPercenUso.setEnabled(false);
    FGTSev.setHint("Usar o FGTS da Evolução Salarial apenas para a multa do FGTS");
    CparcelasSegdes.setItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    CparcelasSegdes.setText("5");
    iniciarResumo(STresumo);
}

void TFFim::tiposDosValores()
{
    ESOfgts.setKind(tributos::campoDaSegundaMulta(Cfgtslancarvalor.checked()));
    Ehonoperito.setKind(tributos::campoDosHonorariosDoPerito(Rhonoporcperito.checked()));
    Ehono.setKind(tributos::campoDosHonorarios(Rhonoporc.checked()));
}

core::TypedField TFFim::parcelasDoSeguro()
{
    core::TypedField f = core::field(core::ValueKind::WholeCount, "Parcelas do Seguro Desemprego", true);
    f.ceiling = 10;
    return f;
}

void TFFim::iniciarResumo(core::Grid& grade)
{
    grade.setColCount(3);
    grade.setRowCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) grade.setCell(c, r, "");
    grade.setCell(0, 0, "<b>Verba</b>");
    grade.setCell(1, 0, "<b></b>");
    grade.setCell(2, 0, "<b>Valor</b>");
    linhaResumo = 0;
    totalResumo = 0;
}

int TFFim::novaLinhaResumo(core::Grid& grade)
{
    grade.setRowCount(grade.rowCount() + 1);
    return ++linhaResumo;
}

void TFFim::linhaDeResumo(core::Grid& grade, const std::string& verba, const std::string& valor, bool soma)
{
    const std::string texto = core::cck(valor) ? valor : "0,00";
    const int r = novaLinhaResumo(grade);
    grade.setCell(0, r, verba);
    grade.setCell(soma ? 2 : 1, r, texto);
    if (soma) totalResumo += core::RP(texto);
}

// The case window read now: its dates, its day grid indexed, its correction.
core::CasoDSR TFFim::casoDSR() const
{
    const TFormEV& ev = FormEV(app());
    core::CasoDSR c;
    c.linhas = ev.ST1.rowCount();
    c.inicio = ev.inicioDoPeriodo();
    c.demissao = ev.dtademissao.text();
    auto dias = std::make_shared<core::DiasDoCaso>(ev.Sdsr);
    c.diasUteis = [dias](const std::string& ini, const std::string& fim, int& dsr) { return dias->uteis(ini, fim, dsr); };
    // The months of a sheet all correct to the same update date: the walk
    // back through the correction table is shared between them (the same
    // steps and values as a lookup per month).
    c.correcao = [fatores = std::make_shared<core::FatoresDeCorrecao>(Form12(app()).fatoresDeCorrecao()),
                  atual = ev.dtaatual.text()](const std::string& mes) { return (*fatores)(mes, atual); };
    return c;
}

void TFFim::DSRcalx(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, bool Chnegativas,
                    int colvl, const std::string& /*nome*/)
{
    core::DSRcalx(stenvia, strecebe, stpago, Chnegativas, colvl, casoDSR());
}

namespace {

// Every month of the sheet reads as a month before the reflex grid is
// built: the correction of each row needs it, and a key such as "13/2024"
// stops the run naming the claim, not with the date reader's own words.
void conferirMeses(const core::Grid& stenvia, const std::string& nome)
{
    for (int r = 1; r < stenvia.rowCount(); ++r) {
        const std::string mes = core::limpadata(stenvia.cell(0, r));
        core::Date d;
        if (core::cck(mes) && !core::TryStrToDate("01/" + mes, d))
            throw core::ConvertError("Verifique a Data de \"" + nome + "\": \"" + stenvia.cell(0, r) +
                                     "\" não é um mês válido.");
    }
}

}  // namespace

void TFFim::DSRcal2(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, int colvl,
                    const std::string& nome, bool Chnegativas)
{
    conferirMeses(stenvia, nome);
    core::DSRcal2(stenvia, strecebe, stpago, colvl, Chnegativas, casoDSR());
}

void TFFim::DSRcal(const core::Grid& stenvia, core::Grid& strecebe, int colvl, const std::string& nome)
{
    conferirMeses(stenvia, nome);
    core::DSRcal(stenvia, strecebe, colvl, casoDSR());
}

long double TFFim::devvb(long double flx, core::Grid& Grid, const core::Grid& Fdiv)
{
    const TFormEV& ev = FormEV(app());
    if (ev.Chverbas.count() <= 13 || !ev.Chverbas.checked(13)) return flx;
    TForm12& tabelas = Form12(app());
    const std::string atual = ev.dtaatual.text();
    const std::vector<core::LinhaDeResumoDiversa> linhas =
        core::linhasDiversas(Fdiv, [&](const std::string& mes) {
            ev.dataAtual();  // a correction date that does not read is named as such
            return tabelas.dvein(mes, atual);
        });
    for (const core::LinhaDeResumoDiversa& l : linhas) {
        const int r = novaLinhaResumo(Grid);
        Grid.setCell(0, r, l.verba);
        Grid.setCell(2, r, l.valor);
        flx += core::RP(l.valor);
    }
    return flx;
}

TFmeuresumo::TFmeuresumo(App& app) : Window(app, "Fmeuresumo", "Meu Resumo Geral dos Haveres")
{
    stayOnTop = true;
}

TFtitulos::TFtitulos(App& app) : Window(app, "Ftitulos", "Meus Títulos")
{
    stayOnTop = true;
}

TFFim& FFim(const App& app) { return app.get<TFFim>("FFim"); }
TFmeuresumo& Fmeuresumo(const App& app) { return app.get<TFmeuresumo>("Fmeuresumo"); }
TFtitulos& Ftitulos(const App& app) { return app.get<TFtitulos>("Ftitulos"); }

}  // namespace calvora
