/*
 * Drives the program through its chain of wizard windows and checks that changes made and taken
 * back leave the calculation as it was. Programa owns a scratch directory, the platform hooks and
 * the App, and Dialogos answers every message dialog while recording the questions with more than
 * one button. estado flattens the calculation's text, its typed-value store and, when finalised,
 * its report into one key-ordered map, and diferencas compares two such maps, forgiving the lines
 * the excecoes table allows. percorre records the places and windows the chain shows, idasEVoltas
 * turns their components into pairs of change and take-back closures, and vaiEVolta builds the
 * reference, reaches the place, makes the change, walks to the end, takes it back, walks again and
 * compares states. Every walk starts from montaReferencia, and finalising or "Refazer" decides
 * whether the chain is open.
 */
#include "walk.h"

#include <algorithm>
#include <optional>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "core/commatext.h"
#include "core/cp1252.h"
#include "core/fileio.h"
#include "core/text.h"
#include "forms/controls.h"
#include "pagina_mostrada.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/keptstate.h"
#include "shell/mainwindow.h"
#include "subsystems/sample_case.h"
#include "subsystems/subsystems.h"

namespace walk {

using calvora::App;

// ---- The program

plat::ModalResult Dialogos::show(const plat::MessageDialog& dialog)
{
    // Every dialog's text is kept, answered or not, so that a failure can print what the program
    // showed since the last clear in vaiEVolta.
    textos.push_back(dialog.text);
    // A queued answer is used before any other rule and consumed front first; a dialog answered
    // this way is not recorded as a question.
    if (!respostas.empty()) {
        const plat::ModalResult r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
    // The default answer is the first button whose result is "No"; failing that, the dialog's
    // default button when its index is in range; failing both, the first button.
    std::size_t indice = 0;
    bool achado = false;
    for (std::size_t i = 0; i < dialog.buttons.size() && !achado; ++i)
        if (dialog.buttons[i].result == plat::mrNo) indice = i, achado = true;
    if (!achado && dialog.defaultButton >= 0 && dialog.defaultButton < static_cast<int>(dialog.buttons.size()))
        indice = static_cast<std::size_t>(dialog.defaultButton);
    // Only dialogs with a choice are questions. A question's number is its position in perguntas,
    // and escolhas maps that number to a button index, so {1: 0} answers the second question with
    // its first button; an index beyond the buttons is ignored and the default stands.
    if (dialog.buttons.size() > 1) {
        Pergunta q{dialog.text, {}, indice};
        for (const plat::DialogButton& b : dialog.buttons) q.botoes.push_back(b.caption);
        const auto escolha = escolhas.find(perguntas.size());
        if (escolha != escolhas.end() && escolha->second < dialog.buttons.size()) q.resposta = escolha->second;
        indice = q.resposta;
        perguntas.push_back(std::move(q));
    }
    // A dialog without buttons is taken as acknowledged with mrOk.
    return dialog.buttons.empty() ? plat::mrOk : dialog.buttons[indice].result;
}


// Builds a fresh tree under the scratch directory: documents in home/Documentos, application data
// in home/.local/share, and the program folder holding a recursive copy of the data directory plus
// an empty win98.ini. The platform hooks then point at this object's members until the destructor
// clears them.
Programa::Programa()
{
    const std::filesystem::path raiz = dir_.path() / "walk";
    std::filesystem::create_directories(raiz);
    docs = (raiz / "home/Documentos").string();
    // The trailing slash matters: the folder is used as a plain prefix, as in programa +
    // "win98.ini", and as the executable path given to the system hook.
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

// The App is destroyed first, while the hooks still point at live members, and only then are the
// hooks cleared.
Programa::~Programa()
{
    encerra();
    plat::setSystem(nullptr);
    plat::setDialogs(nullptr);
    plat::setClipboard(nullptr);
    plat::setFileDialogs(nullptr);
    plat::setDesktop(nullptr);
}

// Any running App is destroyed first, so a second call (as salvaFechaEAbre makes) starts the
// program anew with this object as its forms host. The reference returned stays valid until the
// next inicia or encerra.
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

// Host callback for each window shown: it records which button of the chain window opened a window
// outside the chain, taking the chain window's active control at that moment as the button
// clicked. Form1 and the chain windows themselves are skipped, and percorre later opens each
// recorded window again at its place.
void Programa::formShown(forms::Form& w)
{
    if (!app_ || w.name() == "Form1" || w.findComponent("BProximo") || w.findComponent("BAnterior")) return;
    forms::Form* cadeia = janelaDaCadeia(*app_);
    if (!cadeia || !cadeia->visible() || !cadeia->activeControl()) return;
    const forms::Component* botao = cadeia->activeControl();
    // "&Fechar" ends the chain: what shows then (the next calculation's
    // windows) was not opened beside it.
    if (botao->kind() != forms::Kind::Button || botao->name() == "BFechar") return;
    // An opener is its place, its button and the window it opened; a pair seen again at the same
    // place is not added twice.
    Abridor a{posicaoDe(*cadeia), botao->name(), w.name()};
    if (std::find(abridores.begin(), abridores.end(), a) == abridores.end()) abridores.push_back(std::move(a));
}

// Runs the command inside the App's event loop so that its handlers fire; inicia must have been
// called, since it dereferences the App.
void Programa::executa(const std::function<void()>& comando) { app_->run(comando); }

// ---- The state

namespace {

// A name made unique by its order among the names alike: "03/2023#0".
class Nomes {
public:
    // Each call counts the name once more: the first "03/2023" gives "03/2023#0", the second
    // "03/2023#1".
    std::string operator()(const std::string& nome) { return nome + "#" + std::to_string(vistos_[nome]++); }

private:
    std::map<std::string, int> vistos_;
};

// Splits on newlines and strips one trailing carriage return per line. A final newline adds no
// empty last line, while an empty line inside is kept: "a\r\n\nb\n" gives {"a", "", "b"}; an empty
// text gives no lines.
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
    // The first row holds the titles; each is stored by position under "|titulo|<c>" and made
    // unique by its order, so two "Total" columns become "Total#0" and "Total#1". Each later row
    // is keyed by its first cell made unique the same way, which gives keys such as
    // "arquivo|Sec|ST|03/2023#0|Valor#0"; a cell beyond the titles is named by its position, "#5".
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

// Reads the calculation's text as sections of key=value lines. A section whose name is a window
// lets lines be matched with that window's components; app.window throws for other names, so those
// sections keep no window and their lines are stored flat.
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
    bool guardados = false;
    for (const std::string& linha : linhasDe(texto)) {
        if (linha.empty()) continue;
        if (linha.front() == '[') {
            // A new section ends the grid being gathered, so its rows are not merged with a grid
            // of the same name in the next section.
            fechaGrade();
            // The section name is the line without its first and last characters, taken as the
            // brackets.
            secao = linha.substr(1, linha.size() - 2);
            janela = nullptr;
            // What the calculation keeps beyond its windows is compared as
            // what it gives back (the store, below), not as the file's
            // lines, whose numbering follows what was kept.
            guardados = secao == calvora::kSecaoGuardada;
            try {
                janela = &app.window(secao);
            } catch (...) {
            }
            continue;
        }
        // Lines of the kept section are skipped; the store is read through estado's "digitados|"
        // keys instead.
        if (guardados) continue;
        const std::size_t igual = linha.find('=');
        const std::string chave = linha.substr(0, igual);
        const std::string valor = igual == std::string::npos ? std::string() : linha.substr(igual + 1);
        const std::size_t arroba = chave.find('@');
        const std::string nome = chave.substr(0, arroba);
        const forms::Component* c = janela ? janela->findComponent(nome) : nullptr;
        // Lines "<grid>@<something>" of a grid component are its rows; "<grid>@c" is not a row and
        // falls through to be stored flat. Consecutive rows of one grid are gathered and handed to
        // celulas together when another grid, key or section starts.
        if (c && c->kind() == forms::Kind::StringGrid && arroba != std::string::npos && chave != nome + "@c") {
            if (grade != nome) {
                fechaGrade();
                grade = nome;
            }
            linhas.push_back(core::splitCommaText(valor));
            continue;
        }
        fechaGrade();
        // Check-list lines: "<name>@<i>itc" gives item i's text, and a later "<name>@<i>" value is
        // stored under that text, so an item is compared by what it says rather than by its index.
        // For example, "CL@3itc=Férias" then "CL@3=1" stores "arquivo|Sec|CL|Férias" = "1"; a
        // value whose text line did not come first is stored under its index.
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
        // Any other line is stored as "arquivo|<section>|<key>", including grid sizes and lines
        // before the first section.
        e["arquivo|" + secao + "|" + chave] = valor;
    }
    fechaGrade();
}

}  // namespace

// Gathers three sources under their own prefixes: the file's lines ("arquivo|"), each grid's kept
// typed values ("digitados|<grid>|<where>") and, only when finalizado is set and the report
// exists, the report's lines converted from code page 1252 to UTF-8 and numbered from 1.
// diferencas relies on the result iterating in key order.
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
    // Splits the key on every bar and keeps the first three parts for a file key, two for a store
    // key and one otherwise. "arquivo|FormEV|ST|03/2023#0|Valor#0" groups as "arquivo|FormEV|ST",
    // "digitados|FormEV.ST|03/2023#0|#3" as "digitados|FormEV.ST", and any report line as
    // "relatorio".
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

// Walks both states together in key order: a key only in the first is "(sumiu)", a key only in the
// second is "(nova)", and a key in both whose value differs is a change. A line forgiven by an
// exception is dropped; the rest are grouped by grupo in order of first appearance, each group
// listing its count and its first two lines. After `limite` groups the list stops with a line
// giving the total number of groups; the WALK_TUDO environment variable lifts both limits.
std::vector<std::string> diferencas(const Estado& antes, const Estado& depois, const std::string& ida,
                                    const std::vector<Excecao>& excecoes, std::size_t limite)
{
    // The grids of the file that held nothing in the first state: no data
    // cell holds a text (titles may stand).
    std::map<std::string, bool> emBranco;
    // Only keys with at least four bars are grid cells or titles ("arquivo|Sec|Grid|row|column");
    // a grid stays blank while every data cell of it is empty. A grid missing from the first state
    // has no entry and never counts as blank.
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
    // Looks a key up in a state; nullopt, not an empty string, tells a missing key from an empty
    // value.
    auto valor = [](const Estado& e, const std::string& onde) {
        const auto it = e.find(onde);
        return it == e.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
    };
    // The file's line of the cell a kept value belongs to in a state:
    // "digitados|Window.Grid|row|column" -> "arquivo|Window|Grid|row|column",
    // a column kept by its position ("#3") named by its title there.
    auto celula = [&](const Estado& e, const std::string& onde) -> std::optional<std::string> {
        // Only store keys with a window-dot-grid part and a column part are mapped; any other key
        // gives nullopt, which makes both rules below refuse to forgive.
        const std::size_t ponto = onde.find('.');
        const std::size_t ultima = onde.rfind('|');
        if (onde.rfind("digitados|", 0) != 0 || ponto == std::string::npos || ultima == std::string::npos)
            return std::nullopt;
        // Skips "digitados|" (ten characters) and turns the first dot into a bar.
        // "digitados|FormEV.ST|03/2023#0|#3" becomes "arquivo|FormEV|ST|03/2023#0", whose grid
        // prefix is "arquivo|FormEV|ST".
        std::string grade = "arquivo|" + onde.substr(10, ultima - 10);
        grade[grade.find('.')] = '|';
        const std::size_t fimDaGrade = grade.find('|', grade.find('|', 8) + 1);
        const std::string prefixo = grade.substr(0, fimDaGrade);
        std::string coluna = onde.substr(ultima + 1);
        // A positional column "#3" is named by that state's title at position 3 and its order
        // among equal titles before it: if titles 1 and 3 both read "Valor", "#3" becomes
        // "Valor#1". A position without a title gives nullopt.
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
    // Forgives a kept value that differed from its cell in the first state but matches its cell in
    // the second: the store caught up with a cell typed before it was kept. Both cells must exist.
    auto digitadoDepois = [&](const std::string& onde) {
        const auto c0 = celula(antes, onde), c1 = celula(depois, onde);
        if (!c0 || !c1) return false;
        const auto noPrimeiro = valor(antes, *c0), agora = valor(depois, *c1);
        return noPrimeiro && agora && valor(antes, onde) != noPrimeiro && valor(depois, onde) == agora;
    };
    // A kept value of the row a round trip cleared and typed again, holding
    // the cleared value: blank, or the zero its column writes for a blank
    // once the row is laid out again ("0", "0,00", "000:00", "00:00").
    auto zerada = [](const std::string& texto) {
        // True for text made only of zeros, commas, dots and colons, and for the empty text.
        return texto.find_first_not_of("0,.:") == std::string::npos;
    };
    // Applies only to a round trip named "<Window.Grid>[linha <key>] apagada e digitada de novo",
    // optionally after "<reference>: ". The name "semanal: FHEsemanal.ST[linha 03/2023] apagada e
    // digitada de novo" gives the prefix "digitados|FHEsemanal.ST|03/2023#", and a key under it is
    // forgiven only when its second-state value is blank or zero; a key missing from the second
    // state reads as blank.
    auto linhaRedigitada = [&](const std::string& onde) {
        const std::size_t linha = ida.find("[linha ");
        if (linha == std::string::npos || ida.find(" apagada e digitada de novo") == std::string::npos) return false;
        const std::size_t fim = ida.find(']', linha);
        // After the reference's name.
        const std::size_t doRef = ida.find(": ");
        const std::size_t inicio = doRef == std::string::npos || doRef > linha ? 0 : doRef + 2;
        const std::string prefixo = "digitados|" + ida.substr(inicio, linha - inicio) + "|" +
                                    ida.substr(linha + 7, fim - linha - 7) + "#";
        const std::string agora = valor(depois, onde).value_or("");
        return onde.rfind(prefixo, 0) == 0 && zerada(agora);
    };
    // A kept value of a row the grid shows, whose cell holds the same text
    // in both states; a column the window names is found by its name as a
    // title ("Evolução Salarial##" -> "Evolução Salarial#0").
    auto mesmaCelula = [&](const std::string& onde) {
        // Forgives a kept value when the cell it belongs to holds the same text in both states;
        // both cells must exist and hold a value.
        std::string nome = onde;
        if (nome.size() > 2 && nome.compare(nome.size() - 2, 2, "##") == 0) nome.replace(nome.size() - 2, 2, "#0");
        const auto c0 = celula(antes, nome), c1 = celula(depois, nome);
        if (!c0 || !c1) return false;
        const auto noPrimeiro = valor(antes, *c0), agora = valor(depois, *c1);
        return noPrimeiro && noPrimeiro == agora;
    };
    // The lines each entry for a fault fixed on another branch forgave,
    // printed, so that what it hides stays in sight until it goes.
    std::map<const Excecao*, int> deOutroRamo;
    // Every exception whose round-trip text (when it has one) occurs in the round trip's name and
    // whose key text occurs in the key is tried in table order, and the first whose rule holds
    // forgives the line. OutroRamo forgives at once and is counted for the summary printed after
    // the walk.
    auto perdoada = [&](const std::string& onde, bool nova) {
        for (const Excecao& x : excecoes) {
            if ((!x.ida.empty() && ida.find(x.ida) == std::string::npos) || onde.find(x.onde) == std::string::npos)
                continue;
            if (x.regra == Excecao::Regra::OutroRamo) {
                ++deOutroRamo[&x];
                return true;
            }
            // A store's size grows with what it keeps.
            const bool cresceu = x.regra == Excecao::Regra::SoNovas && std::count(onde.begin(), onde.end(), '|') == 2 &&
                                 std::atoi(valor(depois, onde).value_or("0").c_str()) >=
                                     std::atoi(valor(antes, onde).value_or("0").c_str());
            if (x.regra == Excecao::Regra::Qualquer || (x.regra == Excecao::Regra::SoNovas && (nova || cresceu)) ||
                (x.regra == Excecao::Regra::GradeEmBranco && gradeEmBranco(onde)) ||
                (x.regra == Excecao::Regra::DigitadoDepois && digitadoDepois(onde)) ||
                (x.regra == Excecao::Regra::LinhaRedigitada && linhaRedigitada(onde)) ||
                (x.regra == Excecao::Regra::MesmaCelula && mesmaCelula(onde)))
                return true;
        }
        return false;
    };
    // Each group: its count and its first two lines.
    std::vector<std::string> ordem;
    std::map<std::string, std::pair<int, std::vector<std::string>>> grupos;
    // Every line counts towards its group, but only the first two are kept unless WALK_TUDO is
    // set.
    auto anota = [&](const std::string& onde, std::string linha) {
        const std::string g = grupo(onde);
        auto [it, novo] = grupos.try_emplace(g);
        if (novo) ordem.push_back(g);
        if (it->second.first++ < (std::getenv("WALK_TUDO") ? 100000 : 2)) it->second.second.push_back(std::move(linha));
    };
    auto a = antes.begin();
    auto d = depois.begin();
    // Standard merge of two ordered sequences: whichever iterator holds the smaller key advances
    // alone, and equal keys advance together.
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
    // Each OutroRamo exception used reports how many lines it hid, under the text of its reason up
    // to the first colon.
    for (const auto& [x, n] : deOutroRamo)
        std::cout << "exceção (" << x->razao.substr(0, x->razao.find(':')) << "): " << ida << ": " << n
                  << " linhas diferentes\n";
    std::vector<std::string> out;
    for (const std::string& g : ordem) {
        // Checked before each group is added, so at most `limite` groups are listed, followed by
        // the total count of groups, not the count left out.
        if (out.size() >= limite && !std::getenv("WALK_TUDO")) {
            out.push_back("... e mais " + std::to_string(ordem.size()) + " grupos ao todo");
            break;
        }
        const auto& [n, linhas] = grupos[g];
        out.push_back(g + " (" + std::to_string(n) + "):");
        // Each kept line is indented and cut to 240 characters so that long grid rows stay
        // readable.
        for (const std::string& l : linhas) out.push_back("    " + l.substr(0, 240));
    }
    return out;
}

// Each row says whether its exception holds for the round-trip passage, for the passage to the
// next calculation, or both; only the first row holds for both. perdoada tries the rows in the
// order written here.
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
         {" apagada e digitada de novo", "digitados|", R::LinhaRedigitada,
          "the row cleared was laid out again cleared after \"Refazer\" (blank, or the zero its column writes for "
          "a blank) and typed again after that layout: its cells hold the values (the file compares them), and the "
          "snapshot every rebuild takes first takes them"}},
        {true, false,
         {"", "|Evolução Salarial##", R::MesmaCelula,
          "the equalisation's employee pay is written from the salary history at every layout while \"Gravar "
          "modificações\" is unticked, and kept as it stood for a month that comes back under the ticked box; a "
          "restore reads it only after the snapshot that takes it from the cell, so a month on screen gets nothing "
          "from it"}},
        {true, false,
         {" (depois de finalizado)", ".SHreflxs", R::Qualquer,
          "the overtime reflection sheets read back by \"Refazer\" have no layout of this session that tells the "
          "cells it computed (\"Diferença\", \"Resultado\") from typed ones, so the store takes them as typed; it "
          "gives a sheet back only under \"Gravar modificações\", where the sheet itself shows them, and the file "
          "and the report are compared whole"}},
        {true, false,
         {" (salvo e aberto no meio)", "arquivo|", R::SoNovas,
          "a claim window laid out under the change is written by \"Salvar\" with the calculation; read back, "
          "its section is what an earlier session typed there and stays in the file when the claim is unticked "
          "(no figure reads a window the calculation no longer uses)"}},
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
    // Copies the exceptions of the passage asked for, in table order.
    std::vector<Excecao> out;
    for (const Linha& l : kTabela)
        if (passagem == Passagem::IdaEVolta ? l.idaEVolta : l.proximo) out.push_back(l.excecao);
    return out;
}

// Built once per passage on first use. Unlike perdoada, an empty round-trip text matches any name,
// since find on an empty string finds it at the start. The first OutroRamo entry matching both the
// name and the text given is announced as not met and returned; without one, null is returned and
// the caller reports the problem.
const Excecao* deOutroRamo(Passagem passagem, const std::string& ida, const std::string& onde)
{
    static const std::vector<Excecao> idas = excecoes(Passagem::IdaEVolta);
    static const std::vector<Excecao> proximos = excecoes(Passagem::ProximoCalculo);
    for (const Excecao& x : passagem == Passagem::IdaEVolta ? idas : proximos)
        if (x.regra == Excecao::Regra::OutroRamo && ida.find(x.ida) != std::string::npos &&
            onde.find(x.onde) != std::string::npos) {
            std::cout << "exceção (" << x.razao.substr(0, x.razao.find(':')) << "): " << ida << ": " << onde
                      << " não se cumpre\n";
            return &x;
        }
    return nullptr;
}

// ---- Walking

std::string Posicao::texto() const
{
    // One field per page control after the window name, "-" for one not shown: pages {4, -1} on
    // FHEsemanal read "FHEsemanal/4/-".
    std::string s = janela;
    for (int p : paginas) s += p < 0 ? std::string("/-") : "/" + std::to_string(p);
    return s;
}

namespace {

// A button counts only when it is on a visible window, on a page shown and enabled; otherwise
// null, so pressiona reports no move.
forms::Component* botao(forms::Form& w, const char* nome)
{
    forms::Component* b = w.findComponent(nome);
    return b && alcancavel(*b) && b->enabled() ? b : nullptr;
}

}  // namespace

// The chain window is a visible window other than Form1 carrying BProximo or BAnterior. The first
// found is replaced by a later one only while it is FormEV, so a claim window shown with the case
// window wins; null means the chain is closed.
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

// One entry per page control in component order, so two positions compare equal only when every
// page control shown stands on the same page.
Posicao posicaoDe(const forms::Form& w)
{
    Posicao p{w.name(), {}};
    // A page control on a page not shown (the options of a card on the
    // wizard's first page, while the wizard is on another) shows none of
    // its pages: where it was left is nothing a user sees or goes to.
    for (const forms::Component* c : w.components())
        if (c->kind() == forms::Kind::PageControl)
            p.paginas.push_back(alcancavel(*c) ? static_cast<const forms::PageControl*>(c)->activePageIndex() : -1);
    return p;
}

// A component can be reached when its window is visible and every page holding it is the one
// shown.
bool alcancavel(const forms::Component& c) { return c.form().visible() && naPaginaMostrada(c); }

// The place of the chain window, or nullopt when the chain is closed.
std::optional<Posicao> ondeEsta(App& app)
{
    forms::Form* w = janelaDaCadeia(app);
    if (!w) return std::nullopt;
    return posicaoDe(*w);
}

// The end of the chain is the FFim window shown with its Bfinalizar button visible.
bool noFim(App& app)
{
    forms::Form& fim = app.window("FFim");
    forms::Component* b = fim.findComponent("Bfinalizar");
    return fim.visible() && b && b->visible();
}

// True only when the place changed: a button missing, disabled or hidden, or a click the program
// refused (a dialog, a page that will not be left) leaves the place as it was and gives false,
// which ends every walking loop.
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


// Each grid's title row, by grid name, as percorre stores it and avancaAteOFim compares it.
Titulos titulosDe(const forms::Form& w)
{
    Titulos t;
    for (const forms::Component* c : w.components())
        if (c->kind() == forms::Kind::StringGrid)
            t[c->name()] = static_cast<const forms::StringGrid*>(c)->rowCells(0);
    return t;
}

// Presses "&Próximo" at most 600 times and gives true once the end shows, or when a press moves
// nothing while the end shows. With `novas`, each place of that window is typed once, into columns
// known there whose title no visit saw: had the visits seen {"Mês", "50%", "100%"}, a column now
// titled "75%" is typed, but "100%" moved to another column is not.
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
                    // A title the walk never showed in this grid at this
                    // place, in any column: a column is its title, not its
                    // position, so a known title moved to another column
                    // (the percentages reordered) keeps its meaning and its
                    // values, and is no column of a new meaning.
                    bool conhecida = false, vista = false;
                    for (const Titulos& vistos : titulos->second) {
                        const auto antes = vistos.find(g.name());
                        if (antes == vistos.end() || k >= static_cast<int>(antes->second.size())) continue;
                        conhecida = true;
                        vista = vista || std::find(antes->second.begin(), antes->second.end(), g.cell(k, 0)) !=
                                             antes->second.end();
                    }
                    return conhecida && !vista;
                });
        }
        if (!pressiona(p, "BProximo")) return noFim(p.app());
    }
    return false;
}

