// The keys land where a message sends the eye. A refusal that names a cell
// of a grid ("digite o horário (1º T. Saída de 01/03/2022).") leaves that
// cell with the keys once its message is closed, the grid's current cell on
// it and shown, whether the page's own check refused it or a computation
// deep in the step did: what is typed next fills it. A grid that takes the
// keys (first shown, after "Refazer" or "Abrir", its page turned, its rows
// or columns built again) has its current cell on a cell the user can type
// in, never on a title or a column the program writes. A refusal names a
// row as the window shows it: by its month or day, or, in a grid whose rows
// are labelled by a title column ("Sábados"), by that label.
//
// Each table is read from the window models, walked as a user walks them:
// every claimed item with the overtime by time card of a two-year contract
// ("Nova Verba 1" with its months typed), then the overtime by daily
// totals, by the weekly card and typed month by month, with the automatic
// fillers of the three cards opened from them. A grid read by the keys of
// its rows has a row typed without them refused on its key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "onscreen.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "subsystems/sample_case.h"
#include "ui/grid_model.h"

using namespace calvora;

namespace {

// Whether the user can reach a component: it and every container around it
// shown and enabled, each page the one its page control shows.
bool alcancavel(const forms::Component& c)
{
    for (const forms::Component* p = &c; p; p = p->parent()) {
        if (!p->visible() || !p->enabled()) return false;
        if (const auto* page = dynamic_cast<const forms::TabSheet*>(p); page && page->pageControl().activePage() != page)
            return false;
    }
    return true;
}

// Where the user is: the window and the page of each page control shown.
std::string lugar(const forms::Form& w)
{
    std::string s = w.name();
    for (const forms::Component* c : w.components())
        if (const auto* pc = dynamic_cast<const forms::PageControl*>(c); pc && alcancavel(*pc))
            s += "/" + std::to_string(pc->activePageIndex());
    return s;
}

// The grids of the window the user types into, on the page shown.
std::vector<forms::StringGrid*> gradesDigitadas(const forms::Form& w)
{
    std::vector<forms::StringGrid*> grades;
    for (forms::Component* c : w.components())
        if (auto* g = dynamic_cast<forms::StringGrid*>(c);
            g && g->editing && alcancavel(*g) && g->rowCount() > g->declaredFixedRows())
            grades.push_back(g);
    return grades;
}

// The columns of a grid that take typing and have a kind.
std::vector<int> colunasDigitadas(const forms::StringGrid& g)
{
    std::vector<int> colunas;
    for (int col = 0; col < g.colCount(); ++col)
        if (g.columnKind(col) && g.takesTyping(col)) colunas.push_back(col);
    return colunas;
}

// A value of the kind that every column of it takes, so that the walk goes
// on past a page whose column is required (a month of the contract where
// the user dates the rows); none for the kinds a blank suits (marks,
// dates).
std::string valorDoTipo(const core::TypedField& f)
{
    switch (f.kind) {
    case core::ValueKind::Month: return "03/2023";
    case core::ValueKind::Money: return "10,00";
    case core::ValueKind::Percentage: return "10";
    case core::ValueKind::Divisor: return "220";
    case core::ValueKind::Quantity:
    case core::ValueKind::WholeCount: return "1";
    case core::ValueKind::Hours: return "001:00";
    default: return {};
    }
}

// What the column refuses: a blank where it requires a value, else a slip
// of its kind ("22O" in an amount, "1O:30" in a time).
std::string recusadoPor(const forms::StringGrid& g, int col, int row)
{
    if (recusado(g, col, row, "")) return "";
    for (const char* t : {"22O", "1O:30", "1O/03/2024", "O3/2024", "O1/05"})
        if (recusado(g, col, row, t)) return t;
    return "nenhum";
}

// What the walk chooses at a place before it leaves it: the components
// clicked, in order, and the question they bring answered Yes.
struct Escolha {
    const char* lugar;
    std::vector<const char*> clicados;
    bool pergunta;
};

// A walk: the overtime input mode, the items claimed (none listed: every
// item), grids that the walk must reach and, of them, those whose rows are
// labelled by a title column and those whose rows are read by their keys,
// whether the holidays window the main window's menu opens is looked at
// first, and the choices made on the way.
struct Percurso {
    const char* modo;
    std::vector<int> verbas;
    std::vector<const char*> grades;
    std::vector<const char*> rotuladas;
    bool feriados = false;
    std::vector<const char*> porChave = {};
    std::vector<Escolha> escolhas = {};
};
void PrintTo(const Percurso& p, std::ostream* os) { *os << p.modo; }

const Percurso kPercursos[] = {
    {"Rdvucp",
     {},
     {"Form8.OutFer", "FormEV.ST1", "F_CartM.Sdm", "F_CartM.S2T", "Form_Insal.ST1", "F_preen.S2T", "Fpreencp.ST1",
      "FVNovas2.ST1", "FVDiv.SVdiv"},
     {"F_preen.S2T"},
     true,
     {"FVDiv.SVdiv"},
     // "Nova Verba 1" with its months typed: its input grid's months take
     // typing, and its own check refuses one that does not read.
     {{"FVNovas2/0/0", {"RDigvalor", "Cdigidata"}, true}}},
    {"Rdqtd", {10}, {"FTotDir.Sdm", "FTotDir.Shemd", "F_PreenDir.S2T"}, {"F_PreenDir.S2T"}},
    {"Rcart44", {10}, {"FHEsemanal.ST1", "F_preenSem.S2T"}, {"F_preenSem.S2T"}},
    {"Rdvm", {10}, {"F_HEs.Sdm", "F_HEs.Shemd"}, {}},
};

class TeclasNaRecusa : public ProgramaNaTela, public ::testing::WithParamInterface<Percurso> {
protected:
    TeclasNaRecusa() : ProgramaNaTela("recusa") {}

