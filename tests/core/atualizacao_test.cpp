// The correction and interest of ADC 58 and Lei 14.905/2024 on the shipped
// tables, phase by phase, each figure worked by hand in its comment.
#include "core/atualizacao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/grid.h"
#include "core/numtext.h"

namespace {

using core::Date;

struct Tabelas {
    core::Grid tr, ipcae, selic, ipca, jurosfp;
    core::LegalTable ttr, tipcae, tselic, tipca, tjurosfp;

    Tabelas()
    {
        carregar(ttr, tr, core::LegalKind::Correcao, "de correção monetária", "jt.tab");
        carregar(tipcae, ipcae, core::LegalKind::Indice, "do IPCA-E", "Sipcae.tab");
        carregar(tselic, selic, core::LegalKind::Selic, "da Selic", "selic.tab");
        carregar(tipca, ipca, core::LegalKind::Indice, "do IPCA", "Sipca.tab");
        tjurosfp.primeira = 2;
        carregar(tjurosfp, jurosfp, core::LegalKind::Selic, "de juros da Fazenda Pública", "JFpelkfp.tab");
    }
    static void carregar(core::LegalTable& t, core::Grid& g, core::LegalKind k, const char* d, const char* a)
    {
        t.kind = k;
        t.grid = &g;
        t.descricao = d;
        t.arquivo = a;
        core::carregarTabela(t, g, std::string(CALVORA_DATA) + "/" + a);
    }
    core::TabelasJudiciais judiciais() const { return {&ttr, &tipcae, &tselic, &tipca, &tjurosfp}; }
};

Date dia(int d, int m, int a) { return Date::fromYMD(a, m, d); }

constexpr long double kTol = 1e-12L;

}  // namespace

// 10.000,00 owed for 01/2022, due 01/02/2022, filed 15/03/2022, updated to
// 31/03/2026:
// - phase 1, 01/02/2022 to 14/03/2022: IPCA-E 02/2022 0,99 % whole and
//   03/2022 0,95 % for 14 of 31 days: 1,0099 x 1,0095^(14/31) = 1,014221566;
//   TR 02/2022 0,0000 and 03/2022 0,0971 % for 14/31: 1,000971^(14/31) - 1
//   = 0,0438399 %;
// - phase 2, 15/03/2022 to 29/08/2024: SELIC 03/2022 0,93 x 17/31 = 0,51,
//   04/2022 to 07/2024 summed 27,64, 08/2024 0,87 x 29/31 = 0,813871:
//   28,963871 %;
// - phase 3, 30/08/2024 to 31/03/2026: IPCA 08/2024 -0,02 % for 2/31 days,
//   then 09/2024 0,44 ... 03/2026 0,88: 1,083105199; the legal rate of
//   08/2024 (SELIC 07/2024 0,91 over IPCA-15 07/2024 0,30: 1,0091 / 1,0030
//   - 1 = 0,608175 %) x 2/31 = 0,039237, and the rates of 09/2024 to
//   03/2026 summed 13,007771 (03/2025 is 0: IPCA-15 02/2025 1,23 above the
//   SELIC 0,99): 13,047008 %.
// Correction 1,014221566 x 1,28963871 x 1,083105199 = 1,416679278;
// interest 1,000438399 x 1,13047008 - 1 = 13,096568 %.
TEST(AtualizacaoJudicial, TheThreePhasesOfAClaimFiledBeforeTheLaw)
{
    const Tabelas t;
    const core::AtualizacaoJudicial a =
        core::atualizacaoJudicial(t.judiciais(), dia(1, 2, 2022), dia(31, 3, 2026), dia(15, 3, 2022));
    EXPECT_NEAR(a.ipcae, 1.0099L * std::pow(1.0095L, 14.0L / 31), kTol);
    EXPECT_NEAR(a.tr, std::pow(1.000971L, 14.0L / 31) - 1, kTol);
    EXPECT_NEAR(a.selic, (0.93L * 17 / 31 + 27.64L + 0.87L * 29 / 31) / 100, kTol);
    EXPECT_NEAR(a.taxaLegal, (0.608175L * 2 / 31 + 13.007771L) / 100, kTol);
    EXPECT_EQ(core::ft("i", a.ipca), "1,083105199");
    EXPECT_EQ(core::ft("i", a.correcao()), "1,416679278");
    EXPECT_EQ(core::formatFloat("0.000000", a.juros() * 100), "13,096568");
    // 11.120,00 (the amount, its FGTS and the fine) x correction x (1 + interest).
    EXPECT_EQ(core::ft("r", 11120 * a.correcao() * (1 + a.juros())), "17.816,64");
}

