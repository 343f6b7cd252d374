// The incidence windows driven as a user does: flag cells toggled by a
// click, the incidence options read from and written to "opcoes.ini", the
// incidence table saved and restored, and the FGTS month marks rebuilt with
// each mark staying with its month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gridfile.h"
#include "premiums/case_walk.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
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
    // The case window closed, which writes the working file, and the file
    // opened with the main window's "Abrir", the question about saving the
    // calculation in hand answered No.
    void abrir()
    {
        click(FormEV(*app).BFechar);
        const std::string arquivo = Form1(*app).workingFile();
        if (Form1(*app).isalvx == 1) dialogs.answer(plat::mrNo);
        fileDialogs.answer(arquivo);
        click(Form1(*app).SpeedButton18);
        dialogs.shown.clear();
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
    // The FGTS month marks toggle the same way; a blank one counts as "Não".
    TFfgts& m = Ffgts(*app);
    m.SFGTS.setRowCount(3);
    clica(m.SFGTS, 1, 2);
    EXPECT_EQ(m.SFGTS.cell(1, 2), "Sim");
    clica(m.SFGTS, 1, 2);
    EXPECT_EQ(m.SFGTS.cell(1, 2), "Não");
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

TEST_F(IncidenceWindows, SavingTheOptionsWritesTheirLinesEvenWhenTheDialogIsCancelled)
{
    TF_opcoes& o = F_opcoes(*app);
    std::filesystem::remove(program + "opcoes.ini");
    o.Cfifgts.setChecked(true);
    o.Cdbirrf.setChecked(false);
    fileDialogs.answer(std::nullopt);
    app->run([&] { o.Button1.click(); });
    // The 30 boxes, then whether the notice's boxes follow the law.
    std::string esperado;
    for (forms::CheckBox* b : o.boxesInFileOrder()) esperado += b->checked() ? "true\r\n" : "false\r\n";
    esperado += "true\r\n";
    EXPECT_EQ(testutil::readBytes(program + "opcoes.ini"), esperado);
    ASSERT_EQ(fileDialogs.asked.size(), 1u);
    EXPECT_EQ(fileDialogs.asked[0].fileName, "opcoes.ini");
    EXPECT_EQ(fileDialogs.asked[0].filter, "Calvora (*.ini)|*.ini");
    EXPECT_TRUE(fileDialogs.asked[0].overwritePrompt);
    // A chosen file gets the same lines.
    fileDialogs.answer(dir.file("minhas opcoes"));
    app->run([&] { o.Button1.click(); });
    EXPECT_EQ(testutil::readBytes(dir.file("minhas opcoes.ini")), esperado);
}

namespace {

// The boxes of the termination items: name and default.
struct Padrao {
    const char* caixa;
    bool marcada;
};

}  // namespace

// Each termination item starts with the incidences the law gives it; the
// notice's INSS and IRRF follow the notice the case window chooses.
TEST_F(IncidenceWindows, TheTerminationItemsBoxesStartWithTheLaw)
{
    TF_opcoes& o = F_opcoes(*app);
    const Padrao padroes[] = {
        {"Capfgts", true},    {"Capinss", true},    {"Capirrf", true},  // the case window's notice is worked
        {"Caffgts", false},   {"Cafinss", false},   {"Cafirrf", false},    {"Cm467fgts", false},
        {"Cm467inss", false}, {"Cm467irrf", true},  {"Cm477fgts", false}, {"Cm477inss", false},
        {"Cm477irrf", true},  {"Cssfgts", true},    {"Cssinss", true},    {"Cssirrf", true},
    };
    for (const Padrao& p : padroes)
        EXPECT_EQ(dynamic_cast<forms::CheckBox&>(*o.findComponent(p.caixa)).checked(), p.marcada) << p.caixa;
    EXPECT_TRUE(o.Caplei.checked());
    EXPECT_FALSE(o.Caplei.visible());

    // Paid in lieu, worked, and paid in lieu again.
    TFormEV& ev = FormEV(*app);
    for (const bool indenizado : {true, false, true}) {
        click(indenizado ? static_cast<forms::Component&>(ev.RAPind) : ev.RAPt);
        EXPECT_TRUE(o.Capfgts.checked());
        EXPECT_EQ(o.Capinss.checked(), !indenizado);
        EXPECT_EQ(o.Capirrf.checked(), !indenizado);
    }
}

// A notice box the user sets is his: the notice no longer moves it, until
// he sets it back where the law puts it.
TEST_F(IncidenceWindows, TheNoticesBoxesAreTheUsersOnceHeSetsThem)
{
    TF_opcoes& o = F_opcoes(*app);
    TFormEV& ev = FormEV(*app);
    click(ev.RAPind);
    click(o.Capinss);
    EXPECT_FALSE(o.Caplei.checked());
    click(ev.RAPt);
    click(ev.RAPind);
    EXPECT_TRUE(o.Capinss.checked());
    EXPECT_FALSE(o.Capirrf.checked());
    // Taken back: the law's again.
    click(o.Capinss);
    EXPECT_TRUE(o.Caplei.checked());
    click(ev.RAPt);
    EXPECT_TRUE(o.Capinss.checked() && o.Capirrf.checked());
}

// Set and set back across "Refazer", which makes the windows anew from the
// working file (where Caplei is off while the box is the user's): the box
// set back follows the notice again. Before, the window made anew took the
// file's Caplei as the calculation's and the box stayed the user's.
TEST_F(IncidenceWindows, TheNoticesBoxSetBackAfterRefazerFollowsTheLawAgain)
{
    caso::abre(*app, {"01/03/2021", "30/09/2023", true, "36"});
    click(F_opcoes(*app).Capirrf);
    EXPECT_FALSE(F_opcoes(*app).Caplei.checked());
    click(FormEV(*app).BFechar);
    click(Form1(*app).SpeedButton6);
    TF_opcoes& o = F_opcoes(*app);
    ASSERT_TRUE(o.Capirrf.checked());
    click(o.Capirrf);
    EXPECT_TRUE(o.Caplei.checked());
    click(FormEV(*app).RAPt);
    EXPECT_TRUE(o.Capinss.checked() && o.Capirrf.checked());
}

// Options saved for every calculation before the notice's boxes followed
// the law have 30 lines: they keep their boxes, all of them. Saved after,
// the 31st line says whether the notice's boxes follow the notice.
TEST_F(IncidenceWindows, OptionsSavedForEveryCalculationKeepTheirBoxes)
{
    std::string todas;
    for (int i = 0; i < 30; ++i) todas += "true\r\n";
    struct Caso {
        std::string arquivo;
        bool segue;  // the notice's boxes follow the notice
    };
    const Caso casos[] = {{todas, false}, {todas + "false\r\n", false}, {todas + "true\r\n", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.size());
        dataFile("opcoes.ini", c.arquivo);
        if (Form1(*app).isalvx == 1) dialogs.answer(plat::mrNo);
        click(Form1(*app).SpeedButton1);
        ASSERT_TRUE(FormEV(*app).visible());
        TF_opcoes& o = F_opcoes(*app);
        for (forms::CheckBox* b : o.boxesInFileOrder()) EXPECT_TRUE(b->checked()) << b->name();
        EXPECT_EQ(o.Caplei.checked(), c.segue);
        click(FormEV(*app).RAPind);
        EXPECT_EQ(o.Capinss.checked(), !c.segue);
        EXPECT_EQ(o.Capirrf.checked(), !c.segue);
        EXPECT_TRUE(o.Caffgts.checked() && o.Cm477inss.checked());
        click(FormEV(*app).BFechar);
    }
}

// A calculation keeps the boxes it was saved with. One saved before the
// notice's boxes followed the law has no key "Caplei": its boxes, ticked by
// the old default, stay ticked when its notice changes. One saved after
// follows its notice again when opened.
TEST_F(IncidenceWindows, ACalculationOpenedFromItsFileKeepsItsBoxes)
{
    click(Form1(*app).SpeedButton1);
    click(FormEV(*app).RAPind);
    click(F_opcoes(*app).Cm477irrf);
    click(FormEV(*app).BFechar);
    const std::string arquivo = Form1(*app).workingFile();
    const std::string depois = testutil::readBytes(arquivo);
    ASSERT_NE(depois.find("Capinss=false\r\n"), std::string::npos);
    ASSERT_NE(depois.find("Caplei=true\r\n"), std::string::npos);
    auto abre = [&](const std::string& bytes) {
        testutil::writeBytes(arquivo, bytes);
        if (Form1(*app).isalvx == 1) dialogs.answer(plat::mrNo);
        fileDialogs.answer(arquivo);
        click(Form1(*app).SpeedButton18);
        dialogs.shown.clear();
    };

    abre(depois);
    TF_opcoes* o = &F_opcoes(*app);
    EXPECT_FALSE(o->Capinss.checked() || o->Capirrf.checked() || o->Cm477irrf.checked());
    click(FormEV(*app).RAPt);
    EXPECT_TRUE(o->Capinss.checked() && o->Capirrf.checked());
    EXPECT_FALSE(o->Cm477irrf.checked());
    click(FormEV(*app).BFechar);

    // As an older version wrote it: every box as the old default left it.
    std::string antes = depois;
    antes.erase(antes.find("Caplei=true\r\n"), 13);
    for (const char* caixa : {"Capinss", "Capirrf", "Caffgts", "Cm477fgts"}) {
        const std::size_t p = antes.find(std::string(caixa) + "=false");
        ASSERT_NE(p, std::string::npos) << caixa;
        antes.replace(p, std::string(caixa).size() + 6, std::string(caixa) + "=true");
    }
    abre(antes);
    o = &F_opcoes(*app);
    EXPECT_FALSE(o->Caplei.checked());
    for (const bool indenizado : {true, false, true}) {
        click(indenizado ? static_cast<forms::Component&>(FormEV(*app).RAPind) : FormEV(*app).RAPt);
        EXPECT_TRUE(o->Capinss.checked() && o->Capirrf.checked() && o->Caffgts.checked() && o->Cm477fgts.checked());
    }
}

TEST_F(IncidenceWindows, TheTableIsSavedWhereTheUserSaysAndRestoredFromTheDataFolder)
{
    TFinc& f = Finc(*app);
    f.Sinc.setCell(1, 3, "Não");
    fileDialogs.answer(dir.file("tabela.dat"));
    app->run([&] { f.Button1.click(); });
    EXPECT_EQ(fileDialogs.asked.at(0).fileName, "opcoes.dat");
    EXPECT_EQ(fileDialogs.asked.at(0).initialDir, program);
    EXPECT_TRUE(fileDialogs.asked.at(0).overwritePrompt);
    core::Grid salva(1, 1);
    core::LFF(dir.file("tabela.dat"), salva);
    EXPECT_EQ(salva.cell(1, 3), "Não");
    EXPECT_EQ(salva.rowCount(), kLinhasDaTabela);
    // "Restaurar original": the data folder's table, whole, and the titles
    // the claims post after it.
    core::Grid curta(7, 10);
    buildDefaultIncidenceTable(curta);
    curta.setRowCount(10);
    core::STF(program + "opcoes.dat", curta);
    app->run([&] { f.Button4.click(); });
    EXPECT_EQ(f.Sinc.rowCount(), 10 + static_cast<int>(titulosAcrescidos().size()));
    EXPECT_EQ(f.Sinc.cell(1, 3), "Sim");
    EXPECT_EQ(f.Sinc.cell(0, 10), titulosAcrescidos()[0].titulo);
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
    EXPECT_EQ(salva.rowCount(), kLinhasDaTabela);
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
    // Back to 03/2010: its mark, away for one layout, comes back.
    historico.setCell(0, 1, "03/2010");
    historico.setCell(0, 2, "04/2010");
    historico.setCell(0, 3, "05/2010");
    m.criaMarcas(historico, rescisao);
    EXPECT_EQ(m.SFGTS.cell(1, 1), "Sim");  // 03/2010
    EXPECT_EQ(m.SFGTS.cell(1, 2), "");     // 04/2010
    EXPECT_EQ(m.SFGTS.cell(1, 3), "Sim");  // 05/2010
    // The switch grid follows the incidence table row by row.
    Finc(*app).Sinc.setCell(0, 35, "Prêmio");
    m.Sinc.setCell(1, 35, "Sim");
    m.criarChaves(Finc(*app).Sinc);
    EXPECT_EQ(m.Sinc.rowCount(), kLinhasDaTabela);
    EXPECT_EQ(m.Sinc.cell(0, 0), "Anexos");
    EXPECT_EQ(m.Sinc.cell(0, 35), "Prêmio");
    EXPECT_EQ(m.Sinc.cell(1, 35), "Sim");
}

// No termination item, and a history with no month: the grids of marks
// hold their titles alone, and those stay titles ("Data", "Incidir"), never
// a row of marks.
TEST_F(IncidenceWindows, MarkGridsWithNoRowKeepTheirTitles)
{
    TFfgts& m = Ffgts(*app);
    m.criaMarcas(core::Grid(3, 1), core::Grid(10, 1));
    for (const forms::StringGrid* g : {&m.SFGTS, &m.SFGTSvr}) {
        SCOPED_TRACE(g->name());
        ASSERT_EQ(g->rowCount(), 1);
        EXPECT_EQ(g->rowCells(0), (std::vector<std::string>{"Data", "Incidir"}));
        EXPECT_EQ(g->declaredFixedRows(), 1);
    }
}

// A month or date listed twice: the n-th row of it takes the n-th row's
// mark, not both rows the last one's.
TEST_F(IncidenceWindows, TwoRowsOfOneKeyKeepTheirOwnMarks)
{
    core::Grid antes(2, 4), depois(2, 4);
    for (core::Grid* g : {&antes, &depois}) {
        g->setCell(0, 0, "Data");
        g->setCell(1, 0, "Incidir");
        g->setCell(0, 1, "03/2010");
        g->setCell(0, 2, "03/2010");
        g->setCell(0, 3, "04/2010");
    }
    antes.setCell(1, 1, "Sim");
    antes.setCell(1, 2, "Não");
    antes.setCell(1, 3, "Sim");
    TFfgts::MdataGridpos(depois, antes);
    EXPECT_EQ(depois.cell(1, 1), "Sim");
    EXPECT_EQ(depois.cell(1, 2), "Não");
    EXPECT_EQ(depois.cell(1, 3), "Sim");
}

// The case window lays the calculation's table over the user's: rows of one
// title (the rows without a title) keep each their own flags.
TEST_F(IncidenceWindows, TheCaseWindowsReloadKeepsEachRowOfOneTitle)
{
    caso::abre(*app, {"01/01/2024", "31/03/2024"});
    caso::salarios(*app, [](int) { return "2.000,00"; });
    TFinc& f = Finc(*app);
    std::vector<int> semTitulo;
    for (int r = 1; r < f.Sinc.rowCount(); ++r)
        if (f.Sinc.cell(0, r).empty()) semTitulo.push_back(r);
    ASSERT_EQ(semTitulo.size(), 3u);
    f.Sinc.setCell(1, semTitulo[0], "Não");
    f.Sinc.setCell(2, semTitulo[2], "Não");
    click(FormEV(*app).BProximo);  // past the salary history: the user's table under the calculation's
    ASSERT_EQ(FormEV(*app).PageControl1.activePageIndex(), 3);
    EXPECT_EQ(f.Sinc.rowCells(semTitulo[0]), (std::vector<std::string>{"", "Não", "Sim", "Sim", "Sim", "Sim", "Sim"}));
    EXPECT_EQ(f.Sinc.rowCells(semTitulo[1]), (std::vector<std::string>{"", "Sim", "Sim", "Sim", "Sim", "Sim", "Sim"}));
    EXPECT_EQ(f.Sinc.rowCells(semTitulo[2]), (std::vector<std::string>{"", "Sim", "Não", "Sim", "Sim", "Sim", "Sim"}));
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

// ---- The titles the claims post beyond the 82 item rows of older tables.

namespace {

// A table as saved before those titles had rows: the default's first 83
// rows, with a few choices of the user's.
core::Grid tabelaAntiga()
{
    core::Grid g(7, 1);
    buildDefaultIncidenceTable(g);
    g.setRowCount(83);
    auto marca = [&g](const std::string& titulo, int col, const char* valor) {
        for (int r = 1; r < 83; ++r)
            if (g.cell(0, r) == titulo) g.setCell(col, r, valor);
    };
    marca("Intrajornada", 2, "Não");
    marca("Reflexo das Comissões nos DSRs das Horas Extras", 3, "Não");
    g.setCell(0, 80, "Minha linha");
    g.setCell(1, 80, "Não");
    return g;
}

int linhaDe(const core::Grid& g, const std::string& titulo)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == titulo) return r;
    return -1;
}

// Rows 0 to 82 as the older table has them, the added titles after them in
// their order, flagged as their siblings: "Interjornada" as "Intrajornada",
// the premium reflexes as those on the overtime.
void conferirTabelaCompletada(const core::Grid& sinc, const core::Grid& antiga)
{
    ASSERT_EQ(sinc.rowCount(), kLinhasDaTabela);
    for (int r = 0; r < 83; ++r) EXPECT_EQ(sinc.rowCells(r), antiga.rowCells(r)) << r;
    for (std::size_t i = 0; i < titulosAcrescidos().size(); ++i)
        EXPECT_EQ(sinc.cell(0, 83 + static_cast<int>(i)), titulosAcrescidos()[i].titulo) << i;
    EXPECT_EQ(sinc.rowCells(linhaDe(sinc, "Interjornada")),
              (std::vector<std::string>{"Interjornada", "Sim", "Não", "Sim", "Sim", "Sim", "Sim"}));
    for (const char* t : {"Reflexo das Comissões nos DSRs da Interjornada",
                          "Reflexo das Comissões nos DSRs do Adicional Noturno"})
        EXPECT_EQ(sinc.cell(3, linhaDe(sinc, t)), "Não") << t;
    EXPECT_EQ(sinc.cell(3, linhaDe(sinc, "Reflexo das Comissões na Interjornada")), "Sim");
}

}  // namespace

