/*
 * Registers the shell's windows with the application object, each under its name with a factory
 * that builds it. It also registers the salary-option windows from a list, two plain windows, a
 * step that keeps the case window's day grid in line with the holidays, and the lists of window
 * names that two routines rely on. The holiday step touches the case window only if it has already
 * been made.
 */
#include "shell/subsystem.h"

#include "shell/app.h"
#include "shell/casedialogs.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"

namespace calvora {

void registerShell(App& app)
{
    app.registerWindow("Form1", factory<TForm1>());
    app.registerWindow("Ftd", factory<TFtd>());
    app.registerWindow("FRM_Splash", factory<TFRM_Splash>());
    app.registerWindow("FormEV", factory<TFormEV>());
    app.registerWindow("Form12", factory<TForm12>());
    app.registerWindow("Form8", factory<TForm8>());
    app.registerWindow("FDemoback", factory<TFDemoback>());
    app.registerWindow("Ftemp", factory<TFtemp>());
    app.registerWindow("Faviso", factory<TFaviso>());
    app.registerWindow("Fmensagem", factory<TFmensagem>());
    app.registerWindow("FNCalc", factory<TFNCalc>());
    app.registerWindow("Fajuda", factory<TFajuda>());
    app.registerWindow("Fsalvar", factory<TFsalvar>());
    app.registerWindow("Fadmdem", factory<TFadmdem>());
    app.registerWindow("Fdeflacao", factory<TFdeflacao>());
    app.registerWindow("Fdsrtrab", factory<TFdsrtrab>());
    // Windows of this part whose behaviour comes later.
    for (const OpcaoDeSalario& j : janelasDeOpcaoDeSalario())
        app.registerWindow(j.nome, [j](App& a) { return std::make_unique<TFopsal>(a, j); });
    app.registerWindow("Fremuneracao", factory<TFremuneracao>());
    for (const char* name : {"INSS", "Form6"}) app.registerPlainWindow(name);

    // The case's day grid follows the holidays as they change.
    app.addStep(kMomentoDiasSeguemFeriados, [](App& a) {
        // Only a case window that has already been created is told about the holidays; this step
        // never makes a new one just to refresh its grid.
        if (a.created("FormEV")) FormEV(a).feriadosMudaram();
    });

    // The routines named here are tied to the window names they depend on, as the lists given by
    // TForm1 and TFormEV.
    app.requireWindows("TForm1::Formlpx", TForm1::janelasQueTrancam());
    app.requireWindows("TFormEV::salvarx", TFormEV::secoesDoArquivo());
}

}  // namespace calvora
