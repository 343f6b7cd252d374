#include "overtime/fillers.h"

#include "shell/app.h"

namespace calvora {

namespace {

// The cards are reached by name: their windows are re-created with every
// calculation, the fillers are not.
forms::StringGrid& grade(const App& app, const char* janela, const char* nome)
{
    return componente<forms::StringGrid>(app, janela, nome);
}

}  // namespace

// ---- F_PreenDir

TF_PreenDir::TF_PreenDir(App& app)
    : TPreenchimentoAutomatico(app, "F_PreenDir",
                               {.botaoPreencher = "Preencher Tabela",
                                .primeiraColunaDoCartao = 2,
                                .modeloVazioValeZero = true,
                                .fechaAoPreencher = true,
                                .repetirDoInicio = true})
{
}

core::Grid& TF_PreenDir::cartao() { return grade(app(), "FTotDir", "Shemd"); }

std::vector<std::string> TF_PreenDir::colunasDoModelo()
{
    const core::Grid& c = cartao();
    std::vector<std::string> titulos;
    for (int q = 2; q < c.colCount(); ++q) titulos.push_back(c.cell(q, 0));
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
    Zerar.OnClick = [this] { ZerarClick(); };
}

core::Grid& TF_preenSem::cartao() { return grade(app(), "FHEsemanal", "ST1"); }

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
