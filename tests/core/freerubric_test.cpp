// The free rubric result grid on plain values: the four modes, the formula,
// the day counts, the worked-days count, the callers' rules, and the stop
// before any cell changes.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/date.h"
#include "core/dsrreflex.h"
#include "core/errors.h"
#include "core/freerubric.h"
#include "core/numtext.h"

using namespace core;

namespace {

// An item over the months given, salary 2.000,00, and the input rows
// (value, paid) in the same order.
struct Item {
    Item(const std::vector<std::string>& mesesDoItem, const std::vector<std::pair<std::string, std::string>>& linhas,
         const char* titulo = "Porcentagem")
        : meses(4, static_cast<int>(mesesDoItem.size()) + 1), entrada(3, static_cast<int>(mesesDoItem.size()) + 1)
    {
        meses.setCell(0, 0, "Data");
        meses.setCell(1, 0, "Salário");
        entrada.setCell(0, 0, "Data");
        entrada.setCell(1, 0, titulo);
        entrada.setCell(2, 0, "Valor Pago");
        for (std::size_t i = 0; i < mesesDoItem.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            meses.setCell(0, r, mesesDoItem[i]);
            meses.setCell(1, r, "2.000,00");
            entrada.setCell(0, r, mesesDoItem[i]);
            entrada.setCell(1, r, linhas[i].first);
            entrada.setCell(2, r, linhas[i].second);
        }
        v.nome = "Nova Verba 1";
        v.meses = &meses;
        v.correcao = [this](const std::string& mes) {
            const auto it = fatores.find(mes);
            return it == fatores.end() ? 1.0L : it->second;
        };
    }
    void calcula() { calculaVerbaLivre(sprin, entrada, v); }

    Grid meses;
    Grid entrada;
    Grid sprin;
    VerbaLivre v;
    std::map<std::string, long double> fatores;
};

// The case's day grid from 01/03/2023 to 31/05/2023: Sundays, 21/04 and
// 01/05 are rest days.
Grid diasDoCaso()
{
    Grid g(6, 1);
    int r = 1;
    for (Date d = StrToDate("01/03/2023"); d <= StrToDate("31/05/2023"); d = d.addDays(1), ++r) {
        g.setRowCount(r + 1);
        const std::string dia = DateToStr(d);
        g.setCell(0, r, dia);
        g.setCell(4, r, d.dayOfWeek() == 1 || dia == "21/04/2023" || dia == "01/05/2023" ? "Sim" : "Não");
    }
    return g;
}

std::vector<std::string> coluna(const Grid& g, int c)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
}

}  // namespace

TEST(FreeRubric, PercentageModeByFormula)
{
    struct Case {
        const char* formula;
        const char* y;
        const char* valor;
    };
    const Case cases[] = {
        {"", "10", "200,00"},  // no formula: x * y / 100
        {"x*(y/100)", "10", "200,00"},
        {"x+y", "150", "2.150,00"},
        {"x-y", "150", "1.850,00"},
        {"x/y", "3", "666,67"},  // through "666,666666666667"
        {"x*y", "1,5", "3.000,00"},
        {"x-y", "-150", "2.150,00"},  // y is a value, never pasted into the text
        {"x+y", "0", "0,00"},        // a month without y is worth nothing, whatever the formula
        {"x+y", "", "0,00"},
        {"0,000001*x", "1", "0,00"},
    };
    for (const Case& c : cases) {
        Item item({"03/2023"}, {{c.y, "0,00"}});
        item.v.formula = c.formula;
        item.fatores["03/2023"] = 1.5L;
        item.calcula();
        EXPECT_EQ(item.sprin.cell(3, 1), c.valor) << c.formula << " y " << c.y;
        EXPECT_EQ(item.sprin.cell(5, 1), c.valor) << c.formula;
        EXPECT_EQ(item.sprin.cell(6, 1), "1,500000000");
        EXPECT_EQ(item.sprin.cell(7, 1), ft("r", RP(c.valor) * 1.5L)) << c.formula;
    }
}

