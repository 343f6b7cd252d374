#include "ui/form_window.h"

#include "ui/cp1252_validator.h"
#include "ui/report_view.h"

#include <QCheckBox>
#include <QCloseEvent>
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
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <unordered_set>

#include "forms/controls.h"
#include "forms/form.h"
#include "ui/dock_layout.h"
#include "ui/edit_mask.h"
#include "ui/grid_model.h"
#include "ui/guard.h"

namespace ui {

using forms::Kind;

// One per rendered component: the observer the component notifies, and
// what the window needs to refresh its widget.
struct FormWindow::Binding final : forms::ComponentObserver {
    FormWindow* window = nullptr;
    forms::Component* component = nullptr;  // nullptr once released
    std::string name;
    Kind kind = Kind::Other;
    QWidget* widget = nullptr;
    DockLayout* placedIn = nullptr;  // the layout placing the widget, if any
    GridModel* grid = nullptr;
    std::string maskSource;  // the mask edit's mask as last applied
    EditMask mask;
    bool syncing = false;  // the window itself moves a grid's current cell

    void componentChanged() override { window->refresh(*this); }
};

class FormWindow::FormBinding final : public forms::FormObserver {
public:
    explicit FormBinding(FormWindow& w) : w_(w) {}
    void formChanged() override { w_.refreshForm(); }

private:
    FormWindow& w_;
};

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s); }

QStringList qlist(const std::vector<std::string>& items)
{
    QStringList out;
    out.reserve(static_cast<int>(items.size()));
    for (const auto& s : items) out << qs(s);
    return out;
}

// A label shows its caption without the accelerator marks ("&&" is "&").
QString withoutMnemonic(const std::string& caption)
{
    const QString c = qs(caption);
    QString out;
    for (int i = 0; i < c.size(); ++i) {
        if (c[i] == QLatin1Char('&')) {
            if (i + 1 < c.size() && c[i + 1] == QLatin1Char('&')) out += c[++i];
            continue;
        }
        out += c[i];
    }
    return out;
}

// The list widget shows items; rebuilt only when the texts differ.
void setListItems(QListWidget* list, const std::vector<std::string>& items, bool checkable)
{
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == qs(items[i]);
    if (same) return;
    list->clear();
    for (const auto& s : items) {
        auto* item = new QListWidgetItem(qs(s), list);
        if (checkable) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
}

void setCurrentRow(QListWidget* list, int row)
{
    if (list->currentRow() != row) list->setCurrentRow(row);
}

// Memo text as the model splits it: CR LF, CR or LF end a line; a final
// line break adds no empty line.
std::vector<std::string> memoLines(const QString& text)
{
    std::vector<std::string> lines;
    const std::string s = text.toStdString();
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\r' && s[i] != '\n') continue;
        lines.push_back(s.substr(start, i - start));
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < s.size()) lines.push_back(s.substr(start));
    return lines;
}

QString joinLines(const std::vector<std::string>& lines)
{
    QString out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += QLatin1Char('\n');
        out += qs(lines[i]);
    }
    return out;
}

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

}  // namespace

// ---- construction

