/*
 * Fills the INSS month grids: each row's base becomes a contribution, less the INSS already
 * retained, then corrected either by the Selic and a fine or by a correction factor. The rate,
 * ceiling, bands, Selic and correction all come from the callbacks in TabelasInss, so the month
 * grids and those tables are the only state the functions share. Fines follow the competence's
 * period, and from 12/2008 on they depend on days late. The employer's grid and the split of bases
 * against the declared ones are also filled here, each sized from the month grid it reads.
 */
#include "taxes/inss_calc.h"

#include <algorithm>

#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "taxes/posting_calc.h"

namespace tributos {

namespace {

using core::cck;
using core::Date;
using core::ft;
using core::Grid;
using core::RP;

// The combo items are written "12%": the number alone.
std::string semPorcento(const std::string& texto)
{
    // Trims, strips every trailing '%', and trims again, so "12%" and "12 %" both give "12".
    std::string t = core::trim(texto);
    while (!t.empty() && t.back() == '%') t.pop_back();
    return core::trim(t);
}

// The fine by the day of the update in the competence's month and after it.
std::string regraDoDia(const std::string& mes, const Date& atual, bool dobro)
{
    // The competence is read as "mm/yyyy". A December competence never matches mA == mC + 1 in the
    // same year, but an update in the next January falls under yC < yA and gets the full fine.
    const int mC = core::StrToInt(core::qs(mes, 1, 2));
    const int yC = core::StrToInt(core::qs(mes, 4, 7));
    const int dA = atual.day(), mA = atual.month(), yA = atual.year();
    // Stays "0" when the update is earlier in the competence's own year. Example: competence
    // 03/2024, update 15/04/2024, gives "7,00", or "14,00" when doubled.
    std::string multa = "0";
    if (yA == yC && mA == mC) multa = dA <= 20 ? "0,00" : (dobro ? "8,00" : "4,00");
    if (yA == yC && mA == mC + 1) multa = dobro ? "14,00" : "7,00";
    if (yA == yC && mA > mC + 1) multa = dobro ? "20,00" : "10,00";
    if (yC < yA) multa = dobro ? "20,00" : "10,00";
    if (yA < yC) multa = "0,00";
    return multa;
}

// Row 0 is the header and is skipped; the first matching month wins; -1 means the month is absent.
int linhaDoMes(const Grid& g, const std::string& mes)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (mesmoMes(g.cell(0, r), mes)) return r;
    return -1;
}

}  // namespace

core::TypedField campoDaMulta()
{
    return core::field(core::ValueKind::Percentage, "Digitar um percentual para multa");
}

void verificarMulta(const OpcoesMulta& opcoes)
{
    // Only a typed fine is checked: a blank one throws a message naming the box, and any other
    // text must pass as a percentage.
    if (!opcoes.digitada) return;
    if (core::isBlank(opcoes.percentual))
        throw core::ComputeError("Digite o percentual da multa do INSS (\"Digitar um percentual para multa\").");
    core::check(campoDaMulta(), opcoes.percentual);
}

std::string multa122008(Date pagamento, const std::string& valor, Date atualizacao)
{
    // Due date is the payment date plus one month; 0.33 per day late, capped at 20. Example: 30
    // days late gives 9.9, 70 days gives 23.1, which is capped to 20. Callers pass valor "1", so
    // the text is the rate itself.
    const Date vencimento = pagamento.addMonths(1);
    long double multa = 0;
    if (vencimento < atualizacao) multa = std::min<long double>(0.33L * (atualizacao - vencimento), 20);
    return core::formatFloat("#,##0.0000", RP(valor) * multa);
}

