/*
 * Sums a computed weekly overtime card month by month, then runs the step of the chosen rule.
 * somaMensal checks the percentages, copies the card, derives a column map from the card layout
 * (mapaDe) and lays out SdemoHEd on the months. One walker (somaOsMeses) then writes each closed
 * month's sums into the card and into the next SdemoHEd row. The rule step works on that same card
 * and grid in place: it marks empty cells, drops an unpaid excess, rebuilds columns from the
 * 26-hour weekly table, or banks days with bancoDeHoras. The copy without rest days is made last,
 * from the finished grid and column list.
 */
#include "calc/weekly_sums.h"

#include <algorithm>

#include "calc/weekly_rules.h"
#include "calc/weekly_time.h"
#include "core/date.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc::semanal {

namespace {

using core::Grid;

const char* const kTotalSemanal = "Total Semanal";
const char* const kTotalMensal = "Total Mensal";
const char* const kHorasCentesimais = "Horas Centesimais";

// Written sums use a thousands separator; every reader here parses them back with core::RP or
// ConvertHoracentf.
std::string dinheiro(long double v) { return core::formatFloat("#,##0.00", v); }

void esvaziaColuna(Grid& g, int c)
{
    // A column past the grid's width is ignored rather than added, so callers can clear card
    // columns that a narrower layout lacks.
    if (c >= g.colCount()) return;
    for (int r = 0; r < g.rowCount(); ++r) g.setCell(c, r, "");
}

// ---- Rows of the card.

bool ehTotal(const std::string& chave) { return chave == kTotalSemanal || chave == kTotalMensal; }

// Blank rows and the week and month total rows are not days; only rows keyed by something else are
// banked.
bool ehDia(const Grid& g, int r)
{
    const std::string& c = g.cell(0, r);
    return !c.empty() && !ehTotal(c);
}

// A row takes part in the sums when each of its four marks holds a digit.
bool participa(const Grid& g, int r)
{
    for (int c = 2; c <= 5; ++c)
        if (!core::cck(g.cell(c, r))) return false;
    return true;
}

bool ultimoDiaDoMes(const std::string& data)
{
    core::Date d;
    // A key that does not parse as a date (a total row, a blank) is never a month's last day;
    // 31/01 gives true because 01/02 falls in another month.
    return core::TryStrToDate(data, d) && d.addDays(1).month() != d.month();
}

// The month "mm/yyyy" of a day key.
std::string mesDe(const std::string& data) { return core::qs(data, 4, 10); }

// ---- The column map of a card layout.

// A data column of SdemoHEd: the card columns summed over a month, the
// card column that receives the month's sum, its percentage.
struct Mapeada {
    std::vector<int> somadas;
    int mensal;
    ColunaDoMes coluna;
    std::string titulo;
};

std::string pct(const std::string& p) { return p + "%"; }

std::vector<Mapeada> mapaDe(const OpcoesDasSomas& o)
{
    // The bank and monthly-scale layouts have two month columns: card column 12 goes into 17 at
    // Epnormais, and 13 plus 16 go into 18 as rest days at Epfolga. The other rules have three: 12
    // into 18 at Epexc44, 13 into 19 at Epnormais, and 14 plus 17 into 20 at Epfolga.
    if (o.soma == SomaMensal::somamensal2x || o.soma == SomaMensal::somamensalx)
        return {{{12}, 17, {o.Epnormais, false}, pct(o.Epnormais)},
                {{13, 16}, 18, {o.Epfolga, true}, pct(o.Epfolga)}};
    return {{{12}, 18, {o.Epexc44, false}, pct(o.Epexc44)},
            {{13}, 19, {o.Epnormais, false}, pct(o.Epnormais)},
            {{14, 17}, 20, {o.Epfolga, true}, pct(o.Epfolga)}};
}

ColunasDoMes colunasDe(const std::vector<Mapeada>& m)
{
    ColunasDoMes c;
    // Order is kept, so map entry i is SdemoHEd column i + 1 and colunas[i] is its percentage.
    for (const Mapeada& x : m) c.push_back(x.coluna);
    return c;
}

// "Horas Centesimais" of a row: each column weighted and rounded, added.
std::string horasCentesimais(const Grid& demo, int r, const ColunasDoMes& colunas, bool Ccaa)
{
    long double soma = 0;
    // Data column i + 1 is weighted by colunas[i] through dvcsimocent, read back with core::RP,
    // and only then added.
    for (std::size_t i = 0; i < colunas.size(); ++i)
        soma += core::RP(dvcsimocent(demo.cell(static_cast<int>(i) + 1, r), colunas[i].percentual, Ccaa));
    return dinheiro(soma);
}

// SdemoHEd laid out on the months: the keys, the titles, empty data cells.
Grid gradeDoMes(const std::vector<std::string>& meses, const std::vector<Mapeada>& m)
{
    // Data columns plus "Data" in front and "Horas Centesimais" last; the rows are the months plus
    // the title row.
    const int colunas = static_cast<int>(m.size()) + 2;
    Grid g(colunas, static_cast<int>(meses.size()) + 1, 1, 1);
    g.setCell(0, 0, "Data");
    for (std::size_t i = 0; i < m.size(); ++i) g.setCell(static_cast<int>(i) + 1, 0, m[i].titulo);
    g.setCell(colunas - 1, 0, kHorasCentesimais);
    for (std::size_t r = 0; r < meses.size(); ++r) g.setCell(0, static_cast<int>(r) + 1, meses[r]);
    return g;
}

// The running sums: every row that takes part adds its columns; a row that
// closes a month receives the month's sums and fills the next SdemoHEd
// row, and the sums start again.
template <class FechaMes>
void somaOsMeses(Grid& card, Grid& demo, const std::vector<Mapeada>& m, bool Ccaa, FechaMes fecha)
{
    const ColunasDoMes colunas = colunasDe(m);
    // The sums are kept as text, and AdicionaHoracent adds each cell's text to them.
    std::vector<std::string> somas(m.size());
    int k = 0;
    for (int r = 1; r < card.rowCount(); ++r) {
        // The closing test comes after this filter, so a closing row whose mark cells hold no
        // digit does not close its month; its sums carry into the next closing row.
        if (!participa(card, r)) continue;
        for (std::size_t i = 0; i < m.size(); ++i)
            for (int c : m[i].somadas) somas[i] = AdicionaHoracent(somas[i], card.cell(c, r));
        if (!fecha(r)) continue;
        ++k;
        for (std::size_t i = 0; i < m.size(); ++i) {
            card.setCell(m[i].mensal, r, somas[i]);
            // Closed months beyond the rows of meses still get their sums on the card, but not in
            // SdemoHEd.
            if (k < demo.rowCount()) demo.setCell(static_cast<int>(i) + 1, k, somas[i]);
            somas[i].clear();
        }
        // Computed from the data cells just written to row k, so it covers only this month.
        if (k < demo.rowCount()) demo.setCell(demo.colCount() - 1, k, horasCentesimais(demo, k, colunas, Ccaa));
    }
}

// ---- The 26-hour rule.

std::string sufixoDeFolga(const OpcoesDasSomas& o)
{
    if (o.Cfer && o.Cdom) return "(Descanso e Feriado)";
    if (o.Cfer) return "(Feriado)";
    if (o.Cdom) return "(Descanso)";
    return "";
}

// Columns of the 26-hour weekly table; kFolga exists only when rest days or holidays are counted.
enum ColunaSemanal { kData, kTotal, kCompensacao, kExcedente, kAte6, kAcima6, kSomaAte6, kSomaAcima6, kFolga };

Grid tabelaSemanal(const Grid& card, const OpcoesDasSomas& o)
{
    const bool folgas = o.Cdom || o.Cfer;
    std::vector<std::vector<std::string>> linhas;
    std::string dia;
    // Each "Total Semanal" row gives one table row, dated by the last day key seen before it and
    // taking its total from card column 12. A "Total Mensal" row puts its column 20 into the
    // rest-day cell of the latest week.
    for (int r = 1; r < card.rowCount(); ++r) {
        const std::string& chave = card.cell(0, r);
        if (chave == kTotalSemanal) {
            std::vector<std::string> l(folgas ? 9 : 8);
            l[kData] = dia;
            l[kTotal] = card.cell(12, r);
            linhas.push_back(std::move(l));
        } else if (chave == kTotalMensal) {
            if (folgas && !linhas.empty()) linhas.back()[kFolga] = card.cell(20, r);
        } else if (!chave.empty()) {
            dia = chave;
        }
    }
    Grid t(folgas ? 9 : 8, static_cast<int>(linhas.size()) + 1, 1, 1);
    const char* const titulos[] = {"Data",
                                   "Total Semanal",
                                   "Compensação (semana seguinte)",
                                   "Excedente",
                                   "Excedente até a 6ª",
                                   "Horas Extras acima da 6ª",
                                   "Excedente até a 6ª (soma - mês seguinte)",
                                   "Horas Extras acima das 6ª (soma - mês)"};
    for (int c = 0; c < 8; ++c) t.setCell(c, 0, titulos[c]);
    if (folgas) t.setCell(kFolga, 0, "Horas Extras " + sufixoDeFolga(o));
    for (std::size_t i = 0; i < linhas.size(); ++i)
        for (std::size_t c = 0; c < linhas[i].size(); ++c)
            t.setCell(static_cast<int>(c), static_cast<int>(i) + 1, linhas[i][c]);
    return t;
}

// A week's shortfall compensates the week before it, down to -6 hours;
// then each week's excess is split at the 6th hour.
void compensaEDivide(Grid& t)
{
    // A negative week that follows a positive one writes its own total into the earlier week's
    // compensation cell, or "-6,00" when below -6. With weeks +3,00 then -2,50, the first week
    // gets -2,50.
    for (int r = 2; r < t.rowCount(); ++r) {
        const long double total = core::RP(t.cell(kTotal, r));
        if (total < 0 && core::RP(t.cell(kTotal, r - 1)) > 0)
            t.setCell(kCompensacao, r - 1, total >= -6 ? t.cell(kTotal, r) : "-6,00");
    }
    for (int r = 1; r < t.rowCount(); ++r) {
        const long double total = core::RP(t.cell(kTotal, r));
        const bool compensada = core::cck(t.cell(kCompensacao, r));
        std::string excedente;
        // Only the part up to the 6th hour is compensated. Total 8,00 with -2,50 gives 6 - 2,5 =
        // 3,50 excess, while 2,00 still goes above the 6th; a result below 0 becomes "0,00".
        if (compensada) {
            const long double v = std::min<long double>(total, 6) + core::RP(t.cell(kCompensacao, r));
            excedente = v < 0 ? "0,00" : dinheiro(v);
        } else if (total < 0) {
            excedente = "0,00";
        } else if (total > 0) {
            excedente = t.cell(kTotal, r);
        }
        t.setCell(kExcedente, r, excedente);
        t.setCell(kAcima6, r, total > 6 ? dinheiro(total - 6) : "");
        // Total 9,00 uncompensated gives excess 9,00, "6,00" up to the 6th hour and 3,00 above it.
        t.setCell(kAte6, r, core::RP(excedente) > 6 ? "6,00" : excedente);
    }
}

// Up to the 6th hour, a month's supplementary hours are paid the month
// after; the last month's go with the month before's, in the last month.
// The hours above the 6th are paid in their own month.
void distribuiPorMes(Grid& t, Grid& demo, const OpcoesDasSomas& o)
{
    const int n = t.rowCount() - 1;
    if (n < 1) return;
    auto mudaDeMes = [&](int r) {
        const std::string& a = t.cell(kData, r - 1);
        const std::string& b = t.cell(kData, r);
        // Both week dates must be full "dd/mm/yyyy" keys, else no month change is seen.
        return core::charCount(a) == 10 && core::charCount(b) == 10 && mesDe(a) != mesDe(b);
    };
    auto poe = [&](int col, int linha, const std::string& v) {
        if (linha >= 1 && linha < demo.rowCount()) demo.setCell(col, linha, v);
    };
    // With "Desconsiderar horas suplementares" the month column shows "-" instead of the sum.
    auto suplementares = [&](long double v) { return o.Cnexd ? std::string("-") : dinheiro(v); };

    t.setCell(kSomaAte6, 1, "0,00");
    long double soma = 0, fechada = 0;
    int fechados = 0, linhaFechada = -1;
    // Take weeks in Jan (rows 1–2), Feb (3–4) and Mar (5). Row 3 writes Jan's up-to-6 sum there
    // and in SdemoHEd row 2 (the month after). Row 5 writes Feb's in SdemoHEd row 3. At the last
    // row Feb's sum is added to Mar's, the earlier cell is cleared, and the combined value
    // overwrites SdemoHEd row 3.
    for (int r = 1; r <= n; ++r) {
        if (r >= 2) {
            soma += core::RP(t.cell(kAte6, r - 1));
            if (mudaDeMes(r)) {
                t.setCell(kSomaAte6, r, dinheiro(soma));
                ++fechados;
                poe(1, fechados + 1, suplementares(soma));
                fechada = soma;
                linhaFechada = r;
                soma = 0;
            }
        }
        if (r == n) {
            soma += core::RP(t.cell(kAte6, n));
            if (linhaFechada > 0) {
                soma += fechada;
                t.setCell(kSomaAte6, linhaFechada, "");
            }
            t.setCell(kSomaAte6, n, dinheiro(soma));
            poe(1, fechados + 1, suplementares(soma));
        }
    }

    soma = 0;
    int mes = 0;
    // Hours above the 6th stay in their own month: each month's sum goes on its last week's row
    // and in SdemoHEd row 1, 2, … by month order, with the last month added at row n.
    for (int r = 1; r <= n; ++r) {
        if (r >= 2) {
            soma += core::RP(t.cell(kAcima6, r - 1));
            if (mudaDeMes(r)) {
                t.setCell(kSomaAcima6, r - 1, dinheiro(soma));
                poe(2, ++mes, dinheiro(soma));
                soma = 0;
            }
        }
        if (r == n) {
            soma += core::RP(t.cell(kAcima6, n));
            t.setCell(kSomaAcima6, n, dinheiro(soma));
            poe(2, mes + 1, dinheiro(soma));
        }
    }
}

void regra26(SomasDoMes& s, const OpcoesDasSomas& o)
{
    Grid& card = s.SCPonto;
    Grid& demo = s.SdemoHEd;
    risco(card);
    // The walker's daily excess and its two month sums are cleared, and so are SdemoHEd's two
    // first data columns, because the weekly table refills them.
    for (int c : {13, 18, 19}) esvaziaColuna(card, c);
    esvaziaColuna(demo, 1);
    esvaziaColuna(demo, 2);
    Grid t = tabelaSemanal(card, o);
    compensaEDivide(t);
    distribuiPorMes(t, demo, o);
    // Column 4 is "Horas Centesimais" over the three data columns; column 3 keeps the walker's
    // rest-day sum.
    for (int r = 1; r < demo.rowCount(); ++r) demo.setCell(4, r, horasCentesimais(demo, r, s.colunas, o.Ccaa));
    demo.setCell(1, 0, pct(o.Epexc44) + " (Excedente até a 6ª)");
    demo.setCell(2, 0, pct(o.Epnormais) + " (Horas Extras acima das 6ª)");
    if (o.Cdom || o.Cfer) demo.setCell(3, 0, pct(o.Epfolga) + sufixoDeFolga(o));
    s.Stotsem = std::move(t);
}

// ---- The hour bank.

// One bank: the card columns it takes from a banked day, the column of the
// day's banked hours and the one of the period's running balance, the
// percentage of the hours owed.
struct Banco {
    std::vector<int> fontes;
    int horas;
    int saldo;
    std::string percentual;
    std::string tituloMes;
};

struct Periodo {
    core::Date inicio, fim;
};

std::vector<Periodo> periodosDe(const Grid& Stbanco)
{
    std::vector<Periodo> p;
    const core::TypedField data = core::field(core::ValueKind::Date);
    for (int r = 1; r < Stbanco.rowCount(); ++r) {
        Periodo x;
        const std::string& ini = Stbanco.cell(0, r);
        const std::string& fim = Stbanco.cell(1, r);
        // A blank row still takes a slot, so period g stays row g + 1 of Stbanco, and an end
        // before its start means no day falls in it.
        if (core::isBlank(ini) && core::isBlank(fim)) {
            // A row left blank holds no day.
            x.inicio = core::Date::fromSerial(1);
            x.fim = core::Date::fromSerial(0);
            p.push_back(x);
            continue;
        }
        // The error cell is column 0 when the initial date is missing or refused, else column 1.
        if (core::isBlank(ini) || core::isBlank(fim) || !core::refusal(data, ini).empty() ||
            !core::refusal(data, fim).empty())
            throw core::ComputeError("Lance a data na linha " + std::to_string(r),
                                     core::CellRef{&Stbanco, core::isBlank(ini) || !core::refusal(data, ini).empty() ? 0 : 1, r});
        x.inicio = *core::readDate(data, ini);
        x.fim = *core::readDate(data, fim);
        // A period that ends before it starts is a slip, never an empty one.
        if (x.fim < x.inicio)
            throw core::TypedValueError("A data final (" + core::DateToStr(x.fim) + ") vem antes da inicial (" +
                                            core::DateToStr(x.inicio) + ") na linha " + std::to_string(r) +
                                            " do acordo do banco de horas",
                                        core::CellRef{&Stbanco, 1, r});
        p.push_back(x);
    }
    return p;
}

// A percentage the sums weigh by.
void checaPercentual(const std::string& texto, const char* nome)
{
    core::check(core::field(core::ValueKind::Percentage, nome, true), texto);
}

}  // namespace