TEST(FreeRubric, PercentageModeLayoutPaidValueAndZeroing)
{
    Item item({"03/2023", "04/2023"}, {{"10", "250,00"}, {"10", ""}}, "Adição");
    item.calcula();
    const Grid& g = item.sprin;
    ASSERT_EQ(g.colCount(), 11);
    const std::vector<std::string> titulos = {"Data",      "Salário",   "Adição",
                                              "Valor",     "Valor Pago", "Total",
                                              "Índice de correção", "Valor corrigido", "FGTS",
                                              "Valor tributável ao INSS", "Valor tributável ao IRRF"};
    for (int c = 0; c < 11; ++c) EXPECT_EQ(g.cell(c, 0), titulos[c]) << c;
    EXPECT_EQ(g.cell(5, 1), "-50,00");  // paid above the value
    EXPECT_EQ(g.cell(4, 2), "");       // the paid value as typed ...
    EXPECT_EQ(item.entrada.cell(2, 2), "0,00");  // ... the empty input made the zero of an amount
    EXPECT_EQ(coluna(g, 8), (std::vector<std::string>{"0,00", "0,00"}));

    item.v.zerarNegativos = true;
    item.calcula();
    EXPECT_EQ(g.cell(5, 1), "0,00");

    // The salary option gives x and its title.
    Grid opcao(2, 3);
    opcao.setCell(1, 0, "Total da Soma");
    opcao.setCell(0, 1, "03/2023");
    opcao.setCell(1, 1, "3.000,00");
    item.v.opcaoSalario = &opcao;
    item.calcula();
    EXPECT_EQ(g.cell(1, 0), "Total da Soma");
    EXPECT_EQ(g.cell(3, 1), "300,00");
    // Each month takes the option's row of its month, wherever it stands.
    Grid trocada(2, 3);
    trocada.setCell(1, 0, "Total da Soma");
    trocada.setCell(0, 1, "04/2023");
    trocada.setCell(1, 1, "4.000,00");
    trocada.setCell(0, 2, "03/2023");
    trocada.setCell(1, 2, "3.000,00");
    item.v.opcaoSalario = &trocada;
    item.calcula();
    EXPECT_EQ(coluna(g, 1), (std::vector<std::string>{"3.000,00", "4.000,00"}));
    EXPECT_EQ(coluna(g, 3), (std::vector<std::string>{"300,00", "400,00"}));
}

TEST(FreeRubric, DayModesCountEachMonthsDaysWithinThePeriod)
{
    const Grid dias = diasDoCaso();
    const DiasDoCaso contador(dias);
    struct Case {
        ModoDaVerba modo;
        const char* valor;
        std::vector<std::string> dias;
        std::vector<std::string> totais;
    };
    const Case cases[] = {
        {ModoDaVerba::DiasUteis, "50,00", {"15", "24", "8"}, {"750,00", "1.200,00", "400,00"}},
        // A value typed "80" is shown as the amount it is.
        {ModoDaVerba::Dsrs, "80", {"2", "6", "2"}, {"160,00", "480,00", "160,00"}},
    };
    for (const RegrasDaVerba& regras : {kRegrasNovaVerba, kRegrasAuxiliar}) {
        for (const Case& c : cases) {
            Item item({"03/2023", "04/2023", "05/2023"}, {{c.valor, ""}, {c.valor, ""}, {c.valor, ""}}, "Valor");
            item.v.modo = c.modo;
            item.v.regras = regras;
            item.v.inicio = StrToDate("15/03/2023");
            item.v.fim = StrToDate("10/05/2023");
            item.v.dias = &contador;
            item.calcula();
            EXPECT_EQ(coluna(item.sprin, 2), c.dias);
            EXPECT_EQ(coluna(item.sprin, 3), c.totais);
            EXPECT_EQ(item.sprin.cell(1, 1), core::ft("r", core::RP(c.valor)));
            EXPECT_EQ(item.sprin.cell(2, 0), c.modo == ModoDaVerba::Dsrs ? "DSRs" : "Dias Úteis");
        }
    }

    // A single month: from the period's start to its end.
    Item um({"04/2023"}, {{"1,00", ""}}, "Valor");
    um.v.inicio = StrToDate("10/04/2023");
    um.v.fim = StrToDate("20/04/2023");
    um.v.dias = &contador;
    for (auto [modo, n] : {std::pair{ModoDaVerba::DiasUteis, "10"}, std::pair{ModoDaVerba::Dsrs, "1"}}) {
        um.v.modo = modo;
        um.calcula();
        EXPECT_EQ(um.sprin.cell(2, 1), n);
    }
}

