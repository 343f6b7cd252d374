// The general summary and the user summaries: the rubric rows of the table,
// then the final items in the user's order (general) or the layout's rows
// (user summaries).
#include <algorithm>

#include "core/numtext.h"
#include "core/text.h"
#include "report/finalisation.h"
#include "report/settingswindows.h"
#include "report/summary.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/smallwindows.h"
#include "taxes/inss.h"

namespace calvora {

namespace {

// A final item another part of the program writes: it appends through the
// window's row cursor and leaves the running total there.
void itemFinal(TFFim& fim, const std::string& rotina, std::vector<int> numeros = {},
               std::vector<std::string> grades = {}, std::vector<std::string> textos = {})
{
    Chamada c;
    c.rotina = rotina;
    c.numeros = std::move(numeros);
    c.grades = std::move(grades);
    c.textos = std::move(textos);
    chamarRotina(fim.app(), c);
}

bool vinculo(const App& app) { return Form1_INSS(app).Crecvinculo.checked(); }

// The general summary's final items, by key.
void finalGeral(TFFim& fim, Resumo& r, const std::string& chave)
{
    const App& app = fim.app();
    if (chave == "FGTS") itemFinal(fim, "fgtsHaveres");
    else if (chave == "Seguro Desemprego") itemFinal(fim, "segdesHaveres");
    else if (chave == "Juros") itemFinal(fim, "jurosHaveres");
    else if (chave == "Inss Empregado") {
        if (!vinculo(app)) r.setTotal(fim.inssempregadoHaveres(r.total(), 0));
    } else if (chave == "IRRF") r.setTotal(fim.irrfHaveres(r.total()));
    else if (chave == "Danos Morais") {
        for (int pagina = 1; pagina <= 3; ++pagina) itemFinal(fim, "dmoraisHaveres", {pagina});
    } else if (chave == "Honorários e Custas") itemFinal(fim, "honoHaveres");
    else if (chave == "Total") {
        const long double t = r.total();
        itemFinal(fim, "finalHaveres");
        r.setTotal(t);
    } else if (chave == "INSS do Empregador") {
        if (vinculo(app)) r.setTotal(fim.MeuinssempregadoempregadorHaveres(r.total(), 0, fim.STresumo));
        else r.setTotal(fim.inssempregadorHaveres(r.total()));
    }
}

bool ehDeducao(const std::string& rotulo) { return core::startsWith(rotulo, "Dedução"); }

// A user summary's label: the layout's when it holds a non-blank character
// (used as typed), else the writer's own.
std::string rotuloDoLayout(const core::Grid& layout, int i, const std::string& padrao)
{
    const std::string& l = layout.cell(1, i);
    return core::trim(l).empty() ? padrao : l;
}

// "Total" and "Subtotal": nothing right under another row of the same kind.
void linhaDeTotal(Resumo& r, const std::string& rotulo, const char* marca)
{
    const core::Grid& g = r.grade();
    if (g.cell(0, r.cursor()) == marca) return;
    const int linha = r.novaLinha();
    r.grade().setCell(0, linha, "<b>" + rotulo + "</b>");
    r.grade().setCell(2, linha, "<b>" + core::ft("r", r.total()) + "</b>");
}

// The user summary's final-item and row keys; the grid's name for the
// writers that other parts of the program provide.
void finalDoUsuario(TFFim& fim, Resumo& r, const std::string& chave, const core::Grid& layout, int i,
                    const std::string& nomeDaGrade)
{
    const App& app = fim.app();
    const std::string rotulo = layout.cell(1, i);
    auto outro = [&](const std::string& rotina, std::vector<int> numeros = {}) {
        itemFinal(fim, rotina, std::move(numeros), {nomeDaGrade}, {core::trim(rotulo).empty() ? "" : rotulo});
    };
    if (chave == "FGTS") outro("MeufgtsHaveres");
    else if (chave == "Seguro Desemprego") outro("MeusegdesHaveres");
    else if (chave == "Juros") outro("MeusjurosHaveres");
    else if (chave == "Inss Empregado") {
        if (!vinculo(app)) outro("MeuinssempregadoHaveres");
    } else if (chave == "IRRF") outro("MeuirrfHaveres");
    else if (chave == "Verbas Diversas")
        r.setTotal(fim.devvb(r.total(), r.grade(), componente<forms::StringGrid>(app, "FVDiv", "SVdiv")));
    else if (chave == "Danos Morais") outro("MeudmoraisHaveres", {1});
    else if (chave == "Danos Materiais") outro("MeudmoraisHaveres", {2});
    else if (chave == "Danos Estéticos") outro("MeudmoraisHaveres", {3});
    else if (chave == "Honorários") outro("MeuhonoHaveres");
    else if (chave == "Honorários de Perito") outro("MeuhonoHaveresp");
    else if (chave == "Custas") outro("MeuhonoHaveresc");
    else if (chave == "Total") {
        linhaDeTotal(r, rotuloDoLayout(layout, i, "Total"), "<b>Total</b>");
        r.setTotal(0);
    } else if (chave == "Subtotal") linhaDeTotal(r, rotuloDoLayout(layout, i, "Subtotal"), "<b>Subtotal</b>");
    else if (chave == "Texto") r.grade().setCell(0, r.novaLinha(), rotulo);
    else if (chave == "INSS do Empregador") {
        if (vinculo(app)) r.setTotal(fim.MeuinssempregadoempregadorHaveres(r.total(), 0, r.grade()));
        else outro("MeuinssempregadorHaveres");
    }
}

// The grid's name on this window, for the writers reached by name.
std::string nomeNaJanela(const TFFim& fim, const core::Grid& g)
{
    for (const forms::StringGrid* s : {&fim.STresumo, &fim.Stmeuresumo1, &fim.stmeuresumo2})
        if (static_cast<const core::Grid*>(s) == &g) return "FFim." + s->name();
    return {};
}

}  // namespace

void TFFim::resumoxcd()
{
    Resumo r(*this, STresumo);
    r.iniciar(2);
    const int modo = modoDasHorasExtras(app());
    for (const LinhaDoResumo& l : linhasDoResumo()) escreverLinha(*this, r, l, modo);

    const TFCRGHaveres& ordem = FCRGHaveres(app());
    for (int i = 0; i < ordem.ST.rowCount(); ++i) finalGeral(*this, r, ordem.ST.cell(0, i));

    if (STresumo.cell(0, STresumo.rowCount() - 1).empty()) STresumo.setRowCount(STresumo.rowCount() - 1);
    // Deductions are shown without their sign; the totals already hold it.
    for (int i = 1; i < STresumo.rowCount(); ++i) {
        if (!ehDeducao(STresumo.cell(0, i))) continue;
        const long double v = core::RP(STresumo.cell(2, i));
        if (v < 0) STresumo.setCell(2, i, core::ft("r", -v));
    }

    // A claimed item whose title the incidence table lacks counts in no
    // total: say so rather than leave the amount out unseen.
    std::vector<std::string> vistos;
    for (const std::string& t : r.ausentes) {
        if (std::find(vistos.begin(), vistos.end(), t) != vistos.end()) continue;
        vistos.push_back(t);
    }
    if (!vistos.empty()) {
        TFaviso& aviso = Faviso(app());
        for (const std::string& t : vistos)
            aviso.Mex.add("O título \"" + t +
                          "\" não está na tabela de incidências: seu valor não entra no Resumo Geral dos Haveres.");
        aviso.show();
    }
}

std::string TFFim::devres(const core::Grid& titulo, int linha)
{
    return titulo.cell(2, linha) == "Sim" ? titulo.cell(0, linha) : std::string();
}

void TFFim::meuresumoxcd(core::Grid& grid, const core::Grid& meures)
{
    Resumo r(*this, grid);
    r.iniciar(3);
    const int modo = modoDasHorasExtras(app());
    const std::string nome = nomeNaJanela(*this, grid);
    if (meures.rowCount() >= 3) {
        for (int i = 2; i < meures.rowCount(); ++i) {
            const std::string chave = devres(meures, i);
            if (chave.empty()) continue;
            for (const LinhaDoResumo& l : linhasDoResumo())
                if (l.chave == chave) escreverLinha(*this, r, l, modo);
            finalDoUsuario(*this, r, chave, meures, i, nome);
        }
    }
    r.cortarFinal(grid.rowCount());
}

}  // namespace calvora
