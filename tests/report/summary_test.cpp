// The general summary and the user summaries built from hand-made totals
// rows: which rows appear, in which column, the running total, the user's
// layout keys and row keys, and the deductions' sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numtext.h"
#include "core/text.h"
#include "report/finalisation.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "report/summary.h"
#include "report/case_fixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"

using namespace calvora;

namespace {

// A grid whose last row is a totals row with amount v in column col.
void total(core::Grid& g, int cols, int col, const std::string& v)
{
    g.setColCount(cols);
    g.setRowCount(3);
    g.setCell(0, 2, "<b>Total</b>");
    g.setCell(col, 2, "<b>" + v + "</b>");
}

}  // namespace

class Resumos : public NovoCalculo {
protected:
    void SetUp() override
    {
        NovoCalculo::SetUp();
        TFormEV& ev = FormEV(*app);
        // The salary history's totals row and the commissions'.
        total(Ftemp(*app).ST1print, 5, 3, "2.000,00");
        total(Ftemp(*app).Sprin, 11, 7, "1.000,00");
        Ftemp(*app).Sprin.setCell(5, 2, "<b>300,00</b>");
        total(Ftemp(*app).STvresc, 10, 6, "50,00");
        total(Ftemp(*app).StInsalDSR, 11, 9, "");
        ev.Chverbas.setChecked(3, true);
        marcar("Form_comissoes", "Ropcomissao", true);
        ordem({});
    }

    void marcar(const char* janela, const char* nome, bool v)
    {
        forms::Component& c = componente(*app, janela, nome);
        if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(v);
        else dynamic_cast<forms::RadioButton&>(c).setChecked(v);
    }
    // The final-item order.
    void ordem(const std::vector<std::string>& chaves)
    {
        core::Grid& st = FCRGHaveres(*app).ST;
        for (int r = 0; r < st.rowCount(); ++r) st.setCell(0, r, r < static_cast<int>(chaves.size()) ? chaves[r] : "");
    }
    // A flag of the incidence table for a title.
    void incidencia(const std::string& titulo, int coluna, const std::string& valor)
    {
        core::Grid& sinc = Finc(*app).Sinc;
        for (int r = 0; r < sinc.rowCount(); ++r)
            if (core::sameTextNoCase(sinc.cell(0, r), titulo)) {
                sinc.setCell(coluna, r, valor);
                return;
            }
        FAIL() << titulo;
    }
    std::vector<std::vector<std::string>> linhas(const core::Grid& g)
    {
        std::vector<std::vector<std::string>> v;
        for (int r = 0; r < g.rowCount(); ++r) v.push_back({g.cell(0, r), g.cell(1, r), g.cell(2, r)});
        return v;
    }
    void resumo() { app->run([&] { fim().resumoxcd(); }); }
    using Linhas = std::vector<std::vector<std::string>>;
};

TEST_F(Resumos, RubricRowsByTheIncidenceTable)
{
    resumo();
    EXPECT_EQ(linhas(fim().STresumo),
              (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                      {"Evolução Salarial", "", "2.000,00"},
                      {"Comissões", "", "1.000,00"},
                      {"Reflexo das Comissões nas Demais Verbas", "", "50,00"},
                      {"Reflexo das Comissões nos DSRs", "", "0,00"}}));
    EXPECT_EQ(core::ft("r", fim().totalResumo), "3.050,00");

    // "Somar" "Não" shows without adding; the typed-value mode reads column 5;
    // the merged reflections have no row of their own.
    incidencia("Comissões", 4, "Não");
    marcar("Form_comissoes", "Ropcomissao", false);
    marcar("Form_comissoes", "Cmesferias", true);
    resumo();
    EXPECT_EQ(linhas(fim().STresumo),
              (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                      {"Evolução Salarial", "", "2.000,00"},
                      {"Comissões", "300,00", ""},
                      {"Reflexo das Comissões nos DSRs", "", "0,00"}}));
    EXPECT_EQ(core::ft("r", fim().totalResumo), "2.000,00");
}

