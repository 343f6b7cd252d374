// The reflection builders on plain values: the notice, the 13th, vacation
// and third rows of each member of the family, their corrections, the rows
// they drop and the paid values that stay with their reflections.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "calc/reflections.h"
#include "calc/termination.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc;
using core::Grid;
using fixture::grade;
using fixture::Linha;

namespace {

// The period lists of a contract from 01/03/2021 to 30/09/2023, notice paid.
const Grid kDecTerc = grade({{"Data", "Descrição", "Proporção"},
                             {"12/2021", "13o. Salário", "10"},
                             {"12/2022", "13o. Salário", "12"},
                             {"09/2023", "13o. Salário", "10"}});
const Grid kFerias = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                            {"03/2022", "Férias Gozadas", "12", "Goz"},
                            {"03/2023", "Férias Indenizadas", "12", "Ind"},
                            {"09/2023", "Férias Proporcionais", "8", "Prop"}});

// Its 31 months, each with `valor` in column 1 and a factor of 1,1 in
// column 2 (an undue discount's sheet and input grid).
Grid folha(const std::string& valor = "100,00", int meses = 31)
{
    return fixture::mensal({"Data", "Valor", "Correção"}, "03/2021", meses, [&](int) {
        return Linha{valor, "1,100000000"};
    });
}

CasoDeReflexo caso(const std::string& dias = "30")
{
    // The notice's factor to the case's date is 1,2.
    return {"30/09/2023", "01/06/2024", dias, [](const std::string&, const std::string&) -> long double { return 1.2L; }};
}

struct Reflexos {
    Grid destino{8, 1, 0, 1};
    Grid planilha = folha();
    Grid entrada = fixture::mensal({"Data", "Valor"}, "03/2021", 31, [](int) { return Linha{"100,00"}; });
    Grid decTerc = kDecTerc;
    Grid ferias = kFerias;

    Grid& monta(Reflexo membro, CaixasDeReflexo caixas = {true, true, true}, MediasDeReflexo medias = {},
                bool porcentagem = false, const CasoDeReflexo& c = caso())
    {
        PedidoDeReflexo p;
        p.membro = membro;
        p.planilha = &planilha;
        p.entrada = &entrada;
        p.caixas = caixas;
        p.medias = medias;
        p.porcentagem = porcentagem;
        montaReflexos(destino, p, {decTerc, ferias}, c);
        return destino;
    }
};

// Every column the members read holds 100 (percentage 100 for the
// commission by percentage); the input grid holds `entrada` after the month.
Reflexos cemEmCadaColuna(const Linha& entrada)
{
    Reflexos r;
    r.planilha = fixture::mensal({"Data", "Salário", "%", "Comissão", "", "", "", "Total", "Correção"}, "03/2021", 31,
                                 [](int) {
                                     return Linha{"100,00", "100", "100,00", "", "", "", "100,00", "1,000000000"};
                                 });
    r.entrada = fixture::mensal({"Data", "A", "B"}, "03/2021", 31, [&](int) { return entrada; });
    r.entrada.setColCount(static_cast<int>(entrada.size()) + 1);
    return r;
}

}  // namespace

