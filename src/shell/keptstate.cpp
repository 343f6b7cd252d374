#include "shell/keptstate.h"

#include <map>
#include <set>
#include <string_view>

#include "core/commatext.h"
#include "core/fileio.h"
#include "core/ini.h"
#include "core/text.h"
#include "forms/controls.h"
#include "shell/app.h"
#include "shell/session.h"

namespace calvora {

namespace {

// Keys: one per thing forced, per kept row of a grid, per grid's filled
// cells, per kept paid sheet, per grid of rows dated by the user put aside
// and per period list as it stood before corrections not yet answered (its
// size, then a key per row), and per day's marks kept under the kind of
// day it was before the holidays changed it.
constexpr const char* kForcado = "Forcado";
constexpr const char* kDigitado = "Digitado";
constexpr const char* kPreenchidas = "Preenchidas";
constexpr const char* kPagos = "Pagos";
constexpr const char* kMarcas = "Marcas";
constexpr const char* kDatadas = "Datadas";
constexpr const char* kAntesDasCorrecoes = "Listas";

// "Window.Grid" -> "Window".
std::string janelaDe(const std::string& chave) { return chave.substr(0, chave.find('.')); }

// The grid a key of the store names, when the window has it.
forms::StringGrid* gradeDe(const App& app, const std::string& chave)
{
    const std::size_t ponto = chave.find('.');
    if (ponto == std::string::npos || !app.created(chave.substr(0, ponto))) return nullptr;
    forms::Component* c = app.window(chave.substr(0, ponto)).findComponent(chave.substr(ponto + 1));
    return c && c->kind() == forms::Kind::StringGrid ? static_cast<forms::StringGrid*>(c) : nullptr;
}

std::string numerada(const char* nome, std::size_t n) { return nome + std::to_string(n); }

// The kind of key and its number: "Digitado12" -> {"Digitado", "12"}.
bool comeca(std::string_view chave, std::string_view nome)
{
    if (chave.size() <= nome.size()) return false;
    for (std::size_t i = 0; i < nome.size(); ++i)
        if ((chave[i] | 0x20) != (nome[i] | 0x20)) return false;
    return chave.find_first_not_of("0123456789", nome.size()) == std::string_view::npos;
}

int inteiro(const std::string& texto, int teto)
{
    int n = 0;
    if (!core::TryStrToInt(texto, n) || n < 1 || n > teto) return 0;
    return n;
}

// Grids kept by "Window.Grid": a key with the grid's name and size, then a
// key per row.
void escreveGrades(forms::KeyLines& out, const char* nome, const std::map<std::string, core::Grid>& grades,
                   const std::set<std::string>& janelas)
{
    std::size_t n = 0;
    for (const auto& [grade, g] : grades) {
        if (!janelas.count(janelaDe(grade))) continue;
        const std::string chave = numerada(nome, ++n);
        out.emplace_back(chave,
                         core::joinCommaText({grade, std::to_string(g.colCount()), std::to_string(g.rowCount())}));
        for (int r = 0; r < g.rowCount(); ++r)
            out.emplace_back(chave + "@" + std::to_string(r), core::oneLine(core::joinCommaText(g.rowCells(r))));
    }
}

void leGrade(const core::IniFile& ini, const std::string& chave, const std::string& valor,
             std::map<std::string, core::Grid>& grades)
{
    // A grid of a sane size only: a damaged file allocates nothing beyond
    // what a calculation can hold.
    const std::vector<std::string> campos = core::splitCommaText(valor);
    if (campos.size() != 3) return;
    const int colunas = inteiro(campos[1], core::kMaxFileCols);
    const int linhas = inteiro(campos[2], core::kMaxFileRows);
    if (!colunas || !linhas) return;
    core::Grid g(colunas, linhas, 0, 1);
    std::string linha;
    for (int r = 0; r < linhas; ++r) {
        if (!ini.read(kSecaoGuardada, chave + "@" + std::to_string(r), linha)) continue;
        const std::vector<std::string> celulas = core::splitCommaText(linha);
        for (int c = 0; c < colunas && c < static_cast<int>(celulas.size()); ++c) g.setCell(c, r, celulas[c]);
    }
    grades[campos[0]] = std::move(g);
}

}  // namespace

forms::KeyLines chavesGuardadas(const App& app, const std::set<std::string>& janelas)
{
    const Session::Calculo& calculo = app.session().calculo;
    forms::KeyLines out;
    std::size_t n = 0;
    for (const std::vector<std::string>& campos : calculo.forcados.registros())
        out.emplace_back(numerada(kForcado, ++n), core::joinCommaText(campos));
    n = 0;
    std::size_t p = 0;
    for (const auto& [grade, digitados] : calculo.digitados) {
        if (!janelas.count(janelaDe(grade))) continue;
        // What the grid, read back, shows as it was kept is left out.
        const forms::StringGrid* mostrada = gradeDe(app, grade);
        for (std::vector<std::string>& campos : digitados.linhasGuardadas(mostrada)) {
            // A row whose every cell the program filled keeps nothing.
            if (campos.size() < 3) continue;
            campos.insert(campos.begin(), grade);
            out.emplace_back(numerada(kDigitado, ++n), core::joinCommaText(campos));
        }
        if (mostrada) {
            const std::string preenchidas = digitados.preenchidasDe(*mostrada);
            if (!preenchidas.empty())
                out.emplace_back(numerada(kPreenchidas, ++p), core::joinCommaText({grade, preenchidas}));
        }
    }
    escreveGrades(out, kPagos, calculo.pagosGuardados, janelas);
    escreveGrades(out, kDatadas, calculo.linhasDatadas, janelas);
    escreveGrades(out, kAntesDasCorrecoes, calculo.listasAntesDasCorrecoes, janelas);
    n = 0;
    for (const auto& [dia, marcas] : calculo.marcasDosDias)
        out.emplace_back(numerada(kMarcas, ++n), core::joinCommaText({dia, marcas.first, marcas.second}));
    for (auto& [k, v] : out) core::makeOneLine(v);
    return out;
}

void leGuardados(App& app, const core::IniFile& ini)
{
    Session::Calculo& calculo = app.session().calculo;
    calculo.forcados = forms::ForcedValues{};
    if (!ini.sectionExists(kSecaoGuardada)) return;
    std::string valor;
    for (const std::string& chave : ini.keyNames(kSecaoGuardada)) {
        if (!ini.read(kSecaoGuardada, chave, valor)) continue;
        if (comeca(chave, kForcado)) {
            calculo.forcados.acrescenta(core::splitCommaText(valor));
        } else if (comeca(chave, kDigitado)) {
            std::vector<std::string> campos = core::splitCommaText(valor);
            if (campos.size() < 3) continue;
            const std::string grade = campos.front();
            campos.erase(campos.begin());
            calculo.digitados[grade].acrescentaLinha(campos);
        } else if (comeca(chave, kPreenchidas)) {
            const std::vector<std::string> campos = core::splitCommaText(valor);
            if (campos.size() != 2) continue;
            if (const forms::StringGrid* g = gradeDe(app, campos[0]))
                calculo.digitados[campos[0]].lePreenchidas(*g, campos[1]);
        } else if (comeca(chave, kMarcas)) {
            const std::vector<std::string> campos = core::splitCommaText(valor);
            if (campos.size() == 3) calculo.marcasDosDias[campos[0]] = {campos[1], campos[2]};
        } else if (comeca(chave, kPagos)) {
            leGrade(ini, chave, valor, calculo.pagosGuardados);
        } else if (comeca(chave, kDatadas)) {
            leGrade(ini, chave, valor, calculo.linhasDatadas);
        } else if (comeca(chave, kAntesDasCorrecoes)) {
            leGrade(ini, chave, valor, calculo.listasAntesDasCorrecoes);
        }
    }
}

}  // namespace calvora
