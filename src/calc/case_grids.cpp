/*
 * Builds and checks the grids of a labor case calculation: the month list and salary history, its
 * corrected and printed forms, a calendar of days, the vacation marks and the rest-day indemnity
 * table. montaMeses lays out ST1 from the contract span and realigns SSalInd's old rows by month.
 * montaHistoricoCorrigido copies ST1 into sprinEV, adds sums and correction factors, and mirrors
 * salary and factor into SSalInd. montaHistoricoImpresso then copies sprinEV into ST1print and
 * prorates the first and last months, and marcaFerias blanks vacation months there. The day grid
 * is built by montaDias, kept in step with the calendar by reescreveDiasDaSemana and
 * diasSeguemOCalendario, and read per month by montaIndenizacaoDsr. Most steps that can refuse
 * input run their checks before the first write.
 */
#include "calc/case_grids.h"

#include <unordered_map>
#include <unordered_set>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/legal.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

using core::ft;
using core::RP;

// Gives a date's month key, the form ST1's first column holds; montaHistoricoImpresso compares
// rows against it.
std::string mesDe(Date d) { return core::FormatDate("mm/yyyy", d); }

// Months from the month of a to the month of b, both included.
int mesesEntre(Date a, Date b) { return (b.year() - a.year()) * 12 + (b.month() - a.month()) + 1; }

// The span a month or day grid lays out: never reversed, never before 1940
// nor longer than 100 years, so that a slip in a year cannot lay out rows
// by the hundred thousand.
void checaPeriodo(Date inicio, Date fim)
{
    if (fim < inicio)
        throw core::ComputeError("A data de demissão (" + core::DateToStr(fim) +
                                 ") é anterior ao início do período do cálculo (" + core::DateToStr(inicio) + ").");
    if (inicio.year() < kPrimeiroAnoDoContrato)
        throw core::ComputeError("O período do cálculo (" + core::DateToStr(inicio) + ") começa antes de " +
                                 std::to_string(kPrimeiroAnoDoContrato) + ".");
    // The limit is compared as a whole date, so an end exactly at the limit passes and one day
    // later is refused.
    if (fim > inicio.addMonths(12 * kAnosDoContrato))
        throw core::ComputeError("O período do cálculo de " + core::DateToStr(inicio) + " a " + core::DateToStr(fim) +
                                 " passa de " + std::to_string(kAnosDoContrato) + " anos.");
}

// Every data cell of columns de to ate read as an amount without a sign; a
// refusal names the column by its title, or by nome, and the row's month
// or day.
void checaDinheiro(const Grid& g, int de, int ate, const std::string& nome = {})
{
    // Each column from de to ate, both included, is checked as money, with nome naming the field.
    for (int c = de; c <= ate; ++c) core::checkColumn(g, c, core::field(core::ValueKind::Money, nome));
}

}  // namespace

// ---- The case's dates

void checaContrato(Date admissao, Date demissao)
{
    // The same three rules as checaPeriodo, but raised as TypedValueError with messages that name
    // the typed fields.
    if (admissao.year() < kPrimeiroAnoDoContrato)
        throw core::TypedValueError("A Data de admissão (" + core::DateToStr(admissao) + ") vem antes de " +
                                    std::to_string(kPrimeiroAnoDoContrato) + ".");
    if (demissao < admissao)
        throw core::TypedValueError("A Data de demissão (" + core::DateToStr(demissao) +
                                    ") vem antes da Data de admissão (" + core::DateToStr(admissao) + ").");
    if (demissao > admissao.addMonths(12 * kAnosDoContrato))
        throw core::TypedValueError("O contrato de " + core::DateToStr(admissao) + " a " + core::DateToStr(demissao) +
                                    " passa de " + std::to_string(kAnosDoContrato) +
                                    " anos (Data de admissão, Data de demissão).");
}

// Equal dates pass; only an update date strictly before the distribution is refused.
void checaAtualizacao(Date distribuicao, Date atualizacao)
{
    if (atualizacao < distribuicao)
        throw core::TypedValueError("A data \"Atualizar até\" (" + core::DateToStr(atualizacao) +
                                    ") vem antes da Data da Distribuição (" + core::DateToStr(distribuicao) + ").");
}

// Five years back from the distribution, as 60 months through Date::addMonths.
Date prescricaoAutomatica(Date distribuicao) { return distribuicao.addMonths(-60); }

