/*
 * A Window is a form tied to its App. It takes the app's host when it is built, and reaches the
 * session and the calculation's forced values through the app. The free functions build on this.
 * They find a component's window, and record a choice under "Window.component". They untick a box
 * while a choice is off and give it back once the choice holds again. They also reach other
 * windows' components by name, throwing logic_error when the name is missing or the kind does not
 * match.
 */
#include "shell/window.h"

#include <stdexcept>

#include "shell/app.h"

namespace calvora {

Window::Window(App& app, std::string name, std::string caption)
    : forms::Form(std::move(name), std::move(caption)), app_(app)
{
    setHost(app.host());
}

Session& Window::session() const { return app_.session(); }

forms::ForcedValues& Window::forcados() const { return app_.session().calculo.forcados; }

void Window::devolve(const std::string& escolha) const
{
    App& a = app_;
    // A window the application did not make (one under test) finds itself.
    const Window* propria = this;
    // Each recorded window name is resolved first to a window the app has created. Failing that,
    // it resolves to this window if the names match, and otherwise to nullptr. So a test window
    // "Fx" that was never registered still gets back what was forced on it.
    forcados().giveBack(escolha, [&a, propria](const std::string& nome) -> forms::Form* {
        if (a.created(nome)) return &a.window(nome);
        return nome == propria->name() ? const_cast<Window*>(propria) : nullptr;
    });
}

// The reference dynamic_cast throws std::bad_cast when the component's form is not a Window.
Window& janelaDe(const forms::Component& c) { return dynamic_cast<Window&>(c.form()); }

std::string escolhaDe(const forms::Component& c) { return c.form().name() + "." + c.name(); }

void desmarcaEnquanto(bool desmarca, const std::string& escolha, forms::CheckBox& caixa)
{
    Window& w = janelaDe(caixa);
    // When true, the box is recorded and unticked; when false, whatever was recorded under
    // `escolha` is given back.
    if (desmarca)
        w.forcados().setChecked(escolha, caixa, false);
    else
        w.devolve(escolha);
}

void habilitaDependente(bool ligado, const std::string& escolha, forms::CheckBox& dependente)
{
    dependente.setEnabled(ligado);
    // Enabled and forced-unticked always go opposite ways: turning the choice off both disables
    // the box and unticks it.
    desmarcaEnquanto(!ligado, escolha, dependente);
}

void habilitaDependente(const forms::CheckBox& caixa, forms::CheckBox& dependente)
{
    // The dependent box is recorded under the controlling box's name, for example "Form.Caixa".
    habilitaDependente(caixa.checked(), escolhaDe(caixa), dependente);
}

bool marcado(const App& app, std::string_view window, std::string_view component)
{
    const forms::Component* c = app.window(window).findComponent(std::string(component));
    if (c && c->kind() == forms::Kind::CheckBox) return static_cast<const forms::CheckBox*>(c)->checked();
    if (c && c->kind() == forms::Kind::RadioButton) return static_cast<const forms::RadioButton*>(c)->checked();
    // A missing component, or one of any other kind, ends here.
    throw std::logic_error("no check box or radio button " + std::string(component) + " in " + std::string(window));
}

forms::Component& componente(const App& app, std::string_view window, std::string_view component)
{
    forms::Component* c = app.window(window).findComponent(std::string(component));
    if (!c) throw std::logic_error("no component " + std::string(component) + " in " + std::string(window));
    return *c;
}

}  // namespace calvora
