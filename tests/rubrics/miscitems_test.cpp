// "Verbas Diversas": the window's grid as the user works it, its place in
// the chain of claimed items, and its rows in the summaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numtext.h"
#include "report/reportwindows.h"
#include "rubrics/itemwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"

using namespace calvora;

class MiscItemsWindow : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
    }
    TFVDiv& w() { return FVDiv(*app); }
    forms::StringGrid& grade() { return w().SVdiv; }
};

TEST_F(MiscItemsWindow, TheGridAsTheUserWorksIt)
{
    forms::StringGrid& g = grade();
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.rowCells(0), (std::vector<std::string>{"Data", "Descrição", "Valor", "Aplicar correção"}));
    EXPECT_EQ(g.editMaskFor(0, 1), "!99/0000;1");
    EXPECT_EQ(g.editMaskFor(2, 1), "");

    // Typed, then left: the month repaired, the value as money.
    g.setFocus();
    g.userEdit(0, 1, "03/19");
    g.userEdit(1, 1, "Multa");
    g.userEdit(2, 1, "1500");
    w().Button2.setFocus();
    EXPECT_EQ(g.rowCells(1), (std::vector<std::string>{"03/2019", "Multa", "1.500,00", ""}));

    // "Aplicar correção" is clicked, never typed.
    ASSERT_TRUE(g.userSelect(3, 1));
    EXPECT_FALSE(g.editing);
    // Blank, it counts and shows as "Não": the first click gives "Sim".
    for (const char* depois : {"Sim", "Não", "Sim"}) {
        g.click();
        EXPECT_EQ(g.cell(3, 1), depois);
    }
    ASSERT_TRUE(g.userSelect(1, 1));
    EXPECT_TRUE(g.editing);

    // "Excluir linha" keeps the only line; "Nova linha" goes below the current one.
    app->run([&] { w().Button2.click(); });
    EXPECT_EQ(g.rowCount(), 2);
    app->run([&] { w().Button1.click(); });
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(1, 1), "Multa");
    EXPECT_EQ(g.rowCells(2), (std::vector<std::string>{"", "", "", ""}));
    g.userSelect(1, 1);
    app->run([&] { w().Button2.click(); });
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(1, 1), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MiscItemsWindow, WizardStepsFromAndBackToItsNeighbours)
{
    TFormEV& ev = FormEV(*app);
    ev.Chverbas.setChecked(13, true);
    app->run([&] { ev.vai(13, ev); });
    ASSERT_TRUE(w().visible());
    app->run([&] { w().BAnterior->click(); });
    EXPECT_TRUE(ev.visible());
    EXPECT_FALSE(w().visible());
    app->run([&] { ev.vai(13, ev); });
    app->run([&] { w().BProximo->click(); });
    EXPECT_TRUE(app->window("FFim").visible());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

class MiscItemsSummary : public MiscItemsWindow {
protected:
    void SetUp() override
    {
        MiscItemsWindow::SetUp();
        TFormEV& ev = FormEV(*app);
        ev.dtaatual.setText("01/03/2024");
        ev.Ctr.setChecked(true);
        ASSERT_TRUE(Form12(*app).carregarTabelaTR());
        linha(1, {"03/2019", "Multa", "1.500,00", "Não"});
        fim().iniciarResumo(fim().STresumo);
    }
    void linha(int r, const std::vector<std::string>& cells)
    {
        if (grade().rowCount() <= r) grade().setRowCount(r + 1);
        for (int c = 0; c < 4; ++c) grade().setCell(c, r, cells[c]);
    }
    TFFim& fim() { return FFim(*app); }
    long double devvb(long double flx)
    {
        long double out = -1;
        app->run([&] { out = fim().devvb(flx, fim().STresumo, grade()); });
        return out;
    }
};

TEST_F(MiscItemsSummary, EachLineIsARowOfTheSummaryWhenTheItemIsClaimed)
{
    const core::Grid& g = fim().STresumo;
    EXPECT_EQ(devvb(10), 10);  // not claimed: nothing
    EXPECT_EQ(g.rowCount(), 2);

    FormEV(*app).Chverbas.setChecked(13, true);
    linha(2, {"03/2019", "Multa", "1.500,00", "Sim"});
    EXPECT_EQ(devvb(10), 10 + 1500 + 1553.54L);
    // At the summary's row cursor, one row each.
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(fim().linhaResumo, 2);
    EXPECT_EQ(g.rowCells(1), (std::vector<std::string>{"Multa(03/2019)", "", "1.500,00"}));
    EXPECT_EQ(g.rowCells(2),
              (std::vector<std::string>{"Multa(03/2019 [1.500,00 x 1,035693273])", "", "1.553,54"}));
}

// The window's own "&Próximo" refuses a line to be corrected ("Aplicar
// correção" "Sim") without its month, by its line, the keys on its month
// and nothing written, as the termination items' other values are refused:
// not the finalisation after the whole chain. A line taken as it stands
// needs no month, passes and reaches the summary as it always did.
TEST_F(MiscItemsSummary, ALineToBeCorrectedNeedsItsMonthAtItsOwnStep)
{
    TFormEV& ev = FormEV(*app);
    ev.Chverbas.setChecked(13, true);
    struct Caso {
        std::vector<std::string> linha;
        std::string mensagem;                  // of the step; "" when it goes on
        std::vector<std::string> linhaDoResumo;  // the line's row in the summary
        std::string total;                     // of the summary, the first line's 1.500,00 with it
    };
    const Caso casos[] = {
        {{"", "Juros", "10,00", "Sim"}, "digite o mês (Data de Juros da linha 2).", {}, ""},
        {{"", "", "", "Sim"}, "digite o mês (Data da linha 2).", {}, ""},
        {{"", "Juros", "10,00", "Não"}, "", {"Juros()", "", "10,00"}, "1.510,00"},
        {{"", "Juros", "10,00", ""}, "", {"Juros()", "", "10,00"}, "1.510,00"},
        {{"03/2019", "Juros", "10,00", "Sim"}, "", {"Juros(03/2019 [10,00 x 1,035693273])", "", "10,36"}, "1.510,36"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha[0] + "/" + c.linha[3]);
        app->run([&] { ev.vai(13, ev); });
        ASSERT_TRUE(w().visible());
        linha(2, c.linha);
        const long pedidos = w().focusRequests();
        dialogs.shown.clear();
        click(*w().BProximo);
        if (!c.mensagem.empty()) {
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.mensagem});
            EXPECT_TRUE(w().visible());
            EXPECT_GT(w().focusRequests(), pedidos);
            EXPECT_EQ(w().focusRequested(), &grade());
            EXPECT_EQ(grade().col(), 0);
            EXPECT_EQ(grade().row(), 2);
            EXPECT_EQ(grade().cell(0, 2), "");
            EXPECT_EQ(grade().cell(3, 2), "Sim");
            continue;
        }
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
        ASSERT_TRUE(app->window("FFim").visible());
        fim().iniciarResumo(fim().STresumo);
        EXPECT_EQ(core::ft("r", devvb(0)), c.total);
        EXPECT_EQ(fim().STresumo.rowCells(2), c.linhaDoResumo);
    }
}

