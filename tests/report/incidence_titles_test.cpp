// The titles under which the finalisation, the general summary and the
// report look a claim up in the incidence table: every one of them has its
// row in the default table, and an interval claim walked and finalised is in
// the summary, in its total and in the report. A title the table lacks is
// listed once per run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/numtext.h"
#include "core/text.h"
#include "intervals/intervalwindows.h"
#include "premiums/contract_fixture.h"
#include "report/finalisation.h"
#include "report/report_sections.h"
#include "report/reportwindows.h"
#include "report/summary.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"

using namespace calvora;

namespace {

// The driver run against a recorder that keeps the titles the fillers get.
class Titulos : public PassosDaFinalizacao {
public:
    bool item(int) const override { return true; }
    bool marcado(const std::string&, const std::string&) const override { return marcados; }
    core::Grid* grade(const std::string&) override { return nullptr; }
    std::string legenda(const std::string& janela) const override { return janela; }
    void progresso(int) override {}
    void chamar(const Chamada& c) override
    {
        if (c.rotina == "fii" || c.rotina == "fii2" || c.rotina == "fiiIntrajornada")
            for (const std::string& t : c.textos) titulos.insert(t);
    }
    bool marcados = true;
    std::set<std::string> titulos;
};

}  // namespace

TEST(IncidenceTitles, EveryTitleTheClaimsAreLookedUpUnderHasItsRow)
{
    std::set<std::string> titulos;
    for (bool marcados : {true, false}) {
        Titulos t;
        t.marcados = marcados;
        executarPasses(t, true);
        titulos.insert(t.titulos.begin(), t.titulos.end());
    }
    // The rows written whatever the table says are looked up under no title.
    for (const LinhaDoResumo& l : linhasDoResumo())
        if (l.regra == RegraDoResumo::Verba || l.regra == RegraDoResumo::Evolucao) titulos.insert(l.titulo);
    for (const Bloco& b : blocosDoRelatorio())
        for (const Secao& s : b.secoes)
            for (const Condicao& c : s.condicoes)
                if (c.tipo == Condicao::Tipo::Anexo) titulos.insert(std::string(c.nome));
    ASSERT_GT(titulos.size(), 70u);

    core::Grid tabela(7, 1);
    buildDefaultIncidenceTable(tabela);
    std::vector<std::string> faltam;
    for (const std::string& t : titulos) {
        bool achou = false;
        for (int r = 1; r < tabela.rowCount() && !achou; ++r) achou = core::sameTextNoCase(tabela.cell(0, r), t);
        if (!achou) faltam.push_back(t);
    }
    std::string lista;
    for (const std::string& t : faltam) lista += t + "\n";
    EXPECT_TRUE(faltam.empty()) << faltam.size() << " titles have no row:\n" << lista;
}

// 01/01/2016 to 31/03/2016 at 2.200,00 a month (10,00 an hour over 220),
// the intrajornada (pay, with its reflexes, before Lei 13.467/2017) and the
// interjornada claimed, 010:00 a month at 50 % on each, only the premium
// owed ("Calcular apenas o adicional"): 5,00 hours, 50,00 a month, 150,00
// each.
class IntervalosFinalizados : public Contrato {
protected:
    void SetUp() override
    {
        Contrato::SetUp();
        novo({"01/01/2016", "31/03/2016"});
        salarios([](int) { return "2.200,00"; });
        termina({26, 28});
        for (const char* nome : {"F_IIJ", "F_IIE"}) {
            TJanelaDeIntervalo& w = janelaDeIntervalo(*app, nome);
            ASSERT_TRUE(w.visible()) << nome;
            w.Ccaa.setChecked(true);
            for (int i = 0; i < 10 && w.PageControl1.activePageIndex() != 4; ++i) proximo(w);
            for (int r = 1; r < w.Shemd.rowCount(); ++r) w.Shemd.setCell(1, r, "010:00");
            for (int i = 0; i < 12 && w.visible(); ++i) proximo(w);
            ASSERT_FALSE(w.visible()) << (dialogs.shown.empty() ? nome : dialogs.texts().back());
        }
        ASSERT_TRUE(fim().visible());
    }
    TFFim& fim() { return FFim(*app); }
    // The finalisation window from its first page to "Finali&zar".
    void finalizar()
    {
        if (!fim().visible()) {
            fim().PageControl1.setActivePageIndex(0);
            app->run([&] { fim().show(); });
        }
        for (int i = 0; i < 6; ++i) proximo(fim());
        ASSERT_TRUE(fim().Bfinalizar.visible());
        click(fim().Bfinalizar);
    }
    // The rows of the general summary up to its first subtotal, as
    // "label|shown|added".
    std::vector<std::string> verbas()
    {
        std::vector<std::string> v;
        const core::Grid& g = fim().STresumo;
        for (int r = 1; r < g.rowCount() && g.cell(0, r) != "<b>Subtotal</b>"; ++r)
            v.push_back(g.cell(0, r) + "|" + g.cell(1, r) + "|" + g.cell(2, r));
        return v;
    }
    std::string subtotal()
    {
        const core::Grid& g = fim().STresumo;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == "<b>Subtotal</b>") return g.cell(2, r);
        return "(sem subtotal)";
    }
    core::Grid& sinc() { return Finc(*app).Sinc; }
    int linha(const std::string& titulo)
    {
        for (int r = 1; r < sinc().rowCount(); ++r)
            if (sinc().cell(0, r) == titulo) return r;
        return -1;
    }
};

