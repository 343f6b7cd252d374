// A month's salary base typed in the overtime's salary-option window
// ("Digitarei o valor") and that window left without "OK" (it is not
// modal): every overtime mode reads the base as typed or refuses it, named
// with its month, before its computation writes a sheet. "2.2OO,00" was
// read as 22,00, and a month's overtime paid a hundredth of what it owed.
#include <string>
#include <vector>

#include "core/salaryoption.h"
#include "overtime/overtime.h"
#include "premiums/case_walk.h"
#include "shell/appfixture.h"
#include "shell/salaryoptions.h"

using namespace calvora;

namespace {

struct Modo {
    const char* nome;
    const char* escolha;  // the mode's radio button on the overtime window
    const char* janela;   // the window whose pages lead to the computation
    const char* dono;     // the window holding the result sheet
    const char* folha;
};

class BaseDigitada : public AppFixture {
protected:
    std::string ultima() { return dialogs.texts().empty() ? "" : dialogs.texts().back(); }
    static std::vector<std::vector<std::string>> conteudo(const core::Grid& g)
    {
        std::vector<std::vector<std::string>> v;
        for (int r = 0; r < g.rowCount(); ++r) v.push_back(g.rowCells(r));
        return v;
    }
};

}  // namespace

TEST_F(BaseDigitada, EveryModeReadsTheTypedBaseAsTypedOrRefusesItByMonth)
{
    const Modo modos[] = {
        {"mensal", "Rdvm", "F_HEs", "Ftemp", "SrechnHEM"},
        {"cartão", "Rdvucp", "F_CartM", "Ftemp", "Srechn"},
        {"totais diários", "Rdqtd", "FTotDir", "FTotDir", "Srechn"},
        {"semanal", "Rcart44", "FHEsemanal", "FHEsemanal", "Srechn"},
    };
    for (const Modo& m : modos) {
        SCOPED_TRACE(m.nome);
        start();
        caso::abre(*app, {"01/03/2024", "31/05/2024", false, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, {10});
        TF_HEs& he = F_HEs(*app);
        ASSERT_TRUE(he.visible());
        TFopsal& opcao = Fopsal(*app);
        const int abril = 2;
        app->run([&] {
            he.Button8.click();
            opcao.Csalinsal.setText(core::kDigitarei);
            opcao.ST1.userEdit(1, abril, "2.2OO,00");
            opcao.close();  // without "OK"
            dynamic_cast<forms::RadioButton&>(*he.findComponent(m.escolha)).setChecked(true);
            he.BProximo->click();
        });
        forms::Form& w = app->window(m.janela);
        auto& paginas = dynamic_cast<forms::PageControl&>(*w.findComponent("PageControl1"));
        const core::Grid& folha = dynamic_cast<forms::StringGrid&>(*app->window(m.dono).findComponent(m.folha));
        const auto antes = conteudo(folha);
        // Forwards until a page stops.
        dialogs.shown.clear();
        int pagina = -1;
        for (int i = 0; i < 15 && w.visible() && dialogs.shown.empty(); ++i) {
            pagina = paginas.activePageIndex();
            click(*w.findComponent("BProximo"));
        }
        EXPECT_EQ(ultima(), "'2.2OO,00' não é um número válido (Salário de 04/2024)");
        EXPECT_EQ(paginas.activePageIndex(), pagina);
        EXPECT_EQ(conteudo(folha), antes);
        EXPECT_EQ(opcao.ST1.cell(1, abril), "2.2OO,00");

        // Typed as it is meant, the same press computes the month on it.
        opcao.ST1.setCell(1, abril, "2.200,00");
        dialogs.shown.clear();
        click(*w.findComponent("BProximo"));
        EXPECT_TRUE(dialogs.shown.empty()) << ultima();
        EXPECT_NE(paginas.activePageIndex(), pagina);
        EXPECT_EQ(folha.cell(1, abril), "2.200,00");
    }
}
