// The monthly sheets of the premiums and the commissions on plain values:
// the value of each month with the first and last months pro-rated (a
// contract inside one month counts its own days), the differences, their
// zeroing and correction, the bases by source, and the paid reflections.
#include <gtest/gtest.h>

#include "calc/premium_sheets.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc;
using core::Grid;
using fixture::coluna;
using fixture::grade;
using fixture::Linha;

namespace {

core::Date dia(const char* d) { return core::StrToDate(d); }

// A case from inicio to fim whose correction factor is 1,5 every month.
CasoMensal caso(const char* inicio, const char* fim)
{
    return {dia(inicio), dia(fim), [](const std::string&) -> long double { return 1.5L; }};
}

}  // namespace

TEST(PremiumSheets, ValueOfTheMonth)
{
    struct Caso {
        const char* inicio;
        const char* fim;
        int linha;
        int ultima;
        const char* percentual;
        const char* esperado;
    };
    const Caso casos[] = {
        {"10/03/2020", "30/06/2020", 2, 4, "20", "200,00"},  // a whole month
        {"10/03/2020", "30/06/2020", 1, 4, "20", "141,94"},  // 200 / 31 x 22
        {"10/03/2020", "20/06/2020", 4, 4, "20", "133,33"},  // 200 / 30 x 20
        {"10/03/2020", "20/03/2020", 1, 1, "20", "70,97"},   // 200 / 31 x 11, the contract's own days
        {"01/03/2020", "31/03/2020", 1, 1, "20", "200,00"},
        {"20/03/2020", "10/03/2020", 1, 1, "20", "0,00"},    // dates the wrong way: no day
        {"10/03/2020", "30/06/2020", 2, 4, "0", "0,00"},
        {"10/03/2020", "30/06/2020", 1, 4, "", "0,00"},
        {"01/02/2024", "15/02/2024", 1, 1, "30", "155,17"},  // 300 / 29 x 15
    };
    for (const Caso& c : casos)
        EXPECT_EQ(valorDoMes("1.000,00", c.percentual, c.linha, c.ultima, caso(c.inicio, c.fim)), c.esperado)
            << c.inicio << " " << c.fim << " linha " << c.linha;
}

TEST(PremiumSheets, PremiumSheet)
{
    Grid ST1 = grade({{"Data", "Salário", "Percentual", "Valor Pago"},
                      {"03/2020", "1.000,00", "20", "50,00"},
                      {"04/2020", "1.000,00", "0", "30,00"},
                      {"05/2020", "1.100,00", "40", ""}});
    Grid Sprin;
    planilhaDoPremio(Sprin, ST1, caso("10/03/2020", "20/05/2020"), false);
    EXPECT_EQ(Sprin.colCount(), 11);
    EXPECT_EQ(Sprin.rowCells(0),
              (Linha{"Data", "Salário", "Percentual", "Valor", "Valor Pago", "Diferença", "Índice de correção",
                     "Valor corrigido", "FGTS", "Valor tributável ao INSS", "Valor tributável ao IRRF"}));
    EXPECT_EQ(fixture::linhas(Sprin),
              (std::vector<Linha>{
                  {"03/2020", "1.000,00", "20", "141,94", "50,00", "91,94", "1,500000000", "137,91", "0,00", "0,00", "0,00"},
                  {"04/2020", "1.000,00", "0", "0,00", "30,00", "-30,00", "1,500000000", "-45,00", "0,00", "0,00", "0,00"},
                  {"05/2020", "1.100,00", "40", "283,87", "0,00", "283,87", "1,500000000", "425,81", "0,00", "0,00", "0,00"}}));
    // Empty cells of the entry grid read 0 from now on, an amount shown as
    // one.
    EXPECT_EQ(ST1.cell(3, 3), "0,00");

    planilhaDoPremio(Sprin, ST1, caso("10/03/2020", "20/05/2020"), true);
    EXPECT_EQ(Sprin.cell(5, 2), "0,00");
    EXPECT_EQ(Sprin.cell(7, 2), "0,00");
}

// A month the correction cannot read leaves both grids as they were.
TEST(PremiumSheets, AFailedCorrectionChangesNothing)
{
    Grid ST1 = grade({{"Data", "Salário", "Percentual", "Valor Pago"}, {"03/2020", "1.000,00", "20", ""}});
    Grid Sprin = grade({{"antes"}});
    CasoMensal c = caso("01/03/2020", "31/03/2020");
    c.correcao = [](const std::string&) -> long double { throw std::runtime_error("tabela"); };
    EXPECT_THROW(planilhaDoPremio(Sprin, ST1, c, false), std::runtime_error);
    EXPECT_EQ(Sprin.cell(0, 0), "antes");
    EXPECT_EQ(ST1.cell(3, 1), "");
}

