// The correction and interest of ADC 58 and Lei 14.905/2024 through the
// windows and "Finali&zar", on the shipped tables: each figure worked by
// hand in the comments (the phases as tests/core/atualizacao_test.cpp gives
// them), the FGTS and its fine with the same factors, and the choice kept by
// the calculation file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "premiums/contract_fixture.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/scratch.h"

using namespace calvora;

namespace {

// The rows of a summary grid as "label|shown|added".
std::vector<std::string> linhas(const core::Grid& g)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(0, r) + "|" + g.cell(1, r) + "|" + g.cell(2, r));
    return out;
}

// A row of a grid as "a|b|c".
std::string linha(const core::Grid& g, int r)
{
    std::string s;
    for (int c = 0; c < g.colCount(); ++c) s += (c ? "|" : "") + g.cell(c, r);
    return s;
}

}  // namespace

class CorrecaoJudicial : public Contrato {
protected:
    TFFim& fim() { return FFim(*app); }
    // A contract whose salary history is the claim (nothing else ticked):
    // each month's salary owed, with its FGTS of 8 % and the fine of 40 %.
    void caso(const std::string& admissao, const std::string& demissao, const std::string& distribuicao,
              const std::string& atual, const std::function<std::string(int)>& salario)
    {
        caso::Contrato c{admissao, demissao};
        c.prescricao = "01/01/2000";
        c.atual = atual;
        c.distribuicao = distribuicao;
        c.judicial = true;
        novo(c);
        salarios(salario);
        termina({});
        ASSERT_TRUE(fim().visible());
        finalizar();
    }
    const core::Grid& evolucao() { return Ftemp(*app).ST1print; }
};

// The worked case: 10.000,00 owed for 01/2022 (due 01/02/2022), filed
// 15/03/2022, updated to 31/03/2026. Phase 1 (01/02 to 14/03/2022): IPCA-E
// 1,0099 x 1,0095^(14/31) = 1,014221566, TR 1,000971^(14/31) - 1 =
// 0,0438399 %; phase 2 (15/03/2022 to 29/08/2024): SELIC 0,93 x 17/31 +
// 27,64 + 0,87 x 29/31 = 28,963871 %; phase 3 (30/08/2024 to 31/03/2026):
// IPCA 1,083105199, legal rate 0,608175 x 2/31 + 13,007771 = 13,047008 %.
// Correction 1,014221566 x 1,28963871 x 1,083105199 = 1,416679278: the
// salary 14.166,79, its FGTS 8 % 1.133,34, the fine 40 % 453,34. Interest
// 1,000438399 x 1,13047008 - 1 = 13,096568 %: 1.855,36 on the salary,
// 148,43 on the FGTS and 40 % of that, 59,37, on the fine. Total 17.816,63
// (11.120,00 x 1,416679278 x 1,13096568 = 17.816,64 before the cents of each
// row). The income of 2022, paid in 2026, is taxed as accumulated income on
// its corrected value; the interest stays out of it (OJ 400 SDI-1).
TEST_F(CorrecaoJudicial, TheWorkedCaseAndItsFgtsFollowTheThreePhases)
{
    caso("01/01/2022", "31/01/2022", "15/03/2022", "31/03/2026", [](int) { return "10.000,00"; });
    EXPECT_EQ(linha(evolucao(), 0), "Data|Salário|Índice de correção|Salário corrigido|FGTS|Valor tributável ao INSS|"
                                    "Valor tributável ao IRRF|Juros %|Juros Salário corrigido|Juros FGTS");
    EXPECT_EQ(linha(evolucao(), 1),
              "01/2022|10.000,00|1,416679278|14.166,79|1.133,34|10.000,00|14.166,79|13,096568%|1.855,36|148,43");
    EXPECT_EQ(linhas(fim().STresumo),
              (std::vector<std::string>{"Evolução Salarial||14.166,79", "<b>Subtotal</b>||<b>14.166,79</b>",
                                        "FGTS||1.133,34", "Multa do FGTS (40,00%)||453,34",
                                        "<b>Subtotal</b>||<b>15.753,47</b>", "Juros||1.855,36", "Juros do FGTS||148,43",
                                        "Juros da multa do FGTS (40,00%)||59,37", "<b>Subtotal</b>||<b>17.816,63</b>",
                                        "Honorários de 0,00% sobre 17.816,63||0,00",
                                        "Honorários do Perito de 0,00% sobre 17.816,63||0,00",
                                        "Custas||0,00", "<b>Total</b>||<b>17.816,63</b>"}));
    // The report says what was applied: under the summary, the decisions and
    // the dates of the phases.
    const std::string relatorio = testutil::readBytes(program + "calpelk.html");
    EXPECT_NE(relatorio.find("de 15/03/2022 a 29/08/2024, taxa SELIC"), std::string::npos);
    EXPECT_NE(relatorio.find("a partir de 30/08/2024, IPCA"), std::string::npos);
}

