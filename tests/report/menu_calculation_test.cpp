// The windows the menus open hold choices of the calculation in hand when
// they are made "for this calculation": the incidence table ("Usar apenas
// para este cálculo"), the incidence options ("Usar apenas para esse
// cálculo"), the calculation's titles ("Aplicar") and its summary layouts
// ("Gravar" under "Usar as configurações apenas para este cálculo").
// "Salvar" writes them, the close question asks about them, the saved file
// gives them back in a fresh program, and the next calculation does not see
// them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "premiums/case_walk.h"
#include "report/case_fixture.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "taxes/incidence.h"

using namespace calvora;

namespace {

int linhaDe(const core::Grid& g, const std::string& titulo)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == titulo) return r;
    return -1;
}

}  // namespace

class MenusDoCalculo : public AppFixture {
public:
    using AppFixture::click;
    void clica(forms::StringGrid& g, int col, int row)
    {
        app->run([&] {
            g.userSelect(col, row);
            g.click();
        });
    }

protected:
    std::string salvo;
    // A calculation of three months, the per-calculation layout of option 1
    // chosen on its finalisation window, closed with "&Fechar" (which
    // writes it) and saved with "Salvar": nothing is left to ask.
    void calculoSalvo()
    {
        start();
        caso::abre(*app, {"01/01/2024", "31/03/2024"});
        caso::salarios(*app, [](int) { return "2.000,00"; });
        FFim(*app).Cusar1.setChecked(true);
        click(FormEV(*app).BFechar);
        std::filesystem::create_directories(dir.file("fora"));
        salvo = dir.file("fora/caso.pre");
        salvar();
        ASSERT_EQ(Form1(*app).isalvx, 0);
        dialogs.shown.clear();
    }
    void salvar()
    {
        fileDialogs.answer(salvo);
        click(Form1(*app).SpeedButton17);
    }
    // Closing the program: the questions it asks, each answered No.
    std::vector<std::string> perguntasAoFechar()
    {
        dialogs.shown.clear();
        dialogs.answers.assign(3, plat::mrNo);
        bool pode = true;
        app->run([&] { Form1(*app).FormCloseQuery(pode); });
        dialogs.answers.clear();
        return dialogs.texts();
    }
    // The saved file opened with "Abrir" in a program started afresh.
    void abrirNumProgramaNovo()
    {
        app.reset();
        start();
        fileDialogs.answer(salvo);
        click(Form1(*app).SpeedButton18);
        ASSERT_EQ(Form1(*app).comeco, "0");
    }
};

namespace {

// A choice made in a window of the menus after the calculation was saved,
// and what the calculation shows of it.
struct EscolhaDoMenu {
    const char* nome;
    std::function<void(MenusDoCalculo&, App&)> faz;
    std::function<std::string(App&)> mostra;
    std::string antes, depois;
};

}  // namespace

