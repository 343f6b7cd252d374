#pragma once
// The string grid: rows x columns of text cells, addressed (column, row) from
// 0, row 0 the titles. A cell written outside the current extent keeps its
// text and shows again when the grid grows to include it; making a grid
// smaller hides cells without clearing them; a cell never written reads "".
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// Told when cells or the extent change (the GUI's table model listens).
class GridObserver {
public:
    virtual ~GridObserver() = default;
    virtual void gridCellChanged(int col, int row) = 0;
    // The extent changed or many cells changed at once.
    virtual void gridReset() = 0;
    // The current cell moved (a window's own move: "Repetir" going down a
    // column, a row inserted and selected), so that a view shows it.
    virtual void gridCurrentChanged() {}
};

class Grid {
public:
    explicit Grid(int colCount = 5, int rowCount = 5, int fixedCols = 1, int fixedRows = 1);
    Grid(const Grid& other);
    Grid& operator=(const Grid& other);
    Grid(Grid&&) noexcept;
    Grid& operator=(Grid&&) noexcept;
    virtual ~Grid() = default;

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    // At least one column and one row: every grid has a cell (0, 0).
    void setColCount(int n);
    void setRowCount(int n);
    // Title rows and key columns; never more than the extent leaves room for.
    int fixedRows() const { return fixedRows_ < rowCount_ ? fixedRows_ : rowCount_ - 1; }
    // The fixed rows as set, also while the grid holds no more rows than
    // that (a list with only its title row).
    int declaredFixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_ < colCount_ ? fixedCols_ : colCount_ - 1; }
    // A change is shown at once: fixed cells are drawn and edited apart.
    void setFixedRows(int n)
    {
        if ((n < 0 ? 0 : n) == fixedRows_) return;
        fixedRows_ = n < 0 ? 0 : n;
        notifyReset();
    }
    void setFixedCols(int n)
    {
        if ((n < 0 ? 0 : n) == fixedCols_) return;
        fixedCols_ = n < 0 ? 0 : n;
        notifyReset();
    }

    // The current cell.
    int col() const { return col_; }
    int row() const { return row_; }
    void setCol(int c);
    void setRow(int r);

    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);
    // The cells of a row inside the current extent.
    std::vector<std::string> rowCells(int row) const;
    // The same extent and the same text in every cell, hidden cells
    // included (a cell never written reads ""); the current cell aside.
    bool sameCells(const Grid& other) const;
    // Cells of row `to` := cells of row `from`, columns inside the extent.
    void copyRow(int from, int to);
    void swapRows(int a, int b);
    void clearRow(int row);
    // Every stored cell, hidden ones included, emptied; the extent stays.
    void clearAll();
    // The cells and the extent of `from` replace this grid's (no cell of the
    // old content survives, hidden ones included), moved rather than copied;
    // fixed rows and columns and the observer stay, the current cell is kept
    // inside the new extent. `from` is left empty.
    void takeCells(Grid&& from);

    void setObserver(GridObserver* o) { observer_ = o; }
    GridObserver* observer() const { return observer_; }

    // Groups many changes into one reset notification.
    class Batch {
    public:
        explicit Batch(Grid& g);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Grid& g_;
    };

protected:
    void notifyCell(int col, int row);
    void notifyReset();

private:
    std::vector<std::vector<std::string>> rows_;  // stored cells, may exceed the extent
    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    int col_;
    int row_;
    GridObserver* observer_ = nullptr;
    int batchDepth_ = 0;
    bool batchDirty_ = false;
};

// One commit scope for a command that writes many grids: the command
// writes into working copies handed out here; commit() puts every copy in
// place of its grid at once; without commit (the command threw) the copies
// are dropped and every grid is as it was before the command.
class GridStaging {
public:
    GridStaging() = default;
    GridStaging(const GridStaging&) = delete;
    GridStaging& operator=(const GridStaging&) = delete;
    // The working copy of target, made from its content on the first call.
    Grid& stage(Grid& target);
    // The working copy when the grid was staged, else the grid itself.
    Grid& operator()(Grid& target);
    void commit();

private:
    std::vector<std::pair<Grid*, std::unique_ptr<Grid>>> copies_;
};

}  // namespace core
