/*
 * The helper window's routines. The constructor gives Edit1 a money kind and wires its events. The
 * static apagar and apagar2 walk any window's component list to empty its edits and grids. The
 * other methods read what they need from the case form (FormEV) and the legal-table window
 * (Form12), then pass plain values and correction callbacks to core routines. Ftd finds the single
 * instance by its registered name.
 */
#include "shell/ftd.h"

#include "core/datetext.h"
#include "core/gridfile.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "core/useritem.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
#include "shell/smallwindows.h"

namespace calvora {

TFtd::TFtd(App& app) : Window(app, "Ftd", "Ftd")
{
    Edit1.setKind(core::field(core::ValueKind::Money, "Valor"));
    Edit1.OnChange = [this] { Edit1Change(); };
    Edit1.OnExit = [this] { Edit1Exit(); };
    Button1.OnClick = [this] { Button1Click(); };
}

namespace {

void clearGrids(forms::Form& fmx)
{
    for (forms::Component* c : fmx.components()) {
        if (c->kind() != forms::Kind::StringGrid) continue;
        auto* g = static_cast<forms::StringGrid*>(c);
        core::Grid::Batch b(*g);
        // Rows are cleared from 1, so row 0 stays; a grid with a single row gets nothing cleared.
        for (int r = 1; r < g->rowCount(); ++r) g->clearRow(r);
    }
}

}  // namespace

void TFtd::apagar(forms::Form& fmx)
{
    // Only Edit and MaskEdit components are emptied; every other kind keeps its contents.
    for (forms::Component* c : fmx.components())
        if (c->kind() == forms::Kind::Edit || c->kind() == forms::Kind::MaskEdit)
            static_cast<forms::Edit*>(c)->setText("");
    clearGrids(fmx);
}

void TFtd::apagar2(forms::Form& fmx) { clearGrids(fmx); }

void TFtd::salvabackup()
{
    TFDemoback& progress = FDemoback(app());
    // This follows the same show, salvarx, close sequence as the claim windows' close button, but
    // leaves the caller's window open.
    progress.show();
    FormEV(app()).salvarx();
    progress.close();
}

std::string TFtd::dvvloutras(const std::string& data, const core::Grid& gridx, int dtabusca, int dtaresult)
{
    return core::dvvldt(data, gridx, FormEV(app()).ST1, dtabusca, dtaresult);
}

void TFtd::novaszerar(forms::StringGrid& sprinx, forms::StringGrid& st1x, const core::Grid& FopsalNV2St1x,
                      const core::Grid& FtempSSalIndx, const forms::RadioButton& Rmultidsrsx,
                      const forms::RadioButton& Rmultix, const forms::RadioButton& Ropcomissaox,
                      const forms::RadioButton& RDigvalorx, const forms::CheckBox& FopsalNV2Chop1x,
                      const forms::CheckBox& zerarx)
{
    const TFormEV& ev = FormEV(app());
    // Each radio button or check box sets one flag of the mode that core::novaszerar chooses by.
    core::UserItemMode modo;
    modo.digitado = RDigvalorx.checked();
    modo.dsrs = Rmultidsrsx.checked();
    modo.diasUteis = Rmultix.checked();
    modo.percentual = Ropcomissaox.checked();
    modo.usarOpcaoSalario = FopsalNV2Chop1x.checked();
    modo.zerarNegativos = zerarx.checked();
    // The update date is read once, and the lambda captures it, so each month is corrected with
    // dvein(mes, atual).
    const std::string atual = ev.dtaatual.text();
    TForm12& tabelas = Form12(app());
    core::novaszerar(sprinx, st1x, FopsalNV2St1x, FtempSSalIndx, modo, ev.inicioDoPeriodo(), ev.demissao(), ev.Sdsr,
                     [&](const std::string& mes) { return tabelas.dvein(mes, atual); });
}

void TFtd::Edit1Change() {}

// An amount written "#,##0.00"; text that is no amount stays as typed.
void TFtd::Edit1Exit() { Edit1.setText(core::dinheiroDigitado(Edit1.text())); }

// Writes the scratch grid st through core::salvarst under "salvar".
void TFtd::Button1Click() { core::salvarst("salvar", st); }

TFtd& Ftd(const App& app) { return app.get<TFtd>("Ftd"); }

}  // namespace calvora