std::string devolvemulta(const std::string& mes, const std::string& vlr, const OpcoesMulta& opcoes)
{
    // A typed percentage overrides every period. The periods are then tried oldest first, and the
    // first date the payment precedes decides the fine.
    if (opcoes.digitada) return opcoes.percentual;
    std::string dia = core::trim(opcoes.diaDoRecolhimento);
    if (dia.empty()) dia = "20";
    // A blank day defaults to 20, so competence "05/1998" becomes payment 20/05/1998, which falls
    // in the 1997–1999 period.
    const Date pagamento = core::StrToDate(dia + "/" + mes);
    auto antes = [&](int d, int m, int y) { return pagamento < Date::fromYMD(y, m, d); };
    if (antes(1, 9, 1989)) return "50,00";
    if (antes(1, 8, 1991)) return "10,00";
    if (antes(1, 12, 1991)) return "40,00";
    if (antes(1, 4, 1997)) return semPorcento(opcoes.de1991a1997);
    if (antes(1, 11, 1999)) {
        if (core::trim(opcoes.de1997a1999) == kPagamentoAposVencimento) return regraDoDia(mes, opcoes.atualizacao, false);
        return semPorcento(opcoes.de1997a1999);
    }
    if (antes(1, 12, 2008)) {
        const std::string c = core::trim(opcoes.desde1999);
        if (c == kDeclaradaEmGfip) return regraDoDia(mes, opcoes.atualizacao, false);
        if (c == kNaoDeclaradaEmGfip) return regraDoDia(mes, opcoes.atualizacao, true);
        return semPorcento(c);
    }
    // From 12/2008 the fine is per day late, scaled by vlr.
    return multa122008(pagamento, vlr, opcoes.atualizacao);
}

long double contribuicaoProgressiva(const std::vector<core::FaixaInss>& faixas, long double base)
{
    // The ceiling: the last limit before the marker pair.
    long double teto = 0;
    // The ceiling is the limit of the second-to-last entry; with fewer than two entries it stays 0
    // and so does the contribution.
    for (std::size_t i = 0; i + 1 < faixas.size(); ++i) teto = faixas[i].limite;
    const long double b = std::min(base, teto);
    long double contribuicao = 0, anterior = 0;
    // Each band taxes the slice of the capped base between the previous limit and its own.
    // Example: bands 1000 at 7.5 and 2000 at 9 on a base of 1500 give 75 + 45 = 120.
    for (const core::FaixaInss& f : faixas) {
        if (b <= anterior) break;
        contribuicao += (std::min(b, f.limite) - anterior) * f.aliquota / 100;
        anterior = f.limite;
    }
    return contribuicao;
}

core::TypedField campoDaAliquota() { return core::percentualDoTodo("Aplicar a seginte alíquota em todos os meses"); }

void verificar(const OpcoesInss& opcoes)
{
    // The employee fine is checked only with both Selic and employee fine on, since only then does
    // column 7 read it.
    if (opcoes.aliquotaUnica && core::isBlank(opcoes.aliquota))
        throw core::ComputeError(
            "Digite a alíquota do INSS (\"Aplicar a seginte alíquota em todos os meses\").");
    if (opcoes.aliquotaUnica) core::check(campoDaAliquota(), opcoes.aliquota);
    if (opcoes.selic && opcoes.multaEmpregado) verificarMulta(opcoes.multa);
}

void verificarRetido(const Grid& retido, int colRetido)
{
    // Every row of the retained column must read as money, and an error names the column title,
    // the month and the row.
    const core::TypedField valor = core::field(core::ValueKind::Money);
    for (int r = 1; r < retido.rowCount(); ++r)
        core::check(valor, retido, colRetido, r,
                    core::whereInRow(core::trim(retido.cell(colRetido, 0)), retido.cell(0, r), r));
}

