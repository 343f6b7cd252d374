#pragma once
// The update window and the application-wide error handler it installs.
#include <exception>
#include <string>

#include "shell/window.h"

namespace calvora {

class TFatualizacao : public Window {
public:
    explicit TFatualizacao(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "Atualizar Tabelas"};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1, "Atualizar Software"};

    void FormCreate() override;
    // Every error that no routine catches: the cursor goes back to normal and
    // the message is shown, whatever its length; the silent abort shows
    // nothing.
    static void ManipulaExcecoes(std::exception_ptr e);
    // The text shown for an error message.
    static std::string messageFor(const std::string& what);
};

// The window of that name.
TFatualizacao& Fatualizacao(const App& app);

}  // namespace calvora
