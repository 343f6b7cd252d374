#include "ui/grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "core/grid.h"
#include "ui/grid_model.h"

namespace ui {

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.isValid() && hint == EnsureVisible) {
        const bool topo = index.row() == primeiraLinha();
        const bool esquerda = index == primeiraDaLinha(index.row());
        if (topo || esquerda)
            QTableView::scrollTo(model()->index(topo ? 0 : index.row(), esquerda ? 0 : index.column()), hint);
    }
    QTableView::scrollTo(index, hint);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (onResize) onResize();
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const bool clear = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (clear && state() != EditingState && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && onClear) {
        onClear();
        return;
    }
    // A paste on a cell opens its editor with the text pasted, as a key
    // typed there does; the cell is left as what is typed is.
    if (event->matches(QKeySequence::Paste) && state() != EditingState) {
        const QModelIndex cell = currentIndex();
        if (cell.isValid() && (model()->flags(cell) & Qt::ItemIsEditable) && edit(cell, AllEditTriggers, nullptr))
            if (GridDelegate* d = delegate(); d && d->openEditor()) {
                d->openEditor()->selectAll();
                d->openEditor()->paste();
            }
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    GridDelegate* d = delegate();
    if (state() == EditingState && d && !d->leaveCell()) return currentIndex();
    return destino(action, modifiers);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool seguinte = hint == QAbstractItemDelegate::EditNextItem;
    if ((seguinte || hint == QAbstractItemDelegate::EditPreviousItem) &&
        !destino(seguinte ? MoveNext : MovePrevious, Qt::NoModifier).isValid()) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(seguinte);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger == AnyKeyPressed && index.isValid() && index == currentIndex()) scrollTo(index);
    return QTableView::edit(index, trigger, event);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    naTitulo_ = false;
    GridDelegate* d = delegate();
    const QModelIndex clicada = indexAt(event->position().toPoint());
    if (state() == EditingState && d) {
        const QModelIndex editado = d->editedCell();
        if (editado.isValid() && clicada != editado && !d->leaveCell()) {
            event->accept();
            return;
        }
    }
    if (event->button() == Qt::LeftButton && clicada.isValid() && !podeSerAtual(clicada)) {
        // A title, a row's key or a column the program writes: the keys
        // go to the row's first cell that takes them, and the click
        // ends there (no mark is toggled, no value changes).
        naTitulo_ = true;
        event->accept();
        const QModelIndex alvo = paraOTitulo(clicada);
        setFocus(Qt::MouseFocusReason);
        if (alvo.isValid()) {
            selectionModel()->setCurrentIndex(alvo, QItemSelectionModel::ClearAndSelect);
            scrollTo(alvo);
        }
        return;
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (naTitulo_) return event->accept();
    QTableView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(naTitulo_, false)) return event->accept();
    QTableView::mouseReleaseEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex clicada = indexAt(event->position().toPoint());
    if (clicada.isValid() && !podeSerAtual(clicada)) return mousePressEvent(event);
    QTableView::mouseDoubleClickEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

GridDelegate* GridView::delegate() const { return qobject_cast<GridDelegate*>(itemDelegate()); }

const GridModel* GridView::gridModel() const { return qobject_cast<const GridModel*>(model()); }

bool GridView::podeSerAtual(const QModelIndex& i) const
{
    const GridModel* m = gridModel();
    return i.isValid() && (m ? m->canBeCurrent(i) : true) && !isColumnHidden(i.column()) && !isRowHidden(i.row());
}

int GridView::primeiraLinha() const
{
    const GridModel* m = gridModel();
    const int fixas = m && m->grid() ? m->grid()->fixedRows() : 0;
    for (int r = fixas; r < model()->rowCount(); ++r)
        if (!isRowHidden(r)) return r;
    return -1;
}

int GridView::ultimaLinha() const
{
    const int primeira = primeiraLinha();
    for (int r = model()->rowCount() - 1; primeira >= 0 && r >= primeira; --r)
        if (!isRowHidden(r)) return r;
    return -1;
}

QModelIndex GridView::naLinha(int row, int col, int passo) const
{
    if (row < 0) return {};
    for (int c = col; c >= 0 && c < model()->columnCount(); c += passo)
        if (const QModelIndex i = model()->index(row, c); podeSerAtual(i)) return i;
    return {};
}

QModelIndex GridView::ultimaDaLinha(int row) const { return naLinha(row, model()->columnCount() - 1, -1); }

QModelIndex GridView::naColuna(int row, int col) const
{
    const QModelIndex i = model()->index(row, col);
    return podeSerAtual(i) ? i : primeiraDaLinha(row);
}

int GridView::outraLinha(int row, int passo) const
{
    const int primeira = primeiraLinha();
    for (int r = row + passo; primeira >= 0 && r >= primeira && r < model()->rowCount(); r += passo)
        if (primeiraDaLinha(r).isValid()) return r;
    return -1;
}

QModelIndex GridView::paraOTitulo(const QModelIndex& i) const
{
    const int primeira = primeiraLinha();
    if (primeira < 0) return {};
    if (i.row() >= primeira) return primeiraDaLinha(i.row());
    // A column's title: that column (or the first that takes the keys)
    // in the first row the view shows.
    for (int row = std::max(rowAt(0), primeira); row < model()->rowCount(); ++row)
        if (const QModelIndex alvo = naColuna(row, i.column()); alvo.isValid()) return alvo;
    return {};
}

QModelIndex GridView::destino(CursorAction action, Qt::KeyboardModifiers modifiers) const
{
    const QModelIndex atual = currentIndex();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int primeira = primeiraLinha();
    if (primeira < 0) return {};
    const int row = atual.isValid() && atual.row() >= primeira ? atual.row() : primeira;
    const int col = atual.isValid() ? atual.column() : 0;
    const auto ou = [&atual](const QModelIndex& i) { return i.isValid() ? i : atual; };
    switch (action) {
    case MoveHome: return ou(ctrl ? primeiraDaLinha(outraLinha(primeira - 1, +1)) : primeiraDaLinha(row));
    case MoveEnd: return ou(ctrl ? ultimaDaLinha(outraLinha(ultimaLinha() + 1, -1)) : ultimaDaLinha(row));
    case MoveNext:
        if (const QModelIndex i = naLinha(row, col + 1, +1); i.isValid()) return i;
        return primeiraDaLinha(outraLinha(row, +1));
    case MovePrevious:
        if (const QModelIndex i = naLinha(row, col - 1, -1); i.isValid()) return i;
        return ultimaDaLinha(outraLinha(row, -1));
    case MoveRight: return ou(naLinha(row, col + 1, +1));
    case MoveLeft: return ou(naLinha(row, col - 1, -1));
    case MoveUp:
    case MoveDown: {
        const int r = outraLinha(row, action == MoveUp ? -1 : +1);
        return ou(r < 0 ? QModelIndex() : naColuna(r, col));
    }
    default: {
        // Page Up and Down as the view moves them, kept on the rows and
        // columns that take the keys.
        const QModelIndex i = const_cast<GridView*>(this)->QTableView::moveCursor(action, modifiers);
        if (!i.isValid()) return atual;
        return ou(naColuna(std::clamp(i.row(), primeira, std::max(primeira, ultimaLinha())), col));
    }
    }
}

}  // namespace ui