TEST_F(IncidenceWindows, TheUsersOlderTableGetsTheClaimsTitlesAfterItsOwnRows)
{
    app.reset();
    const core::Grid antiga = tabelaAntiga();
    core::STF(program + "opcoes.dat", antiga);
    const std::string arquivo = testutil::readBytes(program + "opcoes.dat");
    start();
    EXPECT_TRUE(dialogs.shown.empty());
    conferirTabelaCompletada(Finc(*app).Sinc, antiga);
    // A new calculation reads it again the same way; the file is the user's
    // and is written only when the user saves the table.
    Finc(*app).Sinc.setRowCount(50);
    click(Form1(*app).SpeedButton1);
    conferirTabelaCompletada(Finc(*app).Sinc, antiga);
    EXPECT_EQ(testutil::readBytes(program + "opcoes.dat"), arquivo);
}

TEST_F(IncidenceWindows, ACalculationSavedWithTheOlderTableKeepsItAndGetsTheNewRowsAfterIt)
{
    click(Form1(*app).SpeedButton1);
    const core::Grid antiga = tabelaAntiga();
    static_cast<core::Grid&>(Finc(*app).Sinc) = antiga;
    EXPECT_NE(salvarCalculo().find("Sinc=83\r\n"), std::string::npos);  // what an older version wrote
    // The user's table has other flags for the added titles: the
    // calculation's own rows decide, not the table of the day.
    core::Grid usuario(7, 1);
    buildDefaultIncidenceTable(usuario);
    usuario.setCell(4, linhaDe(usuario, "Reflexo das Comissões na Interjornada"), "Não");
    core::STF(program + "opcoes.dat", usuario);
    abrir();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    conferirTabelaCompletada(Finc(*app).Sinc, antiga);
    EXPECT_EQ(Finc(*app).Sinc.cell(4, linhaDe(Finc(*app).Sinc, "Reflexo das Comissões na Interjornada")), "Sim");

    // Saved again with its new rows, a choice made on one of them stays.
    Finc(*app).Sinc.setCell(1, linhaDe(Finc(*app).Sinc, "Reflexo da Interjornada nos DSRs"), "Não");
    const core::Grid completa = Finc(*app).Sinc;
    abrir();
    for (int r = 0; r < kLinhasDaTabela; ++r) EXPECT_EQ(Finc(*app).Sinc.rowCells(r), completa.rowCells(r)) << r;
}

