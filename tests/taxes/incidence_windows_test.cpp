// The incidence windows driven as a user does: flag cells toggled by a
// click, the incidence options read from and written to "opcoes.ini", the
// incidence table saved and restored, and the FGTS month marks rebuilt with
// each mark staying with its month.
#include <gtest/gtest.h>

#include <string>

#include "core/gridfile.h"
#include "shell/appfixture.h"
#include "taxes/incidence.h"
#include "testutil.h"

using namespace calvora;

class IncidenceWindows : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
    }
    // A click on a cell, as the grid gets it: the cell becomes current, then
    // the click handler runs.
    void clica(forms::StringGrid& g, int col, int row)
    {
        app->run([&] {
            g.userSelect(col, row);
            g.click();
        });
    }
};

TEST_F(IncidenceWindows, AClickTogglesAFlagCell)
{
    TFinc& f = Finc(*app);
    const char* antes[] = {"Sim", "", "qualquer", "Não"};
    const char* depois[] = {"Não", "Não", "Não", "Sim"};
    for (int c = 1; c <= 4; ++c) f.Sinc.setCell(c, 5, antes[c - 1]);
    for (int c = 1; c <= 4; ++c) {
        clica(f.Sinc, c, 5);
        EXPECT_EQ(f.Sinc.cell(c, 5), depois[c - 1]) << c;
        EXPECT_FALSE(f.Sinc.editing);
    }
    // A click on the scratch twin acts on the table's current cell.
    f.Sinc.setCol(2);
    f.Sinc.setRow(7);
    app->run([&] { f.Sinctemp.click(); });
    EXPECT_EQ(f.Sinc.cell(2, 7), "Não");
    EXPECT_EQ(f.Sinc.flagColumns, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The FGTS month marks toggle the same way.
    TFfgts& m = Ffgts(*app);
    m.SFGTS.setRowCount(3);
    clica(m.SFGTS, 1, 2);
    EXPECT_EQ(m.SFGTS.cell(1, 2), "Não");
    clica(m.SFGTS, 1, 2);
    EXPECT_EQ(m.SFGTS.cell(1, 2), "Sim");
}

TEST_F(IncidenceWindows, OptionsFileOfTenLinesSetsTenBoxesAndClearsTheRest)
{
    TF_opcoes& o = F_opcoes(*app);
    dataFile("opcoes.ini", "true\r\nfalse\r\ntrue\r\nTrue\r\ntrue\r\ntrue\r\nfalse\r\ntrue\r\ntrue\r\ntrue\r\n");
    app->run([&] { o.abrirx(); });
    const auto boxes = o.boxesInFileOrder();
    ASSERT_EQ(boxes.size(), 30u);
    const bool esperado[10] = {true, false, true, false, true, true, false, true, true, true};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(boxes[i]->checked(), esperado[i]) << boxes[i]->name();
    for (int i = 10; i < 30; ++i) EXPECT_FALSE(boxes[i]->checked()) << boxes[i]->name();
    EXPECT_EQ(boxes[27]->name(), "Cdbfgts");
}

TEST_F(IncidenceWindows, SavingTheOptionsWritesThirtyLinesEvenWhenTheDialogIsCancelled)
{
    TF_opcoes& o = F_opcoes(*app);
    std::filesystem::remove(program + "opcoes.ini");
    o.Cfifgts.setChecked(true);
    o.Cdbirrf.setChecked(false);
    fileDialogs.answer(std::nullopt);
    app->run([&] { o.Button1.click(); });
    std::string esperado;
    for (forms::CheckBox* b : o.boxesInFileOrder()) esperado += b->checked() ? "true\r\n" : "false\r\n";
    EXPECT_EQ(testutil::readBytes(program + "opcoes.ini"), esperado);
    ASSERT_EQ(fileDialogs.asked.size(), 1u);
    EXPECT_EQ(fileDialogs.asked[0].fileName, "opcoes.ini");
    EXPECT_EQ(fileDialogs.asked[0].filter, "Calvora (*.ini)|*.ini");
    // A chosen file gets the same lines.
    fileDialogs.answer(dir.file("minhas opcoes"));
    app->run([&] { o.Button1.click(); });
    EXPECT_EQ(testutil::readBytes(dir.file("minhas opcoes.ini")), esperado);
}

TEST_F(IncidenceWindows, TheTableIsSavedWhereTheUserSaysAndRestoredFromTheDataFolder)
{
    TFinc& f = Finc(*app);
    f.Sinc.setCell(1, 3, "Não");
    fileDialogs.answer(dir.file("tabela.dat"));
    app->run([&] { f.Button1.click(); });
    EXPECT_EQ(fileDialogs.asked.at(0).fileName, "opcoes.dat");
    EXPECT_EQ(fileDialogs.asked.at(0).initialDir, program);
    core::Grid salva(1, 1);
    core::LFF(dir.file("tabela.dat"), salva);
    EXPECT_EQ(salva.cell(1, 3), "Não");
    EXPECT_EQ(salva.rowCount(), 83);
    // "Restaurar original": the data folder's table, whole.
    core::Grid curta(7, 10);
    buildDefaultIncidenceTable(curta);
    curta.setRowCount(10);
    core::STF(program + "opcoes.dat", curta);
    app->run([&] { f.Button4.click(); });
    EXPECT_EQ(f.Sinc.rowCount(), 10);
    EXPECT_EQ(f.Sinc.cell(1, 3), "Sim");
}

TEST_F(IncidenceWindows, WithoutTheUsersTableTheStartOffersToSaveTheDefaultOne)
{
    app.reset();
    std::filesystem::remove(program + "opcoes.dat");
    fileDialogs.answer(program + "opcoes.dat");
    start();
    EXPECT_EQ(dialogs.texts().at(0),
              "O arquivo de incidências não existe, ao abrir a caixa de salvamento clique em OK para criá-lo");
    core::Grid salva(1, 1);
    core::LFF(program + "opcoes.dat", salva);
    EXPECT_EQ(salva.rowCount(), 83);
    EXPECT_EQ(salva.cell(1, 82), "Sim");
    EXPECT_EQ(salva.cell(0, 80), "");
}

TEST_F(IncidenceWindows, MonthMarksStayWithTheirMonthAndDates)
{
    TFfgts& m = Ffgts(*app);
    core::Grid historico(3, 4);
    historico.setCell(0, 1, "03/2010");
    historico.setCell(0, 2, "04/2010");
    historico.setCell(0, 3, "05/2010");
    core::Grid rescisao(10, 4);
    rescisao.setCell(0, 1, "05/2010");
    rescisao.setCell(0, 2, "05/2010");
    rescisao.setCell(0, 3, "03/2010");
    m.criaMarcas(historico, rescisao);
    ASSERT_EQ(m.SFGTSvr.rowCount(), 3);
    EXPECT_EQ(m.SFGTSvr.cell(0, 0), "Data");
    EXPECT_EQ(m.SFGTSvr.cell(1, 0), "Incidir");
    EXPECT_EQ(m.SFGTSvr.cell(0, 1), "03/2010");
    EXPECT_EQ(m.SFGTSvr.cell(0, 2), "05/2010");
    m.SFGTSvr.setCell(1, 2, "Sim");
    m.SFGTS.setCell(1, 1, "Sim");  // 03/2010
    m.SFGTS.setCell(1, 3, "Sim");  // 05/2010
    // The salary history now starts in 04/2010 and goes to 06/2010.
    historico.setCell(0, 1, "04/2010");
    historico.setCell(0, 2, "05/2010");
    historico.setCell(0, 3, "06/2010");
    rescisao.setCell(0, 3, "01/2010");
    m.criaMarcas(historico, rescisao);
    EXPECT_EQ(m.SFGTS.cell(1, 1), "");     // 04/2010
    EXPECT_EQ(m.SFGTS.cell(1, 2), "Sim");  // 05/2010 kept its mark
    EXPECT_EQ(m.SFGTS.cell(1, 3), "");     // 06/2010 is new
    EXPECT_EQ(m.SFGTSvr.cell(0, 1), "01/2010");
    EXPECT_EQ(m.SFGTSvr.cell(1, 1), "");
    EXPECT_EQ(m.SFGTSvr.cell(1, 2), "Sim");
    // The switch grid follows the incidence table row by row.
    Finc(*app).Sinc.setCell(0, 35, "Prêmio");
    m.Sinc.setCell(1, 35, "Sim");
    m.criarChaves(Finc(*app).Sinc);
    EXPECT_EQ(m.Sinc.rowCount(), 83);
    EXPECT_EQ(m.Sinc.cell(0, 0), "Anexos");
    EXPECT_EQ(m.Sinc.cell(0, 35), "Prêmio");
    EXPECT_EQ(m.Sinc.cell(1, 35), "Sim");
}

TEST_F(IncidenceWindows, MarkAllAndThePagesOfTheMonthWindow)
{
    TFfgts& m = Ffgts(*app);
    m.SFGTS.setRowCount(4);
    app->run([&] { m.Button1.click(); });
    for (int r = 1; r < 4; ++r) EXPECT_EQ(m.SFGTS.cell(1, r), "Sim");
    app->run([&] { m.Button2.click(); });
    EXPECT_EQ(m.SFGTS.cell(1, 3), "Não");
    app->run([&] { m.Button9.click(); });
    EXPECT_EQ(m.PageControl1.activePageIndex(), 1);
    app->run([&] { m.Button8.click(); });
    EXPECT_EQ(m.PageControl1.activePageIndex(), 2);
    app->run([&] { m.Button8.click(); });  // already on the last visible page
    EXPECT_EQ(m.PageControl1.activePageIndex(), 2);
    app->run([&] { m.Button11.click(); });
    EXPECT_EQ(m.PageControl1.activePageIndex(), 1);
    m.show();
    app->run([&] { m.Button5.click(); });
    EXPECT_FALSE(m.visible());
}
