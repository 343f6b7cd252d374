// The vacation a claim reflects on, walked and finalised as a user does on
// the hand-checked dismissal (01/03/2021 to 30/09/2023, notice of 36 days
// paid in lieu; vacation 03/2022 taken, 03/2023 paid in money, 09/2023
// proportional): a taken vacation is owed once, its third always, merged
// into the claim's months or apart alike; and each vacation row with its
// third bears the FGTS, INSS and IRRF of its kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "premiums/contract_fixture.h"
#include "premiums/periodwindows.h"
#include "premiums/premiumwindows.h"
#include "premiums/salarydifferences.h"
#include "premiums/severance.h"
#include "report/reportwindows.h"
#include "rubrics/itemwindows.h"
#include "shell/app.h"
#include "shell/scratch.h"
#include "taxes/incidence.h"
#include "testutil.h"

using namespace calvora;

namespace {

using Linhas = std::vector<std::string>;

constexpr int kVerbasRescisorias = 2;
constexpr int kComissoes = 3;
constexpr int kEquiparacao = 5;
constexpr int kInsalubridade = 7;
constexpr int kNovaVerba1 = 16;

// The type chooser's items: "Prop", "Goz", "Goz(+)", "Dob", "Ind".
constexpr int kDob = 3;
constexpr int kInd = 4;

}  // namespace

class FeriasDoPedido : public Contrato {
protected:
    // A claim window typed on the page it shows, before "&Próximo".
    using Digitar = std::function<void(forms::Form& w, int pagina)>;

    struct Pedido {
        std::vector<int> itens;  // claimed besides vacation, INSS and IRRF
        std::string janela;      // the claim window, with its box "Cmesferias"
        Digitar digitar;
        bool juntar = true;
        int tipoDoPrimeiro = -1;  // the first period's type; -1 leaves "Goz"
        // The vacation list corrected by hand, after the types are chosen.
        std::function<void(TForm_Ferias&)> lista;
    };

    // From a fresh program: the dismissal entered, the second vacation
    // period paid in money, the claim typed and its box set, the chain
    // walked to the finalisation window.
    void caminhar(const Pedido& p)
    {
        std::vector<int> itens{1, 11, 12};
        itens.insert(itens.end(), p.itens.begin(), p.itens.end());
        semJustaCausa(itens);
        bool marcada = false;
        for (int i = 0; i < 80 && !FFim(*app).visible(); ++i) {
            forms::Form* w = visivel();
            ASSERT_NE(w, nullptr) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
            if (w == &Form_Ferias(*app)) {
                tipos(p.tipoDoPrimeiro);
                if (p.lista) p.lista(Form_Ferias(*app));
            }
            if (w->name() == p.janela && !marcada) {
                auto* caixa = dynamic_cast<forms::CheckBox*>(w->findComponent("Cmesferias"));
                ASSERT_NE(caixa, nullptr);
                app->run([&] { caixa->setChecked(p.juntar); });
                marcada = true;
            }
            if (w->name() == p.janela && p.digitar) {
                const auto* paginas = dynamic_cast<forms::PageControl*>(w->findComponent("PageControl1"));
                p.digitar(*w, paginas ? paginas->activePageIndex() : 0);
            }
            dialogs.shown.clear();
            proximo(*w);
        }
        ASSERT_TRUE(FFim(*app).visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    }

    // The rows of the grid with that month and description, their Valor.
    static Linhas valores(const core::Grid& g, const std::string& mes, const std::string& descricao)
    {
        Linhas v;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes && g.cell(1, r) == descricao) v.push_back(g.cell(2, r));
        return v;
    }

    // The summary from its first subtotal on: what the calculation owes,
    // whatever rows above it name the claim.
    Linhas devido()
    {
        Linhas d;
        const core::Grid& resumo = FFim(*app).STresumo;
        bool subtotal = false;
        for (int r = 1; r < resumo.rowCount(); ++r) {
            subtotal = subtotal || resumo.cell(0, r) == "<b>Subtotal</b>";
            if (subtotal) d.push_back(resumo.cell(0, r) + "|" + resumo.cell(2, r));
        }
        return d;
    }

