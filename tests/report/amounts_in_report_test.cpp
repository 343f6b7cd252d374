// The report prints every amount as money. A salary history held as it was
// typed before amounts were shown as money ("3000,00", as an older
// calculation file holds it) reaches the annexes that show the salary
// beside their own amounts as "3.000,00": the night premium's, the
// termination items' fine of art. 477, the commissions' and an additional
// item's by percentage.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/fileio.h"
#include "core/text.h"
#include "premiums/contract_fixture.h"
#include "shell/app.h"

using namespace calvora;

namespace {

// The cells of the report's first row of month `mes` after the section
// titled `titulo`; empty when there is none.
std::vector<std::string> linhaDoAnexo(const std::vector<std::string>& linhas, const std::string& titulo,
                                      const std::string& mes)
{
    static const std::regex celula("<td><div align=(?:Left|Right)>(.*?)</div></td>");
    std::size_t i = 0;
    while (i < linhas.size() && linhas[i] != "<b>" + titulo + "</b>") ++i;
    for (; i < linhas.size(); ++i) {
        std::vector<std::string> cels;
        for (auto it = std::sregex_iterator(linhas[i].begin(), linhas[i].end(), celula); it != std::sregex_iterator();
             ++it)
            cels.push_back((*it)[1].str());
        if (!cels.empty() && cels[0] == mes) return cels;
    }
    return {};
}

}  // namespace

class AmountsInTheReport : public Contrato {
protected:
    // The chain walked to the finalisation window, with what a claim needs
    // to owe something.
    void percorre()
    {
        Contrato::percorre([this](forms::Form& w, int pagina) {
            auto emTodos = [&](const char* grade, const char* repetir, const std::string& texto) {
                auto& g = dynamic_cast<forms::StringGrid&>(*w.findComponent(grade));
                digita(g, 1, 1, texto);
                app->run([&] { g.userSelect(1, 1); });
                for (int r = 2; r < g.rowCount(); ++r) click(*w.findComponent(repetir));
            };
            // 5 % of the salary a month, 10 night hours a month.
            if (w.name() == "Form_comissoes" && pagina == 1) emTodos("ST1", "Button4", "5");
            if (w.name() == "FVNovas" && pagina == 1) emTodos("ST1", "Button4", "5");
            if (w.name() == "FADnoturno" && pagina == 4) {
                auto& horas = dynamic_cast<forms::StringGrid&>(*w.findComponent("Shemn"));
                for (int r = 1; r < horas.rowCount(); ++r) digita(horas, 1, r, "010:00");
            }
        });
    }
};

TEST_F(AmountsInTheReport, ASalaryHeldWithoutItsThousandsPointIsPrintedAsMoney)
{
    novo({"01/03/2021", "30/09/2023", true, "36"});
    salarios([](int k) { return k >= 24 ? "3300,00" : "3000,00"; });
    termina({2, 3, 14, 25});
    percorre();
    finalizar();
    const std::string arquivo = app->session().dataFile("calpelk.html");
    ASSERT_TRUE(core::fileExists(arquivo));
    std::vector<std::string> linhas;
    core::sBreakApart(core::cp1252ToUtf8(core::readFileBytes(arquivo)), "\r\n", linhas);

    const std::vector<std::string> noturno = linhaDoAnexo(linhas, "ADICIONAL NOTURNO", "03/2021");
    ASSERT_GT(noturno.size(), 1u);
    EXPECT_EQ(noturno[1], "3.000,00");
    EXPECT_EQ(linhaDoAnexo(linhas, "ADICIONAL NOTURNO", "09/2023").at(1), "3.300,00");
    EXPECT_EQ(linhaDoAnexo(linhas, "COMISS&Otilde;ES", "03/2021").at(1), "3.000,00");
    EXPECT_EQ(linhaDoAnexo(linhas, "ADICIONAL POR TEMPO DE SERVI&Ccedil;O", "03/2021").at(1), "3.000,00");
    // No cell anywhere holds an amount of a thousand or more without its
    // thousands point.
    static const std::regex semPonto("<div align=(?:Left|Right)>-?[0-9]{4,}(,[0-9]*)?</div>");
    for (const std::string& l : linhas) EXPECT_FALSE(std::regex_search(l, semPonto)) << l;
}
