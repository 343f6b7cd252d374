#include "ui/form_window.h"

#include "ui/binding.h"
#include "ui/layout.h"
#include "ui/report_view.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <unordered_set>

#include "core/text.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "ui/dock_layout.h"
#include "ui/edit_mask.h"
#include "ui/grid_model.h"
#include "ui/guard.h"

namespace ui {

using forms::Kind;

class FormWindow::FormBinding final : public forms::FormObserver {
public:
    explicit FormBinding(FormWindow& w) : w_(w) {}
    void formChanged() override { w_.refreshForm(); }

private:
    FormWindow& w_;
};

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s); }

// The toolkit's virtual key for a Qt key (0 when it has none).
int virtualKey(int key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return forms::VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return forms::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return forms::VK_RETURN;
    case Qt::Key_Escape: return forms::VK_ESCAPE;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return forms::VK_LEFT;
    case Qt::Key_Up: return forms::VK_UP;
    case Qt::Key_Right: return forms::VK_RIGHT;
    case Qt::Key_Down: return forms::VK_DOWN;
    case Qt::Key_Insert: return forms::VK_INSERT;
    case Qt::Key_Delete: return forms::VK_DELETE;
    default: return 0;
    }
}

// The character a key types, as the toolkit's key-press handlers see it
// (Backspace, Return and Escape included; 0 for keys that type nothing).
char32_t typedChar(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return forms::VK_BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter: return forms::VK_RETURN;
    case Qt::Key_Escape: return forms::VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const QList<uint> ucs = e->text().toUcs4();
    if (ucs.size() != 1 || ucs[0] < 32 || ucs[0] == 127) return 0;
    return ucs[0];
}

bool isContainerKind(Kind k)
{
    return k == Kind::Panel || k == Kind::GroupBox || k == Kind::TabSheet || k == Kind::Other;
}

// Where the user types: an edit, a box that takes typing, a spin box, a
// grid that takes typing, a list, a text. A list that only drops down (a
// choice among its items) takes no typing: a letter typed there picks an
// item, it is not written.
bool isField(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (const auto* grid = qobject_cast<const QTableView*>(w)) {
        const auto* model = qobject_cast<const GridModel*>(grid->model());
        return model && model->stringGrid() && model->stringGrid()->editing;
    }
    if (const auto* box = qobject_cast<const QComboBox*>(w)) return box->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QListWidget*>(w);
}

