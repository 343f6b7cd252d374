#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QThread>
#include <QToolButton>
#include <QUrl>

#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/guard.h"

namespace ui {

namespace {
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The caption with "&" before its accelerator letter: the model's own mark
// when the caption has one, else the first occurrence of `letter`.
QString marked(const QString& caption, QChar letter)
{
    if (caption.contains(QLatin1Char('&')) || letter.isNull()) return caption;
    const int at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at < 0) return caption;
    QString out = caption;
    out.insert(at, QLatin1Char('&'));
    return out;
}

// The accelerator of each caption among its siblings (a null letter for
// none): the letter after the model's "&", else the first letter of the
// caption, of one of its words, or any letter of it that no sibling took;
// a letter of one key before an accented one, which a keyboard types with
// two (a dead key first) and a menu does not take.
std::vector<QChar> accelerators(const std::vector<QString>& captions)
{
    std::vector<QChar> out(captions.size());
    QString taken;
    const auto take = [&](std::size_t i, QChar c) {
        out[i] = c;
        taken += c.toLower();
    };
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int amp = captions[i].indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < captions[i].size() && captions[i][amp + 1] != QLatin1Char('&'))
            take(i, captions[i][amp + 1]);
    }
    const auto free = [&](QChar c) { return c.isLetterOrNumber() && !taken.contains(c.toLower()); };
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const QString& c = captions[i];
        if (!out[i].isNull() || c == QLatin1String("-") || c.isEmpty()) continue;
        QChar chosen;
        for (const bool umaTecla : {true, false}) {
            const auto serve = [&](QChar l) { return free(l) && (!umaTecla || l.unicode() < 128); };
            for (int k = 0; k < c.size() && chosen.isNull(); ++k)
                if ((k == 0 || c[k - 1] == QLatin1Char(' ')) && serve(c[k])) chosen = c[k];
            for (int k = 0; k < c.size() && chosen.isNull(); ++k)
                if (serve(c[k])) chosen = c[k];
        }
        if (!chosen.isNull()) take(i, chosen);
    }
    return out;
}

// The menu of a tool button opened by the keys a combo box's list opens
// by (Alt+Down, F4) and by the menu key, as a click on its arrow opens it:
// what the menu holds is reached without the mouse.
class MenuPelasTeclas final : public QObject {
public:
    explicit MenuPelasTeclas(QToolButton* button) : QObject(button), button_(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != button_ || !button_->menu() || !button_->isEnabled()) return false;
        // The menu key also asks for a context menu: it is the one opened.
        if (event->type() == QEvent::ContextMenu)
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool abre = (key->key() == Qt::Key_Down && mods == Qt::AltModifier) ||
                          (key->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                          (key->key() == Qt::Key_Menu && mods == Qt::NoModifier);
        if (!abre) return false;
        button_->showMenu();
        return true;
    }

private:
    QToolButton* button_;
};

}  // namespace

// Keeps one menu action in step with its model item.
struct MainWindow::MenuBinding final : forms::ComponentObserver {
    forms::Component* item = nullptr;
    QAction* action = nullptr;
    QMenu* menu = nullptr;  // for an item with sub-items
    QChar accelerator;      // Alt and this letter open the menu or choose the item
    void componentChanged() override
    {
        QAction* a = menu ? menu->menuAction() : action;
        a->setText(marked(q(item->caption()), accelerator));
        a->setEnabled(item->enabled());
        a->setVisible(item->visible());
    }
    ~MenuBinding() override
    {
        if (item && item->observer() == this) item->setObserver(nullptr);
    }
};