// An undue discount of 100,00 a month: the notice is one month's value,
// each period n/12 of it, each third a third of that; corrected by the
// sheet's factor of each month, the notice to the case's date. The taken
// vacation owes its third only, its own row "0,00" and dropped.
TEST(Reflections, UndueDiscountOfAConstantValue)
{
    Reflexos r;
    const Grid& g = r.monta(Reflexo::VCom);
    ASSERT_EQ(g.rowCount(), 10);
    EXPECT_EQ(g.rowCells(0), (Linha{"Data", "Descrição", "Valor", "Correção", "Resultado", "FGTS",
                                    "Valor Tributável ao INSS", "Valor Tributável ao IRFF"}));
    EXPECT_EQ(g.rowCells(1), (Linha{"09/2023", "Aviso Prévio", "100,00", "1,200000000", "120,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(g.rowCells(2),
              (Linha{"12/2021", "13o. Salário (10/12)", "83,33", "1,100000000", "91,66", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(fixture::coluna(g, 1),
              (Linha{"Aviso Prévio", "13o. Salário (10/12)", "13o. Salário (12/12)", "13o. Salário (10/12)",
                     "Férias Indenizadas (12/12)", "Férias Proporcionais (8/12)", "1/3 Constitucional de Férias",
                     "1/3 Constitucional de Férias", "1/3 Constitucional de Férias"}));
    EXPECT_EQ(fixture::coluna(g, 2),
              (Linha{"100,00", "83,33", "100,00", "83,33", "100,00", "66,67", "33,33", "33,33", "22,22"}));

    // Nothing asked: the titles only.
    EXPECT_EQ(r.monta(Reflexo::VCom, {false, false, false}).rowCount(), 1);
}

// The notice is the mean of the last months of the sheet, at most 12, every
// month in the divisor.
TEST(Reflections, NoticeMeanOfTheLastMonths)
{
    struct Caso {
        int meses;
        const char* aviso;
    };
    for (const Caso c : {Caso{5, "300,00"}, Caso{20, "1.450,00"}}) {
        Reflexos r;
        // 100,00, 200,00 ... a month.
        r.planilha = fixture::mensal({"Data", "Valor", "Correção"}, "01/2022", c.meses, [](int k) {
            return Linha{core::ft("r", 100.0L * (k + 1)), "1,000000000"};
        });
        r.entrada = r.planilha;
        r.entrada.setColCount(2);
        EXPECT_EQ(r.monta(Reflexo::VCom, {true, false, false}).cell(2, 1), c.aviso) << c.meses;
    }
    // A sheet without months has no mean.
    Reflexos r;
    r.planilha = folha("100,00", 0);
    r.destino = Grid(4, 1, 0, 1);
    EXPECT_EQ(r.monta(Reflexo::VComNVantx, {true, false, false}, {true, false, false, false}).rowCells(1),
              (Linha{"09/2023", "Aviso Prévio", "0,00", ""}));
}

// A notice paid in lieu is the pay of its days (Lei 12.506/2011), every
// habitual part of the pay with it: each member reflects its monthly value
// x the days / 30 (a user-defined item at 10 % of 3.000,00, 300,00 a month;
// salary losses of 250,00 a month; an undue discount of 100,00): 33 days
// owe 330,00 and 275,00, 45 days typed by the user 450,00 and 375,00; a
// notice of 30 days is the month; a notice worked takes no reflection.
TEST(Reflections, EveryMemberPricesTheNoticeByItsDays)
{
    struct Caso {
        const char* nome;
        Reflexo membro;
        std::function<void(Reflexos&)> prepara;
        const char* de30;
        const char* de33;
        const char* de45;
    };
    const Caso casos[] = {
        {"Nova Verba 1 a 10 %", Reflexo::VComNVantx,
         [](Reflexos& r) {
             r.destino = Grid(4, 1, 0, 1);
             r.planilha = fixture::mensal({"Data", "Salário", "Porcentagem", "Valor"}, "03/2021", 31,
                                          [](int) { return Linha{"3.000,00", "10,00", "300,00"}; });
             r.entrada = fixture::mensal({"Data", "Porcentagem"}, "03/2021", 31, [](int) { return Linha{"10,00"}; });
         },
         "300,00", "330,00", "450,00"},
        {"Perdas Salariais", Reflexo::VCom,
         [](Reflexos& r) {
             r.planilha = folha("250,00");
             r.entrada = fixture::mensal({"Data", "Valor"}, "03/2021", 31, [](int) { return Linha{"250,00"}; });
         },
         "250,00", "275,00", "375,00"},
        {"Descontos Indevidos", Reflexo::VCom, [](Reflexos&) {}, "100,00", "110,00", "150,00"},
        {"Indenização dos DSRs", Reflexo::VComdsrs,
         [](Reflexos& r) {
             r.planilha = fixture::mensal({"Data", "", "", "", "", "", "", "Total", "Correção"}, "03/2021", 31,
                                          [](int) { return Linha{"", "", "", "", "", "", "100,00", "1,000000000"}; });
         },
         "100,00", "110,00", "150,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const bool porcentagem = c.membro == Reflexo::VComNVantx;
        for (const auto& [dias, valor] : {std::pair{"30", c.de30}, {"33", c.de33}, {"45", c.de45}}) {
            Reflexos r;
            c.prepara(r);
            EXPECT_EQ(r.monta(c.membro, {true, false, false}, {}, porcentagem, caso(dias)).cell(2, 1), valor) << dias;
        }
        // Worked, the notice is paid by the work of its days.
        Reflexos r;
        c.prepara(r);
        CasoDeReflexo trabalhado = caso("33");
        trabalhado.contrato = ContratoDasListas{};
        trabalhado.contrato->avisoIndenizado = false;
        EXPECT_NE(r.monta(c.membro, {true, false, false}, {}, porcentagem, trabalhado).cell(1, 1), "Aviso Prévio");
    }
}

// What the rows read of the case is read as it says before any row is
// built: the notice days where they scale the notice (a blank scaled it by
// 0 days), the months of each period up to what the lists build.
TEST(Reflections, TheCountsTheRowsReadAreReadFirst)
{
    struct Caso {
        const char* dias;
        const char* decTerc;
        const char* ferias;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "10", "12", "digite o valor (Dias do aviso prévio)."},
        {"3O", "10", "12", "'3O' não é um número inteiro válido (Dias do aviso prévio)"},
        {"36", "999", "12", "'999' passa do limite de 13 (Proporção do 13º Salário de 12/2021)"},
        {"36", "10", "15", "'15' passa do limite de 14 (Proporção das Férias de 03/2022)"},
    };
    for (const Caso& c : casos) {
        Reflexos r;
        r.planilha = fixture::mensal({"Data", "", "", "", "", "", "", "Total", "Correção"}, "03/2021", 31, [](int) {
            return Linha{"", "", "", "", "", "", "100,00", "1,000000000"};
        });
        r.decTerc.setCell(2, 1, c.decTerc);
        r.ferias.setCell(2, 1, c.ferias);
        try {
            r.monta(Reflexo::VComdsrs, {true, true, true}, {}, false, caso(c.dias));
            ADD_FAILURE() << c.mensagem;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(r.destino.rowCount(), 1) << "nothing written";
    }
}

// A doubled vacation and its third are doubled by every member: some double
// the value before writing it, some the value written (a cent apart).
TEST(Reflections, DoubledVacationInEveryMember)
{
    struct Caso {
        Reflexo membro;
        Linha entrada;  // the input grid's cells after the month
        bool porcentagem;
        const char* ferias;
        const char* terco;
    };
    const Caso casos[] = {
        {Reflexo::VCom, {"100,00"}, false, "16,67", "5,56"},
        {Reflexo::VComdsrs, {"100,00"}, false, "16,66", "5,56"},
        {Reflexo::VComIns, {"100,00", "100,00"}, true, "16,66", "5,56"},
        {Reflexo::Premio, {"100,00", "100"}, false, "16,67", "5,56"},
        {Reflexo::EquipSal, {"0,00", "100,00"}, false, "16,66", "5,56"},
        {Reflexo::VComNVantx, {"100,00"}, false, "16,67", "5,56"},
    };
    for (const Caso& c : casos) {
        Reflexos r = cemEmCadaColuna(c.entrada);
        r.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"09/2023", "Férias Dobradas", "1", "Dob"}});
        const Grid& g = r.monta(c.membro, {false, false, true}, {}, c.porcentagem);
        const int base = g.rowCount() - 2;  // the vacation row, then its third
        EXPECT_EQ(g.cell(2, base), c.ferias) << static_cast<int>(c.membro);
        EXPECT_EQ(g.cell(2, base + 1), c.terco) << static_cast<int>(c.membro);
    }
}

// A taken vacation owes its third only in every member paid monthly (the
// month it was taken is owed already): its row is "0,00", or gone from an
// 8-column grid, its third 33,33 of the 100,00 a month. The indemnity for
// work on rest days owes it whole. Before, every member but the
// equalisation owed the vacation again, and the equalisation gave its
// third nothing.
TEST(Reflections, ATakenVacationOwesItsThirdOnly)
{
    struct Caso {
        Reflexo membro;
        Linha entrada;
        bool porcentagem;
        const char* ferias;  // "" for a row dropped as "0,00"
    };
    const Caso casos[] = {
        {Reflexo::VCom, {"100,00"}, false, ""},
        {Reflexo::VComdsrs, {"100,00"}, false, "100,00"},
        {Reflexo::VComIns, {"100,00", "100,00"}, true, ""},
        {Reflexo::Premio, {"100,00", "100"}, false, "0,00"},
        {Reflexo::EquipSal, {"0,00", "100,00"}, false, "0,00"},
        {Reflexo::VComNVantx, {"100,00"}, false, "0,00"},
    };
    for (const Caso& c : casos) {
        Reflexos r = cemEmCadaColuna(c.entrada);
        r.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"03/2022", "Férias Gozadas", "12", "Goz"}});
        const Grid& g = r.monta(c.membro, {false, false, true}, {}, c.porcentagem);
        auto valor = [&g](const std::string& descricao) {
            for (int k = 1; k < g.rowCount(); ++k)
                if (g.cell(1, k) == descricao) return g.cell(2, k);
            return std::string();
        };
        EXPECT_EQ(valor("Férias Gozadas (12/12)"), c.ferias) << static_cast<int>(c.membro);
        EXPECT_EQ(valor("1/3 Constitucional de Férias"), "33,33") << static_cast<int>(c.membro);
    }
}

