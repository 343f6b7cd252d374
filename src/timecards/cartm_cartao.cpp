// The time card and a spreadsheet: the card copied to the clipboard (and
// kept as the copy "Refazer original" goes back to), a spreadsheet's card
// pasted day by day, the problems listed in the warning window.
#include <string>
#include <vector>

#include "calc/timecard_clipboard.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"

namespace calvora {

void TF_CartM::BcopiarClick()
{
    calc::copiaCartao(S2T, ST3);
    plat::clipboard().setText(calc::textoDoCartao(S2T));
    plat::ShowMessage("Copiado para a área de transferência.");
}

void TF_CartM::BcolarClick()
{
    Faviso(app()).transferencia(calc::colaCartao(S2T, ST2, plat::clipboard().text(), marcacao()));
}

void TF_CartM::BrefazerClick()
{
    if (!calc::refazCartao(S2T, ST3)) plat::ShowMessage("Não existe cálculo carregado.");
}

}  // namespace calvora
