#include "overtime/fillers.h"

#include "calc/daily_totals.h"
#include "calc/weekly_entry.h"
#include "core/typedvalue.h"
#include "overtime/totdir.h"
#include "shell/app.h"

namespace calvora {

namespace {

// The weekly card is reached by name: the weekly window is another part of
// the program. (The cards' windows are re-created with every calculation,
// the fillers are not: they never keep a card.)
forms::StringGrid& cartaoSemanal(const App& app) { return componente<forms::StringGrid>(app, "FHEsemanal", "ST1"); }

}  // namespace

// ---- F_PreenDir

TF_PreenDir::TF_PreenDir(App& app)
    : TPreenchimentoAutomatico(app, "F_PreenDir",
                               {.botaoPreencher = "Preencher Tabela",
                                .primeiraColunaDoCartao = 2,
                                .modeloVazioValeZero = true,
                                .fechaAoPreencher = true})
{
}

core::Grid& TF_PreenDir::cartao() { return FTotDir(app()).Shemd; }

std::vector<std::string> TF_PreenDir::colunasDoModelo()
{
    const core::Grid& c = cartao();
    std::vector<std::string> titulos;
    for (int q = 2; q < c.colCount(); ++q) titulos.push_back(c.cell(q, 0));
    // The template's columns are the card's: each holds a day's hours, as
    // the card's cells do.
    for (int q = 1; q <= static_cast<int>(titulos.size()); ++q) S2T.setColumnKind(q, calc::campoDoCartaoDiario());
    return titulos;
}

std::vector<std::string> TF_PreenDir::ajudaDoModelo() const
{
    return {"Digite na primeira tabela o total de horas que deseja repetir", "para seus respectivos dias da semana."};
}

// ---- F_preenSem

TF_preenSem::TF_preenSem(App& app)
    : TPreenchimentoAutomatico(app, "F_preenSem", {.botaoPreencher = "Preencher Cartão", .primeiraColunaDoCartao = 2})
{
    // The four marks of the card; a cell left blank is copied as it stands
    // and the card's own check asks for it.
    for (int q = 1; q <= 4; ++q) {
        core::TypedField f = calc::semanal::campoDaMarca(q - 1);
        f.name.clear();
        f.required = false;
        S2T.setColumnKind(q, f);
    }
    Zerar.OnClick = [this] { ZerarClick(); };
}

core::Grid& TF_preenSem::cartao() { return cartaoSemanal(app()); }

std::vector<std::string> TF_preenSem::colunasDoModelo()
{
    return {"Entrada", "Início Intervalo", "Fim Intervalo", "Saída"};
}

std::vector<std::string> TF_preenSem::ajudaDoModelo() const { return ajudaDeQuatroMarcas(); }

void TF_preenSem::ZerarClick()
{
    core::Grid& c = cartao();
    core::Grid::Batch lote(c);
    for (int r = 1; r < c.rowCount(); ++r)
        for (int col = 2; col <= 5; ++col) c.setCell(col, r, "00:00");
}

TF_PreenDir& F_PreenDir(const App& app) { return app.get<TF_PreenDir>("F_PreenDir"); }
TF_preenSem& F_preenSem(const App& app) { return app.get<TF_preenSem>("F_preenSem"); }

}  // namespace calvora
