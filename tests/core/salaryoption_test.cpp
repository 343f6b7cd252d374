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
            sprinEV.setCell(0, r, meses[r - 1]);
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

// The month list now starts a month earlier, the corrected history is
// still the earlier one: each month reads its own row of each source, or
// nothing, never the row that stands at its place.
TEST_F(Fontes, EveryMonthReadsItsOwnRowOfEachSource)
{
    core::preencheOpcaoSalario(ST1, "Salário Base", f);
    ST1.setCell(1, 2, "7,00");
    const char* meses[] = {"12/2023", "01/2024", "02/2024", "03/2024"};
    SSalInd.setRowCount(5);
    for (int r = 1; r <= 4; ++r) SSalInd.setCell(0, r, meses[r - 1]);
    sprinEV.setCell(1, 2, "1.600,00");
    core::preencheOpcaoSalario(ST1, "Digitarei o valor", f);
    EXPECT_EQ(coluna(ST1, 0), (Coluna{"12/2023", "01/2024", "02/2024", "03/2024"}));
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"0,00", "1.500,00", "7,00", "1.500,00"}));
    core::preencheOpcaoSalario(ST1, "Salário Base", f);
    EXPECT_EQ(coluna(ST1, 1), (Coluna{"", "1.500,00", "1.600,00", "1.500,00"}));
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

    // The same month twice: the n-th row of the month takes the value of
    // the n-th, never both the last one's.
    core::Grid dois(2, 4), copia(2, 2);
    const char* linhas[][2] = {{"02/2024", "20,00"}, {"03/2024", "31,00"}, {"03/2024", "32,00"}};
    for (int r = 1; r <= 3; ++r) {
        dois.setCell(0, r, linhas[r - 1][0]);
        dois.setCell(1, r, linhas[r - 1][1]);
    }
    core::guardaOpcaoSalario(dois, copia);
    core::Grid novo(2, 4);
    for (int r = 1; r <= 3; ++r) novo.setCell(0, r, linhas[r - 1][0]);
    core::restauraOpcaoSalario(novo, copia);
    EXPECT_EQ(coluna(novo, 1), (Coluna{"20,00", "31,00", "32,00"}));
    // So does a typed choice laid out again on such a list.
    core::FontesDoSalario f;
    f.meses = &novo;
    core::preencheOpcaoSalario(dois, "Digitarei o valor", f);
    EXPECT_EQ(coluna(dois, 1), (Coluna{"20,00", "31,00", "32,00"}));
}

TEST(SalaryOption, SumOfTheChosenRemunerationItems)
{
    // Salary history: month, salary, two items.
    core::Grid historico(4, 3);
    const char* linhas[][4] = {{"Data", "Salário", "Gorjeta", "Prêmio"},
                               {"01/2024", "2.000,00", "300,00", "50,00"},
                               {"02/2024", "2.100,00", "", "60,00"}};
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c < 4; ++c) historico.setCell(c, r, linhas[r][c]);
    EXPECT_EQ(core::colunaDoItem(historico, "Prêmio"), 3);
    EXPECT_EQ(core::colunaDoItem(historico, "Salário"), -1);  // the salary is no item
    EXPECT_EQ(core::colunaDoItem(historico, "Comissões"), -1);
    core::Grid alvo(2, 3);
    alvo.setCell(0, 1, "01/2024");
    alvo.setCell(0, 2, "02/2024");
    alvo.setCell(1, 1, "9,99");
    EXPECT_TRUE(core::somaItensDeRemuneracao(alvo, historico, {1, 3}));
    EXPECT_EQ(coluna(alvo, 1), (Coluna{"2.050,00", "2.160,00"}));
    EXPECT_TRUE(core::somaItensDeRemuneracao(alvo, historico, {2}));
    EXPECT_EQ(coluna(alvo, 1), (Coluna{"300,00", "0,00"}));
    EXPECT_FALSE(core::somaItensDeRemuneracao(alvo, historico, {}));
    EXPECT_EQ(coluna(alvo, 1), (Coluna{"0,00", "0,00"}));

    // The history now starts in December: each month of the target takes
    // its own month's row; a month the history lacks keeps its value.
    historico.setRowCount(4);
    const char* desde[][4] = {{"12/2023", "1.900,00", "0,00", "40,00"},
                              {"01/2024", "2.000,00", "300,00", "50,00"},
                              {"02/2024", "2.100,00", "", "60,00"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 4; ++c) historico.setCell(c, r, desde[r - 1][c]);
    alvo.setRowCount(4);
    alvo.setCell(0, 3, "03/2024");
    alvo.setCell(1, 3, "5,00");
    EXPECT_TRUE(core::somaItensDeRemuneracao(alvo, historico, {1}));
    EXPECT_EQ(coluna(alvo, 1), (Coluna{"2.000,00", "2.100,00", "5,00"}));
}