// ---- Salary history and month list

void montaMeses(Grid& ST1, Grid& SSalInd, const std::vector<std::string>& itens, Date inicio, Date fim,
                const core::Digitados& digitados)
{
    // Checked first, so nothing is resized for a bad span.
    checaPeriodo(inicio, fim);
    // Example: a start in month 3 and an end in month 5 of the same year give 0*12 + 2 + 1 = 3
    // month rows, plus header row 0.
    const int meses = mesesEntre(inicio, fim);
    // A copy taken before the resize below, which would otherwise lose the old rows that are
    // matched by month.
    const Grid lista(SSalInd);
    std::unordered_map<std::string, int> linhaDaLista;
    // Month key to old row; emplace keeps the first row if a month repeats.
    for (int r = 1; r < lista.rowCount(); ++r) linhaDaLista.emplace(lista.cell(0, r), r);
    Grid::Batch a(ST1);
    Grid::Batch b(SSalInd);
    // Column 0 holds the month, column 1 the salary, then one column per item in the given order.
    ST1.setColCount(2 + static_cast<int>(itens.size()));
    ST1.setRowCount(meses + 1);
    SSalInd.setRowCount(meses + 1);
    ST1.setCell(0, 0, "Data");
    ST1.setCell(1, 0, "Salário");
    for (std::size_t i = 0; i < itens.size(); ++i) ST1.setCell(2 + static_cast<int>(i), 0, itens[i]);
    SSalInd.setCell(0, 0, "Data");
    SSalInd.setCell(1, 0, "Salário");
    SSalInd.setCell(2, 0, "Correção");
    // The day is set to 1, so the month keys depend only on the month and year of inicio.
    const Date primeiro = Date::fromYMD(inicio.year(), inicio.month(), 1);
    for (int r = 1; r <= meses; ++r) ST1.setCell(0, r, mesDe(primeiro.addMonths(r - 1)));
    // Each month and item takes what was typed for it; one never typed
    // starts at "0,00"; an item no longer ticked leaves the grid, its values
    // kept for when it is ticked again.
    digitados.restaura(ST1, {}, "0,00");
    // A month that was in the old SSalInd keeps its cells from column 1 on; a new month gets empty
    // cells.
    for (int r = 1; r <= meses; ++r) {
        const std::string& mes = ST1.cell(0, r);
        const auto antes = linhaDaLista.find(mes);
        SSalInd.setCell(0, r, mes);
        for (int c = 1; c < SSalInd.colCount(); ++c)
            SSalInd.setCell(c, r, antes == linhaDaLista.end() ? std::string() : lista.cell(c, antes->second));
    }
}

