#include "core/gridfile.h"

#include <vector>

#include "core/commatext.h"
#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/numtext.h"
#include "core/text.h"

namespace core {

namespace {

// Walks the cells of one line without building a list: "a TAB b TAB" and
// "a TAB b" give a and b, a line of one TAB one empty cell, an empty line
// none.
class CellReader {
public:
    CellReader(std::string_view line, char csv) : line_(line), csv_(csv), done_(line.empty()) {}
    bool next(std::string_view& cell)
    {
        if (done_) return false;
        const auto p = line_.find(csv_, pos_);
        if (p == std::string_view::npos) {
            cell = line_.substr(pos_);
            done_ = true;
            return true;
        }
        cell = line_.substr(pos_, p - pos_);
        pos_ = p + 1;
        done_ = pos_ == line_.size();
        return true;
    }

private:
    std::string_view line_;
    char csv_;
    std::size_t pos_ = 0;
    bool done_;
};

// Empty lines at the end of a file are the editor's, not rows: a table saved
// with one line break too many is read as it was meant. An empty line inside
// the text still is a row.
std::string_view withoutTrailingLineEnds(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n')) --n;
    return text.substr(0, n);
}

// The reader of a grid file's text. With ansi the text is windows-1252 and
// each cell is converted on its own, so the file is never held twice.
void readGrid(std::string_view text, bool ansi, char csv, GridRect range, Grid& g, const std::string& sourceName)
{
    const int left = range.left < 0 ? 0 : range.left;
    const int top = range.top < 0 ? 0 : range.top;
    const long maxCols = range.right < left ? -1 : range.right - left + 1L;   // -1: no limit
    const long maxLines = range.bottom < top ? -1 : range.bottom - top + 1L;
    text = withoutTrailingLineEnds(text);

    // Check the whole text against the ceilings before touching the grid, so
    // a refused file leaves it as it was; counting stops at the first row,
    // column or cell past a ceiling, before anything is allocated.
    long lines = 0, cells = 0;
    std::string_view line, cell;
    for (LineReader lr(text); (maxLines < 0 || lines < maxLines) && lr.next(line);) {
        if (top + ++lines > kMaxFileRows) throw FileFormatError(tooManyMessage(sourceName, kMaxFileRows, "linhas"));
        long n = 0;
        for (CellReader cr(line, csv); (maxCols < 0 || n < maxCols) && cr.next(cell);) {
            if (left + ++n > kMaxFileCols) throw FileFormatError(tooManyMessage(sourceName, kMaxFileCols, "colunas"));
            if (++cells > kMaxFileCells) throw FileFormatError(tooManyMessage(sourceName, kMaxFileCells, "células"));
        }
    }

    Grid::Batch batch(g);
    std::vector<std::string_view> rowCells;
    LineReader lr(text);
    for (long j = 0; j < lines && lr.next(line); ++j) {
        const int row = top + static_cast<int>(j);
        if (row >= g.rowCount()) g.setRowCount(row + 1);
        rowCells.clear();
        for (CellReader cr(line, csv); (maxCols < 0 || static_cast<long>(rowCells.size()) < maxCols) && cr.next(cell);)
            rowCells.push_back(cell);
        // From the right, so that a row's storage is sized once.
        for (std::size_t i = rowCells.size(); i-- > 0;) {
            const int col = left + static_cast<int>(i);
            if (col >= g.colCount()) g.setColCount(col + 1);
            g.setCell(col, row, ansi ? cp1252ToUtf8(rowCells[i]) : std::string(rowCells[i]));
        }
    }
}

}  // namespace

std::size_t Contents2CSV(std::string& data, char csv, GridRect range, const Grid& g)
{
    const int left = range.left < 0 ? 0 : range.left;
    const int top = range.top < 0 ? 0 : range.top;
    const int right = (range.right < 0 || range.right < range.left) ? g.colCount() - 1 : range.right;
    const int bottom = (range.bottom < 0 || range.bottom < range.top) ? g.rowCount() - 1 : range.bottom;
    std::size_t unmapped = 0;
    std::string line;
    for (int r = top; r <= bottom; ++r) {
        line.clear();
        for (int c = left; c <= right; ++c) {
            // A line break inside a cell would add a row to the file.
            const std::string& cell = g.cell(c, r);
            if (cell.find_first_of("\r\n") == std::string::npos)
                line += cell;
            else
                line += oneLine(cell);
            line.push_back(csv);
        }
        data += utf8ToCp1252(line, &unmapped);
        data += "\r\n";
    }
    return unmapped;
}

void String2Stream(std::string& stream, std::string_view s) { stream.append(s); }

std::size_t STF(const std::string& filename, const Grid& gridx)
{
    std::string data;
    data.reserve(static_cast<std::size_t>(gridx.rowCount()) * gridx.colCount() * 8);
    const std::size_t unmapped = Contents2CSV(data, '\t', GridRect{}, gridx);
    writeFileAtomic(filename, data);
    return unmapped;
}

void CSV2Contents(std::string_view text, char csv, GridRect range, Grid& g, const std::string& sourceName)
{
    readGrid(text, false, csv, range, g, sourceName);
}

void LFF(const std::string& filename, Grid& gridxx)
{
    const FileText file(filename, readFileBytes(filename));
    readGrid(file.text(), file.ansi(), '\t', GridRect{}, gridxx, filename);
}

void LFFexact(const std::string& filename, Grid& gridxx)
{
    const FileText file(filename, readFileBytes(filename));
    Grid fresh(1, 1, gridxx.fixedCols(), gridxx.fixedRows());
    readGrid(file.text(), file.ansi(), '\t', GridRect{}, fresh, filename);
    gridxx.takeCells(std::move(fresh));
}

void salvarst(const std::string& nome, const Grid& sttemp)
{
    std::string out = std::to_string(sttemp.colCount()) + "\r\n" + std::to_string(sttemp.rowCount()) + "\r\n";
    for (int c = 0; c < sttemp.colCount(); ++c)
        for (int r = 0; r < sttemp.rowCount(); ++r) out += utf8ToCp1252(oneLine(sttemp.cell(c, r))) + "\r\n";
    writeFileAtomic(nome, out);
}

void abrirst(const std::string& nome, Grid& sttemp, int /*col*/)
{
    const std::vector<std::string> lines = readTextLines(nome);
    auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    const int cols = StrToInt(trim(line(0)));
    const int rows = StrToInt(trim(line(1)));
    if (cols > kMaxFileCols) throw FileFormatError(tooManyMessage(nome, kMaxFileCols, "colunas"));
    if (rows > kMaxFileRows) throw FileFormatError(tooManyMessage(nome, kMaxFileRows, "linhas"));
    Grid::Batch batch(sttemp);
    sttemp.setColCount(cols);
    sttemp.setRowCount(rows);
    std::size_t i = 2;
    for (int c = 0; c < sttemp.colCount(); ++c)
        for (int r = 0; r < sttemp.rowCount(); ++r) sttemp.setCell(c, r, line(i++));
}

void salvarst2(const std::string& nome, const Grid& sttemp)
{
    std::string out;
    for (int r = 0; r < sttemp.rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < sttemp.colCount(); ++c) line += oneLine(sttemp.cell(c, r)) + "\t";
        out += utf8ToCp1252(line) + "\r\n";
    }
    writeFileAtomic(nome, out);
}

void abrirst2(const std::string& nome, Grid& sttemp, int col)
{
    const std::vector<std::string> lines = readTextLines(nome);
    if (col > kMaxFileCols) throw FileFormatError(tooManyMessage(nome, kMaxFileCols, "colunas"));
    Grid::Batch batch(sttemp);
    sttemp.setRowCount(static_cast<int>(lines.size()));
    sttemp.setColCount(col);
    for (std::size_t r = 0; r < lines.size(); ++r) {
        if (lines[r].empty()) continue;
        const std::vector<std::string> values = splitCommaText(EliminaCaracteres(lines[r]));
        for (int c = 0; c < sttemp.colCount(); ++c)
            sttemp.setCell(c, static_cast<int>(r), c < static_cast<int>(values.size()) ? values[c] : std::string());
    }
    for (int c = 0; c < sttemp.colCount(); ++c)
        for (int r = 1; r < sttemp.rowCount(); ++r) sttemp.setCell(c, r, Remoponto(sttemp.cell(c, r)));
}

}  // namespace core
