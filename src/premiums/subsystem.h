#pragma once
// The windows of the premiums, salary differences and contract-end items,
// registered with the application object.
namespace calvora {

class App;

void registerPremiums(App& app);

}  // namespace calvora
