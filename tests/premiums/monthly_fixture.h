#pragma once
// The monthly claims (premiums, commissions, salary differences, transport
// voucher) on the hand-checked dismissal: the chain walked as a user does,
// cells typed and left, the case's dates changed and the case window walked
// again.
#include <string>
#include <vector>

#include "calc/grid_fixture.h"
#include "contract_fixture.h"
#include "core/numtext.h"
#include "premiums/periodwindows.h"

class MonthlyClaims : public Contrato {
protected:
    using Linha = fixture::Linha;

    // The hand-checked dismissal with the claimed items given and the
    // vacation list's types "Goz", "Ind", "Prop": the vacation window is
    // walked first, the second period paid in money.
    void dispensa(std::vector<int> rubricas)
    {
        rubricas.insert(rubricas.begin(), 1);
        semJustaCausa(rubricas);
        calvora::TForm_Ferias& f = calvora::Form_Ferias(*app);
        app->run([&] {
            f.ST1.userSelect(3, 2);
            f.CB.userSelect(4);  // "Ind"
        });
        proximo(f);
    }

    // The row of month mes ("mm/yyyy") in a monthly grid; -1 when none.
    static int linha(const core::Grid& g, const std::string& mes)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes) return r;
        return -1;
    }

    // The premium's rate typed for every month that has none yet: each
    // month states its own, none is taken as 0 %.
    static void taxaEmCadaMes(core::Grid& ST1, const std::string& taxa)
    {
        for (int r = 1; r < ST1.rowCount(); ++r)
            if (ST1.cell(2, r).empty()) ST1.setCell(2, r, taxa);
    }

    // The sum of column col of the data rows, as money.
    static std::string soma(const core::Grid& g, int col)
    {
        long double s = 0;
        for (int r = 1; r < g.rowCount(); ++r) s += core::RP(g.cell(col, r));
        return core::ft("r", s);
    }

    // The case window walked again from its dates: admission changed, the
    // lists and the chain built anew; the chain opens the first claimed item.
    void novaAdmissao(const std::string& admissao)
    {
        calvora::TFormEV& e = ev();
        app->run([&] {
            e.PageControl1.setActivePageIndex(1);
            e.PageControl2.setActivePageIndex(0);
            e.dtadmissao.setFocus();
            e.dtadmissao.setText(admissao);
            e.setActiveControl(nullptr);
            e.PageControl2.setActivePageIndex(2);
        });
        for (int i = 0; i < 4; ++i) proximo(e);
    }
};