TEST_F(IntervalosFinalizados, TheInterjornadaIsInTheSummaryItsTotalAndTheReport)
{
    // Its taxes are its own row's: no FGTS where that row says "Não".
    sinc().setCell(1, linha("Interjornada"), "Não");
    finalizar();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    const std::vector<std::string> v = verbas();
    ASSERT_GE(v.size(), 7u);
    EXPECT_EQ(v[0], "Evolução Salarial||6.600,00");
    EXPECT_EQ(v[1], "Intrajornada||150,00");
    EXPECT_EQ(v[4], "Interjornada||150,00");
    EXPECT_EQ(v[5].substr(0, 33), "Reflexo da Interjornada nos DSRs|");
    EXPECT_EQ(v[6].substr(0, 42), "Reflexo da Interjornada nas demais verbas|");
    // Each claim's reflexes are its own and the same as the intrajornada's.
    for (int i = 2; i <= 3; ++i) EXPECT_EQ(v[i].substr(v[i].find('|')), v[i + 3].substr(v[i + 3].find('|'))) << v[i];
    long double soma = 0;
    for (const std::string& l : v) soma += core::RP(l.substr(l.rfind('|') + 1));
    EXPECT_EQ("<b>" + core::ft("r", soma) + "</b>", subtotal());
    EXPECT_FALSE(Faviso(*app).visible());
    EXPECT_TRUE(Faviso(*app).Mex.lines().empty());
    const core::Grid& inter = janelaDeIntervalo(*app, "F_IIE").Srechn;
    const core::Grid& intra = janelaDeIntervalo(*app, "F_IIJ").Srechn;
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(inter.cell(10, r), "0,00") << r;
        EXPECT_EQ(intra.cell(10, r), "4,00") << r;  // 8 % of 50,00
    }
    auto relatorio = [&] { return core::cp1252ToUtf8(testutil::readBytes(program + "calpelk.html")); };
    for (const char* anexo : {"<b>INTERJORNADA</b>", "<b>REFLEXO DA INTERJORNADA NOS DSRS</b>",
                              "<b>REFLEXO DA INTERJORNADA NAS DEMAIS VERBAS</b>"})
        EXPECT_NE(relatorio().find(anexo), std::string::npos) << anexo;

    // The interjornada's row says what it owes: without "Somar ao Resumo
    // Geral" it is shown and not added, and its annex goes with that flag.
    sinc().setCell(4, linha("Interjornada"), "Não");
    finalizar();
    EXPECT_EQ(verbas()[4], "Interjornada|150,00|");
    EXPECT_EQ(subtotal(), "<b>" + core::ft("r", soma - 150) + "</b>");
    EXPECT_EQ(relatorio().find("<b>INTERJORNADA</b>"), std::string::npos);
}

TEST_F(IntervalosFinalizados, EachRunListsTheTitlesTheTableLacksOnce)
{
    const int r = linha("Intrajornada");
    ASSERT_GT(r, 0);
    sinc().setCell(0, r, "Intervalo para refeição");
    const std::vector<std::string> esperado = {
        "O título \"Intrajornada\" não está na tabela de incidências: seu valor não entra no Resumo Geral dos "
        "Haveres."};
    for (int vez = 0; vez < 2; ++vez) {
        finalizar();
        EXPECT_TRUE(Faviso(*app).visible()) << vez;
        EXPECT_EQ(Faviso(*app).Mex.lines(), esperado) << vez;
    }
    // With the title back, the next run has nothing to say.
    sinc().setCell(0, r, "Intrajornada");
    finalizar();
    EXPECT_FALSE(Faviso(*app).visible());
    EXPECT_TRUE(Faviso(*app).Mex.lines().empty());
    EXPECT_EQ(verbas()[1], "Intrajornada||150,00");
}
