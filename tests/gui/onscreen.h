#pragma once
// The program started with its Qt front end on folders of its own in the
// temporary folder, dialogs that answer by themselves: the base of the
// tests that look at windows on screen.
#include <functional>
#include <string>

#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "shell/app.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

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
    static void espera()
    {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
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
