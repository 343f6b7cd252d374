/*
 * Runs the "Horas Extras - Total Diário" wizard, in which overtime is typed per day and percentage
 * on a card with day and night columns. The constructor titles and types the grids, wires the
 * buttons and installs edit callbacks. Leaving a page with "&Próximo" runs that page's check or
 * the layout of the next page's grid. sbtn17 checks every grid again, sums the card into weighted
 * monthly hours and hands them to the hour-rubric engine with this window's hidden grids as
 * targets. It then stores the sums in Stconvr and Stconvrn.
 */
#include "overtime/totdir.h"

#include <utility>
#include <vector>

#include "calc/daily_totals.h"
#include "calc/hour_rubric.h"
#include "calc/timecard_month.h"
#include "core/calendar.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "overtime/fillers.h"
#include "overtime/overtime.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

namespace {

// Pages 0 to 8 are the wizard's; page 9 holds the computed grids.
constexpr int kPaginas = 10;
// Leaving this page calls seguir() instead of turning to a next page.
constexpr int kUltimaPagina = 8;

// Edit mask for hour cells: the card's hour columns and the night period's start and end.
const char* const kHora = "!99:99;1";

// The percentages of the window, rows 1 on of Sphe.
std::vector<std::string> percentuais(const core::Grid& Sphe, int k)
{
    // Column 0 of rows 1 to k, skipping the title row; with rows "Percentuais", "50", "100" and k
    // = 2 this gives {"50", "100"}.
    std::vector<std::string> p;
    for (int r = 1; r <= k; ++r) p.push_back(Sphe.cell(0, r));
    return p;
}

}  // namespace

