#include "ui/grid_model.h"

#include "ui/cp1252_validator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include "core/typedvalue.h"
#include "forms/controls.h"
#include "forms/typedcheck.h"
#include "ui/edit_mask.h"
#include "ui/grid_view.h"
#include "ui/guard.h"

namespace ui {

GridModel::GridModel(core::Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), rows_(grid.rowCount()), cols_(grid.colCount())
{
    grid_->setObserver(this);
}

GridModel::GridModel(forms::StringGrid& grid, QObject* parent) : GridModel(static_cast<core::Grid&>(grid), parent)
{
    stringGrid_ = &grid;
}

GridModel::~GridModel()
{
    // No reset here: the view may be half destroyed already.
    if (grid_ && grid_->observer() == this) grid_->setObserver(nullptr);
}

void GridModel::forget(bool touchGrid)
{
    if (!grid_) return;
    if (touchGrid && grid_->observer() == this) grid_->setObserver(nullptr);
    beginResetModel();
    grid_ = nullptr;
    stringGrid_ = nullptr;
    rows_ = cols_ = 0;
    endResetModel();
}

void GridModel::detach() { forget(true); }

void GridModel::abandon() { forget(false); }

bool GridModel::isFixed(const QModelIndex& index) const
{
    if (!grid_) return false;
    // The titles as the window gives them, also in a grid brought down to
    // them (whose model then counts no fixed row).
    if (index.row() < grid_->declaredFixedRows() || index.column() < grid_->declaredFixedCols()) return true;
    return stringGrid_ && stringGrid_->keyColumn(index.column());
}

bool GridModel::isWritten(const QModelIndex& index) const
{
    return stringGrid_ && !isFixed(index) && stringGrid_->writtenColumn(index.column());
}

bool GridModel::canBeCurrent(const QModelIndex& index) const
{
    return grid_ && index.isValid() && !isFixed(index) && !isWritten(index);
}

int GridModel::titleColumns() const
{
    if (!grid_) return 0;
    int n = 0;
    while (n < cols_ && (n < grid_->declaredFixedCols() || (stringGrid_ && stringGrid_->keyColumn(n)))) ++n;
    return n;
}

std::string GridModel::editMask(const QModelIndex& index) const
{
    return stringGrid_ ? stringGrid_->editMaskFor(index.column(), index.row()) : std::string();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

namespace {

// The two pictures of a flag cell, shown beside its word: an empty box for
// "Não", a ticked one for "Sim", drawn once.
QPixmap drawFlag(bool tick)
{
    const int s = 14;
    QPixmap p(s, s);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.2));
    painter.setBrush(tick ? QColor(0xE6, 0xF2, 0xE6) : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), 2, 2);
    if (tick) {
        painter.setPen(QPen(QColor(0x1B, 0x6E, 0x1B), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF check[] = {{3.5, 7.5}, {6, 10}, {10.5, 4}};
        painter.drawPolyline(check, 3);
    }
    return p;
}

const QPixmap& flagPicture(bool sim)
{
    static const QPixmap nao = drawFlag(false);
    static const QPixmap simPicture = drawFlag(true);
    return sim ? simPicture : nao;
}

}  // namespace

bool GridModel::isFlag(const QModelIndex& index) const
{
    if (!stringGrid_ || isFixed(index) || index.row() < 1) return false;
    return stringGrid_->flagColumn(index.column());
}

namespace {

// A number text ("1.234,56", "-150,00", "4,35%", "12"), not a date or a time.
bool pareceValor(const std::string& t)
{
    bool digito = false;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            digito = true;
        else if (c != '.' && c != ',' && c != '-' && c != '%' && c != ' ')
            return false;
    }
    return digito;
}

// A cell the report prints ("<b>Total</b>") read as text: the inline
// marks are the report's, the word is the reader's.
QString semMarcacao(const std::string& text)
{
    QString t = QString::fromUtf8(text);
    if (!t.contains(QLatin1Char('<'))) return t;
    for (const char* marca : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"})
        t.remove(QLatin1String(marca), Qt::CaseInsensitive);
    return t;
}

// A colour between two of the palette's, `parte` of the way to the second.
QBrush misturada(QPalette::ColorRole de, QPalette::ColorRole para, double parte)
{
    const QPalette p = QGuiApplication::palette();
    const QColor a = p.color(de), b = p.color(para);
    const auto mistura = [parte](int x, int y) { return static_cast<int>(x + (y - x) * parte + 0.5); };
    return QColor(mistura(a.red(), b.red()), mistura(a.green(), b.green()), mistura(a.blue(), b.blue()));
}

}  // namespace

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!grid_ || !index.isValid()) return {};
    // A flag shows what it counts as: a blank one, its grid's meaning of a blank.
    const bool flag = isFlag(index);
    const std::string comoConta = flag ? stringGrid_->flag(index.column(), index.row()) : std::string();
    const std::string& text = flag ? comoConta : grid_->cell(index.column(), index.row());
    if (role == Qt::DecorationRole && flag && (text == "Sim" || text == "Não"))
        return flagPicture(text == "Sim");
    switch (role) {
    case Qt::DisplayRole:
        if (index.row() == 0 && isFixed(index) && blankTitle && text.empty())
            return QString::fromUtf8(blankTitle(index.column()));
        return semMarcacao(text);
    case Qt::FontRole:
        if (text.find("<b>") != std::string::npos) {
            QFont bold = QGuiApplication::font();
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::EditRole: return QString::fromUtf8(text);
    case Qt::TextAlignmentRole:
        // Amounts, rates and counts line up on their right edge, as on paper.
        if (!isFixed(index) && pareceValor(semMarcacao(text).toStdString()))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::BackgroundRole:
        if (isFixed(index)) return QGuiApplication::palette().brush(QPalette::Button);
        // What the program computed reads as such: greyed, on a tint
        // between a field's and a title's.
        if (isWritten(index)) return misturada(QPalette::Base, QPalette::Button, 0.5);
        return {};
    case Qt::ForegroundRole:
        if (isFixed(index)) return QGuiApplication::palette().brush(QPalette::ButtonText);
        if (isWritten(index)) return misturada(QPalette::Text, QPalette::Base, 0.4);
        return {};
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!grid_ || !index.isValid()) return Qt::NoItemFlags;
    if (isFixed(index) || isWritten(index)) return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The grid's own rule: a flag is changed by a click, never typed.
    if (stringGrid_ && stringGrid_->takesTyping(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    std::string text = value.toString().toStdString();
    if (text == grid_->cell(index.column(), index.row())) return true;  // nothing typed
    forms::StringGrid* g = stringGrid_;
    guard([&] { g->userEdit(index.column(), index.row(), std::move(text)); });
    return true;
}

void GridModel::gridCellChanged(int col, int row)
{
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void GridModel::gridReset()
{
    beginResetModel();
    rows_ = grid_->rowCount();
    cols_ = grid_->colCount();
    endResetModel();
}

QAction* pasteActionOf(QMenu* standardMenu)
{
    // Named only by its text, which the line edit translates; its shortcut
    // may follow it.
    const QString colar = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* a : standardMenu->actions())
        if (a->text() == colar || a->text().startsWith(colar + QLatin1Char('\t'))) return a;
    return nullptr;
}

void popupEditMenu(QLineEdit* edit, const QPoint& globalPos, const std::function<void()>& paste)
{
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* colar = paste ? pasteActionOf(menu) : nullptr) {
        QObject::disconnect(colar, &QAction::triggered, nullptr, nullptr);
        QObject::connect(colar, &QAction::triggered, edit, paste);
    }
    menu->popup(globalPos);
}

// ---- CellEditor

CellEditor::CellEditor(QWidget* parent, const std::string& toolkitMask) : QLineEdit(parent), mask_(toolkitMask)
{
    setFrame(false);
    setProperty("calvoraMask", QString::fromStdString(toolkitMask));
    setInputMask(mask_.inputMask());
    connect(this, &QLineEdit::inputRejected, this, [this] { rejected_ = true; });
}

CellEditor::Before CellEditor::before() const
{
    return {displayText(), cursorPosition(), hasSelectedText() ? selectionStart() : cursorPosition(),
            static_cast<int>(selectedText().size())};
}

void CellEditor::holdAsTyped(const Before& b, const QString& text)
{
    QString t = b.shown;
    int caret = b.caret;
    if (b.selectionLength > 0) {
        t.replace(b.selectionStart, b.selectionLength, text);
        caret = b.selectionStart + static_cast<int>(text.size());
    } else {
        // The pattern's blanks before the caret are none of the user's
        // typing (a separator typed early passes over them: "1/" in a
        // month shows "1_/"): the text kept as typed leaves them out, so
        // that "1/3/2023" is quoted as it was typed.
        QString typedBefore;
        for (const QChar c : QStringView(t).left(caret))
            if (c != mask_.blank()) typedBefore += c;
        t = typedBefore + t.mid(caret);
        caret = static_cast<int>(typedBefore.size());
        if (text.size() != 1 || !typeOverPattern(t, caret, text[0])) {
            t.insert(caret, text);
            caret += static_cast<int>(text.size());
        }
    }
    setInputMask(QString());
    setText(t);
    setCursorPosition(caret);
}

bool CellEditor::typeOverPattern(QString& t, int& caret, QChar c) const
{
    if (caret >= t.size()) return false;
    // Past a separator the pattern shows where the key is that separator
    // (the text kept as typed may have moved it from the pattern's place).
    if (t[caret] == mask_.blank())
        t[caret] = c;
    else if (!(mask_.hasLiteral(c) && t[caret] == c))
        return false;
    ++caret;
    return true;
}

void CellEditor::maskBackWhenItFits()
{
    // Only where each character stands where the pattern holds it: a
    // separator kept out of its place ("15/02/2" in a month) would be
    // dropped by the mask, or moved.
    if (!maskSetAside() || !mask_.fitsInPlace(text())) return;
    const QString t = text();
    const int caret = cursorPosition();
    setInputMask(mask_.inputMask());
    setText(t);
    setCursorPosition(std::min<int>(caret, static_cast<int>(displayText().size())));
}

bool CellEditor::holds(const QString& t) const
{
    return maskSetAside() || mask_.empty() ? text() == t : mask_.sameContent(displayText(), t);
}

QString CellEditor::cellText() const
{
    if (mask_.empty()) return text();
    if (!maskSetAside()) return QString::fromStdString(mask_.modelText(displayText()));
    // What the user typed, without the rest of the pattern the editor still
    // shows after it: "1O30" typed as into the mask shows "1O30:__" and is
    // "1O30", never a ":" the user did not type.
    QString t = text();
    while (!t.isEmpty() && (t.back() == mask_.blank() || mask_.hasLiteral(t.back()))) t.chop(1);
    t.replace(mask_.blank(), QLatin1Char(' '));
    return t;
}

QString CellEditor::typedText() const
{
    QString t = cellText();
    if (mask_.empty()) return t;
    while (!t.isEmpty() && (t.back() == QLatin1Char(' ') || mask_.hasLiteral(t.back()))) t.chop(1);
    return t;
}

void CellEditor::setCellText(const QString& t)
{
    if (!mask_.empty() && !mask_.canHold(t)) {
        setInputMask(QString());
    } else if (maskSetAside()) {
        setInputMask(mask_.inputMask());
    }
    setText(t);
}

void CellEditor::paste()
{
    if (isReadOnly()) return;
    QString clip = QGuiApplication::clipboard()->text();
    while (clip.endsWith(QLatin1Char('\n')) || clip.endsWith(QLatin1Char('\r'))) clip.chop(1);
    if (clip.isEmpty()) return;
    if (!mask_.empty() && !maskSetAside() && !mask_.canHold(clip)) {
        holdAsTyped(before(), clip);
        return;
    }
    rejected_ = false;
    const Before b = before();
    insert(clip);
    // A mask that could not place it all (more than its pattern holds
    // after the caret) leaves it whole.
    if (rejected_ && !mask_.empty() && !maskSetAside()) {
        setText(b.shown);
        holdAsTyped(b, clip);
        return;
    }
    maskBackWhenItFits();
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable && !mask_.empty() && !maskSetAside()) {
        rejected_ = false;
        const Before b = before();
        // A separator typed where the pattern has none to reach ("15/02"
        // then "/" in a month, which the mask would drop) is kept as typed,
        // as a letter is: the refusal quotes "15/02/2024" whole.
        if (typed.size() == 1 && b.selectionLength == 0 && mask_.hasLiteral(typed[0]) &&
            !mask_.literalReaches(b.caret, typed[0])) {
            holdAsTyped(b, typed);
            return;
        }
        QLineEdit::keyPressEvent(event);
        // A literal typed where the mask shows it already ("10:" then ":")
        // is no key lost.
        if (rejected_ && !(typed.size() == 1 && mask_.hasLiteral(typed[0]))) holdAsTyped(b, typed);
        return;
    }
    if (printable && maskSetAside() && typed.size() == 1 && !hasSelectedText()) {
        // Typing goes on over the pattern as the mask would type it.
        QString t = text();
        int caret = cursorPosition();
        if (typeOverPattern(t, caret, typed[0])) {
            setText(t);
            setCursorPosition(caret);
            maskBackWhenItFits();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
    maskBackWhenItFits();
}

void CellEditor::contextMenuEvent(QContextMenuEvent* event)
{
    popupEditMenu(this, event->globalPos(), [this] { paste(); });
}

// ---- GridDelegate

namespace {

// An event filter that hands the events it sees to a function.
class EventWatch final : public QObject {
public:
    EventWatch(QObject* parent, std::function<bool(QObject*, QEvent*)> see)
        : QObject(parent), see_(std::move(see))
    {
    }
    bool eventFilter(QObject* object, QEvent* event) override { return see_(object, event); }

private:
    std::function<bool(QObject*, QEvent*)> see_;
};

}  // namespace

GridDelegate::GridDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      programWatch_(new EventWatch(this, [this](QObject* o, QEvent* e) { return programEvent(o, e); }))
{
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    std::string toolkitMask;
    if (const auto* m = qobject_cast<const GridModel*>(index.model()))
        guard([&] { toolkitMask = m->editMask(index); });  // a window handler answers
    // The mask the editor was opened with stays its own: asking the window
    // again could give another one.
    auto* e = new CellEditor(parent, toolkitMask);
    // The window learns that the editor opens on the cell (and may give the
    // text it starts with).
    if (const auto* m = qobject_cast<const GridModel*>(index.model()); m && m->stringGrid()) {
        std::string inicial;
        forms::StringGrid* g = m->stringGrid();
        guard([&] { inicial = g->userOpenEditor(index.column(), index.row()); });
        e->setProperty("calvoraOpening", QString::fromStdString(inicial));
    }
    const GridModel* gm = qobject_cast<const GridModel*>(index.model());
    validateByKind(e, gm && gm->stringGrid() ? gm->stringGrid()->columnKind(index.column()) : nullptr, true);
    e->setProperty("calvoraCol", index.column());
    e->setProperty("calvoraRow", index.row());
    editor_ = e;
    // The program's presses and Alt letters are seen while the editor is
    // open (an editor closed may go after the next one opened).
    qApp->installEventFilter(programWatch_);
    QObject* watch = programWatch_;
    connect(e, &QObject::destroyed, watch, [this, watch] {
        if (!editor_) qApp->removeEventFilter(watch);
    });
    if (onEditorCreated) onEditorCreated(e);
    return e;
}

CellEditor* GridDelegate::openEditor() const
{
    return editedCell().isValid() ? qobject_cast<CellEditor*>(editor_.data()) : nullptr;
}

QModelIndex GridDelegate::editedCell() const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    // A closed editor is hidden at once and deleted later.
    if (!editor_ || editor_->isHidden() || !view) return {};
    return view->model()->index(editor_->property("calvoraRow").toInt(), editor_->property("calvoraCol").toInt());
}

bool GridDelegate::leaveCell()
{
    if (!editedCell().isValid()) return true;
    QLineEdit* editor = editor_;
    if (!accepts(editor)) return false;
    leave(editor, QAbstractItemDelegate::NoHint);
    return true;
}

QString GridDelegate::committedText(const QLineEdit* e) const
{
    const auto* cell = qobject_cast<const CellEditor*>(e);
    const QString text = cell ? cell->cellText() : e->text();
    // A cell emptied in its editor holds no value, as an untouched blank
    // one: never the pattern's bare separators (" /", "  :  ").
    if (core::isBlank(text.toStdString())) return {};
    return text;
}

std::exception_ptr GridDelegate::refusalOf(const QLineEdit* editor) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    const auto* model = view ? qobject_cast<const GridModel*>(view->model()) : nullptr;
    forms::StringGrid* grid = model ? model->stringGrid() : nullptr;
    const std::string text = committedText(editor).toStdString();
    if (!grid || core::isBlank(text)) return {};
    const int col = editor->property("calvoraCol").toInt();
    const int row = editor->property("calvoraRow").toInt();
    std::exception_ptr refusal;
    guard([&] {
        try {
            forms::checkCell(*grid, col, row, text);
        } catch (const core::TypedValueError&) {
            refusal = std::current_exception();
        }
    });
    // Quoted as it was typed, not with the rest of the mask's pattern.
    const auto* cell = qobject_cast<const CellEditor*>(editor);
    const std::string typed = cell ? cell->typedText().toStdString() : text;
    if (refusal && typed != text && !core::isBlank(typed)) guard([&] {
        try {
            forms::checkCell(*grid, col, row, typed);
        } catch (const core::TypedValueError&) {
            refusal = std::current_exception();
        }
    });
    return refusal;
}

