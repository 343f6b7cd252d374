// The presentation settings windows driven as a user would, with their
// settings files, and the supplied files they start from.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/gridops.h"
#include "core/text.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"

using namespace calvora;

class Configuracoes : public AppFixture {
protected:
    std::string lido(const std::string& nome) { return core::cp1252ToUtf8(testutil::readBytes(program + nome)); }
    void escrever(const std::string& nome, const std::string& utf8)
    {
        testutil::writeBytes(program + nome, core::utf8ToCp1252(utf8));
    }
};

TEST_F(Configuracoes, FinalItemOrderFileAndMoves)
{
    escrever("haveres.ini", "IRRF\r\nFGTS\r\nJuros\r\nTotal\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n");
    start();
    TFCRGHaveres& w = FCRGHaveres(*app);
    // Twelve lines fill the nine rows with the first nine.
    EXPECT_EQ(w.ST.cell(0, 0), "IRRF");
    EXPECT_EQ(w.ST.cell(0, 8), "e");
    w.ST.setRow(0);
    app->run([&] { w.SpeedButton1.click(); });  // nothing above row 0
    app->run([&] { w.SpeedButton2.click(); });
    EXPECT_EQ(w.ST.cell(0, 0), "FGTS");
    EXPECT_EQ(w.ST.cell(0, 1), "IRRF");
    EXPECT_EQ(w.ST.row(), 1);
    app->run([&] { w.Button1.click(); });
    EXPECT_TRUE(core::fileExists(program + "haveres.ini"));
    app->run([&] { w.Button2.click(); });
    EXPECT_EQ(lido("haveres.ini"), "FGTS\r\nSeguro Desemprego\r\nJuros\r\nInss Empregado\r\nIRRF\r\nDanos Morais\r\n"
                                   "Honorários e Custas\r\nTotal\r\nINSS do Empregador\r\n");
    w.ST.setRow(8);
    app->run([&] { w.SpeedButton2.click(); });  // nothing below the last row
    EXPECT_EQ(w.ST.cell(0, 8), "INSS do Empregador");
}

TEST_F(Configuracoes, LetterheadFile)
{
    escrever("personal.txt", "/fotos/logo.tif\r\nEscritório Modelo\r\nRua A, 1\r\n");
    start();
    TFperc& w = Fperc(*app);
    EXPECT_EQ(w.E1.text(), "/fotos/logo.tif");
    EXPECT_EQ(w.Et2.text(), "Rua A, 1");
    for (forms::CheckBox* c : {&w.Cne, &w.Cit, &w.Cub, &w.Cne1, &w.Cit1, &w.Csb1}) EXPECT_FALSE(c->checked());
    EXPECT_TRUE(w.Rtexto.checked());
    w.Cne.setChecked(true);
    w.Csb1.setChecked(true);
    w.Et1.setText("Linha\r\ncom quebra");
    app->run([&] { w.Button2.click(); });
    EXPECT_EQ(lido("personal.txt"),
              "/fotos/logo.tif\r\nLinha  com quebra\r\nRua A, 1\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n");
    fileDialogs.answer(std::string("/fotos/novo.png"));
    app->run([&] { w.Button1.click(); });
    EXPECT_EQ(w.E1.text(), "/fotos/novo.png");
    ASSERT_EQ(fileDialogs.asked.size(), 1u);
    EXPECT_EQ(fileDialogs.asked[0].filter.substr(0, 50), "All (*.gif;*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff)|");
    w.Rimagem.setChecked(true);
    const Timbre t = w.timbre();
    EXPECT_TRUE(t.imagem);
    EXPECT_TRUE(t.negrito1);
    EXPECT_TRUE(t.sublinhado2);
}

