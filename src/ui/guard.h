#pragma once
// The one door from Qt into model code. Every slot, event filter and key
// handler in the front end that runs model code goes through guard(), so an
// exception never crosses the Qt event loop: it is handed to the
// application-wide error handler and the loop goes on.
#include <exception>
#include <functional>
#include <string>

namespace ui {

using ErrorHandler = std::function<void(std::exception_ptr)>;

// Installs the handler that receives every exception caught by guard();
// an empty handler restores the default (a message box with what()).
void setErrorHandler(ErrorHandler handler);

using CommandRunner = std::function<void(const std::function<void()>&)>;

// Installs what runs every guarded action: the application object's run(),
// so a window freed by a handler goes only when the outermost command ends.
// An empty runner runs actions directly.
void setCommandRunner(CommandRunner runner);

// Runs f (through the runner, if any). Returns false when it threw.
// core::SilentAbort ends the command without any message and never reaches
// the handler.
bool guard(const std::function<void()>& f);

// The text the user reads for an exception: what(), or a generic text for
// exceptions that are not std::exception.
std::string errorText(std::exception_ptr e);

}  // namespace ui
