// A row the computation reads by its key (a month, the dates of a period)
// typed without it is refused by name, never left out without a word: at
// the step that reads its grid, with the keys on the missing cell and
// nothing written, and at the finalisation of a file that holds one. Every
// grid the models declare so is walked here; a grid whose typed key column
// declares nothing says why its rows never go unread.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/weekly_time.h"
#include "contract_fixture.h"
#include "core/datetext.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "premiums/severance.h"
#include "rubrics/itemwindows.h"

using namespace calvora;

namespace {

// Whether a column of g is a key the user types: a month or a date.
bool chaveDigitada(const forms::StringGrid& g, int col)
{
    const core::TypedField* f = g.columnKind(col);
    return f && (f->kind == core::ValueKind::Month || f->kind == core::ValueKind::Date) && g.takesTyping(col);
}

}  // namespace

class LinhasSemChave : public Contrato {
protected:
    // A grid that declares the keys its rows are read by, walked to the
    // step that reads it.
    struct Caso {
        const char* janela;
        const char* grade;
        // A calculation walked to the page of the grid, its step next.
        std::function<void(LinhasSemChave&)> ate;
        // A row to type: the texts of the cells that are no key, by column.
        std::vector<std::pair<int, std::string>> valores;
        // Its keys, by column.
        std::vector<std::pair<int, std::string>> chaves;
        // The step refused it so, on this key's cell.
        std::string recusa;
        int colunaDaRecusa;
        // The row, with its keys, reached what reads it.
        std::function<void(LinhasSemChave&)> lida;
    };

    forms::StringGrid& grade(const Caso& c)
    {
        return *dynamic_cast<forms::StringGrid*>(app->window(c.janela).findComponent(c.grade));
    }
    forms::Component& botao(const Caso& c, const char* nome) { return *app->window(c.janela).findComponent(nome); }
    // The page of the window in view: its pages' indexes, outer first.
    std::vector<int> paginas(const Caso& c)
    {
        std::vector<int> p;
        for (const char* nome : {"PageControl1", "PageControl2"})
            if (auto* pc = dynamic_cast<forms::PageControl*>(app->window(c.janela).findComponent(nome)))
                p.push_back(pc->activePageIndex());
        return p;
    }

