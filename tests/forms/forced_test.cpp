// What a choice forces is given back when it is taken back: what the user
// had before the choice, found again by name, key or title.
#include <gtest/gtest.h>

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