// Typed entries that are no amount or percentage ("1-2" paid, "2O" %)
// were read as something else or stopped half-way: both grids stay.
TEST(PremiumSheets, EntriesThatAreNoAmountChangeNothing)
{
    const struct {
        int col;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {1, "1.OOO,00", "'1.OOO,00' não é um número válido (Salário de 04/2020)"},
        {2, "2O", "'2O' não é um número válido (Percentual de 04/2020)"},
        {2, "-20", "'-20' não pode ser negativo (Percentual de 04/2020)"},
        // A month's rate is never taken as 0 % for being left empty, nor as
        // more than the whole base.
        {2, "", "digite o valor (Percentual de 04/2020)."},
        {2, "120", "'120' passa do limite de 100 (Percentual de 04/2020)"},
        {3, "1-2", "'1-2' não é um número válido (Valor Pago de 04/2020)"},
    };
    for (const auto& c : casos) {
        Grid ST1 = grade({{"Data", "Salário", "Percentual", "Valor Pago"},
                          {"03/2020", "1.000,00", "20", ""},
                          {"04/2020", "1.000,00", "20", "30,00"}});
        ST1.setCell(c.col, 2, c.texto);
        const std::vector<Linha> entrada = fixture::linhas(ST1);
        Grid Sprin = grade({{"antes"}});
        try {
            planilhaDoPremio(Sprin, ST1, caso("01/03/2020", "30/04/2020"), false);
            ADD_FAILURE() << c.texto;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(Sprin.rowCells(0), Linha{"antes"});
        EXPECT_EQ(fixture::linhas(ST1), entrada);
    }
    // The commissions, typed or by percentage.
    Grid ST1 = grade({{"Data", "Valor das Comissões", "Valor Pago"}, {"03/2020", "dez", ""}});
    Grid Sprin = grade({{"antes"}});
    const Grid meses = grade({{"Data", "Salário"}, {"03/2020", "1.000,00"}});
    EXPECT_THROW(planilhaDeComissoes(Sprin, ST1, meses, caso("01/03/2020", "31/03/2020"), false, false),
                 core::TypedValueError);
    ST1 = grade({{"Data", "Porcentagem", "Valor Pago"}, {"03/2020", "10", "1-2"}});
    EXPECT_THROW(planilhaDeComissoes(Sprin, ST1, meses, caso("01/03/2020", "31/03/2020"), true, false),
                 core::TypedValueError);
    EXPECT_EQ(Sprin.rowCells(0), Linha{"antes"});
    EXPECT_EQ(ST1.cell(2, 1), "1-2");
}

TEST(PremiumSheets, BaseBySource)
{
    const Grid meses = grade({{"Data", "Salário", "Correção"}, {"12/2022", "", ""}, {"01/2023", "", ""}});
    // Base salary in column 1, the sum of the pay columns in column 3.
    const Grid sprinEV = grade({{"Data", "Salário", "Adicional", "Soma"},
                                {"12/2022", "3.000,00", "500,00", "3.500,00"},
                                {"01/2023", "3.300,00", "500,00", "3.800,00"}});
    FontesDoPremio f{&meses, &sprinEV, 3, [](const std::string& mes) {
                         return std::string(mes == "12/2022" ? "1.212,00" : "1.302,00");
                     }};
    struct Caso {
        const char* escolha;
        Linha base;
    };
    const Caso casos[] = {{"Salário", {"3.500,00", "3.800,00"}},
                          {"Salário Base", {"3.000,00", "3.300,00"}},
                          {"Salário Mínimo", {"1.212,00", "1.302,00"}},
                          {"Digitarei o valor", {"typed", ""}}};
    for (const Caso& c : casos) {
        Grid ST1 = grade({{"x"}, {"11/2022", "typed", "20", "1,00"}});
        entradaDoPremio(ST1, c.escolha, f);
        EXPECT_EQ(ST1.rowCells(0), (Linha{"Data", "Salário", "Percentual", "Valor Pago"})) << c.escolha;
        EXPECT_EQ(coluna(ST1, 0), (Linha{"12/2022", "01/2023"})) << c.escolha;
        EXPECT_EQ(coluna(ST1, 1), c.base) << c.escolha;
        EXPECT_EQ(ST1.cell(2, 1), "20") << c.escolha;  // kept for the window's restore
    }
}

TEST(PremiumSheets, CommissionsByPercentage)
{
    const Grid meses = grade({{"Data", "Salário"}, {"03/2020", "2.000,00"}, {"04/2020", "2.000,00"}, {"05/2020", "2.200,00"}});
    Grid ST1 = grade({{"Data", "Porcentagem", "Valor Pago"}, {"03/2020", "10", "100,00"}, {"04/2020", "", "50,00"},
                      {"05/2020", "5", ""}});
    Grid Sprin;
    planilhaDeComissoes(Sprin, ST1, meses, caso("10/03/2020", "15/05/2020"), true, true);
    EXPECT_EQ(Sprin.rowCells(0),
              (Linha{"Data", "Salário", "Porcentagem", "Valor", "Valor Pago", "Total", "Índice de correção",
                     "Valor corrigido", "FGTS", "Valor tributável ao INSS", "Valor tributável ao IRRF"}));
    // 200 / 31 x 22; 0 % gives 0,00 and zeroes the negative Total; 110 / 31 x 15.
    EXPECT_EQ(coluna(Sprin, 3), (Linha{"141,94", "0,00", "53,23"}));
    EXPECT_EQ(coluna(Sprin, 5), (Linha{"41,94", "0,00", "53,23"}));
    EXPECT_EQ(coluna(Sprin, 7), (Linha{"62,91", "0,00", "79,85"}));
    EXPECT_EQ(coluna(ST1, 1), (Linha{"10", "0", "5"}));

    // A month list that starts a month earlier than the entry grid: each
    // month still takes its own salary, not the one standing in its place.
    const Grid desde02 = grade({{"Data", "Salário"}, {"02/2020", "9.000,00"}, {"03/2020", "2.000,00"},
                                {"04/2020", "2.000,00"}, {"05/2020", "2.200,00"}});
    planilhaDeComissoes(Sprin, ST1, desde02, caso("10/03/2020", "15/05/2020"), true, true);
    EXPECT_EQ(coluna(Sprin, 1), (Linha{"2.000,00", "2.000,00", "2.200,00"}));
    EXPECT_EQ(coluna(Sprin, 3), (Linha{"141,94", "0,00", "53,23"}));
}

TEST(PremiumSheets, CommissionsTypedAreNotProRated)
{
    const Grid meses = grade({{"Data", "Salário"}, {"03/2020", "2.000,00"}, {"04/2020", "2.000,00"}});
    Grid ST1 = grade({{"Data", "Valor das Comissões", "Valor Pago"}, {"03/2020", "300,00", "400,00"},
                      {"04/2020", "250,00", ""}});
    Grid Sprin;
    planilhaDeComissoes(Sprin, ST1, meses, caso("10/03/2020", "15/04/2020"), false, false);
    EXPECT_EQ(Sprin.colCount(), 9);
    EXPECT_EQ(Sprin.rowCells(0), (Linha{"Data", "Valor das Comissões", "Valor Pago", "Total", "Índice de correção",
                                        "Valor corrigido", "FGTS", "Valor tributável ao INSS",
                                        "Valor tributável ao IRRF"}));
    EXPECT_EQ(fixture::linhas(Sprin),
              (std::vector<Linha>{{"03/2020", "300,00", "400,00", "-100,00", "1,500000000", "-150,00", "0,00", "0,00", "0,00"},
                                  {"04/2020", "250,00", "0,00", "250,00", "1,500000000", "375,00", "0,00", "0,00", "0,00"}}));
}

TEST(PremiumSheets, PaidReflections)
{
    // A row without a month is dropped unless it is the last.
    Grid entrada = grade({{"Data", "Descrição", "Valor", "Valor Pago"},
                          {"09/2023", "Aviso Prévio", "316,80", "400"},
                          {"", "", "", ""},
                          {"12/2021", "13o. Salário (10/12)", "183,33", ""},
                          {"", "", "", ""}});
    CasoDeReflexo c{"30/09/2023", "01/06/2024", "30",
                    [](const std::string&, const std::string&) -> long double { return 1.1L; }};
    Grid STvresc;
    reflexosPagos(STvresc, entrada, false, c, true);
    EXPECT_EQ(coluna(entrada, 1), (Linha{"Aviso Prévio", "13o. Salário (10/12)", ""}));
    EXPECT_EQ(coluna(entrada, 3), (Linha{"400,00", "0,00", "0,00"}));
    EXPECT_EQ(STvresc.colCount(), 10);
    EXPECT_EQ(STvresc.rowCells(1), (Linha{"09/2023", "Aviso Prévio", "316,80", "400,00", "-83,20", "1,100000000",
                                          "-91,52", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(STvresc.rowCells(2)[6], "201,66");
    reflexosPagos(STvresc, entrada, true, c, true);
    EXPECT_EQ(STvresc.cell(4, 1), "0,00");
    EXPECT_EQ(STvresc.cell(6, 1), "0,00");
}

// The commissions' reflections are rebuilt from their reflection grid; a
// paid value stays with its Data and Descrição when rows come or go.
TEST(PremiumSheets, PaidValuesStayWithTheirReflection)
{
    const Grid antes = grade({{"Data", "Descrição", "Valor", "Correção"},
                              {"09/2023", "Aviso Prévio", "300,00", "1,0"},
                              {"12/2022", "13o. Salário (12/12)", "250,00", "1,0"}});
    Grid entrada;
    entradaDosReflexos(entrada, antes);
    EXPECT_EQ(entrada.rowCells(0), (Linha{"Data", "Descrição", "Valor", "Valor Pago"}));
    entrada.setCell(3, 2, "100,00");
    // Without the notice the 13th moves up a row, its paid value with it.
    const Grid depois = grade({{"Data", "Descrição", "Valor", "Correção"},
                               {"12/2022", "13o. Salário (12/12)", "260,00", "1,0"},
                               {"03/2023", "Férias Indenizadas (12/12)", "400,00", "1,0"}});
    entradaDosReflexos(entrada, depois);
    EXPECT_EQ(fixture::linhas(entrada), (std::vector<Linha>{{"12/2022", "13o. Salário (12/12)", "260,00", "100,00"},
                                                            {"03/2023", "Férias Indenizadas (12/12)", "400,00", ""}}));
}
