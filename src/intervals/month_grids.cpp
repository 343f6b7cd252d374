/*
 * Lays out the month grids of the interval claim windows and wires their cell events. Each layout
 * takes its months from column 0 of Ftemp's SSalInd and reshapes a grid between Ftd's MdataGrid
 * and MdataGridpos calls, so values typed earlier come back under their own months. Cells still
 * blank after that restore get defaults. The edit hooks record the last edited row and column in
 * per-window session state, and the selection hooks read that state back to normalise the cell
 * just left.
 */
#include "intervals/month_grids.h"

#include "calc/hour_rubric.h"
#include "calc/timecard_fillers.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "intervals/interval_calc.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/ftd.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

namespace {

// A cell of spaces only counts as empty, so it takes the default like a blank one.
bool vazio(const std::string& t) { return core::trim(t).empty(); }

// Rows of the month list, with their keys in column 0.
void meses(core::Grid& g, const core::Grid& lista)
{
    // Row 0 is the header and is left alone, so a list of 13 rows gives 12 month rows.
    g.setRowCount(lista.rowCount());
    for (int r = 1; r < lista.rowCount(); ++r) g.setCell(0, r, lista.cell(0, r));
}

}  // namespace

const char* const kAjudaDaPlanilha =
    "Use a opção \"Gravar Modificações\" se desejar lançar outros valores\r\n"
    "na planilha abaixo. Enquanto a opção \"Gravar Modificações\" estiver selecionada\r\n"
    "a planilha conservará os mesmos valores, mesmo se o cálculo for refeito. Para\r\n"
    "que o programa volte a exibir o cálculo automático desmarque a opção, volte uma ou duas\r\n"
    "janelas e retorne, assim o conteúdo da planilha será modificado.";

// The key is the window name and the state name joined by a dot, so windows sharing these helpers
// keep their edit positions apart; callers hold the returned reference to read or write it.
int& estadoDaJanela(App& app, const std::string& janela, const char* qual)
{
    return app.session().calculo.estadoDasJanelas[janela + "." + qual];
}

void tipoDivisor(forms::StringGrid& Sdm)
{
    declaraDivisor(Sdm);
}

void dispoeDivisor(const App& app, forms::StringGrid& Sdm, forms::StringGrid& StempDM)
{
    TFtd& ftd = Ftd(app);
    const core::Grid& lista = Ftemp(app).SSalInd;
    // After the grid's first layout every month starts at the default and
    // the restore gives each month its own divisor back: one left where it
    // stood would go to another month when the months moved.
    const bool guarda = ftd.guarda(Sdm);
    ftd.MdataGrid(Sdm, StempDM);
    core::Grid::Batch lote(Sdm);
    Sdm.setColCount(2);
    meses(Sdm, lista);
    for (int r = 1; r < Sdm.rowCount(); ++r)
        if (guarda || vazio(Sdm.cell(1, r))) Sdm.setCell(1, r, "220");
    ftd.MdataGridpos(Sdm, StempDM);
}

bool dispoePeriodo(const App& app, const forms::StringGrid& Sdm, forms::StringGrid& Span,
                   forms::StringGrid& StempPAN)
{
    // A month without a divisor, or one that reads 0 (a file may hold it),
    // stops the page before anything changes.
    calc::MesesDaFolha todos;
    // The check covers every row of Sdm against the month list; on failure the message is shown
    // and false keeps the wizard on its page.
    todos.linhas = Sdm.rowCount();
    todos.meses = &Ftemp(app).SSalInd;
    try {
        calc::checaDivisores(Sdm, todos);
    } catch (const core::ComputeError& e) {
        plat::ShowMessage(e.what());
        return false;
    }
    TFtd& ftd = Ftd(app);
    const core::Grid& lista = Ftemp(app).SSalInd;
    // The first layout writes the defaults before the restore; later layouts write blanks instead,
    // so the restore is not overwritten.
    const bool primeira = !ftd.guarda(Span);
    ftd.MdataGrid(Span, StempPAN);
    core::Grid::Batch lote(Span);
    meses(Span, lista);
    // A grid holding only its header row gets no fixed row.
    if (Span.rowCount() > 1) Span.setFixedRows(1);
    for (int r = 1; r < Span.rowCount(); ++r) {
        Span.setCell(1, r, primeira ? "22:00" : "");
        Span.setCell(2, r, primeira ? "05:00" : "");
        Span.setCell(3, r, primeira ? "20" : "");
    }
    ftd.MdataGridpos(Span, StempPAN);
    // After the restore, column 0 is rewritten from the list and any cell still blank is filled,
    // so a month new to the list reads 22:00, 05:00, 20.
    for (int r = 1; r < Span.rowCount(); ++r) {
        Span.setCell(0, r, lista.cell(0, r));
        if (vazio(Span.cell(1, r))) Span.setCell(1, r, "22:00");
        if (vazio(Span.cell(2, r))) Span.setCell(2, r, "05:00");
        if (vazio(Span.cell(3, r))) Span.setCell(3, r, "20");
    }
    return true;
}

