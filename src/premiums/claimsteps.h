#pragma once
// The steps the claim windows of this subsystem share with every claim
// window of the chain: "Salvar Backup" beside the wizard buttons, and the
// end of the last "&Próximo": the window's own section written when the
// case asks for saving during the calculation ("&Próximo" disabled
// meanwhile), then the next claimed item.
#include <memory>

#include "shell/claimwindow.h"

namespace calvora {

// Made after the wizard buttons (ClaimWindow::criarBotoes), in their panel.
std::unique_ptr<forms::Button> botaoSalvarBackup(ClaimWindow& janela);

void gravarESeguir(ClaimWindow& janela);

}  // namespace calvora