// The legal rate: six decimals, zero when the IPCA-15 passes the SELIC.
TEST(AtualizacaoJudicial, TheLegalRate)
{
    const Tabelas t;
    auto mes = [](int m, int a) { return a * 12 + m - 1; };
    EXPECT_EQ(core::ft("i", core::taxaLegal(t.judiciais(), mes(8, 2024))), "0,608175000");
    EXPECT_EQ(core::taxaLegal(t.judiciais(), mes(3, 2025)), 0);
}

// Filed after the law: the IPCA-E and the TR up to the day before the filing,
// the IPCA and the legal rate from it; no SELIC. Filed 10/10/2025, due
// 01/09/2025, updated to 31/12/2025:
// - IPCA-E 09/2025 0,48 whole, 10/2025 0,18 for 9/31 (IPCA-15);
// - TR 09/2025 0,1742 whole, 10/2025 0,1758 for 9/31;
// - IPCA 10/2025 0,09 for 22/31, 11/2025 0,18, 12/2025 0,33;
// - legal rate 10/2025 0,736465 x 22/31, 11/2025 1,098024, 12/2025 0,848303.
TEST(AtualizacaoJudicial, AClaimFiledAfterTheLawHasNoSelic)
{
    const Tabelas t;
    const core::AtualizacaoJudicial a =
        core::atualizacaoJudicial(t.judiciais(), dia(1, 9, 2025), dia(31, 12, 2025), dia(10, 10, 2025));
    EXPECT_EQ(a.selic, 0);
    EXPECT_NEAR(a.ipcae, 1.0048L * std::pow(1.0018L, 9.0L / 31), kTol);
    EXPECT_NEAR(a.tr, 1.001742L * std::pow(1.001758L, 9.0L / 31) - 1, kTol);
    EXPECT_NEAR(a.ipca, std::pow(1.0009L, 22.0L / 31) * 1.0018L * 1.0033L, kTol);
    EXPECT_NEAR(a.taxaLegal, (0.736465L * 22 / 31 + 1.098024L + 0.848303L) / 100, kTol);
}

// An amount falling due after the filing: no pre-judicial phase; its SELIC
// runs from its due date. Due 01/06/2024, filed 15/03/2022, updated to
// 30/09/2024: SELIC 06/2024 0,79 + 07/2024 0,91 + 08/2024 0,87 x 29/31;
// IPCA 08/2024 -0,02 for 2/31 and 09/2024 0,44; legal rate 0,608175 x 2/31 +
// 0,678710 (09/2024: SELIC 08/2024 0,87 over IPCA-15 08/2024 0,19).
TEST(AtualizacaoJudicial, AnAmountDueAfterTheFiling)
{
    const Tabelas t;
    const core::AtualizacaoJudicial a =
        core::atualizacaoJudicial(t.judiciais(), dia(1, 6, 2024), dia(30, 9, 2024), dia(15, 3, 2022));
    EXPECT_EQ(a.ipcae, 1);
    EXPECT_EQ(a.tr, 0);
    EXPECT_NEAR(a.selic, (0.79L + 0.91L + 0.87L * 29 / 31) / 100, kTol);
    EXPECT_NEAR(a.ipca, std::pow(0.9998L, 2.0L / 31) * 1.0044L, kTol);
    EXPECT_NEAR(a.taxaLegal, (0.608175L * 2 / 31 + 0.67871L) / 100, kTol);
    // Not yet due at the update date: nothing.
    const core::AtualizacaoJudicial b =
        core::atualizacaoJudicial(t.judiciais(), dia(1, 10, 2024), dia(30, 9, 2024), dia(15, 3, 2022));
    EXPECT_EQ(b.correcao(), 1);
    EXPECT_EQ(b.juros(), 0);
}

