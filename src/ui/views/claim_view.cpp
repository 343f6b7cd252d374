/*
 * Builds a claim window's layout: an optional part above, a page control of numbered tabs holding
 * the given contents, and the wizard's button panel below, at a start size of 640 by 420.
 */
#include "ui/views/claim_view.h"

namespace ui {

void wizardButtons(Layout& l, const char* backup)
{
    l.group("PanelBotoes", [backup](Layout& b) { b.row({"BFechar", backup, Item::stretch(), "BAnterior", "BProximo"}); });
}

WindowLayout claimView(int paginas, std::map<int, LayoutFn> conteudo, std::vector<std::string> offscreen,
                       LayoutFn acima)
{
    WindowLayout v;
    v.body = [paginas, conteudo, acima](Layout& l) {
        if (acima) acima(l);
        std::vector<Page> pages;
        for (int i = 0; i < paginas; ++i) {
            const auto it = conteudo.find(i);
            // Tabs are named from one, so index 0 gives "TabSheet1"; an index missing from
            // conteudo gets an empty page.
            pages.push_back({"TabSheet" + std::to_string(i + 1), it == conteudo.end() ? LayoutFn() : it->second});
        }
        l.pages("PageControl1", pages);
        wizardButtons(l);
    };
    v.offscreen = std::move(offscreen);
    v.width = 640;
    v.height = 420;
    return v;
}

}  // namespace ui
