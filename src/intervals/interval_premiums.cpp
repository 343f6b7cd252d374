#include "intervals/interval_premiums.h"

#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"

namespace calvora {

namespace {

// A premium whose base pays the claim's hours again.
struct PremioDoIntervalo {
    const char* nome;
    int item;               // in the case window's claimed items
    const char* caixa;      // the window's "Refletir em ..."
    const char* pagos;      // paid reflex grid
    const char* dsrPagos;   // paid DSR of that reflex
    const char* titulo;     // of the hourly wage
    const char* zerar;      // its "Zerar resultados negativos"
    const char* zerarDsr;
    const char* folha;      // its reflex sheet on the window
    const char* dsr;        // its weekly-rest grid on Ftemp, before the window's suffix
};
const PremioDoIntervalo kPremios[] = {
    {"Comissões", 3, "Ccom", "SreflxHEPagasc", "SReflxDSRsHEc", "Salário Hora", "Czerarcomissao", "CVPdsrcom",
     "Srechncom", "SHEnsalDSRcomHEM"},
    {"Insalubridade", 7, "CInsal", "SreflxHEPagas", "SReflxDSRsHE", "Salário Hora", "Czerarinsal", "Cvpdsrinsal",
     "Srechninsal", "SHEnsalDSRInsalHEM"},
    {"Periculosidade", 8, "Cperic", "SreflxHEPagasp", "SReflxDSRsHEp", "Salário Hora Normal", "Czerarperic",
     "CVPdsrperic", "Srechnperic", "SHEnsalDSRPericHEM"},
};

}  // namespace

bool itemReclamado(const App& app, int item)
{
    const forms::CheckListBox& verbas = FormEV(app).Chverbas;
    return item < verbas.count() && verbas.checked(item);
}

std::vector<calc::PremioBaseHR> premiosDaJanela(const App& app, const std::string& janela,
                                                const std::string& sufixo, const core::Grid& Sdm, bool noturno)
{
    std::vector<calc::PremioBaseHR> premios;
    TFtd& ftd = Ftd(app);
    for (const PremioDoIntervalo& p : kPremios) {
        if (!itemReclamado(app, p.item) || !marcado(app, janela, p.caixa)) continue;
        const auto& pagos = componente<forms::StringGrid>(app, janela, p.pagos);
        calc::PremioBaseHR b;
        b.monta = [&ftd, &pagos, &Sdm, p, noturno, zerar = marcado(app, janela, p.zerar)](
                      const core::Grid& h, const core::Grid& hn, core::Grid& folha) {
            ftd.valInsalou(noturno ? hn : h, pagos, folha, Sdm, 1, 13, p.titulo, p.nome, zerar);
        };
        b.dsrPagos = &componente<forms::StringGrid>(app, janela, p.dsrPagos);
        b.zerarDsr = marcado(app, janela, p.zerarDsr);
        b.folha = &componente<forms::StringGrid>(app, janela, p.folha);
        b.dsr = &componente<forms::StringGrid>(app, "Ftemp", std::string(p.dsr) + sufixo);
        premios.push_back(std::move(b));
    }
    return premios;
}

}  // namespace calvora
