#pragma once
// Layout helpers shared by the views of the hour-rubric windows (overtime
// by month, by daily totals): a grid framed with its copy-down button, and
// the paid grids side by side.
#include "ui/layout.h"

namespace ui {

// A framed grid with its copy-down button above it.
LayoutFn quadro(const char* grupo, const char* botao, const char* grade);

// A paid grid in its frame, its copy-down button and its option above it.
struct Pago {
    const char* grupo;
    const char* botao;
    const char* opcao;
    const char* grade;
};

// What was paid and its weekly-rest reflex, side by side.
LayoutFn pagos(Pago a, Pago b);

// The percentages in their frame, the row buttons above them.
LayoutFn percentuais(const char* grupo, const char* nova, const char* remover);
// The reflection option: the two radio buttons (Rsim, Rnao) in grupo
// inside moldura, and "Cdemodif".
LayoutFn opcoesDeReflexo(const char* moldura, const char* grupo);
// A reflection sheet's page: its titled panel, the sheet, its options.
LayoutFn reflexos(const char* painel, const char* grade, const char* gravar, const char* ajuda, const char* zerar);

}  // namespace ui
