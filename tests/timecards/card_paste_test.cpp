// A spreadsheet's card pasted with "Colar do Excel" takes the days the
// card has and says what it left out: every window of the models with the
// button, each on a card of three days and a text of five.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/controls.h"
#include "shell/appfixture.h"
#include "shell/smallwindows.h"

using namespace calvora;

namespace {

class ColarDoExcel : public AppFixture {};

}  // namespace

TEST_F(ColarDoExcel, TheLinesOfDaysTheCardLacksAreCountedInEveryCard)
{
    start();
    const struct {
        const char* janela;
        const char* botao;
        const char* grade;
    } cartoes[] = {{"F_CartM", "Bcolar", "S2T"}, {"FHEsemanal", "Button5", "ST1"}};

    // The table holds every "Colar do Excel" the windows have.
    std::set<std::string> naTabela, nosModelos;
    for (const auto& c : cartoes) naTabela.insert(std::string(c.janela) + "." + c.botao);
    for (const forms::Form* w : app->windows())
        for (const forms::Component* c : w->components())
            if (const auto* b = dynamic_cast<const forms::Button*>(c); b && b->caption() == "Colar do Excel")
                nosModelos.insert(w->name() + "." + b->name());
    EXPECT_EQ(nosModelos, naTabela);

    const char* dias[] = {"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024", "08/03/2024"};
    std::string texto = "Data\tDia\tEntrada\tSaída\tEntrada\tSaída\r\n";
    for (const char* d : dias) texto += std::string(d) + "\tSeg\t08:00\t12:00\t13:00\t17:00\r\n";
    for (const auto& c : cartoes) {
        SCOPED_TRACE(c.janela);
        forms::Form& w = app->window(c.janela);
        auto& g = dynamic_cast<forms::StringGrid&>(*w.findComponent(c.grade));
        app->run([&] {
            g.setRowCount(4);
            for (int r = 1; r < 4; ++r) {
                g.setCell(0, r, dias[r - 1]);
                for (int k = 2; k < g.colCount(); ++k) g.setCell(k, r, "00:00");
            }
        });
        clipboard.content = texto;
        dialogs.shown.clear();
        click(*w.findComponent(c.botao));
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"A transferência foi realizada com problemas."});
        const std::vector<std::string> aviso = Faviso(*app).Mex.lines();
        EXPECT_NE(std::find(aviso.begin(), aviso.end(),
                            "2 linhas do texto colado ficaram de fora: seus dias (07/03/2024 a 08/03/2024) não "
                            "estão no cartão"),
                  aviso.end())
            << ::testing::PrintToString(aviso);
        for (int r = 1; r < 4; ++r) EXPECT_EQ(g.cell(2, r), "08:00") << dias[r - 1];
    }
}
