// "Juros do FGTS" is the interest on exactly the FGTS the summary's "FGTS"
// row adds, in each interest mode that has the row (the courts' method of
// ADC 58 and Lei 14.905/2024, and the regressive interest): with "FGTS da
// Ev. Salarial apenas p/ multa" (the salary history's FGTS was deposited;
// it counts only for the fines) the interest on the salary history's FGTS
// (the "Juros FGTS" total of its sheet) is left out with it; with "Não
// exibir FGTS no Resumo Geral" the summary charges neither. The fines, on
// the whole FGTS, keep the interest of the whole.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/numtext.h"
#include "premiums/contract_fixture.h"
#include "shell/app.h"
#include "shell/scratch.h"

using namespace calvora;

namespace {

// A summary's added amounts by label (the first row of each).
std::map<std::string, std::string> somados(const core::Grid& g)
{
    std::map<std::string, std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.emplace(g.cell(0, r), g.cell(2, r));
    return out;
}

// The cell of the column titled `titulo` in the last row (the totals row).
std::string total(const core::Grid& g, const std::string& titulo)
{
    for (int c = 0; c < g.colCount(); ++c)
        if (g.cell(c, 0) == titulo) return g.cell(c, g.rowCount() - 1);
    return {};
}

long double valor(const std::string& texto) { return core::RP(texto); }

}  // namespace

class JurosDoFgts : public Contrato {};

TEST_F(JurosDoFgts, IsTheInterestOnTheFgtsTheSummaryAdds)
{
    enum class Opcao { Todo, ApenasMulta, NaoExibir };
    struct Resultado {
        std::map<std::string, std::string> resumo;
        std::string jurosFgts;           // of every sheet
        std::string jurosDaEvolucao;     // of the salary history's sheet
        std::string fgtsDaEvolucao;
    };
    for (const bool judicial : {true, false}) {
        SCOPED_TRACE(judicial ? "ADC 58 e Lei 14.905/2024" : "juros decrescentes");
        std::map<Opcao, Resultado> r;
        for (const Opcao opcao : {Opcao::Todo, Opcao::ApenasMulta, Opcao::NaoExibir}) {
            caso::Contrato c{"01/01/2022", "31/12/2022", true, "30"};
            c.atual = "31/03/2026";
            c.distribuicao = "15/03/2023";
            c.judicial = judicial;
            novo(c);
            // The salary history owed, and the unhealthy-work premium: two
            // sheets with FGTS.
            salarios([](int) { return "3.000,00"; });
            termina({7});
            // The premium of 20 % in every month.
            ASSERT_NO_FATAL_FAILURE(percorre([this](forms::Form& w, int) {
                auto* meses = dynamic_cast<forms::StringGrid*>(w.findComponent("ST1"));
                if (w.name() == "Form_Insal" && meses && meses->visible())
                    for (int r = 1; r < meses->rowCount(); ++r) digita(*meses, 2, r, "20");
            }));
            TFFim& f = FFim(*app);
            if (!judicial) f.Rjurmensal.setChecked(true);
            f.FGTSev.setChecked(opcao == Opcao::ApenasMulta);
            f.Cfgtsnex.setChecked(opcao == Opcao::NaoExibir);
            finalizar();
            const core::Grid& evolucao = Ftemp(*app).ST1print;
            r[opcao] = {somados(f.STresumo), f.Ejfgts.text(), total(evolucao, "Juros FGTS"), f.Ejuntafgts.text()};
        }
        const Resultado& todo = r[Opcao::Todo];
        const Resultado& apenas = r[Opcao::ApenasMulta];
        const Resultado& nenhum = r[Opcao::NaoExibir];
        // The figures differ where they should: both sheets bear interest.
        ASSERT_GT(valor(todo.jurosDaEvolucao), 0);
        ASSERT_GT(valor(todo.jurosFgts), valor(todo.jurosDaEvolucao));
        EXPECT_EQ(todo.resumo.at("Juros do FGTS"), core::ft("r", valor(todo.jurosFgts)));
        // The salary history's FGTS and its interest leave the summary together.
        EXPECT_EQ(apenas.resumo.at("FGTS"),
                  core::ft("r", valor(todo.resumo.at("FGTS")) - valor(apenas.fgtsDaEvolucao)));
        EXPECT_EQ(apenas.resumo.at("Juros do FGTS"),
                  core::ft("r", valor(todo.resumo.at("Juros do FGTS")) - valor(apenas.jurosDaEvolucao)));
        // Not shown: neither the FGTS nor its interest is charged.
        EXPECT_EQ(nenhum.resumo.count("FGTS"), 0u);
        EXPECT_EQ(nenhum.resumo.count("Juros do FGTS"), 0u);
        // The fine and its interest stay on the whole FGTS.
        for (const char* multa : {"Multa do FGTS (40,00%)", "Juros da multa do FGTS (40,00%)"})
            for (const Resultado* x : {&apenas, &nenhum}) EXPECT_EQ(x->resumo.at(multa), todo.resumo.at(multa)) << multa;
        // Each total is the whole one less what its summary leaves out.
        const auto fora = [&](const Resultado& x, const char* linha) {
            return valor(todo.resumo.at(linha)) - (x.resumo.count(linha) ? valor(x.resumo.at(linha)) : 0);
        };
        for (const Resultado* x : {&apenas, &nenhum})
            EXPECT_EQ(x->resumo.at("<b>Total</b>"),
                      "<b>" +
                          core::ft("r", valor(todo.resumo.at("<b>Total</b>")) - fora(*x, "FGTS") -
                                            fora(*x, "Juros do FGTS")) +
                          "</b>");
    }
}