    static std::vector<Caso> casos()
    {
        return {
            {"Form_VResc", "SVResc",
             [](LinhasSemChave& t) {
                 t.semJustaCausa();
                 t.proximo(Form_DecTerc(*t.app));
                 t.proximo(Form_Ferias(*t.app));
                 t.proximo(Form_VResc(*t.app));  // -> "Incluir outros valores "
             },
             {{1, "Abono"}, {2, "150"}},
             {{0, "03/2024"}},
             "digite o mês (Data de Abono da linha 1).",
             0,
             [](LinhasSemChave& t) {
                 const TForm_VResc& w = Form_VResc(*t.app);
                 ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
                 bool achada = false;
                 for (int r = 1; r < w.RescSvlpago.rowCount(); ++r)
                     achada = achada || w.RescSvlpago.rowCells(r) ==
                                            std::vector<std::string>{"03/2024", "Abono", "150,00", "0,00"};
                 EXPECT_TRUE(achada);
             }},
            {"FHEsemanal", "S5minutos",
             [](LinhasSemChave& t) {
                 caso::Contrato contrato;
                 contrato.admissao = "07/03/2021";
                 contrato.demissao = "13/03/2021";
                 contrato.prescricao = "01/01/2020";
                 t.novo(contrato);
                 t.salarios([](int) { return "2.200,00"; });
                 t.termina({10});
                 TFHEsemanal& s = FHEsemanal(*t.app);
                 t.app->run([&] {
                     F_HEs(*t.app).Rcart44.setChecked(true);
                     F_HEs(*t.app).sbtnsemanais();
                     F_HEs(*t.app).close();
                     s.PageControl1.setActivePageIndex(0);
                     s.PageControl2.setActivePageIndex(0);
                     s.show();
                 });
                 for (int i = 0; i < 4 && s.PageControl2.activePageIndex() < 4; ++i) t.proximo(s);
                 ASSERT_EQ(s.PageControl2.activePageIndex(), 4);
                 t.app->run([&] {
                     s.C5minutos.setChecked(true);
                     s.Button15.click();  // "Inserir Linha": the row typed below
                 });
                 // The first period ends sooner: the next days are the new row's.
                 t.digita(s.S5minutos, 1, 1, "08/03/2021");
             },
             {{2, "08:00"}, {3, "17:00"}},
             {{0, "09/03/2021"}, {1, "10/03/2021"}},
             "digite a data (Data Inicial da linha 2).",
             0,
             [](LinhasSemChave& t) {
                 const TFHEsemanal& s = FHEsemanal(*t.app);
                 EXPECT_EQ(s.PageControl2.activePageIndex(), 5);
                 // The schedule of its period's first day is the row's.
                 const calc::Schedule dia =
                     calc::semanal::ToleranciaSemanal(s.S5minutos).previsto(core::StrToDate("09/03/2021"), "09/03/2021");
                 ASSERT_TRUE(dia.marcas[0] && dia.marcas[1]);
                 EXPECT_EQ(*dia.marcas[0], calc::Minutes(8 * 60));
                 EXPECT_EQ(*dia.marcas[1], calc::Minutes(17 * 60));
             }},
            // A line is read by its month only when it is to be corrected:
            // the factor of its month; the others are taken as they stand.
            {"FVDiv", "SVdiv", [](LinhasSemChave& t) { t.semJustaCausa({13}); },
             {{1, "Juros"}, {2, "10"}, {3, "Sim"}},
             {{0, "03/2023"}},
             "digite o mês (Data de Juros da linha 1).",
             0,
             [](LinhasSemChave& t) {
                 TFFim& f = FFim(*t.app);
                 ASSERT_TRUE(f.visible());
                 t.app->run([&] {
                     f.iniciarResumo(f.STresumo);
                     f.devvb(0, f.STresumo, FVDiv(*t.app).SVdiv);
                 });
                 EXPECT_EQ(f.STresumo.rowCells(1),
                           (std::vector<std::string>{"Juros(03/2023 [10,00 x 1,000000000])", "", "10,00"}));
             }},
        };
    }
};

// Every grid the models declare read by its rows' keys is one of the cases
// below; a grid whose key column takes typing and declares nothing is one
// whose computation never leaves a row unread.
TEST_F(LinhasSemChave, EveryGridWhoseRowsAreReadByAKeyDeclaresIt)
{
    start();
    // Why each of these reads or refuses every row whatever its key holds.
    const std::set<std::string> semChave = {
        "F_CartM.S5minutos",    // "Existe um campo na tabela sem data." stops the step at any row
        "FHEsemanal.Stbanco",   // "Lance a data na linha" stops the step at any row
        "FormEV.Sferias",       // the salary history's months, written by the program
    };
    std::set<std::string> declaradas, digitadas;
    for (forms::Form* w : app->windows())
        for (forms::Component* c : w->components()) {
            const auto* g = dynamic_cast<const forms::StringGrid*>(c);
            if (!g) continue;
            const std::string nome = w->name() + "." + g->name();
            if (!g->rowKeys().empty()) declaradas.insert(nome);
            for (int col = 0; col < g->colCount(); ++col)
                if (chaveDigitada(*g, col)) digitadas.insert(nome);
        }
    std::set<std::string> esperadas;
    for (const Caso& c : casos()) esperadas.insert(std::string(c.janela) + "." + c.grade);
    EXPECT_EQ(declaradas, esperadas);
    for (const std::string& g : digitadas)
        EXPECT_TRUE(declaradas.count(g) || semChave.count(g)) << g << " takes a typed key and declares nothing";
}

