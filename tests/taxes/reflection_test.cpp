// The incidences of item grids (a claim's reflections, the termination
// items), the other values typed for the termination items and the merge
// of a claim's reflections into its monthly sheet, on hand-made grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid.h"
#include "taxes/posting_calc.h"
#include "taxes/reflection_calc.h"

using namespace tributos;

namespace {

core::Grid meses(int colunas, const std::vector<std::string>& chaves)
{
    core::Grid g(colunas, static_cast<int>(chaves.size()) + 1);
    for (std::size_t r = 0; r < chaves.size(); ++r) g.setCell(0, static_cast<int>(r) + 1, chaves[r]);
    for (std::size_t r = 0; r < chaves.size(); ++r) g.setCell(1, static_cast<int>(r) + 1, "0,00");
    return g;
}

// A reflection grid of 8 columns: date, description, value (the INSS base
// and JAM base), -, corrected value (FGTS and IRRF base), FGTS, INSS, IRRF.
core::Grid reflexos(const std::vector<std::vector<std::string>>& linhas)
{
    core::Grid g(8, static_cast<int>(linhas.size()) + 1);
    for (std::size_t r = 0; r < linhas.size(); ++r) {
        const int l = static_cast<int>(r) + 1;
        g.setCell(0, l, linhas[r][0]);
        g.setCell(1, l, linhas[r][1]);
        g.setCell(2, l, linhas[r][2]);
        g.setCell(4, l, linhas[r][3]);
    }
    return g;
}

// The grids that take the bases, months 11/2010 to 01/2011.
struct Alvos {
    std::vector<std::string> m{"11/2010", "12/2010", "01/2011"};
    core::Grid sprin = meses(9, m), decterc = meses(9, m), ferias = meses(9, m), sreclamada = meses(5, m);
    core::Grid stcomp = meses(10, m), stcaixa = meses(4, m), stfrb = meses(5, m);
    core::Grid jam = meses(4, {"05/2010", "12/2010", "01/2011"});
    core::Grid marcas{2, 1};
    DestinosDosItens destinos;
    ContaFgts conta;
    Alvos()
    {
        destinos.mensal = {&sprin, &sreclamada, &stcomp, &stcaixa, &stfrb, nullptr};
        destinos.decTerc = &decterc;
        destinos.ferias = &ferias;
        destinos.marcasRescisao = &marcas;
        conta.stfgts = &jam;
        conta.fatorJam = [](const std::string&, int) { return "1,100000000"; };
    }
    std::string base(const core::Grid& g, const std::string& mes) const
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes) return g.cell(1, r);
        return "?";
    }
};

CaixasDosItens todas()
{
    CaixasDosItens c;
    for (CaixasDoItem& i : c) i = {true, true, true};
    return c;
}

std::vector<std::string> linha(const core::Grid& g, int r)
{
    std::vector<std::string> v;
    for (int c = 0; c < g.colCount(); ++c) v.push_back(g.cell(c, r));
    return v;
}

}  // namespace

