// "Adicional Noturno": the wizard, the layout of its month grids, their
// editing and the computation configured for the night premium.
#include "intervals/nightpremium.h"

#include <string>

#include "calc/hour_rubric.h"
#include "calc/night_premium.h"
#include "core/errors.h"
#include "core/text.h"
#include "forms/typedcheck.h"
#include "intervals/interval_calc.h"
#include "intervals/interval_premiums.h"
#include "intervals/month_grids.h"
#include "intervals/nightpremium_card.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/repeatrows.h"
#include "shell/salaryoptions.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

namespace {

const std::string kJanela = "FADnoturno";

void titulos(core::Grid& g, std::initializer_list<const char*> textos)
{
    int c = 0;
    for (const char* t : textos) g.setCell(c++, 0, t);
}

}  // namespace

forms::TabSheet* TFADnoturno::pagina(int i)
{
    return dynamic_cast<forms::TabSheet*>(findComponent("TabSheet" + std::to_string(i + 1)));
}

// Pages 0 to 21; the wizard walks 0, 2, 3, 4, 5, 6, 7 and 8.
TFADnoturno::TFADnoturno(App& app) : ClaimWindow(app, kJanela, "Adicional Noturno", 25, 22)
{
    sizeable = false;
    stayOnTop = true;
    criarBotoes();
    Rdvucp.setVisible(false);
    Sphe.setCell(0, 0, "Percentuais");

    for (forms::StringGrid* g : {&Sdm, &Span, &Shemn, &Shenp, &Sdsrpago, &SHreflxsn}) g->editing = true;
    // What each typed column holds: the divisors, the night period and its
    // premium, the night hours, the amounts paid.
    tipoDivisor(Sdm);
    ligarHoras(app, kJanela, Shemn, "Horas Noturnas");
    ligarPago(app, kJanela, Shenp);
    ligarPago(app, kJanela, Sdsrpago);
    ligarPeriodo(Span);
    declaraFolhaDeReflexos(SHreflxsn, Cgravarn, [this] { calculaFolhas(); });
    // An empty "Hora do Término" beside the cell opened reads "00:00"; the
    // "Percentual" is left as it is, so that it is never taken for 0 %.
    Span.OnGetEditText = [this](int col, int row, std::string&) {
        if (col != 2 && row > 0 && row < Span.rowCount() && Span.cell(2, row).empty()) Span.setCell(2, row, "00:00");
    };
    for (const ReflexosPagos::Aba& a : reflexosPagos.grades())
        ligarReflexo(*a.grade, *a.repetir, core::trim(a.rotulo->caption()));

    for (forms::Button* b : {&Button3, &Button1, &Button2, &Button5}) {
        b->OnClick = [this] { Button3Click(); };
        b->actsOnRows([this] { return gradeDaPagina(); }, forms::RowAction::Fills);
    }
    Button7.OnClick = [this] { Button7Click(); };
    Button7.actsOnRows(Sdsrpago, forms::RowAction::Fills);
    Button9.OnClick = [this] { Button9Click(); };
    Button8.OnClick = [this] { Button8Click(); };
    Bcartao.OnClick = [this] { BcartaoClick(); };
}

// ---- The wizard.

void TFADnoturno::BProximoClick()
{
    setActiveControl(nullptr);
    // Only typing month by month is offered, whatever a file holds.
    Rdvm.setChecked(true);
    TFormEV& ev = FormEV(app());
    switch (PageControl1.activePageIndex()) {
    case 0:
        if (ev.Rsalvadurante.checked()) {
            BProximo->setEnabled(false);
            ev.salp(opcaoDeSalario(app(), "Fopsalan"));
            BProximo->setEnabled(true);
        }
        PageControl1.setActivePageIndex(1);
        trocarvirgula(Shemn);
        sbtn5();
        sbtn7();
        sbtn1();
        break;
    case 2:
        if (!sbtn3()) return;
        PageControl1.setActivePageIndex(3);
        break;
    case 3:
        // A month without a premium percentage stops here, naming it.
        try {
            calc::checaPercentualNoturno(Span);
        } catch (const core::ComputeError& e) {
            plat::ShowMessage(e.what());
            return;
        }
        sbtn5();
        PageControl1.setActivePageIndex(4);
        break;
    case 4:
        // The hours are read at their colon ("20:" is twenty hours).
        for (int r = 1; r < Shemn.rowCount(); ++r) {
            const std::string h = core::horasNormalizadas(Shemn.cell(1, r));
            Shemn.setCell(1, r, h.empty() ? "000:00" : h);
        }
        PageControl1.setActivePageIndex(5);
        break;
    case 5:
        reflexosPagos.PageControl2.setActivePageIndex(0);
        PageControl1.setActivePageIndex(6);
        break;
    case 6:
    case 8:
        calculaFolhas();
        if (PageControl1.activePageIndex() == 6) {
            PageControl1.setActivePageIndex(7);
        } else {
            seguir();
        }
        break;
    case 7:
        PageControl1.setActivePageIndex(8);
        break;
    default:
        break;
    }
}

void TFADnoturno::BAnteriorClick()
{
    setActiveControl(nullptr);
    if (!BProximo->enabled()) BProximo->setEnabled(true);
    const int page = PageControl1.activePageIndex();
    if (page == 7) {
        forms::checkTyped(*pagina(7));
        VCom2(SHreflxsn, 4);
    }
    if (page > 2) {
        PageControl1.setActivePageIndex(page - 1);
    } else if (page == 2) {
        PageControl1.setActivePageIndex(0);
    } else if (page == 0) {
        close();
        FormEV(app()).vem(indice + 2, *this);
    }
}

