// The correction and interest of ADC 58 and Lei 14.905/2024 through the
// windows and "Finali&zar", on the shipped tables: each figure worked by
// hand in the comments (the phases as tests/core/atualizacao_test.cpp gives
// them), the FGTS and its fine with the same factors, and the choice kept by
// the calculation file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/date.h"
#include "core/numtext.h"
#include "core/text.h"
#include "premiums/contract_fixture.h"
#include "premiums/severance.h"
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
    // A new calculation corrected by the method, limitation from 2000.
    void novoJudicial(const std::string& admissao, const std::string& demissao, const std::string& distribuicao,
                      const std::string& atual = "31/03/2026")
    {
        caso::Contrato c;
        c.admissao = admissao;
        c.demissao = demissao;
        c.prescricao = "01/01/2000";
        c.atual = atual;
        c.distribuicao = distribuicao;
        c.judicial = true;
        novo(c);
    }
    // A contract whose salary history is the claim (nothing else ticked):
    // each month's salary owed, with its FGTS of 8 % and the fine of 40 %.
    void caso(const std::string& admissao, const std::string& demissao, const std::string& distribuicao,
              const std::string& atual, const std::function<std::string(int)>& salario)
    {
        novoJudicial(admissao, demissao, distribuicao, atual);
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
// worked case's factors, 1.000,00 x 1,416679278 x 1,13096568 = 1.602,22;
// with the damages' own "Devedor Fazenda Pública? Sim", the public debtor's
// rule: the SELIC alone from 01/02/2022, 1,505300000, no interest,
// 1.505,30, the claim's debtor staying private.
// The insurance, corrected by the method from the month after the dismissal
// (04/2022, due 01/05/2022), bears that date's interest apart: no
// pre-judicial phase, the legal rate alone, 13,047008 %.
TEST_F(CorrecaoJudicial, TheDamagesAndTheInsuranceBearTheMethodsInterest)
{
    novoJudicial("01/01/2022", "30/04/2022", "15/03/2022");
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

    fim().PageControl1.setActivePageIndex(0);
    app->run([&] { fim().show(); });
    d.Rpfd.setChecked(true);
    finalizar();
    const std::vector<std::string> publica = linhas(fim().STresumo);
    EXPECT_NE(std::find(publica.begin(), publica.end(),
                        "<b>Indenização por Danos Morais: </b>(1.000,00 x 1,505300000 x 0,00%)||<b>1.505,30</b>"),
              publica.end())
        << testing::PrintToString(publica);
    EXPECT_NE(std::find(publica.begin(), publica.end(), juros), publica.end());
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

// Vacation owed at the dismissal falls due with the termination items: its
// correction and its interest run from the month of dismissal, as the
// balance of salary's do, whatever month its period closed in; the 13th
// salary of 2023 keeps its own. 01/03/2021 to 31/07/2024, filed 15/10/2024,
// updated to 31/03/2026: the period of 03/2023 doubled, that of 03/2024 paid
// in money.
TEST_F(CorrecaoJudicial, VacationOwedAtTheDismissalRunsFromItsDueDate)
{
    novoJudicial("01/03/2021", "31/07/2024", "15/10/2024");
    salarios([](int) { return "3.000,00"; });
    termina({0, 1, 2});
    proximo(Form_DecTerc(*app));
    tiposDasFerias({{2, 3}, {3, 4}});  // doubled, paid in money
    TForm_VResc& v = Form_VResc(*app);
    for (int i = 0; i < 3; ++i) proximo(v);
    ASSERT_TRUE(fim().visible());
    finalizar();
    const core::Grid& g = v.ST1;
    int juros = -1;
    for (int k = 0; k < g.colCount(); ++k)
        if (g.cell(k, 0) == "Juros %") juros = k;
    ASSERT_GE(juros, 0);
    // The factor and the interest of the first row of description d.
    auto figuras = [&](const std::string& d) {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == d) return g.cell(0, r) + " " + g.cell(5, r) + " " + g.cell(juros, r);
        return std::string("(nenhuma)");
    };
    const std::string saldo = figuras("Saldo Salarial");
    EXPECT_EQ(figuras("Férias Dobradas (12/12)"), "03/2023" + saldo.substr(7));
    EXPECT_EQ(figuras("Férias Indenizadas (12/12)"), "03/2024" + saldo.substr(7));
    EXPECT_NE(figuras("13o. Salário (12/12)").substr(7), saldo.substr(7));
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

namespace {

// The public debtor's interest table as a table that ends after month fim
// ("mm/yyyy") would hold it.
std::string tabelaAte(const std::string& tabela, const std::string& fim)
{
    const std::size_t k = tabela.find("\r\n" + fim + "\t");
    return k == std::string::npos ? tabela : tabela.substr(0, tabela.find("\r\n", k + 2) + 2);
}

}  // namespace

class Fazenda : public CorrecaoJudicial {
protected:
    // salario owed for each month of the contract, the claim's filing date,
    // updated to 31/03/2026, "Devedor Fazenda Pública? Sim" chosen on the
    // finalisation window once the claims were computed, as a user does.
    void caso(const std::string& admissao, const std::string& demissao, const std::string& distribuicao,
              const std::string& salario = "10.000,00")
    {
        novoJudicial(admissao, demissao, distribuicao);
        salarios([&](int) { return salario; });
        termina({});
        ASSERT_TRUE(fim().visible());
        click(fim().Rfp);
        TFFim& f = fim();
        for (int i = 0; i < 6; ++i) proximo(f);
        dialogs.shown.clear();
        click(f.Bfinalizar);
    }
};

// Due 01/02/2022, filed 15/03/2022, updated to 31/03/2026: after EC
// 113/2021, the SELIC alone from the due date, the rates of 02/2022 to
// 03/2026 summed, 50,53 %: 15.053,00, its FGTS 8 % 1.204,24 and the fine
// 40 % 481,70, no interest apart (under ADC 58's phases a private debtor
// owes 14.166,79 and 13,096568 % of interest). The report names the rule.
TEST_F(Fazenda, AnAmountDueAfterEc113TakesTheSelicAlone)
{
    caso("01/01/2022", "31/01/2022", "15/03/2022");
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(linha(evolucao(), 1), "01/2022|10.000,00|1,505300000|15.053,00|1.204,24|10.000,00|15.053,00|0,00%|0,00|0,00");
    const std::vector<std::string> resumo = linhas(fim().STresumo);
    ASSERT_GE(resumo.size(), 9u);
    EXPECT_EQ((std::vector<std::string>(resumo.begin(), resumo.begin() + 9)),
              (std::vector<std::string>{"Evolução Salarial||15.053,00", "<b>Subtotal</b>||<b>15.053,00</b>",
                                        "FGTS||1.204,24", "Multa do FGTS (40,00%)||481,70",
                                        "<b>Subtotal</b>||<b>16.738,94</b>", "Juros||0,00", "Juros do FGTS||0,00",
                                        "Juros da multa do FGTS (40,00%)||0,00", "<b>Subtotal</b>||<b>16.738,94</b>"}));
    const std::string relatorio = testutil::readBytes(program + "calpelk.html");
    EXPECT_NE(relatorio.find("Devedor Fazenda P&uacute;blica"), std::string::npos);
    EXPECT_NE(relatorio.find("a partir de 09/12/2021, exclusivamente a taxa SELIC"), std::string::npos);
    // "Não" again: ADC 58's phases, as the case window computed them.
    fim().PageControl1.setActivePageIndex(0);
    app->run([&] { fim().show(); });
    click(fim().Remp);
    finalizar();
    EXPECT_EQ(linha(evolucao(), 1).substr(0, 40), "01/2022|10.000,00|1,416679278|14.166,79|");
}

// 8.000,00 for 06/2019, due 01/07/2019, filed 10/02/2020, updated to
// 31/03/2026, the shipped tables:
// - IPCA-E from 01/07/2019 to 08/12/2021: 07/2019 to 11/2021 whole (0,09
//   0,08 0,09 0,09 0,14 1,05 0,71 0,22 0,02 -0,01 -0,59 0,02 0,30 0,23 0,45
//   0,94 0,81 1,06 0,78 0,48 0,93 0,60 0,44 0,83 0,72 0,89 1,14 1,20 1,17:
//   1,159666673) and 12/2021 0,78 for 8/31: 1,161994246;
// - SELIC from 09/12/2021 to 31/03/2026: 0,77 x 23/31 + 51,26 (01/2022 to
//   03/2026) = 51,831290 %;
// - factor 1,161994246 x 1,51831290 = 1,764270857: 14.114,17;
// - the savings account's interest from 10/02/2020 to 08/12/2021: 02/2020
//   0,2588 for 20/29 (0,178483), 03/2020 to 11/2021 whole (0,2446 0,2162
//   0,2162 0,1733 0,1303 0,1303, 0,1159 seven times, 0,1590 0,1590 0,2019
//   0,2446 0,2446 0,3012 0,3575 0,4412: 4,0312) and 12/2021 0,4412 for 8/31
//   (0,113858): 4,323541 %, 610,23; the salary with its interest 14.724,40.
// The FGTS, 8 % of 14.114,17, is 1.129,13, the fine 40 % 451,65; their
// interest 48,82 and 40 % of that, 19,53: 16.373,53 in all.
TEST_F(Fazenda, FiledBeforeEc113TheSavingsAccountsInterestFromTheFiling)
{
    caso("01/06/2019", "30/06/2019", "10/02/2020", "8.000,00");
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(linha(evolucao(), 1),
              "06/2019|8.000,00|1,764270857|14.114,17|1.129,13|8.000,00|14.114,17|4,323541%|610,23|48,82");
    const std::vector<std::string> resumo = linhas(fim().STresumo);
    ASSERT_GE(resumo.size(), 9u);
    EXPECT_EQ((std::vector<std::string>(resumo.begin(), resumo.begin() + 9)),
              (std::vector<std::string>{"Evolução Salarial||14.114,17", "<b>Subtotal</b>||<b>14.114,17</b>",
                                        "FGTS||1.129,13", "Multa do FGTS (40,00%)||451,65",
                                        "<b>Subtotal</b>||<b>15.694,95</b>", "Juros||610,23", "Juros do FGTS||48,82",
                                        "Juros da multa do FGTS (40,00%)||19,53",
                                        "<b>Subtotal</b>||<b>16.373,53</b>"}));
    const std::string relatorio = testutil::readBytes(program + "calpelk.html");
    EXPECT_NE(relatorio.find("de 10/02/2020, data da distribui"), std::string::npos);
}

// Due 01/02/2021, filed 15/03/2021: the IPCA-E to 08/12/2021, 1,089392055,
// the SELIC from 09/12/2021, 51,831290 %: 1,654038014, 16.540,38, its FGTS
// 1.323,23; the savings account's interest from the filing, 2,286416 %
// (core/atualizacao_test.cpp): 378,18 and 30,25. A table that ends before
// 12/2021 (here after 11/2021, as an older installation could hold it)
// lacks the 8 days of December: refused naming it.
TEST_F(Fazenda, AMonthPastTheInterestTablesEndIsRefusedNamingIt)
{
    caso("01/01/2021", "31/01/2021", "15/03/2021");
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(linha(evolucao(), 1),
              "01/2021|10.000,00|1,654038014|16.540,38|1.323,23|10.000,00|16.540,38|2,286416%|378,18|30,25");

    const std::string tabela = testutil::readBytes(program + "JFpelkfp.tab");
    ASSERT_NE(tabela.find("\r\n11/2021\t"), std::string::npos);
    dataFile("JFpelkfp.tab", core::cp1252ToUtf8(tabelaAte(tabela, "11/2021")));
    caso("01/01/2021", "31/01/2021", "15/03/2021");
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0],
              "A tabela de juros da Fazenda Pública termina em 11/2021: use \"Atualizar Tabelas\" para obter os meses "
              "seguintes.");
}

