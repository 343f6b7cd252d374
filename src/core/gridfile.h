#pragma once
// The grid file: one line per row from row 0, every cell in windows-1252
// followed by a TAB, each line ended by CR LF; no header, no end marker.
#include <string>
#include <string_view>

#include "core/grid.h"

namespace core {

struct GridRect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
};

// Appends the cells of range to data in the grid file layout with csv as the
// separator. A side below 0, or a right side left of the left side (a bottom
// above the top), means the whole width (height). Returns the number of
// characters written as "?" for want of a windows-1252 form.
std::size_t Contents2CSV(std::string& data, char csv, GridRect range, const Grid& gridxx);
// Appends the bytes of an 8-bit text.
void String2Stream(std::string& stream, std::string_view s);

// Writes the whole grid as a grid file, replacing any file of that name only
// once the new one is complete. Returns the count of characters written as
// "?". Throws FileError.
std::size_t STF(const std::string& filename, const Grid& gridx);

// Reads a grid file into the grid from row 0, column 0: the grid grows as the
// file needs and never shrinks; cells the file does not reach keep their
// text. Empty lines at the end of the file add no row (an empty line inside
// it is a row). A file that is unreadable, too large (bytes, rows, columns or
// cells past the ceilings of fileio.h), binary or badly encoded is refused
// with FileError / FileFormatError and the grid is left as it was.
void LFF(const std::string& filename, Grid& gridxx);
// Reads a grid file so that the grid holds exactly the file's content: its
// extent becomes the file's and no cell of an earlier content survives.
void LFFexact(const std::string& filename, Grid& gridxx);

// The reader behind LFF, on text already decoded. A top or left side below 0
// means 0; a bottom above the top or a right side left of the left side means
// no limit.
void CSV2Contents(std::string_view text, char csv, GridRect range, Grid& gridx,
                  const std::string& sourceName = "");

// Older text forms of a grid.
void salvarst(const std::string& nome, const Grid& sttemp);
void abrirst(const std::string& nome, Grid& sttemp, int col);
void salvarst2(const std::string& nome, const Grid& sttemp);
void abrirst2(const std::string& nome, Grid& sttemp, int col);

}  // namespace core
