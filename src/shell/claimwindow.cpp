/*
 * A claim window that walks its pages as a wizard and hands over to the case form (FormEV) at
 * either end. The constructor makes the hidden-tab pages, and criarBotoes must then create and
 * wire the buttons, as registerClaimWindow does, because the click handlers use BProximo, which
 * only criarBotoes creates. "&Próximo" checks the page shown, then moves one page on or, from the
 * last page, calls seguir. "&Anterior" moves one page back or, from the first page, returns to the
 * case form. "&Fechar" writes the working file under the progress window and goes back to the main
 * form.
 */
#include "shell/claimwindow.h"

#include "forms/typedcheck.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"

namespace calvora {

ClaimWindow::ClaimWindow(App& app, std::string name, std::string caption, int indice, int paginas)
    : Window(app, std::move(name), std::move(caption)), indice(indice)
{
    stayOnTop = true;
    chainStep = true;
    for (int i = 0; i < paginas; ++i) {
        paginas_.push_back(
            std::make_unique<forms::TabSheet>(*this, "TabSheet" + std::to_string(i + 1), PageControl1));
        // Tabs stay hidden, so only the wizard buttons change the page.
        paginas_.back()->setTabVisible(false);
    }
}

void ClaimWindow::criarBotoes(const std::string& backup)
{
    PanelBotoes = std::make_unique<forms::Panel>(*this, "PanelBotoes");
    BFechar = std::make_unique<forms::Button>(*this, "BFechar", PanelBotoes.get(), "&Fechar");
    BAnterior = std::make_unique<forms::Button>(*this, "BAnterior", PanelBotoes.get(), "&Anterior");
    BProximo = std::make_unique<forms::Button>(*this, "BProximo", PanelBotoes.get(), "&Próximo");
    BSalvarBackup = std::make_unique<forms::Button>(*this, backup, PanelBotoes.get(), "Salvar Backup");
    // Enter in the window presses the step's button.
    BProximo->isDefault = true;
    BFechar->OnClick = [this] { BFecharClick(); };
    BAnterior->OnClick = [this] { BAnteriorClick(); };
    // The page check runs before the step, so a refused value stops it before BProximoClick reads
    // anything.
    BProximo->OnClick = [this] {
        conferePagina();
        BProximoClick();
    };
    BSalvarBackup->OnClick = [this] { salvarBackup(); };
}

void ClaimWindow::BProximoClick()
{
    // What is being typed is taken (and repaired) before the step.
    setActiveControl(nullptr);
    const int page = PageControl1.activePageIndex();
    // With 3 pages, index 2 is the last: 2 + 1 < 3 fails, so seguir runs instead of a page change.
    if (page + 1 < PageControl1.pageCount()) {
        PageControl1.setActivePageIndex(page + 1);
        return;
    }
    seguir();
}

void ClaimWindow::conferePagina()
{
    if (forms::TabSheet* pagina = PageControl1.activePage()) forms::checkTyped(*pagina);
}

void ClaimWindow::salvarBackup() { Ftd(app()).salvabackup(); }

void ClaimWindow::seguir()
{
    TFormEV& ev = FormEV(app());
    // The section is saved only when the case form's "save during" option is checked; the
    // hand-over to the next item happens in either case.
    if (ev.Rsalvadurante.checked()) {
        BProximo->setEnabled(false);
        ev.salp(*this);
        BProximo->setEnabled(true);
    }
    ev.vai(indice + 1, *this);
}

void ClaimWindow::BAnteriorClick()
{
    setActiveControl(nullptr);
    // Going back always leaves "&Próximo" usable again.
    BProximo->setEnabled(true);
    const int page = PageControl1.activePageIndex();
    if (page > 0) {
        PageControl1.setActivePageIndex(page - 1);
        return;
    }
    // From the first page, the case form's vem gets indice + 2, while the forward hand-over in
    // seguir passes indice + 1.
    FormEV(app()).vem(indice + 2, *this);
}

void ClaimWindow::BFecharClick()
{
    TFDemoback& progress = FDemoback(app());
    // The progress window is shown before salvarx and closed only after this window has closed.
    progress.show();
    FormEV(app()).salvarx();
    close();
    progress.close();
    Form1(app()).Formlpx();
}

void registerClaimWindow(App& app, const std::string& name, const std::string& caption, int indice, int paginas)
{
    // The factory runs later, when the window is created, so it captures the arguments by value,
    // and criarBotoes uses the default backup button name "Button19".
    app.registerWindow(name, [name, caption, indice, paginas](App& a) {
        auto w = std::make_unique<ClaimWindow>(a, name, caption, indice, paginas);
        w->criarBotoes();
        return w;
    });
}

}  // namespace calvora
