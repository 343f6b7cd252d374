// The 13th-salary and vacation windows driven as a user does: the lists the
// case window leaves, the type chooser, "Modificar", the checks of
// "&Próximo", the freeze of a corrected list and the wizard.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "calc/grid_fixture.h"
#include "contract_fixture.h"
#include "premiums/periodwindows.h"
#include "premiums/severance.h"
#include "report/reportwindows.h"

using namespace calvora;

namespace {

using fixture::Linha;
using fixture::linhas;

}  // namespace

class PeriodWindows : public Contrato {
protected:
    TForm_DecTerc& decTerc() { return Form_DecTerc(*app); }
    TForm_Ferias& ferias() { return Form_Ferias(*app); }

    // A type chosen in its box, as the user does (item 3 "Dob", 4 "Ind").
    void tipo(int linha, int item)
    {
        app->run([&] {
            ferias().ST1.userSelect(3, linha);
            ferias().CB.userSelect(item);
        });
    }
    // The row on screen deleted with "Excluir linha".
    void exclui(TJanelaDeLista& w, int linha)
    {
        auto& ST1 = dynamic_cast<forms::StringGrid&>(*w.findComponent("ST1"));
        app->run([&] { ST1.setRow(linha); });
        click(*w.findComponent("BExcluir"));
    }
    // A list's Data, Proporção and, for vacation, Tipo of each row: what the
    // computations read besides the description the step writes.
    static std::vector<Linha> periodos(const core::Grid& ST1)
    {
        std::vector<Linha> out;
        for (Linha l : linhas(ST1)) {
            l.erase(l.begin() + 1);
            out.push_back(l);
        }
        return out;
    }
    // Back with "&Anterior" from the window on screen to the case window.
    void ateOCaso()
    {
        for (int i = 0; i < 8 && !ev().visible(); ++i) {
            forms::Form* w = janelaDaCadeia();
            ASSERT_NE(w, nullptr);
            anterior(*w);
        }
        ASSERT_TRUE(ev().visible());
    }
    // The case window walked from its dates to the 13th-salary list, the
    // dismissal typed on the way when given: both lists built again.
    void dasDatasAsListas(const std::string& demissao = "")
    {
        app->run([&] {
            ev().PageControl1.setActivePageIndex(1);
            ev().PageControl2.setActivePageIndex(2);
            if (!demissao.empty()) {
                ev().dtademissao.setFocus();
                ev().dtademissao.setText(demissao);
                ev().setActiveControl(nullptr);
            }
        });
        for (int i = 0; i < 4 && !decTerc().visible(); ++i) proximo(ev());
        ASSERT_TRUE(decTerc().visible());
    }
    // The chain walked from the window on screen and finalised: the general
    // summary's "13º Salário, Férias e Verbas Rescisórias".
    std::string rescisorias()
    {
        percorre();
        finalizar();
        const core::Grid& resumo = FFim(*app).STresumo;
        for (int r = 1; r < resumo.rowCount(); ++r)
            if (resumo.cell(0, r) == "13º Salário, Férias e Verbas Rescisórias") return resumo.cell(2, r);
        return "?";
    }
};

// The hand-checked dismissal: the case window's end builds both lists and
// the chain opens the 13th salary on its list.
TEST_F(PeriodWindows, ListsOfTheDismissalWithoutCause)
{
    semJustaCausa();
    ASSERT_TRUE(decTerc().visible());
    EXPECT_EQ(decTerc().PageControl1.activePageIndex(), 1);
    EXPECT_EQ(linhas(decTerc().ST1), (std::vector<Linha>{{"12/2021", "13o. Salário", "10"},
                                                          {"12/2022", "13o. Salário", "12"},
                                                          {"09/2023", "13o. Salário", "10"}}));
    EXPECT_EQ(decTerc().stx.rowCount(), 31);
    proximo(decTerc());
    ASSERT_TRUE(ferias().visible());
    EXPECT_FALSE(decTerc().visible());
    EXPECT_EQ(linhas(ferias().ST1), (std::vector<Linha>{{"03/2022", "Férias", "12", "Goz"},
                                                         {"03/2023", "Férias", "12", "Goz"},
                                                         {"09/2023", "Férias", "8", "Prop"}}));
    // The second period was paid in money: its type is chosen over its cell.
    app->run([&] { ferias().ST1.userSelect(3, 2); });
    EXPECT_TRUE(ferias().CB.visible());
    EXPECT_TRUE(ferias().CB.focused());
    EXPECT_EQ(ferias().CB.text(), "Goz");
    app->run([&] { ferias().CB.userSelect(4); });
    EXPECT_EQ(ferias().ST1.cell(3, 2), "Ind");
    EXPECT_FALSE(ferias().CB.visible());
    // "&Próximo" writes the descriptions the computations read.
    proximo(ferias());
    EXPECT_EQ(linhas(ferias().ST1), (std::vector<Linha>{{"03/2022", "Férias Gozadas", "12", "Goz"},
                                                         {"03/2023", "Férias Indenizadas", "12", "Ind"},
                                                         {"09/2023", "Férias Proporcionais", "8", "Prop"}}));
    EXPECT_TRUE(Form_VResc(*app).visible());
    // Back from the termination items to the vacation, and on to the case window.
    anterior(Form_VResc(*app));
    EXPECT_TRUE(ferias().visible());
    anterior(ferias());
    EXPECT_TRUE(decTerc().visible());
    anterior(decTerc());
    EXPECT_TRUE(ev().visible());
    EXPECT_EQ(ev().PageControl1.activePageIndex(), 4);
}

