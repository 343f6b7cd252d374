#pragma once
// The incidence, contribution, tax and interest windows, registered with the
// application object.
namespace calvora {

class App;

void registerTaxes(App& app);

}  // namespace calvora
