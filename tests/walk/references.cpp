// The reference calculations the walk starts from, each entered through the
// windows as a user enters it.
#include <set>

#include "core/numtext.h"
#include "core/text.h"
#include "forms/controls.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "subsystems/sample_case.h"
#include "walk.h"

namespace walk {

using calvora::App;

namespace {

// A field typed and left, so that its exit handler repairs what it holds.
void digita(forms::Form& janela, forms::Edit& campo, const std::string& texto)
{
    campo.setFocus();
    campo.setText(texto);
    janela.setActiveControl(nullptr);
}

// Back to the finalisation window's first page, where the chain leaves it.
void primeiraPaginaDoFim(Programa& p)
{
    for (int i = 0; i < 12; ++i) {
        forms::Form* w = janelaDaCadeia(p.app());
        if (!w || w->name() != "FFim" || posicaoDe(*w).paginas.front() == 0) return;
        pressiona(p, "BAnterior");
    }
}

// The case of the sample calculation, with these claimed items and
// remuneration items ticked.
void preencheOCaso(Programa& p, bool novo, const std::vector<int>& verbas, const std::vector<int>& itens,
                   const std::function<void()>& emCadaPagina = {})
{
    calvora::SampleCase caso;
    caso.novo = novo;
    caso.verbas = verbas;
    caso.itens = itens;
    caso.abrirOpcoes = false;
    caso.emCadaPagina = emCadaPagina;
    calvora::fillSampleCase(p.app(), caso);
}

std::vector<std::string> caso(Programa& p, bool novo, const std::vector<int>& verbas)
{
    preencheOCaso(p, novo, verbas, {});
    std::vector<std::string> problemas;
    if (!avancaAteOFim(p)) problemas.push_back("a cadeia não chegou à janela \"Finalizar\"");
    primeiraPaginaDoFim(p);
    return problemas;
}

// ---- The calculation with everything

// Whether a typed cell holds no value of its own yet.
bool vazia(const std::string& texto) { return !core::cck(texto) || core::RP(texto) == 0; }

}  // namespace

std::string valorDoTipo(const core::TypedField& f, int r, int c, bool outra)
{
    switch (f.kind) {
    case core::ValueKind::Money:
        return core::ft("r", (outra ? 150 : 10) + (r * 37 + c * 11) % 90 + 0.25L);
    case core::ValueKind::Hours:
        return "00" + std::to_string((outra ? 6 : 1) + (r + c) % 3) + (r % 2 ? ":30" : ":00");
    case core::ValueKind::Quantity:
        return std::to_string((outra ? 5 : 1) + (r + c) % 3);
    case core::ValueKind::WholeCount:
        return outra ? "2" : "1";
    case core::ValueKind::Percentage:
        return outra ? "15" : "10";
    case core::ValueKind::Divisor:
        return outra ? "180" : "220";
    default:
        return {};
    }
}

void daAChave(Programa& p, forms::StringGrid& g, int r)
{
    const auto* demissao = dynamic_cast<const forms::Edit*>(p.app().window("FormEV").findComponent("dtademissao"));
    const std::string dia = demissao ? demissao->text() : std::string();
    // A row that chose to be read as it stands (a line not corrected) is
    // left so.
    if (g.rowKeysChosenByRow() && !g.rowReadByKey(r)) return;
    for (int k : g.rowKeys())
        if (const core::TypedField* f = g.columnKind(k); f && core::trim(g.cell(k, r)).empty())
            g.userEdit(k, r, f->kind == core::ValueKind::Month ? core::qs(dia, 4, 10) : dia);
}

// A column that holds values is one the program computes or the user typed
// already: it is left as it is, unless it is one of the columns asked for
// (a column a choice gave another meaning), which gets values of its own.
// A row typed in a grid read by the keys of its rows gets its keys too.
void digitaNaPagina(Programa& p, forms::Form& w, const std::function<bool(const forms::StringGrid&, int)>& coluna)
{
    p.executa([&] {
        for (forms::Component* c : w.components()) {
            if (!alcancavel(*c) || !c->enabled()) continue;
            if (c->kind() == forms::Kind::StringGrid) {
                auto& g = static_cast<forms::StringGrid&>(*c);
                // A grid with only its title row (a reflection sheet with
                // nothing to reflect) has no cell of a value to type.
                if (!g.editing || g.declaredFixedRows() >= g.rowCount()) continue;
                for (int k = g.fixedCols(); k < g.colCount(); ++k) {
                    const core::TypedField* f = g.columnKind(k);
                    if (!f || valorDoTipo(*f, 1, k).empty()) continue;
                    // A flag is clicked, and a column the program writes
                    // is typed by no one.
                    if (!g.takesTyping(k)) continue;
                    if (coluna && !coluna(g, k)) continue;
                    bool digitavel = true;
                    for (int r = g.fixedRows(); r < g.rowCount() && digitavel; ++r) digitavel = vazia(g.cell(k, r));
                    if (!digitavel && !coluna) continue;
                    // Typed in the grid, which the next button leaves.
                    g.setFocus();
                    for (int r = g.fixedRows(); r < g.rowCount(); ++r) {
                        g.userEdit(k, r, valorDoTipo(*f, r, k, static_cast<bool>(coluna)));
                        daAChave(p, g, r);
                    }
                }
            } else if (!coluna && (c->kind() == forms::Kind::Edit || c->kind() == forms::Kind::MaskEdit)) {
                auto& e = static_cast<forms::Edit&>(*c);
                if (e.readOnly || !e.valueKind() || !vazia(e.text())) continue;
                const std::string v = valorDoTipo(*e.valueKind(), 1, 1);
                if (!v.empty()) digita(w, e, v);
            }
        }
    });
}

namespace {

// A component of a window, by name.
template <class T>
T& de(App& app, const char* janela, const char* nome)
{
    return dynamic_cast<T&>(*app.window(janela).findComponent(nome));
}

void clica(Programa& p, forms::Component& c)
{
    if (alcancavel(c) && c.enabled()) p.executa([&] { c.click(); });
}

// The weekly card of March 2023: two turns on weekdays, the Saturday
// morning too, so that the weeks pass their hours.
void digitaOCartaoSemanal(Programa& p, forms::StringGrid& st1)
{
    static const char* const dia[] = {"08:00", "12:00", "13:00", "18:30"};
    static const char* const sabado[] = {"08:00", "12:00", "", ""};
    p.executa([&] {
        st1.setFocus();
        for (int r = st1.fixedRows(); r < st1.rowCount(); ++r) {
            const std::string& data = st1.cell(0, r);
            const std::string& semana = st1.cell(1, r);
            if (data.size() != 10 || data.substr(3) != "03/2023" || semana == "Dom" || semana == "Feriado") continue;
            const char* const* marcas = semana == "Sáb" ? sabado : dia;
            for (int k = 0; k < 4; ++k)
                if (*marcas[k]) st1.userEdit(2 + k, r, marcas[k]);
        }
    });
}

// What a user does on a page beside typing values: the choices this
// calculation makes, the card typed, the hours brought from the card.
void escolhasDaPagina(Programa& p, forms::Form& w, int pagina, const char* modoDasHorasExtras)
{
    App& app = p.app();
    const std::string& j = w.name();
    if (j == "F_HEs" && pagina == 0 && std::string(modoDasHorasExtras) != "Rdvucp")
        clica(p, de<forms::RadioButton>(app, "F_HEs", modoDasHorasExtras));
    if (j == "FHEsemanal" && pagina == 1) digitaOCartaoSemanal(p, de<forms::StringGrid>(app, "FHEsemanal", "ST1"));
    if (j == "F_HEs" && pagina == 0 && std::string(modoDasHorasExtras) == "Rdvucp") {
        clica(p, de<forms::RadioButton>(app, "F_HEs", "Rdvucp"));
        // "Opção de salário": looked at and confirmed; left open it would
        // stand beside the chain.
        clica(p, de<forms::Button>(app, "F_HEs", "Button8"));
        if (app.window("Fopsal").visible()) clica(p, de<forms::Button>(app, "Fopsal", "Button1"));
    }
    if (j == "F_CartM" && pagina == 2) clica(p, de<forms::RadioButton>(app, "F_CartM", "REIFS"));
    if (j == "F_CartM" && pagina == 6) calvora::typeSampleCard(app, de<forms::StringGrid>(app, "F_CartM", "S2T"), true);
    if (j == "FADnoturno" && pagina == 4) clica(p, de<forms::Button>(app, "FADnoturno", "Bcartao"));
    if (j == "Form_Insal" && pagina == 0) {
        auto& fonte = de<forms::ComboBox>(app, "Form_Insal", "Csalinsal");
        if (fonte.items().size() > 3) p.executa([&] { fonte.userSelect(3); });
    }
    if (j == "Form_EquipSal" && pagina == 0) p.executa([&] {
        auto& e = de<forms::Edit>(app, "Form_EquipSal", "Etextosp");
        if (core::trim(e.text()).empty()) digita(w, e, "Colega Paradigma");
    });
    // The three user-defined items: a percentage of the salary, a typed
    // value, a value times the working days.
    if (pagina == 0 && (j == "FVNovas2" || j == "FVNovas3" || j == "FVNovas4")) {
        const char* modo = j == "FVNovas2" ? "Ropcomissao" : j == "FVNovas3" ? "RDigvalor" : "Rmulti";
        clica(p, de<forms::RadioButton>(app, j.c_str(), modo));
        if (j == "FVNovas2")
            if (auto* capo = dynamic_cast<forms::CheckBox*>(w.findComponent("Capo")); capo && !capo->checked())
                clica(p, *capo);
    }
    // The damages typed get the dates their correction and interest count
    // from.
    if (j == "FFim")
        p.executa([&] {
            for (forms::Component* c : w.components())
                if (auto* e = dynamic_cast<forms::Edit*>(c); e && alcancavel(*e) && e->enabled() && e->valueKind() &&
                                                              e->valueKind()->kind == core::ValueKind::Date &&
                                                              !core::cck(e->text()))
                    digita(w, *e, "01/06/2024");
        });
    if (j == "FVDiv" && pagina == 0) {
        auto& g = de<forms::StringGrid>(app, "FVDiv", "SVdiv");
        if (g.rowCount() <= 2 && !core::cck(g.cell(2, 1))) {
            clica(p, de<forms::Button>(app, "FVDiv", "Button1"));
            p.executa([&] {
                g.userEdit(0, 1, "05/2023");
                g.userEdit(1, 1, "Prêmio de produção");
                g.userEdit(2, 1, "350,00");
                g.userEdit(0, 2, "11/2023");
                g.userEdit(1, 2, "Ajuda de custo");
                g.userEdit(2, 2, "120,00");
            });
        }
    }
}

// The windows the case and finalisation windows open beside them, as a
// user opens them to look: the incidence table and options, the
// letterhead, the titles of the calculation, the FGTS month by month, the
// unemployment insurance, the user's summaries. Opened and closed on the
// way, the walk finds them where they were opened.
void olhaAsJanelasDaPagina(Programa& p, forms::Form& w)
{
    static const std::pair<const char*, const char*> kBotoes[] = {
        {"FormEV", "Button3"}, {"FormEV", "Button4"}, {"FormEV", "SpeedButton4"}, {"FormEV", "Button9"},
        {"FFim", "Button1"},   {"FFim", "Button8"},   {"FFim", "Button4"}};
    for (const auto& [janela, botao] : kBotoes) {
        forms::Component* b = w.name() == janela ? w.findComponent(botao) : nullptr;
        if (!b || !alcancavel(*b) || !b->enabled()) continue;
        std::vector<forms::Form*> antes;
        for (forms::Form* f : p.app().windows())
            if (f->visible()) antes.push_back(f);
        clica(p, *b);
        for (forms::Form* f : p.app().windows())
            if (f->visible() && std::find(antes.begin(), antes.end(), f) == antes.end())
                p.executa([&] { f->closeBox(); });
    }
}

// The claimed items ticked (overtime in the mode given), a remuneration
// item with its values, and a value typed in every typed grid of every
// page the chain shows.
// What a reference does on a page of its own, before the page's choices
// and typing (`depois` false) and after them.
using NaPagina = std::function<void(forms::Form&, int pagina, bool depois)>;

std::vector<std::string> digitada(Programa& p, bool novo, const std::vector<int>& verbas, const char* modo,
                                  const NaPagina& naPagina = {})
{
    preencheOCaso(p, novo, verbas, {0}, [&p, &naPagina] {
        forms::Form& ev = p.app().window("FormEV");
        if (naPagina) naPagina(ev, posicaoDe(ev).paginas.front(), false);
        digitaNaPagina(p, ev);
        if (naPagina) naPagina(ev, posicaoDe(ev).paginas.front(), true);
        olhaAsJanelasDaPagina(p, ev);
    });
    std::vector<std::string> problemas;
    std::set<std::string> vistas;
    for (int passos = 0; passos < 600 && !noFim(p.app()); ++passos) {
        forms::Form* w = janelaDaCadeia(p.app());
        if (!w) break;
        const Posicao onde = posicaoDe(*w);
        if (vistas.insert(onde.texto()).second) {
            const int pagina = onde.paginas.empty() ? 0 : onde.paginas.front();
            if (naPagina) naPagina(*w, pagina, false);
            escolhasDaPagina(p, *w, pagina, modo);
            digitaNaPagina(p, *w);
            if (naPagina) naPagina(*w, pagina, true);
            olhaAsJanelasDaPagina(p, *w);
        }
        p.dialogos.textos.clear();
        if (!pressiona(p, "BProximo")) {
            std::string mostrou;
            for (const std::string& t : p.dialogos.textos) mostrou += " \"" + t + "\"";
            problemas.push_back("a cadeia parou em " + onde.texto() + mostrou);
            break;
        }
    }
    primeiraPaginaDoFim(p);
    return problemas;
}

// ---- Repeated keys and reordered columns

// A vacation period split in two rows of its month: the last period of
// more than a month gives a third of its months to a row of the same month
// below it, both of the type it had, chosen by the user (a period shorter
// than a year the program would otherwise make proportional). The split is
// kept: "Sim" to "Deseja gravar as modificações?" at the window's
// "&Próximo" (a "Não" drops it, and the list is the one the contract
// gives), and the list let follow the dates again (feriasSoltas).
void duasFeriasNoMes(Programa& p, forms::Form& w)
{
    auto& g = de<forms::StringGrid>(p.app(), w.name().c_str(), "ST1");
    int r = g.rowCount() - 1;
    while (r >= 1 && std::atoi(core::trim(g.cell(2, r)).c_str()) < 3) --r;
    if (r < 1) return;
    const int meses = std::atoi(core::trim(g.cell(2, r)).c_str());
    const std::string mes = g.cell(0, r), tipo = g.cell(3, r);
    clica(p, de<forms::Button>(p.app(), w.name().c_str(), "BModificar"));
    p.executa([&] {
        g.setFocus();
        g.userSelect(2, r);
        g.userEdit(2, r, std::to_string(meses - meses / 3));
        g.userEdit(3, r, tipo);
    });
    clica(p, de<forms::Button>(p.app(), w.name().c_str(), "BInserir"));
    p.executa([&] {
        g.userEdit(0, r + 1, mes);
        g.userEdit(2, r + 1, std::to_string(meses / 3));
        g.userEdit(3, r + 1, tipo);
    });
    // A list already kept asks nothing.
    if (!de<forms::CheckBox>(p.app(), w.name().c_str(), "Cgravar").checked())
        p.dialogos.respostas.push_back(plat::mrYes);
}

// The split kept by "Sim" froze the vacation list: back to it from the
// termination items, "Gravar modificações" unticked, so that the list
// follows the contract's dates again, with the split, and on.
void feriasSoltas(Programa& p)
{
    auto& gravar = de<forms::CheckBox>(p.app(), "Form_Ferias", "Cgravar");
    if (!gravar.checked() || !pressiona(p, "BAnterior")) return;
    if (!p.app().window("Form_Ferias").visible()) return;
    clica(p, gravar);
    pressiona(p, "BProximo");
}

// The diverse items: two of one month.
void duasVerbasNoMes(Programa& p)
{
    auto& g = de<forms::StringGrid>(p.app(), "FVDiv", "SVdiv");
    if (g.rowCount() > 2 || core::cck(g.cell(2, 1))) return;
    clica(p, de<forms::Button>(p.app(), "FVDiv", "Button1"));
    p.executa([&] {
        g.userEdit(0, 1, "05/2023");
        g.userEdit(1, 1, "Prêmio de produção");
        g.userEdit(2, 1, "350,00");
        g.userEdit(0, 2, "05/2023");
        g.userEdit(1, 2, "Ajuda de custo");
        g.userEdit(2, 2, "120,00");
    });
}

// The percentages of the intrajornada's hours, "50" and "100", whose
// columns the hours are typed under; `reordenadas`: typed in this order,
// the hours typed, then the percentages reordered to "100" and "50";
// otherwise typed "100" and "50" from the start and each hour typed under
// the percentage it has in the other order. Both owe the same.
constexpr const char* kIntrajornada = "F_IIJ";

void percentuais(Programa& p, const char* primeiro, const char* segundo)
{
    auto& g = de<forms::StringGrid>(p.app(), kIntrajornada, "Sphe");
    p.executa([&] {
        g.setFocus();
        g.userEdit(0, 1, primeiro);
        g.userEdit(0, 2, segundo);
    });
}

void horasTrocadas(Programa& p)
{
    auto& g = de<forms::StringGrid>(p.app(), kIntrajornada, "Shemd");
    p.executa([&] {
        g.setFocus();
        for (int k : {1, 2}) {
            const core::TypedField* f = g.columnKind(k);
            if (!f) continue;
            for (int r = g.fixedRows(); r < g.rowCount(); ++r) g.userEdit(k, r, valorDoTipo(*f, r, 3 - k));
        }
    });
}

NaPagina repetidas(Programa& p, bool reordenadas)
{
    return [&p, reordenadas](forms::Form& w, int pagina, bool depois) {
        const std::string& j = w.name();
        if (j == "Form_Ferias" && pagina == 1 && !depois) duasFeriasNoMes(p, w);
        if (j == "Form_VResc" && pagina == 0 && !depois) feriasSoltas(p);
        if (j == "FVDiv" && pagina == 0 && !depois) duasVerbasNoMes(p);
        if (j != kIntrajornada) return;
        if (pagina == 1 && !depois) percentuais(p, reordenadas ? "50" : "100", reordenadas ? "100" : "50");
        if (pagina == 4 && !depois && !reordenadas) horasTrocadas(p);
        if (pagina == 4 && depois && reordenadas) {
            // Back to the percentages, reordered, and on.
            auto pagina = [&w] { return posicaoDe(w).paginas.front(); };
            for (int i = 0; i < 6 && pagina() > 1; ++i) pressiona(p, "BAnterior");
            if (pagina() == 1) percentuais(p, "100", "50");
            for (int i = 0; i < 6 && pagina() < 4; ++i) pressiona(p, "BProximo");
        }
    };
}

// The first month of every money column (with `todos`, of every typed
// column of a value a month may go without: a percentage, a count, hours
// too) of the grids the
// user can type into on the page left blank again, where the column takes
// a blank: a month with nothing paid or typed, which the window fills
// before it computes. The salary history keeps its salaries, which the
// claims are measured by.
void primeiroMesEmBranco(Programa& p, forms::Form& w, bool todos)
{
    p.executa([&] {
        for (forms::Component* c : w.components()) {
            if (c->kind() != forms::Kind::StringGrid || !alcancavel(*c) || !c->enabled()) continue;
            auto& g = static_cast<forms::StringGrid&>(*c);
            const int r = g.fixedRows();
            if (!g.editing || r >= g.rowCount()) continue;
            for (int k = g.fixedCols(); k < g.colCount(); ++k) {
                const core::TypedField* f = g.columnKind(k);
                if (!f || f->required || f->positive) continue;
                // A divisor, a month's night premium and the time card's
                // percentages left blank are refused: no month goes
                // without them; a list of percentages has no month.
                if (todos ? valorDoTipo(*f, r, k).empty() || !g.takesTyping(k) || !g.keyColumn(0) ||
                                f->kind == core::ValueKind::Divisor || f->name == "Percentual do adicional noturno" ||
                                (w.name() == "F_CartM" && f->kind != core::ValueKind::Money)
                          : f->kind != core::ValueKind::Money)
                    continue;
                if (w.name() == "FormEV" && g.name() == "ST1" && k == 1) continue;
                g.setFocus();
                g.userSelect(k, r);
                g.userEdit(k, r, "");
            }
        }
    });
}

std::vector<int> todasAsVerbas()
{
    std::vector<int> todas;
    for (int k = 0; k < 30; ++k) todas.push_back(k);
    return todas;
}

}  // namespace

std::vector<std::string> completaComUmMesEmBranco(Programa& p, const std::function<void()>& aCadaPagina,
                                                  bool todosOsTipos, const char* horasExtras)
{
    return digitada(p, true, todasAsVerbas(), horasExtras, [&](forms::Form& w, int, bool depois) {
        if (!depois && aCadaPagina) aCadaPagina();
        if (depois) primeiroMesEmBranco(p, w, todosOsTipos);
    });
}

std::vector<std::string> completa(Programa& p, bool novo, const std::function<void()>& aCadaPagina)
{
    NaPagina naPagina;
    if (aCadaPagina)
        naPagina = [&](forms::Form&, int, bool depois) {
            if (!depois) aCadaPagina();
        };
    return digitada(p, novo, todasAsVerbas(), "Rdvucp", naPagina);
}

std::vector<std::string> repetida(Programa& p, bool novo, bool reordenadas)
{
    return digitada(p, novo, {0, 1, 2, 10, 11, 12, 13, 26}, "Rdvm", repetidas(p, reordenadas));
}

const std::vector<Referencia>& referencias()
{
    static const std::vector<Referencia> lista = {
        // A contract with no claimed item: each item ticked and taken back
        // walks its window with every default left as it is.
        {"minima", [](Programa& p, bool novo) { return caso(p, novo, {}); }},
        {"amostra",
         [](Programa& p, bool novo) {
             calvora::SampleCase caso;
             caso.finalizar = false;
             caso.novo = novo;
             return calvora::buildSampleCase(p.app(), caso);
         }},
        // Every claimed item, overtime by the time card.
        {"completa", [](Programa& p, bool novo) { return completa(p, novo); }, true},
        // Overtime by the weekly card, by daily totals and typed month by
        // month, with the items it reflects on.
        {"semanal", [](Programa& p, bool novo) { return digitada(p, novo, {0, 1, 2, 10, 11, 12}, "Rcart44"); },
         true},
        {"diaria", [](Programa& p, bool novo) { return digitada(p, novo, {0, 1, 2, 10, 11, 12}, "Rdqtd"); }, true},
        {"mensal", [](Programa& p, bool novo) { return digitada(p, novo, {0, 1, 2, 10, 11, 12}, "Rdvm"); }, true},
        // Keys repeated (two vacation periods of one month, two diverse
        // items of one month) and the intrajornada's typed columns
        // reordered after the hours were typed under them.
        {"repetida", [](Programa& p, bool novo) { return repetida(p, novo, true); }, true},
    };
    return lista;
}

void montaReferencia(Programa& p, const Referencia& r)
{
    p.inicia();
    p.dialogos.textos.clear();
    const std::vector<std::string> problemas = r.monta(p, true);
    for (const std::string& s : problemas) ADD_FAILURE() << r.nome << ": " << s;
    for (const std::string& s : p.dialogos.textos) ADD_FAILURE() << r.nome << " mostrou: " << s;
}

}  // namespace walk
