// Two vacation periods of one month, inserted by the user in the vacation
// list, walked through the overtime window: their reflections share Data
// and Descrição, and each keeps the paid value typed for it.
#include "overtime/overtime_fixture.h"

using namespace calvora;

class PeriodosDoMesmoMes : public HorasExtras {
protected:
    // The rows of the day reflection sheet with this month and description.
    std::vector<int> linhas(const std::string& mes, const std::string& descricao)
    {
        std::vector<int> r;
        for (int i = 1; i < he().SHreflxs.rowCount(); ++i)
            if (he().SHreflxs.cell(0, i) == mes && he().SHreflxs.cell(1, i) == descricao) r.push_back(i);
        return r;
    }
};

// 40,00 and 5,00 paid on the two thirds of 02/2023 (each worth 33,33) once
// both read 5,00 after the sheet was built again.
TEST_F(PeriodosDoMesmoMes, EachThirdKeepsItsPaidValue)
{
    caso({1, 10}, false);
    TForm_Ferias& f = Form_Ferias(*app);
    ASSERT_TRUE(f.visible());
    click(f.BModificar);
    f.ST1.setRow(1);
    click(f.BInserir);
    app->run([&] {
        f.ST1.userEdit(0, 2, "02/2023");
        f.ST1.userEdit(2, 2, "12");
        f.ST1.userSelect(3, 2);
        f.CB.userSelect(4);  // "Ind"
    });
    dialogs.answer(plat::mrYes);
    click(*f.findComponent("BProximo"));
    ASSERT_TRUE(he().visible());
    ate(4);
    horas("020:00");
    ate(9);
    ASSERT_EQ(pagina(), 9);
    const std::vector<int> tercos = linhas("02/2023", "1/3 Constitucional de Férias");
    ASSERT_EQ(tercos.size(), 2u);
    he().SHreflxs.setCell(5, tercos[0], "40,00");
    he().SHreflxs.setCell(5, tercos[1], "5,00");
    proximo();
    for (int i = 0; i < 3; ++i) anterior();
    ate(9);
    ASSERT_EQ(linhas("02/2023", "1/3 Constitucional de Férias"), tercos);
    for (const auto& [r, pago, diferenca] : {std::tuple{tercos[0], "40,00", "-6,67"}, {tercos[1], "5,00", "28,33"}}) {
        EXPECT_EQ(he().SHreflxs.cell(4, r), "33,33");
        EXPECT_EQ(he().SHreflxs.cell(5, r), pago);
        EXPECT_EQ(he().SHreflxs.cell(6, r), diferenca);
        EXPECT_EQ(pagosGuardados(*app, he().SHreflxs).cell(5, r), pago);
    }
}