// Gives focus to every editing grid that can be reached and is enabled, one after another, and
// then to nothing, so that focus leaves the last grid as it left the others before the page is
// left.
void passaPelasGrades(Programa& p, forms::Form& w)
{
    p.executa([&] {
        for (forms::Component* c : w.components()) {
            if (c->kind() != forms::Kind::StringGrid || !alcancavel(*c) || !c->enabled()) continue;
            if (!static_cast<forms::StringGrid*>(c)->editing) continue;
            c->takeFocus();
        }
        w.setActiveControl(nullptr);
    });
}

// Like avancaAteOFim, but passes through the grids of each chain window before leaving it.
bool avancaPelasGrades(Programa& p)
{
    for (int passos = 0; passos < 600; ++passos) {
        if (noFim(p.app())) return true;
        if (forms::Form* w = janelaDaCadeia(p.app())) passaPelasGrades(p, *w);
        if (!pressiona(p, "BProximo")) return noFim(p.app());
    }
    return false;
}

namespace {

// On the window and page of `alvo`, the tabs of its other page controls
// (the wizard's buttons move the first one only) clicked as `alvo` has them.
bool chegou(Programa& p, const Posicao& alvo)
{
    // The window, the number of page controls and the first page (the one the wizard's buttons
    // move) must already match; otherwise the caller keeps pressing.
    const std::optional<Posicao> aqui = ondeEsta(p.app());
    if (!aqui || aqui->janela != alvo.janela || aqui->paginas.size() != alvo.paginas.size()) return false;
    if (!aqui->paginas.empty() && aqui->paginas.front() != alvo.paginas.front()) return false;
    if (*aqui == alvo) return true;
    // Not null: the place found above came from this window.
    forms::Form* w = janelaDaCadeia(p.app());
    std::size_t k = 0;
    for (forms::Component* c : w->components()) {
        if (c->kind() != forms::Kind::PageControl) continue;
        auto* pc = static_cast<forms::PageControl*>(c);
        const int pagina = alvo.paginas[k];
        // The first page control is skipped; any other is switched only when the target page is
        // set, differs, exists and has a visible tab, and when the control can be reached.
        if (k++ > 0 && pagina >= 0 && pc->activePageIndex() != pagina && alcancavel(*pc) && pagina < pc->pageCount() &&
            pc->page(pagina)->tabVisible())
            p.executa([&] { pc->userSelect(pagina); });
    }
    return ondeEsta(p.app()) == alvo;
}

}  // namespace

