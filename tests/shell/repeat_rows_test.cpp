// "Repetir": each press copies the keys' row into the row after it and
// moves the keys there, never writing the row the keys are on; a value of
// the row filled that is the user's is replaced only when he says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/typedvalue.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "platform/dialogs.h"
#include "shell/repeatrows.h"

namespace {

using Linha = std::vector<std::string>;

// A month grid: the month, an amount, a divisor (220 untyped), a time.
struct Janela : forms::Form {
    Janela() : forms::Form("Janela")
    {
        g.editing = true;
        const Linha titulos{"Data", "Valor", "Divisor", "Hora"};
        for (int c = 0; c < 4; ++c) g.setCell(c, 0, titulos[static_cast<std::size_t>(c)]);
        for (int r = 1; r < 6; ++r) g.setCell(0, r, "0" + std::to_string(r) + "/2022");
        g.setKeyColumns({0});
        g.setColumnKind(1, core::field(core::ValueKind::Money));
        g.setColumnKind(2, core::field(core::ValueKind::Divisor));
        g.setColumnKind(3, core::field(core::ValueKind::TimeOfDay));
        g.setColumnDefault(2, "220");
    }
    forms::StringGrid g{*this, "g", nullptr, 4, 6, 1, 1};

    void linha(int r, const Linha& valores)
    {
        for (int c = 1; c < 4; ++c) g.setCell(c, r, valores[static_cast<std::size_t>(c - 1)]);
    }
    Linha linha(int r) const { return {g.cell(1, r), g.cell(2, r), g.cell(3, r)}; }
};

class Repetir : public ::testing::Test {
protected:
    void SetUp() override { plat::setDialogs(&dialogs); }
    void TearDown() override { plat::setDialogs(nullptr); }
    plat::HeadlessDialogs dialogs;
    Janela j;
};

}  // namespace

TEST_F(Repetir, NPressesFillNRowsFromTheKeysRowWhichTheyNeverWrite)
{
    j.linha(1, {"2.500,00", "200", "08:00"});
    j.g.setRow(1);
    j.g.setCol(1);
    calvora::repeteLinha(j.g, 1, 3);
    EXPECT_EQ(j.linha(2), (Linha{"2.500,00", "200", "08:00"}));
    EXPECT_EQ(j.g.row(), 2);
    // The raise typed where the keys wait is what the next press copies.
    j.g.setCell(1, 2, "2.600,00");
    calvora::repeteLinha(j.g, 1, 1);
    EXPECT_EQ(j.g.cell(1, 2), "2.600,00");
    EXPECT_EQ(j.g.cell(1, 3), "2.600,00");
    EXPECT_EQ(j.g.cell(2, 3), "");  // a column not copied
    calvora::repeteLinha(j.g, 1, 1);
    calvora::repeteLinha(j.g, 1, 1);
    EXPECT_EQ(j.g.cell(1, 5), "2.600,00");
    EXPECT_EQ(j.g.row(), 5);
    // The last row has no row after it; the titles are no row to copy.
    const core::Grid antes = j.g;
    calvora::repeteLinha(j.g, 1, 3);
    j.g.setRow(0);
    calvora::repeteLinha(j.g, 1, 3);
    EXPECT_TRUE(j.g.sameCells(antes));
    EXPECT_TRUE(dialogs.shown.empty());
}

