// A case updated to a day after the last month the rate tables hold, walked
// and finalised as a user does it: the correction chosen on "Tabelas", the
// overlay of an index that ends first, the report's case header, and the
// refusal of a span the index does not reach.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "core/gridfile.h"
#include "premiums/contract_fixture.h"
#include "report/reportwindows.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"

using namespace calvora;

namespace {

int linhaDoMes(const core::Grid& g, const std::string& mes)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == mes) return r;
    return -1;
}

}  // namespace

// 01/01/2024 to 31/03/2024 at 3.000,00 a month, filed 01/04/2024 and
// updated to 13/12/2026, when the shipped TR table ends in 07/2026. The
// index files hold their rates up to a fixed month (03/2026 for the INPC,
// 02/2026 for the IPCA-E), the later rows without one, as the months not
// yet published are shipped.
class TabelasAteHoje : public Contrato {
protected:
    void SetUp() override
    {
        Contrato::SetUp();
        publicadoAte("Sinpc.tab", "03/2026");
        publicadoAte("Sipcae.tab", "02/2026");
    }

    // The index file of the program folder with no rate after `mes`.
    void publicadoAte(const std::string& arquivo, const std::string& mes)
    {
        const std::string bytes = testutil::readBytes(program + arquivo);
        const int limite = std::stoi(mes.substr(3)) * 12 + std::stoi(mes.substr(0, 2));
        std::string out;
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t fim = bytes.find("\r\n", i) + 2;
            std::string l = bytes.substr(i, fim - i);
            const std::size_t tab = l.find('\t');
            if (tab == 7 && l[2] == '/' && std::isdigit(static_cast<unsigned char>(l[0])) &&
                std::stoi(l.substr(3, 4)) * 12 + std::stoi(l.substr(0, 2)) > limite)
                l = l.substr(0, tab + 1) + l.substr(l.find('\t', tab + 1));
            out += l;
            i = fim;
        }
        testutil::writeBytes(program + arquivo, out);
    }

    void digitaData(forms::Edit& e, const std::string& texto)
    {
        e.setFocus();
        e.setText(texto);
        ev().setActiveControl(nullptr);
    }

    // A new case, its correction chosen by `tabela`, pressed on "Tabelas".
    void novo(const std::function<void(TFormEV&)>& tabela)
    {
        start();
        app->run([&] {
            Form1(*app).SpeedButton1.click();
            TFormEV& e = ev();
            e.BProximo.click();
            digitaData(e.dtadmissao, "01/01/2024");
            digitaData(e.dtademissao, "31/03/2024");
            digitaData(e.dtaatual, "13/12/2026");
            digitaData(e.Mdistribuicao, "01/04/2024");
            e.Cpresc.setChecked(false);
            digitaData(e.dtapresc, "01/01/2024");
            tabela(e);
            e.PageControl2.setActivePageIndex(2);
            e.BProximo.click();
        });
    }

    // The salary history filled, the severance items ticked, the chain of
    // claim windows walked and the calculation finalised.
    void finaliza()
    {
        ASSERT_EQ(ev().PageControl1.activePageIndex(), 2) << dialogs.texts().at(0);
        salarios([](int) { return "3.000,00"; });
        termina({0, 1, 2});
        TFFim& f = FFim(*app);
        for (int i = 0; i < 10 && !f.visible(); ++i)
            for (const char* n : {"Form_DecTerc", "Form_Ferias", "Form_VResc"})
                if (app->window(n).visible()) {
                    proximo(app->window(n));
                    break;
                }
        ASSERT_TRUE(f.visible());
        for (int i = 0; i < 6; ++i) proximo(f);
        click(f.Bfinalizar);
    }

    std::string cabecalho() { return testutil::readBytes(program + "calpelk.html"); }
    std::string juros()
    {
        for (int r = 1; r < FFim(*app).STresumo.rowCount(); ++r)
            if (FFim(*app).STresumo.cell(0, r).rfind("Juros", 0) == 0) return FFim(*app).STresumo.cell(0, r);
        return {};
    }
};

// Without correction, or with the TR, nothing is refused: "Sem correção" and
// the interest of 1 % a month are fixed by rule for every month to 2030.
class SemIndice : public TabelasAteHoje, public ::testing::WithParamInterface<bool> {};

