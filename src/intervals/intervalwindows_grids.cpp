// The interval claim windows: the month grids laid out on the month list
// with their defaults and the typed values kept, the normalisation of what
// is typed, the edit masks and the two kinds of "Repetir".
//
// Typed-value keeping follows the calculation's rule (TFtd): only a grid's
// very first layout in a new calculation writes the defaults over it;
// every later layout, back and forth through the pages, gives the typed
// hours and amounts back.
#include <string>

#include "calc/hour_rubric.h"
#include "calc/timecard_fillers.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "intervals/interval_calc.h"
#include "intervals/intervalwindows.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/ftd.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"

namespace calvora {

namespace {

bool vazio(const std::string& t) { return core::trim(t).empty(); }

// Rows of the month list, with their keys in column 0.
void meses(core::Grid& g, const core::Grid& lista)
{
    g.setRowCount(lista.rowCount());
    for (int r = 1; r < lista.rowCount(); ++r) g.setCell(0, r, lista.cell(0, r));
}

}  // namespace

// ---- The unit-level state.

int& TJanelaDeIntervalo::estado(const char* qual) const
{
    return app().session().estadoDasJanelas[std::string(membro.nome) + "." + qual];
}

int TJanelaDeIntervalo::linhaEdicao() const { return estado("linhaEdicao"); }
int TJanelaDeIntervalo::colunaEdicao() const { return estado("colunaEdicao"); }
int TJanelaDeIntervalo::linhaRepetir() const { return estado("linhaRepetir"); }

// ---- Layouts.

void TJanelaDeIntervalo::sbtn7()
{
    // The card mode lays out the card's month grids instead; the wizard
    // never leaves that mode on here.
    if (Rdvucp.checked()) {
        F_CartM(app()).encheSDM();
        return;
    }
    calc::percentuaisPadrao(Sphe, membro.percentuais);
}

void TJanelaDeIntervalo::sbtn1()
{
    TFtd& ftd = Ftd(app());
    const core::Grid& lista = Ftemp(app()).SSalInd;
    ftd.MdataGrid(Sdm, StempDM);
    core::Grid::Batch lote(Sdm);
    Sdm.setColCount(2);
    meses(Sdm, lista);
    for (int r = 1; r < Sdm.rowCount(); ++r)
        if (vazio(Sdm.cell(1, r))) Sdm.setCell(1, r, "220");
    ftd.MdataGridpos(Sdm, StempDM);
}

bool TJanelaDeIntervalo::sbtn3()
{
    // A month without a divisor, or one that reads 0 (a file may hold it),
    // stops the page before anything changes.
    calc::MesesDaFolha todos;
    todos.linhas = Sdm.rowCount();
    todos.meses = &Ftemp(app()).SSalInd;
    try {
        calc::checaDivisores(Sdm, todos);
    } catch (const core::ComputeError&) {
        plat::ShowMessage("digite o Divisor Mensal");
        return false;
    }
    TFtd& ftd = Ftd(app());
    const core::Grid& lista = Ftemp(app()).SSalInd;
    const bool primeira = !ftd.guarda(Span);
    ftd.MdataGrid(Span, StempPAN);
    core::Grid::Batch lote(Span);
    meses(Span, lista);
    if (Span.rowCount() > 1) Span.setFixedRows(1);
    for (int r = 1; r < Span.rowCount(); ++r) {
        Span.setCell(1, r, primeira ? "22:00" : "");
        Span.setCell(2, r, primeira ? "05:00" : "");
        Span.setCell(3, r, primeira ? "20" : "");
    }
    ftd.MdataGridpos(Span, StempPAN);
    for (int r = 1; r < Span.rowCount(); ++r) {
        Span.setCell(0, r, lista.cell(0, r));
        if (vazio(Span.cell(1, r))) Span.setCell(1, r, "22:00");
        if (vazio(Span.cell(2, r))) Span.setCell(2, r, "05:00");
        if (vazio(Span.cell(3, r))) Span.setCell(3, r, "20");
    }
    return true;
}

void TJanelaDeIntervalo::dispoePagos()
{
    TFtd& ftd = Ftd(app());
    const core::Grid& lista = Ftemp(app()).SSalInd;
    struct Par {
        forms::StringGrid& grade;
        forms::StringGrid& copia;
    };
    const Par pares[] = {{SreflxHEPagasc, Stemp2c}, {SReflxDSRsHEc, Stemp3c}, {SreflxHEPagas, Stemp2},
                         {SReflxDSRsHE, Stemp3},    {SreflxHEPagasp, Stemp2p}, {SReflxDSRsHEp, Stemp3p}};
    for (const Par& p : pares) {
        ftd.MdataGrid(p.grade, p.copia);
        p.grade.setColCount(2);
        meses(p.grade, lista);
        p.grade.setFixedCols(1);
        p.grade.setFixedRows(1);
        core::enchegrid("Data#Valor Pago", p.grade, 0, 2);
    }
}

void TJanelaDeIntervalo::sbtn5()
{
    TFtd& ftd = Ftd(app());
    const core::Grid& lista = Ftemp(app()).SSalInd;
    const int n = lista.rowCount();

    // Paid values of the premium reflexes; restored with the others below.
    dispoePagos();

    // The night period repaired.
    for (int r = 1; r < Span.rowCount(); ++r) {
        if (!vazio(Span.cell(0, r))) Span.setCell(0, r, core::validadataMA(Span.cell(0, r)));
        if (vazio(Span.cell(1, r))) Span.setCell(1, r, "00:00");
        if (vazio(Span.cell(2, r))) Span.setCell(2, r, "00:00");
        if (vazio(Span.cell(3, r))) Span.setCell(3, r, "1");
    }

    struct Par {
        forms::StringGrid& grade;
        forms::StringGrid& copia;
    };
    const Par horas[] = {{Shemd, StempHD}, {Shemn, StempHN}};
    const Par pagos[] = {{Shep, StempHDp}, {Shenp, StempHNp}, {Sdsrpago, Stempdsrpago}};
    // Whether each hours grid is laid out for the first time in a new
    // calculation: only then its defaults replace what it holds.
    const bool primeira[] = {!ftd.guarda(Shemd), !ftd.guarda(Shemn)};
    for (const Par& p : horas) ftd.MdataGrid(p.grade, p.copia);
    for (const Par& p : pagos) ftd.MdataGrid(p.grade, p.copia);

    // The months go into column 0 before the restore, so that a value
    // typed for a month finds its month again when the list changed.
    for (forms::StringGrid* g : {&Shemd, &Shemn, &Shep, &Shenp, &Sdsrpago}) meses(*g, lista);
    for (forms::StringGrid* g : {&Shemd, &Shemn}) g->setColCount(Sphe.rowCount());
    Sdsrpago.setColCount(2);
    for (forms::StringGrid* g : {&Sdsrpago, &SreflxHEPagasc, &SreflxHEPagas, &SreflxHEPagasp}) {
        g->setFixedCols(1);
        g->setFixedRows(1);
    }
    for (int i = 0; i < 2; ++i) {
        core::Grid& g = horas[i].grade;
        core::Grid::Batch lote(g);
        for (int c = 1; c < g.colCount(); ++c) g.setCell(c, 0, Sphe.cell(0, c));
        for (int r = 1; r < g.rowCount(); ++r)
            for (int c = 1; c < g.colCount(); ++c) g.setCell(c, r, primeira[i] ? "000:00" : "");
    }

    const Par reflexos[] = {{SreflxHEPagasc, Stemp2c}, {SReflxDSRsHEc, Stemp3c}, {SreflxHEPagas, Stemp2},
                            {SReflxDSRsHE, Stemp3},    {SreflxHEPagasp, Stemp2p}, {SReflxDSRsHEp, Stemp3p}};
    for (const Par& p : reflexos) ftd.MdataGridpos(p.grade, p.copia);
    for (const Par& p : horas) ftd.MdataGridpos(p.grade, p.copia);
    for (const Par& p : pagos) ftd.MdataGridpos(p.grade, p.copia);

    for (const Par& p : pagos) {
        core::Grid::Batch lote(p.grade);
        for (int r = 1; r < n; ++r) {
            p.grade.setCell(0, r, lista.cell(0, r));
            if (vazio(p.grade.cell(1, r))) p.grade.setCell(1, r, "0,00");
        }
    }
    for (const Par& p : horas) {
        core::Grid::Batch lote(p.grade);
        for (int r = 1; r < n; ++r) {
            p.grade.setCell(0, r, lista.cell(0, r));
            for (int c = 1; c < p.grade.colCount(); ++c)
                if (vazio(p.grade.cell(c, r))) p.grade.setCell(c, r, "000:00");
        }
    }
}

void TJanelaDeIntervalo::sbtn9()
{
    // Every hours column: a cell typed and left without another selection
    // is made regular too.
    core::Grid::Batch lote(Shemd);
    for (int r = 1; r < Shemd.rowCount(); ++r)
        for (int c = 1; c < Shemd.colCount(); ++c) {
            const std::string& t = Shemd.cell(c, r);
            Shemd.setCell(c, r, vazio(t) ? "000:00" : calc::horasNormalizadas(t));
        }
}

void TJanelaDeIntervalo::sbtn13() { calc::normalizaDinheiro(Shep, 1); }

void TJanelaDeIntervalo::sbtn15() { calc::normalizaDinheiro(Shenp, 1); }

// ---- Buttons.

void TJanelaDeIntervalo::Button1Click() { Sphe.setRowCount(Sphe.rowCount() + 1); }

void TJanelaDeIntervalo::Button2Click()
{
    // The default percentages stay; "Nova linha" rows can be taken back.
    if (Sphe.rowCount() > static_cast<int>(membro.percentuais.size()) + 1) Sphe.setRowCount(Sphe.rowCount() - 1);
}

void TJanelaDeIntervalo::Button3Click()
{
    forms::StringGrid* g = nullptr;
    switch (PageControl1.activePageIndex()) {
    case 2: g = &Sdm; break;
    case 3: g = &Span; break;
    case 4: g = &Shemd; break;
    case 5: g = &Shemn; break;
    case 6: g = &Shep; break;
    case 7: g = &Sdsrpago; break;
    case 25: g = &Shenp; break;
    default: return;
    }
    calc::repeteModelo(*g, estado("linhaRepetir"), 1, g->colCount() - 1);
}

void TJanelaDeIntervalo::repetirReflexo(forms::StringGrid& g) { core::repeteant(g, 1, g.row()); }

// ---- Grid events.

void TJanelaDeIntervalo::ligarEdicao(forms::StringGrid& g, bool comColuna)
{
    auto editou = [this, comColuna](int col, int row) {
        estado("linhaEdicao") = row;
        if (comColuna) estado("colunaEdicao") = col;
        estado("linhaRepetir") = row;
    };
    g.OnGetEditText = [editou](int col, int row, std::string&) { editou(col, row); };
    g.OnSetEditText = [editou](int col, int row, const std::string&) { editou(col, row); };
}

void TJanelaDeIntervalo::ligarPago(forms::StringGrid& g)
{
    ligarEdicao(g, false);
    g.OnSelectCell = [this, &g](int, int row, bool&) {
        const int e = linhaEdicao();
        if (row != e && e > 0 && e < g.rowCount() && !vazio(g.cell(1, e)))
            g.setCell(1, e, calc::valorFormatado(g.cell(1, e)));
    };
}

void TJanelaDeIntervalo::ligarReflexo(forms::StringGrid& g, forms::Button& repetir)
{
    g.editing = true;
    g.OnExit = [&g] { calc::normalizaDinheiro(g, 1); };
    repetir.OnClick = [this, &g] { repetirReflexo(g); };
}

void TJanelaDeIntervalo::ligarGrades()
{
    for (forms::StringGrid* g : {&Sphe, &Sdm, &Span, &Shemd, &Shemn, &Shep, &Shenp, &Sdsrpago, &SHreflxs, &SHreflxsn})
        g->editing = true;

    for (forms::StringGrid* g : {&Shemd, &Shemn}) {
        ligarEdicao(*g, true);
        g->OnSelectCell = [this, g](int, int, bool&) {
            const int c = colunaEdicao(), r = linhaEdicao();
            if (c > 0 && r > 0 && c < g->colCount() && r < g->rowCount() && !vazio(g->cell(c, r)))
                g->setCell(c, r, calc::horasNormalizadas(g->cell(c, r)));
        };
        g->OnGetEditMask = [g](int col, int, std::string& mask) {
            if (g->cell(col, 0) != "Data") mask = "!999:99;1";
        };
    }
    Span.OnGetEditMask = [this](int col, int, std::string& mask) {
        const std::string& t = Span.cell(col, 0);
        if (t == "Hora do Inicio" || t == "Hora do Término") mask = "!99:99;1";
    };
    for (forms::StringGrid* g : {&Shep, &Shenp, &Sdsrpago}) ligarPago(*g);

    ligarReflexo(SreflxHEPagas, Button13);
    ligarReflexo(SReflxDSRsHE, Button14);
    ligarReflexo(SreflxHEPagasp, Button15);
    ligarReflexo(SReflxDSRsHEp, Button16);
    ligarReflexo(SReflxDSRsHEc, Button17);
    ligarReflexo(SreflxHEPagasc, Button18);
    if (membro.edicaoInsalubridade) ligarEdicao(SreflxHEPagas, false);
    if (membro.comissaoAcima)
        SreflxHEPagasc.OnSelectCell = [this](int, int row, bool&) {
            if (row > 1 && !vazio(SreflxHEPagasc.cell(1, row - 1)))
                SreflxHEPagasc.setCell(1, row - 1, calc::valorFormatado(SreflxHEPagasc.cell(1, row - 1)));
        };

    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    for (forms::Button* b : {&Button3, &Button4, &Button9, &Button10, &Button11, &Button5, &Button12})
        b->OnClick = [this] { Button3Click(); };
}

}  // namespace calvora
