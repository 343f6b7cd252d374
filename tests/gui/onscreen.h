#pragma once
// The program started with its Qt front end on folders of its own in the
// temporary folder, dialogs that answer by themselves: the base of the
// tests that look at windows on screen.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "programfolder.h"
#include "settled.h"
#include "shell/app.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/program.h"
#include "ui/qt_host.h"

// Whether the user can reach a component: it and every container around it
// shown and enabled, each page the one its page control shows.
inline bool alcancavel(const forms::Component& c) { return forms::reachable(c) && forms::onPagesShown(c); }

// The cell editor a grid view has open, or nullptr.
inline ui::CellEditor* editorAberto(QTableView* view)
{
    const auto* d = qobject_cast<const ui::GridDelegate*>(view->itemDelegate());
    return d ? d->openEditor() : nullptr;
}

// What an editor holds, its mask's blanks as blanks.
inline std::string noEditor(const ui::CellEditor* e) { return e->cellText().trimmed().toStdString(); }

// Refused by the column as the step refuses it.
inline bool recusado(const forms::StringGrid& g, int col, int row, const std::string& t)
{
    try {
        forms::checkCell(g, col, row, t);
    } catch (const core::TypedValueError&) {
        return true;
    }
    return false;
}

// The cell's editor opened as a user opens it, by typing into the cell,
// holding texto typed key by key; nullptr when none opens.
inline ui::CellEditor* digita(ui::FormWindow& w, QTableView* view, const QModelIndex& cell, const QString& texto)
{
    w.activateWindow();
    view->setFocus();
    view->setCurrentIndex(cell);
    QTest::keyClicks(view, texto.left(1));
    ui::CellEditor* e = editorAberto(view);
    if (e) QTest::keyClicks(e, texto.mid(1));
    return e;
}

// What a cell of column col holds once valor is typed there and left: an
// amount as money.
inline std::string guardado(const forms::StringGrid& g, int col, const std::string& valor)
{
    const core::TypedField* tipo = g.columnKind(col);
    return tipo && tipo->kind == core::ValueKind::Money ? core::dinheiroDaCelula(*tipo, valor) : valor;
}

// Texts to type into cell (col, row), found by typing each candidate of
// every kind into its editor: two the column takes as typed, v1 changing
// the cell and v2 changing it again and the cell below, and a slip it
// refuses ("22O" in an amount, "1O:30" in a time). Empty where the column
// has none.
struct ParaDigitar {
    std::string v1, v2, deslize;
};
inline ParaDigitar paraDigitar(ui::FormWindow& w, const forms::StringGrid& g, QTableView* view, int col, int row)
{
    static const char* const validos[] = {"9,00",    "7",       "3",     "5",      "09:15",
                                          "010:30",  "15/03/2021", "16/03/2021", "05/2021", "06/2021",
                                          "08:45",   "008:45",  "16/04", "17/05"};
    static const char* const deslizes[] = {"22O", "1O:30", "10O:30", "1O/03/2024", "O3/2024"};
    const QModelIndex cell = view->model()->index(row, col);
    // The editor holds it as typed, and the column takes it or not.
    const auto segura = [&](const char* t, bool aceito) {
        ui::CellEditor* e = digita(w, view, cell, QString::fromUtf8(t));
        if (!e) return false;
        const bool ok = noEditor(e) == t && recusado(g, col, row, t) != aceito;
        QTest::keyClick(e, Qt::Key_Escape);
        return ok;
    };
    std::vector<std::string> aceitos;
    for (const char* t : validos)
        if (segura(t, true)) aceitos.push_back(t);
    ParaDigitar p;
    for (const char* t : deslizes)
        if (segura(t, false)) {
            p.deslize = t;
            break;
        }
    for (const std::string& t : aceitos)
        if (p.v1.empty() && guardado(g, col, t) != g.cell(col, row)) p.v1 = t;
    for (const std::string& t : aceitos)
        if (p.v2.empty() && guardado(g, col, t) != guardado(g, col, p.v1) &&
            guardado(g, col, t) != g.cell(col, row + 1))
            p.v2 = t;
    return p;
}

