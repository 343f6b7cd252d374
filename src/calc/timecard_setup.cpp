/*
 * Lays out the month parameter grids and the time card grids. modelo gives each MonthGrid kind its
 * titles and per-column defaults. layMonthGrid and completeMonthGrid run before and after the
 * caller's restore, as cardFirstPass and cardSecondPass do for the computed card. jornadax fills
 * each day's scheduled hours from SJDia. preenchecartao and preenchecartao2 copy marks between the
 * computed card (marks from column 3) and the entry card (marks from column 2). The routines that
 * resize or fill a grid wrap their edits in a Grid::Batch.
 */
#include "calc/timecard_setup.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

using core::Grid;

struct MonthGridSpec {
    std::vector<std::string> titulos;
    std::vector<std::string> padroes;
};

const MonthGridSpec& modelo(MonthGrid g)
{
    // Indexed by the MonthGrid value, so the entries must stay in the enumerators' order. Each
    // defaults list has one entry per title after "Data"; for example, SJDia has nine titles and
    // eight defaults.
    static const MonthGridSpec specs[] = {
        {{"Data", "Divisor Mensal"}, {"220"}},
        {{"Data", "Hora do Inicio", "Hora do Término", "Percentual"}, {"22:00", "05:00", "20"}},
        {{"Data", "Até 2hs", "De 2hs-3hs", "De 3hs-4hs", "De 4hs-5hs", "Mais de 5hs", "Folga", "Feriado"},
         {"50", "50", "50", "50", "50", "100", "100"}},
        {{"Data", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado"},
         {"08:00", "08:00", "08:00", "08:00", "08:00", "04:00", "00:00", "00:00"}},
        {{"Data", "Valor"}, {"0,00"}},
        {{"Data", "Valor (HE noturna)"}, {"0,00"}},
        {{"Data", "Valor Pago"}, {"0,00"}},
        {{"Data", "Valor Pago"}, {"0,00"}},
        {{"Data", "Exibir?"}, {"Sim"}},
    };
    return specs[static_cast<int>(g)];
}

// The paid weekly-rest grids and the months to show keep what they hold in
// a first layout; the months to show keep it always.
bool guardaNaPrimeira(MonthGrid g)
{
    // For these kinds, layMonthGrid fixes the first row and column and writes no defaults in a
    // first layout, and completeMonthGrid leaves column 0 as the restore left it.
    return g == MonthGrid::Sdsrpago || g == MonthGrid::Sdsrpagon || g == MonthGrid::Snexibir;
}

// The last working column of the card's first pass: the marks and the first
// result columns.
int ultimaDeTrabalho(Marcacao m)
{
    // RESI ends at column 6 and REIFS at 9; RA3 and any other value end at 11.
    switch (m) {
    case Marcacao::RESI: return 6;
    case Marcacao::REIFS: return 9;
    case Marcacao::RA3: break;
    }
    return 11;
}

// A day without a first entry counts as a day without work: these columns
// take "00:00" where they hold no digit, except the marks, whose blanks the
// card's checks read (a blank beside a mark is no midnight).
constexpr int kSemTrabalhoDe = 4;
constexpr int kSemTrabalhoAte = 10;

void zeraSemDigito(Grid& g, int c, int r)
{
    // Only a cell without a digit is replaced, so a real "00:00" or "23:15" stays.
    if (!core::cck(g.cell(c, r))) g.setCell(c, r, "00:00");
}

void chaveEDia(Grid& g, int r, core::Date inicio, const std::vector<std::string>& semana)
{
    // Row r is day r - 1 from inicio, so semana needs one entry for each data row.
    g.setCell(1, r, semana[r - 1]);
    g.setCell(0, r, core::DateToStr(inicio.addDays(r - 1)));
}

void diaSemTrabalho(Grid& g, int r, Marcacao layout)
{
    // Only a day whose first mark reads exactly "00:00" is treated as a day without work.
    if (g.cell(3, r) != "00:00") return;
    const int depoisDasMarcas = CardLayout::kPrimeiraMarca + cardLayout(layout).marcas;
    // Starts after the marks, and never before column 4, so the blank marks the checks read stay
    // untouched.
    for (int c = std::max(kSemTrabalhoDe, depoisDasMarcas); c <= kSemTrabalhoAte && c < g.colCount(); ++c)
        zeraSemDigito(g, c, r);
}

}  // namespace

const std::vector<std::string>& monthGridTitles(MonthGrid g) { return modelo(g).titulos; }
const std::vector<std::string>& monthGridDefaults(MonthGrid g) { return modelo(g).padroes; }

void writeMonthGridTitles(Grid& g, MonthGrid kind)
{
    const std::vector<std::string>& t = monthGridTitles(kind);
    for (int c = 0; c < static_cast<int>(t.size()); ++c) g.setCell(c, 0, t[c]);
}

