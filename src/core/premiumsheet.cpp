/*
 * Builds the premium-base overtime sheet. The three public functions only pack their arguments
 * into a Folha tagged with a Membro and hand it to montar. montar aligns every input grid to the
 * month list and checks each month's typed values. It then fills a 13-column grid row by row and
 * puts it in place whole. The Membro tag decides whether night hours can be added and whether
 * vacation months are zeroed; valInsal does neither.
 */
#include "core/premiumsheet.h"

#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/typedvalue.h"

namespace core {

namespace {

enum class Membro { valInsal2, valInsalou, valInsal };

// Inputs of one sheet, held by reference. The divisor comes from sdmx when it is set, otherwise
// from divisorUnico for every month.
struct Folha {
    Membro membro;
    const Grid& stenvia;
    const Grid* stenvian;
    const Grid& shempx;
    int shempxcol;
    int cowcontx;
    const Grid* sdmx;            // divisors by month, or
    std::string_view divisorUnico;  // one divisor for every month
    bool zerar;
};

const std::string& ultimaColuna(const Grid& g, int r) { return g.cell(g.colCount() - 1, r); }


// Premium of month r: "0" when the kind does not apply, otherwise the base value, or base times
// percentage over 100 when a percentage column is given (1.212,00 at 40 gives 484,80).
std::string premioDoMes(const PremioHE& p, int r)
{
    if (!p.base) return "0";
    const long double valor = RP(p.base->cell(p.colValor, r));
    if (p.colPercentual < 0) return ft("r", valor);
    return ft("r", valor * RP(p.base->cell(p.colPercentual, r)) / 100);
}

void montar(const Folha& entrada, Grid& strecebe, const PremioHE& premioDaEntrada, const CasoPremioHE& caso)
{
    const Grid& meses = *caso.meses;
    // Every grid the sheet reads is read month by month: row r of each is
    // the month list's row r, found by its key (core/sheetrows.h).
    auto alinha = [&](const Grid* g) { return g ? alinhadaAosMeses(*g, meses, caso.linhas) : Grid(1, 1, 0, 0); };
    // The aligned copies are locals, so f and premio below are repointed at them. A missing grid
    // becomes a placeholder that is never read, because its pointer in f stays null.
    const Grid horas = alinha(&entrada.stenvia), noite = alinha(entrada.stenvian), pagos = alinha(&entrada.shempx),
               divisores = alinha(entrada.sdmx), base = alinha(premioDaEntrada.base), ferias = alinha(caso.ferias);
    const Folha f{entrada.membro,   horas,          entrada.stenvian ? &noite : nullptr,
                  pagos,            entrada.shempxcol, entrada.cowcontx,
                  entrada.sdmx ? &divisores : nullptr, entrada.divisorUnico, entrada.zerar};
    PremioHE premio = premioDaEntrada;
    if (premio.base) premio.base = &base;
    auto divisor = [&](int r) -> std::string {
        return f.sdmx ? f.sdmx->cell(1, r) : std::string(f.divisorUnico);
    };
    // Night overtime hours raise the premium's overtime too: they are added
    // whenever the night grid holds hours, not only when they are shown
    // apart, so that the box changes what is shown, never what is owed.
    const bool comNoturnas = f.stenvian && temValor(*f.stenvian, f.stenvian->colCount() - 1, caso.linhas);
    // The Membro::valInsal variant never adds night hours or zeroes vacation months, whatever the
    // case asks.
    const bool noturnas = f.membro != Membro::valInsal && (caso.demonstrarNoturnas || comNoturnas);
    const bool semFerias = f.membro != Membro::valInsal && caso.excluirFerias;

    // Everything the sheet reads is read through its kind before anything is
    // written: a claimed premium needs the divisor of every month, and the
    // premium's base, its percentage and the paid values must be amounts.
    auto confere = [&](const TypedField& f, const std::string& texto, const std::string& nome, int r) {
        const std::string recusa = refusal(f, texto, whereInRow(nome, meses.cell(0, r), r));
        if (!recusa.empty()) throw TypedValueError("Horas extras sobre " + premio.opcao + ": " + recusa);
    };
    auto titulo = [](const Grid& g, int c, const char* padrao) {
        return g.cell(c, 0).empty() ? std::string(padrao) : g.cell(c, 0);
    };
    // Every month is checked before the result grid exists, so a refusal throws before any cell is
    // written.
    for (int r = 1; r < caso.linhas; ++r) {
        if (premio.base) {
            confere(field(ValueKind::Divisor), divisor(r), "Divisor Mensal", r);
            confere(field(ValueKind::Money), premio.base->cell(premio.colValor, r),
                    titulo(*premio.base, premio.colValor, "Valor"), r);
            if (premio.colPercentual >= 0)
                confere(premio.percentual, premio.base->cell(premio.colPercentual, r),
                        titulo(*premio.base, premio.colPercentual, "Percentual"), r);
        }
        confere(field(ValueKind::Money), f.shempx.cell(f.shempxcol, r), titulo(f.shempx, f.shempxcol, "Valor Pago"),
                r);
    }

    Grid folha(f.cowcontx, caso.linhas);
    enchegrid("Data#" + premio.opcao + "#Divisor#" + premio.nome +
                  (noturnas ? "#HE Normal+Noturna#Valor Horas Extras#" : "#Total HE#Valor Horas Extras#") +
                  "Valor Pago#Diferença#Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável IRRF",
              folha, 0, 13);
    for (int r = 1; r < caso.linhas; ++r) {
        folha.setCell(0, r, meses.cell(0, r));
        folha.setCell(1, r, premioDoMes(premio, r));
        folha.setCell(2, r, divisor(r));
        // The hourly premium is taken from the two-decimal texts just written. Example: 550,00
        // over a divisor of 220 gives 2,50; with 10 hours, column 5 is 25,00; with 20,00 paid, the
        // difference is 5,00; with a factor of 1,5, the result is 7,50.
        folha.setCell(3, r, premio.base ? ft("r", RP(folha.cell(1, r)) / RP(folha.cell(2, r))) : "0,00");
        // Without night hours, the day total is copied as text. With them, it is summed and
        // rewritten. valInsalou has no night grid, so it only rewrites its own hours through ft.
        if (!noturnas)
            folha.setCell(4, r, ultimaColuna(f.stenvia, r));
        else if (f.stenvian)
            folha.setCell(4, r, ft("r", RP(ultimaColuna(f.stenvia, r)) + RP(ultimaColuna(*f.stenvian, r))));
        else
            folha.setCell(4, r, ft("r", RP(ultimaColuna(f.stenvia, r))));
        folha.setCell(5, r, ft("r", RP(folha.cell(3, r)) * RP(folha.cell(4, r))));
        folha.setCell(6, r, dinheiroDaFolha(f.shempx.cell(f.shempxcol, r)));
        // A vacation month owes no difference, and its date cell is replaced by "Férias".
        if (semFerias && ferias.cell(1, r) == "Sim") {
            folha.setCell(7, r, "0,00");
            folha.setCell(0, r, "Férias");
        } else {
            folha.setCell(7, r, ft("r", RP(folha.cell(5, r)) - RP(folha.cell(6, r))));
        }
        // With zerar, a negative difference is clamped after the vacation rule, so only computed
        // months are affected.
        if (f.zerar && RP(folha.cell(7, r)) < 0) folha.setCell(7, r, "0,00");
        // The correction factor is the month list's column 2, copied as it stands.
        folha.setCell(8, r, meses.cell(2, r));
        folha.setCell(9, r, ft("r", RP(folha.cell(7, r)) * RP(folha.cell(8, r))));
        limpfir(folha, 10, 11, 12, r);
    }
    // strecebe changes only here, so an exception from any RP or check above leaves it as it was.
    strecebe.takeCells(std::move(folha));
}

}  // namespace

void valInsal2(const Grid& stenvia, const Grid& stenvian, const Grid& shempx, Grid& strecebe, const Grid& sdmx,
               int shempxcol, int cowcontx, const PremioHE& premio, const CasoPremioHE& caso, bool Chnegativas)
{
    // Chnegativas is this variant's zerar flag; night hours come from stenvian.
    montar({Membro::valInsal2, stenvia, &stenvian, shempx, shempxcol, cowcontx, &sdmx, {}, Chnegativas}, strecebe,
           premio, caso);
}

void valInsalou(const Grid& stenvia, const Grid& shempx, Grid& strecebe, const Grid& sdmx, int shempxcol,
                int cowcontx, const PremioHE& premio, const CasoPremioHE& caso, bool zerar)
{
    montar({Membro::valInsalou, stenvia, nullptr, shempx, shempxcol, cowcontx, &sdmx, {}, zerar}, strecebe, premio,
           caso);
}

void valInsal(const Grid& stenvia, const Grid& shempx, Grid& strecebe, int shempxcol, int cowcontx,
              std::string_view sdmx, const PremioHE& premio, const CasoPremioHE& caso)
{
    // There is no divisor grid: the one divisor text serves every month, and negative differences
    // are kept.
    montar({Membro::valInsal, stenvia, nullptr, shempx, shempxcol, cowcontx, nullptr, sdmx, false}, strecebe, premio,
           caso);
}

}  // namespace core
