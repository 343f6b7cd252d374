#include "rubrics/itemwindows.h"

#include "core/gridops.h"
#include "core/miscitems.h"
#include "premiums/severance.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"

namespace calvora {

// ---- Verbas Diversas

TFVDiv::TFVDiv(App& app) : ClaimWindow(app, "FVDiv", "Verbas Diversas", 13, 1)
{
    SVdiv.editing = true;
    SVdiv.colWidths = {80, 300, 110, 120};
    SVdiv.flagColumns = {3};
    SVdiv.setColumnKind(0, core::field(core::ValueKind::Month, "Data"));
    SVdiv.setColumnKind(2, core::campoDoValorDiverso());
    // A line to be corrected takes the factor of its month: without one it
    // is refused here, on its month, not at the finalisation after the whole
    // chain. A line taken as it stands needs no month.
    SVdiv.setRowKeys({0}, {}, [this](int r) { return core::linhaCorrigida(SVdiv, r); });
    SVdiv.OnSelectCell = [this](int c, int r, bool& can) { SVdivSelectCell(c, r, can); };
    // The grid given the keys on a cell the program chose (a month refused
    // after "Aplicar correção" was clicked) is editable or not there as a
    // selection of that cell makes it: the month typed next is taken.
    SVdiv.OnEnter = [this] {
        bool pode = true;
        SVdivSelectCell(SVdiv.col(), SVdiv.row(), pode);
    };
    SVdiv.OnClick = [this] { SVdivClick(); };
    SVdiv.OnGetEditMask = [this](int c, int r, std::string& mask) { SVdivGetEditMask(c, r, mask); };
    SVdiv.OnExit = [this] { SVdivExit(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button1.actsOnRows(SVdiv, forms::RowAction::Adds);
    Button2.actsOnRows(SVdiv, forms::RowAction::Removes);
    criarBotoes();
}

void TFVDiv::conferePagina()
{
    confereLinhas();
    ClaimWindow::conferePagina();
}

void TFVDiv::confereLinhas() const
{
    for (int c : {0, 2})
        for (int r = 1; r < SVdiv.rowCount(); ++r)
            core::check(*SVdiv.columnKind(c), SVdiv, c, r, core::whereInRow(SVdiv.columnName(c), "", r));
}

void TFVDiv::FormCreate()
{
    for (forms::TabSheet* p : PageControl1.pages()) p->setTabVisible(false);
    core::enchegrid(core::kTitulosDiversas, SVdiv, 0, 4);
    PageControl1.setActivePageIndex(0);
}

void TFVDiv::SVdivSelectCell(int col, int row, bool& /*canSelect*/)
{
    // "Aplicar correção" is clicked, never typed.
    if (col == 3 && row >= 1)
        SVdiv.editing = false;
    else if (col != 3)
        SVdiv.editing = true;
}

void TFVDiv::SVdivClick()
{
    const int c = SVdiv.col();
    const int r = SVdiv.row();
    if (c == 3 && r >= 1) SVdiv.toggleFlag(c, r);
}

void TFVDiv::SVdivGetEditMask(int col, int /*row*/, std::string& mask)
{
    if (SVdiv.cell(col, 0) == "Data") mask = "!99/0000;1";
}

void TFVDiv::SVdivExit() { core::repararDiversas(SVdiv); }

void TFVDiv::Button1Click()
{
    const int linha = SVdiv.row() + 1;
    core::Insrow(SVdiv, linha);
    SVdiv.setRow(linha);
}

void TFVDiv::Button2Click()
{
    const int r = SVdiv.row();
    if (r >= 1 && SVdiv.rowCount() > 2) core::Remrow(SVdiv, r);
}

TFVDiv& FVDiv(const App& app) { return app.get<TFVDiv>("FVDiv"); }

// ---- Shared by the additional and the user-defined items

void refleteNasOutrasVerbas(ClaimWindow& item, core::Grid& Soutras, const core::Grid& Sprin, const core::Grid& ST1)
{
    const App& a = item.app();
    auto caixa = [&](const char* nome) { return marcado(a, item.name(), nome); };
    Form_VResc(a).VComNVantx(Soutras, Sprin, ST1, caixa("CheckBox4"), caixa("CheckBox4"), caixa("CheckBox1"),
                             caixa("CheckBox2"), caixa("Ropcomissao"), caixa("RDigvalor"), caixa("Rmulti"),
                             caixa("Rmultidsrs"), caixa("CMedia"), caixa("Catmedia"), caixa("CMediaap"),
                             caixa("Catmediaap"));
}

}  // namespace calvora