Grid bancoDeHoras(Grid& card, Grid& demo, ColunasDoMes& colunas, const OpcoesDasSomas& o)
{
    // Without agreement periods a grid holding only a title row is read, so no period exists and
    // no day is banked.
    static const Grid vazio(2, 1, 0, 1);
    const Grid& Stbanco = o.Stbanco ? *o.Stbanco : vazio;
    // Periods and percentages are checked before the card is changed, so a failure leaves nothing
    // half-built.
    const std::vector<Periodo> periodos = periodosDe(Stbanco);
    checaPercentual(o.Ebanco1, "Percentual do banco de horas");
    if (o.juntadff) checaPercentual(o.Ebancof, "Percentual do banco de horas nas folgas e feriados");
    std::vector<Banco> bancos;
    // With separated rest days, working-day excess (column 11) banks into columns 19/20 and rest
    // days (13 and 16) into 21/22; otherwise one bank takes all three.
    if (o.juntadff) {
        bancos = {{{11}, 19, 20, o.Ebanco1, "Banco de Horas (" + o.Ebanco1 + "%)"},
                  {{13, 16}, 21, 22, o.Ebancof, "Banco de Horas (" + o.Ebancof + "%) (Folga e Feriados)"}};
    } else {
        bancos = {{{11, 13, 16}, 19, 20, o.Ebanco1, "Banco de Horas (" + o.Ebanco1 + "%)"}};
    }

    // The bank columns of the card and the result grid.
    card.setColCount(o.juntadff ? 23 : 21);
    for (int c = 19; c < card.colCount(); ++c) esvaziaColuna(card, c);
    card.setCell(19, 0, "Banco de Horas");
    card.setCell(20, 0, "Compensação");
    if (o.juntadff) {
        card.setCell(21, 0, "Banco de Horas (Folga e Feriados)");
        card.setCell(22, 0, "Compensação (Folga e Feriados)");
    }
    std::vector<std::string> titulos = {"Data Inicial", "Data Final", "Resultado da Compensação",
                                        "Horas Extras Devidas"};
    if (o.juntadff) {
        titulos.push_back("Resultado da Compensação (Folga e Feriados)");
        titulos.push_back("Horas Extras Devidas (Folga e Feriados)");
    }
    Grid banco(static_cast<int>(titulos.size()), static_cast<int>(periodos.size()) + 1, 1, 1);
    for (std::size_t c = 0; c < titulos.size(); ++c) banco.setCell(static_cast<int>(c), 0, titulos[c]);

    // Banking: a day goes to the first period that holds it.
    std::vector<int> periodo(card.rowCount(), -1);
    bool temDias = false;
    core::Date primeiro, ultimo;
    for (int r = 1; r < card.rowCount(); ++r) {
        core::Date d;
        if (!ehDia(card, r) || !core::TryStrToDate(card.cell(0, r), d)) continue;
        // First and last parsable day keys, in row order; they bound which periods touch the card.
        if (!temDias) primeiro = d;
        ultimo = d;
        temDias = true;
        for (std::size_t g = 0; g < periodos.size(); ++g)
            if (periodos[g].inicio <= d && d <= periodos[g].fim) {
                periodo[r] = static_cast<int>(g);
                break;
            }
        if (periodo[r] < 0) continue;
        for (const Banco& b : bancos) {
            long double h = 0;
            for (int c : b.fontes) h += ConvertHoracentf(card.cell(c, r));
            card.setCell(b.horas, r, dinheiro(h));
            // Holds the 1-based period number only until the balance loop overwrites it with the
            // running balance.
            card.setCell(b.saldo, r, std::to_string(periodo[r] + 1));
        }
        // The banked source cells are zeroed, so the recomputed totals below leave banked days
        // out.
        for (int c : {11, 13, 16}) card.setCell(c, r, "0,00");
    }

    // Totals: plain sums of the days' balances, by week and by month.
    long double semana = 0, mes = 0, folga = 0;
    int k = 0;
    const ColunasDoMes semBanco = {{o.Epnormais, false}, {o.Epfolga, true}};
    // Totals are rebuilt without the participation filter: working-day excess goes into week
    // column 12 and month column 17, rest days into column 18. SdemoHEd rows follow the order of
    // the month totals.
    for (int r = 1; r < card.rowCount(); ++r) {
        const std::string& chave = card.cell(0, r);
        if (chave == kTotalSemanal) {
            card.setCell(12, r, dinheiro(semana));
            semana = 0;
        } else if (chave == kTotalMensal) {
            card.setCell(17, r, dinheiro(mes));
            card.setCell(18, r, dinheiro(folga));
            mes = folga = 0;
            if (++k < demo.rowCount()) {
                demo.setCell(1, k, card.cell(17, r));
                demo.setCell(2, k, card.cell(18, r));
                demo.setCell(3, k, horasCentesimais(demo, k, semBanco, o.Ccaa));
            }
        } else if (!chave.empty()) {
            const long double v = ConvertHoracentf(card.cell(11, r));
            semana += v;
            mes += v;
            folga += ConvertHoracentf(card.cell(13, r)) + ConvertHoracentf(card.cell(16, r));
        }
    }

    // The bank columns of SdemoHEd, "Horas Centesimais" moved last.
    const int hc = 3 + static_cast<int>(bancos.size());
    demo.setColCount(hc + 1);
    for (int r = 0; r < demo.rowCount(); ++r) {
        demo.setCell(hc, r, demo.cell(3, r));
        for (int c = 3; c < hc; ++c) demo.setCell(c, r, "");
    }
    for (std::size_t i = 0; i < bancos.size(); ++i) {
        demo.setCell(3 + static_cast<int>(i), 0, bancos[i].tituloMes);
        // The second bank (rest days) is flagged as rest-day, so the copy without rest days drops
        // it.
        colunas.push_back({bancos[i].percentual, i == 1});
    }

    // Balances: each period's running balance; a positive final balance
    // is owed in the month of its end (the card's last month when it ends
    // later), a negative one is shown and not carried.
    for (std::size_t g = 0; g < periodos.size(); ++g) {
        const int linha = static_cast<int>(g) + 1;
        banco.setCell(0, linha, Stbanco.cell(0, linha));
        banco.setCell(1, linha, Stbanco.cell(1, linha));
        // Balances run over the period's days in card order and overwrite the period numbers in
        // the saldo column.
        std::vector<long double> saldos(bancos.size(), 0);
        for (int r = 1; r < card.rowCount(); ++r) {
            if (periodo[r] != static_cast<int>(g)) continue;
            for (std::size_t i = 0; i < bancos.size(); ++i) {
                saldos[i] += ConvertHoracentf(card.cell(bancos[i].horas, r));
                card.setCell(bancos[i].saldo, r, dinheiro(saldos[i]));
            }
        }
        // Only a period overlapping the card's span of days can owe hours in SdemoHEd.
        const bool noCartao = temDias && periodos[g].fim >= primeiro && periodos[g].inicio <= ultimo;
        int linhaMes = -1;
        if (noCartao) {
            // Owed in the month of the earlier of the period's end and the card's last day; a
            // month absent from SdemoHEd receives nothing.
            const std::string mesDevido = core::FormatDate("mm/yyyy", std::min(periodos[g].fim, ultimo));
            for (int r = 1; r < demo.rowCount() && linhaMes < 0; ++r)
                if (demo.cell(0, r) == mesDevido) linhaMes = r;
        }
        for (std::size_t i = 0; i < bancos.size(); ++i) {
            // A negative balance is shown in the result column but owes 0,00.
            const long double devido = saldos[i] > 0 ? saldos[i] : 0;
            banco.setCell(2 + 2 * static_cast<int>(i), linha, dinheiro(saldos[i]));
            banco.setCell(3 + 2 * static_cast<int>(i), linha, dinheiro(devido));
            if (linhaMes > 0) {
                const int c = 3 + static_cast<int>(i);
                // Added to what is already there, so two periods ending in March owing 3,00 and
                // 2,50 give 5,50.
                demo.setCell(c, linhaMes, dinheiro(core::RP(demo.cell(c, linhaMes)) + devido));
            }
        }
        if (linhaMes > 0) demo.setCell(hc, linhaMes, horasCentesimais(demo, linhaMes, colunas, o.Ccaa));
    }
    risco(card);
    return banco;
}

