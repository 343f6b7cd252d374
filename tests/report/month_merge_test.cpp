// The reflections of a claim merged into its months ("Juntar o formulário
// dessa Verba com Reflexos ...", ticked by default) change where they are
// shown, never what is owed: each claim that merges is walked and
// finalised twice from a fresh program, merged and not, and both runs give
// the same weekly-rest reflexes, INSS and IRRF bases, FGTS, interest and
// total. Before, the weekly-rest reflex read the merged sheet by row and
// took each later month's value from the row above, and a reflection
// described "Férias" replaced the dismissal month's own value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "premiums/contract_fixture.h"
#include "premiums/premiumwindows.h"
#include "premiums/salarydifferences.h"
#include "report/reportwindows.h"
#include "rubrics/itemwindows.h"
#include "shell/app.h"
#include "shell/scratch.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"
#include "testutil.h"

using namespace calvora;

namespace {

using Linhas = std::vector<std::string>;

constexpr int kComissoes = 3;
constexpr int kEquiparacao = 5;
constexpr int kInsalubridade = 7;
constexpr int kPericulosidade = 8;
constexpr int kNovaVerba1 = 16;

// What a run owes: the general summary from its first subtotal on (the
// rows above it name the items, merged or apart), the weekly-rest reflex
// of the claim, the INSS and IRRF bases by month, the FGTS deposits.
struct Devido {
    Linhas resumo, dsr, inss, irrf, fgts;
};

}  // namespace

class JuntarNoMes : public Contrato {
protected:
    // A claim window typed on the page it shows, before "&Próximo".
    using Digitar = std::function<void(forms::Form& w, int pagina)>;

    struct Caso {
        caso::Contrato contrato;
        int item;
        std::string janela;  // the claim window, with its box "Cmesferias"
        std::string dsr;     // "Janela.Grade" of its weekly-rest reflex
        Digitar digitar;
        std::string salario = "3.000,00";  // every month's
    };