    // The amounts of the summary rows above the first subtotal whose titles
    // are given, added up: a claim's own row and its reflections' row.
    std::string doResumo(const std::vector<std::string>& titulos)
    {
        const core::Grid& resumo = FFim(*app).STresumo;
        long double soma = 0;
        for (int r = 1; r < resumo.rowCount() && resumo.cell(0, r) != "<b>Subtotal</b>"; ++r)
            for (const std::string& t : titulos)
                if (resumo.cell(0, r) == t) soma += core::RP(resumo.cell(2, r));
        return core::ft("r", soma);
    }

    // Merged and apart owe the same: the summary from its subtotal on.
    // `confere` looks at each run's windows, merged first.
    void mesmoDevido(Pedido p, const std::function<void()>& confere = {})
    {
        p.juntar = true;
        caminhar(p);
        finalizar();
        const Linhas juntado = devido();
        if (confere) confere();
        p.juntar = false;
        caminhar(p);
        finalizar();
        if (confere) confere();
        EXPECT_FALSE(juntado.empty());
        EXPECT_EQ(juntado, devido());
    }

    // The row of the grid with that month and description; -1 when none.
    static int linha(const core::Grid& g, const std::string& mes, const std::string& descricao)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes && g.cell(1, r) == descricao) return r;
        return -1;
    }
    // Columns de .. de + 2 (FGTS, INSS, IRRF) of that row, "|"-joined.
    static std::string incidencias(const core::Grid& g, const std::string& mes, const std::string& descricao, int de)
    {
        const int r = linha(g, mes, descricao);
        if (r < 0) return "no row " + mes + " " + descricao;
        return g.cell(de, r) + "|" + g.cell(de + 1, r) + "|" + g.cell(de + 2, r);
    }

    // Each month's cell of column col typed from the month's row.
    static void cadaMes(forms::StringGrid& g, int col, const std::function<std::string(int r)>& texto)
    {
        for (int r = 1; r < g.rowCount(); ++r) g.setCell(col, r, texto(r));
    }

    // The unhealthy-work premium at 20 % of the minimum wage.
    Digitar premio()
    {
        return [this](forms::Form& w, int pagina) {
            TForm_Insal& i = static_cast<TForm_Insal&>(w);
            if (pagina == 0) app->run([&] { i.Csalinsal.userSelect(2); });  // "Salário Mínimo"
            if (pagina == 1) cadaMes(i.ST1, 2, [](int) { return "20"; });
        };
    }

private:
    forms::Form* visivel()
    {
        for (const char* n : {"Form_DecTerc", "Form_Ferias", "Form_VResc", "Form_comissoes", "Form_Insal",
                              "Form_EquipSal", "Form1_INSS", "FIRRF", "FVNovas2"})
            if (app->window(n).visible()) return &app->window(n);
        return nullptr;
    }

    // The second period paid in money, the first of the type given.
    void tipos(int primeiro)
    {
        TForm_Ferias& f = Form_Ferias(*app);
        app->run([&] {
            f.ST1.userSelect(3, 2);
            f.CB.userSelect(kInd);
            if (primeiro >= 0) {
                f.ST1.userSelect(3, 1);
                f.CB.userSelect(primeiro);
            }
        });
    }
};

// The unhealthy-work premium at 20 % of the minimum wage: 7.470,40 over the
// months, notice 316,80, 13th salaries 645,73, the vacation paid in money
// 264,00 (the premium of the dismissal's month, Súmula 7 TST) and the
// proportional 176,00, the thirds 80,80 + 88,00 + 58,67: 9.100,40, merged
// into one row or apart in two. The taken vacation's 242,40 is owed once, in
// its month; before, merged and apart owed it again.
TEST_F(FeriasDoPedido, TheUnhealthyWorkPremiumOwesATakenVacationOnceAndItsThird)
{
    mesmoDevido({{kInsalubridade}, "Form_Insal", premio()}, [this] {
        EXPECT_EQ(doResumo({"Adicional de Insalubridade", "Reflexo do Adicional de Insalubridade nas demais verbas"}),
                  "9.100,40");
        const core::Grid& reflexos = Form_Insal(*app).STvresc;
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2022", "Férias Gozadas (12/12)")), "0,00");
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2022", "1/3 Constitucional de Férias")), "80,80");
    });
}

