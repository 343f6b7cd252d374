// The final items of the summary that are not taxes: FGTS and its fines,
// the unemployment insurance, the interest rows, damages, fees and costs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "taxes/finalitems_calc.h"

using namespace tributos;

namespace {

// "label = amount (column)" of each row, and the sum of those that count.
std::string texto(const std::vector<LinhaFinal>& linhas)
{
    // Each row prints as "label = amount", with " (1)" for column 1 and " *" for a row left out of
    // the sum.
    std::string s;
    for (const LinhaFinal& l : linhas)
        s += l.verba + " = " + l.valor + (l.coluna == 1 ? " (1)" : "") + (l.soma ? "" : " *") + "\n";
    return s;
}

// Sums, through core::RP, the amounts of the rows marked soma. For example, FGTS 1.000,00 plus the
// fine 400,00 gives 1.400,00, and the 500,00 subtotal is not counted.
long double soma(const std::vector<LinhaFinal>& linhas)
{
    long double t = 0;
    for (const LinhaFinal& l : linhas)
        if (l.soma) t += core::RP(l.valor);
    return t;
}

}  // namespace

// The subtotal is shown but not summed. FGTS comes from somafgts, and the fine uses the default
// 40%, giving 400,00.
TEST(FinalItemRows, FgtsAndItsFines)
{
    OpcoesFgts o;
    o.somafgts = "1.000,00";
    auto l = linhasFgts(500, o);
    EXPECT_EQ(texto(l), "<b>Subtotal</b> = <b>500,00</b> *\nFGTS = 1.000,00\nMulta do FGTS (40,00%) = 400,00\n");
    EXPECT_EQ(core::ft("r", soma(l)), "1.400,00");

    // Of it 200,00 from the salary history, which counts only for the fines.
    o.apenasMulta = true;
    // With apenasMulta, the 200,00 from juntafgts leaves the FGTS row: 1.000 - 200 = 800,00. The
    // fine is still 40% of the full 1.000, which is 400,00.
    o.juntafgts = "200,00";
    EXPECT_EQ(linhasFgts(0, o)[1].valor, "800,00");
    EXPECT_EQ(linhasFgts(0, o)[2].valor, "400,00");

    o.apenasMulta = false;
    // The second fine with sobreMulta is taken over FGTS plus the first fine: 10% x 1.400 =
    // 140,00.
    o.segunda = true;
    o.segundaMulta = "10,00";
    o.sobreMulta = true;
    EXPECT_EQ(linhasFgts(0, o).back().verba + " = " + linhasFgts(0, o).back().valor, "Multa do FGTS (10,00%) = 140,00");
    // With valorLancado, segundaMulta is an amount and not a percentage, and the label cites the
    // law instead of a rate.
    o.valorLancado = true;
    o.segundaMulta = "250,00";
    EXPECT_EQ(linhasFgts(0, o).back().verba + " = " + linhasFgts(0, o).back().valor,
              "Multa do FGTS (art.22 Lei 8.036/90) = 250,00");
    // With exibir off, the FGTS row disappears, while a 0% fine still shows as 0,00.
    o.percentualMulta = "0";
    o.exibir = false;
    EXPECT_EQ(texto(linhasFgts(0, o)), "<b>Subtotal</b> = <b>0,00</b> *\nMulta do FGTS (0,00%) = 0,00\n"
                                       "Multa do FGTS (art.22 Lei 8.036/90) = 250,00\n");
}

// Salaries go in column 1 from row 1. In these cases the first listed month is left out once there
// are at least two: (1.200 + 1.500) / 2 = 1.350 and (900 + 1.200 + 1.500) / 3 = 1.200.
TEST(FinalItemRows, UnemploymentAverageOfTheLastMonths)
{
    auto lista = [](std::vector<const char*> salarios) {
        core::Grid g(2, static_cast<int>(salarios.size()) + 1);
        for (std::size_t r = 0; r < salarios.size(); ++r) g.setCell(1, static_cast<int>(r) + 1, salarios[r]);
        return g;
    };
    EXPECT_EQ(core::ft("r", mediaSeguroDesemprego(lista({"900,00"}))), "900,00");  // one month: that month
    EXPECT_EQ(core::ft("r", mediaSeguroDesemprego(lista({"900,00", "1.200,00"}))), "1.200,00");
    EXPECT_EQ(core::ft("r", mediaSeguroDesemprego(lista({"900,00", "1.200,00", "1.500,00"}))), "1.350,00");
    EXPECT_EQ(core::ft("r", mediaSeguroDesemprego(lista({"1,00", "900,00", "1.200,00", "1.500,00"}))), "1.200,00");
}

