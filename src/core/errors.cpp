/*
 * Keeps a per-thread chain of FieldScope objects linked through outer_, with innermost at the
 * newest: each scope links itself in on construction and restores its outer scope on destruction,
 * so scopes must end in reverse order. An Error built while a scope is alive copies that scope's
 * cell, and the conversion messages append its field name.
 */
#include "core/errors.h"

#include "core/typedvalue.h"

namespace core {

namespace {

// Per thread, so scopes opened on one thread never name fields for errors raised on another.
thread_local const FieldScope* innermost = nullptr;

std::string message(const std::string& text, const char* what)
{
    const std::string campo = fieldInScope();
    return "'" + echoed(text) + "' " + what + (campo.empty() ? "" : " (" + campo + ")");
}

}  // namespace

FieldScope::FieldScope(std::string where) : where_(std::move(where)), outer_(innermost) { innermost = this; }

FieldScope::FieldScope(std::string where, const Grid& grid, int col, int row)
    : where_(std::move(where)), cell_{&grid, col, row}, outer_(innermost)
{
    innermost = this;
}

Error::Error(const std::string& what) : std::runtime_error(what)
{
    // The cell is copied when the error is built, so it stays set after the scope that named it
    // has ended.
    if (innermost) cell_ = innermost->cell_;
}

FieldScope::~FieldScope() { innermost = outer_; }

std::string fieldInScope() { return innermost ? innermost->where_ : std::string(); }

std::string invalidFloatMessage(const std::string& text) { return message(text, "não é um número válido"); }

std::string invalidIntegerMessage(const std::string& text) { return message(text, "não é um número inteiro válido"); }

std::string invalidDateMessage(const std::string& text) { return message(text, "não é uma data válida"); }

std::string invalidTimeMessage(const std::string& text) { return message(text, "não é um horário válido"); }

}  // namespace core