    // From a fresh program: the case entered, the claim's box set, the chain
    // walked, "Finali&zar" pressed.
    Devido rodar(const Caso& c, bool juntar)
    {
        novo(c.contrato);
        salarios([&c](int) { return c.salario; });
        termina({c.item, 11, 12});
        bool marcada = false;
        for (int i = 0; i < 80 && !FFim(*app).visible(); ++i) {
            forms::Form* w = visivel();
            if (!w) {
                ADD_FAILURE() << "no window: " << (dialogs.shown.empty() ? "" : dialogs.texts().back());
                return {};
            }
            if (w->name() == c.janela && !marcada) {
                auto* caixa = dynamic_cast<forms::CheckBox*>(w->findComponent("Cmesferias"));
                EXPECT_NE(caixa, nullptr);
                if (caixa) app->run([&] { caixa->setChecked(juntar); });
                marcada = true;
            }
            if (w->name() == c.janela && c.digitar) {
                const auto* paginas = dynamic_cast<forms::PageControl*>(w->findComponent("PageControl1"));
                c.digitar(*w, paginas ? paginas->activePageIndex() : 0);
            }
            dialogs.shown.clear();
            proximo(*w);
        }
        EXPECT_TRUE(FFim(*app).visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
        TFFim& f = FFim(*app);
        for (int i = 0; i < 6; ++i) proximo(f);
        dialogs.shown.clear();
        click(f.Bfinalizar);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        const Devido d = devido(c, f);
        // Finalised again over the sheets the first run merged: the same.
        click(f.Bfinalizar);
        const Devido outra = devido(c, f);
        EXPECT_EQ(outra.resumo, d.resumo);
        EXPECT_EQ(outra.dsr, d.dsr);
        EXPECT_EQ(outra.inss, d.inss);
        return d;
    }

    Devido devido(const Caso& c, TFFim& f)
    {
        Devido d;
        bool subtotal = false;
        for (int r = 1; r < f.STresumo.rowCount(); ++r) {
            subtotal = subtotal || f.STresumo.cell(0, r) == "<b>Subtotal</b>";
            if (subtotal) d.resumo.push_back(f.STresumo.cell(0, r) + "|" + f.STresumo.cell(2, r));
        }
        if (const auto* g = dynamic_cast<const core::Grid*>(app->window(c.dsr.substr(0, c.dsr.find('.')))
                                                                .findComponent(c.dsr.substr(c.dsr.find('.') + 1))))
            d.dsr = testutil::linhasDaGrade(*g);
        d.inss = testutil::linhasDaGrade(Form1_INSS(*app).Sprin);
        d.irrf = testutil::linhasDaGrade(FIRRF(*app).STcomp);
        d.fgts = testutil::linhasDaGrade(f.Stfgts);
        return d;
    }

    // The amount of the summary row titled so, above the first subtotal;
    // "" when the summary has none.
    std::string doResumo(const std::string& titulo)
    {
        const core::Grid& resumo = FFim(*app).STresumo;
        for (int r = 1; r < resumo.rowCount() && resumo.cell(0, r) != "<b>Subtotal</b>"; ++r)
            if (resumo.cell(0, r) == titulo) return resumo.cell(2, r);
        return "";
    }

    forms::Form* visivel()
    {
        for (const char* n : {"Form_DecTerc", "Form_Ferias", "Form_VResc", "Form_comissoes", "Form_EquipSal",
                              "Form_Insal", "Form_Peric", "Form1_INSS", "FIRRF", "FVNovas2"})
            if (app->registered(n) && app->window(n).visible()) return &app->window(n);
        return nullptr;
    }

    void repetir(forms::StringGrid& g, forms::Button& botao, int col, const std::string& texto)
    {
        digita(g, col, 1, texto);
        app->run([&] { g.userSelect(col, 1); });
        for (int r = 2; r < g.rowCount(); ++r) click(botao);
    }

    // The premium at 40 % of the minimum wage where 20 % was paid, its
    // weekly-rest reflex asked for ("Refletir em DSR").
    Digitar premio(forms::ComboBox& base, forms::StringGrid& st1, forms::Button& percentual)
    {
        return [&](forms::Form& w, int pagina) {
            if (pagina == 0)
                app->run([&] {
                    base.userSelect(2);  // "Salário Mínimo"
                    static_cast<forms::CheckBox&>(*w.findComponent("CheckBox3")).setChecked(true);
                });
            if (pagina != 1) return;
            repetir(st1, percentual, 2, "40");
            for (int r = 1; r < st1.rowCount(); ++r) {
                const bool de2025 = st1.cell(0, r).substr(3) == "2025";
                digita(st1, 3, r, de2025 ? "303,60" : "282,40");
            }
        };
    }

    // Nova Verba 1 typed at 1.200,00 a month.
    Digitar digitada()
    {
        return [this](forms::Form& w, int pagina) {
            TFVNovasN& n = static_cast<TFVNovasN&>(w);
            if (pagina == 0 && n.PageControl2.activePageIndex() == 0)
                app->run([&] { n.RDigvalor.setChecked(true); });
            if (pagina == 1) repetir(n.ST1, n.Button4, 1, "1.200,00");
        };
    }

    // Contract 15/07/2024 to 20/04/2025, corrected by the TR to 01/06/2025.
    static caso::Contrato contrato()
    {
        caso::Contrato c{"15/07/2024", "20/04/2025"};
        c.atual = "01/06/2025";
        c.tr = true;
        return c;
    }

    // Merged and apart owe the same; `aoJuntar` looks at the merged run's
    // windows before the second run makes them anew.
    void mesmoDevido(const Caso& c, const std::function<void()>& aoJuntar = {})
    {
        const Devido juntado = rodar(c, true);
        if (aoJuntar) aoJuntar();
        const Devido apartado = rodar(c, false);
        EXPECT_FALSE(juntado.resumo.empty());
        EXPECT_EQ(juntado.resumo, apartado.resumo);
        EXPECT_EQ(juntado.dsr, apartado.dsr);
        EXPECT_EQ(juntado.inss, apartado.inss);
        EXPECT_EQ(juntado.irrf, apartado.irrf);
        EXPECT_EQ(juntado.fgts, apartado.fgts);
    }
};

// The unhealthy-work premium: its weekly-rest reflex of 01/2025 is January's
// premium 607,20 / 26 working days x 5 rest days (four Sundays and 01/01),
// 116,77, not December's 13th-salary
// reflection merged below December; April's is its premium for 20 days,
// 404,80 / 17 x 3, not March's.
TEST_F(JuntarNoMes, TheUnhealthyWorkPremiumOwesTheSameMergedOrNot)
{
    Caso c{contrato(), kInsalubridade, "Form_Insal", "Form_Insal.StInsalDSR", {}};
    c.digitar = [this](forms::Form& w, int p) {
        TForm_Insal& i = static_cast<TForm_Insal&>(w);
        premio(i.Csalinsal, i.ST1, i.Button6)(w, p);
    };
    mesmoDevido(c, [this] {
        const core::Grid& dsr = Form_Insal(*app).StInsalDSR;
        EXPECT_EQ(dsr.cell(0, 7), "01/01/2025");
        EXPECT_EQ(dsr.cell(2, 7), "607,20");
        EXPECT_EQ(dsr.cell(5, 7), "116,77");
        EXPECT_EQ(dsr.cell(0, 10), "01/04/2025");
        EXPECT_EQ(dsr.cell(5, 10), "71,44");
    });
}

TEST_F(JuntarNoMes, TheDangerousWorkPremiumOwesTheSameMergedOrNot)
{
    Caso c{contrato(), kPericulosidade, "Form_Peric", "Form_Peric.StInsalDSR", {}};
    c.digitar = [this](forms::Form& w, int p) {
        TForm_Peric& i = static_cast<TForm_Peric&>(w);
        premio(i.Cpersal, i.ST1, i.Button4)(w, p);
    };
    mesmoDevido(c);
}

// Commissions of 5 % of the pay.
TEST_F(JuntarNoMes, CommissionsOweTheSameMergedOrNot)
{
    Caso c{contrato(), kComissoes, "Form_comissoes", "Ftemp.StInsalDSR", {}};
    c.digitar = [this](forms::Form& w, int p) {
        TForm_comissoes& k = static_cast<TForm_comissoes&>(w);
        if (p == 1) repetir(k.ST1, k.Button4, 1, "5");
    };
    mesmoDevido(c);
}

// A user-defined item over the contract whose 13th salary of 2024 is merged
// below December: its weekly-rest reflex of the months after it too.
TEST_F(JuntarNoMes, AUserItemOwesTheSameMergedOrNot)
{
    Caso c{contrato(), kNovaVerba1, "FVNovas2", "FVNovas2.Sdsr", {}};
    c.digitar = digitada();
    mesmoDevido(c);
}

// A user-defined item typed at 1.200,00 a month, 01 to 03/2024, the notice
// paid in lieu: its vacation reflection of the dismissal month, described
// "Férias (4/12)" as the list was built, is a row of its own; March keeps
// its 1.200,00. Item total: 3 x 1.200,00, notice 1.200,00, 13th and
// vacation 4/12 = 400,00 each, the third 133,33: 5.733,33.
TEST_F(JuntarNoMes, AUserItemKeepsItsDismissalMonthMergedOrNot)
{
    caso::Contrato contrato{"01/01/2024", "31/03/2024", true};
    Caso c{contrato, kNovaVerba1, "FVNovas2", "FVNovas2.Sdsr", {}};
    c.digitar = digitada();
    mesmoDevido(c, [this] {
        const core::Grid& sprin = novaVerba(*app, 1).Sprin;
        long double total = 0;
        for (int r = 1; r < sprin.rowCount(); ++r)
            if (sprin.cell(0, r).find("Total") == std::string::npos) total += core::RP(sprin.cell(3, r));
        EXPECT_EQ(core::ft("r", total), "5.733,33");
        bool marco = false;
        for (int r = 1; r < sprin.rowCount(); ++r)
            if (sprin.cell(0, r) == "03/2024") marco = sprin.cell(1, r) == "1.200,00";
        EXPECT_TRUE(marco);
    });
}

// The user item's weekly-rest reflex has its 11 columns: value, working and
// rest days, reflex, correction and result, then FGTS, INSS and IRRF. Its
// FGTS is 8 % of the result and reaches the FGTS of the summary. Before, the
// grid kept a width of 5 and its incidences overwrote the value and the
// days, the FGTS deposit landing where nothing read it.
TEST_F(JuntarNoMes, AUserItemsWeeklyRestReflexHasItsColumnsAndItsFgts)
{
    caso::Contrato contrato{"01/01/2024", "31/03/2024", true};
    Caso c{contrato, kNovaVerba1, "FVNovas2", "FVNovas2.Sdsr", {}};
    c.digitar = digitada();
    rodar(c, false);
    const core::Grid& dsr = novaVerba(*app, 1).Sdsr;
    ASSERT_EQ(dsr.colCount(), 11);
    EXPECT_EQ(dsr.cell(8, 0), "FGTS");
    // January 2024: 1.200,00 over 26 working days, 4 Sundays and 01/01:
    // 230,77.
    EXPECT_EQ(testutil::linhasDaGrade(dsr).at(1),
              "01/01/2024|31/01/2024|1.200,00|26|5|230,77|1,000000000|230,77|18,46|230,77|230,77");
    long double fgts = 0;
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(dsr.cell(2, r), "1.200,00") << r;
        EXPECT_EQ(dsr.cell(8, r), core::ft("r", core::RP(dsr.cell(7, r)) * 8 / 100)) << r;
        fgts += core::RP(dsr.cell(8, r));
    }
    // The deposits of the item, its reflections and its weekly rests, with
    // the salary history's (3 x 3.000,00 x 8 %), are the FGTS of the summary.
    const core::Grid& sprin = novaVerba(*app, 1).Sprin;
    const core::Grid& reflexos = componente<forms::StringGrid>(*app, "Form_VResc", "SNV2");
    for (int r = 1; r < sprin.rowCount(); ++r)
        if (core::cck(sprin.cell(0, r).substr(0, 2))) fgts += core::RP(sprin.cell(6, r));
    for (int r = 1; r < reflexos.rowCount(); ++r)
        if (core::cck(reflexos.cell(0, r).substr(0, 2))) fgts += core::RP(reflexos.cell(7, r));
    const core::Grid& resumo = FFim(*app).STresumo;
    for (int r = 1; r < resumo.rowCount(); ++r)
        if (resumo.cell(0, r) == "FGTS") {
            EXPECT_EQ(resumo.cell(2, r), core::ft("r", fgts + 720));
        }
}

