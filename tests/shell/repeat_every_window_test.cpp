// Every "Repetir" of every window, found from the window models: a press
// copies the keys' row into the row after it and the keys go there, so that
// what is typed on the row the keys wait on is what the next press copies
// on, never taken back; n presses fill n rows; a value typed on the row a
// press would fill is replaced only after "Sim" to "A linha de ... já tem
// valores. Substituir?", and "Não" leaves everything where it was. And every
// button that works a grid's rows is greyed with its grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/salaryoption.h"
#include "core/typedvalue.h"
#include "forms/controls.h"
#include "premiums/case_walk.h"
#include "rubrics/itemwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/row_values.h"

using namespace calvora;
using testes::valorDaLinha;

namespace {

bool digitavel(const forms::StringGrid& g, int col)
{
    return !g.keyColumn(col) && !g.flagColumn(col) && !g.writtenColumn(col);
}

bool comeca(const std::string& s, const char* inicio) { return s.rfind(inicio, 0) == 0; }
bool termina(const std::string& s, const std::string& fim)
{
    return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

class RepetirEmCadaJanela : public AppFixture {
protected:
    // A case with its months: the windows lay their grids out on them.
    void caso()
    {
        start();
        caso::abre(*app, {"01/03/2021", "30/09/2023", true, "36"});
        dialogs.shown.clear();
    }
    // The keys on cell (col, row), as the user puts them there.
    void teclasEm(forms::StringGrid& g, int col, int row)
    {
        app->run([&] {
            g.setFocus();
            g.userSelect(col, row);
        });
    }
    // Typed, and the grid left for the button, as a hand does: the window
    // writes what was typed as its column shows it.
    void digita(forms::StringGrid& g, int col, int row, const std::string& texto, forms::Component& botao)
    {
        app->run([&] {
            g.userEdit(col, row, texto);
            botao.setFocus();
        });
    }
    std::string mostradas() { return ::testing::PrintToString(dialogs.texts()); }
    // The state a window offers its "Repetir" in, as the user brings it
    // about: a salary option's months typed by hand; the employee's pay of
    // "Equiparação Salarial" typed, which it is while "Gravar modificações"
    // keeps it (else the program writes it, and there is nothing to copy).
    void prepara(forms::Form& janela)
    {
        if (auto* opcao = dynamic_cast<forms::ComboBox*>(janela.findComponent("Csalinsal"))) {
            const auto& itens = opcao->items();
            const auto i = std::find(itens.begin(), itens.end(), core::kDigitarei) - itens.begin();
            app->run([&] { opcao->userSelect(static_cast<int>(i)); });
        }
        if (janela.name() == "Form_EquipSal")
            if (auto* gravar = dynamic_cast<forms::CheckBox*>(janela.findComponent("Cgravar")))
                app->run([&] { gravar->setChecked(true); });
    }
};

}  // namespace

TEST_F(RepetirEmCadaJanela, EachPressFillsTheRowAfterTheKeysAndNeverTakesWhatWasTyped)
{
    caso();
    std::vector<std::string> vistos;
    for (forms::Form* janela : app->windows())
        for (forms::Component* c : janela->components()) {
            if (!c->actsOnRows() || c->rowAction() != forms::RowAction::Fills || !comeca(c->caption(), "Repetir"))
                continue;
            const std::string nome = janela->name() + "." + c->name();
            SCOPED_TRACE(nome + " \"" + c->caption() + "\"");
            [&] {
                // The minimum wage of the month is no copy of a row: it is
                // written where the keys are (below).
                if (c->caption() == "Repetir SM") return;
                if (!c->visible()) return;  // kept hidden by its window ("Repetir 2ª coluna" of one column)
                prepara(*janela);
                app->run([&] { forms::showPagesOf(*c); });
                auto* g = dynamic_cast<forms::StringGrid*>(c->rowsTarget());
                ASSERT_NE(g, nullptr);
                app->run([&] { forms::showPagesOf(*g); });

                // Rows enough; the row the keys start on holds a value in each
                // typed column, the rows below nothing.
                const int r0 = g->declaredFixedRows();
                app->run([&] {
                    if (g->colCount() < g->declaredFixedCols() + 2) g->setColCount(g->declaredFixedCols() + 3);
                    g->setRowCount(std::max(g->rowCount(), r0 + 7));
                    for (int r = r0; r < g->rowCount(); ++r)
                        for (int col = 0; col < g->colCount(); ++col)
                            if (digitavel(*g, col)) g->setCell(col, r, r == r0 ? valorDaLinha(*g, col, r, 150) : "");
                });
                int c0 = 0;
                while (c0 < g->colCount() && !g->takesTyping(c0)) ++c0;
                ASSERT_LT(c0, g->colCount());
                teclasEm(*g, c0, r0);
                ASSERT_EQ(g->row(), r0);
                app->run([&] { c->setFocus(); });
                dialogs.shown.clear();

                if (c->caption() == "Repetir em todos") {
                    // Every row below after its own question.
                    dialogs.answer(plat::mrYes);
                    click(*c);
                    EXPECT_EQ(dialogs.shown.size(), 1u) << mostradas();
                    int todas = 0;
                    for (int col = 0; col < g->colCount(); ++col) {
                        bool iguais = digitavel(*g, col) && core::cck(g->cell(col, r0));
                        for (int r = r0 + 1; iguais && r < g->rowCount(); ++r) iguais = g->cell(col, r) == g->cell(col, r0);
                        todas += iguais;
                    }
                    EXPECT_GT(todas, 0) << "nenhuma coluna repetida em todas as linhas";
                    EXPECT_EQ(g->row(), g->rowCount() - 1);
                    vistos.push_back(nome);
                    return;
                }

                // The first press: the row after the keys' row takes its values,
                // and the keys go there.
                const std::vector<std::string> origem = g->rowCells(r0);
                click(*c);
                ASSERT_TRUE(dialogs.shown.empty()) << mostradas();
                ASSERT_EQ(g->row(), r0 + 1);
                std::set<int> copiadas;
                for (int col = 0; col < g->colCount(); ++col)
                    if (digitavel(*g, col) && core::cck(g->cell(col, r0)) && g->cell(col, r0 + 1) == g->cell(col, r0))
                        copiadas.insert(col);
                ASSERT_FALSE(copiadas.empty()) << "nada copiado para a linha seguinte";
                for (int col : copiadas) EXPECT_EQ(g->cell(col, r0), origem[static_cast<std::size_t>(col)]) << col;

                // A value typed where the keys wait: the next presses copy it on,
                // one row each, and it stays.
                const int col = copiadas.count(c0) ? c0 : *copiadas.begin();
                digita(*g, col, r0 + 1, valorDaLinha(*g, col, r0 + 5, 150), *c);
                const std::string novo = g->cell(col, r0 + 1);
                ASSERT_NE(novo, g->cell(col, r0));
                for (int n = 2; n <= 3; ++n) {
                    click(*c);
                    EXPECT_EQ(g->cell(col, r0 + 1), novo) << "a linha das teclas foi reescrita";
                    EXPECT_EQ(g->cell(col, r0 + n), novo) << n;
                    EXPECT_EQ(g->row(), r0 + n);
                }
                EXPECT_NE(g->cell(col, r0 + 4), novo) << "três apertos, mais de três linhas";
                EXPECT_TRUE(dialogs.shown.empty()) << mostradas();

                // A value typed on the row a press would fill: "Não" keeps it
                // and the keys where they were, "Sim" fills.
                digita(*g, col, r0 + 4, valorDaLinha(*g, col, r0 + 6, 150), *c);
                const std::string proprio = g->cell(col, r0 + 4);
                dialogs.answer(plat::mrNo);
                click(*c);
                ASSERT_EQ(dialogs.shown.size(), 1u) << mostradas();
                const std::string pergunta = dialogs.shown[0].text;
                EXPECT_TRUE(comeca(pergunta, "A linha ") && termina(pergunta, " já tem valores. Substituir?")) << pergunta;
                if (core::cck(g->cell(0, r0 + 4))) EXPECT_NE(pergunta.find(g->cell(0, r0 + 4)), std::string::npos) << pergunta;
                EXPECT_EQ(g->cell(col, r0 + 4), proprio);
                EXPECT_EQ(g->row(), r0 + 3);
                dialogs.answer(plat::mrYes);
                click(*c);
                EXPECT_EQ(g->cell(col, r0 + 4), novo);
                EXPECT_EQ(g->row(), r0 + 4);

                // The last row: no row after it to fill.
                teclasEm(*g, c0, g->rowCount() - 1);
                dialogs.shown.clear();
                const std::string ultima = g->cell(col, g->rowCount() - 1);
                click(*c);
                EXPECT_TRUE(dialogs.shown.empty()) << mostradas();
                EXPECT_EQ(g->cell(col, g->rowCount() - 1), ultima);
                EXPECT_EQ(g->row(), g->rowCount() - 1);
                vistos.push_back(nome);
            }();
            dialogs.answers.clear();
        }
    // Among many: the salary history, the INSS paid monthly, the night
    // premium's divisor, the weekly card, the time card's filler, the time
    // card's and the daily totals' divisor, the percentages, the paid value
    // of the termination items, a paid reflection of "Nova Verba 1".
    for (const char* onde : {"FormEV.Brepetir", "Form1_INSS.Button2", "Form1_INSS.Button5", "FADnoturno.Button3",
                             "FHEsemanal.Repetir", "F_preen.Button2", "F_CartM.Brepetir", "FTotDir.Button3",
                             "F_HEs.Button3", "Form_Insal.Button6", "Form_VResc.BRepetir", "FVNovas2.Button1",
                             "Fopsal.Button4", "F_CartM.Button20"})
        EXPECT_NE(std::find(vistos.begin(), vistos.end(), onde), vistos.end()) << onde;
    EXPECT_GE(vistos.size(), 100u) << ::testing::PrintToString(vistos);
}

// "Repetir SM" writes the minimum wage of the month where the keys are and
// moves them on: a salary typed there is replaced only after "Sim".
TEST_F(RepetirEmCadaJanela, TheMinimumWageAsksBeforeReplacingASalaryTyped)
{
    caso();
    TFormEV& ev = FormEV(*app);
    forms::StringGrid& g = ev.ST1;
    app->run([&] { ev.Eq.setText("100"); });
    teclasEm(g, 1, 1);
    click(ev.Button1);
    const std::string sm = g.cell(1, 1);
    EXPECT_TRUE(core::cck(sm) && sm != "0,00") << sm;
    EXPECT_EQ(g.row(), 2);
    digita(g, 1, 2, "2.600,00", ev.Button1);
    dialogs.answer(plat::mrNo);
    click(ev.Button1);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"A linha de 04/2021 já tem valores. Substituir?"}));
    EXPECT_EQ(g.cell(1, 2), "2.600,00");
    EXPECT_EQ(g.row(), 2);
    dialogs.answer(plat::mrYes);
    click(ev.Button1);
    EXPECT_EQ(g.cell(1, 2), g.cell(1, 1));
    EXPECT_EQ(g.row(), 3);
}

