#include "forms/typedcheck.h"

#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "core/typedvalue.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace forms {

namespace {

// Whether cell (col, row) holds something typed: text that is not blank
// and, in a column of a number, hours or a time of day, not its zero (the
// "0,00" a grid writes into an amount left empty, the "00:00" of a mark).
bool digitada(const StringGrid& g, int col, int row)
{
    const std::string& t = g.cell(col, row);
    if (core::isBlank(t)) return false;
    const core::TypedField* f = g.columnKind(col);
    if (!f || !core::refusal(*f, t).empty()) return true;
    switch (f->kind) {
    case core::ValueKind::Hours:
    case core::ValueKind::TimeOfDay: return core::readMinutes(*f, t) != 0;
    case core::ValueKind::Date:
    case core::ValueKind::Month:
    case core::ValueKind::DayOfYear: return true;
    default: return core::readNumber(*f, t) != 0;
    }
}

struct CelulaRecusada {
    int col;
    int row;
    std::string motivo;
};

// The first of a row's keys left blank where something else of the row is
// typed, or where the row chose to be read by them; -1 when the row is read
// as it stands or is empty.
int chaveQueFalta(const StringGrid& g, int row)
{
    if (!g.rowReadByKey(row)) return -1;
    int falta = -1;
    for (int k : g.rowKeys())
        if (falta < 0 && core::isBlank(g.cell(k, row))) falta = k;
    if (falta < 0 || g.rowKeysChosenByRow()) return falta;
    const std::vector<int>& chaves = g.rowKeys();
    for (int c = 0; c < g.colCount(); ++c) {
        if (std::find(chaves.begin(), chaves.end(), c) != chaves.end()) continue;
        if (g.keyColumn(c) || g.writtenColumn(c) || g.flagColumn(c)) continue;
        if (digitada(g, c, row)) return falta;
    }
    return -1;
}

// The first row typed without a key the computation reads it by, while it
// reads the grid: the key's cell, refused as its column refuses a blank
// where a value is required ("digite o mês (Data de Abono da linha 2).").
std::optional<CelulaRecusada> chaveDaLinha(const StringGrid& g)
{
    if (!g.rowsReadByKey()) return std::nullopt;
    for (int r = g.declaredFixedRows(); r < g.rowCount(); ++r) {
        const int k = chaveQueFalta(g, r);
        if (k < 0) continue;
        core::TypedField f = g.columnKind(k) ? *g.columnKind(k) : core::field(core::ValueKind::Date);
        f.required = true;
        return CelulaRecusada{k, r, core::refusal(f, g.cell(k, r), whereInGrid(g, k, r))};
    }
    return std::nullopt;
}

// The first cell of g its checks refuse, with the refusal: a value its
// column's kind refuses (column by column, as a cell is refused when it is
// left), then a row typed without the key the computation reads it by.
std::optional<CelulaRecusada> recusaDaGrade(const StringGrid& g)
{
    for (int col = 0; col < g.colCount(); ++col) {
        const core::TypedField* f = g.columnKind(col);
        if (!f) continue;
        for (int r = g.declaredFixedRows(); r < g.rowCount(); ++r)
            if (!core::refusal(*f, g.cell(col, r)).empty())
                return CelulaRecusada{col, r, core::refusal(*f, g.cell(col, r), whereInGrid(g, col, r))};
    }
    if (const std::optional<CelulaRecusada> r = chaveDaLinha(g)) return r;
    return std::nullopt;
}

// The grid's current cell goes to the cell the refusal names, shown also
// when it was there already (the grid scrolled away from it), and the grid
// takes the focus.
void focoNaCelula(StringGrid& g, const core::CellRef& celula)
{
    const bool jaEstava = g.col() == celula.col && g.row() == celula.row;
    g.setCol(celula.col);
    g.setRow(celula.row);
    if (jaEstava) g.showCurrent();
    g.setFocus();
}

// The refused field takes the focus, a grid on its refused cell, when it is
// on the pages shown: the user corrects it where the keys are. A field on
// a page not shown is named by the message; the step's pages are not
// turned by a check unless the step asks for it.
void focoNaRecusa(const Component& c, bool turnPages, const core::Error& recusa)
{
    if (!onPagesShown(c)) {
        if (!turnPages) return;
        showPagesOf(c);
    }
    auto& campo = const_cast<Component&>(c);
    if (auto* g = dynamic_cast<StringGrid*>(&campo); g && recusa.cell().grid == g) {
        focoNaCelula(*g, recusa.cell());
        return;
    }
    campo.setFocus();
}

void checkOne(const Component& c, bool turnPages)
{
    try {
        if (const auto* g = dynamic_cast<const StringGrid*>(&c)) {
            checkGrid(*g);
            return;
        }
        if (const auto* e = dynamic_cast<const Edit*>(&c); e && e->valueKind() && !e->readOnly)
            core::check(*e->valueKind(), e->text(), e->valueKind()->name);
        if (const auto* l = dynamic_cast<const ComboBox*>(&c))
            if (const std::string recusa = l->refusal(); !recusa.empty()) throw core::TypedValueError(recusa);
    } catch (const core::TypedValueError& e) {
        focoNaRecusa(c, turnPages, e);
        throw;
    }
}

bool inside(const Component& c, const Component& scope)
{
    for (const Component* p = &c; p; p = p->parent())
        if (p == &scope) return true;
    return false;
}

}  // namespace