// What the row filled holds in a column written: nothing of its own, the
// program's untyped value, what the press writes anyway, or a value of its
// own, which asks first.
TEST_F(Repetir, TheRowFilledKeepsAValueOfItsOwnUnlessTheUserSaysSo)
{
    const struct {
        const char* nome;
        Linha seguinte;
        bool pergunta;
        plat::ModalResult resposta;
    } casos[] = {
        {"em branco", {"", "", ""}, false, plat::mrNone},
        {"zeros", {"0,00", "0", "00:00"}, false, plat::mrNone},
        {"o padrão do programa", {"0,00", "220", "  :  "}, false, plat::mrNone},
        {"o mesmo", {"1.000,00", "180", "07:00"}, false, plat::mrNone},
        {"um valor digitado, Não", {"1.500,00", "", ""}, true, plat::mrNo},
        {"um divisor digitado, Sim", {"", "200", ""}, true, plat::mrYes},
        {"uma hora digitada, Não", {"", "", "09:30"}, true, plat::mrNo},
    };
    const Linha copiada{"1.000,00", "180", "07:00"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.shown.clear();
        j.linha(2, copiada);
        j.linha(3, c.seguinte);
        j.g.setRow(2);
        if (c.pergunta) dialogs.answer(c.resposta);
        calvora::repeteLinha(j.g, 1, 3);
        ASSERT_EQ(dialogs.shown.size(), c.pergunta ? 1u : 0u);
        const bool escreve = !c.pergunta || c.resposta == plat::mrYes;
        if (c.pergunta) {
            EXPECT_EQ(dialogs.shown[0].text, "A linha de 03/2022 já tem valores. Substituir?");
            EXPECT_EQ(dialogs.shown[0].buttons.size(), 2u);
        }
        EXPECT_EQ(j.linha(3), escreve ? copiada : c.seguinte);
        EXPECT_EQ(j.g.row(), escreve ? 3 : 2);
        EXPECT_EQ(j.linha(2), copiada);
    }
}

// A slip is refused where it stands, named with its month, and nothing is
// copied.
TEST_F(Repetir, ASlipIsRefusedNotCopied)
{
    j.linha(1, {"2.5OO,00", "200", ""});
    j.g.setRow(1);
    try {
        calvora::repeteLinha(j.g, 1, 3);
        FAIL() << "copiado";
    } catch (const core::TypedValueError& e) {
        EXPECT_NE(std::string(e.what()).find("01/2022"), std::string::npos) << e.what();
    }
    EXPECT_EQ(j.linha(2), (Linha{"", "", ""}));
    EXPECT_EQ(j.g.row(), 1);
}

// The keys' cell alone; the months of a list the user dates go on by a
// month; every row below at once; a value the press computes for the keys'
// row itself.
TEST_F(Repetir, TheKeysCellAMonthEveryRowBelowAndAComputedValue)
{
    j.linha(1, {"10,00", "200", "08:00"});
    j.g.setRow(1);
    j.g.setCol(3);
    calvora::repeteCelula(j.g);
    EXPECT_EQ(j.linha(2), (Linha{"", "", "08:00"}));

    forms::StringGrid datas{j, "datas", nullptr, 2, 4, 0, 1};
    datas.editing = true;
    datas.setCell(0, 1, "12/2022");
    datas.setRow(1);
    datas.setCol(0);
    calvora::repeteCelula(datas);
    EXPECT_EQ(datas.cell(0, 2), "01/2023");
    EXPECT_EQ(datas.row(), 2);
    datas.setCell(0, 2, "1/23");  // no month: nothing
    calvora::repeteCelula(datas);
    EXPECT_EQ(datas.cell(0, 3), "");
    EXPECT_EQ(datas.row(), 2);

    j.g.setRow(1);
    calvora::repeteAteOFim(j.g, 1, 2);
    for (int r = 2; r < 6; ++r) EXPECT_EQ(j.g.cell(1, r), "10,00") << r;
    EXPECT_EQ(j.g.row(), 5);

    j.g.setRow(4);
    calvora::escreveEDesce(j.g, 1, "10,00");  // what it holds: no question
    EXPECT_EQ(j.g.row(), 5);
    dialogs.answer(plat::mrNo);
    calvora::escreveEDesce(j.g, 1, "1.412,00");
    EXPECT_EQ(dialogs.texts(), (Linha{"A linha de 05/2022 já tem valores. Substituir?"}));
    EXPECT_EQ(j.g.cell(1, 5), "10,00");
    dialogs.answer(plat::mrYes);
    calvora::escreveEDesce(j.g, 1, "1.412,00");
    EXPECT_EQ(j.g.cell(1, 5), "1.412,00");
    EXPECT_EQ(j.g.row(), 5);
}
