/*
 * Checks a window's stamp of what it read against its source as it is now, and builds the stamps
 * for grids and text lists. Each stamp starts with the extent (columns x rows, or the list's size)
 * and then joins each text after a control separator, so a change in the extent or in any text
 * gives a different stamp.
 */
#include "shell/openwindows.h"

#include "platform/dialogs.h"

namespace calvora {

bool OrigemLida::confere(const std::string& agora, const std::function<void()>& rele, std::string_view oQueMudou,
                         std::string_view botao) const
{
    // A window that never recorded a stamp has no lido_, so it is read again and refused just like
    // a changed one.
    if (lido_ && *lido_ == agora) return true;
    rele();
    plat::ShowMessage(mensagemDeFonteMudada(oQueMudou, botao));
    return false;
}

std::string mensagemDeFonteMudada(std::string_view oQueMudou, std::string_view botao)
{
    return std::string(oQueMudou) + " depois que esta janela foi aberta, e ela foi atualizada: confira e clique de " +
           "novo em \"" + std::string(botao) + "\".";
}

std::string carimboDaGrade(const core::Grid& g, int de, int ate)
{
    // An ate below zero means the last column: with 5 columns and ate -1, columns de to 4 are
    // stamped.
    const int ultima = ate < 0 ? g.colCount() - 1 : ate;
    // Separators that typed text never holds.
    std::string s = std::to_string(g.colCount()) + "x" + std::to_string(g.rowCount());
    for (int r = 0; r < g.rowCount(); ++r) {
        s += '\x1e';
        for (int c = de; c <= ultima; ++c) {
            s += '\x1f';
            s += g.cell(c, r);
        }
    }
    return s;
}

std::string carimboDaLista(const std::vector<std::string>& textos)
{
    std::string s = std::to_string(textos.size());
    for (const std::string& t : textos) {
        s += '\x1f';
        s += t;
    }
    return s;
}

}  // namespace calvora
