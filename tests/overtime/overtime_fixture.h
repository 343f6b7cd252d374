#pragma once
// The overtime window on the hand-checked two-year contract, driven as a
// user drives it: the case entered through the case window, the wizard's
// buttons, and helpers that read its month-keyed grids.
#include <string>
#include <vector>

#include "overtime/overtime.h"
#include "premiums/monthly_fixture.h"
#include "shell/holidays.h"
#include "shell/scratch.h"

// The month helpers (linha, soma), typing (digita) and the case window come
// from the monthly claims' fixture.
class HorasExtras : public MonthlyClaims {
protected:
    calvora::TF_HEs& he() { return calvora::F_HEs(*app); }
    calvora::TFtemp& temp() { return calvora::Ftemp(*app); }
    void proximo() { click(*he().BProximo); }
    void anterior() { click(*he().BAnterior); }
    int pagina() { return he().PageControl1.activePageIndex(); }
    void ate(int p)
    {
        for (int passos = 0; he().visible() && pagina() < p && passos < 20; ++passos) proximo();
    }

    // The figures of this contract were checked with only the premium of the
    // overtime claimed ("Calcular apenas o adicional das Horas Extras"),
    // which caso ticks unless told otherwise.
    bool soAdicional = true;

    // 01/02/2022 to 31/01/2024, notice paid in lieu, 2.200,00 a month without
    // correction, the items given claimed (overtime alone by default): the
    // chain opens the first of them, the overtime window when `aberta`.
    void caso(const std::vector<int>& rubricas = {10}, bool aberta = true)
    {
        start();
        // Good Friday and the eight fixed holidays rest, as Sundays do (20/11
        // is none before 2024), saved for every calculation as a user saves
        // them: "Novo" reads the saved holidays again.
        calvora::TForm8& feriados = calvora::Form8(*app);
        for (forms::CheckBox* c : feriados.chaves())
            c->setChecked(c == &feriados.CheckBox1 || c->caption().find('/') != std::string::npos);
        app->run([&] { feriados.Gravar.click(); });
        caso::abre(*app, {"01/02/2022", "31/01/2024", true, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, rubricas);
        if (soAdicional) he().Ccaa.setChecked(true);
        if (aberta) {
            ASSERT_TRUE(he().visible());
        }
    }
    // Every month's hours at the first percentage.
    void horas(const std::string& h)
    {
        for (int r = 1; r < he().Shemd.rowCount(); ++r) he().Shemd.setCell(1, r, h);
    }
    static std::vector<std::string> coluna0(const core::Grid& g)
    {
        std::vector<std::string> v;
        for (int r = 1; r < g.rowCount(); ++r) v.push_back(g.cell(0, r));
        return v;
    }
    // The day reflection sheet kept by its "Gravar modificações", 999,00
    // typed over its last row's "Valor": that row, in r.
    void digitaNaFolhaGravada(int& r)
    {
        caso();
        ate(9);
        ASSERT_EQ(pagina(), 9);
        r = he().SHreflxs.rowCount() - 1;
        click(he().Cgravar);
        digita(he().SHreflxs, 4, r, "999,00");
    }
    // The money column of a reflection sheet, row by row.
    static std::vector<std::string> valores(const core::Grid& g)
    {
        std::vector<std::string> v;
        for (int r = 1; r < g.rowCount(); ++r) v.push_back(g.cell(1, r) + " " + g.cell(4, r));
        return v;
    }
};

