// The windows outside the calculation's chain that hold a grid (the
// holidays, the titles, the incidence table, the summary layouts, the card
// fillers ...) close by their title bar's X or Alt+F4 (the close box) as by
// their own "Fechar" ("Sair"): what the button refuses, the close box
// refuses, with the same message, and the window stays open. Each window is
// put in the state a file can bring it to: its typed grids holding a slip.
#include <string>
#include <vector>

#include "appfixture.h"
#include "forms/controls.h"
#include "shell/app.h"

using namespace calvora;

namespace {

class FechoPelaBarra : public AppFixture {};

// The window's button that closes it: captioned "Fechar" or "Sair".
forms::Button* botaoDeFechar(forms::Form& f)
{
    for (forms::Component* c : f.components())
        if (auto* b = dynamic_cast<forms::Button*>(c); b && (b->caption() == "Fechar" || b->caption() == "Sair"))
            return b;
    return nullptr;
}

// Its typed grids hold a slip in every column with a kind, first data row.
void comDeslizes(forms::Form& f)
{
    for (forms::Component* c : f.components()) {
        auto* g = dynamic_cast<forms::StringGrid*>(c);
        if (!g || !g->editing) continue;
        if (g->rowCount() <= g->fixedRows()) g->setRowCount(g->fixedRows() + 1);
        for (int col = g->fixedCols(); col < g->colCount(); ++col)
            if (g->columnKind(col) && g->takesTyping(col)) g->setCell(col, g->fixedRows(), "22O");
    }
}

}  // namespace

TEST_F(FechoPelaBarra, AWindowOutsideTheChainClosesByItsTitleBarAsByItsOwnFechar)
{
    App& a = start();
    const auto& cadeia = App::calculationWindows();
    std::vector<std::string> vistas;
    for (forms::Form* f : a.windows()) {
        if (std::find(cadeia.begin(), cadeia.end(), f->name()) != cadeia.end()) continue;
        bool grade = false;
        for (forms::Component* c : f->components()) grade = grade || dynamic_cast<forms::StringGrid*>(c);
        forms::Button* fechar = botaoDeFechar(*f);
        if (!grade || !fechar) continue;
        SCOPED_TRACE(f->name());
        struct Desfecho {
            bool aberta;
            std::vector<std::string> mensagens;
            bool operator==(const Desfecho&) const = default;
        };
        const auto fecha = [&](const std::function<void()>& como) {
            a.run([&] {
                f->show();
                comDeslizes(*f);
            });
            dialogs.shown.clear();
            a.run(como);
            Desfecho d{f->visible(), dialogs.texts()};
            a.run([&] { f->hide(); });
            return d;
        };
        const Desfecho peloBotao = fecha([&] { fechar->click(); });
        const Desfecho pelaBarra = fecha([&] { f->closeBox(); });
        EXPECT_EQ(pelaBarra.aberta, peloBotao.aberta);
        EXPECT_EQ(pelaBarra.mensagens, peloBotao.mensagens);
        vistas.push_back(f->name());
    }
    // The holidays, whose "Fechar" refuses an entry that is no day of the
    // year, the titles and the incidence table among them.
    for (const char* onde : {"Form8", "Ftitulos", "Ftitulos2", "Finc", "F_OPAPrev", "FCRGHaveres", "Fmeuresumo"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
}
