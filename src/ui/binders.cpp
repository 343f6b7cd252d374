// The binder of every component kind: its widget, its signals to the model,
// its state from the model.
#include "ui/binding.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "ui/cp1252_validator.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/report_view.h"
#include "ui/top_window.h"

namespace ui {

using forms::Kind;

void Binding::componentChanged() { window->refresh(*this); }

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s); }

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

// A click (buttons, check boxes, radio buttons) goes to the component.
void connectClick(Binding& b)
{
    QObject::connect(static_cast<QAbstractButton*>(b.widget), &QAbstractButton::clicked, b.window,
                     [&b] { b.window->act(b, [&] { b.component->click(); }); });
}

// Clicks and double clicks on the items of a list go to the component.
void connectListClicks(QListWidget* list, Binding& b)
{
    QObject::connect(list, &QListWidget::itemClicked, b.window,
                     [&b] { b.window->act(b, [&] { b.component->click(); }); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, b.window, [&b] {
        b.window->act(b, [&] {
            if (b.component->OnDblClick) b.component->OnDblClick();
        });
    });
}

// A masked edit takes what its mask allows; the others what their kind
// allows (a money edit's keys are taken in the key filter, its pastes by
// the validator).
const core::TypedField* kindOf(const forms::Edit& edit)
{
    static const core::TypedField dinheiro = core::field(core::ValueKind::Money);
    return edit.valueKind() ? &*edit.valueKind() : edit.money() ? &dinheiro : nullptr;
}

bool sameRange(const core::TypedField& a, const core::TypedField& b)
{
    return a.kind == b.kind && a.negative == b.negative && a.positive == b.positive && a.ceiling == b.ceiling &&
           a.endOfDay == b.endOfDay;
}

class EditBinder final : public Binder {
public:
    QWidget* create(Binding& b, QWidget* parent) const override
    {
        auto* e = new QLineEdit(parent);
        validateByKind(e, b.kind == Kind::MaskEdit ? nullptr : kindOf(static_cast<const forms::Edit&>(*b.component)));
        return e;
    }
    void connect(Binding& b) const override
    {
        auto* e = static_cast<QLineEdit*>(b.widget);
        auto& edit = static_cast<forms::Edit&>(*b.component);
        // Typing, pasting, cutting: the text as the model stores it (a money
        // edit's keys are taken in the key filter; only pastes get here).
        QObject::connect(e, &QLineEdit::textEdited, b.window, [&b, &edit, e] {
            const std::string text = b.mask.empty() ? e->text().toStdString() : b.mask.modelText(e->displayText());
            b.window->act(b, [&] { edit.setText(text); });
        });
        // A money edit's text is one number typed from the right: a double
        // click or a drag over part of it selects all of it, as the keys
        // will replace all of it.
        QObject::connect(e, &QLineEdit::selectionChanged, b.window, [&edit, e] {
            if (edit.money() && e->hasSelectedText() && e->selectedText() != e->text()) e->selectAll();
        });
        // Its menu's "Colar" pastes as Ctrl+V does, through the model.
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(e, &QWidget::customContextMenuRequested, b.window, [&b, &edit, e](const QPoint& onde) {
            std::function<void()> colar;
            if (edit.money()) colar = [&b, &edit] { b.window->pasteInto(b, edit); };
            popupEditMenu(e, e->mapToGlobal(onde), colar);
        });
    }
    void refresh(Binding& b) const override
    {
        auto* e = static_cast<QLineEdit*>(b.widget);
        auto& edit = static_cast<forms::Edit&>(*b.component);
        if (b.kind == Kind::MaskEdit) {
            const std::string& m = static_cast<forms::MaskEdit&>(edit).editMask;
            if (m != b.maskSource || b.mask.inputMask() != e->inputMask()) {
                b.maskSource = m;
                b.mask = EditMask(m);
                e->setInputMask(b.mask.inputMask());
            }
        }
        e->setReadOnly(edit.readOnly);
        // Text dropped on a money edit would be read as cents: it takes its
        // amounts typed or pasted.
        e->setAcceptDrops(!edit.money());
        // A field whose kind follows an option (a fee as a percentage or an
        // amount) takes what its kind allows now.
        if (b.kind != Kind::MaskEdit) {
            const core::TypedField* k = kindOf(edit);
            const auto* v = dynamic_cast<const TypedValidator*>(e->validator());
            if (k && (!v || !sameRange(v->field(), *k))) {
                const QValidator* old = e->validator();
                validateByKind(e, k);
                delete old;
            }
        }
        // Only when it changes: setting it sets the text again, which drops
        // the selection the next key is to replace.
        const int maxLength = edit.maxLength > 0 ? edit.maxLength : 32767;
        if (b.mask.empty() && e->maxLength() != maxLength) e->setMaxLength(maxLength);
        // A short field (a date, a day count) is as wide as what it holds.
        const int chars = !b.mask.empty() ? static_cast<int>(b.mask.inputMask().section(QLatin1Char(';'), 0, 0).size())
                                          : edit.maxLength;
        if (chars > 0 && chars <= 20)
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars + 2, QLatin1Char('0'))) + 12);
        const QString text = qs(edit.text());
        const bool same = b.mask.empty() ? e->text() == text : b.mask.sameContent(e->displayText(), text);
        // Only then: the caret stays where the user put it (a money edit's
        // key filter sends it back to the end after a key that types).
        if (!same) e->setText(text);
    }
    const char* widgetClass() const override { return "QLineEdit"; }
};

