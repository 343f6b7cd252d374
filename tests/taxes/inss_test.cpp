// The employee's INSS month by month on the shipped tables: the flat rate up
// to 02/2020 and the progressive contribution from 03/2020, the retained
// INSS, the correction by the correction table or by the Selic with the
// fine; the fine of each period of competence; the employer's grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "shipped_tables.h"
#include "taxes/inss_calc.h"

using namespace tributos;

namespace {

const testes::TabelasEnviadas& tabelas()
{
    static const testes::TabelasEnviadas t;
    return t;
}

core::Grid grade(int colunas, const std::vector<std::pair<std::string, std::string>>& linhas)
{
    core::Grid g(colunas, static_cast<int>(linhas.size()) + 1);
    for (std::size_t r = 0; r < linhas.size(); ++r) {
        g.setCell(0, static_cast<int>(r) + 1, linhas[r].first);
        g.setCell(1, static_cast<int>(r) + 1, linhas[r].second);
    }
    return g;
}

OpcoesMulta multaAte(const char* atual)
{
    OpcoesMulta m;
    m.diaDoRecolhimento = "20";
    m.de1991a1997 = "10%";
    m.de1997a1999 = kPagamentoAposVencimento;
    m.desde1999 = kDeclaradaEmGfip;
    m.atualizacao = core::StrToDate(atual);
    return m;
}

}  // namespace

TEST(InssEmpregado, FlatRateUntil022020ProgressiveFrom032020)
{
    struct Caso {
        const char* mes;
        const char* base;
        const char* aliquota;
        const char* contribuicao;
    };
    const Caso casos[] = {
        {"05/2019", "3.000,00", "11,00", "330,00"},
        {"02/2020", "3.000,00", "9,00", "270,00"},   // the last flat month
        {"06/2024", "3.000,00", "8,63", "258,82"},   // flat would be 360,00
        {"03/2026", "4.000,00", "9,22", "368,60"},
        {"03/2026", "6.000,00", "10,69", "641,51"},
        {"03/2026", "10.000,00", "11,66", "988,09"},  // limited to the ceiling 8.475,55
    };
    OpcoesInss o;
    o.multa = multaAte("15/04/2026");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.base);
        core::Grid sprin = grade(9, {{c.mes, c.base}});
        aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/04/2026"));
        EXPECT_EQ(sprin.cell(2, 1), c.aliquota);
        EXPECT_EQ(sprin.cell(3, 1), c.contribuicao);
        EXPECT_EQ(sprin.cell(4, 1), "0,00");
        EXPECT_EQ(sprin.cell(5, 1), c.contribuicao);
        EXPECT_EQ(sprin.cell(7, 1), "0,00%");
    }
}

// One contribution base a month (Lei 8.212/91 art. 28): taken vacation and
// its third join the month's pay under the month's one ceiling. The
// vacation grid shows what the month owes on both bases less what the
// monthly grid owes on its own; each vacation was computed from the first
// bracket with a ceiling of its own (the old figure in the comment).
TEST(InssEmpregado, VacationJoinsTheMonthsBaseUnderOneCeiling)
{
    struct Caso {
        const char* mes;
        const char* mensal;
        const char* ferias;
        const char* contribuicaoMensal;
        const char* aliquota;
        const char* parte;
    };
    const Caso casos[] = {
        // 2024 table, ceiling 7.786,02: 105,90 + 112,92 + 160,00 + 530,04
        // = 908,86 is the month's maximum, reached by 12.100,00 alone; the
        // vacation adds nothing (was 1.000,00 x 7,5 % = 75,00: 983,86).
        {"03/2024", "12.100,00", "1.000,00", "908,86", "0,00", "0,00"},
        // 4.333,33 together: 105,90 + 112,9212 + 160,002 + (4.333,33 -
        // 4.000,03) x 14 % = 46,662 -> 425,49; 3.000,00 alone 258,82; the
        // vacation and its third add 166,67 = 12,50 % of 1.333,33 (was
        // 1.333,33 x 7,5 % = 100,00: 358,82).
        {"06/2024", "3.000,00", "1.333,33", "258,82", "12,50", "166,67"},
        // Flat rate up to 02/2020, the 2019 brackets: 2.500,00 together
        // pays 9 % on the whole, 225,00; 1.500,00 alone 8 %, 120,00; the
        // vacation adds 105,00 = 10,50 % of 1.000,00 (was 8 %, 80,00).
        {"05/2019", "1.500,00", "1.000,00", "120,00", "10,50", "105,00"},
        // A month without monthly items: the vacation's own contribution.
        {"06/2024", "0,00", "1.333,33", "0,00", "7,50", "100,00"},
    };
    OpcoesInss o;
    o.multa = multaAte("15/06/2024");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.mensal + " + " + c.ferias);
        // The monthly grid starts a month earlier: the month is found by key.
        core::Grid sprin = grade(9, {{core::fdtm(c.mes, -1), "9.999,00"}, {c.mes, c.mensal}});
        core::Grid ferias = grade(9, {{c.mes, c.ferias}});
        aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2024"));
        aliquotax(ferias, core::Grid(4, 1), 3, o, tabelas().inssAte("15/06/2024"), &sprin);
        EXPECT_EQ(sprin.cell(3, 2), c.contribuicaoMensal);
        EXPECT_EQ(ferias.cell(2, 1), c.aliquota);
        EXPECT_EQ(ferias.cell(3, 1), c.parte);
        EXPECT_EQ(ferias.cell(5, 1), c.parte);
    }
    // One typed rate for every month: the vacation's part of the base under
    // the ceiling, 10 % of 7.786,02 - 7.000,00 = 78,60 (was 100,00).
    o.aliquotaUnica = true;
    o.aliquota = "10,00";
    core::Grid sprin = grade(9, {{"06/2024", "7.000,00"}});
    core::Grid ferias = grade(9, {{"06/2024", "1.000,00"}});
    aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2024"));
    aliquotax(ferias, core::Grid(4, 1), 3, o, tabelas().inssAte("15/06/2024"), &sprin);
    EXPECT_EQ(sprin.cell(3, 1), "700,00");
    EXPECT_EQ(ferias.cell(2, 1), "10,00");
    EXPECT_EQ(ferias.cell(3, 1), "78,60");
}

