#include "ui/grid_view.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "core/grid.h"
#include "ui/grid_model.h"

namespace ui {

namespace {

// A band's cells are drawn by whatever delegate the grid has now (a window
// may give its grid one of its own: Sundays in a colour of their own), as
// the grid marks them (a title is never its current cell nor selected).
class GridDrawing final : public QAbstractItemDelegate {
public:
    GridDrawing(const QAbstractItemView* grid, QObject* parent) : QAbstractItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QAbstractItemDelegate* d = grid_->itemDelegateForIndex(index);
        if (!d) return;
        QStyleOptionViewItem marcada = option;
        if (grid_->selectionModel() && grid_->selectionModel()->isSelected(index))
            marcada.state |= QStyle::State_Selected;
        if (index == grid_->currentIndex() && (grid_->hasFocus() || grid_->viewport()->hasFocus()))
            marcada.state |= QStyle::State_HasFocus;
        d->paint(painter, marcada, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QAbstractItemDelegate* d = grid_->itemDelegateForIndex(index);
        return d ? d->sizeHint(option, index) : QSize();
    }

private:
    const QAbstractItemView* grid_;  // the band's parent: alive while the band is
};

}  // namespace

// Titles held at an edge of a grid's viewport: a view of the grid's model
// with the grid's sizes, drawn as the grid draws its cells, laid over the
// grid and scrolled by it. It takes no keys and no mouse: what the user does
// there reaches the grid beneath.
class TitleBand final : public QTableView {
public:
    explicit TitleBand(GridView* grid) : QTableView(grid), grid_(grid)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Its viewport covers it whole: nothing beneath is drawn first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAcceptDrops(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerItem);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setSelectionMode(NoSelection);
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setAutoScroll(false);
        setItemDelegate(new GridDrawing(grid, this));
        setModel(grid->model());
        hide();
    }
    // Its cells shown from x pixels to the left and from the row at the
    // top, as the grid scrolls (sideways by the pixel, up and down by the
    // row).
    void showFrom(int x, int row)
    {
        x_ = x;
        row_ = row;
        horizontalScrollBar()->setValue(x);
        verticalScrollBar()->setValue(row);
        // From the row's top also at the end of its range, where the view
        // of its own would show its last row at its bottom: beside the
        // grid's rows, whole from where the titles end.
        QHeaderView* linhas = verticalHeader();
        const int antes = linhas->offset();
        if (row >= 0 && row < linhas->count()) linhas->setOffsetToSectionPosition(row);
        if (linhas->offset() != antes) viewport()->update();
    }

protected:
    // Its range follows its own layout, which may come after the grid's.
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        showFrom(x_, row_);
    }
    // As the grid draws them: active while the grid has the keys.
    void initViewItemOption(QStyleOptionViewItem* option) const override
    {
        QTableView::initViewItemOption(option);
        constexpr QStyle::State comoAGrade = QStyle::State_Active | QStyle::State_Enabled;
        option->state = (option->state & ~comoAGrade) | (grid_->cellState() & comoAGrade);
    }

private:
    const GridView* grid_;
    int x_ = 0, row_ = 0;
};

void GridView::setModel(QAbstractItemModel* m)
{
    // Up and down by the row, as a spreadsheet scrolls: the rows are as high
    // as one another, so the first row beside the titles begins where they
    // end. Sideways by the pixel: the columns are not as wide as one
    // another, and a column is shown whole from where the titles end.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    QTableView::setModel(m);
    eachBand([m](TitleBand* b) { b->setModel(m); });
}

QStyle::State GridView::cellState() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return option.state;
}

QRect GridView::cellsArea() const
{
    QRect area = viewport()->rect();
    area.setTop(bandHeight_);
    area.setLeft(bandWidth_);
    return area;
}

QRect cellsAreaOf(const QAbstractItemView* view)
{
    if (const auto* grid = dynamic_cast<const GridView*>(view)) return grid->cellsArea();
    return view->viewport()->rect();
}