void montaHistoricoCorrigido(Grid& ST1, Grid& sprinEV, Grid& SSalInd, const Correcao& correcao)
{
    // n is 2 for a salary alone and larger when items follow it.
    const int n = ST1.colCount();
    const int linhas = ST1.rowCount();
    // What was typed, then the factors: a salary that is no amount or a
    // month the table cannot correct stops the step before anything is
    // written.
    checaDinheiro(ST1, 1, n - 1);
    // Factors are computed before any batch or write, so a month the correction refuses leaves
    // every grid as it was; index 0 is the header and stays empty.
    std::vector<std::string> fatores(linhas);
    for (int r = 1; r < linhas; ++r) fatores[r] = ft("i", correcao(ST1.cell(0, r)));

    Grid::Batch a(ST1);
    Grid::Batch b(sprinEV);
    Grid::Batch c(SSalInd);
    sprinEV.setColCount(n);
    sprinEV.setRowCount(linhas);
    // sprinEV starts as a full copy of ST1, header included.
    for (int r = 0; r < linhas; ++r)
        for (int col = 0; col < n; ++col) sprinEV.setCell(col, r, ST1.cell(col, r));
    for (int r = 0; r < linhas; ++r) SSalInd.setCell(1, r, ST1.cell(1, r));
    // Salary-only layout of 7 columns: month, salary, factor, corrected salary, then FGTS, INSS
    // and IRRF.
    if (n == 2) {
        sprinEV.setColCount(7);
        core::enchegrid("Índice de correção#Salário corrigido#FGTS#Valor tributável ao INSS#Valor tributável ao IRRF",
                        sprinEV, 2, 5);
        for (int r = 1; r < linhas; ++r) {
            sprinEV.setCell(2, r, fatores[r]);
            SSalInd.setCell(2, r, fatores[r]);
            // A salary cell that cck refuses becomes "0" in both grids before the product.
            if (!core::cck(sprinEV.cell(1, r))) {
                sprinEV.setCell(1, r, "0");
                SSalInd.setCell(1, r, "0");
            }
            // Corrected salary is salary times factor, e.g. 1.000,00 with a factor of 1,5 gives
            // 1.500,00.
            sprinEV.setCell(3, r, ft("r", RP(sprinEV.cell(1, r)) * RP(sprinEV.cell(2, r))));
            core::limpfir(sprinEV, 4, 5, 6, r);
        }
        return;
    }
    // Item layout: the sum goes in column n, the factor in n+1, the corrected sum in n+2, and the
    // three tax columns in n+3 to n+5; with n = 4 they fill columns 4 to 9.
    sprinEV.setColCount(n + 6);
    core::enchegrid("Soma#Índice de correção#Salário corrigido#FGTS#Valor tributável ao INSS#Valor tributável ao IRRF",
                    sprinEV, n, 6);
    // A month left blank is a salary or an item of 0,00.
    for (int col = 1; col < n; ++col) core::zeraVazias(ST1, col, core::ValueKind::Money);
    for (int r = 1; r < linhas; ++r) {
        long double soma = 0;
        // Salary and items added, e.g. 1.000,00 + 200,00 + 50,00 = 1.250,00, which also becomes
        // SSalInd's salary.
        for (int col = 1; col < n; ++col) soma += RP(ST1.cell(col, r));
        sprinEV.setCell(n, r, ft("r", soma));
        SSalInd.setCell(1, r, sprinEV.cell(n, r));
        SSalInd.setCell(2, r, fatores[r]);
        sprinEV.setCell(n + 1, r, fatores[r]);
        sprinEV.setCell(n + 2, r, ft("r", RP(sprinEV.cell(n, r)) * RP(sprinEV.cell(n + 1, r))));
        core::limpfir(sprinEV, n + 3, n + 4, n + 5, r);
    }
}

void montaHistoricoImpresso(const Grid& sprinEV, Grid& ST1print, int n, Date admissao, Date demissao)
{
    Grid::Batch batch(ST1print);
    ST1print.setColCount(sprinEV.colCount());
    ST1print.setRowCount(sprinEV.rowCount());
    for (int r = 0; r < sprinEV.rowCount(); ++r)
        for (int c = 0; c < sprinEV.colCount(); ++c) ST1print.setCell(c, r, sprinEV.cell(c, r));
    const int ultima = ST1print.rowCount() - 1;
    // A grid with only its header has no month to prorate.
    if (ultima < 1) return;
    // The first month counts from admission, the last up to dismissal; a
    // history that starts at the limitation date starts on a whole month.
    auto reduz = [&](int r, int diasDoMes, int dias) {
        // Scales only the salary and item columns by dias/diasDoMes, e.g. 3.000,00 over 10 of 30
        // days gives 1.000,00; the derived columns are recomputed below.
        for (int c = 1; c <= n - 1; ++c)
            ST1print.setCell(c, r, ft("r", RP(ST1print.cell(c, r)) / diasDoMes * dias));
    };
    const int diasAdm = core::daysInMonth(admissao.year(), admissao.month());
    const int diasDem = core::daysInMonth(demissao.year(), demissao.month());
    // The first row is prorated only when it is the admission month; a history that starts later
    // keeps that month whole.
    const bool desdeAdmissao = ST1print.cell(0, 1) == mesDe(admissao);
    const bool ateDemissao = ST1print.cell(0, ultima) == mesDe(demissao);
    // Example: admission on day 5 and dismissal on day 20 of a 31-day month owe 20 - 5 + 1 = 16
    // days of 31.
    if (desdeAdmissao && ateDemissao && ultima == 1) {
        // A contract inside one month owes the days from admission to
        // dismissal, both included, once.
        reduz(1, diasDem, demissao.day() - admissao.day() + 1);
    } else {
        // Admission on day 10 of a 30-day month keeps 30 - 10 + 1 = 21 days; dismissal on day 15
        // keeps 15 days.
        if (desdeAdmissao) reduz(1, diasAdm, diasAdm - admissao.day() + 1);
        if (ateDemissao) reduz(ultima, diasDem, demissao.day());
    }
    // The sum and corrected columns are rebuilt from the reduced values, using the factor already
    // in column 2 or n+1.
    for (int r = 1; r <= ultima; ++r) {
        if (n == 2) {
            ST1print.setCell(1, r, ft("r", RP(ST1print.cell(1, r))));
            ST1print.setCell(2, r, ft("i", RP(ST1print.cell(2, r))));
            ST1print.setCell(3, r, ft("r", RP(ST1print.cell(1, r)) * RP(ST1print.cell(2, r))));
        } else {
            long double soma = 0;
            for (int c = 1; c <= n - 1; ++c) {
                // The salary and the items as typed: printed as money.
                ST1print.setCell(c, r, core::dinheiroDaFolha(ST1print.cell(c, r)));
                soma += RP(ST1print.cell(c, r));
            }
            ST1print.setCell(n, r, ft("r", soma));
            ST1print.setCell(n + 2, r, ft("r", RP(ST1print.cell(n, r)) * RP(ST1print.cell(n + 1, r))));
        }
    }
}

