#pragma once
// Typed-value keeping: before a window rebuilds a grid that holds values the
// user typed (paid amounts, hours, marks), it copies the grid into a hidden
// twin (the snapshot); after the rebuild it puts the typed values back.
// The live grid's column 0 holds the row key (a month "mm/yyyy" or a day
// "dd/mm/yyyy"), its row 0 the column titles; keys and titles compare as
// exact texts.
//
// These are the grid operations alone; whether a window keeps its values in
// a given state of the calculation is the caller's decision (TFtd).
#include <map>
#include <string>
#include <unordered_map>

#include "core/date.h"
#include "core/grid.h"

namespace core {

// What the user typed into a grid, kept by key for the life of a
// calculation, so that a choice taken back gives back what was typed under
// it. Each snapshot records the grid's data cells under their row's key
// (column 0: the month, the day) and their column's name (its title: the
// item, the punch-layout mark, the percentage); a later snapshot overwrites
// the cells it holds again and leaves the others. A month, a day or an item
// that leaves the grid under one choice (a slip in a date, an item
// unticked, another punch layout) therefore finds its values when it comes
// back, also after other layouts in between. A key or a title that repeats
// is told apart by its order: the n-th row of a key follows the n-th row of
// that key, the n-th column of a title the n-th column of it.
//
// Columns are never named by their position: a column moved, inserted or
// removed elsewhere (percentages reordered, an item ticked) would hand its
// values to another meaning. Where a column's title is a label the user
// types while its meaning stays (the paradigm's salary under the title the
// user gives it), or where its meaning follows a choice that its title does
// not tell apart (an amount typed for the month or for each working day,
// both "Valor"), the window names it by that meaning. Which columns a
// window keeps, and when, is the window's decision (a base computed from a
// source is no typed value).
// Keeps texts only; never fails.
class Digitados {
public:
    struct Colunas {
        int de = 1;              // first data column
        int ate = -1;            // last data column, -1 for the grid's last
        // Columns named by the window (a name of its own for what the
        // column holds) in place of their title.
        std::map<int, std::string> nomes = {};
    };

    // The data cells of the columns, as the grid stands.
    void guarda(const Grid& vb, const Colunas& colunas);
    void guarda(const Grid& vb) { guarda(vb, Colunas{}); }
    // Every data cell of the columns whose row key and column name were
    // kept takes the kept text; the others keep theirs, or take `padrao`
    // when one is given (a month never typed starts at "0,00").
    void restaura(Grid& vb, const Colunas& colunas, const char* padrao = nullptr) const;
    void restaura(Grid& vb) const { restaura(vb, Colunas{}); }
    // Whether a data row of vb has a key that was kept.
    bool conhece(const Grid& vb) const;
    bool vazio() const { return linhas_.empty(); }
    // Every kept cell, named "row key#n|column name#m" (a column named by
    // its position "#c"): what taking a choice back would give back, for
    // comparing what two calculations keep.
    std::map<std::string, std::string> conteudo() const;

private:
    // Row key and order -> column name -> text.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> linhas_;
};

// Snapshot: Stemp takes vb's extent and every cell, titles and keys too.
// The snapshot is the window's hidden twin of the grid; what comes back
// after a layout comes from Digitados, by row key and column name, never
// from the twin by position.
void MdataGrid(const Grid& vb, Grid& Stemp);
// The guards of the time card's restore: false (nothing is to be restored,
// and the operation that asked ends silently) when the snapshot is empty,
// when admission is after its last day or dismissal before its first day.
// A key that holds a digit but is no date throws ConvertError.
bool MdataGridposcpPode(const Grid& Stemp, Date admissao, Date demissao);

}  // namespace core
