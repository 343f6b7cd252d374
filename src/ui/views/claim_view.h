#pragma once
// The view of a claim window of the chain while only its pages and wizard
// buttons exist: the pages, with what a page already holds, and the buttons
// in one row at the bottom ("&Fechar" on the left, the steps on the right).
#include <map>
#include <string>
#include <vector>

#include "ui/layout.h"

namespace ui {

// The wizard's buttons in their panel: closing and saving on the left, the
// steps on the right. backup: the name of the "Salvar Backup" button.
void wizardButtons(Layout& l, const char* backup = "Button19");

WindowLayout claimView(int paginas, std::map<int, LayoutFn> conteudo = {}, std::vector<std::string> offscreen = {},
                       LayoutFn acima = nullptr);

}  // namespace ui