std::vector<SalarioConvertido> converteURV(Grid& ST1, int dia, const std::function<long double(int, int)>& urv)
{
    Date primeiro;
    // The first month must read as a date before 07/1994, or there is no March to June salary to
    // convert.
    if (ST1.rowCount() < 2 || !core::TryStrToDate("01/" + ST1.cell(0, 1), primeiro) ||
        primeiro >= Date::fromYMD(1994, 7, 1))
        throw core::ComputeError(
            "Não existe salário para converter referente as datas: mar/94-abr/94-mai/94-jun/94.");
    // Every factor first: a day the URV table lacks changes no salary.
    std::vector<std::pair<int, long double>> linhas;
    for (int r = 1; r < ST1.rowCount(); ++r) {
        const std::string& mes = ST1.cell(0, r);
        // Matches only the keys 03/1994 to 06/1994; the "0" prefix gives the two-digit month.
        for (int m = 3; m <= 6; ++m)
            if (mes == "0" + std::to_string(m) + "/1994") {
                const std::string titulo = core::trim(ST1.cell(1, 0));
                // Each converted salary must read as money; the location names the column title,
                // or "Salário" when it is blank.
                core::check(core::field(core::ValueKind::Money), ST1, 1, r,
                            core::whereInRow(titulo.empty() ? "Salário" : titulo, mes, r));
                linhas.emplace_back(r, urv(dia, m));
            }
    }
    // A zero factor is refused before any salary is changed.
    for (const auto& [r, u] : linhas)
        if (u == 0) throw core::ComputeError("A URV do dia do pagamento é zero: a conversão não pode ser feita.");
    Grid::Batch batch(ST1);
    std::vector<SalarioConvertido> convertidos;
    for (const auto& [r, u] : linhas) {
        // Month, typed text and converted text are kept so desfazURV can give the typed text back.
        SalarioConvertido c{ST1.cell(0, r), ST1.cell(1, r), ft("r", RP(ST1.cell(1, r)) * u)};
        ST1.setCell(1, r, c.convertido);
        convertidos.push_back(std::move(c));
    }
    return convertidos;
}

void desfazURV(Grid& ST1, const std::vector<SalarioConvertido>& convertidos)
{
    // What was typed is given back as typed: dividing by the URV again
    // would not, and would lose it to any change of the payment day.
    Grid::Batch batch(ST1);
    // Only a row still holding the converted text is restored; a salary edited since the
    // conversion is left as it is.
    for (const SalarioConvertido& c : convertidos)
        for (int r = 1; r < ST1.rowCount(); ++r)
            if (ST1.cell(0, r) == c.mes && ST1.cell(1, r) == c.convertido) ST1.setCell(1, r, c.digitado);
}

core::TypedField campoDoUltimoSalario()
{
    core::TypedField f = core::field(core::ValueKind::Money, "Último salário");
    // The last salary must be above zero.
    f.positive = true;
    return f;
}

