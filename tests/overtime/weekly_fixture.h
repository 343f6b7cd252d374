#pragma once
// The weekly overtime window driven as a user drives it: a new calculation
// with overtime claimed by the weekly card, the window opened by the
// overtime window, typing, clicking and walking its wizard.
#include <gtest/gtest.h>

#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "premiums/case_walk.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"

using namespace calvora;
using V = std::vector<std::string>;

class Semanal : public AppFixture {
protected:
    TFHEsemanal& w() { return FHEsemanal(*app); }
    void run(const std::function<void()>& f) { app->run(f); }
    // A new calculation of the days adm to dem with overtime claimed in the
    // weekly mode: the weekly window opens on its first pages, as the
    // overtime window opens it.
    void caso(const std::string& adm = "07/03/2021", const std::string& dem = "13/03/2021")
    {
        start();
        caso::abre(*app, {adm, dem, false, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, {10});
        mostra();
    }
    void mostra()
    {
        run([&] {
            forms::Form& he = app->window("F_HEs");
            dynamic_cast<forms::RadioButton*>(he.findComponent("Rcart44"))->setChecked(true);
            // The overtime window lays out the weekly window's divisors.
            F_HEs(*app).sbtnsemanais();
            he.close();
            w().PageControl1.setActivePageIndex(0);
            w().PageControl2.setActivePageIndex(0);
            w().show();
        });
    }
    void proximo() { click(*w().BProximo); }
    void anterior() { click(*w().BAnterior); }
    int pagina() { return w().PageControl1.activePageIndex(); }
    int opcao() { return w().PageControl2.activePageIndex(); }
    // Forwards through the option pages to the card.
    void aoCartao()
    {
        for (int i = 0; i < 12 && w().visible() && pagina() == 0; ++i) proximo();
        ASSERT_EQ(pagina(), 1) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    }
    // Types an edit and leaves it, as the user does.
    void digita(forms::Edit& e, const std::string& texto)
    {
        run([&] {
            e.setFocus();
            e.setText(texto);
            w().setActiveControl(nullptr);
        });
    }
    int dia(const std::string& chave)
    {
        for (int r = 1; r < w().ST1.rowCount(); ++r)
            if (w().ST1.cell(0, r) == chave) return r;
        return -1;
    }
    void marca(const std::string& chave, const V& m)
    {
        for (std::size_t k = 0; k < m.size(); ++k) w().ST1.userEdit(2 + static_cast<int>(k), dia(chave), m[k]);
    }
    V linhaDe(const forms::StringGrid& g, const std::string& chave)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == chave) return g.rowCells(r);
        return {};
    }
};
