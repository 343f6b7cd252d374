#pragma once
// A calculation entered through the case window as a user does it: a new
// calculation, its dates and notice options typed, its salary history
// filled, its claimed items ticked, and the case window finished, so that
// the chain of claim windows begins. Shared by the window tests, the screen
// tests and the benchmarks.
#include <functional>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "overtime/overtime.h"
#include "timecards/cartm.h"

namespace caso {

struct Contrato {
    std::string admissao;
    std::string demissao;
    bool indenizado = false;  // the notice paid in lieu
    std::string dias = "30";  // of notice; empty: the days the program shows are left
    std::string forma = "Último Salário";
    std::string prescricao = "01/01/2000";
    std::string atual = "01/06/2024";  // "Atualizar até"
    bool tr = false;                   // the table based on the TR, else "Sem correção"
    // The correction and interest of ADC 58 and Lei 14.905/2024 (over tr),
    // and the filing date ("Data da Distribuição"; the update date when empty).
    bool judicial = false;
    std::string distribuicao;
};

// A new calculation, corrected to its update date (01/06/2024 unless given)
// without correction, by the TR table or by ADC 58 and Lei 14.905/2024,
// walked to its salary history.
inline void abre(calvora::App& app, const Contrato& c)
{
    app.run([&] {
        calvora::Form1(app).SpeedButton1.click();
        calvora::TFormEV& ev = calvora::FormEV(app);
        ev.BProximo.click();  // the case header -> the dates and options
        // A date typed and left, its exit handler run.
        auto digita = [&ev](forms::Edit& e, const std::string& texto) {
            e.setFocus();
            e.setText(texto);
            ev.setActiveControl(nullptr);
        };
        digita(ev.dtadmissao, c.admissao);
        digita(ev.dtademissao, c.demissao);
        digita(ev.dtaatual, c.atual);
        digita(ev.Mdistribuicao, c.distribuicao.empty() ? c.atual : c.distribuicao);
        ev.Cpresc.setChecked(false);
        digita(ev.dtapresc, c.prescricao);
        (c.judicial ? ev.Radc58 : c.tr ? ev.Ctr : ev.Rsemcor).setChecked(true);
        (c.indenizado ? ev.RAPind : ev.RAPt).setChecked(true);
        if (!c.dias.empty()) ev.EdiasAP.setText(c.dias);
        ev.CCAPrevio.setText(c.forma);
        for (int i = 0; i < 3; ++i) ev.BProximo.click();  // -> the salary history
    });
}

// The salary of each month of the history, by its row (from 0).
inline void salarios(calvora::App& app, const std::function<std::string(int k)>& salario)
{
    calvora::TFormEV& ev = calvora::FormEV(app);
    for (int r = 1; r < ev.ST1.rowCount(); ++r) ev.ST1.setCell(1, r, salario(r - 1));
}

// The claimed items ticked and the case window finished: the chain opens
// the first of them.
inline void termina(calvora::App& app, const std::vector<int>& rubricas)
{
    app.run([&] {
        calvora::TFormEV& ev = calvora::FormEV(app);
        ev.BProximo.click();  // -> the claimed items
        for (int k : rubricas) ev.Chverbas.setChecked(k, true);
        ev.BProximo.click();  // -> the rest days
        ev.BProximo.click();  // the lists are built, the chain begins
    });
}

// Once the chain has begun with overtime claimed: the overtime of the time
// card, walked to the card's page of marks, typed as "Entrada/Início
// Intervalo/Fim Intervalo/Saida".
inline calvora::TF_CartM& ateAsMarcas(calvora::App& app)
{
    using namespace calvora;
    TF_CartM& c = F_CartM(app);
    app.run([&] {
        TF_HEs& he = F_HEs(app);
        he.Rdvucp.click();
        he.BProximo->click();
        for (int p = 0; p < 6; ++p) {
            if (p == 2) c.REIFS.setChecked(true);
            c.BProximo->click();
        }
    });
    return c;
}

// The dismissal without cause checked by hand: 01/03/2021 to 30/09/2023,
// notice paid for 36 days, 3.000,00 a month and 3.300,00 from 03/2023.
inline void semJustaCausa(calvora::App& app, const std::vector<int>& rubricas = {0, 1, 2})
{
    abre(app, {"01/03/2021", "30/09/2023", true, "36"});
    salarios(app, [](int k) { return k >= 24 ? "3.300,00" : "3.000,00"; });
    termina(app, rubricas);
}

}  // namespace caso