// Builds the salary of each earlier month backward from the last salary, removing one monthly rate
// from Stab1 per step.
void deflaciona(Grid& ST1, const std::string& ultimoSalario, const Grid& Stab1, bool competencia)
{
    const int ultima = ST1.rowCount() - 1;
    if (ultima < 1) return;
    // The running salary, read through the positive-money field.
    long double v = core::readNumber(campoDoUltimoSalario(), ultimoSalario);
    // The month keys of the correction table, to their rows.
    std::unordered_map<std::string, int> linhaDoMes;
    // Month key to Stab1 row; for a repeated month the first row wins.
    for (int d = 1; d < Stab1.rowCount(); ++d) linhaDoMes.emplace(Stab1.cell(0, d), d);
    Grid::Batch batch(ST1);
    // The last month keeps the text exactly as typed.
    ST1.setCell(1, ultima, ultimoSalario);
    for (int r = ultima - 1; r >= 1; --r) {
        // Each row takes the rate keyed by the month after it; with competencia, the rate one
        // table row earlier.
        const auto it = linhaDoMes.find(ST1.cell(0, r + 1));
        if (it != linhaDoMes.end()) {
            const int d = competencia ? it->second - 1 : it->second;
            long double taxa = 0;
            // d >= 1 keeps the header out when competencia steps above the first data row. A
            // missing month or unreadable rate leaves v unchanged, e.g. 1.100,00 with a rate of 10
            // becomes 990,00.
            if (d >= 1 && core::TryStrToFloat(Stab1.cell(1, d), taxa)) v = v - v * taxa / 100;
        }
        ST1.setCell(1, r, core::formatFloat("#,##0.00", v));
    }
}

// ---- Correction table

namespace {

// A month key "mm/yyyy" as a month count; -1 for anything else.
int contaMes(const std::string& mes)
{
    Date d;
    // Only seven-character keys count, so "3/2021" is refused; "03/2021" gives 2021*12 + 2 =
    // 24254.
    if (core::charCount(mes) != 7 || !core::TryStrToDate("01/" + mes, d)) return -1;
    return d.year() * 12 + d.month() - 1;
}

}  // namespace

std::string ultimoMesComTaxa(const Grid& indice)
{
    // Scans from the bottom up for the last row whose rate cell is not blank, and returns its
    // month key; empty when no row has a rate.
    for (int r = indice.rowCount() - 1; r >= 1; --r)
        if (!core::trim(indice.cell(1, r)).empty()) return indice.cell(0, r);
    return {};
}

std::string ateDoIndice(const Grid& indice, const std::string& mesAtualizacao)
{
    const std::string ultimo = ultimoMesComTaxa(indice);
    if (ultimo.empty()) return mesAtualizacao;  // no rate at all: the overlay says so
    const int atual = contaMes(mesAtualizacao);
    // The earlier of the two months: a last rate in month 8 and an update in month 10 of the same
    // year give month 8. An unreadable update month also gives the last rate month.
    return atual < 0 || contaMes(ultimo) < atual ? ultimo : mesAtualizacao;
}

// Copies the index's rates into Stab1 from month de to ate; the index must hold each month in the
// same row as Stab1.
void sobrepoeTaxas(Grid& Stab1, const Grid& indice, const std::string& nomeIndice, const std::string& de,
                   const std::string& ate)
{
    int inicio = -1;
    for (int r = 1; r < Stab1.rowCount() && inicio < 0; ++r)
        if (Stab1.cell(0, r) == de) inicio = r;
    if (inicio < 0) return;  // a start month the table does not hold changes nothing
    // A blank ate, or one not found at or after de, runs to the last row.
    int fim = Stab1.rowCount() - 1;
    if (!ate.empty())
        for (int r = inicio; r < Stab1.rowCount(); ++r)
            if (Stab1.cell(0, r) == ate) {
                fim = r;
                break;
            }
    // The index must give each month's rate in the table's own row. A
    // month after its last rate has not been published yet, or not brought
    // in: said so, rather than as a hole in the table.
    const std::string ultimo = ultimoMesComTaxa(indice);
    const int ultimoConta = contaMes(ultimo);
    for (int r = inicio; r <= fim; ++r) {
        const std::string& mes = Stab1.cell(0, r);
        // When the index has no rate at all, ultimoConta is -1 and the blank-rate check below
        // reports the month instead.
        if (ultimoConta >= 0 && contaMes(mes) > ultimoConta)
            throw core::ComputeError(core::fimDaTabela(nomeIndice, ultimo));
        if (indice.cell(0, r) != mes)
            throw core::ComputeError("A tabela " + nomeIndice + " não tem o mês " + mes +
                                     " na mesma linha da tabela de correção monetária (linha " +
                                     std::to_string(r + 1) + ").");
        if (core::trim(indice.cell(1, r)).empty())
            throw core::ComputeError("A tabela " + nomeIndice + " não tem a taxa do mês " + mes + ".");
    }
    Grid::Batch batch(Stab1);
    // Written only after every month has passed, so any refusal leaves Stab1 unchanged.
    for (int r = inicio; r <= fim; ++r) Stab1.setCell(1, r, indice.cell(1, r));
}