// Walks back until the place is reached or "&Anterior" stops moving, then forward the same way, so
// any place of the chain is found whichever side of it the walk starts; at most 600 presses each
// way.
bool vaiPara(Programa& p, const Posicao& alvo)
{
    for (int passos = 0; passos < 600; ++passos) {
        if (chegou(p, alvo)) return true;
        if (!pressiona(p, "BAnterior")) break;
    }
    for (int passos = 0; passos < 600; ++passos) {
        if (chegou(p, alvo)) return true;
        if (!pressiona(p, "BProximo")) break;
    }
    return chegou(p, alvo);
}

// The problems finalising reported, empty when it reported none.
std::vector<std::string> finaliza(Programa& p)
{
    std::vector<std::string> problemas = calvora::finalizeSampleCase(p.app());
    return problemas;
}

// ---- Visits and round trips

std::vector<Visita> percorre(Programa& p)
{
    // A visit is a place plus a window. The first time it is seen, it records its reachable
    // enabled components, its opener and its grid titles; each later sight adds only another set
    // of titles, so the titles are every layout that window showed at that place.
    std::vector<Visita> visitas;
    std::map<std::string, std::size_t> vistas;
    auto visita = [&](const Posicao& onde, forms::Form& janela, const std::string& abridor) {
        const auto [ja, nova] = vistas.try_emplace(onde.texto() + "|" + janela.name(), visitas.size());
        if (!nova) {
            visitas[ja->second].titulos.push_back(titulosDe(janela));
            return;
        }
        Visita v{onde, janela.name(), {}, abridor, {titulosDe(janela)}, {}};
        for (const forms::Component* c : janela.components())
            if (alcancavel(*c) && c->enabled()) v.componentes.push_back(c->name());
        visitas.push_back(std::move(v));
    };
    // Records every visible window at the current place, then opens each window recorded as opened
    // from here, visits it and closes it. The list is copied first, because clicking an opener can
    // add to it through formShown while it is walked.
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
            // An opener is skipped when its window is already open, or its button is missing,
            // disabled or hidden at this point of the walk.
            if (dialogo.visible() || !b || !alcancavel(*b) || !b->enabled()) continue;
            p.executa([&] { b->click(); });
            if (dialogo.visible()) visita(onde, dialogo, a.botao);
            if (dialogo.visible()) p.executa([&] { dialogo.closeBox(); });
        }
    };
    // Records the starting place, every place back to the first page, every place forward to the
    // end, and the end once more; ending anywhere else is a failure.
    anota();
    for (int passos = 0; passos < 600 && pressiona(p, "BAnterior"); ++passos) anota();
    for (int passos = 0; passos < 600 && !noFim(p.app()) && pressiona(p, "BProximo"); ++passos) anota();
    anota();
    if (!noFim(p.app()))
        ADD_FAILURE() << "o caminho de volta ao fim parou em "
                      << (ondeEsta(p.app()) ? ondeEsta(p.app())->texto() : "nenhuma janela");
    return visitas;
}