// The "?" beside the interest choices says the rules the program applies:
// the method of today first, the public debtor's, then the older tables
// kept for judgments that fixed them.
TEST_F(CorrecaoJudicial, TheInterestNoteDescribesTodaysRules)
{
    start();
    click(fim().Button2);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    const std::string nota = dialogs.texts()[0];
    for (const char* trecho : {"ADC 58 e 59", "Lei 14.905/2024", "30/08/2024", "taxa legal", "Devedor Fazenda Pública",
                               "08/12/2021", "Tema 810", "caderneta de poupança", "09/12/2021", "EC 113/2021",
                               "sentenças que as fixaram", "OJ n. 07 do Tribunal Pleno"})
        EXPECT_NE(nota.find(trecho), std::string::npos) << trecho;
    EXPECT_LT(nota.find("ADC 58"), nota.find("Tribunal Pleno"));
    // The table rules' lines as the user reads them, each whole.
    std::vector<std::string> linhas;
    core::sBreakApart(nota, "\r", linhas);
    for (const char* linha : {"Devedor Fazenda Pública (ver: OJ n. 07 do Tribunal Pleno do TST.):",
                              "- A partir de jun/2009 o mesmo percentual de juros incidentes sobre a caderneta de "
                              "poupança."})
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), linha), linhas.end())
            << linha << " in " << ::testing::PrintToString(linhas);
}
