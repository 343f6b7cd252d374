/*
 * Holds the two interest tables, one per kind of debtor, each read from the data folder into its
 * own page's grid and cached in lidas_ until novaLeitura clears the cache. FormShow clears the
 * cache and reads both tables. The date wrappers read the typed dates with lerData, then call the
 * tributos counts with the cached table, so within a run each file is read only on its table's
 * first use. A failed read blanks that grid and rethrows, and the cache slot stays empty.
 */
#include "taxes/juros.h"

#include <exception>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/numtext.h"
#include "core/text.h"
#include "shell/app.h"

namespace calvora {

namespace {

// Pairs a data file name with the wording used in the message when the file is missing.
struct Tabela {
    const char* arquivo;
    const char* descricao;
};

// By debtor kind: companies ("e") first, the public treasury ("f").
constexpr Tabela kTabelas[2] = {{"JFpelk.tab", "de juros"}, {"JFpelkfp.tab", "de juros da Fazenda Pública"}};

// Any character but 'f' gives index 0, the companies' table; the index picks both the kTabelas
// entry and the lidas_ slot.
int indice(char tabfe) { return tabfe == 'f' ? 1 : 0; }

}  // namespace

TFjuros::TFjuros(App& app) : Window(app, "Fjuros", "Juros")
{
    stayOnTop = true;
    Button1.OnClick = [this] { close(); };
}

void TFjuros::FormShow()
{
    // Clearing the cache first makes this showing read both files again, not reuse an earlier
    // run's tables.
    novaLeitura();
    PageControl1.setActivePageIndex(0);
    // Each table on its page: one that cannot be read does not keep the
    // other from showing; the first failure is reported after both.
    std::exception_ptr erro;
    for (const char tabfe : {'e', 'f'}) {
        try {
            tabela(tabfe);
        } catch (const core::Error&) {
            // Only the first failure is kept; a second table's error is dropped once one is held.
            if (!erro) erro = std::current_exception();
        }
    }
    if (erro) std::rethrow_exception(erro);
}

void TFjuros::novaLeitura()
{
    for (auto& t : lidas_) t.reset();
}

const tributos::TabelaDeJuros& TFjuros::tabela(char tabfe)
{
    const int i = indice(tabfe);
    // A cached table is returned without touching the file or the grid.
    if (lidas_[i]) return *lidas_[i];
    const Tabela& t = kTabelas[i];
    // Index 1 fills Sselic on the treasury page, index 0 fills Sselicemp.
    forms::StringGrid& grade = i == 1 ? Sselic : Sselicemp;
    const std::string path = session().dataFile(t.arquivo);
    try {
        if (!core::fileExists(path))
            throw core::ComputeError("A tabela " + std::string(t.descricao) + " não foi carregada: o arquivo \"" +
                                     t.arquivo + "\" não existe na pasta de dados.");
        // The table is cached only when the read returns; a throw leaves the slot empty.
        lidas_[i] = tributos::lerArquivoDeJuros(path, grade, t.descricao, t.arquivo);
    } catch (const core::Error&) {
        // Nothing of an earlier reading may stand in for a table that is gone
        // or failed.
        core::Grid::Batch batch(grade);
        grade.clearAll();
        grade.setRowCount(2);
        // With lidas_[i] still empty, the next call tries the file again.
        throw;
    }
    return *lidas_[i];
}

std::optional<core::Date> TFjuros::lerData(const std::string& texto)
{
    const std::string reparada = core::validadata(core::trim(texto));
    core::Date d;
    // An empty repaired text or one that does not parse gives nullopt, which the callers turn into
    // 0, "0" or "1".
    if (reparada.empty() || !core::TryStrToDate(reparada, d)) return std::nullopt;
    return d;
}

long double TFjuros::jurosN(const std::string& valor, const std::string& datamenor, const std::string& datamaior,
                            bool pr)
{
    const std::optional<core::Date> menor = lerData(datamenor), maior = lerData(datamaior);
    if (!menor || !maior) return 0;
    return tributos::jurosN(core::RP(valor), *menor, *maior, pr);
}

std::string TFjuros::soma3(const std::string& dtaini, const std::string& dtafim, char tabfe)
{
    const std::optional<core::Date> ini = lerData(dtaini), fim = lerData(dtafim);
    if (!ini || !fim) return "0";
    return core::ft("r", tributos::soma3(tabela(tabfe), *ini, *fim));
}

std::string TFjuros::soma4(const std::string& dtaini, const std::string& dtafim, const std::string& dataajuiza,
                           char tabfe)
{
    core::Date ini;
    const std::optional<core::Date> fim = lerData(dtafim), ajuizamento = lerData(dataajuiza);
    // The start goes through inicioDaLinha, not lerData, so that a month key is accepted; any
    // failure returns "1", not "0".
    if (!tributos::inicioDaLinha(dtaini, ini) || !fim || !ajuizamento) return "1";
    return core::ft("r", tributos::soma4(tabela(tabfe), ini, *fim, *ajuizamento));
}

// Looked up by the name the constructor gives the window.
TFjuros& Fjuros(const App& app) { return app.get<TFjuros>("Fjuros"); }

}  // namespace calvora