namespace {

// ---- The rules' own steps after the sums.

void marcaVazios(Grid& card)
{
    for (int r = 1; r < card.rowCount(); ++r) {
        if (card.cell(0, r).empty()) continue;
        for (int c = 6; c < card.colCount(); ++c) {
            const std::string& t = card.cell(c, r);
            // Rows keyed by a total are marked too; only rows with an empty key are skipped.
            if (t.empty() || t == "00:00") card.setCell(c, r, "-");
        }
    }
}

void marcaVaziosDoMes(Grid& card)
{
    for (int r = 1; r < card.rowCount(); ++r) {
        // Every row is marked, blank keys included; a month's last day gets "-----" to set the
        // month apart.
        const std::string marca = ultimoDiaDoMes(card.cell(0, r)) ? "-----" : "-";
        for (int c = 6; c < card.colCount(); ++c) {
            const std::string& t = card.cell(c, r);
            if (t.empty() || t == "00:00") card.setCell(c, r, marca);
        }
    }
}

}  // namespace

ColunasDoMes colunasDoMes(int colunas, bool banco, const OpcoesDasSomas& o)
{
    if (colunas <= 4) return {{o.Epnormais, false}, {o.Epfolga, true}};
    if (!banco) return {{o.Epexc44, false}, {o.Epnormais, false}, {o.Epfolga, true}};
    ColunasDoMes c = {{o.Epnormais, false}, {o.Epfolga, true}, {o.Ebanco1, false}};
    if (colunas >= 6) c.push_back({o.Ebancof, true});
    return c;
}

