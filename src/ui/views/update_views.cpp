// The view of the update window.
#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "ui/form_window.h"
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

}  // namespace

// Builds the update window: the header picture, the progress bar, and three pages whose buttons
// TFatualizacao wires up. TabSheet1 starts the tables with Button1 and Manual starts the program
// with Button7; each page has a cancel button (Button3, Button8) and a close button (Button2,
// Button9). TabSheet2 holds only Button4.
void registerUpdateViews()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.group("Panel1", [](Layout& p) { p.row({"Image1", S::stretch()}); });
        l.widget("ProgressBar1");
        l.pages("PageControl1",
                {
                    {"TabSheet1",
                     [](Layout& p) {
                         p.widget("Label1").widget("Label2").stretch().widget("Label8");
                         p.row({S::stretch(), "Button1", "Button3", "Button2"});
                     }},
                    {"Manual",
                     [](Layout& p) {
                         p.stretch();
                         p.row({S::stretch(), "Button7", "Button8", "Button9"});
                     }},
                    {"TabSheet2", [](Layout& p) { p.row({"Button4", S::stretch()}).stretch(); }},
                });
    };
    v.width = 480;
    v.height = 300;
    // The header's picture: the download sign of the style in use.
    v.touch = [](FormWindow& w) {
        if (auto* picture = qobject_cast<QLabel*>(w.widgetFor("Image1")))
            picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ArrowDown).pixmap(32, 32));
    };
    registerLayout("Fatualizacao", std::move(v));
}

}  // namespace ui
