// A notice worked is paid by the work of its days (CLT art. 487 § 1), whose
// claim the months already owe: no claim reflects on it, whatever its box
// "Refletir em Aviso Prévio" says. A notice paid in lieu takes the
// reflection, scaled by its days where the claim scales it.
//
// Every window that has the box, found in the window models (the case
// window's is the indemnity for work on rest days), is walked as a user
// walks it: a contract from 01/02/2016 to 31/01/2018 at 2.200,00 a month
// (the intrajornada reflects only before 11/11/2017), that claim alone,
// every value it asks for typed (money 2.600,00, a rate of 20 %, 10:00
// hours), the paid values left blank, and "Finali&zar". With the notice
// worked, no grid of the program holds a notice row, the report prints
// none, and ticking the box or not changes neither the general summary nor
// the report. With the notice paid in lieu, the notice row is there and the
// report prints it.
//
// The hand figures of a new user's contract (the unhealthy-work premium at
// 20 % of the minimum wage, the salary equalisation against a colleague
// earning 2.600,00, commissions of 20 % of the pay), and the paid value
// typed on a notice row, which goes with the row and comes back with it.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/numtext.h"
#include "core/text.h"
#include "pagina_mostrada.h"
#include "premiums/contract_fixture.h"
#include "premiums/premiumwindows.h"
#include "premiums/salarydifferences.h"
#include "shell/claimwindow.h"

using namespace calvora;

namespace {

constexpr const char* kCaixaDoAviso = "Refletir em Aviso Prévio";
constexpr const char* kAviso = "Aviso Prévio";

// A window with the box: the box and what claims it (its claimed item; -1
// for the case window, whose box is the rest-day indemnity's).
struct ComACaixa {
    std::string janela;
    std::string caixa;
    int item;
};

// What a finalised calculation shows of the notice.
struct Resultado {
    std::set<std::string> gradesComAviso;  // "window.grid" of every grid with a notice row
    bool avisoComValor = false;            // one of those rows holds a value other than zero
    std::string relatorio;                 // the continuous report, as printed
    std::vector<std::string> resumo;       // the general summary, row by row
};

// The value a user types for a column of that kind; none for what the
// walk leaves as the program gives it.
std::string valorDoTipo(core::ValueKind k)
{
    switch (k) {
    case core::ValueKind::Money: return "2.600,00";
    case core::ValueKind::Percentage: return "20";
    case core::ValueKind::Hours: return "010:00";
    case core::ValueKind::Quantity: return "10";
    default: return {};
    }
}

class AvisoTrabalhado : public Contrato {
protected:
    // Every window whose model has the box.
    std::vector<ComACaixa> janelasComACaixa()
    {
        std::vector<ComACaixa> lista;
        for (forms::Form* w : app->windows())
            for (forms::Component* c : w->components()) {
                if (c->kind() != forms::Kind::CheckBox || c->caption() != kCaixaDoAviso) continue;
                int item = -1;
                if (const auto* claim = dynamic_cast<const ClaimWindow*>(w))
                    item = claim->indice;
                else if (w->name() != "FormEV")
                    ADD_FAILURE() << w->name() << " tem a caixa, mas o teste não sabe pedir a sua verba";
                lista.push_back({w->name(), c->name(), item});
            }
        return lista;
    }

    forms::CheckBox& caixa(const ComACaixa& j)
    {
        return dynamic_cast<forms::CheckBox&>(*app->window(j.janela).findComponent(j.caixa));
    }

    // Where the chain stands: the window and its pages.
    static std::string posicao(forms::Form& w)
    {
        std::string p = w.name();
        for (forms::Component* c : w.components())
            if (c->kind() == forms::Kind::PageControl)
                p += "/" + std::to_string(static_cast<forms::PageControl*>(c)->activePageIndex());
        return p;
    }

