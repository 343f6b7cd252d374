// The premium-base overtime sheets on plain grids: the premium of each
// month over its divisor, the weighted hours, paid value, difference,
// correction and result, and the members' differences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/grid.h"
#include "core/premiumsheet.h"
#include "core/typedvalue.h"

namespace {

using Linha = std::vector<std::string>;

// Three months, 02 to 04/2024; 03/2024 a vacation month; no night overtime.
class Folha : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* meses[] = {"02/2024", "03/2024", "04/2024"};
        const char* fatores[] = {"1,000000000", "1,100000000", "1,200000000"};
        for (int r = 1; r <= 3; ++r) {
            SSalInd.setCell(0, r, meses[r - 1]);
            SSalInd.setCell(2, r, fatores[r - 1]);
            Sferias.setCell(1, r, r == 2 ? "Sim" : "Não");
            insal.setCell(1, r, "1.412,00");
            insal.setCell(2, r, "40");
            sdm.setCell(1, r, "220");
            dia.setCell(2, r, "10,00");
            noite.setCell(3, r, "0,00");
            pago.setCell(1, r, "0,00");
        }
        premio.opcao = "Insalubridade";
        premio.nome = "Salário Hora";
        premio.base = &insal;
        premio.colPercentual = 2;
        caso.linhas = 4;
        caso.meses = &SSalInd;
        caso.ferias = &Sferias;
    }

    void valInsal2(bool zerar = false) { core::valInsal2(dia, noite, pago, folha, sdm, 1, 13, premio, caso, zerar); }

    core::Grid SSalInd{4, 4}, Sferias{4, 4}, insal{4, 4}, sdm{2, 4}, dia{3, 4}, noite{4, 4}, pago{2, 4};
    core::Grid folha{2, 2};
    core::PremioHE premio;
    core::CasoPremioHE caso;
};

}  // namespace