bool GridDelegate::accepts(QLineEdit* editor)
{
    const std::exception_ptr refusal = refusalOf(editor);
    if (!refusal) return true;
    // The step's own refusal, which the error handler shows as every
    // refusal is shown; meanwhile the editor keeps its text.
    QPointer<QLineEdit> keep(editor);
    refusing_ = true;
    guard([&] { std::rethrow_exception(refusal); });
    refusing_ = false;
    if (keep) {
        keep->activateWindow();
        keep->setFocus(Qt::OtherFocusReason);
        // The refused text stays for correction, selected: what is typed
        // next replaces it ("20" after a refused "150" is 20, not 15020).
        keep->selectAll();
    }
    return false;
}

GridDelegate::FocusLoss GridDelegate::focusLeaving(QLineEdit* editor, const QFocusEvent* event)
{
    // The editor's own menu is open: the keys come back to it.
    if (event->reason() == Qt::PopupFocusReason) return FocusLoss::Keep;
    // The grid went with its page or its window: Qt takes the text to the
    // cell, where the step refuses it by name.
    if (!editor->isVisible()) return FocusLoss::Leave;
    // The user turned to another program: the editor waits, text and all,
    // and has the keys again when the program comes back.
    if (!QApplication::activeWindow()) return FocusLoss::Keep;
    // A question of the program's came up over the window: it is not the
    // user leaving the cell.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != editor->window())
        return FocusLoss::Keep;
    // A second click before the refusal is shown is refused with it, not
    // with a message of its own.
    if (!refusalPending_ && !refusalOf(editor)) return FocusLoss::Leave;
    // The keys go back to the editor before the place they were going to
    // has them (its enter handler never runs), and the press that moved
    // them does not reach it: a box is not ticked, a button is not left
    // pressed. The refusal is shown once that press is over, as accepts()
    // shows it.
    editor->setFocus(Qt::OtherFocusReason);
    swallowPress_ = event->reason() == Qt::MouseFocusReason;
    if (refusalPending_) return FocusLoss::Refused;
    refusalPending_ = true;
    QPointer<QLineEdit> keep(editor);
    QTimer::singleShot(0, this, [this, keep] {
        refusalPending_ = false;
        swallowPress_ = false;
        if (keep && keep == editor_ && editedCell().isValid()) accepts(keep);
    });
    return FocusLoss::Refused;
}