// A monthly premium or salary difference owes no weekly-rest reflex on top:
// the monthly pay already pays the weekly rests (Lei 605/49 art. 7 § 2; OJ
// 103 SDI-1 TST). 04 to 06/2024 at 2.600,00 have 26, 26 and 25 working days
// and 4, 5 and 5 rest days (the Sundays and 01/05; 21/04 fell on a Sunday):
// by default the dangerous-work premium of 780,00 a month (30 %) reflected
// 780,00 / 26 x 4 + 780,00 / 26 x 5 + 780,00 / 25 x 5 = 120,00 + 150,00 +
// 156,00 = 426,00, the unhealthy-work premium of 520,00 (20 % of the base
// salary) 80,00 + 100,00 + 104,00 = 284,00 and the equalisation's 600,00
// 92,31 + 115,38 + 120,00 = 327,69. Now none, merged
// and apart; "Refletir em DSR" (a worker paid by the hour or the day) still
// gives them.
TEST_F(JuntarNoMes, AMonthlyPremiumOwesNoWeeklyRestReflexUnlessAskedFor)
{
    struct Premio {
        int item;
        const char* janela;
        const char* grade;
        const char* titulo;
        const char* reflexo;
    };
    const Premio premios[] = {
        {kPericulosidade, "Form_Peric", "Form_Peric.StInsalDSR", "Reflexo da Periculosidade nos DSRs", "426,00"},
        {kInsalubridade, "Form_Insal", "Form_Insal.StInsalDSR", "Reflexo da Insalubridade nos DSRs", "284,00"},
        {kEquiparacao, "Form_EquipSal", "Form_EquipSal.SEqsalDSR", "Reflexo da Equiparação Salarial nos DSRs",
         "327,69"},
    };
    for (const Premio& p : premios) {
        for (const bool refletir : {false, true}) {
            SCOPED_TRACE(std::string(p.janela) + (refletir ? " refletir" : ""));
            Caso c{{"01/04/2024", "30/06/2024"}, p.item, p.janela, p.grade, {}, "2.600,00"};
            c.digitar = [&](forms::Form& w, int pagina) {
                if (pagina == 0) {
                    auto& caixa = static_cast<forms::CheckBox&>(*w.findComponent("CheckBox3"));
                    EXPECT_TRUE(caixa.visible());
                    EXPECT_FALSE(caixa.checked());  // by default
                    app->run([&] { caixa.setChecked(refletir); });
                    if (p.item == kInsalubridade)
                        app->run([&] { static_cast<TForm_Insal&>(w).Csalinsal.userSelect(1); });  // "Salário Base"
                }
                if (pagina != 1) return;
                auto& st1 = static_cast<forms::StringGrid&>(*w.findComponent("ST1"));
                for (int r = 1; r < st1.rowCount(); ++r) {
                    if (p.item == kEquiparacao) digita(st1, 2, r, "3.200,00");
                    else digita(st1, 2, r, p.item == kPericulosidade ? "30" : "20");
                }
            };
            const Devido juntado = rodar(c, true);
            EXPECT_EQ(doResumo(p.titulo), refletir ? p.reflexo : "");
            const Devido apartado = rodar(c, false);
            EXPECT_EQ(doResumo(p.titulo), refletir ? p.reflexo : "");
            EXPECT_EQ(juntado.resumo, apartado.resumo);
            EXPECT_EQ(juntado.inss, apartado.inss);
            EXPECT_EQ(juntado.fgts, apartado.fgts);
        }
    }
}
