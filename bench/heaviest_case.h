#pragma once
// The heaviest case of the finalisation: a ten-year contract (01/2014 to
// 12/2023) with a daily time card pasted into the card window, the
// unhealthy-work and dangerous-work premiums on the minimum wage at 20 % and
// 30 %, a free rubric, card overtime, termination items, the interest, the
// unemployment insurance, the fees and both user summaries; every claim
// window walked through with its "&Próximo" as a user leaves its defaults,
// up to the finalisation window.
#include <initializer_list>
#include <string>

#include "dailycard.h"
#include "headless_program.h"
#include "premiums/premiumwindows.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/mainwindow.h"

// The final items and summaries every finalisation benchmark asks for: the
// JAM update, the unemployment insurance, fees of 15 %, both user summaries.
inline void opcoesDoFim(calvora::App& app)
{
    calvora::TFFim& f = calvora::FFim(app);
    f.Cjam.setChecked(true);
    f.Ccalsegdes.setChecked(true);
    f.Ehono.setText("15,00");
    f.Cexmeuresumo1.setChecked(true);
    f.Cexmeuresumo2.setChecked(true);
}

// "Finali&zar" on the finalisation window.
inline void finalizarCaso(calvora::App& app)
{
    app.run([&] {
        calvora::TFFim& f = calvora::FFim(app);
        f.show();
        f.Bfinalizar.setVisible(true);
        f.Bfinalizar.click();
    });
}

struct CasoMaisPesado : ProgramaSemTela {
    int paginas = 0;

    explicit CasoMaisPesado(const std::string& nome) : ProgramaSemTela(nome)
    {
        using namespace calvora;
        app.run([&] { Form1(app).show(); });
        cartaodiario::montar(app, clipboard, {0, 1, 2, 7, 8, 10, 11, 12, 16});
        for (; paginas < 400 && !FFim(app).visible(); ++paginas) {
            forms::Form* w = visivel();
            if (!w) break;
            premio(*w);
            forms::Component* proximo = w->findComponent("BProximo");
            if (!proximo) break;
            app.run([&] { proximo->click(); });
        }
        opcoesDoFim(app);
    }

    bool pronto() { return calvora::FFim(app).visible(); }

    void finalizar() { finalizarCaso(app); }

private:
    forms::Form* visivel()
    {
        for (const std::string& n : calvora::App::creationOrder()) {
            if (n == "Form1" || n == "FormEV" || n == "FFim" || !app.created(n)) continue;
            forms::Form& w = app.window(n);
            if (w.visible() && w.findComponent("BProximo")) return &w;
        }
        return nullptr;
    }
    void premio(forms::Form& w)
    {
        using namespace calvora;
        const bool insal = &w == static_cast<forms::Form*>(&Form_Insal(app));
        if (!insal && &w != static_cast<forms::Form*>(&Form_Peric(app))) return;
        auto* abas = dynamic_cast<forms::PageControl*>(w.findComponent("PageControl1"));
        auto* st1 = dynamic_cast<forms::StringGrid*>(w.findComponent("ST1"));
        if (!abas || !st1 || abas->activePageIndex() != 1 || st1->cell(2, 1) != "") return;
        for (int r = 1; r < st1->rowCount(); ++r) st1->setCell(2, r, insal ? "20" : "30");
    }
};