// A user-defined item's result sheet in a computed mode (its corrected
// value in column 7), widened by the regressive interest's three columns as
// the summaries after the interest pass find it: its row reads the
// corrected value, 330,00, found by its title. Before, a sheet that was not
// 11 columns wide was read at column 5, the difference before correction
// (300,00).
TEST_F(Resumos, AUserItemIsReadAtItsCorrectedValueByTitle)
{
    const int k = 16;
    FormEV(*app).Chverbas.setChecked(k, true);
    const std::string titulo = FormEV(*app).Chverbas.items()[k];
    forms::StringGrid& sp = componente<forms::StringGrid>(*app, "FVNovas2", "Sprin");
    total(sp, 11, 7, "330,00");
    sp.setCell(5, 2, "<b>300,00</b>");
    const char* const titulos[] = {"Data", "Salário", "Percentual", "Valor", "Valor Pago", "Total",
                                   "Índice de correção", "Valor corrigido", "FGTS", "Valor tributável ao INSS",
                                   "Valor tributável ao IRRF", "Juros %", "Juros Valor corrigido", "Juros FGTS"};
    sp.setColCount(14);
    for (int c = 0; c < 14; ++c) sp.setCell(c, 0, titulos[c]);
    resumo();
    std::string valor = "(sem linha)";
    for (const auto& l : linhas(fim().STresumo))
        if (l[0] == titulo) valor = l[2];
    EXPECT_EQ(valor, "330,00") << titulo;
}

TEST_F(Resumos, HiddenSalaryHistoryLeavesNoEmptyRow)
{
    incidencia("Evolução Salarial", 5, "Não");
    FormEV(*app).Chverbas.setChecked(3, false);
    FormEV(*app).Cdsrcalc.setChecked(true);
    total(Ftemp(*app).Sprintx, 11, 9, "70,00");
    resumo();
    EXPECT_EQ(linhas(fim().STresumo), (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                                             {"Indenização por DSRs Trabalhados", "", "70,00"}}));
}

TEST(ResumoDeducoes, ShownWithoutTheirSign)
{
    core::Grid g(3, 6);
    const char* const linhas[6][2] = {{"<b>Verba</b>", "-1,00"}, {"Dedução IR", "-100,00"}, {"Dedução", "-5,00"},
                                      {"Deduç", "-7,00"},        {"Outra", "-3,00"},       {"Dedução INSS", "4,00"}};
    for (int r = 0; r < 6; ++r) {
        g.setCell(0, r, linhas[r][0]);
        g.setCell(2, r, linhas[r][1]);
    }
    deducoesSemSinal(g);
    const char* const esperado[6] = {"-1,00", "100,00", "5,00", "-7,00", "-3,00", "4,00"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(g.cell(2, r), esperado[r]) << linhas[r][0];
}

TEST_F(Resumos, FinalItemsInTheUsersOrder)
{
    // The employee's INSS as typed: a deduction shown without its sign,
    // after a subtotal; a key twice runs twice, an unknown key is skipped.
    FormEV(*app).Chverbas.setChecked(11, true);
    marcar("Form1_INSS", "RDetValor", true);
    componente<forms::Edit>(*app, "Form1_INSS", "EDetValor").setText("100,00");
    ordem({"Inss Empregado", "Desconhecida", "Total"});
    resumo();
    const Linhas l = linhas(fim().STresumo);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[5], (std::vector<std::string>{"<b>Subtotal</b>", "", "<b>3.050,00</b>"}));
    EXPECT_EQ(l[6], (std::vector<std::string>{"Dedução INSS (empregado)", "", "100,00"}));
    EXPECT_EQ(l[7], (std::vector<std::string>{"<b>Total</b>", "", "<b>2.950,00</b>"}));

    // The user summary keeps the sign and writes no subtotal; the label
    // replaces the default text.
    core::Grid layout(3, 4);
    layout.setCell(0, 2, "Inss Empregado");
    layout.setCell(1, 2, "INSS do reclamante");
    layout.setCell(2, 2, "Sim");
    layout.setCell(0, 3, "Total");
    layout.setCell(2, 3, "Sim");
    app->run([&] { fim().meuresumoxcd(fim().stmeuresumo2, layout); });
    EXPECT_EQ(linhas(fim().stmeuresumo2), (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                                                  {"INSS do reclamante", "", "-100,00"},
                                                  {"<b>Total</b>", "", "<b>-100,00</b>"}}));
    // The general summary is left as it was.
    EXPECT_EQ(linhas(fim().STresumo), l);
}

