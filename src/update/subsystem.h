#pragma once
// The update window, registered with the application object.
namespace calvora {

class App;

void registerUpdate(App& app);

}  // namespace calvora
