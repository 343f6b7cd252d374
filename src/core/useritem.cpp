#include "core/useritem.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"

namespace core {

void novaszerar(Grid& sprinx, Grid& st1x, const Grid& FopsalNV2St1x, const Grid& FtempSSalIndx,
                const UserItemMode& modo, Date inicio, Date fim, const Grid& diasGrid,
                const std::function<long double(const std::string& mes)>& correcao)
{
    const bool typed = modo.digitado;
    const bool days = modo.dsrs || modo.diasUteis;
    const bool percent = modo.percentual;
    const int own = st1x.colCount() + (typed ? 1 : 3);
    Grid::Batch batch(sprinx);
    sprinx.setRowCount(st1x.rowCount());
    sprinx.setColCount(own + 5);
    for (int r = 1; r < st1x.rowCount(); ++r)
        for (int c = 1; c < st1x.colCount(); ++c)
            if (!cck(st1x.cell(c, r))) st1x.setCell(c, r, "0");

    // The days of a month, cut at the start of the claim and at dismissal.
    auto daysOf = [&](const std::string& month) {
        const Date first = StrToDate("01/" + month);
        const Date last = first.addMonths(1).addDays(-1);
        const Date from = std::max(first, inicio);
        const Date to = std::min(last, fim);
        int rest = 0;
        const int work = DifDateUtilsd(diasGrid, DateToStr(from), DateToStr(to), rest);
        return modo.dsrs ? rest : work;
    };

    int diff;  // the column of the difference
    if (typed) {
        enchegrid("Data#Valor#Valor Pago#Total", sprinx, 0, 4);
        for (int r = 1; r < st1x.rowCount(); ++r) {
            for (int c = 0; c < 3; ++c) sprinx.setCell(c, r, st1x.cell(c, r));
            sprinx.setCell(3, r, ft("r", RP(sprinx.cell(1, r)) - RP(sprinx.cell(2, r))));
        }
        diff = 3;
    } else {
        const Grid& base = percent && modo.usarOpcaoSalario ? FopsalNV2St1x : FtempSSalIndx;
        enchegrid(days ? (modo.dsrs ? "Data#Valor#DSRs#Total#Valor Pago#Total"
                                                      : "Data#Valor#Dias Úteis#Total#Valor Pago#Total")
                             : "Data#Salário#Percentual#Valor#Valor Pago#Total",
                        sprinx, 0, 6);
        for (int r = 1; r < st1x.rowCount(); ++r) {
            if (days) {
                sprinx.setCell(0, r, FtempSSalIndx.cell(0, r));
                sprinx.setCell(1, r, st1x.cell(1, r));
                const int n = daysOf(limpadata(sprinx.cell(0, r)));
                sprinx.setCell(2, r, IntToStr(n));
                sprinx.setCell(3, r, n == 0 ? std::string("0,00")
                                            : ft("r", RP(sprinx.cell(1, r)) * n));
            } else {
                sprinx.setCell(0, r, base.cell(0, r));
                sprinx.setCell(1, r, base.cell(1, r));
                sprinx.setCell(2, r, st1x.cell(1, r));
                sprinx.setCell(3, r, ft("r", RP(sprinx.cell(1, r)) * RP(sprinx.cell(2, r)) / 100));
            }
            sprinx.setCell(4, r, st1x.cell(2, r));
            sprinx.setCell(5, r, ft("r", RP(sprinx.cell(3, r)) - RP(sprinx.cell(4, r))));
        }
        diff = 5;
    }
    enchegrid("Índice de correção#Valor corrigido#FGTS#Valor tributável ao INSS#Valor tributável ao IRRF",
                    sprinx, diff + 1, 5);
    for (int r = 1; r < st1x.rowCount(); ++r) {
        if (modo.zerarNegativos && RP(sprinx.cell(diff, r)) < 0) sprinx.setCell(diff, r, "0,00");
        sprinx.setCell(diff + 1, r, ft("i", correcao(sprinx.cell(0, r))));
        sprinx.setCell(diff + 2,
                       r, ft("r", RP(sprinx.cell(diff, r)) * RP(sprinx.cell(diff + 1, r))));
        limpfir(sprinx, diff + 3, diff + 4, diff + 5, r);
    }
}


}  // namespace core
