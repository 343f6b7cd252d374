#include "editor/subsystem.h"

#include <utility>

#include "editor/feditor.h"
#include "shell/app.h"

namespace calvora {

void registerEditor(App& app)
{
    app.registerWindow("FEditor", factory<TFEditor>());
    app.onClick("Form1", "AbrirEditor1", [](App& a) { FEditor(a).show(); });
    // The report copy the main window saved for editing.
    app.addStep(kMomentoAbrirNoEditor, [](App& a) {
        const std::string path = std::exchange(a.session().documentoDoEditor, std::string());
        if (!path.empty()) FEditor(a).abrirDocumento(path);
    });
}

}  // namespace calvora