// The factor an item carries, as dvein gives it: from the month after the
// month worked ("época própria") or from the month itself; a month key as
// the end stops the day before it; "Férias" is 0.
TEST(AtualizacaoJudicial, TheCorrectionFactorOfAMonthWorked)
{
    const Tabelas t;
    const Date filed = dia(15, 3, 2022);
    const long double propria = core::correcaoJudicial(t.judiciais(), filed, "01/2022", "31/03/2026", true);
    EXPECT_EQ(core::ft("i", propria), "1,416679278");
    const long double competencia = core::correcaoJudicial(t.judiciais(), filed, "02/2022", "31/03/2026", false);
    EXPECT_EQ(core::ft("i", competencia), "1,416679278");
    // Up to "04/2026": the day before 01/04/2026, the same days.
    EXPECT_EQ(core::ft("i", core::correcaoJudicial(t.judiciais(), filed, "01/2022", "04/2026", true)), "1,416679278");
    EXPECT_EQ(core::correcaoJudicial(t.judiciais(), filed, "Férias", "31/03/2026", true), 0);
    EXPECT_EQ(core::correcaoJudicial(t.judiciais(), filed, "03/2026", "31/03/2026", true), 1);
}

// A month a table does not hold yet stops the computation naming the table
// and its last month, never as no correction.
TEST(AtualizacaoJudicial, AMonthPastATableIsRefusedNamingIt)
{
    const Tabelas t;
    try {
        core::atualizacaoJudicial(t.judiciais(), dia(1, 2, 2022), dia(31, 5, 2026), dia(15, 3, 2022));
        FAIL() << "no refusal";
    } catch (const core::ComputeError& e) {
        // The legal rate of 04/2026 needs the IPCA-15 of 03/2026, which the
        // IPCA-E table holds.
        EXPECT_EQ(std::string(e.what()), "A tabela do IPCA-15 (instalada como tabela do IPCA-E) termina em 02/2026: "
                                         "use \"Atualizar Tabelas\" para obter os meses seguintes.");
    }
}