QModelIndex GridView::indexAt(const QPoint& point) const
{
    if (!bandHeight_ && !bandWidth_) return QTableView::indexAt(point);
    // Over the titles held in view, the title drawn there: where it stands
    // with the grid scrolled to its top (its left).
    const QHeaderView* linhas = verticalHeader();
    const QHeaderView* colunas = horizontalHeader();
    const int row = point.y() >= 0 && point.y() < bandHeight_ ? linhas->logicalIndexAt(point.y() - linhas->offset())
                                                               : rowAt(point.y());
    const int col = point.x() >= 0 && point.x() < bandWidth_ ? colunas->logicalIndexAt(point.x() - colunas->offset())
                                                              : columnAt(point.x());
    return row >= 0 && col >= 0 ? model()->index(row, col, rootIndex()) : QModelIndex();
}

QRect GridView::visualRect(const QModelIndex& index) const
{
    QRect r = QTableView::visualRect(index);
    if (r.isNull()) return r;
    if (index.row() < heldRows_) r.moveTop(verticalHeader()->sectionPosition(index.row()));
    if (index.column() < heldCols_) r.moveLeft(horizontalHeader()->sectionPosition(index.column()));
    return r;
}

namespace {

// The offset, in pixels, that shows a column (a row) from pos, size long,
// in a viewport of length visto whose first banda pixels are titles held
// in view, from the offset valor; as the view itself works it out.
int mostraHorizontal(int valor, int pos, int size, int visto, int banda, QAbstractItemView::ScrollHint hint)
{
    const int area = visto - banda;
    if (hint == QAbstractItemView::PositionAtCenter) return pos - banda - (area - size) / 2;
    if (pos - valor < banda || size > area) return pos - banda;
    if (pos - valor + size > visto) return pos - visto + size;
    return valor;
}

int mostraVertical(int valor, int pos, int size, int visto, int banda, QAbstractItemView::ScrollHint hint)
{
    const int area = visto - banda;
    if (pos - valor < banda || size > area) {
        if (hint == QAbstractItemView::EnsureVisible) hint = QAbstractItemView::PositionAtTop;
    } else if (pos - valor + size > visto) {
        if (hint == QAbstractItemView::EnsureVisible) hint = QAbstractItemView::PositionAtBottom;
    }
    switch (hint) {
    case QAbstractItemView::PositionAtTop: return pos - banda;
    case QAbstractItemView::PositionAtBottom: return pos - visto + size;
    case QAbstractItemView::PositionAtCenter: return pos - banda - (area - size) / 2;
    default: return valor;
    }
}

}  // namespace

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!bandHeight_ && !bandWidth_) {
        if (index.isValid() && hint == EnsureVisible) {
            const bool topo = index.row() == primeiraLinha();
            const bool esquerda = index == primeiraDaLinha(index.row());
            if (topo || esquerda)
                QTableView::scrollTo(model()->index(topo ? 0 : index.row(), esquerda ? 0 : index.column()), hint);
        }
        QTableView::scrollTo(index, hint);
        return;
    }
    if (!index.isValid() || index.model() != model() || isRowHidden(index.row()) || isColumnHidden(index.column()))
        return;
    // Each way the titles are held the cell is shown beside them; the other
    // way, as without them (the first cell past the titles with them).
    const QHeaderView* colunas = horizontalHeader();
    QScrollBar* barra = horizontalScrollBar();
    const auto horizontal = [&](int col) {
        if (col < heldCols_) return;
        barra->setValue(mostraHorizontal(colunas->offset(), colunas->sectionPosition(col), colunas->sectionSize(col),
                                         viewport()->width(), bandWidth_, hint));
    };
    if (!bandWidth_ && hint == EnsureVisible && index == primeiraDaLinha(index.row())) horizontal(0);
    horizontal(index.column());
    QHeaderView* linhas = verticalHeader();
    QScrollBar* vertical = verticalScrollBar();
    const auto mostraLinha = [&](int row) {
        if (row < heldRows_) return;
        const int alvo = mostraVertical(linhas->offset(), linhas->sectionPosition(row), linhas->sectionSize(row),
                                        viewport()->height(), bandHeight_, hint);
        if (alvo == linhas->offset()) return;  // in sight (the last row at the bottom included)
        // The row whose top is there: going up, the one the point falls in
        // (the row shown whole below the titles); going down, the next one
        // when the point falls inside it (the row shown whole above the
        // bottom).
        int v = linhas->visualIndexAt(alvo - linhas->offset());
        if (v < 0) v = alvo <= 0 ? 0 : vertical->maximum();
        else if (alvo > linhas->offset() && linhas->sectionPosition(linhas->logicalIndex(v)) < alvo) ++v;
        vertical->setValue(v);
    };
    if (!bandHeight_ && hint == EnsureVisible && index.row() == primeiraLinha()) mostraLinha(0);
    mostraLinha(index.row());
    update(index);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (onResize) onResize();
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    holdTitles();
    scrollByWholeRows();
}

