#include "rubrics/itemwindows.h"

#include "shell/salaryoptions.h"

namespace calvora {

TFVNovasN::TFVNovasN(App& app, int k)
    : ClaimWindow(app, "FVNovas" + std::to_string(k), "Nova Verba " + std::to_string(k - 1), 14 + k, 1)
{
    TabSheet21.setTabVisible(false);
    Button8.OnClick = [this, k] { opcaoDeSalario(this->app(), "FopsalNV" + std::to_string(k)).mostrar(); };
    criarBotoes();
}

}  // namespace calvora
