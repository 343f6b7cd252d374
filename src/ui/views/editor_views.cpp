// The view of the HTML editor: two tool bars over the editing widget.
#include <QFont>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/feditor.h"
#include "ui/editor_window.h"
#include "ui/form_window.h"
#include "ui/guard.h"
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// The tool buttons that show the formatting under the cursor.
void showFormat(FormWindow& w, EditorWidget& text)
{
    // check looks a tool button up by name, makes it checkable and sets its state; a missing name
    // or a widget of another kind is passed over.
    const auto check = [&w](const char* name, bool on) {
        if (auto* b = qobject_cast<QToolButton*>(w.widgetFor(name))) {
            b->setCheckable(true);
            b->setChecked(on);
        }
    };
    const QTextCharFormat f = text.currentCharFormat();
    // Bold is any weight above Normal, so a semi-bold or black font also checks the button.
    check("SpeedButton9", f.fontWeight() > QFont::Normal);
    check("SpeedButton10", f.fontItalic());
    check("SpeedButton11", f.fontUnderline());
    const Qt::Alignment a = text.alignment();
    check("btnCenter", (a & Qt::AlignHCenter) != 0);
    check("btnAlignRight", (a & (Qt::AlignRight | Qt::AlignTrailing)) != 0);
    // Left is checked only when no centre, right, trailing or justify flag is set, so plain or
    // leading text counts as left, and justified text checks none of the three.
    check("btnAlignLeft", (a & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignTrailing | Qt::AlignJustify)) == 0);
    const QTextList* list = text.textCursor().currentList();
    // Outside a list both list buttons are cleared; a list of any other style clears both as well.
    check("btnNumList", list && list->format().style() == QTextListFormat::ListDecimal);
    check("btnBullet", list && list->format().style() == QTextListFormat::ListDisc);
}

}  // namespace

void registerEditorViews()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.group("Panel4", [](Layout& p) {
            p.row({"SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12", S::space(8), "btnNumList",
                   "btnBullet", "btnDecreaseIndent", "btnIncreaseIndent", S::space(8), "btnAlignLeft", "btnCenter",
                   "btnAlignRight", S::stretch()});
            p.row({"SpeedButton13", "SpeedButton16", "SpeedButton15", "SpeedButton14", S::stretch(),
                   "SpeedButton1"});
        });
        l.group("Panel5", [](Layout& p) {
            p.row({"btnCut", "btnCopy", "btnPaste", S::space(12), "Label1", "combofont", S::space(8), "Label2",
                   "ComboSize", S::stretch(), "SpeedButton2"});
        });
        l.widget("WB", 1);
    };
    v.width = 900;
    v.height = 640;
    v.touch = [](FormWindow& w) {
        // The editor form and the WB holder must both exist; otherwise the holder stays empty and
        // nothing is connected.
        auto* editor = dynamic_cast<calvora::TFEditor*>(w.form());
        QWidget* holder = w.widgetFor("WB");
        if (!editor || !holder) return;
        auto* box = new QVBoxLayout(holder);
        box->setContentsMargins(0, 0, 0, 0);
        // The editing widget fills the holder edge to edge through a margin-free box.
        auto* text = new EditorWidget(editor->WB, holder);
        text->setObjectName(QStringLiteral("WBtexto"));
        box->addWidget(text);
        // "Fonte" and "Tamanho" show the font and size of the text under
        // the cursor, from the moment the window opens.
        const auto show = [&w, text, editor] {
            showFormat(w, *text);
            const QFont fonte = text->currentCharFormat().font().resolve(text->document()->defaultFont());
            const QString familia = fonte.families().isEmpty() ? fonte.family() : fonte.families().front();
            // The family and point size go to the editor through guard; when families() is empty,
            // the single family() name is used instead.
            guard([&] { editor->formatoNoCursor(familia.toStdString(), fonte.pointSizeF()); });
        };
        QObject::connect(text, &EditorWidget::formatShown, &w, show);
        QObject::connect(&w, &FormWindow::userActed, &w, show);
        // Run once here, so the buttons and the font fields are right before any cursor move or
        // user action.
        show();
    };
    registerLayout("FEditor", std::move(v));
}

}  // namespace ui
