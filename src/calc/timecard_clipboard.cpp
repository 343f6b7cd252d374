#include "calc/timecard_clipboard.h"

#include <unordered_map>

#include "calc/timecard_pages.h"
#include "core/datetext.h"
#include "core/text.h"

namespace calc {

using core::Grid;

std::string textoDoCartao(const Grid& S2T)
{
    std::string out;
    for (int r = 0; r < S2T.rowCount(); ++r) {
        for (int c = 0; c < S2T.colCount(); ++c) {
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
        if (fim == texto.size()) break;
        i = fim + 1;
        if (texto[fim] == '\r' && i < texto.size() && texto[i] == '\n') ++i;
    }
    return linhas;
}

void copiaCartao(const Grid& S2T, Grid& ST3)
{
    Grid copia(S2T.colCount(), S2T.rowCount(), 0, 0);
    for (int r = 0; r < S2T.rowCount(); ++r)
        for (int c = 0; c < S2T.colCount(); ++c) copia.setCell(c, r, S2T.cell(c, r));
    ST3.takeCells(std::move(copia));
}

std::vector<std::string> colaCartao(Grid& S2T, Grid& ST2, std::string_view texto, Marcacao layout)
{
    const std::vector<std::vector<std::string>> linhas = camposDoTexto(texto);
    Grid buffer(S2T.colCount(), S2T.rowCount(), 0, 0);
    for (int r = 0; r < buffer.rowCount() && r < static_cast<int>(linhas.size()); ++r)
        for (int c = 0; c < buffer.colCount() && c < static_cast<int>(linhas[r].size()); ++c)
            buffer.setCell(c, r, linhas[r][c]);

    // The first buffer row of each day key.
    std::unordered_map<std::string, int> dias;
    dias.reserve(buffer.rowCount());
    for (int r = 0; r < buffer.rowCount(); ++r) dias.emplace(buffer.cell(0, r), r);

    std::vector<std::string> falhas;
    const int marcas = cardLayout(layout).marcas;
    Grid::Batch lote(S2T);
    for (int r = 1; r < S2T.rowCount(); ++r) {
        const std::string& dia = S2T.cell(0, r);
        const auto achado = dias.find(dia);
        if (achado == dias.end()) {
            falhas.push_back(dia);
            continue;
        }
        for (int k = 2; k < 2 + marcas; ++k) {
            const std::string& colado = buffer.cell(k, achado->second);
            std::string marca = core::devhora(colado, "00:00");
            if (marca != colado || !horaDoDia(marca)) falhas.push_back(dia + " coluna " + std::to_string(k + 1));
            S2T.setCell(k, r, std::move(marca));
        }
    }
    ST2.takeCells(std::move(buffer));
    return falhas;
}

bool refazCartao(Grid& S2T, const Grid& ST3)
{
    if (core::trim(ST3.cell(0, 0)).empty()) return false;
    std::unordered_map<std::string, int> dias;
    dias.reserve(ST3.rowCount());
    for (int r = 0; r < ST3.rowCount(); ++r) dias.emplace(ST3.cell(0, r), r);
    Grid::Batch lote(S2T);
    for (int r = 1; r < S2T.rowCount(); ++r) {
        const auto achado = dias.find(core::trim(S2T.cell(0, r)));
        if (achado == dias.end()) continue;
        for (int c = 0; c < S2T.colCount(); ++c) S2T.setCell(c, r, ST3.cell(c, achado->second));
    }
    return true;
}

}  // namespace calc