TEST(FinalItemRows, UnemploymentBandsAndTheMinimumWage)
{
    // Newest period first; a second period from 01/2020 with the same bands.
    core::Grid faixas(10, 3);
    // Per period, the columns hold the start month, then the limits, factors and amounts of three
    // bands. This is traced from the cases: band 2 is (V - 1.000) x 0,5 + 800, and band 3 is the
    // flat column 9.
    const std::vector<std::string> linha = {"01/2020", "1000", "0,8", "1000,01", "2000", "1000", "0,5", "800", "2000,01",
                                            "1300"};
    for (int c = 0; c < 10; ++c) {
        faixas.setCell(c, 1, linha[c]);
        faixas.setCell(c, 2, linha[c]);
    }
    // Row 1 becomes the newer 01/2024 period, whose band 3 pays 1.400 instead of 1.300.
    faixas.setCell(0, 1, "01/2024");
    faixas.setCell(9, 1, "1400");
    // The minimum wage exceeds the band 1 result of 720 only on 01/06/2024.
    auto minimo = [](const std::string& data) { return data == "01/06/2024" ? 1412.0L : 700.0L; };

    struct Caso {
        const char* data;
        long double I, V;
        const char* valor;
        const char* multiplicador;
    };
    // Every value is the monthly amount times the 5 passed to SegDescal, times I. For example, 720
    // x 5 x 1,5 = 5.400. The multiplier is the band 1 factor, and 0 in any other case.
    const Caso casos[] = {
        {"01/06/2023", 1, 1500, "5.250,00", "0,00"},  // band 2: (1.500 - 1.000) x 0,5 + 800, x 5
        {"01/06/2023", 1, 900, "3.600,00", "0,80"},   // band 1: 720 x 5
        {"01/06/2023", 1.5L, 900, "5.400,00", "0,80"},
        {"01/06/2024", 1, 900, "7.060,00", "0,80"},   // 720 raised to the minimum wage
        {"01/06/2024", 1, 3000, "7.000,00", "0,00"},  // band 3 of the newer period
        {"01/06/2019", 1, 900, "0,00", "0,00"},       // no period yet
        {"01/06/2023", 1, 2000.005L, "0,00", "0,00"},  // between two bands of every period
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + core::ft("r", c.V));
        const Beneficio b = SegDescal(faixas, c.data, c.I, 5, c.V, minimo);
        EXPECT_EQ(core::ft("r", b.valor), c.valor);
        EXPECT_EQ(core::ft("r", b.multiplicador), c.multiplicador);
    }
    // One parcel puts the factor before " x ", several put it after "parcelas x ", and a zero
    // factor gives no text.
    EXPECT_EQ(segdestexto(1, 0.8L), "0,80 x ");
    EXPECT_EQ(segdestexto(2, 0.8L), " parcelas x 0,80");
    EXPECT_EQ(segdestexto(1, 0), "");
}

// 12% of 1.000 gives 120,00, and mode Nenhum gives no rows at all.
TEST(FinalItemRows, InterestRows)
{
    OpcoesJuros o;
    o.percentual = "12,00";
    EXPECT_EQ(texto(linhasJuros(1000, o)), "<b>Subtotal</b> = <b>1.000,00</b> *\nJuros(12,00%) = 120,00\n");
    o.percentual = "0";
    EXPECT_EQ(linhasJuros(1000, o).back().valor, "0,00");
    o.modo = OpcoesJuros::Modo::Nenhum;
    EXPECT_TRUE(linhasJuros(1000, o).empty());

    // Regressive: the sums of the rubrics, and the fines' interest at the
    // total percentage.
    o.modo = OpcoesJuros::Modo::Regressivo;
    // In regressive mode, the rubrics' and the FGTS interest are shown as entered. Each fine's
    // interest is total% of that fine: 40% x 1.000 x 12% = 48,00 and 10% x 1.000 x 12% = 12,00,
    // for a sum of 216,60.
    o.jurosRubricas = "145,00";
    o.jurosFgts = "11,60";
    o.total = 12;
    o.fgts.somafgts = "1.000,00";
    o.fgts.segunda = true;
    o.fgts.segundaMulta = "10,00";
    const auto l = linhasJuros(1000, o);
    EXPECT_EQ(texto(l), "<b>Subtotal</b> = <b>1.000,00</b> *\nJuros = 145,00\nJuros do FGTS = 11,60\n"
                        "Juros da multa do FGTS (40,00%) = 48,00\nJuros da multa do FGTS (10,00%) = 12,00\n");
    EXPECT_EQ(core::ft("r", soma(l)), "216,60");
}

