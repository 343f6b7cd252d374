#pragma once
// A whole program with a new calculation whose case dates are filled in and
// whose case window is put away, as the finalisation finds it.
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"

class NovoCalculo : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        app->run([&] { calvora::Form1(*app).SpeedButton1.click(); });
        datasDoCaso();
    }
    // The case dates typed into a new calculation's case window, put away.
    void datasDoCaso()
    {
        calvora::TFormEV& ev = calvora::FormEV(*app);
        ev.dtadmissao.setText("01/01/2020");
        ev.dtademissao.setText("30/06/2024");
        ev.dtapresc.setText("10/07/2019");
        ev.dtaatual.setText("15/07/2024");
        ev.Mdistribuicao.setText("10/07/2024");
        ev.Rsemcor.setChecked(true);
        ev.hide();
        dialogs.shown.clear();
    }
    calvora::TFFim& fim() { return calvora::FFim(*app); }
    // The finalisation window walked to its last page, and "Finali&zar".
    void finalizar()
    {
        app->run([&] { fim().show(); });
        fim().PageControl1.setActivePageIndex(6);
        fim().Bfinalizar.setVisible(true);
        fim().BProximo.setVisible(false);
        app->run([&] { fim().Bfinalizar.click(); });
    }
};