TFTotDir::TFTotDir(App& app) : ClaimWindow(app, "FTotDir", "Horas Extras - Total Diário", 10, kPaginas)
{
    criarBotoes("Button19");
    Sphe.setCell(0, 0, "Percentuais");
    core::enchegrid("Data#Divisor Mensal", Sdm, 0, 2);
    core::enchegrid("Data#Hora do Inicio#Hora do Término#Percentual", Span, 0, 4);
    Shemd.setCell(0, 0, "Data");
    core::enchegrid("Data#Valor Pago", Shep, 0, 2);
    core::enchegrid("Data#Valor Pago (HE Noturna)", Shenp, 0, 2);
    core::enchegrid("Data#Valor Pago", Sdsrpago, 0, 2);
    core::enchegrid("Data#Valor Pago", Sdsrpagon, 0, 2);
    core::enchegrid("Data#Salário#Divisor#Salário Hora Normal#Total HE#Valor Horas Extras#Valor Pago#Diferença#"
                    "Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável IRRF",
                    Srechn, 0, 13);
    // Only the typed grids are editable; the computed grids on page 9 stay read-only.
    for (forms::StringGrid* g : {&Sphe, &Sdm, &Span, &Shemd, &Shep, &Shenp, &Sdsrpago, &Sdsrpagon, &SHreflxs,
                                 &SHreflxsn})
        g->editing = true;
    // An empty row keeps the window's own request for it.
    Sphe.setColumnKind(0, core::field(core::ValueKind::Percentage, "Percentual de horas extras"));
    declaraDivisor(Sdm);
    declaraPeriodoNoturno(Span, false);
    // A day's hours at each percentage, named by the column's title.
    Shemd.setColumnKindsFrom(2, calc::campoDoCartaoDiario());
    declaraPago(Shep, "Valor Pago");
    declaraPago(Shenp, "Valor Pago (HE Noturna)");
    declaraPago(Sdsrpago, "Reflexos nos DSRs pagos");
    declaraPago(Sdsrpagon, "Reflexos nos DSRs pagos");
    declaraFolhaDeReflexos(SHreflxs, Cgravar, [this] { sbtn17(); });
    declaraFolhaDeReflexos(SHreflxsn, Cgravarn, [this] { sbtn17(); });
    Button4.OnClick = [this] { Button4Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    // Both "?" buttons show the same help.
    Button2.OnClick = [this] { Button5Click(); };
    // "Repetir": the value of the keys' row (the whole row of the night
    // period, the keys' cell of the card) into the row after it.
    auto coluna1 = [](forms::StringGrid& g) { return [&g] { repeteLinha(g, 1, 1); }; };
    Button3.OnClick = coluna1(Sdm);
    Button11.OnClick = coluna1(Shep);
    Button12.OnClick = coluna1(Shenp);
    Button14.OnClick = coluna1(Sdsrpago);
    Button7.OnClick = coluna1(Sdsrpagon);
    // The night period repeats from column 1 to its last column, so the whole row is copied.
    Button8.OnClick = [this] { repeteLinha(Span, 1, Span.colCount() - 1); };
    Button9.OnClick = [this] { repeteCelula(Shemd); };
    using forms::RowAction;
    for (auto [b, g] : {std::pair{&Button3, &Sdm}, {&Button11, &Shep}, {&Button12, &Shenp}, {&Button14, &Sdsrpago},
                        {&Button7, &Sdsrpagon}, {&Button8, &Span}, {&Button9, &Shemd}})
        b->actsOnRows(*g, RowAction::Fills);
    Button4.actsOnRows(Sphe, RowAction::Adds);
    Button6.actsOnRows(Sphe, RowAction::Removes);
    // The callbacks are installed after the column kinds are declared.
    ligarGrades();
}

// ---- The wizard.

void TFTotDir::BProximoClick()
{
    setActiveControl(nullptr);
    proximaPagina(PageControl1.activePageIndex());
}

void TFTotDir::proximaPagina(int pagina)
{
    // Cases 0, 3, 4 and 5 turn the page before running the step; cases 1, 2 and 6 run the step
    // first.
    auto segue = [&] { PageControl1.setActivePageIndex(pagina + 1); };
    const TF_HEs& he = F_HEs(app());
    switch (pagina) {
    case 0:
        // Page 0 checks the percentages; sbtn1 then lays out the divisor grid of page 1.
        calc::checaPercentuais(Sphe);
        segue();
        sbtn1();
        return;
    case 1:
        sbtn3();
        segue();
        return;
    case 2:
        calc::checaPercentualNoturno(Span);
        sbtn5();
        segue();
        return;
    case 3:
        segue();
        sbtn9();
        return;
    case 4:
        segue();
        sbtn13();
        return;
    case 5:
        segue();
        sbtn15();
        // If neither option is checked when page 6 opens, "Não" is chosen.
        if (!Rsim.checked() && !Rnao.checked()) Rnao.setChecked(true);
        return;
    case 6:
        sbtn17();
        segue();
        return;
    case 7:
        // VCom2 uses only the sheet and its own "Zerar" box, so Srechn, 3 and the F_HEs boxes have
        // no effect here.
        VCom2(SHreflxs, Srechn, 3, he.Crap, he.Crap, he.Cr1s, he.Crf, Chnegativasovd);
        segue();
        return;
    case kUltimaPagina:
        VCom2(SHreflxsn, Srechnt, 3, he.Crap, he.Crap, he.Cr1s, he.Crf, Chnegativasovn);
        seguir();
        return;
    default:
        return;
    }
}

void TFTotDir::BAnteriorClick()
{
    setActiveControl(nullptr);
    // Going back re-enables "&Próximo" in case it was disabled.
    BProximo->setEnabled(true);
    const int pagina = PageControl1.activePageIndex();
    if (pagina > 0) {
        PageControl1.setActivePageIndex(pagina - 1);
        return;
    }
    // On page 0 the overtime window takes over again: it is reset to its first page and shown in
    // this window's state.
    TF_HEs& he = F_HEs(app());
    he.PageControl1.setActivePageIndex(0);
    close();
    he.show();
    he.setWindowState(windowState());
}

void TFTotDir::Button4Click()
{
    Sphe.setRowCount(Sphe.rowCount() + 1);
    // Selects the new row so it can be typed into at once.
    Sphe.setRow(Sphe.rowCount() - 1);
}

void TFTotDir::Button6Click()
{
    // Keeps the title row and at least one percentage.
    if (Sphe.rowCount() > 2) Sphe.setRowCount(Sphe.rowCount() - 1);
}

void TFTotDir::Button1Click() { F_PreenDir(app()).abrir(Shemd); }

// The help on "Gravar modificações" is the overtime window's.
void TFTotDir::Button5Click() { F_HEs(app()).Button7Click(); }

// ---- Layout steps.

void TFTotDir::sbtn1() { dispoeGradeHE(app(), Sdm, StempSDM, calc::gradeDivisor()); }

void TFTotDir::sbtn3()
{
    // The check runs over every row of Sdm, so every month needs a divisor before the night period
    // is laid out.
    calc::MesesDaFolha divisores;
    divisores.linhas = Sdm.rowCount();
    divisores.meses = &Sdm;
    calc::checaDivisores(Sdm, divisores);
    dispoeGradeHE(app(), Span, StempSpan, calc::gradePeriodoNoturno());
}

void TFTotDir::sbtn5()
{
    // The night period is repaired before the grids that depend on it are laid out.
    calc::reparaPeriodoNoturno(Span);
    dispoeGradeHE(app(), Shep, StempShep, calc::gradePaga("Valor Pago", false));
    dispoeGradeHE(app(), Shenp, StempShenp, calc::gradePaga("Valor Pago (HE Noturna)", false));
    dispoeGradeHE(app(), Sdsrpago, Stempdsrpago, calc::gradePaga("Valor Pago", true));
    dispoeGradeHE(app(), Sdsrpagon, Stempdsrpagon, calc::gradePaga("Valor Pago", true));

    // The card: snapshotted before it is retitled, so that hours typed under
    // a title come back under it when percentages are added or removed.
    TFtd& ftd = Ftd(app());
    // The snapshot has to be taken before MdataGrid retitles the card; otherwise typed hours would
    // be lost when the percentages change.
    const bool guarda = ftd.guarda(Shemd);
    // The hours only: the weekday column is the calendar's (see the weekly
    // card).
    ftd.MdataGrid(Shemd, StempShemd, {.de = 2});
    const TFormEV& ev = FormEV(app());
    // Every percentage row is used here, while somas derives its count from the card's columns.
    const std::vector<std::string> titulos =
        calc::titulosDoCartaoDiario(percentuais(Sphe, Sphe.rowCount() - 1));
    calc::dispoeCartaoDiario(Shemd, titulos, ev.inicioDoPeriodo(), ev.demissao(), Form8(app()).ajustes(),
                             guarda ? &ftd.digitados(Shemd) : nullptr);
    // Tells Ftd that the card has been laid out again.
    ftd.disposta(Shemd);
}

void TFTotDir::sbtn9() { calc::normalizaCartaoDiario(Shemd); }

void TFTotDir::sbtn13() { calc::normalizaDinheiro(Shep, 1); }

void TFTotDir::sbtn15() { calc::normalizaDinheiro(Shenp, 1); }

// ---- The computation.

std::string TFTotDir::AdicionaHora(const std::string& Timesoma, const std::string& TimeAdd)
{
    return core::AdicionaHora(Timesoma, TimeAdd);
}

void TFTotDir::calcx()
{
    core::Grid dia, noite;
    somas(dia, noite);
    Stconvr.takeCells(std::move(dia));
    Stconvrn.takeCells(std::move(noite));
}

void TFTotDir::somas(core::Grid& dia, core::Grid& noite) const
{
    const bool Ccaa = marcado(app(), "F_HEs", "Ccaa");
    const bool Hered = marcado(app(), "F_HEs", "Hered");
    // The columns after the date and weekday split into a day half and a night half. With 2
    // percentages the card has 6 columns, so k = 2: day in columns 2–3, night in columns 4–5.
    const int k = (Shemd.colCount() - 2) / 2;
    std::vector<std::string> diurnos, noturnos;
    for (const std::string& x : percentuais(Sphe, k)) {
        diurnos.push_back(x + "% Diurno");
        noturnos.push_back(x + "% Noturno");
    }
    // Gives the per-month grouping for summing the daily card.
    const core::Grid& meses = Ftemp(app()).SSalInd;
    // Day hours are weighted with factor 1 under the title "Total das HE".
    dia = calc::horasPonderadas(calc::somasDoCartaoDiario(Shemd, 2, diurnos, meses), {Ccaa, "Total das HE", 1});
    noite = calc::horasPonderadas(
        calc::somasDoCartaoDiario(Shemd, 2 + k, noturnos, meses),
        {Ccaa, Hered ? "Horas Centesimais Noturnas (Horas Reduzidas)" : "Horas Centesimais Noturnas",
         Hered ? calc::kHoraNoturnaReduzida : 1});
    // The night premium from Span is applied only to the night sums.
    calc::AdicionalHEN(noite, Span);
}

void TFTotDir::sbtn17()
{
    // Everything is read and checked before anything is written: every
    // grid the computation reads, whichever page the user typed it on.
    for (const forms::StringGrid* g :
         {&Sphe, &Sdm, &Span, &Shemd, &Shep, &Sdsrpago, &Shenp, &Sdsrpagon, &SHreflxs, &SHreflxsn})
        forms::checkGrid(*g);
    calc::checaPercentuais(Sphe);
    calc::checaPercentualNoturno(Span);
    core::Grid horas, horasNoite;
    somas(horas, horasNoite);

    calc::CalculoHR c;
    // Besides the divisors and the night period, the engine gets the target grids for insalubrity,
    // hazard and commission, plus their weekly-rest grids.
    preparaCalculoHE(app(), c, Sdm, Span,
                     {{&Srechninsal, &Srechnperic, &Srechncom}, {&SHEnsalDSRInsal, &SHEnsalDSRPeric, &SHEnsalDSRCom}});
    // With "Sim", the reflections subtract the amount already paid.
    c.diferencas = Rsim.checked();
    refleteDsrDasHorasExtras(app(), c);
    // Both reflection sheets drop the blank notice row.
    c.dia = {&horas, &Shep, &Sdsrpago, Chnegativas.checked(), Chnegativasdsr.checked(), Chnegativasovd.checked(),
             Cgravar.checked(), false, "Salário Hora Normal",
             &Srechn, &Srechn2, &Srechn3, &SHEnsalDSR, &SHreflxs, &Spag};
    c.noite = {&horasNoite, &Shenp, &Sdsrpagon, Chnegativasn.checked(), Chnegativasdsrn.checked(),
               Chnegativasovn.checked(), Cgravarn.checked(), false, "Salário Hora Normal",
               &Srechnt, &Srechnt2, &Srechnt3, &SHEnsalDSRn, &SHreflxsn, &Spagn};
    calculaHR(app(), c);
    // The sums are moved out only after calculaHR, since c.dia and c.noite point to horas and
    // horasNoite.
    Stconvr.takeCells(std::move(horas));
    Stconvrn.takeCells(std::move(horasNoite));
}

void TFTotDir::val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx, core::Grid& strecebe,
                   int cowcontx, int /*colvl*/, const std::string& nome, bool Chnegativas) const
{
    // The engine setup is built with no target grids, only to get c.meses for calc::val.
    calc::CalculoHR c;
    preparaCalculoHE(app(), c, sdmx, Span, {});
    calc::val(stenvia, sdmx, shempx, strecebe, cowcontx, nome, Chnegativas, c.meses, &Span);
}

