// Rubrics 3 to 9 with typed values in every grid: saved as the user goes,
// reopened, written again byte for byte, and walked again with every value
// in place.
#include <gtest/gtest.h>

#include "monthly_fixture.h"
#include "premiums/premiumwindows.h"
#include "premiums/salarydifferences.h"
#include "premiums/transportvoucher.h"
#include "shell/mainwindow.h"

using namespace calvora;

namespace {

// A value the user typed: window, grid, column, row, the text it shows.
struct Digitado {
    const char* janela;
    const char* grade;
    int col;
    int row;
    const char* texto;
};

const Digitado kDigitados[] = {
    {"Form_comissoes", "ST1", 1, 1, "5,00"},      {"Form_comissoes", "ST1", 2, 2, "10,00"},
    {"Form_comissoes", "SrfxHE", 3, 1, "50,00"},  {"Form_comissoes", "SdsrPago", 1, 3, "7,00"},
    {"Form_DescInd", "ST1", 1, 2, "150,00"},      {"Form_EquipSal", "ST1", 2, 1, "3.600,00"},
    {"Form_EquipSal", "STperic", 3, 1, "100,00"}, {"Form_PerdasSal", "ST1", 1, 3, "200,00"},
    {"Form_Insal", "ST1", 1, 1, "1.100,00"},      {"Form_Insal", "ST1", 2, 1, "20"},
    {"Form_Insal", "ST1", 3, 1, "5,00"},          {"Form_Insal", "STinsal", 3, 2, "30,00"},
    {"Form_Insal", "SdsrPago", 1, 1, "2,00"},     {"Form_Insal", "SreflxHEPagas", 1, 1, "3,00"},
    {"Form_Insal", "SReflxDSRsHE", 1, 1, "4,00"}, {"Form_Peric", "ST1", 2, 1, "30"},
    {"Form_ValeT", "ST1", 1, 31, "4"},            {"Form_ValeT", "ST1", 9, 31, "4,40"},
    {"Form_ValeT", "Svtpago", 1, 31, "12,00"},
};

}  // namespace

class MonthlyRoundTrip : public MonthlyClaims {
protected:
    forms::StringGrid& grade(const Digitado& d)
    {
        return *dynamic_cast<forms::StringGrid*>(app->window(d.janela).findComponent(d.grade));
    }
    // Types each value on the page that shows its grid, walking the chain.
    void digitaTudo()
    {
        for (const char* janela : {"Form_comissoes", "Form_DescInd", "Form_EquipSal", "Form_PerdasSal", "Form_Insal",
                                   "Form_Peric", "Form_ValeT"}) {
            forms::Form& w = app->window(janela);
            ASSERT_TRUE(w.visible()) << janela;
            if (w.name() == "Form_Insal") app->run([&] { Form_Insal(*app).Csalinsal.userSelect(3); });
            if (w.name() == "Form_EquipSal") Form_EquipSal(*app).Etextosp.setText("Colega");
            for (int passo = 0; passo < 12 && w.visible(); ++passo) {
                for (const Digitado& d : kDigitados) {
                    forms::StringGrid& g = grade(d);
                    if (d.janela == w.name() && g.parent() == paginaAtual(w)) digita(g, d.col, d.row, d.texto);
                }
                // A premium's rate, typed for its first month, is typed for
                // every other month too.
                if (auto* p = dynamic_cast<TJanelaDePremio*>(&w); p && p->ST1.parent() == paginaAtual(w))
                    taxaEmCadaMes(p->ST1, p->ST1.cell(2, 1));
                proximo(w);
            }
            ASSERT_FALSE(w.visible()) << janela;
        }
    }
    // Walks each window of the chain through its pages.
    void percorre()
    {
        for (const char* janela : {"Form_comissoes", "Form_DescInd", "Form_EquipSal", "Form_PerdasSal", "Form_Insal",
                                   "Form_Peric", "Form_ValeT"}) {
            forms::Form& w = app->window(janela);
            ASSERT_TRUE(w.visible()) << janela;
            for (int passo = 0; passo < 12 && w.visible(); ++passo) proximo(w);
        }
    }
    static forms::Component* paginaAtual(forms::Form& w)
    {
        auto* p = dynamic_cast<forms::PageControl*>(w.findComponent("PageControl1"));
        return p->activePage();
    }
    void confere()
    {
        for (const Digitado& d : kDigitados)
            EXPECT_EQ(grade(d).cell(d.col, d.row), d.texto) << d.janela << "." << d.grade << " " << d.row;
    }
};

TEST_F(MonthlyRoundTrip, SavedReopenedAndWalkedAgain)
{
    start();
    caso::semJustaCausa(*app, {3, 4, 5, 6, 7, 8, 9});
    ev().Rsalvadurante.setChecked(true);
    digitaTudo();
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
    const std::string bytes = salvarCalculo();

    reabrirCalculo();
    confere();
    EXPECT_EQ(Form_Insal(*app).Csalinsal.text(), "Digitarei o valor");
    EXPECT_EQ(Form_EquipSal(*app).Etextosp.text(), "Colega");
    EXPECT_EQ(salvarCalculo(), bytes);

    // Walked again from the case window: every typed value where it was.
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    for (int i = 0; i < 4; ++i) proximo(ev());
    percorre();
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
    EXPECT_EQ(Form_EquipSal(*app).ST1.cell(2, 0), "Colega");
}
