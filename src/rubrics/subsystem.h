#pragma once
// The free-form rubric windows, registered with the application object.
namespace calvora {

class App;

void registerRubrics(App& app);

}  // namespace calvora
