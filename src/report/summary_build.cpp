// The general summary and the user summaries: the rubric rows of the table,
// then the final items in the user's order (general) or the layout's rows
// (user summaries).
#include <algorithm>
#include <functional>

#include "core/numtext.h"
#include "core/text.h"
#include "report/settingswindows.h"
#include "report/summary.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/smallwindows.h"
#include "taxes/inss.h"

namespace calvora {

namespace {

bool vinculo(const App& app) { return Form1_INSS(app).Crecvinculo.checked(); }

// The fees and costs at the running total t: with the law's base, each
// percentage on t less the worker's INSS and IRRF deducted before it.
long double honorarios(TFFim& fim, long double t, long double descontos)
{
    if (!fim.Chonobruto.checked()) return fim.honoHaveres(t);
    return fim.honoHaveres(t, t - descontos, descontos != 0);
}

// The general summary's final items, by key.
void finalGeral(TFFim& fim, Resumo& r, const std::string& chave)
{
    const App& app = fim.app();
    if (chave == "FGTS") r.setTotal(fim.fgtsHaveres(r.total()));
    else if (chave == "Seguro Desemprego") r.setTotal(fim.segdesHaveres(r.total(), true));
    else if (chave == "Juros") r.setTotal(fim.jurosHaveres(r.total()));
    else if (chave == "Inss Empregado") {
        if (vinculo(app)) return;
        const long double antes = r.total();
        r.setTotal(fim.inssempregadoHaveres(r.total(), 0));
        r.descontos += r.total() - antes;
    } else if (chave == "IRRF") {
        // The deduction's row; the miscellaneous items the key appends after
        // it are amounts owed.
        const int antes = r.cursor();
        r.setTotal(fim.irrfHaveres(r.total()));
        for (int i = antes + 1; i <= r.cursor(); ++i)
            if (core::startsWith(r.grade().cell(0, i), "Dedução IR")) r.descontos += core::RP(r.grade().cell(2, i));
    } else if (chave == "Danos Morais") {
        for (TDanos* d : {&fim.morais, &fim.materiais, &fim.esteticos}) r.setTotal(fim.dmoraisHaveres(r.total(), *d));
    } else if (chave == "Honorários e Custas") r.setTotal(honorarios(fim, r.total(), r.descontos));
    else if (chave == "Total") fim.finalHaveres(r.total());
    else if (chave == "INSS do Empregador") {
        if (vinculo(app)) r.setTotal(fim.MeuinssempregadoempregadorHaveres(r.total(), 0, fim.STresumo));
        else r.setTotal(fim.inssempregadorHaveres(r.total()));
    }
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

// A general final item run aside: the rows it appends to the general
// summary, without its "<b>Subtotal</b>" rows and without bold markup; the
// general summary and the row cursor are left as they were.
struct Capturadas {
    std::vector<std::vector<std::string>> linhas;
};

std::string semNegrito(const std::string& s) { return core::SubstituiStr(core::SubstituiStr(s, "<b>", ""), "</b>", ""); }

Capturadas capturar(TFFim& fim, long double total, const std::function<long double(long double)>& escritor)
{
    core::Grid& g = fim.STresumo;
    const core::Grid antes = g;
    const int cursor = fim.linhaResumo;
    const int inicio = g.rowCount();
    auto restaurar = [&] {
        g = antes;
        fim.linhaResumo = cursor;
    };
    fim.linhaResumo = inicio - 1;
    Capturadas c;
    try {
        escritor(total);
    } catch (...) {
        restaurar();
        throw;
    }
    for (int r = inicio; r < g.rowCount(); ++r) {
        if (g.cell(0, r) == "<b>Subtotal</b>") continue;
        c.linhas.push_back({semNegrito(g.cell(0, r)), semNegrito(g.cell(1, r)), semNegrito(g.cell(2, r))});
    }
    restaurar();
    return c;
}

// The text with its leading `de` replaced by `para`.
std::string trocarInicio(const std::string& texto, const std::string& de, const std::string& para)
{
    return core::startsWith(texto, de) ? para + texto.substr(de.size()) : texto;
}

// The user summary's final-item and row keys. L: the layout label when it
// holds a non-blank character, used as typed.
void finalDoUsuario(TFFim& fim, Resumo& r, const std::string& chave, const core::Grid& layout, int i)
{
    const App& app = fim.app();
    const std::string L = core::trim(layout.cell(1, i)).empty() ? std::string() : layout.cell(1, i);
    // Writes the captured rows that `escolher` keeps, each text through `rotular`.
    // The amounts of the general items' added column are the ones they add.
    auto escrever = [&](const Capturadas& c, const std::function<bool(const std::string&)>& escolher,
                        const std::function<std::string(const std::string&)>& rotular) {
        for (const std::vector<std::string>& l : c.linhas) {
            if (!escolher(l[0])) continue;
            const int linha = r.novaLinha();
            r.grade().setCell(0, linha, L.empty() ? l[0] : rotular(l[0]));
            r.grade().setCell(1, linha, l[1]);
            r.grade().setCell(2, linha, l[2]);
            r.setTotal(r.total() + core::RP(l[2]));
        }
    };
    auto todas = [](const std::string&) { return true; };
    if (chave == "FGTS") {
        if (!fim.Rcalcautofgts.checked()) return;
        // Not shown: the row stays, empty.
        if (fim.Cfgtsnex.checked()) r.novaLinha();
        escrever(capturar(fim, r.total(), [&](long double t) { return fim.fgtsHaveres(t); }), todas,
                 [&](const std::string& t) {
                     return t == "FGTS" ? L : trocarInicio(t, "Multa do FGTS", "Multa do " + L);
                 });
    } else if (chave == "Seguro Desemprego") {
        escrever(capturar(fim, r.total(), [&](long double t) { return fim.segdesHaveres(t, true); }), todas,
                 [&](const std::string& t) { return core::charCount(t) >= 19 ? L + t.substr(17) : t; });
    } else if (chave == "Juros") {
        // The calculation's interest wherever the layout puts the key: a
        // percentage is reckoned on what the general summary reckons it
        // on, not on the running total at the key (nothing at the top of
        // the layout, a part after a "Total").
        escrever(capturar(fim, fim.totalAntesDosJurosGerais(), [&](long double t) { return fim.jurosHaveres(t); }),
                 todas, [&](const std::string& t) { return trocarInicio(t, "Juros", L); });
    } else if (chave == "Inss Empregado") {
        if (vinculo(app)) return;
        const long double antes = r.total();
        escrever(capturar(fim, r.total(), [&](long double t) { return fim.inssempregadoHaveres(t, 0); }), todas,
                 [&](const std::string&) { return L; });
        r.descontos += r.total() - antes;
    } else if (chave == "IRRF") {
        // The deduction only: the miscellaneous items have their own key.
        const long double antes = r.total();
        escrever(capturar(fim, r.total(), [&](long double t) { return fim.irrfHaveres(t); }),
                 [](const std::string& t) { return core::startsWith(t, "Dedução IR"); },
                 [&](const std::string& t) {
                     return core::startsWith(t, "Dedução IR Caixa (") ? trocarInicio(t, "Dedução IR Caixa", L) : L;
                 });
        r.descontos += r.total() - antes;
    } else if (chave == "Verbas Diversas") {
        r.setTotal(fim.devvb(r.total(), r.grade(), componente<forms::StringGrid>(app, "FVDiv", "SVdiv")));
    } else if (chave == "Danos Morais" || chave == "Danos Materiais" || chave == "Danos Estéticos") {
        TDanos& d = chave == "Danos Morais" ? fim.morais : chave == "Danos Materiais" ? fim.materiais : fim.esteticos;
        const std::string titulo = d.EIndnome.text();
        escrever(capturar(fim, r.total(), [&](long double t) { return fim.dmoraisHaveres(t, d); }), todas,
                 [&](const std::string& t) { return trocarInicio(t, titulo, L); });
    } else if (chave == "Honorários" || chave == "Honorários de Perito" || chave == "Custas") {
        const bool perito = chave == "Honorários de Perito";
        const std::string prefixo = chave == "Custas" ? "Custas" : perito ? "Honorários do Perito" : "Honorários";
        const std::string porcentagem = perito ? "Honorários do Perito de " : "Honorários de ";
        // Each fee on the total before the fees and costs, however the
        // layout orders them: the expert's fee after the lawyer's is not
        // reckoned on the lawyer's fee too.
        const long double antes = r.total();
        escrever(capturar(fim, r.total() - r.honorarios,
                          [&](long double t) { return honorarios(fim, t, r.descontos); }),
                 [&](const std::string& t) {
                     return core::startsWith(t, prefixo) && (perito || !core::startsWith(t, "Honorários do Perito"));
                 },
                 [&](const std::string& t) {
                     return core::startsWith(t, porcentagem) && chave != "Custas" ? trocarInicio(t, porcentagem, L + " ")
                                                                                   : L;
                 });
        r.honorarios += r.total() - antes;
    } else if (chave == "Total") {
        linhaDeTotal(r, L.empty() ? "Total" : L, "<b>Total</b>");
        r.setTotal(0);
        r.honorarios = 0;
        r.descontos = 0;
    } else if (chave == "Subtotal") {
        linhaDeTotal(r, L.empty() ? "Subtotal" : L, "<b>Subtotal</b>");
    } else if (chave == "Texto") {
        r.grade().setCell(0, r.novaLinha(), layout.cell(1, i));
    } else if (chave == "INSS do Empregador") {
        if (vinculo(app)) r.setTotal(fim.MeuinssempregadoempregadorHaveres(r.total(), 0, r.grade()));
        else
            escrever(capturar(fim, r.total(), [&](long double t) { return fim.inssempregadorHaveres(t); }), todas,
                     [](const std::string& t) { return t; });
    }
}

}  // namespace

void deducoesSemSinal(core::Grid& resumo)
{
    for (int i = 1; i < resumo.rowCount(); ++i) {
        if (!core::startsWith(resumo.cell(0, i), "Dedução")) continue;
        const long double v = core::RP(resumo.cell(2, i));
        if (v < 0) resumo.setCell(2, i, core::ft("r", -v));
    }
}

void TFFim::resumoxcd()
{
    Resumo r(*this, STresumo);
    r.iniciar(2);
    const int modo = modoDasHorasExtras(app());
    for (const LinhaDoResumo& l : linhasDoResumo()) escreverLinha(*this, r, l, modo);

    const TFCRGHaveres& ordem = FCRGHaveres(app());
    for (int i = 0; i < ordem.ST.rowCount(); ++i) finalGeral(*this, r, ordem.ST.cell(0, i));

    if (STresumo.cell(0, STresumo.rowCount() - 1).empty()) STresumo.setRowCount(STresumo.rowCount() - 1);
    deducoesSemSinal(STresumo);

    // A claimed item whose title the incidence table lacks counts in no
    // total: say so rather than leave the amount out unseen. Each run lists
    // its own titles, once each.
    std::vector<std::string> vistos;
    std::vector<std::string> linhas;
    for (const std::string& t : r.ausentes) {
        if (std::find(vistos.begin(), vistos.end(), t) != vistos.end()) continue;
        vistos.push_back(t);
        linhas.push_back("O título \"" + t +
                         "\" não está na tabela de incidências: seu valor não entra no Resumo Geral dos Haveres.");
    }
    Faviso(app()).avisar(Aviso::Resumo, linhas);
}

std::string TFFim::devres(const core::Grid& titulo, int linha)
{
    return titulo.cell(2, linha) == "Sim" ? titulo.cell(0, linha) : std::string();
}

namespace {

// Whether a layout key writes rows of a user summary.
bool chaveDoMeuResumo(const std::string& chave)
{
    static const char* const finais[] = {"FGTS", "Seguro Desemprego", "Juros", "Inss Empregado", "IRRF",
                                         "Verbas Diversas", "Danos Morais", "Danos Materiais", "Danos Estéticos",
                                         "Honorários", "Honorários de Perito", "Custas", "Total", "Subtotal",
                                         "Texto", "INSS do Empregador"};
    for (const char* f : finais)
        if (chave == f) return true;
    for (const LinhaDoResumo& l : linhasDoResumo())
        if (l.chave == chave) return true;
    return false;
}

}  // namespace

int linhaDoTituloDoLayout(const core::Grid& layout)
{
    for (int r = 1; r < layout.rowCount(); ++r)
        if (core::trim(layout.cell(0, r)) == "RESUMO GERAL DOS HAVERES") return r;
    if (layout.rowCount() > 1 && !chaveDoMeuResumo(layout.cell(0, 1))) return 1;
    return -1;
}

long double TFFim::totalAntesDosJurosGerais()
{
    // Built aside in the general summary's grid, which comes back as it
    // was, with the shared cursor and running total.
    const core::Grid guardado = STresumo;
    const int cursor = linhaResumo;
    const long double total = totalResumo;
    struct Volta {
        TFFim& f;
        const core::Grid& g;
        int c;
        long double t;
        ~Volta()
        {
            static_cast<core::Grid&>(f.STresumo) = g;
            f.linhaResumo = c;
            f.totalResumo = t;
        }
    } volta{*this, guardado, cursor, total};
    Resumo r(*this, STresumo);
    r.iniciar(2);
    const int modo = modoDasHorasExtras(app());
    for (const LinhaDoResumo& l : linhasDoResumo()) escreverLinha(*this, r, l, modo);
    const TFCRGHaveres& ordem = FCRGHaveres(app());
    for (int i = 0; i < ordem.ST.rowCount() && ordem.ST.cell(0, i) != "Juros"; ++i)
        finalGeral(*this, r, ordem.ST.cell(0, i));
    return r.total();
}

void TFFim::meuresumoxcd(core::Grid& grid, const core::Grid& meures)
{
    Resumo r(*this, grid);
    r.iniciar(3);
    const int modo = modoDasHorasExtras(app());
    // Every row but the title row, wherever it stands or whether it stands
    // at all: removed, the row under the header is an entry.
    const int titulo = linhaDoTituloDoLayout(meures);
    for (int i = 1; i < meures.rowCount(); ++i) {
        if (i == titulo) continue;
        const std::string chave = devres(meures, i);
        if (chave.empty()) continue;
        for (const LinhaDoResumo& l : linhasDoResumo())
            if (l.chave == chave) escreverLinha(*this, r, l, modo);
        finalDoUsuario(*this, r, chave, meures, i);
    }
    r.cortarFinal(grid.rowCount());
}

}  // namespace calvora
