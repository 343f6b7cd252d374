#include "ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
#include <map>

#include "ui/form_window.h"

namespace ui {

namespace {

std::map<std::string, WindowLayout>& registry()
{
    static std::map<std::string, WindowLayout> r;
    return r;
}

}  // namespace

Item Item::stretch(int factor)
{
    Item i("");
    i.stretchFactor = factor;
    return i;
}

Item Item::space(int pixels)
{
    Item i("");
    i.spacing = pixels;
    return i;
}

Layout::Layout(FormWindow& window, QBoxLayout* box, std::string where)
    : window_(window), box_(box), where_(std::move(where))
{
}

QWidget* Layout::take(const std::string& name) { return window_.place(name, where_); }

void Layout::addItem(QBoxLayout* box, const Item& item)
{
    if (item.stretchFactor >= 0) {
        box->addStretch(item.stretchFactor);
        return;
    }
    if (item.spacing > 0) {
        box->addSpacing(item.spacing);
        return;
    }
    if (QWidget* w = take(item.name)) box->addWidget(w);
}

Layout& Layout::fields(std::initializer_list<Field> rows)
{
    // The fields' column takes the width; a field that cannot grow (a date,
    // an hour) leaves what it does not take to an empty column after it, so
    // that the room never opens between a label and its field.
    const std::size_t placedBefore = window_.placedCount();
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1000);
    grid->setColumnStretch(2, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    int r = 0;
    for (const Field& f : rows) {
        QWidget* label = f.label.empty() ? nullptr : take(f.label);
        if (label) grid->addWidget(label, r, 0, Qt::AlignLeft | Qt::AlignVCenter);
        QWidget* first = nullptr;
        if (f.fields.size() == 1 && f.fields[0].stretchFactor < 0 && f.fields[0].spacing == 0) {
            first = take(f.fields[0].name);
            if (first) grid->addWidget(first, r, 1);
        } else {
            auto* line = new QHBoxLayout;
            for (const Item& item : f.fields) {
                const int before = line->count();
                addItem(line, item);
                if (!first && line->count() > before && line->itemAt(before)->widget())
                    first = line->itemAt(before)->widget();
            }
            grid->addLayout(line, r, 1);
        }
        // The label names its field: its accelerator moves the focus there.
        if (auto* l = qobject_cast<QLabel*>(label); l && first) l->setBuddy(first);
        ++r;
    }
    box_->addLayout(grid);
    // Tab goes down the fields in the order they are read, one field to the
    // next: a label that takes the keys (a check box that is a date's
    // caption) and the buttons beside the fields come after them, so that
    // what is typed after a Tab never lands in a box and vanishes.
    window_.fieldsFirst(placedBefore);
    return *this;
}

Layout& Layout::above(const std::string& label, std::initializer_list<Item> fields)
{
    QWidget* l = take(label);
    if (l) box_->addWidget(l);
    auto* line = new QHBoxLayout;
    QWidget* first = nullptr;
    for (const Item& item : fields) {
        const int before = line->count();
        addItem(line, item);
        if (!first && line->count() > before && line->itemAt(before)->widget()) first = line->itemAt(before)->widget();
    }
    box_->addLayout(line);
    if (auto* q = qobject_cast<QLabel*>(l); q && first) q->setBuddy(first);
    return *this;
}

Layout& Layout::row(std::initializer_list<Item> items)
{
    auto* line = new QHBoxLayout;
    for (const Item& item : items) addItem(line, item);
    box_->addLayout(line);
    return *this;
}

Layout& Layout::widget(const std::string& name, int stretch)
{
    if (QWidget* w = take(name)) box_->addWidget(w, stretch);
    return *this;
}

Layout& Layout::group(const std::string& name, const LayoutFn& inner, int stretch)
{
    QWidget* w = take(name);
    if (!w) return *this;
    auto* box = new QVBoxLayout(w);
    Layout content(window_, box, where_ + "/" + name);
    if (inner) inner(content);
    box_->addWidget(w, stretch);
    return *this;
}

Layout& Layout::columns(std::initializer_list<LayoutFn> cols, int stretch)
{
    auto* line = new QHBoxLayout;
    for (const LayoutFn& fn : cols) {
        auto* column = new QVBoxLayout;
        Layout content(window_, column, where_);
        if (fn) fn(content);
        line->addLayout(column, 1);
    }
    box_->addLayout(line, stretch);
    return *this;
}

Layout& Layout::pages(const std::string& name, std::initializer_list<Page> pages, int stretch)
{
    return this->pages(name, std::vector<Page>(pages), stretch);
}

Layout& Layout::pages(const std::string& name, const std::vector<Page>& pages, int stretch)
{
    auto* tabs = qobject_cast<QTabWidget*>(take(name));
    if (!tabs) {
        window_.layoutError(where_ + ": " + name + " não é um controle de páginas");
        return *this;
    }
    for (const Page& p : pages) {
        QWidget* page = take(p.name);
        if (!page) continue;
        auto* box = new QVBoxLayout(page);
        Layout content(window_, box, where_ + "/" + p.name);
        if (p.layout) p.layout(content);
        tabs->addTab(page, QString());
    }
    box_->addWidget(tabs, stretch);
    return *this;
}

Layout& Layout::stretch()
{
    box_->addStretch(1);
    return *this;
}

void registerLayout(const std::string& window, WindowLayout layout) { registry()[window] = std::move(layout); }

const WindowLayout* layoutFor(const std::string& window)
{
    const auto it = registry().find(window);
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> layoutNames()
{
    std::vector<std::string> out;
    for (const auto& [name, layout] : registry()) out.push_back(name);
    return out;
}

}  // namespace ui
