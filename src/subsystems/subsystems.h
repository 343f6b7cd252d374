#pragma once
// The one list that knows every part of the program: it registers each
// subsystem's windows, commands and steps with the application object, in
// the order of the subsystems. Everything that makes a program (the Qt
// front end, the tests, the benchmarks) calls it once on a new App.
namespace calvora {

class App;

void registerSubsystems(App& app);

}  // namespace calvora