TEST_F(Configuracoes, SummaryLayoutRows)
{
    start();
    TFmeuresumo& w = Fmeuresumo(*app);
    app->run([&] { w.show(); });
    forms::StringGrid& g = w.ST1;
    // The supplied standard layout, loaded on "Restabelecer".
    dialogs.answer(plat::mrYes);
    app->run([&] { w.Button7.click(); });
    ASSERT_GT(g.rowCount(), 10);
    EXPECT_EQ(g.cell(0, 1), "RESUMO GERAL DOS HAVERES");
    EXPECT_EQ(g.cell(1, 0), "Texto (editável para \"Texto\" e \"RESUMO GERAL DOS HAVERES\"");
    const int linhas = g.rowCount();
    g.setRow(2);
    app->run([&] { w.Button3.click(); });
    EXPECT_EQ(g.rowCount(), linhas + 1);
    EXPECT_EQ(g.rowCells(3), (std::vector<std::string>{"Total", "", "Sim"}));
    // "Exibir?" is switched by a click.
    g.setCol(2);
    g.setRow(3);
    app->run([&] { g.OnClick(); });
    EXPECT_EQ(g.cell(2, 3), "Não");
    app->run([&] { g.OnClick(); });
    EXPECT_EQ(g.cell(2, 3), "Sim");
    // The label of a "Total" can be typed on option 1; of a rubric, not.
    g.userSelect(1, 3);
    EXPECT_TRUE(g.editing);
    g.userSelect(1, 2);
    EXPECT_FALSE(g.editing);
    w.ST2.setCell(0, 1, "Custas");
    w.ST2.userSelect(1, 1);
    EXPECT_TRUE(w.ST2.editing);
    // Moving: row 1 swaps with row 2, never above.
    g.setRow(1);
    app->run([&] { w.SpeedButton1.click(); });
    EXPECT_EQ(g.cell(0, 1), "RESUMO GERAL DOS HAVERES");
    app->run([&] { w.SpeedButton2.click(); });
    EXPECT_EQ(g.cell(0, 2), "RESUMO GERAL DOS HAVERES");
    EXPECT_EQ(g.row(), 2);
    // Saved to the file, or to the calculation's own copy.
    app->run([&] { w.Button5.click(); });
    core::Grid salvo(3, 2);
    core::LFFexact(program + "meuresumo1.ini", salvo);
    EXPECT_EQ(salvo.rowCount(), g.rowCount());
    FFim(*app).Cusar1.setChecked(true);
    app->run([&] { w.Button4.click(); });
    app->run([&] { w.Button5.click(); });
    EXPECT_EQ(FFim(*app).ST1.rowCount(), g.rowCount());
    EXPECT_EQ(FFim(*app).ST1.cell(0, 2), g.cell(0, 2));
    // The saved layout comes back whole: the rows added since are gone.
    app->run([&] { w.Button1.click(); });
    app->run([&] { w.Button1.click(); });
    ASSERT_EQ(g.rowCount(), salvo.rowCount() + 1);
    dialogs.answer(plat::mrNo);
    app->run([&] { w.Button6.click(); });
    EXPECT_EQ(g.rowCount(), salvo.rowCount() + 1);
    dialogs.answer(plat::mrYes);
    app->run([&] { w.Button6.click(); });
    EXPECT_EQ(g.rowCount(), salvo.rowCount());
}

TEST_F(Configuracoes, TitlesOfThisCalculation)
{
    start();
    app->run([&] { FormEV(*app).Button9Click(); });
    TFtitulos2& w = Ftitulos2(*app);
    TFFim& fim = FFim(*app);
    ASSERT_GT(w.Stitulos.rowCount(), 50);
    EXPECT_FALSE(w.Button1.enabled());
    w.Stitulos.userEdit(1, 3, "Meu título");
    EXPECT_TRUE(w.Button1.enabled());
    // Closing with something to apply asks; Yes keeps the window open.
    dialogs.answer(plat::mrYes);
    app->run([&] { w.close(); });
    EXPECT_TRUE(w.visible());
    app->run([&] { w.Button1.click(); });
    EXPECT_EQ(fim.Stitulos.cell(1, 3), "Meu título");
    EXPECT_EQ(fim.devolvetitulo(fim.Stitulos.cell(0, 3), true), "MEU TÍTULO");
    // "Restaurar": each row takes the title "Meus Títulos" gives its
    // standard title.
    Ftitulos(*app).Stitulos.setCell(1, 3, "Do usuário");
    dialogs.answer(plat::mrYes);
    app->run([&] { w.Button6.click(); });
    EXPECT_EQ(w.Stitulos.cell(1, 3), "Do usuário");
    EXPECT_EQ(fim.Stitulos.cell(1, 3), "Do usuário");
    EXPECT_EQ(dialogs.texts().back(), "Todos os títulos foram excluídos.");
    // The calculation's list changed behind the window: the window is
    // filled again from it, and the press refused.
    fim.Stitulos.setRowCount(fim.Stitulos.rowCount() + 1);
    app->run([&] { w.Button6.click(); });
    EXPECT_EQ(dialogs.texts().back(), "Os títulos deste cálculo mudaram depois que esta janela foi aberta, e ela foi "
                                      "atualizada: confira e clique de novo em \"Restaurar ao Original de "
                                      "\"Meus Títulos\"\".");
    EXPECT_EQ(w.Stitulos.rowCount(), Ftitulos(*app).Stitulos.rowCount());
    EXPECT_EQ(fim.Stitulos.rowCount(), Ftitulos(*app).Stitulos.rowCount());
}

