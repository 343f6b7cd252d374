// The case window's tables on plain values: months of the salary history,
// the month list, the printable history, URV, the day grid, the special
// scales, the vacation months, the rest-day indemnity and the correction
// table's overlay.
#include <gtest/gtest.h>

#include "calc/case_grids.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/typedvalue.h"

using namespace calc;
using core::Date;
using core::Grid;

namespace {

Date d(int day, int month, int year) { return Date::fromYMD(year, month, day); }

// A correction factor of 1 for every month.
long double semCorrecao(const std::string&) { return 1; }

std::vector<std::string> coluna(const Grid& g, int col)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(col, r));
    return out;
}

}  // namespace

TEST(CaseMonths, PeriodFromTheLaterOfAdmissionAndLimitation)
{
    Grid st1(2, 2), ssalind(3, 5);
    const core::Digitados vazio;
    // Admission 15/03/2020 after the limitation 01/01/2019, dismissal 10/05/2021.
    montaMeses(st1, ssalind, {}, d(15, 3, 2020), d(10, 5, 2021), vazio);
    ASSERT_EQ(st1.rowCount(), 16);
    EXPECT_EQ(st1.cell(0, 1), "03/2020");
    EXPECT_EQ(st1.cell(0, 15), "05/2021");
    EXPECT_EQ(ssalind.rowCount(), 16);
    EXPECT_EQ(coluna(ssalind, 0), coluna(st1, 0));
    EXPECT_EQ(st1.cell(1, 7), "0,00");
    EXPECT_EQ(ssalind.cell(2, 0), "Correção");
    EXPECT_THROW(montaMeses(st1, ssalind, {}, d(1, 6, 2021), d(10, 5, 2021), vazio), core::ComputeError);
}