namespace {

// A paid value waits for the restore, which puts it back under its month;
// left where it stood it would go to whatever month now stands there.
void esvaziaPagos(TFtd& ftd, forms::StringGrid& g)
{
    // On a first layout nothing was kept, so the grid's values are left in place.
    if (!ftd.guarda(g)) return;
    core::Grid::Batch lote(g);
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c < g.colCount(); ++c) g.setCell(c, r, "");
}

}  // namespace

void dispoeMeses(const App& app, const GradesDoMes& g)
{
    TFtd& ftd = Ftd(app);
    const core::Grid& lista = Ftemp(app).SSalInd;
    // n is the list's row count, header included; the final fill loops run over rows 1 to n-1.
    const int n = lista.rowCount();

    // Paid values of the premium reflexes; restored with the others below.
    for (const ParDeGrade& p : g.reflexos) {
        // Each reflex grid is cut to a month column and one amount column, with the "Data" and
        // "Valor Pago" headers.
        ftd.MdataGrid(p.grade, p.copia);
        p.grade.setColCount(2);
        meses(p.grade, lista);
        p.grade.setFixedCols(1);
        p.grade.setFixedRows(1);
        core::enchegrid("Data#Valor Pago", p.grade, 0, 2);
        esvaziaPagos(ftd, p.grade);
    }

    // The night period repaired.
    forms::StringGrid& Span = g.Span;
    // Month texts are repaired, blank times read 00:00, and a blank percentage takes the caller's
    // percentualVazio.
    for (int r = 1; r < Span.rowCount(); ++r) {
        if (!vazio(Span.cell(0, r))) Span.setCell(0, r, core::mesReparado(Span.cell(0, r)));
        if (vazio(Span.cell(1, r))) Span.setCell(1, r, "00:00");
        if (vazio(Span.cell(2, r))) Span.setCell(2, r, "00:00");
        if (vazio(Span.cell(3, r))) Span.setCell(3, r, g.percentualVazio);
    }

    // Whether each hours grid is laid out for the first time in a new
    // calculation: only then its defaults replace what it holds.
    std::vector<bool> primeira;
    for (const ParDeGrade& p : g.horas) primeira.push_back(!ftd.guarda(p.grade));
    for (const ParDeGrade& p : g.horas) ftd.MdataGrid(p.grade, p.copia);
    for (const ParDeGrade& p : g.pagos) ftd.MdataGrid(p.grade, p.copia);

    // The months go into column 0 before the restore, so that a value
    // typed for a month finds its month again when the list changed.
    for (const ParDeGrade& p : g.horas) meses(p.grade, lista);
    for (const ParDeGrade& p : g.pagos) meses(p.grade, lista);
    // One column per row of Sphe: a header plus 3 percentages gives 4 rows, so column 0 holds the
    // month and columns 1 to 3 hold the hours.
    for (const ParDeGrade& p : g.horas) p.grade.setColCount(g.Sphe.rowCount());
    for (const ParDeGrade& p : g.pagos) {
        p.grade.setColCount(2);
        p.grade.setFixedCols(1);
        p.grade.setFixedRows(1);
        esvaziaPagos(ftd, p.grade);
    }
    for (std::size_t i = 0; i < g.horas.size(); ++i) {
        core::Grid& h = g.horas[i].grade;
        core::Grid::Batch lote(h);
        // The header of hours column c is the percentage in Sphe row c.
        for (int c = 1; c < h.colCount(); ++c) h.setCell(c, 0, g.Sphe.cell(0, c));
        for (int r = 1; r < h.rowCount(); ++r)
            for (int c = 1; c < h.colCount(); ++c) h.setCell(c, r, primeira[i] ? "000:00" : "");
    }

    // All grids are restored only after every grid has its months and columns in place.
    for (const ParDeGrade& p : g.reflexos) ftd.MdataGridpos(p.grade, p.copia);
    for (const ParDeGrade& p : g.horas) ftd.MdataGridpos(p.grade, p.copia);
    for (const ParDeGrade& p : g.pagos) ftd.MdataGridpos(p.grade, p.copia);

    for (const ParDeGrade& p : g.pagos) {
        core::Grid::Batch lote(p.grade);
        for (int r = 1; r < n; ++r) {
            p.grade.setCell(0, r, lista.cell(0, r));
            // A month with no restored amount reads 0,00.
            if (vazio(p.grade.cell(1, r))) p.grade.setCell(1, r, "0,00");
        }
    }
    for (const ParDeGrade& p : g.horas) {
        core::Grid::Batch lote(p.grade);
        for (int r = 1; r < n; ++r) {
            p.grade.setCell(0, r, lista.cell(0, r));
            for (int c = 1; c < p.grade.colCount(); ++c)
                if (vazio(p.grade.cell(c, r))) p.grade.setCell(c, r, "000:00");
        }
    }
}