std::string whereInGrid(const StringGrid& g, int col, int row)
{
    // Column 0 holds the row's month or day (a refused one is named by its
    // row number). A row keyed by more than that (a key column after it),
    // or in a grid whose rows may share a month, is named by its
    // description too: several items of the termination are of 09/2023.
    int descricao = -1;
    for (int c = 1; c < g.colCount() && descricao < 0; ++c)
        if (c >= g.fixedCols() && g.keyColumn(c)) descricao = c;
    if (descricao < 0) descricao = core::descriptionColumn(g);
    return core::whereInGrid(g.columnName(col), g, col, row, descricao, g.declaredFixedRows());
}

void checkColumn(const StringGrid& g, int col)
{
    const core::TypedField* f = g.columnKind(col);
    if (!f) return;
    // As a cell is refused when it is left: named by whereInGrid.
    for (int r = g.declaredFixedRows(); r < g.rowCount(); ++r)
        if (!core::refusal(*f, g.cell(col, r)).empty()) core::check(*f, g, col, r, whereInGrid(g, col, r));
}

void checkCell(const StringGrid& g, int col, int row, const std::string& text)
{
    const core::TypedField* f = g.columnKind(col);
    if (!f) return;
    // Named by its cell, as the step's refusals are: the cell is brought
    // into view behind the message, whatever scrolled it away.
    const std::string recusa = core::refusal(*f, text, whereInGrid(g, col, row));
    if (!recusa.empty()) throw core::TypedValueError(recusa, core::CellRef{&g, col, row});
}

void checkGrid(const StringGrid& g)
{
    if (const std::optional<CelulaRecusada> r = recusaDaGrade(g))
        throw core::TypedValueError(r->motivo, core::CellRef{&g, r->col, r->row});
}

void checkRowKeys(const StringGrid& g)
{
    if (const std::optional<CelulaRecusada> r = chaveDaLinha(g))
        throw core::TypedValueError(r->motivo, core::CellRef{&g, r->col, r->row});
}

void checkTyped(const Component& scope, bool turnPages)
{
    for (const Component* c : scope.form().components())
        if (inside(*c, scope) && reachable(*c)) checkOne(*c, turnPages);
}

bool focusRefusedCell(const core::Error& e, const std::vector<Form*>& windows)
{
    const core::CellRef& celula = e.cell();
    if (!celula.grid) return false;
    // The grid is found among the windows' own, never read through the
    // pointer the error holds.
    for (Form* w : windows) {
        if (!w || !w->visible()) continue;
        for (Component* c : w->components()) {
            auto* g = dynamic_cast<StringGrid*>(c);
            if (!g || static_cast<const core::Grid*>(g) != celula.grid) continue;
            if (!reachable(*g) || !onPagesShown(*g) || celula.row >= g->rowCount() || celula.col >= g->colCount())
                return false;
            focoNaCelula(*g, celula);
            return true;
        }
    }
    return false;
}

void checkTyped(const Form& form)
{
    for (const Component* c : form.components())
        if (reachable(*c)) checkOne(*c, false);
}

}  // namespace forms