// Every button of every window that adds, removes or fills a grid's rows
// is greyed with its grid and presses nothing then; "Nova Verba 1"'s paid
// reflections, greyed by "Acrescentar e digitar datas", grey their
// "Repetir".
TEST_F(RepetirEmCadaJanela, EveryRowButtonIsGreyedWithItsGrid)
{
    caso();
    int vistos = 0;
    for (forms::Form* janela : app->windows())
        for (forms::Component* c : janela->components()) {
            if (!c->actsOnRows()) continue;
            SCOPED_TRACE(janela->name() + "." + c->name());
            app->run([&] { forms::showPagesOf(*c); });
            forms::Component* g = c->rowsTarget();
            if (!g) continue;
            const bool antes = c->enabled();
            const auto* grade = dynamic_cast<const forms::StringGrid*>(g);
            const core::Grid celulas = grade ? core::Grid(*grade) : core::Grid();
            const int linhas = grade ? grade->rowCount() : 0;
            app->run([&] { g->setEnabled(false); });
            EXPECT_FALSE(c->enabled());
            dialogs.answer(plat::mrYes);  // a question it would ask ("Repetir em todos")
            click(*c);
            dialogs.answers.clear();
            if (grade) {
                EXPECT_EQ(grade->rowCount(), linhas);
                EXPECT_TRUE(grade->sameCells(celulas));
            }
            app->run([&] { g->setEnabled(true); });
            EXPECT_EQ(c->enabled(), antes);
            ++vistos;
        }
    EXPECT_GE(vistos, 150);
    EXPECT_TRUE(dialogs.shown.empty()) << mostradas();

    TFVNovasN& w = novaVerba(*app, 1);
    app->run([&] { w.RDigvalor.click(); });
    EXPECT_TRUE(w.Button1.enabled());
    dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
    app->run([&] { w.Cdigidata.setChecked(true); });
    EXPECT_FALSE(w.SValRHE.enabled());
    EXPECT_FALSE(w.Button1.enabled());
    app->run([&] { w.Cdigidata.setChecked(false); });
    EXPECT_TRUE(w.Button1.enabled());
}
