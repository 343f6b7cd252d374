#include "walk.h"

#include <algorithm>
#include <optional>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/commatext.h"
#include "core/cp1252.h"
#include "core/fileio.h"
#include "core/text.h"
#include "forms/controls.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/mainwindow.h"
#include "subsystems/sample_case.h"
#include "subsystems/subsystems.h"

namespace walk {

using calvora::App;

// ---- The program

plat::ModalResult Dialogos::show(const plat::MessageDialog& dialog)
{
    textos.push_back(dialog.text);
    if (!respostas.empty()) {
        const plat::ModalResult r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
    for (const plat::DialogButton& b : dialog.buttons)
        if (b.result == plat::mrNo) return b.result;
    if (dialog.defaultButton >= 0 && dialog.defaultButton < static_cast<int>(dialog.buttons.size()))
        return dialog.buttons[static_cast<std::size_t>(dialog.defaultButton)].result;
    return dialog.buttons.empty() ? plat::mrOk : dialog.buttons.front().result;
}


Programa::Programa()
{
    const std::filesystem::path raiz = dir_.path() / "walk";
    std::filesystem::create_directories(raiz);
    docs = (raiz / "home/Documentos").string();
    programa = (raiz / "programa").string() + "/";
    std::filesystem::create_directories(docs);
    std::filesystem::create_directories(programa);
    std::filesystem::copy(CALVORA_DATA, programa, std::filesystem::copy_options::recursive);
    testutil::writeBytes(programa + "win98.ini", "");
    system_.documents = docs;
    system_.appData = (raiz / "home/.local/share").string();
    system_.executable = programa;
    system_.programVersion = "1.0.0.1";
    plat::setSystem(&system_);
    plat::setDialogs(&dialogos);
    plat::setClipboard(&clipboard_);
    plat::setFileDialogs(&arquivos);
    plat::setDesktop(&desktop_);
}

Programa::~Programa()
{
    encerra();
    plat::setSystem(nullptr);
    plat::setDialogs(nullptr);
    plat::setClipboard(nullptr);
    plat::setFileDialogs(nullptr);
    plat::setDesktop(nullptr);
}

App& Programa::inicia()
{
    encerra();
    app_ = std::make_unique<App>(static_cast<forms::Host*>(this));
    calvora::registerSubsystems(*app_);
    app_->createAll();
    app_->run([&] { app_->window("Form1").show(); });
    return *app_;
}

void Programa::encerra() { app_.reset(); }

void Programa::formShown(forms::Form& w)
{
    if (!app_ || w.name() == "Form1" || w.findComponent("BProximo") || w.findComponent("BAnterior")) return;
    forms::Form* cadeia = janelaDaCadeia(*app_);
    if (!cadeia || !cadeia->visible() || !cadeia->activeControl()) return;
    const forms::Component* botao = cadeia->activeControl();
    if (botao->kind() != forms::Kind::Button) return;
    Abridor a{posicaoDe(*cadeia), botao->name(), w.name()};
    if (std::find(abridores.begin(), abridores.end(), a) == abridores.end()) abridores.push_back(std::move(a));
}

void Programa::executa(const std::function<void()>& comando) { app_->run(comando); }

// ---- The state

namespace {

// A name made unique by its order among the names alike: "03/2023#0".
class Nomes {
public:
    std::string operator()(const std::string& nome) { return nome + "#" + std::to_string(vistos_[nome]++); }

private:
    std::map<std::string, int> vistos_;
};

std::vector<std::string> linhasDe(const std::string& texto)
{
    std::vector<std::string> out;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        out.push_back(std::move(linha));
        inicio = fim + 1;
    }
    return out;
}

// A grid's cells named by row key and column title.
void celulas(Estado& e, const std::string& onde, const std::vector<std::vector<std::string>>& linhas)
{
    if (linhas.empty()) return;
    const std::vector<std::string>& titulos = linhas.front();
    std::vector<std::string> colunas;
    Nomes nomesDeColuna;
    for (const std::string& t : titulos) colunas.push_back(nomesDeColuna(t));
    for (std::size_t c = 0; c < titulos.size(); ++c) e[onde + "|titulo|" + std::to_string(c)] = titulos[c];
    Nomes nomesDeLinha;
    for (std::size_t r = 1; r < linhas.size(); ++r) {
        const std::vector<std::string>& l = linhas[r];
        const std::string chave = nomesDeLinha(l.empty() ? std::string() : l.front());
        for (std::size_t c = 0; c < l.size(); ++c)
            e[onde + "|" + chave + "|" + (c < colunas.size() ? colunas[c] : "#" + std::to_string(c))] = l[c];
    }
}

void arquivo(Estado& e, App& app, const std::string& texto)
{
    std::string secao;
    forms::Form* janela = nullptr;
    // The rows of the grid being read, and its name.
    std::string grade;
    std::vector<std::vector<std::string>> linhas;
    auto fechaGrade = [&] {
        if (!grade.empty()) celulas(e, "arquivo|" + secao + "|" + grade, linhas);
        grade.clear();
        linhas.clear();
    };
    std::map<std::string, std::string> itens;  // check-list item texts by "name@i"
    for (const std::string& linha : linhasDe(texto)) {
        if (linha.empty()) continue;
        if (linha.front() == '[') {
            fechaGrade();
            secao = linha.substr(1, linha.size() - 2);
            janela = nullptr;
            try {
                janela = &app.window(secao);
            } catch (...) {
            }
            continue;
        }
        const std::size_t igual = linha.find('=');
        const std::string chave = linha.substr(0, igual);
        const std::string valor = igual == std::string::npos ? std::string() : linha.substr(igual + 1);
        const std::size_t arroba = chave.find('@');
        const std::string nome = chave.substr(0, arroba);
        const forms::Component* c = janela ? janela->findComponent(nome) : nullptr;
        if (c && c->kind() == forms::Kind::StringGrid && arroba != std::string::npos && chave != nome + "@c") {
            if (grade != nome) {
                fechaGrade();
                grade = nome;
            }
            linhas.push_back(core::splitCommaText(valor));
            continue;
        }
        fechaGrade();
        if (c && c->kind() == forms::Kind::CheckListBox && arroba != std::string::npos) {
            const std::string resto = chave.substr(arroba + 1);
            if (resto.size() > 3 && resto.substr(resto.size() - 3) == "itc") {
                itens[nome + "@" + resto.substr(0, resto.size() - 3)] = valor;
                continue;
            }
            const auto item = itens.find(chave);
            e["arquivo|" + secao + "|" + nome + "|" + (item == itens.end() ? resto : item->second)] = valor;
            continue;
        }
        e["arquivo|" + secao + "|" + chave] = valor;
    }
    fechaGrade();
}

}  // namespace

Estado estado(App& app, bool finalizado)
{
    Estado e;
    arquivo(e, app, calvora::FormEV(app).textoDoCalculo());
    for (const auto& [grade, digitados] : app.session().calculo.digitados)
        for (const auto& [onde, texto] : digitados.conteudo()) e["digitados|" + grade + "|" + onde] = texto;
    if (finalizado) {
        const std::string relatorio = app.session().dataFile("calpelk.html");
        if (core::fileExists(relatorio)) {
            const std::vector<std::string> linhas = linhasDe(core::cp1252ToUtf8(core::readFileBytes(relatorio)));
            for (std::size_t i = 0; i < linhas.size(); ++i) e["relatorio|linha " + std::to_string(i + 1)] = linhas[i];
        }
    }
    return e;
}

namespace {

// The group a line belongs to in a report of differences: the window and
// component of the file, the grid of the store, the report.
std::string grupo(const std::string& onde)
{
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fim = onde.find('|', inicio);
        partes.push_back(onde.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    const std::size_t n = partes[0] == "arquivo" ? 3 : partes[0] == "digitados" ? 2 : 1;
    std::string g;
    for (std::size_t i = 0; i < n && i < partes.size(); ++i) g += (i ? "|" : "") + partes[i];
    return g;
}

}  // namespace

std::vector<std::string> diferencas(const Estado& antes, const Estado& depois, const std::string& ida,
                                    const std::vector<Excecao>& excecoes, std::size_t limite)
{
    // The grids of the file that held nothing in the first state: no data
    // cell holds a text (titles may stand).
    std::map<std::string, bool> emBranco;
    for (const auto& [onde, valor] : antes) {
        if (onde.rfind("arquivo|", 0) != 0 || std::count(onde.begin(), onde.end(), '|') < 4) continue;
        auto [it, novo] = emBranco.try_emplace(grupo(onde), true);
        it->second = it->second && (valor.empty() || onde.find("|titulo|") != std::string::npos);
    }
    auto gradeEmBranco = [&](const std::string& onde) {
        std::string g = grupo(onde);
        // The grid's sizes stand under its name and its name + "@c".
        if (g.size() > 2 && g.compare(g.size() - 2, 2, "@c") == 0) g.resize(g.size() - 2);
        const auto it = emBranco.find(g);
        return it != emBranco.end() && it->second;
    };
    auto valor = [](const Estado& e, const std::string& onde) {
        const auto it = e.find(onde);
        return it == e.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
    };
    // The file's line of the cell a kept value belongs to in a state:
    // "digitados|Window.Grid|row|column" -> "arquivo|Window|Grid|row|column",
    // a column kept by its position ("#3") named by its title there.
    auto celula = [&](const Estado& e, const std::string& onde) -> std::optional<std::string> {
        const std::size_t ponto = onde.find('.');
        const std::size_t ultima = onde.rfind('|');
        if (onde.rfind("digitados|", 0) != 0 || ponto == std::string::npos || ultima == std::string::npos)
            return std::nullopt;
        std::string grade = "arquivo|" + onde.substr(10, ultima - 10);
        grade[grade.find('.')] = '|';
        const std::size_t fimDaGrade = grade.find('|', grade.find('|', 8) + 1);
        const std::string prefixo = grade.substr(0, fimDaGrade);
        std::string coluna = onde.substr(ultima + 1);
        if (coluna.size() > 1 && coluna[0] == '#') {
            const int c = std::atoi(coluna.c_str() + 1);
            const auto titulo = valor(e, prefixo + "|titulo|" + std::to_string(c));
            if (!titulo) return std::nullopt;
            int ordem = 0;
            for (int k = 0; k < c; ++k)
                if (valor(e, prefixo + "|titulo|" + std::to_string(k)) == titulo) ++ordem;
            coluna = *titulo + "#" + std::to_string(ordem);
        }
        return grade + "|" + coluna;
    };
    auto digitadoDepois = [&](const std::string& onde) {
        const auto c0 = celula(antes, onde), c1 = celula(depois, onde);
        if (!c0 || !c1) return false;
        const auto noPrimeiro = valor(antes, *c0), agora = valor(depois, *c1);
        return noPrimeiro && agora && valor(antes, onde) != noPrimeiro && valor(depois, onde) == agora;
    };
    auto perdoada = [&](const std::string& onde, bool nova) {
        for (const Excecao& x : excecoes) {
            if ((!x.ida.empty() && ida.find(x.ida) == std::string::npos) || onde.find(x.onde) == std::string::npos)
                continue;
            // A store's size grows with what it keeps.
            const bool cresceu = x.regra == Excecao::Regra::SoNovas && std::count(onde.begin(), onde.end(), '|') == 2 &&
                                 std::atoi(valor(depois, onde).value_or("0").c_str()) >=
                                     std::atoi(valor(antes, onde).value_or("0").c_str());
            if (x.regra == Excecao::Regra::Qualquer || (x.regra == Excecao::Regra::SoNovas && (nova || cresceu)) ||
                (x.regra == Excecao::Regra::GradeEmBranco && gradeEmBranco(onde)) ||
                (x.regra == Excecao::Regra::DigitadoDepois && digitadoDepois(onde)))
                return true;
        }
        return false;
    };
    // Each group: its count and its first two lines.
    std::vector<std::string> ordem;
    std::map<std::string, std::pair<int, std::vector<std::string>>> grupos;
    auto anota = [&](const std::string& onde, std::string linha) {
        const std::string g = grupo(onde);
        auto [it, novo] = grupos.try_emplace(g);
        if (novo) ordem.push_back(g);
        if (it->second.first++ < 2) it->second.second.push_back(std::move(linha));
    };
    auto a = antes.begin();
    auto d = depois.begin();
    while (a != antes.end() || d != depois.end()) {
        if (d == depois.end() || (a != antes.end() && a->first < d->first)) {
            if (!perdoada(a->first, false)) anota(a->first, a->first + ": \"" + a->second + "\" -> (sumiu)");
            ++a;
        } else if (a == antes.end() || d->first < a->first) {
            if (!perdoada(d->first, true)) anota(d->first, d->first + ": (nova) -> \"" + d->second + "\"");
            ++d;
        } else {
            if (a->second != d->second && !perdoada(a->first, false))
                anota(a->first, a->first + ": \"" + a->second + "\" -> \"" + d->second + "\"");
            ++a;
            ++d;
        }
    }
    std::vector<std::string> out;
    for (const std::string& g : ordem) {
        if (out.size() >= limite) {
            out.push_back("... e mais " + std::to_string(ordem.size()) + " grupos ao todo");
            break;
        }
        const auto& [n, linhas] = grupos[g];
        out.push_back(g + " (" + std::to_string(n) + "):");
        for (const std::string& l : linhas) out.push_back("    " + l.substr(0, 240));
    }
    return out;
}

std::vector<Excecao> excecoes(Passagem passagem)
{
    using R = Excecao::Regra;
    struct Linha {
        bool idaEVolta, proximo;
        Excecao excecao;
    };
    static const Linha kTabela[] = {
        {true, true,
         {"", "|Stemp", R::Qualquer,
          "a snapshot twin holds its grid as it stood before the grid's last rebuild; the file writes it as it "
          "writes every component, and it is taken again before it is read"}},
        {true, false,
         {"", "digitados|", R::SoNovas,
          "the store keeps what was typed under the choice tried, for when it is tried again: an entry the "
          "first state lacks is what it kept then"}},
        {true, false,
         {"", "digitados|", R::DigitadoDepois,
          "a value kept before the user typed its cell (the first layout of a new calculation) is taken again, "
          "typed, by the next snapshot of that grid"}},
        {true, false,
         {"", "|Spag", R::SoNovas,
          "the paid values a window keeps for the life of the calculation (saved with it): a reflection that "
          "left the sheet under the slip keeps its row there, for when it comes back"}},
        {true, false,
         {"", "arquivo|Finc|Sinctemp", R::Qualquer,
          "the incidence table's working copy: taken whole from the table before the table is read against "
          "it, and read only for the flags of a title the table lacks"}},
        {true, false,
         {"", "arquivo|", R::GradeEmBranco,
          "a grid the calculation never filled, laid out by the choice tried (the sheets of another input "
          "mode, the grid of an option): it shows only under that choice and gives back what was typed under "
          "it when the choice is made again; the summary and the report, compared apart, do not move"}},
    };
    std::vector<Excecao> out;
    for (const Linha& l : kTabela)
        if (passagem == Passagem::IdaEVolta ? l.idaEVolta : l.proximo) out.push_back(l.excecao);
    return out;
}

// ---- Walking

std::string Posicao::texto() const
{
    std::string s = janela;
    for (int p : paginas) s += "/" + std::to_string(p);
    return s;
}

namespace {

forms::Component* botao(forms::Form& w, const char* nome)
{
    forms::Component* b = w.findComponent(nome);
    return b && alcancavel(*b) && b->enabled() ? b : nullptr;
}

}  // namespace

forms::Form* janelaDaCadeia(App& app)
{
    forms::Form* achada = nullptr;
    for (forms::Form* w : app.windows()) {
        if (!w->visible() || w->name() == "Form1") continue;
        if (!w->findComponent("BProximo") && !w->findComponent("BAnterior")) continue;
        // The case window stays behind a claim window it opened.
        if (!achada || achada->name() == "FormEV") achada = w;
    }
    return achada;
}

Posicao posicaoDe(const forms::Form& w)
{
    Posicao p{w.name(), {}};
    for (const forms::Component* c : w.components())
        if (c->kind() == forms::Kind::PageControl)
            p.paginas.push_back(static_cast<const forms::PageControl*>(c)->activePageIndex());
    return p;
}

bool alcancavel(const forms::Component& c)
{
    if (!c.form().visible()) return false;
    for (const forms::Component* x = &c; x; x = x->parent()) {
        if (!x->visible()) return false;
        if (x->kind() == forms::Kind::TabSheet) {
            const auto* t = static_cast<const forms::TabSheet*>(x);
            if (t->pageControl().activePage() != t) return false;
        }
    }
    return true;
}

std::optional<Posicao> ondeEsta(App& app)
{
    forms::Form* w = janelaDaCadeia(app);
    if (!w) return std::nullopt;
    return posicaoDe(*w);
}

bool noFim(App& app)
{
    forms::Form& fim = app.window("FFim");
    forms::Component* b = fim.findComponent("Bfinalizar");
    return fim.visible() && b && b->visible();
}

bool pressiona(Programa& p, const char* nome)
{
    forms::Form* w = janelaDaCadeia(p.app());
    if (!w) return false;
    forms::Component* b = botao(*w, nome);
    if (!b) return false;
    const std::optional<Posicao> antes = ondeEsta(p.app());
    p.executa([&] { b->click(); });
    return ondeEsta(p.app()) != antes;
}


Titulos titulosDe(const forms::Form& w)
{
    Titulos t;
    for (const forms::Component* c : w.components())
        if (c->kind() == forms::Kind::StringGrid)
            t[c->name()] = static_cast<const forms::StringGrid*>(c)->rowCells(0);
    return t;
}

bool avancaAteOFim(Programa& p, const std::pair<std::string, TitulosPorLugar>* novas)
{
    std::set<std::string> digitadas;
    for (int passos = 0; passos < 600; ++passos) {
        if (noFim(p.app())) return true;
        if (forms::Form* w = janelaDaCadeia(p.app()); novas && w && w->name() == novas->first) {
            const std::string lugar = posicaoDe(*w).texto();
            const auto titulos = novas->second.find(lugar);
            if (titulos != novas->second.end() && digitadas.insert(lugar).second)
                digitaNaPagina(p, *w, [&](const forms::StringGrid& g, int k) {
                    // A title the walk never showed at this place.
                    bool conhecida = false, nova = false;
                    for (const Titulos& vistos : titulos->second) {
                        const auto antes = vistos.find(g.name());
                        if (antes == vistos.end() || k >= static_cast<int>(antes->second.size())) continue;
                        conhecida = true;
                        nova = nova || antes->second[static_cast<std::size_t>(k)] == g.cell(k, 0);
                    }
                    return conhecida && !nova;
                });
        }
        if (!pressiona(p, "BProximo")) return noFim(p.app());
    }
    return false;
}

bool vaiPara(Programa& p, const Posicao& alvo)
{
    for (int passos = 0; passos < 600; ++passos) {
        if (ondeEsta(p.app()) == alvo) return true;
        if (!pressiona(p, "BAnterior")) break;
    }
    for (int passos = 0; passos < 600; ++passos) {
        if (ondeEsta(p.app()) == alvo) return true;
        if (!pressiona(p, "BProximo")) break;
    }
    return ondeEsta(p.app()) == alvo;
}

std::vector<std::string> finaliza(Programa& p)
{
    std::vector<std::string> problemas = calvora::finalizeSampleCase(p.app());
    return problemas;
}

// ---- Visits and round trips

std::vector<Visita> percorre(Programa& p)
{
    std::vector<Visita> visitas;
    std::map<std::string, std::size_t> vistas;
    auto visita = [&](const Posicao& onde, forms::Form& janela, const std::string& abridor) {
        const auto [ja, nova] = vistas.try_emplace(onde.texto() + "|" + janela.name(), visitas.size());
        if (!nova) {
            visitas[ja->second].titulos.push_back(titulosDe(janela));
            return;
        }
        Visita v{onde, janela.name(), {}, abridor, {titulosDe(janela)}};
        for (const forms::Component* c : janela.components())
            if (alcancavel(*c) && c->enabled()) v.componentes.push_back(c->name());
        visitas.push_back(std::move(v));
    };
    auto anota = [&] {
        forms::Form* w = janelaDaCadeia(p.app());
        if (!w) return;
        const Posicao onde = posicaoDe(*w);
        // Every window on screen at this place: the chain window and what
        // it keeps open beside it.
        for (forms::Form* janela : p.app().windows())
            if (janela->visible() && janela->name() != "Form1") visita(onde, *janela, {});
        // The windows its buttons open here, opened and closed again.
        const std::vector<Abridor> abridores = p.abridores;
        for (const Abridor& a : abridores) {
            if (!(a.onde == onde)) continue;
            forms::Form& dialogo = p.app().window(a.janela);
            forms::Component* b = janelaDaCadeia(p.app())->findComponent(a.botao);
            if (dialogo.visible() || !b || !alcancavel(*b) || !b->enabled()) continue;
            p.executa([&] { b->click(); });
            if (dialogo.visible()) visita(onde, dialogo, a.botao);
            if (dialogo.visible()) p.executa([&] { dialogo.closeBox(); });
        }
    };
    anota();
    for (int passos = 0; passos < 600 && pressiona(p, "BAnterior"); ++passos) anota();
    for (int passos = 0; passos < 600 && !noFim(p.app()) && pressiona(p, "BProximo"); ++passos) anota();
    anota();
    if (!noFim(p.app()))
        ADD_FAILURE() << "o caminho de volta ao fim parou em "
                      << (ondeEsta(p.app()) ? ondeEsta(p.app())->texto() : "nenhuma janela");
    return visitas;
}

namespace {

template <class T>
T* achar(App& app, const std::string& janela, const std::string& nome)
{
    return dynamic_cast<T*>(app.window(janela).findComponent(nome));
}


// A field typed and left, so that its exit handler repairs what it holds.
void digita(forms::Form& janela, forms::Edit& campo, const std::string& texto)
{
    campo.setFocus();
    campo.setText(texto);
    janela.setActiveControl(nullptr);
}

// A date a month earlier or later; a count three more or less.
std::string movido(const std::string& texto, int meses, bool data)
{
    if (!data) {
        const int n = std::atoi(core::trim(texto).c_str());
        return std::to_string(std::max(0, n + 3 * meses));
    }
    if (texto.size() != 10) return texto;
    int mes = std::stoi(texto.substr(3, 2)) - 1 + meses;
    int ano = std::stoi(texto.substr(6, 4));
    while (mes < 0) {
        mes += 12;
        --ano;
    }
    while (mes > 11) {
        mes -= 12;
        ++ano;
    }
    int dia = std::stoi(texto.substr(0, 2));
    static const int dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    const int ultimo = mes == 1 && !bissexto ? 28 : dias[mes];
    dia = std::min(dia, ultimo);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dia, mes + 1, ano);
    return buf;
}

// The data row of a grid whose key and order among its key are these.
int linhaDaChave(const core::Grid& g, const std::string& chave, int ordem)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == chave && ordem-- == 0) return r;
    return -1;
}