FormWindow::FormWindow(forms::Form& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(&form), formBinding_(std::make_unique<FormBinding>(*this))
{
    setObjectName(qs(form.name()));
    auto* layout = new DockLayout(this);
    for (forms::Component* c : form.components())
        if (!c->parent()) build(*c, this, layout, nullptr);
    form.setObserver(formBinding_.get());
    refreshForm();
    if (form.bounds.width > 0 && form.bounds.height > 0)
        resize(form.bounds.width, form.bounds.height);
    else
        adjustSize();
    if (!form.sizeable) setFixedSize(size());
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
    auto owned = std::make_unique<Binding>();
    Binding& b = *owned;
    b.window = this;
    b.component = &c;
    b.name = c.name();
    b.kind = c.kind();
    bindings_.push_back(std::move(owned));
    byComponent_[&c] = &b;

    QWidget* w = createWidget(b, parent);
    b.widget = w;
    w->setObjectName(qs(c.name()));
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

    connectWidget(b);
    watch(w, b);
    refresh(b);
}

QWidget* FormWindow::createWidget(Binding& b, QWidget* parent)
{
    forms::Component& c = *b.component;
    switch (c.kind()) {
    case Kind::Edit:
    case Kind::MaskEdit: {
        auto* e = new QLineEdit(parent);
        refuseCharactersOutsideCp1252(e);
        return e;
    }
    case Kind::ComboBox: {
        auto* box = new QComboBox(parent);
        if (static_cast<forms::ComboBox&>(c).style == forms::ComboBox::Style::DropDown) {
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
            refuseCharactersOutsideCp1252(box->lineEdit());
        }
        return box;
    }
    case Kind::CheckBox: return new QCheckBox(parent);
    case Kind::RadioButton: {
        // Exclusivity is the model's (siblings in the same parent): Qt's
        // own grouping would uncheck buttons behind the model's back.
        auto* r = new QRadioButton(parent);
        r->setAutoExclusive(false);
        return r;
    }
    case Kind::CheckListBox:
    case Kind::ListBox: return new QListWidget(parent);
    case Kind::StringGrid: {
        auto& grid = static_cast<forms::StringGrid&>(c);
        auto* view = new QTableView(parent);
        b.grid = new GridModel(grid, view);
        auto* delegate = new GridDelegate(view);
        delegate->onEditorCreated = [this, &b](QWidget* editor) { watch(editor, b); };
        view->setItemDelegate(delegate);
        view->setModel(b.grid);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
        return view;
    }
    case Kind::Memo:
    case Kind::RichEdit: return new QPlainTextEdit(parent);
    case Kind::Label:
    case Kind::Image: return new QLabel(parent);
    case Kind::Button: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(true);  // Return clicks the focused button
        return button;
    }
    case Kind::SpeedButton: {
        auto* button = new QToolButton(parent);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return button;
    }
    case Kind::PageControl: return new QTabWidget(parent);
    case Kind::Panel: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    }
    case Kind::GroupBox: return new QGroupBox(parent);
    case Kind::ProgressBar: return new QProgressBar(parent);
    case Kind::UpDown:
    case Kind::SpinEdit: return new QSpinBox(parent);
    case Kind::Browser: return new ReportView(static_cast<forms::Browser&>(c), parent);
    case Kind::TabSheet:
    case Kind::MenuItem:
    case Kind::Other: break;
    }
    return new QWidget(parent);
}

// Clicks and double clicks on the items of a list go to the component.
void FormWindow::connectListClicks(QListWidget* list, Binding& b)
{
    forms::Component& c = *b.component;
    connect(list, &QListWidget::itemClicked, this, [this, &b, &c] { act(b, [&] { c.click(); }); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, &b, &c] {
        act(b, [&] {
            if (c.OnDblClick) c.OnDblClick();
        });
    });
}

