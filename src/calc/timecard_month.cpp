/*
 * Copies the computed card into a printed card split into month blocks. Along the way it cuts each
 * day's extra hours into overtime percentages and sums them per month for two demonstration grids.
 * computeCardMonths walks the card and the day table together, feeding day and night hours into
 * two PercentScratch objects and summing the total columns as text. Its fechaBloco lambda writes a
 * block's total and breakdown rows, folds the scratch into the block's month and clears it.
 * demonstrativo then lays the month maps out as grids, and AdicionalHEN widens the night grid when
 * Cpnot is set.
 */
#include "calc/timecard_month.h"

#include <stdexcept>
#include <unordered_map>

#include "calc/timecard_time.h"
#include "core/date.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

// Produces one bold line per percentage in ascending order; an empty scratch gives "".
std::string detalhe(const PercentScratch& s)
{
    std::string out;
    for (const auto& [perc, horas] : s.itens())
        out += "<br><b>Com " + std::to_string(perc) + "% :" + horas + "</b></br>";
    return out;
}

// Hours per percentage of every month row of a demonstration grid.
using HorasDoMes = std::map<int, std::string>;

void somaNoMes(std::vector<HorasDoMes>& meses, int linha, const PercentScratch& s)
{
    // A block whose last day's month is not a demonstration month (-1) adds nothing.
    if (linha < 0) return;
    for (const auto& [perc, horas] : s.itens()) {
        // operator[] creates the entry on its first use, so a percentage appears in the month even
        // when its sum is zero.
        std::string& cel = meses[linha][perc];
        cel = somaCentesimal(cel, horas);
    }
}

// Lays out a demonstration grid: month keys, one column per percentage that
// received hours in some month, then the weighted total. preencheTudo: every
// empty percentage cell reads "00:00" (day grid); otherwise only the columns
// whose first month has hours.
core::Grid demonstrativo(const std::vector<std::string>& meses, const std::vector<HorasDoMes>& horas,
                         bool preencheTudo, const std::string& tituloTotal, bool Ccaa, bool reduzir)
{
    // Example: when 50% has hours only in the second month, its flag is false. The || below keeps
    // a true once set.
    std::map<int, bool> percentuais;  // percentage -> the first month has hours
    for (std::size_t i = 0; i < horas.size(); ++i)
        for (const auto& item : horas[i]) percentuais[item.first] = percentuais[item.first] || i == 0;

    const int linhas = static_cast<int>(meses.size()) + 1;
    // Gives one "Data" column, one column per percentage and the total column.
    const int colunas = static_cast<int>(percentuais.size()) + 2;
    core::Grid g(colunas, linhas, 1, 1);
    g.setCell(0, 0, "Data");
    int c = 1;
    for (const auto& item : percentuais) g.setCell(c++, 0, std::to_string(item.first) + "%");
    g.setCell(colunas - 1, 0, tituloTotal);

    for (int r = 1; r < linhas; ++r) {
        g.setCell(0, r, meses[r - 1]);
        long double soma = 0;
        c = 1;
        for (const auto& [perc, primeiroTem] : percentuais) {
            const auto it = horas[r - 1].find(perc);
            std::string cel = it == horas[r - 1].end() ? std::string() : it->second;
            // The day grid fills every empty cell; the night grid fills only the columns whose
            // first month has hours, and leaves the rest empty.
            if (cel.empty() && (preencheTudo || primeiroTem)) cel = "00:00";
            // Each cell is weighted by its column title ("50%") through dvcsimo, as Ccaa selects.
            soma += core::RP(dvcsimo(cel, g.cell(c, 0), Ccaa));
            g.setCell(c++, r, std::move(cel));
        }
        // Converts reduced night hours of 52.5 minutes to clock hours: 7,00 becomes 7 × 60 / 52.5
        // = 8,00.
        if (reduzir) soma = soma * 60 / 52.5L;
        g.setCell(colunas - 1, r, core::ft("r", soma));
    }
    return g;
}

std::string tituloNoturno(const CardOptions& o)
{
    if (o.Hered && o.Chredap) return "Horas Centesimais Noturnas Reduzidas";
    if (o.Hered) return "Horas Centesimais Noturnas";
    return "Horas Centesimais";
}

}  // namespace

