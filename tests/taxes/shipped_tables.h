/*
 * Loads six shipped legal tables from the data folder and wraps them as the lookups the INSS and
 * IRRF computations take. Each Tabela reads its file on construction into a grid it owns.
 * TabelasEnviadas holds all six and builds the lookup bundles from them, and inssAte fixes the
 * update date inside the Selic and correction lookups. Every lambda captures this, so the
 * TabelasEnviadas must outlive each bundle it returns.
 */
#pragma once
// The shipped legal tables, read as the program reads them, and the lookups
// the INSS and IRRF computations take, for a given update date.
#include <memory>
#include <string>

#include "core/averages.h"
#include "core/grid.h"
#include "core/legal.h"
#include "taxes/inss_calc.h"
#include "taxes/irrf_calc.h"

namespace testes {

struct Tabela {
    core::Grid grid{1, 1, 1, 1};
    core::LegalTable t;
    Tabela(core::LegalKind kind, const char* descricao, const char* arquivo, int primeira)
    {
        t.kind = kind;
        // The table points at this object's own grid, which is why copying is deleted: a copy
        // would still point at the original's grid.
        t.grid = &grid;
        t.descricao = descricao;
        t.arquivo = arquivo;
        t.primeira = primeira;
        // The path is CALVORA_DATA, a slash and the file name, e.g. "<data>/inss2.tab".
        core::carregarTabela(t, grid, std::string(CALVORA_DATA) + "/" + arquivo);
    }
    Tabela(const Tabela&) = delete;
    Tabela& operator=(const Tabela&) = delete;
};

struct TabelasEnviadas {
    Tabela jt{core::LegalKind::Correcao, "de correção monetária", "jt.tab", 1};
    Tabela inss{core::LegalKind::Inss, "do INSS", "inss2.tab", 0};
    Tabela irrf{core::LegalKind::Irrf, "do IRRF", "irrf2.tab", 0};
    Tabela rra{core::LegalKind::Irrf, "do IRRF de rendimentos recebidos acumuladamente", "irrffrb.tab", 0};
    Tabela reducao{core::LegalKind::ReducaoIrrf, "da redução do IRRF", "irrfreducao.tab", 0};
    Tabela selic{core::LegalKind::Selic, "da Selic", "selic.tab", 1};

    tributos::TabelasInss inssAte(const std::string& atual) const
    {
        tributos::TabelasInss tab;
        tab.aliquota = [this](const std::string& d, const std::string& v) { return core::retornainss(inss.t, d, v); };
        tab.teto = [this](const std::string& d, const std::string& v) { return core::teto(inss.t, d, v); };
        tab.faixas = [this](const std::string& d) { return core::faixasInss(inss.t, d); };
        // The Selic sum reads the loaded grid directly, from month m up to the captured update
        // date.
        tab.selic = [this, atual](const std::string& m) { return core::somaselic(m, atual, selic.grid); };
        tab.correcao = [this, atual](const std::string& m) { return core::dvein(jt.t, m, atual, true); };
        return tab;
    }
    tributos::TabelasIrrf irrfs() const
    {
        tributos::TabelasIrrf tab;
        tab.mensal = [this](const std::string& d, const std::string& v) { return core::faixaIrrf(irrf.t, 1, d, v); };
        tab.acumulada = [this](int n, const std::string& d, const std::string& v) {
            // A count of 0 is passed as 1; any other count, e.g. 3, is passed unchanged.
            return core::faixaIrrf(rra.t, n == 0 ? 1 : n, d, v);
        };
        tab.reducao = [this](const std::string& d) { return core::reducaoIrrf(reducao.t, d); };
        return tab;
    }
};

}  // namespace testes
