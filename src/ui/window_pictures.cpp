/*
 * Takes PNG pictures of each window that has a registered layout. Each window is shown through the
 * app, then pictured once if it has no pages, or once for each page that sits in a real tab widget
 * after that page is made current. A window that was hidden before is hidden again after its
 * pictures. AnsweringDialogs lets dialogs raised during the run answer themselves while keeping
 * their texts.
 */
#include "ui/window_pictures.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

#include "forms/controls.h"
#include "shell/app.h"
#include "ui/form_window.h"
#include "ui/layout.h"
#include "ui/program.h"
#include "ui/qt_host.h"

namespace ui {

plat::ModalResult AnsweringDialogs::show(const plat::MessageDialog& dialog)
{
    // The default button answers when its index is in range, else the first button does; for
    // example a default of -1 with Yes and No answers Yes, and no buttons at all answers mrOk.
    texts.push_back(dialog.text);
    if (dialog.defaultButton >= 0 && dialog.defaultButton < static_cast<int>(dialog.buttons.size()))
        return dialog.buttons[dialog.defaultButton].result;
    return dialog.buttons.empty() ? plat::mrOk : dialog.buttons.front().result;
}

namespace {

// Makes the page the one shown, and the pages that hold its page control too.
void showPage(forms::TabSheet& page)
{
    // Walks up through the parents, so a page inside a nested page control also brings forward the
    // outer page that holds it.
    for (forms::Component* c = &page; c; c = c->parent())
        if (c->kind() == forms::Kind::TabSheet) {
            auto& sheet = static_cast<forms::TabSheet&>(*c);
            sheet.pageControl().setActivePageIndex(sheet.pageIndex());
        }
}

void save(QWidget* w, const QString& folder, const std::string& name, PictureRun& run)
{
    // Lets pending events run first, so the page switch and repaint are done before the grab.
    QApplication::processEvents();
    const QString path = folder + "/" + QString::fromStdString(name) + ".png";
    if (w->grab().save(path))
        run.files.push_back(name);
    else
        run.problems.push_back("não foi possível gravar " + path.toStdString());
}

}  // namespace

PictureRun pictureWindows(Program& program, const QString& folder)
{
    PictureRun run;
    calvora::App& app = program.app();
    for (const std::string& name : layoutNames()) {
        forms::Form& form = app.window(name);
        const bool wasVisible = form.visible();
        app.run([&] { form.show(); });
        FormWindow* w = program.host().window(form);
        if (!w || !form.visible()) {
            run.problems.push_back(name + ": a janela não foi exibida");
            continue;
        }
        QWidget* top = w->window();
        std::vector<forms::TabSheet*> sheets;
        for (forms::Component* c : form.components())
            if (c->kind() == forms::Kind::TabSheet) sheets.push_back(static_cast<forms::TabSheet*>(c));
        // A window without pages is saved once under its own name; a window with pages gets only
        // "window_page" pictures.
        if (sheets.empty()) save(top, folder, name, run);
        for (forms::TabSheet* sheet : sheets) {
            // Pages kept off screen (buffers) are in no tab widget: they
            // have nothing to see.
            auto* tabs = qobject_cast<QTabWidget*>(w->widgetFor(sheet->pageControl()));
            QWidget* page = w->widgetFor(*sheet);
            if (!tabs || !page || tabs->indexOf(page) < 0) continue;
            app.run([&] { showPage(*sheet); });
            save(top, folder, name + "_" + sheet->name(), run);
        }
        if (!wasVisible) app.run([&] { form.hide(); });
    }
    return run;
}

}  // namespace ui
