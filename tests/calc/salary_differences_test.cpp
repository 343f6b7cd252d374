// Salary equalisation, undue discounts and salary losses on plain values:
// the 30-day months of the equalisation (a contract inside one month counts
// its own days), negative differences kept, the corrected sheets, the
// month list's "Sal+Perdas", the unhealthy-work premium on the losses and
// the typed amounts the sheets refuse.
#include <gtest/gtest.h>

#include "calc/salary_differences.h"
#include "grid_fixture.h"
#include "refusal_fixture.h"

using namespace calc;
using core::Grid;
using fixture::recusa;
using fixture::coluna;
using fixture::grade;
using fixture::Linha;

namespace {

core::Date dia(const char* d) { return core::StrToDate(d); }

long double fator(const std::string&) { return 1.2L; }

}  // namespace

TEST(SalaryDifferences, EqualisationProRatesOverThirtyDays)
{
    struct Caso {
        const char* admissao;
        const char* demissao;
        Linha meses;
        Linha proprio;    // the employee's pay as the sheet writes it
        Linha diferenca;
        const char* inicio = nullptr;  // the limitation start, when later than the admission
    };
    const Caso casos[] = {
        // From 16/05: 15 of 30 days.
        {"16/05/2021", "31/12/2021", {"05/2021", "06/2021"}, {"1.000,00", "2.000,00"}, {"500,00", "1.000,00"}},
        // Day 1 counts the whole month; day 31 none of it.
        {"01/05/2021", "31/12/2021", {"05/2021", "06/2021"}, {"2.000,00", "2.000,00"}, {"1.000,00", "1.000,00"}},
        {"31/05/2021", "31/12/2021", {"05/2021", "06/2021"}, {"0,00", "2.000,00"}, {"0,00", "1.000,00"}},
        // The dismissal month, last row: to the dismissal day.
        {"01/01/2021", "20/06/2021", {"05/2021", "06/2021"}, {"2.000,00", "1.333,33"}, {"1.000,00", "666,67"}},
        // Limitation after admission, on the 1st: the first month is whole.
        {"16/01/2021", "31/12/2021", {"05/2021", "06/2021"}, {"2.000,00", "2.000,00"}, {"1.000,00", "1.000,00"},
         "01/05/2021"},
        // Limitation from 15/05/2022: the first month owes its 16 days,
        // 600,00 / 30 x 16 = 320,00, as the premiums count their first
        // month. Before, it owed the whole 600,00.
        {"10/01/2020", "31/12/2022", {"05/2022", "06/2022"}, {"1.066,67", "2.000,00"}, {"320,00", "600,00"},
         "15/05/2022"},
        // One month from 10/03 to 20/03: 11 of 30 days.
        {"10/03/2020", "20/03/2020", {"03/2020"}, {"733,33"}, {"366,67"}},
        // A month worked whole is the month's value whatever its days: a
        // dismissal on the 31st is not 31/30 of it, a February not 28/30.
        {"01/01/2021", "31/05/2021", {"04/2021", "05/2021"}, {"2.000,00", "2.000,00"}, {"1.000,00", "1.000,00"}},
        {"01/01/2021", "28/02/2021", {"01/2021", "02/2021"}, {"2.000,00", "2.000,00"}, {"1.000,00", "1.000,00"}},
        {"01/02/2021", "28/02/2021", {"02/2021"}, {"2.000,00"}, {"1.000,00"}},
    };
    for (const Caso& c : casos) {
        std::vector<Linha> linhas{{"Data", "Evolução Salarial", "Salário Paradigma"}};
        const bool de2022 = c.meses.front().substr(3) == "2022";
        for (const std::string& m : c.meses) linhas.push_back({m, "2.000,00", de2022 ? "2.600,00" : "3.000,00"});
        Grid ST1 = grade(linhas);
        Grid Sprin;
        planilhaDaEquiparacao(Sprin, ST1, dia(c.admissao), dia(c.inicio ? c.inicio : c.admissao), dia(c.demissao),
                              fator);
        EXPECT_EQ(coluna(Sprin, 1), c.proprio) << c.admissao << " " << c.demissao;
        EXPECT_EQ(coluna(Sprin, 3), c.diferenca) << c.admissao << " " << c.demissao;
    }
}

TEST(SalaryDifferences, EqualisationSheet)
{
    Grid ST1 = grade({{"Data", "Evolução Salarial", "Colega"},
                      {"05/2021", "3.000,00", "2.500,00"},
                      {"06/2021", "3.000,00", ""}});
    Grid Sprin;
    planilhaDaEquiparacao(Sprin, ST1, dia("01/01/2021"), dia("01/01/2021"), dia("31/12/2021"), fator);
    EXPECT_EQ(Sprin.rowCells(0), (Linha{"Data", "Evolução Salarial", "Colega", "Diferença", "Índice de correção",
                                        "Valor corrigido", "FGTS", "Valor tributável ao INSS",
                                        "Valor tributável ao IRRF"}));
    // A paradigm below the employee's pay: the negative difference stays.
    EXPECT_EQ(Sprin.rowCells(1), (Linha{"05/2021", "3.000,00", "2.500,00", "-500,00", "1,200000000", "-600,00", "0,00",
                                        "0,00", "0,00"}));
    EXPECT_EQ(Sprin.cell(3, 2), "-3.000,00");
    EXPECT_EQ(ST1.cell(2, 2), "0,00");
}

