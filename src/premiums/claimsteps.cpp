/*
 * Builds the "Salvar Backup" button of a claim window and runs the end of its last step: saving
 * through FormEV when Rsalvadurante is checked, then moving on to the item after the window's
 * indice.
 */
#include "premiums/claimsteps.h"

#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"

namespace calvora {

std::unique_ptr<forms::Button> botaoSalvarBackup(ClaimWindow& janela)
{
    auto b = std::make_unique<forms::Button>(janela, "Button19", janela.PanelBotoes.get(), "Salvar Backup");
    b->OnClick = [&janela] { Ftd(janela.app()).salvabackup(); };
    return b;
}

void gravarESeguir(ClaimWindow& janela)
{
    TFormEV& ev = FormEV(janela.app());
    if (ev.Rsalvadurante.checked()) {
        janela.BProximo->setEnabled(false);
        ev.salp(janela);
        janela.BProximo->setEnabled(true);
    }
    ev.vai(janela.indice + 1, janela);
}

}  // namespace calvora
