// "Renomear Verba": the rename of a user-defined item (its entry in the list
// of claimed items and its three incidence rows) and the catalogue of names
// in "Cadverbas.ini".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "premiums/contract_fixture.h"
#include "rubrics/itemwindows.h"
#include "rubrics/nverba.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"

using namespace calvora;

class Rename : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
    }
    TFNVerba& w() { return FNVerba(*app); }
    core::Grid& sinc() { return componente<forms::StringGrid>(*app, "Finc", "Sinc"); }
    std::vector<std::string> titulos(int desde)
    {
        return {sinc().cell(0, desde), sinc().cell(0, desde + 1), sinc().cell(0, desde + 2)};
    }
    // Renames Nova Verba 2; true when the caller's step went on.
    bool renomear(const std::string& nome)
    {
        bool seguiu = false;
        w().ENVerba.setText(nome);
        app->run([&] {
            w().refaz(17, 38);
            seguiu = true;
        });
        return seguiu;
    }
    std::string catalogo() { return testutil::readBytes(program + "Cadverbas.ini"); }
};

TEST_F(Rename, TheNameGoesToTheItemListAndItsIncidenceRows)
{
    const std::vector<std::string> flags = sinc().rowCells(38);
    ASSERT_TRUE(renomear("Gratificação"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(FormEV(*app).Chverbas.items()[17], "Gratificação");
    EXPECT_EQ(titulos(38), (std::vector<std::string>{"Gratificação", "REFLEXO - Gratificação NAS DEMAIS VERBAS",
                                                     "REFLEXO - Gratificação NOS DSRs"}));
    EXPECT_EQ(titulos(35)[0], "Nova Verba 1");  // the neighbours stay
    EXPECT_EQ(titulos(41)[0], "Nova Verba 3");
    // Only the title changes; the scratch copy follows the table.
    for (int c = 1; c < 7; ++c) EXPECT_EQ(sinc().cell(c, 38), flags[c]);
    const core::Grid& copia = componente<forms::StringGrid>(*app, "Finc", "Sinctemp");
    EXPECT_EQ(copia.rowCount(), sinc().rowCount());
    EXPECT_EQ(copia.cell(0, 40), "REFLEXO - Gratificação NOS DSRs");
    EXPECT_EQ(copia.cell(0, 1), sinc().cell(0, 1));

    // Blank: the item's default name; blanks around a name are dropped.
    ASSERT_TRUE(renomear("   "));
    EXPECT_EQ(w().ENVerba.text(), "Nova Verba 2");
    EXPECT_EQ(FormEV(*app).Chverbas.items()[17], "Nova Verba 2");
    ASSERT_TRUE(renomear("  Prêmio "));
    EXPECT_EQ(titulos(38)[1], "REFLEXO - Prêmio NAS DEMAIS VERBAS");
}

TEST_F(Rename, NamesTheIncidenceTableWouldConfuseAreRefused)
{
    // Compared as the incidence table finds a title: without regard to case,
    // accents or blanks around it.
    const char* recusados[] = {"férias",       "FéRIAS",   "FÉRIAS",  "Horas In Itinere", " Horas Extras",
                               "COMISSÕES",    "sobreaviso", "Nova Verba 1", "nova verba 9 "};
    for (const char* nome : recusados) {
        dialogs.shown.clear();
        EXPECT_FALSE(renomear(nome)) << nome;
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Este nome de verba já existe"}) << nome;
        EXPECT_EQ(FormEV(*app).Chverbas.items()[17], "Nova Verba 2") << nome;
        EXPECT_EQ(titulos(38)[0], "Nova Verba 2") << nome;
    }
    // Its own name, and names that merely contain another.
    for (const char* nome : {"Nova Verba 2", "Férias Vencidas"}) EXPECT_TRUE(renomear(nome)) << nome;
}

TEST_F(Rename, TheCatalogueIsKeptInTheDataFolderInWindows1252)
{
    EXPECT_TRUE(w().LB1.items().empty());
    for (int i = 0; i < 2; ++i) {
        w().Edit1.setText("Gratificação");
        app->run([&] { w().Button4.click(); });
    }
    w().Edit1.setText("Prêmio\r\nAssiduidade");  // one line in the file
    app->run([&] { w().Button4.click(); });
    EXPECT_EQ(w().LB1.items(), (std::vector<std::string>{"Gratificação", "Gratificação", "Prêmio  Assiduidade"}));
    EXPECT_EQ(catalogo(), "Gratifica\xE7\xE3o\r\nGratifica\xE7\xE3o\r\nPr\xEAmio  Assiduidade\r\n");

    w().LB1.setItemIndex(0);
    app->run([&] { w().Button5.click(); });
    EXPECT_EQ(catalogo(), "Gratifica\xE7\xE3o\r\nPr\xEAmio  Assiduidade\r\n");

    // The next run of the program reads it back.
    app.reset();
    start();
    EXPECT_EQ(w().LB1.items(), (std::vector<std::string>{"Gratificação", "Prêmio  Assiduidade"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

TEST_F(Rename, CatalogueRefusalsAndAFailedWrite)
{
    for (const char* nome : {"", "   "}) {
        w().Edit1.setText(nome);
        app->run([&] { w().Button4.click(); });
    }
    w().LB1.setItemIndex(-1);
    app->run([&] { w().Button5.click(); });
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Preencha o nome da verba", "Preencha o nome da verba",
                                                         "Selecione um item."}));
    EXPECT_FALSE(std::filesystem::exists(program + "Cadverbas.ini"));

    // A file that cannot be replaced: the list stays as the file was.
    std::filesystem::create_directory(program + "Cadverbas.ini");
    dialogs.shown.clear();
    w().Edit1.setText("Gratificação");
    app->run([&] { w().Button4.click(); });
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(w().LB1.items().empty());
}

TEST_F(Rename, HelpText)
{
    app->run([&] { w().Button6.click(); });
    ASSERT_EQ(dialogs.texts().size(), 1u);
    const std::string texto = dialogs.texts()[0];
    EXPECT_EQ(texto, ajudaNVerba());
    std::vector<std::string> linhas;
    for (std::size_t de = 0;;) {
        const std::size_t ate = texto.find("\r\n", de);
        linhas.push_back(texto.substr(de, ate - de));
        if (ate == std::string::npos) break;
        de = ate + 2;
    }
    ASSERT_EQ(linhas.size(), 8u);
    EXPECT_EQ(linhas[0], "Cadastre contas Verbas desejar e feche esta janela. ");
    EXPECT_EQ(linhas[7], "o programa salvará para cada cálculo o nome que usou para a verba, na janela da própria verba.");
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(linhas[i].back() == ' ', i != 5 && i != 7) << i;
}

// Nova Verba 1 named in its window: a title another row of the incidence
// table holds would share that row's key, and the salary history, a premium
// or a reflex would take the item's flags (or the item theirs).
class RenameInTheWindow : public Contrato {};

TEST_F(RenameInTheWindow, TitlesOfTheIncidenceTableAreRefused)
{
    semJustaCausa({16});
    TFVNovasN& w = novaVerba(*app, 1);
    ASSERT_TRUE(w.visible());
    core::Grid& sinc = componente<forms::StringGrid>(*app, "Finc", "Sinc");
    const core::Grid antes = sinc;
    // Leaving the first option page applies the name.
    auto nomear = [&](const std::string& nome) {
        dialogs.shown.clear();
        app->run([&] { w.Ev1.userSetText(nome); });
        for (int i = 0; i < 4 && w.PageControl1.activePageIndex() == 0 && dialogs.shown.empty(); ++i) proximo(w);
    };
    for (const char* nome : {"Evolução Salarial", "adicional de insalubridade", "Reflexo das Horas Extras nos DSRs",
                             "Interjornada", "REFLEXO DA INTERJORNADA NAS DEMAIS VERBAS"}) {
        nomear(nome);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Este nome de verba já existe"}) << nome;
        EXPECT_EQ(w.PageControl1.activePageIndex(), 0) << nome;
        EXPECT_EQ(FormEV(*app).Chverbas.items()[16], "Nova Verba 1") << nome;
        for (int r = 0; r < antes.rowCount(); ++r) EXPECT_EQ(sinc.rowCells(r), antes.rowCells(r)) << nome << " " << r;
    }
    nomear("Gratificação");
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(sinc.cell(0, 35), "Gratificação");
}