void FormWindow::connectWidget(Binding& b)
{
    forms::Component& c = *b.component;
    QWidget* w = b.widget;
    switch (c.kind()) {
    case Kind::Edit:
    case Kind::MaskEdit: {
        auto* e = static_cast<QLineEdit*>(w);
        auto& edit = static_cast<forms::Edit&>(c);
        // Typing, pasting, cutting: the text as the model stores it (a money
        // edit's keys are taken in the key filter; only pastes get here).
        connect(e, &QLineEdit::textEdited, this, [this, &b, &edit, e] {
            const std::string text = b.mask.empty() ? e->text().toStdString() : b.mask.modelText(e->displayText());
            act(b, [&] { edit.setText(text); });
        });
        break;
    }
    case Kind::ComboBox: {
        auto* box = static_cast<QComboBox*>(w);
        auto& combo = static_cast<forms::ComboBox&>(c);
        connect(box, &QComboBox::activated, this, [this, &b, &combo](int i) { act(b, [&] { combo.userSelect(i); }); });
        if (QLineEdit* line = box->lineEdit())
            connect(line, &QLineEdit::textEdited, this, [this, &b, &combo](const QString& t) {
                act(b, [&] { combo.userSetText(t.toStdString()); });
            });
        break;
    }
    case Kind::CheckBox:
    case Kind::RadioButton:
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                [this, &b, &c] { act(b, [&] { c.click(); }); });
        break;
    case Kind::Button:
    case Kind::SpeedButton:
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                [this, &b, &c] { act(b, [&] { c.click(); }); });
        break;
    case Kind::CheckListBox: {
        auto* list = static_cast<QListWidget*>(w);
        auto& clb = static_cast<forms::CheckListBox&>(c);
        connect(list, &QListWidget::itemChanged, this, [this, &b, &clb, list](QListWidgetItem* item) {
            if (!b.component) return;
            const int i = list->row(item);
            if ((item->checkState() == Qt::Checked) != clb.checked(i)) act(b, [&] { clb.userToggle(i); });
        });
        connect(list, &QListWidget::currentRowChanged, this,
                [this, &b, &clb](int row) { act(b, [&] { clb.setItemIndex(row); }); });
        connectListClicks(list, b);
        break;
    }
    case Kind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        auto& lb = static_cast<forms::ListBox&>(c);
        connect(list, &QListWidget::currentRowChanged, this,
                [this, &b, &lb](int row) { act(b, [&] { lb.setItemIndex(row); }); });
        connectListClicks(list, b);
        break;
    }
    case Kind::StringGrid: {
        auto* view = static_cast<QTableView*>(w);
        auto& grid = static_cast<forms::StringGrid&>(c);
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, &b, &grid, view](const QModelIndex& current, const QModelIndex& previous) {
                    if (b.syncing || !b.component || !current.isValid()) return;
                    bool accepted = false;
                    if (!b.grid->isFixed(current))
                        act(b, [&] { accepted = grid.userSelect(current.column(), current.row()); });
                    if (accepted || !b.component) return;
                    // Fixed cells cannot be selected and OnSelectCell may
                    // refuse: the view goes back where it was.
                    b.syncing = true;
                    view->selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
                    b.syncing = false;
                });
        connect(b.grid, &QAbstractItemModel::modelReset, this, [this, &b] { refresh(b); });
        connect(view, &QAbstractItemView::clicked, this, [this, &b, &c] { act(b, [&] { c.click(); }); });
        connect(view, &QAbstractItemView::doubleClicked, this, [this, &b, &c] {
            act(b, [&] {
                if (c.OnDblClick) c.OnDblClick();
            });
        });
        // The grid's current cell when the view is first shown.
        b.syncing = true;
        if (grid.row() < b.grid->rowCount() && grid.col() < b.grid->columnCount())
            view->setCurrentIndex(b.grid->index(grid.row(), grid.col()));
        b.syncing = false;
        break;
    }
    case Kind::Memo:
    case Kind::RichEdit: {
        auto* text = static_cast<QPlainTextEdit*>(w);
        auto& memo = static_cast<forms::Memo&>(c);
        connect(text, &QPlainTextEdit::textChanged, this, [this, &b, &memo, text] {
            if (!b.component || memo.readOnly) return;
            const std::string t = text->toPlainText().toStdString();
            act(b, [&] { memo.setText(t); });
        });
        break;
    }
    case Kind::PageControl:
        connect(static_cast<QTabWidget*>(w), &QTabWidget::currentChanged, this, [this, &b, &c](int i) {
            act(b, [&] { static_cast<forms::PageControl&>(c).userSelect(i); });
        });
        break;
    case Kind::UpDown:
        connect(static_cast<QSpinBox*>(w), &QSpinBox::valueChanged, this, [this, &b, &c](int v) {
            act(b, [&] { static_cast<forms::UpDown&>(c).setPosition(v); });
        });
        break;
    case Kind::SpinEdit:
        connect(static_cast<QSpinBox*>(w), &QSpinBox::valueChanged, this, [this, &b, &c](int v) {
            act(b, [&] { static_cast<forms::SpinEdit&>(c).setValue(v); });
        });
        break;
    default: break;
    }
    // The report view observes its browser itself.
    if (c.kind() != Kind::Browser) c.setObserver(&b);
}

