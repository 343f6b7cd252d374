#pragma once
// A window of the program: a form that knows its application, through which
// it reaches every other window by name, and the session (folders, state of
// the calculation) the main window keeps.
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/controls.h"
#include "forms/form.h"

namespace calvora {

class App;
struct Session;

class Window : public forms::Form {
public:
    Window(App& app, std::string name, std::string caption = {});
    App& app() const { return app_; }
    Session& session() const;

private:
    App& app_;
};

// Whether check box or radio button `component` of window `window` is
// checked: the option sets of other subsystems are read by their names.
bool marcado(const App& app, std::string_view window, std::string_view component);

// Component `component` of window `window`, of kind T: the grids and
// options of other subsystems' windows reached by their names. A name the
// window lacks, or another kind, is a fault of the program (logic_error).
forms::Component& componente(const App& app, std::string_view window, std::string_view component);
template <class T>
T& componente(const App& app, std::string_view window, std::string_view component)
{
    T* c = dynamic_cast<T*>(&componente(app, window, component));
    if (!c) throw std::logic_error(std::string(component) + " of " + std::string(window) + " is of another kind");
    return *c;
}

}  // namespace calvora