TEST(FreeRubric, AReversedSpanCountsNoDays)
{
    // Dismissed before the last row's month began: that row counts 0 rest
    // days, not the previous row's 6.
    const Grid dias = diasDoCaso();
    const DiasDoCaso contador(dias);
    Item item({"03/2023", "04/2023", "05/2023"}, {{"80,00", ""}, {"80,00", ""}, {"80,00", ""}}, "Valor");
    item.v.modo = ModoDaVerba::Dsrs;
    item.v.inicio = StrToDate("01/03/2023");
    item.v.fim = StrToDate("20/04/2023");
    item.v.dias = &contador;
    item.calcula();
    EXPECT_EQ(coluna(item.sprin, 2), (std::vector<std::string>{"4", "6", "0"}));
    EXPECT_EQ(item.sprin.cell(3, 3), "0,00");
}

TEST(FreeRubric, WorkedDaysAreTakenByMonthFromTheCount)
{
    // A card that starts in 05/2023: March and April had no worked day.
    Grid cartao(5, 1);
    const char* linhas[][5] = {
        {"02/05/2023", "Ter", "08:00", "17:00", "01:00"},
        {"03/05/2023", "Qua", "00:00", "00:00", "00:00"},  // a day off
        {"04/05/2023", "Qui", "08:00", "12:00", ""},
        {"01/06/2023", "Qui", "00:00", "", "01:00"},  // the last row is tested like the others
    };
    for (const auto& l : linhas) {
        const int r = cartao.rowCount();
        cartao.setRowCount(r + 1);
        for (int c = 0; c < 5; ++c) cartao.setCell(c, r, l[c]);
    }
    Grid historico(2, 5);
    historico.setCell(0, 0, "Data");
    const char* meses[] = {"03/2023", "04/2023", "05/2023", "06/2023"};
    for (int r = 1; r <= 4; ++r) historico.setCell(0, r, meses[r - 1]);
    // A longer, older count does not survive the new one.
    Grid scont(2, 30);
    scont.setCell(1, 12, "99");
    contaDiasTrabalhados(cartao, historico, scont);
    ASSERT_EQ(scont.rowCount(), 5);
    EXPECT_EQ(coluna(scont, 0), (std::vector<std::string>{"03/2023", "04/2023", "05/2023", "06/2023"}));
    EXPECT_EQ(coluna(scont, 1), (std::vector<std::string>{"0", "0", "2", "1"}));
    scont.setRowCount(30);
    EXPECT_EQ(scont.cell(1, 12), "");

    Item item({"03/2023", "04/2023", "05/2023"}, {{"50,00", ""}, {"50,00", ""}, {"50,00", ""}}, "Valor");
    item.v.modo = ModoDaVerba::DiasUteis;
    item.v.diasTrabalhados = &scont;
    scont.setRowCount(5);
    item.calcula();
    EXPECT_EQ(coluna(item.sprin, 2), (std::vector<std::string>{"0", "0", "2"}));
    EXPECT_EQ(coluna(item.sprin, 3), (std::vector<std::string>{"0,00", "0,00", "100,00"}));
}

TEST(FreeRubric, TypedValueModeKeepsTypedDatesAndCorrectsEachRowByItsOwnDate)
{
    Item item({"03/2023", "04/2023"}, {{"100,00", "30,00"}, {"100,00", ""}}, "Valor");
    item.entrada.setRowCount(4);
    item.entrada.setCell(0, 3, "12/2023");  // an added row with a typed date
    item.entrada.setCell(1, 3, "10,00");
    item.fatores = {{"03/2023", 1.1L}, {"04/2023", 1.05L}, {"12/2023", 1.0L}};
    item.v.modo = ModoDaVerba::Digitado;
    item.calcula();
    const Grid& g = item.sprin;
    ASSERT_EQ(g.colCount(), 9);
    EXPECT_EQ(g.cell(3, 0), "Total");
    EXPECT_EQ(g.cell(4, 0), "Índice de correção");
    EXPECT_EQ(coluna(g, 0), (std::vector<std::string>{"03/2023", "04/2023", "12/2023"}));
    EXPECT_EQ(coluna(g, 3), (std::vector<std::string>{"70,00", "100,00", "10,00"}));
    EXPECT_EQ(coluna(g, 4), (std::vector<std::string>{"1,100000000", "1,050000000", "1,000000000"}));
    EXPECT_EQ(coluna(g, 5), (std::vector<std::string>{"77,00", "105,00", "10,00"}));
}

