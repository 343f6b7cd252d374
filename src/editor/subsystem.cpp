#include "editor/subsystem.h"

#include "shell/app.h"

namespace calvora {

void registerEditor(App& app)
{
    app.registerPlainWindow("FEditor");
    app.onClick("Form1", "AbrirEditor1", [](App& a) { a.window("FEditor").show(); });
}

}  // namespace calvora
