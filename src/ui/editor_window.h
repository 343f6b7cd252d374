#pragma once
// The HTML editor's editing widget: a rich-text QTextEdit that does the
// work of the editor's document control (editor/editorcontrol.h). It
// attaches itself to the control while it lives, carries out its commands
// on the text under the cursor, tells the control of every change, and
// previews and prints the document. Like the report view it runs no scripts
// and loads nothing from the network: pictures come from local files only.
#include <memory>

#include <QPrinter>
#include <QTextEdit>

namespace calvora {
class EditorControl;
}

namespace ui {

class EditorWidget : public QTextEdit {
    Q_OBJECT
public:
    explicit EditorWidget(calvora::EditorControl& control, QWidget* parent = nullptr);
    ~EditorWidget() override;

    QVariant loadResource(int type, const QUrl& name) override;
    QPrinter& printer() { return printer_; }

    // The HTML size 1 to 7 in points, as the editor's size box lists them.
    static double pontosDoTamanho(int tamanhoHtml);
    // Whether a picture or style sheet named by a page may be read: a local
    // regular file of sane size (editor/htmlpage.h).
    static bool legivel(const QUrl& name);
    // The bytes of that picture or style sheet, read up to the ceiling
    // whatever size the file reports; an empty answer (shown empty, and not
    // asked for again by the document) for one that is not legivel or
    // gives more.
    static QVariant recurso(const QUrl& name);

signals:
    // The formatting under the cursor changed: tool buttons show it.
    void formatShown();

private:
    class Surface;
    void toggleList(int style);
    void indent(int delta);

    calvora::EditorControl* control_;
    std::weak_ptr<void> controlAlive_;
    std::shared_ptr<Surface> surface_;
    QPrinter printer_;
};

}  // namespace ui