void PercentScratch::adiciona(int perc, std::string_view horas)
{
    std::string& cel = horas_[perc];
    cel = somaCentesimal(cel, horas);
}

void HEx(PercentScratch& s, std::string_view horas, const MonthBands& faixas, int nux)
{
    // Band nux's percentage sits at index nux − 1 of faixas.perc.
    s.adiciona(faixas.perc[nux - 1], SubtraiHoraU(horas, nux));
}

void calpesc(PercentScratch& s, std::string_view horas, const MonthBands& faixas)
{
    // Example: 3.5 hours reach bands 1, 2 and 3 (above 0, 2 and 3 but not 4); exactly 2 hours
    // reach band 1 only.
    const long double h = dvcsimox(horas);
    if (h > 0) HEx(s, horas, faixas, 1);
    for (int n = 2; n <= 5; ++n)
        if (h > n) HEx(s, horas, faixas, n);
}

void calperc(PercentScratch& s, std::string_view horas, const CardDay& dia)
{
    if (!dia.faixas) return;
    switch (dia.tipo) {
    case kDiaDescanso: s.adiciona(dia.faixas->perc[MonthBands::kFolga], horas); break;
    case kDiaFeriado: s.adiciona(dia.faixas->perc[MonthBands::kFeriado], horas); break;
    default: calpesc(s, horas, *dia.faixas); break;
    }
}

std::string dvphe(const core::Grid& gridphe, std::string_view s, int icont)
{
    if (s == "Folga") return gridphe.cell(6, icont);
    if (s == "Feriado") return gridphe.cell(7, icont);
    if (!core::cck(s)) return "50";
    const long double h = core::RP(dvcsimo2(s));
    int col = 0;
    // Example: 2.5 hours take column 2. Because the tests are strict, a whole 2, 3, 4 or 5 leaves
    // col at 0.
    if (h < 2)
        col = 1;
    else if (h > 2 && h < 3)
        col = 2;
    else if (h > 3 && h < 4)
        col = 3;
    else if (h > 4 && h < 5)
        col = 4;
    else if (h > 5)
        col = 5;
    return col ? gridphe.cell(col, icont) : std::string("50");
}

int diaDoPeriodo(std::string_view EPAq)
{
    core::TypedField f = core::field(core::ValueKind::WholeCount, "Período aquisitivo", true);
    // readNumber enforces the whole-count kind and the ceiling of 28; the lower bound is checked
    // below.
    f.ceiling = 28;
    const long double d = core::readNumber(f, EPAq);
    if (d < 1)
        throw core::TypedValueError("'" + core::trim(EPAq) + "' não é um dia válido: vai de 1 a 28 (" + f.name +
                                    ")");
    return static_cast<int>(d);
}

void AdicionalHEN(core::Grid& stenvia, const core::Grid& stspan)
{
    // Row 0 and rows beyond stspan keep 0, which leaves their multiplier at 1.
    std::vector<long double> percentuais(stenvia.rowCount(), 0);
    for (int r = 1; r < stenvia.rowCount() && r < stspan.rowCount(); ++r) percentuais[r] = percentualNoturno(stspan, r);
    core::Grid::Batch lote(stenvia);
    // The former last column, which the premium multiplies: 8,00 at 20% gives 9,60.
    const int anterior = stenvia.colCount() - 1;
    stenvia.setColCount(anterior + 3);
    stenvia.setCell(anterior + 1, 0, "Adic. Noturno");
    stenvia.setCell(anterior + 2, 0, "HE + Adic. Noturno");
    const int colSpan = stspan.colCount() - 1;
    for (int r = 1; r < stenvia.rowCount(); ++r) {
        stenvia.setCell(anterior + 1, r, stspan.cell(colSpan, r));
        stenvia.setCell(anterior + 2, r,
                        core::ft("r", core::RP(stenvia.cell(anterior, r)) * (1 + percentuais[r] / 100)));
    }
}