// An amount falling due after the filing has no pre-judicial phase: 1.000,00
// for 03/2022, due 01/04/2022, filed 15/03/2022, updated to 31/03/2026:
// SELIC 27,64 (04/2022 to 07/2024) + 0,87 x 29/31 = 28,453871 %, then the
// IPCA and the legal rate of the worked case. Correction 1,28453871 x
// 1,083105199 = 1,391290554: 1.391,29, FGTS 111,30; interest 13,047008 %:
// 181,52 and 14,52.
TEST_F(CorrecaoJudicial, AnAmountDueAfterTheFilingRunsFromItsDueDate)
{
    caso("01/01/2022", "30/04/2022", "15/03/2022", "31/03/2026",
         [](int k) { return k == 2 ? "1.000,00" : "0,00"; });
    EXPECT_EQ(linha(evolucao(), 3),
              "03/2022|1.000,00|1,391290554|1.391,29|111,30|1.000,00|1.391,29|13,047008%|181,52|14,52");
}

// The damages and the unemployment insurance follow the method too. Moral
// damages of 1.000,00 corrected and bearing interest from 01/02/2022: the
// worked case's factors, 1.000,00 x 1,416679278 x 1,13096568 = 1.602,22.
// The insurance, corrected by the method from the month after the dismissal
// (04/2022, due 01/05/2022), bears that date's interest apart: no
// pre-judicial phase, the legal rate alone, 13,047008 %.
TEST_F(CorrecaoJudicial, TheDamagesAndTheInsuranceBearTheMethodsInterest)
{
    caso::Contrato c{"01/01/2022", "30/04/2022"};
    c.prescricao = "01/01/2000";
    c.atual = "31/03/2026";
    c.distribuicao = "15/03/2022";
    c.judicial = true;
    novo(c);
    salarios([](int) { return "1.000,00"; });
    termina({});
    TDanos& d = fim().morais;
    d.Edanos.setText("1.000,00");
    d.Cdanoscorrecao.setChecked(true);
    d.dtadanoscorr.setText("01/02/2022");
    d.Edanosjuros.setText("01/02/2022");
    fim().Ccalsegdes.setChecked(true);
    finalizar();
    const std::vector<std::string> resumo = linhas(fim().STresumo);
    auto tem = [&](const std::string& l) { return std::find(resumo.begin(), resumo.end(), l) != resumo.end(); };
    EXPECT_TRUE(tem("<b>Indenização por Danos Morais: </b>(1.000,00 x 1,416679278 x 13,096568%)||<b>1.602,22</b>"))
        << testing::PrintToString(resumo);
    const std::string juros =
        "Juros do Seguro Desemprego (13,047008%)||" + core::ft("r", fim().valorSegdes * 13.047008L / 100);
    EXPECT_TRUE(tem(juros)) << juros << "\n" << testing::PrintToString(resumo);
}

// Filed after Lei 14.905/2024: no SELIC. 5.000,00 for 08/2025, due
// 01/09/2025, filed 10/10/2025, updated to 31/12/2025: IPCA-E 1,0048 x
// 1,0018^(9/31) = 1,005324754, then IPCA 1,0009^(22/31) x 1,0018 x 1,0033 =
// 1,005747827: correction 1,011103187, 5.055,52, FGTS 404,44 and the fine
// 161,78. TR 1,001742 x 1,001758^(9/31) - 1 = 0,2252958 %, legal rate
// 0,736465 x 22/31 + 1,098024 + 0,848303 = 2,468980 %: interest 2,699838 %,
// 136,49 on the salary, 10,92 on the FGTS, 4,37 on the fine.
TEST_F(CorrecaoJudicial, AClaimFiledAfterTheLawTakesTheIpcaAndTheLegalRateFromTheFiling)
{
    caso("01/08/2025", "31/08/2025", "10/10/2025", "31/12/2025", [](int) { return "5.000,00"; });
    EXPECT_EQ(linha(evolucao(), 1),
              "08/2025|5.000,00|1,011103187|5.055,52|404,44|5.000,00|5.000,00|2,699838%|136,49|10,92");
    const std::vector<std::string> resumo = linhas(fim().STresumo);
    EXPECT_EQ(resumo[3], "Multa do FGTS (40,00%)||161,78");
    EXPECT_EQ(resumo[7], "Juros da multa do FGTS (40,00%)||4,37");
    const std::string relatorio = testutil::readBytes(program + "calpelk.html");
    EXPECT_NE(relatorio.find("a partir de 10/10/2025, data da distribui"), std::string::npos);
}

