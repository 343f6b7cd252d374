/*
 * Every average here goes through the template media, which walks the grid's rows from row 1,
 * keeps those whose month key in column dtabusca a predicate accepts (a window or a list of
 * months), counts each in the divisor and lets a value functor add to the sum, so the six public
 * averages differ only in the predicate and the functor they pass. The other routines work row by
 * row on number text: the days worked in a month and a value pro-rated to them, a result row
 * completed column by column, a SELIC sum read from the table's bottom, the FGTS month mark, a
 * multiple of the minimum wage and two month counts.
 */
#include "core/averages.h"

#include <algorithm>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

namespace core {

Date primeiroDoMes(std::string_view mesOuData)
{
    // Ten characters count as a date and step back to day 1, e.g. "15/03/2024" moves back 14 days
    // to 01/03/2024; anything else is taken as a month key.
    if (charCount(mesOuData) == 10) {
        const Date d = StrToDate(mesOuData);
        return d.addDays(1 - d.day());
    }
    return StrToDate("01/" + std::string(mesOuData));
}

int mesesDaMedia(std::string_view msx)
{
    const auto n = static_cast<long long>(RP(msx));  // the whole part: 6,9 is 6
    // A 13-month basis averages the same as 12.
    if (n == 13) return 12;
    // Clamping keeps addMonths bounded; a zero or negative count puts the window start after its
    // end, so no row counts and the average is "0,00".
    return static_cast<int>(std::clamp<long long>(n, -1200, 1200));
}

namespace {

// The average over the rows whose month conta accepts: valor says whether
// a counting row adds a value and which.
template <class Conta, class Valor>
std::string media(const Grid& gridx, int dtabusca, Conta conta, Valor valor)
{
    long double soma = 0;
    int linhas = 0;
    // Row 0 is never read.
    for (int r = 1; r < gridx.rowCount(); ++r) {
        const std::string& chave = gridx.cell(dtabusca, r);
        if (!cck(chave)) continue;
        const Date m = StrToDate("01/" + chave);
        if (!conta(m)) continue;
        // The row is counted before its value is read, so a month without a value still weighs in
        // the divisor.
        ++linhas;
        valor(r, soma);
    }
    // No counted row gives "0,00", never a division by zero.
    return linhas == 0 ? std::string("0,00") : ft("r", soma / linhas);
}

// The months of the window [de, ate].
auto janela(Date de, Date ate)
{
    // Both ends are included; months are compared as their first days.
    return [de, ate](Date m) { return m >= de && m <= ate; };
}

// The months given, as their first days.
auto dosMeses(const std::vector<std::string>& meses)
{
    std::vector<Date> dias;
    for (const std::string& m : meses) dias.push_back(StrToDate("01/" + m));
    // A row counts once even when its month appears twice in the list.
    return [dias = std::move(dias)](Date m) { return std::find(dias.begin(), dias.end(), m) != dias.end(); };
}

// A value of column dtaresult, when it holds a digit.
auto valorDa(const Grid& gridx, int dtaresult)
{
    // The grid is held by reference: the functor must not outlive gridx.
    return [&gridx, dtaresult](int r, long double& soma) {
        const std::string& v = gridx.cell(dtaresult, r);
        if (cck(v)) soma += RP(v);
    };
}

// The difference of column dtaresult + 1 and column dtaresult, when the
// latter holds a digit.
auto diferencaDa(const Grid& gridx, int dtaresult)
{
    return [&gridx, dtaresult](int r, long double& soma) {
        const std::string& pago = gridx.cell(dtaresult, r);
        // Only the paid column is checked for a digit; column dtaresult + 1 is read whatever it
        // holds.
        if (cck(pago)) soma += RP(gridx.cell(dtaresult + 1, r)) - RP(pago);
    };
}

// A value of column dtaresult brought to the first day of month referencia.
auto valorAtualizado(const Grid& gridx, int dtabusca, int dtaresult, bool atual, const CorrecaoEntre& correcao,
                     std::string referencia)
{
    // The correction is held by reference and the reference month by value.
    return [&gridx, dtabusca, dtaresult, atual, &correcao, referencia = std::move(referencia)](int r,
                                                                                             long double& soma) {
        const std::string& v = gridx.cell(dtaresult, r);
        if (!cck(v)) return;
        long double valor = RP(v);
        if (atual) valor *= correcao("01/" + gridx.cell(dtabusca, r), referencia);
        soma += valor;
    };
}

}  // namespace

std::string dvMediavl(std::string_view data, std::string_view msx, const Grid& gridx, int dtabusca, int dtaresult)
{
    if (!cck(data)) return "0,00";
    const Date ate = primeiroDoMes(data);
    // With data "20/07/2024" and msx "12" the window runs from 01/08/2023 to 01/07/2024, twelve
    // months inclusive.
    const Date de = ate.addMonths(1 - mesesDaMedia(msx));
    return media(gridx, dtabusca, janela(de, ate), valorDa(gridx, dtaresult));
}

std::string dvMediavlcct(std::string_view tipo, std::string_view data, std::string_view msx, const Grid& gridx,
                         int dtabusca, int dtaresult, bool atual, const CorrecaoEntre& correcao)
{
    if (!cck(data)) return "0,00";
    const Date mes = primeiroDoMes(data);
    const int n = mesesDaMedia(msx);
    // The 12 months before the reference month, or the n months ending with it.
    const bool anteriores = tipo == "f" && n == 12;
    // With tipo "f", n 12 and month 07/2024 the window is 07/2023 to 06/2024, leaving the
    // reference month out.
    const Date de = anteriores ? mes.addMonths(-12) : mes.addMonths(1 - n);
    const Date ate = anteriores ? mes.addMonths(-1) : mes;
    return media(gridx, dtabusca, janela(de, ate),
                 valorAtualizado(gridx, dtabusca, dtaresult, atual, correcao, DateToStr(mes)));
}

std::string dvMediaEqSal(std::string_view data, std::string_view msx, const Grid& gridx, int dtabusca,
                         int dtaresult)
{
    if (!cck(data)) return "0,00";
    const Date ate = primeiroDoMes(data);
    const Date de = ate.addMonths(1 - mesesDaMedia(msx));
    return media(gridx, dtabusca, janela(de, ate), diferencaDa(gridx, dtaresult));
}

std::string dvMediaDosMeses(const std::vector<std::string>& meses, const Grid& gridx, int dtabusca, int dtaresult)
{
    return media(gridx, dtabusca, dosMeses(meses), valorDa(gridx, dtaresult));
}

std::string dvMediaDosMesescct(const std::vector<std::string>& meses, std::string_view data, const Grid& gridx,
                               int dtabusca, int dtaresult, bool atual, const CorrecaoEntre& correcao)
{
    const std::string referencia = cck(data) ? DateToStr(primeiroDoMes(data)) : std::string();
    // The correction runs only when data gives a reference month, so it never receives an empty
    // reference.
    return media(gridx, dtabusca, dosMeses(meses),
                 valorAtualizado(gridx, dtabusca, dtaresult, atual && cck(data), correcao, referencia));
}

std::string dvMediaEqSalDosMeses(const std::vector<std::string>& meses, const Grid& gridx, int dtabusca,
                                 int dtaresult)
{
    return media(gridx, dtabusca, dosMeses(meses), diferencaDa(gridx, dtaresult));
}

std::string QDias(std::string_view data10)
{
    const Date d = StrToDate(data10);
    return IntToStr(daysInMonth(d.year(), d.month()));
}

std::string RDias(std::string_view data10, std::string_view p_u)
{
    if (p_u == "p") {
        const Date d = StrToDate(data10);
        // "p" counts from the day to the month's end inclusive: 15/03/2024 gives 31 - 15 + 1 = 17.
        return IntToStr(daysInMonth(d.year(), d.month()) - d.day() + 1);
    }
    if (p_u == "u") {
        // The date is parsed only to throw on a bad one; the day is then taken as its two
        // characters.
        StrToDate(data10);
        return qs(data10, 1, 2);
    }
    return "0";
}

std::string RTVlDia(std::string_view Vl, std::string_view Ind, std::string_view dta, std::string_view u_p)
{
    const long double dias = RP(RDias(dta, u_p));
    const long double diasDoMes = RP(QDias(dta));
    // Vl 3000, Ind 10, 15/03/2024 and "p": 300 / 31 x 17 gives "164,52".
    return ft("r", RP(Vl) * RP(Ind) / 100 / diasDoMes * dias);
}

void vpdif(Grid& gridrecebe, const Grid& Spag, int mincol, int colpag, int i, const CorrecaoAte& correcao)
{
    const int v = mincol;
    std::string pago = gridrecebe.cell(v + 1, i);
    if (!cck(pago)) pago = "0,00";
    // The paid value of the other grid is taken when its own paid column is
    // positive, though the value taken is the one of column colpag.
    if (RP(pago) == 0 && RP(Spag.cell(v + 1, i)) > 0) pago = ft("r", RP(Spag.cell(colpag, i)));
    const std::string diferenca = ft("r", RP(gridrecebe.cell(v, i)) - RP(pago));
    const std::string& mes = gridrecebe.cell(0, i);
    // Without a month in column 0 the factor already in column v + 3 is kept.
    const std::string fator = cck(mes) ? ft("i", correcao("01/" + mes)) : gridrecebe.cell(v + 3, i);
    // The result multiplies the texts of the difference and the factor, so it matches the figures
    // the row shows.
    const std::string resultado = ft("r", RP(diferenca) * RP(fator));
    // Writing comes last because column v + 3 is read as the fallback factor above.
    gridrecebe.setCell(v + 1, i, pago);
    gridrecebe.setCell(v + 2, i, diferenca);
    gridrecebe.setCell(v + 3, i, fator);
    gridrecebe.setCell(v + 4, i, resultado);
}

namespace {

// A month of the SELIC sum: a month key or a date, nothing else.
Date mesSelic(std::string_view texto)
{
    const std::size_t n = charCount(texto);
    // The length check comes first so that a text of another length is never prefixed with "01/"
    // as a month key.
    if (n != 7 && n != 10) throw ConvertError(invalidDateMessage(std::string(texto)));
    return primeiroDoMes(texto);
}

}  // namespace

std::string somaselic(std::string_view dtaini, std::string_view dtafim, const Grid& Sselic)
{
    if (!cck(dtaini) || !cck(dtafim)) return "1";
    const Date ini = mesSelic(dtaini);
    const Date fim = mesSelic(dtafim);
    long double soma = 0;
    const int ultima = Sselic.rowCount() - 1;
    // The walk goes up from the last row and stops at the first month not after ini, so it relies
    // on the months rising down the table.
    for (int r = ultima; r >= 2; --r) {
        const std::string& chave = Sselic.cell(0, r);
        if (trim(chave).empty()) continue;
        const Date m = primeiroDoMes(chave);
        if (m <= ini) break;
        if (m < fim) soma += RP(Sselic.cell(1, r));
    }
    // From 03/2024 to 06/2024 the April and May rates are added, then 1; from 03/2024 to 04/2024
    // the sum is 0.
    if (fim <= ini.addMonths(1))
        soma = 0;
    else
        soma += 1;  // the month of payment
    const std::string& ultimo = Sselic.cell(0, ultima);
    if (ultima >= 1 && cck(ultimo) && ini > primeiroDoMes(ultimo)) soma = 0;
    return ft("r", soma);
}

bool devfgts(std::string_view Data, const Grid& SFGTS)
{
    const Date alvo = primeiroDoMes(Data);
    bool marcado = false;
    // Every row is read, with no early stop, so a bad month key in any row throws.
    for (int r = 1; r < SFGTS.rowCount(); ++r)
        if (primeiroDoMes(SFGTS.cell(0, r)) == alvo && SFGTS.cell(1, r) == "Sim") marcado = true;
    return marcado;
}

std::string devvalor(std::string_view q, std::string_view salarioMinimo)
{
    const long double fator = cck(q) ? RP(q) : 1;
    return ft("r", RP(salarioMinimo) * fator);
}

namespace {

int mesesEntre(Date de, Date ate) { return (ate.year() - de.year()) * 12 + (ate.month() - de.month()); }

}  // namespace

int dvmc(std::string_view Dataini, std::string_view Datafim)
{
    const Date ini = StrToDate(Dataini);
    const Date fim = StrToDate(Datafim);
    // Months between are counted from the month fields alone and a negative count becomes 0 before
    // the day rule.
    int n = std::max(0, mesesEntre(ini, fim));
    // From 10/01/2024 to 20/03/2024 two months, plus one for day 20.
    if (StrToInt(qs(Datafim, 1, 2)) > 14) ++n;
    return n;
}

int dvmc2(std::string_view Dataini, std::string_view Datafim)
{
    const Date ini = StrToDate(Dataini);
    const Date fim = StrToDate(Datafim);
    if (ini > fim) return -1;
    // Month stepping clamps at the month's end and never goes back, so the
    // answer is the last n that does not pass Datafim.
    int n = mesesEntre(ini, fim);
    while (n > 0 && ini.addMonths(n) > fim) --n;
    while (ini.addMonths(n + 1) <= fim) ++n;
    return n;
}

}  // namespace core
