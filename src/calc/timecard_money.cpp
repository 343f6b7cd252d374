/*
 * Builds the hour-based overtime result sheet and its difference sheets from plain grids. val
 * first refuses any month whose divisor reads zero through checaDivisores. It then fills a local
 * grid row by row, where most columns are computed from the rounded text of the columns before
 * them, and moves the grid into strecebe only at the end. criadif copies a 13-column result sheet
 * into a difference grid and into a full copy. It then derives, per month row, the paid hours, the
 * hourly wage still owed and the hours still owed.
 */
#include "calc/timecard_money.h"

#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"

namespace calc {

namespace {

using core::Grid;
using core::RP;

// Every amount passes through this text, so the next column reads the rounded value rather than
// the exact one.
std::string money(long double v) { return core::ft("r", v); }

// The seven titles that close every result sheet, '#'-separated as enchegrid takes them.
const char* const kUltimas =
    "Valor Pago#Diferença#Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável IRRF";

// The hours are read from stenvia's last column, whatever its width.
const std::string& ultimaColuna(const Grid& g, int r) { return g.cell(g.colCount() - 1, r); }

}  // namespace

void checaDivisores(const Grid& sdmx, const MesesDaFolha& caso)
{
    // Row 0 is the title row. Because this runs first, the salary ÷ divisor in val never meets a
    // zero divisor.
    for (int r = 1; r < caso.linhas; ++r)
        if (RP(sdmx.cell(1, r)) == 0)
            throw core::ComputeError("digite o Divisor Mensal de " + caso.meses->cell(0, r) + ".");
}

void val(const Grid& stenvia, const Grid& sdmx, const Grid& shempx, Grid& strecebe, int cowcontx,
         const std::string& nome, bool Chnegativas, const MesesDaFolha& caso, const Grid* spanx)
{
    checaDivisores(sdmx, caso);
    // Only the exact count 14 picks the night form; any other value builds 13 columns.
    const bool noturno = cowcontx == 14;
    const int d = noturno ? 1 : 0;  // the columns after the hourly wage move right
    Grid folha(noturno ? 14 : 13, caso.linhas, 1, 1);
    core::enchegrid("Data#Salário#Divisor#" + std::string(noturno ? "Perc.Not.#" : "") + nome +
                        "#Total HE#Valor Horas Extras#" + kUltimas,
                    folha, 0, folha.colCount());
    const Grid vazia(1, 1, 0, 0);
    const Grid& salarios = caso.salarios ? *caso.salarios : vazia;
    for (int r = 1; r < caso.linhas; ++r) {
        folha.setCell(0, r, caso.meses->cell(0, r));
        folha.setCell(1, r, salarios.cell(1, r));
        folha.setCell(2, r, sdmx.cell(1, r));
        // Example: 3.000,00 / 220 is 13,6363…, which is written and read back as 13,64.
        const std::string hora = money(RP(folha.cell(1, r)) / RP(folha.cell(2, r)));
        if (noturno) {
            // The hour with its night premium, once the plain hour is rounded.
            const std::string perc = spanx ? spanx->cell(3, r) : std::string();
            folha.setCell(3, r, perc);
            // The premium applies to the rounded hour: 13,64 at 20% is 16,368, written as 16,37.
            folha.setCell(4, r, money(RP(hora) * (1 + RP(perc) / 100)));
        } else {
            folha.setCell(3, r, hora);
        }
        folha.setCell(4 + d, r, ultimaColuna(stenvia, r));
        // Valor Horas Extras is the rounded hour × hours, for example 13,64 × 10 = 136,40.
        folha.setCell(5 + d, r, money(RP(folha.cell(3 + d, r)) * RP(folha.cell(4 + d, r))));
        folha.setCell(6 + d, r, shempx.cell(1, r));
        // A vacation month needs the option, the vacation grid and a cell reading exactly "Sim".
        // Its date text is replaced by "Férias".
        if (caso.excluirFerias && caso.ferias && caso.ferias->cell(1, r) == "Sim") {
            folha.setCell(7 + d, r, "0,00");
            folha.setCell(0, r, "Férias");
        } else {
            folha.setCell(7 + d, r, money(RP(folha.cell(5 + d, r)) - RP(folha.cell(6 + d, r))));
        }
        // This runs after the vacation branch, so it only zeroes a computed difference below zero.
        if (Chnegativas && RP(folha.cell(7 + d, r)) < 0) folha.setCell(7 + d, r, "0,00");
        folha.setCell(8 + d, r, caso.meses->cell(2, r));
        // Resultado is the difference × the month list's correction factor, for example 100,00 ×
        // 1,05 = 105,00.
        folha.setCell(9 + d, r, money(RP(folha.cell(7 + d, r)) * RP(folha.cell(8 + d, r))));
        core::limpfir(folha, 10 + d, 11 + d, 12 + d, r);
    }
    // This is the only write to the caller's grid, so anything thrown above leaves strecebe as it
    // was.
    strecebe.takeCells(std::move(folha));
}

void criadif(Grid& strecebe, Grid& strecebe2, const Grid& stenvia)
{
    const int linhas = stenvia.rowCount();
    Grid dif(11, linhas, 1, 1);
    Grid copia(stenvia.colCount(), linhas, 1, 1);
    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < stenvia.colCount(); ++c) copia.setCell(c, r, stenvia.cell(c, r));
        // Columns 0 to 9 are copied, so column 7 keeps the differences under the new title set
        // below. Columns 8 and 9 are overwritten for every month row.
        for (int c = 0; c <= 9; ++c) dif.setCell(c, r, stenvia.cell(c, r));
    }
    dif.setCell(7, 0, "Valor das diferenças das HEs");
    dif.setCell(8, 0, "Total das HEs pagas");
    dif.setCell(9, 0, "Diferença do Sal. Hora a receber");
    dif.setCell(10, 0, "Diferença das HEs a receber");
    for (int r = 1; r < linhas; ++r) {
        const long double hora = RP(dif.cell(3, r));
        const long double horas = RP(dif.cell(4, r));
        const long double diferenca = RP(dif.cell(7, r));
        // Rows with zero hours, value or hourly wage take "0,00" instead of dividing by zero.
        if (horas == 0 || RP(dif.cell(5, r)) == 0 || hora == 0) {
            for (int c : {8, 9, 10}) dif.setCell(c, r, "0,00");
            copia.setCell(3, r, "0,00");
            continue;
        }
        // Paid hours are Valor Pago ÷ hourly wage: 90,90 / 9,09 = 10,00.
        dif.setCell(8, r, money(RP(dif.cell(6, r)) / hora));
        // Owed wage per hour is difference ÷ hours: 45,45 / 15 = 3,03. The copy's column 3 below
        // receives the same value.
        dif.setCell(9, r, money(diferenca / horas));
        // Owed hours are difference ÷ hourly wage: 45,45 / 9,09 = 5,00.
        dif.setCell(10, r, money(diferenca / hora));
        copia.setCell(3, r, money(diferenca / horas));
    }
    strecebe.takeCells(std::move(dif));
    strecebe2.takeCells(std::move(copia));
}

}  // namespace calc