class ComboBinder final : public Binder {
public:
    QWidget* create(Binding& b, QWidget* parent) const override
    {
        auto* box = new QComboBox(parent);
        if (static_cast<forms::ComboBox&>(*b.component).style == forms::ComboBox::Style::DropDown) {
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
            refuseCharactersOutsideCp1252(box->lineEdit());
        }
        return box;
    }
    void connect(Binding& b) const override
    {
        auto* box = static_cast<QComboBox*>(b.widget);
        auto& combo = static_cast<forms::ComboBox&>(*b.component);
        QObject::connect(box, &QComboBox::activated, b.window,
                         [&b, &combo](int i) { b.window->act(b, [&] { combo.userSelect(i); }); });
        if (QLineEdit* line = box->lineEdit())
            QObject::connect(line, &QLineEdit::textEdited, b.window, [&b, &combo](const QString& t) {
                b.window->act(b, [&] { combo.userSetText(t.toStdString()); });
            });
    }
    void refresh(Binding& b) const override
    {
        auto* box = static_cast<QComboBox*>(b.widget);
        auto& combo = static_cast<forms::ComboBox&>(*b.component);
        bool same = box->count() == static_cast<int>(combo.items().size());
        for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == qs(combo.items()[i]);
        if (!same) {
            box->clear();
            for (const auto& s : combo.items()) box->addItem(qs(s));
        }
        if (box->currentIndex() != combo.itemIndex()) box->setCurrentIndex(combo.itemIndex());
        if (box->isEditable() && box->currentText() != qs(combo.text())) box->setEditText(qs(combo.text()));
        // A list that only drops down shows its value greyed also when it is
        // none of its items (a text read from a file, which its refusal
        // quotes; the size of the text under the editor's cursor).
        if (!box->isEditable()) {
            const QString fora = combo.itemIndex() < 0 ? qs(combo.text()) : QString();
            if (box->placeholderText() != fora) box->setPlaceholderText(fora);
        }
    }
    const char* widgetClass() const override { return "QComboBox"; }
};

class CheckBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QCheckBox(parent); }
    void connect(Binding& b) const override { connectClick(b); }
    void refresh(Binding& b) const override
    {
        auto* box = static_cast<QCheckBox*>(b.widget);
        box->setText(qs(b.component->caption()));
        box->setChecked(static_cast<forms::CheckBox&>(*b.component).checked());
    }
    const char* widgetClass() const override { return "QCheckBox"; }
};

class RadioBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override
    {
        // Exclusivity is the model's (siblings in the same parent): Qt's
        // own grouping would uncheck buttons behind the model's back.
        auto* r = new QRadioButton(parent);
        r->setAutoExclusive(false);
        return r;
    }
    void connect(Binding& b) const override
    {
        static_cast<QRadioButton*>(b.widget)->setAutoExclusive(false);
        connectClick(b);
    }
    void refresh(Binding& b) const override
    {
        auto* r = static_cast<QRadioButton*>(b.widget);
        r->setText(qs(b.component->caption()));
        r->setChecked(static_cast<forms::RadioButton&>(*b.component).checked());
    }
    const char* widgetClass() const override { return "QRadioButton"; }
};

class CheckListBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QListWidget(parent); }
    void connect(Binding& b) const override
    {
        auto* list = static_cast<QListWidget*>(b.widget);
        auto& clb = static_cast<forms::CheckListBox&>(*b.component);
        QObject::connect(list, &QListWidget::itemChanged, b.window, [&b, &clb, list](QListWidgetItem* item) {
            if (!b.component) return;
            const int i = list->row(item);
            if ((item->checkState() == Qt::Checked) != clb.checked(i)) b.window->act(b, [&] { clb.userToggle(i); });
        });
        QObject::connect(list, &QListWidget::currentRowChanged, b.window,
                         [&b, &clb](int row) { b.window->act(b, [&] { clb.setItemIndex(row); }); });
        connectListClicks(list, b);
    }
    void refresh(Binding& b) const override
    {
        auto* list = static_cast<QListWidget*>(b.widget);
        auto& clb = static_cast<forms::CheckListBox&>(*b.component);
        setListItems(list, clb.items(), true);
        for (int i = 0; i < list->count(); ++i) {
            const Qt::CheckState s = clb.checked(i) ? Qt::Checked : Qt::Unchecked;
            if (list->item(i)->checkState() != s) list->item(i)->setCheckState(s);
        }
        setCurrentRow(list, clb.itemIndex());
    }
    const char* widgetClass() const override { return "QListWidget"; }
};

class ListBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QListWidget(parent); }
    void connect(Binding& b) const override
    {
        auto* list = static_cast<QListWidget*>(b.widget);
        auto& lb = static_cast<forms::ListBox&>(*b.component);
        QObject::connect(list, &QListWidget::currentRowChanged, b.window,
                         [&b, &lb](int row) { b.window->act(b, [&] { lb.setItemIndex(row); }); });
        connectListClicks(list, b);
    }
    void refresh(Binding& b) const override
    {
        auto* list = static_cast<QListWidget*>(b.widget);
        auto& lb = static_cast<forms::ListBox&>(*b.component);
        setListItems(list, lb.items(), false);
        setCurrentRow(list, lb.itemIndex());
    }
    const char* widgetClass() const override { return "QListWidget"; }
};

// The current cell as the window sets it, without scrolling the view to it:
// a view not yet laid out would scroll its title column away for a cell
// that fits once the window has its size. A title is never the view's
// current cell: a grid with no row below its titles (the grid's own current
// cell then among them) has none, and draws nothing selected.
void setCurrentQuietly(Binding& b, QTableView* view, const QModelIndex& index)
{
    const bool autoScroll = view->hasAutoScroll();
    const bool antes = std::exchange(b.syncing, true);
    view->setAutoScroll(false);
    if (b.grid->canBeCurrent(index)) {
        view->setCurrentIndex(index);
    } else {
        view->selectionModel()->clear();
        view->setCurrentIndex(QModelIndex());
    }
    view->setAutoScroll(autoScroll);
    b.syncing = antes;
}

// Columns are never made wider than this to read a long text whole, unless
// the view has the room.
constexpr int kLimite = 320;

// The widths of the texts of a grid's cells in the view's font: the columns
// are fitted again at every step, to grids of hundreds of rows that repeat
// their texts, and measuring a text shapes it. Kept while the font and the
// screen stay.
class TextWidths {
public:
    TextWidths(Binding& b, const QWidget* view) : fm_(view->font()), widths_(b.textWidths)
    {
        const int dpi = view->logicalDpiY();
        if (b.textWidthsFont != view->font() || b.textWidthsDpi != dpi || widths_.size() > 20000) {
            widths_.clear();
            b.textWidthsFont = view->font();
            b.textWidthsDpi = dpi;
        }
    }
    int operator()(const QString& text)
    {
        if (auto it = widths_.constFind(text); it != widths_.constEnd()) return *it;
        return *widths_.insert(text, fm_.horizontalAdvance(text));
    }

private:
    QFontMetrics fm_;
    QHash<QString, int>& widths_;
};

