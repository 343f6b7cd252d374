/*
 * The transport-voucher window connects two editable grids to the calculation routines. Page 0
 * holds the monthly rides, the fare and the deduction, and page 1 holds the amounts paid. sbtn7
 * lays out ST1 on the salary months and then, through sbtn2, lays out the paid grid on ST1's
 * months. Each layout is wrapped by a snapshot of what was typed and a restore of it. Leaving the
 * window from page 1 runs contadias, which writes the day count and the monthly sheet into hidden
 * grids through a staging object that is committed at the end.
 */
#include "premiums/transportvoucher.h"

#include "calc/month_entry.h"
#include "calc/transport_voucher.h"
#include "core/gridops.h"
#include "premiums/monthlyclaims.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"

namespace calvora {

namespace {

// The entry grid, the paid values, and the page that is never shown.
constexpr int kPaginas = 3;

}  // namespace

TForm_ValeT::TForm_ValeT(App& app) : ClaimWindow(app, "Form_ValeT", "Vale Transporte", 9, kPaginas)
{
    criarBotoes();
    Czerado.setVisible(false);
    // Titled from the start: an empty window shows what goes where.
    core::enchegrid(calc::kEntradaDoVale, ST1, 0, 11);
    core::enchegrid(calc::kEntradaDePagos, Svtpago, 0, 2);
    ST1.editing = true;
    Svtpago.editing = true;
    // Column 0 gets no kind. Each following column of ST1 takes the field kind calc gives for that
    // column, so typed values are checked per field.
    for (int c = 1; c < ST1.colCount(); ++c) ST1.setColumnKind(c, calc::campoDaEntradaDoVale(c));
    Svtpago.setColumnKind(1, calc::campoDoPagoDoVale());
    ST1.OnExit = [this] { ST1Exit(); };
    Svtpago.OnExit = [this] { SvtpagoExit(); };
    // The arguments follow each grid's width. ST1 has 11 columns and passes 1 and 10; Svtpago has
    // 2 columns and passes 1 and 1.
    Button4.OnClick = [this] { repeteLinha(ST1, 1, 10); };
    Button5.OnClick = [this] { repeteLinha(Svtpago, 1, 1); };
    Button4.actsOnRows(ST1, forms::RowAction::Fills);
    Button5.actsOnRows(Svtpago, forms::RowAction::Fills);
}

void TForm_ValeT::sbtn7()
{
    // The snapshot is taken before entradaDoVale rebuilds ST1 on the months of Ftemp's SSalInd,
    // and the restore follows it. This way values already typed come back under the same month
    // after the relayout.
    MdataGrid(ST1, Stemp);
    calc::entradaDoVale(ST1, Ftemp(app()).SSalInd);
    MdataGridpos(ST1, Stemp);
    // sbtn2 runs last because pagosDoVale lays out the paid grid on ST1's months as they now
    // stand.
    sbtn2();
}

void TForm_ValeT::sbtn2()
{
    MdataGrid(Svtpago, Stemp2);
    calc::pagosDoVale(Svtpago, ST1);
    MdataGridpos(Svtpago, Stemp2);
}

void TForm_ValeT::MdataGrid(forms::StringGrid& vb, core::Grid& stempx) { guardaDigitados(app(), vb, stempx); }

void TForm_ValeT::MdataGridpos(forms::StringGrid& vb, const core::Grid&)
{
    restauraDigitados(app(), vb, {}, false);
}

void TForm_ValeT::sbtn1() { contadias(); }

void TForm_ValeT::contadias()
{
    const TFormEV& ev = FormEV(app());
    calc::PeriodoDoVale periodo;
    periodo.inicio = ev.inicioDoPeriodo();
    periodo.fim = ev.demissao();
    const core::HolidaySettings feriados = Form8(app()).ajustes();
    // periodo holds the address of this local, so periodo is usable only within this call.
    periodo.feriados = &feriados;
    // planilhaDoVale writes into staged copies of Sprin and Scont, and both grids change together
    // at commit. If the call throws, commit is never reached.
    core::GridStaging s;
    calc::planilhaDoVale(s.stage(Sprin), s.stage(Scont), ST1, Svtpago, Ftemp(app()).SSalInd, periodo);
    s.commit();
}

void TForm_ValeT::BProximoClick()
{
    // Clearing the focus lets a grid still being edited run its OnExit rules before any value is
    // read.
    setActiveControl(nullptr);
    Czerado.setChecked(false);
    // On page 0 the button only lays out the paid grid and moves to page 1. From page 1 it
    // computes the sheet and the wizard goes on.
    if (PageControl1.activePageIndex() == 0) {
        sbtn2();
        PageControl1.setActivePageIndex(1);
        return;
    }
    sbtn1();
    seguir();
}

// Leaving either grid applies that grid's entry rules to what was typed.
void TForm_ValeT::ST1Exit() { calc::regrasDaEntrada(ST1); }

void TForm_ValeT::SvtpagoExit() { calc::regrasDosPagos(Svtpago); }

TForm_ValeT& Form_ValeT(const App& app) { return app.get<TForm_ValeT>("Form_ValeT"); }

}  // namespace calvora