// A program started with a calculation named on its command line: a
// calculation of one month, entered and saved first by a program of its
// own. The program puts in the platform's own pieces; the test's go in
// after, and out once the program is gone.
class AbertoAoIniciar {
public:
    // antes, when given, sees the program made and not yet started (the
    // steps it adds run as the program starts).
    explicit AbertoAoIniciar(const std::string& pasta, const std::function<void(calvora::App&)>& antes = nullptr)
        : folder{pasta}
    {
        const std::string arquivo = (folder.root / "caso.pre").string();
        {
            ui::Program antes;
            pecas();
            antes.start({});
            calvora::App& a = antes.app();
            caso::abre(a, {"01/03/2024", "31/03/2024"});
            a.run([&] { calvora::FormEV(a).salvarx(); });
            std::filesystem::copy_file(calvora::Form1(a).workingFile(), arquivo);
        }
        program.emplace();
        pecas();
        if (antes) antes(program->app());
        program->start({arquivo});
    }
    ~AbertoAoIniciar()
    {
        program.reset();
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    AbertoAoIniciar(const AbertoAoIniciar&) = delete;
    AbertoAoIniciar& operator=(const AbertoAoIniciar&) = delete;

    ProgramFolder folder;
    plat::HeadlessDialogs dialogs;
    std::optional<ui::Program> program;

private:
    void pecas()
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
    }
};

// A button's Alt letter shows it pressed a moment, then clicks it: the
// click has run once no button is shown pressed; then the program at rest.
inline bool botoesSoltos()
{
    const bool soltos = QTest::qWaitFor([] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) return false;
        return true;
    });
    return assenta() && soltos;
}

// A program started with no calculation on folders of its own, for a test
// that needs one afresh for each of its cases (a window grows once).
struct Programa {
    explicit Programa(const std::string& pasta) : folder{pasta}
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        program.start({});
    }
    ~Programa()
    {
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    ProgramFolder folder;
    plat::HeadlessDialogs dialogs;
    ui::Program program;
};

class ProgramaNaTela : public ::testing::Test {
protected:
    explicit ProgramaNaTela(const std::string& pasta) : folder{pasta} {}
    void SetUp() override
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        program.start({});
    }
    void TearDown() override
    {
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    calvora::App& app() { return program.app(); }
    // The window system shows what the program did, the deferred focus
    // moves included.
    static void espera() { EXPECT_TRUE(assenta()) << "o programa não sossega"; }
    // Every window of the program not on screen yet (the program's own in
    // use are left alone) that has a component `tem` takes, shown in a
    // window of its own: the walks that hold a behaviour to every window
    // the models list.
    void cadaJanela(const std::function<bool(const forms::Component&)>& tem,
                    const std::function<void(forms::Form&, ui::FormWindow&)>& faz)
    {
        for (forms::Form* form : app().windows()) {
            if (program.host().window(*form)) continue;
            bool algum = false;
            for (const forms::Component* c : form->components()) algum = algum || tem(*c);
            if (!algum) continue;
            ui::FormWindow w(*form);
            w.show();
            espera();
            faz(*form, w);
        }
    }

    // Every grid the user types into, of every window not on screen yet,
    // shown on its page with a row below its first: faz gets the first
    // column that takes typing with a kind and the first data row, named
    // "window.grid".
    void cadaGradeDigitada(const std::function<void(forms::Form&, ui::FormWindow&, forms::StringGrid&, QTableView*,
                                                    int col, int row)>& faz)
    {
        const auto digitada = [](const forms::Component& c) {
            const auto* g = dynamic_cast<const forms::StringGrid*>(&c);
            return g && g->editing;
        };
        cadaJanela(digitada, [&](forms::Form& form, ui::FormWindow& w) {
            for (forms::Component* c : form.components()) {
                if (!digitada(*c)) continue;
                auto& g = static_cast<forms::StringGrid&>(*c);
                forms::showPagesOf(g);
                espera();
                auto* view = qobject_cast<QTableView*>(w.widgetFor(g));
                if (!view || !view->isVisibleTo(&w) || !g.enabled()) continue;
                if (g.rowCount() < g.fixedRows() + 2) app().run([&] { g.setRowCount(g.fixedRows() + 2); });
                espera();
                const int row = g.fixedRows();
                for (int col = g.fixedCols(); col < g.colCount(); ++col) {
                    if (!g.columnKind(col) || view->isColumnHidden(col) ||
                        !(view->model()->flags(view->model()->index(row, col)) & Qt::ItemIsEditable))
                        continue;
                    SCOPED_TRACE(form.name() + "." + g.name());
                    faz(form, w, g, view, col, row);
                    break;
                }
            }
        });
    }

    ProgramFolder folder;
    plat::HeadlessDialogs dialogs;
    ui::Program program;
};