    ui::FormWindow* janela(const forms::Form& f)
    {
        espera();
        return program.host().window(const_cast<forms::Form&>(f));
    }
    QTableView* vista(const forms::StringGrid& g)
    {
        ui::FormWindow* w = janela(g.form());
        return w ? qobject_cast<QTableView*>(w->widgetFor(g)) : nullptr;
    }
    // A button pressed on screen, with the mouse.
    void clica(const forms::Component& botao)
    {
        ui::FormWindow* w = janela(botao.form());
        ASSERT_NE(w, nullptr) << botao.form().name();
        auto* b = qobject_cast<QAbstractButton*>(w->widgetFor(botao));
        ASSERT_NE(b, nullptr) << botao.name();
        w->window()->activateWindow();
        QTest::mouseClick(b, Qt::LeftButton);
        espera();
    }
    // Every typed grid column whose kind requires a value and holds a blank
    // gets one of its kind, so that the walk goes on.
    void preenche(forms::Form& w)
    {
        app().run([&] {
            for (forms::StringGrid* g : gradesDigitadas(w))
                for (int col : colunasDigitadas(*g))
                    for (int r = g->declaredFixedRows(); r < g->rowCount(); ++r)
                        if (core::isBlank(g->cell(col, r)) && recusado(*g, col, r, ""))
                            g->userEdit(col, r, valorDoTipo(*g->columnKind(col)));
        });
    }

