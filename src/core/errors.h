#pragma once
// Error types of the system. Every error carries the message the user reads;
// the application-wide handler shows it and the event loop goes on.
#include <stdexcept>
#include <string>

namespace core {

class Grid;

// The cell of a grid an error is about: the one its message names
// ("digite o horário (1º T. Saída de 01/03/2022).").
struct CellRef {
    const Grid* grid = nullptr;
    int col = -1;
    int row = -1;
};

class Error : public std::runtime_error {
public:
    // Raised while a FieldScope of a grid's cell is the innermost, the
    // error is about that cell.
    explicit Error(const std::string& what);
    // A refusal of one cell of a grid knows the cell, wherever in a
    // computation it was raised: the command that ends on it gives that
    // cell the keys (forms/typedcheck.h), so that what the user types next
    // corrects it. The grid is only compared with the windows' grids,
    // never read through: it may be a copy gone with the computation.
    Error(const std::string& what, CellRef cell) : std::runtime_error(what), cell_(cell) {}
    const CellRef& cell() const { return cell_; }

private:
    CellRef cell_;
};

// A text that is not a number, a date, a time or an integer.
class ConvertError : public Error {
public:
    using Error::Error;
};

// An index outside a list (header text with too few titles and the like).
class ListError : public Error {
public:
    using Error::Error;
};

// A file that cannot be opened, created, read or written.
class FileError : public Error {
public:
    using Error::Error;
};

// A file that was read but refused: too large, binary, badly encoded.
class FileFormatError : public Error {
public:
    using Error::Error;
};

// A computation stopped before writing anything because an input is missing
// or unusable (an empty divisor, a missing table month ...).
class ComputeError : public Error {
public:
    using Error::Error;
};

// Ends the running command without any message: a handler that has already
// told the user why it stops.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

// While alive, the conversion failures below name this field, so that a
// text that is no number deep inside a computation still tells the user
// where it sits: "'1-2' não é um número válido (Divisor Mensal de 04/2024)".
// Scopes nest; the innermost names the field.
class FieldScope {
public:
    explicit FieldScope(std::string where);
    // The field is a grid's cell: an error raised inside is about it.
    FieldScope(std::string where, const Grid& grid, int col, int row);
    ~FieldScope();
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    std::string where_;
    CellRef cell_;
    const FieldScope* outer_;
    friend std::string fieldInScope();
    friend class Error;
};
// The innermost scope's field, "" outside any.
std::string fieldInScope();

// Messages of the conversion errors, in Portuguese, with the offending text
// (long texts cut) and the field in scope.
std::string invalidFloatMessage(const std::string& text);
std::string invalidIntegerMessage(const std::string& text);
std::string invalidDateMessage(const std::string& text);
std::string invalidTimeMessage(const std::string& text);

}  // namespace core
