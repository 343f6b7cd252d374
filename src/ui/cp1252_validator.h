#pragma once
// Keeps out of a line edit the characters that windows-1252 cannot hold:
// the calculation file and the settings are windows-1252, so a character
// typed or pasted that they cannot store is refused where it is typed,
// never written later as "?". An edit whose field has a kind
// (core/typedvalue.h) takes only what the kind allows: one validator per
// kind, the same for every window. A grid's cell keeps what is typed there
// and is refused by name when it is left (see validateByKind).
#include <QValidator>

#include "core/typedvalue.h"

class QLineEdit;

namespace ui {

class Cp1252Validator : public QValidator {
public:
    explicit Cp1252Validator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};

// A keystroke or paste that can never become what the field allows (a
// letter in an amount, a second comma, a sign where none is allowed,
// minutes above 59) is refused; text on its way to a value is kept.
class TypedValidator : public QValidator {
public:
    explicit TypedValidator(core::TypedField field, QObject* parent = nullptr)
        : QValidator(parent), field_(std::move(field))
    {
    }
    State validate(QString& input, int& pos) const override;
    const core::TypedField& field() const { return field_; }

private:
    core::TypedField field_;
};

// Gives the edit the validator (an edit with an input mask takes only what
// its mask allows, and keeps its own rules).
void refuseCharactersOutsideCp1252(QLineEdit* edit);
// The validator of the field's kind, or the windows-1252 one without a kind
// (an edit with an input mask keeps only its mask's rules). A grid's cell
// editor whose column has a kind takes whatever is typed or pasted, as it
// stands: the grid says why it refuses the text when the cell is left (by
// a key, a click or the keys going elsewhere: GridDelegate), and text whose
// grid goes away under it (its page turned, its window closed) reaches the
// cell, where the step refuses it by name. Nothing typed there is dropped
// without a word.
void validateByKind(QLineEdit* edit, const core::TypedField* kind, bool gridCell = false);

}  // namespace ui
