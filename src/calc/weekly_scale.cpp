/*
 * Builds the 19-column computed card of the shift patterns. Workdays get day and night hours, and
 * other days get the folga columns. Each month's last row, and the card's last row, gets the
 * month's worked total, its norm and their difference. divdia gives a marked workday's daily norm
 * from the pattern, but only for months listed in Sdm. somamensalx runs the shared month sums,
 * then comTotais inserts a "Total mês:" row after each month end and moves that day's month
 * columns into it.
 */
#include "calc/weekly_scale.h"

#include "calc/weekly_entry.h"
#include "core/date.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calc::semanal {

namespace {

using core::Grid;

// Marks sit in columns 2 to 5, workday hours in 6 to 9, month totals in 10 to 12, folga values in
// 13 to 16 and month sums in 17 and 18.
constexpr int kColunas = 19;
// The month columns a "Total mês:" row takes from the month's last day.
constexpr int kDoMesDe = 10, kDoMesAte = 18;

void titulos(Grid& g, const OpcoesSemanais& w)
{
    const std::string ad = w.Cadnoturno ? " + Ad. Not." : "";
    const std::string t[kColunas] = {"Data",
                                     "Dia",
                                     "Entrada",
                                     "Saída",
                                     "Entrada",
                                     "Saída",
                                     "Horas Diurnas",
                                     "Horas Noturnas",
                                     "Ad. Not.",
                                     "Horas Noturnas" + ad,
                                     "Total Mensal",
                                     "Normal Mensal",
                                     "Ext. " + w.Epnormais + "%",
                                     "Ext. " + w.Epfolga + "%",
                                     "Ext. Not. " + w.Epfolga + "%",
                                     "Ad. Not.",
                                     "Ext. Not. " + w.Epfolga + "%" + ad,
                                     "HE Mensal " + w.Epnormais + "%",
                                     "HE Mensal " + w.Epfolga + "%"};
    for (int c = 0; c < kColunas; ++c) g.setCell(c, 0, t[c]);
}

bool fimDoMes(const Grid& g, int r)
{
    core::Date d;
    // The grid's last row always ends a month. Any other row whose key does not read as a date is
    // no month end.
    return r == g.rowCount() - 1 || (core::TryStrToDate(g.cell(0, r), d) && d.addDays(1).month() != d.month());
}

bool marcado(const Grid& g, int r)
{
    // A row is marked when any of its four marks differs from "00:00".
    for (int c = 2; c <= 5; ++c)
        if (g.cell(c, r) != "00:00") return true;
    return false;
}

// The daily norm of a row: its day's when it has a mark and is no rest day.
std::string normaDoDia(const Grid& g, int r, const OpcoesDaEscala& o)
{
    // An unmarked day or a rest day has no norm, which is given as an empty text, not "0,00".
    if (!marcado(g, r) || descanso(g.cell(1, r), g.cell(0, r), o.semana.folgas)) return "";
    return divdia(g.cell(0, r), o);
}

// A "Total mês:" row after each month's last day takes the month columns
// of that day, which then shows "-" there; each day with a norm shows it.
Grid comTotais(const Grid& g, const OpcoesDaEscala& o)
{
    // Month ends are counted first, so the output gets one extra row per month.
    std::vector<int> fins;
    for (int r = 1; r < g.rowCount(); ++r)
        if (fimDoMes(g, r)) fins.push_back(r);
    Grid out(kColunas, g.rowCount() + static_cast<int>(fins.size()), 2, 1);
    for (int c = 0; c < kColunas; ++c) out.setCell(c, 0, g.cell(c, 0));
    int linha = 1;
    for (int r = 1; r < g.rowCount(); ++r) {
        const int dia = linha++;
        for (int c = 0; c < kColunas; ++c) out.setCell(c, dia, g.cell(c, r));
        if (fimDoMes(g, r)) {
            const int total = linha++;
            out.setCell(0, total, "Total mês:");
            // The day's month columns move to the total row, and the day shows "-" in their place.
            for (int c = kDoMesDe; c <= kDoMesAte; ++c) {
                out.setCell(c, total, g.cell(c, r));
                out.setCell(c, dia, "-");
            }
        }
        // This runs after the "-" is written, so a month's last day that has a norm shows it in
        // column 11.
        const std::string norma = normaDoDia(g, r, o);
        if (!norma.empty()) out.setCell(11, dia, norma);
    }
    return out;
}

}  // namespace