// ---- Day grid, vacation months, rest-day indemnity

void montaDias(Grid& dias, Date inicio, Date fim, const core::HolidaySettings& feriados)
{
    checaPeriodo(inicio, fim);
    // Days from inicio to fim, both included, e.g. the 1st to the 31st gives 31 rows.
    const int n = (fim - inicio) + 1;
    Grid::Batch batch(dias);
    dias.setColCount(6);
    dias.setRowCount(n + 1);
    core::enchegrid("Data#Dia da semana#DSR em Dobro?#Valor Pago#DSR?#Escalas Especiais", dias, 0, 6);
    for (int r = 1; r <= n; ++r) {
        const Date d = inicio.addDays(r - 1);
        const std::string texto = core::DateToStr(d);
        // The weekday label, or "Feriado" when the settings list the date.
        const std::string semana = core::feriados(feriados, core::diaDaSemana(d), texto);
        // Sundays and holidays start as rest days in both the "DSR?" and special-scale columns.
        const bool descanso = semana == "Dom" || semana == "Feriado";
        dias.setCell(0, r, texto);
        dias.setCell(1, r, semana);
        dias.setCell(2, r, "Não");
        dias.setCell(3, r, "");
        dias.setCell(4, r, descanso ? "Sim" : "Não");
        dias.setCell(5, r, descanso ? "Sim" : "Não");
    }
}

void checaMarcasDosDias(const Grid& dias)
{
    // Columns 2, 4 and 5 accept only blank, "Sim" or "Não" after trimming; anything else throws
    // with a reference to the cell.
    for (int c : {2, 4, 5})
        for (int r = 1; r < dias.rowCount(); ++r) {
            const std::string t = core::trim(dias.cell(c, r));
            if (t.empty() || t == "Sim" || t == "Não") continue;
            throw core::TypedValueError("'" + core::echoed(t) + "' não é uma marca válida: Sim ou Não (" +
                                            core::whereInRow(core::trim(dias.cell(c, 0)), dias.cell(0, r), r) + ")",
                                        core::CellRef{&dias, c, r});
        }
}

bool temValoresDigitados(const Grid& dias)
{
    for (int r = 1; r < dias.rowCount(); ++r)
        if (core::trim(dias.cell(2, r)) == "Sim" || core::cck(dias.cell(3, r))) return true;
    return false;
}

// Rewrites column 1 from the current calendar and holidays, and returns the old label of each date
// whose label changed.
std::map<std::string, std::string> reescreveDiasDaSemana(Grid& g, const core::HolidaySettings& feriados)
{
    std::map<std::string, std::string> antes;
    // The holidays of the year of the rows being read, asked once a year:
    // every calculation read runs this over its day grids.
    std::unordered_set<std::string> doAno;
    int ano = 0;
    Grid::Batch batch(g);
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string dia = g.cell(0, r);
        core::Date d;
        // Only ten-character dates are read; other rows are skipped.
        if (dia.size() != 10 || !core::TryStrToDate(dia, d)) continue;
        // The holiday list is asked again only when the year changes, so rows in date order ask
        // once per year.
        if (d.year() != ano) {
            const std::vector<std::string> lista = core::feriadosDoAno(feriados, dia.substr(6));
            doAno = {lista.begin(), lista.end()};
            ano = d.year();
        }
        const std::string semana = doAno.count(dia) ? "Feriado" : core::diaDaSemana(d);
        // Unchanged labels are not recorded, so the returned map holds only the days that changed.
        if (g.cell(1, r) == semana) continue;
        antes.emplace(dia, g.cell(1, r));
        g.setCell(1, r, semana);
    }
    return antes;
}

namespace {

// Sundays and holidays are rest days by default.
bool descansoPadrao(const std::string& semana) { return semana == "Dom" || semana == "Feriado"; }

}  // namespace

