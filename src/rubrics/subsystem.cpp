#include "rubrics/subsystem.h"

#include <string>

#include "rubrics/itemwindows.h"
#include "rubrics/nverba.h"
#include "rubrics/rubricengine.h"
#include "shell/app.h"
#include "shell/claimwindow.h"

namespace calvora {

void registerRubrics(App& app)
{
    app.registerWindow("FVDiv", factory<TFVDiv>());
    registerClaimWindow(app, "FVNovas", "Adicional por Tempo de Serviço", 14, 1);
    registerClaimWindow(app, "FVNovas1", "Adicional de Transferência", 15, 1);
    for (int k = 2; k <= 10; ++k)
        app.registerWindow("FVNovas" + std::to_string(k), [k](App& a) { return std::make_unique<TFVNovasN>(a, k); });
    app.registerWindow("FNVerba", factory<TFNVerba>());
    app.registerWindow("Fcontagem", factory<TFcontagem>());
    app.registerPlainWindow("FReflexHE");
}

}  // namespace calvora
