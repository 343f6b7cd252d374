// What the user types right after pressing a button goes where the window
// sent the eye: "Modificar" on the 13th-salary and vacation lists gives the
// list the keys on a cell it corrects; a month refused by "Nova Verba 1"
// ("Verifique a data digitada.") and a line of "Verbas Diversas" to be
// corrected without its month leave the keys on that month. The button is
// clicked on screen, and the keys typed next go to whatever has them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "onscreen.h"
#include "premiums/case_walk.h"
#include "premiums/periodwindows.h"
#include "rubrics/itemwindows.h"

using namespace calvora;

namespace {

// A button pressed on screen and what it leaves: the message it shows
// (none: ""), the grid and cell that have the keys, what is typed there
// and what the cell then holds.
struct Caso {
    const char* nome;
    // The calculation walked to the window, the state the button meets.
    std::function<void(App&, plat::HeadlessDialogs&)> ate;
    const char* janela;
    const char* botao;
    const char* grade;
    std::string mensagem;
    int col, row;
    const char* digitado;
    const char* celula;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

void ateAsFerias(App& a, plat::HeadlessDialogs&)
{
    caso::semJustaCausa(a);
    a.run([&] { Form_DecTerc(a).BProximo->click(); });
}

const Caso kCasos[] = {
    // As the list is shown: its first period's month.
    {"Ferias", ateAsFerias, "Form_Ferias", "BModificar", "ST1", "", 0, 1, "042022", "04/2022"},
    // The user on the months of the second 13th salary: there.
    {"DecimoTerceiro",
     [](App& a, plat::HeadlessDialogs&) {
         caso::semJustaCausa(a);
         a.run([&] { Form_DecTerc(a).ST1.userSelect(2, 2); });
     },
     "Form_DecTerc", "BModificar", "ST1", "", 2, 2, "9", "9"},
    {"NovaVerba",
     [](App& a, plat::HeadlessDialogs& dialogs) {
         caso::semJustaCausa(a, {16});
         TFVNovasN& w = novaVerba(a, 1);
         a.run([&] {
             w.RDigvalor.click();
             w.Cdigidata.setChecked(true);
         });
         dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
         for (int i = 0; i < 4; ++i) a.run([&] { w.BProximo->click(); });
         // A row dated, and one added with its value and no month.
         a.run([&] {
             w.ST1.setFocus();
             w.ST1.userEdit(0, 1, "03/2021");
             w.ST1.userEdit(1, 1, "100");
             w.Bacres.click();
             w.ST1.setFocus();
             w.ST1.userEdit(1, w.ST1.rowCount() - 1, "500");
             w.setActiveControl(nullptr);
         });
     },
     "FVNovas2", "BProximo", "ST1", "Verifique a data digitada.", 0, -1, "102023", "10/2023"},
    {"VerbasDiversas",
     [](App& a, plat::HeadlessDialogs&) {
         caso::semJustaCausa(a, {13});
         forms::StringGrid& g = FVDiv(a).SVdiv;
         // The line typed, "Aplicar correção" clicked to "Sim", the month
         // left blank.
         a.run([&] {
             g.setFocus();
             g.userEdit(1, 1, "Juros");
             g.userEdit(2, 1, "10");
             g.userSelect(3, 1);
             g.click();
         });
     },
     "FVDiv", "BProximo", "SVdiv", "digite o mês (Data de Juros da linha 1).", 0, 1, "032023", "03/2023"},
};

class TeclasDepoisDoBotao : public ProgramaNaTela, public ::testing::WithParamInterface<Caso> {
protected:
    TeclasDepoisDoBotao() : ProgramaNaTela("depois") {}

    ui::FormWindow* janela(const forms::Form& f)
    {
        espera();
        return program.host().window(const_cast<forms::Form&>(f));
    }
};

}  // namespace

TEST_P(TeclasDepoisDoBotao, WhatIsTypedNextLandsInTheCellTheButtonSentTheEyeTo)
{
    const Caso& c = GetParam();
    c.ate(app(), dialogs);
    forms::Form& w = app().window(c.janela);
    ASSERT_TRUE(w.visible());
    auto& g = dynamic_cast<forms::StringGrid&>(*w.findComponent(c.grade));
    const int row = c.row >= 0 ? c.row : g.rowCount() - 1;
    ui::FormWindow* fw = janela(w);
    ASSERT_NE(fw, nullptr);
    auto* view = qobject_cast<QTableView*>(fw->widgetFor(g));
    auto* botao = qobject_cast<QAbstractButton*>(fw->widgetFor(*w.findComponent(c.botao)));
    ASSERT_TRUE(view && botao);

    fw->window()->activateWindow();
    dialogs.shown.clear();
    QTest::mouseClick(botao, Qt::LeftButton);
    espera();
    EXPECT_EQ(dialogs.texts(), c.mensagem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mensagem});
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(QApplication::focusWidget(), view)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "ninguém");
    EXPECT_EQ(view->currentIndex(), view->model()->index(row, c.col));

    // Typed to whatever has the keys: the first key opens the cell's editor.
    const std::string digitado = c.digitado;
    QWidget* teclas = QApplication::focusWidget();
    ASSERT_NE(teclas, nullptr);
    QTest::keyClicks(teclas, QString::fromStdString(digitado.substr(0, 1)));
    ui::CellEditor* e = editorAberto(view);
    ASSERT_NE(e, nullptr) << "a tecla não abriu a célula";
    QTest::keyClicks(e, QString::fromStdString(digitado.substr(1)));
    QTest::keyClick(e, Qt::Key_Return);
    espera();
    EXPECT_EQ(g.cell(c.col, row), c.celula);
}

INSTANTIATE_TEST_SUITE_P(Botoes, TeclasDepoisDoBotao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });
