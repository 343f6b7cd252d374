#include "timecards/subsystem.h"

#include "core/gridops.h"
#include "shell/app.h"
#include "shell/claimwindow.h"

namespace calvora {

namespace {

// The time card in the chain, as far as other subsystems read it until its
// own behaviour comes: the entry card S2T on the card page (the punch layout
// "Entrada/Saida/Intervalo").
class TF_CartM : public ClaimWindow {
public:
    explicit TF_CartM(App& app) : ClaimWindow(app, "F_CartM", "Cartão de Ponto", 10, 12)
    {
        core::enchegrid("Data#Dia da Sem.#Entrada#Saída#Intervalo", S2T, 0, 5);
        criarBotoes();
    }
    forms::StringGrid S2T{*this, "S2T", findComponent("TabSheet7"), 5, 2, 2, 1};
};

}  // namespace

void registerTimecards(App& app)
{
    // The card in the chain of claimed items (the overtime input by card);
    // its fillers and the shift scales. Their behaviour comes later.
    app.registerWindow("F_CartM", factory<TF_CartM>());
    for (const char* name : {"F_preen", "FManual", "Fturnos"}) app.registerPlainWindow(name);
}

}  // namespace calvora
