/*
 * Cells live behind a shared pointer that copies share until one of them writes, when ownCells
 * gives the writer its own copy. Every change takes a fresh version and tells the observer, either
 * per cell or as a reset. A Batch holds those notices back and turns them into one reset when the
 * outermost Batch ends. GridStaging keeps one working copy per target grid and commit moves each
 * copy into its grid with takeCells.
 */
#include "core/grid.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {
// cell() returns a reference, so a cell never stored needs a lasting empty string to refer to.
const std::string kEmpty;
}

// The current cell starts on the first non-fixed cell, clamped by fixedCols(): Grid(1, 1) with one
// fixed column gives col_ 0.
Grid::Grid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(colCount < 1 ? 1 : colCount),
      rowCount_(rowCount < 1 ? 1 : rowCount),
      fixedCols_(fixedCols < 0 ? 0 : fixedCols),
      fixedRows_(fixedRows < 0 ? 0 : fixedRows),
      col_(this->fixedCols()),
      row_(this->fixedRows())
{
}

// Only the cell pointer is shared; the copy gets its own version from the member initializer, no
// observer and no open batch.
Grid::Grid(const Grid& o)
    : rows_(o.rows_),
      colCount_(o.colCount_),
      rowCount_(o.rowCount_),
      fixedCols_(o.fixedCols_),
      fixedRows_(o.fixedRows_),
      col_(o.col_),
      row_(o.row_)
{
}

// This grid keeps its own observer and batch state; the reset tells that observer about the whole
// new content.
Grid& Grid::operator=(const Grid& o)
{
    if (this != &o) {
        rows_ = o.rows_;
        colCount_ = o.colCount_;
        rowCount_ = o.rowCount_;
        fixedCols_ = o.fixedCols_;
        fixedRows_ = o.fixedRows_;
        col_ = o.col_;
        row_ = o.row_;
        novaVersao();
        notifyReset();
    }
    return *this;
}

// The moved-from grid is left without cells and reads "" everywhere, so it too takes a new
// version.
Grid::Grid(Grid&& o) noexcept
    : rows_(std::move(o.rows_)),
      colCount_(o.colCount_),
      rowCount_(o.rowCount_),
      fixedCols_(o.fixedCols_),
      fixedRows_(o.fixedRows_),
      col_(o.col_),
      row_(o.row_)
{
    o.novaVersao();
}

Grid& Grid::operator=(Grid&& o) noexcept
{
    if (this != &o) {
        rows_ = std::move(o.rows_);
        colCount_ = o.colCount_;
        rowCount_ = o.rowCount_;
        fixedCols_ = o.fixedCols_;
        fixedRows_ = o.fixedRows_;
        col_ = o.col_;
        row_ = o.row_;
        novaVersao();
        o.novaVersao();
        notifyReset();
    }
    return *this;
}

// Cells past the new width stay stored and show again if the grid widens; the current column moves
// inside, e.g. 4 becomes 2 for n 3.
void Grid::setColCount(int n)
{
    if (n < 1) n = 1;
    if (n == colCount_) return;
    colCount_ = n;
    if (col_ >= n) col_ = n - 1;
    novaVersao();
    notifyReset();
}

void Grid::setRowCount(int n)
{
    if (n < 1) n = 1;
    if (n == rowCount_) return;
    rowCount_ = n;
    if (row_ >= n) row_ = n - 1;
    novaVersao();
    notifyReset();
}

void Grid::setCol(int c)
{
    if (c < 0 || c >= colCount_ || c == col_) return;
    col_ = c;
    if (observer_) observer_->gridCurrentChanged();
}

void Grid::setRow(int r)
{
    if (r < 0 || r >= rowCount_ || r == row_) return;
    row_ = r;
    if (observer_) observer_->gridCurrentChanged();
}

// Bounds are the stored cells, not the extent, so hidden cells still read their text.
const std::string& Grid::cell(int col, int row) const
{
    if (!rows_ || row < 0 || col < 0 || row >= static_cast<int>(rows_->size())) return kEmpty;
    const auto& r = (*rows_)[row];
    return col < static_cast<int>(r.size()) ? r[col] : kEmpty;
}

// With use_count above 1, another grid still refers to these cells: they are copied first, so that
// grid keeps reading the old text.
Grid::Cells& Grid::ownCells()
{
    if (!rows_)
        rows_ = std::make_shared<Cells>();
    else if (rows_.use_count() > 1)
        rows_ = std::make_shared<Cells>(*rows_);
    return *rows_;
}