TEST(CaseMonths, TypedSalariesFollowTheirMonthAndItem)
{
    Grid st1(2, 2), ssalind(3, 5);
    core::Digitados digitados;
    montaMeses(st1, ssalind, {"Gorjeta"}, d(1, 1, 2021), d(31, 3, 2021), digitados);
    st1.setCell(1, 1, "1.000,00");
    st1.setCell(1, 3, "1.300,00");
    st1.setCell(2, 2, "50,00");
    // A later dismissal and a second item: months and items that were there
    // keep their values, the new month and the new item start at "0,00".
    digitados.guarda(st1);
    montaMeses(st1, ssalind, {"Gratificação de função", "Gorjeta"}, d(1, 1, 2021), d(30, 4, 2021), digitados);
    EXPECT_EQ(st1.cell(2, 0), "Gratificação de função");
    EXPECT_EQ(coluna(st1, 1), (std::vector<std::string>{"1.000,00", "0,00", "1.300,00", "0,00"}));
    EXPECT_EQ(coluna(st1, 2), (std::vector<std::string>{"0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(coluna(st1, 3), (std::vector<std::string>{"0,00", "50,00", "0,00", "0,00"}));
    // The item no longer ticked leaves with its values, the months before
    // a later admission too; both come back with them.
    digitados.guarda(st1);
    montaMeses(st1, ssalind, {}, d(1, 3, 2021), d(30, 4, 2021), digitados);
    EXPECT_EQ(st1.colCount(), 2);
    EXPECT_EQ(coluna(st1, 1), (std::vector<std::string>{"1.300,00", "0,00"}));
    digitados.guarda(st1);
    montaMeses(st1, ssalind, {"Gorjeta"}, d(1, 1, 2021), d(30, 4, 2021), digitados);
    EXPECT_EQ(coluna(st1, 1), (std::vector<std::string>{"1.000,00", "0,00", "1.300,00", "0,00"}));
    EXPECT_EQ(coluna(st1, 2), (std::vector<std::string>{"0,00", "50,00", "0,00", "0,00"}));
}

// Laid out again a month earlier, the month list keeps each month's
// salary and correction with the month until the next step computes them:
// nothing read from it in between takes another month's values.
TEST(CaseMonths, TheMonthListsValuesStayWithTheirMonths)
{
    Grid st1(2, 2), ssalind(3, 5);
    const core::Digitados vazio;
    montaMeses(st1, ssalind, {}, d(1, 1, 2021), d(31, 3, 2021), vazio);
    for (int r = 1; r <= 3; ++r) {
        ssalind.setCell(1, r, core::ft("r", 1000 + 100 * (r - 1)));
        ssalind.setCell(2, r, "1,0" + std::to_string(r));
    }
    montaMeses(st1, ssalind, {}, d(1, 12, 2020), d(31, 3, 2021), vazio);
    EXPECT_EQ(coluna(ssalind, 0), (std::vector<std::string>{"12/2020", "01/2021", "02/2021", "03/2021"}));
    EXPECT_EQ(coluna(ssalind, 1), (std::vector<std::string>{"", "1.000,00", "1.100,00", "1.200,00"}));
    EXPECT_EQ(coluna(ssalind, 2), (std::vector<std::string>{"", "1,01", "1,02", "1,03"}));
}

TEST(CaseMonths, LimitationFiveYearsBeforeFiling)
{
    EXPECT_EQ(core::DateToStr(prescricaoAutomatica(d(31, 5, 2024))), "31/05/2019");
    EXPECT_EQ(core::DateToStr(prescricaoAutomatica(d(29, 2, 2024))), "28/02/2019");
}

TEST(CaseMonths, MonthListAndCorrectedHistory)
{
    Grid st1(2, 4), sprin(3, 5), ssalind(3, 5);
    st1.setCell(0, 0, "Data");
    st1.setCell(1, 0, "Salário");
    for (int r = 1; r <= 3; ++r) st1.setCell(0, r, "0" + std::to_string(r) + "/2024");
    st1.setCell(1, 1, "1500");
    auto fator = [](const std::string& mes) { return mes == "01/2024" ? 1.5L : 1.0L; };
    montaHistoricoCorrigido(st1, sprin, ssalind, fator);
    // Without item columns the month list takes the salary as typed, and an
    // empty one as "0".
    EXPECT_EQ(ssalind.cell(1, 1), "1500");
    EXPECT_EQ(ssalind.cell(1, 2), "0");
    EXPECT_EQ(ssalind.cell(2, 1), "1,500000000");
    EXPECT_EQ(sprin.cell(3, 1), "2.250,00");
    EXPECT_EQ(sprin.cell(5, 0), "Valor tributável ao INSS");
    // With an item column the month list holds the sum.
    st1.setColCount(3);
    st1.setCell(2, 0, "Gorjeta");
    st1.setCell(2, 1, "100,00");
    montaHistoricoCorrigido(st1, sprin, ssalind, fator);
    EXPECT_EQ(st1.cell(2, 2), "0,00");
    EXPECT_EQ(ssalind.cell(1, 1), "1.600,00");
    EXPECT_EQ(sprin.cell(3, 0), "Soma");
    EXPECT_EQ(sprin.cell(5, 1), "2.400,00");
}

TEST(CaseMonths, PrintedHistoryReducesTheFirstAndLastMonths)
{
    Grid st1(2, 2), ssalind(3, 5), sprin(3, 5), print(3, 5);
    montaMeses(st1, ssalind, {}, d(15, 3, 2020), d(10, 5, 2021), core::Digitados{});
    for (int r = 1; r < st1.rowCount(); ++r) st1.setCell(1, r, "3.100,00");
    montaHistoricoCorrigido(st1, sprin, ssalind, semCorrecao);
    montaHistoricoImpresso(sprin, print, 2, d(15, 3, 2020), d(10, 5, 2021));
    EXPECT_EQ(print.cell(1, 1), "1.700,00");   // 17/31
    EXPECT_EQ(print.cell(1, 15), "1.000,00");  // 10/31
    EXPECT_EQ(print.cell(1, 2), "3.100,00");
    EXPECT_EQ(print.cell(3, 1), "1.700,00");
    // A history starting at the limitation date starts on a whole month.
    montaHistoricoImpresso(sprin, print, 2, d(15, 1, 2020), d(10, 5, 2021));
    EXPECT_EQ(print.cell(1, 1), "3.100,00");
    // Admission and dismissal in one month: the 11 days from the 10th to the
    // 20th, once.
    Grid one(2, 2);
    montaMeses(one, ssalind, {}, d(10, 3, 2021), d(20, 3, 2021), core::Digitados{});
    one.setCell(1, 1, "3.100,00");
    montaHistoricoCorrigido(one, sprin, ssalind, semCorrecao);
    montaHistoricoImpresso(sprin, print, 2, d(10, 3, 2021), d(20, 3, 2021));
    EXPECT_EQ(print.cell(1, 1), "1.100,00");  // 3.100,00 / 31 x 11
}

// The salary and an item held as typed, without their thousands point (an
// older file): the printed history shows every month's amounts as money.
TEST(CaseMonths, PrintedHistoryShowsTypedAmountsAsMoney)
{
    Grid st1(2, 2), ssalind(3, 5), sprin(3, 5), print(3, 5);
    montaMeses(st1, ssalind, {"Gorjeta"}, d(1, 1, 2024), d(31, 3, 2024), core::Digitados{});
    for (int r = 1; r < st1.rowCount(); ++r) {
        st1.setCell(1, r, "3000,00");
        st1.setCell(2, r, "1200");
    }
    montaHistoricoCorrigido(st1, sprin, ssalind, semCorrecao);
    montaHistoricoImpresso(sprin, print, 3, d(1, 1, 2024), d(31, 3, 2024));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ((std::vector<std::string>{print.cell(1, r), print.cell(2, r), print.cell(3, r)}),
                  (std::vector<std::string>{"3.000,00", "1.200,00", "4.200,00"}))
            << r;
}

TEST(CaseMonths, UrvOfMarchToJune1994)
{
    Grid st1(2, 8);
    for (int r = 1; r <= 7; ++r) {
        st1.setCell(0, r, "0" + std::to_string(r) + "/1994");
        st1.setCell(1, r, "100,00");
    }
    auto urv = [](int dia, int mes) { return static_cast<long double>(mes * 100 + dia); };
    st1.setCell(1, 4, "100");
    const std::vector<SalarioConvertido> convertidos = converteURV(st1, 5, urv);
    EXPECT_EQ(coluna(st1, 1), (std::vector<std::string>{"100,00", "100,00", "30.500,00", "40.500,00", "50.500,00",
                                                         "60.500,00", "100,00"}));
    ASSERT_EQ(convertidos.size(), 4u);
    // Undone, each month takes back what was typed, as typed, but a salary
    // typed again since the conversion.
    st1.setCell(1, 5, "777,00");
    desfazURV(st1, convertidos);
    EXPECT_EQ(coluna(st1, 1), (std::vector<std::string>{"100,00", "100,00", "100,00", "100", "777,00", "100,00",
                                                         "100,00"}));
    // A day the URV table lacks changes nothing.
    auto falta = [](int, int mes) -> long double {
        if (mes == 6) throw core::ComputeError("A tabela da URV não tem o dia 05/06/1994.");
        return 2;
    };
    EXPECT_THROW(converteURV(st1, 5, falta), core::ComputeError);
    EXPECT_EQ(st1.cell(1, 3), "100,00");
    Grid depois(2, 2);
    depois.setCell(0, 1, "07/1994");
    try {
        converteURV(depois, 5, urv);
        FAIL();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "Não existe salário para converter referente as datas: mar/94-abr/94-mai/94-jun/94.");
    }
}

TEST(CaseMonths, DeflationFillsBackwardsFromTheLastSalary)
{
    Grid st1(2, 4), stab1(4, 4);
    const char* meses[] = {"01/2024", "02/2024", "03/2024"};
    for (int r = 1; r <= 3; ++r) {
        st1.setCell(0, r, meses[r - 1]);
        stab1.setCell(0, r, meses[r - 1]);
        stab1.setCell(1, r, r == 2 ? "10" : "20");
    }
    deflaciona(st1, "1.000,00", stab1, false);
    // Row 2 from row 3's own rate (20 %), row 1 from row 2's (10 %).
    EXPECT_EQ(coluna(st1, 1), (std::vector<std::string>{"720,00", "800,00", "1.000,00"}));
    deflaciona(st1, "1.000,00", stab1, true);  // the month before's rate
    EXPECT_EQ(coluna(st1, 1), (std::vector<std::string>{"720,00", "900,00", "1.000,00"}));
    Grid one(2, 2);
    one.setCell(0, 1, "01/2024");
    deflaciona(one, "1.234,56", stab1, false);
    EXPECT_EQ(one.cell(1, 1), "1.234,56");
}

TEST(CaseDays, MarchOf2021WithItsRestDays)
{
    core::HolidaySettings feriados;
    feriados.moveis[0] = true;  // Good Friday, 02/04/2021
    Grid dias(2, 2);
    montaDias(dias, d(1, 3, 2021), d(3, 4, 2021), feriados);
    ASSERT_EQ(dias.rowCount(), 35);
    EXPECT_EQ(dias.cell(0, 28), "28/03/2021");
    EXPECT_EQ(dias.cell(1, 28), "Dom");
    EXPECT_EQ(dias.cell(4, 28), "Sim");
    EXPECT_EQ(dias.cell(5, 28), "Sim");
    EXPECT_EQ(dias.cell(1, 33), "Feriado");
    EXPECT_EQ(dias.cell(4, 33), "Sim");
    EXPECT_EQ(dias.cell(1, 1), "Seg");
    EXPECT_EQ(dias.cell(2, 1), "Não");
    EXPECT_EQ(dias.cell(4, 1), "Não");
    EXPECT_EQ(dias.cell(3, 1), "");
    EXPECT_EQ(dias.cell(4, 0), "DSR?");
}

TEST(CaseDays, SpecialScales)
{
    core::HolidaySettings feriados;
    feriados.fixos[1] = true;  // 21/04
    Grid dias(2, 2);
    montaDias(dias, d(1, 4, 2021), d(30, 4, 2021), feriados);
    const std::string dia1 = dias.cell(5, 1);
    ASSERT_TRUE(marcaEscala(dias, "02/04/2021", 5, 7, 5, false));
    EXPECT_EQ(dias.cell(5, 1), dia1);  // before the start: unchanged
    std::string marcas;
    for (int r = 2; r <= 13; ++r) marcas += dias.cell(5, r) == "Sim" ? 'S' : 'n';
    EXPECT_EQ(marcas, "nnnnnSSnnnnn");
    ASSERT_TRUE(marcaEscala(dias, "01/04/2021", 1, 2, 5, false));
    EXPECT_EQ(dias.cell(5, 1) + dias.cell(5, 2) + dias.cell(5, 3), "NãoSimNão");
    // A holiday inside the working part rests, and the cycle goes on.
    ASSERT_TRUE(marcaEscala(dias, "19/04/2021", 5, 7, 5, true));
    EXPECT_EQ(dias.cell(5, 21), "Sim");  // 21/04
    EXPECT_EQ(dias.cell(5, 22), "Não");
    EXPECT_EQ(dias.cell(5, 24), "Sim");  // day 6 of the cycle
    EXPECT_FALSE(marcaEscala(dias, "01/05/2021", 5, 7, 5, false));
}

TEST(CaseDays, VacationMonthsEveryTwelfthFromTheThirteenth)
{
    for (int meses : {12, 13, 25}) {
        Grid st1(2, 2), ssalind(3, 5), ferias(4, 2);
        montaMeses(st1, ssalind, {}, d(1, 1, 2020), Date::fromYMD(2020, 1, 1).addMonths(meses - 1),
                   core::Digitados{});
        montaFerias(ferias, st1);
        int marcados = 0;
        for (int r = 1; r < ferias.rowCount(); ++r) marcados += ferias.cell(1, r) == "Sim";
        EXPECT_EQ(marcados, (meses - 1) / 12) << meses;
        EXPECT_EQ(ferias.cell(3, 12), "Sim");  // December
        EXPECT_EQ(ferias.cell(3, 11), "Não");
        if (meses >= 13) {
            EXPECT_EQ(ferias.cell(2, 13), "Sim");
        }
    }
}

TEST(CaseDays, RestDayIndemnity)
{
    Grid sprin(7, 2);
    sprin.setCell(0, 1, "04/2021");
    sprin.setCell(1, 1, "3.000,00");
    core::HolidaySettings nenhum;
    Grid dias(2, 2);
    montaDias(dias, d(1, 4, 2021), d(30, 4, 2021), nenhum);
    dias.setCell(2, 4, "Sim");
    dias.setCell(2, 11, " Sim ");
    dias.setCell(3, 11, "50,00");
    for (bool dobro : {true, false}) {
        OpcoesIndenizacao o;
        o.dobro = dobro;
        o.fgts = true;
        Grid sheet(1, 1);
        montaIndenizacaoDsr(sheet, sprin, dias, 2, o, semCorrecao);
        EXPECT_EQ(sheet.cell(3, 1), "100,00");
        EXPECT_EQ(sheet.cell(4, 1), "2");
        EXPECT_EQ(sheet.cell(5, 1), dobro ? "400,00" : "200,00");
        EXPECT_EQ(sheet.cell(5, 0), dobro ? "Valor do DSRs (dobro)" : "Valor do DSRs");
        EXPECT_EQ(sheet.cell(6, 1), "50,00");
        EXPECT_EQ(sheet.cell(10, 1), dobro ? "28,00" : "12,00");
        EXPECT_EQ(sheet.cell(11, 1), "0,00");
    }
}

TEST(CaseCorrection, OverlayOfAnIndexLinesUpMonthByMonth)
{
    Grid tab(4, 5), inpc(4, 5);
    const char* meses[] = {"01/2024", "02/2024", "03/2024", "04/2024"};
    for (int r = 1; r <= 4; ++r) {
        tab.setCell(0, r, meses[r - 1]);
        tab.setCell(1, r, "0,1");
        inpc.setCell(0, r, meses[r - 1]);
        inpc.setCell(1, r, "0,5");
    }
    sobrepoeTaxas(tab, inpc, "do INPC", "02/2024", "03/2024");
    EXPECT_EQ(coluna(tab, 1), (std::vector<std::string>{"0,1", "0,5", "0,5", "0,1"}));
    sobrepoeTaxas(tab, inpc, "do INPC", "12/2023", "");  // a month the table lacks: nothing
    EXPECT_EQ(tab.cell(1, 1), "0,1");
    // A month past the index's last rate, a hole before it, or an index out
    // of step with the table: refused, and nothing changes.
    struct Caso {
        int linha;
        const char* mes;   // the index's month in that row
        const char* taxa;  // its rate
        const char* mensagem;
    };
    const Caso casos[] = {
        {4, "04/2024", "",
         "A tabela do INPC termina em 03/2024: use \"Atualizar Tabelas\" para obter os meses seguintes."},
        {2, "02/2024", "", "A tabela do INPC não tem a taxa do mês 02/2024."},
        {3, "04/2024", "0,5",
         "A tabela do INPC não tem o mês 03/2024 na mesma linha da tabela de correção monetária (linha 4)."},
    };
    for (const Caso& c : casos) {
        Grid indice = inpc;
        indice.setCell(0, c.linha, c.mes);
        indice.setCell(1, c.linha, c.taxa);
        Grid t = tab;
        try {
            sobrepoeTaxas(t, indice, "do INPC", "01/2024", "");
            ADD_FAILURE() << c.mensagem;
        } catch (const core::ComputeError& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        EXPECT_EQ(coluna(t, 1), coluna(tab, 1)) << c.mensagem;
    }
}

// "The rest of the table" runs to the update month, or to the index's last
// rated month when that comes first.
TEST(CaseCorrection, AnIndexReachesTheUpdateMonthOrItsLastRate)
{
    Grid inpc(4, 5);
    const char* meses[] = {"01/2024", "02/2024", "03/2024", "04/2024"};
    for (int r = 1; r <= 4; ++r) {
        inpc.setCell(0, r, meses[r - 1]);
        inpc.setCell(1, r, r < 4 ? "0,5" : "");
    }
    const std::pair<const char*, const char*> casos[] = {
        {"02/2024", "02/2024"}, {"03/2024", "03/2024"}, {"04/2024", "03/2024"}, {"12/2026", "03/2024"}, {"", "03/2024"}};
    for (const auto& [atualizacao, ate] : casos) EXPECT_EQ(ateDoIndice(inpc, atualizacao), ate) << atualizacao;
}

// The contract as the grids can lay it out: a slip in a year never lays out
// rows by the hundred thousand, a reversed span is never an empty one.
TEST(CaseSpans, ContractsAndSpansOutsideTheirBoundsAreRefused)
{
    struct Caso {
        Date inicio, fim;
        const char* contrato;  // checaContrato's refusal, nullptr: accepted
        const char* periodo;   // montaMeses' and montaDias' refusal
    };
    const Caso casos[] = {
        {d(15, 3, 2020), d(10, 1, 2020), "A Data de demissão (10/01/2020) vem antes da Data de admissão (15/03/2020).",
         "A data de demissão (10/01/2020) é anterior ao início do período do cálculo (15/03/2020)."},
        {d(31, 12, 1939), d(31, 12, 1939), "A Data de admissão (31/12/1939) vem antes de 1940.",
         "O período do cálculo (31/12/1939) começa antes de 1940."},
        {d(1, 1, 1950), d(2, 1, 2050),
         "O contrato de 01/01/1950 a 02/01/2050 passa de 100 anos (Data de admissão, Data de demissão).",
         "O período do cálculo de 01/01/1950 a 02/01/2050 passa de 100 anos."},
        {d(1, 1, 1940), d(1, 1, 1940), nullptr, nullptr},
        {d(1, 1, 1950), d(1, 1, 2050), nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        auto mensagem = [](const std::function<void()>& f) -> std::string {
            try {
                f();
            } catch (const core::ComputeError& e) {
                return e.what();
            }
            return {};
        };
        EXPECT_EQ(mensagem([&] { checaContrato(c.inicio, c.fim); }), c.contrato ? c.contrato : "");
        Grid st1(2, 2), ssalind(3, 5), dias(6, 2);
        const std::string periodo = c.periodo ? c.periodo : "";
        EXPECT_EQ(mensagem([&] { montaMeses(st1, ssalind, {}, c.inicio, c.fim, core::Digitados{}); }), periodo);
        if (c.periodo) {
            EXPECT_EQ(mensagem([&] { montaDias(dias, c.inicio, c.fim, core::HolidaySettings{}); }), periodo);
            EXPECT_EQ(st1.rowCount(), 2);
            EXPECT_EQ(dias.rowCount(), 2);
        }
    }
    // Amounts are updated to the filing date or later.
    EXPECT_NO_THROW(checaAtualizacao(d(1, 6, 2024), d(1, 6, 2024)));
    EXPECT_THROW(checaAtualizacao(d(1, 6, 2024), d(31, 5, 2024)), core::TypedValueError);
}

// What the user typed is read as an amount or refused, naming the column
// and the month or day, before a single cell of any grid changes.
TEST(CaseAmounts, TypedAmountsAreRefusedBeforeAnyCellChanges)
{
    auto recusa = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const core::TypedValueError& e) {
            return e.what();
        }
        return {};
    };
    struct Caso {
        const char* typed;
        const char* where;  // nullptr: read
    };
    const Caso casos[] = {{"22O", "'22O' não é um número válido"},
                          {"2,2,0", "'2,2,0' não é um número válido"},
                          {"-220", "'-220' não pode ser negativo"},
                          {"1.5", "'1.5' não é um número válido"},
                          {"12345678901234567890", "'12345678901234567890' passa do limite de 1.000.000.000.000,00"},
                          {"1.500,00", nullptr},
                          {"", nullptr}};
    for (const Caso& c : casos) {
        const std::string esperado = c.where ? c.where : "";
        auto com = [&](const char* lugar) { return c.where ? esperado + " (" + lugar + ")" : esperado; };

        // The corrected history reads every salary and item.
        Grid st1(3, 3), sprin(2, 2), ssalind(3, 3);
        core::enchegrid("Data#Salário#Gorjeta", st1, 0, 3);
        st1.setCell(0, 1, "03/1994");
        st1.setCell(0, 2, "04/1994");
        st1.setCell(1, 1, "1.000,00");
        st1.setCell(2, 2, c.typed);
        const Grid antes = st1;
        EXPECT_EQ(recusa([&] { montaHistoricoCorrigido(st1, sprin, ssalind, semCorrecao); }), com("Gorjeta de 04/1994"));
        if (c.where) {
            EXPECT_EQ(coluna(st1, 2), coluna(antes, 2));
            EXPECT_EQ(sprin.rowCount(), 2);
        }

        // The URV conversion reads the salaries of 03 to 06/1994.
        Grid urv(2, 3);
        urv.setCell(0, 1, "03/1994");
        urv.setCell(1, 1, "100,00");
        urv.setCell(0, 2, "04/1994");
        urv.setCell(1, 2, c.typed);
        EXPECT_EQ(recusa([&] { converteURV(urv, 5, [](int, int) { return 2.0L; }); }), com("Salário de 04/1994"));
        if (c.where) {
            EXPECT_EQ(urv.cell(1, 1), "100,00");
        }

        // The deflation reads the last salary, which must be there: a blank
        // would wipe the history.
        Grid hist(2, 3), stab1(4, 2);
        hist.setCell(0, 1, "01/2024");
        hist.setCell(1, 1, "5,00");
        hist.setCell(0, 2, "02/2024");
        const bool branco = *c.typed == '\0';
        EXPECT_EQ(recusa([&] { deflaciona(hist, c.typed, stab1, false); }),
                  branco ? "digite o valor (Último salário)." : com("Último salário"));
        if (c.where || branco) {
            EXPECT_EQ(hist.cell(1, 1), "5,00");
        }

        // The indemnity sheet reads the paid value of each day.
        Grid sprinEV(7, 2), dias(6, 2), sheet(1, 1);
        sprinEV.setCell(0, 1, "04/2021");
        sprinEV.setCell(1, 1, "3.000,00");
        montaDias(dias, d(1, 4, 2021), d(30, 4, 2021), core::HolidaySettings{});
        dias.setCell(3, 6, c.typed);
        EXPECT_EQ(recusa([&] { montaIndenizacaoDsr(sheet, sprinEV, dias, 2, OpcoesIndenizacao{}, semCorrecao); }),
                  com("Valor Pago de 06/04/2021"));
        if (c.where) {
            EXPECT_EQ(sheet.rowCount(), 1);
        }
    }
    // The FGTS percentage of the indemnity, when FGTS is computed.
    Grid sprinEV(7, 2), dias(6, 2), sheet(1, 1);
    sprinEV.setCell(0, 1, "04/2021");
    OpcoesIndenizacao o;
    o.fgts = true;
    o.percentualFgts = "8,O0";
    EXPECT_EQ(recusa([&] { montaIndenizacaoDsr(sheet, sprinEV, dias, 2, o, semCorrecao); }),
              "'8,O0' não é um número válido (Percentual do FGTS (%))");
    o.fgts = false;
    EXPECT_NO_THROW(montaIndenizacaoDsr(sheet, sprinEV, dias, 2, o, semCorrecao));
    // A mark the grid never writes is not read as "Não".
    montaDias(dias, d(1, 4, 2021), d(30, 4, 2021), core::HolidaySettings{});
    dias.setCell(2, 6, "sim");
    EXPECT_EQ(recusa([&] { montaIndenizacaoDsr(sheet, sprinEV, dias, 2, o, semCorrecao); }),
              "'sim' não é uma marca válida: Sim ou Não (DSR em Dobro? de 06/04/2021)");
    dias.setCell(2, 6, " Sim ");
    EXPECT_NO_THROW(montaIndenizacaoDsr(sheet, sprinEV, dias, 2, o, semCorrecao));
}
