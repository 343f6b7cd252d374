#pragma once
// A window of the program: a form that knows its application, through which
// it reaches every other window by name.
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

namespace calvora {

class App;

class Window : public forms::Form {
public:
    Window(App& app, std::string name, std::string caption = {});
    App& app() const { return app_; }

private:
    App& app_;
};

}  // namespace calvora
