#pragma once
// The table model of a string grid: Qt views read the grid's cells through
// it, nothing is copied. Grids have thousands of rows, so there is never a
// widget item per cell.
//
// Fixed rows and columns are ordinary rows and columns painted in the
// button colour, so that titles and keys are cells of the grid itself, as
// the windows address them; the view's own headers stay hidden, and the
// view keeps the titles in sight as it scrolls (grid_view.h).
#include <exception>
#include <functional>

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

class QAction;
class QFocusEvent;
class QKeyEvent;
class QMenu;

#include "core/grid.h"
#include "ui/edit_mask.h"

namespace forms {
class StringGrid;
}

namespace ui {

class GridModel : public QAbstractTableModel, private core::GridObserver {
    Q_OBJECT
public:
    // A grid shown read-only.
    explicit GridModel(core::Grid& grid, QObject* parent = nullptr);
    // A window's grid: typed cells go through StringGrid::userEdit when the
    // grid's `editing` is on; cell editors follow its edit masks.
    explicit GridModel(forms::StringGrid& grid, QObject* parent = nullptr);
    ~GridModel() override;

    core::Grid* grid() const { return grid_; }
    forms::StringGrid* stringGrid() const { return stringGrid_; }

    // A cell of the fixed rows or columns, or of a key column: drawn as a
    // title and never typed into nor selected.
    bool isFixed(const QModelIndex& index) const;
    // A data cell of a column the program writes (forms::StringGrid::
    // setWrittenColumns): drawn apart, never typed into nor current.
    bool isWritten(const QModelIndex& index) const;
    // A cell the keys can be on: no title, key or written cell.
    bool canBeCurrent(const QModelIndex& index) const;
    // How many columns from the first are titles in every row (the fixed
    // columns and the key columns that follow them).
    int titleColumns() const;
    // A data cell of one of the grid's flag columns: its word ("Sim",
    // "Não") is shown with a picture beside it.
    bool isFlag(const QModelIndex& index) const;
    // What the title row shows where the grid's own title is blank, by
    // column ("" for nothing); unset, a blank title shows blank.
    std::function<std::string(int col)> blankTitle;
    // The toolkit edit mask of a cell ("" for none).
    std::string editMask(const QModelIndex& index) const;

    // Stops observing the grid and shows nothing from then on.
    void detach();
    // As detach(), for a grid that no longer exists: it is not touched.
    void abandon();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The grid's current cell moved by the program's own doing.
    void currentMoved();

private:
    void gridCellChanged(int col, int row) override;
    void gridReset() override;
    void gridCurrentChanged() override { emit currentMoved(); }
    void forget(bool touchGrid);

    core::Grid* grid_;
    forms::StringGrid* stringGrid_ = nullptr;
    // The extent as last announced to the views (Qt requires the counts to
    // change only inside a reset).
    int rows_;
    int cols_;
};

// The "Colar" action of the menu a line edit makes for itself
// (createStandardContextMenu), or nullptr: an edit that takes a paste its
// own way gives the menu's action to it.
QAction* pasteActionOf(QMenu* standardMenu);
// The edit's own menu at globalPos, its "Colar" running paste (the menu as
// Qt makes it when paste is empty).
void popupEditMenu(QLineEdit* edit, const QPoint& globalPos, const std::function<void()>& paste);

// A grid's cell editor: a line edit carrying the cell's edit mask. What the
// user types or pastes stays in it as typed, whatever the column can take,
// so that leaving the cell refuses it by name (GridDelegate) instead of the
// editor dropping a key without a word: "22O" stays "22O". An edit mask
// takes only the characters of its pattern, so it is set aside while the
// editor holds a character it cannot ("1O:30" for a time, the letter where
// it was typed), and comes back as soon as the text fits it again (the
// refused text selected and typed over, the letter erased).
class CellEditor final : public QLineEdit {
    Q_OBJECT
public:
    CellEditor(QWidget* parent, const std::string& toolkitMask);
    // The clipboard's text put in as typed (a line break ending it, as a
    // spreadsheet's cell has, left out).
    void paste();
    // Whether the mask is set aside for a character it cannot hold.
    bool maskSetAside() const { return !mask_.empty() && inputMask().isEmpty(); }
    // The text as the cell stores it: the mask's blanks as blanks.
    QString cellText() const;
    // What the user typed, as a refusal quotes it: the cell's text without
    // the pattern's blanks and separators after the last character typed
    // ("12" typed as a month is "12", not the "12/" the mask shows).
    QString typedText() const;
    // Whether the editor shows the cell text t (blanks as blanks).
    bool holds(const QString& t) const;
    // The text put back by the program (the cell written while the editor
    // is open): with the mask when it fits.
    void setCellText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the editor showed before a key or a paste.
    struct Before {
        QString shown;
        int caret;
        int selectionStart;
        int selectionLength;
    };
    Before before() const;
    // text put in as typed at the caret (over the selection, or over the
    // mask's blank under the caret), the mask set aside; the pattern's
    // blanks before the caret, which nobody typed, left out.
    void holdAsTyped(const Before& b, const QString& text);
    // A key typed over the pattern at the caret as the mask types it: over
    // its blank, or past its literal when that is the key ("1O" then ":30");
    // false, t as it was, anywhere else.
    bool typeOverPattern(QString& t, int& caret, QChar c) const;
    // The mask back once the text fits it.
    void maskBackWhenItFits();

