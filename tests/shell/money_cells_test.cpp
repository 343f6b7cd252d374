// An amount typed into any grid is shown as money once its cell is left:
// every window's grid, every column whose kind is money, found from the
// windows themselves rather than listed by hand, so that a grid added later
// is held to it too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/controls.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"

using namespace calvora;

namespace {

struct ColunaDeDinheiro {
    forms::StringGrid* grade;
    int coluna;
    std::string nome;  // "Janela.Grade[coluna]"
};

// Every money column of every grid of the program's windows.
std::vector<ColunaDeDinheiro> colunasDeDinheiro(const App& app)
{
    std::vector<ColunaDeDinheiro> out;
    for (forms::Form* janela : app.windows())
        for (forms::Component* c : janela->components()) {
            auto* g = dynamic_cast<forms::StringGrid*>(c);
            if (!g) continue;
            for (int col = g->fixedCols(); col < g->colCount(); ++col)
                if (const core::TypedField* k = g->columnKind(col); k && k->kind == core::ValueKind::Money)
                    out.push_back({g, col, janela->name() + "." + g->name() + "[" + std::to_string(col) + "]"});
        }
    return out;
}

}  // namespace

class MoneyCells : public AppFixture {};

// "10000" and "3000,00" typed into a cell of each column and the cell left
// for the next row: "10.000,00" and "3.000,00", the value typed.
TEST_F(MoneyCells, EveryMoneyColumnShowsATypedAmountAsMoneyOnceTheCellIsLeft)
{
    start();
    app->run([&] { Form1(*app).SpeedButton1.click(); });  // "Novo": the calculation windows as a user meets them
    const std::vector<ColunaDeDinheiro> colunas = colunasDeDinheiro(*app);
    std::vector<std::string> nomes;
    for (const ColunaDeDinheiro& c : colunas) nomes.push_back(c.nome);
    // The salary history, the paid values of the termination items and of
    // the night premium, a salary option among them, and the grids of every
    // claim window.
    for (const char* esperada :
         {"FormEV.ST1[1]", "Form_VResc.RescSvlpago[3]", "Form_Insal.ST1[1]", "FADnoturno.Shenp[1]", "Fopsalan.ST1[1]"})
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), esperada), nomes.end())
            << esperada << " in " << ::testing::PrintToString(nomes);
    EXPECT_GE(colunas.size(), 150u) << ::testing::PrintToString(nomes);

    const std::pair<const char*, const char*> digitados[] = {{"10000", "10.000,00"}, {"3000,00", "3.000,00"}};
    dialogs.shown.clear();
    for (const ColunaDeDinheiro& c : colunas) {
        SCOPED_TRACE(c.nome);
        forms::StringGrid& g = *c.grade;
        // Two data rows at least: one typed, one to leave it for.
        if (g.rowCount() < g.fixedRows() + 2) g.setRowCount(g.fixedRows() + 2);
        const int linha = g.fixedRows();
        for (const auto& [digitado, mostrado] : digitados) {
            app->run([&] {
                g.userSelect(c.coluna, linha);
                g.userEdit(c.coluna, linha, digitado);
                g.userSelect(c.coluna, linha + 1);
            });
            EXPECT_EQ(g.cell(c.coluna, linha), mostrado) << digitado;
        }
    }
    EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
}