TEST_F(PeriodWindows, TheChooserGoesAway)
{
    semJustaCausa();
    proximo(decTerc());
    TForm_Ferias& f = ferias();
    // Only the type column of a data row brings it.
    app->run([&] { f.ST1.userSelect(1, 2); });
    EXPECT_FALSE(f.CB.visible());
    app->run([&] { f.ST1.userSelect(3, 1); });
    ASSERT_TRUE(f.CB.visible());
    app->run([&] { f.ST1.setFocus(); });  // back to the grid
    EXPECT_FALSE(f.CB.visible());
    app->run([&] { f.ST1.userSelect(3, 3); });
    app->run([&] { f.ST1TopLeftChanged(); });  // the grid scrolled
    EXPECT_FALSE(f.CB.visible());
    EXPECT_EQ(f.ST1.cell(3, 3), "Prop");
}

// "Modificar" opens the list to corrections; "&Próximo" checks each row and
// asks whether to keep the corrections, which then freeze the list.
TEST_F(PeriodWindows, CorrectionsChecksAndTheFreeze)
{
    semJustaCausa();
    TForm_DecTerc& w = decTerc();
    EXPECT_FALSE(w.BInserir.enabled());
    EXPECT_FALSE(w.ST1.editing);
    click(w.BModificar);
    EXPECT_TRUE(w.BInserir.enabled() && w.BExcluir.enabled() && w.ST1.editing);
    EXPECT_EQ(w.ST1.editMaskFor(0, 1), "!99/9999;1");
    // A new row below the current one, its description the list's own.
    w.ST1.setRow(1);
    click(w.BInserir);
    EXPECT_EQ(w.ST1.rowCells(2), (Linha{"", "13o. Salário", ""}));
    app->run([&] { w.ST1.userEdit(1, 2, "Outra coisa"); });
    EXPECT_EQ(w.ST1.cell(1, 2), "13o. Salário");
    proximo(w);
    EXPECT_EQ(dialogs.texts().back(), "Lance uma data ou exclua a linha");
    EXPECT_TRUE(w.visible());
    app->run([&] { w.ST1.userEdit(0, 2, "12/2024"); });
    proximo(w);
    EXPECT_EQ(dialogs.texts().back(), "A data: 12/2024 está fora do período do cálculo.");
    click(w.BExcluir);  // the current row, the one inserted
    ASSERT_EQ(w.ST1.rowCount(), 4);
    w.ST1.setCell(2, 3, "9");
    dialogs.answer(plat::mrYes);
    proximo(w);
    EXPECT_EQ(dialogs.texts().back(), "Deseja gravar as modificações?");
    EXPECT_TRUE(w.Cgravar.checked());
    EXPECT_TRUE(ferias().visible());

    // Frozen: a worked notice leaves the list as corrected; the other list
    // follows the case.
    ev().RAPt.setChecked(true);
    app->run([&] {
        app->runSteps("Form_DecTerc.contadecter2");
        app->runSteps("Form_Ferias.contaferias2");
    });
    EXPECT_EQ(w.ST1.cell(2, 3), "9");
    EXPECT_EQ(ferias().ST1.rowCells(3), (Linha{"09/2023", "Férias", "7", "Prop"}));
}