TEST(InssEmpregado, RetainedInssOfTheSameMonthAndTheCorrection)
{
    // The retained grid starts two months earlier than the month grid.
    core::Grid retido = grade(4, {{"03/2024", "9,99"}, {"04/2024", "9,99"}, {"05/2024", "100,00"}, {"06/2024", ""}});
    retido.setCell(2, 3, "500,00");
    core::Grid sprin = grade(9, {{"05/2024", "3.000,00"}, {"06/2024", ""}});
    OpcoesInss o;
    o.multa = multaAte("15/06/2024");
    aliquotax(sprin, retido, 1, o, tabelas().inssAte("15/06/2024"));
    EXPECT_EQ(sprin.cell(4, 1), "100,00");
    EXPECT_EQ(sprin.cell(5, 1), "158,82");
    // The correction table's factor, nine decimals, times the amount.
    const std::string fator = sprin.cell(6, 1);
    EXPECT_EQ(fator.size(), 11u);
    EXPECT_EQ(sprin.cell(8, 1), core::ft("r", core::RP("158,82") * core::RP(fator)));
    // A month without a base: amounts "0,00", never a "%".
    EXPECT_EQ(sprin.cell(2, 2), "0,00");
    EXPECT_EQ(sprin.cell(3, 2), "0,00");
    EXPECT_EQ(sprin.cell(8, 2), "");
    // More retained than due: nothing to collect.
    core::Grid decimo = grade(9, {{"05/2024", "3.000,00"}});
    aliquotax(decimo, retido, 2, o, tabelas().inssAte("15/06/2024"));
    EXPECT_EQ(decimo.cell(5, 1), "0,00");
    EXPECT_EQ(decimo.cell(8, 1), "0,00");
}

TEST(InssEmpregado, SelicSumAndTheEmployeesFine)
{
    OpcoesInss o;
    o.selic = true;
    o.multa = multaAte("15/06/2024");
    core::Grid sprin = grade(9, {{"01/2024", "3.000,00"}});
    aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2024"));
    EXPECT_EQ(sprin.cell(3, 1), "258,82");
    EXPECT_EQ(sprin.cell(6, 1), "4,35%");
    EXPECT_EQ(sprin.cell(7, 1), "0,00%");
    EXPECT_EQ(sprin.cell(8, 1), "270,08");
    // With the fine: 0,33 % a day from 20/02/2024 to 15/06/2024, at most 20.
    o.multaEmpregado = true;
    aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2024"));
    EXPECT_EQ(sprin.cell(7, 1), "20,0000%");
    EXPECT_EQ(sprin.cell(8, 1), "324,09");
}

TEST(InssEmpregado, OneTypedRateWithOrWithoutTheCeiling)
{
    for (const bool semTeto : {true, false}) {
        OpcoesInss o;
        o.aliquotaUnica = true;
        o.aliquota = "10,00";
        o.semTeto = semTeto;
        o.multa = multaAte("15/06/2024");
        core::Grid sprin = grade(9, {{"06/2024", "10.000,00"}});
        aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2024"));
        EXPECT_EQ(sprin.cell(2, 1), "10,00");
        EXPECT_EQ(sprin.cell(3, 1), semTeto ? "1.000,00" : "778,60");  // ceiling 7.786,02
    }
}

