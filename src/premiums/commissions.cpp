// The commissions window.
#include "calc/month_entry.h"
#include "calc/premium_sheets.h"
#include "core/gridops.h"
#include "premiums/monthlyclaims.h"
#include "premiums/premiumwindows.h"
#include "shell/ftd.h"
#include "premiums/severance.h"
#include "shell/app.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"

namespace calvora {

namespace {

// Pages run from 0 to kUltimaPagina; on the last one, BProximoClick finishes the window instead of
// turning the page.
constexpr int kPaginas = 6;
constexpr int kUltimaPagina = 5;
// The titles of the entry grid in each mode.
constexpr const char* kPorcentagem = "Data#Porcentagem#Valor Pago";
constexpr const char* kDigitadas = "Data#Valor das Comissões#Valor Pago";

}  // namespace

TForm_comissoes::TForm_comissoes(App& app) : TJanelaComPagos(app, "Form_comissoes", "Comissões", 3, kPaginas)
{
    criarBotoes();
    for (forms::CheckBox* oculta : {&CheckBox3, &CheckBox5, &CheckBox6}) oculta->setVisible(false);
    // Titled from the start: an empty window shows what goes where.
    core::enchegrid(kPorcentagem, ST1, 0, 3);
    core::enchegrid(calc::kEntradaDeReflexos, SrfxHE, 0, 4);
    for (forms::StringGrid* g : {&SdsrPago, &SreflxHEPagas, &SReflxDSRsHE}) core::enchegrid(calc::kEntradaDePagos, *g, 0, 2);
    ST1.editing = true;
    SrfxHE.editing = true;
    ST1.setColumnKind(2, core::field(core::ValueKind::Money));
    tiposDosReflexos(SrfxHE, &Cgravar, [this] { calculaReflexos(); });
    // Column 1 holds a percentage or an amount, as the mode says.
    Ropcomissao.OnClick = [this] { tipoDaComissao(); };
    RDigvalor.OnClick = [this] { tipoDaComissao(); };
    // Run once here so that the kind of column 1 matches the radio button already checked when the
    // window opens.
    tipoDaComissao();
    ligarPagos({Pagos{&SdsrPago, &Button3}, Pagos{&SreflxHEPagas, &Button5}, Pagos{&SReflxDSRsHE, &Button9}},
               {&CMedia, &Catmedia, &CMediaap, &Catmediaap});
    ST1.OnExit = [this] { ST1Exit(); };
    Button4.OnClick = [this] { repeteLinha(ST1, 1, 1); };
    Button6.OnClick = [this] { repeteLinha(ST1, 2, 2); };
    Button4.actsOnRows(ST1, forms::RowAction::Fills);
    Button6.actsOnRows(ST1, forms::RowAction::Fills);
}

void TForm_comissoes::tipoDaComissao()
{
    ST1.setColumnKind(1, core::field(Ropcomissao.checked() ? core::ValueKind::Percentage : core::ValueKind::Money));
}

void TForm_comissoes::sbtn7()
{
    // Typed values are saved into the Ftemp snapshots, the grids are laid out again on the months
    // of SSalInd, and then the values are put back.
    TFtemp& t = Ftemp(app());
    // The snapshot holds column 1 under the title of the mode it was typed in.
    MdataGrid(ST1, t.Stemp);
    MdataGrid(SdsrPago, t.Stemp1);
    MdataGrid(SreflxHEPagas, t.Stemp2);
    MdataGrid(SReflxDSRsHE, t.Stemp3);
    {
        // The scope closes the batch on ST1 before the values are restored.
        core::Grid::Batch lote(ST1);
        ST1.setColCount(3);
        // Column 1 is titled after the current mode: a percentage when Ropcomissao is checked,
        // typed amounts otherwise.
        core::enchegrid(Ropcomissao.checked() ? kPorcentagem : kDigitadas, ST1, 0, 3);
        calc::dispoeMeses(ST1, t.SSalInd);
    }
    for (forms::StringGrid* g : {&SdsrPago, &SreflxHEPagas, &SReflxDSRsHE}) dispoePagos(*g, t.SSalInd);
    MdataGridpos(ST1, t.Stemp);
    MdataGridpos(SdsrPago, t.Stemp1);
    MdataGridpos(SreflxHEPagas, t.Stemp2);
    MdataGridpos(SReflxDSRsHE, t.Stemp3);
}

void TForm_comissoes::MdataGrid(forms::StringGrid& vb, core::Grid& stempx) { guardaDigitados(app(), vb, stempx); }

// The snapshot grid is not read: the values come back from Ftd's record of what was typed.
void TForm_comissoes::MdataGridpos(forms::StringGrid& vb, const core::Grid&)
{
    restauraDigitados(app(), vb);
}

void TForm_comissoes::sbtn1()
{
    const App& a = app();
    const calc::CasoMensal caso = casoMensal(a);
    TFtemp& t = Ftemp(a);
    // Sprin and ST1 are staged and committed together; commit runs only when planilhaDeComissoes
    // returns without throwing.
    core::GridStaging s;
    calc::planilhaDeComissoes(s.stage(t.Sprin), s.stage(ST1), t.SSalInd, caso, Ropcomissao.checked(),
                              Czerar.checked());
    s.commit();
}

void TForm_comissoes::calculaReflexos()
{
    TFtemp& t = Ftemp(app());
    // sbtn1 refreshes Sprin first, because VComIns reads it.
    sbtn1();
    Form_VResc(app()).VComIns(t.STcom, t.Sprin, ST1, CheckBox4.checked(), CheckBox4.checked(), CheckBox1.checked(),
                              Chferias.checked());
    // Frozen, the paid reflections stay as the user left them.
    if (!Cgravar.checked()) calc::entradaDosReflexos(SrfxHE, t.STcom, &Ftd(app()).digitados(SrfxHE));
}

void TForm_comissoes::BProximoClick()
{
    // Focus leaves the current control first, so ST1's OnExit formatting runs before the page's
    // step.
    setActiveControl(nullptr);
    const int pagina = PageControl1.activePageIndex();
    TFtemp& t = Ftemp(app());
    switch (pagina) {
    // Page 0 lays out the months, 1 computes the reflections, 2 the paid reflections, 3 formats
    // the DSR paid, and 4 only advances.
    case 0: sbtn7(); break;
    case 1: calculaReflexos(); break;
    case 2:
        calc::reflexosPagos(t.STvresc, SrfxHE, Czeraroutras.checked(), casoDeReflexo(app()),
                            calc::precoDaRescisao(calc::Reflexo::VComIns, {.media = CMedia.checked()}));
        break;
    case 3: formataPagos(SdsrPago); break;
    case 4: break;
    default:
        // On the last page all four grids are formatted before seguir, and the return keeps the
        // page where it is.
        for (forms::StringGrid* g : {&SreflxHEPagas, &SdsrPago, &SReflxDSRsHE, &ST1}) formataPagos(*g);
        seguir();
        return;
    }
    if (pagina < kUltimaPagina) PageControl1.setActivePageIndex(pagina + 1);
}

void TForm_comissoes::ST1Exit() { formataPagos(ST1); }

}  // namespace calvora