    // The chain walked from the case window to the finalisation window's
    // first page with these items claimed and the overtime input mode
    // chosen; emCadaLugar runs at every page of the case window and of the
    // chain before "&Próximo" leaves it.
    void percorre(const std::vector<int>& verbas, const char* modo,
                  const std::function<void(forms::Form&)>& emCadaLugar)
    {
        SampleCase caso;
        caso.finalizar = false;
        caso.abrirOpcoes = false;
        caso.verbas = verbas;
        caso.emCadaPagina = [&] { emCadaLugar(FormEV(app())); };
        caso.pressiona = [&](forms::Component& proximo) {
            forms::Form& w = proximo.form();
            if (w.name() == "F_HEs" && lugar(w) == "F_HEs/0")
                app().run([&] { w.findComponent(modo)->click(); });
            for (const Escolha& e : GetParam().escolhas) {
                if (lugar(w) != e.lugar) continue;
                app().run([&] {
                    for (const char* c : e.clicados) w.findComponent(c)->click();
                });
                if (e.pergunta) dialogs.answer(plat::mrYes);
            }
            preenche(w);
            if (&w != &FormEV(app())) emCadaLugar(w);
            dialogs.shown.clear();
            app().run([&] { proximo.click(); });
            if (getenv("DEBUGW")) std::cerr << "DEBUG " << lugar(w) << " " << ::testing::PrintToString(dialogs.texts()) << std::endl;
        };
        for (const std::string& p : buildSampleCase(app(), caso))
            if (p.find("cartão de ponto não foi digitado") == std::string::npos || std::string(modo) == "Rdvucp")
                ADD_FAILURE() << modo << ": " << p;
    }

    // The filler the page opens (the automatic fillers of the three cards,
    // the interjornada's filling from the time card), on screen, and closed
    // after faz.
    void comOPreenchimento(forms::Form& w, const std::function<void(forms::Form& filler)>& faz)
    {
        static const struct {
            const char* lugar;
            const char* botao;
            const char* janela;
        } fillers[] = {{"F_CartM/6", "Button5", "F_preen"},
                       {"FTotDir/3", "Button1", "F_PreenDir"},
                       {"FHEsemanal/1", "Button1", "F_preenSem"},
                       {"F_IIE/4", "Button19", "Fpreencp"}};
        for (const auto& f : fillers) {
            if (lugar(w) != f.lugar) continue;
            app().run([&] { w.findComponent(f.botao)->click(); });
            forms::Form& filler = app().window(f.janela);
            if (!filler.visible()) {
                ADD_FAILURE() << f.janela << " não abriu";
                continue;
            }
            espera();
            faz(filler);
            app().run([&] { filler.close(); });
            espera();
        }
    }

    // The calculation in hand walked again with "&Próximo" alone, from the
    // case window to the finalisation window's first page; emCadaLugar at
    // every page on the way.
    void avanca(const std::function<void(forms::Form&)>& emCadaLugar)
    {
        forms::Form& fim = app().window("FFim");
        for (int passos = 0; passos < 400 && !fim.visible(); ++passos) {
            forms::Form* w = nullptr;
            for (forms::Form* f : app().windows()) {
                if (!f->visible() || f->name() == "Form1") continue;
                forms::Component* proximo = f->findComponent("BProximo");
                if (proximo && proximo->visible() && proximo->enabled() && (!w || f->name() == "FormEV")) w = f;
            }
            if (!w) break;
            const std::string antes = lugar(*w);
            emCadaLugar(*w);
            dialogs.shown.clear();
            app().run([&] { w->findComponent("BProximo")->click(); });
            if (w->visible() && lugar(*w) == antes) {
                ADD_FAILURE() << antes << " não avançou: " << ::testing::PrintToString(dialogs.texts());
                return;
            }
        }
        EXPECT_TRUE(fim.visible());
    }

    // The walk of the test's parameter.
    void percorre(const std::function<void(forms::Form&)>& emCadaLugar)
    {
        const Percurso& p = GetParam();
        std::vector<int> verbas = p.verbas;
        if (verbas.empty())
            for (int k = 0; k < 30; ++k) verbas.push_back(k);
        percorre(verbas, p.modo, emCadaLugar);
    }
};

}  // namespace