// The vacation taken in 03/2022 split by hand into two rows of one month,
// 8/12 and 4/12: each row reflects its own twelfths, its third 242,40 / 12
// x 8 / 3 = 53,87 and 242,40 / 12 x 4 / 3 = 26,93, merged and apart, and
// the claim owes what the single row owes (9.100,40, thirds of 80,80).
// Before, both thirds took the last row's 4/12: 26,93 twice, 9.068,66.
TEST_F(FeriasDoPedido, EachVacationRowReflectsItsOwnMonths)
{
    Pedido p{{kInsalubridade}, "Form_Insal", premio()};
    p.lista = [this](TForm_Ferias& f) {
        click(f.BModificar);
        f.ST1.setRow(1);
        click(f.BInserir);
        app->run([&] {
            f.ST1.userEdit(2, 1, "8");
            f.ST1.userEdit(0, 2, "03/2022");
            f.ST1.userEdit(2, 2, "4");
            f.ST1.userSelect(3, 2);
            f.CB.userSelect(1);  // "Goz"
        });
        dialogs.answer(plat::mrYes);  // "Deseja gravar as modificações?"
    };
    mesmoDevido(p, [this] {
        EXPECT_EQ(doResumo({"Adicional de Insalubridade", "Reflexo do Adicional de Insalubridade nas demais verbas"}),
                  "9.100,40");
        const core::Grid& reflexos = Form_Insal(*app).STvresc;
        EXPECT_EQ(valores(reflexos, "03/2022", "1/3 Constitucional de Férias"), (Linhas{"53,87", "26,93"}));
        EXPECT_EQ(valores(reflexos, "03/2022", "Férias Gozadas (8/12)"), (Linhas{"0,00"}));
        EXPECT_EQ(valores(reflexos, "03/2022", "Férias Gozadas (4/12)"), (Linhas{"0,00"}));
    });
}

// The equalisation on a difference of 600,00 a month: the taken vacation's
// third is 200,00 and the vacation itself nothing, merged and apart; before,
// the third came out 0,00 too.
TEST_F(FeriasDoPedido, TheEqualisationOwesTheThirdOfATakenVacation)
{
    Pedido p{{kEquiparacao}, "Form_EquipSal", [](forms::Form& w, int pagina) {
                 if (pagina != 1) return;
                 auto& st1 = static_cast<TForm_EquipSal&>(w).ST1;
                 cadaMes(st1, 2, [&st1](int r) { return core::ft("r", core::RP(st1.cell(1, r)) + 600); });
             }};
    mesmoDevido(p, [this] {
        const core::Grid& reflexos = Form_EquipSal(*app).STvresc;
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2022", "Férias Gozadas (12/12)")), "0,00");
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2022", "1/3 Constitucional de Férias")), "200,00");
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2023", "Férias Indenizadas (12/12)")), "600,00");
    });
}

// Commissions of 5 % of the pay (150,00 a month before 03/2023): the taken
// vacation's third 50,00, the vacation gone from the reflections.
TEST_F(FeriasDoPedido, CommissionsOweTheThirdOfATakenVacationOnly)
{
    Pedido p{{kComissoes}, "Form_comissoes", [](forms::Form& w, int pagina) {
                 if (pagina == 1) cadaMes(static_cast<TForm_comissoes&>(w).ST1, 1, [](int) { return "5"; });
             }};
    mesmoDevido(p, [this] {
        const core::Grid& reflexos = Ftemp(*app).STvresc;
        EXPECT_EQ(linha(reflexos, "03/2022", "Férias Gozadas (12/12)"), -1);
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2022", "1/3 Constitucional de Férias")), "50,00");
    });
}