TEST_P(SemIndice, TheCaseRunsToToday)
{
    novo([](TFormEV& e) { (GetParam() ? e.Ctr : e.Rsemcor).setChecked(true); });
    finaliza();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    // 01/04/2024 to 13/12/2026: 32 months and 12 days.
    EXPECT_EQ(juros(), "Juros(32,40%)");
    EXPECT_EQ(cabecalho().find("INPC"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Correcao, SemIndice, ::testing::Values(false, true),
                         [](const auto& i) { return std::string(i.param ? "TR" : "SemCorrecao"); });

// An index whose rates end before "Atualizar até" is laid over up to its
// last rated month; the TR table keeps its own rates after it, and the
// report's case header says how far the index went, the kind of table shown
// or not.
struct Indice {
    bool inpc;
    const char* ultimo;     // the index's last rated month
    const char* seguinte;   // the month after it
    const char* cabecalho;  // in the report's case header
};

class IndiceAteHoje : public TabelasAteHoje, public ::testing::WithParamInterface<Indice> {};

TEST_P(IndiceAteHoje, IsLaidOverToItsLastMonthAndTheHeaderSaysSo)
{
    const Indice& c = GetParam();
    novo([&](TFormEV& e) { (c.inpc ? e.Cinpc : e.Cipcae).setChecked(true); });
    ASSERT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    TForm12& t = Form12(*app);
    const core::Grid& indice = c.inpc ? t.Sinpc : t.Sipcae;
    core::Grid tr(4, 1);
    core::LFFexact(program + "jt.tab", tr);
    const int ultimo = linhaDoMes(t.Stab1, c.ultimo);
    const int seguinte = linhaDoMes(t.Stab1, c.seguinte);
    ASSERT_GT(ultimo, 0);
    ASSERT_EQ(seguinte, ultimo + 1);
    EXPECT_EQ(t.Stab1.cell(1, ultimo), indice.cell(1, ultimo));
    EXPECT_NE(t.Stab1.cell(1, ultimo), tr.cell(1, ultimo));
    EXPECT_EQ(t.Stab1.cell(1, seguinte), tr.cell(1, seguinte));
    finaliza();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_NE(cabecalho().find(c.cabecalho), std::string::npos) << cabecalho().substr(0, 4000);
}

INSTANTIATE_TEST_SUITE_P(Indices, IndiceAteHoje,
                         ::testing::Values(Indice{true, "03/2026", "04/2026", "INPC de 03/2013 A 03/2026"},
                                           Indice{false, "02/2026", "03/2026", "IPCA-E de 07/2009 A 02/2026"}),
                         [](const auto& i) { return std::string(i.param.inpc ? "INPC" : "IPCAE"); });

// A span the index does not reach is refused naming its last month and
// "Atualizar Tabelas"; the press changes nothing.
TEST_F(TabelasAteHoje, ASpanPastTheIndexsLastMonthIsRefusedNamingItAndChangesNothing)
{
    novo([](TFormEV& e) { e.Rsemcor.setChecked(true); });
    ASSERT_EQ(ev().PageControl1.activePageIndex(), 2);
    TFormEV& e = ev();
    struct Caso {
        const char* escolha;
        std::function<void()> marca;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"período do INPC a 13/12/2026",
         [&] {
             e.Cinpc.setChecked(true);
             e.Cperiodo.setChecked(true);
             e.Epinpcini.setText("14/03/2013");
             e.Epinpcfim.setText("13/12/2026");
         },
         "A tabela do INPC termina em 03/2026: use \"Atualizar Tabelas\" para obter os meses seguintes."},
        {"IPCA-E desde 01/05/2026",
         [&] {
             e.Cipcae.setChecked(true);
             e.Cperiodo.setChecked(false);
             e.Eipcae.setText("01/05/2026");
         },
         "A tabela do IPCA-E termina em 02/2026: use \"Atualizar Tabelas\" para obter os meses seguintes."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolha);
        c.marca();
        e.PageControl1.setActivePageIndex(1);
        e.PageControl2.setActivePageIndex(2);
        const auto tabela = testutil::linhasDaGrade(Form12(*app).Stab1);
        const auto historico = testutil::linhasDaGrade(e.ST1);
        dialogs.shown.clear();
        click(e.BProximo);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(e.PageControl1.activePageIndex(), 1);
        EXPECT_EQ(testutil::linhasDaGrade(Form12(*app).Stab1), tabela);
        EXPECT_EQ(testutil::linhasDaGrade(e.ST1), historico);
    }
}
