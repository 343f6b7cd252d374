// The interval claim windows: their month grids handed to the layout and
// editing steps they share with the night premium (intervals/month_grids.h),
// the normalisation of what is typed and the "Repetir" buttons.
#include <string>

#include "calc/hour_rubric.h"
#include "calc/timecard_fillers.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "intervals/interval_calc.h"
#include "intervals/intervalwindows.h"
#include "intervals/month_grids.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/ftd.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

namespace {

bool vazio(const std::string& t) { return core::trim(t).empty(); }

}  // namespace

// ---- The unit-level state.

int& TJanelaDeIntervalo::estado(const char* qual) const { return estadoDaJanela(app(), membro.nome, qual); }

int TJanelaDeIntervalo::linhaEdicao() const { return estado("linhaEdicao"); }
int TJanelaDeIntervalo::colunaEdicao() const { return estado("colunaEdicao"); }

// ---- Layouts.

void TJanelaDeIntervalo::sbtn7()
{
    // The card mode lays out the card's month grids instead; the wizard
    // never leaves that mode on here.
    if (Rdvucp.checked()) {
        F_CartM(app()).encheSDM();
        return;
    }
    calc::percentuaisPadrao(Sphe, membro.percentuais);
}

void TJanelaDeIntervalo::sbtn1() { dispoeDivisor(app(), Sdm, StempDM); }

bool TJanelaDeIntervalo::sbtn3() { return dispoePeriodo(app(), Sdm, Span, StempPAN); }

void TJanelaDeIntervalo::sbtn5()
{
    // The night period grid is not computed here: an empty "Percentual" takes 1.
    ReflexosPagos& r = reflexosPagos;
    dispoeMeses(app(), {Sphe,
                        Span,
                        "1",
                        {{Shemd, StempHD}, {Shemn, StempHN}},
                        {{Shep, StempHDp}, {Shenp, StempHNp}, {Sdsrpago, Stempdsrpago}},
                        {{r.SreflxHEPagasc, Stemp2c}, {r.SReflxDSRsHEc, Stemp3c}, {r.SreflxHEPagas, Stemp2},
                         {r.SReflxDSRsHE, Stemp3}, {r.SreflxHEPagasp, Stemp2p}, {r.SReflxDSRsHEp, Stemp3p}}});
}

void TJanelaDeIntervalo::sbtn9()
{
    // Every hours column: a cell typed and left without another selection
    // is made regular too.
    core::Grid::Batch lote(Shemd);
    for (int r = 1; r < Shemd.rowCount(); ++r)
        for (int c = 1; c < Shemd.colCount(); ++c) {
            const std::string& t = Shemd.cell(c, r);
            Shemd.setCell(c, r, vazio(t) ? "000:00" : core::horasNormalizadas(t));
        }
}

void TJanelaDeIntervalo::sbtn13() { calc::normalizaDinheiro(Shep, 1); }

void TJanelaDeIntervalo::sbtn15() { calc::normalizaDinheiro(Shenp, 1); }

// ---- Buttons.

void TJanelaDeIntervalo::Button1Click()
{
    Sphe.setRowCount(Sphe.rowCount() + 1);
    Sphe.setRow(Sphe.rowCount() - 1);
}

void TJanelaDeIntervalo::Button2Click()
{
    // The default percentages stay; "Nova linha" rows can be taken back.
    if (Sphe.rowCount() > static_cast<int>(membro.percentuais.size()) + 1) Sphe.setRowCount(Sphe.rowCount() - 1);
}

forms::StringGrid* TJanelaDeIntervalo::gradeDaPagina()
{
    switch (PageControl1.activePageIndex()) {
    case 2: return &Sdm;
    case 3: return &Span;
    case 4: return &Shemd;
    case 5: return &Shemn;
    case 6: return &Shep;
    case 7: return &Sdsrpago;
    case 25: return &Shenp;
    default: return nullptr;
    }
}

void TJanelaDeIntervalo::Button3Click()
{
    if (forms::StringGrid* g = gradeDaPagina()) repeteLinha(*g, 1, g->colCount() - 1);
}

// ---- Grid events.

void TJanelaDeIntervalo::ligarEdicao(forms::StringGrid& g, bool comColuna)
{
    calvora::ligarEdicao(app(), membro.nome, g, comColuna);
}

void TJanelaDeIntervalo::ligarPago(forms::StringGrid& g) { calvora::ligarPago(app(), membro.nome, g); }

void TJanelaDeIntervalo::ligarReflexo(forms::StringGrid& g, forms::Button& repetir, const std::string& nome)
{
    calvora::ligarReflexo(g, repetir, nome);
}

void TJanelaDeIntervalo::ligarGrades()
{
    for (forms::StringGrid* g : {&Sphe, &Sdm, &Span, &Shemd, &Shemn, &Shep, &Shenp, &Sdsrpago, &SHreflxs, &SHreflxsn})
        g->editing = true;

    // What each typed column holds: the percentages, the divisors, the
    // hours of each percentage, the amounts paid.
    Sphe.setColumnKind(0, core::field(core::ValueKind::Percentage, "Percentual"));
    tipoDivisor(Sdm);
    for (forms::StringGrid* g : {&Shemd, &Shemn}) ligarHoras(app(), membro.nome, *g, "Horas a {}%");
    ligarPeriodo(Span);
    for (forms::StringGrid* g : {&Shep, &Shenp, &Sdsrpago}) ligarPago(*g);
    declaraFolhaDeReflexos(SHreflxs, Cgravar, [this] { sbtn17(); });
    declaraFolhaDeReflexos(SHreflxsn, Cgravarn, [this] { sbtn17(); });

    for (const ReflexosPagos::Aba& a : reflexosPagos.grades())
        ligarReflexo(*a.grade, *a.repetir, core::trim(a.rotulo->caption()));
    if (membro.edicaoInsalubridade) ligarEdicao(reflexosPagos.SreflxHEPagas, false);
    if (membro.comissaoAcima) {
        forms::StringGrid& comissoes = reflexosPagos.SreflxHEPagasc;
        comissoes.OnSelectCell = [&comissoes](int, int row, bool&) {
            if (row > 1 && !vazio(comissoes.cell(1, row - 1)))
                comissoes.setCell(1, row - 1, core::dinheiroDigitado(comissoes.cell(1, row - 1)));
        };
    }

    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button1.actsOnRows(Sphe, forms::RowAction::Adds);
    Button2.actsOnRows(Sphe, forms::RowAction::Removes);
    for (forms::Button* b : {&Button3, &Button4, &Button9, &Button10, &Button11, &Button5, &Button12}) {
        b->OnClick = [this] { Button3Click(); };
        b->actsOnRows([this] { return gradeDaPagina(); }, forms::RowAction::Fills);
    }
}

}  // namespace calvora