// A public debtor's debt follows its own rule, not ADC 58's phases.
// 10.000,00 for 01/2022, due 01/02/2022, filed 15/03/2022, updated to
// 31/03/2026: due after 08/12/2021, so the SELIC alone (EC 113/2021 art.
// 3) from 01/02/2022 to 31/03/2026, the rates of 02/2022 to 03/2026 summed:
// 50,53 %; no interest apart, and the interest table is not read.
// 10.000,00 for 01/2021, due 01/02/2021, filed 15/03/2021: the IPCA-E from
// 01/02/2021 to 08/12/2021, 02/2021 to 11/2021 whole (0,48 0,93 0,60 0,44
// 0,83 0,72 0,89 1,14 1,20 1,17) and 12/2021 0,78 for 8/31:
// 1,089392055; the interest of the savings account from the filing to
// 08/12/2021, from the public debtor's table: 03/2021 0,1159 for 17/31
// (0,063558), 04 to 11/2021 whole (0,1590 0,1590 0,2019 0,2446 0,2446
// 0,3012 0,3575 0,4412: 2,1090) and 12/2021 0,4412 for 8/31 (0,113858):
// 2,286416 %; then the SELIC from 09/12/2021, 0,77 x 23/31 + 51,26 (01/2022
// to 03/2026) = 51,831290 %. A table that ends before 12/2021 (cut after
// 11/2021) lacks the 8 days of December: refused naming it, never counted
// as no interest; it still serves a case updated before its end.
TEST(AtualizacaoJudicial, APublicDebtorFollowsItsOwnRule)
{
    Tabelas t;
    const core::TabelasJudiciais j = t.judiciais();
    const core::AtualizacaoJudicial a = core::atualizacaoDaFazenda(j, dia(1, 2, 2022), dia(31, 3, 2026), dia(15, 3, 2022));
    EXPECT_NEAR(static_cast<double>(a.ipcae), 1, kTol);
    EXPECT_NEAR(static_cast<double>(a.selic * 100), 50.53, 1e-9);
    EXPECT_EQ(core::ft("i", a.correcao()), "1,505300000");
    EXPECT_EQ(a.juros(), 0);
    EXPECT_EQ(core::ft("i", core::correcaoJudicial(j, dia(15, 3, 2022), "01/2022", "31/03/2026", true, true)),
              "1,505300000");

    const core::AtualizacaoJudicial b = core::atualizacaoDaFazenda(j, dia(1, 2, 2021), dia(31, 3, 2026), dia(15, 3, 2021));
    EXPECT_EQ(core::ft("i", b.ipcae), "1,089392055");
    EXPECT_EQ(core::formatFloat("0.000000", b.selic * 100), "51,831290");
    EXPECT_EQ(core::formatFloat("0.000000", b.juros() * 100), "2,286416");
    EXPECT_EQ(core::ft("i", b.correcao()), "1,654038014");

    // The table cut after 11/2021.
    int r = t.jurosfp.rowCount();
    while (r > 2 && t.jurosfp.cell(0, r - 1) != "11/2021") --r;
    ASSERT_GT(r, 2);
    t.jurosfp.setRowCount(r);
    try {
        core::atualizacaoDaFazenda(j, dia(1, 2, 2021), dia(31, 3, 2026), dia(15, 3, 2021));
        ADD_FAILURE() << "the months after the table's end were counted";
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "A tabela de juros da Fazenda Pública termina em 11/2021: use \"Atualizar Tabelas\" "
                               "para obter os meses seguintes.");
    }
    // Updated to 30/06/2021, before 09/12/2021: no SELIC at all; the
    // interest 0,063558 + 0,1590 + 0,1590 + 0,2019 = 0,583458 %.
    const core::AtualizacaoJudicial c = core::atualizacaoDaFazenda(j, dia(1, 2, 2021), dia(30, 6, 2021), dia(15, 3, 2021));
    EXPECT_EQ(c.selic, 0);
    EXPECT_EQ(core::formatFloat("0.000000", c.juros() * 100), "0,583458");
}

// How far the tables reach, from the tables: the IPCA-15 of 02/2026 gives
// the legal rate of 03/2026, so an amount updates to 31/03/2026; one month
// less of it, to 28/02/2026; a claim filed before the law and updated before
// it needs no IPCA-15 at all, and one whose due month the tables lack
// reaches no day.
TEST(AtualizacaoJudicial, TheLastDayTheTablesReachIsWorkedOutFromThem)
{
    Tabelas t;
    const Date filed = dia(15, 3, 2022);
    struct Caso {
        Date vencimento, ate;
        std::optional<Date> ultimo;
    };
    const Caso casos[] = {
        {dia(1, 2, 2022), dia(31, 5, 2026), dia(31, 3, 2026)},
        {dia(1, 2, 2022), dia(15, 3, 2026), dia(15, 3, 2026)},
        {dia(1, 2, 2022), dia(31, 7, 2024), dia(31, 7, 2024)},
        {dia(1, 6, 2026), dia(30, 6, 2026), std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(core::ultimoDiaAtualizavel(t.judiciais(), c.vencimento, filed, c.ate), c.ultimo)
            << core::DateToStr(c.vencimento) << " " << core::DateToStr(c.ate);
    // The IPCA-15 of 02/2026 taken out.
    for (int r = t.ipcae.rowCount() - 1; r >= 1; --r)
        if (t.ipcae.cell(0, r) == "02/2026") t.ipcae.setCell(1, r, "");
    EXPECT_EQ(core::ultimoDiaAtualizavel(t.judiciais(), dia(1, 2, 2022), filed, dia(31, 5, 2026)), dia(28, 2, 2026));
}