TEST(ReflectionItems, DescriptionsReduceToTheNineItemsByCharacters)
{
    struct Caso {
        const char* descricao;
        const char* nome;
        int indice;
    };
    const Caso casos[] = {
        {"Férias Proporcionais + 1/3", "Férias I", 5},  // proportional vacation is paid when the contract ends
        {"Férias Gozadas", "Férias G", 6},
        {"Férias Indenizadas", "Férias I", 5},  // "é" is one character of the eight
        {"Férias Dobradas", "Férias D", 7},
        {"Férias em Dobro", "Férias em Dobro", -1},  // the eighth character decides
        {"13º Salário de 2010", "13o. Salário", 4},
        {"13o. Salário", "13o. Salário", 4},
        {"Aviso Prévio", "Aviso Prévio", 0},
        {"Aviso Prévio indenizado", "Aviso Prévio indenizado", -1},
        {"Férias", "Férias", -1},
        {"1/3 Constitucional de Férias", "1/3 Constitucional de Férias", 8},
        {"Multa do art. 467(50% parc. rescisórias)", "Multa do art. 467(50% parc. rescisórias)", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(nomeDoItem(c.descricao), c.nome);
        EXPECT_EQ(indiceDoItem(nomeDoItem(c.descricao)), c.indice);
    }
}

TEST(ReflectionItems, EachItemFollowsItsBoxesAndPostsIntoTheGridOfItsKind)
{
    Alvos a;
    core::Grid g = reflexos({{"12/2010", "13o. Salário", "1.000,00", "1.100,00"},
                             {"12/2010", "Aviso Prévio", "2.000,00", "2.200,00"},
                             {"12/2010", "Aviso Prévio indenizado", "500,00", "550,00"},
                             {"01/2011", "Férias Proporcionais", "300,00", "330,00"},
                             {"01/2011", "", "", ""}});
    CaixasDosItens caixas = todas();
    caixas[0].fgts = false;  // notice: no FGTS
    preencherItens(g, 2, 4, RegraDosItens{}, caixas, a.destinos, a.conta);

    EXPECT_EQ(linha(g, 1), (std::vector<std::string>{"12/2010", "13o. Salário", "1.000,00", "", "1.100,00", "88,00",
                                                     "1.000,00", "1.100,00"}));
    EXPECT_EQ(g.cell(5, 2), "0,00");
    EXPECT_EQ(g.cell(6, 2), "2.000,00");
    // Not one of the nine items: untouched, no message.
    EXPECT_EQ(g.cell(5, 3) + g.cell(6, 3) + g.cell(7, 3), "");
    EXPECT_EQ(g.cell(5, 4), "26,40");
    EXPECT_EQ(g.cell(5, 5) + g.cell(6, 5) + g.cell(7, 5), "0,000,000,00");
    EXPECT_EQ(a.conta.somafgts, "114,40");

    // The 13th salary into its own INSS grid, vacation into the vacation
    // grid, the notice into the monthly one; all into the employer's.
    EXPECT_EQ(a.base(a.decterc, "12/2010"), "1.000,00");
    EXPECT_EQ(a.base(a.sprin, "12/2010"), "2.000,00");
    EXPECT_EQ(a.base(a.ferias, "01/2011"), "300,00");
    EXPECT_EQ(a.base(a.sprin, "01/2011"), "0,00");
    EXPECT_EQ(a.base(a.sreclamada, "12/2010"), "3.000,00");
    EXPECT_EQ(a.base(a.sreclamada, "01/2011"), "300,00");
    // By competence the 13th salary is taxed apart, on a row of its own
    // (Lei 7.713/88 art. 26; it joined the notice's 2.200,00 in 3.300,00);
    // all at once it joins its month.
    EXPECT_EQ(a.base(a.stcomp, "12/2010"), "2.200,00");
    EXPECT_EQ(a.base(a.stcomp, "12/2010(13º)"), "1.100,00");
    EXPECT_EQ(a.base(a.stcaixa, "12/2010"), "3.300,00");
}

// A third bears what its vacation of the same date bears, the n-th third
// of a date following the n-th vacation row of it: the third of indemnified
// or doubled vacation nothing where those boxes are off. A third whose
// vacation is not in the grid (a taken vacation dropped as "0,00") or names
// no kind follows its own boxes.
TEST(ReflectionItems, AThirdFollowsItsVacation)
{
    Alvos a;
    const std::string terco = "1/3 Constitucional de Férias";
    core::Grid g = reflexos({{"11/2010", terco, "100,00", "110,00"},
                             {"12/2010", "Férias Indenizadas (12/12)", "300,00", "330,00"},
                             {"01/2011", "Férias Dobradas (12/12)", "600,00", "660,00"},
                             {"01/2011", "Férias (6/12)", "150,00", "165,00"},
                             {"12/2010", terco, "100,00", "110,00"},
                             {"01/2011", terco, "200,00", "220,00"},
                             {"01/2011", terco, "50,00", "55,00"}});
    CaixasDosItens caixas = todas();
    caixas[5] = caixas[7] = {false, false, false};  // "Férias I", "Férias D"
    preencherItens(g, 2, 4, RegraDosItens{}, caixas, a.destinos, a.conta);
    auto incidencias = [&g](int r) { return g.cell(5, r) + "|" + g.cell(6, r) + "|" + g.cell(7, r); };
    EXPECT_EQ(incidencias(1), "8,80|100,00|110,00");
    EXPECT_EQ(incidencias(2), "0,00|0,00|0,00");
    EXPECT_EQ(incidencias(3), "0,00|0,00|0,00");
    EXPECT_EQ(incidencias(4), "||");
    EXPECT_EQ(incidencias(5), "0,00|0,00|0,00");
    EXPECT_EQ(incidencias(6), "0,00|0,00|0,00");
    EXPECT_EQ(incidencias(7), "4,40|50,00|55,00");
    EXPECT_EQ(a.base(a.ferias, "11/2010"), "100,00");
    EXPECT_EQ(a.base(a.ferias, "01/2011"), "50,00");
}

// A vacation and its third share one nature (Lei 8.212/91 art. 28 §9 "d"):
// taken, both bear; paid when the contract ends, neither. A reflection row
// described "Férias" alone takes the kind of its row of the vacation list;
// it bore nothing (no kind) while its third bore FGTS 2,67 and bases of
// 33,33. Two rows of one date follow their list rows in order.
TEST(ReflectionItems, AVacationRowAndItsThirdBearByTheVacationsKind)
{
    const std::string terco = "1/3 Constitucional de Férias";
    core::Grid lista(4, 3, 0, 1);
    const std::vector<std::vector<std::string>> periodos = {{"Data", "Descrição", "Proporção", "Tipo"},
                                                            {"01/2011", "Férias", "12", ""},
                                                            {"01/2011", "Férias", "6", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) lista.setCell(c, r, periodos[r][c]);
    struct Caso {
        const char *tipo, *ferias, *terco;
    };
    const Caso casos[] = {{"Goz", "8,00|100,00|100,00", "2,67|33,33|33,33"},
                          {"Prop", "0,00|0,00|0,00", "0,00|0,00|0,00"},
                          {"Ind", "0,00|0,00|0,00", "0,00|0,00|0,00"},
                          {"Dob", "0,00|0,00|0,00", "0,00|0,00|0,00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Alvos a;
        lista.setCell(3, 1, c.tipo);
        lista.setCell(3, 2, "Goz");
        a.destinos.listaDeFerias = &lista;
        core::Grid g = reflexos({{"01/2011", "Férias (12/12)", "100,00", "100,00"},
                                 {"01/2011", "Férias (6/12)", "50,00", "50,00"},
                                 {"01/2011", terco, "33,33", "33,33"},
                                 {"01/2011", terco, "16,67", "16,67"}});
        CaixasDosItens caixas = todas();
        caixas[5] = caixas[7] = {false, false, false};  // "Férias I", "Férias D", as they open
        preencherItens(g, 2, 4, RegraDosItens{}, caixas, a.destinos, a.conta);
        auto incidencias = [&g](int r) { return g.cell(5, r) + "|" + g.cell(6, r) + "|" + g.cell(7, r); };
        EXPECT_EQ(incidencias(1), c.ferias);
        EXPECT_EQ(incidencias(3), c.terco);
        EXPECT_EQ(incidencias(2), "4,00|50,00|50,00");
        EXPECT_EQ(incidencias(4), "1,33|16,67|16,67");
    }
}

TEST(ReflectionItems, IncidenceRowAndCompetenceAndTheModesOfTheFgts)
{
    Alvos a;
    core::Grid g = reflexos({{"12/2010", "13o. Salário", "1.000,00", "1.100,00"}});
    RegraDosItens regra;
    regra.fgts = false;  // the title's FGTS "Não": no deposit
    g.setCell(5, 1, "88,00");  // one an earlier run posted under "Sim"
    preencherItens(g, 2, 2, regra, todas(), a.destinos, a.conta);
    EXPECT_EQ(g.cell(5, 1), "0,00");
    EXPECT_EQ(g.cell(7, 1), "1.000,00");  // by competence the IRRF repeats the INSS base
    EXPECT_EQ(a.conta.somafgts, "0");

    // Computed only: the deposit is in the cell, not in the running total.
    regra.fgts = true;
    regra.modo = FgtsDosItens::Calcular;
    preencherItens(g, 2, 4, regra, todas(), a.destinos, a.conta);
    EXPECT_EQ(g.cell(5, 1), "88,00");
    EXPECT_EQ(a.conta.somafgts, "0");
    regra.modo = FgtsDosItens::Somar;
    preencherItens(g, 2, 4, regra, todas(), a.destinos, a.conta);
    EXPECT_EQ(a.conta.somafgts, "88,00");
    EXPECT_EQ(a.jam.cell(1, 2), "0,00");  // the JAM table takes it later
}

TEST(ReflectionItems, TerminationMarksDecideTheFgtsBeforeTheOtherRules)
{
    Alvos a;
    a.marcas = meses(2, {"12/2010"});
    a.marcas.setCell(1, 1, "Não");
    core::Grid g = reflexos({{"12/2010", "Saldo Salarial", "100,00", "110,00"},
                             {"01/2011", "Férias Proporcionais", "300,00", "330,00"},
                             {"01/2011", "Diferença de comissões", "50,00", "55,00"}});
    RegraDosItens regra;
    regra.chave = true;
    g.setCell(5, 1, "11,00");  // posted by an earlier run, while the date was marked
    preencherItens(g, 2, 4, regra, todas(), a.destinos, a.conta);
    // Listed but not marked: no FGTS; INSS and IRRF follow their rules.
    EXPECT_EQ(g.cell(5, 1), "0,00");
    EXPECT_EQ(g.cell(6, 1), "100,00");
    // Not listed: "0,00" first, then INSS and IRRF for the nine items only.
    EXPECT_EQ(linha(g, 2), (std::vector<std::string>{"01/2011", "Férias Proporcionais", "300,00", "", "330,00", "0,00",
                                                     "300,00", "330,00"}));
    EXPECT_EQ(g.cell(5, 3) + "|" + g.cell(6, 3) + "|" + g.cell(7, 3), "0,00|0,00|0,00");
    EXPECT_EQ(a.conta.somafgts, "0");
}

TEST(ReflectionItems, OtherTerminationValuesTakeTheCorrectedValueForTheFgtsOnly)
{
    core::Grid svresc(6, 4);
    const std::vector<std::vector<std::string>> linhas = {{"05/2010", "Gratificação", "1.000,00", "Sim", "Sim", "Sim"},
                                                          {"05/2010", "13º proporcional", "1.000,00", "Sim", "Não", "Não"},
                                                          {"03/2009", "Prêmio", "200,00", "Não", "Sim", "Não"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) svresc.setCell(c, r + 1, linhas[r][c]);
    auto fator = [](const std::string&) { return 1.5L; };
    for (const bool jam : {false, true}) {
        SCOPED_TRACE(jam);
        Alvos a;
        a.m = {"05/2010"};
        a.sprin = meses(9, {"05/2010"});
        a.sreclamada = meses(5, {"05/2010"});
        a.conta.jam = jam;
        outrosValores(svresc, fator, a.destinos, a.conta);
        // 1.000,00 x 1,5 x 8 %; with JAM the uncorrected 1.000,00 x 8 % goes
        // to the month of the JAM table. The 13th salary's is the termination
        // items sheet's to post.
        EXPECT_EQ(a.conta.somafgts, jam ? "80,00" : "120,00");
        EXPECT_EQ(a.jam.cell(1, 1), jam ? "80,00" : "0,00");
        // INSS uncorrected, into the month's row; a month the grid lacks is not posted.
        EXPECT_EQ(a.base(a.sprin, "05/2010"), "1.000,00");
        EXPECT_EQ(a.base(a.sreclamada, "05/2010"), "1.000,00");
        EXPECT_EQ(svresc.cell(3, 1), "Sim");  // no cell of the typed grid is written
    }
}

// A 13th salary typed among the other values names an item: the
// termination items sheet taxes it, apart from its month (Lei 8.212/91 art.
// 28 §7; Lei 7.713/88 art. 26), so the other values post only the rest.
// Posted here too it joined the month's 1.000,00 in 1.500,00, and was
// taxed twice.
TEST(ReflectionItems, AThirteenthSalaryTypedAmongTheOtherValuesIsLeftToTheItemsSheet)
{
    core::Grid svresc(6, 3);
    const std::vector<std::vector<std::string>> linhas = {{"12/2010", "Gratificação", "1.000,00", "Não", "Sim", "Sim"},
                                                          {"12/2010", "13º proporcional", "500,00", "Não", "Sim", "Sim"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) svresc.setCell(c, r + 1, linhas[r][c]);
    Alvos a;
    outrosValores(svresc, [](const std::string&) { return 1.0L; }, a.destinos, a.conta);
    EXPECT_EQ(a.base(a.sprin, "12/2010"), "1.000,00");
    EXPECT_EQ(a.base(a.decterc, "12/2010"), "0,00");
    EXPECT_EQ(a.base(a.sreclamada, "12/2010"), "1.000,00");
    EXPECT_EQ(a.base(a.stcomp, "12/2010"), "1.000,00");
    EXPECT_EQ(a.base(a.stcomp, "12/2010(13º)"), "?");
    EXPECT_EQ(a.base(a.stcaixa, "12/2010"), "1.000,00");
}

namespace {

// A premium sheet of 11 columns (month, value, paid, then the columns the
// paid reflection sheet's 2 to 9 land in), its cells "m<row><col>", with
// INSS (9) and IRRF (10) bases posted.
core::Grid premio()
{
    core::Grid g(11, 4);
    const char* chaves[] = {"11/2010", "12/2010", "01/2011"};
    for (int r = 1; r <= 3; ++r) {
        g.setCell(0, r, chaves[r - 1]);
        for (int c = 1; c <= 8; ++c) g.setCell(c, r, "m" + std::to_string(r) + std::to_string(c));
        g.setCell(9, r, "500,00");
        g.setCell(10, r, "600,00");
    }
    return g;
}

// A paid reflection sheet of 10 columns, its values "<tag><col>".
core::Grid pagos(const std::vector<std::vector<std::string>>& linhas)
{
    core::Grid g(10, static_cast<int>(linhas.size()) + 1);
    for (std::size_t r = 0; r < linhas.size(); ++r) {
        const int l = static_cast<int>(r) + 1;
        g.setCell(0, l, linhas[r][0]);
        g.setCell(1, l, linhas[r][1]);
        for (int c = 2; c <= 9; ++c) g.setCell(c, l, linhas[r][2] + std::to_string(c));
    }
    return g;
}

std::vector<std::string> chaves(const core::Grid& g)
{
    std::vector<std::string> v;
    for (int r = 1; r < g.rowCount(); ++r) v.push_back(g.cell(0, r));
    return v;
}

}  // namespace

TEST(MonthOfPaymentMerge, ReflectionsGoUnderTheirMonthAndNoneIsLost)
{
    Alvos a;
    for (int r = 1; r <= 3; ++r) {
        a.sprin.setCell(1, r, "500,00");
        a.sreclamada.setCell(1, r, "500,00");
        a.stcomp.setCell(1, r, "600,00");
    }
    core::Grid recebe = premio();
    const core::Grid reflexos = pagos({{"12/2010", "Aviso Prévio", "a"},
                                       {"12/2010", "13o. Salário", "d"},
                                       {"01/2011", "Férias Gozadas", "f"},
                                       {"01/2011", "Férias Indenizadas", "g"},
                                       {"03/2011", "13o. Salário", "t"},
                                       {"10/2010", "Férias Proporcionais", "p"}});
    core::Grid envia = reflexos;
    juntar(envia, recebe, 1, true, &a.destinos.mensal);

    // Every reflection, vacation taken or indemnified included, is a row of
    // its own below its month: no month loses its own value.
    EXPECT_EQ(chaves(recebe), (std::vector<std::string>{"10/2010(Férias Proporcionais)", "11/2010", "12/2010",
                                                        "12/2010(Aviso Prévio)", "12/2010(13o. Salário)", "01/2011",
                                                        "01/2011(Férias Gozadas)", "01/2011(Férias Indenizadas)",
                                                        "03/2011(13o. Salário)"}));
    // Inserted: columns 1 and 2 empty, the reflection's 2 to 9 in 3 to 10.
    EXPECT_EQ(linha(recebe, 5), (std::vector<std::string>{"12/2010(13o. Salário)", "", "", "d2", "d3", "d4", "d5",
                                                          "d6", "d7", "d8", "d9"}));
    EXPECT_EQ(linha(recebe, 7), (std::vector<std::string>{"01/2011(Férias Gozadas)", "", "", "f2", "f3", "f4", "f5",
                                                          "f6", "f7", "f8", "f9"}));
    // The month rows keep their cells and the bases their filler posted.
    EXPECT_EQ(recebe.cell(1, 3), "m21");
    EXPECT_EQ(linha(recebe, 6), (std::vector<std::string>{"01/2011", "m31", "m32", "m33", "m34", "m35", "m36", "m37",
                                                          "m38", "500,00", "600,00"}));
    // The reflection grid keeps its rows and dates.
    EXPECT_EQ(chaves(envia), chaves(reflexos));
    for (const char* mes : {"12/2010", "01/2011"}) {
        EXPECT_EQ(a.base(a.sprin, mes), "500,00");
        EXPECT_EQ(a.base(a.sreclamada, mes), "500,00");
        EXPECT_EQ(a.base(a.stcomp, mes), "600,00");
    }

    // A second run over the sheet it merged finds its own rows again: the
    // same sheet, nothing inserted twice.
    const core::Grid primeira = recebe;
    juntar(envia, recebe, 1, true, &a.destinos.mensal);
    for (int r = 0; r < recebe.rowCount(); ++r) EXPECT_EQ(linha(recebe, r), linha(primeira, r)) << r;
    EXPECT_EQ(recebe.rowCount(), primeira.rowCount());
}

TEST(MonthOfPaymentMerge, LayoutsAsData)
{
    struct Caso {
        int ni;
        int colunas;
        std::vector<std::string> inserida;  // the row a vacation reflection gets below its month
    };
    const std::vector<Caso> casos = {
        // Undue discounts and salary losses: k -> k - 1.
        {0, 7, {"01/2011(Férias Gozadas)", "f2", "f3", "f4", "f5", "f6", "f7"}},
        // Salary equalisation: 4 to 9 -> 3 to 8.
        {3, 9, {"01/2011(Férias Gozadas)", "", "", "f4", "f5", "f6", "f7", "f8", "f9"}},
        // A user-defined item's typed values: k -> k - 1 for 2 to 9.
        {21, 9, {"01/2011(Férias Gozadas)", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ni);
        core::Grid recebe(c.colunas, 2);
        recebe.setCell(0, 1, "01/2011");
        for (int k = 1; k < c.colunas; ++k) recebe.setCell(k, 1, "m");
        const std::vector<std::string> mes = linha(recebe, 1);
        core::Grid envia = pagos({{"01/2011", "Férias Gozadas", "f"}});
        if (c.ni == 0) envia.setColCount(8);  // an 8-column reflection grid
        juntar(envia, recebe, c.ni, false, nullptr);
        EXPECT_EQ(linha(recebe, 1), mes);
        EXPECT_EQ(linha(recebe, 2), c.inserida);
    }
    // A code outside the table changes nothing.
    core::Grid recebe = premio();
    core::Grid envia = pagos({{"01/2011", "Férias Gozadas", "f"}});
    juntar(envia, recebe, 7, false, nullptr);
    EXPECT_EQ(chaves(recebe), (std::vector<std::string>{"11/2010", "12/2010", "01/2011"}));
    EXPECT_EQ(envia.cell(0, 1), "01/2011");
}
