#include "rubrics/subsystem.h"

#include <string>

#include "shell/app.h"

namespace calvora {

void registerRubrics(App& app)
{
    for (const char* name : {"FVDiv", "FVNovas", "FVNovas1", "FNVerba", "FReflexHE", "Fcontagem"})
        app.registerPlainWindow(name);
    for (int k = 2; k <= 10; ++k) app.registerPlainWindow("FVNovas" + std::to_string(k));
}

}  // namespace calvora
