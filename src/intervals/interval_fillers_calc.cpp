/*
 * Turns a time card into interjornada hours on plain grids, and multiplies daily hours by each
 * month's working days. preencheDias reads each card row through the punch layout of its source
 * and writes a day list of first entry and last exit. calculaInterjornada reads those marks and
 * writes the end of the rest and the interjornada into columns 4 and 5. enviaInterjornada then
 * sums column 5 into month rows, matching each day to the row whose column 0 equals mesDoDia of
 * its key. The three steps must run in that order, since each reads what the previous one wrote;
 * preencheDiasUteis stands apart.
 */
#include "intervals/interval_fillers_calc.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/date.h"
#include "core/calendar.h"
#include "core/hourtext.h"
#include "core/text.h"

namespace calvora {

namespace {

// The number of marks read from a card row, and the index pairs of marks that are tested for
// emptiness.
struct Layout {
    int marcas;
    std::vector<std::pair<int, int>> pares;  // emptied in this order when both read "00:00"
};

const Layout& layout(FonteDoCartao f)
{
    // The three punch pairs come first, then the gaps between them. For marks 08:00 12:00 00:00
    // 00:00 00:00 00:00, pairs (2,3) and (4,5) are emptied, leaving entry 08:00 and exit 12:00.
    static const Layout ra3{6, {{0, 1}, {2, 3}, {4, 5}, {1, 2}, {3, 4}}};
    static const Layout resi{2, {{0, 1}}};
    static const Layout dois{4, {{0, 1}, {2, 3}, {1, 2}}};
    switch (f) {
    case FonteDoCartao::RA3: return ra3;
    case FonteDoCartao::RESI: return resi;
    // REIFS and Semanal both read four marks.
    default: return dois;
    }
}

std::string mesDoDia(const std::string& dia) { return core::qs(dia, 4, 10); }

}  // namespace

core::TypedField campoPeriodo() { return campoDiario("Período de descanso"); }

core::TypedField campoDiario(const std::string& nome)
{
    core::TypedField f = core::field(core::ValueKind::Hours, nome);
    f.ceiling = 24;
    return f;
}

core::TypedField campoMarca()
{
    core::TypedField f = core::field(core::ValueKind::TimeOfDay, {}, true);
    f.endOfDay = true;
    return f;
}

std::string periodoDigitado(std::string_view texto)
{
    const std::optional<long long> m = core::minutosDasHoras(texto);
    if (m && *m == 0) return "11:00";
    if (!m || *m > 24 * 60) return std::string(texto);
    return core::horasDoDia(*m);
}

// Every cell is cleared before the resize, so no old mark survives in a row that is kept. With
// lerCartao false the loop below never runs, and every day reads "00:00".
void preencheDias(core::Grid& ST1, const core::Grid& fonte, FonteDoCartao f, bool lerCartao)
{
    core::Grid::Batch lote(ST1);
    for (int c = 0; c < ST1.colCount(); ++c)
        for (int r = 0; r < ST1.rowCount(); ++r) ST1.setCell(c, r, "");
    ST1.setColCount(4);
    ST1.setRowCount(fonte.rowCount());
    const char* titulos[] = {"Data", "Dia", "Entrada", "Saída"};
    for (int c = 0; c < 4; ++c) ST1.setCell(c, 0, titulos[c]);
    const Layout& l = layout(f);
    for (int r = 1; lerCartao && r < fonte.rowCount(); ++r) {
        ST1.setCell(0, r, fonte.cell(0, r));
        ST1.setCell(1, r, fonte.cell(1, r));
        // Marks beyond the layout's count stay empty and are skipped by both searches.
        std::array<std::string, 6> x;
        for (int i = 0; i < l.marcas; ++i) x[i] = fonte.cell(2 + i, r);
        for (auto [a, b] : l.pares)
            if (x[a] == "00:00" && x[b] == "00:00") x[a] = x[b] = "";
        // A "00:00" that survived the pairs is a real midnight exit.
        for (std::string& t : x)
            if (t == "00:00") t = "24:00";
        for (int i = 0; i <= 5; ++i)
            if (!x[i].empty()) {
                ST1.setCell(2, r, x[i]);
                break;
            }
        // The search stops at index 1, so a row whose only mark is its first gets an entry but no
        // exit; it then reads exit "00:00" and counts as a day off.
        for (int i = 5; i >= 1; --i)
            if (!x[i].empty()) {
                ST1.setCell(3, r, x[i]);
                break;
            }
    }
    for (int r = 1; r < ST1.rowCount(); ++r)
        for (int c : {2, 3})
            if (ST1.cell(c, r).empty()) ST1.setCell(c, r, "00:00");
}

// The period and both mark columns are read by their typed fields before any cell is written.
void calculaInterjornada(core::Grid& ST1, const std::string& periodo, const std::unordered_set<std::string>& repousos)
{
    const long long descanso = core::readMinutes(campoPeriodo(), periodo);
    for (int c : {2, 3}) core::checkColumn(ST1, c, campoMarca());
    core::Grid::Batch lote(ST1);
    ST1.setColCount(6);
    ST1.setCell(4, 0, "Final do Período");
    ST1.setCell(5, 0, "Interjornada");
    // An entry of "24:00" is a shift that begins at midnight: the start of its day.
    auto entrada = [&](int r) { return core::minutosDoDia(ST1.cell(2, r)) % 1440; };
    auto folga = [&](int r) { return ST1.cell(2, r) == "00:00" || ST1.cell(3, r) == "00:00"; };
    for (int r = 2; r < ST1.rowCount(); ++r) {
        // The last day worked before, and the rest days between.
        int q = r - 1, diasDeRepouso = 0;
        // This walks back over the days off before a worked day, counting those whose key is a
        // rest day.
        while (q >= 1 && !folga(r) && folga(q)) {
            if (repousos.count(ST1.cell(0, q))) ++diasDeRepouso;
            --q;
        }
        // The first row, a day off, and a day with no worked day before it get "00:00", and their
        // column 4 is left as it is.
        if (q < 1 || folga(q) || folga(r)) {
            ST1.setCell(5, r, "00:00");
            continue;
        }
        // Minutes from the start of the last day worked.
        long long saida = core::minutosDoDia(ST1.cell(3, q));
        if (saida < entrada(q)) saida += 1440;
        // Example: Saturday exit 23:00 is 1380, plus 660 rest, plus 1440 for Sunday, gives 3480.
        // Monday has dias 2, so proxima is 2880 + 480 = 3360; the cut is 120 minutes (02:00), and
        // the end is 3480 % 1440 = 10:00.
        const long long fim = saida + descanso + diasDeRepouso * 1440LL;
        core::Date antes, dia;
        // Without two readable dates, the row distance stands in for the days between.
        const int dias = core::TryStrToDate(ST1.cell(0, q), antes) && core::TryStrToDate(ST1.cell(0, r), dia)
                             ? dia - antes
                             : r - q;
        const long long proxima = dias * 1440LL + entrada(r);
        ST1.setCell(4, r, core::horasDoDia(fim % 1440));
        ST1.setCell(5, r, core::horasDoDia(fim > proxima ? fim - proxima : 0));
    }
}

// Column col is emptied in every month row before the sum, so pressing again does not add twice.
// For duplicate month keys emplace keeps the first row, and a day without a month row is skipped.
void enviaInterjornada(core::Grid& Shemd, int col, const core::Grid& ST1)
{
    core::checkColumn(ST1, 5, core::field(core::ValueKind::Hours));
    core::Grid::Batch lote(Shemd);
    std::unordered_map<std::string, int> linha;
    for (int r = 1; r < Shemd.rowCount(); ++r) {
        Shemd.setCell(col, r, "");
        linha.emplace(Shemd.cell(0, r), r);
    }
    for (int r = 1; r < ST1.rowCount(); ++r) {
        const auto m = linha.find(mesDoDia(ST1.cell(0, r)));
        if (m == linha.end()) continue;
        Shemd.setCell(col, m->second, core::AdicionaHora(Shemd.cell(col, m->second), ST1.cell(5, r)));
    }
}

void preencheDiasUteis(core::Grid& tabx, const core::Grid& Sdsr, int colx, const std::string& m50,
                       const std::string& m100)
{
    // Both times are read before a month is counted.
    const long long dia50 = core::readMinutes(campoDiario("Horas diárias a 50%"), m50);
    const long long dia100 = core::readMinutes(campoDiario("Horas diárias a 100%"), m100);
    // Any value other than "Sim", including a blank, counts as a working day.
    std::unordered_map<std::string, int> uteis;
    for (int d = 1; d < Sdsr.rowCount(); ++d)
        if (Sdsr.cell(colx, d) != "Sim") ++uteis[mesDoDia(Sdsr.cell(0, d))];
    core::Grid::Batch lote(tabx);
    for (int r = 1; r < tabx.rowCount(); ++r) {
        const auto u = uteis.find(tabx.cell(0, r));
        if (u == uteis.end()) continue;
        // Example: 22 working days at 01:30 are 22 × 90 = 1980 minutes, written "033:00".
        if (dia50 > 0) tabx.setCell(1, r, core::horaDosMinutos(u->second * dia50, 3));
        // The 100 % column is written only when the grid has one.
        if (dia100 > 0 && tabx.colCount() > 2) tabx.setCell(2, r, core::horaDosMinutos(u->second * dia100, 3));
    }
}

}  // namespace calvora
