// The salary base of a salary-option window on plain grids: its sources,
// the keeping of typed values by month, the copy-down and the sum of
// remuneration items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/grid.h"
#include "core/salaryoption.h"

namespace {

using Coluna = std::vector<std::string>;

Coluna coluna(const core::Grid& g, int c)
{
    Coluna out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
}

// The month list of 01 to 03/2024 and the corrected salary history.
class Fontes : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* meses[] = {"01/2024", "02/2024", "03/2024"};
        for (int r = 1; r <= 3; ++r) {
            SSalInd.setCell(0, r, meses[r - 1]);
            SSalInd.setCell(1, r, r == 2 ? "0" : "2.000,00");
            SSalInd.setCell(3, r, "2.100,00");
            sprinEV.setCell(1, r, "1.500,00");
        }
        f.meses = &SSalInd;
        f.sprinEV = &sprinEV;
        f.salarioMinimo = [](const std::string& mes) -> std::string {
            if (mes == "03/2024") throw core::ComputeError("sem salário mínimo");
            return "1.412,00";
        };
        ST1.setCell(0, 1, "12/2023");
        ST1.setCell(1, 1, "9,99");
    }
    core::Grid SSalInd{3, 4}, sprinEV{7, 4};
    core::Grid ST1{2, 2};
    core::FontesDoSalario f;
};

}  // namespace

TEST_F(Fontes, EachSourceFillsTheMonthsOfTheMonthList)
{
    core::preencheOpcaoSalario(ST1, "Salário", f);
    EXPECT_EQ(coluna(ST1, 0), (Coluna{"01/2024", "02/2024", "03/2024"}));
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"2.000,00", "0", "2.000,00"}));
    f.perdasSalariais = true;
    core::preencheOpcaoSalario(ST1, "Salário", f);
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"2.100,00", "2.100,00", "2.100,00"}));
    core::preencheOpcaoSalario(ST1, "Salário Base", f);
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"1.500,00", "1.500,00", "1.500,00"}));
    // Typed values and a choice typed as another text are kept.
    ST1.setCell(1, 2, "7,00");
    for (const char* escolha : {"Digitarei o valor", "Salario", ""}) {
        core::preencheOpcaoSalario(ST1, escolha, f);
        EXPECT_EQ(coluna(ST1, 1), (Coluna{"1.500,00", "7,00", "1.500,00"})) << escolha;
    }
}

TEST_F(Fontes, AMinimumWageTheTableCannotGiveLeavesTheGridAsItWas)
{
    EXPECT_THROW(core::preencheOpcaoSalario(ST1, "Salário Mínimo", f), core::ComputeError);
    EXPECT_EQ(ST1.rowCount(), 2);
    EXPECT_EQ(ST1.cell(1, 1), "9,99");
    SSalInd.setRowCount(3);
    core::preencheOpcaoSalario(ST1, "Salário Mínimo", f);
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"1.412,00", "1.412,00"}));
}

TEST(SalaryOption, TypedValuesFollowTheirMonthsWhenTheMonthsChange)
{
    core::Grid ST1(2, 4), Stemp(2, 2);
    const char* antes[][2] = {{"01/2024", "10,00"}, {"02/2024", "20,00"}, {"03/2024", "30,00"}};
    for (int r = 1; r <= 3; ++r) {
        ST1.setCell(0, r, antes[r - 1][0]);
        ST1.setCell(1, r, antes[r - 1][1]);
    }
    core::guardaOpcaoSalario(ST1, Stemp);
    EXPECT_EQ(Stemp.rowCount(), 4);
    EXPECT_EQ(Stemp.colCount(), 2);
    // The contract now runs from 02 to 04/2024.
    core::Grid meses(3, 4);
    for (int r = 1; r <= 3; ++r) meses.setCell(0, r, std::string(r == 3 ? "04" : r == 2 ? "03" : "02") + "/2024");
    core::mesesDaOpcaoSalario(ST1, meses);
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"0,00", "0,00", "0,00"}));
    core::restauraOpcaoSalario(ST1, Stemp);
    EXPECT_EQ(coluna(ST1, 0), (Coluna{"02/2024", "03/2024", "04/2024"}));
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"20,00", "30,00", "0,00"}));

    // Two snapshot rows with the same month: the last wins.
    Stemp.setCell(0, 1, "03/2024");
    core::restauraOpcaoSalario(ST1, Stemp);
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"20,00", "30,00", "0,00"}));
    Stemp.setCell(0, 3, "02/2024");
    Stemp.setCell(0, 2, "02/2024");
    core::restauraOpcaoSalario(ST1, Stemp);
    EXPECT_EQ(ST1.cell(1, 1), "30,00");
}

TEST(SalaryOption, RepeatCopiesDownInTheCursorsColumn)
{
    core::Grid ST1(2, 7);
    for (int r = 1; r <= 6; ++r) ST1.setCell(1, r, std::to_string(r));
    ST1.setCol(1);
    ST1.setRow(1);
    core::repeteSalario(ST1);  // row 1 into row 2
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"1", "1", "3", "4", "5", "6"}));
    EXPECT_EQ(ST1.row(), 2);
    ST1.setRow(5);
    core::repeteSalario(ST1);  // row 4 into row 5
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"1", "1", "3", "4", "4", "6"}));
    EXPECT_EQ(ST1.row(), 6);
    core::repeteSalario(ST1);  // the last row: the row above into it, the cursor stays
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"1", "1", "3", "4", "4", "4"}));
    EXPECT_EQ(ST1.row(), 6);

    // A single month: nothing to copy into, and no hidden cell written.
    core::Grid um(2, 2);
    um.setCell(1, 1, "5,00");
    um.setRow(1);
    um.setCol(1);
    core::repeteSalario(um);
    um.setRowCount(3);
    EXPECT_EQ(um.cell(1, 2), "");
}

TEST(SalaryOption, SumOfTheChosenRemunerationItems)
{
    // Salary history: month, salary, two items.
    core::Grid historico(4, 3);
    const char* linhas[][4] = {{"01/2024", "2.000,00", "300,00", "50,00"}, {"02/2024", "2.100,00", "", "60,00"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 4; ++c) historico.setCell(c, r, linhas[r - 1][c]);
    core::Grid alvo(2, 3);
    alvo.setCell(1, 1, "9,99");
    EXPECT_TRUE(core::somaItensDeRemuneracao(alvo, historico, {true, false, true}));
    EXPECT_EQ(coluna(alvo, 1), (Coluna{"2.050,00", "2.160,00"}));
    EXPECT_TRUE(core::somaItensDeRemuneracao(alvo, historico, {false, true, false}));
    EXPECT_EQ(coluna(alvo, 1), (Coluna{"300,00", "0,00"}));
    EXPECT_FALSE(core::somaItensDeRemuneracao(alvo, historico, {false, false, false}));
    EXPECT_EQ(coluna(alvo, 1), (Coluna{"0,00", "0,00"}));
}
