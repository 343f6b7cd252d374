// The rubric overtime sheet and the sum of items by month, on plain grids:
// the hourly value rounded to cents, the item's column chosen by its
// layout, paid values and negative differences, a month without a divisor,
// the totals row left out, and sources summed by their month.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/rubricsheets.h"
#include "core/typedvalue.h"

using namespace core;

namespace {

using Linha = std::vector<std::string>;

Grid grade(const std::vector<Linha>& linhas)
{
    int colunas = 0;
    for (const Linha& l : linhas) colunas = std::max(colunas, static_cast<int>(l.size()));
    Grid g(colunas, static_cast<int>(linhas.size()), 0, 1);
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r)
        for (int c = 0; c < static_cast<int>(linhas[r].size()); ++c) g.setCell(c, r, linhas[r][c]);
    return g;
}

Linha coluna(const Grid& g, int c)
{
    Linha out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
}

const Linha kTitulosHE = {"Data", "Salário", "Divisor", "Salário Hora", "Total HE", "Valor Horas Extras",
                          "Valor Pago", "Diferença", "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS",
                          "Valor Tributável IRRF"};

// An overtime sheet of one month per (divisor, hours) pair, from 03/2023,
// correction 1,000000000 (2,000000000 in its second month), and its totals row.
Grid folhaHE(const std::vector<std::pair<std::string, std::string>>& meses)
{
    std::vector<Linha> l = {kTitulosHE};
    int m = 3;
    for (const auto& [divisor, horas] : meses) {
        const std::string mes = (m < 10 ? "0" : "") + std::to_string(m) + "/2023";
        l.push_back({mes, "3.000,00", divisor, "13,64", horas, "0,00", "0,00", "0,00",
                     m == 4 ? "2,000000000" : "1,000000000", "0,00", "0,00", "0,00", "0,00"});
        ++m;
    }
    l.push_back({"<b>Total</b>", "", "", "", "", "", "", "", "", "<b>0,00</b>", "<b>0,00</b>"});
    return grade(l);
}

// A working-day item's 11 columns: 50,00 a day, 22 days, 100,00 paid.
const std::vector<Linha> kDiasUteis = {
    {"Data", "Valor", "Dias Úteis", "Total", "Valor Pago", "Total", "Índice de correção", "Valor corrigido", "FGTS",
     "Valor tributável ao INSS", "Valor tributável ao IRRF"},
    {"03/2023", "50,00", "22", "1.100,00", "100,00", "1.000,00", "1,000000000", "1.000,00", "0,00", "0,00", "0,00"},
};
// A typed-value item's 9 columns: 300,00 typed, 50,00 paid.
const std::vector<Linha> kDigitado = {
    {"Data", "Valor", "Valor Pago", "Total", "Índice de correção", "Valor corrigido", "FGTS",
     "Valor tributável ao INSS", "Valor tributável ao IRRF"},
    {"03/2023", "300,00", "50,00", "250,00", "1,000000000", "250,00", "0,00", "0,00", "0,00"},
};

const Grid kPagos = grade({{"Data", "Valor Pago"}, {"03/2023", "0,00"}, {"04/2023", "0,00"}});

Grid reflexo(const Grid& folha, const Grid& sprin, const Grid& pagos, bool diferenca, bool zerar = false)
{
    Grid stx, out;
    copiaFolhaHE(folha, stx);
    reflexoHorasExtras(stx, sprin, pagos, {diferenca, zerar, "Gratificação"}, out);
    return out;
}

}  // namespace

TEST(RubricOvertime, TheHourlyValueIsRoundedToCentsBeforeTheHours)
{
    const Grid sprin = grade({{"Data", "Salário", "Porcentagem", "Valor", "Valor Pago", "Total", "Índice de correção",
                               "Valor corrigido", "FGTS", "Valor tributável ao INSS", "Valor tributável ao IRRF"},
                              {"03/2023", "2.000,00", "10", "200,00", "0,00", "200,00"}});
    const Grid out = reflexo(folhaHE({{"220", "10,00"}}), sprin, kPagos, false);
    EXPECT_EQ(out.cell(1, 1), "200,00");
    EXPECT_EQ(out.cell(3, 1), "0,91");
    EXPECT_EQ(out.cell(5, 1), "9,10");  // not 200 x 10 / 220 = 9,09
    EXPECT_EQ(out.cell(7, 1), "9,10");
    EXPECT_EQ(out.cell(9, 1), "9,10");
    // The other columns are the overtime sheet's; its totals row is left out.
    EXPECT_EQ(out.cell(2, 1), "220");
    EXPECT_EQ(out.cell(3, 0), "Salário Hora");
    EXPECT_EQ(out.rowCount(), 2);
    EXPECT_EQ(out.colCount(), 13);
}