TEST(InssEmpregado, ATypedValueThatIsMissingStopsBeforeAnythingIsWritten)
{
    OpcoesInss o;
    o.aliquotaUnica = true;
    o.aliquota = "";
    o.multa = multaAte("15/06/2024");
    core::Grid sprin = grade(9, {{"06/2024", "3.000,00"}});
    EXPECT_THROW(aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2024")), core::ComputeError);
    EXPECT_EQ(sprin.cell(2, 1), "");
    o.aliquotaUnica = false;
    o.selic = o.multaEmpregado = true;
    o.multa.digitada = true;
    o.multa.percentual = "";
    EXPECT_THROW(aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2024")), core::ComputeError);
    EXPECT_EQ(sprin.cell(2, 1), "");
}

TEST(InssEmpregado, ATypedValueThatIsNoNumberStopsBeforeAnythingIsWritten)
{
    struct Caso {
        const char* texto;
        const char* recusa;  // nullptr: it reads
    };
    // The retained INSS of 06/2024, typed in its grid.
    const Caso retido[] = {
        {"22O", "'22O' não é um número válido (INSS Pago Mensal de 06/2024)"},
        {"2,2,0", "'2,2,0' não é um número válido (INSS Pago Mensal de 06/2024)"},
        {"1-2", "'1-2' não é um número válido (INSS Pago Mensal de 06/2024)"},
        {"-220", "'-220' não pode ser negativo (INSS Pago Mensal de 06/2024)"},
        {"12345678901234567890",
         "'12345678901234567890' passa do limite de 1.000.000.000.000,00 (INSS Pago Mensal de 06/2024)"},
        {"220", nullptr},
        {"220,00", nullptr},
    };
    OpcoesInss o;
    o.multa = multaAte("15/06/2024");
    for (const Caso& c : retido) {
        SCOPED_TRACE(c.texto);
        core::Grid sprin = grade(9, {{"06/2024", "3.000,00"}});
        core::Grid pago = grade(4, {{"06/2024", c.texto}});
        pago.setCell(1, 0, "INSS Pago Mensal");
        try {
            aliquotax(sprin, pago, 1, o, tabelas().inssAte("15/06/2024"));
            EXPECT_EQ(c.recusa, nullptr);
            EXPECT_EQ(sprin.cell(4, 1), "220,00");
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.recusa ? c.recusa : "");
            EXPECT_EQ(sprin.cell(2, 1), "");  // nothing written
        }
    }
    // The typed rate and the typed fine: percentages, the rate a share of
    // the pay up to the whole.
    const Caso taxas[] = {
        {"1-2", "'1-2' não é um número válido (Aplicar a seginte alíquota em todos os meses)"},
        {"100,01", "'100,01' passa do limite de 100 (Aplicar a seginte alíquota em todos os meses)"},
        {"100,00", nullptr},
        {"11,00", nullptr},
    };
    for (const Caso& c : taxas) {
        SCOPED_TRACE(c.texto);
        OpcoesInss u = o;
        u.aliquotaUnica = true;
        u.aliquota = c.texto;
        core::Grid sprin = grade(9, {{"06/2024", "3.000,00"}});
        try {
            aliquotax(sprin, core::Grid(4, 1), 1, u, tabelas().inssAte("15/06/2024"));
            EXPECT_EQ(c.recusa, nullptr);
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.recusa ? c.recusa : "");
            EXPECT_EQ(sprin.cell(2, 1), "");
        }
    }
    OpcoesMulta m = o.multa;
    m.digitada = true;
    m.percentual = "dez";
    EXPECT_THROW(verificarMulta(m), core::TypedValueError);
    // A fine is no share of the contribution: the law knows 150 %.
    m.percentual = "150,00";
    EXPECT_NO_THROW(verificarMulta(m));
}

