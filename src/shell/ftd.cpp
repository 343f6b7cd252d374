#include "shell/ftd.h"

#include "core/gridfile.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/smallwindows.h"

namespace calvora {

TFtd::TFtd(App& app) : Window(app, "Ftd", "Ftd")
{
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
        for (int r = 1; r < g->rowCount(); ++r) g->clearRow(r);
    }
}

}  // namespace

void TFtd::apagar(forms::Form& fmx)
{
    for (forms::Component* c : fmx.components())
        if (c->kind() == forms::Kind::Edit || c->kind() == forms::Kind::MaskEdit)
            static_cast<forms::Edit*>(c)->setText("");
    clearGrids(fmx);
}

void TFtd::apagar2(forms::Form& fmx) { clearGrids(fmx); }

void TFtd::salvabackup()
{
    TFDemoback& progress = app().FDemoback();
    progress.show();
    app().FormEV().salvarx();
    progress.close();
}

std::string TFtd::dvvloutras(const std::string& data, const core::Grid& gridx, int dtabusca, int dtaresult)
{
    return core::dvvldt(data, gridx, app().FormEV().ST1, dtabusca, dtaresult);
}

void TFtd::Edit1Change() {}

void TFtd::Edit1Exit() { Edit1.setText(core::ft("r", core::RP(Edit1.text()))); }

void TFtd::Button1Click() { core::salvarst("salvar", st); }

}  // namespace calvora