// For each day whose rest status flipped, saves its marks under the old status and brings back
// marks saved under the new one, so flipping back and forth loses nothing.
void diasSeguemOCalendario(Grid& dias, const std::map<std::string, std::string>& semanaAntes,
                           std::map<std::string, std::pair<std::string, std::string>>& guardadas)
{
    Grid::Batch batch(dias);
    for (int r = 1; r < dias.rowCount(); ++r) {
        const std::string dia = dias.cell(0, r);
        const auto antes = semanaAntes.find(dia);
        if (antes == semanaAntes.end()) continue;
        const bool era = descansoPadrao(antes->second);
        const bool e = descansoPadrao(dias.cell(1, r));
        if (era == e) continue;
        // Key is the date plus "|Sim" or "|Não" for the status the marks belonged to.
        guardadas[dia + (era ? "|Sim" : "|Não")] = {dias.cell(4, r), dias.cell(5, r)};
        const auto marcas = guardadas.find(dia + (e ? "|Sim" : "|Não"));
        const std::string padrao = e ? "Sim" : "Não";
        // With no marks saved for the new status, both columns take the default: "Sim" for a rest
        // day, "Não" otherwise.
        dias.setCell(4, r, marcas != guardadas.end() ? marcas->second.first : padrao);
        dias.setCell(5, r, marcas != guardadas.end() ? marcas->second.second : padrao);
    }
}

// Marks column col from the row dated inicio to the end in a repeating cycle: trabalho working
// days, then rest up to ciclo days. Rows before inicio are untouched, and false is returned with
// nothing written when the date is not found.
bool marcaEscala(Grid& dias, const std::string& inicio, int trabalho, int ciclo, int col, bool feriadoDescansa)
{
    int primeira = -1;
    for (int r = 1; r < dias.rowCount() && primeira < 0; ++r)
        if (dias.cell(0, r) == inicio) primeira = r;
    if (primeira < 0) return false;
    Grid::Batch batch(dias);
    int i = 0;
    for (int r = primeira; r < dias.rowCount(); ++r) {
        // i runs 1..ciclo, e.g. trabalho 5 and ciclo 7 give five "Não" then two "Sim", repeated.
        i = i % ciclo + 1;
        // With feriadoDescansa a holiday rests even on a working day of the cycle, without
        // shifting the cycle.
        const bool descansa = i > trabalho || (feriadoDescansa && dias.cell(1, r) == "Feriado");
        dias.setCell(col, r, descansa ? "Sim" : "Não");
    }
    return true;
}

void montaFerias(Grid& Sferias, const Grid& ST1)
{
    Grid::Batch batch(Sferias);
    Sferias.setColCount(4);
    Sferias.setRowCount(ST1.rowCount());
    // Cleared after resizing, so no earlier marks survive.
    Sferias.clearAll();
    for (int r = 0; r < ST1.rowCount(); ++r) Sferias.setCell(0, r, ST1.cell(0, r));
    Sferias.setCell(1, 0, "Férias");
    Sferias.setCell(2, 0, "1/3 Constitucional de Férias");
    Sferias.setCell(3, 0, "13o Salário");
    for (int r = 1; r < Sferias.rowCount(); ++r) {
        for (int c = 1; c <= 3; ++c) Sferias.setCell(c, r, "Não");
        // Months whose key starts with "12" are December and get the 13th salary.
        if (core::startsWith(Sferias.cell(0, r), "12")) Sferias.setCell(3, r, "Sim");
    }
    // Vacation and its third fall on row 13 and every 12th row after it, one per full year from
    // the first month.
    for (int r = 13; r < Sferias.rowCount(); r += 12) {
        Sferias.setCell(1, r, "Sim");
        Sferias.setCell(2, r, "Sim");
    }
}

void marcaFerias(Grid& ST1print, const Grid& Sferias, int n)
{
    // The corrected column follows montaHistoricoCorrigido's layout: 3 for a salary alone, n+2
    // with items.
    const int corrigido = n == 2 ? 3 : n + 2;
    Grid::Batch batch(ST1print);
    for (int r = 1; r < ST1print.rowCount(); ++r)
        if (Sferias.cell(1, r) == "Sim") {
            ST1print.setCell(0, r, "Férias");
            ST1print.setCell(corrigido, r, "0,00");
        }
}