const std::vector<std::string>& menusDoCalculo()
{
    // The main window's menu items whose windows belong to the calculation; visitasDosMenus opens
    // each by this name.
    static const std::vector<std::string> lista = {"Incidencias1", "CalcularFGTS1", "Parcelas1",  "Personalizar1",
                                                   "ConfiguracoesResumo1", "MeusTitulos1", "MeuResumo1", "Feriados1"};
    return lista;
}

std::vector<Visita> visitasDosMenus(Programa& p)
{
    // Each item is clicked and its window taken as the one that became visible with the click, the
    // last such in the App's order. One visit is recorded for each visible tab of its first page
    // control, or a single visit without one, and the window is closed after. A missing item is
    // skipped; a window that did not appear is a failure.
    std::vector<Visita> out;
    for (const std::string& item : menusDoCalculo()) {
        forms::Component* m = calvora::Form1(p.app()).findComponent(item);
        if (!m) continue;
        std::vector<forms::Form*> antes;
        for (forms::Form* f : p.app().windows())
            if (f->visible()) antes.push_back(f);
        p.executa([&] { m->click(); });
        forms::Form* w = nullptr;
        for (forms::Form* f : p.app().windows())
            if (f->visible() && std::find(antes.begin(), antes.end(), f) == antes.end()) w = f;
        if (!w) {
            ADD_FAILURE() << "o menu " << item << " não abriu sua janela";
            continue;
        }
        auto anota = [&] {
            Visita v{posicaoDe(*w), w->name(), {}, {}, {titulosDe(*w)}, item};
            for (const forms::Component* c : w->components())
                if (alcancavel(*c) && c->enabled()) v.componentes.push_back(c->name());
            out.push_back(std::move(v));
        };
        forms::PageControl* paginas = nullptr;
        for (forms::Component* c : w->components())
            if (!paginas && c->kind() == forms::Kind::PageControl) paginas = static_cast<forms::PageControl*>(c);
        if (!paginas) anota();
        for (int i = 0; paginas && i < paginas->pageCount(); ++i) {
            if (!paginas->page(i)->tabVisible()) continue;
            p.executa([&] { paginas->userSelect(i); });
            anota();
        }
        if (w->visible()) p.executa([&] { w->closeBox(); });
    }
    return out;
}

void refaz(Programa& p)
{
    // "Refazer" is clicked even when disabled, after a failure is recorded, so that the walk goes
    // on and reports what follows.
    calvora::TForm1& f = calvora::Form1(p.app());
    if (!f.SpeedButton6.enabled()) ADD_FAILURE() << "\"Refazer\" não está habilitado";
    p.executa([&] { f.SpeedButton6.click(); });
}

// The state a finalised reference has after one "Refazer": built, finalised, optionally prepared,
// reopened, walked to the end and finalised again. The round trips from the finalised calculation
// compare against it.
Estado refeita(Programa& p, const Referencia& r, const std::function<void(Programa&)>& preparo)
{
    montaReferencia(p, r);
    for (const std::string& s : finaliza(p)) ADD_FAILURE() << r.nome << ": " << s;
    if (preparo) preparo(p);
    refaz(p);
    if (!avancaAteOFim(p)) ADD_FAILURE() << r.nome << ": depois de \"Refazer\", a cadeia não chegou ao fim";
    for (const std::string& s : finaliza(p)) ADD_FAILURE() << r.nome << ", refeito: " << s;
    return estado(p.app());
}

int respondeDeOutroModo(Programa& p, const Referencia& r, const std::vector<const IdaEVolta*>& idas, const Caminho& c,
                        const Percurso& feito, const Estado& base, const std::vector<Visita>& visitas)
{
    // Each question the round trip asked is answered with every other button in turn, each answer
    // a whole new round trip with only that question's choice set: one question of two buttons
    // gives one more walk. Questions asked during these walks are not answered again; the count is
    // the walks that completed.
    int feitas = 0;
    std::string nomes;
    for (const IdaEVolta* i : idas) nomes += (nomes.empty() ? "" : " e ") + i->nome;
    for (std::size_t k = 0; k < feito.perguntas.size(); ++k) {
        const Dialogos::Pergunta& q = feito.perguntas[k];
        for (std::size_t b = 0; b < q.botoes.size(); ++b) {
            if (b == q.resposta) continue;
            Caminho outro = c;
            outro.respostas[k] = b;
            const Percurso s = vaiEVolta(p, r, idas, outro, base, visitas);
            feitas += s.feito;
            if (!s.problemas.empty() &&
                !deOutroRamo(Passagem::IdaEVolta, nomeDoPercurso(r, idas, outro), s.problemas.front()))
                ADD_FAILURE() << nomes << ", \"" << q.texto.substr(0, 100) << "\" respondida \"" << q.botoes[b]
                              << "\" (em " << idas.front()->onde.texto() << "):" << juntas(s.problemas, "")
                              << juntas(p.dialogos.textos, "mostrou: ");
        }
    }
    return feitas;
}

// The state without the typed-value store, for comparisons where what the store kept is no matter.
Estado semDigitados(const Estado& e)
{
    Estado out;
    for (const auto& [onde, valor] : e)
        if (onde.rfind("digitados|", 0) != 0) out.emplace(onde, valor);
    return out;
}

// The name of a round trip, such as "semanal: FHEsemanal.Clim44 (depois de finalizado) (respondida
// de outro modo)". A menu round trip reads "(pelo menu)" in place of the finalised note. The
// excecoes table and linhaRedigitada match these exact suffixes, so changing one changes which
// lines are forgiven.
std::string nomeDoPercurso(const Referencia& r, const std::vector<const IdaEVolta*>& idas, const Caminho& c)
{
    std::string nome = r.nome + ": ";
    for (std::size_t i = 0; i < idas.size(); ++i) nome += (i ? " + " : "") + idas[i]->nome;
    if (!idas.empty() && !idas.front()->menu.empty())
        nome += " (pelo menu)";
    else if (c.daFinalizacao)
        nome += " (depois de finalizado)";
    if (c.inversa) nome += " (desfeitas na ordem inversa)";
    if (c.pelaGravacao) nome += " (salvo e aberto no meio)";
    if (!c.respostas.empty()) nome += " (respondida de outro modo)";
    return nome;
}

std::vector<std::string> salvaFechaEAbre(Programa& p)
{
    // Closes the chain first when it is open, then saves through "Salvar" (SpeedButton17), starts
    // the program again and opens the same file through "Abrir" (SpeedButton18), answering the
    // file dialog each time. The list is empty when each step worked; a disabled "Salvar" stops at
    // once.
    std::vector<std::string> out;
    if (forms::Form* w = janelaDaCadeia(p.app()))
        if (forms::Component* fechar = w->findComponent("BFechar")) p.executa([&] { fechar->click(); });
    calvora::TForm1& f = calvora::Form1(p.app());
    if (!f.SpeedButton17.enabled()) {
        out.push_back("\"Salvar\" não está habilitado");
        return out;
    }
    const std::string arquivo = p.docs + "/ida e volta.pre";
    std::error_code ec;
    // A file left from an earlier round trip is removed, so that its existence afterwards proves
    // this save wrote it.
    std::filesystem::remove(arquivo, ec);
    p.arquivos.answer(arquivo);
    p.executa([&] { f.SpeedButton17.click(); });
    if (!std::filesystem::exists(arquivo)) out.push_back("\"Salvar\" não gravou o arquivo");
    p.inicia();
    p.arquivos.answer(arquivo);
    p.executa([&] { calvora::Form1(p.app()).SpeedButton18.click(); });
    // Form1's comeco reads "0" once a calculation is opened; anything else means the open did not
    // happen.
    if (calvora::Form1(p.app()).comeco != "0") out.push_back("o arquivo salvo não foi aberto");
    return out;
}

