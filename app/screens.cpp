// Saves a picture of every window of the program that has a view, and of
// each page of its page controls, into a folder: a reviewer sees every
// window without clicking through. Run on the offscreen platform:
//     scripts/screens.sh [folder]
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "platform/system.h"
#include "shell/app.h"
#include "ui/form_window.h"
#include "ui/layout.h"
#include "ui/program.h"
#include "ui/qt_host.h"

namespace {

// Makes page `page` of its page control the one shown, and the pages that
// hold that control too.
void showPage(forms::TabSheet& page)
{
    for (forms::Component* c = &page; c; c = c->parent())
        if (c->kind() == forms::Kind::TabSheet) {
            auto& sheet = static_cast<forms::TabSheet&>(*c);
            sheet.pageControl().setActivePageIndex(sheet.pageIndex());
        }
}

void save(QWidget* w, const QString& folder, const std::string& name)
{
    QApplication::processEvents();
    const QString path = folder + "/" + QString::fromStdString(name) + ".png";
    if (!w->grab().save(path)) std::fprintf(stderr, "não foi possível gravar %s\n", path.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("telas");
    QDir().mkpath(folder);
    ui::Program program;
    program.start({});
    calvora::App& app = program.app();
    for (const std::string& name : ui::layoutNames()) {
        forms::Form& form = app.window(name);
        const bool wasVisible = form.visible();
        app.run([&] { form.show(); });
        ui::FormWindow* w = program.host().window(form);
        if (!w) continue;
        QWidget* top = w->window();
        std::vector<forms::TabSheet*> sheets;
        for (forms::Component* c : form.components())
            if (c->kind() == forms::Kind::TabSheet) sheets.push_back(static_cast<forms::TabSheet*>(c));
        if (sheets.empty()) {
            save(top, folder, name);
        } else {
            for (forms::TabSheet* sheet : sheets) {
                // Pages whose tab is hidden and that no step shows (buffers)
                // have nothing to see.
                if (w->widgetFor(*sheet) == nullptr) continue;
                app.run([&] { showPage(*sheet); });
                save(top, folder, name + "_" + sheet->name());
            }
        }
        if (!wasVisible) app.run([&] { form.hide(); });
    }
    std::printf("%s\n", folder.toLocal8Bit().constData());
    return 0;
}
