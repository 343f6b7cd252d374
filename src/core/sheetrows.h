#pragma once
// The month rows of a claim's monthly sheet, found by their month.
//
// A claim's sheet starts as one row per month of the case, but the
// finalisation may merge the claim's reflections into it (a row keyed
// "12/2024(13o. Salário (5/12))" right below December), and its last row
// may be a totals row. Whatever reads a month of such a sheet from another
// grid (the weekly-rest reflex, the overtime on a free item) finds the row
// by the month, never by the row's position, so that merged and unmerged
// sheets give every month the same figures.
//
// The rules, in one place:
// - A month row is a row whose key (column 0, blanks trimmed) is the month
//   "mm/yyyy" itself (or a day of it); a row whose key carries an
//   annotation in parentheses was merged in and is nobody's month row, nor
//   is the totals row (its key in bold). The first month row of a month is
//   the one found.
// - A row whose key is no month at all (the excluded vacation month, keyed
//   "Férias", or a blank key) keeps its place among the sheet's own rows:
//   it answers for the month that stands at its position when that month has
//   no row of its own, as a read by position gives it on an unmerged sheet.
// - A month the sheet does not hold and whose place holds another month has
//   no row (-1): it reads as nothing rather than as a neighbour's value.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/grid.h"

namespace core {

class LinhasDoMes {
public:
    explicit LinhasDoMes(const Grid& folha);

    // The row of the sheet for the month mes ("mm/yyyy"), which stands at
    // position posicao (1 for the first month) of the case's month list;
    // -1 when the sheet has none.
    int linha(const std::string& mes, int posicao) const;
    // The sheet's own row at position posicao (1 for the first), whatever
    // its key: for a row of another grid that names no month of its own.
    int propria(int posicao) const;

private:
    std::unordered_map<std::string, int> porMes_;
    std::vector<int> proprias_;  // the sheet's own rows (not merged in), in order
    std::vector<bool> semMes_;   // [i]: proprias_[i] holds no month
};

// The month of a key written "mm/yyyy" or "dd/mm/yyyy" (blanks trimmed),
// "" when it is neither.
std::string mesDaChave(const std::string& chave);

// The rows of g in the order of the rows of `meses` (1 to linhas - 1; all
// of them with -1), each found as LinhasDoMes finds it: by the month of
// the row of `meses`, or, for a row that names no month of its own (an
// excluded vacation month), by its place among g's own rows. Row 0 is g's
// titles; a month g lacks is an empty row keyed by the month of `meses`,
// so that whatever reads it, or refuses it, names that month. A computation
// that reads several grids month by month reads them through this, and
// then row r of each is the same month.
Grid alinhadaAosMeses(const Grid& g, const Grid& meses, int linhas = -1);

// Rows that follow rows of another list by their key. A key may repeat (two
// vacation periods, two dates typed in one month): rows of one key are told
// apart by their order, so the n-th new row with a key follows the n-th
// old row with that key, and every old row is followed by one new row at
// most. For each new key, the index of the old row it follows, -1 when none.
std::vector<int> linhasPorChave(const std::vector<std::string>& chavesAntigas,
                                const std::vector<std::string>& chavesNovas);
// The same for the data rows of two grids keyed by column 0: for each row r
// of `novas` (index 0 unused, -1), the row of `antigas` it follows, -1 when
// none.
std::vector<int> linhasPorChave(const Grid& antigas, const Grid& novas);

}  // namespace core
