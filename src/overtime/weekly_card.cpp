// The weekly card and the window's other typed grids: the card's layout,
// its block paste, copy and paste with a spreadsheet, the repeats, the two
// fillers, the month display and the period grids.
#include <string>
#include <vector>

#include "calc/timecard_clipboard.h"
#include "calc/timecard_fillers.h"
#include "calc/timecard_setup.h"
#include "calc/timecard_tolerance.h"
#include "calc/weekly_entry.h"
#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "overtime/fillers.h"
#include "overtime/weekly.h"
#include "overtime/weekly_fillers.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/repeatrows.h"
#include "shell/smallwindows.h"

namespace calvora {

void TFHEsemanal::sbtn1()
{
    const TFormEV& ev = FormEV(app());
    // Every date is read before the card changes.
    const core::Date inicio = ev.inicioDoPeriodo();
    const core::Date fim = ev.demissao();
    const int dias = core::devolvedias(core::DateToStr(inicio), core::DateToStr(fim)) - 1;
    const std::vector<std::string> semana = calc::cardWeekdays(inicio, dias, Form8(app()).ajustes());
    TFtd& ftd = Ftd(app());
    // Only the marks are kept: a day kept as "Feriado" would stay one in
    // the calculation's keeping after the holiday is unticked.
    ftd.MdataGrid(ST1, Stemp, {.de = calc::semanal::kPrimeiraMarca, .ate = calc::semanal::kUltimaMarca});
    calc::semanal::layCard(ST1, inicio, semana);
    ftd.MdataGridpossem(ST1, Stemp);
    // The snapshot has served: emptied, so that the section saved after a
    // walk is the same whichever walk it follows.
    Stemp.clearAll();
    Stemp.setRowCount(2);
    // A restored row shows today's calendar.
    calc::semanal::rewriteWeekdays(ST1, semana);
}

void TFHEsemanal::p5minutos()
{
    const TFormEV& ev = FormEV(app());
    calc::p5minutos(S5minutos, calc::Marcacao::REIFS, core::DateToStr(ev.inicioDoPeriodo()),
                    core::DateToStr(ev.demissao()));
}

void TFHEsemanal::ST1KeyDown(int& key, bool shift, bool ctrl)
{
    // Ctrl+V, or Shift+Insert, which pastes as well.
    const bool cola = (ctrl && (key == 'V' || key == 'v')) || (shift && !ctrl && key == forms::VK_INSERT);
    if (!cola) return;
    // The card pastes the block itself: the key is taken, pasted or
    // refused, so that the cell's editor never pastes the clipboard's whole
    // text a second time into one mark.
    key = 0;
    // A block that runs past the card's last day or mark column is pasted
    // as far as it goes, and the user is told what was left out.
    const std::string fora = calc::semanal::colaBloco(ST1, ST1.col(), ST1.row(), plat::clipboard().text());
    if (!fora.empty()) plat::ShowMessage(fora);
}

void TFHEsemanal::RepetirClick() { repeteLinha(ST1, 2, 5); }

void TFHEsemanal::BrepetirClick() { repeteLinha(Sdm, 1, 1); }

void TFHEsemanal::Button2Click() { repeteLinha(SHEpagas, 1, 1); }

void TFHEsemanal::Button9Click() { repeteLinha(Sdsrpago, 1, 1); }

void TFHEsemanal::BcopiarClick()
{
    calc::copiaCartao(ST1, ST3);
    plat::clipboard().setText(calc::textoDoCartao(ST1));
    plat::ShowMessage("Copiado para a área de transferência.");
}

void TFHEsemanal::Button5Click()
{
    Faviso(app()).transferencia(calc::colaCartao(ST1, ST2, plat::clipboard().text(), calc::Marcacao::REIFS));
}

void TFHEsemanal::Button6Click()
{
    if (!calc::refazCartao(ST1, ST3)) plat::ShowMessage("Não existe cálculo carregado.");
}

void TFHEsemanal::Button1Click() { F_preenSem(app()).abrir(ST1); }

void TFHEsemanal::Button7Click()
{
    TFrepetir& r = Frepetir(app());
    if (!core::cck(r.Eini.text())) r.Eini.setText(ST1.cell(0, 1));
    if (!core::cck(r.Efim.text())) r.Efim.setText(ST1.cell(0, ST1.rowCount() - 1));
    r.show();
}

void TFHEsemanal::SnexibirClick()
{
    if (Snexibir.col() != 1 || Snexibir.row() < 1) return;
    Snexibir.toggleFlag(1, Snexibir.row());
}

void TFHEsemanal::StbancoExit()
{
    core::Grid::Batch lote(Stbanco);
    for (int r = 1; r < Stbanco.rowCount(); ++r)
        for (int c = 0; c <= 1; ++c) Stbanco.setCell(c, r, core::dataReparada(Stbanco.cell(c, r)));
}

namespace {

void insereLinha(core::Grid& g)
{
    g.setRowCount(g.rowCount() + 1);
    g.setRow(g.rowCount() - 1);
}

// One data row always stays.
void removeLinha(core::Grid& g)
{
    if (g.rowCount() <= 2) return;
    core::Remrow(g, g.rowCount() - 1);
    g.setRow(g.rowCount() - 1);
}

}  // namespace

void TFHEsemanal::Bbanco1Click() { insereLinha(Stbanco); }
void TFHEsemanal::Bbanco2Click() { removeLinha(Stbanco); }
void TFHEsemanal::Button15Click() { insereLinha(S5minutos); }
void TFHEsemanal::Button16Click() { removeLinha(S5minutos); }

}  // namespace calvora