void TFTotDir::criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia) const
{
    calc::criadif(strecebe, strecebe2, stenvia);
}

// Any grid other than the night sheet maps to the day store Spag.
core::Grid& TFTotDir::guardados(const core::Grid& gridrecebe) { return &gridrecebe == &SHreflxsn ? Spagn : Spag; }

void TFTotDir::VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                    const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                    const forms::CheckBox& Chnegativas)
{
    // The reflection options come from the checkboxes passed in, and the paid values are kept in
    // the sheet's own store.
    refleteHE(app(), gridrecebe, gridenvia, nmx, reflexoHE(app(), ckap, ck13, ckfer, Chnegativas),
              guardados(gridrecebe));
}

void TFTotDir::VCom2(core::Grid& gridrecebe, const core::Grid&, int, const forms::CheckBox&, const forms::CheckBox&,
                     const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox& Chnegativas)
{
    // The correction comes from correcaoHE; every argument except the sheet and the "Zerar" box is
    // ignored.
    calc::VCom2(gridrecebe, Chnegativas.checked(), correcaoHE(app()), guardados(gridrecebe));
}

// ---- Grid editing.

void TFTotDir::ligarGrades()
{
    Shemd.OnGetEditMask = [](int col, int, std::string& m) {
        // The date and weekday columns get no mask.
        if (col >= 2) m = kHora;
    };
    for (forms::StringGrid* g : {&Shep, &Shenp, &Sdsrpago, &Sdsrpagon}) {
        // Opening or typing in a row records it, so that selecting another row can format it.
        g->OnGetEditMask = [this](int, int row, std::string&) { linhaEditada_ = row; };
        g->OnSetEditText = [this](int, int row, const std::string&) { linhaEditada_ = row; };
        g->OnSelectCell = [this, g](int, int row, bool&) { selecionaPago(*g, row); };
    }
    Span.OnGetEditMask = [this](int col, int row, std::string& m) {
        const std::string& titulo = Span.cell(col, 0);
        if (titulo == "Hora do Inicio" || titulo == "Hora do Término") m = kHora;
        // Only the end of the night period is taken as midnight until typed;
        // an emptied percentage stays empty, and leaving the page asks for it.
        if (row >= 1 && col != 2 && !core::cck(Span.cell(2, row))) Span.setCell(2, row, "00:00");
    };
}

void TFTotDir::selecionaPago(forms::StringGrid& g, int row)
{
    const int r = linhaEditada_;
    // Nothing happens while staying on the recorded row, or when the recorded row is the title row
    // (0 at first) or lies outside the grid.
    if (row == r || r < 1 || r >= g.rowCount()) return;
    // Text that is no amount stays as typed for the page's check.
    const std::string& t = g.cell(1, r);
    // Only text that passes core::cck is rewritten as money.
    if (core::cck(t)) g.setCell(1, r, core::dinheiroDigitado(t));
}

// Looks up the registered window by its registry name.
TFTotDir& FTotDir(const App& app) { return app.get<TFTotDir>("FTotDir"); }

}  // namespace calvora