// Every column of every grid the user types into, at every place of the
// chain, in the fillers it opens and in "Feriados": a value its column refuses (a blank
// where it requires one, else a slip of its kind, as a file opened may hold
// it) in the grid's last row, the step that reads it pressed on screen: one
// message, the page stays, and the keys are on the grid, its current cell
// the one refused and shown. Also the time card's day with a mark whose
// pair is emptied, which only the card's own check refuses.
TEST_P(TeclasNaRecusa, ARefusalThatNamesACellLeavesTheKeysOnThatCell)
{
    std::vector<std::string> vistas;
    const auto recusa = [&](forms::Form& w, const forms::Component& passo, forms::StringGrid& g, int col, int row,
                            const std::string& texto) {
        const std::string onde = lugar(w) + " " + g.name() + "[" + std::to_string(col) + "," + std::to_string(row) + "]";
        SCOPED_TRACE(onde + " '" + texto + "'");
        QTableView* view = vista(g);
        ASSERT_NE(view, nullptr);
        const std::string antes = g.cell(col, row);
        app().run([&] { g.setCell(col, row, texto); });
        dialogs.shown.clear();
        clica(passo);
        const std::string onde0 = onde.substr(0, onde.find(' '));
        const bool recusou = dialogs.shown.size() == 1 && lugar(w) == onde0;
        EXPECT_TRUE(recusou) << ::testing::PrintToString(dialogs.texts()) << " " << lugar(w);
        // Not refused: back where the value was put.
        for (int i = 0; i < 3 && w.visible() && lugar(w) != onde0; ++i)
            if (forms::Component* anterior = w.findComponent("BAnterior")) app().run([&] { anterior->click(); });
        if (recusou) {
            EXPECT_EQ(QApplication::focusWidget(), view)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "ninguém");
            const QModelIndex celula = view->model()->index(row, col);
            EXPECT_EQ(view->currentIndex(), celula);
            EXPECT_EQ(g.col(), col);
            EXPECT_EQ(g.row(), row);
            EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(celula).center()));
        }
        app().run([&] { g.setCell(col, row, antes); });
        vistas.push_back(w.name() + "." + g.name());
    };
    // Every typed column of the place, then the step that reads it.
    const auto cadaColuna = [&](forms::Form& w, const forms::Component& passo) {
        for (forms::StringGrid* g : gradesDigitadas(w))
            for (int col : colunasDigitadas(*g)) {
                const int row = g->rowCount() - 1;
                const std::string texto = recusadoPor(*g, col, row);
                if (texto == "nenhum") {
                    ADD_FAILURE() << lugar(w) << " " << g->name() << "[" << col << "]: nada a recusar";
                    continue;
                }
                recusa(w, passo, *g, col, row, texto);
            }
    };
    if (GetParam().feriados) {
        // "Feriados", from the main window's menu: its other dates read by
        // "Gravar".
        app().run([&] { Form1(app()).Feriados1.click(); });
        forms::Form& feriados = app().window("Form8");
        ASSERT_TRUE(feriados.visible());
        cadaColuna(feriados, *feriados.findComponent("Gravar"));
        app().run([&] { feriados.close(); });
    }
    // Every grid of the place read by the keys of its rows: its last row
    // typed without them (a line of "Verbas Diversas" to be corrected and
    // no month), refused on its first key.
    std::vector<std::string> porChave;
    const auto semChave = [&](forms::Form& w, const forms::Component& passo) {
        for (forms::StringGrid* g : gradesDigitadas(w)) {
            if (!g->rowsReadByKey()) continue;
            const int row = g->rowCount() - 1;
            const std::vector<std::string> antes = g->rowCells(row);
            const std::vector<int>& chaves = g->rowKeys();
            app().run([&] {
                for (int col = 0; col < g->colCount(); ++col) {
                    if (std::find(chaves.begin(), chaves.end(), col) != chaves.end())
                        g->setCell(col, row, "");
                    else if (g->flagColumn(col))
                        g->setCell(col, row, "Sim");
                    else if (g->takesTyping(col))
                        g->setCell(col, row, g->columnKind(col) ? valorDoTipo(*g->columnKind(col)) : "Juros");
                }
            });
            recusa(w, passo, *g, chaves.front(), row, "");
            app().run([&] {
                for (int col = 0; col < g->colCount(); ++col) g->setCell(col, row, antes[col]);
            });
            porChave.push_back(w.name() + "." + g->name());
        }
    };
    percorre([&](forms::Form& w) {
        cadaColuna(w, *w.findComponent("BProximo"));
        semChave(w, *w.findComponent("BProximo"));
        comOPreenchimento(w, [&](forms::Form& filler) { cadaColuna(filler, *filler.findComponent("Button1")); });
        // A day of the card with its marks, one of them emptied.
        if (lugar(w) == "F_CartM/6") {
            auto& S2T = dynamic_cast<forms::StringGrid&>(*w.findComponent("S2T"));
            int dia = -1;
            for (int r = S2T.fixedRows(); r < S2T.rowCount() && dia < 0; ++r)
                if (S2T.cell(0, r) == "15/03/2023") dia = r;
            ASSERT_GE(dia, 0);
            ASSERT_EQ(core::trim(S2T.cell(3, 0)), "1º T. Saída");
            recusa(w, *w.findComponent("BProximo"), S2T, 3, dia, "");
        }
    });
    for (const char* onde : GetParam().grades)
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    for (const char* onde : GetParam().porChave)
        EXPECT_NE(std::find(porChave.begin(), porChave.end(), onde), porChave.end()) << onde;
}