namespace {

// A month's contribution and the rate shown beside it.
struct Contribuicao {
    std::string aliquota;
    std::string valor;
};

// The contribution of the base of competence d ("01/mm/yyyy"), written as
// the grid shows it.
Contribuicao contribuicaoDoMes(const std::string& d, const std::string& base, const OpcoesInss& opcoes,
                               const TabelasInss& tabelas)
{
    Contribuicao c;
    // A single rate applies to the ceiling-limited base, or to the whole base when semTeto is set.
    if (opcoes.aliquotaUnica) {
        c.aliquota = ft("r", RP(opcoes.aliquota));
        const long double tributavel = opcoes.semTeto ? RP(base) : tabelas.teto(d, base);
        c.valor = ft("r", tributavel * RP(c.aliquota) / 100);
    } else if (core::StrToDate(d) >= Date::fromYMD(2020, 3, 1)) {
        // Progressive from the competence 03/2020 (EC 103/2019): the
        // effective rate of the contribution as written, on the base limited
        // to the ceiling.
        c.valor = ft("r", contribuicaoProgressiva(tabelas.faixas(d), RP(base)));
        const long double limitada = tabelas.teto(d, base);
        // The shown rate is the effective one: 120 on a limited base of 1500 gives 8. A zero
        // limited base gives rate 0.
        c.aliquota = ft("r", limitada == 0 ? 0 : RP(c.valor) / limitada * 100);
    } else {
        c.aliquota = ft("r", tabelas.aliquota(d, base));
        // Before 03/2020 the table's rate for the month applies to the base limited by the
        // ceiling.
        c.valor = ft("r", tabelas.teto(d, base) * RP(c.aliquota) / 100);
    }
    return c;
}

// The part of the month's one contribution that the vacation adds to the
// monthly items' base mensal (Lei 8.212/91 art. 28: taken vacation and its
// third are pay of the month, under the month's one ceiling; only the 13th
// salary is computed apart, §7). The monthly grid keeps the contribution of
// its own base; the vacation grid shows what the month owes on both bases
// together less that, so that the two never pass the month's ceiling. Its
// rate is that part over the part of the vacation base under the ceiling.
Contribuicao parteDasFerias(const std::string& d, const std::string& mensal, const std::string& ferias,
                            const OpcoesInss& opcoes, const TabelasInss& tabelas)
{
    // Example: monthly base 3000 and vacation base 1500 give the contribution on 4500 less that on
    // 3000. With the monthly base already at the ceiling, sobATeto is 0 and the rate shows 0.
    const std::string juntas = ft("r", RP(mensal) + RP(ferias));
    const long double doMes = RP(contribuicaoDoMes(d, juntas, opcoes, tabelas).valor);
    const long double soMensal = RP(contribuicaoDoMes(d, mensal, opcoes, tabelas).valor);
    auto limitada = [&](const std::string& b) {
        return opcoes.aliquotaUnica && opcoes.semTeto ? RP(b) : tabelas.teto(d, b);
    };
    const long double sobATeto = limitada(juntas) - limitada(mensal);
    Contribuicao c;
    c.valor = ft("r", doMes - soMensal);
    c.aliquota = ft("r", sobATeto <= 0 ? 0 : RP(c.valor) / sobATeto * 100);
    return c;
}

}  // namespace

void aliquotax(Grid& sprin, const Grid& retido, int colRetido, const OpcoesInss& opcoes, const TabelasInss& tabelas,
               const Grid* mensal)
{
    // Both checks run before any cell is written, so a thrown error leaves the grid as it was.
    verificar(opcoes);
    verificarRetido(retido, colRetido);
    Grid::Batch batch(sprin);
    for (int r = 1; r < sprin.rowCount(); ++r) {
        const std::string mes = sprin.cell(0, r);
        const std::string d = "01/" + mes;
        const std::string base = sprin.cell(1, r);
        // A base without a digit gets zero rate and value, and columns 4 to 8 of that row are not
        // written.
        if (!cck(base)) {
            sprin.setCell(2, r, "0,00");
            sprin.setCell(3, r, "0,00");
            continue;
        }
        // The monthly items' base of the same month, found by its key.
        const int rm = mensal ? linhaDoMes(*mensal, mesDaChave(mes)) : -1;
        const std::string baseMensal = rm < 0 ? std::string() : mensal->cell(1, rm);
        const Contribuicao c = RP(baseMensal) > 0 ? parteDasFerias(d, baseMensal, base, opcoes, tabelas)
                                                  : contribuicaoDoMes(d, base, opcoes, tabelas);
        sprin.setCell(2, r, c.aliquota);
        sprin.setCell(3, r, c.valor);
        const int rr = linhaDoMes(retido, mesDaChave(mes));
        // Retained INSS is matched by month key and counts 0 when the month is absent. Column 5
        // never goes negative: retaining more than is owed gives 0.
        sprin.setCell(4, r, ft("r", rr < 0 ? 0 : RP(retido.cell(colRetido, rr))));
        const long double aRecolher = RP(sprin.cell(3, r)) - RP(sprin.cell(4, r));
        sprin.setCell(5, r, ft("r", aRecolher < 0 ? 0 : aRecolher));
        if (opcoes.selic) {
            sprin.setCell(6, r, tabelas.selic(mes) + "%");
            sprin.setCell(7, r, (opcoes.multaEmpregado ? devolvemulta(mes, "1", opcoes.multa) : "0,00") + "%");
            // Example: 100 due with Selic 10% and fine 20% gives 100 × 1.1 × 1.2 = 132.
            sprin.setCell(8, r, ft("r", RP(sprin.cell(5, r)) * (1 + RP(sprin.cell(6, r)) / 100) *
                                            (1 + RP(sprin.cell(7, r)) / 100)));
        } else {
            sprin.setCell(6, r, ft("i", tabelas.correcao(mes)));
            sprin.setCell(7, r, "0,00%");
            // Without the Selic, column 6 holds the correction factor, which multiplies the amount
            // due.
            sprin.setCell(8, r, ft("r", RP(sprin.cell(5, r)) * RP(sprin.cell(6, r))));
        }
    }
}

