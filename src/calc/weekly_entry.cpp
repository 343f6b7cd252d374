/*
 * Turns typed text into card marks and fills the weekly card. horaDigitada normalises one typed
 * mark and is shared by normalizaMarcas, colaBloco and repetePeriodo, while campoDaMarca gives the
 * kind each mark column is checked against. layCard builds the card's rows from a start date and a
 * list of weekday texts, and rewriteWeekdays refreshes those texts. colaBloco pastes a clipboard
 * block, repetePeriodo stamps a work-and-rest cycle over a date range, and zeraCartao resets every
 * mark. colaBloco and repetePeriodo read and check all their input before the first write, so a
 * refusal leaves the card as it was.
 */
#include "calc/weekly_entry.h"

#include <algorithm>

#include "calc/timecard_clipboard.h"
#include "core/calendar.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/text.h"

namespace calc::semanal {

namespace {

// The length of a schedule cycle in days, and how many of its first days are worked.
struct Ciclo {
    int dias;
    int trabalho;
};

Ciclo ciclo(Escala e)
{
    switch (e) {
    case Escala::E4x2: return {6, 4};
    case Escala::E5x1: return {6, 5};
    case Escala::E6x1: return {7, 6};
    case Escala::E5x2: return {7, 5};
    case Escala::E6x2: return {8, 6};
    case Escala::E12x36: break;
    }
    // E12x36, and any value not listed, gives a two-day cycle with one working day; repetePeriodo
    // walks 12x36 on a path of its own.
    return {2, 1};
}

core::Date dataDoCampo(std::string_view texto, const char* campo)
{
    // A blank date is refused with a prompt naming the field; any other text goes through readDate
    // under the field's name.
    if (core::isBlank(texto)) throw core::ComputeError(std::string("Digite a ") + campo);
    return *core::readDate(core::field(core::ValueKind::Date, campo), texto);
}

bool digito(char c) { return c >= '0' && c <= '9'; }

// The marks of the repeat-period filler, by the labels beside them.
const char* const kMarcasDoFiltro[4] = {"Entrada", "Saída Intervalo", "Entrada Intervalo", "Saída"};

}  // namespace

core::TypedField campoDaMarca(int k)
{
    static const char* const kNomes[4] = {"1ª Entrada", "1ª Saída", "2ª Entrada", "2ª Saída"};
    // k & 3 keeps the index in 0..3, so a column past the fourth mark takes the names again from
    // the start.
    core::TypedField f = core::field(core::ValueKind::TimeOfDay, kNomes[k & 3], true);
    f.endOfDay = true;
    return f;
}

void checaMarcas(const core::Grid& ST1)
{
    for (int k = 0; k < 4; ++k) {
        const core::TypedField f = campoDaMarca(k);
        for (int r = 1; r < ST1.rowCount(); ++r) {
            const std::string& t = ST1.cell(kPrimeiraMarca + k, r);
            // core::check receives only the cells their kind refuses, located by the day in column
            // 0 and the row.
            if (!core::refusal(f, t).empty())
                core::check(f, ST1, kPrimeiraMarca + k, r, core::whereInRow(f.name, ST1.cell(0, r), r));
        }
    }
}

std::string horaDigitada(std::string_view texto, std::string_view padrao, const core::TypedField& f)
{
    const std::string digitado(texto);
    if (core::isBlank(texto)) return std::string(padrao);
    // A text the time-of-day reader accepts is rewritten from its minutes; anything else falls
    // through to the digit parsing below.
    if (f.kind == core::ValueKind::TimeOfDay)
        if (const std::optional<int> m = core::minutosDoHorario(texto, f.endOfDay)) return core::horasDoDia(*m);
    std::string h, m;
    bool doisPontos = false;
    // Spaces, underscores and tabs are skipped, so a masked "7:3_" keeps h "7" and m "3"; a second
    // colon or any other character returns the text as typed.
    for (char c : texto) {
        if (c == ':') {
            if (doisPontos) return digitado;
            doisPontos = true;
        } else if (digito(c)) {
            (doisPontos ? m : h).push_back(c);
        } else if (c != ' ' && c != '_' && c != '\t') {
            return digitado;
        }
    }
    // Without a colon the digit count decides: "7" is 07:00, "13" is 13:00, "123" is 12:30 (the
    // third digit is the tens of minutes), and "0745" is 07:45; five or more digits stay as typed.
    if (!doisPontos) {
        const std::string d = h;
        switch (d.size()) {
        case 1: h = "0" + d, m = "00"; break;
        case 2: h = d, m = "00"; break;
        case 3: h = d.substr(0, 2), m = d.substr(2, 1) + "0"; break;
        case 4: h = d.substr(0, 2), m = d.substr(2, 2); break;
        default: return digitado;
        }
    } else {
        // With a colon, each side may hold at most two digits; hours are padded on the left and
        // minutes on the right, so "7:3" is 07:30 and ":15" is 00:15.
        if (h.size() > 2 || m.size() > 2) return digitado;
        h.insert(0, 2 - h.size(), '0');
        if (m.size() < 2) m.append(2 - m.size(), '0');  // one digit is the tens
    }
    const std::string hora = h + ":" + m;
    // The built time is returned only when the field's kind accepts it; otherwise the original
    // text comes back for the caller's check to refuse.
    return core::refusal(f, hora).empty() ? hora : digitado;
}

void normalizaMarcas(core::Grid& ST1)
{
    core::Grid::Batch lote(ST1);
    for (int k = 0; k < 4; ++k) {
        const core::TypedField f = campoDaMarca(k);
        for (int r = 1; r < ST1.rowCount(); ++r) {
            const std::string& t = ST1.cell(kPrimeiraMarca + k, r);
            // Blank cells are left as they are; horaDigitada receives the cell text as its own
            // default, so text it cannot read is kept.
            if (!core::isBlank(t)) ST1.setCell(kPrimeiraMarca + k, r, horaDigitada(t, t, f));
        }
    }
}

std::string numeroDigitado(std::string_view texto, std::string_view padrao)
{
    if (core::isBlank(texto)) return std::string(padrao);
    // Text that is not a well-formed number is returned untouched; a well-formed one only loses
    // its spaces, tabs and percent signs.
    if (!core::numeroBemFormado(texto, true)) return std::string(texto);
    std::string n;
    for (char c : texto)
        if (c != ' ' && c != '\t' && c != '%') n.push_back(c);
    return n;
}

void layCard(core::Grid& ST1, core::Date inicio, const std::vector<std::string>& semana)
{
    core::Grid::Batch lote(ST1);
    ST1.setColCount(6);
    core::enchegrid("Data#Dia#Entrada#Saída#Entrada#Saída", ST1, 0, 6);
    // The card has one row per weekday text plus the title row, and never fewer than two rows;
    // with no texts, row 1 is left as it was.
    ST1.setRowCount(static_cast<int>(semana.size()) + 1 < 2 ? 2 : static_cast<int>(semana.size()) + 1);
    for (int r = 1; r <= static_cast<int>(semana.size()); ++r) {
        for (int c = kPrimeiraMarca; c <= kUltimaMarca; ++c) ST1.setCell(c, r, "00:00");
        ST1.setCell(1, r, semana[r - 1]);
        ST1.setCell(0, r, core::DateToStr(inicio.addDays(r - 1)));
    }
}

// Writes as many weekday texts as both the card and the list allow; extra rows or extra texts are
// ignored.
void rewriteWeekdays(core::Grid& ST1, const std::vector<std::string>& semana)
{
    core::Grid::Batch lote(ST1);
    for (int r = 1; r < ST1.rowCount() && r <= static_cast<int>(semana.size()); ++r) ST1.setCell(1, r, semana[r - 1]);
}

std::string colaBloco(core::Grid& ST1, int col, int row, std::string_view texto)
{
    const auto linhas = camposDoTexto(texto);
    // Every piece is read before any mark is written.
    struct Escrita {
        int c, r;
        std::string hora;
    };
    std::vector<Escrita> escritas;
    // What falls outside the card: lines below its last day, marks to the
    // right of its last mark column (blank ones carry nothing).
    int linhasDeFora = 0, marcasDeFora = 0;
    // A card narrower than its mark columns moves the right edge in.
    const int ultimaMarca = std::min(kUltimaMarca, ST1.colCount() - 1);
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        const int r = row + static_cast<int>(k);
        const bool algo = std::any_of(linhas[k].begin(), linhas[k].end(),
                                      [](const std::string& p) { return !core::trim(p).empty(); });
        // Lines below the last day are only counted, and only when they hold a non-blank piece.
        if (r >= ST1.rowCount()) {
            linhasDeFora += algo;
            continue;
        }
        // Pieces landing on the title row or left of the first mark column are dropped without
        // being counted.
        if (r < 1) continue;
        for (std::size_t j = 0; j < linhas[k].size(); ++j) {
            const int c = col + static_cast<int>(j);
            if (c > ultimaMarca) {
                marcasDeFora += !core::trim(linhas[k][j]).empty();
                continue;
            }
            if (c < kPrimeiraMarca) continue;
            const core::TypedField f = campoDaMarca(c - kPrimeiraMarca);
            // A blank piece inside the card writes "00:00", clearing the mark under it.
            std::string hora = horaDigitada(linhas[k][j], "00:00", f);
            const std::string recusa = core::refusal(f, hora, core::whereInRow(f.name, ST1.cell(0, r), r));
            // One refused piece throws before any write, so nothing of the block is pasted.
            if (!recusa.empty()) throw recusaDeColagem(recusa);
            escritas.push_back({c, r, std::move(hora)});
        }
    }
    core::Grid::Batch lote(ST1);
    for (Escrita& e : escritas) ST1.setCell(e.c, e.r, std::move(e.hora));
    // An empty string means the whole block fit; otherwise the warning says how many lines and
    // marks were left out.
    if (linhasDeFora == 0 && marcasDeFora == 0) return {};
    std::vector<std::string> fora;
    if (linhasDeFora > 0) {
        const std::string ultimoDia = core::trim(ST1.cell(0, ST1.rowCount() - 1));
        fora.push_back(contagem(linhasDeFora, "linha ficou", "linhas ficaram") +
                       " de fora, depois do último dia do cartão" +
                       (ultimoDia.empty() ? std::string() : " (" + ultimoDia + ")"));
    }
    if (marcasDeFora > 0)
        fora.push_back(contagem(marcasDeFora, "marcação ficou", "marcações ficaram") +
                       " de fora, à direita da última coluna do cartão (" +
                       campoDaMarca(ultimaMarca - kPrimeiraMarca).name + ")");
    std::string aviso = "O bloco colado não coube inteiro no cartão e só o que coube foi colado: ";
    for (std::size_t i = 0; i < fora.size(); ++i) aviso += (i ? "; " : "") + fora[i];
    return aviso + ".";
}

