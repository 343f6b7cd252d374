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

// The cells of one line: "a TAB b TAB" and "a TAB b" give a and b, a line of
// one TAB one empty cell, an empty line none.
void splitCells(std::string_view line, char csv, std::vector<std::string_view>& cells)
{
    cells.clear();
    if (line.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const auto p = line.find(csv, start);
        if (p == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, p - start));
        start = p + 1;
        if (start == line.size()) return;
    }
}

std::string tooLarge(const std::string& name, const char* what, int limit)
{
    return "O arquivo \"" + name + "\" não pode ser lido: tem mais de " + std::to_string(limit) + " " + what + ".";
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
    const int left = range.left < 0 ? 0 : range.left;
    const int top = range.top < 0 ? 0 : range.top;
    const int right = range.right < left ? -1 : range.right;      // -1: no limit
    const int bottom = range.bottom < top ? -1 : range.bottom;

    std::vector<std::string_view> lines;
    splitLines(text, lines);
    if (bottom >= 0 && static_cast<int>(lines.size()) > bottom - top + 1) lines.resize(bottom - top + 1);
    if (top + static_cast<long>(lines.size()) > kMaxFileRows)
        throw FileFormatError(tooLarge(sourceName, "linhas", kMaxFileRows));

    // Check the whole text before touching the grid, so a refused file leaves
    // it as it was.
    std::vector<std::string_view> cells;
    int neededCols = 0;
    for (auto line : lines) {
        splitCells(line, csv, cells);
        int n = static_cast<int>(cells.size());
        if (right >= 0 && n > right - left + 1) n = right - left + 1;
        if (left + n > kMaxFileCols) throw FileFormatError(tooLarge(sourceName, "colunas", kMaxFileCols));
        if (left + n > neededCols) neededCols = left + n;
    }

    Grid::Batch batch(g);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const int row = top + static_cast<int>(j);
        if (row >= g.rowCount()) g.setRowCount(row + 1);
        splitCells(lines[j], csv, cells);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int col = left + static_cast<int>(i);
            if (right >= 0 && col > right) break;
            if (col >= g.colCount()) g.setColCount(col + 1);
            g.setCell(col, row, std::string(cells[i]));
        }
    }
}

void LFF(const std::string& filename, Grid& gridxx)
{
    const std::string text = decodeTextFile(filename, readFileBytes(filename));
    CSV2Contents(text, '\t', GridRect{}, gridxx, filename);
}

void LFFexact(const std::string& filename, Grid& gridxx)
{
    const std::string text = decodeTextFile(filename, readFileBytes(filename));
    Grid fresh(1, 1, gridxx.fixedCols(), gridxx.fixedRows());
    CSV2Contents(text, '\t', GridRect{}, fresh, filename);
    Grid::Batch batch(gridxx);
    gridxx.clearAll();
    gridxx.setColCount(fresh.colCount());
    gridxx.setRowCount(fresh.rowCount());
    for (int r = 0; r < fresh.rowCount(); ++r)
        for (int c = 0; c < fresh.colCount(); ++c) gridxx.setCell(c, r, fresh.cell(c, r));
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
    if (cols > kMaxFileCols) throw FileFormatError(tooLarge(nome, "colunas", kMaxFileCols));
    if (rows > kMaxFileRows) throw FileFormatError(tooLarge(nome, "linhas", kMaxFileRows));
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
    if (static_cast<long>(lines.size()) > kMaxFileRows) throw FileFormatError(tooLarge(nome, "linhas", kMaxFileRows));
    if (col > kMaxFileCols) throw FileFormatError(tooLarge(nome, "colunas", kMaxFileCols));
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