core::TypedField campoDoPercentualDoFgts() { return core::percentualDoTodo("Percentual do FGTS (%)"); }

void montaIndenizacaoDsr(Grid& Sprintx, const Grid& sprinEV, const Grid& dias, int n, const OpcoesIndenizacao& o,
                         const Correcao& correcao)
{
    const int linhas = sprinEV.rowCount();
    // The paid column and the day marks are checked before anything is read or written.
    checaDinheiro(dias, 3, 3, "Valor Pago");
    checaMarcasDosDias(dias);
    // The percentage is read only when FGTS is asked for.
    const long double percentual = o.fgts ? core::readNumber(campoDoPercentualDoFgts(), o.percentualFgts) : 0;
    // Per month: the rest days worked and owed, and what was paid for them.
    struct Mes {
        int dobro = 0;
        long double pago = 0;
    };
    std::unordered_map<std::string, Mes> meses;
    for (int r = 1; r < dias.rowCount(); ++r) {
        // Days are grouped by the key qs takes from the date text and are looked up below by
        // limpadata of each month.
        Mes& m = meses[core::qs(dias.cell(0, r), 4, 10)];
        if (core::trim(dias.cell(2, r)) == "Sim") ++m.dobro;
        if (core::cck(dias.cell(3, r))) m.pago += RP(dias.cell(3, r));
    }
    std::vector<std::string> fatores(linhas);
    // Factors come before the batch, so a month the correction refuses writes nothing.
    for (int r = 1; r < linhas; ++r) fatores[r] = ft("i", correcao(sprinEV.cell(0, r)));

    Grid::Batch batch(Sprintx);
    Sprintx.setRowCount(linhas);
    Sprintx.setColCount(13);
    core::enchegrid(std::string("Data#Salário#Divisor mensal#Salário dia#DSRs#") +
                        (o.dobro ? "Valor do DSRs (dobro)" : "Valor do DSRs") +
                        "#Valor pago#Total#Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável IRRF",
                    Sprintx, 0, 13);
    for (int r = 1; r < linhas; ++r) {
        const std::string mes = sprinEV.cell(0, r);
        Sprintx.setCell(0, r, mes);
        // The base is the sum in column n when items exist, otherwise the salary in column 1.
        Sprintx.setCell(1, r, sprinEV.cell(n > 2 ? n : 1, r));
        Date primeiro;
        // The divisor is the month's day count, or 30 when the month does not read as a date.
        const int diasDoMes = core::TryStrToDate("01/" + core::limpadata(mes), primeiro)
                                  ? core::daysInMonth(primeiro.year(), primeiro.month())
                                  : 30;
        const auto it = meses.find(core::limpadata(mes));
        const Mes m = it == meses.end() ? Mes{} : it->second;
        Sprintx.setCell(2, r, core::IntToStr(diasDoMes));
        Sprintx.setCell(3, r, ft("r", RP(Sprintx.cell(1, r)) / RP(Sprintx.cell(2, r))));
        Sprintx.setCell(4, r, core::IntToStr(m.dobro));
        // Example: 3.100,00 / 31 = 100,00 a day; two rest days worked and doubled give 400,00;
        // with 150,00 paid, the total is 250,00, then multiplied by the factor.
        Sprintx.setCell(5, r, ft("r", RP(Sprintx.cell(3, r)) * RP(Sprintx.cell(4, r)) * (o.dobro ? 2 : 1)));
        Sprintx.setCell(6, r, ft("r", m.pago));
        Sprintx.setCell(7, r, ft("r", RP(Sprintx.cell(5, r)) - RP(Sprintx.cell(6, r))));
        Sprintx.setCell(8, r, fatores[r]);
        Sprintx.setCell(9, r, ft("r", RP(Sprintx.cell(7, r)) * RP(Sprintx.cell(8, r))));
        Sprintx.setCell(10, r, o.fgts ? ft("r", RP(Sprintx.cell(9, r)) * percentual / 100) : "0,00");
        // INSS and IRRF take the uncorrected total from column 7, while FGTS comes from the
        // corrected result in column 9.
        Sprintx.setCell(11, r, o.inss ? Sprintx.cell(7, r) : "0,00");
        Sprintx.setCell(12, r, o.irrf ? Sprintx.cell(7, r) : "0,00");
    }
}

}  // namespace calc