void repetePeriodo(core::Grid& ST1, Escala e, std::string_view Eini, std::string_view Efim,
                   const std::array<std::string, 4>& marcas)
{
    // The two dates, the marks and every day key are read before any mark is
    // written.
    const core::Date ini = dataDoCampo(Eini, "Data do Inicio");
    const core::Date fim = dataDoCampo(Efim, "Data do Fim");
    if (fim < ini)
        throw core::TypedValueError("A Data do Fim (" + core::DateToStr(fim) + ") vem antes da Data do Inicio (" +
                                    core::DateToStr(ini) + ")");
    // Stamping starts at the row whose date text equals Eini exactly; if no row matches, it starts
    // at row 1.
    int inicio = 1;
    for (int r = 1; r < ST1.rowCount(); ++r)
        if (ST1.cell(0, r) == Eini) {
            inicio = r;
            break;
        }
    std::vector<core::Date> dias;
    for (int r = inicio; r < ST1.rowCount(); ++r) dias.push_back(core::StrToDate(ST1.cell(0, r)));
    std::array<std::string, 4> m;
    // The filler's marks go through the same normalisation, with blank ones becoming "00:00", and
    // are checked under the filler's own labels.
    for (int k = 0; k < 4; ++k) {
        core::TypedField f = campoDaMarca(k);
        f.name = kMarcasDoFiltro[k];
        m[k] = horaDigitada(marcas[k], "00:00", f);
        core::check(f, m[k]);
    }

    const Ciclo c = ciclo(e);
    core::Grid::Batch lote(ST1);
    int posicao = 1;
    for (int r = inicio; r < ST1.rowCount(); ++r) {
        const core::Date d = dias[r - inicio];
        const bool noPeriodo = ini <= d && d <= fim;
        // For 12x36 the position moves only on days inside the range, so the first such day is
        // worked, then every other day after it.
        if (e == Escala::E12x36) {
            // The switch turns on the days of the range only.
            if (!noPeriodo) continue;
            if (posicao == 1)
                for (int k = 0; k < 4; ++k) ST1.setCell(kPrimeiraMarca + k, r, m[k]);
            posicao = posicao == 1 ? 2 : 1;
            continue;
        }
        // Days off inside the range, and every day outside it, keep their marks; nothing is
        // zeroed.
        if (noPeriodo && posicao <= c.trabalho)
            for (int k = 0; k < 4; ++k) ST1.setCell(kPrimeiraMarca + k, r, m[k]);
        // Other scales advance the position on every row, in the range or not: with 5x2, positions
        // 1 to 5 are worked and 6 and 7 rest, counted from the starting row.
        posicao = posicao == c.dias ? 1 : posicao + 1;
    }
}

// Sets every mark cell of every day row to "00:00"; dates and weekdays are left as they are.
void zeraCartao(core::Grid& ST1)
{
    core::Grid::Batch lote(ST1);
    for (int r = 1; r < ST1.rowCount(); ++r)
        for (int c = kPrimeiraMarca; c <= kUltimaMarca; ++c) ST1.setCell(c, r, "00:00");
}

}  // namespace calc::semanal
