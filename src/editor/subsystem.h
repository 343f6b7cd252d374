#pragma once
// The HTML editor window, registered with the application object.
namespace calvora {

class App;

void registerEditor(App& app);

}  // namespace calvora
