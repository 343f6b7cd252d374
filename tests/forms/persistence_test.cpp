// A window's section of the calculation file: the keys each component kind
// writes, and how each reads them back.
#include <gtest/gtest.h>

#include "core/ini.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/persistence.h"

using namespace forms;

namespace {

class Sample : public Form {
public:
    Sample() : Form("Sample", "Amostra") {}
    Label label{*this, "Label1", nullptr, "não guardado"};
    Edit edit{*this, "Edit1"};
    ComboBox combo{*this, "Combo1"};
    MaskEdit mask{*this, "Mask1", nullptr, "!99/99/9999;1;_"};
    CheckBox check{*this, "Check1"};
    RadioButton radio{*this, "Radio1"};
    StringGrid grid{*this, "ST1", nullptr, 3, 3};
    CheckListBox list{*this, "Lista"};
    Memo memo{*this, "Memo1"};
};

}  // namespace

TEST(SectionKeys, EveryStoredKindInComponentOrder)
{
    Sample s;
    s.edit.setText("Verbas Rescisórias");
    s.combo.setText("Último Salário");
    s.mask.setText("15/03/2020");
    s.check.setChecked(true);
    s.grid.setCell(0, 0, "Data");
    s.grid.setCell(1, 0, "Salário");
    s.grid.setCell(2, 0, "Pago");
    s.grid.setCell(0, 1, "01/2020");
    s.grid.setCell(2, 1, "1.234,56");
    s.grid.setCell(0, 2, "diz \"sim\"");
    s.grid.setCell(1, 2, "1.234");
    s.grid.setCell(2, 2, "linha1\nlinha2");
    s.list.setItems({"Gorjeta", "Gratificação de função"});
    s.list.setChecked(1, true);
    s.memo.add("memos are not stored");
    KeyLines keys;
    for (Component* c : s.components()) componentKeys(*c, keys);
    const KeyLines expected = {
        {"Edit1", "Verbas Rescisórias"},
        {"Combo1", "Último Salário"},
        {"Mask1", "15/03/2020"},
        {"Check1", "true"},
        {"Radio1", "false"},
        {"ST1@c", "3"},
        {"ST1", "3"},
        {"ST1@0", "Data,Salário,Pago"},
        {"ST1@1", "01/2020,,\"1.234,56\""},  // the comma forces the quotes, the point alone would not
        {"ST1@2", "\"diz \"\"sim\"\"\",1.234,\"linha1 linha2\""},  // no line break reaches the file
        {"Lista", "2"},
        {"Lista@0itc", "Gorjeta"},
        {"Lista@1itc", "Gratificação de função"},
        {"Lista@0", "false"},
        {"Lista@1", "true"},
    };
    EXPECT_EQ(keys, expected);
}

TEST(SectionKeys, ReadingBackFollowsTheRulesOfEachKind)
{
    const core::IniFile ini = core::IniFile::fromText(
        "[sample]\r\nedit1=  com brancos  \r\nST1@c=2\r\nST1=0\r\nst1@1=\"Verbas Rescisórias\",\"diz \"\"sim\"\"\",extra\r\n"
        "Lista@1=true\r\nRadio1=TRUE\r\nCheck1=true\r\n",
        false);
    Sample s;
    s.combo.setText("antes");
    s.grid.setRowCount(4);
    s.grid.setCell(0, 2, "fica");
    s.list.setItems({"a", "b", "c"});
    s.list.setChecked(0, true);
    s.radio.setChecked(true);
    for (Component* c : s.components()) readComponent(ini, "Sample", *c);
    EXPECT_EQ(s.edit.text(), "com brancos");  // blanks at both ends dropped
    EXPECT_EQ(s.combo.text(), "");            // a missing key empties the text
    EXPECT_EQ(s.grid.rowCount(), 4);          // a stored count of 0 leaves the grid
    EXPECT_EQ(s.grid.colCount(), 2);
    EXPECT_EQ(s.grid.cell(0, 1), "Verbas Rescisórias");
    EXPECT_EQ(s.grid.cell(1, 1), "diz \"sim\"");
    EXPECT_EQ(s.grid.cell(2, 1), "");  // beyond the column count: dropped
    EXPECT_EQ(s.grid.cell(0, 2), "fica");
    EXPECT_FALSE(s.list.checked(0));  // a missing key unchecks
    EXPECT_TRUE(s.list.checked(1));
    EXPECT_FALSE(s.radio.checked());  // only "true" checks
    EXPECT_TRUE(s.check.checked());
}


// A check-list's saved ticks follow their item texts, the list being the
// program's own and free to change between writing and reading; a file
// without the texts is read by position, as before.
TEST(SectionKeys, CheckListTicksFollowTheirItemTexts)
{
    const std::string salvo = "Lista=4\r\nLista@0itc=Gorjeta\r\nLista@1itc=Prêmio\r\nLista@2itc=Gorjeta\r\n"
                              "Lista@3itc=Bônus\r\nLista@0=false\r\nLista@1=true\r\nLista@2=true\r\nLista@3=false\r\n";
    struct Caso {
        const char* nome;
        std::string secao;
        std::vector<std::string> itens;
        bool porPosicao;
        std::vector<bool> marcas;
        std::vector<std::string> ausentes;
    };
    const Caso casos[] = {
        {"the same list", salvo, {"Gorjeta", "Prêmio", "Gorjeta", "Bônus"}, false, {false, true, true, false}, {}},
        // The second "Gorjeta" saved is the second one now.
        {"moved and added", salvo, {"Novo", "Bônus", "Gorjeta", "Gorjeta", "Prêmio"}, false,
         {false, false, false, true, true}, {}},
        {"a ticked item gone", salvo, {"Gorjeta", "Bônus", "Gorjeta"}, false, {false, false, true}, {"Prêmio"}},
        {"only positions", "Lista@1=true\r\nLista@2=true\r\n", {"a", "b", "c"}, false, {false, true, true}, {}},
        {"texts incomplete", "Lista=2\r\nLista@0itc=b\r\nLista@0=true\r\n", {"a", "b"}, false, {true, false}, {}},
        {"position is the item", salvo, {"x", "y", "z"}, true, {false, true, true}, {}},
    };
    for (const Caso& c : casos) {
        const core::IniFile ini = core::IniFile::fromText("[Sample]\r\n" + c.secao, false);
        Sample s;
        s.list.restoreByPosition = c.porPosicao;
        s.list.setItems(c.itens);
        s.list.setChecked(0, true);
        readComponent(ini, "Sample", s.list);
        std::vector<bool> marcas;
        for (int i = 0; i < s.list.count(); ++i) marcas.push_back(s.list.checked(i));
        EXPECT_EQ(marcas, c.marcas) << c.nome;
        EXPECT_EQ(s.list.missingOnRead(), c.ausentes) << c.nome;
    }
}
