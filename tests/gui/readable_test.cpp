// What a reader needs to read a window is on screen: a grid opens on its
// title column, a flag says "Sim" or "Não" in words, a label sits beside its
// field, a group and a panel say what they hold, long titles get the room
// the window has, and a grid shows its column titles.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QFont>

#include "overtime/weekly.h"
#include "overtime/weekly_fillers.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "onscreen.h"
#include "programfolder.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/caseform.h"
#include "shots.h"
#include "taxes/incidence.h"
#include "timecards/cartm.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/program.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {
// What a cell shows, in a role.
std::string celula(const QModelIndex& i, int role = Qt::DisplayRole) { return i.data(role).toString().toStdString(); }
}  // namespace

namespace {

class Legivel : public ProgramaNaTela {
protected:
    Legivel() : ProgramaNaTela("gui_legivel") {}
    // The window of a form shown as the program shows it, laid out.
    ui::FormWindow* mostra(forms::Form& f)
    {
        app().run([&] { f.show(); });
        assenta();
        ui::FormWindow* w = program.host().window(f);
        if (w) shot(w, f.name());
        return w;
    }
    template <class W>
    W* widget(ui::FormWindow* w, const char* name)
    {
        auto* x = qobject_cast<W*>(w ? w->widgetFor(name) : nullptr);
        EXPECT_NE(x, nullptr) << name;
        return x;
    }
    // The rectangle of a widget in its window's coordinates.
    static QRect emJanela(const QWidget* x) { return QRect(x->mapTo(x->window(), QPoint(0, 0)), x->size()); }

};

}  // namespace

TEST_F(Legivel, TheIncidenceTableOpensOnItsTitlesAndItsFlagsSayWhatTheyAre)
{
    TFinc& inc = Finc(app());
    ui::FormWindow* w = mostra(inc);
    auto* view = widget<QTableView>(w, "Sinc");
    ASSERT_NE(view, nullptr);
    // The title column is the first thing seen, wide enough for its titles.
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view->columnViewportPosition(0), 0);
    EXPECT_GE(view->columnWidth(0), view->fontMetrics().horizontalAdvance(QString::fromUtf8(inc.Sinc.cell(0, 1))));
    EXPECT_EQ(view->currentIndex(), view->model()->index(inc.Sinc.row(), inc.Sinc.col()));

    // A flag shows its word beside its picture, and a click still turns it.
    const QModelIndex flag = view->model()->index(1, 1);
    ASSERT_EQ(inc.Sinc.cell(1, 1), "Sim");
    EXPECT_EQ(celula(flag), "Sim");
    EXPECT_FALSE(flag.data(Qt::DecorationRole).isNull());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(flag).center());
    assenta();
    EXPECT_EQ(inc.Sinc.cell(1, 1), "Não");
    EXPECT_EQ(celula(flag), "Não");
    // Text that is no flag is shown as it is, without a picture.
    inc.Sinc.setCell(2, 1, "?");
    EXPECT_EQ(celula(view->model()->index(1, 2)), "?");
    EXPECT_TRUE(view->model()->index(1, 2).data(Qt::DecorationRole).isNull());
}

// A flag left blank (a new row, the first row of a new calculation, a row
// of an older file) shows what it counts as, its word and its picture, and
// the first click turns it to the other one; where a blank is a state of
// its own (a reference table not filled in) it shows nothing and the first
// click gives "Não". Every flag grid of every window.
TEST_F(Legivel, ABlankFlagShowsWhatItCountsAs)
{
    const auto comMarcas = [](const forms::Component& c) {
        const auto* g = dynamic_cast<const forms::StringGrid*>(&c);
        return g && !g->flagColumns.empty();
    };
    int vistas = 0;
    cadaJanela(comMarcas, [&](forms::Form& form, ui::FormWindow& w) {
        for (forms::Component* c : form.components()) {
            if (!comMarcas(*c)) continue;
            auto& g = static_cast<forms::StringGrid&>(*c);
            forms::showPagesOf(g);
            espera();
            auto* view = qobject_cast<QTableView*>(w.widgetFor(g));
            if (!view || !view->isVisibleTo(&w)) continue;
            SCOPED_TRACE(form.name() + "." + g.name());
            const int linha = g.fixedRows();
            if (g.rowCount() <= linha) app().run([&] { g.setRowCount(linha + 1); });
            for (int col : g.flagColumns) {
                if (col >= g.colCount() || view->isColumnHidden(col)) continue;
                app().run([&] { g.setCell(col, linha, ""); });
                espera();
                const QModelIndex cell = view->model()->index(linha, col);
                EXPECT_EQ(celula(cell), g.blankFlag) << col;
                EXPECT_EQ(cell.data(Qt::DecorationRole).isNull(), g.blankFlag.empty()) << col;
                view->scrollTo(cell);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
                espera();
                EXPECT_EQ(g.cell(col, linha), g.blankFlag == "Não" ? "Sim" : "Não") << col;
                ++vistas;
            }
        }
    });
    EXPECT_GT(vistas, 10);
}