// Every grid the user types into, at every place of the chain, in the
// fillers and in "Feriados", takes the keys (a Tab into it) on a cell that
// takes typing, and a key typed there opens that cell: as the chain first
// shows each page (the grid first shown, laid out or built again by the
// step), and walked again after "Refazer" and after "Abrir".
TEST_P(TeclasNaRecusa, AGridThatTakesTheKeysHasThemOnACellThatTakesTyping)
{
    std::string passagem;
    std::vector<std::string> vistas;
    const auto confere = [&](forms::Form& w) {
        for (forms::StringGrid* g : gradesDigitadas(w)) {
            if (colunasDigitadas(*g).empty()) continue;
            SCOPED_TRACE(passagem + " " + lugar(w) + " " + g->name());
            QTableView* view = vista(*g);
            ASSERT_NE(view, nullptr);
            janela(w)->window()->activateWindow();
            view->setFocus(Qt::TabFocusReason);
            espera();
            const auto* model = qobject_cast<const ui::GridModel*>(view->model());
            const QModelIndex atual = view->currentIndex();
            EXPECT_TRUE(model->canBeCurrent(atual) && !view->isColumnHidden(atual.column()))
                << atual.column() << "," << atual.row() << " '" << g->cell(atual.column(), atual.row()) << "'";
            EXPECT_EQ(g->col(), atual.column());
            EXPECT_EQ(g->row(), atual.row());
            if (model->flags(atual) & Qt::ItemIsEditable) {
                QTest::keyClicks(view, "7");
                ui::CellEditor* e = editorAberto(view);
                EXPECT_NE(e, nullptr) << "a tecla não abriu a célula";
                if (e) QTest::keyClick(e, Qt::Key_Escape);
                espera();
            } else {
                EXPECT_TRUE(model->isFlag(atual));
            }
            vistas.push_back(w.name() + "." + g->name());
        }
    };
    const auto emCadaLugar = [&](forms::Form& w) {
        confere(w);
        comOPreenchimento(w, confere);
    };
    passagem = "primeira";
    if (GetParam().feriados) {
        app().run([&] { Form1(app()).Feriados1.click(); });
        forms::Form& feriados = app().window("Form8");
        ASSERT_TRUE(feriados.visible());
        confere(feriados);
        app().run([&] { feriados.close(); });
    }
    percorre(emCadaLugar);
    for (const char* onde : GetParam().grades)
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;

    passagem = "Refazer";
    TForm1& main = Form1(app());
    // The chain closed with "&Fechar", which writes the working file that
    // "Refazer" reads.
    app().run([&] { app().window("FFim").findComponent("BFechar")->click(); });
    ASSERT_TRUE(main.SpeedButton6.enabled());
    app().run([&] { main.SpeedButton6.click(); });
    ASSERT_TRUE(FormEV(app()).visible());
    avanca(emCadaLugar);

    passagem = "Abrir";
    app().run([&] { FormEV(app()).salvarx(); });
    const std::string arquivo = main.workingFile();
    app().run([&] { main.abrirCalculo(arquivo); });
    ASSERT_TRUE(FormEV(app()).visible());
    avanca(emCadaLugar);
}

