/*
 * Exercises the tab-separated grid file reader and writer end to end. STF writes a grid's extent
 * as TAB-terminated cells with CR LF line ends and returns how many characters it had to replace.
 * LFF and LFFexact read a file back into a grid, and Contents2CSV, CSV2Contents and the
 * salvarst/abrirst pairs cover ranges and older forms. Each test writes into a fresh temporary
 * directory, then checks the bytes on disk or the grid's extent and cells. LFF only grows a grid
 * and overwrites the cells the file supplies, while LFFexact takes the file's extent and clears
 * the rest.
 */
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/gridfile.h"
#include "testutil.h"

using namespace core;
using testutil::readBytes;
using testutil::writeBytes;

// Every cell, the last included, is followed by a TAB, so three columns give three TABs before
// each CR LF; a return of 0 means no character needed replacing.
TEST(GridFile, WritesTheExactBytes)
{
    testutil::TempDir dir;
    Grid g(3, 2);
    g.setCell(0, 0, "Data");
    g.setCell(1, 0, "Valor");
    g.setCell(2, 0, "Pago");
    g.setCell(0, 1, "01/2005");
    g.setCell(1, 1, "1.000,00");
    g.setCell(5, 5, "hidden");  // outside the extent: not written
    EXPECT_EQ(STF(dir.file("g.tab"), g), 0u);
    EXPECT_EQ(readBytes(dir.file("g.tab")), "Data\tValor\tPago\t\r\n01/2005\t1.000,00\t\t\r\n");
}

// The grid is written, read into a 1x1 grid that grows to 4x3, and written again; both saves must
// match byte for byte.
TEST(GridFile, RoundTripIsByteIdentical)
{
    testutil::TempDir dir;
    Grid g(4, 3);
    const char* cells[3][4] = {{"Data", "Descrição", "Salário", "13º"},
                               {"01/2005", "Férias “dobradas”", "1.234,56", ""},
                               {"02/2005", "€ – ÇÃÕ", "", "x"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) g.setCell(c, r, cells[r][c]);
    STF(dir.file("a.tab"), g);
    Grid back(1, 1);
    LFF(dir.file("a.tab"), back);
    EXPECT_EQ(back.colCount(), 4);
    EXPECT_EQ(back.rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(back.cell(c, r), cells[r][c]);
    STF(dir.file("b.tab"), back);
    EXPECT_EQ(readBytes(dir.file("a.tab")), readBytes(dir.file("b.tab")));
    // Eleven plain bytes are followed by the accented letter as a single byte.
    EXPECT_EQ(readBytes(dir.file("a.tab")).substr(0, 12), "Data\tDescri\xE7");
}

TEST(GridFile, ReadsAHandMadeWindows1252File)
{
    Grid g(1, 1);
    LFF(testutil::fixture("acentos.tab"), g);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.colCount(), 4);
    EXPECT_EQ(g.cell(1, 0), "Descrição");
    EXPECT_EQ(g.cell(1, 1), "Férias Proporcionais");
    EXPECT_EQ(g.cell(3, 1), "13º – “ação” €");
    EXPECT_EQ(g.cell(2, 2), "");
    EXPECT_EQ(g.cell(3, 2), "ÇÃÕ");
}

// Each byte string is read into a fresh 1x1 grid. CR, LF and CR LF each end a line, trailing empty
// lines add no row while inner ones do, and an empty file still yields one row and one column.
TEST(GridFile, LinesAndCells)
{
    testutil::TempDir dir;
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        int rows, cols;
        // For example "a\r\n\r\nb\r\n" gives 3 rows of 1 column with "b" at (0,2).
        const char* lastCell;  // cell (cols-1, rows-1)
    };
    const Case cases[] = {
        {"a\tb\t\r\nc\td", 2, 2, "d"},           // last line without CR LF
        {"a\tb\t\r\n", 1, 2, "b"},               // a final CR LF adds no row
        {"a\tb\t\r\n\r\n", 1, 2, "b"},           // empty lines at the end add no row
        {"a\tb\t\r\n\r\n\n\r\n\r", 1, 2, "b"},
        {"a\r\n\r\nb\r\n", 3, 1, "b"},             // an empty line inside is a row
        {"a\rb\nc\r\n", 3, 1, "c"},              // lone CR and lone LF end lines
        {"\t\r\n", 1, 1, ""},                    // one TAB: one empty cell
        {"", 1, 1, ""},
        {"\xEF\xBB\xBFR$\tSal\xC3\xA1rio\t\r\n", 1, 2, "Salário"},          // UTF-8 with its mark
        {"\xFF\xFE" "S\0\xE1\0\t\0"s, 1, 1, "Sá"},                           // UTF-16 with its mark
    };
    for (const auto& c : cases) {
        writeBytes(dir.file("t.tab"), c.bytes);
        Grid g(1, 1);
        LFF(dir.file("t.tab"), g);
        EXPECT_EQ(g.rowCount(), c.rows) << c.bytes;
        EXPECT_EQ(g.colCount(), c.cols) << c.bytes;
        EXPECT_EQ(g.cell(c.cols - 1, c.rows - 1), c.lastCell) << c.bytes;
    }
}