// "Modificar" gives the list the keys, so that what is typed next corrects
// it: on the cell the user was on when it is one he corrects (a month, the
// months that count), else on the first such cell of its row, of the first
// period when on the titles; never on the description the list writes nor
// on the type chosen over its cell.
TEST_F(PeriodWindows, ModifyGivesTheListTheKeys)
{
    semJustaCausa();
    struct Caso {
        int col, row;          // where the user was (-1: as the window showed)
        int colDepois, rowDepois;
    };
    const Caso comuns[] = {{-1, -1, 0, 1}, {2, 3, 2, 3}, {0, 2, 0, 2}, {1, 2, 0, 2}};
    for (TJanelaDeLista* janela : {static_cast<TJanelaDeLista*>(&decTerc()), static_cast<TJanelaDeLista*>(&ferias())}) {
        auto& ST1 = dynamic_cast<forms::StringGrid&>(*janela->findComponent("ST1"));
        auto& modificar = *janela->findComponent("BModificar");
        std::vector<Caso> casos(std::begin(comuns), std::end(comuns));
        if (janela == &ferias()) casos.push_back({3, 2, 0, 2});
        for (const Caso& c : casos) {
            SCOPED_TRACE(janela->name() + " " + std::to_string(c.col) + "," + std::to_string(c.row));
            app->run([&] {
                janela->FormShow();  // the list shown again, not editable
                if (c.col >= 0) ST1.userSelect(c.col, c.row);
            });
            ASSERT_FALSE(ST1.editing);
            const long pedidos = janela->focusRequests();
            click(modificar);
            EXPECT_TRUE(ST1.editing);
            EXPECT_GT(janela->focusRequests(), pedidos);
            EXPECT_EQ(janela->focusRequested(), &ST1);
            EXPECT_EQ(janela->activeControl(), &ST1);
            EXPECT_EQ(ST1.col(), c.colDepois);
            EXPECT_EQ(ST1.row(), c.rowDepois);
        }
        if (janela == &decTerc()) {
            dialogs.answer(plat::mrNo);  // nothing corrected to freeze
            proximo(decTerc());
        }
        ASSERT_TRUE(ferias().visible());
    }
}

// A list open to corrections: each of its step's refusals leaves the keys
// on the cell it is about (the row's month, its months, its type), the
// window kept; a list not opened ("Modificar" not pressed) is only told.
TEST_F(PeriodWindows, ARefusalOfACorrectedListLeavesTheKeysOnItsCell)
{
    semJustaCausa();
    proximo(decTerc());
    TForm_Ferias& f = ferias();
    ASSERT_TRUE(f.visible());
    struct Caso {
        int col;
        const char* texto;
        std::string mensagem;
    };
    const Caso casos[] = {
        {0, "13/2023", "'13/2023' não é um mês válido (Data de Férias da linha 2)"},
        {0, "", "Lance uma data ou exclua a linha"},
        {0, "12/2024", "A data: 12/2024 está fora do período do cálculo."},
        {2, "0", "Lance uma proporção de meses ou exclua a linha"},
        {3, "", "Lance um tipo \"Dod, Ind, Goz ou Prop\" ou exclua a linha"},
    };
    for (const bool aberta : {false, true}) {
        if (aberta) click(f.BModificar);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(aberta ? "aberta " : "") + c.texto);
            const std::string antes = f.ST1.cell(c.col, 2);
            app->run([&] {
                f.ST1.setCell(c.col, 2, c.texto);
                f.ST1.userSelect(1, 1);
                f.BProximo->setFocus();
            });
            const long pedidos = f.focusRequests();
            EXPECT_EQ(mensagemDoProximo(f), c.mensagem);
            EXPECT_TRUE(f.visible());
            if (aberta) {
                EXPECT_GT(f.focusRequests(), pedidos);
                EXPECT_EQ(f.focusRequested(), &f.ST1);
                EXPECT_EQ(f.ST1.col(), c.col);
                EXPECT_EQ(f.ST1.row(), 2);
            } else {
                EXPECT_EQ(f.focusRequests(), pedidos);
            }
            app->run([&] { f.ST1.setCell(c.col, 2, antes); });
        }
    }
}

TEST_F(PeriodWindows, AverageOptions)
{
    semJustaCausa();
    TForm_DecTerc& w = decTerc();
    EXPECT_FALSE(w.Catmedia.enabled());
    w.Cfmedia.setChecked(true);
    EXPECT_TRUE(w.Catmedia.enabled());
    w.Catmedia.setChecked(true);
    w.Cfmedia.setChecked(false);
    EXPECT_FALSE(w.Catmedia.enabled());
    EXPECT_FALSE(w.Catmedia.checked());
}