    // Every column the page shows for typing gets a value in each row that
    // holds none; what was paid is left blank.
    void digitaNaPagina(forms::Form& w)
    {
        app->run([&] {
            for (forms::Component* c : w.components()) {
                if (c->kind() != forms::Kind::StringGrid || !naPaginaMostrada(*c) || !c->enabled()) continue;
                auto& g = static_cast<forms::StringGrid&>(*c);
                if (!g.editing) continue;
                for (int k = g.fixedCols(); k < g.colCount(); ++k) {
                    const core::TypedField* f = g.columnKind(k);
                    if (!f || g.cell(k, 0).find("Pago") != std::string::npos) continue;
                    if (std::find(g.flagColumns.begin(), g.flagColumns.end(), k) != g.flagColumns.end()) continue;
                    const std::string v = valorDoTipo(f->kind);
                    if (v.empty()) continue;
                    g.setFocus();
                    for (int r = g.fixedRows(); r < g.rowCount(); ++r)
                        if (!core::cck(g.cell(k, r)) || core::RP(g.cell(k, r)) == 0) g.userEdit(k, r, v);
                }
            }
            w.setActiveControl(nullptr);
        });
    }

    // The grids of every window that hold a notice row, as they stand.
    void gradesComAviso(Resultado& r)
    {
        for (forms::Form* w : app->windows())
            for (forms::Component* c : w->components()) {
                if (c->kind() != forms::Kind::StringGrid) continue;
                const auto& g = static_cast<const forms::StringGrid&>(*c);
                for (int i = 1; i < g.rowCount() && g.colCount() > 2; ++i) {
                    if (core::trim(g.cell(1, i)) != kAviso) continue;
                    r.gradesComAviso.insert(w->name() + "." + g.name());
                    if (core::cck(g.cell(2, i)) && core::RP(g.cell(2, i)) != 0) r.avisoComValor = true;
                }
            }
    }

    // The contract of a new user with the window's claim alone, the notice
    // worked or paid in lieu (its days the law's), the box as given, every
    // value typed, finalised.
    Resultado calcula(const ComACaixa& j, bool indenizado, bool marcada)
    {
        novo({"01/02/2016", "31/01/2018", indenizado, ""});
        salarios([](int) { return "2.200,00"; });
        TFormEV& e = ev();
        app->run([&] {
            e.BProximo.click();  // -> the claimed items
            if (j.item >= 0) e.Chverbas.setChecked(j.item, true);
            e.BProximo.click();  // -> the rest days
        });
        if (j.item < 0) {
            // The rest days of the last year worked.
            app->run([&] {
                e.Cdsrcalc.setChecked(true);
                e.CdsrsDV.setChecked(true);
                for (int r = 1; r < e.Sdsr.rowCount(); ++r) {
                    const std::string& dia = e.Sdsr.cell(0, r);
                    if (e.Sdsr.cell(4, r) != "Sim" || dia.size() != 10 || dia.substr(6) != "2017") continue;
                    e.Sdsr.setCol(2);
                    e.Sdsr.setRow(r);
                    e.Sdsr.click();
                }
            });
        }
        caixa(j).setChecked(marcada);
        click(e.BProximo);  // the lists are built, the chain begins

        Resultado res;
        std::set<std::string> vistas;
        for (int i = 0; i < 200 && !FFim(*app).visible(); ++i) {
            forms::Form* w = janelaDaCadeia();
            if (!w) {
                ADD_FAILURE() << "a cadeia parou antes de \"Finalizar\"";
                return res;
            }
            const std::string onde = posicao(*w);
            if (vistas.insert(onde).second) digitaNaPagina(*w);
            dialogs.shown.clear();
            proximo(*w);
            if (w->visible() && posicao(*w) == onde) {
                ADD_FAILURE() << "\"&Próximo\" parou em " << onde << ": "
                              << (dialogs.shown.empty() ? "" : dialogs.texts().back());
                return res;
            }
        }
        // The claims' sheets as they leave the chain (those on the scratch
        // window go back to their design when the run ends), then the run.
        gradesComAviso(res);
        TFFim& f = FFim(*app);
        for (int i = 0; i < 8 && !f.Bfinalizar.visible(); ++i) proximo(f);
        const std::string relatorio = program + "calpelk.html";
        std::filesystem::remove(relatorio);  // one an earlier calculation wrote
        dialogs.shown.clear();
        click(f.Bfinalizar);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        gradesComAviso(res);
        EXPECT_TRUE(std::filesystem::exists(relatorio));
        res.relatorio = core::cp1252ToUtf8(testutil::readBytes(relatorio));
        for (int r = 0; r < f.STresumo.rowCount(); ++r)
            res.resumo.push_back(f.STresumo.cell(0, r) + " | " + f.STresumo.cell(1, r) + " | " +
                                 f.STresumo.cell(2, r));
        return res;
    }

