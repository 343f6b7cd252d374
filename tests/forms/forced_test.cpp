// What a choice forces is given back when it is taken back: what the user
// had before the choice, found again by name, key or title.
#include <gtest/gtest.h>

#include <functional>

#include "forms/controls.h"
#include "forms/forced.h"
#include "forms/form.h"

namespace {

class Janela : public forms::Form {
public:
    Janela() : forms::Form("J") {}
    forms::Edit taxa{*this, "taxa"};
    forms::CheckBox media{*this, "media"};
    forms::ComboBox fonte{*this, "fonte"};
    forms::CheckListBox itens{*this, "itens"};
    forms::StringGrid grade{*this, "grade", nullptr, 2, 4};
};

struct Forcados : ::testing::Test {
    Janela j;
    forms::ForcedValues f;
    void devolve(const std::string& escolha)
    {
        f.giveBack(escolha, [this](const std::string& nome) { return nome == "J" ? &j : nullptr; });
    }
};

TEST_F(Forcados, WhatTheUserHadBeforeTheChoiceComesBack)
{
    j.taxa.setText("1,50");
    j.media.setChecked(true);
    j.fonte.setText("Digitarei o valor");
    j.itens.setItems({"13º", "Férias"});
    f.setText("juros", j.taxa, "0,00");
    f.setText("juros", j.taxa, "0,00");  // forced again: the first record stays
    f.setChecked("juros", j.media, false);
    f.setText("juros", j.fonte, "Salário");
    f.setChecked("juros", j.itens, 1, true);
    EXPECT_TRUE(f.holds("juros"));
    // The list was reordered meanwhile: the item is found by its text.
    j.itens.setItems({"Férias", "13º"});
    j.itens.setChecked(0, true);
    devolve("juros");
    EXPECT_EQ(j.taxa.text(), "1,50");
    EXPECT_TRUE(j.media.checked());
    EXPECT_EQ(j.fonte.text(), "Digitarei o valor");
    EXPECT_FALSE(j.itens.checked(0));
    EXPECT_FALSE(f.holds("juros"));
    devolve("juros");  // nothing left to give
    EXPECT_EQ(j.taxa.text(), "1,50");
}

// A slip corrected while the choice stands: the text typed over what the
// choice forced is the user's, and taking the choice back leaves it; a
// text forced again by the choice is still given back.
TEST_F(Forcados, ATextTypedOverWhatTheChoiceForcedStays)
{
    j.taxa.setText("01/12/2019");
    j.fonte.setText("Digitarei o valor");
    f.setText("presc", j.taxa, "  /  /    ");
    f.setText("presc", j.taxa, "01/01/2019");  // forced again: still the choice's
    f.setText("presc", j.fonte, "Salário");
    j.taxa.setText("01/01/2020");
    j.fonte.setText("Salário mínimo");
    devolve("presc");
    EXPECT_EQ(j.taxa.text(), "01/01/2020");
    EXPECT_EQ(j.fonte.text(), "Salário mínimo");
    EXPECT_FALSE(f.holds("presc"));

    f.setText("presc", j.taxa, "  /  /    ");
    f.setText("presc", j.taxa, "01/01/2019");
    devolve("presc");
    EXPECT_EQ(j.taxa.text(), "01/01/2020");
}

TEST_F(Forcados, CellsComeBackToTheirRowWhereverItStands)
{
    for (int r = 1; r < 4; ++r) j.grade.setCell(0, r, r == 3 ? "02/2024" : "01/2024");
    j.grade.setCell(1, 1, "100,00");
    j.grade.setCell(1, 2, "200,00");
    j.grade.setCell(1, 3, "300,00");
    j.grade.setCell(1, 0, "Valor");
    f.setCell("soma", j.grade, 1, 0, "Total da Soma");
    for (int r = 1; r < 4; ++r) f.setValue("soma", j.grade, 1, r, "0,00");
    // A row goes in at the top: each value goes back to the n-th row of its
    // month, the title to the row that holds the forced title.
    j.grade.setRowCount(5);
    for (int r = 4; r >= 1; --r)
        for (int c = 0; c < 2; ++c) j.grade.setCell(c, r, j.grade.cell(c, r - 1));
    j.grade.setCell(0, 1, "12/2023");
    j.grade.setCell(1, 1, "9,00");
    devolve("soma");
    EXPECT_EQ(j.grade.cell(1, 0), "Valor");
    EXPECT_EQ(j.grade.cell(1, 1), "9,00");
    EXPECT_EQ(j.grade.cell(1, 2), "100,00");
    EXPECT_EQ(j.grade.cell(1, 3), "200,00");
    EXPECT_EQ(j.grade.cell(1, 4), "300,00");
}

TEST_F(Forcados, AHandlerKnowsWhenTheRecordMovedItsBox)
{
    // A box another choice unticks was superseded, not taken back by the
    // user: its handler sees the record at work.
    bool ocupado = false;
    j.media.setChecked(true);
    j.media.OnClick = [&] { ocupado = f.busy(); };
    f.setChecked("outra", j.media, false);
    EXPECT_TRUE(ocupado);
    devolve("outra");
    EXPECT_TRUE(ocupado);
    EXPECT_TRUE(j.media.checked());
    j.media.click();
    EXPECT_FALSE(ocupado);
}

}  // namespace