TEST(FreeRubric, CallersDifferOnlyByTheirRules)
{
    auto calcula = [](const RegrasDaVerba& regras) {
        Item item({"03/2023", "04/2023"}, {{"10", ""}, {"", "50,00"}});
        item.v.regras = regras;
        item.calcula();
        return std::pair{item.sprin, item.entrada};
    };
    const auto [verba, entradaVerba] = calcula(kRegrasNovaVerba);
    const auto [auxiliar, entradaAuxiliar] = calcula(kRegrasAuxiliar);
    const auto [adicional, entradaAdicional] = calcula(kRegrasAdicional);
    for (const Grid* g : {&verba, &auxiliar, &adicional}) {
        EXPECT_EQ(g->cell(3, 1), "200,00");
        EXPECT_EQ(g->cell(5, 1), "200,00");
    }
    EXPECT_EQ(verba.cell(2, 0), "Porcentagem");  // the input grid's title
    EXPECT_EQ(auxiliar.cell(2, 0), "Percentual");  // a fixed title
    EXPECT_EQ(verba.cell(4, 1), "");      // an empty paid value stays empty
    EXPECT_EQ(auxiliar.cell(4, 1), "0,00");  // made "0" before it was copied as money
    // The empty input cells made the zero of their column: an amount's
    // "0,00", a percentage's "0".
    for (const Grid* e : {&entradaVerba, &entradaAuxiliar, &entradaAdicional}) {
        EXPECT_EQ(e->cell(2, 1), "0,00");
        EXPECT_EQ(e->cell(1, 2), "0");
    }
}