bool GridDelegate::programEvent(QObject* object, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((!press && type != QEvent::Shortcut) || refusing_ || !object->isWidgetType()) return false;
    QLineEdit* editor = editor_;
    if (!editor || object == editor) return false;
    if (press && swallowPress_) {
        swallowPress_ = false;
        return true;
    }
    // From here on, only while the editor has the keys.
    if (QApplication::focusWidget() != editor || !editedCell().isValid()) return false;
    // An Alt letter moves the keys and acts at once (a button clicked, a
    // box ticked): the text is looked at first.
    if (type == QEvent::Shortcut) return !accepts(editor);
    // A press in another window of the program (a button of another
    // window, the main window's menu) acts there before that window has
    // the keys: the cell is left at the press. A press in the editor's own
    // window moved the keys first, when it moves them at all (focusLeaving).
    const QWidget* top = static_cast<QWidget*>(object)->window();
    if (top == editor->window() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip ||
        QApplication::activeModalWidget())
        return false;
    return !leaveCell();
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor) return QStyledItemDelegate::eventFilter(object, event);
    // The refusal's message took the focus: the editor is not closed.
    if (refusing_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) return false;
    if (event->type() == QEvent::FocusOut) {
        // The grid itself took the focus: a click on it. A click on a cell
        // decides at its press whether the cell may be left (leaveCell); one
        // that leaves no cell (on the scroll bar) gives the editor its keys
        // back.
        // The call waits on the delegate, not on the editor: the view closing
        // the editor at that press delivers what waits on the editor before
        // it hides it, and would hand the keys back to an editor on its way
        // out, leaving them nowhere once it is gone.
        if (auto* view = qobject_cast<QWidget*>(parent()); view && QApplication::focusWidget() == view) {
            QPointer<QLineEdit> keep(editor);
            QTimer::singleShot(0, this, [this, keep, view] {
                if (keep && keep == editor_ && editedCell().isValid() && view->hasFocus())
                    keep->setFocus(Qt::OtherFocusReason);
            });
            return false;
        }
        switch (focusLeaving(editor, static_cast<QFocusEvent*>(event))) {
        case FocusLoss::Keep: return false;
        case FocusLoss::Refused: return true;
        case FocusLoss::Leave: leave(editor, QAbstractItemDelegate::NoHint); return false;
        }
    }
    if (event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(object, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    showEditedCell(key);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && mods == Qt::ControlModifier) {
        // Ctrl+Tab leaves the grid, the cell first as Tab leaves it.
        if (auto* view = dynamic_cast<GridView*>(parent())) {
            view->leaveGrid(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (mods != Qt::NoModifier || !(enter || tab)) return QStyledItemDelegate::eventFilter(object, event);
    if (!accepts(editor)) return true;
    // Enter commits the cell and stays in the grid: it is not the window's
    // default button. Tab and Shift+Tab go on to the next or previous cell.
    leave(editor, !tab                                 ? QAbstractItemDelegate::NoHint
                  : key->key() == Qt::Key_Backtab ? QAbstractItemDelegate::EditPreviousItem
                                                  : QAbstractItemDelegate::EditNextItem);
    return true;
}

void GridDelegate::leave(QLineEdit* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The text the kind took goes in whatever the edit mask thinks of it:
    // Qt would keep a cell emptied in its editor ("__/____" against a
    // required year) from being left by Tab, and drop it when the keys go
    // elsewhere, without a word.
    emit commitData(editor);
    emit closeEditor(editor, hint);
}

void GridDelegate::showEditedCell(const QKeyEvent* key) const
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return;  // held for the next key, which types
    default: break;
    }
    auto* view = qobject_cast<QAbstractItemView*>(parent());
    const QModelIndex cell = editedCell();
    if (view && cell.isValid() && !cellsAreaOf(view).contains(view->visualRect(cell))) view->scrollTo(cell);
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A cell cut short by its column is read whole under the pointer (the
    // text with its margins and a flag's picture against the cell).
    QStyleOptionViewItem whole = option;
    initStyleOption(&whole, index);
    const int picture = whole.features & QStyleOptionViewItem::HasDecoration ? whole.decorationSize.width() + 8 : 0;
    if (whole.fontMetrics.horizontalAdvance(whole.text) + 8 + picture > option.rect.width())
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QWidget*>(parent());
    if (!(option->state & QStyle::State_Selected) || !view) return;
    const QWidget* teclas = QApplication::focusWidget();
    if (teclas && (teclas == view || view->isAncestorOf(teclas))) return;
    // The keys are elsewhere: the cell is marked with a pale tint of the
    // highlight, opaque over the selection the view drew under it.
    option->state &= ~QStyle::State_Selected;
    option->backgroundBrush = misturada(QPalette::Base, QPalette::Highlight, 0.2);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* cell = qobject_cast<CellEditor*>(editor);
    if (!cell) return QStyledItemDelegate::setEditorData(editor, index);
    if (const QVariant inicial = cell->property("calvoraOpening"); inicial.isValid()) {
        cell->setProperty("calvoraOpening", QVariant());
        cell->setCellText(inicial.toString());
        return;
    }
    // The cell is re-announced while its editor is open (a handler wrote
    // it): keep the caret unless the content really differs.
    const QString text = index.data(Qt::EditRole).toString();
    if (!cell->holds(text)) cell->setCellText(text);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e) return QStyledItemDelegate::setModelData(editor, model, index);
    model->setData(index, committedText(e), Qt::EditRole);
}

}  // namespace ui