Grid cartaoDaEscala(const Grid& ST1, const OpcoesDaEscala& o)
{
    const OpcoesSemanais& w = o.semana;
    checaOpcoes(w);
    checaMarcas(ST1);
    if (w.tolerancia) checaTolerancia(*w.tolerancia);
    core::TypedField horasDiarias = core::field(core::ValueKind::Hours, "Horas diárias");
    horasDiarias.ceiling = 24;
    // The daily hours field is checked only for the Routro pattern, the only one whose norm reads
    // Ehd.
    if (o.jornada == Jornada::Routro) core::check(horasDiarias, o.Ehd);
    // The grid has at least one row, for the titles, even when the card is empty.
    Grid g(kColunas, ST1.rowCount() < 1 ? 1 : ST1.rowCount(), 2, 1);
    titulos(g, w);
    const long double q = core::RP(w.EPorAdNot) / 100;
    bool algumaFolga = false;
    for (bool b : w.folgas.dias) algumaFolga = algumaFolga || b;
    long double norma = 0;
    std::string total = "0,00";
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& data = ST1.cell(0, r);
        const std::string& dia = ST1.cell(1, r);
        g.setCell(0, r, data);
        g.setCell(1, r, dia);
        Marcas4 m;
        for (int k = 0; k < 4; ++k) {
            g.setCell(2 + k, r, horaDigitada(ST1.cell(2 + k, r), "00:00", campoDaMarca(k)));
            m[k] = marca(g.cell(2 + k, r));
        }
        Schedule s;
        const Schedule* previsto = nullptr;
        if (w.tolerancia) {
            // The tolerance reads the day key as a date, so a key that is no date throws
            // core::ConvertError here.
            s = ToleranciaSemanal(*w.tolerancia).previsto(core::StrToDate(data), data);
            previsto = &s;
        }
        const std::string noite = horas00(centesimal(noturnas(m, w.noite, previsto)));
        const std::string trabalho = horas00(centesimal(trabalhadas(m, previsto)));
        const bool folga = descanso(dia, data, w.folgas);
        // The norm is read from g after this row's marks are written, so it sees the repaired
        // marks.
        norma += core::RP(normaDoDia(g, r, o));
        const long double n = core::RP(noite);
        // With the reduced night hour, 7,00 night hours become 8,00.
        const long double reduzidas = w.CHReduzida ? n * 60 / 52.5L : n;
        const std::string adicional = w.Cadnoturno ? horas00(reduzidas * q) : "0,00";
        const std::string comAdicional = horas00(w.Cadnoturno ? reduzidas * (1 + q) : reduzidas);
        // A folga is never a workday. With folgas.dias[7] set, a "Feriado" row is not one either;
        // with it clear, a row is compared against an empty weekday text.
        const bool util = !folga && dia != (w.folgas.dias[7] ? "Feriado" : "");
        if (util) {
            g.setCell(6, r, SubtraiHoracent(trabalho, noite));
            g.setCell(7, r, horas00(reduzidas));
            g.setCell(8, r, adicional);
            g.setCell(9, r, comAdicional);
            total = AdicionaHoracent(AdicionaHoracent(total, g.cell(6, r)), g.cell(9, r));
        } else {
            g.setCell(14, r, horas00(reduzidas));
            g.setCell(15, r, adicional);
            g.setCell(16, r, comAdicional);
            // With Cdsrtab set, only rest days pay their day hours in column 13. Without it, every
            // non-workday does when any folga day is set.
            const bool pagaDia = w.folgas.Cdsrtab ? folga : algumaFolga;
            g.setCell(13, r, pagaDia ? SubtraiHoracent(trabalho, noite) : "0,00");
        }
        // 180,00 worked against a norm of 176,00 gives 4,00 in column 12. Both sums then restart
        // for the next month.
        if (fimDoMes(g, r)) {
            g.setCell(11, r, horas00(norma));
            g.setCell(10, r, total);
            g.setCell(12, r, SubtraiHoracent(g.cell(10, r), g.cell(11, r)));
            norma = 0;
            total = "0,00";
        }
    }
    return g;
}

std::string divdia(std::string_view data, const OpcoesDaEscala& o)
{
    // A key that is not ten characters long, or a missing Sdm table, gives "0,00".
    if (core::charCount(data) != 10 || !o.Sdm) return "0,00";
    const std::string mes = core::qs(data, 4, 10);
    bool achou = false;
    // The piece of the key cut by core::qs must match column 0 of some Sdm row. A month missing
    // there adds nothing to the month's norm.
    for (int r = 1; r < o.Sdm->rowCount() && !achou; ++r) achou = o.Sdm->cell(0, r) == mes;
    if (!achou) return "0,00";
    switch (o.jornada) {
    case Jornada::R12x36: return "12,00";
    case Jornada::R4x2: return "11,00";
    case Jornada::R6x1: return "7,33";
    case Jornada::R5x1: return "7,00";
    case Jornada::R5x2: return "8,80";
    case Jornada::Routro: break;
    }
    return dvcsimocent2(o.Ehd);
}

SomasDoMes somamensalx(const Grid& SCPonto, const std::vector<std::string>& meses, const OpcoesDaEscala& o)
{
    OpcoesDasSomas somas;
    somas.soma = SomaMensal::somamensalx;
    somas.Epnormais = o.semana.Epnormais;
    somas.Epfolga = o.semana.Epfolga;
    somas.Ccaa = o.semana.Ccaa;
    // comTotais runs on the card the shared sums return, so the "Total mês:" rows take the summed
    // month columns.
    SomasDoMes s = somaMensal(SCPonto, meses, somas);
    s.SCPonto = comTotais(s.SCPonto, o);
    return s;
}

}  // namespace calc::semanal
