#include "update/tableinstall.h"

#include <unistd.h>

#include <filesystem>

#include "core/date.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/legal.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calvora {

namespace fs = std::filesystem;

namespace {

std::string substituir(std::string texto, const std::string& de, const std::string& para)
{
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
        texto.replace(p, de.size(), para);
    return texto;
}

bool chaveMes(const std::string& s, int& mes)
{
    if (s.size() != 7 || s[2] != '/') return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u})
        if (s[i] < '0' || s[i] > '9') return false;
    const int m = (s[0] - '0') * 10 + (s[1] - '0');
    const int y = std::stoi(s.substr(3));
    if (m < 1 || m > 12 || y < 1) return false;
    mes = y * 12 + m - 1;
    return true;
}

// The day a table's row stands for: its key read as a month "mm/aaaa" (its
// first day), a date "dd/mm/aaaa" or a date "aaaammdd"; 0 for another key.
long diaDaChave(const std::string& texto)
{
    const std::string k = core::trim(texto);
    core::Date d;
    if (k.size() == 7 && core::TryStrToDate("01/" + k, d)) return d.serial();
    if (k.size() == 10 && core::TryStrToDate(k, d)) return d.serial();
    if (k.size() == 8 && k.find_first_not_of("0123456789") == std::string::npos &&
        core::Date::tryFromYMD(std::stoi(k.substr(0, 4)), std::stoi(k.substr(4, 2)), std::stoi(k.substr(6, 2)), d))
        return d.serial();
    return 0;
}

// The rows from `primeira` up to `linhas` of a table that read.
AlcanceDaTabela alcance(const core::Grid& g, int primeira, int linhas)
{
    AlcanceDaTabela a;
    for (int r = primeira; r < linhas; ++r) {
        ++a.linhas;
        const long dia = diaDaChave(g.cell(0, r));
        if (dia > a.ultimoDia) {
            a.ultimoDia = dia;
            a.ultimo = core::trim(g.cell(0, r));
        }
    }
    return a;
}

// An interest table: a grid file whose rows 0 and 1 are not read; from row 2
// on, a month "mm/yyyy" in ascending order and the month's rate in percent.
AlcanceDaTabela verificarJuros(const std::string& arquivo, const std::string& path)
{
    core::Grid g(2, 1, 0, 0);
    core::LFFexact(path, g);
    int linhas = g.rowCount();
    while (linhas > 2 && core::trim(g.cell(0, linhas - 1)).empty() && core::trim(g.cell(1, linhas - 1)).empty())
        --linhas;
    if (linhas <= 2) throw core::FileFormatError("A tabela de juros \"" + arquivo + "\" não tem nenhum mês.");
    int anterior = -1;
    for (int r = 2; r < linhas; ++r) {
        const std::string linha = " (linha " + std::to_string(r + 1) + ").";
        int mes = 0;
        if (!chaveMes(core::trim(g.cell(0, r)), mes))
            throw core::FileFormatError("A tabela de juros \"" + arquivo + "\" tem um mês que não é mm/aaaa" + linha);
        if (mes <= anterior)
            throw core::FileFormatError("A tabela de juros \"" + arquivo + "\" tem os meses fora de ordem" + linha);
        anterior = mes;
        long double taxa = 0;
        if (!core::lerTaxa(g.cell(1, r), taxa))
            throw core::FileFormatError("A tabela de juros \"" + arquivo + "\" tem uma taxa que não é um número" +
                                        linha);
    }
    return alcance(g, 2, linhas);
}

// The package's table, read already, against the table installed under its
// name: it may not end before it nor hold fewer rows.
void naoVoltaAtras(const TabelaConhecida& t, const AlcanceDaTabela& nova, const std::string& instalada)
{
    std::error_code ec;
    if (!fs::exists(instalada, ec)) return;
    AlcanceDaTabela atual;
    try {
        atual = verificarTabela(t, instalada);
    } catch (const core::Error&) {
        return;  // a table that no longer reads is no table to keep
    }
    const std::string nome = "O pacote de tabelas traz a tabela \"" + std::string(t.arquivo) + "\" ";
    if (nova.ultimoDia < atual.ultimoDia)
        throw core::FileFormatError(nome + (nova.ultimo.empty() ? "sem datas" : "até " + nova.ultimo) +
                                    ", anterior à tabela instalada, que vai até " + atual.ultimo +
                                    ". Nada foi instalado.");
    if (nova.linhas < atual.linhas)
        throw core::FileFormatError(nome + "com " + std::to_string(nova.linhas) + " linhas, menos que as " +
                                    std::to_string(atual.linhas) + " da tabela instalada. Nada foi instalado.");
}