long double dvc(std::string_view hora, std::string_view sperc, bool Ccaa)
{
    if (!core::cck(hora)) return 0;
    const long double h = core::RP(hora);
    const long double p = core::RP(sperc);
    // 2,00 hours at 50 give 1,00 with Ccaa and 3,00 otherwise.
    return Ccaa ? h * p / 100 : h * (1 + p / 100);
}

Grid sdemotranfere(const Grid& sdemoenvia, const ColunasDoMes& colunas, bool Ccaa)
{
    Grid g(sdemoenvia);
    // The last column is taken as "Horas Centesimais", whatever the number of data columns.
    const int hc = g.colCount() - 1;
    for (std::size_t i = 0; i < colunas.size(); ++i)
        if (colunas[i].folga) esvaziaColuna(g, static_cast<int>(i) + 1);
    esvaziaColuna(g, hc);
    for (int r = 1; r < g.rowCount(); ++r) {
        long double soma = 0;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            if (!colunas[i].folga) soma += dvc(g.cell(static_cast<int>(i) + 1, r), colunas[i].percentual, Ccaa);
        g.setCell(hc, r, dinheiro(soma));
    }
    return g;
}

// The periods are read only so that a bad row throws; the result is dropped.
void checaPeriodosDoBanco(const Grid& Stbanco) { periodosDe(Stbanco); }

