/*
 * Turns the card grid into spreadsheet text and back, and keeps a copy of the card to restore
 * from. textoDoCartao writes the cells, and camposDoTexto splits any text into lines and fields.
 * colaCartao feeds those fields into the paste buffer and, through each line's first field as the
 * day key, into the card's mark columns; it checks every mark before one batch of writes.
 * refazCartao restores days from the grid copiaCartao filled, matching days by key and columns by
 * title. Cells are addressed (column, row), and row 0 holds the titles.
 */
#include "calc/timecard_clipboard.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "calc/timecard_pages.h"
#include "core/datetext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

using core::Grid;

core::TypedValueError recusaDeColagem(std::string_view mensagem)
{
    std::string texto(mensagem);
    // The cast keeps bytes from 0x80 up (UTF-8 letters in a quoted mark) out of the replacement,
    // since a signed char would read them as negative.
    for (char& c : texto)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return core::TypedValueError(texto);
}

std::string textoDoCartao(const Grid& S2T)
{
    std::string out;
    for (int r = 0; r < S2T.rowCount(); ++r) {
        for (int c = 0; c < S2T.colCount(); ++c) {
            // Every cell, the last one included, gets its TAB; camposDoTexto drops the field after
            // a trailing TAB, so "a\tb\t\r\n" reads back as ["a", "b"].
            out += S2T.cell(c, r);
            out += '\t';
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::vector<std::string>> camposDoTexto(std::string_view texto)
{
    std::vector<std::vector<std::string>> linhas;
    std::size_t i = 0;
    // Empty text gives no line, and an end at the very end of the text gives no extra empty line:
    // "a\r\n" stops with i at the size.
    while (i < texto.size()) {
        std::size_t fim = texto.find_first_of("\r\n", i);
        if (fim == std::string_view::npos) fim = texto.size();
        const std::string_view linha = texto.substr(i, fim - i);
        std::vector<std::string> campos;
        for (std::size_t j = 0;;) {
            const std::size_t tab = linha.find('\t', j);
            if (tab == std::string_view::npos) {
                // A TAB at the end of the line gives no extra field.
                if (j < linha.size() || campos.empty()) campos.emplace_back(linha.substr(j));
                break;
            }
            campos.emplace_back(linha.substr(j, tab - j));
            j = tab + 1;
        }
        linhas.push_back(std::move(campos));
        // A last line without an end is taken, and the loop stops here.
        if (fim == texto.size()) break;
        i = fim + 1;
        // CR LF is one end, while a lone CR or LF is one end each, so "a\n\r" yields "a" followed
        // by an empty line.
        if (texto[fim] == '\r' && i < texto.size() && texto[i] == '\n') ++i;
    }
    return linhas;
}

void copiaCartao(const Grid& S2T, Grid& ST3)
{
    // A fresh grid of the card's size, so ST3 takes exactly the card's rows and columns, with
    // nothing left from an earlier copy.
    Grid copia(S2T.colCount(), S2T.rowCount(), 0, 0);
    for (int r = 0; r < S2T.rowCount(); ++r)
        for (int c = 0; c < S2T.colCount(); ++c) copia.setCell(c, r, S2T.cell(c, r));
    ST3.takeCells(std::move(copia));
}

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }

// A pasted mark as "HH:MM": one colon, one or two hour digits, one or two
// minute digits (one is the tens), a trailing ":00" of seconds allowed.
// nullopt for anything else.
std::optional<std::string> horaColada(std::string_view texto, const core::TypedField& f)
{
    std::string t = core::trim(texto);
    // The ":00" is dropped only with a second colon present, so "8:00" keeps its minutes and
    // "12:30:15" keeps its seconds and is refused below.
    if (t.size() > 3 && t.compare(t.size() - 3, 3, ":00") == 0 && std::count(t.begin(), t.end(), ':') == 2)
        t.resize(t.size() - 3);
    const std::size_t colon = t.find(':');
    // The colon must be at index 1 or 2 with one or two characters after it: "7:5" and "08:30"
    // pass, while ":30", "123:00" and "8:" return nullopt.
    if (colon == std::string::npos || colon == 0 || colon > 2 || t.size() - colon - 1 < 1 || t.size() - colon - 1 > 2)
        return std::nullopt;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != colon && !digito(t[i])) return std::nullopt;
    const std::optional<long long> m = core::minutosDasHoras(t);
    if (!m) return std::nullopt;
    const std::string hora = core::horasNormalizadas(t).substr(1);  // "008:30" -> "08:30"
    // A time the field's kind refuses (out of its range) also returns nullopt, leaving the message
    // to the caller.
    if (!core::refusal(f, hora).empty()) return std::nullopt;
    return hora;
}

}  // namespace

