#pragma once
// The application core's windows, and the lists of window names it relies
// on, registered with the application object.
namespace calvora {

class App;

void registerShell(App& app);

}  // namespace calvora