// A taken vacation split into two rows of one month, 8/12 and 4/12: each
// row and its third reflect their own twelfths. The unhealthy-work premium
// at 20 % of 1.212,00 (242,40): thirds of 242,40 / 12 x 8 / 3 = 53,87 and
// 242,40 / 12 x 4 / 3 = 26,93; commissions of 100 % of 100,00: 22,22 and
// 11,11. Before, both thirds took the last row of the month's 4/12.
TEST(Reflections, EachVacationRowReflectsItsOwnTwelfths)
{
    struct Caso {
        Reflexo membro;
        Linha entrada;
        bool porcentagem;
        Linha tercos;
    };
    const Caso casos[] = {
        {Reflexo::Premio, {"1.212,00", "20"}, false, {"53,87", "26,93"}},
        {Reflexo::VComIns, {"100,00", "100,00"}, true, {"22,22", "11,11"}},
    };
    for (const Caso& c : casos) {
        Reflexos r = cemEmCadaColuna(c.entrada);
        r.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                          {"03/2022", "Férias Gozadas", "8", "Goz"},
                          {"03/2022", "Férias Gozadas", "4", "Goz"}});
        const Grid& g = r.monta(c.membro, {false, false, true}, {}, c.porcentagem);
        Linha tercos;
        for (int k = 1; k < g.rowCount(); ++k)
            if (g.cell(1, k) == "1/3 Constitucional de Férias") tercos.push_back(g.cell(2, k));
        EXPECT_EQ(tercos, c.tercos) << static_cast<int>(c.membro);
    }
}

