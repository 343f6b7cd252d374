#include "update/subsystem.h"

#include "shell/app.h"
#include "update/fatualizacao.h"

namespace calvora {

namespace {

void abrirAtualizacao(App& a, int page)
{
    // The show step starts on the tables page (or the one the command line
    // names); the command's page comes after it.
    TFatualizacao& upd = Fatualizacao(a);
    upd.show();
    upd.PageControl1.setActivePageIndex(page);
}

}  // namespace

void registerUpdate(App& app)
{
    app.registerWindow("Fatualizacao", factory<TFatualizacao>());
    for (const char* item : {"SpeedButton7", "AtualizarTabelas1"})
        app.onClick("Form1", item, [](App& a) { abrirAtualizacao(a, 0); });
    for (const char* item : {"SpeedButton8", "AtualizarSoftware1"})
        app.onClick("Form1", item, [](App& a) { abrirAtualizacao(a, 1); });
}

}  // namespace calvora
