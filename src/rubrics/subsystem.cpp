/*
 * Registers the rubric windows by name: the fixed ones through factory<T>, the two additional
 * items each with its own configuration, and "FVNovas2" to "FVNovas10" as TFVNovasN built with
 * their number.
 */
#include "rubrics/subsystem.h"

#include <string>

#include "rubrics/itemwindows.h"
#include "rubrics/nverba.h"
#include "rubrics/reflexhe.h"
#include "rubrics/rubricengine.h"
#include "shell/app.h"

namespace calvora {

void registerRubrics(App& app)
{
    app.registerWindow("FVDiv", factory<TFVDiv>());
    // The lambda captures the configuration's address, not a copy, so every later creation of that
    // window is handed the same object.
    for (const ConfiguracaoAdicional* c : {&kAdicionalTempoDeServico, &kAdicionalTransferencia})
        app.registerWindow(c->nome, [c](App& a) { return std::make_unique<TFVNovas>(a, *c); });
    for (int k = 2; k <= 10; ++k)
        app.registerWindow("FVNovas" + std::to_string(k), [k](App& a) { return std::make_unique<TFVNovasN>(a, k); });
    app.registerWindow("FNVerba", factory<TFNVerba>());
    app.registerWindow("Fcontagem", factory<TFcontagem>());
    app.registerWindow("FReflexHE", factory<TFReflexHE>());
}

}  // namespace calvora