// A value of zero yields no row. Otherwise 1.000 x 1,5 = 1.500, and the interest adds 10% to give
// 1.650. Interest alone gives 1.000 x 1,10 = 1.100.
TEST(FinalItemRows, DamagesRowsByCorrectionAndInterest)
{
    Danos d;
    d.titulo = "Indenização por Danos Morais";
    d.valor = "0,00";
    d.correcao = d.juros = true;
    d.fator = "1,500000000";
    d.percentual = "10,00";
    EXPECT_TRUE(linhasDanos(d).empty());  // nothing for a value of 0, whatever the options
    d.valor = "1.000,00";
    EXPECT_EQ(texto(linhasDanos(d)),
              "<b>Indenização por Danos Morais: </b>(1.000,00 x 1,500000000 x 10,00%) = <b>1.650,00</b>\n");
    d.juros = false;
    EXPECT_EQ(texto(linhasDanos(d)),
              "<b>Indenização por Danos Morais: </b>(1.000,00 x 1,500000000) = <b>1.500,00</b>\n");
    d.correcao = false;
    d.juros = true;
    EXPECT_EQ(texto(linhasDanos(d)), "<b>Indenização por Danos Morais: </b>(1.000,00 x 10,00%) = <b>1.100,00</b>\n");
    d.juros = false;
    EXPECT_EQ(texto(linhasDanos(d)), "<b>Indenização por Danos Morais</b> = <b>1.000,00</b>\n");
    EXPECT_EQ(core::ft("r", soma(linhasDanos(d))), "1.000,00");
}

// Both percentages are taken on the 1.000 received. The attorney's 150,00 goes to column 1 and is
// excluded from the sum, and the expert's fee is negated to -100,00. The sum is therefore -100 +
// 200 = 100,00.
TEST(FinalItemRows, FeesAreAddedSubtractedOrOnlyShown)
{
    using M = Honorario::Modo;
    using E = Honorario::Exibicao;
    Honorarios h;
    h.advogado = {M::Porcentagem, "15,00", E::Demonstrar};
    h.perito = {M::Porcentagem, "10,00", E::Subtrair};
    h.valorCustas = "200,00";
    const auto l = linhasHonorarios(1000, h);
    // Both percentages on the total as received; the expert's fee negative,
    // the attorney's shown in column 1 and not added.
    EXPECT_EQ(texto(l), "<b>Subtotal</b> = <b>1.000,00</b> *\nHonorários de 15,00% = 150,00 (1) *\n"
                        "Honorários do Perito de 10,00% = -100,00\nCustas = 200,00\n");
    EXPECT_EQ(core::ft("r", soma(l)), "100,00");
    // In Valor mode the typed amount is used as it is and, with Subtrair, negated.
    h.advogado = {M::Valor, "50,00", E::Subtrair};
    EXPECT_EQ(linhasHonorarios(0, h)[1].verba + " = " + linhasHonorarios(0, h)[1].valor, "Honorários = -50,00");
    h.advogado.modo = h.perito.modo = M::Nenhum;
    h.custas = false;
    EXPECT_TRUE(linhasHonorarios(1000, h).empty());
}

// What the user typed reaches the rows only as what it says: each table is
// one kind, its rows a slip and the neighbours that read.
namespace {

struct Digitado {
    const char* texto;
    const char* recusa;  // the message, nullptr when it reads
};

// Runs one typed text through the code under test. When no TypedValueError is thrown, no refusal
// may be expected; when one is thrown, its text must equal the expected message, and an unexpected
// refusal is compared against "" so the check fails.
void conferir(const Digitado& c, const std::function<void(const std::string&)>& linhas)
{
    SCOPED_TRACE(c.texto);
    try {
        linhas(c.texto);
        EXPECT_EQ(c.recusa, nullptr);
    } catch (const core::TypedValueError& e) {
        EXPECT_STREQ(e.what(), c.recusa ? c.recusa : "");
    }
}

}  // namespace

