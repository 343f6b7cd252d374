// Rubrics 14 to 24 with names, an operation and typed values in every grid:
// saved as the user goes, reopened, written again byte for byte, and walked
// again with every value in place.
#include <gtest/gtest.h>

#include <string>

#include "premiums/monthly_fixture.h"
#include "rubrics/itemwindows.h"
#include "shell/mainwindow.h"

using namespace calvora;

namespace {

// A value the user typed: window, grid, column, row, the text it shows.
struct Digitado {
    std::string janela;
    const char* grade;
    int col;
    int row;
    std::string texto;
};

std::vector<Digitado> digitados()
{
    std::vector<Digitado> d = {
        {"FVNovas", "ST1", 1, 1, "5,00"},    {"FVNovas", "ST1", 2, 2, "7,00"},
        {"FVNovas", "Soutras", 3, 1, "3,00"}, {"FVNovas1", "ST1", 1, 3, "100,00"},
    };
    for (int k = 1; k <= 9; ++k) {
        const std::string janela = "FVNovas" + std::to_string(k + 1);
        d.push_back({janela, "ST1", 1, k, std::to_string(k * 10) + ",00"});
        d.push_back({janela, "SValRHE", 1, k + 1, std::to_string(k) + ",00"});
        d.push_back({janela, "Soutras", 3, 2, std::to_string(k) + ",50"});
    }
    return d;
}

std::string nome(int k) { return "Gratificação " + std::to_string(k); }

}  // namespace

class ItemRoundTrip : public MonthlyClaims {
protected:
    forms::StringGrid& grade(const Digitado& d)
    {
        return *dynamic_cast<forms::StringGrid*>(app->window(d.janela).findComponent(d.grade));
    }
    static forms::Component* paginaAtual(forms::Form& w)
    {
        return dynamic_cast<forms::PageControl*>(w.findComponent("PageControl1"))->activePage();
    }
    // Walks rubrics 14 to 24, typing each value on the page that shows its
    // grid (and, the first time, each item's name and options).
    void percorre(bool digitar)
    {
        for (int indice = 14; indice <= 24; ++indice) {
            const std::string janela = indice == 14 ? "FVNovas" : "FVNovas" + std::to_string(indice - 14);
            forms::Form& w = app->window(janela);
            ASSERT_TRUE(w.visible()) << janela;
            if (digitar && indice == 15) app->run([&] { FVNovas1(*app).RDigvalor.setChecked(true); });
            if (digitar && indice >= 16) {
                TFVNovasN& nv = novaVerba(*app, indice - 15);
                app->run([&] { nv.Ev1.userSetText(nome(indice - 15)); });
                if (indice == 17) click(nv.operacoes->Csomar);
            }
            for (int passo = 0; passo < 12 && w.visible(); ++passo) {
                if (digitar)
                    for (const Digitado& d : digitados())
                        if (d.janela == w.name() && grade(d).parent() == paginaAtual(w))
                            digita(grade(d), d.col, d.row, d.texto);
                proximo(w);
            }
            ASSERT_FALSE(w.visible()) << janela << ": " << (dialogs.shown.empty() ? "" : dialogs.texts().back());
        }
    }
    void confere()
    {
        for (const Digitado& d : digitados())
            EXPECT_EQ(grade(d).cell(d.col, d.row), d.texto) << d.janela << "." << d.grade << " " << d.row;
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(novaVerba(*app, k).Ev1.text(), nome(k));
            EXPECT_EQ(ev().Chverbas.items()[15 + k], nome(k));
        }
        EXPECT_EQ(novaVerba(*app, 2).Eformula->text(), "x+y");
        EXPECT_EQ(novaVerba(*app, 1).Eformula->text(), "x*(y/100)");
        EXPECT_TRUE(FVNovas1(*app).RDigvalor.checked());
    }
};

TEST_F(ItemRoundTrip, SavedReopenedAndWalkedAgain)
{
    start();
    caso::semJustaCausa(*app, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    ev().Rsalvadurante.setChecked(true);
    percorre(true);
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
    const std::string bytes = salvarCalculo();

    reabrirCalculo();
    confere();
    EXPECT_EQ(salvarCalculo(), bytes);

    // Walked again from the case window: names, formulas and values in place.
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    for (int i = 0; i < 4; ++i) proximo(ev());
    percorre(false);
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
}