void ligarEdicao(App& app, const std::string& janela, forms::StringGrid& g, bool comColuna)
{
    // The window name is captured by copy and the app by reference; without comColuna only the row
    // is recorded.
    auto editou = [&app, janela, comColuna](int col, int row) {
        estadoDaJanela(app, janela, "linhaEdicao") = row;
        if (comColuna) estadoDaJanela(app, janela, "colunaEdicao") = col;
    };
    // Both the start and the end of an edit record the position, so the next selection finds it.
    g.OnGetEditText = [editou](int col, int row, std::string&) { editou(col, row); };
    g.OnSetEditText = [editou](int col, int row, const std::string&) { editou(col, row); };
}

void ligarHoras(App& app, const std::string& janela, forms::StringGrid& g, const std::string& nome)
{
    ligarEdicao(app, janela, g, true);
    g.setColumnKindsFrom(1, core::field(core::ValueKind::Hours, nome));
    // The cell that is selected is ignored; the recorded cell is normalised if it still lies
    // inside the grid and is not blank, which guards a position left over from a larger layout.
    g.OnSelectCell = [&app, janela, &g](int, int, bool&) {
        const int c = estadoDaJanela(app, janela, "colunaEdicao"), r = estadoDaJanela(app, janela, "linhaEdicao");
        if (c > 0 && r > 0 && c < g.colCount() && r < g.rowCount() && !vazio(g.cell(c, r)))
            g.setCell(c, r, core::horasNormalizadas(g.cell(c, r)));
    };
    g.OnGetEditMask = [&g](int col, int, std::string& mask) {
        // Every column but "Data" takes a mask of three hour digits and two minute digits.
        if (g.cell(col, 0) != "Data") mask = "!999:99;1";
    };
}

void ligarPago(App& app, const std::string& janela, forms::StringGrid& g)
{
    ligarEdicao(app, janela, g, false);
    g.setColumnKind(1, core::field(core::ValueKind::Money));
    // The recorded row's amount is normalised only when the selection moves to a different row.
    g.OnSelectCell = [&app, janela, &g](int, int row, bool&) {
        const int e = estadoDaJanela(app, janela, "linhaEdicao");
        if (row != e && e > 0 && e < g.rowCount() && !vazio(g.cell(1, e)))
            g.setCell(1, e, core::dinheiroDigitado(g.cell(1, e)));
    };
}

void ligarReflexo(forms::StringGrid& g, forms::Button& repetir, const std::string& nome)
{
    g.editing = true;
    g.setColumnKind(1, core::field(core::ValueKind::Money, nome));
    // On leaving the grid every amount in column 1 is normalised; the button repeats a row's value
    // in column 1.
    g.OnExit = [&g] { calc::normalizaDinheiro(g, 1); };
    repetir.OnClick = [&g] { repeteLinha(g, 1, 1); };
    repetir.actsOnRows(g, forms::RowAction::Fills);
}

void ligarPeriodo(forms::StringGrid& Span)
{
    declaraPeriodoNoturno(Span, true);
    Span.OnGetEditMask = [&Span](int col, int, std::string& mask) {
        const std::string& t = Span.cell(col, 0);
        // Only the two time columns are masked, and the percentage column is typed freely.
        if (t == "Hora do Inicio" || t == "Hora do Término") mask = "!99:99;1";
    };
}

void checaGrades(std::initializer_list<const forms::StringGrid*> grades)
{
    // Null entries are skipped.
    for (const forms::StringGrid* g : grades)
        if (g) forms::checkGrid(*g);
}

void checaValoresDoMes(const core::Grid& g, int col, int linhas, const std::string& nome)
{
    // Rows are checked from 1 using linhas as given; callers pass the grid's row count.
    core::checkColumn(g, col, core::field(core::ValueKind::Money, nome), 1, linhas);
}

}  // namespace calvora