// Custas refuses text that is not a number, a negative value, or a value above
// 1.000.000.000.000,00, naming the field. The limit itself, a plain integer and an empty text are
// all accepted.
TEST(FinalItemRows, TypedAmountsAreRefusedNamingTheField)
{
    const Digitado casos[] = {
        {"1-2", "'1-2' não é um número válido (Custas)"},
        {"dez", "'dez' não é um número válido (Custas)"},
        {"2,2,0", "'2,2,0' não é um número válido (Custas)"},
        {"-220,00", "'-220,00' não pode ser negativo (Custas)"},
        {"1.000.000.000.000,01", "'1.000.000.000.000,01' passa do limite de 1.000.000.000.000,00 (Custas)"},
        {"12345678901234567890", "'12345678901234567890' passa do limite de 1.000.000.000.000,00 (Custas)"},
        {"1.000.000.000.000,00", nullptr},
        {"220", nullptr},
        {"", nullptr},
    };
    for (const Digitado& c : casos)
        conferir(c, [](const std::string& t) {
            Honorarios h;
            // The fees are turned off, so only the custas text is read.
            h.advogado.modo = h.perito.modo = Honorario::Modo::Nenhum;
            h.valorCustas = t;
            linhasHonorarios(0, h);
        });
    // The other amounts: each named as its window shows it.
    const Digitado outros[] = {
        {"1-2", "'1-2' não é um número válido (Valor dos Honorários)"},
        {"x", "'x' não é um número válido (Honorários do Perito)"},
        {"1O", "'1O' não é um número válido (Segunda opção multa sobre o FGTS)"},
        {"dez", "'dez' não é um número válido (Valor de \"Danos\")"},
    };
    using M = Honorario::Modo;
    // Each amount field is refused under its own label, as its window shows it.
    conferir(outros[0], [](const std::string& t) {
        Honorarios h;
        h.advogado = {M::Valor, t};
        linhasHonorarios(0, h);
    });
    conferir(outros[1], [](const std::string& t) {
        Honorarios h;
        h.perito = {M::Valor, t};
        linhasHonorarios(0, h);
    });
    conferir(outros[2], [](const std::string& t) {
        OpcoesFgts o;
        o.segunda = o.valorLancado = true;
        o.segundaMulta = t;
        linhasFgts(0, o);
    });
    conferir(outros[3], [](const std::string& t) {
        Danos d;
        d.titulo = "Danos";
        d.valor = t;
        linhasDanos(d);
    });
}

// The fine percentage is limited to 100, and a trailing "%" is accepted.
TEST(FinalItemRows, TypedPercentagesAreRefusedNamingTheField)
{
    // The fine is a share of the deposits: never more than all of them.
    const Digitado casos[] = {
        {"100,01", "'100,01' passa do limite de 100 (Multa sobre o FGTS (%))"},
        {"400,04", "'400,04' passa do limite de 100 (Multa sobre o FGTS (%))"},
        {"-40,00", "'-40,00' não pode ser negativo (Multa sobre o FGTS (%))"},
        {"4O", "'4O' não é um número válido (Multa sobre o FGTS (%))"},
        {"100,00", nullptr},
        {"40,00%", nullptr},
    };
    for (const Digitado& c : casos)
        conferir(c, [](const std::string& t) {
            OpcoesFgts o;
            o.percentualMulta = t;
            linhasFgts(0, o);
        });
    // Read wherever a percentage is typed: the regressive interest on the
    // fine, the fees, the user's interest, the second fine.
    using M = Honorario::Modo;
    // The same label and limit apply wherever that percentage is read, including the regressive
    // interest. The user's interest rate in Usuario mode is not limited to 100, so 150,00 is
    // accepted, but text that is not a number is still refused.
    const std::pair<Digitado, std::function<void(const std::string&)>> outros[] = {
        {{"150,00", "'150,00' passa do limite de 100 (Multa sobre o FGTS (%))"},
         [](const std::string& t) {
             OpcoesJuros o;
             o.modo = OpcoesJuros::Modo::Regressivo;
             o.fgts.percentualMulta = t;
             linhasJuros(0, o);
         }},
        {{"150,00", "'150,00' passa do limite de 100 (Honorários %)"},
         [](const std::string& t) {
             Honorarios h;
             h.advogado = {M::Porcentagem, t};
             linhasHonorarios(0, h);
         }},
        {{"100,01", "'100,01' passa do limite de 100 (Honorários do Perito)"},
         [](const std::string& t) {
             Honorarios h;
             h.perito = {M::Porcentagem, t};
             linhasHonorarios(0, h);
         }},
        {{"800,89", "'800,89' passa do limite de 100 (Segunda opção multa sobre o FGTS)"},
         [](const std::string& t) {
             OpcoesFgts o;
             o.segunda = true;
             o.segundaMulta = t;
             linhasFgts(0, o);
         }},
        // An interest rate is no share of anything: the kind's range.
        {{"150,00", nullptr},
         [](const std::string& t) {
             OpcoesJuros o;
             o.modo = OpcoesJuros::Modo::Usuario;
             o.percentual = t;
             linhasJuros(0, o);
         }},
        {{"dez", "'dez' não é um número válido (Percentual de juros (%))"},
         [](const std::string& t) {
             OpcoesJuros o;
             o.modo = OpcoesJuros::Modo::Usuario;
             o.percentual = t;
             linhasJuros(0, o);
         }},
        {{"1-2", "'1-2' não é um número válido (Segunda opção multa sobre o FGTS)"},
         [](const std::string& t) {
             OpcoesFgts o;
             o.segunda = true;
             o.segundaMulta = t;
             linhasFgts(0, o);
         }},
    };
    for (const auto& [caso, linhas] : outros) conferir(caso, linhas);
}
