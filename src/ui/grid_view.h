#pragma once
// The view of a window's grid (GridBinder makes one for every string grid).
//
// The keys go to the cell the user sees. The titles of a grid (its fixed
// rows and columns, the columns that hold its rows' keys) and the columns
// the program writes are never the current cell, so every move aims past
// them instead of at them, where it would be refused and go nowhere: Home
// and End go to the row's first and last cell that takes the keys, Ctrl
// with them to the first row's first and the last row's last; Tab and
// Shift+Tab go on to the next or previous row at a row's end, and on to the
// window's next or previous control at the grid's; a click on a title goes
// to the first such cell of its row (of its column, for a column's title,
// in the first row shown) and does nothing else. A key that opens an
// editor shows its cell first, as a key typed into an open editor does
// (GridDelegate). Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the
// window's next or previous control, its current cell kept (the cell being
// typed left as Tab leaves it), so that the buttons beside a grid act on
// the row chosen. A "Sim"/"Não" cell is changed by the keys as by a click:
// Space switches it, "S" and "N" set it.
//
// The titles stay in view while the grid scrolls, as a spreadsheet's frozen
// panes do: the fixed rows at the top (scrolled sideways with the grid),
// the title columns at the left (the fixed columns and the key columns
// after them, scrolled up and down with it) and their corner. Small views
// of the same model, drawn by the grid's own delegate, lie over those
// edges of the viewport; they take no keys and no mouse, so that a press,
// the wheel and a tip reach the grid, which knows what they cover: a point
// there is the title drawn there (indexAt, visualRect), and a cell scrolled
// under them is out of sight (scrollTo, cellsArea). Only the cells beside
// them are scrolled, so a step of the wheel redraws what it shows anew and
// no more. A grid that does not scroll, or whose titles would leave too
// little beside them (less than two rows, or less than its widest column),
// holds nothing and is the plain view.
#include <QTableView>
#include <functional>
#include <string>

namespace ui {

class GridDelegate;
class GridModel;
class TitleBand;

class GridView final : public QTableView {
public:
    using QTableView::QTableView;
    // Called whenever the view changes size (the columns are fitted again).
    std::function<void()> onResize;
    // Delete or Backspace on the selected cells, no editor open.
    std::function<void()> onClear;
    // A key on the current cell, a "Sim"/"Não" flag: Space (an empty word),
    // switches it as a click does; "S" or "N" asks for "Sim" or "Não".
    std::function<void(const std::string& word)> onFlag;

    // The keys go on to the window's next (previous) control, the cell
    // being typed left first as Tab leaves it; the current cell stays.
    // False when the cell's text was refused (the keys stay in its editor).
    bool leaveGrid(bool next);

    void setModel(QAbstractItemModel* model) override;
    // A cell of the first row or column past the titles is shown with the
    // titles beside it (Ctrl+Home shows the grid's top, titles and all);
    // where the titles are held in view, a cell is shown beside them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    // The part of the viewport where the cells scroll: all of it but the
    // titles held in view.
    QRect cellsArea() const;
    // The titles held as the grid now asks (which columns are titles may
    // change with a choice; what they show comes with the model's changes).
    void refreshTitles();
    // The state of the cells as the view draws them (the titles held in
    // view are drawn so).
    QStyle::State cellState() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A letter typed on a cell that cannot be typed into never moves the
    // current cell to a row that begins with it: a grid is not a list to
    // search, and the key would be taken for a move the user did not ask.
    void keyboardSearch(const QString&) override {}
    // A key that moves the current cell (an arrow, Page Up or Down) leaves
    // the cell being edited as Enter does: its text is committed, or
    // refused and the current cell stays.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Tab at the grid's last cell (Shift+Tab at its first) with the editor
    // open goes on to the window's next (previous) control, as without one.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A key that opens the current cell's editor shows the cell first: it
    // may have been scrolled out of sight.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // A click anywhere in the grid but on the cell being edited leaves that
    // cell as Enter does.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Which grid has the keys is seen by its current cell, drawn as active
    // only there.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    GridDelegate* delegate() const;
    const GridModel* gridModel() const;
    bool podeSerAtual(const QModelIndex& i) const;
    int primeiraLinha() const;
    int ultimaLinha() const;
    // The first of the row's cells that take the keys from col on, in the
    // direction passo (+1, -1).
    QModelIndex naLinha(int row, int col, int passo) const;
    QModelIndex primeiraDaLinha(int row) const { return naLinha(row, 0, +1); }
    QModelIndex ultimaDaLinha(int row) const;
    // The row's cell in column col when it takes the keys, else the row's
    // first that does.
    QModelIndex naColuna(int row, int col) const;
    // The next (or previous) data row that has a cell taking the keys.
    int outraLinha(int row, int passo) const;
    // Where a click on the title cell i sends the keys.
    QModelIndex paraOTitulo(const QModelIndex& i) const;
    // Where a key that moves the current cell goes; an invalid index when
    // it leaves the grid (Tab at its last cell) and the current cell when
    // it goes nowhere.
    QModelIndex destino(CursorAction action, Qt::KeyboardModifiers modifiers) const;
    // The row Page Up or Down goes to from row, a page of the cells beside
    // the titles away.
    int linhaDaPagina(int row, bool abaixo) const;

    // The titles held in view: which rows and columns, and how far they
    // reach into the viewport (0: none held that way).
    void holdTitles();
    // Up and down by whole rows, the end included: the row at the top of
    // the cells (beside the titles held in view) shown whole from its top,
    // and the last row whole at the end, with room left below it as a
    // spreadsheet leaves it rather than the row at the top cut (the view's
    // own way at the end). The scroll bar's range and page are the rows
    // beside the titles.
    void scrollByWholeRows();
    // The rows shown from the top of the scroll bar's row; whether that
    // moved them.
    bool rowAtTop();
    // The bands shown where the titles are held, scrolled with the grid.
    void placeBands();
    void followScroll();
    TitleBand* band(TitleBand*& b);
    void mirrorSection(Qt::Orientation o, int logical, int size);
    // Every band (the corner, the rows, the columns) that exists.
    template <typename F>
    void eachBand(F f) const
    {
        for (TitleBand* b : {corner_, rowsBand_, colsBand_})
            if (b) f(b);
    }

    // The press on a title went to another cell: its release and the mouse
    // moved meanwhile do nothing more.
    bool naTitulo_ = false;
    int heldRows_ = 0, heldCols_ = 0;
    int bandHeight_ = 0, bandWidth_ = 0;
    TitleBand* corner_ = nullptr;
    TitleBand* rowsBand_ = nullptr;
    TitleBand* colsBand_ = nullptr;
};

// The part of a view's viewport where its cells show (a GridView's
// cellsArea, else the whole viewport).
QRect cellsAreaOf(const QAbstractItemView* view);

}  // namespace ui