TEST_F(MiscItemsSummary, ACorrectedLineWithoutAMonthStopsBeforeAnyRow)
{
    FormEV(*app).Chverbas.setChecked(13, true);
    linha(2, {"", "Juros", "10,00", "Sim"});
    devvb(0);
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"\"Verbas Diversas\", linha 2, \"Data\": \"\" não é um mês válido."});
    EXPECT_EQ(fim().STresumo.rowCount(), 2);
    EXPECT_EQ(fim().linhaResumo, 0);
}

// A line that does not read never reaches the summary as its text
// ("Juros(aa/bbbb)"): the summary stops before its first row, naming the line.
TEST_F(MiscItemsSummary, ALineThatDoesNotReadStopsBeforeAnyRow)
{
    FormEV(*app).Chverbas.setChecked(13, true);
    struct Caso {
        std::vector<std::string> linha;
        std::string mensagem;
    };
    const Caso casos[] = {
        {{"aa/bbbb", "Juros", "10,00", "Não"}, "\"Data\": \"aa/bbbb\" não é um mês válido."},
        {{"13/2023", "Juros", "10,00", "Sim"}, "\"Data\": \"13/2023\" não é um mês válido."},
        {{"03/2019", "Juros", "22O", "Não"}, "\"Valor\": '22O' não é um número válido"},
        {{"03/2019", "Juros", std::string(40, '9'), "Não"},
         "\"Valor\": '" + std::string(40, '9') + "' passa do limite de 1.000.000.000.000,00"},
    };
    for (const Caso& c : casos) {
        dialogs.shown.clear();
        linha(2, c.linha);
        EXPECT_EQ(devvb(10), -1) << c.linha[0];
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"\"Verbas Diversas\", linha 2, " + c.mensagem});
        EXPECT_EQ(fim().STresumo.rowCount(), 2);
        EXPECT_EQ(fim().linhaResumo, 0);
    }
}
