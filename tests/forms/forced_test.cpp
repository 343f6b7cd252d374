// What a choice forces is given back when the choice is taken back: the
// radio button of a group and the captions a mode rewrites.
#include <gtest/gtest.h>

#include "forms/controls.h"
#include "forms/forced.h"
#include "forms/form.h"

using namespace forms;

namespace {

class Janela : public Form {
public:
    Janela() : Form("Janela", "Teste") {}
    GroupBox regras{*this, "regras"};
    RadioButton r1{*this, "r1", &regras, "Primeira"};
    RadioButton r2{*this, "r2", &regras, "Segunda", true};
    RadioButton r3{*this, "r3", &regras, "Terceira"};
    RadioButton solta{*this, "solta", nullptr, "Fora do grupo", true};
    Label rotulo{*this, "rotulo", nullptr, "Excedente das 44hs semanais"};
    CheckBox caixa{*this, "caixa", nullptr, "Limite"};
    Edit horas{*this, "horas", nullptr, "44"};
};

ForcedValues::Windows so(Janela& j)
{
    return [&j](const std::string& nome) -> Form* { return nome == j.name() ? &j : nullptr; };
}

}  // namespace

TEST(ForcedValues, ARadioForcedComesBackAsTheRadioCheckedBefore)
{
    Janela j;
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