// The lists start at the limitation date when it is later than admission.
// The last vacation period runs from 10/03/2010 by months of service (CLT
// arts. 130 and 146): 10/03 to 09/07 and 11 days more, 4/12 (July's 20
// calendar days made it 5).
TEST_F(PeriodWindows, LimitationStartsTheLists)
{
    novo({"10/03/2008", "20/07/2010", false, "30", "Último Salário", "10/03/2009"});
    salarios([](int) { return "1.000,00"; });
    termina({0, 1, 2});
    EXPECT_EQ(linhas(decTerc().ST1),
              (std::vector<Linha>{{"12/2009", "13o. Salário", "10"}, {"07/2010", "13o. Salário", "7"}}));
    EXPECT_EQ(linhas(ferias().ST1),
              (std::vector<Linha>{{"03/2010", "Férias", "12", "Goz"}, {"07/2010", "Férias", "4", "Prop"}}));
}

// A case date that does not read stops the rebuild before it writes, with
// a message naming the field.
TEST_F(PeriodWindows, UnreadableCaseDate)
{
    semJustaCausa();
    const std::vector<Linha> antes = linhas(decTerc().ST1);
    ev().dtademissao.setText("31/13/2023");
    dialogs.shown.clear();
    app->run([&] { app->runSteps("Form_DecTerc.contadecter2"); });
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("data de demissão"), std::string::npos);
    EXPECT_EQ(linhas(decTerc().ST1), antes);
}

// A corrected row is read as it says: a month that does not exist, a count
// of months that is not whole ("1O" was once read as 1, "9,5" as 9,5/12)
// are refused naming the row, and the list goes on as it was.
TEST_F(PeriodWindows, CorrectedRowsAreReadAsTheySay)
{
    semJustaCausa();
    TForm_DecTerc& w = decTerc();
    click(w.BModificar);
    struct Caso {
        int col;
        std::string digitado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {0, "13/2023", "'13/2023' não é um mês válido (Data de 13o. Salário da linha 3)"},
        {0, "9/2023", "'9/2023' não é um mês válido (Data de 13o. Salário da linha 3)"},
        {0, "09/2023", ""},
        {2, "1O", "'1O' não é um número inteiro válido (Proporção de 13o. Salário de 09/2023)"},
        {2, "9,5", "'9,5' não é um número inteiro válido (Proporção de 13o. Salário de 09/2023)"},
        {2, "-9", "'-9' não pode ser negativo (Proporção de 13o. Salário de 09/2023)"},
        {2, "9", ""},
    };
    for (const Caso& c : casos) {
        app->run([&] { w.ST1.userEdit(c.col, 3, c.digitado); });
        if (c.mensagem.empty()) continue;
        EXPECT_EQ(mensagemDoProximo(w), c.mensagem);
        EXPECT_TRUE(w.visible());
        EXPECT_FALSE(w.Cgravar.checked());
    }
    // Read as it says, and declined: the list the contract gives.
    dialogs.answer(plat::mrNo);
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(3), (Linha{"09/2023", "13o. Salário", "10"}));
    EXPECT_TRUE(ferias().visible());
}

// What the user chose in the lists stays chosen when going back and forth
// rebuilds them, and when the calculation is reopened and walked again:
// the last vacation period marked as taken ("Prop" came back, and the
// termination items paid 2.200,00 and a third of 733,33 for it) and a 13th
// salary's Proporção corrected, kept by "Sim", and the list then left to
// follow the dates again ("Gravar modificações" unticked).
TEST_F(PeriodWindows, ChoicesSurviveTheRebuilds)
{
    semJustaCausa();
    TForm_DecTerc& d = decTerc();
    click(d.BModificar);
    app->run([&] { d.ST1.userEdit(2, 3, "9"); });
    dialogs.answer(plat::mrYes);  // kept, the list frozen
    proximo(d);
    TForm_Ferias& f = ferias();
    app->run([&] {
        f.ST1.userSelect(3, 3);
        f.CB.userSelect(1);  // "Goz"
    });
    proximo(f);
    TForm_VResc& v = Form_VResc(*app);
    ASSERT_TRUE(v.visible());
    anterior(v);
    anterior(f);
    click(d.Cgravar);  // not frozen any more
    ASSERT_FALSE(d.Cgravar.checked());
    proximo(d);  // the vacation list is built again
    EXPECT_EQ(f.ST1.rowCells(3), (Linha{"09/2023", "Férias", "8", "Goz"}));
    anterior(f);
    anterior(d);
    ASSERT_TRUE(ev().visible());
    proximo(ev());  // both lists are built again
    ASSERT_TRUE(d.visible());
    EXPECT_EQ(linhas(d.ST1), (std::vector<Linha>{{"12/2021", "13o. Salário", "10"},
                                                  {"12/2022", "13o. Salário", "12"},
                                                  {"09/2023", "13o. Salário", "9"}}));
    salvarCalculo();
    reabrirCalculo();
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    for (int i = 0; i < 4; ++i) proximo(ev());
    ASSERT_TRUE(decTerc().visible());
    EXPECT_EQ(decTerc().ST1.cell(2, 3), "9");
    proximo(decTerc());
    EXPECT_EQ(ferias().ST1.rowCells(3), (Linha{"09/2023", "Férias", "8", "Goz"}));
    proximo(ferias());

    TForm_VResc& w = Form_VResc(*app);
    ASSERT_TRUE(w.visible());
    proximo(w);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    const std::vector<Linha> itens = linhas(w.RescSvlpago);
    auto valor = [&](const std::string& descricao) {
        std::string v = "?";
        for (const Linha& l : itens)
            if (l[1] == descricao) v = l[2];  // the last of that description
        return v;
    };
    EXPECT_EQ(valor("13o. Salário (9/12)"), "2.475,00");
    EXPECT_EQ(valor("Férias Gozadas (8/12)"), "0,00");
    EXPECT_EQ(valor("1/3 Constitucional de Férias"), "0,00");
}

