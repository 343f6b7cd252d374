#pragma once
// The layout of a container in a rendered window: children with a width
// are placed at the bounds their window model gives them; Top/Bottom/Left/Right children dock to that side in order; Client
// children fill what remains; the rest flow down one under the other.
#include <vector>

#include <QLayout>
#include <QRect>

#include "forms/component.h"

namespace ui {

struct Placement {
    forms::Bounds bounds;
    forms::Align align = forms::Align::None;
};

class DockLayout : public QLayout {
    Q_OBJECT
public:
    explicit DockLayout(QWidget* parent = nullptr);
    ~DockLayout() override;

    void addWidget(QWidget* w, Placement p);
    // A child's placement changed (its bounds or align were set again).
    void setPlacement(QWidget* w, Placement p);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;

private:
    struct Entry {
        QLayoutItem* item;
        Placement place;
    };
    QSize extent(bool minimum) const;
    std::vector<Entry> entries_;
};

}  // namespace ui
