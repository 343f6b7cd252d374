#pragma once
// The string grid: rows x columns of text cells, addressed (column, row) from
// 0, row 0 the titles. A cell written outside the current extent keeps its
// text and shows again when the grid grows to include it; making a grid
// smaller hides cells without clearing them; a cell never written reads "".
//
// Copies share their cells until one of them writes: a copy costs no more
// than a pointer, and the first write to a shared grid copies its cells
// for itself (a finalisation notes every grid of the calculation before it
// runs, and keeps what each grid held before and after; grids hold years
// of days). A reference to a cell stays valid while the grid is not
// written, as with any container; once the grid writes, a reference taken
// before reads the other copy's cell for as long as that copy lives.
#include <cstdint>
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
    // The fixed columns as set, also while the grid holds no more columns
    // than that.
    int declaredFixedCols() const { return fixedCols_; }
    // A change is shown at once: fixed cells are drawn and edited apart.
    void setFixedRows(int n)
    {
        if ((n < 0 ? 0 : n) == fixedRows_) return;
        fixedRows_ = n < 0 ? 0 : n;
        novaVersao();
        notifyReset();
    }
    void setFixedCols(int n)
    {
        if ((n < 0 ? 0 : n) == fixedCols_) return;
        fixedCols_ = n < 0 ? 0 : n;
        novaVersao();
        notifyReset();
    }

    // The current cell.
    int col() const { return col_; }
    int row() const { return row_; }
    void setCol(int c);
    void setRow(int r);
    // The current cell announced where it stands, as if it had moved there
    // (a refusal names it): a view scrolled away from it shows it again.
    void showCurrent()
    {
        if (observer_) observer_->gridCurrentChanged();
    }

    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);
    // The cells of a row inside the current extent.
    std::vector<std::string> rowCells(int row) const;
    // The same extent and the same text in every cell, hidden cells
    // included (a cell never written reads ""); the current cell aside.
    // Quick for a copy that neither grid wrote since.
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

    // Changes whenever the extent, the fixed rows or columns or a cell
    // change, and differs between any two grids alive or ever made: a grid
    // at the same address and of the same version holds what it held (the
    // report keeps the rows it wrote of a grid until the grid changes).
    std::uint64_t version() const { return version_; }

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
    // A new version, never given before (the program's windows and their
    // computations run on one thread).
    void novaVersao() { version_ = ++lastVersion_; }
    static inline std::uint64_t lastVersion_ = 0;
    std::uint64_t version_ = ++lastVersion_;

    using Cells = std::vector<std::vector<std::string>>;
    // The cells to write: this grid's own (copied when shared, made when
    // there are none yet).
    Cells& ownCells();
    // Stored cells, may exceed the extent; none until a cell is written;
    // shared with the copies that have not written since.
    std::shared_ptr<Cells> rows_;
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