// A contract of 11 days inside one month is no twelfth of either list,
// however many days each end leaves in the month.
TEST_F(PeriodWindows, ElevenDaysInsideOneMonth)
{
    novo({"10/03/2021", "20/03/2021", false, "30", "Último Salário", "01/01/2000"});
    salarios([](int) { return "3.000,00"; });
    termina({0, 1, 2});
    EXPECT_EQ(linhas(decTerc().ST1), (std::vector<Linha>{{"03/2021", "13o. Salário", "0"}}));
    proximo(decTerc());
    ASSERT_TRUE(ferias().visible());
    EXPECT_EQ(linhas(ferias().ST1), (std::vector<Linha>{{"03/2021", "Férias", "0", "Prop"}}));
    // A vacation period of no month is not let through.
    EXPECT_EQ(mensagemDoProximo(ferias()), "Lance uma proporção de meses ou exclua a linha");
}

// A count of twelfths reads up to what the lists themselves build, and no
// further: a December dismissal with the notice paid in lieu makes the
// year's 13th salary 13/12, and the last full vacation period merged with
// the dismissal month and the notice 14/12; "999" typed as a 13th salary's
// months once reached the termination items as 249.750,00.
TEST_F(PeriodWindows, TwelfthsReadUpToWhatTheListsBuild)
{
    novo({"01/12/2019", "20/12/2020", true, "30", "Último Salário", "01/01/2000"});
    salarios([](int) { return "3.000,00"; });
    termina({0, 1, 2});
    EXPECT_EQ(linhas(decTerc().ST1),
              (std::vector<Linha>{{"12/2019", "13o. Salário", "1"}, {"12/2020", "13o. Salário", "13"}}));
    EXPECT_EQ(linhas(ferias().ST1), (std::vector<Linha>{{"12/2020", "Férias", "14", "Ind"}}));
    // Each list in turn: past its most refused by the row, as built it goes on.
    struct Lista {
        TJanelaDeLista& janela;
        forms::StringGrid& ST1;
        forms::Button& modificar;
        int linha;
        const char* construido;
        std::vector<const char*> alem;
        const char* teto;
    };
    const Lista listas[] = {
        {decTerc(), decTerc().ST1, decTerc().BModificar, 2, "13", {"999", "14"}, "13"},
        {ferias(), ferias().ST1, ferias().BModificar, 1, "14", {"15"}, "14"},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.janela.name());
        ASSERT_TRUE(l.janela.visible());
        click(l.modificar);
        for (const std::string digitado : l.alem) {
            app->run([&] { l.ST1.userEdit(2, l.linha, digitado); });
            EXPECT_EQ(mensagemDoProximo(l.janela),
                      "'" + digitado + "' passa do limite de " + l.teto + " (Proporção de " + l.ST1.cell(1, l.linha) + " de 12/2020)");
            EXPECT_TRUE(l.janela.visible());
        }
        app->run([&] { l.ST1.userEdit(2, l.linha, l.construido); });
        dialogs.answer(plat::mrNo);  // the corrections are not frozen
        proximo(l.janela);
        EXPECT_FALSE(l.janela.visible());
    }
    EXPECT_TRUE(Form_VResc(*app).visible());
}

