#include "subsystems/sample_case.h"

#include <functional>
#include <string>

#include "core/numtext.h"
#include "forms/controls.h"
#include "intervals/nightpremium.h"
#include "overtime/overtime.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "timecards/cartm.h"

namespace calvora {

namespace {

// The night premium in the case window's list.
constexpr int kNoturno = 25;

// A field typed and left, so that its exit handler repairs what it holds.
void digita(forms::Form& janela, forms::Edit& campo, const std::string& texto)
{
    campo.setFocus();
    campo.setText(texto);
    janela.setActiveControl(nullptr);
}

// A button as the user presses it: only when it is there to be pressed.
bool pressiona(App& app, forms::Component& botao)
{
    if (!botao.visible() || !botao.enabled()) return false;
    app.run([&] { botao.click(); });
    return true;
}

// The visible window of the chain whose "&Próximo" can be pressed.
forms::Form* janelaDaCadeia(App& app)
{
    for (forms::Form* w : app.windows()) {
        if (!w->visible() || w->name() == "Form1" || w->name() == "FormEV") continue;
        forms::Component* proximo = w->findComponent("BProximo");
        if (proximo && proximo->visible() && proximo->enabled()) return w;
    }
    return nullptr;
}

}  // namespace

void fillSampleCase(App& app, const SampleCase& caso)
{
    if (caso.novo) app.run([&] { Form1(app).SpeedButton1.click(); });
    TFormEV& ev = FormEV(app);
    // A page left with "&Próximo", after what the user does there.
    auto proximo = [&] {
        if (caso.emCadaPagina) caso.emCadaPagina();
        ev.BProximo.click();
    };
    app.run([&] {
        digita(ev, ev.Edit_ProcN, "0001234-56.2024.5.01.0001");
        digita(ev, ev.Edit_Reclamente, "Maria da Silva");
        digita(ev, ev.Edit_Reclamada, "Comércio Exemplo Ltda.");
        proximo();  // the case header -> the dates and options
        digita(ev, ev.dtadmissao, caso.admissao);
        digita(ev, ev.dtademissao, "29/02/2024");
        digita(ev, ev.dtaatual, "01/06/2024");
        digita(ev, ev.Mdistribuicao, "01/06/2024");
        ev.Cpresc.setChecked(false);
        digita(ev, ev.dtapresc, "01/01/2020");
        ev.Rsemcor.setChecked(true);
        ev.RAPind.setChecked(true);
        ev.EdiasAP.setText("36");
        proximo();  // -> the options of the salary history
        for (int i : caso.itens) ev.C1.userToggle(i);
        for (int i = 0; i < 2; ++i) proximo();  // -> the salary history
    });
    app.run([&] {
        // Row 1 is the month of admission: the raise comes with March 2023.
        const int aumento = (2023 - std::stoi(caso.admissao.substr(6))) * 12 + 3 - std::stoi(caso.admissao.substr(3, 2)) + 1;
        for (int r = 1; r < ev.ST1.rowCount(); ++r) {
            ev.ST1.userEdit(1, r, r >= aumento ? "2.750,00" : "2.500,00");
            for (int c = 2; c < ev.ST1.colCount(); ++c) ev.ST1.userEdit(c, r, core::ft("r", 100 + 10 * r + c));
        }
    });
    app.run([&] {
        proximo();  // -> the claimed items
        for (int k : caso.verbas)
            if (!ev.Chverbas.checked(k)) ev.Chverbas.userToggle(k);
        if (caso.noturno && !ev.Chverbas.checked(kNoturno)) ev.Chverbas.userToggle(kNoturno);
        if (caso.abrirOpcoes) {
            // "Configurar títulos para esse cálculo": the list of this
            // calculation's titles, looked at and closed.
            ev.Button9.click();
            Ftitulos2(app).Button5.click();
        }
        proximo();  // -> the rest days
        if (!caso.pressiona) proximo();  // the lists are built, the chain begins
    });
    if (caso.pressiona) {
        if (caso.emCadaPagina) caso.emCadaPagina();
        caso.pressiona(ev.BProximo);
    }
}

void typeSampleCard(App& app, forms::StringGrid& card, bool noturno)
{
    static const char* const dia[] = {"08:00", "12:00", "13:00", "18:30"};
    static const char* const sexta[] = {"08:00", "12:00", "13:00", "23:30"};
    app.run([&] {
        for (int r = card.fixedRows(); r < card.rowCount(); ++r) {
            const std::string& data = card.cell(0, r);
            const std::string& semana = card.cell(1, r);
            if (data.size() != 10 || data.substr(3) != "03/2023" || semana == "Sáb" || semana == "Dom" ||
                semana == "Feriado")
                continue;
            const char* const* marcas = noturno && semana == "Sex" ? sexta : dia;
            for (int k = 0; k < 4; ++k) card.userEdit(2 + k, r, marcas[k]);
        }
    });
}

namespace {

// Each claim window of the chain walked with "&Próximo"; the overtime
// window takes the time card, the card gets its month.
void percorreACadeia(App& app, const SampleCase& caso, std::vector<std::string>& problemas)
{
    TFFim& fim = FFim(app);
    bool cartaoDigitado = false;
    bool noturnoDoCartao = false;
    for (int passos = 0; passos < 400 && !fim.visible(); ++passos) {
        forms::Form* w = janelaDaCadeia(app);
        if (!w) {
            problemas.push_back("a cadeia de verbas parou antes de \"Finalizar\"");
            return;
        }
        if (w->name() == "F_HEs") {
            auto& he = static_cast<TF_HEs&>(*w);
            if (he.PageControl1.activePageIndex() == 0 && !he.Rdvucp.checked()) {
                pressiona(app, he.Rdvucp);
                if (caso.abrirOpcoes) {
                // "Opção de salário": the salary base of the overtime
                // looked at, and confirmed with "OK".
                    pressiona(app, he.Button8);
                    forms::Form& opcao = app.window("Fopsal");
                    if (opcao.visible()) pressiona(app, *opcao.findComponent("Button1"));
                }
            }
        }
        if (w->name() == "F_CartM") {
            auto& cartao = static_cast<TF_CartM&>(*w);
            if (cartao.PageControl1.activePageIndex() == 2 && !cartao.REIFS.checked()) pressiona(app, cartao.REIFS);
            if (cartao.PageControl1.activePageIndex() == 6 && !cartaoDigitado) {
                typeSampleCard(app, cartao.S2T, caso.noturno);
                cartaoDigitado = true;
            }
        }
        if (w->name() == "FADnoturno") {
            // The night hours taken from the card typed above.
            auto& noturno = static_cast<TFADnoturno&>(*w);
            if (noturno.PageControl1.activePageIndex() == 4 && !noturnoDoCartao) {
                pressiona(app, noturno.Bcartao);
                noturnoDoCartao = true;
            }
        }
        forms::Component& proximo = *w->findComponent("BProximo");
        if (caso.pressiona)
            caso.pressiona(proximo);
        else
            pressiona(app, proximo);
    }
    if (!fim.visible()) problemas.push_back("a janela \"Finalizar\" não foi alcançada");
    if (!cartaoDigitado) problemas.push_back("o cartão de ponto não foi digitado");
    if (caso.noturno && !noturnoDoCartao) problemas.push_back("as horas noturnas não vieram do cartão");
}

}  // namespace

std::vector<std::string> finalizeSampleCase(App& app, bool pressionar)
{
    std::vector<std::string> problemas;
    TFFim& fim = FFim(app);
    if (!fim.visible()) {
        fim.PageControl1.setActivePageIndex(0);
        app.run([&] { fim.show(); });
    }
    for (int i = 0; i < 8 && !fim.Bfinalizar.visible(); ++i)
        if (!pressiona(app, fim.BProximo)) break;
    if (!fim.Bfinalizar.visible())
        problemas.push_back("\"Finali&zar\" não apareceu");
    else if (pressionar && !pressiona(app, fim.Bfinalizar))
        problemas.push_back("\"Finali&zar\" não pôde ser pressionado");
    else if (pressionar && fim.STresumo.rowCount() < 3)
        problemas.push_back("o Resumo Geral ficou vazio");
    return problemas;
}

std::vector<std::string> buildSampleCase(App& app, const SampleCase& caso)
{
    std::vector<std::string> problemas;
    fillSampleCase(app, caso);
    percorreACadeia(app, caso, problemas);
    if (problemas.empty() && caso.finalizar) problemas = finalizeSampleCase(app);
    return problemas;
}

}  // namespace calvora