std::vector<std::string> colaCartao(Grid& S2T, Grid& ST2, std::string_view texto, Marcacao layout)
{
    const std::vector<std::vector<std::string>> linhas = camposDoTexto(texto);
    Grid buffer(S2T.colCount(), S2T.rowCount(), 0, 0);
    for (int r = 0; r < buffer.rowCount() && r < static_cast<int>(linhas.size()); ++r)
        for (int c = 0; c < buffer.colCount() && c < static_cast<int>(linhas[r].size()); ++c)
            buffer.setCell(c, r, linhas[r][c]);
    // A field of a line of the text; "" where the line has none.
    auto campo = [&](std::size_t linha, int c) -> const std::string& {
        // The static empty string keeps the returned reference valid for lines shorter than the
        // column asked for.
        static const std::string nada;
        const std::vector<std::string>& l = linhas[linha];
        return c < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(c)] : nada;
    };

    // The first line of the text of each day key: a day is found wherever
    // it stands in the text, also past the card's number of rows (a
    // spreadsheet that starts before the card).
    std::unordered_map<std::string, std::size_t> dias;
    dias.reserve(linhas.size());
    // emplace keeps the first line of a key, so a day repeated lower in the text is never taken.
    // The key is the untrimmed field, matched against the untrimmed card cell.
    for (std::size_t l = 0; l < linhas.size(); ++l) dias.emplace(campo(l, 0), l);
    std::vector<bool> tomada(linhas.size(), false);

    // Every mark is read before the card changes.
    const int marcas = cardLayout(layout).marcas;
    std::vector<std::string> falhas;
    std::vector<std::pair<int, std::vector<std::string>>> colados;
    // Row 0 is the title row. A card day with no line in the text is listed by its key alone, and
    // its marks stay.
    for (int r = 1; r < S2T.rowCount(); ++r) {
        const std::string& dia = S2T.cell(0, r);
        const auto achado = dias.find(dia);
        if (achado == dias.end()) {
            falhas.push_back(dia);
            continue;
        }
        tomada[achado->second] = true;
        std::vector<std::string_view> doDia;
        // Fields 0 and 1 of a line are the day and the card's second column; the marks start at
        // field 2, aligned with card column 2 + k.
        for (int k = 0; k < marcas; ++k) doDia.push_back(campo(achado->second, 2 + k));
        const int falta = marcaQueFalta(doDia, layout);
        std::vector<std::string> escritas;
        for (int k = 0; k < marcas; ++k) {
            const std::string& colado = campo(achado->second, 2 + k);
            const core::TypedField f = campoDaMarca(layout, k);
            const std::string onde = core::whereInRow(core::trim(S2T.cell(2 + k, 0)), dia, r);
            std::optional<std::string> marca;
            // A blank mark becomes "00:00" except at the index marcaQueFalta picked for this day.
            // That one stays nullopt and is refused below as a required field.
            if (marcaEmBranco(colado) && k != falta)
                marca = "00:00";
            else if (!marcaEmBranco(colado))
                marca = horaColada(colado, f);
            if (!marca) {
                core::TypedField exigido = f;
                exigido.required = true;
                // The kind's own refusal, with the field made required, gives the message for a
                // blank. When it finds nothing to refuse in text the paste format rejected, a
                // generic message quotes the trimmed text and the place.
                std::string recusa = core::refusal(exigido, colado, onde);
                if (recusa.empty())
                    recusa = "'" + core::echoed(core::trim(colado)) + "' não é " +
                             (f.kind == core::ValueKind::Hours ? "uma quantidade de horas válida"
                                                               : "um horário válido") +
                             " (" + onde + ")";
                // The throw comes before any write, so the card, the buffer and the warnings
                // gathered so far are all dropped.
                throw recusaDeColagem(recusa);
            }
            // Card column 2 + k is reported as k + 3, counting from 1. Any change is listed: "7:5"
            // written as "07:50", a blank written as "00:00", or a mark with spaces around it.
            if (*marca != colado) falhas.push_back(dia + " coluna " + std::to_string(k + 3));
            escritas.push_back(std::move(*marca));
        }
        colados.emplace_back(r, std::move(escritas));
    }

    // The lines of a day the paste did not take: a day the card lacks, or
    // one the text gives again below its first line.
    std::vector<std::string> foraDoCartao, repetidos;
    for (std::size_t l = 0; l < linhas.size(); ++l) {
        if (tomada[l]) continue;
        const std::string dia = core::trim(campo(l, 0));
        core::Date d;
        // Only lines whose trimmed first field is a 10-character date are reported; title lines,
        // blank lines and other text are passed over silently.
        if (core::charCount(dia) != 10 || !core::TryStrToDate(dia, d)) continue;
        const auto achado = dias.find(campo(l, 0));
        (achado->second == l ? foraDoCartao : repetidos).push_back(dia);
    }
    // "2 linhas do texto colado ficaram de fora: seus dias (07/03/2024 a
    // 08/03/2024) não estão no cartão".
    auto deFora = [&](const std::vector<std::string>& ds, const char* umDia, const char* variosDias) {
        if (ds.empty()) return;
        const bool um = ds.size() == 1;
        falhas.push_back(contagem(static_cast<int>(ds.size()), "linha do texto colado ficou",
                                  "linhas do texto colado ficaram") +
                         " de fora: " +
                         (um ? "seu dia (" + ds.front() : "seus dias (" + ds.front() + " a " + ds.back()) + ") " +
                         (um ? umDia : variosDias));
    };
    deFora(foraDoCartao, "não está no cartão", "não estão no cartão");
    deFora(repetidos, "repete o de uma linha anterior", "repetem o de uma linha anterior");

    // Writes begin only after every day passed, the card first and then the buffer.
    Grid::Batch lote(S2T);
    for (auto& [r, escritas] : colados)
        for (int k = 0; k < marcas; ++k) S2T.setCell(2 + k, r, std::move(escritas[k]));
    ST2.takeCells(std::move(buffer));
    return falhas;
}

