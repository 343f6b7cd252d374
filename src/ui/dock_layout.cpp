/*
 * Places a container's children from their Placement and reports the size they need. setGeometry
 * runs in passes over the entries in insertion order: Top/Bottom first, then Left/Right. Flowing
 * children stack at the top of what remains, Client children fill the rest, and absolute children
 * sit at their own bounds. extent mirrors these passes to sum up a size hint. The layout owns its
 * QLayoutItems and deletes them when it is destroyed.
 */
#include "ui/dock_layout.h"

#include <QWidget>
#include <algorithm>

namespace ui {

namespace {
constexpr int kFlowMargin = 6;
constexpr int kFlowSpacing = 4;

// An Align::None child with a width is placed at fixed bounds; one without a width flows.
bool absolute(const Placement& p) { return p.align == forms::Align::None && p.bounds.width > 0; }
bool flowing(const Placement& p) { return p.align == forms::Align::None && p.bounds.width <= 0; }

int heightOf(const Placement& p, const QLayoutItem* item)
{
    // A bound of 0 or less means "use the item's size hint".
    return p.bounds.height > 0 ? p.bounds.height : item->sizeHint().height();
}

int widthOf(const Placement& p, const QLayoutItem* item)
{
    return p.bounds.width > 0 ? p.bounds.width : item->sizeHint().width();
}
}  // namespace

DockLayout::DockLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DockLayout::~DockLayout()
{
    for (auto& e : entries_) delete e.item;
}

void DockLayout::addWidget(QWidget* w, Placement p)
{
    // Reparents w to the layout's widget before its item is recorded.
    addChildWidget(w);
    entries_.push_back({new QWidgetItem(w), p});
    invalidate();
}

void DockLayout::setPlacement(QWidget* w, Placement p)
{
    for (auto& e : entries_) {
        if (e.item->widget() != w) continue;
        const bool same = e.place.align == p.align && e.place.bounds.left == p.bounds.left &&
                          e.place.bounds.top == p.bounds.top && e.place.bounds.width == p.bounds.width &&
                          e.place.bounds.height == p.bounds.height;
        // Unchanged bounds and align return without invalidate, so no relayout is triggered. A
        // widget not in the layout is ignored.
        if (same) return;
        e.place = p;
        invalidate();
        return;
    }
}

void DockLayout::addItem(QLayoutItem* item) { entries_.push_back({item, Placement{}}); }

QLayoutItem* DockLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? entries_[index].item : nullptr;
}

QLayoutItem* DockLayout::takeAt(int index)
{
    // As in any QLayout, the caller owns the returned item.
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = entries_[index].item;
    entries_.erase(entries_.begin() + index);
    return item;
}

int DockLayout::count() const { return static_cast<int>(entries_.size()); }

Qt::Orientations DockLayout::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

