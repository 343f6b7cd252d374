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

bool marcado(const App& app, std::string_view window, std::string_view component)
{
    const forms::Component* c = app.window(window).findComponent(std::string(component));
    if (c && c->kind() == forms::Kind::CheckBox) return static_cast<const forms::CheckBox*>(c)->checked();
    if (c && c->kind() == forms::Kind::RadioButton) return static_cast<const forms::RadioButton*>(c)->checked();
    throw std::logic_error("no check box or radio button " + std::string(component) + " in " + std::string(window));
}

forms::Component& componente(const App& app, std::string_view window, std::string_view component)
{
    forms::Component* c = app.window(window).findComponent(std::string(component));
    if (!c) throw std::logic_error("no component " + std::string(component) + " in " + std::string(window));
    return *c;
}

}  // namespace calvora