Percurso digitaEntre(Programa& p, const Referencia& r, const IdaEVolta& x)
{
    // Gives feito false and no problems when the place cannot be reached, the change is refused,
    // the walk under the change stops short or finalising complains; only the steps after the
    // target state is taken report problems.
    Percurso out;
    montaReferencia(p, r);
    const std::string nome = r.nome + ": " + x.nome + " (digitado entre a mudança e a volta)";
    if (!vaiPara(p, x.onde)) {
        out.problemas.push_back("o lugar " + x.onde.texto() + " não foi alcançado");
        return out;
    }
    bool mudou = false;
    p.executa([&] { mudou = x.ida(p); });
    if (!mudou) return out;
    // Forward under the change, typing on each page of its window once.
    std::set<std::string> digitadas;
    bool chegou = false;
    for (int passos = 0; passos < 600; ++passos) {
        if (noFim(p.app())) {
            chegou = true;
            break;
        }
        // Every typed column of the change's window is typed once at each of its places; others
        // are left as they are.
        if (forms::Form* w = janelaDaCadeia(p.app()); w && w->name() == x.onde.janela &&
                                                       digitadas.insert(posicaoDe(*w).texto()).second)
            digitaNaPagina(p, *w, [](const forms::StringGrid&, int) { return true; });
        if (!pressiona(p, "BProximo")) {
            chegou = noFim(p.app());
            break;
        }
    }
    // A refusal on the way (a value the change's meaning refuses) ends it.
    // What the typing becomes on a walk without a change is what must come
    // back: the chain walked again from its start after "Refazer", so that
    // every sheet the program computes again (one computed on an earlier
    // page than the place, and typed over after it) takes its own back.
    if (!chegou || !finaliza(p).empty()) return out;
    refaz(p);
    if (!avancaAteOFim(p) || !finaliza(p).empty()) return out;
    out.feito = true;
    // The target: the walk under the change with the typing in it, after "Refazer" walked it
    // again; the store is left out of both sides.
    const Estado digitado = semDigitados(estado(p.app()));
    // Then the chain is reopened, the change taken back and walked to the end, the change made
    // again and walked to the end, and the result compared with the target.
    refaz(p);
    auto anda = [&](const char* quando) {
        if (vaiPara(p, x.onde)) return true;
        out.problemas.push_back(std::string(quando) + ", o lugar " + x.onde.texto() + " não foi alcançado");
        return false;
    };
    if (!anda("depois de \"Refazer\"")) return out;
    p.executa([&] { x.volta(p); });
    if (!avancaAteOFim(p)) {
        out.problemas.push_back("depois de desfeita, a cadeia não chegou ao fim");
        return out;
    }
    if (!anda("depois de desfeita")) return out;
    p.executa([&] { x.ida(p); });
    if (!avancaAteOFim(p)) out.problemas.push_back("refeita a mudança, a cadeia não chegou ao fim");
    for (const std::string& s : finaliza(p)) out.problemas.push_back(s);
    const std::vector<std::string> difs =
        diferencas(digitado, semDigitados(estado(p.app())), nome, excecoes(Passagem::IdaEVolta));
    out.problemas.insert(out.problemas.end(), difs.begin(), difs.end());
    return out;
}

std::vector<const IdaEVolta*> umPorLugar(const std::vector<IdaEVolta>& todas)
{
    // The first round trip of each place and window, or of each menu window's page, in list order.
    // The pointers point into `todas`, which must outlive the result; the typed-between test keeps
    // its filtered copy alive for that.
    std::vector<const IdaEVolta*> out;
    std::set<std::string> lugares;
    for (const IdaEVolta& x : todas)
        if (lugares.insert(x.menu + "|" + x.lugar).second) out.push_back(&x);
    return out;
}

Percurso vaiEVolta(Programa& p, const Referencia& r, const std::vector<const IdaEVolta*>& idas, const Caminho& c,
                   const Estado& base, const std::vector<Visita>& visitas)
{
    // A round trip: build, reach the place, make every change, walk to the end, take every change
    // back, walk to the end again and compare with `base`. feito is set only once every change was
    // made; a refused change returns it unset and without problems.
    Percurso out;
    const IdaEVolta& x = *idas.front();
    const bool doMenu = !x.menu.empty();
    // A menu window's change is always made on the finalised calculation, since the menus work on
    // it.
    const bool daFinalizacao = c.daFinalizacao || doMenu;
    montaReferencia(p, r);
    if (daFinalizacao) {
        for (const std::string& s : finaliza(p)) out.problemas.push_back("a referência: " + s);
        if (c.preparo) c.preparo(p);
    }
    // Cleared so that failure messages print only what this round trip showed.
    p.dialogos.textos.clear();
    // To the place: in the chain ("Refazer" first when it is closed), or
    // nowhere for a menu window, which each change opens.
    auto entra = [&] {
        if (doMenu) return true;
        if (daFinalizacao && !janelaDaCadeia(p.app())) refaz(p);
        return vaiPara(p, x.onde);
    };
    if (!entra()) {
        out.problemas.push_back("o lugar " + x.onde.texto() + " não foi alcançado");
        return out;
    }
    // The columns of the choice's window as the reference walk showed them
    // at each place: one the choice gives another meaning gets values typed
    // under it.
    std::pair<std::string, TitulosPorLugar> titulos{x.onde.janela, {}};
    for (const Visita& v : visitas)
        if (v.janela == x.onde.janela && v.abridor.empty() && v.menu.empty()) titulos.second[v.onde.texto()] = v.titulos;
    p.dialogos.perguntas.clear();
    // The answers chosen for this walk's questions apply from the first change on and are dropped
    // before the take-back, so the take-back answers by default.
    p.dialogos.escolhas = c.respostas;
    // The changes that stood made once made (not refused).
    std::vector<const IdaEVolta*> feitas;
    for (const IdaEVolta* i : idas) {
        bool mudou = false;
        p.executa([&] { mudou = i->ida(p); });
        if (!mudou) {
            p.dialogos.escolhas.clear();
            return out;
        }
        // A change with a comoAntes check that reports a difference right after it was made counts
        // as standing; changes without the check are never counted.
        if (i->comoAntes && !i->comoAntes(p)) feitas.push_back(i);
    }
    // A change the next one took back itself (ticking one box of a set
    // that allows one unticks the box ticked before) makes no pair taken
    // back in the order made: taking the first back is nothing to do, and
    // the next one taken back gives back the box it replaced, as it does
    // alone (ruling 15), not what stood before the first. Taken back in
    // reverse, the pair is walked as any other.
    if (!c.inversa)
        for (const IdaEVolta* i : feitas)
            if (i != idas.back() && i->comoAntes(p)) {
                out.desfeitaPelaSeguinte = true;
                p.dialogos.escolhas.clear();
                return out;
            }
    out.feito = true;
    // A menu change leaves the chain closed after finalising; "Refazer" opens it again so that the
    // walk runs under the change.
    if (doMenu) refaz(p);
    // A refusal on the way stops the walk, which is fine.
    const bool chegou = avancaAteOFim(p, r.digitaDepois && !doMenu ? &titulos : nullptr);
    // Finalised only when the end was reached; a walk stopped short is taken back from where it
    // stands.
    if (daFinalizacao && chegou) finaliza(p);
    // Most questions a change raises are asked by the next "&Próximo" (the
    // window checks what the change left when it is left), not by the
    // change itself: the change's questions are those asked until the
    // chain is walked to its end under it.
    out.perguntas = p.dialogos.perguntas;
    p.dialogos.escolhas.clear();
    // Problems of the save and reopen are reported, but the round trip goes on from the reopened
    // calculation.
    if (c.pelaGravacao)
        for (const std::string& s : salvaFechaEAbre(p)) out.problemas.push_back(s);
    if (!entra()) {
        out.problemas.push_back("depois da mudança, o lugar " + x.onde.texto() + " não foi alcançado");
        return out;
    }
    // Taken back in the order made unless the reverse is asked, so a pair of dependent changes can
    // be tried either way.
    std::vector<const IdaEVolta*> voltas = idas;
    if (c.inversa) std::reverse(voltas.begin(), voltas.end());
    for (const IdaEVolta* i : voltas) p.executa([&] { i->volta(p); });
    // After the menu take-back, "Refazer" opens the chain again as after the change.
    if (doMenu) refaz(p);
    if (!avancaAteOFim(p)) out.problemas.push_back("depois de desfeita, a cadeia não chegou ao fim");
    for (const std::string& s : finaliza(p)) out.problemas.push_back(s);
    const std::vector<std::string> difs =
        diferencas(base, estado(p.app()), nomeDoPercurso(r, idas, c), excecoes(Passagem::IdaEVolta));
    out.problemas.insert(out.problemas.end(), difs.begin(), difs.end());
    return out;
}

namespace {

template <class T>
T* achar(App& app, const std::string& janela, const std::string& nome)
{
    // Null when the window has no component of that name or it is of another type, so callers test
    // the pointer before use.
    return dynamic_cast<T*>(app.window(janela).findComponent(nome));
}


// A field typed and left, so that its exit handler repairs what it holds.
void digita(forms::Form& janela, forms::Edit& campo, const std::string& texto)
{
    // Focused, typed and left, so that the field's exit handler runs on the new text as it would
    // for a user.
    campo.setFocus();
    campo.setText(texto);
    janela.setActiveControl(nullptr);
}

// A date a month earlier or later; a count three more or less.
std::string movido(const std::string& texto, int meses, bool data)
{
    // A count moves by three per month and never below zero: " 30 " one month earlier gives "27",
    // "2" gives "0".
    if (!data) {
        const int n = std::atoi(core::trim(texto).c_str());
        return std::to_string(std::max(0, n + 3 * meses));
    }
    // Only a ten-character "dd/mm/yyyy" date is moved; any other text comes back unchanged. The
    // month wraps into the year and the day is cut to the month's last day: "31/03/2023" one month
    // earlier gives "28/02/2023", "15/01/2023" gives "15/12/2022", and in a leap year February
    // keeps 29.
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
    // Data rows start at 1, below the title row, and the key is column 0; `ordem` counts the
    // matches to skip, so ordem 1 finds the second row of that key. -1 when there is no such row.
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == chave && ordem-- == 0) return r;
    return -1;
}

// The number of earlier data rows sharing this row's key, so that linhaDaChave with the same key
// and this order finds the row again.
int ordemDaLinha(const core::Grid& g, int linha)
{
    int ordem = 0;
    for (int r = 1; r < linha; ++r)
        if (g.cell(0, r) == g.cell(0, linha)) ++ordem;
    return ordem;
}

// ---- The menu windows

// A menu window opened from the main window's menu, on the pages given.
bool abreMenu(Programa& p, const std::string& item, const std::string& janela, const std::vector<int>& paginas)
{
    // The item and each parent menu above it must be enabled; a missing item also gives false.
    // After the click, each page control in component order is put on the page given, a -1 leaving
    // it as it is and controls beyond the list untouched.
    forms::Component* m = calvora::Form1(p.app()).findComponent(item);
    for (forms::Component* x = m; x; x = x->parent())
        if (!x->enabled()) return false;
    if (!m) return false;
    p.executa([&] { m->click(); });
    forms::Form& w = p.app().window(janela);
    if (!w.visible()) return false;
    std::size_t k = 0;
    for (forms::Component* c : w.components()) {
        if (c->kind() != forms::Kind::PageControl || k >= paginas.size()) continue;
        auto* pc = static_cast<forms::PageControl*>(c);
        const int pagina = paginas[k++];
        if (pagina >= 0 && pc->activePageIndex() != pagina) p.executa([&] { pc->userSelect(pagina); });
    }
    return true;
}

