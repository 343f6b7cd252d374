/*
 * Enters one calculation through the program's windows as a user would and reports what went wrong
 * as readable messages instead of failing. It fills the case window with parties, dates, monthly
 * salaries and chosen items, then walks the chain of item windows by pressing "BProximo", setting
 * choices on certain pages and typing one time card. Finally it walks the finalisation window to
 * its last page. Each user action runs inside app.run, and the walk stops at the first window with
 * no usable "BProximo".
 */
#include "crash/crash_case.h"

#include <functional>

#include "forms/controls.h"
#include "intervals/nightpremium.h"
#include "overtime/overtime.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "timecards/cartm.h"

namespace crashcase {

namespace {

using calvora::App;

// 13th salary, vacation, termination items, overtime, INSS, IRRF, the
// night premium.
const std::vector<int> kVerbas = {0, 1, 2, 10, 11, 12, 25};

void digita(forms::Form& janela, forms::Edit& campo, const std::string& texto)
{
    // Focus first, then the text, then focus taken away, as a user leaving the field would.
    campo.setFocus();
    campo.setText(texto);
    janela.setActiveControl(nullptr);
}

// Clicks only a button that a user could press, and reports whether it did.
bool pressiona(App& app, forms::Component& botao)
{
    if (!botao.visible() || !botao.enabled()) return false;
    app.run([&] { botao.click(); });
    return true;
}

// The chain's current window is the first visible one, other than the main and case windows, whose
// "BProximo" can be pressed. Null means the chain stopped.
forms::Form* janelaDaCadeia(App& app)
{
    for (forms::Form* w : app.windows()) {
        if (!w->visible() || w->name() == "Form1" || w->name() == "FormEV") continue;
        forms::Component* proximo = w->findComponent("BProximo");
        if (proximo && proximo->visible() && proximo->enabled()) return w;
    }
    return nullptr;
}

void preencheOCaso(App& app)
{
    // This button on the main window opens the case window.
    app.run([&] { calvora::Form1(app).SpeedButton1.click(); });
    calvora::TFormEV& ev = calvora::FormEV(app);
    app.run([&] {
        digita(ev, ev.Edit_ProcN, "0001234-56.2024.5.01.0001");
        digita(ev, ev.Edit_Reclamente, "Maria da Silva");
        digita(ev, ev.Edit_Reclamada, "Comércio Exemplo Ltda.");
        ev.BProximo.click();
        digita(ev, ev.dtadmissao, "01/03/2020");
        digita(ev, ev.dtademissao, "29/02/2024");
        digita(ev, ev.dtaatual, "01/06/2024");
        digita(ev, ev.Mdistribuicao, "01/06/2024");
        ev.Cpresc.setChecked(false);
        digita(ev, ev.dtapresc, "01/01/2020");
        ev.Rsemcor.setChecked(true);
        ev.RAPind.setChecked(true);
        ev.EdiasAP.setText("36");
        for (int i = 0; i < 3; ++i) ev.BProximo.click();
    });
    app.run([&] {
        // Row 1 is March 2020: the raise comes with row 37, March 2023.
        for (int r = 1; r < ev.ST1.rowCount(); ++r) ev.ST1.userEdit(1, r, r >= 37 ? "2.750,00" : "2.500,00");
    });
    app.run([&] {
        ev.BProximo.click();
        // Each index is a checkbox of the item list, per the list comment above.
        for (int k : kVerbas) ev.Chverbas.setChecked(k, true);
        ev.BProximo.click();
        ev.BProximo.click();
    });
}

// The card of March 2023, typed day by day: two turns on weekdays, the
// second running into the night on Fridays.
void digitaOCartao(App& app, calvora::TF_CartM& cartao)
{
    static const char* const dia[] = {"08:00", "12:00", "13:00", "18:30"};
    static const char* const sexta[] = {"08:00", "12:00", "13:00", "23:30"};
    app.run([&] {
        for (int r = cartao.S2T.fixedRows(); r < cartao.S2T.rowCount(); ++r) {
            const std::string& data = cartao.S2T.cell(0, r);
            const std::string& semana = cartao.S2T.cell(1, r);
            // Only rows whose dd/mm/yyyy date falls in March 2023 and are not weekends or holidays
            // are typed; substr(3) of "15/03/2023" is "03/2023".
            if (data.size() != 10 || data.substr(3) != "03/2023" || semana == "Sáb" || semana == "Dom" ||
                semana == "Feriado")
                continue;
            const char* const* marcas = semana == "Sex" ? sexta : dia;
            // The four marks go into columns 2 to 5.
            for (int k = 0; k < 4; ++k) cartao.S2T.userEdit(2 + k, r, marcas[k]);
        }
    });
}

void percorreACadeia(App& app, std::vector<std::string>& problemas)
{
    calvora::TFFim& fim = calvora::FFim(app);
    bool cartaoDigitado = false;
    bool noturnoDoCartao = false;
    // The 400-step cap ends the walk if a window keeps reappearing without reaching the final
    // window.
    for (int passos = 0; passos < 400 && !fim.visible(); ++passos) {
        forms::Form* w = janelaDaCadeia(app);
        if (!w) {
            problemas.push_back("a cadeia de verbas parou antes de \"Finalizar\"");
            return;
        }
        if (w->name() == "F_HEs") {
            auto& he = static_cast<calvora::TF_HEs&>(*w);
            // The first page of the overtime window and page 2 of the card window each need their
            // choice set before moving on.
            if (he.PageControl1.activePageIndex() == 0 && !he.Rdvucp.checked()) pressiona(app, he.Rdvucp);
        }
        if (w->name() == "F_CartM") {
            auto& cartao = static_cast<calvora::TF_CartM&>(*w);
            if (cartao.PageControl1.activePageIndex() == 2 && !cartao.REIFS.checked()) pressiona(app, cartao.REIFS);
            // The card is typed only once, on page 6, however often the window returns to that
            // page.
            if (cartao.PageControl1.activePageIndex() == 6 && !cartaoDigitado) {
                digitaOCartao(app, cartao);
                cartaoDigitado = true;
            }
        }
        if (w->name() == "FADnoturno") {
            auto& noturno = static_cast<calvora::TFADnoturno&>(*w);
            // The night hours are taken from the card once, from page 4.
            if (noturno.PageControl1.activePageIndex() == 4 && !noturnoDoCartao) {
                pressiona(app, noturno.Bcartao);
                noturnoDoCartao = true;
            }
        }
        // The window was chosen because it has a pressable "BProximo", so the lookup is not null
        // here.
        pressiona(app, *w->findComponent("BProximo"));
    }
    if (!fim.visible()) problemas.push_back("a janela \"Finalizar\" não foi alcançada");
    if (!cartaoDigitado) problemas.push_back("o cartão de ponto não foi digitado");
    if (!noturnoDoCartao) problemas.push_back("as horas noturnas não vieram do cartão");
}

}  // namespace

std::vector<std::string> finalizar(App& app, bool pressionar)
{
    std::vector<std::string> problemas;
    calvora::TFFim& fim = calvora::FFim(app);
    if (!fim.visible()) {
        // A hidden final window is shown on its first page so the walk below starts from the
        // beginning.
        fim.PageControl1.setActivePageIndex(0);
        app.run([&] { fim.show(); });
    }
    // Up to eight pages are walked until "Finali&zar" appears. The walk stops early when
    // "BProximo" cannot be pressed.
    for (int i = 0; i < 8 && !fim.Bfinalizar.visible(); ++i)
        if (!pressiona(app, fim.BProximo)) break;
    if (!fim.Bfinalizar.visible())
        problemas.push_back("\"Finali&zar\" não apareceu");
    else if (pressionar && !pressiona(app, fim.Bfinalizar))
        problemas.push_back("\"Finali&zar\" não pôde ser pressionado");
    return problemas;
}

std::vector<std::string> entrar(App& app)
{
    std::vector<std::string> problemas;
    preencheOCaso(app);
    percorreACadeia(app, problemas);
    // Finalisation runs only on a complete chain, and its problems replace the empty list.
    if (problemas.empty()) problemas = finalizar(app);
    return problemas;
}

}  // namespace crashcase
