#include "premiums/severance.h"

namespace calvora {

TForm_VResc::TForm_VResc(App& app) : ClaimWindow(app, "Form_VResc", "Verbas Rescisórias", 2, 1)
{
    TabSheet21.setTabVisible(false);
    for (forms::Component* c : std::initializer_list<forms::Component*>{&CCAPrevio, &CAvisoPrev, &EdiasAP})
        c->setVisible(false);
    criarBotoes();
}

}  // namespace calvora
