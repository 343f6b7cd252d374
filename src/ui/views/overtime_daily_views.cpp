// The views of the daily-totals overtime window and of the automatic
// fillers of the overtime cards.
#include <QColor>
#include <QPalette>
#include <QStyleOptionViewItem>
#include <QTableView>

#include "ui/form_window.h"
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/card_view.h"
#include "ui/views/hour_grids_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// The daily card: Sundays and holidays stand out in their weekday cell,
// sky blue with black text; the hours are edited as the card's times.
class DiaDestacado : public EditorDeHora {
public:
    explicit DiaDestacado(QObject* parent) : EditorDeHora(parent) {}

protected:
    // Styling goes by the cell's display text: only a cell reading exactly "Dom" or "Feriado" is
    // repainted; the base styling runs first, so every other cell keeps the time editor's look.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        EditorDeHora::initStyleOption(option, index);
        const QString t = index.data(Qt::DisplayRole).toString();
        if (t != QLatin1String("Dom") && t != QLatin1String("Feriado")) return;
        // Sky blue background with black text set together, so the highlighted cell reads the same
        // under any palette.
        option->backgroundBrush = QColor(0xA6, 0xCA, 0xF0);
        option->palette.setColor(QPalette::Text, Qt::black);
    }
};

WindowLayout totaisDiarios()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        // Ten tabs: the percentages, the daily grids, the two pairs of paid grids, the reflection
        // option, the two reflexes sheets, and the work page.
        l.pages(
            "PageControl1",
            {
                {"TabSheet1", percentuais("GroupBox1", "Button4", "Button6")},
                {"TabSheet2", quadro("GroupBox4", "Button3", "Sdm")},
                {"TabSheet3", quadro("GroupBox5", "Button8", "Span")},
                {"TabSheet4",
                 [](Layout& p) {
                     // Unlike quadro, the card page puts two buttons, Button9 and Button1, above
                     // the Shemd grid.
                     p.group("GroupBox6",
                             [](Layout& g) {
                                 g.row({"Button9", "Button1", S::stretch()});
                                 g.widget("Shemd", 1);
                             },
                             1);
                 }},
                {"TabSheet5", pagos({"GroupBox7", "Button11", "Chnegativas", "Shep"},
                                    {"GroupBox8", "Button14", "Chnegativasdsr", "Sdsrpago"})},
                {"TabSheet6", pagos({"GroupBox9", "Button12", "Chnegativasn", "Shenp"},
                                    {"GroupBox10", "Button7", "Chnegativasdsrn", "Sdsrpagon"})},
                {"TabSheet7", opcoesDeReflexo("GroupBox2", "GroupBox3")},
                {"TabSheet8", reflexos("Panel1", "SHreflxs", "Cgravar", "Button5", "Chnegativasovd")},
                {"TabSheet9", reflexos("Panel2", "SHreflxsn", "Cgravarn", "Button2", "Chnegativasovn")},
                // The work page, never shown by the wizard: its grids are
                // kept off screen.
                {"TabSheet10", nullptr},
            });
        wizardButtons(l);
    };
    // The work grids are all kept off screen, since TabSheet10 is left empty.
    v.offscreen = {"Stconvr",       "Stconvrn",        "Srechn",          "Srechnt",          "Srechn2",
                   "Srechnt2",      "Srechn3",         "Srechnt3",        "SHEnsalDSR",       "SHEnsalDSRn",
                   "Srechninsal",   "Srechnperic",     "Srechncom",       "SHEnsalDSRInsal",  "SHEnsalDSRPeric",
                   "SHEnsalDSRCom", "Spag",            "Spagn",           "StempSDM",         "StempSpan",
                   "StempShemd",    "StempShep",       "StempShenp",      "Stempdsrpago",     "Stempdsrpagon",
                   "Srechninsaln",  "Srechnpericn",    "SHEnsalDSRInsaln", "SHEnsalDSRPericn"};
    v.width = 640;
    v.height = 440;
    // Every grid first gets EditorDeHora, then the Shemd card's editor alone is swapped for
    // DiaDestacado, so only the card highlights Sundays and holidays while still editing times.
    v.touch = [](FormWindow& w) {
        editoresDeHora(w);
        // If Shemd is missing or is not a table view, the card keeps the plain time editor.
        if (auto* card = qobject_cast<QTableView*>(w.widgetFor("Shemd"))) trocaEditor(card, new DiaDestacado(card));
    };
    return v;
}

}  // namespace

void registerOvertimeDailyViews()
{
    // The daily-totals window, then two fillers sharing one view; only F_preenSem gets the Zerar
    // button.
    registerLayout("FTotDir", totaisDiarios());
    registerLayout("F_PreenDir", preenchimentoView());
    registerLayout("F_preenSem", preenchimentoView("Zerar"));
}

}  // namespace ui