// A radio button of a group and the captions a mode rewrites.
using namespace forms;

namespace {

class JanelaDeModos : public forms::Form {
public:
    JanelaDeModos() : Form("Janela", "Teste") {}
    GroupBox regras{*this, "regras"};
    RadioButton r1{*this, "r1", &regras, "Primeira"};
    RadioButton r2{*this, "r2", &regras, "Segunda", true};
    RadioButton r3{*this, "r3", &regras, "Terceira"};
    RadioButton solta{*this, "solta", nullptr, "Fora do grupo", true};
    Label rotulo{*this, "rotulo", nullptr, "Excedente das 44hs semanais"};
    CheckBox caixa{*this, "caixa", nullptr, "Limite"};
    Edit horas{*this, "horas", nullptr, "44"};
};

ForcedValues::Windows so(JanelaDeModos& j)
{
    return [&j](const std::string& nome) -> Form* { return nome == j.name() ? &j : nullptr; };
}

}  // namespace

TEST(ForcedValues, ARadioForcedComesBackAsTheRadioCheckedBefore)
{
    JanelaDeModos j;
    std::vector<std::string> cliques;
    for (RadioButton* r : {&j.r1, &j.r2, &j.r3}) r->OnClick = [&cliques, r] { cliques.push_back(r->name()); };
    ForcedValues f;
    // Forced twice in one group while the choice stands: the first record
    // holds what the user had.
    f.setChecked("modo", j.r3);
    f.setChecked("modo", j.r1);
    EXPECT_TRUE(j.r1.checked());
    EXPECT_TRUE(j.solta.checked());  // another group is left alone
    f.setCaption("modo", j.rotulo, "Excedente das 30hs semanais");
    f.setText("modo", j.horas, "30");
    f.giveBack("modo", so(j));
    EXPECT_TRUE(j.r2.checked());
    EXPECT_FALSE(j.r1.checked() || j.r3.checked());
    EXPECT_EQ(cliques, (std::vector<std::string>{"r3", "r1", "r2"}));  // each click runs, the one given back too
    EXPECT_EQ(j.rotulo.caption(), "Excedente das 44hs semanais");
    EXPECT_EQ(j.horas.text(), "44");
    EXPECT_FALSE(f.holds("modo"));

    // A group with nothing checked before has nothing checked again.
    j.r2.setChecked(false);
    f.setChecked("outro", j.r1);
    f.giveBack("outro", so(j));
    EXPECT_FALSE(j.r1.checked() || j.r2.checked() || j.r3.checked());
}

// Two choices that force one thing, taken back in the order they were made
// and in reverse: while one of them stands the thing is as it forced it,
// and once both are taken back the user has what he had before the first.
namespace {

struct Par {
    const char* nome;
    // What the thing shows now.
    std::function<std::string(JanelaDeModos&)> mostra;
    // The choice forces its value on the thing.
    std::function<void(ForcedValues&, JanelaDeModos&, const std::string& escolha, int qual)> forca;
    std::string antes, primeira, segunda;  // the user's, the first choice's, the second's
};

}  // namespace

