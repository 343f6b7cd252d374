// The keys land where a message sends the eye. A refusal that names a cell
// of a grid ("digite o horário (1º T. Saída de 01/03/2022).") leaves that
// cell with the keys once its message is closed, the grid's current cell on
// it, drawn as current and brought into view beside the titles, no editor
// left open, whether the page's own check refused it or a computation deep
// in the step did, and whatever pressed the step (a click on its button,
// its Alt letter, Enter on the window's default button, the title bar's
// close of a window that checks as it closes), with the cell's editor
// left open or the grid scrolled away from it: what is typed next opens
// the cell afresh and fills it. A grid that takes the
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
#include <QScrollBar>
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
#include "ui/grid_view.h"

using namespace calvora;

namespace {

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
      "FVNovas2.ST1", "FVDiv.SVdiv", "Form_VResc.SVResc"},
     {"F_preen.S2T"},
     true,
     {"FVDiv.SVdiv"},
     // "Nova Verba 1" with its months typed: its input grid's months take
     // typing, and its own check refuses one that does not read.
     {{"FVNovas2/0/0", {"RDigvalor", "Cdigidata"}, true}}},
    {"Rdqtd", {10}, {"FTotDir.Sdm", "FTotDir.Shemd", "F_PreenDir.S2T"}, {"F_PreenDir.S2T"}},
    {"Rcart44", {10}, {"FHEsemanal.ST1", "F_preenSem.S2T", "FHEsemanal.S5minutos"}, {"F_preenSem.S2T"}},
    {"Rdvm", {10}, {"F_HEs.Sdm", "F_HEs.Shemd"}, {}},
};

// The boxes that make a window read a grid's rows by their keys (the
// weekly card's tolerance periods by their dates), ticked where the walk
// finds them, so that a row typed without its key is refused there.
const struct {
    const char* janela;
    const char* caixa;
} kLeituraPorChave[] = {{"FHEsemanal", "C5minutos"}};

// How the step is pressed: a click on its button, its Alt letter, Enter on
// the window's default button, or the window closed by its title bar where
// closing it runs the step's check.
enum class Maneira { Clique, LetraAlt, Enter, BarraDeTitulo };
const char* nome(Maneira m)
{
    switch (m) {
    case Maneira::Clique: return "clique";
    case Maneira::LetraAlt: return "letra Alt";
    case Maneira::Enter: return "Enter";
    case Maneira::BarraDeTitulo: return "barra de título";
    }
    return "";
}

// The letter after the "&" of a caption, or 0.
char letraAlt(const std::string& caption)
{
    const std::size_t e = caption.find('&');
    if (e == std::string::npos || e + 1 >= caption.size() || !std::isalpha(static_cast<unsigned char>(caption[e + 1])))
        return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[e + 1])));
}

// The ways the step can be pressed, as its button and its window say.
std::vector<Maneira> maneiras(const forms::Component& passo, bool fechaChecando)
{
    std::vector<Maneira> m = {Maneira::Clique};
    if (letraAlt(passo.caption())) m.push_back(Maneira::LetraAlt);
    if (const auto* b = dynamic_cast<const forms::Button*>(&passo); b && b->isDefault) m.push_back(Maneira::Enter);
    if (fechaChecando) m.push_back(Maneira::BarraDeTitulo);
    return m;
}

// Something typed into a cell of the column, so that its row counts as
// typed.
std::string algoDoTipo(const forms::StringGrid& g, int col)
{
    const core::TypedField* f = g.columnKind(col);
    if (!f) return "x";
    if (f->kind == core::ValueKind::TimeOfDay) return "08:00";
    const std::string v = valorDoTipo(*f);
    return v.empty() ? "x" : v;
}

// The program's messages, recorded by the test's dialogs, with a look at
// the windows as each comes up (what the user sees behind it).
class DialogosQueOlham final : public plat::Dialogs {
public:
    explicit DialogosQueOlham(plat::HeadlessDialogs& d) : d_(d) {}
    plat::ModalResult show(const plat::MessageDialog& m) override
    {
        if (aoMostrar) aoMostrar();
        return d_.show(m);
    }
    std::function<void()> aoMostrar;

private:
    plat::HeadlessDialogs& d_;
};