    static bool imprimeAviso(const Resultado& r)
    {
        return r.relatorio.find("Aviso Pr&eacute;vio") != std::string::npos;
    }
};

}  // namespace

TEST_F(AvisoTrabalhado, NoClaimReflectsOnANoticeWorked)
{
    start();
    const std::vector<ComACaixa> janelas = janelasComACaixa();
    // The two premiums, the three salary differences, the commissions, the
    // two fixed-name and nine user-defined items, the overtime, the night
    // premium, the four interval claims and the rest-day indemnity.
    EXPECT_GE(janelas.size(), 24u);
    for (const ComACaixa& j : janelas) {
        SCOPED_TRACE(j.janela + "." + j.caixa);
        const Resultado trabalhado = calcula(j, false, true);
        EXPECT_EQ(trabalhado.gradesComAviso, std::set<std::string>{});
        EXPECT_FALSE(imprimeAviso(trabalhado));
        const Resultado semCaixa = calcula(j, false, false);
        EXPECT_EQ(trabalhado.resumo, semCaixa.resumo);
        EXPECT_EQ(trabalhado.relatorio, semCaixa.relatorio);

        const Resultado indenizado = calcula(j, true, true);
        EXPECT_NE(indenizado.gradesComAviso, std::set<std::string>{});
        EXPECT_TRUE(indenizado.avisoComValor);
        EXPECT_TRUE(imprimeAviso(indenizado));
    }
}

namespace {

// A claim of the new user's contract walked to its reflections.
struct Figura {
    const char* janela;
    int item;
    int coluna;           // the column of ST1 typed in every month
    const char* valor;    // what is typed there
    const char* entrada;  // the reflection entry grid, on page 2: "window.grid"
    const char* pagos;    // the paid reflection sheet, built when page 2 is left
    const char* avisoIndenizado;
};

class FiguraDoAviso : public AvisoTrabalhado {
protected:
    forms::Form& janela(const Figura& f) { return app->window(f.janela); }
    forms::StringGrid& grade(const std::string& nome)
    {
        const std::size_t ponto = nome.find('.');
        return dynamic_cast<forms::StringGrid&>(
            *app->window(nome.substr(0, ponto)).findComponent(nome.substr(ponto + 1)));
    }
    int pagina(const Figura& f)
    {
        return dynamic_cast<forms::PageControl&>(*janela(f).findComponent("PageControl1")).activePageIndex();
    }

    // The contract, the claim alone, its values typed; on its reflections.
    void ateOsReflexos(const Figura& f, bool indenizado)
    {
        novo({"01/02/2020", "31/01/2022", indenizado, ""});
        salarios([](int) { return "2.200,00"; });
        termina({f.item});
        forms::Form& w = janela(f);
        ASSERT_TRUE(w.visible());
        if (f.item == 7) app->run([&] { Form_Insal(*app).Csalinsal.userSelect(2); });  // "Salário Mínimo"
        proximo(w);
        ASSERT_EQ(pagina(f), 1);
        forms::StringGrid& st1 = dynamic_cast<forms::StringGrid&>(*w.findComponent("ST1"));
        for (int r = 1; r < st1.rowCount(); ++r) digita(st1, f.coluna, r, f.valor);
        proximo(w);
        ASSERT_EQ(pagina(f), 2);
    }

    // The notice row of a grid: its Valor, and Valor Pago where the grid
    // has one; empty when it has none.
    static std::vector<std::string> aviso(const core::Grid& g)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == kAviso) return {g.cell(2, r), g.cell(3, r)};
        return {};
    }

    // The claim left, the case window's notice chosen again and the case
    // window finished: the chain opens the claim where it was left.
    void escolheAviso(const Figura& f, bool indenizado)
    {
        for (int i = 0; i < 6 && janela(f).visible(); ++i) proximo(janela(f));
        TFormEV& e = ev();
        app->run([&] {
            e.PageControl1.setActivePageIndex(1);
            e.PageControl2.setActivePageIndex(0);
            (indenizado ? e.RAPind : e.RAPt).setChecked(true);
            e.PageControl2.setActivePageIndex(2);
        });
        for (int i = 0; i < 4; ++i) proximo(e);
        ASSERT_TRUE(janela(f).visible());
    }
    // Back to the claim's entry grid and on: its reflections built anew.
    void refazReflexos(const Figura& f)
    {
        for (int i = 0; i < 6 && pagina(f) > 1; ++i) anterior(janela(f));
        for (int i = 0; i < 2 && pagina(f) < 2; ++i) proximo(janela(f));
        ASSERT_EQ(pagina(f), 2);
    }
};