TEST(ForcedValues, APairOfChoicesTakenBackInEitherOrderGivesBackWhatTheUserHad)
{
    const std::vector<Par> pares = {
        {"texto", [](JanelaDeModos& j) { return j.horas.text(); },
         [](ForcedValues& f, JanelaDeModos& j, const std::string& e, int q) { f.setText(e, j.horas, q == 1 ? "30" : "26"); },
         "44", "30", "26"},
        {"legenda", [](JanelaDeModos& j) { return j.rotulo.caption(); },
         [](ForcedValues& f, JanelaDeModos& j, const std::string& e, int q) {
             f.setCaption(e, j.rotulo, q == 1 ? "Excedente das 30hs" : "Excedente das 26hs");
         },
         "Excedente das 44hs semanais", "Excedente das 30hs", "Excedente das 26hs"},
        {"rádio", [](JanelaDeModos& j) { return j.r1.checked() ? "r1" : j.r2.checked() ? "r2" : "r3"; },
         [](ForcedValues& f, JanelaDeModos& j, const std::string& e, int q) { f.setChecked(e, q == 1 ? j.r1 : j.r3); },
         "r2", "r1", "r3"},
        // Both force the box the same way: the second records it all the
        // same, so that the first taken back leaves it forced.
        {"caixa forçada igual", [](JanelaDeModos& j) { return j.caixa.checked() ? "1" : "0"; },
         [](ForcedValues& f, JanelaDeModos& j, const std::string& e, int) { f.setChecked(e, j.caixa, true); }, "0",
         "1", "1"},
        {"caixa forçada ao contrário", [](JanelaDeModos& j) { return j.caixa.checked() ? "1" : "0"; },
         [](ForcedValues& f, JanelaDeModos& j, const std::string& e, int q) { f.setChecked(e, j.caixa, q == 1); },
         "0", "1", "0"},
    };
    for (const Par& p : pares)
        for (const bool naOrdem : {true, false}) {
            SCOPED_TRACE(std::string(p.nome) + (naOrdem ? ": na ordem feita" : ": na ordem inversa"));
            JanelaDeModos j;
            ForcedValues f;
            EXPECT_EQ(p.mostra(j), p.antes);
            p.forca(f, j, "primeira", 1);
            EXPECT_EQ(p.mostra(j), p.primeira);
            p.forca(f, j, "segunda", 2);
            EXPECT_EQ(p.mostra(j), p.segunda);
            f.giveBack(naOrdem ? "primeira" : "segunda", so(j));
            // The one left standing still has the thing as it forced it.
            EXPECT_EQ(p.mostra(j), naOrdem ? p.segunda : p.primeira);
            f.giveBack(naOrdem ? "segunda" : "primeira", so(j));
            EXPECT_EQ(p.mostra(j), p.antes);
            EXPECT_FALSE(f.holds("primeira") || f.holds("segunda"));
        }
}

TEST(ForcedValues, CellsAndValuesForcedByTwoChoicesComeBackInEitherOrder)
{
    for (const bool naOrdem : {true, false}) {
        SCOPED_TRACE(naOrdem ? "na ordem feita" : "na ordem inversa");
        Janela j;
        ForcedValues f;
        auto so = [&j](const std::string& nome) -> Form* { return nome == "J" ? &j : nullptr; };
        j.grade.setCell(0, 1, "01/2024");
        j.grade.setCell(0, 2, "01/2024");  // the month twice: the second row is its own
        j.grade.setCell(1, 1, "100,00");
        j.grade.setCell(1, 2, "200,00");
        j.grade.setCell(0, 3, "Nova Verba 1");
        j.itens.setItems({"13º", "Férias"});
        f.setValue("primeira", j.grade, 1, 2, "0,00");
        f.setCell("primeira", j.grade, 0, 3, "Comissão");
        f.setChecked("primeira", j.itens, 1, true);
        f.setValue("segunda", j.grade, 1, 2, "5,00");
        f.setCell("segunda", j.grade, 0, 3, "Prêmio");
        f.setChecked("segunda", j.itens, 1, true);
        f.giveBack(naOrdem ? "primeira" : "segunda", so);
        EXPECT_EQ(j.grade.cell(1, 2), naOrdem ? "5,00" : "0,00");
        EXPECT_EQ(j.grade.cell(0, 3), naOrdem ? "Prêmio" : "Comissão");
        EXPECT_TRUE(j.itens.checked(1));
        f.giveBack(naOrdem ? "segunda" : "primeira", so);
        EXPECT_EQ(j.grade.cell(1, 1), "100,00");
        EXPECT_EQ(j.grade.cell(1, 2), "200,00");
        EXPECT_EQ(j.grade.cell(0, 3), "Nova Verba 1");
        EXPECT_FALSE(j.itens.checked(1));
    }
}