// With the contract, a mean of a period row is taken over the months its
// twelfths count, whichever window the member's option names. 1.300,00 in
// 03/2022 and 12/2022, 100,00 in the other months. The 13th salary of
// 09/2023 (10/12) averages January to September 2023: 100,00 / 12 x 10 =
// 83,33 (the ten months to 09/2023 took 12/2022 in: 220,00, 183,33). The
// vacation acquired on 01/03/2023 averages 03/2022 to 02/2023: (2 x
// 1.300,00 + 10 x 100,00) / 12 = 300,00 (the twelve months to 03/2023 left
// 03/2022 out and took 03/2023 in: 200,00).
TEST(Reflections, TheMeansTakeTheMonthsTheTwelfthsCount)
{
    Reflexos r;
    r.planilha = fixture::mensal({"Data", "Valor", "Correção"}, "03/2021", 31, [](int k) {
        return Linha{k == 12 || k == 21 ? "1.300,00" : "100,00", "1,000000000"};  // 03/2022, 12/2022
    });
    r.entrada.setColCount(2);
    r.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"03/2023", "Férias Indenizadas", "12", "Ind"}});
    r.decTerc = grade({{"Data", "Descrição", "Proporção"}, {"09/2023", "13o. Salário", "10"}});
    CasoDeReflexo c = caso("36");
    ContratoDasListas contrato;
    contrato.inicio = core::StrToDate("01/03/2021");
    contrato.fim = core::StrToDate("30/09/2023");
    contrato.meses = 31;
    contrato.avisoIndenizado = true;
    contrato.diasAviso = 36;
    c.contrato = contrato;
    const Grid& g = r.monta(Reflexo::VCom, {false, true, true}, {}, false, c);
    EXPECT_EQ(g.cell(1, 1), "13o. Salário (10/12)");
    EXPECT_EQ(g.cell(2, 1), "83,33");
    EXPECT_EQ(g.cell(1, 2), "Férias Indenizadas (12/12)");
    EXPECT_EQ(g.cell(2, 2), "300,00");
    r.destino = Grid(4, 1, 0, 1);
    EXPECT_EQ(r.monta(Reflexo::VComNVantx, {false, false, true}, {false, false, true, false}, false, c).cell(2, 1),
              "300,00");
}

