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
#include <vector>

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
// A layout may fill columns itself (a mark the calendar gives a day, a pay
// the salary history gives a month, a reflection the program computes):
// the window names them (Colunas::preenchidas). A cell of such a column
// that still holds what the layout filled is no typed value: the next
// snapshot keeps it only as the program's, never over what the user typed
// there under another choice, and a later layout that fills the column
// again puts only typed values back over its own. So a value typed between
// two changes comes back when the choice it was typed under does, and a
// mark the program put on a day is not restored once the day no longer
// earns it. A cell the user edits, or whose text changed since, is his.
// Keeps texts only; never fails.
class Digitados {
public:
    struct Colunas {
        int de = 1;              // first data column
        int ate = -1;            // last data column, -1 for the grid's last
        // Columns named by the window (a name of its own for what the
        // column holds) in place of their title.
        std::map<int, std::string> nomes = {};
        // Columns the layout under way filled itself (a restore's only).
        std::vector<int> preenchidas = {};
    };

    // The data cells of the columns, as the grid stands.
    void guarda(const Grid& vb, const Colunas& colunas);
    void guarda(const Grid& vb) { guarda(vb, Colunas{}); }
    // Every data cell of the columns whose row key and column name were
    // kept takes the kept text; the others keep theirs, or take `padrao`
    // when one is given (a month never typed starts at "0,00"). In a
    // column the layout filled, only what was typed comes back, and
    // nothing takes `padrao`.
    void restaura(Grid& vb, const Colunas& colunas, const char* padrao = nullptr) const;
    void restaura(Grid& vb) const { restaura(vb, Colunas{}); }
    // Whether a data row of vb has a key that was kept.
    bool conhece(const Grid& vb) const;
    // The program writes the columns of these titles now: whatever was kept
    // in them, in any row, is forgotten for good, so that no later restore
    // puts a value the user typed there back over the program's.
    void esquece(const std::vector<std::string>& titulos);
    bool vazio() const { return linhas_.empty(); }
    // Every kept cell the user typed, named "row key#n|column name#m" (a
    // column named by its position "#c"): what taking a choice back would
    // give back, for comparing what two calculations keep. A cell kept as
    // what a layout filled is left out: a layout filling its column again
    // writes its own, and a sheet kept whole shows it as it was kept.
    std::map<std::string, std::string> conteudo() const;

    // The layout of vb ends: the cells of the columns it filled that no
    // restore wrote hold what the program filled in (the columns of the
    // restore just made, or those given). A layout that fills no column
    // tells nothing apart: every cell counts as typed.
    void disposta(const Grid& vb);
    void disposta(const Grid& vb, const std::vector<int>& preenchidas);
    // The user typed cell (col, row) of vb: it is his, whatever its text.
    void digitada(const Grid& vb, int col, int row);
    // The program wrote cell (col, row) of vb after the layout (a mark the
    // calendar gives a day whose kind changed): it is the program's, as if
    // the layout had filled it, until the user types there.
    void preenchidaAgora(const Grid& vb, int col, int row);
    // Whether cell (col, row) of vb holds what the program filled there at
    // the last layout.
    bool preenchida(const Grid& vb, int col, int row) const;

    // What a calculation file keeps of the store. Each kept row as one
    // list: its key, its order among the rows of that key, then per cell
    // the column's name (a column named by its title: the title and its
    // order; a column the window names: the name and ""), "p" when the
    // program filled it or "", and its text.
    // With `mostrada`, a cell the grid shows as it was kept (its text, and
    // whether the program filled it) is left out: the grid, read back,
    // gives it again at its next snapshot, so that walking the windows
    // again changes nothing of what a file keeps.
    std::vector<std::vector<std::string>> linhasGuardadas(const Grid* mostrada = nullptr) const;
    // A row as linhasGuardadas gives it, kept again; a list that does not
    // read as one is passed by.
    void acrescentaLinha(const std::vector<std::string>& campos);
    // Which cells of vb hold what the program filled at the last layout,
    // as short text (each row's mask of data columns, runs of equal masks
    // counted), and read back over vb as it stands once the file was read.
    std::string preenchidasDe(const Grid& vb) const;
    void lePreenchidas(const Grid& vb, const std::string& texto);

private:
    struct Valor {
        std::string texto;
        bool doPrograma = false;  // filled by a layout, never typed
    };
    // Row key and order -> column name -> text.
    std::unordered_map<std::string, std::unordered_map<std::string, Valor>> linhas_;
    // The grid as the last layout left it, and for each of its cells
    // (row * columns + column) whether it is not the program's: outside the
    // columns the layout filled, written by a restore, or typed since.
    Grid disposta_{1, 1, 0, 0};
    std::vector<char> proprias_;
    bool temDisposta_ = false;
    // What the restores of the layout under way wrote (same indexing) and
    // the columns that layout filled.
    mutable const Grid* restauradaGrade_ = nullptr;
    mutable int restauradasColunas_ = 0;
    mutable std::vector<char> restauradas_;
    mutable std::vector<int> preenchidasDaCamada_;
    // The row of disposta_ of each row name, made when first needed.
    mutable std::unordered_map<std::string, int> linhaDisposta_;
    mutable bool indexada_ = false;
    int linhaNaDisposta(const std::string& nome) const;
    void registraDisposta(const Grid& vb, const std::vector<int>& preenchidas);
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
