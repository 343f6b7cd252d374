#pragma once
// Layout helpers shared by the views of the cards of hours (the time card,
// the daily overtime card) and of their automatic fillers: the time editor
// of their cells, the title of a sheet's panel, and the filler's view.
#include "ui/grid_model.h"
#include "ui/layout.h"

class QTableView;

namespace ui {
class FormWindow;
}

namespace ui {

// The cell editor of card times: a time left half typed in its "00:00"
// mask is completed as a time is spoken ("7 :30" is 07:30, "13:3 " 13:30).
class EditorDeHora : public GridDelegate {
public:
    explicit EditorDeHora(QObject* parent) : GridDelegate(parent) {}

protected:
    QString committedText(const QLineEdit* editor) const override;
};

// The grid view's cell editor replaced by novo (which keeps the window's
// watch over the editors it creates).
void trocaEditor(QTableView* view, GridDelegate* novo);
// Every grid of a window edits its times with EditorDeHora.
void editoresDeHora(FormWindow& w);

// The view of an automatic filler ("Preenchimento Automático"), one for
// every card it fills: the buttons, the period, the template, the choice of
// how weeks are counted and the week flags; template times are edited with
// EditorDeHora. zerar: a button of the filler's own that stands with the
// others, or none.
WindowLayout preenchimentoView(const char* zerar = nullptr);

}  // namespace ui
