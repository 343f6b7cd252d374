#include "overtime/totdir.h"

#include "core/gridops.h"
#include "shell/app.h"

namespace calvora {

namespace {

// The pages the wizard walks; the computed grids lie on none.
constexpr int kPaginas = 9;

}  // namespace

TFTotDir::TFTotDir(App& app) : ClaimWindow(app, "FTotDir", "Horas Extras - Total Diário", 10, kPaginas)
{
    Sphe.setCell(0, 0, "Percentuais");
    core::enchegrid("Data#Salário#Divisor#Salário Hora Normal#Total HE#Valor Horas Extras#Valor Pago#Diferença#"
                    "Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável IRRF",
                    Srechn, 0, 13);
    criarBotoes("Button19");
}

TFTotDir& FTotDir(const App& app) { return app.get<TFTotDir>("FTotDir"); }

}  // namespace calvora