// What a menu window's change is followed by: "Usar apenas para este
// cálculo" where the window has it, else its "Gravar" (of the page shown).
void aplicaMenu(Programa& p, const std::string& janela)
{
    // Window and button pairs tried in order; the first button that can be reached and is enabled
    // is clicked, and nothing is clicked when none can. Fmeuresumo has one button per page, and
    // only the one on the page shown can be reached.
    static const std::pair<const char*, const char*> kBotoes[] = {
        {"Finc", "Button3"},        {"F_opcoes", "Button3"},  {"F_OPAPrev", "Button1"},
        {"Fperc", "Button2"},       {"FCRGHaveres", "Button2"}, {"Ftitulos", "Button1"},
        {"Fmeuresumo", "Button5"},  {"Fmeuresumo", "Button14"}, {"Form8", "Gravar"}};
    forms::Form& w = p.app().window(janela);
    for (const auto& [j, b] : kBotoes) {
        forms::Component* botao = janela == j ? w.findComponent(b) : nullptr;
        if (!botao || !alcancavel(*botao) || !botao->enabled()) continue;
        p.executa([&] { botao->click(); });
        return;
    }
}

// The buttons that add, remove and move the rows of a menu window's grid.
struct BotoesDeLinha {
    // The window and grid the buttons work on, by name.
    const char* janela;
    const char* grade;
    // The buttons that move the selected row up and down.
    const char* sobe;
    const char* desce;
    // Each adds a row of this key below the row selected.
    std::vector<std::pair<const char*, const char*>> insere;
    // The button that removes the selected row; null where the window removes none.
    const char* remove;
};

const BotoesDeLinha* botoesDeLinha(const std::string& janela, const std::string& grade)
{
    // The grids whose rows can be moved, with their buttons; FCRGHaveres only moves rows.
    static const BotoesDeLinha kGrades[] = {
        {"Fmeuresumo", "ST1", "SpeedButton1", "SpeedButton2",
         {{"Button1", "Subtotal"}, {"Button2", "Texto"}, {"Button3", "Total"}}, "Button4"},
        {"Fmeuresumo", "ST2", "SpeedButton3", "SpeedButton4",
         {{"Button10", "Subtotal"}, {"Button11", "Texto"}, {"Button12", "Total"}}, "Button13"},
        {"FCRGHaveres", "ST", "SpeedButton1", "SpeedButton2", {}, nullptr},
    };
    // Null for a grid without row buttons, whose round trips are its flags or its typed texts.
    for (const BotoesDeLinha& b : kGrades)
        if (janela == b.janela && grade == b.grade) return &b;
    return nullptr;
}

void clicaEm(Programa& p, forms::Form& w, const char* nome)
{
    // A null name, a missing button or one that cannot be used is nothing to click.
    forms::Component* b = nome ? w.findComponent(nome) : nullptr;
    if (b && alcancavel(*b) && b->enabled()) p.executa([&] { b->click(); });
}

// A grid of a menu window, its key (column 0) and order among its key
// found again after the window was made anew.
struct LinhaDoMenu {
    // The window and grid names, and the row's key in column 0 with its order among rows of that
    // key.
    std::string janela, grade, chave;
    int ordem;
    // Found by name each time, because the window may have been made anew since the list was
    // built; null when it is gone.
    forms::StringGrid* grid(App& app) const { return achar<forms::StringGrid>(app, janela, grade); }
    // -1 when the row is no longer in the grid.
    int linha(const core::Grid& g) const { return linhaDaChave(g, chave, ordem); }
};