int ordemDaLinha(const core::Grid& g, int linha)
{
    int ordem = 0;
    for (int r = 1; r < linha; ++r)
        if (g.cell(0, r) == g.cell(0, linha)) ++ordem;
    return ordem;
}

}  // namespace

std::vector<IdaEVolta> idasEVoltas(App& app, const std::vector<Visita>& visitas)
{
    std::vector<IdaEVolta> out;
    std::set<std::string> feitas;
    // The visit in hand: a window a button opens is opened for the change
    // and closed after it, each way.
    const Visita* atual = nullptr;
    auto junta = [&](IdaEVolta i) {
        if (!atual->abridor.empty()) {
            const std::string botao = atual->abridor, dialogo = atual->janela;
            auto abre = [botao, dialogo](Programa& p) {
                forms::Form* w = janelaDaCadeia(p.app());
                forms::Component* b = w ? w->findComponent(botao) : nullptr;
                if (!b || !alcancavel(*b) || !b->enabled()) return false;
                p.executa([&] { b->click(); });
                return p.app().window(dialogo).visible();
            };
            auto fecha = [dialogo](Programa& p) {
                forms::Form& d = p.app().window(dialogo);
                if (d.visible()) p.executa([&] { d.closeBox(); });
            };
            i.ida = [abre, fecha, ida = i.ida](Programa& p) {
                const bool mudou = abre(p) && ida(p);
                fecha(p);
                return mudou;
            };
            i.volta = [abre, fecha, volta = i.volta](Programa& p) {
                if (abre(p)) volta(p);
                fecha(p);
            };
        }
        if (feitas.insert(i.nome).second) out.push_back(std::move(i));
    };
    static const std::set<std::string> kDatas = {"dtadmissao", "dtademissao", "Mdistribuicao", "dtaatual", "dtapresc"};
    for (const Visita& v : visitas) {
        atual = &v;
        forms::Form& w = app.window(v.janela);
        const std::string jn = v.janela;
        for (const std::string& nome : v.componentes) {
            forms::Component* c = w.findComponent(nome);
            if (!c) continue;
            const std::string base = jn + "." + nome;
            switch (c->kind()) {
            case forms::Kind::CheckBox: {
                auto antes = std::make_shared<bool>(false);
                junta({v.onde, base, [=](Programa& p) {
                           auto* cb = achar<forms::CheckBox>(p.app(), jn, nome);
                           if (!cb || !alcancavel(*cb) || !cb->enabled()) return false;
                           *antes = cb->checked();
                           p.executa([&] { cb->click(); });
                           return true;
                       },
                       [=](Programa& p) {
                           auto* cb = achar<forms::CheckBox>(p.app(), jn, nome);
                           if (cb && cb->checked() != *antes) p.executa([&] { cb->click(); });
                       }});
                break;
            }
            case forms::Kind::RadioButton: {
                auto marcado = std::make_shared<std::string>();
                junta({v.onde, base, [=](Programa& p) {
                           auto* rb = achar<forms::RadioButton>(p.app(), jn, nome);
                           if (!rb || rb->checked() || !alcancavel(*rb) || !rb->enabled()) return false;
                           marcado->clear();
                           for (forms::Component* irmao : p.app().window(jn).components())
                               if (irmao->kind() == forms::Kind::RadioButton && irmao->parent() == rb->parent() &&
                                   static_cast<forms::RadioButton*>(irmao)->checked())
                                   *marcado = irmao->name();
                           if (marcado->empty()) return false;
                           p.executa([&] { rb->click(); });
                           return true;
                       },
                       [=](Programa& p) {
                           auto* rb = achar<forms::RadioButton>(p.app(), jn, *marcado);
                           if (rb && !rb->checked()) p.executa([&] { rb->click(); });
                       }});
                break;
            }
            case forms::Kind::ComboBox: {
                auto* cb = static_cast<forms::ComboBox*>(c);
                for (int i = 0; i < static_cast<int>(cb->items().size()); ++i) {
                    auto antes = std::make_shared<std::pair<int, std::string>>();
                    junta({v.onde, base + "[" + cb->items()[static_cast<std::size_t>(i)] + "]",
                           [=](Programa& p) {
                               auto* x = achar<forms::ComboBox>(p.app(), jn, nome);
                               if (!x || i >= static_cast<int>(x->items().size()) || x->itemIndex() == i ||
                                   x->text() == x->items()[static_cast<std::size_t>(i)] || !alcancavel(*x) ||
                                   !x->enabled())
                                   return false;
                               *antes = {x->itemIndex(), x->text()};
                               p.executa([&] { x->userSelect(i); });
                               return true;
                           },
                           [=](Programa& p) {
                               auto* x = achar<forms::ComboBox>(p.app(), jn, nome);
                               if (!x) return;
                               if (antes->first >= 0 && antes->first < static_cast<int>(x->items().size()) &&
                                   x->items()[static_cast<std::size_t>(antes->first)] == antes->second)
                                   p.executa([&] { x->userSelect(antes->first); });
                               else
                                   p.executa([&] { x->userSetText(antes->second); });
                           }});
                }
                break;
            }
            case forms::Kind::CheckListBox: {
                auto* cl = static_cast<forms::CheckListBox*>(c);
                for (int i = 0; i < cl->count(); ++i) {
                    const std::string item = cl->items()[static_cast<std::size_t>(i)];
                    auto antes = std::make_shared<bool>(false);
                    // The item is found by its text when the change comes back.
                    auto indice = [=](App& a) {
                        auto* x = achar<forms::CheckListBox>(a, jn, nome);
                        if (!x) return -1;
                        for (int k = 0; k < x->count(); ++k)
                            if (x->items()[static_cast<std::size_t>(k)] == item) return k;
                        return -1;
                    };
                    junta({v.onde, base + "[" + item + "]",
                           [=](Programa& p) {
                               auto* x = achar<forms::CheckListBox>(p.app(), jn, nome);
                               const int k = indice(p.app());
                               if (!x || k < 0 || !alcancavel(*x) || !x->enabled()) return false;
                               *antes = x->checked(k);
                               p.executa([&] { x->userToggle(k); });
                               return true;
                           },
                           [=](Programa& p) {
                               auto* x = achar<forms::CheckListBox>(p.app(), jn, nome);
                               const int k = indice(p.app());
                               if (x && k >= 0 && x->checked(k) != *antes) p.executa([&] { x->userToggle(k); });
                           }});
                }
                break;
            }
            case forms::Kind::PageControl: {
                auto* pc = static_cast<forms::PageControl*>(c);
                for (int i = 0; i < pc->pageCount(); ++i) {
                    if (!pc->page(i)->tabVisible()) continue;
                    auto antes = std::make_shared<int>(0);
                    junta({v.onde, base + "[" + pc->page(i)->caption() + "]",
                           [=](Programa& p) {
                               auto* x = achar<forms::PageControl>(p.app(), jn, nome);
                               if (!x || x->activePageIndex() == i || !alcancavel(*x)) return false;
                               *antes = x->activePageIndex();
                               p.executa([&] { x->userSelect(i); });
                               return true;
                           },
                           [=](Programa& p) {
                               auto* x = achar<forms::PageControl>(p.app(), jn, nome);
                               if (x && x->activePageIndex() != *antes) p.executa([&] { x->userSelect(*antes); });
                           }});
                }
                break;
            }
            case forms::Kind::Edit:
            case forms::Kind::MaskEdit: {
                if (jn != "FormEV" || (!kDatas.count(nome) && nome != "EdiasAP")) break;
                const bool data = nome != "EdiasAP";
                for (int meses : {-1, 1}) {
                    auto antes = std::make_shared<std::string>();
                    junta({v.onde, base + (meses < 0 ? " um mês antes" : " um mês depois"),
                           [=](Programa& p) {
                               auto* e = achar<forms::Edit>(p.app(), jn, nome);
                               if (!e || !alcancavel(*e) || !e->enabled() || !core::cck(e->text())) return false;
                               *antes = e->text();
                               p.executa([&] { digita(p.app().window(jn), *e, movido(*antes, meses, data)); });
                               return true;
                           },
                           [=](Programa& p) {
                               auto* e = achar<forms::Edit>(p.app(), jn, nome);
                               if (e) p.executa([&] { digita(p.app().window(jn), *e, *antes); });
                           }});
                }
                break;
            }
            case forms::Kind::StringGrid: {
                auto* g = static_cast<forms::StringGrid*>(c);
                std::vector<int> colunas;
                for (int k = g->fixedCols(); k < g->colCount(); ++k) {
                    const core::TypedField* f = g->columnKind(k);
                    if (f && f->kind != core::ValueKind::Date && f->kind != core::ValueKind::Month)
                        colunas.push_back(k);
                }
                if (!g->editing || colunas.empty() || g->rowCount() <= g->fixedRows()) break;
                // A row from the middle of the grid, found again by its key;
                // by its place where the key is itself typed (a list of
                // percentages).
                const int linha = (g->fixedRows() + g->rowCount()) / 2;
                const bool chaveDigitada = colunas.front() == 0;
                const std::string chave = chaveDigitada ? std::string() : g->cell(0, linha);
                const int ordem = ordemDaLinha(*g, linha);
                auto acha = [=](const core::Grid& x) {
                    if (!chaveDigitada) return linhaDaChave(x, chave, ordem);
                    return linha < x.rowCount() ? linha : -1;
                };
                auto antes = std::make_shared<std::vector<std::pair<int, std::string>>>();
                junta({v.onde, base + "[linha " + (chaveDigitada ? std::to_string(linha) : chave) + "] apagada e digitada de novo",
                       [=](Programa& p) {
                           auto* x = achar<forms::StringGrid>(p.app(), jn, nome);
                           const int r = x ? acha(*x) : -1;
                           if (r < 0 || !alcancavel(*x)) return false;
                           antes->clear();
                           bool algum = false;
                           for (int k : colunas) {
                               antes->emplace_back(k, x->cell(k, r));
                               algum = algum || core::cck(x->cell(k, r));
                           }
                           if (!algum) return false;
                           p.executa([&] {
                               x->setFocus();
                               for (int k : colunas) x->userEdit(k, r, "");
                           });
                           return true;
                       },
                       [=](Programa& p) {
                           auto* x = achar<forms::StringGrid>(p.app(), jn, nome);
                           const int r = x ? acha(*x) : -1;
                           if (r < 0) return;
                           p.executa([&] {
                               x->setFocus();
                               for (const auto& [k, texto] : *antes) x->userEdit(k, r, texto);
                           });
                       }});
                break;
            }
            default:
                break;
            }
        }
    }
    return out;
}

}  // namespace walk