// A row with values and no key stops the step by name, the keys on the
// key's cell and nothing written; with its key it goes through and is read;
// an empty row passes as it always did.
TEST_F(LinhasSemChave, ARowTypedWithoutItsKeyIsRefusedByTheStep)
{
    for (const Caso& c : casos()) {
        SCOPED_TRACE(std::string(c.janela) + "." + c.grade);
        app.reset();
        c.ate(*this);
        forms::StringGrid& g = grade(c);
        forms::Form& w = app->window(c.janela);
        // The row typed, the last one, and an empty one after it.
        const int linha = g.rowCount() - 1;
        app->run([&] { g.setRowCount(linha + 2); });
        for (const auto& [col, texto] : c.valores) {
            if (!g.flagColumn(col)) {
                digita(g, col, linha, texto);
                continue;
            }
            // A flag is clicked until it says so.
            app->run([&] { g.userSelect(col, linha); });
            for (int i = 0; i < 2 && g.flag(col, linha) != texto; ++i) app->run([&] { g.click(); });
            ASSERT_EQ(g.flag(col, linha), texto);
        }
        const std::vector<int> pagina = paginas(c);
        const std::string antes = salvarCalculo();

        EXPECT_EQ(mensagemDoProximo(w), c.recusa);
        EXPECT_EQ(paginas(c), pagina);
        EXPECT_EQ(w.focusRequested(), &g);
        EXPECT_EQ(g.col(), c.colunaDaRecusa);
        EXPECT_EQ(g.row(), linha);
        EXPECT_TRUE(g.takesTyping(g.col()));
        EXPECT_EQ(salvarCalculo(), antes);

        for (const auto& [col, texto] : c.chaves) digita(g, col, linha, texto);
        EXPECT_EQ(mensagemDoProximo(w), "");
        c.lida(*this);
    }
}

// A file that holds such a row (saved before the refusal, or never walked
// again) opens as it is; "Finali&zar" refuses it by its window and row,
// and writes nothing.
TEST_F(LinhasSemChave, TheFinalisationRefusesARowWithoutItsKeyAsTheStepDoes)
{
    semJustaCausa();
    percorre([&](forms::Form& w, int pagina) {
        auto& v = Form_VResc(*app);
        if (&w != &v || pagina != 0 || v.PageControl2.activePageIndex() != 1) return;
        digita(v.SVResc, 0, 1, "03/2024");
        digita(v.SVResc, 1, 1, "Abono");
        digita(v.SVResc, 2, 1, "150");
    });
    // The month gone, as a file of an earlier version could hold it.
    app->run([&] { Form_VResc(*app).SVResc.setCell(0, 1, ""); });
    salvarCalculo();
    reabrirCalculo();
    const TForm_VResc& v = Form_VResc(*app);
    EXPECT_EQ(v.SVResc.rowCells(1), (std::vector<std::string>{"", "Abono", "150,00", "", "", ""}));

    TFFim& f = FFim(*app);
    f.PageControl1.setActivePageIndex(0);
    app->run([&] { f.show(); });
    for (int i = 0; i < 6; ++i) proximo(f);
    ASSERT_TRUE(f.Bfinalizar.visible());
    dialogs.shown.clear();
    click(f.Bfinalizar);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"\"Verbas Rescisórias\": digite o mês (Data de Abono da linha 1)."});
    EXPECT_FALSE(std::filesystem::exists(program + "calpelk.html"));
}

// An other value with its month and its amount left blank (as a file of an
// earlier version holds it, the grid never left) is an item of 0,00, as the
// grid shows it once left, not a row left out.
TEST_F(LinhasSemChave, AnOtherValueWithItsMonthAndNoAmountIsAnItemOfZero)
{
    semJustaCausa();
    proximo(Form_DecTerc(*app));
    proximo(Form_Ferias(*app));
    TForm_VResc& w = Form_VResc(*app);
    app->run([&] {
        w.SVResc.setCell(0, 1, "03/2024");
        w.SVResc.setCell(1, 1, "Abono");
        w.outravez();
    });
    bool achada = false;
    for (int r = 1; r < w.ST1.rowCount(); ++r)
        if (w.ST1.cell(1, r) == "Abono") {
            achada = true;
            EXPECT_EQ(w.ST1.cell(0, r), "03/2024");
            EXPECT_EQ(w.ST1.cell(2, r), "0,00");
            EXPECT_EQ(w.ST1.cell(6, r), "0,00");
        }
    EXPECT_TRUE(achada);
}
