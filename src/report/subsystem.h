#pragma once
// The finalisation, summary and report windows, registered with the
// application object.
namespace calvora {

class App;

void registerReport(App& app);

}  // namespace calvora
