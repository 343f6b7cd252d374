#pragma once
// The toolkit's edit masks ("!99/99/9999;1;_") in Qt terms. A mask has a
// pattern, a flag saying whether literals are kept in the text (1) and the
// blank character shown for empty positions ("_" when omitted).
//
// The two mask languages swap two letters: for the toolkit 9 is an optional
// digit and 0 a required one, for Qt the other way round. Letters and "any
// character" positions differ too, so the pattern is translated position by
// position rather than copied.
#include <string>
#include <vector>

#include <QChar>
#include <QString>

namespace ui {

class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const std::string& toolkitMask);

    bool empty() const { return positions_.empty(); }
    // The Qt inputMask, "" for no mask ("!99/99/9999;1" -> "00/00/0000;_").
    const QString& inputMask() const { return inputMask_; }
    QChar blank() const { return blank_; }
    bool keepsLiterals() const { return keepLiterals_; }

    // The model text for what the editor shows: empty positions become
    // blanks (spaces), as the toolkit's Text of a mask edit; literals are
    // dropped when the mask does not keep them.
    std::string modelText(const QString& displayText) const;
    // Whether two texts mean the same content (blanks as "_" or " ").
    bool sameContent(const QString& a, const QString& b) const;
    // Whether the mask can hold text as it stands: no longer than the
    // pattern, and each character one the pattern takes somewhere (a digit
    // where it has digits, one of its literals, its blank or a blank).
    bool canHold(const QString& text) const;
    // Whether text stands on the pattern as it is: no longer than it, each
    // character where the pattern holds it (its literal where the pattern
    // has one, else a digit where it has digits, its blank or a blank).
    bool fitsInPlace(const QString& text) const;
    // Whether c is one of the pattern's literals (the ":" of a time).
    bool hasLiteral(QChar c) const
    {
        for (const Position& p : positions_)
            if (p.literal && p.ch == c) return true;
        return false;
    }
    // Whether a literal c typed with the caret at pos is one the pattern
    // has there: just behind the caret (the "/" the mask wrote after "15"),
    // or ahead of it, which the mask reaches filling the positions between
    // with blanks (the ":" of "8:5" in hours). Anywhere else ("15/02" then
    // "/" in a month) it is a character the pattern cannot hold there.
    bool literalReaches(int pos, QChar c) const
    {
        if (pos > 0 && literalAt(pos - 1) && positions_[static_cast<std::size_t>(pos - 1)].ch == c) return true;
        for (std::size_t p = pos < 0 ? 0 : static_cast<std::size_t>(pos); p < positions_.size(); ++p)
            if (positions_[p].literal && positions_[p].ch == c) return true;
        return false;
    }
    // Whether position pos of the pattern is a literal (the ":" of a time).
    bool literalAt(int pos) const
    {
        return pos >= 0 && pos < static_cast<int>(positions_.size()) && positions_[static_cast<std::size_t>(pos)].literal;
    }

private:
    struct Position {
        bool literal;
        QChar ch;  // the literal, or the mask letter
    };
    std::vector<Position> positions_;
    QString inputMask_;
    QChar blank_ = QLatin1Char('_');
    bool keepLiterals_ = true;
};

}  // namespace ui
