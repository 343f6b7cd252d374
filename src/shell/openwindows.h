#pragma once
// Windows left open. A window that is not modal stays on screen while the
// user works in the others, so what it read from them when it was filled
// (a card it copied, the salary history's items it lists, the calculation's
// titles it edits, the card's columns its template follows) can change
// before its next press. Such a window never writes, later, values it read
// before the change:
// - where it can, it reads its source when it acts (the salary-option
//   windows read the month list and the salary history by month and by
//   item title at each press);
// - where it holds a copy that the user works on, it keeps a stamp of what
//   it read, and each press first compares it with the source as it is
//   now. A source that changed is read again (the window is refreshed) and
//   the press is refused with a message that says so, so that the next
//   press works on what the user sees. Starting or opening another
//   calculation changes the source of a window that holds the
//   calculation's own data, whatever that data reads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/grid.h"

namespace calvora {

class OrigemLida {
public:
    // What the window read, as a text that changes whenever what it read does.
    void leu(std::string carimbo) { lido_ = std::move(carimbo); }
    // Whether the source still reads as `agora` (a window that never read
    // its source reads it first). When it does not, `rele` fills the window
    // again from the source (recording what it read), the user is told,
    // with `oQueMudou` as the start of the message and `botao` as the
    // button to press again, and false is returned: the press stops there.
    bool confere(const std::string& agora, const std::function<void()>& rele, std::string_view oQueMudou,
                 std::string_view botao) const;

private:
    std::optional<std::string> lido_;
};

// The refusal of a press whose source changed, e.g. "O cartão de ponto mudou
// depois que esta janela foi aberta, e ela foi atualizada: confira e clique
// de novo em "Enviar"."
std::string mensagemDeFonteMudada(std::string_view oQueMudou, std::string_view botao);

// The stamp of columns de to ate (-1: the last) of a grid: its extent and
// every cell of those columns, so that a row inserted, removed or moved, or
// a cell changed, changes it.
std::string carimboDaGrade(const core::Grid& g, int de = 0, int ate = -1);
// The stamp of a list of texts, in their order.
std::string carimboDaLista(const std::vector<std::string>& textos);

}  // namespace calvora