TEST(FreeRubric, WhatDoesNotReadStopsBeforeAnyCellChanges)
{
    struct Case {
        const char* formula;
        const char* y;
        const char* pago;
        const char* mensagem;
    };
    const Case cases[] = {
        {"1.5*x", "10", "0,00", "Não foi possível calcular \"Nova Verba 1\" no mês 04/2023: A fórmula tem um número com ponto decimal"},
        {"x/(y-y)", "10", "0,00", "Não foi possível calcular \"Nova Verba 1\" no mês 04/2023: A fórmula divide por zero."},
        {"", "1-0", "0,00", "no mês 04/2023: o valor \"1-0\" da coluna \"Porcentagem\" não é um número."},
        {"", "10", "5-5", "no mês 04/2023: o valor \"5-5\" da coluna \"Valor Pago\" não é um número."},
    };
    for (const Case& c : cases) {
        // March has no y, so its formula is never evaluated.
        Item item({"03/2023", "04/2023"}, {{"0", ""}, {c.y, c.pago}});
        item.v.formula = c.formula;
        item.sprin.setCell(0, 0, "anterior");
        const Grid antes = item.sprin;
        try {
            item.calcula();
            ADD_FAILURE() << c.formula << " " << c.y << " " << c.pago;
        } catch (const ComputeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
        EXPECT_EQ(item.sprin.cell(0, 0), "anterior");
        EXPECT_EQ(item.sprin.rowCount(), antes.rowCount());
        EXPECT_EQ(item.entrada.cell(2, 1), "");  // not even the empty input was made "0"
    }

    // A month of the month list that is no month, in a day mode.
    const Grid dias = diasDoCaso();
    const DiasDoCaso contador(dias);
    Item item({"13/2023"}, {{"1,00", ""}}, "Valor");
    item.v.modo = ModoDaVerba::Dsrs;
    item.v.dias = &contador;
    EXPECT_THROW(item.calcula(), ComputeError);
}

// The typed cells read through their kinds before anything is written: the
// value column by its title (a percentage up to 1 000, a divisor or
// multiplier up to 10^6, an amount up to 10^12), the paid value an amount
// never negative, the sign by the caller's rules. Text that is no number
// keeps the engine's own words.
TEST(FreeRubric, TypedCellsAreReadAsWhatTheySay)
{
    const std::string noves(40, '9');
    struct Caso {
        const char* titulo;
        RegrasDaVerba regras;
        std::string y;
        std::string pago;
        std::string esperado;  // the value, or a part of the message
    };
    const Caso casos[] = {
        {"Porcentagem", kRegrasNovaVerba, noves, "", "'" + noves + "' passa do limite de 1.000 (Porcentagem)"},
        {"Porcentagem", kRegrasNovaVerba, "1.000,01", "", "passa do limite de 1.000 (Porcentagem)"},
        {"Porcentagem", kRegrasNovaVerba, "1.000", "", "20.000,00"},
        {"Porcentagem", kRegrasNovaVerba, "5%", "", "100,00"},
        {"Porcentagem", kRegrasNovaVerba, "22O", "", "o valor \"22O\" da coluna \"Porcentagem\" não é um número."},
        {"Porcentagem", kRegrasNovaVerba, "2,2,0", "", "o valor \"2,2,0\" da coluna \"Porcentagem\" não é um número."},
        {"Porcentagem", kRegrasNovaVerba, "1.5", "", "o valor \"1.5\" da coluna \"Porcentagem\" não é um número."},
        {"Porcentagem", kRegrasNovaVerba, "dez", "", "o valor \"dez\" da coluna \"Porcentagem\" não é um número."},
        {"Porcentagem", kRegrasNovaVerba, "-5", "", "-100,00"},  // an item the user defines may deduct
        {"Porcentagem", kRegrasAdicional, "-5", "", "'-5' não pode ser negativo (Porcentagem)"},
        {"Divisor", kRegrasNovaVerba, "1.000.001", "", "passa do limite de 1.000.000 (Divisor)"},
        {"Multiplicador", kRegrasNovaVerba, "1.000.000", "", "20.000.000,00"},  // x * y / 100 without a formula
        {"Adição", kRegrasNovaVerba, noves, "", "passa do limite de 1.000.000.000.000,00 (Adição)"},
        {"Porcentagem", kRegrasNovaVerba, "10", "-220", "'-220' não pode ser negativo (Valor Pago)"},
        {"Porcentagem", kRegrasNovaVerba, "10", "1-2", "o valor \"1-2\" da coluna \"Valor Pago\" não é um número."},
        {"Porcentagem", kRegrasNovaVerba, "10", "9.999.999.999.999", "passa do limite de 1.000.000.000.000,00 (Valor Pago)"},
    };
    for (const Caso& c : casos) {
        Item item({"03/2023", "04/2023"}, {{"1", ""}, {c.y, c.pago}}, c.titulo);
        item.v.regras = c.regras;
        item.sprin.setCell(0, 0, "anterior");
        try {
            item.calcula();
            EXPECT_EQ(item.sprin.cell(3, 2), c.esperado) << c.titulo << " " << c.y;
        } catch (const TypedValueError& e) {
            const std::string m = e.what();
            EXPECT_EQ(m.rfind("Não foi possível calcular \"Nova Verba 1\" no mês 04/2023: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.esperado), std::string::npos) << m;
            EXPECT_EQ(item.sprin.cell(0, 0), "anterior") << m;  // nothing written, not even March
            EXPECT_EQ(item.entrada.cell(2, 1), "") << m;
        }
    }

    // A value of 6 000 digits is echoed short.
    Item longo({"03/2023"}, {{std::string(6000, '1'), ""}});
    try {
        longo.calcula();
        ADD_FAILURE();
    } catch (const TypedValueError& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
    }
}

// The typed-value mode corrects each row by its own month: a month that
// does not read is refused, never looked up as another one.
TEST(FreeRubric, ATypedMonthThatIsNoMonthIsRefused)
{
    for (const char* mes : {"13/2023", "aa/bbbb", "00/2023", "3/2023", ""}) {
        Item item({"03/2023"}, {{"100,00", ""}}, "Valor");
        item.entrada.setCell(0, 1, mes);
        item.v.modo = ModoDaVerba::Digitado;
        item.sprin.setCell(0, 0, "anterior");
        try {
            item.calcula();
            ADD_FAILURE() << mes;
        } catch (const TypedValueError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(mes) + "\" não é uma data válida para a correção"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(item.sprin.cell(0, 0), "anterior") << mes;
    }
}

// A period that ends before it starts is a slip in the case's dates: the
// day modes refuse it rather than count no day at all.
TEST(FreeRubric, AReversedPeriodIsRefused)
{
    const Grid dias = diasDoCaso();
    const DiasDoCaso contador(dias);
    for (ModoDaVerba modo : {ModoDaVerba::Dsrs, ModoDaVerba::DiasUteis}) {
        Item item({"03/2023"}, {{"80,00", ""}}, "Valor");
        item.v.modo = modo;
        item.v.inicio = StrToDate("15/03/2023");
        item.v.fim = StrToDate("10/03/2023");
        item.v.dias = &contador;
        item.sprin.setCell(0, 0, "anterior");
        try {
            item.calcula();
            ADD_FAILURE();
        } catch (const ComputeError& e) {
            EXPECT_EQ(std::string(e.what()), "Não foi possível calcular \"Nova Verba 1\": a data de demissão (10/03/2023) "
                                             "vem antes do início do período (15/03/2023), a admissão ou a prescrição.");
        }
        EXPECT_EQ(item.sprin.cell(0, 0), "anterior");
    }
}