TEST_F(Resumos, ClaimedTitleMissingFromTheIncidenceTableIsReported)
{
    core::Grid& sinc = Finc(*app).Sinc;
    for (int r = 0; r < sinc.rowCount(); ++r)
        if (sinc.cell(0, r) == "Comissões") sinc.setCell(0, r, "Outra coisa");
    resumo();
    for (int r = 0; r < fim().STresumo.rowCount(); ++r) {
        EXPECT_NE(fim().STresumo.cell(0, r), "Comissões");
    }
    ASSERT_TRUE(Faviso(*app).visible());
    ASSERT_EQ(Faviso(*app).Mex.lines().size(), 1u);
    EXPECT_NE(Faviso(*app).Mex.lines()[0].find("\"Comissões\""), std::string::npos);
}

TEST_F(Resumos, OvertimeRowsOfTheChosenModeOnly)
{
    FormEV(*app).Chverbas.setChecked(3, false);
    FormEV(*app).Chverbas.setChecked(10, true);
    total(Ftemp(*app).Srechn, 11, 9, "400,00");
    total(Ftemp(*app).Srechnt, 11, 9, "0,00");
    marcar("F_HEs", "Rdvucp", true);
    resumo();
    auto rotulos = [&] {
        std::vector<std::string> v;
        for (int r = 1; r < fim().STresumo.rowCount(); ++r) v.push_back(fim().STresumo.cell(0, r));
        return v;
    };
    std::vector<std::string> v = rotulos();
    EXPECT_NE(std::find(v.begin(), v.end(), "Horas Extras"), v.end());
    EXPECT_EQ(std::find(v.begin(), v.end(), "Horas Extras Noturnas"), v.end());
    // Night overtime with an amount is in the summary whether or not it is
    // shown apart; without one, only when it is.
    total(Ftemp(*app).Srechnt, 11, 9, "40,00");
    resumo();
    v = rotulos();
    EXPECT_NE(std::find(v.begin(), v.end(), "Horas Extras Noturnas"), v.end());
    total(Ftemp(*app).Srechnt, 11, 9, "0,00");
    marcar("F_HEs", "CdemoHN", true);
    resumo();
    v = rotulos();
    EXPECT_NE(std::find(v.begin(), v.end(), "Horas Extras Noturnas"), v.end());
    // The typed monthly mode reads its own sheets, not the card's.
    marcar("F_HEs", "Rdvm", true);
    resumo();
    for (int r = 1; r < fim().STresumo.rowCount(); ++r) {
        EXPECT_NE(fim().STresumo.cell(2, r), "400,00");
    }
    // The weekly mode has no night rows at all.
    for (const LinhaDoResumo& l : linhasDoResumo())
        if (l.modoHE == 3) {
            EXPECT_EQ(l.titulo.find("Noturnas"), std::string::npos) << l.titulo;
        }
}