// The item's column by the layout of its grid and the mode's option: the
// working-day item's value before or after what was paid, not the value of
// one day, nor the product before the paid value.
TEST(RubricOvertime, TheItemsColumnFollowsTheLayoutOfItsGrid)
{
    struct Caso {
        const std::vector<Linha>* sprin;
        bool diferenca;
        const char* titulo;
        const char* valor;
        const char* horasExtras;  // divisor 220, 10 hours
    };
    const Caso casos[] = {
        {&kDiasUteis, false, "Total", "1.100,00", "50,00"},
        {&kDiasUteis, true, "Total", "1.000,00", "45,50"},
        {&kDigitado, false, "Valor", "300,00", "13,60"},
        {&kDigitado, true, "Total", "250,00", "11,40"},
    };
    for (const Caso& c : casos) {
        const Grid out = reflexo(folhaHE({{"220", "10"}}), grade(*c.sprin), kPagos, c.diferenca);
        EXPECT_EQ(out.cell(1, 0), c.titulo) << c.valor;
        EXPECT_EQ(out.cell(1, 1), c.valor);
        EXPECT_EQ(out.cell(5, 1), c.horasExtras) << c.valor;
        EXPECT_EQ(out.cell(6, 0), "Valor Pago");
    }
    EXPECT_EQ(colunaDaVerbaHE(grade(kDiasUteis), true), 5);
    EXPECT_EQ(colunaDaVerbaHE(grade(kDiasUteis), false), 3);
    EXPECT_EQ(colunaDaVerbaHE(grade(kDigitado), true), 3);
    EXPECT_EQ(colunaDaVerbaHE(grade(kDigitado), false), 1);
}

TEST(RubricOvertime, PaidReflexesAreSubtractedAndTheDifferenceCorrected)
{
    const Grid sprin = grade({{"Data", "Valor"}, {"03/2023", "220,00"}, {"04/2023", "220,00"}});
    const Grid pagos = grade({{"Data", "Valor Pago"}, {"03/2023", "15,00"}, {"04/2023", "4,00"}});
    const Grid folha = folhaHE({{"220", "10,00"}, {"220", "10,00"}});
    const Grid livre = reflexo(folha, sprin, pagos, false);
    EXPECT_EQ(coluna(livre, 6), (Linha{"Valor Pago", "15,00", "4,00"}));
    EXPECT_EQ(coluna(livre, 7), (Linha{"Diferença", "-5,00", "6,00"}));
    EXPECT_EQ(coluna(livre, 9), (Linha{"Resultado", "-5,00", "12,00"}));
    const Grid zerado = reflexo(folha, sprin, pagos, false, true);
    EXPECT_EQ(coluna(zerado, 7), (Linha{"Diferença", "0,00", "6,00"}));
    EXPECT_EQ(coluna(zerado, 9), (Linha{"Resultado", "0,00", "12,00"}));
}

// The item's months are found by their month: reflections merged into the
// item's grid below a month leave every month its own value; a month the
// sheet excluded as vacation takes the item's row at its place; months past
// the item's grid are 0,00.
TEST(RubricOvertime, TheItemsMonthsAreFoundByTheirMonth)
{
    const Grid sprin = grade({{"Data", "Valor"},
                              {"03/2023", "440,00"},
                              {"03/2023(13o. Salário (1/12))", "36,67"},
                              {"04/2023", "660,00"},
                              {"05/2023", "880,00"}});
    const Grid pagos = grade({{"Data", "Valor Pago"}, {"03/2023", "0,00"}, {"04/2023", "0,00"}, {"05/2023", "0,00"},
                              {"06/2023", "0,00"}});
    Grid folha = folhaHE({{"220", "1,00"}, {"220", "1,00"}, {"220", "1,00"}, {"220", "1,00"}});
    folha.setCell(0, 3, "Férias");
    const Grid out = reflexo(folha, sprin, pagos, false);
    EXPECT_EQ(coluna(out, 1), (Linha{"Valor", "440,00", "660,00", "880,00", ""}));
    EXPECT_EQ(coluna(out, 5), (Linha{"Valor Horas Extras", "2,00", "3,00", "4,00", "0,00"}));
    EXPECT_EQ(coluna(out, 0), (Linha{"Data", "03/2023", "04/2023", "Férias", "06/2023"}));
}

TEST(RubricOvertime, AMonthWithoutDivisorIsZeroOnlyWithoutHours)
{
    const Grid sprin = grade({{"Data", "Valor"}, {"03/2023", "220,00"}, {"04/2023", "220,00"}});
    const Grid out = reflexo(folhaHE({{"0", "0,00"}, {"220", "1,00"}}), sprin, kPagos, false);
    for (int c : {3, 5, 7, 9}) EXPECT_EQ(out.cell(c, 1), "0,00") << c;
    EXPECT_EQ(out.cell(9, 2), "2,00");

    Grid stx, destino = grade({{"antes"}});
    copiaFolhaHE(folhaHE({{"220", "1,00"}, {"", "3,00"}}), stx);
    try {
        reflexoHorasExtras(stx, sprin, kPagos, {false, false, "Gratificação"}, destino);
        FAIL() << "a month with hours and no divisor computed";
    } catch (const ComputeError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("04/2023"), std::string::npos) << m;
        EXPECT_NE(m.find("Divisor"), std::string::npos) << m;
        EXPECT_NE(m.find("Gratificação"), std::string::npos) << m;
    }
    EXPECT_EQ(destino.cell(0, 0), "antes");
    EXPECT_EQ(destino.rowCount(), 1);
}