void Grid::setCell(int col, int row, std::string text)
{
    if (col < 0 || row < 0) return;
    // A cell never written reads "": writing "" there, or a cell's own text,
    // changes nothing (and a shared grid stays shared).
    if (cell(col, row) == text) return;
    Cells& rows = ownCells();
    if (row >= static_cast<int>(rows.size())) rows.resize(row + 1);
    auto& r = rows[row];
    if (col >= static_cast<int>(r.size())) r.resize(col + 1);
    r[col] = std::move(text);
    novaVersao();
    // A hidden cell changes the version but tells no observer.
    if (col < colCount_ && row < rowCount_) notifyCell(col, row);
}

std::vector<std::string> Grid::rowCells(int row) const
{
    std::vector<std::string> out;
    out.reserve(colCount_);
    for (int c = 0; c < colCount_; ++c) out.push_back(cell(c, row));
    return out;
}

// Stored vectors can differ in length yet read the same, e.g. a row {"a"} against {"a", ""}, so
// unequal storage falls back to comparing cell by cell.
bool Grid::sameCells(const Grid& o) const
{
    if (colCount_ != o.colCount_ || rowCount_ != o.rowCount_ || fixedCols_ != o.fixedCols_ ||
        fixedRows_ != o.fixedRows_)
        return false;
    if (rows_ == o.rows_) return true;
    static const Cells nenhuma;
    const Cells& mine = rows_ ? *rows_ : nenhuma;
    const Cells& theirs = o.rows_ ? *o.rows_ : nenhuma;
    if (mine == theirs) return true;
    const std::size_t linhas = std::max(mine.size(), theirs.size());
    for (std::size_t r = 0; r < linhas; ++r) {
        const std::size_t a = r < mine.size() ? mine[r].size() : 0;
        const std::size_t b = r < theirs.size() ? theirs[r].size() : 0;
        for (std::size_t c = 0; c < std::max(a, b); ++c)
            if (cell(static_cast<int>(c), static_cast<int>(r)) != o.cell(static_cast<int>(c), static_cast<int>(r)))
                return false;
    }
    return true;
}

void Grid::copyRow(int from, int to)
{
    if (from == to) return;
    Batch b(*this);
    for (int c = 0; c < colCount_; ++c) setCell(c, to, cell(c, from));
}

void Grid::swapRows(int a, int b)
{
    if (a == b) return;
    Batch batch(*this);
    for (int c = 0; c < colCount_; ++c) {
        // The text is copied, not referenced: after setCell writes cell a, a reference to it would
        // read b's text.
        std::string t = cell(c, a);
        setCell(c, a, cell(c, b));
        setCell(c, b, std::move(t));
    }
}

void Grid::clearRow(int row)
{
    Batch b(*this);
    for (int c = 0; c < colCount_; ++c) setCell(c, row, std::string());
}

// Copies that shared these cells keep them.
void Grid::clearAll()
{
    rows_.reset();
    novaVersao();
    notifyReset();
}

// from is reset even after the move, so it holds no cells whatever state the move left.
void Grid::takeCells(Grid&& from)
{
    if (&from == this) return;
    rows_ = std::move(from.rows_);
    from.rows_.reset();
    colCount_ = from.colCount_;
    rowCount_ = from.rowCount_;
    if (col_ >= colCount_) col_ = colCount_ - 1;
    if (row_ >= rowCount_) row_ = rowCount_ - 1;
    novaVersao();
    from.novaVersao();
    notifyReset();
}

// Inside a batch the change is only noted; the Batch destructor reports it.
void Grid::notifyCell(int col, int row)
{
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (observer_)
        observer_->gridCellChanged(col, row);
}

void Grid::notifyReset()
{
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (observer_)
        observer_->gridReset();
}

Grid::Batch::Batch(Grid& g) : g_(g) { ++g_.batchDepth_; }

// Nested batches only count depth; the outermost one sends a single reset, and only if something
// changed inside.
Grid::Batch::~Batch()
{
    if (--g_.batchDepth_ == 0 && g_.batchDirty_) {
        g_.batchDirty_ = false;
        if (g_.observer_) g_.observer_->gridReset();
    }
}

// The copy shares the target's cells, so staging costs nothing until the command writes to it.
Grid& GridStaging::stage(Grid& target)
{
    for (auto& [grid, copy] : copies_)
        if (grid == &target) return *copy;
    copies_.emplace_back(&target, std::make_unique<Grid>(target));
    return *copies_.back().second;
}

Grid& GridStaging::operator()(Grid& target)
{
    for (auto& [grid, copy] : copies_)
        if (grid == &target) return *copy;
    return target;
}

// Each grid gets a reset notice from takeCells; clearing the list makes a second commit do
// nothing.
void GridStaging::commit()
{
    for (auto& [grid, copy] : copies_) grid->takeCells(std::move(*copy));
    copies_.clear();
}

}  // namespace core
