#pragma once
// The time-card windows, registered with the application object.
namespace calvora {

class App;

void registerTimecards(App& app);

}  // namespace calvora
