// Hours typed under a percentage stay with that percentage. The windows
// whose hours grids take their column titles from the percentages the user
// types (the overtime window's monthly mode, intrajornada, in itinere and
// interjornada; on-call duty has a single percentage) lay the grids out
// again when the user comes back through the percentages: reordered, every
// value comes back under its own title. (The restore once copied the grid
// cell by cell whenever the months were unchanged: 10:00 typed at 50 % and
// 02:00 at 100 %, the percentages reordered to 100/50, and 10:00 was paid at
// 100 % without a word.) Hours typed while the percentages stand reordered
// stay with their percentage when the order is put back.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "premiums/contract_fixture.h"

using namespace calvora;

namespace {

// A window whose hours grids are titled by its percentages.
struct JanelaDeHoras {
    const char* nome;
    int rubrica;  // the claimed item that opens it
    int paginaDasHoras;
    std::vector<const char*> grades;  // the hours grids, titled by the percentages
};

// Every typed cell of the hours grids, by grid, month and column title.
using PorTitulo = std::map<std::string, std::string>;

PorTitulo porTitulo(const forms::Form& w, const std::vector<const char*>& grades)
{
    PorTitulo out;
    for (const char* nome : grades) {
        const auto& g = static_cast<const core::Grid&>(*dynamic_cast<forms::StringGrid*>(w.findComponent(nome)));
        for (int r = 1; r < g.rowCount(); ++r)
            for (int c = 1; c < g.colCount(); ++c) out[std::string(nome) + " " + g.cell(0, r) + " " + g.cell(c, 0) + "%"] = g.cell(c, r);
    }
    return out;
}

}  // namespace

class ColunasPorTitulo : public Contrato {
protected:
    forms::StringGrid& grade(forms::Form& w, const char* nome)
    {
        return *dynamic_cast<forms::StringGrid*>(w.findComponent(nome));
    }
    int pagina(forms::Form& w) { return dynamic_cast<forms::PageControl*>(w.findComponent("PageControl1"))->activePageIndex(); }
    void para(forms::Form& w, int alvo)
    {
        for (int i = 0; i < 12 && pagina(w) != alvo; ++i) (pagina(w) < alvo ? proximo(w) : anterior(w));
        ASSERT_EQ(pagina(w), alvo) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    }
    void percentuais(forms::Form& w, const char* primeiro, const char* segundo)
    {
        para(w, 1);
        digita(grade(w, "Sphe"), 0, 1, primeiro);
        digita(grade(w, "Sphe"), 0, 2, segundo);
    }
};

TEST_F(ColunasPorTitulo, HoursFollowTheirPercentageWhenThePercentagesAreReordered)
{
    const std::vector<JanelaDeHoras> janelas = {
        {"F_HEs", 10, 4, {"Shemd", "Shemn"}},
        {"F_IIJ", 26, 4, {"Shemd", "Shemn"}},
        {"F_III", 27, 4, {"Shemd", "Shemn"}},
        {"F_IIE", 28, 4, {"Shemd", "Shemn"}},
    };
    for (const JanelaDeHoras& j : janelas) {
        SCOPED_TRACE(j.nome);
        novo({"01/01/2024", "31/03/2024"});
        salarios([](int) { return "2.200,00"; });
        termina({j.rubrica});
        forms::Form& w = app->window(j.nome);
        ASSERT_TRUE(w.visible());
        percentuais(w, "50", "100");
        para(w, j.paginaDasHoras);
        // 10:00 at 50 % and 02:00 at 100 % in the first month; other hours
        // of their own in the others.
        for (const char* nome : j.grades) {
            forms::StringGrid& g = grade(w, nome);
            ASSERT_EQ(g.cell(1, 0), "50");
            ASSERT_EQ(g.cell(2, 0), "100");
            for (int r = 1; r < g.rowCount(); ++r)
                for (int c = 1; c <= 2; ++c) {
                    char horas[16];
                    std::snprintf(horas, sizeof horas, "%03d:%02d", r == 1 ? (c == 1 ? 10 : 2) : r, r == 1 ? 0 : c * 10);
                    digita(g, c, r, horas);
                }
        }
        const PorTitulo antes = porTitulo(w, j.grades);
        // The percentages reordered, the months the same.
        percentuais(w, "100", "50");
        para(w, j.paginaDasHoras);
        EXPECT_EQ(porTitulo(w, j.grades), antes);
        forms::StringGrid& dia = grade(w, j.grades[0]);
        EXPECT_EQ(dia.cell(1, 0), "100");
        EXPECT_EQ(dia.cell(1, 1), "002:00");
        EXPECT_EQ(dia.cell(2, 1), "010:00");
        // Hours typed anew under 100 % while it stands first, and the
        // percentages put back: each percentage keeps the hours last typed
        // under it, wherever its column stood then.
        PorTitulo esperado = antes;
        for (const char* nome : j.grades) {
            digita(grade(w, nome), 1, 1, "007:00");
            esperado[std::string(nome) + " " + grade(w, nome).cell(0, 1) + " 100%"] = "007:00";
        }
        percentuais(w, "50", "100");
        para(w, j.paginaDasHoras);
        EXPECT_EQ(porTitulo(w, j.grades), esperado);
        EXPECT_EQ(dia.cell(1, 1), "010:00");
        EXPECT_EQ(dia.cell(2, 1), "007:00");
        app.reset();
    }
}