SomasDoMes somaMensal(const Grid& SCPonto, const std::vector<std::string>& meses, const OpcoesDasSomas& o)
{
    // What the sums weigh by is read before anything is summed.
    if (o.soma != SomaMensal::somamensal2x && o.soma != SomaMensal::somamensalx)
        checaPercentual(o.Epexc44, "Percentual do excedente semanal");
    checaPercentual(o.Epnormais, "Percentual do excedente diário");
    checaPercentual(o.Epfolga, "Percentual das folgas");
    SomasDoMes s;
    // The walker and the rule steps change this copy; the caller's card stays as it was.
    s.SCPonto = SCPonto;
    const std::vector<Mapeada> mapa = mapaDe(o);
    s.colunas = colunasDe(mapa);
    s.SdemoHEd = gradeDoMes(meses, mapa);
    Grid& card = s.SCPonto;
    if (o.soma == SomaMensal::somamensalx) {
        const int ultima = card.rowCount() - 1;
        somaOsMeses(card, s.SdemoHEd, mapa, o.Ccaa,
                    [&](int r) { return r == ultima || ultimoDiaDoMes(card.cell(0, r)); });
    } else {
        somaOsMeses(card, s.SdemoHEd, mapa, o.Ccaa, [&](int r) { return card.cell(0, r) == kTotalMensal; });
    }

    switch (o.soma) {
    case SomaMensal::somamensal2com: marcaVazios(card); break;
    case SomaMensal::somamensal2:
        risco(card);
        if (o.descarte == Descarte::semanal) {
            esvaziaColuna(card, 12);
            esvaziaColuna(card, 18);
            esvaziaColuna(s.SdemoHEd, 1);
        } else if (o.descarte == Descarte::diario) {
            esvaziaColuna(card, 13);
            esvaziaColuna(card, 19);
            esvaziaColuna(s.SdemoHEd, 2);
        }
        break;
    case SomaMensal::somamensal26: regra26(s, o); break;
    case SomaMensal::somamensal2x:
        risco(card);
        s.Sbanco = bancoDeHoras(card, s.SdemoHEd, s.colunas, o);
        break;
    case SomaMensal::somamensalx: marcaVaziosDoMes(card); break;
    }
    // Made last, so it sees the columns rewritten by the 26-hour rule and the bank percentages
    // added to s.colunas.
    s.SdemoHEdSemDsr = sdemotranfere(s.SdemoHEd, s.colunas, o.Ccaa);
    return s;
}

}  // namespace calc::semanal