TEST_F(Legivel, TheRepeatWindowsLabelsSitBesideTheirFields)
{
    TFrepetir& r = Frepetir(app());
    ui::FormWindow* w = mostra(r);
    ASSERT_NE(w, nullptr);
    const std::pair<const char*, const char*> pares[] = {{"Label1", "Eini"}, {"Label2", "Efim"}, {"Label3", "E1"},
                                                         {"Label4", "S1"},   {"Label5", "E2"},   {"Label6", "S2"}};
    // The labels make a column; each field starts right after it, on its
    // label's line, and the fields line up.
    int fimDosRotulos = 0;
    for (const auto& par : pares) {
        auto* l = widget<QLabel>(w, par.first);
        ASSERT_NE(l, nullptr);
        fimDosRotulos = std::max(fimDosRotulos, emJanela(l).left() + l->sizeHint().width());
    }
    int colunaDosCampos = -1;
    for (const auto& [rotulo, campo] : pares) {
        auto* l = widget<QLabel>(w, rotulo);
        auto* e = widget<QLineEdit>(w, campo);
        ASSERT_TRUE(l && e);
        const QRect rl = emJanela(l), re = emJanela(e);
        EXPECT_LT(re.left() - fimDosRotulos, 30) << rotulo << " e " << campo;
        EXPECT_TRUE(rl.center().y() >= re.top() && rl.center().y() <= re.bottom()) << rotulo << " e " << campo;
        if (colunaDosCampos < 0) colunaDosCampos = re.left();
        EXPECT_EQ(re.left(), colunaDosCampos) << campo;
    }
}

TEST_F(Legivel, PanelsAndGroupsSayWhatTheyHold)
{
    // The weekly window's reflexes page: its panel's title.
    TFHEsemanal& s = FHEsemanal(app());
    ui::FormWindow* w = mostra(s);
    ASSERT_NE(w, nullptr);
    app().run([&] { s.PageControl1.setActivePageIndex(5); });
    assenta();
    shot(w, "FHEsemanal_reflexos");
    QWidget* painel = w->widgetFor("Panel1");
    ASSERT_NE(painel, nullptr);
    const QString titulo = QString::fromUtf8(s.Panel1.caption());
    bool visto = false;
    for (QLabel* l : painel->findChildren<QLabel*>())
        visto = visto || (l->isVisible() && l->text() == titulo);
    EXPECT_TRUE(visto);

    // The finalisation's fees: the expert's and the lawyer's groups.
    TFFim& fim = FFim(app());
    ui::FormWindow* f = mostra(fim);
    app().run([&] { fim.PageControl1.setActivePageIndex(2); });
    assenta();
    shot(f, "FFim_honorarios");
    auto* perito = widget<QGroupBox>(f, "GroupPerito");
    auto* advogado = widget<QGroupBox>(f, "GroupHono");
    ASSERT_TRUE(perito && advogado);
    EXPECT_EQ(perito->title().toStdString(), "Honorários do Perito");
    EXPECT_EQ(advogado->title().toStdString(), "Honorários");
    // The fee field is inside its group, beside its label.
    EXPECT_TRUE(perito->isAncestorOf(f->widgetFor("Ehonoperito")));
    EXPECT_TRUE(advogado->isAncestorOf(f->widgetFor("Ehono")));
}

