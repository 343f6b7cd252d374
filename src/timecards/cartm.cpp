// The time-card window: its components and the set-up of the card and of
// its month parameter grids.
#include "timecards/cartm.h"

#include <utility>
#include <vector>

#include "calc/timecard_pages.h"
#include "calc/timecard_setup.h"
#include "core/date.h"
#include "core/datetext.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

namespace {

using calc::MonthGrid;

// The pages of PageControl1: 0 to 11 walked by the wizard, 12 the work page.
constexpr int kPaginas = 13;

// Column 0 of rows 1 to `linhas` - 1 of a grid.
std::vector<std::string> chaves(const core::Grid& g, int linhas)
{
    std::vector<std::string> out;
    for (int r = 1; r < linhas; ++r) out.push_back(g.cell(0, r));
    return out;
}

}  // namespace

TF_CartM::TF_CartM(App& app) : ClaimWindow(app, "F_CartM", "Cartão de Ponto", 10, kPaginas)
{
    criarBotoes("Button22");
    for (int d = 1; d <= 28; ++d) EPAq.addItem(d < 10 ? "0" + std::to_string(d) : std::to_string(d));
    EPAq.setText("01");
    // What the window keeps hidden: the schedule choice, the night options
    // it sets itself, the highest overtime percentage, and the buttons of
    // no use.
    Rjd.setVisible(false);
    Cprorrlei.setVisible(false);
    GroupBox5.setVisible(false);
    Emax.setVisible(false);
    Button6.setVisible(false);
    Binserir.setVisible(false);
    Button13.setVisible(false);
    Snexibir.flagColumns = {1};
    for (forms::StringGrid* g : {&Sdm, &Span, &Sphe, &SJDia, &SHEpagas, &SHENpagas, &Sdsrpago, &Sdsrpagon,
                                 &S5minutos, &Sprorrogacao, &S2T, &SHreflxs, &SHreflxsn})
        g->editing = true;
    declaraCampos();
    Bcopiar.setHint("Copiar para colar no Excel.");
    Bcolar.setHint("Colar da área de transferência, tabela do Excel.");

    // The copy-downs: the grid and the columns of the keys' row.
    Brepetir.OnClick = [this] { repeteLinha(Sdm, 1, 1); };
    Button1.OnClick = [this] { repeteLinha(Span, 1, 3); };
    Button2.OnClick = [this] { repeteLinha(Sphe, 1, 7); };
    Button3.OnClick = [this] { repeteLinha(SJDia, 1, 7); };
    Repetir.OnClick = [this] { repeteLinha(S5minutos, 2, 1 + 2 * calc::cardLayout(marcacao()).pares); };
    Button19.OnClick = [this] { repeteLinha(Sprorrogacao, 1, 2); };
    Button4.OnClick = [this] { repeteLinha(S2T, 2, 1 + calc::entryMarks(marcacao())); };
    Button21.OnClick = [this] { repeteCelula(S2T); };
    Button7.OnClick = [this] { repeteLinha(SHEpagas, 1, 1); };
    Button14.OnClick = [this] { repeteLinha(Sdsrpago, 1, 1); };
    Button8.OnClick = [this] { repeteLinha(SHENpagas, 1, 1); };
    Button9.OnClick = [this] { repeteLinha(Sdsrpagon, 1, 1); };
    Button20.OnClick = [this] { Button20Click(); };
    Button15.OnClick = [this] { Button15Click(); };
    Button16.OnClick = [this] { Button16Click(); };
    Button17.OnClick = [this] { Button17Click(); };
    Button18.OnClick = [this] { Button18Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button12.OnClick = [this] { Button12Click(); };
    Button10.OnClick = [this] { Button11Click(); };
    Button11.OnClick = [this] { Button11Click(); };
    Binserir.OnClick = [this] { BinserirClick(); };
    Button13.OnClick = [this] { Button13Click(); };
    using forms::RowAction;
    for (auto [b, g] : {std::pair{&Brepetir, &Sdm}, {&Button1, &Span}, {&Button2, &Sphe}, {&Button3, &SJDia},
                        {&Repetir, &S5minutos}, {&Button19, &Sprorrogacao}, {&Button20, &Sprorrogacao},
                        {&Button4, &S2T}, {&Button21, &S2T}, {&Button7, &SHEpagas}, {&Button14, &Sdsrpago},
                        {&Button8, &SHENpagas}, {&Button9, &Sdsrpagon}, {&Button17, &S5minutos}})
        b->actsOnRows(*g, RowAction::Fills);
    Button15.actsOnRows(S5minutos, RowAction::Adds);
    Button16.actsOnRows(S5minutos, RowAction::Removes);
    Button18.actsOnRows(S5minutos, RowAction::Removes);
    Binserir.actsOnRows(SHreflxs, RowAction::Adds);
    Button13.actsOnRows(SHreflxs, RowAction::Removes);
    Bcopiar.OnClick = [this] { BcopiarClick(); };
    Bcolar.OnClick = [this] { BcolarClick(); };
    Brefazer.OnClick = [this] { BrefazerClick(); };
    Snexibir.OnClick = [this] { SnexibirClick(); };
    ligarGrades();
}

void TF_CartM::declaraCampos()
{
    using core::ValueKind;
    auto horario = [](const char* nome, bool fimDoDia) {
        core::TypedField f = core::field(ValueKind::TimeOfDay, nome, true);
        f.endOfDay = fimDoDia;
        return f;
    };
    declaraDivisor(Sdm);
    declaraPeriodoNoturno(Span, true);
    Sphe.setColumnKindsFrom(1, core::field(ValueKind::Percentage, "Percentual {}"));
    // The hours of a day's schedule: a cleared cell is no schedule of 0 hours.
    core::TypedField jornada = core::field(ValueKind::Hours, "Jornada {}", true);
    jornada.ceiling = 24;
    SJDia.setColumnKindsFrom(1, jornada);
    // Their rows are the months of the card.
    for (forms::StringGrid* g : {&Sphe, &SJDia}) g->setKeyColumns({0});
    // What a month holds untyped: a "Repetir" fills it without asking.
    for (const auto& [g, tipo] : {std::pair{&Sphe, MonthGrid::Sphe}, {&SJDia, MonthGrid::SJDia}}) {
        const std::vector<std::string>& padroes = calc::monthGridDefaults(tipo);
        for (std::size_t c = 0; c < padroes.size(); ++c) g->setColumnDefault(static_cast<int>(c) + 1, padroes[c]);
    }
    // The ranges of the scheduled marks, named by their titles; an exit may
    // be scheduled at midnight.
    for (int c : {0, 1}) S5minutos.setColumnKind(c, core::field(ValueKind::Date, {}, true));
    core::TypedField previsto = core::field(ValueKind::TimeOfDay);
    previsto.endOfDay = true;
    S5minutos.setColumnKindsFrom(2, previsto);
    Sprorrogacao.setColumnKind(1, horario("Antecipar até", false));
    Sprorrogacao.setColumnKind(2, horario("Prorrogar até", true));
    Sprorrogacao.setColumnDefault(1, "22:00");
    Sprorrogacao.setColumnDefault(2, "05:00");
    declaraMarcas(S2T, marcacao(), 2);
    declaraPago(SHEpagas, "Horas Extras Pagas");
    declaraPago(Sdsrpago, "Reflexos nos DSRs pagos");
    declaraPago(SHENpagas, "Horas Noturnas Extras Pagas");
    declaraPago(Sdsrpagon, "Reflexos nos DSRs pagos das horas noturnas");
    declaraFolhaDeReflexos(SHreflxs, Cgravar, [this] { calculaValores(); });
    declaraFolhaDeReflexos(SHreflxsn, Cgravarn, [this] { calculaValores(); });
}

void declaraMarcas(forms::StringGrid& g, calc::Marcacao m, int primeira)
{
    for (int k = 0; k < calc::entryMarks(m); ++k) g.setColumnKind(primeira + k, calc::campoDaMarca(m, k));
}

void TF_CartM::FormCreate()
{
    for (forms::PageControl* pc : {&PageControl1, &PageControl2})
        for (forms::TabSheet* t : pc->pages()) t->setTabVisible(false);
}

void TF_CartM::FormShow()
{
    const std::pair<forms::StringGrid*, MonthGrid> grades[] = {
        {&Sdm, MonthGrid::Sdm},           {&Span, MonthGrid::Span},           {&Sphe, MonthGrid::Sphe},
        {&SJDia, MonthGrid::SJDia},       {&SHEpagas, MonthGrid::SHEpagas},   {&SHENpagas, MonthGrid::SHENpagas},
        {&Sdsrpago, MonthGrid::Sdsrpago}, {&Sdsrpagon, MonthGrid::Sdsrpagon}, {&Snexibir, MonthGrid::Snexibir}};
    for (const auto& [g, tipo] : grades) calc::writeMonthGridTitles(*g, tipo);
    TFtemp& t = Ftemp(app());
    for (forms::StringGrid* g : {&t.S100, &t.s1002}) {
        core::Grid::Batch lote(*g);
        for (int c = 0; c < g->colCount(); ++c) g->setCell(c, 0, std::to_string(c + 1));
    }
}

void TF_CartM::encheSDM()
{
    TFtd& ftd = Ftd(app());
    TFtemp& t = Ftemp(app());
    struct Grade {
        forms::StringGrid& grade;
        forms::StringGrid& copia;
        MonthGrid tipo;
    };
    const Grade grades[] = {{Sdm, t.StempSdm, MonthGrid::Sdm},
                            {Span, t.StempSpan, MonthGrid::Span},
                            {Sphe, t.StempSphe, MonthGrid::Sphe},
                            {SJDia, t.StempSJDia, MonthGrid::SJDia},
                            {SHEpagas, t.StempSHEpagas, MonthGrid::SHEpagas},
                            {SHENpagas, t.StempSHENpagas, MonthGrid::SHENpagas},
                            {Sdsrpago, t.Stempdsrpago, MonthGrid::Sdsrpago},
                            {Sdsrpagon, t.Stempdsrpagon, MonthGrid::Sdsrpagon},
                            {Snexibir, t.Sexib, MonthGrid::Snexibir}};
    // The schedule takes its months from the salary history, the others from
    // the month list: the same months.
    const int linhas = t.SSalInd.rowCount();
    const std::vector<std::string> meses = chaves(t.SSalInd, linhas);
    const std::vector<std::string> mesesJornada = chaves(FormEV(app()).ST1, linhas);
    const std::string inicio = inicioDoCartao(), fim = fimDoCartao();

    // The titles first, so that a restore by month and title finds them even
    // when the window was never shown.
    for (const Grade& g : grades) {
        calc::writeMonthGridTitles(g.grade, g.tipo);
        ftd.MdataGrid(g.grade, g.copia);
    }
    ftd.MdataGrid(Sprorrogacao, t.Sprorrogacao);
    for (const Grade& g : grades)
        calc::layMonthGrid(g.grade, g.tipo, g.tipo == MonthGrid::SJDia ? mesesJornada : meses,
                           !ftd.guarda(g.grade));
    Sprorrogacao.clearAll();
    calc::devprorrogacao(Sprorrogacao, inicio, fim);
    for (const Grade& g : grades) ftd.MdataGridpos(g.grade, g.copia);
    ftd.MdataGridpos(Sprorrogacao, t.Sprorrogacao);
    for (const Grade& g : grades)
        calc::completeMonthGrid(g.grade, g.tipo, g.tipo == MonthGrid::SJDia ? mesesJornada : meses);
}

void TF_CartM::sbtn1()
{
    TFtd& ftd = Ftd(app());
    TFtemp& t = Ftemp(app());
    const TFormEV& ev = FormEV(app());
    // Every date is read before anything changes.
    const core::Date inicio = ev.inicioDoPeriodo();
    const core::Date fim = ev.demissao();
    const int dias = core::devolvedias(core::DateToStr(inicio), core::DateToStr(fim)) - 1;
    const std::vector<std::string> semana = calc::cardWeekdays(inicio, dias, Form8(app()).ajustes());
    const calc::CardOptions o = opcoes();

    t.S100.clearAll();
    t.s1002.clearAll();
    // The card is kept under the titles it had, before it is titled for the
    // layout chosen now: each mark comes back by its day and its title, so
    // that a layout tried and taken back gives back the marks typed under
    // it, never a mark of another layout or a result in a mark's place.
    const bool guarda = ftd.guarda(SCPonto);
    if (!calc::cardHasMarkTitles(SCPonto.rowCells(0))) calc::layCardTitles(SCPonto, o);
    guardaCartao();
    calc::layCardTitles(SCPonto, o);
    calc::cardFirstPass(SCPonto, o.layout, inicio, semana, !guarda);
    // A first layout has nothing to restore. Otherwise the restore may end
    // the set-up here without a word (the card's days all changed).
    if (guarda)
        ftd.MdataGridposcp(SCPonto, t.StempSCPonto);
    else
        ftd.disposta(SCPonto);
    calc::cardSecondPass(SCPonto, o.layout, inicio, semana);
}

void TF_CartM::guardaCartao()
{
    int ultima = -1;
    for (int c = calc::CardLayout::kJornada; c < SCPonto.colCount() && ultima < 0; ++c)
        if (SCPonto.cell(c, 0) == "Total Diurno") ultima = c - 1;
    Ftd(app()).MdataGrid(SCPonto, Ftemp(app()).StempSCPonto, {.de = calc::CardLayout::kJornada, .ate = ultima});
}

void TF_CartM::jornadax() { calc::jornadax(SCPonto, SJDia); }

void TF_CartM::preenchecartao()
{
    calc::preenchecartao(SCPonto, S2T, marcacao());
    declaraMarcas(S2T, marcacao(), 2);
}

void TF_CartM::preenchecartao2() { recebeMarcas(S2T); }

void TF_CartM::recebeMarcas(const core::Grid& entrada)
{
    TFDemoback& progresso = FDemoback(app());
    progresso.show();
    progresso.Label1.setCaption("Atualizando... ");
    progresso.PB.setMin(0);
    progresso.PB.setMax(SCPonto.rowCount() - 1);
    struct Fecha {
        TFDemoback& p;
        ~Fecha() { p.close(); }
    } fecha{progresso};
    calc::preenchecartao2(entrada, SCPonto, marcacao(), [&](int posicao, int) { progresso.step(posicao); });
}

void TF_CartM::p5minutos() { calc::p5minutos(S5minutos, marcacao(), inicioDoCartao(), fimDoCartao()); }

void TF_CartM::monta5minutos() { calc::monta5minutos(S5minutos, S5m, inicioDoCartao(), fimDoCartao()); }

void TF_CartM::devprorrogacao() { calc::devprorrogacao(Sprorrogacao, inicioDoCartao(), fimDoCartao()); }

calc::Marcacao TF_CartM::marcacao() const
{
    if (RA3.checked()) return calc::Marcacao::RA3;
    if (REIFS.checked()) return calc::Marcacao::REIFS;
    return calc::Marcacao::RESI;
}

calc::CardOptions TF_CartM::opcoes() const
{
    calc::CardOptions o;
    o.layout = marcacao();
    o.Chdhn = marcado(app(), "F_HEs", "Chdhn");
    o.Hered = marcado(app(), "F_HEs", "Hered");
    o.Ccaa = marcado(app(), "F_HEs", "Ccaa");
    o.Cpnot = Cpnot.checked();
    o.Chredap = Chredap.checked();
    o.C5minutos = C5minutos.checked();
    o.Cprorr = Cprorr.checked();
    o.prorrogaNoite = Cprorrlei.checked();
    return o;
}

std::string TF_CartM::inicioDoCartao() const { return core::DateToStr(FormEV(app()).inicioDoPeriodo()); }

std::string TF_CartM::fimDoCartao() const { return core::DateToStr(FormEV(app()).demissao()); }

TF_CartM& F_CartM(const App& app) { return app.get<TF_CartM>("F_CartM"); }

}  // namespace calvora