void GridView::scrollByWholeRows()
{
    if (verticalScrollMode() != ScrollPerItem) return;
    // The last position shows the rows beside the titles from the one that
    // leaves the last row whole: as many rows as fit below the titles.
    const QHeaderView* linhas = verticalHeader();
    const int n = linhas->count();
    const int area = viewport()->height() - bandHeight_;
    int cabem = 0;
    for (int visual = n - 1, altura = 0; visual >= heldRows_; --visual) {
        const int logical = linhas->logicalIndex(visual);
        if (linhas->isSectionHidden(logical)) continue;
        altura += linhas->sectionSize(logical);
        if (altura > area) break;
        ++cabem;
    }
    cabem = std::max(cabem, 1);
    QScrollBar* barra = verticalScrollBar();
    const int maximo = std::max(0, n - linhas->hiddenSectionCount() - heldRows_ - cabem);
    if (barra->maximum() != maximo) barra->setRange(0, maximo);
    if (barra->pageStep() != cabem) barra->setPageStep(cabem);
    // The view's own layout puts the last row's bottom at the viewport's
    // once scrolled to the end.
    if (rowAtTop()) {
        viewport()->update();
        updateEditorGeometries();
        followScroll();
    }
}

bool GridView::rowAtTop()
{
    QHeaderView* linhas = verticalHeader();
    const int v = verticalScrollBar()->value();
    if (verticalScrollMode() != ScrollPerItem || v < 0 || v >= linhas->count()) return false;
    const int antes = linhas->offset();
    linhas->setOffsetToSectionPosition(v);
    return linhas->offset() != antes;
}

void GridView::refreshTitles() { holdTitles(); }

void GridView::holdTitles()
{
    int linhas = 0, colunas = 0, altura = 0, largura = 0;
    const GridModel* m = gridModel();
    if (m && m->grid() && !isRightToLeft()) {
        const QSize visto = viewport()->size();
        const int fixas = std::min(m->grid()->declaredFixedRows(), model()->rowCount());
        for (int r = 0; r < fixas; ++r)
            if (!isRowHidden(r)) altura += rowHeight(r);
        // Held while the grid scrolls that way and leaves room beside them:
        // two rows below the fixed rows (one alone would be a keyhole), a
        // column as wide as the widest beside the title columns, so that
        // every cell can be brought into sight.
        if (altura > 0 && verticalScrollBar()->maximum() > 0 &&
            altura + 2 * verticalHeader()->defaultSectionSize() <= visto.height())
            linhas = fixas;
        else
            altura = 0;
        const int titulos = m->titleColumns();
        int maisLarga = 0;
        for (int c = 0; c < model()->columnCount(); ++c) {
            if (isColumnHidden(c)) continue;
            if (c < titulos)
                largura += columnWidth(c);
            else
                maisLarga = std::max(maisLarga, columnWidth(c));
        }
        if (largura > 0 && horizontalScrollBar()->maximum() > 0 && largura + maisLarga <= visto.width())
            colunas = titulos;
        else
            largura = 0;
    }
    const QRect antes = cellsArea();
    const bool cresceu = altura > bandHeight_ || largura > bandWidth_;
    heldRows_ = linhas;
    heldCols_ = colunas;
    bandHeight_ = altura;
    bandWidth_ = largura;
    placeBands();
    // Titles newly held over the current cell move it out from under them,
    // as a cell moved there would be; one scrolled away stays so.
    const QModelIndex atual = currentIndex();
    if (cresceu && atual.isValid()) {
        const QRect r = QTableView::visualRect(atual);
        if (antes.contains(r) && !cellsArea().contains(r)) scrollTo(atual);
    }
}