TEST_F(Legivel, LongTitlesTakeTheRoomTheWindowHas)
{
    TFfgts& f = Ffgts(app());
    app().run([&] { f.criarChaves(Finc(app()).Sinc); });
    ui::FormWindow* w = mostra(f);
    app().run([&] { f.PageControl1.setActivePageIndex(2); });
    assenta();
    shot(w, "Ffgts_incidencias");
    auto* view = widget<QTableView>(w, "Sinc");
    ASSERT_NE(view, nullptr);
    int maior = 0;
    for (int r = 1; r < f.Sinc.rowCount(); ++r)
        maior = std::max(maior, view->fontMetrics().horizontalAdvance(QString::fromUtf8(f.Sinc.cell(0, r))));
    ASSERT_GT(maior, 320);  // titles longer than a column's usual limit
    EXPECT_GE(view->columnWidth(0), maior);
    EXPECT_LE(view->columnWidth(0) + view->columnWidth(1), view->viewport()->width());
}

TEST_F(Legivel, TheTitlesOfThisCalculationShowTheirColumnTitles)
{
    TFtitulos2& t = Ftitulos2(app());
    ui::FormWindow* w = mostra(t);
    auto* view = widget<QTableView>(w, "Stitulos");
    ASSERT_NE(view, nullptr);
    const core::Grid& meus = Ftitulos(app()).Stitulos;
    ASSERT_FALSE(meus.cell(0, 0).empty());
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(celula(view->model()->index(0, c)), meus.cell(c, 0)) << c;
    // A title of its own is shown as it is.
    t.Stitulos.setCell(1, 0, "Título deste cálculo");
    EXPECT_EQ(celula(view->model()->index(0, 1)), "Título deste cálculo");
}

TEST_F(Legivel, AmountsTotalsAndCutTitlesAreReadWhole)
{
    caso::abre(app(), {"01/03/2023", "31/05/2023", false, "30", "Último Salário", "01/01/2020"});
    TFormEV& ev = FormEV(app());
    ui::FormWindow* w = mostra(ev);
    auto* view = widget<QTableView>(w, "ST1");
    ASSERT_NE(view, nullptr);
    ASSERT_GE(ev.ST1.rowCount(), 4);
    const QFontMetrics fm = view->fontMetrics();
    // An amount larger than its column was made for widens it when written.
    const int margens = 8;  // of a cell's text
    ev.ST1.setCell(1, 2, "1.234.567,89");
    EXPECT_GE(view->columnWidth(1), fm.horizontalAdvance(QStringLiteral("1.234.567,89")) + margens);
    // A total the report prints bold reads as a bold word, its marks kept
    // in the cell.
    ev.ST1.setCell(0, 3, "<b>Total</b>");
    const QModelIndex total = view->model()->index(3, 0);
    EXPECT_EQ(celula(total), "Total");
    EXPECT_TRUE(total.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(celula(total, Qt::EditRole), "<b>Total</b>");

    // An amount column has room for amounts before any is typed.
    TF_CartM& cartao = F_CartM(app());
    ui::FormWindow* c = mostra(cartao);
    app().run([&] { cartao.PageControl1.setActivePageIndex(7); });
    auto* pagas = widget<QTableView>(c, "SHEpagas");
    ASSERT_NE(pagas, nullptr);
    EXPECT_GE(pagas->columnWidth(1), fm.horizontalAdvance(QStringLiteral("999.999,99")) + margens);

    // A title its column cuts short is read whole under the pointer.
    TFinc& inc = Finc(app());
    ui::FormWindow* f = mostra(inc);
    auto* sinc = widget<QTableView>(f, "Sinc");
    ASSERT_NE(sinc, nullptr);
    int cortada = 1;  // the longest title, longer than its column
    for (int r = 1; r < inc.Sinc.rowCount(); ++r)
        if (inc.Sinc.cell(0, r).size() > inc.Sinc.cell(0, cortada).size()) cortada = r;
    ASSERT_GT(sinc->fontMetrics().horizontalAdvance(QString::fromUtf8(inc.Sinc.cell(0, cortada))),
              sinc->columnWidth(0));
    const QModelIndex titulo = sinc->model()->index(cortada, 0);
    sinc->scrollTo(titulo);
    const QPoint ponto = sinc->visualRect(titulo).center();
    QHelpEvent dica(QEvent::ToolTip, ponto, sinc->viewport()->mapToGlobal(ponto));
    QApplication::sendEvent(sinc->viewport(), &dica);
    EXPECT_EQ(QToolTip::text().toStdString(), inc.Sinc.cell(0, cortada));
}