TEST(Reflections, EmptyPeriods)
{
    // A period of 0 months: gone from the reflection grid, kept in the entry grid.
    Reflexos r;
    r.destino = Grid(4, 1, 0, 1);
    r.decTerc = grade({{"Data", "Descrição", "Proporção"}, {"12/2021", "13o. Salário", "0"}});
    r.entrada = fixture::mensal({"Data", "Valor"}, "03/2021", 31, [](int) { return Linha{"100,00"}; });
    EXPECT_EQ(r.monta(Reflexo::VComNVantx, {false, true, false}).rowCells(1),
              (Linha{"12/2021", "13o. Salário (0/12)", "0,00", ""}));
    r.destino = Grid(8, 1, 0, 1);
    EXPECT_EQ(r.monta(Reflexo::VCom, {false, true, false}).rowCount(), 1);
}

// The chosen window of a vacation of 12 months is the 12 months before it;
// the plain window ends with its month.
TEST(Reflections, VacationWindowOfTheMeans)
{
    Reflexos r;
    r.planilha = fixture::mensal({"Data", "Valor", "Correção"}, "03/2021", 31, [](int k) {
        return Linha{k == 24 ? "1.300,00" : "100,00", "1,000000000"};  // 03/2023
    });
    r.entrada.setColCount(2);
    r.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"03/2023", "Férias Indenizadas", "12", "Ind"}});
    EXPECT_EQ(r.monta(Reflexo::VCom, {false, false, true}).cell(2, 1), "200,00");
    r.destino = Grid(4, 1, 0, 1);
    EXPECT_EQ(r.monta(Reflexo::VComNVantx, {false, false, true}, {false, false, true, false}).cell(2, 1), "100,00");
}