TitleBand* GridView::band(TitleBand*& b)
{
    if (b) return b;
    if (!corner_ && !rowsBand_ && !colsBand_) {
        // The grid's sizes, as they change.
        connect(horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int c, int, int size) { mirrorSection(Qt::Horizontal, c, size); });
        connect(verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int r, int, int size) { mirrorSection(Qt::Vertical, r, size); });
    }
    // Over the viewport, and over the editors in it.
    b = new TitleBand(this);
    b->raise();
    const QHeaderView* linhas = verticalHeader();
    b->verticalHeader()->setMinimumSectionSize(linhas->minimumSectionSize());
    b->verticalHeader()->setDefaultSectionSize(linhas->defaultSectionSize());
    // A row of its own size (none, as the grids are laid out today).
    for (int r = 0; r < model()->rowCount(); ++r)
        if (linhas->sectionSize(r) != linhas->defaultSectionSize()) b->setRowHeight(r, linhas->sectionSize(r));
    return b;
}

void GridView::mirrorSection(Qt::Orientation o, int logical, int size)
{
    eachBand([&](TitleBand* b) {
        if (o == Qt::Horizontal)
            b->setColumnWidth(logical, size);
        else
            b->setRowHeight(logical, size);
    });
}

void GridView::placeBands()
{
    const bool linhas = bandHeight_ > 0, colunas = bandWidth_ > 0;
    if (!linhas && !colunas && !corner_ && !rowsBand_ && !colsBand_) return;
    const QRect v = viewport()->geometry();
    const auto place = [&](TitleBand*& b, bool mostra, const QRect& onde) {
        if (!mostra) {
            if (b) b->hide();
            return;
        }
        // As the grid is drawn; each only when it differs (a band set anew
        // is drawn anew, and this runs whenever the grid is laid out).
        TitleBand* faixa = band(b);
        if (faixa->showGrid() != showGrid()) faixa->setShowGrid(showGrid());
        if (faixa->gridStyle() != gridStyle()) faixa->setGridStyle(gridStyle());
        if (faixa->wordWrap() != wordWrap()) faixa->setWordWrap(wordWrap());
        if (faixa->textElideMode() != textElideMode()) faixa->setTextElideMode(textElideMode());
        if (faixa->iconSize() != iconSize()) faixa->setIconSize(iconSize());
        QHeaderView* suas = faixa->horizontalHeader();
        if (suas->minimumSectionSize() != horizontalHeader()->minimumSectionSize())
            suas->setMinimumSectionSize(horizontalHeader()->minimumSectionSize());
        if (suas->defaultSectionSize() != horizontalHeader()->defaultSectionSize())
            suas->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
        for (int c = 0; c < model()->columnCount(); ++c) {
            if (faixa->isColumnHidden(c) != isColumnHidden(c)) faixa->setColumnHidden(c, isColumnHidden(c));
            if (suas->sectionSize(c) != columnWidth(c)) faixa->setColumnWidth(c, columnWidth(c));
        }
        // Rows hidden in the grid (none, as the grids are laid out today).
        if (verticalHeader()->hiddenSectionCount() || faixa->verticalHeader()->hiddenSectionCount())
            for (int r = 0; r < model()->rowCount(); ++r)
                if (faixa->isRowHidden(r) != isRowHidden(r)) faixa->setRowHidden(r, isRowHidden(r));
        faixa->setGeometry(onde);
        faixa->show();
    };
    place(corner_, linhas && colunas, QRect(v.x(), v.y(), bandWidth_, bandHeight_));
    place(rowsBand_, linhas, QRect(v.x() + bandWidth_, v.y(), v.width() - bandWidth_, bandHeight_));
    place(colsBand_, colunas, QRect(v.x(), v.y() + bandHeight_, bandWidth_, v.height() - bandHeight_));
    followScroll();
}

void GridView::followScroll()
{
    // The rows are as high as one another: the row below the titles is as
    // many rows down as there are titles.
    if (corner_) corner_->showFrom(0, 0);
    if (rowsBand_) rowsBand_->showFrom(horizontalHeader()->offset() + bandWidth_, 0);
    if (colsBand_) colsBand_->showFrom(0, verticalScrollBar()->value() + heldRows_);
}