// A list the user corrected is on leaving what a later rebuild makes of it:
// the last vacation period, built as a full year "Ind", corrected to 9
// months and its type left as built, was paid as taken vacation on the way
// through and as proportional vacation once the chain was walked back and
// forth (or the calculation reopened), without a word. It is proportional
// from the step that leaves the list, as the rule for the last period
// says: kept by "Sim" and frozen so, and so again once "Gravar
// modificações" is unticked.
TEST_F(PeriodWindows, ACorrectedListIsWhatItsNextRebuildMakesOfIt)
{
    novo({"01/03/2022", "29/02/2024", true, "30", "Último Salário", "01/01/2000"});
    salarios([](int) { return "3.000,00"; });
    termina({0, 1, 2});
    proximo(decTerc());
    TForm_Ferias& f = ferias();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.ST1.rowCells(2), (Linha{"02/2024", "Férias", "13", "Ind"}));
    click(f.BModificar);
    app->run([&] { f.ST1.userEdit(2, 2, "9"); });
    dialogs.answer(plat::mrYes);  // kept, the list frozen
    proximo(f);
    ASSERT_TRUE(Form_VResc(*app).visible());
    const Linha deixada = f.ST1.rowCells(2);
    EXPECT_EQ(deixada, (Linha{"02/2024", "Férias Proporcionais", "9", "Prop"}));
    anterior(Form_VResc(*app));
    ASSERT_TRUE(f.visible());
    click(f.Cgravar);  // not frozen any more
    proximo(f);
    ASSERT_TRUE(Form_VResc(*app).visible());
    EXPECT_EQ(f.ST1.rowCells(2), deixada);
    anterior(Form_VResc(*app));
    anterior(f);
    proximo(decTerc());  // the vacation list is built again
    ASSERT_TRUE(f.visible());
    proximo(f);
    EXPECT_EQ(f.ST1.rowCells(2), deixada);
}

// "Não" to "Deseja gravar as modificações?" keeps nothing of what
// "Modificar" opened: a 13th salary deleted, or a vacation period, comes
// back at once, after walking back to the case window and on, and in what
// "Finali&zar" pays, which is what the calculation never corrected pays
// (the deleted period was once paid out of the total: 22.716,38 became
// 20.002,36). The vacation types chosen in their box, before "Modificar"
// and after it, are no correction and stay. "Sim" keeps the deletion and
// freezes the list.
TEST_F(PeriodWindows, NoKeepsNothingOfTheCorrections)
{
    const std::vector<Linha> decimo = {{"12/2021", "10"}, {"12/2022", "12"}, {"09/2023", "10"}};
    // The vacation types chosen in their box: "Dob", "Ind".
    const std::vector<Linha> vacation = {{"03/2022", "12", "Dob"}, {"03/2023", "12", "Ind"}, {"09/2023", "8", "Prop"}};
    struct Caso {
        bool ferias;
        bool modifica;
        plat::ModalResult resposta;
        std::vector<Linha> lista;
        bool igualAoIntocado;
    };
    const Caso casos[] = {
        {false, false, plat::mrNo, decimo, true},
        {false, true, plat::mrNo, decimo, true},
        {false, true, plat::mrYes, {decimo[0], decimo[2]}, false},
        {true, false, plat::mrNo, vacation, true},
        {true, true, plat::mrNo, vacation, true},
        {true, true, plat::mrYes, {vacation[0], vacation[1]}, false},
    };
    std::string intocado;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ferias ? "Férias" : "13º Salário") + (!c.modifica             ? ""
                                                                          : c.resposta == plat::mrNo ? " Não"
                                                                                                     : " Sim"));
        semJustaCausa();
        if (c.ferias) proximo(decTerc());
        TJanelaDeLista& w = c.ferias ? static_cast<TJanelaDeLista&>(ferias()) : decTerc();
        auto& ST1 = dynamic_cast<forms::StringGrid&>(*w.findComponent("ST1"));
        ASSERT_TRUE(w.visible());
        if (c.ferias) tipo(1, 3);
        if (c.modifica) click(*w.findComponent("BModificar"));
        if (c.ferias) tipo(2, 4);
        if (c.modifica) exclui(w, c.ferias ? 3 : 2);
        dialogs.shown.clear();
        if (c.modifica) dialogs.answer(c.resposta);
        proximo(w);
        EXPECT_FALSE(w.visible());
        EXPECT_EQ(dialogs.shown.size(), c.modifica ? 1u : 0u);
        EXPECT_EQ(periodos(ST1), c.lista);
        auto& Cgravar = dynamic_cast<forms::CheckBox&>(*w.findComponent("Cgravar"));
        EXPECT_EQ(Cgravar.checked(), c.resposta == plat::mrYes);

        // Back to the case window and on: both lists built again.
        ateOCaso();
        proximo(ev());
        if (c.ferias) proximo(decTerc());
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(periodos(ST1), c.lista);
        EXPECT_EQ(mensagemDoProximo(w), "");  // answered: nothing asked again
        const std::string total = rescisorias();
        if (!c.modifica) intocado = total;
        EXPECT_EQ(total == intocado, c.igualAoIntocado) << total << " " << intocado;
    }
}