// What a cell needs to be read whole: its text and margins, and a flag's
// picture; widths: those of the view's font.
int cellWidth(const Binding& b, TextWidths& widths, const QModelIndex& cell)
{
    const QVariant font = cell.data(Qt::FontRole);
    const int text = font.isValid() ? QFontMetrics(font.value<QFont>()).horizontalAdvance(cell.data().toString())
                                    : widths(cell.data().toString());
    return text + 14 + (b.grid->isFlag(cell) ? 22 : 0);
}

// The widths of a grid's columns. Each column is as wide as the window
// makes it (its own width, else the grid's default), and wider when its
// title or the text of its first rows (or any cell written since) needs it,
// up to kLimite pixels; an amount column has room for "999.999,99" before
// any is typed (the titles are cells: there is no header to widen a column
// by hand). When the columns leave room in the view, the columns cut by the
// limit take it, up to what they need.
void fitColumns(Binding& b)
{
    auto* view = static_cast<QTableView*>(b.widget);
    if (!b.component || !b.grid) return;
    auto& grid = static_cast<forms::StringGrid&>(*b.component);
    const QFontMetrics fm = view->fontMetrics();
    TextWidths texts(b, view);
    const int cols = b.grid->columnCount();
    const int rows = std::min(grid.rowCount(), 200);
    std::vector<int> widths(cols), wanted(cols);
    int total = 0;
    for (int col = 0; col < cols; ++col) {
        const int base = col < static_cast<int>(grid.colWidths.size()) && grid.colWidths[col] >= 0
                             ? grid.colWidths[col]
                             : grid.defaultColWidth;
        int need = base;
        for (int r = 0; r < rows; ++r) need = std::max(need, cellWidth(b, texts, b.grid->index(r, col)));
        if (col < static_cast<int>(b.widest.size())) need = std::max(need, b.widest[col]);
        if (const core::TypedField* k = grid.columnKind(col); k && k->kind == core::ValueKind::Money)
            need = std::max(need, fm.horizontalAdvance(QStringLiteral("999.999,99")) + 14);
        widths[col] = std::max(base, std::min(kLimite, need));
        wanted[col] = need;
        total += widths[col];
    }
    int room = view->viewport()->width() - total;
    for (int col = 0; col < cols && room > 0; ++col) {
        const int more = std::min(room, wanted[col] - widths[col]);
        if (more <= 0) continue;
        widths[col] += more;
        room -= more;
    }
    for (int col = 0; col < cols; ++col)
        if (view->columnWidth(col) != widths[col]) view->setColumnWidth(col, widths[col]);
}

class GridBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new GridView(parent); }
    void connect(Binding& b) const override
    {
        auto* view = static_cast<GridView*>(b.widget);
        auto& grid = static_cast<forms::StringGrid&>(*b.component);
        // The view shows the grid through a model over its cells (never a
        // widget item per cell: grids have thousands of rows).
        b.grid = new GridModel(grid, view);
        auto* delegate = new GridDelegate(view);
        delegate->onEditorCreated = [&b](QWidget* editor) { b.window->watch(editor, b); };
        view->setItemDelegate(delegate);
        view->setModel(b.grid);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
        view->onResize = [&b] { fitColumns(b); };
        // Delete and Backspace empty the selected cells, each as if the
        // user had emptied it in its editor (an empty value of its kind).
        view->onClear = [&b, &grid, view] {
            std::vector<QModelIndex> cells;
            for (const QModelIndex& i : view->selectionModel()->selectedIndexes())
                if ((b.grid->flags(i) & Qt::ItemIsEditable) && !grid.cell(i.column(), i.row()).empty())
                    cells.push_back(i);
            if (cells.empty()) return;
            b.window->act(b, [&] {
                for (const QModelIndex& i : cells) grid.userEdit(i.column(), i.row(), std::string());
            });
        };
        // A "Sim"/"Não" cell by the keys: what a click on it does, its
        // window's click handler included, once for Space, and for "S" or
        // "N" until it shows the word asked for (a blank that is no answer
        // yet goes to "Não" first).
        view->onFlag = [&b, &grid, view](const std::string& palavra) {
            const QModelIndex cell = view->currentIndex();
            for (int vez = 0; vez < 2 && b.component; ++vez) {
                const std::string antes = grid.flag(cell.column(), cell.row());
                if (!palavra.empty() && antes == palavra) return;
                b.window->act(b, [&] { b.component->click(); });
                if (!b.component || palavra.empty() || grid.flag(cell.column(), cell.row()) == antes) return;
            }
        };
        // A cell written wider than its column (an amount computed, a value
        // typed) widens it at once.
        QObject::connect(b.grid, &QAbstractItemModel::dataChanged, view, [&b, view](const QModelIndex& cell) {
            if (!b.component || !cell.isValid()) return;
            const int col = cell.column();
            const int width = view->columnWidth(col);
            if (width >= kLimite) return;
            TextWidths widths(b, view);
            const int need = cellWidth(b, widths, cell);
            if (need <= width) return;
            if (static_cast<int>(b.widest.size()) <= col) b.widest.resize(col + 1, 0);
            b.widest[col] = std::max(b.widest[col], need);
            fitColumns(b);
        });
        QObject::connect(b.grid, &QAbstractItemModel::modelReset, view, [&b] { b.widest.clear(); });
        // The grid rebuilt under the editor that has the keys (the window
        // pasted a block over it) closes the editor: the keys stay on the
        // grid rather than going on to the control after it.
        QObject::connect(b.grid, &QAbstractItemModel::modelAboutToBeReset, view, [view] {
            if (QWidget* teclas = QApplication::focusWidget(); teclas && view->isAncestorOf(teclas))
                view->setFocus(Qt::OtherFocusReason);
        });

        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, b.window,
                         [&b, &grid, view](const QModelIndex& current, const QModelIndex& previous) {
                             if (b.syncing || !b.component || !current.isValid()) return;
                             bool accepted = false;
                             if (b.grid->canBeCurrent(current)) {
                                 // The grid takes the move a coordinate at a time: the
                                 // cell it passes through (the old row in the new
                                 // column) is no move of the program's for the view to
                                 // show, and under the titles held in view it would
                                 // scroll them away from where the user is. The cell
                                 // is shown once the window has taken it (its handler
                                 // may have widened a column).
                                 const bool antes = std::exchange(b.syncing, true);
                                 b.window->act(b, [&] { accepted = grid.userSelect(current.column(), current.row()); });
                                 b.syncing = antes;
                                 if (accepted && b.component && view->isVisible() && view->hasAutoScroll())
                                     view->scrollTo(current);
                             }
                             if (accepted || !b.component) return;
                             // Fixed cells cannot be selected and OnSelectCell may
                             // refuse: the view goes back where it was.
                             const bool antes = std::exchange(b.syncing, true);
                             view->selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
                             b.syncing = antes;
                         });
        QObject::connect(b.grid, &QAbstractItemModel::modelReset, b.window, [&b] { b.window->refresh(b); });
        // The program moved the grid's current cell ("Repetir" going down a
        // column, a row inserted) or named it (a refusal): the view shows it
        // there, scrolled away from it or not.
        QObject::connect(b.grid, &GridModel::currentMoved, view, [&b, &grid, view] {
            if (b.syncing || !b.component) return;
            const QModelIndex current = b.grid->index(grid.row(), grid.col());
            if (!current.isValid()) return;
            if (view->currentIndex() != current) setCurrentQuietly(b, view, current);
            if (view->isVisible() && view->currentIndex() == current) view->scrollTo(current);
        });
        QObject::connect(view, &QAbstractItemView::clicked, b.window,
                         [&b] { b.window->act(b, [&] { b.component->click(); }); });
        QObject::connect(view, &QAbstractItemView::doubleClicked, b.window, [&b] {
            b.window->act(b, [&] {
                if (b.component->OnDblClick) b.component->OnDblClick();
            });
        });
        // The grid's current cell when the view is first shown.
        grid.leaveKeyColumns();
        if (grid.row() < b.grid->rowCount() && grid.col() < b.grid->columnCount())
            setCurrentQuietly(b, view, b.grid->index(grid.row(), grid.col()));
    }
    void refresh(Binding& b) const override
    {
        auto* view = static_cast<GridView*>(b.widget);
        auto& grid = static_cast<forms::StringGrid&>(*b.component);
        fitColumns(b);
        grid.leaveKeyColumns();
        // The columns the program writes, and the titles, may have changed
        // with a choice: the cells are drawn again (the titles held in view
        // are drawn apart, when they change).
        view->viewport()->update(view->cellsArea());
        view->refreshTitles();
        const QModelIndex current = b.grid->index(grid.row(), grid.col());
        const QModelIndex naVista = view->currentIndex();
        if (naVista.isValid() ? !b.grid->canBeCurrent(naVista) : current.isValid()) setCurrentQuietly(b, view, current);
    }
    const char* widgetClass() const override { return "QTableView"; }
};

class MemoBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QPlainTextEdit(parent); }
    void connect(Binding& b) const override
    {
        auto* text = static_cast<QPlainTextEdit*>(b.widget);
        auto& memo = static_cast<forms::Memo&>(*b.component);
        QObject::connect(text, &QPlainTextEdit::textChanged, b.window, [&b, &memo, text] {
            if (!b.component || memo.readOnly) return;
            const std::string t = text->toPlainText().toStdString();
            b.window->act(b, [&] { memo.setText(t); });
        });
    }
    void refresh(Binding& b) const override
    {
        auto* text = static_cast<QPlainTextEdit*>(b.widget);
        auto& memo = static_cast<forms::Memo&>(*b.component);
        text->setReadOnly(memo.readOnly);
        text->setLineWrapMode(memo.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // Compared as lines, so a line break just typed at the end stays.
        if (memoLines(text->toPlainText()) != memo.lines()) text->setPlainText(joinLines(memo.lines()));
    }
    const char* widgetClass() const override { return "QPlainTextEdit"; }
};

class LabelBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QLabel(parent); }
    void connect(Binding&) const override {}
    void refresh(Binding& b) const override
    {
        if (b.kind != Kind::Label) return;
        // A label beside its field keeps its "&": the accelerator moves the
        // focus to the field. Alone, it shows the caption without the marks.
        auto* label = static_cast<QLabel*>(b.widget);
        label->setText(label->buddy() ? qs(b.component->caption()) : withoutMnemonic(b.component->caption()));
    }
    const char* widgetClass() const override { return "QLabel"; }
};

class ButtonBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override
    {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(true);  // Return clicks the focused button
        return button;
    }
    void connect(Binding& b) const override { connectClick(b); }
    void refresh(Binding& b) const override
    {
        auto* button = static_cast<QPushButton*>(b.widget);
        const QString text = qs(b.component->caption());
        button->setText(text);
        // The button Enter presses (a wizard's step) is drawn as such.
        button->setDefault(static_cast<const forms::Button&>(*b.component).isDefault);
        // A button of a letter or two ("C") stays small beside its field.
        if (text.size() <= 2) button->setMaximumWidth(button->fontMetrics().height() * 2 + 8);
    }
    const char* widgetClass() const override { return "QPushButton"; }
};

class ToolButtonBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override
    {
        auto* button = new QToolButton(parent);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return button;
    }
    void connect(Binding& b) const override { connectClick(b); }
    void refresh(Binding& b) const override
    {
        static_cast<QAbstractButton*>(b.widget)->setText(qs(b.component->caption()));
    }
    const char* widgetClass() const override { return "QToolButton"; }
};

class PagesBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QTabWidget(parent); }
    void connect(Binding& b) const override
    {
        QObject::connect(static_cast<QTabWidget*>(b.widget), &QTabWidget::currentChanged, b.window, [&b](int i) {
            b.window->act(b, [&] { static_cast<forms::PageControl&>(*b.component).userSelect(i); });
            growToContentSoon(b.window->window());
        });
    }
    void refresh(Binding& b) const override
    {
        auto* tabs = static_cast<QTabWidget*>(b.widget);
        auto& pc = static_cast<forms::PageControl&>(*b.component);
        const auto pages = pc.pages();
        const bool anyTab = std::any_of(pages.begin(), pages.end(), [](auto* p) { return p->tabVisible(); });
        // With every tab hidden (the wizards) the pages behave as a stack.
        tabs->tabBar()->setVisible(anyTab);
        tabs->setDocumentMode(!anyTab);
        for (auto* page : pages) {
            const int i = tabs->indexOf(b.window->widgetFor(*page));
            if (i >= 0) tabs->setTabVisible(i, !anyTab || page->tabVisible());
        }
        const int active = pc.activePageIndex();
        if (active >= 0 && active < tabs->count() && tabs->currentIndex() != active) {
            // The program turned the page (a wizard's step): the keys go to it.
            b.window->focusPage(tabs->widget(active));
            tabs->setCurrentIndex(active);
            // The page turned to shows its columns and rows (a sheet the
            // step that turned it has just built): the window grows to them.
            growToContentSoon(b.window->window());
        }
    }
    const char* widgetClass() const override { return "QTabWidget"; }
};

class PageBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QWidget(parent); }
    void connect(Binding&) const override {}
    void refresh(Binding& b) const override
    {
        auto& page = static_cast<forms::TabSheet&>(*b.component);
        auto* tabs = qobject_cast<QTabWidget*>(b.window->widgetFor(page.pageControl()));
        if (!tabs) return;
        const int i = tabs->indexOf(b.widget);
        if (i >= 0) tabs->setTabText(i, qs(b.component->caption()));
    }
    const char* widgetClass() const override { return "QWidget"; }
};

class PanelBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override
    {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    }
    void connect(Binding&) const override {}
    void refresh(Binding& b) const override
    {
        // A panel with a caption is the title of what it heads: the caption
        // is shown inside the frame, above what the view put in it. A frame
        // laid out by bounds has no room set aside for it.
        auto* frame = static_cast<QFrame*>(b.widget);
        const QString caption = withoutMnemonic(b.component->caption()).trimmed();
        auto* title = frame->findChild<QLabel*>(QStringLiteral("calvoraLegenda"), Qt::FindDirectChildrenOnly);
        if (!title && !caption.isEmpty()) {
            auto* box = qobject_cast<QBoxLayout*>(frame->layout());
            if (!box) return;
            title = new QLabel(frame);
            title->setObjectName(QStringLiteral("calvoraLegenda"));
            title->setWordWrap(true);
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            box->insertWidget(0, title);
        }
        if (!title) return;
        title->setText(caption);
        title->setVisible(!caption.isEmpty());
    }
    const char* widgetClass() const override { return "QFrame"; }
};

class GroupBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QGroupBox(parent); }
    void connect(Binding&) const override {}
    void refresh(Binding& b) const override
    {
        const std::string& caption = b.component->caption();
        static_cast<QGroupBox*>(b.widget)->setTitle(qs(caption.empty() ? b.viewCaption : caption));
    }
    const char* widgetClass() const override { return "QGroupBox"; }
};

// QProgressBar paints itself at once whenever the value it shows moves, and
// a long step moves the model's bar item by item (a card's days): the bar
// takes each value but paints when the event loop next runs, which the
// long steps let it do at most every 50 ms (forms::Host::progressMessages).
class ProgressBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QProgressBar(parent); }
    void connect(Binding&) const override {}
    void refresh(Binding& b) const override
    {
        auto* bar = static_cast<QProgressBar*>(b.widget);
        auto& p = static_cast<forms::ProgressBar&>(*b.component);
        const bool pinta = bar->updatesEnabled();
        bar->setUpdatesEnabled(false);
        bar->setRange(p.min(), std::max(p.min(), p.max()));
        bar->setValue(std::clamp(p.position(), bar->minimum(), bar->maximum()));
        // Updates on again ask for one repaint, later.
        if (pinta) bar->setUpdatesEnabled(true);
    }
    const char* widgetClass() const override { return "QProgressBar"; }
};

class UpDownBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QSpinBox(parent); }
    void connect(Binding& b) const override
    {
        QObject::connect(static_cast<QSpinBox*>(b.widget), &QSpinBox::valueChanged, b.window, [&b](int v) {
            b.window->act(b, [&] { static_cast<forms::UpDown&>(*b.component).setPosition(v); });
        });
    }
    void refresh(Binding& b) const override
    {
        auto* spin = static_cast<QSpinBox*>(b.widget);
        auto& ud = static_cast<forms::UpDown&>(*b.component);
        spin->setRange(ud.min, std::max(ud.min, ud.max));
        spin->setValue(ud.position());
    }
    const char* widgetClass() const override { return "QSpinBox"; }
};

class SpinBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QSpinBox(parent); }
    void connect(Binding& b) const override
    {
        QObject::connect(static_cast<QSpinBox*>(b.widget), &QSpinBox::valueChanged, b.window, [&b](int v) {
            b.window->act(b, [&] { static_cast<forms::SpinEdit&>(*b.component).setValue(v); });
        });
    }
    void refresh(Binding& b) const override
    {
        auto* spin = static_cast<QSpinBox*>(b.widget);
        auto& se = static_cast<forms::SpinEdit&>(*b.component);
        // Without limits (max not above min) any value goes, as in the model.
        if (se.max > se.min)
            spin->setRange(se.min, se.max);
        else
            spin->setRange(INT_MIN, INT_MAX);
        spin->setValue(se.value());
    }
    const char* widgetClass() const override { return "QSpinBox"; }
};

// The report view observes its browser itself.
class BrowserBinder final : public Binder {
public:
    QWidget* create(Binding& b, QWidget* parent) const override
    {
        return new ReportView(static_cast<forms::Browser&>(*b.component), parent);
    }
    void connect(Binding&) const override {}
    void refresh(Binding&) const override {}
    const char* widgetClass() const override { return "ui::ReportView"; }
};

// Containers without a frame of their own, and kinds with no widget.
class PlainBinder final : public Binder {
public:
    QWidget* create(Binding&, QWidget* parent) const override { return new QWidget(parent); }
    void connect(Binding&) const override {}
    void refresh(Binding&) const override {}
    const char* widgetClass() const override { return "QWidget"; }
};

}  // namespace

const Binder& binderFor(Kind kind)
{
    static const EditBinder edit;
    static const ComboBinder combo;
    static const CheckBinder check;
    static const RadioBinder radio;
    static const CheckListBinder checkList;
    static const ListBinder list;
    static const GridBinder grid;
    static const MemoBinder memo;
    static const LabelBinder label;
    static const ButtonBinder button;
    static const ToolButtonBinder toolButton;
    static const PagesBinder pages;
    static const PageBinder page;
    static const PanelBinder panel;
    static const GroupBinder group;
    static const ProgressBinder progress;
    static const UpDownBinder upDown;
    static const SpinBinder spin;
    static const BrowserBinder browser;
    static const PlainBinder plain;
    switch (kind) {
    case Kind::Edit:
    case Kind::MaskEdit: return edit;
    case Kind::ComboBox: return combo;
    case Kind::CheckBox: return check;
    case Kind::RadioButton: return radio;
    case Kind::CheckListBox: return checkList;
    case Kind::ListBox: return list;
    case Kind::StringGrid: return grid;
    case Kind::Memo:
    case Kind::RichEdit: return memo;
    case Kind::Label:
    case Kind::Image: return label;
    case Kind::Button: return button;
    case Kind::SpeedButton: return toolButton;
    case Kind::PageControl: return pages;
    case Kind::TabSheet: return page;
    case Kind::Panel: return panel;
    case Kind::GroupBox: return group;
    case Kind::ProgressBar: return progress;
    case Kind::UpDown: return upDown;
    case Kind::SpinEdit: return spin;
    case Kind::Browser: return browser;
    case Kind::MenuItem:
    case Kind::Other: return plain;
    }
    return plain;
}

}  // namespace ui
