// The miscellaneous items on plain values: the grid's repair on leaving it
// and the summary rows of its lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gridops.h"
#include "core/miscitems.h"

using namespace core;

namespace {

Grid linhas(const std::vector<std::vector<std::string>>& dados)
{
    Grid g(4, static_cast<int>(dados.size()) + 1, 0, 1);
    enchegrid(kTitulosDiversas, g, 0, 4);
    for (std::size_t i = 0; i < dados.size(); ++i)
        for (std::size_t c = 0; c < dados[i].size(); ++c)
            g.setCell(static_cast<int>(c), static_cast<int>(i) + 1, dados[i][c]);
    return g;
}

long double fator(const std::string& mes)
{
    if (mes == "03/2019") return 1.0356932734L;
    throw ConvertError("''" + mes + "'' is not a valid date");
}

}  // namespace

TEST(MiscItems, LeavingTheGridRepairsMonthsAndValues)
{
    Grid g = linhas({{"03/19", "Multa", "1500", "Sim"},
                     {"1a", "Outra", "", ""},
                     {"", "", "12,5", ""},
                     {"04/2019", "Devolução", "-1500", ""}});
    repararDiversas(g);
    EXPECT_EQ(g.cell(0, 1), "03/2019");
    EXPECT_EQ(g.cell(2, 1), "1.500,00");
    EXPECT_EQ(g.cell(0, 2), "1a");  // cannot be repaired: left as typed, for the check to refuse
    EXPECT_EQ(g.cell(2, 2), "0,00");
    EXPECT_EQ(g.cell(0, 3), "");  // empty stays empty
    EXPECT_EQ(g.cell(2, 3), "12,50");
    EXPECT_EQ(g.cell(2, 4), "-1.500,00");

    // What does not repair stays exactly as typed: never emptied, never read
    // as another month or number, and the repair itself never stops.
    const std::vector<std::string> meses = {"aa/bbbb", "1a/2023", "13/2023", "00/2023", "3/2O23"};
    const std::vector<std::string> valores = {"1-2", "22O", "dez", "2,2,0", "1.5"};
    std::vector<std::vector<std::string>> ruins;
    for (std::size_t i = 0; i < meses.size(); ++i) ruins.push_back({meses[i], "x", valores[i], ""});
    Grid ruim = linhas(ruins);
    repararDiversas(ruim);
    for (std::size_t i = 0; i < meses.size(); ++i) {
        EXPECT_EQ(ruim.cell(0, static_cast<int>(i) + 1), meses[i]);
        EXPECT_EQ(ruim.cell(2, static_cast<int>(i) + 1), valores[i]);
    }
}

TEST(MiscItems, EachLineGivesASummaryRow)
{
    const Grid g = linhas({{"03/2019", "Multa", "1.500,00", "Não"},
                           {"03/2019", "Multa", "1.500,00", " Sim "},
                           {"", "Sem data", "", ""}});
    const std::vector<LinhaDeResumoDiversa> r = linhasDiversas(g, fator);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].verba, "Multa(03/2019)");
    EXPECT_EQ(r[0].valor, "1.500,00");
    // The factor shown with nine decimals is the one multiplied.
    EXPECT_EQ(r[1].verba, "Multa(03/2019 [1.500,00 x 1,035693273])");
    EXPECT_EQ(r[1].valor, "1.553,54");
    EXPECT_EQ(r[2].verba, "Sem data()");
    EXPECT_EQ(r[2].valor, "0,00");
}

TEST(MiscItems, ACorrectedLineWhoseMonthDoesNotReadStopsThemAll)
{
    for (const char* mes : {"", "13/20x"}) {
        const Grid g = linhas({{"03/2019", "Multa", "1.500,00", "Sim"}, {mes, "Juros", "10,00", "Sim"}});
        try {
            linhasDiversas(g, fator);
            ADD_FAILURE() << mes;
        } catch (const ComputeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "\"Verbas Diversas\", linha 2, \"Data\": \"" + std::string(mes) + "\" não é um mês válido.");
        }
    }
}

// Every line is read before any summary row: a month or a value that does
// not read as what it says names the line and the column.
TEST(MiscItems, LinesThatDoNotReadAreRefusedByLineAndColumn)
{
    const std::string noves(40, '9');
    const std::string longo(6000, '7');
    struct Caso {
        std::vector<std::string> linha;
        std::string mensagem;  // "": read
    };
    const Caso casos[] = {
        {{"aa/bbbb", "Multa", "10,00", "Não"}, "linha 2, \"Data\": \"aa/bbbb\" não é um mês válido."},
        {{"13/2023", "Multa", "10,00", ""}, "linha 2, \"Data\": \"13/2023\" não é um mês válido."},
        {{"03/1899", "Multa", "10,00", ""}, "linha 2, \"Data\": \"03/1899\" não é um mês válido."},
        {{"", "Sem data", "10,00", "Não"}, ""},
        {{"03/2019", "Multa", "1-2", ""}, "linha 2, \"Valor\": '1-2' não é um número válido"},
        {{"03/2019", "Multa", "dez", ""}, "linha 2, \"Valor\": 'dez' não é um número válido"},
        {{"03/2019", "Multa", "22O", ""}, "linha 2, \"Valor\": '22O' não é um número válido"},
        {{"03/2019", "Multa", noves, ""}, "linha 2, \"Valor\": '" + noves + "' passa do limite de 1.000.000.000.000,00"},
        {{"03/2019", "Multa", "1.000.000.000.000,00", ""}, ""},
        {{"03/2019", "Devolução", "-150,00", ""}, ""},  // a line may return what was paid
    };
    for (const Caso& c : casos) {
        const Grid g = linhas({{"03/2019", "Multa", "1.500,00", "Sim"}, c.linha});
        try {
            const std::vector<LinhaDeResumoDiversa> r = linhasDiversas(g, fator);
            EXPECT_EQ(c.mensagem, "") << c.linha[2];
            EXPECT_EQ(r.size(), 2u);
        } catch (const TypedValueError& e) {
            EXPECT_EQ(std::string(e.what()), "\"Verbas Diversas\", " + c.mensagem) << c.linha[0];
        }
    }

    // A value of 6 000 digits is echoed short.
    const Grid g = linhas({{"03/2019", "Multa", longo, ""}});
    try {
        linhasDiversas(g, fator);
        ADD_FAILURE();
    } catch (const TypedValueError& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
    }
}