// Corrections not answered yet wait for the answer with their periods:
// "&Anterior" to the case window, the dismissal slipped to 2022 (the 13th
// salary of 12/2022 leaves the list) and typed again, or the calculation
// saved and opened again: the list shows the deletion still, and its
// "&Próximo" asks; "Não" gives the list the contract gives. Once, the
// question was asked only in the showing that pressed "Modificar", and the
// deletion stayed without a word.
TEST_F(PeriodWindows, CorrectionsNotAnsweredWaitForTheAnswer)
{
    const std::vector<Linha> inteira = {{"12/2021", "10"}, {"12/2022", "12"}, {"09/2023", "10"}};
    const std::vector<Linha> corrigida = {inteira[0], inteira[2]};
    for (const bool reaberto : {false, true}) {
        SCOPED_TRACE(reaberto ? "salvo e aberto" : "data trocada e corrigida");
        semJustaCausa();
        click(decTerc().BModificar);
        exclui(decTerc(), 2);
        ASSERT_EQ(periodos(decTerc().ST1), corrigida);
        if (reaberto) {
            salvarCalculo();
            reabrirCalculo();
            dasDatasAsListas();
        } else {
            anterior(decTerc());
            ASSERT_TRUE(ev().visible());
            dasDatasAsListas("30/09/2022");
            EXPECT_EQ(periodos(decTerc().ST1), (std::vector<Linha>{{"12/2021", "10"}, {"09/2022", "10"}}));
            ateOCaso();
            dasDatasAsListas("30/09/2023");
        }
        EXPECT_EQ(periodos(decTerc().ST1), corrigida);
        dialogs.shown.clear();
        dialogs.answer(plat::mrNo);
        proximo(decTerc());
        ASSERT_EQ(dialogs.texts().size(), 1u);
        EXPECT_EQ(dialogs.texts()[0], "Deseja gravar as modificações?");
        EXPECT_EQ(periodos(decTerc().ST1), inteira);
        EXPECT_FALSE(decTerc().Cgravar.checked());
    }
}

// What a "Sim" kept stays when "Gravar modificações" is unticked later: the
// list follows the contract's dates again, the 13th salary of 12/2022
// still deleted, and a later "Não" drops only the corrections it answers
// (the last 13th salary's 9 months).
TEST_F(PeriodWindows, NoLeavesWhatAnEarlierYesKept)
{
    semJustaCausa();
    TForm_DecTerc& d = decTerc();
    click(d.BModificar);
    exclui(d, 2);
    dialogs.answer(plat::mrYes);
    proximo(d);
    ASSERT_TRUE(ferias().visible());
    anterior(ferias());
    ASSERT_TRUE(d.visible());
    click(d.Cgravar);
    ASSERT_FALSE(d.Cgravar.checked());
    EXPECT_EQ(mensagemDoProximo(d), "");
    ateOCaso();
    dasDatasAsListas("31/10/2023");
    EXPECT_EQ(periodos(d.ST1), (std::vector<Linha>{{"12/2021", "10"}, {"10/2023", "11"}}));
    click(d.BModificar);
    app->run([&] { d.ST1.userEdit(2, 2, "9"); });
    dialogs.answer(plat::mrNo);
    proximo(d);
    EXPECT_EQ(periodos(d.ST1), (std::vector<Linha>{{"12/2021", "10"}, {"10/2023", "11"}}));
    EXPECT_FALSE(d.Cgravar.checked());
}

