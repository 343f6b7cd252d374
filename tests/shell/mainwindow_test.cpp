// The main window's report view and the windows it shows, right after start.
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/mainwindow.h"
#include "premiums/parcels.h"
#include "taxes/incidence.h"

using namespace calvora;

namespace {

class MainWindow : public AppFixture {};

TEST_F(MainWindow, LinksThatAreNoPageLeaveThePageShown)
{
    start();
    TForm1& main = Form1(*app);
    const std::string page = program + "ax.htm";
    main.ht.navigate(page);
    struct Case {
        std::string url;
        bool toDesktop;
    };
    const Case cases[] = {
        {"#fim", false},                              // a place in the page: the view scrolls
        {"mailto:calculos@exemplo.com.br", true},     // the user's mail program
        {"MAILTO:calculos@exemplo.com.br", true},
        {"https://exemplo.com.br/videos", true},      // the user's browser
        {"javascript:alert(1)", false},               // nothing runs
        {"ftp://exemplo.com.br/tabelas.tab", false},  // nothing is fetched
    };
    for (const Case& c : cases) {
        desktop.urls.clear();
        app->run([&] { main.ht.navigate(c.url); });
        EXPECT_EQ(main.ht.location(), page) << c.url;
        EXPECT_EQ(desktop.urls, c.toDesktop ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.url;
    }
    // The blank page and the program's own pages still load.
    app->run([&] { main.ht.navigate(program + "branco.htm"); });
    EXPECT_EQ(main.ht.location(), program + "branco.htm");
    app->run([&] { TForm1::DocumentoEmBranco(main.ht); });
    EXPECT_EQ(main.ht.location(), "about:blank");
}

TEST_F(MainWindow, TitleWindowsHaveTheirCaptions)
{
    start();
    EXPECT_EQ(app->window("Ftitulos").caption(), "Meus Títulos");
    EXPECT_EQ(app->window("Ftitulos2").caption(),
              "Títulos de verbas aplicado apenas a este cálculo (visualizar na impressão)");
}

// The parcels window shows its table from the start, before any
// calculation: the user's "opresc.dat" or the built-in titles.
TEST_F(MainWindow, ParcelsTableIsReadyAtStart)
{
    start();
    auto& parcelas = app->get<TF_OPAPrev>("F_OPAPrev");
    EXPECT_EQ(parcelas.Sinc.rowCount(), 7);
    EXPECT_EQ(parcelas.Sinc.cell(0, 0), "Parcela / Iniciativa");
    EXPECT_EQ(parcelas.Sinc.cell(2, 0), "S/ Justa Causa");
    EXPECT_EQ(parcelas.Sinc.cell(0, 6), "Aviso Prévio / Empregado");
    EXPECT_EQ(parcelas.Sinc.cell(1, 1), "");

    app.reset();
    dataFile("opresc.dat", "Parcela\tJC\tSJC\t\r\nFérias\tNão\tSim\t\r\n");
    start();
    auto& lida = app->get<TF_OPAPrev>("F_OPAPrev");
    EXPECT_EQ(lida.Sinc.rowCount(), 2);
    EXPECT_EQ(lida.Sinc.cell(0, 1), "Férias");
    EXPECT_EQ(lida.Sinc.cell(2, 1), "Sim");
}

}  // namespace