// What is there to read: a grid or a list, a text shown only.
bool isToRead(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

bool isChoice(const QWidget* w)
{
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

bool isButton(const QWidget* w) { return qobject_cast<const QAbstractButton*>(w) && !isChoice(w); }

// A widget the keys can go to now.
bool canTakeKeys(const QWidget* w, const QWidget* top)
{
    return w && w != top && top->isAncestorOf(w) && w->isVisibleTo(top) && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus);
}

// The radio button checked among radio's group (the radio buttons of its
// parent that take the keys), or radio when none is.
QWidget* chosenOption(QRadioButton* radio)
{
    QWidget* top = radio->window();
    for (QRadioButton* r : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (r->isChecked() && canTakeKeys(r, top)) return r;
    return radio;
}

}  // namespace

// ---- construction

FormWindow::FormWindow(forms::Form& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(&form), formBinding_(std::make_unique<FormBinding>(*this))
{
    setObjectName(qs(form.name()));
    if (const WindowLayout* view = layoutFor(form.name())) {
        buildWithLayout(*view);
    } else {
        // Without a view of its own, the window is laid out from its
        // components' bounds and alignments.
        auto* layout = new DockLayout(this);
        for (forms::Component* c : form.components())
            if (!c->parent()) build(*c, this, layout, nullptr);
        if (form.bounds.width > 0 && form.bounds.height > 0)
            resize(form.bounds.width, form.bounds.height);
        else
            adjustSize();
    }
    form.setObserver(formBinding_.get());
    refreshForm();
    if (!form.sizeable) setFixedSize(size());
}

Binding& FormWindow::bind(forms::Component& c, QWidget* parent)
{
    auto owned = std::make_unique<Binding>();
    Binding& b = *owned;
    b.window = this;
    b.component = &c;
    b.name = c.name();
    b.kind = c.kind();
    bindings_.push_back(std::move(owned));
    byComponent_[&c] = &b;
    b.widget = binderFor(c.kind()).create(b, parent);
    b.widget->setObjectName(qs(c.name()));
    return b;
}

void FormWindow::connectBinding(Binding& b)
{
    binderFor(b.kind).connect(b);
    // The report view observes its browser itself.
    if (b.kind != Kind::Browser) b.component->setObserver(&b);
    watch(b.widget, b);
    refresh(b);
}

void FormWindow::buildWithLayout(const WindowLayout& view)
{
    forms::Form& form = *form_;
    for (forms::Component* c : form.components())
        if (c->kind() != Kind::MenuItem) bind(*c, this);
    auto* top = new QVBoxLayout(this);
    Layout body(*this, top, form.name());
    if (view.body) view.body(body);
    for (const std::string& name : view.offscreen) {
        Binding* b = bindingNamed(name);
        if (!b) {
            layoutErrors_.push_back(form.name() + ": o componente " + name + " não existe");
            continue;
        }
        b->offscreen = true;
        b->placed = true;
    }
    for (auto& b : bindings_)
        if (!b->placed) layoutErrors_.push_back(form.name() + ": o componente " + b->name + " não tem lugar na janela");
    for (auto& b : bindings_)
        if (b->offscreen || !b->placed) b->widget->hide();
    for (const auto& [name, caption] : view.captions) {
        if (Binding* b = bindingNamed(name))
            b->viewCaption = caption;
        else
            layoutErrors_.push_back(form.name() + ": o componente " + name + " não existe");
    }
    // The tab order is the order in which the view placed the widgets.
    // A container (the wizard's pages) is left where it stands: ordered
    // against its own fields, it cut them and the wizard's buttons out of
    // the chain, so that neither Tab nor a window that opens could reach
    // them (the 13th salary's list opened with the keys nowhere).
    const auto contains = [this](const QWidget* w) {
        return std::any_of(tabOrder_.begin(), tabOrder_.end(),
                           [w](const QWidget* o) { return o != w && w->isAncestorOf(o); });
    };
    QWidget* previous = nullptr;
    for (QWidget* w : tabOrder_) {
        if (w->focusPolicy() == Qt::NoFocus || contains(w)) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    for (auto& b : bindings_) connectBinding(*b);
    if (view.touch) view.touch(*this);
    adjustSize();
    if (view.width > 0 || view.height > 0)
        resize(view.width > 0 ? view.width : width(), view.height > 0 ? view.height : height());
}

QWidget* FormWindow::place(const std::string& name, const std::string& where)
{
    Binding* b = bindingNamed(name);
    if (!b) {
        layoutErrors_.push_back(where + ": o componente " + name + " não existe");
        return nullptr;
    }
    if (b->placed) {
        layoutErrors_.push_back(where + ": o componente " + name + " está em dois lugares");
        return nullptr;
    }
    b->placed = true;
    tabOrder_.push_back(b->widget);
    return b->widget;
}

void FormWindow::layoutError(const std::string& message) { layoutErrors_.push_back(message); }

void FormWindow::fieldsFirst(std::size_t from)
{
    if (from >= tabOrder_.size()) return;
    const auto typing = [](const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
    };
    std::stable_partition(tabOrder_.begin() + static_cast<std::ptrdiff_t>(from), tabOrder_.end(), typing);
}

Binding* FormWindow::bindingNamed(const std::string& name) const
{
    for (const auto& b : bindings_)
        if (b->name == name) return b.get();
    return nullptr;
}

FormWindow::~FormWindow()
{
    releaseModel();
    // Children go while this window is still whole: their last signals
    // (a tab widget losing its pages) find a released window and do nothing.
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) delete child;
    watched_.clear();
}

void FormWindow::build(forms::Component& c, QWidget* parent, DockLayout* layout, QTabWidget* tabs)
{
    if (c.kind() == Kind::MenuItem) return;  // menus are built by hand
    Binding& b = bind(c, parent);
    b.placed = true;
    QWidget* w = b.widget;
    if (tabs) {
        if (c.kind() == Kind::TabSheet) {
            tabs->addTab(w, qs(c.caption()));
        } else {
            w->setParent(tabs);
            if (c.bounds.width > 0) w->setGeometry(c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height);
        }
    } else if (layout) {
        layout->addWidget(w, Placement{c.bounds, c.align});
        b.placedIn = layout;
    }

    DockLayout* inner = isContainerKind(c.kind()) ? new DockLayout(w) : nullptr;
    auto* innerTabs = c.kind() == Kind::PageControl ? static_cast<QTabWidget*>(w) : nullptr;
    // Children in their creation order, which is also the tab order.
    const std::vector<forms::Component*> children = c.children();
    for (forms::Component* child : children) build(*child, w, inner, innerTabs);
    connectBinding(b);
}

void FormWindow::watch(QObject* o, Binding& b)
{
    watched_.insert(o, &b);
    o->installEventFilter(this);
    connect(o, &QObject::destroyed, this, [this](QObject* gone) { watched_.remove(gone); });
}

// ---- the keys

QWidget* FormWindow::firstField(QWidget* within) const
{
    QWidget* top = window();
    // By preference: a field to type in, a grid or list to read, a choice,
    // the step's button.
    QWidget* best[4] = {};
    const QWidget* self = this;
    bool first = true;
    for (QWidget* w = self->nextInFocusChain(); w && w != self; w = w->nextInFocusChain()) {
        if (!within->isAncestorOf(w) || !canTakeKeys(w, top)) continue;
        // A page that opens with a choice among options (the correction
        // table) takes the keys on the option chosen: the fields after it
        // belong to the options, and one of an option not chosen is not
        // where the user types.
        if (first && qobject_cast<const QRadioButton*>(w)) return chosenOption(static_cast<QRadioButton*>(w));
        const int tier = isField(w)    ? 0
                         : isToRead(w) ? 1
                         : isChoice(w) ? 2
                         : qobject_cast<const QPushButton*>(w) && static_cast<QPushButton*>(w)->isDefault() ? 3
                                                                                                             : -1;
        if (tier >= 0) first = false;
        if (tier == 0) return w;
        if (tier > 0 && !best[tier]) best[tier] = w;
    }
    for (QWidget* w : best)
        if (w) return w;
    return nullptr;
}

void FormWindow::takeFocus()
{
    QPointer<FormWindow> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->form_) return;
        QWidget* top = self->window();
        if (!top->isVisible()) return;
        // Only a window shown before has a field the user was typing in: on
        // the first show the window system may have activated the window
        // already, and Qt then gives the keys to the first control of the
        // chain (an option, a list), which the model notes as its active
        // control though neither the user nor the program chose it.
        QWidget* typing = top->focusWidget();
        if (forms::Component* active = self->form_->activeControl()) {
            QWidget* target = self->widgetFor(*active);
            const bool soPeloQt =
                !self->mostrada_ && target == typing && active != self->form_->focusRequested();
            if (!soPeloQt && canTakeKeys(target, top) && !isButton(target)) {
                self->mostrada_ = true;
                target->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        if (self->mostrada_ && canTakeKeys(typing, top) && !isButton(typing)) {
            typing->setFocus(Qt::OtherFocusReason);
            return;
        }
        self->mostrada_ = true;
        if (QWidget* first = self->openingField()) first->setFocus(Qt::TabFocusReason);
    });
}

QWidget* FormWindow::openingField() const
{
    QWidget* first = firstField(const_cast<FormWindow*>(this));
    auto* opcao = qobject_cast<QRadioButton*>(first);
    if (!opcao) return first;
    // A window that opens with a choice among options is typed in the
    // fields of the option chosen (those after it, up to the next option):
    // the keys go to the first of them, else to the option itself.
    QWidget* top = window();
    for (QWidget* w = opcao->nextInFocusChain(); w && w != this && w != opcao; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || !canTakeKeys(w, top)) continue;
        if (qobject_cast<const QRadioButton*>(w)) break;
        if (isField(w)) return w;
    }
    return first;
}