    EditMask mask_;
    bool rejected_ = false;
};

// Cell editor of a grid view (a CellEditor).
//
// What is typed is never dropped without a word (a typed value means what
// it says): however the cell is left (Tab, Shift+Tab, Enter, a key that
// moves the current cell, a click on another cell, the keys going anywhere
// else in the program: another field, box or button of the window, a
// button's Alt letter, another window or the main window's menu; its
// window or the program closed: FormWindow::leaveOpenCells), the text
// is committed when its column's kind takes it or it is blank (an emptied
// cell is an empty value, read by the kind: a blank amount is 0,00, a blank
// required rate is refused by the step); text the kind refuses is refused
// at once with the step's own message, naming the column and the row's
// month, and stays in the editor for correction, selected and with the
// keys, so that what is typed next replaces it: the cell keeps what it
// held, the current cell does not move, and the click or letter that would
// have left it does nothing else (a box is not ticked, a step does not run
// on the value the cell held). The editor's own menu and the program's own
// messages are not leaving it; nor is the user turning to another program:
// the editor and its text wait as they are.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(QObject* parent = nullptr);
    // Called with every editor created (the window filters its keys).
    std::function<void(QWidget* editor)> onEditorCreated;
    // The open editor's cell is left for another place of the grid: its
    // text is committed and the editor closed, and the answer is true; or
    // the text is refused (see above) and the answer is false, the editor
    // open. True when no editor is open.
    bool leaveCell();
    // The cell the open editor edits, or an invalid index.
    QModelIndex editedCell() const;
    // The open editor, or nullptr.
    CellEditor* openEditor() const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The whole text of a cell its column cuts short, as a tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    // The current cell is drawn as where the keys go only in the grid that
    // has them: with two grids on a page, the user sees which one types.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // The text an editor commits to its cell (its mask's blanks as the grid
    // stores them); the one the refusal reads.
    virtual QString committedText(const QLineEdit* editor) const;

private:
    // The step's refusal of the editor's text, or null when its column's
    // kind takes it (or it is blank). Nothing is shown.
    std::exception_ptr refusalOf(const QLineEdit* editor) const;
    // Whether the editor's text may be committed; when not, its refusal was
    // shown (through the error handler, as the step shows it) and the
    // editor has the keys, its text selected.
    bool accepts(QLineEdit* editor);
    // What the keys leaving the editor for another place than its grid
    // mean: nothing (the editor stays open as it is), the cell left (Qt
    // commits the text and closes the editor), or the text refused (the
    // keys are back in the editor, the refusal on its way).
    enum class FocusLoss { Keep, Leave, Refused };
    FocusLoss focusLeaving(QLineEdit* editor, const QFocusEvent* event);
    // The cell is left: the editor's text committed and the editor closed,
    // hint saying where the keys go on to.
    void leave(QLineEdit* editor, QAbstractItemDelegate::EndEditHint hint);
    // A key typed into the open editor shows its cell first: the grid may
    // have been scrolled (the wheel, the scroll bar) since the editor
    // opened, and nothing is typed where the user cannot see it.
    void showEditedCell(const QKeyEvent* key) const;
    // Events of the whole program, seen while an editor is open and before
    // the widget they are for: a press or an Alt letter that would act
    // elsewhere on the cell's old value.
    bool programEvent(QObject* object, QEvent* event);
    // A refusal's message is up: the editor keeps its text and stays open.
    bool refusing_ = false;
    // A refusal met when the keys left is to be shown once the event that
    // moved them is over.
    bool refusalPending_ = false;
    // The mouse press that took the keys from a refused text goes nowhere.
    bool swallowPress_ = false;
    // The editor last opened (one at a time in a grid view).
    mutable QPointer<QLineEdit> editor_;
    // Installed on the application while an editor is open.
    QObject* programWatch_;
};

}  // namespace ui