// The round trips of a menu window's grid: its "Sim"/"Não" flags, its rows
// added, removed and moved, its typed texts. A flag or a text of a long
// list only on the rows the calculation names (their key among the
// reference's lines), every row of a short one.
std::vector<IdaEVolta> idasDaGradeDoMenu(const Visita& v, forms::StringGrid& g, const std::string& nomes)
{
    // Grids without row buttons in the table give flag round trips plus, when they hold no flags,
    // typed-text round trips; grids with row buttons give flags plus moved, inserted and removed
    // rows.
    std::vector<IdaEVolta> out;
    const std::string jn = v.janela, gn = g.name(), base = jn + "." + gn;
    // A grid of at most 12 rows counts every row as named; a longer one only rows whose trimmed
    // key occurs in the report text, so an empty report names none of them.
    auto nomeada = [&](int r) {
        const std::string chave = core::trim(g.cell(0, r));
        return g.rowCount() <= 12 || (!chave.empty() && nomes.find(chave) != std::string::npos);
    };
    // At most `n` of the rows given, spread over them: the first, the last
    // and those between.
    auto espalhadas = [](std::vector<int> linhas, std::size_t n) {
        // Picks indices spread evenly, first and last included: ten rows and n = 6 give positions
        // 0, 1, 3, 5, 7 and 9; n = 1 gives the first row and n = 0 none.
        if (linhas.size() <= n) return linhas;
        if (n < 2) return std::vector<int>(linhas.begin(), linhas.begin() + static_cast<std::ptrdiff_t>(n));
        std::vector<int> out;
        for (std::size_t i = 0; i < n; ++i) out.push_back(linhas[i * (linhas.size() - 1) / (n - 1)]);
        return out;
    };
    std::vector<int> nomeadas;
    for (int r = g.fixedRows(); r < g.rowCount(); ++r)
        if (nomeada(r)) nomeadas.push_back(r);
    nomeadas = espalhadas(nomeadas, 6);
    auto linhaDe = [&](int r) { return LinhaDoMenu{jn, gn, g.cell(0, r), ordemDaLinha(g, r)}; };
    // Names a row by key and order, "[Total#1]", since keys repeat.
    auto rotulo = [&](int r) { return "[" + g.cell(0, r) + "#" + std::to_string(ordemDaLinha(g, r)) + "]"; };
    // Flags.
    for (int r : nomeadas) {
        for (int k : g.flagColumns) {
            const LinhaDoMenu l = linhaDe(r);
            // Shared so that the take-back sees what the change recorded; each copy of the
            // closures holds the same string.
            auto antes = std::make_shared<std::string>();
            auto clica = [l, k](Programa& p, forms::StringGrid& x, int linha) {
                p.executa([&] {
                    if (x.userSelect(k, linha)) x.click();
                });
            };
            out.push_back({v.onde, base + rotulo(r) + "[" + g.cell(k, 0) + "] trocada",
                           [=](Programa& p) {
                               forms::StringGrid* x = l.grid(p.app());
                               const int linha = x ? l.linha(*x) : -1;
                               if (linha < 0 || !alcancavel(*x)) return false;
                               *antes = x->cell(k, linha);
                               clica(p, *x, linha);
                               // The change counts only when the click changed the cell; the
                               // take-back clicks again only while the cell differs from what it
                               // held.
                               return x->cell(k, linha) != *antes;
                           },
                           [=](Programa& p) {
                               forms::StringGrid* x = l.grid(p.app());
                               const int linha = x ? l.linha(*x) : -1;
                               if (linha >= 0 && x->cell(k, linha) != *antes) clica(p, *x, linha);
                           }});
            out.back().alvo = out.back().nome;
        }
    }
    // Rows moved, added and removed.
    if (const BotoesDeLinha* b = botoesDeLinha(jn, gn)) {
        auto seleciona = [](Programa& p, forms::StringGrid& x, int linha) {
            bool ok = false;
            p.executa([&] { ok = x.userSelect(0, linha); });
            return ok;
        };
        // Moved up and down: the first row, the layout's title row, the
        // fees, a row from the middle and the last row.
        std::vector<int> movidas;
        // The rows tried are the first, the last, the middle one, and those keyed "RESUMO GERAL
        // DOS HAVERES" or "Honorários e Custas", wherever they stand.
        for (int r = g.fixedRows(); r < g.rowCount(); ++r) {
            const std::string chave = core::trim(g.cell(0, r));
            if (r == g.fixedRows() || r == g.rowCount() - 1 || r == (g.fixedRows() + g.rowCount()) / 2 ||
                chave == "RESUMO GERAL DOS HAVERES" || chave == "Honorários e Custas")
                movidas.push_back(r);
        }
        for (int r : movidas) {
            for (int passo : {-1, +1}) {
                // A move that would leave the data rows is not tried, so the first row only moves
                // down and the last only up.
                if (r + passo < g.fixedRows() || r + passo >= g.rowCount()) continue;
                const LinhaDoMenu l = linhaDe(r);
                const char* vai = passo < 0 ? b->sobe : b->desce;
                const char* vem = passo < 0 ? b->desce : b->sobe;
                out.push_back({v.onde, base + rotulo(r) + (passo < 0 ? " movida para cima" : " movida para baixo"),
                               [=](Programa& p) {
                                   forms::StringGrid* x = l.grid(p.app());
                                   const int linha = x ? l.linha(*x) : -1;
                                   if (linha < 0 || !alcancavel(*x) || !seleciona(p, *x, linha)) return false;
                                   clicaEm(p, p.app().window(l.janela), vai);
                                   // The move counts only when the row's key now stands one place
                                   // over and the selection followed it.
                                   return linha + passo < x->rowCount() && x->cell(0, linha + passo) == l.chave &&
                                          x->row() == linha + passo;
                               },
                               [=](Programa& p) {
                                   forms::StringGrid* x = l.grid(p.app());
                                   if (!x) return;
                                   // The row is where the move took it.
                                   const int onde = l.linha(*x) >= 0 ? r + passo : -1;
                                   if (onde < 0 || onde >= x->rowCount() || x->cell(0, onde) != l.chave ||
                                       !seleciona(p, *x, onde))
                                       return;
                                   clicaEm(p, p.app().window(l.janela), vem);
                               }});
                out.back().alvo = base + " (linhas)";
            }
        }
        // Added below the middle row, and removed.
        const int meio = (g.fixedRows() + g.rowCount()) / 2;
        for (const auto& [botao, chave] : b->insere) {
            const LinhaDoMenu l = linhaDe(meio);
            const std::string nova = chave;
            const char* insere = botao;
            const char* remove = b->remove;
            out.push_back({v.onde, base + "[" + nova + " inserida abaixo de " + l.chave + "]",
                           [=](Programa& p) {
                               forms::StringGrid* x = l.grid(p.app());
                               const int linha = x ? l.linha(*x) : -1;
                               if (linha < 0 || !alcancavel(*x) || !seleciona(p, *x, linha)) return false;
                               const int antes = x->rowCount();
                               clicaEm(p, p.app().window(l.janela), insere);
                               // The insertion counts only when exactly one row was added and the
                               // new key stands right below the selected row.
                               return x->rowCount() == antes + 1 && x->cell(0, linha + 1) == nova;
                           },
                           [=](Programa& p) {
                               forms::StringGrid* x = l.grid(p.app());
                               const int linha = x ? l.linha(*x) : -1;
                               // Removed only when the row below the middle row still holds the
                               // inserted key.
                               if (linha < 0 || linha + 1 >= x->rowCount() || x->cell(0, linha + 1) != nova ||
                                   !seleciona(p, *x, linha + 1))
                                   return;
                               clicaEm(p, p.app().window(l.janela), remove);
                           }});
            out.back().alvo = base + " (linhas)";
        }
        // The first row the window can add again removed, and added again
        // where it stood, with its text and flag.
        for (int r = g.fixedRows() + 1; r < g.rowCount(); ++r) {
            const std::string chave = g.cell(0, r);
            const auto insere = std::find_if(b->insere.begin(), b->insere.end(),
                                             [&](const auto& i) { return chave == i.second; });
            if (insere == b->insere.end() || !b->remove) continue;
            const LinhaDoMenu l = linhaDe(r);
            const LinhaDoMenu acima = linhaDe(r - 1);
            const char* botao = insere->first;
            const char* remove = b->remove;
            auto celulas = std::make_shared<std::vector<std::string>>();
            out.push_back({v.onde, base + rotulo(r) + " removida",
                           [=](Programa& p) {
                               forms::StringGrid* x = l.grid(p.app());
                               const int linha = x ? l.linha(*x) : -1;
                               if (linha < 0 || !alcancavel(*x) || !seleciona(p, *x, linha)) return false;
                               *celulas = x->rowCells(linha);
                               const int antes = x->rowCount();
                               clicaEm(p, p.app().window(l.janela), remove);
                               return x->rowCount() == antes - 1;
                           },
                           [=](Programa& p) {
                               forms::StringGrid* x = acima.grid(p.app());
                               const int linha = x ? acima.linha(*x) : -1;
                               if (linha < 0 || !seleciona(p, *x, linha)) return;
                               clicaEm(p, p.app().window(l.janela), botao);
                               const int nova = linha + 1;
                               // The restore goes on only when the inserted row carries the
                               // removed row's key; from column 1 on, flag columns are clicked and
                               // other columns typed until they match.
                               if (nova >= x->rowCount() || x->cell(0, nova) != l.chave) return;
                               p.executa([&] {
                                   for (int k = 1; k < static_cast<int>(celulas->size()) && k < x->colCount(); ++k) {
                                       const std::string& era = (*celulas)[static_cast<std::size_t>(k)];
                                       if (x->cell(k, nova) == era) continue;
                                       const bool marca =
                                           std::find(x->flagColumns.begin(), x->flagColumns.end(), k) !=
                                           x->flagColumns.end();
                                       if (marca) {
                                           if (x->userSelect(k, nova)) x->click();
                                       } else {
                                           x->userEdit(k, nova, era);
                                       }
                                   }
                               });
                           }});
            out.back().alvo = base + " (linhas)";
            break;
        }
        return out;
    }
    // Texts typed into a grid that holds no flags (the user's titles, the
    // other holidays): a row the calculation names, or the first empty row
    // of a list typed whole.
    if (!g.editing || !g.flagColumns.empty()) return out;
    // Reached only by editing grids without flags or row buttons. Typing goes into column 1 when
    // there is more than one column, else into column 0.
    const bool mascara = static_cast<bool>(g.OnGetEditMask);
    const int coluna = g.colCount() > 1 ? 1 : 0;
    std::vector<int> digitadas;
    for (int r = g.fixedRows(); r < g.rowCount(); ++r)
        if (coluna == 0 ? core::trim(g.cell(0, r)).empty() : nomeada(r) && g.rowCount() > 12) digitadas.push_back(r);
    for (int r : espalhadas(digitadas, coluna == 0 ? 1 : 4)) {
        const bool porChave = coluna != 0;
        const LinhaDoMenu l = linhaDe(r);
        // A masked grid gets a day and month; any other a title. When the cell already holds that
        // text, " 2" is added so that typing it is a change.
        const std::string texto = mascara ? "15/03" : "Título digitado no walk";
        auto antes = std::make_shared<std::string>();
        // Rows of a wider grid are found again by key and order; a row of a single-column list by
        // its index, since its key is the text typed.
        auto acha = [l, porChave, r](const core::Grid& x) { return porChave ? l.linha(x) : (r < x.rowCount() ? r : -1); };
        out.push_back({v.onde, base + (porChave ? rotulo(r) : "[linha " + std::to_string(r) + "]") + " digitada",
                       [=](Programa& p) {
                           forms::StringGrid* x = l.grid(p.app());
                           const int linha = x ? acha(*x) : -1;
                           if (linha < 0 || !alcancavel(*x)) return false;
                           *antes = x->cell(coluna, linha);
                           p.executa([&] {
                               x->setFocus();
                               x->userEdit(coluna, linha, *antes == texto ? texto + " 2" : texto);
                           });
                           return true;
                       },
                       [=](Programa& p) {
                           forms::StringGrid* x = l.grid(p.app());
                           const int linha = x ? acha(*x) : -1;
                           if (linha < 0) return;
                           p.executa([&] {
                               x->setFocus();
                               x->userEdit(coluna, linha, *antes);
                           });
                       }});
        out.back().alvo = out.back().nome;
    }
    return out;
}

}  // namespace