void FormWindow::watch(QObject* o, Binding& b)
{
    watched_.insert(o, &b);
    o->installEventFilter(this);
    connect(o, &QObject::destroyed, this, [this](QObject* gone) { watched_.remove(gone); });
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
    if (c.kind() != Kind::TabSheet) w->setHidden(!c.visible());  // pages are the tab widget's
    w->setToolTip(qs(c.hint()));
    if (b.placedIn) b.placedIn->setPlacement(w, Placement{c.bounds, c.align});

    switch (c.kind()) {
    case Kind::Edit:
    case Kind::MaskEdit: {
        auto* e = static_cast<QLineEdit*>(w);
        auto& edit = static_cast<forms::Edit&>(c);
        if (c.kind() == Kind::MaskEdit) {
            const std::string& m = static_cast<forms::MaskEdit&>(c).editMask;
            if (m != b.maskSource || b.mask.inputMask() != e->inputMask()) {
                b.maskSource = m;
                b.mask = EditMask(m);
                e->setInputMask(b.mask.inputMask());
            }
        }
        e->setReadOnly(edit.readOnly);
        if (b.mask.empty()) e->setMaxLength(edit.maxLength > 0 ? edit.maxLength : 32767);
        const QString text = qs(edit.text());
        const bool same = b.mask.empty() ? e->text() == text : b.mask.sameContent(e->displayText(), text);
        if (!same) e->setText(text);  // only then: the caret stays where the user types
        if (edit.money()) e->setCursorPosition(static_cast<int>(e->text().size()));  // typed from the right
        break;
    }
    case Kind::ComboBox: {
        auto* box = static_cast<QComboBox*>(w);
        auto& combo = static_cast<forms::ComboBox&>(c);
        const QStringList items = qlist(combo.items());
        bool same = box->count() == items.size();
        for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == items[i];
        if (!same) {
            box->clear();
            box->addItems(items);
        }
        if (box->currentIndex() != combo.itemIndex()) box->setCurrentIndex(combo.itemIndex());
        if (box->isEditable() && box->currentText() != qs(combo.text())) box->setEditText(qs(combo.text()));
        break;
    }
    case Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(w);
        box->setText(qs(c.caption()));
        box->setChecked(static_cast<forms::CheckBox&>(c).checked());
        break;
    }
    case Kind::RadioButton: {
        auto* r = static_cast<QRadioButton*>(w);
        r->setText(qs(c.caption()));
        r->setChecked(static_cast<forms::RadioButton&>(c).checked());
        break;
    }
    case Kind::CheckListBox: {
        auto* list = static_cast<QListWidget*>(w);
        auto& clb = static_cast<forms::CheckListBox&>(c);
        setListItems(list, clb.items(), true);
        for (int i = 0; i < list->count(); ++i) {
            const Qt::CheckState s = clb.checked(i) ? Qt::Checked : Qt::Unchecked;
            if (list->item(i)->checkState() != s) list->item(i)->setCheckState(s);
        }
        setCurrentRow(list, clb.itemIndex());
        break;
    }
    case Kind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        auto& lb = static_cast<forms::ListBox&>(c);
        setListItems(list, lb.items(), false);
        setCurrentRow(list, lb.itemIndex());
        break;
    }
    case Kind::StringGrid: {
        auto* view = static_cast<QTableView*>(w);
        auto& grid = static_cast<forms::StringGrid&>(c);
        for (int col = 0; col < b.grid->columnCount(); ++col) {
            const int width = col < static_cast<int>(grid.colWidths.size()) && grid.colWidths[col] >= 0
                                  ? grid.colWidths[col]
                                  : grid.defaultColWidth;
            if (view->columnWidth(col) != width) view->setColumnWidth(col, width);
        }
        const QModelIndex current = b.grid->index(grid.row(), grid.col());
        if (current.isValid() && view->currentIndex() != current && !view->currentIndex().isValid()) {
            b.syncing = true;
            view->setCurrentIndex(current);
            b.syncing = false;
        }
        break;
    }
    case Kind::Memo:
    case Kind::RichEdit: {
        auto* text = static_cast<QPlainTextEdit*>(w);
        auto& memo = static_cast<forms::Memo&>(c);
        text->setReadOnly(memo.readOnly);
        text->setLineWrapMode(memo.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // Compared as lines, so a line break just typed at the end stays.
        if (memoLines(text->toPlainText()) != memo.lines()) text->setPlainText(joinLines(memo.lines()));
        break;
    }
    case Kind::Label: static_cast<QLabel*>(w)->setText(withoutMnemonic(c.caption())); break;
    case Kind::Button:
    case Kind::SpeedButton: static_cast<QAbstractButton*>(w)->setText(qs(c.caption())); break;
    case Kind::PageControl: {
        auto* tabs = static_cast<QTabWidget*>(w);
        auto& pc = static_cast<forms::PageControl&>(c);
        const auto pages = pc.pages();
        const bool anyTab = std::any_of(pages.begin(), pages.end(), [](auto* p) { return p->tabVisible(); });
        // With every tab hidden (the wizards) the pages behave as a stack.
        tabs->tabBar()->setVisible(anyTab);
        tabs->setDocumentMode(!anyTab);
        for (auto* page : pages) {
            const int i = tabs->indexOf(widgetFor(*page));
            if (i >= 0) tabs->setTabVisible(i, !anyTab || page->tabVisible());
        }
        const int active = pc.activePageIndex();
        if (active >= 0 && active < tabs->count() && tabs->currentIndex() != active) tabs->setCurrentIndex(active);
        break;
    }
    case Kind::TabSheet: {
        auto& page = static_cast<forms::TabSheet&>(c);
        if (Binding* owner = bindingFor(page.pageControl())) {
            auto* tabs = static_cast<QTabWidget*>(owner->widget);
            const int i = tabs->indexOf(w);
            if (i >= 0) tabs->setTabText(i, qs(c.caption()));
        }
        break;
    }
    case Kind::GroupBox: static_cast<QGroupBox*>(w)->setTitle(qs(c.caption())); break;
    case Kind::ProgressBar: {
        auto* bar = static_cast<QProgressBar*>(w);
        auto& p = static_cast<forms::ProgressBar&>(c);
        bar->setRange(p.min(), std::max(p.min(), p.max()));
        bar->setValue(std::clamp(p.position(), bar->minimum(), bar->maximum()));
        break;
    }
    case Kind::UpDown: {
        auto* spin = static_cast<QSpinBox*>(w);
        auto& ud = static_cast<forms::UpDown&>(c);
        spin->setRange(ud.min, std::max(ud.min, ud.max));
        spin->setValue(ud.position());
        break;
    }
    case Kind::SpinEdit: {
        auto* spin = static_cast<QSpinBox*>(w);
        auto& se = static_cast<forms::SpinEdit&>(c);
        // Without limits (max not above min) any value goes, as in the model.
        if (se.max > se.min)
            spin->setRange(se.min, se.max);
        else
            spin->setRange(INT_MIN, INT_MAX);
        spin->setValue(se.value());
        break;
    }
    default: break;
    }
}

