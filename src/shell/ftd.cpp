#include "shell/ftd.h"

#include "core/datetext.h"
#include "core/gridfile.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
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

void TFtd::novaszerar(forms::StringGrid& sprinx, forms::StringGrid& st1x, const core::Grid& FopsalNV2St1x,
                      const core::Grid& FtempSSalIndx, const forms::RadioButton& Rmultidsrsx,
                      const forms::RadioButton& Rmultix, const forms::RadioButton& Ropcomissaox,
                      const forms::RadioButton& RDigvalorx, const forms::CheckBox& FopsalNV2Chop1x,
                      const forms::CheckBox& zerarx)
{
    TFormEV& ev = app().FormEV();
    TForm12& tabelas = app().Form12();
    const bool typed = RDigvalorx.checked();
    const bool days = Rmultidsrsx.checked() || Rmultix.checked();
    const bool percent = Ropcomissaox.checked();
    const int own = st1x.colCount() + (typed ? 1 : 3);
    core::Grid::Batch batch(sprinx);
    sprinx.setRowCount(st1x.rowCount());
    sprinx.setColCount(own + 5);
    for (int r = 1; r < st1x.rowCount(); ++r)
        for (int c = 1; c < st1x.colCount(); ++c)
            if (!core::cck(st1x.cell(c, r))) st1x.setCell(c, r, "0");

    // The days of a month, cut at the start of the claim and at dismissal.
    core::Date inicio = core::StrToDate(ev.dtadmissao.text());
    if (core::cck(ev.dtapresc.text())) inicio = std::max(inicio, core::StrToDate(ev.dtapresc.text()));
    const core::Date fim = core::StrToDate(ev.dtademissao.text());
    auto daysOf = [&](const std::string& month) {
        const core::Date first = core::StrToDate("01/" + month);
        const core::Date last = first.addMonths(1).addDays(-1);
        const core::Date from = std::max(first, inicio);
        const core::Date to = std::min(last, fim);
        int rest = 0;
        const int work = app().Form8().DifDateUtilsd(core::DateToStr(from), core::DateToStr(to), rest);
        return Rmultidsrsx.checked() ? rest : work;
    };

    int diff;  // the column of the difference
    if (typed) {
        core::enchegrid("Data#Valor#Valor Pago#Total", sprinx, 0, 4);
        for (int r = 1; r < st1x.rowCount(); ++r) {
            for (int c = 0; c < 3; ++c) sprinx.setCell(c, r, st1x.cell(c, r));
            sprinx.setCell(3, r, core::ft("r", core::RP(sprinx.cell(1, r)) - core::RP(sprinx.cell(2, r))));
        }
        diff = 3;
    } else {
        const core::Grid& base = percent && FopsalNV2Chop1x.checked() ? FopsalNV2St1x : FtempSSalIndx;
        core::enchegrid(days ? (Rmultidsrsx.checked() ? "Data#Valor#DSRs#Total#Valor Pago#Total"
                                                      : "Data#Valor#Dias Úteis#Total#Valor Pago#Total")
                             : "Data#Salário#Percentual#Valor#Valor Pago#Total",
                        sprinx, 0, 6);
        for (int r = 1; r < st1x.rowCount(); ++r) {
            if (days) {
                sprinx.setCell(0, r, FtempSSalIndx.cell(0, r));
                sprinx.setCell(1, r, st1x.cell(1, r));
                const int n = daysOf(core::limpadata(sprinx.cell(0, r)));
                sprinx.setCell(2, r, core::IntToStr(n));
                sprinx.setCell(3, r, n == 0 ? std::string("0,00")
                                            : core::ft("r", core::RP(sprinx.cell(1, r)) * n));
            } else {
                sprinx.setCell(0, r, base.cell(0, r));
                sprinx.setCell(1, r, base.cell(1, r));
                sprinx.setCell(2, r, st1x.cell(1, r));
                sprinx.setCell(3, r, core::ft("r", core::RP(sprinx.cell(1, r)) * core::RP(sprinx.cell(2, r)) / 100));
            }
            sprinx.setCell(4, r, st1x.cell(2, r));
            sprinx.setCell(5, r, core::ft("r", core::RP(sprinx.cell(3, r)) - core::RP(sprinx.cell(4, r))));
        }
        diff = 5;
    }
    core::enchegrid("Índice de correção#Valor corrigido#FGTS#Valor tributável ao INSS#Valor tributável ao IRRF",
                    sprinx, diff + 1, 5);
    for (int r = 1; r < st1x.rowCount(); ++r) {
        if (zerarx.checked() && core::RP(sprinx.cell(diff, r)) < 0) sprinx.setCell(diff, r, "0,00");
        sprinx.setCell(diff + 1, r, core::ft("i", tabelas.dvein(sprinx.cell(0, r), ev.dtaatual.text())));
        sprinx.setCell(diff + 2,
                       r, core::ft("r", core::RP(sprinx.cell(diff, r)) * core::RP(sprinx.cell(diff + 1, r))));
        core::limpfir(sprinx, diff + 3, diff + 4, diff + 5, r);
    }
}

void TFtd::Edit1Change() {}

void TFtd::Edit1Exit() { Edit1.setText(core::ft("r", core::RP(Edit1.text()))); }

void TFtd::Button1Click() { core::salvarst("salvar", st); }

}  // namespace calvora
