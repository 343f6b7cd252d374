#pragma once
// A window of the program: a form that knows its application, through which
// it reaches every other window by name, and the session (folders, state of
// the calculation) the main window keeps.
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/controls.h"
#include "forms/forced.h"
#include "forms/form.h"

namespace calvora {

class App;
struct Session;

class Window : public forms::Form {
public:
    Window(App& app, std::string name, std::string caption = {});
    App& app() const { return app_; }
    Session& session() const;
    // What this calculation's choices forced on other components, recorded
    // under the choice's name ("FFim.RNJuros") and given back, to the
    // windows that hold them now, when the choice is taken back.
    forms::ForcedValues& forcados() const;
    void devolve(const std::string& escolha) const;

private:
    App& app_;
};

// The window of the program a component belongs to.
Window& janelaDe(const forms::Component& c);
// The name a component's choice is recorded under for what it forces:
// "Window.component".
std::string escolhaDe(const forms::Component& c);
// A box unticked while `desmarca` holds, recorded under `escolha`; once it
// no longer holds, the box comes back as it was.
void desmarcaEnquanto(bool desmarca, const std::string& escolha, forms::CheckBox& caixa);
// A box that goes with a choice: enabled while `ligado`; the choice taken
// away unticks it, recorded under `escolha`, and the choice made again
// gives it back as it was.
void habilitaDependente(bool ligado, const std::string& escolha, forms::CheckBox& dependente);
// A box that enables another and unticks it while unticked itself (an
// average and the update of its salaries): ticked again, it gives the
// other back as it was.
void habilitaDependente(const forms::CheckBox& caixa, forms::CheckBox& dependente);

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