QSize DockLayout::extent(bool minimum) const
{
    int dockW = 0, dockH = 0;  // taken by docked children
    int flowW = 0, flowH = 0;
    int absW = 0, absH = 0;
    int clientW = 0, clientH = 0;
    int flowCount = 0;
    for (const auto& e : entries_) {
        // Hidden items take no space in either the size or the placement passes.
        if (e.item->isEmpty()) continue;
        const Placement& p = e.place;
        const QSize hint = minimum ? e.item->minimumSize() : e.item->sizeHint();
        switch (p.align) {
        case forms::Align::Top:
        case forms::Align::Bottom:
            dockH += heightOf(p, e.item);
            // A Top/Bottom child spans the full width, so its hint widens the client column.
            clientW = std::max(clientW, hint.width());
            break;
        case forms::Align::Left:
        case forms::Align::Right: dockW += widthOf(p, e.item); break;
        case forms::Align::Client:
            clientW = std::max(clientW, p.bounds.width > 0 ? p.bounds.width : hint.width());
            clientH = std::max(clientH, p.bounds.height > 0 ? p.bounds.height : hint.height());
            break;
        case forms::Align::None:
            if (absolute(p)) {
                absW = std::max(absW, p.bounds.left + p.bounds.width);
                absH = std::max(absH, p.bounds.top + heightOf(p, e.item));
            } else {
                flowW = std::max(flowW, hint.width());
                flowH += hint.height();
                ++flowCount;
            }
            break;
        }
    }
    // Adds the margin on each side and the spacing between children. For example, two children 20
    // and 30 high give 50 + 12 + 4 = 66.
    if (flowCount > 0) {
        flowW += 2 * kFlowMargin;
        flowH += 2 * kFlowMargin + (flowCount - 1) * kFlowSpacing;
    }
    // Absolute children are measured from the origin, so they compete with the docked sum rather
    // than add to it.
    const int w = std::max({absW, dockW + std::max(flowW, clientW)});
    const int h = std::max({absH, dockH + flowH + clientH});
    const QMargins m = contentsMargins();
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

QSize DockLayout::sizeHint() const { return extent(false); }

QSize DockLayout::minimumSize() const
{
    // Designer layouts have no minimum of their own: the window's size is
    // what the designer gave it.
    return QSize(0, 0);
}

void DockLayout::setGeometry(const QRect& rect)
{
    // Stores rect in the base layout before the children are placed inside it.
    QLayout::setGeometry(rect);
    QRect r = rect;
    for (const auto& e : entries_) {
        if (e.item->isEmpty()) continue;
        const Placement& p = e.place;
        switch (p.align) {
        case forms::Align::Top: {
            // Clamped to what is left, so later docks never extend outside rect.
            const int h = std::min(heightOf(p, e.item), r.height());
            e.item->setGeometry(QRect(r.left(), r.top(), r.width(), h));
            r.setTop(r.top() + h);
            break;
        }
        case forms::Align::Bottom: {
            const int h = std::min(heightOf(p, e.item), r.height());
            // QRect's bottom is inclusive, hence the +1. For example, a bottom of 99 with h 30
            // gives a top of 70 and a new bottom of 69.
            e.item->setGeometry(QRect(r.left(), r.bottom() - h + 1, r.width(), h));
            r.setBottom(r.bottom() - h);
            break;
        }
        default: break;
        }
    }
    // Left/Right run after Top/Bottom, so side docks get only the height the top and bottom docks
    // leave.
    for (const auto& e : entries_) {
        if (e.item->isEmpty()) continue;
        const Placement& p = e.place;
        if (p.align == forms::Align::Left) {
            const int w = std::min(widthOf(p, e.item), r.width());
            e.item->setGeometry(QRect(r.left(), r.top(), w, r.height()));
            r.setLeft(r.left() + w);
        } else if (p.align == forms::Align::Right) {
            const int w = std::min(widthOf(p, e.item), r.width());
            e.item->setGeometry(QRect(r.right() - w + 1, r.top(), w, r.height()));
            r.setRight(r.right() - w);
        }
    }
    // Flowing children stack from the top of what remains; the client area
    // is below them.
    int y = r.top() + kFlowMargin;
    bool anyFlow = false;
    for (const auto& e : entries_) {
        if (e.item->isEmpty() || !flowing(e.place)) continue;
        // Flowing children always take their size-hint height and the full inner width.
        const int h = e.item->sizeHint().height();
        e.item->setGeometry(QRect(r.left() + kFlowMargin, y, std::max(0, r.width() - 2 * kFlowMargin), h));
        y += h + kFlowSpacing;
        anyFlow = true;
    }
    // Drops the trailing spacing and adds the bottom margin. For example, from top 30 with one
    // child 20 high, y ends at 60 and the client area starts at 60 − 4 + 6 = 62.
    if (anyFlow) r.setTop(y - kFlowSpacing + kFlowMargin);
    for (const auto& e : entries_) {
        if (e.item->isEmpty()) continue;
        const Placement& p = e.place;
        // Every Client child gets the same remaining rectangle.
        if (p.align == forms::Align::Client)
            e.item->setGeometry(r);
        else if (absolute(p))
            e.item->setGeometry(QRect(p.bounds.left, p.bounds.top, p.bounds.width, heightOf(p, e.item)));
    }
}

}  // namespace ui