class TeclasNaRecusa : public ProgramaNaTela, public ::testing::WithParamInterface<Percurso> {
protected:
    TeclasNaRecusa() : ProgramaNaTela("recusa") {}
    void SetUp() override
    {
        ProgramaNaTela::SetUp();
        plat::setDialogs(&olhos);
    }
    DialogosQueOlham olhos{dialogs};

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
    // The step pressed the way given, the keys where the user left them.
    void pressiona(Maneira m, const forms::Component& passo, QTableView* view)
    {
        ui::FormWindow* w = janela(passo.form());
        ASSERT_NE(w, nullptr) << passo.form().name();
        switch (m) {
        case Maneira::Clique: clica(passo); return;
        case Maneira::LetraAlt: {
            QWidget* teclas = QApplication::focusWidget();
            ASSERT_NE(teclas, nullptr);
            QTest::keyClick(teclas, static_cast<Qt::Key>(Qt::Key_A + (letraAlt(passo.caption()) - 'A')),
                            Qt::AltModifier);
            EXPECT_TRUE(botoesSoltos());  // the button is shown pressed a moment, then clicked
            return;
        }
        case Maneira::Enter:
            // An editor open takes the first Enter for its cell; the grid
            // gives the next one to the window's default button.
            if (ui::CellEditor* e = editorAberto(view)) QTest::keyClick(e, Qt::Key_Return);
            espera();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            espera();
            return;
        case Maneira::BarraDeTitulo:
            // The close takes no keys: they are where a click on another of
            // the window's controls left them, the refused cell's editor
            // aside.
            if (!editorAberto(view)) w->widgetFor(passo)->setFocus(Qt::MouseFocusReason);
            espera();
            w->window()->close();
            espera();
            return;
        }
    }
    // The cell the user left: the grid's current cell, its editor open on
    // it when it is to be refused blank (a new row's date reached with
    // Tab), then the grid scrolled as far from it as it goes.
    void deixaNaCelula(const forms::StringGrid& g, QTableView* view, const QModelIndex& celula, bool editando)
    {
        janela(g.form())->window()->activateWindow();
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentIndex(celula);
        espera();
        if (editando) {
            view->edit(celula);
            espera();
        }
        QScrollBar* v = view->verticalScrollBar();
        v->setValue(celula.row() * 2 < view->model()->rowCount() ? v->maximum() : v->minimum());
        QScrollBar* h = view->horizontalScrollBar();
        h->setValue(celula.column() * 2 < view->model()->columnCount() ? h->maximum() : h->minimum());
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
// chain, in the fillers it opens and in "Feriados": a value its column
// refuses (a blank where it requires one, else a slip of its kind, as a
// file opened may hold it) in the grid's last row, and in a grid whose rows
// are read by their keys a row typed without one, the step that reads it
// pressed on screen each way it can be: one message, the page stays, and
// the keys are on the grid, its current cell the one refused, selected and
// shown beside the titles, no editor open, so that a key typed opens the
// cell afresh; behind the message the cell is in view already. The cell
// was the grid's current cell before, its editor left open when it is
// refused blank, and the grid scrolled away from it.
// Also the time card's day with a mark whose pair is emptied, which only
// the card's own check refuses.
TEST_P(TeclasNaRecusa, ARefusalThatNamesACellLeavesTheKeysOnThatCell)
{
    std::vector<std::string> vistas;
    std::set<std::string> comChaves, recusadasPorChave;
    // Cell (col, row) holding texto (and the row's cell outra.first holding
    // outra.second) is refused by the step, pressed every way it can be.
    const auto recusa = [&](forms::Form& w, const forms::Component& passo, bool fechaChecando, forms::StringGrid& g,
                            int col, int row, const std::string& texto,
                            const std::pair<int, std::string>& outra = {-1, ""}) {
        const std::string onde = lugar(w) + " " + g.name() + "[" + std::to_string(col) + "," + std::to_string(row) + "]";
        const std::string onde0 = onde.substr(0, onde.find(' '));
        QTableView* view = vista(g);
        ASSERT_NE(view, nullptr);
        const std::string antes = g.cell(col, row);
        const std::string antesOutra = outra.first >= 0 ? g.cell(outra.first, row) : "";
        const QModelIndex celula = view->model()->index(row, col);
        for (Maneira m : maneiras(passo, fechaChecando)) {
            SCOPED_TRACE(onde + " '" + texto + "' " + nome(m));
            app().run([&] {
                if (outra.first >= 0) g.setCell(outra.first, row, outra.second);
                g.setCell(col, row, texto);
            });
            deixaNaCelula(g, view, celula, texto.empty());
            dialogs.shown.clear();
            // Behind the message, the grid already shows the cell it names.
            bool atras = false;
            olhos.aoMostrar = [&] { atras = ui::cellsAreaOf(view).contains(view->visualRect(celula)); };
            pressiona(m, passo, view);
            olhos.aoMostrar = nullptr;
            const bool recusou = w.visible() && dialogs.shown.size() == 1 && lugar(w) == onde0;
            EXPECT_TRUE(recusou) << ::testing::PrintToString(dialogs.texts()) << " " << lugar(w);
            // Not refused: back where the value was put.
            if (!w.visible() && m == Maneira::BarraDeTitulo) app().run([&] { w.show(); });
            for (int i = 0; i < 3 && w.visible() && lugar(w) != onde0; ++i)
                if (forms::Component* anterior = w.findComponent("BAnterior")) app().run([&] { anterior->click(); });
            if (recusou) {
                EXPECT_EQ(QApplication::focusWidget(), view)
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                    : "ninguém");
                EXPECT_EQ(editorAberto(view), nullptr) << "um editor ficou aberto";
                EXPECT_EQ(view->currentIndex(), celula);
                EXPECT_TRUE(view->selectionModel()->isSelected(celula));
                EXPECT_TRUE(atras) << "atrás da mensagem, a célula fora de vista";
                EXPECT_EQ(g.col(), col);
                EXPECT_EQ(g.row(), row);
                const QRect area = ui::cellsAreaOf(view), r = view->visualRect(celula);
                EXPECT_TRUE(area.contains(r)) << "célula em " << r.x() << "," << r.y() << " " << r.width() << "x"
                                              << r.height() << ", vista " << area.x() << "," << area.y() << " "
                                              << area.width() << "x" << area.height();
                // What is typed next opens the cell afresh.
                QTest::keyClicks(QApplication::focusWidget(), "1");
                const ui::CellEditor* e = editorAberto(view);
                EXPECT_NE(e, nullptr) << "a tecla não abriu a célula";
                if (e) {
                    const auto* d = qobject_cast<const ui::GridDelegate*>(view->itemDelegate());
                    EXPECT_EQ(d->editedCell(), celula);
                    EXPECT_EQ(noEditor(e).substr(0, 1), "1") << noEditor(e);
                }
            }
            if (ui::CellEditor* e = editorAberto(view)) QTest::keyClick(e, Qt::Key_Escape);
            app().run([&] {
                g.setCell(col, row, antes);
                if (outra.first >= 0) g.setCell(outra.first, row, antesOutra);
            });
            espera();
        }
        vistas.push_back(w.name() + "." + g.name());
    };
    // Every typed column of the place, then the step that reads it; and,
    // where the rows are read by their keys, each key left blank in a row
    // typed.
    const auto cadaColuna = [&](forms::Form& w, const forms::Component& passo, bool fechaChecando) {
        for (const auto& [janela, caixa] : kLeituraPorChave)
            if (auto* c = dynamic_cast<forms::CheckBox*>(w.findComponent(caixa));
                c && w.name() == janela && alcancavel(*c) && !c->checked())
                app().run([&] { c->click(); });
        for (forms::StringGrid* g : gradesDigitadas(w)) {
            const int row = g->rowCount() - 1;
            for (int col : colunasDigitadas(*g)) {
                const std::string texto = recusadoPor(*g, col, row);
                if (texto == "nenhum") {
                    ADD_FAILURE() << lugar(w) << " " << g->name() << "[" << col << "]: nada a recusar";
                    continue;
                }
                recusa(w, passo, fechaChecando, *g, col, row, texto);
            }
            const std::vector<int>& chaves = g->rowKeys();
            if (chaves.empty()) continue;
            comChaves.insert(w.name() + "." + g->name());
            if (!g->rowsReadByKey()) continue;
            int outra = -1;
            for (int col : colunasDigitadas(*g))
                if (outra < 0 && std::find(chaves.begin(), chaves.end(), col) == chaves.end() && !g->flagColumn(col))
                    outra = col;
            ASSERT_GE(outra, 0) << g->name();
            // The row's flags "Sim": a row that chooses by a flag whether it
            // is read by its keys (a line of "Verbas Diversas" to be
            // corrected) is read by them.
            const std::vector<std::string> antes = g->rowCells(row);
            app().run([&] {
                for (int col : g->flagColumns) g->setCell(col, row, "Sim");
            });
            for (int chave : chaves)
                recusa(w, passo, fechaChecando, *g, chave, row, "", {outra, algoDoTipo(*g, outra)});
            app().run([&] {
                for (int col : g->flagColumns) g->setCell(col, row, antes[col]);
            });
            recusadasPorChave.insert(w.name() + "." + g->name());
        }
    };
    if (GetParam().feriados) {
        // "Feriados", from the main window's menu: its other dates read by
        // "Gravar", and by its close.
        app().run([&] { Form1(app()).Feriados1.click(); });
        forms::Form& feriados = app().window("Form8");
        ASSERT_TRUE(feriados.visible());
        cadaColuna(feriados, *feriados.findComponent("Gravar"), true);
        app().run([&] { feriados.close(); });
    }
    percorre([&](forms::Form& w) {
        cadaColuna(w, *w.findComponent("BProximo"), false);
        comOPreenchimento(w, [&](forms::Form& filler) { cadaColuna(filler, *filler.findComponent("Button1"), false); });
        // A day of the card with its marks, one of them emptied.
        if (lugar(w) == "F_CartM/6") {
            auto& S2T = dynamic_cast<forms::StringGrid&>(*w.findComponent("S2T"));
            int dia = -1;
            for (int r = S2T.fixedRows(); r < S2T.rowCount() && dia < 0; ++r)
                if (S2T.cell(0, r) == "15/03/2023") dia = r;
            ASSERT_GE(dia, 0);
            ASSERT_EQ(core::trim(S2T.cell(3, 0)), "1º T. Saída");
            recusa(w, *w.findComponent("BProximo"), false, S2T, 3, dia, "");
        }
    });
    for (const char* onde : GetParam().grades)
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    // Every grid met whose rows have keys had them refused.
    EXPECT_EQ(recusadasPorChave, comChaves);
    for (const char* onde : GetParam().porChave) EXPECT_TRUE(recusadasPorChave.count(onde)) << onde;
}

// A slip typed into the last row of every grid the user types into (a
// value its column refuses, as "22O" in an amount), its editor left open
// and the grid scrolled away from it (as the wheel or the scroll bar does),
// then the step pressed each way it can be, or the window closed by its
// title bar: the cell is refused as it is left, by one message that names
// it and quotes the slip; behind the message and after it the cell is in
// view beside the titles, current, and its editor has the keys with the
// slip selected, so that what is typed next replaces it; the cell keeps
// what it held and the page stays.
TEST_P(TeclasNaRecusa, ASlipLeftOpenInACellScrolledAwayIsShownWithItsMessage)
{
    std::vector<std::string> vistas;
    const auto confere = [&](forms::Form& w, const forms::Component& passo) {
        for (forms::StringGrid* g : gradesDigitadas(w)) {
            const int row = g->rowCount() - 1;
            int col = -1;
            std::string deslize;
            for (int c : colunasDigitadas(*g))
                for (const char* t : {"22O", "1O:30", "1O/03/2024", "O3/2024", "O1/05"})
                    if (col < 0 && recusado(*g, c, row, t)) {
                        col = c;
                        deslize = t;
                    }
            if (col < 0) continue;
            QTableView* view = vista(*g);
            ASSERT_NE(view, nullptr);
            const QModelIndex celula = view->model()->index(row, col);
            const std::string antes = g->cell(col, row);
            const std::string onde0 = lugar(w);
            std::vector<Maneira> formas = maneiras(passo, true);
            for (Maneira m : formas) {
                SCOPED_TRACE(onde0 + " " + g->name() + "[" + std::to_string(col) + "," + std::to_string(row) + "] '" +
                             deslize + "' " + nome(m));
                ui::CellEditor* e = digita(*janela(w), view, celula, QString::fromStdString(deslize));
                ASSERT_NE(e, nullptr);
                // As the editor holds it (its mask's separator between the digits).
                const std::string digitado = noEditor(e);
                QScrollBar* v = view->verticalScrollBar();
                v->setValue(row * 2 < view->model()->rowCount() ? v->maximum() : v->minimum());
                QScrollBar* h = view->horizontalScrollBar();
                h->setValue(col * 2 < view->model()->columnCount() ? h->maximum() : h->minimum());
                espera();
                dialogs.shown.clear();
                bool atras = false;
                olhos.aoMostrar = [&] { atras = ui::cellsAreaOf(view).contains(view->visualRect(celula)); };
                // Enter takes the cell's own refusal at its first press.
                if (m == Maneira::Enter) {
                    QTest::keyClick(e, Qt::Key_Return);
                    espera();
                } else {
                    pressiona(m, passo, view);
                }
                olhos.aoMostrar = nullptr;
                EXPECT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
                const std::string mensagem = dialogs.shown.empty() ? "" : dialogs.texts().front();
                EXPECT_NE(mensagem.find("'" + digitado + "'"), std::string::npos) << mensagem;
                EXPECT_NE(mensagem.find(forms::whereInGrid(*g, col, row)), std::string::npos) << mensagem;
                EXPECT_TRUE(w.visible());
                EXPECT_EQ(lugar(w), onde0);
                EXPECT_TRUE(atras) << "atrás da mensagem, a célula fora de vista";
                EXPECT_EQ(editorAberto(view), e);
                EXPECT_EQ(QApplication::focusWidget(), e);
                if (editorAberto(view) == e) EXPECT_EQ(e->selectedText(), e->text()) << "o deslize não ficou selecionado";
                EXPECT_EQ(view->currentIndex(), celula);
                EXPECT_TRUE(ui::cellsAreaOf(view).contains(view->visualRect(celula))) << "a célula fora de vista";
                EXPECT_EQ(g->cell(col, row), antes);
                if (ui::CellEditor* aberto = editorAberto(view)) QTest::keyClick(aberto, Qt::Key_Escape);
                espera();
            }
            vistas.push_back(w.name() + "." + g->name());
        }
    };
    if (GetParam().feriados) {
        app().run([&] { Form1(app()).Feriados1.click(); });
        forms::Form& feriados = app().window("Form8");
        ASSERT_TRUE(feriados.visible());
        confere(feriados, *feriados.findComponent("Gravar"));
        app().run([&] { feriados.close(); });
    }
    percorre([&](forms::Form& w) {
        confere(w, *w.findComponent("BProximo"));
        comOPreenchimento(w, [&](forms::Form& filler) { confere(filler, *filler.findComponent("Button1")); });
    });
    for (const char* onde : GetParam().grades)
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    // The INSS withheld, the night premium's divisors.
    if (GetParam().verbas.empty())
        for (const char* onde : {"Form1_INSS.ST1", "FADnoturno.Sdm"})
            EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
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