// ---- widgets -> model

void FormWindow::act(Binding& b, const std::function<void()>& action)
{
    if (!form_ || !b.component) return;
    guard(action);
    if (!form_) return;  // the form went away in the handler
    refresh(b);          // Qt may have changed the widget on its own (a radio unchecked by a click)
    emit userActed();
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
            if (c.kind() == Kind::Browser)
                form_->setActiveControl(&c);
            else
                c.setFocus();
        });
        if (form_) emit userActed();
        break;
    }
    case QEvent::KeyPress: return handleKey(b, watched, static_cast<QKeyEvent*>(event));
    default: break;
    }
    return QWidget::eventFilter(watched, event);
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

    if ((c.kind() == Kind::Edit || c.kind() == Kind::MaskEdit) && target == b.widget &&
        static_cast<forms::Edit&>(c).money()) {
        // A money edit is typed through the model, which keeps the cents
        // rules; the widget only shows the result.
        if (ctrl || alt || key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
        auto& edit = static_cast<forms::Edit&>(c);
        act(b, [&] {
            if (vk) edit.keyDown(vk, shift, ctrl);
            if (ch) edit.keyPress(ch);
        });
        // Return and Escape go on to the window (default and cancel buttons).
        return !(key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape);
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
            clickButton(false);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::clickButton(bool defaultButton)
{
    if (!form_) return;
    for (forms::Component* c : form_->components()) {
        if (c->kind() != Kind::Button) continue;
        auto* button = static_cast<forms::Button*>(c);
        if (!(defaultButton ? button->isDefault : button->isCancel)) continue;
        Binding* b = bindingFor(*c);
        if (!b || !b->widget->isVisible() || !b->widget->isEnabled()) continue;
        act(*b, [&] { button->click(); });
        return;
    }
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
    forms::Form& form = *form_;
    guard([&] { form.closeBox(); });
    if (form_) emit userActed();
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

// ---- lookups and release

FormWindow::Binding* FormWindow::bindingFor(const forms::Component& c) const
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
