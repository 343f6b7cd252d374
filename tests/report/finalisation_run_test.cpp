// "Finali&zar" on a whole program: the run builds the summaries under the
// progress window, a second run gives the same, a failing step leaves the
// last good summaries and reaches the user, and "xsalv.ini" decides the
// save prompt.
#include <gtest/gtest.h>

#include <string>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "report/finalisation.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "report/case_fixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "taxes/inss.h"

using namespace calvora;

class Finalizacao : public NovoCalculo {
protected:
    TFFim& fim() { return FFim(*app); }
    // The window walked to its last page, and "Finali&zar".
    void finalizar()
    {
        app->run([&] { fim().show(); });
        fim().PageControl1.setActivePageIndex(6);
        fim().Bfinalizar.setVisible(true);
        fim().BProximo.setVisible(false);
        app->run([&] { fim().Bfinalizar.click(); });
    }
    std::string resumo()
    {
        std::string s;
        const core::Grid& g = fim().STresumo;
        for (int r = 0; r < g.rowCount(); ++r) s += g.cell(0, r) + "|" + g.cell(1, r) + "|" + g.cell(2, r) + "\n";
        return s;
    }
};

TEST_F(Finalizacao, RunBuildsTheSummaryAndASecondRunGivesTheSame)
{
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_FALSE(FDemoback(*app).visible());
    EXPECT_FALSE(fim().visible());
    EXPECT_FALSE(fim().Bfinalizar.visible());
    EXPECT_TRUE(fim().BProximo.visible());
    EXPECT_EQ(fim().BProximo.caption(), "Próximo");
    EXPECT_EQ(FDemoback(*app).PB.position(), 100);
    EXPECT_EQ(FDemoback(*app).Label1.caption(), "Finalizando...");
    const std::string primeiro = resumo();
    EXPECT_EQ(fim().STresumo.cell(0, 0), "<b>Verba</b>");
    EXPECT_NE(primeiro.find("Evolução Salarial"), std::string::npos) << primeiro;
    const core::Grid folha = Ftemp(*app).ST1print;
    const core::Grid inss = Form1_INSS(*app).Sreclamada;

    finalizar();
    EXPECT_EQ(resumo(), primeiro);
    EXPECT_EQ(Ftemp(*app).ST1print.rowCount(), folha.rowCount());
    EXPECT_EQ(Ftemp(*app).ST1print.rowCells(folha.rowCount() - 1), folha.rowCells(folha.rowCount() - 1));
    EXPECT_EQ(Form1_INSS(*app).Sreclamada.rowCells(0),
              (std::vector<std::string>{"Data", "Valor", "Índice de correção", "Multa", "Valor corrigido"}));
    EXPECT_EQ(Form1_INSS(*app).Sreclamada.rowCount(), inss.rowCount());
}

TEST_F(Finalizacao, AFailingStepLeavesTheLastGoodSummaryAndIsShown)
{
    finalizar();
    const std::string bom = resumo();
    testutil::writeBytes(program + "calpelk.html", "relatório anterior");
    const std::string paginado = testutil::readBytes(program + "calpelkq.html");
    ASSERT_FALSE(paginado.empty());

    // Moral damages to correct from a date that is not there: the general
    // summary fails half-way through its final items.
    TDanos& d = fim().morais;
    d.Edanos.setText("1.000,00");
    d.Cdanoscorrecao.setChecked(true);
    d.Rnjurosdanos.setChecked(true);
    finalizar();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("Indenização por Danos Morais"), std::string::npos) << dialogs.texts()[0];
    EXPECT_FALSE(FDemoback(*app).visible());
    EXPECT_EQ(resumo(), bom);
    EXPECT_EQ(testutil::readBytes(program + "calpelk.html"), "relatório anterior");
    EXPECT_EQ(testutil::readBytes(program + "calpelkq.html"), paginado);

    // Mended, the next run gives the full result.
    d.dtadanoscorr.setText("01/01/2024");
    finalizar();
    EXPECT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(resumo().find("<b>Indenização por Danos Morais: </b>(1.000,00 x "), std::string::npos) << resumo();
}

TEST_F(Finalizacao, SavePromptFromTheSettingsFile)
{
    struct Caso {
        const char* conteudo;
        bool pergunta;
    };
    for (const Caso& c : {Caso{"nao\r\n", true}, Caso{"sim\r\n", false}, Caso{"Nao\r\n", false},
                          Caso{"nao \r\n", false}, Caso{"", false}}) {
        app->window("Fsalvar").hide();
        testutil::writeBytes(program + "xsalv.ini", c.conteudo);
        finalizar();
        EXPECT_EQ(app->window("Fsalvar").visible(), c.pergunta) << c.conteudo;
    }
}