// A corrected list stays in date order. Admitted 01/03/2021 and dismissed
// 30/11/2024, the second period deleted and kept by "Sim"; later, with the
// list frozen by that "Sim" or given back to the contract's dates
// ("Gravar modificações" unticked), "Modificar" and a period of 06/2024
// inserted, "Sim". The frozen list kept the row where it was inserted
// (after the first period); the list given back put it where the deleted
// period stood (the list showed 12/2021, 06/2024, 12/2023, 11/2024), in
// the window, the file and the report. Each row goes to its month's place
// with its Proporção and type, and the figures stay.
TEST_F(PeriodWindows, ACorrectedListStaysInDateOrder)
{
    const std::vector<Linha> decimo = {{"12/2021", "10"}, {"12/2023", "12"}, {"06/2024", "6"}, {"11/2024", "11"}};
    const std::vector<Linha> vacation = {
        {"03/2022", "12", "Goz"}, {"03/2024", "12", "Goz"}, {"06/2024", "3", "Ind"}, {"11/2024", "9", "Prop"}};
    struct Caso {
        bool ferias;
        bool desmarca;  // "Gravar modificações" unticked after the first "Sim"
        int depoisDe;   // the row the period is inserted after
    };
    const Caso casos[] = {{false, false, 1}, {false, true, 2}, {true, false, 1}, {true, true, 2}};
    std::map<bool, std::string> totais;  // by list
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ferias ? "Férias" : "13º Salário") +
                     (c.desmarca ? " desmarcada" : " congelada"));
        novo({"01/03/2021", "30/11/2024", false, "30", "Último Salário", "01/01/2000", "01/06/2025", false, false, ""});
        salarios([](int) { return "3.000,00"; });
        termina({0, 1, 2});
        if (c.ferias) proximo(decTerc());
        TJanelaDeLista& w = c.ferias ? static_cast<TJanelaDeLista&>(ferias()) : decTerc();
        auto& ST1 = dynamic_cast<forms::StringGrid&>(*w.findComponent("ST1"));
        auto& Cgravar = dynamic_cast<forms::CheckBox&>(*w.findComponent("Cgravar"));
        ASSERT_TRUE(w.visible());
        ASSERT_EQ(ST1.rowCount(), 5);
        click(*w.findComponent("BModificar"));
        exclui(w, 2);
        dialogs.answer(plat::mrYes);
        proximo(w);
        forms::Form* seguinte = janelaDaCadeia();
        ASSERT_NE(seguinte, nullptr);
        anterior(*seguinte);
        ASSERT_TRUE(w.visible());
        if (c.desmarca) click(Cgravar);
        click(*w.findComponent("BModificar"));
        app->run([&] { ST1.setRow(c.depoisDe); });
        click(*w.findComponent("BInserir"));
        const int nova = c.depoisDe + 1;
        digita(ST1, 0, nova, "06/2024");
        digita(ST1, 2, nova, c.ferias ? "3" : "6");
        if (c.ferias) tipo(nova, 4);  // "Ind"
        // The frozen list keeps the corrections without asking.
        if (c.desmarca) dialogs.answer(plat::mrYes);
        dialogs.shown.clear();
        proximo(w);
        EXPECT_EQ(dialogs.shown.size(), c.desmarca ? 1u : 0u);
        ASSERT_FALSE(w.visible());
        const std::vector<Linha>& esperada = c.ferias ? vacation : decimo;
        EXPECT_EQ(periodos(ST1), esperada);
        // Entered again, and saved and opened.
        anterior(*janelaDaCadeia());
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(periodos(ST1), esperada);
        salvarCalculo();
        reabrirCalculo();
        dasDatasAsListas();
        if (c.ferias) proximo(decTerc());
        TJanelaDeLista& aberta = c.ferias ? static_cast<TJanelaDeLista&>(ferias()) : decTerc();
        ASSERT_TRUE(aberta.visible());
        EXPECT_EQ(periodos(dynamic_cast<forms::StringGrid&>(*aberta.findComponent("ST1"))), esperada);
        // The termination items and the report list the periods in order.
        const std::string resultado = rescisorias();
        std::vector<std::string> meses;
        const core::Grid& verbas = Form_VResc(*app).ST1;
        const char* descricao = c.ferias ? "Férias" : "13o. Salário";
        for (int r = 1; r < verbas.rowCount(); ++r)
            if (verbas.cell(1, r).rfind(descricao, 0) == 0) meses.push_back(verbas.cell(0, r));
        std::vector<std::string> datas;
        for (const Linha& l : esperada) datas.push_back(l[0]);
        EXPECT_EQ(meses, datas);
        // The report's annex of the termination items, its rows of the list.
        const std::string relatorio = testutil::readBytes(program + "calpelk.html");
        const std::regex linha(std::string(">(\\d\\d/\\d{4})</div></td><td><div align=Left>") +
                               (c.ferias ? "F&eacute;rias " : "13o\\. Sal&aacute;rio "));
        std::vector<std::string> noRelatorio;
        for (auto m = std::sregex_iterator(relatorio.begin(), relatorio.end(), linha); m != std::sregex_iterator(); ++m)
            noRelatorio.push_back((*m)[1]);
        EXPECT_EQ(noRelatorio, datas);
        // Frozen or given back, the list ends the same: one total.
        if (!totais.count(c.ferias)) totais[c.ferias] = resultado;
        EXPECT_EQ(resultado, totais[c.ferias]);
    }
}