std::string contagem(int n, std::string_view um, std::string_view varios)
{
    // Only 1 takes the singular, so 0 reads "0 linhas".
    return std::to_string(n) + " " + std::string(n == 1 ? um : varios);
}

bool refazCartao(Grid& S2T, const Grid& ST3)
{
    if (core::trim(ST3.cell(0, 0)).empty()) return false;
    std::unordered_map<std::string, int> dias;
    dias.reserve(ST3.rowCount());
    // Copy keys are stored as they are, while card keys are trimmed at the lookup below.
    for (int r = 0; r < ST3.rowCount(); ++r) dias.emplace(ST3.cell(0, r), r);
    // The copy's column of each card column, -1 for none.
    std::vector<int> fonte(static_cast<std::size_t>(S2T.colCount()));
    for (int c = 0; c < S2T.colCount(); ++c) {
        const std::string& titulo = S2T.cell(c, 0);
        fonte[c] = c;
        // Columns 0 and 1, untitled columns, and columns whose title stands at the same place in
        // the copy all go by position. Otherwise the copy is searched from column 2, and the last
        // match wins: a card column "Saída" at 4 found at 6 in the copy reads column 6.
        if (c < 2 || core::trim(titulo).empty() || (c < ST3.colCount() && ST3.cell(c, 0) == titulo)) continue;
        fonte[c] = -1;
        for (int k = 2; k < ST3.colCount(); ++k)
            if (ST3.cell(k, 0) == titulo) fonte[c] = k;
    }
    Grid::Batch lote(S2T);
    for (int r = 1; r < S2T.rowCount(); ++r) {
        const auto achado = dias.find(core::trim(S2T.cell(0, r)));
        if (achado == dias.end()) continue;
        for (int c = 0; c < S2T.colCount(); ++c)
            if (fonte[c] >= 0) S2T.setCell(c, r, ST3.cell(fonte[c], achado->second));
    }
    return true;
}

}  // namespace calc