// Every grid whose rows the user sees labelled by a title column (the
// kinds of day of the fillers' templates: "Seg" to "Sábados", "Domingos",
// "Feriados"), every row: a slip typed into its first typed column is
// refused, as the cell is left with Tab and by the step that reads it,
// naming the row by its label ("Entrada de Sábados"), as every other
// refusal names a row as the window shows it.
TEST_P(TeclasNaRecusa, ARefusalNamesALabelledRowByItsLabel)
{
    std::vector<std::string> vistas;
    const auto confere = [&](forms::Form& w, const forms::Component& passo) {
        for (forms::StringGrid* g : gradesDigitadas(w)) {
            const std::vector<int> colunas = colunasDigitadas(*g);
            if (colunas.empty() || g->fixedCols() == 0) continue;
            const auto palavra = [](const std::string& t) {
                return std::any_of(t.begin(), t.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
            };
            if (!palavra(g->cell(0, g->fixedRows()))) continue;
            const int col = colunas.front();
            QTableView* view = vista(*g);
            ASSERT_NE(view, nullptr);
            for (int row = g->fixedRows(); row < g->rowCount(); ++row) {
                const std::string nome = core::trim(g->cell(col, 0)) + " de " + core::trim(g->cell(0, row));
                SCOPED_TRACE(lugar(w) + " " + g->name() + " " + nome);
                const std::string antes = g->cell(col, row);
                // Left with Tab.
                dialogs.shown.clear();
                ui::CellEditor* e = digita(*janela(w), view, view->model()->index(row, col), "1O:30");
                ASSERT_NE(e, nullptr);
                QTest::keyClick(e, Qt::Key_Tab);
                espera();
                ASSERT_EQ(dialogs.shown.size(), 1u);
                EXPECT_NE(dialogs.texts().back().find("(" + nome + ")"), std::string::npos) << dialogs.texts().back();
                if (ui::CellEditor* aberto = editorAberto(view)) QTest::keyClick(aberto, Qt::Key_Escape);
                espera();
                EXPECT_EQ(g->cell(col, row), antes);
                // Read by the step.
                app().run([&] { g->setCell(col, row, "1O:30"); });
                dialogs.shown.clear();
                clica(passo);
                ASSERT_EQ(dialogs.shown.size(), 1u);
                EXPECT_NE(dialogs.texts().back().find(nome), std::string::npos) << dialogs.texts().back();
                app().run([&] { g->setCell(col, row, antes); });
            }
            vistas.push_back(w.name() + "." + g->name());
        }
    };
    percorre([&](forms::Form& w) {
        confere(w, *w.findComponent("BProximo"));
        comOPreenchimento(w, [&](forms::Form& filler) { confere(filler, *filler.findComponent("Button1")); });
    });
    for (const char* onde : GetParam().rotuladas)
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    // No other grid is labelled so.
    EXPECT_EQ(vistas.size(), GetParam().rotuladas.size()) << ::testing::PrintToString(vistas);
}

INSTANTIATE_TEST_SUITE_P(Percursos, TeclasNaRecusa, ::testing::ValuesIn(kPercursos),
                         [](const ::testing::TestParamInfo<Percurso>& i) { return std::string(i.param.modo); });
