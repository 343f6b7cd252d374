#pragma once
// Keeps out of a line edit the characters that windows-1252 cannot hold:
// the calculation file and the settings are windows-1252, so a character
// typed or pasted that they cannot store is refused where it is typed,
// never written later as "?".
#include <QValidator>

class QLineEdit;

namespace ui {

class Cp1252Validator : public QValidator {
public:
    explicit Cp1252Validator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};

// Gives the edit the validator (an edit with an input mask takes only what
// its mask allows, and keeps its own rules).
void refuseCharactersOutsideCp1252(QLineEdit* edit);

}  // namespace ui