// Three lines of at most two cells are read over a 3x5 grid of "old". The grid keeps its 5 rows
// and 3 columns, and only the cells the file supplies change.
TEST(GridFile, ReadingNeverShrinksButExactReadReplaces)
{
    testutil::TempDir dir;
    writeBytes(dir.file("short.tab"), "x\ty\t\r\n\r\nz\r\n");
    Grid g(3, 5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) g.setCell(c, r, "old");
    LFF(dir.file("short.tab"), g);
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.cell(0, 0), "x");
    EXPECT_EQ(g.cell(2, 0), "old");  // right of a short line
    EXPECT_EQ(g.cell(0, 1), "old");  // an empty line leaves its row
    EXPECT_EQ(g.cell(1, 2), "old");
    EXPECT_EQ(g.cell(0, 4), "old");  // after the last line
    // LFFexact takes the file's 3 rows and 2 columns and clears older cells, even those hidden
    // outside the new extent, as the later regrow shows.
    LFFexact(dir.file("short.tab"), g);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.colCount(), 2);
    EXPECT_EQ(g.cell(0, 1), "");
    g.setRowCount(5);
    EXPECT_EQ(g.cell(0, 4), "");  // no older cell survives under the shorter file
}

// A table saved with line breaks after its last row reads as the same table,
// through the reader every legal table goes through.
TEST(GridFile, TableEndingInEmptyLinesReadsAsTheTable)
{
    testutil::TempDir dir;
    const std::string table = readBytes(std::string(CALVORA_DATA) + "/jt.tab");
    // The table already ends with CR LF, so each tail only adds breaks after a complete last row.
    ASSERT_EQ(table.substr(table.size() - 2), "\r\n");
    Grid plain(1, 1);
    writeBytes(dir.file("jt.tab"), table);
    LFFexact(dir.file("jt.tab"), plain);
    for (const char* tail : {"\r\n", "\r\n\r\n\r\n", "\n", "\r"}) {
        writeBytes(dir.file("jt.tab"), table + tail);
        Grid g(1, 1);
        LFFexact(dir.file("jt.tab"), g);
        EXPECT_EQ(g.rowCount(), plain.rowCount()) << testing::PrintToString(tail);
        EXPECT_EQ(g.colCount(), plain.colCount());
        // The last row must hold data, not an empty row made by the tail.
        EXPECT_NE(g.cell(0, g.rowCount() - 1), "");
    }
}

TEST(GridFile, BadFilesAreRefusedAndLeaveTheGrid)
{
    testutil::TempDir dir;
    Grid g(2, 2);
    g.setCell(1, 1, "kept");
    // Each bad input must throw a core Error whose message holds the fragment, and must leave g at
    // 2x2 with its "kept" cell.
    auto expectRefused = [&](const std::string& bytes, const char* fragment) {
        writeBytes(dir.file("bad.tab"), bytes);
        try {
            LFF(dir.file("bad.tab"), g);
            ADD_FAILURE() << fragment;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
        EXPECT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.colCount(), 2);
        EXPECT_EQ(g.cell(1, 1), "kept");
    };
    // The explicit length of 12 keeps the zero bytes in the string.
    expectRefused(std::string("PK\x03\x04\0\0binary", 12), "dados binários");
    expectRefused("\xEF\xBB\xBF" "a\xC3\t", "codificação");
    expectRefused("\xFF\xFE" "a", "codificação");
    // Appending "x" makes 100001 lines, one past the line ceiling.
    expectRefused(std::string(100000, '\n') + "x", "mais de 100000 linhas");
    std::string wide;
    // 1001 cells on one line, one past the 1000-column ceiling.
    for (int i = 0; i < 1001; ++i) wide += "x\t";
    expectRefused(wide, "mais de 1000 colunas");
    // Rows and columns within their ceilings, cells past theirs.
    std::string line(1000, '\t');
    line += "\r\n";
    std::string tall;
    // 1000 TABs give 1000 columns, and 1001 such lines give 1001000 cells, past the cell ceiling.
    for (int r = 0; r < 1001; ++r) tall += line;
    expectRefused(tall, "mais de 1000000 células");
    try {
        LFF(dir.file("missing.tab"), g);
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("não existe"), std::string::npos);
    }
}

