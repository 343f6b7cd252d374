/*
 * Provides a rich-text editing widget for an EditorControl, reached through the Surface adapter.
 * The control calls Surface to run commands, load and read HTML, toggle read-only, pick a color
 * and preview printing. The widget reports content changes back, but only while the control's
 * lifetime token has not expired. On destruction it hands the current HTML back with detach.
 * Images and resources are read only from local files, through recurso.
 */
#include "ui/editor_window.h"

#include <QColorDialog>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include "core/errors.h"
#include "editor/editorcontrol.h"
#include "editor/htmlpage.h"
#include "platform/cursor.h"
#include "ui/guard.h"
#include "ui/top_window.h"

namespace ui {

namespace {

// Takes the string's explicit length, so embedded zero bytes do not cut it short.
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Runs f on every block the cursor's selection touches (the cursor's block
// when nothing is selected).
template <class F>
void eachBlock(QTextDocument* doc, const QTextCursor& c, F f)
{
    // Runs from the block holding the selection start through the block holding its end,
    // inclusive.
    QTextBlock b = doc->findBlock(c.selectionStart());
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    for (; b.isValid(); b = b.next()) {
        f(b);
        if (b == last) break;
    }
}

}  // namespace

class EditorWidget::Surface : public calvora::EditorSurface {
public:
    explicit Surface(EditorWidget& w) : w_(w) {}

    void execute(calvora::EditorCommand c, const std::string& value) override
    {
        using C = calvora::EditorCommand;
        // Copy is handled before the read-only check, so it still works on a document that is only
        // shown.
        if (c == C::Copy) {
            w_.copy();
            return;
        }
        // A document that is only shown is not changed by any command.
        if (w_.isReadOnly()) return;
        switch (c) {
        // Any weight above Normal counts as bold, so the command toggles between Normal and Bold.
        case C::Bold: w_.setFontWeight(w_.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold); break;
        case C::Italic: w_.setFontItalic(!w_.fontItalic()); break;
        case C::Underline: w_.setFontUnderline(!w_.fontUnderline()); break;
        case C::ForeColor: {
            const QColor color(qs(value));
            // QColor parses the name ("#ff0000", "red"); anything it cannot read raises
            // ConvertError.
            if (!color.isValid()) throw core::ConvertError("\"" + value + "\" não é uma cor.");
            w_.setTextColor(color);
            break;
        }
        case C::FontName: {
            QTextCharFormat f;
            f.setFontFamilies(QStringList{qs(value)});
            w_.mergeCurrentCharFormat(f);
            break;
        }
        case C::FontSize: {
            // Only a single digit is taken. For example, "3" gives 12 points, while "10", "0" or
            // "8" give 0 and raise ConvertError.
            const double points = pontosDoTamanho(value.size() == 1 ? value[0] - '0' : 0);
            if (points <= 0) throw core::ConvertError("\"" + value + "\" não é um tamanho de fonte.");
            w_.setFontPointSize(points);
            break;
        }
        // AlignAbsolute keeps left and right from being mirrored in right-to-left text.
        case C::AlignLeft: w_.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
        case C::AlignCenter: w_.setAlignment(Qt::AlignHCenter); break;
        case C::AlignRight: w_.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
        case C::NumberedList: w_.toggleList(QTextListFormat::ListDecimal); break;
        case C::BulletList: w_.toggleList(QTextListFormat::ListDisc); break;
        case C::Indent: w_.indent(1); break;
        case C::Outdent: w_.indent(-1); break;
        case C::Cut: w_.cut(); break;
        case C::Copy: break;
        case C::Paste: w_.paste(); break;
        case C::InsertImage: {
            const QVariant bytes = recurso(QUrl::fromLocalFile(qs(value)));
            // Undecodable or unreadable bytes (recurso yields empty bytes) give a null image and
            // raise FileError.
            const QImage image = QImage::fromData(bytes.toByteArray());
            if (image.isNull()) throw core::FileError("A figura \"" + value + "\" não pôde ser lida.");
            const QUrl url = QUrl::fromLocalFile(qs(value));
            // The decoded image is registered under the file URL, so the document shows it without
            // reading the file again.
            w_.document()->addResource(QTextDocument::ImageResource, url, image);
            QTextImageFormat f;
            f.setName(url.toString());
            w_.textCursor().insertImage(f);
            break;
        }
        }
    }

    void load(const std::string& html, const std::string& baseFolder) override
    {
        // The base URL is set before the HTML, so relative image names in it resolve against
        // baseFolder as it loads.
        w_.document()->setBaseUrl(QUrl::fromLocalFile(qs(baseFolder)));
        w_.setHtml(qs(html));
    }

    std::string html() override { return w_.toHtml().toStdString(); }