TEST_F(Resumos, UserSummaryByItsLayout)
{
    core::Grid layout(3, 2);
    auto linha = [&](const std::string& chave, const std::string& rotulo, const std::string& exibir) {
        const int r = layout.rowCount();
        layout.setRowCount(r + 1);
        layout.setCell(0, r, chave);
        layout.setCell(1, r, rotulo);
        layout.setCell(2, r, exibir);
    };
    core::Grid& saida = fim().Stmeuresumo1;
    // Only the header and the title row: the header alone.
    app->run([&] { fim().meuresumoxcd(saida, layout); });
    EXPECT_EQ(linhas(saida), (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"}}));

    linha("Comissões", "ignorado", "Sim");
    linha("Reflexo das Comissões nos DSRs", "", "Não");
    linha("Texto", "Uma linha", "Sim");
    linha("Total", "", "Sim");
    linha("Total", "", "Sim");
    linha("Texto", "", "Sim");
    linha("Subtotal", "", "Sim");
    linha("Total", "Soma", "Sim");
    linha("Total", "", "Sim");
    linha("comissões", "", "Sim");
    linha("Texto", "", "Sim");
    app->run([&] { fim().meuresumoxcd(saida, layout); });
    EXPECT_EQ(linhas(saida), (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                                     {"Comissões", "", "1.000,00"},
                                     {"Uma linha", "", ""},
                                     {"<b>Total</b>", "", "<b>1.000,00</b>"},
                                     {"", "", ""},
                                     {"<b>Subtotal</b>", "", "<b>0,00</b>"},
                                     {"<b>Soma</b>", "", "<b>0,00</b>"},
                                     {"<b>Total</b>", "", "<b>0,00</b>"}}));
}

// The title row of a user summary's layout is found by its key wherever
// the layout window moved it: the rows above and below it are all the
// summary's, and none of them is taken for the title.
TEST_F(Resumos, UserSummaryFindsItsTitleRowByItsKey)
{
    TFmeuresumo& meu = Fmeuresumo(*app);
    core::Grid& layout = meu.ST1;
    const std::vector<std::vector<std::string>> entradas = {
        {"RESUMO GERAL DOS HAVERES", "Minhas verbas", "Sim"}, {"Comissões", "", "Sim"}, {"Total", "", "Sim"}};
    layout.setRowCount(1 + static_cast<int>(entradas.size()));
    for (int r = 1; r < layout.rowCount(); ++r)
        for (int c = 0; c < 3; ++c) layout.setCell(c, r, entradas[r - 1][c]);
    app->run([&] { meu.show(); });
    auto monta = [&] {
        app->run([&] { fim().meuresumoxcd(fim().Stmeuresumo1, layout); });
        return linhas(fim().Stmeuresumo1);
    };
    const Linhas esperado{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                          {"Comissões", "", "1.000,00"},
                          {"<b>Total</b>", "", "<b>1.000,00</b>"}};
    ASSERT_EQ(monta(), esperado);
    // "Mover para baixo" on the title row, twice: it ends below the total.
    for (int passo = 1; passo <= 2; ++passo) {
        app->run([&] { meu.ST1.userSelect(1, passo); });
        click(meu.SpeedButton2);
        ASSERT_EQ(layout.cell(0, passo + 1), "RESUMO GERAL DOS HAVERES");
        EXPECT_EQ(monta(), esperado) << "the title row on row " << passo + 1;
    }
}

// The user summary owes what the general summary owes, whatever its
// layout. The interest is the calculation's wherever "Juros" stands: 10 % of
// the 3.050,00 the general summary reckons it on, also at the top of the
// layout (it was 0,00, and the user's total 3.050,00) or after a "Total"
// (10 % of what followed it). Without its title row the row under the
// header is an entry like any other (the salary history was lost).
TEST_F(Resumos, UserSummaryOwesWhatTheGeneralOwesWhateverItsLayout)
{
    TFFim& f = fim();
    marcar("FFim", "RPercenUsu", true);
    f.EPercenUso.setText("10,00");
    ordem({"Juros", "Total"});
    resumo();
    ASSERT_EQ(linhas(f.STresumo).back(), (std::vector<std::string>{"<b>Total</b>", "", "<b>3.355,00</b>"}));
    const std::vector<std::string> verbas = {"Evolução Salarial", "Comissões", "Reflexo das Comissões nas demais verbas",
                                             "Reflexo das Comissões nos DSRs"};
    struct Caso {
        const char* nome;
        std::vector<std::string> chaves;
    };
    auto com = [&](std::vector<std::string> antes, std::vector<std::string> depois) {
        antes.insert(antes.end(), verbas.begin(), verbas.end());
        antes.insert(antes.end(), depois.begin(), depois.end());
        return antes;
    };
    const Caso casos[] = {
        {"the title row first", com({"RESUMO GERAL DOS HAVERES"}, {"Juros", "Total"})},
        {"no title row", com({}, {"Juros", "Total"})},
        {"the title row last", com({}, {"Juros", "Total", "RESUMO GERAL DOS HAVERES"})},
        {"Juros at the top", com({"Juros"}, {"Total"})},
        {"Juros after a Total", com({"Texto"}, {"Total", "Juros", "Total"})},
    };
    for (const Caso& c : casos) {
        core::Grid layout(3, 1 + static_cast<int>(c.chaves.size()));
        for (int r = 1; r < layout.rowCount(); ++r) {
            layout.setCell(0, r, c.chaves[r - 1]);
            layout.setCell(2, r, "Sim");
        }
        app->run([&] { f.meuresumoxcd(f.Stmeuresumo1, layout); });
        const Linhas l = linhas(f.Stmeuresumo1);
        long double soma = 0;
        bool salario = false, juros = false;
        for (const std::vector<std::string>& linha : l) {
            if (linha[0] == "<b>Total</b>") soma += core::RP(linha[2]);
            salario = salario || linha == std::vector<std::string>{"Evolução Salarial", "", "2.000,00"};
            juros = juros || linha == std::vector<std::string>{"Juros(10,00%)", "", "305,00"};
        }
        EXPECT_TRUE(salario) << c.nome;
        EXPECT_TRUE(juros) << c.nome;
        EXPECT_EQ(core::ft("r", soma), "3.355,00") << c.nome;
    }
    // The general summary is left as it was.
    EXPECT_EQ(linhas(f.STresumo).back(), (std::vector<std::string>{"<b>Total</b>", "", "<b>3.355,00</b>"}));
}

TEST_F(Resumos, UserSummaryFinalItemsUnderTheLayoutsLabels)
{
    TFFim& f = fim();
    f.Esomafgts.setText("1.000,00");
    f.Ehonocustas.setText("50,00");
    f.Ehonoperito.setText("10,00");
    core::Grid layout(3, 2);
    for (const auto& [chave, rotulo] : {std::pair{"FGTS", "Depósitos"}, std::pair{"Custas", ""},
                                        std::pair{"Honorários de Perito", "Perito"}, std::pair{"Total", ""}}) {
        const int r = layout.rowCount();
        layout.setRowCount(r + 1);
        layout.setCell(0, r, chave);
        layout.setCell(1, r, rotulo);
        layout.setCell(2, r, "Sim");
    }
    app->run([&] { f.meuresumoxcd(f.Stmeuresumo1, layout); });
    // A percentage fee is on the running total at its row without the fees
    // and costs above it, as in the general summary: 10 % of 1.400,00 (it
    // was 10 % of 1.450,00 with the costs, 145,00, and 1.595,00 in all).
    EXPECT_EQ(linhas(f.Stmeuresumo1), (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                                             {"Depósitos", "", "1.000,00"},
                                             {"Multa do Depósitos (40,00%)", "", "400,00"},
                                             {"Custas", "", "50,00"},
                                             {"Perito 10,00% sobre 1.400,00", "", "140,00"},
                                             {"<b>Total</b>", "", "<b>1.590,00</b>"}}));
}

