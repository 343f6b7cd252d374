#pragma once
// The overtime windows, registered with the application object.
namespace calvora {

class App;

void registerOvertime(App& app);

}  // namespace calvora