    void setEditable(bool editable) override { w_.setReadOnly(!editable); }

    std::optional<std::string> chooseColor() override
    {
        // The UserTurn object lives for as long as the modal dialog runs.
        const plat::UserTurn vez;
        const QColor c = QColorDialog::getColor(w_.textColor(), w_.window(), QStringLiteral("Cor do texto"));
        // Cancelling returns an invalid color, reported as no choice.
        if (!c.isValid()) return std::nullopt;
        return c.name(QColor::HexRgb).toStdString();
    }

    void printPreview() override
    {
        // Throws before any dialog opens if there is no usable printer.
        if (!w_.printer_.isValid())
            throw core::Error("Não foi possível abrir a visualização da impressão: não há impressora disponível.");
        QPrintPreviewDialog preview(&w_.printer_, w_.window());
        preview.setWindowTitle(QStringLiteral("Visualizar Impressão"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &w_,
                         [this](QPrinter* p) { w_.document()->print(p); });
        ui::openLarge(preview);
        const plat::UserTurn vez;
        preview.exec();
    }

private:
    EditorWidget& w_;
};

EditorWidget::EditorWidget(calvora::EditorControl& control, QWidget* parent)
    : QTextEdit(parent), control_(&control), controlAlive_(control.lifetime()),
      surface_(std::make_shared<Surface>(*this))
{
    setAcceptRichText(true);
    // Changes are dropped once the control is gone; guard wraps the notification.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (controlAlive_.expired()) return;
        guard([this] { control_->documentChanged(); });
    });
    connect(this, &QTextEdit::currentCharFormatChanged, this, &EditorWidget::formatShown);
    connect(this, &QTextEdit::cursorPositionChanged, this, &EditorWidget::formatShown);
    control.attach(surface_);
}

EditorWidget::~EditorWidget()
{
    // The control keeps the document for the next widget.
    if (!controlAlive_.expired()) control_->detach(toHtml().toStdString());
}

QVariant EditorWidget::loadResource(int type, const QUrl& name)
{
    // Only relative and local-file names are served; any other scheme gets an empty QVariant.
    if (!name.isRelative() && !name.isLocalFile()) return {};
    // A device, a pipe or a file past the ceiling is shown empty (an empty
    // answer, which the document does not try to read again by itself).
    (void)type;
    return recurso(name);
}

QVariant EditorWidget::recurso(const QUrl& name)
{
    // Empty bytes rather than an empty QVariant, for a non-local name or an unreadable file.
    if (!name.isLocalFile()) return QVariant(QByteArray());
    const std::optional<std::string> bytes = calvora::lerRecurso(name.toLocalFile().toStdString());
    if (!bytes) return QVariant(QByteArray());
    return QVariant(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
}

bool EditorWidget::legivel(const QUrl& name)
{
    // The document resolves a name against its base before asking; a name
    // still relative has no folder to be read from.
    return name.isLocalFile() && calvora::recursoLegivel(name.toLocalFile().toStdString());
}

double EditorWidget::pontosDoTamanho(int tamanhoHtml)
{
    // Maps HTML font sizes 1–7 to points; any other number gives 0, which callers take as refusal.
    static const double pontos[] = {8.5, 10.5, 12, 14, 18, 24, 36};
    return tamanhoHtml >= 1 && tamanhoHtml <= 7 ? pontos[tamanhoHtml - 1] : 0;
}

void EditorWidget::toggleList(int style)
{
    QTextCursor c = textCursor();
    const auto wanted = static_cast<QTextListFormat::Style>(style);
    QTextList* list = c.currentList();
    // One edit block, so the whole change is a single undo step.
    c.beginEditBlock();
    if (list && list->format().style() == wanted) {
        // The same button again takes the paragraphs out of the list.
        eachBlock(document(), c, [](QTextBlock& b) {
            if (QTextList* l = b.textList()) l->remove(b);
            QTextCursor bc(b);
            QTextBlockFormat f = bc.blockFormat();
            f.setIndent(0);
            bc.setBlockFormat(f);
        });
    } else if (list) {
        // Restyles the whole existing list, including items outside the selection.
        QTextListFormat f = list->format();
        f.setStyle(wanted);
        list->setFormat(f);
    } else {
        c.createList(wanted);
    }
    c.endEditBlock();
}

void EditorWidget::indent(int delta)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    eachBlock(document(), c, [delta](QTextBlock& b) {
        QTextCursor bc(b);
        QTextBlockFormat f = bc.blockFormat();
        // Clamped at 0, so outdenting a block that has no indent leaves it unchanged.
        f.setIndent(std::max(0, f.indent() + delta));
        bc.setBlockFormat(f);
    });
    c.endEditBlock();
}

}  // namespace ui