TEST_F(IncidenceWindows, TheCaseWindowsReloadOfAnOlderUserTableLosesNoChoiceOnTheNewRows)
{
    app.reset();
    core::STF(program + "opcoes.dat", tabelaAntiga());
    start();
    caso::abre(*app, {"01/01/2024", "31/03/2024"});
    caso::salarios(*app, [](int) { return "2.000,00"; });
    // Past the salary history, which lays the calculation's table over the
    // user's: the user's table has no row for the interjornada.
    TFormEV& ev = FormEV(*app);
    click(ev.BProximo);
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 3);
    // The incidence window, opened from the case window, shows every title;
    // the user takes the FGTS off the interjornada for this calculation.
    TFinc& f = Finc(*app);
    app->run([&] { f.show(); });
    ASSERT_EQ(f.Sinc.rowCount(), kLinhasDaTabela);
    f.Sinc.setCell(1, linhaDe(f.Sinc, "Interjornada"), "Não");
    app->run([&] { f.Button3.click(); });
    // Back to the salary history and forward again: laid over the user's
    // table once more.
    click(ev.BAnterior);
    click(ev.BProximo);
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 3);
    // The reload itself brings the row back, with the user's choice.
    ASSERT_EQ(f.Sinc.rowCount(), kLinhasDaTabela);
    EXPECT_EQ(f.Sinc.cell(1, linhaDe(f.Sinc, "Interjornada")), "Não");
    // And so does the finalisation window, which lays the FGTS switches out
    // over the table.
    app->run([&] { FFim(*app).show(); });
    ASSERT_EQ(f.Sinc.rowCount(), kLinhasDaTabela);
    EXPECT_EQ(f.Sinc.cell(1, linhaDe(f.Sinc, "Interjornada")), "Não");
    EXPECT_EQ(Ffgts(*app).Sinc.rowCount(), kLinhasDaTabela);
}
