#include "ui/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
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
}  // namespace

// Keeps one menu action in step with its model item.
struct MainWindow::MenuBinding final : forms::ComponentObserver {
    forms::Component* item = nullptr;
    QAction* action = nullptr;
    QMenu* menu = nullptr;  // for an item with sub-items
    void componentChanged() override
    {
        QAction* a = menu ? menu->menuAction() : action;
        a->setText(q(item->caption()));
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
    auto bind = [this](forms::Component& item, QAction* action, QMenu* menu) {
        auto b = std::make_unique<MenuBinding>();
        b->item = &item;
        b->action = action;
        b->menu = menu;
        item.setObserver(b.get());
        b->componentChanged();
        menus_.push_back(std::move(b));
    };
    // Fills a menu with the sub-items of a model item.
    std::function<void(QMenu*, forms::Component&)> fill = [&](QMenu* menu, forms::Component& parent) {
        for (forms::Component* child : parent.children()) {
            if (child->kind() != forms::Kind::MenuItem) continue;
            if (child->caption() == "-") {
                menu->addSeparator();
                continue;
            }
            if (!child->children().empty()) {
                QMenu* sub = menu->addMenu(q(child->caption()));
                fill(sub, *child);
                bind(*child, nullptr, sub);
                continue;
            }
            QAction* a = menu->addAction(q(child->caption()));
            forms::Component* model = child;
            connect(a, &QAction::triggered, this, [model] { guard([&] { model->click(); }); });
            bind(*child, a, nullptr);
        }
    };
    for (forms::Component* top : form_.MainMenu1.children()) {
        QMenu* menu = menuBar()->addMenu(q(top->caption()));
        fill(menu, *top);
        bind(*top, nullptr, menu);
    }
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Copiar")) a->setShortcut(QKeySequence::Copy);

    // "Novo" on the toolbar carries its own small menu.
    if (auto* novo = qobject_cast<QToolButton*>(body_->widgetFor(form_.SpeedButton1))) {
        auto* popup = new QMenu(novo);
        fill(popup, form_.PopupMenu1);
        novo->setMenu(popup);
        novo->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The model decides (the close question); the window goes when it hides.
    event->ignore();
    if (body_->form()) guard([&] { form_.closeBox(); });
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