TEST(SalaryDifferences, EqualisationEntryGrid)
{
    const Grid meses = grade({{"Data"}, {"05/2021"}, {"06/2021"}});
    const Grid sprinEV = grade({{"Data", "Salário"}, {"05/2021", "3.000,00"}, {"06/2021", "3.300,00"}});
    Grid ST1 = grade({{"Data", "Evolução Salarial", "Salário Paradigma"}, {"05/2021", "typed", "4.000,00"}});
    entradaDaEquiparacao(ST1, meses, sprinEV, 1, "  ", false);
    EXPECT_EQ(ST1.rowCells(0), (Linha{"Data", "Evolução Salarial", "Salário Paradigma"}));
    EXPECT_EQ(coluna(ST1, 1), (Linha{"3.000,00", "3.300,00"}));
    EXPECT_EQ(ST1.cell(2, 1), "4.000,00");
    ST1.setCell(1, 1, "typed");
    entradaDaEquiparacao(ST1, meses, sprinEV, 1, "Salário do Colega", true);
    EXPECT_EQ(ST1.cell(2, 0), "Salário do Colega");
    EXPECT_EQ(coluna(ST1, 1), (Linha{"typed", "3.300,00"}));
}

TEST(SalaryDifferences, DiscountsAreCorrected)
{
    Grid ST1 = grade({{"Data", "Valor Descontos"}, {"05/2021", "100,00"}, {"06/2021", ""}});
    Grid Sprin;
    planilhaCorrigida(Sprin, ST1, "Valor do Desconto", fator);
    EXPECT_EQ(Sprin.rowCells(0), (Linha{"Data", "Valor do Desconto", "Índice de correção", "Valor corrigido", "FGTS",
                                        "Valor tributável ao INSS", "Valor tributável ao IRRF"}));
    EXPECT_EQ(fixture::linhas(Sprin),
              (std::vector<Linha>{{"05/2021", "100,00", "1,200000000", "120,00", "0,00", "0,00", "0,00"},
                                  {"06/2021", "0", "1,200000000", "0,00", "0,00", "0,00", "0,00"}}));
    EXPECT_EQ(ST1.rowCells(0)[1], "Valor do Desconto");
    EXPECT_EQ(ST1.cell(1, 2), "0,00");
}

// The month's pay plus its loss; months without a loss keep their pay.
TEST(SalaryDifferences, LossesRaiseTheMonthList)
{
    Grid ST1 = grade({{"Data", "Valor Perdas"}, {"05/2021", "250,00"}, {"06/2021", ""}, {"07/2021", "10,5"}});
    Grid meses = grade({{"Data", "Salário", "Correção"},
                        {"05/2021", "2.000,00", "1,0"},
                        {"06/2021", "2.000,00", "1,0"},
                        {"07/2021", "", "1,0"}});
    Grid Sprin;
    planilhaDePerdas(Sprin, ST1, meses, fator);
    EXPECT_EQ(meses.colCount(), 4);
    EXPECT_EQ(meses.cell(3, 0), "Sal+Perdas");
    EXPECT_EQ(coluna(meses, 3), (Linha{"2.250,00", "2.000,00", "10,50"}));
    EXPECT_EQ(meses.cell(1, 3), "0");
    EXPECT_EQ(coluna(Sprin, 3), (Linha{"300,00", "0,00", "12,60"}));
    EXPECT_EQ(Sprin.cell(1, 0), "Valor Perdas");
}

