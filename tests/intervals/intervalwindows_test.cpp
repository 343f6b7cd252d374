// The night-premium, interval and premium windows in the chain of claimed
// items: their defaults, their place in the chain (their rubric index), and
// the salary-option window each one refreshes when it is shown.
#include <gtest/gtest.h>

#include <string>

#include "intervals/intervalwindows.h"
#include "premiums/premiumwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"

using namespace calvora;

class ChainedClaims : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        TFtemp& t = Ftemp(*app);
        t.SSalInd.setRowCount(2);
        t.SSalInd.setCell(0, 1, "05/2024");
        t.SSalInd.setCell(1, 1, "1.800,00");
        // The premium and commission windows compute their sheets from the
        // case's dates on leaving their pages.
        TFormEV& ev = FormEV(*app);
        ev.dtadmissao.setText("01/05/2024");
        ev.dtademissao.setText("31/05/2024");
        ev.dtaatual.setText("01/06/2024");
        ev.Rsemcor.setChecked(true);
    }
};

TEST_F(ChainedClaims, EachWindowPassesOnToTheNextClaimAndRefreshesItsSalaryOption)
{
    struct Caso {
        const char* janela;
        int indice;
        const char* opcao;  // its salary-option window, if any
    };
    const Caso casos[] = {{"Form_comissoes", 3, nullptr}, {"Form_Insal", 7, nullptr}, {"Form_Peric", 8, nullptr},
                          {"FADnoturno", 25, "Fopsalan"}, {"F_IIJ", 26, "Fopsaliij"},  {"F_III", 27, "Fopsaliii"},
                          {"F_IIE", 28, "Fopsaliie"},     {"F_ISA", 29, "Fopsalisa"}};
    TFormEV& ev = FormEV(*app);
    for (const Caso& c : casos) ev.Chverbas.setChecked(c.indice, true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        auto& w = dynamic_cast<ClaimWindow&>(app->window(c.janela));
        EXPECT_EQ(w.indice, c.indice);
        app->run([&] { ev.vai(c.indice, ev); });
        ASSERT_TRUE(w.visible());
        if (c.opcao) {
            EXPECT_EQ(opcaoDeSalario(*app, c.opcao).ST1.cell(1, 1), "1.800,00");
        }
        // "&Próximo" through its pages, then on to the next claimed item; a
        // premium's rate is typed once its month is laid out.
        for (int i = 0; i < w.PageControl1.pageCount() && w.visible(); ++i) {
            app->run([&] { w.BProximo->click(); });
            if (auto* p = dynamic_cast<TJanelaDePremio*>(&w); p && p->PageControl1.activePageIndex() == 1)
                p->ST1.setCell(2, 1, "20");
        }
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
        EXPECT_FALSE(w.visible());
    }
    EXPECT_TRUE(app->window("FFim").visible());
}

TEST_F(ChainedClaims, OptionsAndTheirDefaults)
{
    for (const char* nome : {"FADnoturno", "F_IIJ", "F_III", "F_IIE", "F_ISA"}) {
        SCOPED_TRACE(nome);
        forms::Form& w = app->window(nome);
        for (const char* zerar : {"Czerarinsal", "Czerarperic", "Czerarcomissao", "Rdvucp"})
            EXPECT_FALSE(marcado(*app, nome, zerar)) << zerar;
        EXPECT_TRUE(marcado(*app, nome, "Rdvm"));
        EXPECT_FALSE(w.findComponent("Rdvucp")->visible());
        EXPECT_EQ(componente<forms::CheckBox>(*app, nome, "Czerarperic").caption(), "Zerar resultados negativos");
    }
    // Suppressed rest owes the hour and its premium; time in itinere and on
    // call count only the premium.
    for (const char* nome : {"F_IIJ", "F_IIE"}) EXPECT_FALSE(marcado(*app, nome, "Ccaa")) << nome;
    for (const char* nome : {"F_III", "F_ISA"}) EXPECT_TRUE(marcado(*app, nome, "Ccaa")) << nome;
    EXPECT_EQ(F_ISA(*app).caption(), "Sobreaviso");
    // The unhealthy-work premium on the minimum wage (CLT art. 192; STF
    // Súmula Vinculante 4); no monthly premium reflects on the weekly rest
    // unless asked.
    EXPECT_EQ(Form_Insal(*app).Csalinsal.text(), "Salário Mínimo");
    EXPECT_EQ(Form_Peric(*app).Cpersal.text(), "Salário Base");
    for (const char* nome : {"Form_Insal", "Form_Peric", "Form_EquipSal"})
        EXPECT_FALSE(marcado(*app, nome, "CheckBox3")) << nome;
    EXPECT_EQ(Form_Peric(*app).Cpersal.items().size(), 4u);
    for (const char* nome : {"Form_Insal", "Form_Peric", "Form_comissoes"}) {
        EXPECT_TRUE(marcado(*app, nome, "CheckHE")) << nome;
        EXPECT_FALSE(marcado(*app, nome, "Chnegativas")) << nome;
        EXPECT_FALSE(marcado(*app, nome, "Chnegativasdsr")) << nome;
    }
    EXPECT_TRUE(Form_comissoes(*app).Ropcomissao.checked());
}