void layMonthGrid(Grid& g, MonthGrid kind, const std::vector<std::string>& meses, bool primeira)
{
    const std::vector<std::string>& padroes = monthGridDefaults(kind);
    // One column for the month key plus one per default, so a grid keeps no columns beyond its
    // defaults.
    const int colunas = static_cast<int>(padroes.size()) + 1;
    Grid::Batch lote(g);
    // meses must hold one key per data row; the row count is set from it here.
    g.setRowCount(static_cast<int>(meses.size()) + 1);
    g.setColCount(colunas);
    if (guardaNaPrimeira(kind)) {
        g.setFixedCols(1);
        g.setFixedRows(1);
    }
    // Later layouts empty every data cell: a value kept where it stood
    // would go to whatever month now stands there (an earlier admission
    // would give the new first month the divisor or the "Não" of the month
    // that stood first); the restore puts each value back under its month.
    for (int r = 1; r < g.rowCount(); ++r) {
        g.setCell(0, r, meses[r - 1]);
        for (int c = 1; c < colunas; ++c) {
            if (!primeira)
                g.setCell(c, r, "");
            else if (!guardaNaPrimeira(kind))
                g.setCell(c, r, padroes[c - 1]);
        }
    }
}

void completeMonthGrid(Grid& g, MonthGrid kind, const std::vector<std::string>& meses)
{
    const std::vector<std::string>& padroes = monthGridDefaults(kind);
    const int colunas = static_cast<int>(padroes.size()) + 1;
    Grid::Batch lote(g);
    for (int r = 1; r < g.rowCount(); ++r) {
        // For the paid weekly-rest grids and the months to show, column 0 stays as the restore
        // wrote it.
        if (!guardaNaPrimeira(kind)) g.setCell(0, r, meses[r - 1]);
        for (int c = 1; c < colunas; ++c) {
            const std::string& t = g.cell(c, r);
            // For the months to show, only a blank cell takes "Sim", so a restored "Não" (no
            // digit) survives; for the other kinds, any cell without a digit takes its default.
            const bool vazia = kind == MonthGrid::Snexibir ? core::trim(t).empty() : !core::cck(t);
            if (vazia) g.setCell(c, r, padroes[c - 1]);
        }
    }
}

const std::vector<std::string>& cardMarkTitles(Marcacao layout)
{
    static const std::vector<std::string> resi{"Entrada", "Saída", "Intervalo"};
    static const std::vector<std::string> doisPares{"1º T. Entrada", "1º T. Saída", "2º T. Entrada", "2º T. Saída"};
    static const std::vector<std::string> tresPares{"1º T. Entrada", "1º T. Saída", "2º T. Entrada",
                                                    "2º T. Saída",   "3º T. Entrada", "3º T. Saída"};
    switch (layout) {
    case Marcacao::RESI: return resi;
    case Marcacao::REIFS: return doisPares;
    case Marcacao::RA3: break;
    }
    return tresPares;
}

void layCardTitles(Grid& SCPonto, const CardOptions& o)
{
    const CardLayout lay = cardLayout(o.layout);
    const bool resi = o.layout == Marcacao::RESI;
    Grid::Batch lote(SCPonto);
    // The column count depends on Chdhn, which adds the joined columns titled below.
    SCPonto.setColCount(lay.colunas(o.Chdhn));
    SCPonto.setCell(0, 0, "Data");
    SCPonto.setCell(1, 0, "Dia da Sem.");
    SCPonto.setCell(CardLayout::kJornada, 0, resi ? "Jornada" : "Carga Hor.");
    const std::vector<std::string>& marcas = cardMarkTitles(o.layout);
    for (int k = 0; k < lay.marcas; ++k) SCPonto.setCell(CardLayout::kPrimeiraMarca + k, 0, marcas[k]);
    // Example: with Chredap, Chdhn and Cpnot all false, the title is "Total Noturno + H. Reduzidas
    // + Adic. Not.".
    std::string noturno = "Total Noturno";
    if (!o.Chredap) noturno += " + H. Reduzidas";
    if (!o.Chdhn && !o.Cpnot) noturno += " + Adic. Not.";
    SCPonto.setCell(lay.TD, 0, "Total Diurno");
    SCPonto.setCell(lay.TN(), 0, noturno);
    SCPonto.setCell(lay.ED(), 0, "Extra Diurno");
    SCPonto.setCell(lay.EN(), 0, "Extra Noturno");
    if (o.Chdhn) {
        SCPonto.setCell(lay.ENAdicional(), 0, "Extra Noturno + Adic. Not.");
        SCPonto.setCell(lay.Juntas(), 0, "Extra Diurno + Extra Noturno");
        // The column after the joined ones gets an empty title, clearing whatever it held.
        SCPonto.setCell(lay.Juntas() + 1, 0, "");
    }
}

bool cardHasMarkTitles(const std::vector<std::string>& titulos)
{
    std::set<std::string> nomes;
    for (Marcacao m : {Marcacao::RESI, Marcacao::REIFS, Marcacao::RA3})
        nomes.insert(cardMarkTitles(m).begin(), cardMarkTitles(m).end());
    for (int c = CardLayout::kPrimeiraMarca; c < static_cast<int>(titulos.size()); ++c)
        if (nomes.count(titulos[c]) > 0) return true;
    return false;
}

