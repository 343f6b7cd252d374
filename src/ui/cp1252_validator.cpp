/*
 * Filters line-edit text for the windows-1252 files and, where a field has a kind, checks typed
 * text against that kind. Cp1252Validator strips what the code page cannot hold and keeps the
 * caret in step. TypedValidator maps core's typing states onto Qt's. The two setup functions
 * choose which validator an edit gets. Each validator is parented to its edit, so the edit owns
 * it.
 */
#include "ui/cp1252_validator.h"

#include <QLineEdit>

#include "core/cp1252.h"

namespace ui {

QValidator::State Cp1252Validator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    // The caret moves left by every unit dropped before it. For example, "aXb" with the caret at
    // 3, where X cannot be held, becomes "ab" with the caret at 2.
    int keptPos = pos;
    for (int i = 0; i < input.size();) {
        const char32_t c = input.at(i).isHighSurrogate() && i + 1 < input.size()
                               ? QChar::surrogateToUcs4(input.at(i), input.at(i + 1))
                               : input.at(i).unicode();
        // A character outside the BMP spans two UTF-16 units, so it is kept or dropped whole.
        const int units = c > 0xFFFF ? 2 : 1;
        if (core::fitsCp1252(c))
            kept.append(input.mid(i, units));
        else if (i < pos)
            keptPos -= units;
        i += units;
    }
    input = kept;
    pos = keptPos;
    // Nothing is left to reject once the text is stripped, so the answer is always Acceptable.
    return Acceptable;
}

QValidator::State TypedValidator::validate(QString& input, int&) const
{
    // The caret is not used: the answer depends only on the whole text.
    switch (core::typingState(field_, input.toStdString())) {
    case core::PrefixState::Acceptable: return Acceptable;
    case core::PrefixState::Intermediate: return Intermediate;
    case core::PrefixState::Invalid: break;
    }
    return Invalid;
}

void validateByKind(QLineEdit* edit, const core::TypedField* kind, bool gridCell)
{
    // A mask's own rules win, so the edit gets no validator at all.
    if (!edit || !edit->inputMask().isEmpty()) return;
    // A grid cell whose column has a kind takes text as it stands; it is checked when the cell is
    // left.
    if (kind && gridCell) return;
    if (kind)
        edit->setValidator(new TypedValidator(*kind, edit));
    else
        edit->setValidator(new Cp1252Validator(edit));
}

void refuseCharactersOutsideCp1252(QLineEdit* edit)
{
    if (!edit || !edit->inputMask().isEmpty()) return;
    edit->setValidator(new Cp1252Validator(edit));
}

}  // namespace ui
