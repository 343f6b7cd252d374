/*
 * Builds the scratch window, fetches it by name, and finds a sheet's kept paid values in the
 * calculation's map under "Window.Grid", inserting a default grid on first use.
 */
#include "shell/scratch.h"

#include "shell/app.h"

namespace calvora {

TFtemp::TFtemp(App& app) : Window(app, "Ftemp") {}

TFtemp& Ftemp(const App& app) { return app.get<TFtemp>("Ftemp"); }

core::Grid& pagosGuardados(App& app, const forms::StringGrid& folha)
{
    return app.session().calculo.pagosGuardados[folha.form().name() + "." + folha.name()];
}

}  // namespace calvora
