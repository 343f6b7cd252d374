// The one step after a click of a button that adds, removes or fills a
// grid's rows: the grid takes the keys on the cell the handler left
// current (the row added on its first cell that takes typing), unless the
// handler sent them elsewhere, showed a window, or said in a message why it
// did nothing; a grid on a page not shown is left alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

namespace {

using forms::RowAction;

// A window with a page of a grid (a key column, a column the program
// writes, two typed columns), a button, a field, and a page not shown.
struct Janela : forms::Form {
    Janela() : forms::Form("Janela")
    {
        g.editing = true;
        g.setCell(0, 0, "Data");
        g.setCell(1, 0, "Escrita");
        g.setWrittenColumns({"Escrita"});
        for (int r = 1; r < 4; ++r) g.setCell(0, r, "0" + std::to_string(r) + "/2022");
        show();
    }
    forms::PageControl paginas{*this, "paginas"};
    forms::TabSheet pagina{*this, "pagina", paginas};
    forms::TabSheet outra{*this, "outra", paginas};
    forms::StringGrid g{*this, "g", &pagina, 4, 4, 1, 1};
    forms::Button botao{*this, "botao", &pagina, "Repetir"};
    forms::Edit campo{*this, "campo", &pagina};
    forms::StringGrid escondida{*this, "escondida", &outra, 2, 3, 1, 1};
};

struct Caso {
    const char* nome;
    RowAction acao;
    // The handler, on the window with the current cell at (2, 2).
    std::function<void(Janela&)> faz;
    // Who has the keys after the click, and the grid's current cell.
    const char* teclas;
    int row, col;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasos[] = {
    // The row added, on the first column that takes typing.
    {"LinhaAcrescentada", RowAction::Adds,
     [](Janela& j) {
         j.g.setRowCount(5);
         j.g.setRow(4);
     },
     "g", 4, 2},
    // The last row removed under the cursor: the one now last.
    {"LinhaRemovida", RowAction::Removes,
     [](Janela& j) {
         j.g.setRow(3);
         j.g.setRowCount(3);
     },
     "g", 2, 2},
    // Filled, the cursor left on a column the program writes: off it.
    {"Preenchida", RowAction::Fills,
     [](Janela& j) {
         j.g.setCell(2, 3, "7");
         j.g.setRow(3);
         j.g.setCol(1);
     },
     "g", 3, 2},
    // A question answered, then the rows filled.
    {"PerguntaEPreenche", RowAction::Fills,
     [](Janela& j) {
         forms::noteMessage();
         j.g.setCell(2, 3, "7");
     },
     "g", 2, 2},
    // A message saying why nothing was done: the keys stay on the button.
    {"Recusa", RowAction::Fills, [](Janela&) { forms::noteMessage(); }, "botao", 2, 2},
    // The handler gave another control the keys.
    {"OutroCampo", RowAction::Fills, [](Janela& j) { j.campo.setFocus(); }, "campo", 2, 2},
    // The handler showed a window that takes them.
    {"OutraJanela", RowAction::Adds,
     [](Janela&) {
         static forms::Form aberta("Aberta");
         aberta.hide();
         aberta.show();
     },
     "botao", 2, 2},
    // Only the titles left: the grid has the keys, no row to be on.
    {"SoTitulos", RowAction::Removes, [](Janela& j) { j.g.setRowCount(1); }, "g", 0, 2},
};

class BotoesDeLinhas : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(BotoesDeLinhas, TheGridTakesTheKeysWhereTheHandlerLeftItsCursor)
{
    const Caso& c = GetParam();
    Janela j;
    j.botao.actsOnRows(j.g, c.acao);
    j.botao.OnClick = [&] { c.faz(j); };
    j.g.setRow(2);
    j.g.setCol(2);
    const long pedidos = j.focusRequests();
    j.botao.click();
    ASSERT_NE(j.activeControl(), nullptr);
    EXPECT_EQ(j.activeControl()->name(), c.teclas);
    // The grid asked for the keys: the GUI gives them to its widget.
    if (std::string(c.teclas) == "g") EXPECT_EQ(j.focusRequested(), &j.g);
    if (std::string(c.teclas) == "botao") EXPECT_EQ(j.focusRequests(), pedidos);
    EXPECT_EQ(j.g.row(), c.row);
    EXPECT_EQ(j.g.col(), c.col);
}

INSTANTIATE_TEST_SUITE_P(Casos, BotoesDeLinhas, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A grid on a page not shown, and the grid of the page shown named when the
// click is over: only a grid the user can reach takes the keys.
TEST(BotoesDeLinhas, OnlyAGridTheUserCanReachTakesTheKeys)
{
    Janela j;
    j.botao.actsOnRows(j.escondida, RowAction::Fills);
    j.botao.click();
    EXPECT_EQ(j.activeControl(), &j.botao);

    j.botao.actsOnRows([&j]() -> forms::Component* { return j.paginas.activePageIndex() == 0 ? &j.g : nullptr; },
                       RowAction::Fills);
    j.botao.click();
    EXPECT_EQ(j.activeControl(), &j.g);
}

// A list's item added: the list takes the keys on it.
TEST(BotoesDeLinhas, AListTakesTheKeysOnItsItem)
{
    Janela j;
    forms::CheckListBox lista{j, "lista", &j.pagina};
    lista.setItems({"a", "b"});
    j.botao.actsOnRows(lista, RowAction::Adds);
    j.botao.OnClick = [&] {
        lista.addItem("c");
        lista.setItemIndex(2);
    };
    j.botao.click();
    EXPECT_EQ(j.activeControl(), &lista);
    EXPECT_EQ(lista.itemIndex(), 2);
}

// A row button is greyed with its grid: the grid or a container around it
// greyed, the button shows greyed (its view is told) and a click, Enter or
// Space presses nothing; the grid back, the button is back, and a button
// greyed on its own stays so. The grid of the page shown decides for a
// button that works the grid of whatever page shows.
TEST(BotoesDeLinhas, ARowButtonIsGreyedWithItsGrid)
{
    struct Contador : forms::ComponentObserver {
        int vezes = 0;
        void componentChanged() override { ++vezes; }
    };
    Contador vista;
    Janela j;
    j.botao.setObserver(&vista);
    int cliques = 0;
    j.botao.OnClick = [&] { ++cliques; };
    j.botao.actsOnRows(j.g, RowAction::Fills);
    const struct {
        const char* nome;
        forms::Component* cinza;
    } casos[] = {{"a grade", &j.g}, {"a página", &j.pagina}, {"as páginas", &j.paginas}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int vezes = vista.vezes;
        c.cinza->setEnabled(false);
        EXPECT_FALSE(j.botao.enabled());
        EXPECT_GT(vista.vezes, vezes);
        j.botao.click();
        EXPECT_EQ(cliques, 0);
        c.cinza->setEnabled(true);
        EXPECT_TRUE(j.botao.enabled());
    }
    j.botao.setEnabled(false);
    j.g.setEnabled(false);
    j.g.setEnabled(true);
    EXPECT_FALSE(j.botao.enabled());
    j.botao.setEnabled(true);

    forms::Button outro{j, "outro", &j.pagina, "Repetir"};
    outro.setObserver(&vista);
    outro.actsOnRows([&j]() -> forms::Component* { return j.paginas.activePageIndex() == 0 ? &j.g : &j.escondida; },
                     RowAction::Fills);
    j.escondida.setEnabled(false);
    EXPECT_TRUE(outro.enabled());
    const int vezes = vista.vezes;
    j.paginas.setActivePageIndex(1);
    EXPECT_GT(vista.vezes, vezes);
    EXPECT_FALSE(outro.enabled());
}