std::vector<IdaEVolta> idasEVoltas(App& app, const std::vector<Visita>& visitas, const Estado* relatorio)
{
    std::vector<IdaEVolta> out;
    std::set<std::string> feitas;
    // What the calculation names: its report, one text.
    std::string nomes;
    if (relatorio)
        for (const auto& [onde, valor] : *relatorio)
            if (onde.rfind("relatorio|", 0) == 0) nomes += valor + "\n";
    // The visit in hand: a window a button or a menu item opens is opened
    // for the change and closed after it, each way.
    const Visita* atual = nullptr;
    // Completes a round trip for the visit in hand: its place, its target (the name when none is
    // given) and its menu. Changes made in a window opened by a button or a menu are wrapped so
    // that each way opens it, acts and closes it; a menu change is also applied. A name already
    // listed is dropped, so a component seen at several places keeps only its first place.
    auto junta = [&](IdaEVolta i, std::string alvo = {}) {
        i.lugar = atual->onde.texto() + "|" + atual->janela;
        i.alvo = alvo.empty() ? i.nome : std::move(alvo);
        i.menu = atual->menu;
        std::function<bool(Programa&)> abre;
        std::function<void(Programa&)> aplica = [](Programa&) {};
        const std::string dialogo = atual->janela;
        if (!atual->abridor.empty()) {
            abre = [botao = atual->abridor, dialogo](Programa& p) {
                forms::Form* w = janelaDaCadeia(p.app());
                forms::Component* b = w ? w->findComponent(botao) : nullptr;
                if (!b || !alcancavel(*b) || !b->enabled()) return false;
                p.executa([&] { b->click(); });
                return p.app().window(dialogo).visible();
            };
        } else if (!atual->menu.empty()) {
            abre = [item = atual->menu, dialogo, paginas = atual->onde.paginas](Programa& p) {
                return abreMenu(p, item, dialogo, paginas);
            };
            aplica = [dialogo](Programa& p) { aplicaMenu(p, dialogo); };
        }
        if (abre) {
            auto fecha = [dialogo](Programa& p) {
                forms::Form& d = p.app().window(dialogo);
                if (d.visible()) p.executa([&] { d.closeBox(); });
            };
            // A failed open skips the change and gives false; the window is closed either way, and
            // applied only when the change took.
            i.ida = [abre, aplica, fecha, ida = i.ida](Programa& p) {
                const bool mudou = abre(p) && ida(p);
                if (mudou) aplica(p);
                fecha(p);
                return mudou;
            };
            // Taken back and applied only when the window opened; it is closed either way.
            i.volta = [abre, aplica, fecha, volta = i.volta](Programa& p) {
                if (abre(p)) {
                    volta(p);
                    aplica(p);
                }
                fecha(p);
            };
        }
        if (feitas.insert(i.nome).second) out.push_back(std::move(i));
    };
    // The case window's date fields moved by a month; EdiasAP, its count of days, is moved too.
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
            // A click flips the box and records how it stood; the take-back clicks again only
            // while it differs, and comoAntes lets vaiEVolta see a later change undo this one.
            case forms::Kind::CheckBox: {
                auto antes = std::make_shared<bool>(false);
                IdaEVolta i{v.onde, base,
                            [=](Programa& p) {
                                auto* cb = achar<forms::CheckBox>(p.app(), jn, nome);
                                if (!cb || !alcancavel(*cb) || !cb->enabled()) return false;
                                *antes = cb->checked();
                                p.executa([&] { cb->click(); });
                                return true;
                            },
                            [=](Programa& p) {
                                auto* cb = achar<forms::CheckBox>(p.app(), jn, nome);
                                if (cb && cb->checked() != *antes) p.executa([&] { cb->click(); });
                            }};
                i.comoAntes = [=](Programa& p) {
                    auto* cb = achar<forms::CheckBox>(p.app(), jn, nome);
                    return cb && cb->checked() == *antes;
                };
                junta(std::move(i));
                break;
            }
            // Only a button not yet checked can be chosen, and only in a group where a sibling
            // with the same parent is checked; that sibling is checked again to take the choice
            // back. Every button of a group shares the group as its target.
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
                       }}, jn + "." + (c->parent() ? c->parent()->name() : std::string()) + " (grupo)");
                break;
            }
            // One round trip per item, skipped when the item is already selected or already the
            // text shown. The take-back selects the old index when that index still holds the old
            // text, else sets the old text, which also covers a text typed freely.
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
                           }}, base);
                }
                break;
            }
            // One round trip per item, each toggled back only while its check differs from what it
            // was.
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
            // One round trip per page with a visible tab, skipped while that page is already
            // shown.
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
                           }}, base);
                }
                break;
            }
            case forms::Kind::Edit:
            case forms::Kind::MaskEdit: {
                // Only the case window's listed dates and its count of days are moved; any other
                // field gives no round trip.
                if (jn != "FormEV" || (!kDatas.count(nome) && nome != "EdiasAP")) break;
                const bool data = nome != "EdiasAP";
                // Days typed untick "Dias pela Lei 12.506/2011", and days
                // typed are the user's whatever they are: the user who wants
                // the law's days back ticks the box again.
                auto lei = [jn](Programa& p) { return achar<forms::CheckBox>(p.app(), jn, "Cavisolei"); };
                for (int meses : {-1, 1}) {
                    auto antes = std::make_shared<std::string>();
                    auto pelaLei = std::make_shared<bool>(false);
                    IdaEVolta i{v.onde, base + (meses < 0 ? " um mês antes" : " um mês depois"),
                                [=](Programa& p) {
                                    auto* e = achar<forms::Edit>(p.app(), jn, nome);
                                    // A field that cck refuses is not moved.
                                    if (!e || !alcancavel(*e) || !e->enabled() || !core::cck(e->text())) return false;
                                    *antes = e->text();
                                    *pelaLei = !data && lei(p) && lei(p)->checked();
                                    p.executa([&] { digita(p.app().window(jn), *e, movido(*antes, meses, data)); });
                                    return true;
                                },
                                [=](Programa& p) {
                                    auto* e = achar<forms::Edit>(p.app(), jn, nome);
                                    forms::CheckBox* caixa = lei(p);
                                    // Days that stood by the law come back by ticking the box
                                    // again; any other text is typed back.
                                    if (*pelaLei) {
                                        if (caixa && !caixa->checked()) p.executa([&] { caixa->click(); });
                                    } else if (e) {
                                        p.executa([&] { digita(p.app().window(jn), *e, *antes); });
                                    }
                                }};
                    // The days stand as before: the law's again, or the
                    // days typed before (ticking the box takes the typing
                    // back itself).
                    if (!data)
                        i.comoAntes = [=](Programa& p) {
                            auto* e = achar<forms::Edit>(p.app(), jn, nome);
                            forms::CheckBox* caixa = lei(p);
                            if (!e || !caixa) return false;
                            return *pelaLei ? caixa->checked() : !caixa->checked() && e->text() == *antes;
                        };
                    junta(std::move(i), base);
                }
                break;
            }
            case forms::Kind::StringGrid: {
                auto* g = static_cast<forms::StringGrid*>(c);
                // A menu window's grid is listed by idasDaGradeDoMenu, with the targets it set.
                if (!v.menu.empty()) {
                    for (IdaEVolta& i : idasDaGradeDoMenu(v, *g, nomes)) {
                        std::string alvo = i.alvo;
                        junta(std::move(i), std::move(alvo));
                    }
                    break;
                }
                std::vector<int> colunas;
                // Typed columns are those from the first non-fixed column on with a kind that is
                // neither a date nor a month; a grid without one, not in editing mode or without
                // data rows gives no round trip.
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
                           // A row with no value cck accepts is not cleared, since clearing it
                           // would change nothing.
                           if (!algum) return false;
                           p.executa([&] {
                               x->setFocus();
                               // Every typed column of the row is cleared; the take-back types the
                               // recorded values back in the same order.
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
                // A list whose rows are typed (the percentages that title the
                // columns of the hours): its first two rows exchanged, the
                // columns they title reordered.
                if (chaveDigitada && g->rowCount() >= g->fixedRows() + 2) {
                    // The first two data rows are exchanged column by column through the user's
                    // typing; doing it twice puts them back, so the take-back is the same exchange
                    // without the checks.
                    const int a = g->fixedRows(), b = a + 1;
                    auto troca = [=](Programa& p, bool conferir) {
                        auto* x = achar<forms::StringGrid>(p.app(), jn, nome);
                        if (!x || b >= x->rowCount() || !alcancavel(*x)) return false;
                        std::vector<std::pair<std::string, std::string>> linhas;
                        bool iguais = true, vazias = false;
                        for (int k : colunas) {
                            linhas.emplace_back(x->cell(k, a), x->cell(k, b));
                            iguais = iguais && x->cell(k, a) == x->cell(k, b);
                            vazias = vazias || !core::cck(x->cell(k, a)) || !core::cck(x->cell(k, b));
                        }
                        // The exchange is refused as a change when both rows are equal or any of
                        // their cells is empty.
                        if (conferir && (iguais || vazias)) return false;
                        p.executa([&] {
                            x->setFocus();
                            for (std::size_t i = 0; i < colunas.size(); ++i) {
                                x->userEdit(colunas[i], a, linhas[i].second);
                                x->userEdit(colunas[i], b, linhas[i].first);
                            }
                        });
                        return true;
                    };
                    junta({v.onde, base + "[linhas " + std::to_string(a) + " e " + std::to_string(b) + " trocadas]",
                           [=](Programa& p) { return troca(p, true); }, [=](Programa& p) { troca(p, false); }});
                }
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

namespace walk {

// ---- The tests' shards

std::vector<Parte> partes(int n, const std::vector<std::string>& nomes)
{
    // One part per shard for each reference, or only for the named ones when names are given. A
    // test takes the list entries from its shard number on, in steps of the shard count: with 4
    // shards, shard 1 takes entries 1, 5, 9 and so on.
    std::vector<Parte> out;
    for (std::size_t r = 0; r < referencias().size(); ++r) {
        if (!nomes.empty() && std::find(nomes.begin(), nomes.end(), referencias()[r].nome) == nomes.end()) continue;
        for (int k = 0; k < n; ++k) out.push_back({r, k});
    }
    return out;
}

std::string nomeDaParte(const ::testing::TestParamInfo<Parte>& info)
{
    // The test's name suffix, such as "semanal_0".
    return referencias()[info.param.referencia].nome + "_" + std::to_string(info.param.parte);
}

std::string juntas(const std::vector<std::string>& linhas, const char* antes)
{
    // Each line on a line of its own, indented by two spaces and prefixed with `antes`; an empty
    // list gives the empty string.
    std::string s;
    for (const std::string& l : linhas) s += "\n  " + (antes + l);
    return s;
}

Lista listaDe(Programa& p, const Referencia& r, bool conta)
{
    // The reference is built and finalised for the initial state, then built again for the walk,
    // so that percorre starts from the chain as montaReferencia leaves it rather than from the
    // finalised calculation.
    Lista out;
    montaReferencia(p, r);
    for (const std::string& s : finaliza(p)) ADD_FAILURE() << r.nome << ": " << s;
    out.inicial = estado(p.app());
    // Walked back to the first page and forward again, nothing changes: the
    // places it went through are where the round trips go.
    montaReferencia(p, r);
    out.visitas = percorre(p);
    for (const std::string& s : finaliza(p)) ADD_FAILURE() << r.nome << ": " << s;
    // Going back and forth through the chain must change nothing: a difference here means the
    // places found are not a neutral ground for the round trips.
    const std::vector<std::string> andando =
        diferencas(out.inicial, estado(p.app()), r.nome + ": percorrer", excecoes(Passagem::IdaEVolta));
    if (!andando.empty())
        ADD_FAILURE() << "percorrer a cadeia de volta e de novo mudou o cálculo:" << juntas(andando, "");
    out.todas = idasEVoltas(p.app(), out.visitas);
    if (out.todas.empty()) ADD_FAILURE() << r.nome << ": nenhuma ida e volta listada";
    // The counts printed sort the round trips by the markers their names carry: moved dates and
    // counts, rows cleared and typed again, exchanged rows, and the remaining choices.
    if (conta) {
        std::set<std::string> janelas, lugares;
        for (const Visita& v : out.visitas) {
            janelas.insert(v.janela);
            lugares.insert(v.onde.texto() + "|" + v.janela);
        }
        int datas = 0, linhas = 0, trocas = 0;
        for (const IdaEVolta& x : out.todas) {
            datas += x.nome.find(" um mês ") != std::string::npos;
            linhas += x.nome.find(" apagada e digitada de novo") != std::string::npos;
            trocas += x.nome.find(" trocadas]") != std::string::npos;
        }
        std::cout << r.nome << ": " << janelas.size() << " janelas em " << lugares.size() << " lugares; "
                  << out.todas.size() - datas - linhas - trocas << " escolhas, " << datas
                  << " datas e contagens movidas, " << linhas << " linhas apagadas e digitadas de novo, " << trocas
                  << " listas com linhas trocadas\n";
    }
    return out;
}

}  // namespace walk