void FormWindow::focusPage(QWidget* page)
{
    QWidget* top = window();
    if (!form_ || !top->isVisible()) return;
    // Only keys that were on a wizard's button, on the page that went or
    // nowhere in this window move; a field typed in elsewhere keeps them.
    QWidget* had = top->focusWidget();
    if (had && canTakeKeys(had, top) && !isButton(had) && !page->parentWidget()->isAncestorOf(had)) return;
    QPointer<FormWindow> self(this);
    QPointer<QWidget> target(page);
    // Where Qt moved them when the page went (the next widget in the chain,
    // a check box as well as a field) is not where the user types next.
    QTimer::singleShot(0, this, [self, target] {
        if (!self || !target || !self->form_ || !target->isVisible()) return;
        // The command that turned the page gave one of its fields the keys
        // (a refused date): they stay there, or go there at once while the
        // command is still under way (its message up), so that the field
        // shown with the keys behind the message is the refused one.
        const long pedidos = self->form_->focusRequests();
        const bool doComando =
            pedidos == self->focoDoModelo_ || (self->pedidosAoAgir_ >= 0 && pedidos != self->pedidosAoAgir_);
        if (const forms::Component* pedido = self->form_->focusRequested(); pedido && doComando) {
            if (QWidget* w = self->widgetFor(*pedido); w && target->isAncestorOf(w)) {
                if (pedidos != self->focoDoModelo_) w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        if (QWidget* first = self->firstField(target)) first->setFocus(Qt::TabFocusReason);
    });
}

// ---- model -> widgets

void FormWindow::refreshAll()
{
    refreshForm();
    for (auto& b : bindings_) refresh(*b);
}

void FormWindow::refreshForm()
{
    if (!form_) return;
    setWindowTitle(qs(form_->caption()));
    if (!isVisible()) return;  // the host applies the state when it shows the window
    switch (form_->windowState()) {
    case forms::WindowState::Maximized:
        if (!isMaximized()) showMaximized();
        break;
    case forms::WindowState::Minimized:
        if (!isMinimized()) showMinimized();
        break;
    case forms::WindowState::Normal:
        if (isMaximized() || isMinimized()) showNormal();
        break;
    }
}

void FormWindow::refresh(Binding& b)
{
    if (!b.component) return;
    forms::Component& c = *b.component;
    QWidget* w = b.widget;
    const QSignalBlocker block(w);
    w->setEnabled(c.enabled());
    // Pages are the tab widget's; a component kept off screen stays hidden.
    if (c.kind() != Kind::TabSheet) w->setHidden(b.offscreen || !c.visible() || !b.placed);
    w->setToolTip(qs(c.hint()));
    if (b.placedIn) b.placedIn->setPlacement(w, Placement{c.bounds, c.align});
    binderFor(c.kind()).refresh(b);
}

// ---- widgets -> model

void FormWindow::act(Binding& b, const std::function<void()>& action)
{
    if (!form_ || !b.component) return;
    switch (b.component->kind()) {
    // What the user gives a window by hand: a value or a choice, not a
    // button's press or a page turned.
    case forms::Kind::Edit:
    case forms::Kind::MaskEdit:
    case forms::Kind::ComboBox:
    case forms::Kind::CheckListBox:
    case forms::Kind::StringGrid:
    case forms::Kind::SpinEdit: form_->noteUserInput(); break;
    case forms::Kind::CheckBox:
    case forms::Kind::RadioButton:
        form_->noteUserInput();
        [[fallthrough]];
    // A button or a box, however pressed: what it does reads the cells as
    // they are typed.
    case forms::Kind::Button:
    case forms::Kind::SpeedButton:
        press(action, &b);
        return;
    default: break;
    }
    run(action, &b);
}

void FormWindow::press(const std::function<void()>& command, Binding* b)
{
    // A click on a button takes the keys, which leaves the cell being
    // typed; an Alt letter, Enter on the default button, a tool button,
    // a menu and the title bar's close take none: the cell is left here as
    // the click leaves it, or a slip refused and nothing runs.
    if (!form_) return;
    if (!leaveOpenCells()) {
        if (form_ && b) refresh(*b);  // a box Qt ticked on its own stays as the model has it
        return;
    }
    run(command, b);
}

void FormWindow::run(const std::function<void()>& action, Binding* b)
{
    if (!form_ || (b && !b->component)) return;
    const long pedidos = form_->focusRequests();
    const long fora = pedidosAoAgir_;
    pedidosAoAgir_ = pedidos;
    guard(action);
    if (!form_) return;  // the form went away in the handler
    pedidosAoAgir_ = fora;
    if (b) refresh(*b);  // Qt may have changed the widget on its own (a radio unchecked by a click)
    // The handler gave a control the focus (a refused field, a chooser
    // opened over a cell): the keys go there once the command is over, also
    // when Qt moved them meanwhile (a page the command turned hid a field).
    if (forms::Component* alvo = form_->focusRequested(); alvo && form_->focusRequests() != pedidos) {
        if (form_->activeControl() != alvo) guard([&] { form_->setActiveControl(alvo); });
        if (!form_) return;
        focoDoModelo_ = form_->focusRequests();
        focusControl(*alvo);
    }
    emit userActed();
}

void FormWindow::focusControl(forms::Component& c)
{
    QPointer<FormWindow> self(this);
    const forms::Component* alvo = &c;
    const long pedido = form_->focusRequests();
    QTimer::singleShot(0, this, [self, alvo, pedido] {
        // Unless the program asked for another control meanwhile.
        if (!self || !self->form_ || self->form_->focusRequests() != pedido) return;
        QWidget* target = self->widgetFor(*alvo);
        QWidget* top = self->window();
        // Never taken from another window the command opened.
        if (!top->isVisible() || !canTakeKeys(target, top)) return;
        if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != top) return;
        target->setFocus(Qt::OtherFocusReason);
        // What is typed next replaces a refused field's text, never adds to it.
        if (auto* line = qobject_cast<QLineEdit*>(target)) line->selectAll();
        // A grid shows the refused cell under the keys, drawn as current and
        // brought beside the titles: the grid may have been scrolled away
        // from it while it was already its current cell.
        if (auto* grid = qobject_cast<QTableView*>(target); grid && alvo->kind() == Kind::StringGrid) {
            const auto& g = static_cast<const forms::StringGrid&>(*alvo);
            const QModelIndex cell = grid->model()->index(g.row(), g.col());
            if (!cell.isValid()) return;
            grid->setCurrentIndex(cell);
            grid->scrollTo(cell);
        }
    });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = watched_.constFind(watched);
    if (it == watched_.constEnd() || !form_ || !(*it)->component) return QWidget::eventFilter(watched, event);
    Binding& b = **it;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // The model's focus logic: the control losing the focus runs its
        // exit handler, this one its enter handler. The report view takes
        // the focus from the user as any control does (Tab, a click), so
        // leaving a box for it runs the box's exit handler too.
        forms::Component& c = *b.component;
        guard([&] {
            // Where the keys went, not a request of the program's.
            if (c.kind() == Kind::Browser)
                form_->setActiveControl(&c);
            else
                c.takeFocus();
        });
        if (form_) emit userActed();
        break;
    }
    case QEvent::KeyPress: return handleKey(b, watched, static_cast<QKeyEvent*>(event));
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::pasteInto(Binding& b, forms::Edit& edit)
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    act(b, [&] { edit.paste(text); });
}

