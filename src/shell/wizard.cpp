// The chain of windows a calculation is entered through: the case window,
// one window per claimed item in rubric-index order, the finalisation
// window; and the case window's own "&Anterior", "&Fechar" and the return
// to the weekly-overtime window's special scales.
#include "core/text.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"

namespace calvora {

namespace {

// The window of each rubric index.
const char* const kJanelas[30] = {
    "Form_DecTerc", "Form_Ferias", "Form_VResc", "Form_comissoes", "Form_DescInd", "Form_EquipSal",
    "Form_PerdasSal", "Form_Insal", "Form_Peric", "Form_ValeT", "F_HEs", "Form1_INSS", "FIRRF", "FVDiv",
    "FVNovas", "FVNovas1", "FVNovas2", "FVNovas3", "FVNovas4", "FVNovas5", "FVNovas6", "FVNovas7",
    "FVNovas8", "FVNovas9", "FVNovas10", "FADnoturno", "F_IIJ", "F_III", "F_IIE", "F_ISA"};

// Does nothing when the form has no page control of that name, or when `page` is not below its
// page count.
void pagina(forms::Form& w, const char* controle, int page)
{
    auto* pc = dynamic_cast<forms::PageControl*>(w.findComponent(controle));
    if (pc && page < pc->pageCount()) pc->setActivePageIndex(page);
}

}  // namespace

// Moves forward from window fx to the first ticked item at or after index i, with a negative i
// counting as 0. The item's window is shown in fx's window state and fx is closed. When no item
// remains, i of 32 or more returns to this case window; any other i goes to FFim on its first
// page. For example, with i=3, 3 and 4 unticked and 5 ticked, "Form_EquipSal" opens.
void TFormEV::vai(int i, forms::Form& fx)
{
    // Indexes past the end of Chverbas count as unticked.
    auto marcado = [this](int k) { return k < Chverbas.count() && Chverbas.checked(k); };
    int k = i < 0 ? 0 : i;
    while (k <= 29 && !marcado(k)) ++k;
    if (k > 29) {
        if (i >= 32) {
            show();
            setWindowState(fx.windowState());
        } else {
            forms::Form& fim = app().window("FFim");
            fim.show();
            fim.setWindowState(fx.windowState());
            pagina(fim, "PageControl1", 0);
        }
        fx.close();
        return;
    }
    forms::Form& w = app().window(kJanelas[k]);
    // Items 14 to 24 take their caption from the item's text in the list. They return here, so
    // they never reach the entry steps below.
    if (k >= 14 && k <= 24) {
        w.setCaption(Chverbas.items()[k]);
        pagina(w, "PageControl1", 0);
        w.show();
        w.setWindowState(fx.windowState());
        fx.close();
        return;
    }
    if (k >= 25) pagina(w, "PageControl1", 0);
    w.show();
    w.setWindowState(fx.windowState());
    // The entry steps of the windows that build their grids on entry.
    if (k == 0) app().runSteps("Form_DecTerc.contadecter2");
    if (k == 1) app().runSteps("Form_Ferias.contaferias2");
    if (k == 4) pagina(w, "PageControl1", 0);
    if (k == 9) {
        pagina(w, "PageControl1", 0);
        app().runSteps("Form_ValeT.sbtn7");
    }
    fx.close();
}

// Moves backward from fx to the highest ticked item, searching from min(i-3, 29) down to 0. With
// i=12, for example, the search starts at item 9. When nothing is found, any i above 1 shows the
// case window and closes fx. In every outcome that finds nothing, the case window's PageControl1
// goes to page 4.
void TFormEV::vem(int i, forms::Form& fx)
{
    auto marcado = [this](int k) { return k < Chverbas.count() && Chverbas.checked(k); };
    for (int k = std::min(i - 3, 29); k >= 0; --k) {
        if (!marcado(k)) continue;
        // The overtime item opens the window of the first ticked input mode on F_HEs, or the
        // weekly window if Rcart44 is ticked. With none of these ticked, the item is skipped and
        // the search goes on downward.
        if (k == 10) {
            // The overtime windows by the input mode chosen.
            struct Modo {
                const char* radio;
                const char* janela;
                int page;
            };
            const Modo modos[] = {{"Rdvm", "F_HEs", 10}, {"Rdvucp", "F_CartM", 11}, {"Rdqtd", "FTotDir", 8}};
            bool achou = false;
            for (const Modo& m : modos)
                if (calvora::marcado(app(), "F_HEs", m.radio)) {
                    forms::Form& w = app().window(m.janela);
                    w.show();
                    pagina(w, "PageControl1", m.page);
                    achou = true;
                    break;
                }
            if (!achou && calvora::marcado(app(), "F_HEs", "Rcart44")) {
                forms::Form& w = app().window("FHEsemanal");
                w.show();
                pagina(w, "PageControl2", 3);
                pagina(w, "PageControl1", 6);
                achou = true;
            }
            if (!achou) continue;
            fx.close();
            return;
        }
        forms::Form& w = app().window(kJanelas[k]);
        if (k >= 14 && k <= 24) w.setCaption(Chverbas.items()[k]);
        if (k == 1) pagina(w, "PageControl1", 1);
        w.show();
        // Going back into item 0 also sets the case window's own PageControl1 to page 4.
        if (k == 0) {
            pagina(w, "PageControl1", 1);
            PageControl1.setActivePageIndex(4);
        }
        fx.close();
        return;
    }
    if (i > 1) {
        show();
        fx.close();
    }
    PageControl1.setActivePageIndex(4);
}

// Clearing the active control first makes the focused field run its exit handler before the page
// changes. If escala hands control to the weekly window, nothing else happens here.
void TFormEV::BAnteriorClick()
{
    setActiveControl(nullptr);
    if (escala()) return;
    BProximo.setEnabled(true);
    const int page = PageControl1.activePageIndex();
    // Pages 2 to 4 step back by one. Page 1 first steps back through PageControl2's pages, and
    // only from that control's first page does it return to page 0 and disable "&Anterior".
    if (page >= 2 && page <= 4) {
        PageControl1.setActivePageIndex(page - 1);
    } else if (page == 1) {
        if (PageControl2.activePageIndex() > 0) {
            PageControl2.setActivePageIndex(PageControl2.activePageIndex() - 1);
        } else {
            PageControl1.setActivePageIndex(0);
            BAnterior.setEnabled(false);
        }
    } else if (page == 0) {
        BAnterior.setEnabled(false);
    }
}

void TFormEV::BFecharClick()
{
    if (escala()) return;
    // The progress window stays up, and "&Fechar" stays disabled, while salvarx saves. The main
    // window's Formlpx runs only after this window and the progress window have both closed.
    TFDemoback& progress = FDemoback(app());
    progress.show();
    BFechar.setEnabled(false);
    salvarx();
    close();
    BFechar.setEnabled(true);
    progress.close();
    Form1(app()).Formlpx();
}

bool TFormEV::escala()
{
    // Applies only on page 4 while escalasx is set. Its return value tells the caller whether
    // control has been handed to the weekly-overtime window.
    if (PageControl1.activePageIndex() != 4 || !escalasx) return false;
    forms::Form& semanal = app().window("FHEsemanal");
    pagina(semanal, "PageControl1", 0);
    pagina(semanal, "PageControl2", 3);
    semanal.show();
    close();
    semanal.setWindowState(windowState());
    // Clearing the flag means the next press of "&Anterior" or "&Fechar" acts normally.
    escalasx = false;
    return true;
}

}  // namespace calvora
