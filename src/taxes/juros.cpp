#include "taxes/juros.h"

#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/legal.h"
#include "core/numtext.h"
#include "core/text.h"
#include "shell/app.h"

namespace calvora {

namespace {

struct Tabela {
    const char* arquivo;
    const char* descricao;
};

// By debtor kind: companies ("e") first, the public treasury ("f").
constexpr Tabela kTabelas[2] = {{"JFpelk.tab", "de juros"}, {"JFpelkfp.tab", "de juros da Fazenda Pública"}};

int indice(char tabfe) { return tabfe == 'f' ? 1 : 0; }

}  // namespace

TFjuros::TFjuros(App& app) : Window(app, "Fjuros", "Juros")
{
    stayOnTop = true;
    Button1.OnClick = [this] { close(); };
}

void TFjuros::FormShow()
{
    novaLeitura();
    PageControl1.setActivePageIndex(0);
    tabela('e');
    tabela('f');
}

void TFjuros::novaLeitura()
{
    for (auto& t : lidas_) t.reset();
}

const tributos::TabelaDeJuros& TFjuros::tabela(char tabfe)
{
    const int i = indice(tabfe);
    if (lidas_[i]) return *lidas_[i];
    const Tabela& t = kTabelas[i];
    forms::StringGrid& grade = i == 1 ? Sselic : Sselicemp;
    const std::string path = session().dataFile(t.arquivo);
    if (!core::fileExists(path)) {
        // Nothing of an earlier reading may stand in for a table that is gone.
        core::Grid::Batch batch(grade);
        grade.clearAll();
        grade.setRowCount(2);
        throw core::ComputeError("A tabela " + std::string(t.descricao) + " não foi carregada: o arquivo \"" + t.arquivo +
                                 "\" não existe na pasta de dados.");
    }
    core::LegalTable legal;
    legal.kind = core::LegalKind::Selic;  // months in ascending order, one rate each
    legal.grid = &grade;
    legal.descricao = t.descricao;
    legal.arquivo = t.arquivo;
    legal.primeira = 2;
    core::carregarTabela(legal, grade, path);
    lidas_[i] = tributos::lerTabelaDeJuros(grade, t.descricao, t.arquivo);
    return *lidas_[i];
}

std::optional<core::Date> TFjuros::lerData(const std::string& texto)
{
    const std::string reparada = core::validadata(core::trim(texto));
    core::Date d;
    if (reparada.empty() || !core::TryStrToDate(reparada, d)) return std::nullopt;
    return d;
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
    if (!tributos::inicioDaLinha(dtaini, ini) || !fim || !ajuizamento) return "1";
    return core::ft("r", tributos::soma4(tabela(tabfe), ini, *fim, *ajuizamento));
}

TFjuros& Fjuros(const App& app) { return app.get<TFjuros>("Fjuros"); }

}  // namespace calvora
