#include "overtime/overtime.h"

#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/salaryoptions.h"
#include "timecards/cartm.h"

namespace calvora {

namespace {

// The pages of the window (the last one never shown).
constexpr int kPaginas = 12;

}  // namespace

TF_HEs::TF_HEs(App& app) : ClaimWindow(app, "F_HEs", "Horas Extras", 10, kPaginas)
{
    criarBotoes("Button19");
    Button8.OnClick = [this] { Button8Click(); };
    Chdhn.OnClick = [this] { ChdhnClick(); };
    CdemoHN.OnClick = [this] { CdemoHNClick(); };
    for (forms::RadioButton* r : {&Rdvm, &Rdvucp, &Rdqtd, &Rcart44}) r->OnClick = [this] { modoClick(); };
}

void TF_HEs::FormShow()
{
    ChdhnClick();
    modoClick();
    Fopsal(app()).renovar();
}

void TF_HEs::BProximoClick()
{
    if (PageControl1.activePageIndex() != 0 || !Rdvucp.checked()) {
        ClaimWindow::BProximoClick();
        return;
    }
    setActiveControl(nullptr);
    TF_CartM& cartao = F_CartM(app());
    cartao.show();
    cartao.setWindowState(windowState());
    close();
    TFormEV& ev = FormEV(app());
    if (ev.Rsalvadurante.checked()) {
        BProximo->setEnabled(false);
        ev.salp(Fopsal(app()));
        ev.salp(*this);
        BProximo->setEnabled(true);
    }
    sbtn7();
}

void TF_HEs::Button8Click() { Fopsal(app()).mostrar(); }

void TF_HEs::sbtn7()
{
    // By time card, the card's month grids are all there is to prepare.
    if (Rdvucp.checked()) F_CartM(app()).encheSDM();
}

void TF_HEs::ChdhnClick()
{
    TF_CartM& cartao = F_CartM(app());
    const bool juntas = Chdhn.checked();
    if (juntas) {
        CdemoHN.setChecked(false);
        cartao.Cpnot.setChecked(false);
        cartao.Chredap.setChecked(false);
    }
    for (forms::CheckBox* c : {&CdemoHN, &cartao.Cpnot, &cartao.Chredap}) c->setEnabled(!juntas);
}

void TF_HEs::CdemoHNClick()
{
    if (CdemoHN.checked()) Chdhn.setChecked(false);
}

void TF_HEs::modoClick()
{
    if (Rdvucp.checked()) {
        Hered.setVisible(true);
        CdemoHN.setEnabled(true);
        Chdhn.setEnabled(true);
        return;
    }
    Hered.setVisible(!Rcart44.checked());
    Chdhn.setEnabled(false);
    Chdhn.setChecked(false);
}

TF_HEs& F_HEs(const App& app) { return app.get<TF_HEs>("F_HEs"); }

}  // namespace calvora