TEST(SalaryDifferences, UnhealthyWorkPremiumOnTheLosses)
{
    const Grid perdas = grade({{"Data", "Valor Perdas", "Índice de correção"},
                               {"05/2021", "250,00", "1,200000000"},
                               {"06/2021", "300,00", "1,100000000"}});
    const Grid premio = grade({{"Data", "Salário", "Percentual"}, {"05/2021", "1.100,00", "20"}, {"06/2021", "1.100,00", "0"}});
    Grid SInsalDif;
    insalubridadeNasPerdas(SInsalDif, perdas, 3, premio);
    EXPECT_EQ(SInsalDif.rowCells(0), (Linha{"Data", "Perdas", "Percentual", "Total", "correção", "Resultado", "FGTS",
                                            "Valor tributável ao INSS", "Valor tributável ao IRRF"}));
    EXPECT_EQ(fixture::linhas(SInsalDif),
              (std::vector<Linha>{{"05/2021", "250,00", "20", "50,00", "1,200000000", "60,00", "0,00", "0,00", "0,00"},
                                  {"06/2021", "300,00", "0", "0,00", "1,100000000", "0,00", "0,00", "0,00", "0,00"}}));

    // A reflection merged into the premium's sheet below May is no month:
    // June still takes June's percentage.
    const Grid juntado = grade({{"Data", "Salário", "Percentual"},
                                {"05/2021", "1.100,00", "20"},
                                {"05/2021(Aviso Prévio)", "", "40"},
                                {"06/2021", "1.100,00", "0"}});
    Grid outra;
    insalubridadeNasPerdas(outra, perdas, 3, juntado);
    EXPECT_EQ(fixture::linhas(outra), fixture::linhas(SInsalDif));

    // A premium on the minimum wage does not grow with the losses: each
    // month owes 0,00 on them, its percentage shown.
    insalubridadeNasPerdas(outra, perdas, 3, premio, true);
    EXPECT_EQ(fixture::linhas(outra),
              (std::vector<Linha>{{"05/2021", "250,00", "20", "0,00", "1,200000000", "0,00", "0,00", "0,00", "0,00"},
                                  {"06/2021", "300,00", "0", "0,00", "1,100000000", "0,00", "0,00", "0,00", "0,00"}}));
}

// The amounts typed are money, read as they say: text that is no number, a
// sign, an amount past 10^12 (40 nines once made a discount of 10^40, a
// value of 6 000 digits a message of 6 108 characters) are refused naming
// the column and month, before any grid changes.
TEST(SalaryDifferences, TypedAmountsAreReadAsTheySay)
{
    struct Caso {
        std::string digitado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"1-2", "'1-2' não é um número válido (Valor Descontos de 06/2021)"},
        {"dez", "'dez' não é um número válido (Valor Descontos de 06/2021)"},
        {"1,000,00", "'1,000,00' não é um número válido (Valor Descontos de 06/2021)"},
        {"-100", "'-100' não pode ser negativo (Valor Descontos de 06/2021)"},
        {std::string(40, '9'), "'9999999999999999999999999999999999999999' passa do limite de "
                               "1.000.000.000.000,00 (Valor Descontos de 06/2021)"},
        {std::string(6000, '9'),
         "'9999999999999999999999999999999999999999…' não é um número válido (Valor Descontos de 06/2021)"},
        {"1.000.000.000.000,00", ""},
    };
    Grid Sprin;
    Grid ST1 = grade({{"Data", "Valor Descontos"}, {"05/2021", "100,00"}, {"06/2021", ""}});
    planilhaCorrigida(Sprin, ST1, "Valor do Desconto", fator);
    const std::vector<Linha> folha = fixture::linhas(Sprin);
    for (const Caso& c : casos) {
        Grid entrada = grade({{"Data", "Valor Descontos"}, {"05/2021", "100,00"}, {"06/2021", c.digitado}});
        Grid copia = Sprin;
        EXPECT_EQ(recusa([&] { planilhaCorrigida(copia, entrada, "Valor do Desconto", fator); }), c.mensagem);
        if (c.mensagem.empty()) continue;
        EXPECT_EQ(fixture::linhas(copia), folha);
        EXPECT_EQ(entrada.cell(1, 2), c.digitado);
        EXPECT_EQ(entrada.cell(1, 0), "Valor Descontos");
    }

    // The losses leave the month list's pay alone; the equalisation reads
    // both salaries, and refuses a dismissal before admission (once a
    // contract of no days).
    Grid perdas = grade({{"Data", "Valor Perdas"}, {"05/2021", "-250"}});
    Grid meses = grade({{"Data", "Salário", "Correção"}, {"05/2021", "", "1,0"}});
    EXPECT_EQ(recusa([&] { planilhaDePerdas(Sprin, perdas, meses, fator); }),
              "'-250' não pode ser negativo (Valor Perdas de 05/2021)");
    EXPECT_EQ(meses.colCount(), 3);
    EXPECT_EQ(meses.cell(1, 1), "");
    Grid equiparacao = grade({{"Data", "Evolução Salarial", "Colega"}, {"05/2021", "3.000,00", "3.6OO,OO"}});
    EXPECT_EQ(recusa([&] {
                  planilhaDaEquiparacao(Sprin, equiparacao, dia("01/01/2021"), dia("01/01/2021"), dia("31/12/2021"),
                                        fator);
              }),
              "'3.6OO,OO' não é um número válido (Colega de 05/2021)");
    equiparacao.setCell(2, 1, "3.600,00");
    EXPECT_EQ(recusa([&] {
                  planilhaDaEquiparacao(Sprin, equiparacao, dia("20/05/2021"), dia("20/05/2021"), dia("10/05/2021"),
                                        fator);
              }),
              "A data de demissão (10/05/2021) vem antes da data de admissão (20/05/2021).");
    EXPECT_EQ(fixture::linhas(Sprin), folha);
}