// One report, one total: the lawyer's fee at 10 % and the expert's at 5 %
// are both reckoned on the subtotal 3.050,00 in the general summary (305,00
// and 152,50, total 3.507,50), and so they are in the user's summary with
// the default layout's order, the expert's fee after the lawyer's (it was 5
// % of 3.355,00 = 167,75, total 3.522,75). After a "Total" the fees start
// again from the new sum.
TEST_F(Resumos, BothSummariesReckonTheFeesOnTheSameBaseAndShowTheSameTotal)
{
    TFFim& f = fim();
    f.Ehono.setText("10,00");
    f.Ehonoperito.setText("5,00");
    ordem({"Honorários e Custas", "Total"});
    resumo();
    const Linhas geral = linhas(f.STresumo);
    ASSERT_EQ(geral.size(), 10u);
    EXPECT_EQ(geral[6], (std::vector<std::string>{"Honorários de 10,00% sobre 3.050,00", "", "305,00"}));
    EXPECT_EQ(geral[7], (std::vector<std::string>{"Honorários do Perito de 5,00% sobre 3.050,00", "", "152,50"}));
    EXPECT_EQ(geral[9], (std::vector<std::string>{"<b>Total</b>", "", "<b>3.507,50</b>"}));

    core::Grid layout(3, 2);
    for (const char* chave : {"Evolução Salarial", "Comissões", "Reflexo das Comissões nas demais verbas",
                              "Reflexo das Comissões nos DSRs", "Honorários", "Honorários de Perito", "Custas",
                              "Total", "Comissões", "Honorários de Perito", "Honorários", "Total"}) {
        const int r = layout.rowCount();
        layout.setRowCount(r + 1);
        layout.setCell(0, r, chave);
        layout.setCell(2, r, "Sim");
    }
    app->run([&] { f.meuresumoxcd(f.Stmeuresumo1, layout); });
    EXPECT_EQ(linhas(f.Stmeuresumo1), (Linhas{{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                                             {"Evolução Salarial", "", "2.000,00"},
                                             {"Comissões", "", "1.000,00"},
                                             {"Reflexo das Comissões nas Demais Verbas", "", "50,00"},
                                             {"Reflexo das Comissões nos DSRs", "", "0,00"},
                                             {"Honorários de 10,00% sobre 3.050,00", "", "305,00"},
                                             {"Honorários do Perito de 5,00% sobre 3.050,00", "", "152,50"},
                                             {"Custas", "", "0,00"},
                                             {"<b>Total</b>", "", "<b>3.507,50</b>"},
                                             {"Comissões", "", "1.000,00"},
                                             {"Honorários do Perito de 5,00% sobre 1.000,00", "", "50,00"},
                                             {"Honorários de 10,00% sobre 1.000,00", "", "100,00"},
                                             {"<b>Total</b>", "", "<b>1.150,00</b>"}}));
}

// A percentage fee is reckoned on the gross amount owed, without deducting
// the worker's INSS and IRRF (OJ 348 SDI-1, applied under CLT art. 791-A):
// 8.560,00 of items owes fees of 856,00 and 428,00 in the default order,
// where the fees come after both deductions (500,00 and 94,12); they were
// reckoned on the 7.965,88 left, 796,59 and 398,29. The user's summary
// reckons them on the same base; a calculation saved before keeps its base.
TEST_F(Resumos, PercentageFeesOnTheAmountOwedBeforeTheWorkersInssAndIrrf)
{
    TFFim& f = fim();
    total(Ftemp(*app).ST1print, 5, 3, "7.510,00");
    for (int k : {11, 12}) FormEV(*app).Chverbas.setChecked(k, true);
    marcar("Form1_INSS", "RDetValor", true);
    componente<forms::Edit>(*app, "Form1_INSS", "EDetValor").setText("500,00");
    total(componente<forms::StringGrid>(*app, "FIRRF", "STcomp"), 10, 8, "94,12");
    f.Ehono.setText("10,00");
    f.Ehonoperito.setText("5,00");
    ordem(TFCRGHaveres::ordemPadrao());
    auto honorarios = [&](const core::Grid& g) {
        Linhas v;
        for (const auto& l : linhas(g))
            if (core::startsWith(l[0], "Honorários")) v.push_back(l);
        return v;
    };
    resumo();
    const Linhas lei{{"Honorários de 10,00% sobre 8.560,00 (sem os descontos de INSS e IRRF)", "", "856,00"},
                     {"Honorários do Perito de 5,00% sobre 8.560,00 (sem os descontos de INSS e IRRF)", "", "428,00"}};
    EXPECT_EQ(honorarios(f.STresumo), lei);

    // The user's summary with the same keys in the same order.
    core::Grid layout(3, 2);
    for (const char* chave : {"Evolução Salarial", "Comissões", "Reflexo das Comissões nas demais verbas",
                              "Inss Empregado", "IRRF", "Honorários", "Honorários de Perito", "Total"}) {
        const int r = layout.rowCount();
        layout.setRowCount(r + 1);
        layout.setCell(0, r, chave);
        layout.setCell(2, r, "Sim");
    }
    app->run([&] { f.meuresumoxcd(f.Stmeuresumo1, layout); });
    EXPECT_EQ(honorarios(f.Stmeuresumo1), lei);

    // The fees placed before the deductions: the same amounts, the base said.
    ordem({"Honorários e Custas", "Inss Empregado", "IRRF", "Total"});
    resumo();
    EXPECT_EQ(honorarios(f.STresumo),
              (Linhas{{"Honorários de 10,00% sobre 8.560,00", "", "856,00"},
                      {"Honorários do Perito de 5,00% sobre 8.560,00", "", "428,00"}}));

    // A calculation saved before the fees took this base keeps its own.
    ordem(TFCRGHaveres::ordemPadrao());
    f.Chonobruto.setChecked(false);
    resumo();
    EXPECT_EQ(honorarios(f.STresumo), (Linhas{{"Honorários de 10,00%", "", "796,59"},
                                              {"Honorários do Perito de 5,00%", "", "398,29"}}));
}