// A commission month that the sheet lacks gives nothing; the periods after
// it keep their own months.
TEST(Reflections, CommissionMonthMissingFromTheSheet)
{
    Reflexos r;
    r.planilha = fixture::mensal({"Data", "Comissão", "", "", "Índice de correção"}, "03/2021", 31, [](int k) {
        return Linha{"120,00", "", "", k == 30 ? "1,300000000" : "1,000000000"};
    });
    core::Remrow(r.planilha, 22);  // 12/2022
    const Grid& g = r.monta(Reflexo::VComIns, {false, true, false});
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.rowCells(1), (Linha{"12/2021", "13o. Salário (10/12)", "100,00", "1,000000000", "100,00", "0,00",
                                    "0,00", "0,00"}));
    EXPECT_EQ(g.rowCells(2), (Linha{"09/2023", "13o. Salário (10/12)", "100,00", "1,300000000", "130,00", "0,00",
                                    "0,00", "0,00"}));
}

// A paid value typed for a reflection stays with it when rows come or go.
TEST(Reflections, PaidValuesStayWithTheirReflections)
{
    Reflexos r;
    r.destino = Grid(4, 1, 0, 1);
    r.monta(Reflexo::VComNVantx);
    ASSERT_EQ(r.destino.cell(1, 3), "13o. Salário (12/12)");
    r.destino.setCell(3, 1, "10,00");  // the notice
    r.destino.setCell(3, 3, "50,00");
    r.monta(Reflexo::VComNVantx, {false, true, true});
    EXPECT_EQ(r.destino.rowCells(2), (Linha{"12/2022", "13o. Salário (12/12)", "100,00", "50,00"}));
    EXPECT_EQ(fixture::coluna(r.destino, 3), (Linha{"", "50,00", "", "", "", "", "", "", ""}));
    // Back again: the notice is new to this list, and its place was the
    // 13th of 2021's, still there: it starts empty.
    r.monta(Reflexo::VComNVantx);
    EXPECT_EQ(r.destino.cell(3, 1), "");
    EXPECT_EQ(r.destino.cell(3, 3), "50,00");
}

// Two vacation periods in one month give two thirds of the same Data and
// Descrição: each keeps its own paid value (both once read the last one's).
TEST(Reflections, PaidValuesOfTwoThirdsOfOneMonth)
{
    Reflexos r;
    r.destino = Grid(4, 1, 0, 1);
    r.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                      {"03/2023", "Férias Indenizadas", "12", "Ind"},
                      {"03/2023", "Férias Indenizadas", "12", "Ind"}});
    r.monta(Reflexo::VComNVantx, {false, false, true});
    ASSERT_EQ(fixture::coluna(r.destino, 1),
              (Linha{"Férias Indenizadas (12/12)", "Férias Indenizadas (12/12)", "1/3 Constitucional de Férias",
                     "1/3 Constitucional de Férias"}));
    for (const auto& [linha, pago] : {std::pair{1, "100,00"}, {2, "90,00"}, {3, "40,00"}, {4, "5,00"}})
        r.destino.setCell(3, linha, pago);
    r.monta(Reflexo::VComNVantx, {false, false, true});
    EXPECT_EQ(fixture::coluna(r.destino, 3), (Linha{"100,00", "90,00", "40,00", "5,00"}));
    // With the notice in front every row moves down; each value goes along.
    r.monta(Reflexo::VComNVantx, {true, false, true});
    EXPECT_EQ(fixture::coluna(r.destino, 3), (Linha{"", "100,00", "90,00", "40,00", "5,00"}));
}