// The window left open while the next calculation starts: what was typed
// in it for the first never reaches the second. The window is made anew
// with the calculation, and opened again it shows the second's titles.
TEST_F(Configuracoes, TitlesTypedForOneCalculationStayOutOfTheNext)
{
    start();
    click(Form1(*app).SpeedButton1);
    click(FormEV(*app).Button9);
    ASSERT_TRUE(Ftitulos2(*app).visible());
    Ftitulos2(*app).Stitulos.userEdit(1, 3, "Do primeiro cálculo");
    click(FormEV(*app).BFechar);
    dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
    dialogs.answer(plat::mrNo);  // the titles typed and not applied: "Deseja Aplicar as modificações? ..."
    click(Form1(*app).SpeedButton1);
    EXPECT_EQ(dialogs.texts().back().rfind("Deseja Aplicar as modificações?", 0), 0u);
    click(FormEV(*app).BProximo);  // a new calculation takes "Meus Títulos"
    EXPECT_EQ(FFim(*app).Stitulos.cell(1, 3), "");
    EXPECT_EQ(Ftitulos2(*app).Stitulos.cell(1, 3), "");
    click(FormEV(*app).Button9);
    EXPECT_EQ(Ftitulos2(*app).Stitulos.cell(1, 3), "");
}

// The titles of a calculation follow their standard titles: opened again
// under a list of "Meus Títulos" that gained a row at its top and lost
// another, each keeps its own title, and the one the list lost stays, at
// the end.
TEST_F(Configuracoes, TitlesOfThisCalculationFollowTheirStandardTitles)
{
    start();
    click(Form1(*app).SpeedButton1);  // "Novo"
    click(FormEV(*app).BProximo);     // the calculation takes "Meus Títulos"
    click(FormEV(*app).Button9);
    TFtitulos2& w = Ftitulos2(*app);
    auto linha = [](const core::Grid& g, const std::string& titulo) {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == titulo) return r;
        return -1;
    };
    ASSERT_GT(linha(w.Stitulos, "Comissões"), 0);
    app->run([&] { w.Stitulos.userEdit(1, linha(w.Stitulos, "Comissões"), "Comissões devidas"); });
    app->run([&] { w.Stitulos.userEdit(1, linha(w.Stitulos, "Descontos Indevidos"), "Meus descontos"); });
    click(w.Button1);  // "Aplicar"
    click(w.Button5);
    const std::string calculo = Form1(*app).workingFile();
    click(FormEV(*app).BFechar);

    core::Grid lista(2, 2);
    core::LFFexact(program + "titulos.tab", lista);
    core::Remrow(lista, linha(lista, "Descontos Indevidos"));
    core::Insrow(lista, 1);
    lista.setCell(0, 1, "Título novo");
    core::STF(program + "titulos.tab", lista);
    app.reset();
    start();
    fileDialogs.answer(calculo);
    click(Form1(*app).SpeedButton4);  // "Backup"
    click(FormEV(*app).Button9);
    TFtitulos2& z = Ftitulos2(*app);
    EXPECT_EQ(z.Stitulos.cell(1, linha(z.Stitulos, "Comissões")), "Comissões devidas");
    EXPECT_EQ(z.Stitulos.cell(1, linha(z.Stitulos, "Título novo")), "");
    const int ultima = z.Stitulos.rowCount() - 1;
    EXPECT_EQ(z.Stitulos.rowCells(ultima), (std::vector<std::string>{"Descontos Indevidos", "Meus descontos"}));
    const TFFim& fim = FFim(*app);
    EXPECT_EQ(fim.devolvetitulo("Comissões", false), "Comissões devidas");
    EXPECT_EQ(fim.devolvetitulo("Título novo", false), "Título novo");
    EXPECT_EQ(fim.devolvetitulo("Descontos Indevidos", false), "Meus descontos");
    EXPECT_EQ(fim.devolvetitulo("Evolução Salarial", false), "Evolução Salarial");
}