TEST_F(Folha, PremiumOverTheDivisorTimesTheWeightedHours)
{
    valInsal2();
    ASSERT_EQ(folha.colCount(), 13);
    ASSERT_EQ(folha.rowCount(), 4);
    EXPECT_EQ(folha.rowCells(0),
              (Linha{"Data", "Insalubridade", "Divisor", "Salário Hora", "Total HE", "Valor Horas Extras",
                     "Valor Pago", "Diferença", "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS",
                     "Valor Tributável IRRF"}));
    // 564,80 / 220 is written 2,57 and read back: 10 hours give 25,70, not 25,67.
    EXPECT_EQ(folha.rowCells(1), (Linha{"02/2024", "564,80", "220", "2,57", "10,00", "25,70", "0,00", "25,70",
                                        "1,000000000", "25,70", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(folha.rowCells(3)[9], "30,84");  // 25,70 x 1,2
}

TEST_F(Folha, APremiumNotClaimedGivesZeroWhateverItsDivisor)
{
    premio.base = nullptr;
    sdm.setCell(1, 2, "");
    valInsal2();
    EXPECT_EQ(folha.rowCells(2), (Linha{"03/2024", "0", "", "0,00", "10,00", "0,00", "0,00", "0,00", "1,100000000",
                                        "0,00", "0,00", "0,00", "0,00"}));
}

TEST_F(Folha, AClaimedPremiumWithoutDivisorStopsBeforeAnythingChanges)
{
    folha.setCell(0, 1, "anterior");
    for (const char* divisor : {"", "0", "0,00"}) {
        sdm.setCell(1, 2, divisor);
        try {
            valInsal2();
            ADD_FAILURE() << "no error for the divisor \"" << divisor << "\"";
        } catch (const core::ComputeError& e) {
            EXPECT_EQ(std::string(e.what()), "Horas extras sobre Insalubridade: digite o Divisor Mensal de 03/2024.");
        }
        EXPECT_EQ(folha.cell(0, 1), "anterior");
        EXPECT_EQ(folha.colCount(), 2);
    }
    // A cell that does not read leaves the old sheet too.
    sdm.setCell(1, 2, "220");
    dia.setCell(2, 3, "1-2");
    EXPECT_THROW(valInsal2(), core::ConvertError);
    EXPECT_EQ(folha.cell(0, 1), "anterior");
}

// "22O" was read as a divisor of 22, a paid "1-2" stopped half-way: the
// sheet stays as it was, the column and month named.
TEST_F(Folha, WhatTheSheetReadsMustBeWhatItSays)
{
    folha.setCell(0, 1, "anterior");
    const struct {
        core::Grid* grade;
        int col;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {&sdm, 1, "22O", "Horas extras sobre Insalubridade: '22O' não é um número válido (Divisor Mensal de 03/2024)"},
        {&sdm, 1, "-220", "Horas extras sobre Insalubridade: '-220' não pode ser negativo (Divisor Mensal de 03/2024)"},
        {&pago, 1, "1-2", "Horas extras sobre Insalubridade: '1-2' não é um número válido (Valor Pago de 03/2024)"},
        {&insal, 2, "4O", "Horas extras sobre Insalubridade: '4O' não é um número válido (Percentual de 03/2024)"},
    };
    for (const auto& c : casos) {
        const std::string antes = c.grade->cell(c.col, 2);
        c.grade->setCell(c.col, 2, c.texto);
        try {
            valInsal2();
            ADD_FAILURE() << c.texto;
        } catch (const core::TypedValueError& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        EXPECT_EQ(folha.cell(0, 1), "anterior");
        c.grade->setCell(c.col, 2, antes);
    }
}

TEST_F(Folha, VacationMonthsAndNegativeDifferences)
{
    pago.setCell(1, 1, "100,00");
    valInsal2();
    EXPECT_EQ(folha.cell(7, 1), "-74,30");  // kept
    EXPECT_EQ(folha.cell(9, 1), "-74,30");
    EXPECT_EQ(folha.cell(0, 2), "03/2024");  // vacation months are claimed unless excluded
    EXPECT_EQ(folha.cell(7, 2), "25,70");

    caso.excluirFerias = true;
    valInsal2(true);
    EXPECT_EQ(folha.cell(7, 1), "0,00");
    EXPECT_EQ(folha.cell(9, 1), "0,00");
    EXPECT_EQ(folha.rowCells(2), (Linha{"Férias", "564,80", "220", "2,57", "10,00", "25,70", "0,00", "0,00",
                                        "1,100000000", "0,00", "0,00", "0,00", "0,00"}));
}

// Night overtime raises the premium's overtime whether or not it is shown
// apart: the box changes what is shown, never what is owed.
TEST_F(Folha, NightHoursShownApart)
{
    caso.demonstrarNoturnas = true;
    valInsal2();
    EXPECT_EQ(folha.cell(4, 0), "HE Normal+Noturna");
    EXPECT_EQ(folha.cell(4, 1), "10,00");
    for (int r = 1; r <= 3; ++r) noite.setCell(3, r, "5,00");
    for (bool mostrar : {true, false}) {
        caso.demonstrarNoturnas = mostrar;
        valInsal2();
        EXPECT_EQ(folha.cell(4, 0), "HE Normal+Noturna") << mostrar;
        EXPECT_EQ(folha.cell(4, 1), "15,00") << mostrar;  // day + night
        EXPECT_EQ(folha.cell(5, 1), "38,55") << mostrar;
    }

    // From a single grid its hours are written again as money text.
    caso.demonstrarNoturnas = true;
    dia.setCell(2, 1, "10");
    core::valInsalou(dia, pago, folha, sdm, 1, 13, premio, caso, false);
    EXPECT_EQ(folha.cell(4, 0), "HE Normal+Noturna");
    EXPECT_EQ(folha.cell(4, 1), "10,00");
    caso.demonstrarNoturnas = false;
    core::valInsalou(dia, pago, folha, sdm, 1, 13, premio, caso, false);
    EXPECT_EQ(folha.cell(4, 0), "Total HE");
    EXPECT_EQ(folha.cell(4, 1), "10");  // as it stands
}

TEST_F(Folha, TheEarlierFormTakesOneDivisorAndKeepsEverything)
{
    caso.demonstrarNoturnas = true;
    caso.excluirFerias = true;
    pago.setCell(1, 1, "100,00");
    premio.opcao = "Comissões";
    premio.nome = "Salário Hora Normal";
    premio.colPercentual = -1;  // the month's commission as it stands in column 1
    core::valInsal(dia, pago, folha, 1, 13, "200", premio, caso);
    EXPECT_EQ(folha.cell(1, 0), "Comissões");
    EXPECT_EQ(folha.cell(3, 0), "Salário Hora Normal");
    EXPECT_EQ(folha.cell(4, 0), "Total HE");
    EXPECT_EQ(folha.rowCells(1)[1], "1.412,00");
    EXPECT_EQ(folha.rowCells(1)[2], "200");
    EXPECT_EQ(folha.rowCells(1)[3], "7,06");
    EXPECT_EQ(folha.rowCells(1)[7], "-29,40");  // 70,60 - 100,00, kept
    EXPECT_EQ(folha.cell(0, 2), "03/2024");     // vacation not excluded
    EXPECT_THROW(core::valInsal(dia, pago, folha, 1, 13, "", premio, caso), core::ComputeError);
}