std::vector<std::string> cardWeekdays(core::Date inicio, int dias, const core::HolidaySettings& h)
{
    std::vector<std::string> out;
    // A negative or zero dias gives an empty list.
    out.reserve(dias > 0 ? dias : 0);
    for (int i = 0; i < dias; ++i) {
        const core::Date d = inicio.addDays(i);
        out.push_back(core::feriados(h, core::diaDaSemana(d), core::DateToStr(d)));
    }
    return out;
}

void cardFirstPass(Grid& SCPonto, Marcacao layout, core::Date inicio, const std::vector<std::string>& semana,
                   bool primeira)
{
    const int ultima = ultimaDeTrabalho(layout);
    Grid::Batch lote(SCPonto);
    // The row count follows semana, so a shorter period drops the rows past its end.
    SCPonto.setRowCount(static_cast<int>(semana.size()) + 1);
    for (int r = 1; r < SCPonto.rowCount(); ++r) {
        for (int c = CardLayout::kPrimeiraMarca; c <= ultima; ++c) {
            if (primeira)
                zeraSemDigito(SCPonto, c, r);
            else
                SCPonto.setCell(c, r, "");
        }
        // The key and weekday are written after the marks, whether or not this is a first layout.
        chaveEDia(SCPonto, r, inicio, semana);
        if (primeira) diaSemTrabalho(SCPonto, r, layout);
    }
}

void cardSecondPass(Grid& SCPonto, Marcacao layout, core::Date inicio, const std::vector<std::string>& semana)
{
    const int ultima = ultimaDeTrabalho(layout);
    Grid::Batch lote(SCPonto);
    // Bounded by both the row count and semana. Only cells that are exactly empty take "00:00", so
    // the blank mask "  :  " left by preenchecartao2 stays blank.
    for (int r = 1; r < SCPonto.rowCount() && r <= static_cast<int>(semana.size()); ++r) {
        for (int c = CardLayout::kPrimeiraMarca; c <= ultima; ++c)
            if (SCPonto.cell(c, r).empty()) SCPonto.setCell(c, r, "00:00");
        chaveEDia(SCPonto, r, inicio, semana);
        diaSemTrabalho(SCPonto, r, layout);
    }
}

void jornadax(Grid& SCPonto, const Grid& SJDia)
{
    // The last SJDia row of each month, and the last column of each title.
    std::unordered_map<std::string, int> linhas;
    // Later rows overwrite earlier ones, so a month listed twice uses its last row; titles work
    // the same way.
    for (int r = 1; r < SJDia.rowCount(); ++r) linhas[SJDia.cell(0, r)] = r;
    std::unordered_map<std::string, int> colunas;
    for (int c = 1; c < SJDia.colCount(); ++c) colunas[SJDia.cell(c, 0)] = c;
    Grid::Batch lote(SCPonto);
    for (int r = 1; r < SCPonto.rowCount(); ++r) {
        // Looks up the day key's month among SJDia's month keys; a day whose month or weekday
        // title is missing keeps its hours.
        const auto mes = linhas.find(core::qs(SCPonto.cell(0, r), 4, 10));
        if (mes == linhas.end()) continue;
        const auto col = colunas.find(SCPonto.cell(1, r));
        if (col == colunas.end()) continue;
        SCPonto.setCell(CardLayout::kJornada, r, SJDia.cell(col->second, mes->second));
    }
}

int entryMarks(Marcacao layout) { return cardLayout(layout).marcas; }

void preenchecartao(const Grid& SCPonto, Grid& S2T, Marcacao layout)
{
    const int marcas = entryMarks(layout);
    Grid::Batch lote(S2T);
    // Row 0 is copied too, so the entry card takes the computed card's titles. Entry column k
    // comes from computed column k + 1.
    S2T.setRowCount(SCPonto.rowCount());
    S2T.setColCount(marcas + 2);
    for (int r = 0; r < SCPonto.rowCount(); ++r) {
        S2T.setCell(0, r, SCPonto.cell(0, r));
        S2T.setCell(1, r, SCPonto.cell(1, r));
        for (int k = 2; k < marcas + 2; ++k) S2T.setCell(k, r, SCPonto.cell(k + 1, r));
    }
}

void preenchecartao2(const Grid& S2T, Grid& SCPonto, Marcacao layout, const Progress& progresso)
{
    const int marcas = entryMarks(layout);
    const bool mascara = layout != Marcacao::RESI;
    // Row 0 is not copied back, so the computed card keeps its own titles.
    const int ultima = SCPonto.rowCount() - 1;
    // Progress is reported as (0, last row) first, then once for each row copied.
    if (progresso) progresso(0, ultima);
    Grid::Batch lote(SCPonto);
    for (int r = 1; r <= ultima; ++r) {
        for (int k = 2; k < marcas + 2; ++k) {
            const std::string& t = S2T.cell(k, r);
            // A blank stays the blank of the mask: filled it would read as
            // midnight, and as "" a later layout would fill it so.
            SCPonto.setCell(k + 1, r, core::isBlank(t) ? std::string(kMarcaEmBranco) : mascara ? core::Rforhora(t) : t);
        }
        if (progresso) progresso(r, ultima);
    }
}

}  // namespace calc