TEST_F(Configuracoes, MyTitlesRestoreClearsAndSaves)
{
    start();
    TFtitulos& w = Ftitulos(*app);
    w.Stitulos.userEdit(1, 2, "Outro");
    app->run([&] { w.Button1.click(); });
    core::Grid g(2, 2);
    core::LFFexact(program + "titulos.tab", g);
    EXPECT_EQ(g.cell(1, 2), "Outro");
    dialogs.answer(plat::mrYes);
    app->run([&] { w.Button2.click(); });
    core::LFFexact(program + "titulos.tab", g);
    EXPECT_EQ(g.cell(1, 2), "");
    EXPECT_EQ(g.rowCount(), w.Stitulos.rowCount());
}

TEST_F(Configuracoes, SuppliedFiles)
{
    start();
    // The order of the final items.
    EXPECT_EQ(FCRGHaveres(*app).ST.rowCells(0).size(), 1u);
    for (int r = 0; r < 9; ++r) EXPECT_EQ(FCRGHaveres(*app).ST.cell(0, r), TFCRGHaveres::ordemPadrao()[r]);
    // The titles: one row per title, none given by the user yet.
    const core::Grid& titulos = Ftitulos(*app).Stitulos;
    std::set<std::string> vistos;
    for (int r = 1; r < titulos.rowCount(); ++r) {
        EXPECT_TRUE(vistos.insert(core::ToUpper(titulos.cell(0, r))).second) << titulos.cell(0, r);
        EXPECT_EQ(titulos.cell(1, r), "");
    }
    for (const char* t : {"RESUMO GERAL DOS HAVERES", "EVOLUÇÃO SALARIAL", "COMISSÕES", "CARTÃO DE PONTO",
                          "DEMONSTRATIVO DE 13º SALÁRIO, FÉRIAS E VERBAS RESCISÓRIAS",
                          "REFLEXO DAS COMISSÕES NAS DEMAIS VERBAS", "INSS EMPREGADO"})
        EXPECT_TRUE(vistos.count(t)) << t;
    // The standard layout: every entry shown, the final items last.
    core::Grid layout(3, 2);
    core::LFFexact(program + "meuresumo.ini", layout);
    for (int r = 1; r < layout.rowCount(); ++r) EXPECT_EQ(layout.cell(2, r), "Sim");
    EXPECT_EQ(layout.cell(0, 2), "Evolução Salarial");
    EXPECT_EQ(layout.cell(0, layout.rowCount() - 2), "Total");
}

TEST_F(Configuracoes, ReportOfTheCaseWindow)
{
    start();
    TFormEV& ev = FormEV(*app);
    ev.Edit_Reclamada.setText("Silva & Filhos");
    ev.dtadmissao.setText("01/02/2020");
    ev.dtademissao.setText("30/04/2020");
    ev.dtapresc.setText("10/05/2016");
    ev.dtaatual.setText("01/06/2024");
    TFFim& fim = FFim(*app);
    RelatorioHtml& r = fim.novoRelatorio();
    EXPECT_NE(r.texto().find("Silva &amp; Filhos"), std::string::npos);
    EXPECT_EQ(Fcab(*app).RE.lines().size(), 137u);
    // The time card without its window's period list prints its title only.
    core::Grid cartao(2, 2, 0, 1);
    cartao.setCell(0, 1, "01/01/2020");
    fim.devimpxcart(cartao, "CARTÃO DE PONTO", true, false);
    EXPECT_EQ(r.texto().find("01/01/2020"), std::string::npos);
    // A contract date that cannot be read stops before a line is written.
    ev.dtadmissao.setText("31/02/2020");
    try {
        fim.novoRelatorio();
        FAIL();
    } catch (const core::ComputeError& e) {
        EXPECT_NE(std::string(e.what()).find("data de admissão"), std::string::npos);
    }
    EXPECT_NE(fim.relatorio->texto().find("Silva &amp; Filhos"), std::string::npos);
}