void prepararReclamada(Grid& sreclamada, const Grid& sprin)
{
    // Matches the month grid's rows, so its last row can serve as the totals row.
    sreclamada.setRowCount(sprin.rowCount());
    sreclamada.setColCount(5);
    core::enchegrid("Data#Valor#Índice de correção#Multa#Valor corrigido", sreclamada, 0, 5);
}

long double corrigirReclamada(Grid& sreclamada, const Grid& sprin, const OpcoesEmpregador& opcoes,
                              const std::function<std::string(const std::string&)>& selic)
{
    if (opcoes.selic && opcoes.multa) verificarMulta(opcoes.opcoesMulta);
    Grid::Batch batch(sreclamada);
    prepararReclamada(sreclamada, sprin);
    // The last row is the totals row. Months and rates are copied only when the month grid's
    // last-row base has a digit, and the Valor column is read as it stands.
    const int ultima = sprin.rowCount() - 1;
    if (cck(sprin.cell(1, ultima)))
        for (int r = 1; r < ultima; ++r) {
            sreclamada.setCell(0, r, sprin.cell(0, r));
            sreclamada.setCell(2, r, opcoes.selic ? selic(sprin.cell(0, r)) + "%" : sprin.cell(6, r));
        }
    long double s = 0;
    for (int r = 1; r < sreclamada.rowCount() - 1; ++r) {
        if (opcoes.selic) {
            // With a fine to apply, column 3 holds the employer's fine percentage for the month;
            // otherwise it holds the fixed semMulta text.
            sreclamada.setCell(3, r, opcoes.multa ? devolvemulta(sreclamada.cell(0, r), "1", opcoes.opcoesMulta) + "%"
                                                  : opcoes.semMulta);
            sreclamada.setCell(4, r, ft("r", RP(sreclamada.cell(1, r)) * (1 + RP(sreclamada.cell(2, r)) / 100) *
                                                 (1 + RP(sreclamada.cell(3, r)) / 100)));
        } else {
            sreclamada.setCell(3, r, opcoes.semMulta);
            sreclamada.setCell(4, r, ft("r", RP(sreclamada.cell(1, r)) * RP(sreclamada.cell(2, r))));
        }
        // Only the month rows are summed; the total is written in bold markup in the last row and
        // returned.
        s += RP(sreclamada.cell(4, r));
    }
    const int t = sreclamada.rowCount() - 1;
    sreclamada.setCell(0, t, "<b>Total</b>");
    sreclamada.setCell(4, t, "<b>" + ft("r", s) + "</b>");
    return s;
}

void dividirBases(Grid& soma, const Grid& declarada, int col, const Grid& sprin, const char* const titulos[3],
                  bool comValores)
{
    Grid::Batch batch(soma);
    soma.setColCount(4);
    soma.setRowCount(declarada.rowCount());
    // Row 0 copies the declared grid's header cell, and the titles fill row 0 of columns 1 to 3.
    // Without values, only this layout is made.
    for (int r = 0; r < declarada.rowCount(); ++r) soma.setCell(0, r, declarada.cell(0, r));
    for (int c = 0; c < 3; ++c) soma.setCell(c + 1, 0, titulos[c]);
    if (!comValores) return;
    // The grid's base of each declared month, found by the month.
    const Grid base = core::alinhadaAosMeses(sprin, declarada);
    for (int r = 1; r < declarada.rowCount(); ++r) {
        soma.setCell(1, r, declarada.cell(col, r));
        // Column 2 is the grid's base less the declared one, the part the run computed; column 3
        // is the whole base, aligned to the declared months.
        soma.setCell(2, r, ft("r", RP(base.cell(1, r)) - RP(declarada.cell(col, r))));
        soma.setCell(3, r, base.cell(1, r));
    }
}

}  // namespace tributos