void GridView::scrollContentsBy(int dx, int dy)
{
    if (!bandHeight_ && !bandWidth_) {
        QTableView::scrollContentsBy(dx, dy);
        // The view's own end cuts the row at the top: the top row whole
        // instead, an editor open on a cell moved with it.
        const int antes = verticalHeader()->offset();
        if (dy && rowAtTop()) viewport()->scroll(0, antes - verticalHeader()->offset());
        return;
    }
    // What the view does on every scroll (an automatic scroll put off is
    // dropped, updates waiting are drawn), without moving its pixels.
    const QPoint antes(horizontalHeader()->offset(), verticalHeader()->offset());
    QTableView::scrollContentsBy(0, 0);
    if (dx) horizontalHeader()->setOffset(horizontalScrollBar()->value());
    // A row's top where the titles end, the end included.
    if (dy) rowAtTop();
    const QPoint d = antes - QPoint(horizontalHeader()->offset(), verticalHeader()->offset());
    // Only the cells beside the titles move; the titles' bands scroll their
    // own way. An editor open on a cell moves with it.
    viewport()->scroll(d.x(), d.y(), cellsArea());
    for (QObject* o : viewport()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) {
            w->move(w->pos() + d);
            w->update();
        }
    // The line the view draws along the top and the left of its first row
    // and column goes with them.
    if (showGrid()) {
        if (d.y() > 0) viewport()->update(0, d.y(), viewport()->width(), d.y());
        if (d.x() > 0) viewport()->update(d.x(), 0, d.x(), viewport()->height());
    }
    followScroll();
}

bool GridView::leaveGrid(bool next)
{
    GridDelegate* d = delegate();
    if (state() == EditingState && d && !d->leaveCell()) return false;
    // From the grid, wherever closing the editor left the keys.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    // The view's own step would move its current cell (Tab in a grid goes
    // from cell to cell): the window's chain is asked directly.
    QWidget::focusNextPrevChild(next);
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Ctrl+Tab leaves the grid whatever cell it is on; not even a page of
    // the window it stands on is turned by it.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (mods & Qt::ControlModifier)) {
        leaveGrid(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return;
    }
    if (onFlag && state() != EditingState && !(mods & ~Qt::ShiftModifier)) {
        const QModelIndex cell = currentIndex();
        const GridModel* m = gridModel();
        if (cell.isValid() && m && m->isFlag(cell)) {
            const QString letra = event->text().toUpper();
            if (key == Qt::Key_Space && mods == Qt::NoModifier) {
                onFlag({});
                return;
            }
            if (letra == QLatin1String("S") || letra == QLatin1String("N")) {
                onFlag(letra == QLatin1String("S") ? "Sim" : "Não");
                return;
            }
        }
    }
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
    // A key that reaches the grid while the cell's editor is open (the keys
    // on the grid for a moment, as a click on it leaves them, and keys typed
    // fast on a busy machine arriving meanwhile) is typed into the editor,
    // in its turn: the view alone would hand the editor the keys and drop
    // the key ("9,00" typed would be "900").
    GridDelegate* d = delegate();
    QWidget* aberto = d && index.isValid() && d->editedCell() == index ? d->openEditor() : nullptr;
    const bool editando = QTableView::edit(index, trigger, event);
    if (editando && aberto && trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress)
        QCoreApplication::sendEvent(aberto, event);
    return editando;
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
    eachBand([](TitleBand* b) { b->viewport()->update(); });
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
    eachBand([](TitleBand* b) { b->viewport()->update(); });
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
    const int fixas = m && m->grid() ? m->grid()->declaredFixedRows() : 0;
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
    // in the first row the view shows below the titles.
    for (int row = std::max(rowAt(bandHeight_), primeira); row < model()->rowCount(); ++row)
        if (const QModelIndex alvo = naColuna(row, i.column()); alvo.isValid()) return alvo;
    return {};
}

int GridView::linhaDaPagina(int row, bool abaixo) const
{
    const int pagina = viewport()->height() - bandHeight_;
    const int topo = rowViewportPosition(row);
    const int nova = abaixo ? rowAt(topo + pagina) : rowAt(topo + rowHeight(row) - (showGrid() ? 2 : 1) - pagina);
    if (nova >= 0) return nova;
    return abaixo ? ultimaLinha() : primeiraLinha();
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
    case MovePageUp:
    case MovePageDown:
        // A page is what the cells beside the titles show.
        if (bandHeight_ && atual.isValid()) {
            const int r = linhaDaPagina(atual.row(), action == MovePageDown);
            return ou(naColuna(std::clamp(r, primeira, std::max(primeira, ultimaLinha())), col));
        }
        [[fallthrough]];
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