// The paid reflexes are what the user typed: read as amounts, so that a
// slip stops the sheet naming the month, never read as another value.
TEST(RubricOvertime, APaidReflexThatDoesNotReadStopsTheSheet)
{
    const Grid sprin = grade({{"Data", "Valor"}, {"03/2023", "220,00"}, {"04/2023", "220,00"}});
    const Grid folha = folhaHE({{"220", "10,00"}, {"220", "10,00"}});
    struct Caso {
        const char* pago;
        const char* motivo;
    };
    const Caso casos[] = {
        {"1.5", "'1.5' não é um número válido (Valor Pago)"},
        {"1-2", "'1-2' não é um número válido (Valor Pago)"},
        {"15O", "'15O' não é um número válido (Valor Pago)"},
        {"-4,00", "'-4,00' não pode ser negativo (Valor Pago)"},
    };
    for (const Caso& c : casos) {
        const Grid pagos = grade({{"Data", "Valor Pago"}, {"03/2023", "1,00"}, {"04/2023", c.pago}});
        Grid stx, destino = grade({{"antes"}});
        copiaFolhaHE(folha, stx);
        try {
            reflexoHorasExtras(stx, sprin, pagos, {false, false, "Gratificação"}, destino);
            ADD_FAILURE() << c.pago;
        } catch (const TypedValueError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Não foi possível calcular o reflexo nas horas extras de "
                                                         "\"Gratificação\" no mês 04/2023: ") +
                                                 c.motivo);
        }
        EXPECT_EQ(destino.rowCount(), 1) << c.pago;
    }
}

TEST(RubricOvertime, OnlyTheTotalsRowIsLeftOut)
{
    Grid stx;
    copiaFolhaHE(folhaHE({{"220", "1,00"}}), stx);
    EXPECT_EQ(coluna(stx, 0), (Linha{"Data", "03/2023"}));
    // A sheet not totalled keeps its last month.
    copiaFolhaHE(grade({kTitulosHE, {"03/2023"}, {"04/2023"}}), stx);
    EXPECT_EQ(coluna(stx, 0), (Linha{"Data", "03/2023", "04/2023"}));
}

// The sum goes by month: a source with typed dates lands in its months.
TEST(RubricSum, SourcesAreSummedByMonth)
{
    const Grid meses = grade({{"Data", "Salário"}, {"03/2023"}, {"04/2023"}, {"05/2023"}});
    const Grid digitada = grade({{"Data", "Valor", "Valor Pago", "Total"},
                                 {"03/2023", "", "", "100,00"},
                                 {"05/2023", "", "", "300,00"}});
    const Grid mensal = grade({{"Data", "", "", "", "", "Total"},
                               {"03/2023(férias)", "", "", "", "", "10,00"},
                               {"04/2023", "", "", "", "", "20,00"},
                               {"04/2023", "", "", "", "", "5,00"},
                               {"05/2023", "", "", "", "", "30,00"},
                               {"<b>Total</b>", "", "", "", "", "<b>65,00</b>"}});
    Grid ssomar;
    somaPorMes(ssomar, meses, {{"Digitada", &digitada, 3}, {"Mensal", &mensal, 5}, {"Ausente", nullptr, 3}});
    EXPECT_EQ(ssomar.rowCount(), 4);
    EXPECT_EQ(ssomar.rowCells(0), (Linha{"Data", "Digitada", "Mensal", "Ausente", "Total da Soma"}));
    EXPECT_EQ(coluna(ssomar, 1), (Linha{"Digitada", "100,00", "0,00", "300,00"}));
    EXPECT_EQ(coluna(ssomar, 2), (Linha{"Mensal", "10,00", "25,00", "30,00"}));
    EXPECT_EQ(coluna(ssomar, 3), (Linha{"Ausente", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(coluna(ssomar, 4), (Linha{"Total da Soma", "110,00", "25,00", "330,00"}));
    EXPECT_EQ(coluna(ssomar, 0), (Linha{"Data", "03/2023", "04/2023", "05/2023"}));
}

TEST(RubricSum, AValueThatIsNoNumberStopsTheSum)
{
    const Grid meses = grade({{"Data"}, {"03/2023"}});
    const Grid fonte = grade({{"Data", "Valor"}, {"03/2023", "1,2-3"}});
    Grid ssomar = grade({{"antes"}});
    EXPECT_THROW(somaPorMes(ssomar, meses, {{"Comissões", &fonte, 1}}), ComputeError);
    EXPECT_EQ(ssomar.cell(0, 0), "antes");
}