MonthResult computeCardMonths(const core::Grid& SCPonto, const CardDayTable& dias, const CardOptions& o,
                              const MonthInputs& in)
{
    const CardLayout lay = cardLayout(o.layout);
    const int ultima = SCPonto.rowCount() - 1;
    // The title row aside, the card and the table must have one row per day.
    if (dias.size() != ultima) throw std::logic_error("the day table was built from another card");
    const core::Date demissao = core::StrToDate(in.dtademissao);
    const int diaBloco = diaDoPeriodo(in.EPAq);

    std::vector<int> somadas;
    // colNoite stays -1 in the joined layout, where a single column feeds only the day scratch.
    int colDia, colNoite = -1;
    if (o.Chdhn) {
        somadas = {lay.Juntas()};
        colDia = lay.Juntas();
    } else {
        somadas = {lay.TD, lay.TN(), lay.ED(), lay.EN()};
        colDia = lay.ED();
        colNoite = lay.EN();
    }

    std::unordered_map<std::string, int> linhaDoMes;
    // emplace keeps the first row when a month key repeats.
    for (std::size_t i = 0; i < in.meses.size(); ++i) linhaDoMes.emplace(in.meses[i], static_cast<int>(i));
    std::vector<HorasDoMes> demoDia(in.meses.size()), demoNoite(in.meses.size());

    const int colunas = SCPonto.colCount();
    MonthResult res;
    core::Grid& pr = res.Sprint;
    pr.setColCount(colunas);
    for (int c = 0; c < colunas; ++c) pr.setCell(c, 0, "<b>" + SCPonto.cell(c, 0) + "</b>");

    PercentScratch blocoDia, blocoNoite;
    std::vector<std::string> somas(somadas.size(), "00:00");
    // Closes the block whose last day is in row t: the total row, the
    // breakdown row, and the month of the demonstration grids.
    auto fechaBloco = [&](int t, const CardDay& ultimoDia) {
        pr.setCell(1, t + 1, "Total do mês");
        for (std::size_t k = 0; k < somadas.size(); ++k) pr.setCell(somadas[k], t + 1, somas[k]);
        pr.setCell(colDia, t + 2, detalhe(blocoDia));
        if (colNoite >= 0) pr.setCell(colNoite, t + 2, detalhe(blocoNoite));
        const auto m = linhaDoMes.find(ultimoDia.mes);
        const int linha = m == linhaDoMes.end() ? -1 : m->second;
        somaNoMes(demoDia, linha, blocoDia);
        somaNoMes(demoNoite, linha, blocoNoite);
        blocoDia.limpa();
        blocoNoite.limpa();
        std::fill(somas.begin(), somas.end(), std::string("00:00"));
    };

    // t is the printed row; it runs ahead of j by the rows inserted after each block.
    int t = 1;
    for (int j = 1; j <= ultima; ++j, ++t) {
        const CardDay& dia = dias.linha(j);
        if (dia.chave != SCPonto.cell(0, j)) throw std::logic_error("the day table was built from another card");
        for (int c = 0; c < colunas; ++c) pr.setCell(c, t, SCPonto.cell(c, j));

        // The day scratch always reads colDia; the night scratch is fed only in the split layout.
        calperc(blocoDia, SCPonto.cell(colDia, j), dia);
        if (colNoite >= 0) calperc2(blocoNoite, SCPonto.cell(colNoite, j), dia);
        for (std::size_t k = 0; k < somadas.size(); ++k) {
            const std::string& cel = SCPonto.cell(somadas[k], j);
            if (core::charCount(cel) <= 5) somas[k] = somaCentesimal(somas[k], cel);
        }

        const core::Date seguinte = dia.data.addDays(1);
        // With diaBloco 16, the 15th closes the block when the 16th is not past the dismissal.
        // Adding 3 plus the loop's ++t leaves rows for the total, the breakdown and a blank row.
        if (seguinte <= demissao && seguinte.day() == diaBloco) {
            fechaBloco(t, dia);
            t += 3;
        } else if (dia.chave == in.dtademissao) {
            fechaBloco(t, dia);
            t += 2;
        }
    }
    // Trims the grid to the rows actually written, whichever way the last day ended.
    pr.setRowCount(t);

    res.SdemoHEd = demonstrativo(in.meses, demoDia, true, "Horas Centesimais", o.Ccaa, false);
    res.SdemoHEn = demonstrativo(in.meses, demoNoite, false, tituloNoturno(o), o.Ccaa, o.Chredap);
    if (o.Cpnot) {
        // Without Span, the 1×1 grid lends no percentages, so every row's premium is zero.
        static const core::Grid semSpan(1, 1, 0, 0);
        AdicionalHEN(res.SdemoHEn, in.Span ? *in.Span : semSpan);
    }
    return res;
}

}  // namespace calc
