// The interval claim windows: the wizard's page flow, the show step and
// the buttons of the options and hours pages.
#include <string>

#include "calc/hour_rubric.h"
#include "forms/typedcheck.h"
#include "intervals/interval_fillers.h"
#include "intervals/intervalwindows.h"
#include "intervals/month_grids.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/salaryoptions.h"

namespace calvora {

namespace {

void titulos(core::Grid& g, std::initializer_list<const char*> textos)
{
    int c = 0;
    for (const char* t : textos) g.setCell(c++, 0, t);
}

}  // namespace

void TJanelaDeIntervalo::BProximoClick()
{
    setActiveControl(nullptr);
    // Only typing month by month is offered, whatever a file holds.
    CdemoHN.setChecked(false);
    Rdvm.setChecked(true);
    Rdvucp.setChecked(false);
    Rdqtd.setChecked(false);
    if (membro.soAdicional) Ccaa.setChecked(true);

    TFormEV& ev = FormEV(app());
    switch (PageControl1.activePageIndex()) {
    case 0:
        if (ev.Rsalvadurante.checked()) {
            BProximo->setEnabled(false);
            ev.salp(opcaoDeSalario(app(), membro.opcaoDeSalario));
            BProximo->setEnabled(true);
        }
        if (Rdvm.checked()) {
            PageControl1.setActivePageIndex(1);
            sbtn5();
        }
        sbtn7();
        break;
    case 1:
        calc::checaPercentuais(Sphe);  // a percentage without a digit stops here
        PageControl1.setActivePageIndex(2);
        sbtn1();
        break;
    case 2:
        if (!sbtn3()) return;
        PageControl1.setActivePageIndex(4);
        sbtn5();
        break;
    case 4:
        PageControl1.setActivePageIndex(6);
        sbtn9();
        break;
    case 6:
        PageControl1.setActivePageIndex(7);
        sbtn13();
        break;
    case 7:
        reflexosPagos.PageControl2.setActivePageIndex(0);
        PageControl1.setActivePageIndex(8);
        sbtn15();
        break;
    case 8:
        sbtn17();
        PageControl1.setActivePageIndex(9);
        break;
    case 9:
        VCom2(SHreflxs, 3);
        seguir();
        break;
    default:
        break;
    }
}

void TJanelaDeIntervalo::BAnteriorClick()
{
    setActiveControl(nullptr);
    if (!BProximo->enabled()) BProximo->setEnabled(true);
    const int page = PageControl1.activePageIndex();
    // The paid values typed on the reflection sheet are kept aside however
    // the page is left, so that a rebuild gives back what was typed last (a
    // 0,00 included), not an older amount; they are read only once their
    // kind accepts them, and a refusal keeps the page.
    if (page == 9) {
        forms::checkTyped(*pagina(9));
        VCom2(SHreflxs, 3);
    }
    if (page > 0) {
        int anterior = page - 1;
        if (anterior == 3 || anterior == 5) --anterior;  // the night pages are never shown
        PageControl1.setActivePageIndex(anterior);
        return;
    }
    close();
    FormEV(app()).vem(indice + 2, *this);
}

void TJanelaDeIntervalo::FormShow()
{
    opcaoDeSalario(app(), membro.opcaoDeSalario).renovar();
    Sphe.setCell(0, 0, "Percentuais");
    titulos(Sdm, {"Data", "Divisor Mensal"});
    titulos(Span, {"Data", "Hora do Inicio", "Hora do Término", "Percentual"});
    Shemd.setCell(0, 0, "Data");
    Shemn.setCell(0, 0, "Data");
    titulos(Shep, {"Data", "Valor Pago"});
    titulos(Shenp, {"Data", membro.tituloPagoNoturno});
    titulos(Sdsrpago, {"Data", "Valor Pago"});
}

void TJanelaDeIntervalo::Button8Click() { opcaoDeSalario(app(), membro.opcaoDeSalario).mostrar(); }

void TJanelaDeIntervalo::BpreenchimentoClick()
{
    TF_IIIpree& f = F_IIIpree(app());
    f.estado = membro.nome;
    f.Digite.setCaption(membro.digite);
    f.show();
}

void TJanelaDeIntervalo::Button19Click()
{
    // With no card (typed or daily totals) there is nothing to fill from.
    TFpreencp& f = Fpreencp(app());
    if (f.lerCartao()) f.show();
}

void TJanelaDeIntervalo::ajudaClick() { plat::ShowMessage(kAjudaDaPlanilha); }

}  // namespace calvora
