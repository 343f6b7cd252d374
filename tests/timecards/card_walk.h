#pragma once
// A time card walked as a user walks it: a case at 2.200,00 a month without
// correction, overtime by time card claimed, the overtime window handing
// over to the card in the card mode, and the card's pages stepped through
// with "&Próximo" and "&Anterior", the marks typed into the entry card.
#include <string>
#include <vector>

#include "overtime/overtime.h"
#include "premiums/case_walk.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"

class CardWalk : public AppFixture {
protected:
    calvora::TF_CartM& cartao() { return calvora::F_CartM(*app); }
    calvora::TF_HEs& horasExtras() { return calvora::F_HEs(*app); }
    calvora::TFtemp& temp() { return calvora::Ftemp(*app); }
    void run(const std::function<void()>& f) { app->run(f); }

    // A new calculation of the days adm to dem, overtime claimed, the notice
    // worked or paid in lieu: the chain opens the overtime window.
    void caso(const std::string& adm = "01/03/2024", const std::string& dem = "31/03/2024",
              bool indenizado = false)
    {
        start();
        caso::abre(*app, {adm, dem, indenizado, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, {10});
    }
    // The overtime window's first page left in the card mode, the day and
    // night overtime joined or not.
    void paraOCartao(bool juntar = false)
    {
        app->run([&] {
            calvora::TF_HEs& he = horasExtras();
            he.Rdvucp.click();
            he.Chdhn.setChecked(juntar);
            he.BProximo->click();
        });
    }
    void proximo() { click(*cartao().BProximo); }
    void anterior() { click(*cartao().BAnterior); }
    int pagina() { return cartao().PageControl1.activePageIndex(); }
    int subpagina() { return cartao().PageControl2.activePageIndex(); }
    // Forwards until the card shows page p (or leaves).
    void ate(int p)
    {
        for (int passos = 0; cartao().visible() && pagina() < p && passos < 20; ++passos) proximo();
    }
    // Forwards to the punch-layout page, the layout chosen there, and on to
    // the card page.
    void ateOCartao(forms::RadioButton& layout)
    {
        ate(2);
        layout.setChecked(true);
        ate(6);
    }

    int dia(const std::string& chave)
    {
        for (int r = 1; r < cartao().S2T.rowCount(); ++r)
            if (cartao().S2T.cell(0, r) == chave) return r;
        return -1;
    }
    // Marks typed into the entry card from its first mark column.
    void marca(const std::string& chave, const std::vector<std::string>& m)
    {
        app->run([&] {
            for (std::size_t k = 0; k < m.size(); ++k)
                cartao().S2T.userEdit(2 + static_cast<int>(k), dia(chave), m[k]);
        });
    }
    std::vector<std::string> marcas(const std::string& chave) { return cartao().S2T.rowCells(dia(chave)); }

    // March 2024 on a two-pair card, by hand: a week of 08:00-12:00 /
    // 13:00-18:30, a Saturday night, a Sunday morning.
    void marcoAMao()
    {
        for (const char* d : {"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024", "08/03/2024"})
            marca(d, {"08:00", "12:00", "13:00", "18:30"});
        marca("09/03/2024", {"22:00", "02:00"});
        marca("10/03/2024", {"08:00", "12:00"});
    }
};