TEST(InssMulta, ThePeriodOfTheCompetenceChoosesTheRule)
{
    struct Caso {
        const char* mes;
        const char* atual;
        const char* de1991, *de1997, *desde1999;
        const char* multa;
    };
    const char* dobro = kNaoDeclaradaEmGfip;
    const Caso casos[] = {
        {"07/1989", "01/01/2020", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "50,00"},
        {"06/1990", "01/01/2020", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "10,00"},
        {"09/1991", "01/01/2020", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "40,00"},
        {"05/1995", "01/01/2020", "30%", kPagamentoAposVencimento, kDeclaradaEmGfip, "30"},
        {"05/1998", "01/01/2020", "10%", "12%", kDeclaradaEmGfip, "12"},
        {"05/1998", "25/05/1998", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "4,00"},
        {"05/2003", "10/06/2003", "10%", kPagamentoAposVencimento, dobro, "14,00"},
        {"05/2003", "10/06/2003", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "7,00"},
        {"05/2003", "10/09/2003", "10%", kPagamentoAposVencimento, dobro, "20,00"},
        {"05/2003", "10/01/2004", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "10,00"},
        {"05/2003", "10/01/2002", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "0,00"},
        {"05/2003", "10/06/2003", "10%", kPagamentoAposVencimento, "24%", "24"},
        // From 12/2008: 0,33 a day from the payment date plus a month.
        {"01/2010", "02/03/2010", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "3,3000"},
        {"01/2010", "31/05/2010", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "20,0000"},
        {"01/2010", "20/02/2010", "10%", kPagamentoAposVencimento, kDeclaradaEmGfip, "0,0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.atual);
        OpcoesMulta m = multaAte(c.atual);
        m.de1991a1997 = c.de1991;
        m.de1997a1999 = c.de1997;
        m.desde1999 = c.desde1999;
        EXPECT_EQ(devolvemulta(c.mes, "1", m), c.multa);
    }
}

TEST(InssMulta, ATypedFineAppliesToEveryCompetenceIncludingFrom122008)
{
    OpcoesMulta m = multaAte("31/05/2010");
    m.digitada = true;
    m.percentual = "5,00";
    EXPECT_EQ(devolvemulta("01/2010", "1", m), "5,00");
    EXPECT_EQ(devolvemulta("05/1998", "1", m), "5,00");
    m.percentual = "";
    EXPECT_THROW(verificarMulta(m), core::ComputeError);
}

TEST(InssEmpregador, CorrectedBasesAndTheirTotal)
{
    core::Grid sprin = grade(9, {{"01/2024", "3.000,00"}, {"02/2024", "1.000,00"}, {"<b>Total</b>", "<b>4.000,00</b>"}});
    sprin.setCell(6, 1, "1,100000000");
    sprin.setCell(6, 2, "1,000000000");
    core::Grid reclamada = grade(5, {{"01/2024", "2.000,00"}, {"02/2024", ""}});
    OpcoesEmpregador o;
    o.opcoesMulta = multaAte("15/06/2024");
    const auto selic = [](const std::string&) { return std::string("4,35"); };
    EXPECT_EQ(corrigirReclamada(reclamada, sprin, o, selic), 2200);
    EXPECT_EQ(reclamada.cell(1, 0), "Valor");
    EXPECT_EQ(reclamada.cell(2, 1), "1,100000000");
    EXPECT_EQ(reclamada.cell(3, 1), "0,00");
    EXPECT_EQ(reclamada.cell(4, 1), "2.200,00");
    EXPECT_EQ(reclamada.cell(4, 2), "0,00");
    EXPECT_EQ(reclamada.cell(0, 3), "<b>Total</b>");
    EXPECT_EQ(reclamada.cell(4, 3), "<b>2.200,00</b>");
    // With the Selic and the employer's fine.
    o.selic = o.multa = true;
    corrigirReclamada(reclamada, sprin, o, selic);
    EXPECT_EQ(reclamada.cell(2, 1), "4,35%");
    EXPECT_EQ(reclamada.cell(3, 1), "20,0000%");
    EXPECT_EQ(reclamada.cell(4, 1), "2.504,40");
}

// The declared original bases split the base of their own month: a grid
// whose months start a month later, and end with its totals row, gives no
// month another month's base.
TEST(InssEmpregador, DeclaredBasesSplitTheBaseOfTheirOwnMonth)
{
    const core::Grid sprin =
        grade(9, {{"02/2024", "1.000,00"}, {"03/2024", "1.500,00"}, {"<b>Total</b>", "<b>2.500,00</b>"}});
    core::Grid declarada = grade(4, {{"01/2024", ""}, {"02/2024", ""}, {"03/2024", ""}});
    declarada.setCell(1, 2, "400,00");
    declarada.setCell(1, 3, "500,00");
    core::Grid soma;
    const char* const titulos[3] = {"Base Original", "Base Apurada", "Total"};
    dividirBases(soma, declarada, 1, sprin, titulos, true);
    ASSERT_EQ(soma.rowCount(), 4);
    EXPECT_EQ(soma.rowCells(0), (std::vector<std::string>{"", "Base Original", "Base Apurada", "Total"}));
    EXPECT_EQ(soma.rowCells(1), (std::vector<std::string>{"01/2024", "", "0,00", ""}));
    EXPECT_EQ(soma.rowCells(2), (std::vector<std::string>{"02/2024", "400,00", "600,00", "1.000,00"}));
    EXPECT_EQ(soma.rowCells(3), (std::vector<std::string>{"03/2024", "500,00", "1.000,00", "1.500,00"}));
}