// A month the tables do not hold yet stops the case window's press on its
// "Tabelas" page, before the salary history is built, naming the series that
// ends (the legal rate of 04/2026 reads the IPCA-15 of 03/2026, which the
// IPCA-E table holds) and how far the tables installed go, as the tables
// say: one month less of the IPCA-15, one month less of update date. The
// keys go back to "Atualizar até" on its page.
TEST_F(CorrecaoJudicial, AnUpdateDatePastTheTablesIsRefusedNamingTheSeriesAndTheLastDate)
{
    start();
    caso::Contrato c{"01/01/2022", "31/01/2022"};
    c.atual = "31/05/2026";
    c.distribuicao = "15/03/2022";
    c.judicial = true;
    const auto recusa = [](const char* termina, const char* ultimo) {
        return std::string("A correção e os juros (IPCA-E + TR / SELIC / IPCA + taxa legal) não podem ser calculados "
                           "até 31/05/2026: A tabela do IPCA-15 (instalada como tabela do IPCA-E) termina em ") +
               termina + ": use \"Atualizar Tabelas\" para obter os meses seguintes. Com as tabelas instaladas, "
                         "\"Atualizar até\" pode ir até " + ultimo + ".";
    };
    dialogs.shown.clear();
    caso::abre(*app, c);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.texts().back(), recusa("02/2026", "31/03/2026"));
    EXPECT_EQ(ev().PageControl1.activePageIndex(), 1);
    EXPECT_EQ(ev().PageControl2.activePageIndex(), 0);
    EXPECT_EQ(ev().activeControl(), &ev().dtaatual);

    core::Grid& ipca15 = Form12(*app).Sipcae;
    for (int r = ipca15.rowCount() - 1; r >= 1; --r)
        if (ipca15.cell(0, r) == "02/2026") ipca15.setCell(1, r, "");
    ev().PageControl2.setActivePageIndex(2);
    dialogs.shown.clear();
    app->run([&] { ev().BProximo.click(); });
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.texts().back(), recusa("01/2026", "28/02/2026"));
}

// The method is the default of a new calculation; a file keeps the choice it
// was saved with, and a file written before the method (no key for it)
// reads the choice it holds.
TEST_F(CorrecaoJudicial, TheMethodIsTheDefaultOfANewCalculation)
{
    start();
    app->run([&] { Form1(*app).SpeedButton1.click(); });
    EXPECT_TRUE(ev().Radc58.checked());
    EXPECT_FALSE(ev().Rsemcor.checked());
    EXPECT_FALSE(ev().Ctr.checked());
}

// A file keeps the method it was saved with.
TEST_F(CorrecaoJudicial, TheFileKeepsTheMethod)
{
    caso("01/01/2022", "31/01/2022", "15/03/2022", "31/03/2026", [](int) { return "10.000,00"; });
    EXPECT_NE(salvarCalculo().find("Radc58=true"), std::string::npos);
    reabrirCalculo();
    EXPECT_TRUE(ev().Radc58.checked());
    EXPECT_FALSE(ev().Ctr.checked());
    EXPECT_FALSE(ev().Rsemcor.checked());
}

// A file written before the method (no key for it) reads the choice it holds.
TEST_F(CorrecaoJudicial, AnOlderFileReadsTheChoiceItHolds)
{
    start();
    caso::Contrato c{"01/01/2022", "31/01/2022"};
    c.tr = true;
    c.atual = "31/03/2026";
    caso::abre(*app, c);
    salarios([](int) { return "10.000,00"; });
    termina({});
    finalizar();
    std::string texto = salvarCalculo();
    const std::size_t k = texto.find("Radc58=false\r\n");
    ASSERT_NE(k, std::string::npos);
    texto.erase(k, std::string("Radc58=false\r\n").size());
    testutil::writeBytes(Form1(*app).workingFile(), texto);
    reabrirCalculo();
    EXPECT_TRUE(ev().Ctr.checked());
    EXPECT_FALSE(ev().Radc58.checked());
}
