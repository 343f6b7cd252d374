#pragma once
// The night-premium and work-interval windows, registered with the
// application object.
namespace calvora {

class App;

void registerIntervals(App& app);

}  // namespace calvora