struct Troca {
    std::string destino;
    std::string novo;     // the checked table, waiting to be renamed in
    std::string antigo;   // the old copy, kept aside
    bool tinhaAntigo = false;
    bool guardado = false;  // the old copy was moved aside
    bool posto = false;     // the new table is in place
};

void removerSemErro(const std::string& path) { core::removeFile(path); }

void renomearSemErro(const std::string& de, const std::string& para)
{
    try {
        core::renameFile(de, para);
    } catch (const core::Error&) {
    }
}

}  // namespace

AlcanceDaTabela verificarTabela(const TabelaConhecida& t, const std::string& path)
{
    if (t.tipo == TipoDeTabela::Juros) return verificarJuros(t.arquivo, path);
    core::Grid scratch;
    core::LegalTable legal;
    legal.kind = t.kind;
    legal.grid = &scratch;
    legal.arquivo = t.arquivo;
    legal.primeira = t.primeira;
    core::carregarTabela(legal, scratch, path);
    return alcance(scratch, t.primeira, scratch.rowCount());
}

void instalarTabelas(const std::string& folder, const std::vector<ArquivoDoPacote>& arquivos,
                     const std::function<void(std::size_t)>& antesDeRenomear)
{
    const std::string marca = folder + ".atualizacao-" + std::to_string(::getpid()) + "-";
    std::vector<Troca> trocas;
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        Troca t;
        t.destino = folder + arquivos[i].nome;
        t.novo = marca + std::to_string(i) + ".novo";
        t.antigo = marca + std::to_string(i) + ".antigo";
        trocas.push_back(t);
    }
    // From the journal on, the new set is decided: a process killed during
    // the renames (or while undoing them) leaves it, and the next start
    // renames in every new table still waiting, so the folder never holds
    // some new tables beside old ones.
    std::string diario;
    const auto desfazer = [&] {
        // Each new table goes back under its waiting name, so that the
        // journal, until it is removed, still finds every one of them.
        for (auto it = trocas.rbegin(); it != trocas.rend(); ++it) {
            if (it->posto) renomearSemErro(it->destino, it->novo);
            if (it->guardado) renomearSemErro(it->antigo, it->destino);
        }
        if (!diario.empty()) core::endRenames(diario);
        for (const Troca& t : trocas) removerSemErro(t.novo);
    };
    try {
        // Every table written and read back before anything is replaced.
        for (std::size_t i = 0; i < arquivos.size(); ++i) {
            const TabelaConhecida* tabela = tabelaConhecida(arquivos[i].nome);
            const bool publicacao = arquivos[i].nome == kArquivoDaPublicacao;
            if (!tabela && !publicacao)
                throw core::FileFormatError("\"" + arquivos[i].nome + "\" não é uma tabela conhecida.");
            core::writeFileAtomic(trocas[i].novo, arquivos[i].conteudo);
            if (publicacao) continue;
            AlcanceDaTabela nova;
            try {
                nova = verificarTabela(*tabela, trocas[i].novo);
            } catch (const core::Error& e) {
                throw core::FileFormatError("O pacote de tabelas traz a tabela \"" + arquivos[i].nome +
                                            "\" com problema: " +
                                            substituir(e.what(), trocas[i].novo, arquivos[i].nome) +
                                            " Nada foi instalado.");
            }
            naoVoltaAtras(*tabela, nova, trocas[i].destino);
        }
        std::vector<std::pair<std::string, std::string>> nomes;
        for (std::size_t i = 0; i < trocas.size(); ++i)
            nomes.emplace_back(trocas[i].novo.substr(folder.size()), arquivos[i].nome);
        diario = core::beginRenames(folder, nomes);
        for (std::size_t i = 0; i < trocas.size(); ++i) {
            Troca& t = trocas[i];
            if (antesDeRenomear) antesDeRenomear(i);
            std::error_code ec;
            t.tinhaAntigo = fs::exists(t.destino, ec);
            if (t.tinhaAntigo) {
                core::renameFile(t.destino, t.antigo);
                t.guardado = true;
            }
            core::renameFile(t.novo, t.destino);
            t.posto = true;
        }
    } catch (const core::Error&) {
        desfazer();
        throw;
    } catch (const std::exception& e) {
        desfazer();
        throw core::FileError(std::string("Não foi possível instalar as tabelas: ") + e.what() +
                              ". As tabelas anteriores foram mantidas.");
    }
    core::endRenames(diario);
    for (const Troca& t : trocas)
        if (t.guardado) removerSemErro(t.antigo);
}

}  // namespace calvora
