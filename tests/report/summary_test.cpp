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
    ~Resumos() override { rotinasDaFinalizacao().clear(); }

    TFFim& fim() { return FFim(*app); }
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

TEST_F(Resumos, FinalItemsInTheUsersOrderAndDeductionsShownWithoutSign)
{
    // A final item from another part of the program, reached by name.
    rotinasDaFinalizacao()["fgtsHaveres"] = [](App& a, const Chamada&) {
        TFFim& f = FFim(a);
        for (const auto& [rotulo, valor] : {std::pair{"Dedução IR", "-100,00"}, std::pair{"Dedução", "-5,00"},
                                            std::pair{"Deduç", "-7,00"}, std::pair{"Outra", "-3,00"}})
            f.linhaDeResumo(f.STresumo, rotulo, valor, true);
    };
    ordem({"FGTS", "Desconhecida"});
    resumo();
    const Linhas l = linhas(fim().STresumo);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[5], (std::vector<std::string>{"Dedução IR", "", "100,00"}));
    EXPECT_EQ(l[6], (std::vector<std::string>{"Dedução", "", "5,00"}));
    EXPECT_EQ(l[7], (std::vector<std::string>{"Deduç", "", "-7,00"}));
    EXPECT_EQ(l[8], (std::vector<std::string>{"Outra", "", "-3,00"}));
    // The total keeps the signs.
    EXPECT_EQ(core::ft("r", fim().totalResumo), "2.935,00");

    // A key twice runs twice.
    ordem({"FGTS", "FGTS"});
    resumo();
    EXPECT_EQ(fim().STresumo.rowCount(), 13);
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
    total(Ftemp(*app).Srechnt, 11, 9, "40,00");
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
    marcar("F_HEs", "CdemoHN", true);
    resumo();
    v = rotulos();
    EXPECT_NE(std::find(v.begin(), v.end(), "Horas Extras Noturnas"), v.end());
    marcar("F_HEs", "Rdvm", true);
    resumo();
    v = rotulos();
    EXPECT_EQ(std::find(v.begin(), v.end(), "Horas Extras"), v.end());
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
