#include "forms/row_buttons.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"

namespace forms {

namespace {

// What the grid or list holds, to tell whether a handler changed it.
struct Contents {
    std::uint64_t version = 0;
    std::vector<std::string> items;
    bool operator==(const Contents&) const = default;
};

Contents contentsOf(const Component* c)
{
    if (const auto* g = dynamic_cast<const StringGrid*>(c)) return {g->version(), {}};
    if (const auto* l = dynamic_cast<const CheckListBox*>(c)) return {0, l->items()};
    return {};
}

// The first column of the grid that takes typing, else the first that can
// be current; -1 when none can.
int firstColumn(const StringGrid& g)
{
    for (int c = 0; c < g.colCount(); ++c)
        if (g.takesTyping(c)) return c;
    for (int c = 0; c < g.colCount(); ++c)
        if (g.canBeCurrent(c)) return c;
    return -1;
}

// The grid's current cell where the keys go after the action, inside its
// data rows and off its titles.
void placeCurrent(StringGrid& g, RowAction action)
{
    if (!g.hasDataRows()) return;
    g.setRow(std::clamp(g.row(), g.declaredFixedRows(), g.rowCount() - 1));
    const bool keep = action != RowAction::Adds && g.col() >= 0 && g.col() < g.colCount() && g.takesTyping(g.col());
    if (keep) return;
    if (const int c = firstColumn(g); c >= 0) g.setCol(c);
}

void placeCurrent(CheckListBox& l)
{
    if (l.count() > 0) l.setItemIndex(std::clamp(l.itemIndex(), 0, l.count() - 1));
}

}  // namespace

void clickOnRows(Component& button, const std::function<void()>& handler)
{
    Form& window = button.form();
    Component* before = button.rowsTarget();
    const Contents held = contentsOf(before);
    const long requests = window.focusRequests();
    const long shown = windowsShown();
    const long messages = messagesShown();
    if (handler) handler();
    Component* target = button.rowsTarget();
    if (!target || !reachable(*target) || !onPagesShown(*target)) return;
    // The handler sent the keys elsewhere, or opened a window that has them.
    if (window.focusRequests() != requests || windowsShown() != shown) return;
    // A message said why nothing was done.
    if (messagesShown() != messages && target == before && contentsOf(target) == held) return;
    if (auto* g = dynamic_cast<StringGrid*>(target))
        placeCurrent(*g, button.rowAction());
    else if (auto* l = dynamic_cast<CheckListBox*>(target))
        placeCurrent(*l);
    target->setFocus();
}

}  // namespace forms
