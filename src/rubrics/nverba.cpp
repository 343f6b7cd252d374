#include "rubrics/nverba.h"

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/text.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/session.h"

namespace calvora {

namespace {

constexpr const char* kCatalogo = "Cadverbas.ini";

}  // namespace

const std::vector<std::string>& nomesDeVerbasProprias()
{
    static const std::vector<std::string> nomes = {
        "13º Salário",       "Férias",
        "Verbas Rescisórias", "Comissões",
        "Descontos Indevidos", "Equiparação Salarial",
        "Perdas Salariais",  "Insalubridade",
        "Periculosidade",    "Vale Transporte",
        "Horas Extras",      "Verbas Diversas",
        "INSS",              "IRRF",
        "Adicional por Tempo de Serviço", "Adicional de Transferência",
        "Adicional Noturno", "Intervalo Intrajornada",
        "Horas In Itinere",  "Intervalo Interjornada",
        "Sobreaviso",
    };
    return nomes;
}

std::string ajudaNVerba()
{
    const char* const linhas[] = {
        "Cadastre contas Verbas desejar e feche esta janela. ",
        "Marque qualquer Nova Verba entre as verbas \"Adicional de transferência\" ",
        "e \"Adicional Noturno\". Avance até a janela da Nova Verba e mude o nome. ",
        "Você poderá usar o nome que cadastrou, ou digitar outro nome. ",
        "O que mudou: anteriormente se cadastrava a verba para uso. Atualmente isso ",
        "não é necessário, você poderá mudar o nome da nova verba na própria janela da verba.",
        "Também, agora você pode fazer uso da mesma verba em diversos cálculos, com nomes diferentes, ",
        "o programa salvará para cada cálculo o nome que usou para a verba, na janela da própria verba.",
    };
    std::string texto;
    for (const char* l : linhas) texto += (texto.empty() ? "" : "\r\n") + std::string(l);
    return texto;
}

TFNVerba::TFNVerba(App& app) : Window(app, "FNVerba", "Renomear Verba")
{
    stayOnTop = true;
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

void TFNVerba::FormCreate()
{
    for (forms::TabSheet* p : PageControl1.pages()) p->setTabVisible(false);
    const std::string arquivo = session().dataFile(kCatalogo);
    // A list of names: a file of more than a megabyte is no catalogue.
    app().readOptional(arquivo, [&] { LB1.setItems(core::readTextLines(arquivo, 1 << 20)); });
    PageControl1.setActivePage(TabSheet1);
}

void TFNVerba::refaz(int num, int numsic)
{
    // Blanks, case and accents do not make another name: the incidence
    // table finds an item's row by its title the same way.
    std::string nome = core::trim(core::oneLine(ENVerba.text()));
    if (nome.empty()) nome = "Nova Verba " + std::to_string(num - 15);
    TFormEV& ev = FormEV(app());
    forms::StringGrid& sinc = componente<forms::StringGrid>(app(), "Finc", "Sinc");
    core::Grid& copia = componente<forms::StringGrid>(app(), "Finc", "Sinctemp");
    bool repetido = false;
    for (const std::string& propria : nomesDeVerbasProprias()) repetido = repetido || core::sameTextNoCase(nome, propria);
    for (int k = 16; k <= 24 && k < ev.Chverbas.count(); ++k)
        if (k != num) repetido = repetido || core::sameTextNoCase(nome, core::trim(ev.Chverbas.items()[k]));
    // A title another row of the incidence table holds would be the key of
    // two rows, and the claim of that row (the salary history, a premium, a
    // reflex) would take the item's flags or lend them its own. The table
    // first gets every title the claims post, also those a reload of an
    // older user table left out.
    app().runSteps("Finc.completarTitulos");
    const std::string titulos[3] = {nome, "REFLEXO - " + nome + " NAS DEMAIS VERBAS",
                                    "REFLEXO - " + nome + " NOS DSRs"};
    for (int r = 1; r < sinc.rowCount() && !repetido; ++r) {
        if (r >= numsic && r <= numsic + 2) continue;
        const std::string outro = core::trim(sinc.cell(0, r));
        for (const std::string& t : titulos) repetido = repetido || (!outro.empty() && core::sameTextNoCase(t, outro));
    }
    if (repetido) {
        plat::ShowMessage("Este nome de verba já existe");
        throw core::SilentAbort();
    }
    ENVerba.setText(nome);
    if (num < ev.Chverbas.count()) ev.Chverbas.setItemText(num, nome);

    // The rows are the item's while it is claimed: taken back, the item
    // gives them back the names they had.
    core::Grid::Batch lote(sinc);
    for (int i = 0; i < 3; ++i) ev.forcados().setCell(TFormEV::escolhaDoItem(num), sinc, 0, numsic + i, titulos[i]);
    core::Grid::Batch loteCopia(copia);
    copia.setRowCount(sinc.rowCount());
    copia.setColCount(sinc.colCount());
    for (int r = 0; r < sinc.rowCount(); ++r)
        for (int c = 0; c < sinc.colCount(); ++c) copia.setCell(c, r, sinc.cell(c, r));
}

void TFNVerba::gravar(std::vector<std::string> lista)
{
    std::string texto;
    for (const std::string& nome : lista) texto += core::oneLine(nome) + "\r\n";
    core::writeFileAtomic(session().dataFile(kCatalogo), core::utf8ToCp1252(texto));
    LB1.setItems(std::move(lista));
}

void TFNVerba::Button4Click()
{
    const std::string nome = core::trim(core::oneLine(Edit1.text()));
    if (nome.empty()) {
        plat::ShowMessage("Preencha o nome da verba");
        return;
    }
    std::vector<std::string> lista = LB1.items();
    lista.push_back(nome);
    gravar(std::move(lista));
}

void TFNVerba::Button5Click()
{
    const int i = LB1.itemIndex();
    if (i < 0 || i >= static_cast<int>(LB1.items().size())) {
        plat::ShowMessage("Selecione um item.");
        return;
    }
    std::vector<std::string> lista = LB1.items();
    lista.erase(lista.begin() + i);
    gravar(std::move(lista));
    LB1.setItemIndex(-1);
}

void TFNVerba::Button6Click() { plat::ShowMessage(ajudaNVerba()); }

void TFNVerba::Button3Click() { close(); }

TFNVerba& FNVerba(const App& app) { return app.get<TFNVerba>("FNVerba"); }

}  // namespace calvora