const Figura kFiguras[] = {
    {"Form_Insal", 7, 2, "20", "Form_Insal.STinsal", "Form_Insal.STvresc", "290,88"},
    {"Form_EquipSal", 5, 2, "2.600,00", "Form_EquipSal.STperic", "Form_EquipSal.STvresc", "480,00"},
    {"Form_comissoes", 3, 1, "20", "Form_comissoes.SrfxHE", "Ftemp.STvresc", "528,00"},
};

}  // namespace

// A new user's unhealthy-work premium at 20 % of the minimum wage: the
// premium of 01/2022, the month of dismissal, is 20 % of 1.212,00, 242,40.
// The notice worked takes none (242,40 before). Paid in lieu, for the law's
// 36 days (Lei 12.506/2011: 30 days and 3 for each of the two complete
// years of service, the second complete on 31/01/2022, the eve of its
// anniversary, the day of dismissal), 242,40 x 36 / 30 = 290,88.
// The salary equalisation against a colleague earning 2.600,00 owes a
// difference of 400,00 a month: the notice worked takes none (400,00
// before); paid in lieu, 400,00 x 36 / 30 = 480,00. Commissions of 20 % of
// the pay, 440,00 a month, the notice by the mean of the last 12 months
// (the window's default): none on the notice worked (440,00 before); paid
// in lieu, 440,00 x 36 / 30 = 528,00. Neither the entry grid nor the paid
// reflection sheet holds a notice row under a notice worked.
TEST_F(FiguraDoAviso, TheNoticeOfANewUsersClaims)
{
    for (const Figura& f : kFiguras) {
        SCOPED_TRACE(f.janela);
        for (const bool indenizado : {false, true}) {
            SCOPED_TRACE(indenizado ? "indenizado" : "trabalhado");
            ateOsReflexos(f, indenizado);
            const std::vector<std::string> esperado =
                indenizado ? std::vector<std::string>{f.avisoIndenizado, ""} : std::vector<std::string>{};
            EXPECT_EQ(aviso(grade(f.entrada)), esperado);
            proximo(janela(f));
            const std::vector<std::string> pago =
                indenizado ? std::vector<std::string>{f.avisoIndenizado, "0,00"} : std::vector<std::string>{};
            EXPECT_EQ(aviso(grade(f.pagos)), pago);
        }
    }
}

// What was paid on the notice goes with the notice: the notice worked takes
// the row away, paid in lieu again it comes back with what was typed on it,
// also after the calculation was saved and opened in between.
TEST_F(FiguraDoAviso, APaidValueOnTheNoticeComesBackWithIt)
{
    for (const Figura& f : kFiguras) {
        SCOPED_TRACE(f.janela);
        ateOsReflexos(f, true);
        forms::StringGrid& entrada = grade(f.entrada);
        ASSERT_EQ(entrada.cell(1, 1), kAviso);
        digita(entrada, 3, 1, "100");
        proximo(janela(f));
        EXPECT_EQ(aviso(grade(f.pagos)), (std::vector<std::string>{f.avisoIndenizado, "100,00"}));

        escolheAviso(f, false);
        refazReflexos(f);
        EXPECT_EQ(aviso(entrada), std::vector<std::string>{});
        proximo(janela(f));
        EXPECT_EQ(aviso(grade(f.pagos)), std::vector<std::string>{});

        // Saved and opened again while the row is away: the paid value waits
        // in the calculation's file.
        salvarCalculo();
        reabrirCalculo();
        escolheAviso(f, true);
        refazReflexos(f);
        EXPECT_EQ(aviso(grade(f.entrada)), (std::vector<std::string>{f.avisoIndenizado, "100,00"}));
    }
}