TEST(GridFile, FailedWriteKeepsTheOldFile)
{
    testutil::TempDir dir;
    Grid g(1, 1);
    g.setCell(0, 0, "new");
    writeBytes(dir.file("t.tab"), "old\t\r\n");
    // With the directory read-only, no file can be created in it.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_THROW(STF(dir.file("t.tab"), g), FileError);
        // The old contents remain, so a failed save does not truncate the target.
        EXPECT_EQ(readBytes(dir.file("t.tab")), "old\t\r\n");
    }
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_THROW(STF(dir.file("no/such/folder/t.tab"), g), FileError);
    // A rename that fails leaves no temporary file behind.
    std::filesystem::create_directories(dir.file("busy/inner"));
    // The target is a non-empty directory, so the final rename fails.
    EXPECT_THROW(STF(dir.file("busy"), g), FileError);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2);  // t.tab and busy
}

TEST(GridFile, CharactersWithoutAWindows1252FormAreCounted)
{
    testutil::TempDir dir;
    Grid g(2, 1);
    g.setCell(0, 0, "a→b");
    g.setCell(1, 0, "日本");
    // The arrow and the two characters of the second cell have no single-byte form: each is
    // written as "?" and counted, 1 + 2 = 3.
    EXPECT_EQ(STF(dir.file("t.tab"), g), 3u);
    EXPECT_EQ(readBytes(dir.file("t.tab")), "a?b\t??\t\r\n");
    // A line break inside a cell cannot add a row to the file.
    g.setCell(1, 0, "linha1\r\nlinha2");
    STF(dir.file("t.tab"), g);
    // The CR LF inside the cell is written as two spaces.
    EXPECT_EQ(readBytes(dir.file("t.tab")), "a?b\tlinha1  linha2\t\r\n");
}

TEST(GridFile, RangesAndOlderForms)
{
    testutil::TempDir dir;
    Grid g(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) g.setCell(c, r, std::to_string(r) + std::to_string(c));
    std::string data;
    // The rect is used as left, top, right and bottom, inclusive: columns 1-2 of rows 1-2, each
    // cell followed by ';' and each line ended by CR LF.
    Contents2CSV(data, ';', GridRect{1, 1, 2, 2}, g);
    EXPECT_EQ(data, "11;12;\r\n21;22;\r\n");
    Grid t(1, 1);
    CSV2Contents("a;b\r\nc;d\r\ne;f", ';', GridRect{1, 1, 1, 2}, t);
    EXPECT_EQ(t.cell(1, 1), "a");
    EXPECT_EQ(t.cell(2, 1), "");  // right of the range
    EXPECT_EQ(t.cell(1, 2), "c");
    // The grid grows to take the range's rows, but "e;f" below the range is dropped.
    EXPECT_EQ(t.rowCount(), 3);   // the third line is below the range

    salvarst(dir.file("st"), g);
    Grid back(1, 1);
    abrirst(dir.file("st"), back, 0);
    EXPECT_EQ(back.rowCount(), 3);
    EXPECT_EQ(back.cell(2, 1), "12");

    Grid money(2, 2);
    money.setCell(0, 0, "Data");
    money.setCell(1, 0, "Valor");
    money.setCell(0, 1, "01/2005");
    money.setCell(1, 1, "1.234,56");
    salvarst2(dir.file("st2"), money);
    Grid back2(1, 1);
    abrirst2(dir.file("st2"), back2, 2);
    // abrirst2 returns the thousands point as a comma.
    EXPECT_EQ(back2.cell(1, 1), "1,234,56");  // the older reader's own quirk
    EXPECT_EQ(back2.cell(0, 1), "01/2005");
}