MainWindow::MainWindow(calvora::TForm1& form) : form_(form), body_(new FormWindow(form))
{
    setCentralWidget(body_);
    setWindowTitle(body_->windowTitle());
    connect(body_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setAcceptDrops(true);
    resize(1024, 720);
    buildMenus();
}

MainWindow::~MainWindow()
{
    // Once the model was released (the form is being destroyed or gone),
    // its menu items are not touched again.
    if (!body_->form())
        for (auto& b : menus_) b->item = nullptr;
    menus_.clear();
}

void MainWindow::buildMenus()
{
    auto bind = [this](forms::Component& item, QAction* action, QMenu* menu, QChar accelerator) {
        auto b = std::make_unique<MenuBinding>();
        b->item = &item;
        b->action = action;
        b->menu = menu;
        b->accelerator = accelerator;
        item.setObserver(b.get());
        b->componentChanged();
        menus_.push_back(std::move(b));
    };
    // The items of a menu, each with its accelerator among its siblings.
    auto itemsOf = [](forms::Component& parent) {
        std::vector<forms::Component*> items;
        std::vector<QString> captions;
        for (forms::Component* child : parent.children()) {
            if (child->kind() != forms::Kind::MenuItem) continue;
            items.push_back(child);
            captions.push_back(q(child->caption()));
        }
        return std::make_pair(items, accelerators(captions));
    };
    // Fills a menu with the sub-items of a model item.
    std::function<void(QMenu*, forms::Component&)> fill = [&](QMenu* menu, forms::Component& parent) {
        const auto [items, letters] = itemsOf(parent);
        for (std::size_t i = 0; i < items.size(); ++i) {
            forms::Component* child = items[i];
            if (child->caption() == "-") {
                menu->addSeparator();
                continue;
            }
            if (!child->children().empty()) {
                QMenu* sub = menu->addMenu(q(child->caption()));
                fill(sub, *child);
                bind(*child, nullptr, sub, letters[i]);
                continue;
            }
            QAction* a = menu->addAction(q(child->caption()));
            forms::Component* model = child;
            connect(a, &QAction::triggered, this, [this, model] {
                if (leaveEveryOpenCell()) body_->press([&] { model->click(); });
            });
            bind(*child, a, nullptr, letters[i]);
        }
    };
    const auto [tops, topLetters] = itemsOf(form_.MainMenu1);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        QMenu* menu = menuBar()->addMenu(q(tops[i]->caption()));
        fill(menu, *tops[i]);
        bind(*tops[i], nullptr, menu, topLetters[i]);
    }
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (QString(a->text()).remove(QLatin1Char('&')) == QStringLiteral("Copiar")) a->setShortcut(QKeySequence::Copy);

    // "Novo" on the toolbar carries its own small menu.
    if (auto* novo = qobject_cast<QToolButton*>(body_->widgetFor(form_.SpeedButton1))) {
        auto* popup = new QMenu(novo);
        fill(popup, form_.PopupMenu1);
        novo->setMenu(popup);
        novo->setPopupMode(QToolButton::MenuButtonPopup);
        new MenuPelasTeclas(novo);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The model decides (the close question); the window goes when it hides.
    event->ignore();
    // Closing the program ends every window: the cell being typed in any of
    // them is left first, so that what the close writes or asks about holds
    // it; a slip refused keeps the program open with its editor.
    if (leaveEveryOpenCell() && body_->form()) body_->press([this] { form_.closeBox(); });
}

bool MainWindow::leaveEveryOpenCell()
{
    // A menu item or the close reads what any window holds (the working
    // file written, the calculation ended): the cell being typed in any of
    // them is left first, wherever the keys are.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<FormWindow*> windows = top->findChildren<FormWindow*>();
        if (auto* w = qobject_cast<FormWindow*>(top)) windows.prepend(w);
        for (FormWindow* w : windows)
            if (w->form() && !w->leaveOpenCells()) return false;
    }
    return true;
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // The process ends when the main window closes, whatever other windows
    // are open: exit() ends the event loop (and any modal loop inside it)
    // without asking the other windows to close, which quit() would do and
    // each of them could refuse. Outside the event loop there is none to end.
    if (body_->form() && !form_.visible() && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    std::vector<std::string> files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    guard([&] { form_.dropFiles(files); });
}

}  // namespace ui