void TFADnoturno::FormShow()
{
    opcaoDeSalario(app(), "Fopsalan").renovar();
    Sphe.setCell(0, 0, "Percentuais");
    titulos(Sdm, {"Data", "Divisor Mensal"});
    titulos(Span, {"Data", "Hora do Inicio", "Hora do Término", "Percentual"});
    Shemn.setCell(0, 0, "Data");
    titulos(Shenp, {"Data", "Valor Pago (HE Noturna)"});
    titulos(Sdsrpago, {"Data", "Valor Pago"});
}

void TFADnoturno::Button9Click() { opcaoDeSalario(app(), "Fopsalan").mostrar(); }

void TFADnoturno::Button8Click() { plat::ShowMessage(kAjudaDaPlanilha); }

void TFADnoturno::BcartaoClick()
{
    // With the reduction factor applied to the hours typed, the card's clock
    // hours go as they are, else reduced where the card reduces them.
    transfereHorasNoturnas(app(), Shemn, !Rsim.checked());
}

// ---- Layout steps.

void TFADnoturno::trocarvirgula(core::Grid& strecebe)
{
    core::Grid::Batch lote(strecebe);
    for (int r = 1; r < strecebe.rowCount(); ++r)
        strecebe.setCell(1, r, calc::horasNoturnasDigitadas(strecebe.cell(1, r)));
}

void TFADnoturno::sbtn7()
{
    Sphe.setRowCount(2);
    Sphe.setCell(0, 1, "Horas Noturnas");
    PageControl1.setActivePageIndex(2);
}

void TFADnoturno::sbtn1() { dispoeDivisor(app(), Sdm, StempDM); }

bool TFADnoturno::sbtn3() { return dispoePeriodo(app(), Sdm, Span, StempPAN); }

void TFADnoturno::sbtn5()
{
    ReflexosPagos& r = reflexosPagos;
    dispoeMeses(app(), {Sphe,
                        Span,
                        "20",
                        {{Shemn, StempHN}},
                        {{Shenp, StempHNp}, {Sdsrpago, Stempdsrpago}},
                        {{r.SreflxHEPagas, Stemp2}, {r.SReflxDSRsHE, Stemp3}, {r.SreflxHEPagasp, Stemp2p},
                         {r.SReflxDSRsHEp, Stemp3p}, {r.SreflxHEPagasc, Stemp2c}, {r.SReflxDSRsHEc, Stemp3c}}});
}

forms::StringGrid* TFADnoturno::gradeDaPagina()
{
    switch (PageControl1.activePageIndex()) {
    case 2: return &Sdm;
    case 3: return &Span;
    case 4: return &Shemn;
    case 5: return &Shenp;
    default: return nullptr;
    }
}

void TFADnoturno::Button3Click()
{
    if (forms::StringGrid* g = gradeDaPagina()) repeteLinha(*g, 1, g->colCount() - 1);
}

void TFADnoturno::Button7Click() { repeteLinha(Sdsrpago, 1, Sdsrpago.colCount() - 1); }

// ---- The computation.

void TFADnoturno::checaEntradas() const
{
    const ReflexosPagos& r = reflexosPagos;
    checaGrades({&Sdm, &Span, &Shemn, &Shenp, &Sdsrpago, &r.SreflxHEPagas, &r.SReflxDSRsHE, &r.SreflxHEPagasp,
                 &r.SReflxDSRsHEp, &r.SReflxDSRsHEc, &r.SreflxHEPagasc, &SHreflxsn});
    const core::Grid& salarios = opcaoDeSalario(app(), "Fopsalan").ST1;
    checaValoresDoMes(salarios, 1, salarios.rowCount(), "Salário");
}

void TFADnoturno::calculaFolhas()
{
    // The paid values typed on the reflection sheet are kept aside before
    // it is rebuilt, so that a 0,00 typed there stays; nothing is read
    // before every typed value is accepted.
    checaEntradas();
    VCom2(SHreflxsn, 4);
    sbtn17();
    VCom2(SHreflxsn, 4);
}

void TFADnoturno::sbtn17()
{
    // Everything is read and checked before anything is written.
    checaEntradas();
    calc::checaPercentualNoturno(Span);
    core::Grid horas = calc::horasConvertidas(Shemn, Rsim.checked());

    calc::CalculoHR c;
    preparaCalculoHE(app(), c, Sdm, Span, {});
    c.meses.salarios = &opcaoDeSalario(app(), "Fopsalan").ST1;
    c.meses.excluirFerias = Cmesferias.checked();
    c.diferencas = Radsim.checked();
    c.reflexo = {Crap.checked(), Cr1s.checked(), Crf.checked(), Cterco.checked()};
    c.noite = {nullptr, &Shenp, &Sdsrpago, Chnegativas.checked(), Chnegativasdsr.checked(), false, Cgravarn.checked(),
               false, "", &Srechnt, &Srechnt2, &Srechnt3, &SHEnsalDSRn, &SHreflxsn, &Spag};
    calc::configuraNoturno(c, horas, CDemoApAdnot.checked());
    c.premios = premiosDaJanela(app(), kJanela, "uad", Sdm, true);
    calculaHR(app(), c);
    Stconvrn.takeCells(std::move(horas));
}

void TFADnoturno::VCom2(forms::StringGrid& gridrecebe, int /*nmx*/)
{
    calc::VCom2(gridrecebe, false, correcaoHE(app()), Spag);
}

TFADnoturno& FADnoturno(const App& app) { return app.get<TFADnoturno>(kJanela); }

}  // namespace calvora
