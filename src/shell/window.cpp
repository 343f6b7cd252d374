#include "shell/window.h"

#include "shell/app.h"

namespace calvora {

Window::Window(App& app, std::string name, std::string caption)
    : forms::Form(std::move(name), std::move(caption)), app_(app)
{
    setHost(app.host());
}

}  // namespace calvora
