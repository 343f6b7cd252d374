#include "ui/edit_mask.h"

#include <QStringList>

namespace ui {

namespace {

// Characters with a meaning in a Qt input mask; as literals they are escaped.
bool qtSpecial(QChar c) { return QStringLiteral("AaNnXx90DdHhBb#><![]{}\\;").contains(c); }

// A toolkit mask letter as its Qt letter, or a null QChar for a literal.
QChar qtLetter(QChar c)
{
    switch (c.unicode()) {
    case 'L': return QLatin1Char('A');  // letter, required
    case 'l': return QLatin1Char('a');  // letter, optional
    case 'A': return QLatin1Char('N');  // letter or digit, required
    case 'a': return QLatin1Char('n');  // letter or digit, optional
    case 'C': return QLatin1Char('X');  // any character, required
    case 'c': return QLatin1Char('x');  // any character, optional
    case '0': return QLatin1Char('9');  // digit, required
    case '9': return QLatin1Char('0');  // digit, optional
    case '#': return QLatin1Char('#');  // digit or sign, optional
    default: return QChar();
    }
}

}  // namespace

EditMask::EditMask(const std::string& toolkitMask)
{
    const QString m = QString::fromUtf8(toolkitMask);
    QString pattern;
    int i = 0;
    for (; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == QLatin1Char(';')) break;
        if (c == QLatin1Char('\\') && i + 1 < m.size()) {
            const QChar lit = m[++i];
            positions_.push_back({true, lit});
            pattern += QLatin1Char('\\');
            pattern += lit;
            continue;
        }
        if (c == QLatin1Char('!')) continue;  // leading-blanks directive: no Qt equivalent needed
        if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            if (c == QLatin1Char('<') && i + 1 < m.size() && m[i + 1] == QLatin1Char('>')) {
                pattern += QLatin1Char('!');
                ++i;
            } else {
                pattern += c;
            }
            continue;
        }
        if (const QChar q = qtLetter(c); !q.isNull()) {
            positions_.push_back({false, q});
            pattern += q;
            continue;
        }
        const QChar lit = c == QLatin1Char('_') ? QLatin1Char(' ') : c;  // "_" in a pattern inserts a blank
        positions_.push_back({true, lit});
        if (qtSpecial(lit)) pattern += QLatin1Char('\\');
        pattern += lit;
    }
    // Fields after the pattern: the literal-keeping flag, then the blank.
    const QStringList fields = i < m.size() ? m.mid(i + 1).split(QLatin1Char(';')) : QStringList();
    if (!fields.isEmpty() && fields[0] == QLatin1String("0")) keepLiterals_ = false;
    if (fields.size() > 1 && !fields[1].isEmpty()) blank_ = fields[1][0];
    if (positions_.empty()) return;
    inputMask_ = pattern + QLatin1Char(';') + blank_;
}

std::string EditMask::modelText(const QString& displayText) const
{
    if (empty()) return displayText.toStdString();
    QString out;
    for (std::size_t p = 0; p < positions_.size(); ++p) {
        const QChar c = static_cast<int>(p) < displayText.size() ? displayText[static_cast<int>(p)] : blank_;
        if (positions_[p].literal) {
            if (keepLiterals_) out += c;
        } else {
            out += c == blank_ ? QLatin1Char(' ') : c;
        }
    }
    return out.toStdString();
}

bool EditMask::sameContent(const QString& a, const QString& b) const
{
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        const QChar x = a[i] == blank_ ? QLatin1Char(' ') : a[i];
        const QChar y = b[i] == blank_ ? QLatin1Char(' ') : b[i];
        if (x != y) return false;
    }
    return true;
}

namespace {

// Whether the pattern's letter takes c.
bool letterTakes(QChar letter, QChar c)
{
    switch (letter.unicode()) {
    case '9':
    case '0': return c.isDigit();
    case '#': return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    case 'A':
    case 'a': return c.isLetter();
    case 'N':
    case 'n': return c.isLetterOrNumber();
    default: return true;  // any character
    }
}

}  // namespace

bool EditMask::canHold(const QString& text) const
{
    if (empty()) return true;
    if (text.size() > static_cast<qsizetype>(positions_.size())) return false;
    for (const QChar c : text) {
        if (c == blank_ || c == QLatin1Char(' ')) continue;
        bool held = false;
        for (const Position& p : positions_) {
            held = p.literal ? p.ch == c : letterTakes(p.ch, c);
            if (held) break;
        }
        if (!held) return false;
    }
    return true;
}

bool EditMask::fitsInPlace(const QString& text) const
{
    if (empty()) return true;
    if (text.size() > static_cast<qsizetype>(positions_.size())) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const Position& p = positions_[static_cast<std::size_t>(i)];
        if (p.literal ? c != p.ch : !(c == blank_ || c == QLatin1Char(' ') || letterTakes(p.ch, c))) return false;
    }
    return true;
}

}  // namespace ui