bool FormWindow::handleKey(Binding& b, QObject* target, QKeyEvent* event)
{
    forms::Component& c = *b.component;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const int key = event->key();
    const int vk = virtualKey(key);
    const char32_t ch = typedChar(event);
    // A letter over a closed list; any other key ends the word the letters
    // typed before it make: "x", Alt+P, then "u" is no word "xu".
    const bool letraDeLista = c.kind() == Kind::ComboBox && target == b.widget && ch > U' ' && !ctrl && !alt &&
                              static_cast<forms::ComboBox&>(c).style == forms::ComboBox::Style::DropDownList;
    if (!letraDeLista) buscaEm_ = nullptr;

    if ((c.kind() == Kind::Edit || c.kind() == Kind::MaskEdit) && target == b.widget &&
        static_cast<forms::Edit&>(c).money()) {
        // A money edit is typed through the model, which keeps the cents
        // rules; the widget only shows the result.
        auto& edit = static_cast<forms::Edit&>(c);
        if (event->matches(QKeySequence::Paste)) {
            pasteInto(b, edit);
            return true;
        }
        if (ctrl || alt || key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
        // The selection lives in the widget: the key that types or deletes
        // replaces what it stands for, the whole number. A key the edit
        // refuses leaves it shown, and the next key still replaces it.
        const QPointer<QLineEdit> line = qobject_cast<QLineEdit*>(b.widget);
        const bool selecionado = line && line->hasSelectedText();
        act(b, [&] {
            if (vk) {
                edit.setAllSelected(selecionado);
                edit.keyDown(vk, shift, ctrl);
            }
            if (ch) {
                edit.setAllSelected(selecionado);
                edit.keyPress(ch);
            }
        });
        // The keys that move the caret go on to the widget, from where the
        // user left it (Home, a click inside the text), so that Shift with
        // any of them selects: all of the number, as a drag does.
        const bool caret =
            key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
        // Return and Escape go on to the window (default and cancel buttons).
        const bool janela = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        // A key that types or deletes, taken or refused, leaves the caret
        // after the last digit, where the next one goes, unless a selection
        // is shown, which the next key taken replaces. Shift and the other
        // modifiers leave it where it is: Shift+End is pressed as Shift,
        // then End.
        const bool digita = (ch != 0 || key == Qt::Key_Delete) && !janela;
        if (digita && line && !line->hasSelectedText())
            line->setCursorPosition(static_cast<int>(line->text().size()));
        return !(caret || janela);
    }

    // A closed list takes letters as its model does (forms::ComboBox::
    // userSetText), accents aside, so that "u" reaches "Último Salário":
    // the letters typed within the platform's interval of each other are
    // one word ("15" reaches "15%"), the same letter again the next item it
    // begins, however fast it is pressed again. Space, the arrows and Alt
    // with a letter go on to the list and the window.
    if (letraDeLista) {
        auto& lista = static_cast<forms::ComboBox&>(c);
        const bool segue = buscaEm_ == &c && buscaDesde_.isValid() &&
                           buscaDesde_.elapsed() < QApplication::keyboardInputInterval();
        if (!segue) busca_.clear();
        core::appendUtf8(busca_, ch);
        buscaEm_ = &c;
        buscaDesde_.start();
        act(b, [&] { lista.userSetText(busca_); });
        return true;
    }

    // Other components: their key handlers see the key first and may
    // discard it (key set to 0) or, in a line edit, replace the character.
    if (vk && c.OnKeyDown) {
        int k = vk;
        act(b, [&] { c.OnKeyDown(k, shift, ctrl); });
        if (!form_ || !b.component) return true;
        if (k == 0) return true;
    }
    if (ch && !ctrl && !alt && c.OnKeyPress) {
        char32_t k = ch;
        act(b, [&] { c.OnKeyPress(k); });
        if (!form_ || !b.component) return true;
        if (k == 0) return true;
        if (k != ch) {
            if (auto* line = qobject_cast<QLineEdit*>(target); line && k >= 32) {
                const char32_t replaced[] = {k};
                line->insert(QString::fromUcs4(replaced, 1));
                return true;
            }
        }
    }
    return false;
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys no widget took: Return clicks the default button, Escape the
    // cancel button.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            clickButton(true);
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            // A window with no cancel button is put away as its title bar
            // puts it away (the same question or refusal), unless it is a
            // step of the chain or the main window. A cell being typed took
            // the first Escape itself, giving the cell back as it was.
            if (!clickButton(false) && form_ && window() == this && !form_->chainStep && form_->takesKeys) close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::clickButton(bool defaultButton)
{
    if (!form_) return false;
    for (forms::Component* c : form_->components()) {
        if (c->kind() != Kind::Button) continue;
        auto* button = static_cast<forms::Button*>(c);
        if (!(defaultButton ? button->isDefault : button->isCancel)) continue;
        Binding* b = bindingFor(*c);
        if (!b || !b->widget->isVisible() || !b->widget->isEnabled()) continue;
        act(*b, [&] { button->click(); });
        return true;
    }
    return false;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (!form_) {
        QWidget::closeEvent(event);
        return;
    }
    // The model decides: FormCloseQuery / FormClose, then it hides (and the
    // host hides this window) or it does not.
    event->ignore();
    // The title bar's X and Alt+F4 move no keys, as the window's "Fechar"
    // does by taking them: the cell being typed is left here first, so
    // that its value is in the grid before the close handler writes the
    // working file, and a slip keeps the window open with its message.
    forms::Form& form = *form_;
    press([&form] { form.closeBox(); });
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !form_ || !isVisible()) return;
    // The user maximised, minimised or restored the window.
    const forms::WindowState s = isMinimized()   ? forms::WindowState::Minimized
                                 : isMaximized() ? forms::WindowState::Maximized
                                                 : forms::WindowState::Normal;
    forms::Form& form = *form_;
    if (form.windowState() != s) guard([&] { form.setWindowState(s); });
}

bool FormWindow::leaveOpenCells()
{
    for (auto& b : bindings_) {
        if (b->kind != Kind::StringGrid || !b->component) continue;
        auto* view = qobject_cast<QAbstractItemView*>(b->widget);
        auto* delegate = view ? qobject_cast<GridDelegate*>(view->itemDelegate()) : nullptr;
        if (delegate && !delegate->leaveCell()) return false;
    }
    return true;
}

// ---- lookups and release

Binding* FormWindow::bindingFor(const forms::Component& c) const
{
    const auto it = byComponent_.find(&c);
    return it == byComponent_.end() ? nullptr : it->second;
}

QWidget* FormWindow::widgetFor(const forms::Component& c) const
{
    const Binding* b = bindingFor(c);
    return b ? b->widget : nullptr;
}

QWidget* FormWindow::widgetFor(const std::string& name) const
{
    for (const auto& b : bindings_)
        if (b->name == name) return b->widget;
    return nullptr;
}

GridModel* FormWindow::gridModelFor(const forms::StringGrid& grid) const
{
    const Binding* b = bindingFor(grid);
    return b ? b->grid : nullptr;
}

void FormWindow::releaseModel()
{
    if (!form_) return;
    // Only components still registered are alive; the others were destroyed
    // (member components of a form being destroyed go first).
    const std::unordered_set<const forms::Component*> alive(form_->components().begin(),
                                                            form_->components().end());
    for (auto& b : bindings_) {
        if (!b->component) continue;
        if (b->kind == Kind::Browser)
            if (auto* view = qobject_cast<ReportView*>(b->widget)) view->releaseModel(alive.count(b->component) > 0);
        if (alive.count(b->component)) {
            if (b->component->observer() == b.get()) b->component->setObserver(nullptr);
            if (b->grid) b->grid->detach();
        } else if (b->grid) {
            b->grid->abandon();
        }
        b->component = nullptr;
    }
    form_->setObserver(nullptr);
    form_ = nullptr;
    byComponent_.clear();
}

}  // namespace ui