// A user item typed at 1.200,00 a month: the taken vacation 0,00, its
// third 400,00.
TEST_F(FeriasDoPedido, AUserItemOwesTheThirdOfATakenVacationOnly)
{
    Pedido p{{kNovaVerba1}, "FVNovas2", [this](forms::Form& w, int pagina) {
                 TFVNovasN& n = static_cast<TFVNovasN&>(w);
                 if (pagina == 0 && n.PageControl2.activePageIndex() == 0)
                     app->run([&] { n.RDigvalor.setChecked(true); });
                 if (pagina == 1) cadaMes(n.ST1, 1, [](int) { return "1.200,00"; });
             }};
    mesmoDevido(p, [this] {
        const core::Grid& reflexos = componente<forms::StringGrid>(*app, "Form_VResc", "SNV2");
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2022", "Férias Gozadas (12/12)")), "0,00");
        EXPECT_EQ(reflexos.cell(2, linha(reflexos, "03/2022", "1/3 Constitucional de Férias")), "400,00");
    });
}

// The premium's reflections and the termination items by default: the
// taken vacation's third bears FGTS (8 % of 80,80), INSS and IRRF; the
// vacation paid in money, doubled or proportional and their thirds bear
// none. Before, the proportional vacation was taken for a taken one, the
// doubled bore all three, and every third bore all three. A box the user
// ticks still decides: FGTS on indemnified vacation reaches its third and
// the proportional vacation.
TEST_F(FeriasDoPedido, EachVacationAndItsThirdBearTheIncidencesOfTheirKind)
{
    const std::string terco = "1/3 Constitucional de Férias";
    for (const int primeiro : {-1, kDob}) {
        caminhar({{kVerbasRescisorias, kInsalubridade}, "Form_Insal", premio(), false, primeiro});
        finalizar();
        const core::Grid& reflexos = Form_Insal(*app).STvresc;
        if (primeiro < 0) {
            EXPECT_EQ(incidencias(reflexos, "03/2022", terco, 7), "6,46|80,80|80,80");
        } else {
            EXPECT_EQ(incidencias(reflexos, "03/2022", "Férias Dobradas (12/12)", 7), "0,00|0,00|0,00");
            EXPECT_EQ(incidencias(reflexos, "03/2022", terco, 7), "0,00|0,00|0,00");
        }
        for (const char* mes : {"03/2023", "09/2023"})
            EXPECT_EQ(incidencias(reflexos, mes, terco, 7), "0,00|0,00|0,00") << mes;
        EXPECT_EQ(incidencias(reflexos, "03/2023", "Férias Indenizadas (12/12)", 7), "0,00|0,00|0,00");
        EXPECT_EQ(incidencias(reflexos, "09/2023", "Férias Proporcionais (8/12)", 7), "0,00|0,00|0,00");
        const core::Grid& rescisao = Form_VResc(*app).ST1;
        EXPECT_EQ(incidencias(rescisao, "03/2023", "Férias Indenizadas (12/12)", 7), "0,00|0,00|0,00");
        EXPECT_EQ(incidencias(rescisao, "09/2023", "Férias Proporcionais (8/12)", 7), "0,00|0,00|0,00");
        for (const char* mes : {"03/2023", "09/2023"})
            EXPECT_EQ(incidencias(rescisao, mes, terco, 7), "0,00|0,00|0,00") << mes;
    }

    caminhar({{kVerbasRescisorias, kInsalubridade}, "Form_Insal", premio(), false});
    app->run([&] { F_opcoes(*app).Cfifgts.setChecked(true); });
    finalizar();
    const core::Grid& rescisao = Form_VResc(*app).ST1;
    EXPECT_EQ(incidencias(rescisao, "03/2023", "Férias Indenizadas (12/12)", 7), "264,00|0,00|0,00");
    EXPECT_EQ(incidencias(rescisao, "03/2023", terco, 7), "88,00|0,00|0,00");
    EXPECT_EQ(incidencias(rescisao, "09/2023", "Férias Proporcionais (8/12)", 7), "176,00|0,00|0,00");
}