TEST_F(MenusDoCalculo, AChoiceForThisCalculationIsSavedAskedAndOpensAgain)
{
    const std::vector<EscolhaDoMenu> escolhas = {
        {"FGTS tirado da Evolução Salarial na tabela de incidências",
         [](MenusDoCalculo& t, App& a) {
             t.click(*Form1(a).findComponent("Incidencias1"));
             TFinc& f = Finc(a);
             t.clica(f.Sinc, 1, linhaDe(f.Sinc, "Evolução Salarial"));
             t.click(f.Button3);  // "Usar apenas para este cálculo"
         },
         [](App& a) { return Finc(a).Sinc.cell(1, linhaDe(Finc(a).Sinc, "Evolução Salarial")); }, "Sim", "Não"},
        {"IRRF desmarcado no aviso prévio",
         [](MenusDoCalculo& t, App& a) {
             t.click(*Form1(a).findComponent("CalcularFGTS1"));
             t.click(F_opcoes(a).Capirrf);
             t.click(F_opcoes(a).Button3);  // "Usar apenas para esse cálculo"
         },
         [](App& a) { return std::string(F_opcoes(a).Capirrf.checked() ? "Sim" : "Não"); }, "Sim", "Não"},
        {"título aplicado a este cálculo",
         [](MenusDoCalculo& t, App& a) {
             t.click(*Form1(a).findComponent("MeuResumo1"));
             t.click(Fmeuresumo(a).Button8);  // "Configurar Meus Títulos"
             TFtitulos2& w = Ftitulos2(a);
             a.run([&] { w.Stitulos.userEdit(1, 3, "Meu título"); });
             t.click(w.Button1);  // "Aplicar"
             t.click(w.Button5);
             t.click(Fmeuresumo(a).Button9);
         },
         [](App& a) { return FFim(a).Stitulos.cell(1, 3); }, "", "Meu título"},
        {"linha do Meu Resumo deste cálculo",
         [](MenusDoCalculo& t, App& a) {
             t.click(*Form1(a).findComponent("MeuResumo1"));
             TFmeuresumo& w = Fmeuresumo(a);
             w.ST1.setRow(1);
             t.click(w.Button2);  // "Inserir Texto"
             w.ST1.setCell(1, 2, "Só deste cálculo");
             t.click(w.Button5);  // "Gravar": the calculation's copy, "Usar ... apenas para este cálculo" ticked
             t.click(w.Button9);
         },
         [](App& a) {
             const core::Grid& g = FFim(a).ST1;
             return linhaDe(g, "Texto") < 0 ? std::string() : g.cell(1, linhaDe(g, "Texto"));
         },
         "", "Só deste cálculo"},
    };
    for (const EscolhaDoMenu& e : escolhas) {
        SCOPED_TRACE(e.nome);
        calculoSalvo();
        ASSERT_EQ(e.mostra(*app), e.antes);
        e.faz(*this, *app);
        ASSERT_EQ(e.mostra(*app), e.depois);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        // The change is the calculation's: closing the program asks.
        EXPECT_EQ(perguntasAoFechar(), std::vector<std::string>{"Deseja primeiro salvar o cálculo realizado?"});
        // Saved, it opens again in a fresh program with the change.
        salvar();
        EXPECT_EQ(Form1(*app).isalvx, 0);
        EXPECT_TRUE(perguntasAoFechar().empty());
        abrirNumProgramaNovo();
        EXPECT_EQ(e.mostra(*app), e.depois);
        // The next calculation starts as a fresh program does.
        click(FormEV(*app).BFechar);
        dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
        click(Form1(*app).SpeedButton1);
        ASSERT_EQ(Form1(*app).comeco, "1");
        EXPECT_EQ(e.mostra(*app), e.antes);
        app.reset();
        dialogs.shown.clear();
    }
}

// A line added to the user summary "apenas para este cálculo" belongs to
// that calculation's summary and report, and to no other: the next
// calculation, whose layout is the one saved for every calculation, neither
// shows nor prints it. (Without a layout saved for every calculation the
// line once stayed in the layout window and reached every later one.)
class MeuResumoDoCalculo : public NovoCalculo {
protected:
    void finalizar()
    {
        NovoCalculo::finalizar();
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    }
    std::string meuResumo()
    {
        std::string s;
        const core::Grid& g = fim().Stmeuresumo1;
        for (int r = 0; r < g.rowCount(); ++r) s += g.cell(0, r) + "|";
        return s;
    }
    std::string relatorio() { return testutil::readBytes(program + "calpelk.html"); }
};

TEST_F(MeuResumoDoCalculo, ALineForThisCalculationStaysOutOfTheNext)
{
    ASSERT_FALSE(std::filesystem::exists(program + "meuresumo1.ini"));
    fim().Cexmeuresumo1.setChecked(true);
    fim().Cusar1.setChecked(true);
    click(fim().Button4);  // "Configurar Meu Resumo"
    TFmeuresumo& w = Fmeuresumo(*app);
    ASSERT_TRUE(w.visible());
    w.ST1.setRow(1);
    click(w.Button2);  // "Inserir Texto"
    w.ST1.setCell(1, 2, "Linha deste caso");
    click(w.Button5);  // "Gravar": the calculation's copy
    click(w.Button9);
    finalizar();
    EXPECT_NE(meuResumo().find("Linha deste caso"), std::string::npos) << meuResumo();
    EXPECT_NE(relatorio().find("Linha deste caso"), std::string::npos);

    // The next calculation, its layout the one for every calculation.
    dialogs.answers.assign(2, plat::mrNo);
    click(calvora::Form1(*app).SpeedButton1);
    dialogs.answers.clear();
    datasDoCaso();
    EXPECT_FALSE(fim().Cusar1.checked());
    fim().Cexmeuresumo1.setChecked(true);
    finalizar();
    EXPECT_EQ(meuResumo().find("Linha deste caso"), std::string::npos) << meuResumo();
    EXPECT_EQ(relatorio().find("Linha deste caso"), std::string::npos);
}