TEST(Reflections, PaidReflectionSheet)
{
    Grid entrada = grade({{"Data", "Descrição", "Valor", "Valor Pago"},
                          {"09/2023", "Aviso Prévio", "100,00", "120,00"},
                          {"12/2022", "13o. Salário (12/12)", "83,33", ""},
                          {"", "", "", ""}});
    Grid sheet(10, 1, 0, 1);
    VComNV2(sheet, entrada, false, caso(), true);
    ASSERT_EQ(sheet.rowCount(), 4);
    EXPECT_EQ(sheet.rowCells(1), (Linha{"09/2023", "Aviso Prévio", "100,00", "120,00", "-20,00", "1,200000000",
                                        "-24,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(sheet.rowCells(2), (Linha{"12/2022", "13o. Salário (12/12)", "83,33", "0,00", "83,33", "1,200000000",
                                        "100,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(sheet.rowCells(3), (Linha{"", "", "0,00", "0,00", "0,00", "0,000000000", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(entrada.cell(3, 2), "0,00");  // an empty paid value reads 0,00 from now on
    VComNV2(sheet, entrada, true, caso(), true);
    EXPECT_EQ(sheet.cell(4, 1), "0,00");
    EXPECT_EQ(sheet.cell(6, 1), "0,00");
}

// Vacation owed at the dismissal, priced at the last pay, falls due with
// the termination items: the paid reflection sheet corrects it, and its
// third, from the month of dismissal; a 13th salary, a taken vacation, a
// value the user typed under a vacation's name and every row of a mean
// keep their own month. Each month's factor here is its number: 09/2023
// (the dismissal) 9, 03/2023 3, 12/2022 12.
TEST(Reflections, VacationOwedAtTheDismissalIsCorrectedFromIt)
{
    const Grid entrada = grade({{"Data", "Descrição", "Valor", "Valor Pago"},
                                {"12/2022", "13o. Salário (12/12)", "100,00", ""},
                                {"03/2022", "Férias Gozadas (12/12)", "0,00", ""},
                                {"03/2023", "Férias Indenizadas (12/12)", "100,00", ""},
                                {"09/2023", "Férias Proporcionais (8/12)", "100,00", ""},
                                {"03/2022", "1/3 Constitucional de Férias", "10,00", ""},
                                {"03/2023", "1/3 Constitucional de Férias", "10,00", ""},
                                {"09/2023", "1/3 Constitucional de Férias", "10,00", ""},
                                {"03/2023", "1/3 Constitucional de Férias", "10,00", ""},
                                {"03/2023", "Férias Indenizadas", "10,00", ""}});
    EXPECT_EQ(mesesDeVencimento(entrada, "30/09/2023", true),
              (std::vector<std::string>{"", "12/2022", "03/2022", "09/2023", "09/2023", "03/2022", "09/2023", "09/2023",
                                        "03/2023", "03/2023"}));
    EXPECT_EQ(mesesDeVencimento(entrada, "30/09/2023", false),
              (std::vector<std::string>{"", "12/2022", "03/2022", "03/2023", "09/2023", "03/2022", "03/2023", "09/2023",
                                        "03/2023", "03/2023"}));

    CasoDeReflexo c = caso();
    c.correcao = [](const std::string& de, const std::string&) -> long double { return std::stoi(de.substr(0, 2)); };
    Grid e = entrada, sheet(10, 1, 0, 1);
    VComNV2(sheet, e, false, c, true);
    EXPECT_EQ(fixture::coluna(sheet, 5),
              (Linha{"12,000000000", "3,000000000", "9,000000000", "9,000000000", "3,000000000", "9,000000000",
                     "9,000000000", "3,000000000", "3,000000000"}));
    VComNV2(sheet, e, false, c, false);
    EXPECT_EQ(sheet.cell(5, 3), "3,000000000");
    EXPECT_EQ(sheet.cell(5, 6), "3,000000000");

    // The members that take a period's value from one month price it so,
    // unless the claim chose the mean; the means of the others never do.
    EXPECT_TRUE(precoDaRescisao(Reflexo::Premio, {}));
    EXPECT_FALSE(precoDaRescisao(Reflexo::Premio, {.media = true}));
    EXPECT_TRUE(precoDaRescisao(Reflexo::VComNVantx, {}));
    EXPECT_FALSE(precoDaRescisao(Reflexo::VCom, {}));
    EXPECT_FALSE(precoDaRescisao(Reflexo::VComdsrs, {}));
}
