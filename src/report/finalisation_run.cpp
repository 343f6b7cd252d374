// "Finali&zar": the run around the driver, and the program's side of the
// driver's calls.
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/fileio.h"
#include "core/numtext.h"
#include "core/text.h"
#include "forms/typedcheck.h"
#include "premiums/severance.h"
#include "report/finalisation.h"
#include "report/posting_support.h"
#include "report/reportwindows.h"
#include "report/summary.h"
#include "rubrics/reflexhe.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/caseintervals.h"
#include "shell/claimwindow.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"

namespace calvora {

// ---- The program's side

bool PassosDoPrograma::item(int k) const { return itemDoCaso(app_, k); }

bool PassosDoPrograma::marcado(const std::string& janela, const std::string& componente) const
{
    return opcaoDoPrograma(app_, janela, componente);
}

core::Grid* PassosDoPrograma::grade(const std::string& nome) { return gradeDoPrograma(app_, nome); }

std::string PassosDoPrograma::legenda(const std::string& janela) const
{
    return app_.registered(janela) && app_.created(janela) ? app_.window(janela).caption() : std::string();
}

void PassosDoPrograma::progresso(int n) { FDemoback(app_).step(n); }

namespace {

using Grades = std::vector<core::Grid*>;
using Feita = std::function<void(App&, TFFim&, const Grades&, const Chamada&)>;

// The routines of the finalisation window and of the windows below it.
const std::map<std::string, Feita>& rotinasProprias()
{
    static const std::map<std::string, Feita> r = {
        {"reiniciarBases", [](App&, TFFim& f, const Grades&, const Chamada&) { f.reiniciarBases(); }},
        {"corrigirPeloDevedor", [](App&, TFFim& f, const Grades&, const Chamada&) { f.corrigirPeloDevedor(); }},
        // The overtime reflex of a user-defined item: its result grid, its
        // paid reflexes and the reflex sheet it rebuilds.
        {"reflexos", [](App& a, TFFim&, const Grades& g, const Chamada& c) {
             FReflexHE(a).reflexos(*g[0], *g[1], *g[2], c.opcoes[0], c.opcoes[1], c.opcoes[2]);
         }},
        {"fii", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fii(*g[0], c.numeros[0], c.numeros[1], c.textos[0]);
         }},
        // The intrajornada's sheets: a month's share of indemnity bears no
        // FGTS, INSS or IRRF (CLT art. 71 § 4 from 11/11/2017).
        {"fiiIntrajornada", [](App& a, TFFim& f, const Grades& g, const Chamada& c) {
             f.fii(*g[0], c.numeros[0], c.numeros[1], c.textos[0], intrajornadaIndenizada(a));
         }},
        {"fiisemfgts", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fiisemfgts(*g[0], c.numeros[0], c.numeros[1], c.textos[0]);
         }},
        {"fii2", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fii2(*g[0], c.numeros[0], c.numeros[1], c.textos[0]);
         }},
        {"fii2semfgts", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fii2semfgts(*g[0], c.numeros[0], c.numeros[1], c.textos[0]);
         }},
        {"fii2vresc", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fii2vresc(*g[0], c.numeros[0], c.numeros[1], c.textos[0]);
         }},
        {"fii2vd", [](App&, TFFim& f, const Grades&, const Chamada&) { f.fii2vd(); }},
        {"fii3", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fii3(*g[0], *g[1], c.numeros[0], c.textos[0]);
         }},
        {"calcV2", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             const std::vector<bool>& o = c.opcoes;
             f.calcV2(*g[0], *g[1], *g[2], *g[3], *g[4], c.numeros[0], o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7],
                      o[8], o[9]);
         }},
        {"fiidsr", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fiidsr(*g[0], c.numeros[0], c.numeros[1], c.textos[0]);
         }},
        {"fiiNV", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.fiiNV(*g[0], c.numeros[0], c.numeros[1], c.textos[0], c.opcoes[0], c.opcoes[1], c.opcoes[2]);
         }},
        {"fiiNverbasomafgts",
         [](App&, TFFim& f, const Grades& g, const Chamada& c) { f.fiiNverbasomafgts(*g[0], c.numeros[0]); }},
        {"somagrid", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.somagrid(*g[0], c.numeros[0], c.numeros[1], c.numeros[2]);
         }},
        {"devinss", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.devinss(*g[0], *g[1], c.numeros[0], c.numeros[1]);
         }},
        {"finalfgts", [](App&, TFFim& f, const Grades& g, const Chamada&) { f.finalfgts(*g[0]); }},
        {"DSRcal2", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.DSRcal2(*g[0], *g[1], *g[2], c.numeros[0], c.textos[0], c.opcoes[0]);
         }},
        {"DSRcal", [](App&, TFFim& f, const Grades& g, const Chamada& c) {
             f.DSRcal(*g[0], *g[1], c.numeros[0], c.textos[0]);
         }},
        {"dsrcalcxpos", [](App& a, TFFim&, const Grades&, const Chamada&) { FormEV(a).dsrcalcxpos(); }},
        {"outravez", [](App& a, TFFim&, const Grades&, const Chamada&) { Form_VResc(a).outravez(); }},
        {"VCom", [](App& a, TFFim&, const Grades& g, const Chamada& c) {
             Form_VResc(a).VCom(*g[0], *g[1], *g[2], c.opcoes[0], c.opcoes[1], c.opcoes[2], c.opcoes[3]);
         }},
        {"VComdsrs", [](App& a, TFFim&, const Grades& g, const Chamada& c) {
             Form_VResc(a).VComdsrs(*g[0], *g[1], c.opcoes[0], c.opcoes[1], c.opcoes[2], c.opcoes[3]);
         }},
        {"aliquotax", [](App& a, TFFim&, const Grades& g, const Chamada&) {
             Form1_INSS(a).aliquotax(*static_cast<forms::StringGrid*>(g[0]));
         }},
        {"sbtn1", [](App& a, TFFim&, const Grades&, const Chamada&) { FIRRF(a).sbtn1(); }},
        {"resumoxcd", [](App&, TFFim& f, const Grades&, const Chamada&) { f.resumoxcd(); }},
        {"meuresumoxcd", [](App&, TFFim& f, const Grades& g, const Chamada&) { f.meuresumoxcd(*g[0], *g[1]); }},
        {"impxcd", [](App&, TFFim& f, const Grades&, const Chamada&) { f.impxcd(); }},
        {"impqxcd", [](App&, TFFim& f, const Grades&, const Chamada&) { f.impqxcd(); }},
    };
    return r;
}

}  // namespace

void PassosDoPrograma::chamar(const Chamada& c)
{
    // A grid the program does not have (yet) leaves nothing to do.
    Grades grades;
    for (const std::string& nome : c.grades) {
        core::Grid* g = gradeDoPrograma(app_, nome);
        if (!g) return;
        grades.push_back(g);
    }
    const auto& proprias = rotinasProprias();
    const auto it = proprias.find(c.rotina);
    if (it != proprias.end()) it->second(app_, FFim(app_), grades, c);
}

// ---- The run

namespace {

// What a failed run puts back beside the grids: both report files, as they
// were before the run replaced them (read then: a run whose reports come
// out as the files hold them replaces nothing).
class Retrato {
public:
    explicit Retrato(TFFim& fim) : fim_(fim)
    {
        fim_.antesDeGravarRelatorios = [this] { guardar(); };
    }
    ~Retrato() { fim_.antesDeGravarRelatorios = nullptr; }
    Retrato(const Retrato&) = delete;
    Retrato& operator=(const Retrato&) = delete;

    void guardar()
    {
        if (guardado_) return;
        for (const std::string& a : arquivos()) {
            std::optional<std::string> bytes;
            if (core::fileExists(a)) bytes = core::readFileBytes(a);
            conteudos_.push_back(std::move(bytes));  // a report runs to megabytes
        }
        guardado_ = true;
    }

    void restaurar()
    {
        if (!guardado_) return;
        const std::vector<std::string> a = arquivos();
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::error_code ec;
            if (conteudos_[i]) core::writeFileAtomic(a[i], *conteudos_[i]);
            else std::filesystem::remove(a[i], ec);
        }
    }

private:
    std::vector<std::string> arquivos() const
    {
        return {fim_.session().dataFile("calpelk.html"), fim_.session().dataFile("calpelkq.html")};
    }

    TFFim& fim_;
    std::vector<std::optional<std::string>> conteudos_;
    bool guardado_ = false;
};

// Every grid of the windows a calculation makes anew, by "Window.Grid".
template <class F>
void cadaGrade(App& app, F&& f)
{
    std::set<std::string> mantidas;
    for (const App::JanelaMantida& j : App::windowsKeptAcrossCalculations()) mantidas.insert(j.nome);
    for (forms::Form* w : app.windows()) {
        if (mantidas.count(w->name())) continue;
        for (forms::Component* c : w->components())
            if (c->kind() == forms::Kind::StringGrid)
                f(w->name() + "." + c->name(), static_cast<core::Grid&>(static_cast<forms::StringGrid&>(*c)));
    }
}

}  // namespace

// ---- The grids of a run

EscritaDaFinalizacao::EscritaDaFinalizacao(App& app) : app_(app)
{
    std::map<std::string, core::Grid*> porNome;
    cadaGrade(app_, [&](const std::string& nome, core::Grid& g) { porNome.emplace(nome, &g); });
    for (const auto& [nome, escrita] : app_.session().calculo.escritaDaFinalizacao) {
        const auto it = porNome.find(nome);
        if (it == porNome.end()) continue;
        desfeitas_.push_back({nome, it->second, *it->second});
        core::desfazerEscrita(*it->second, escrita);
    }
    for (const auto& [nome, g] : porNome) grades_.push_back({nome, g, *g});
}

EscritaDaFinalizacao::~EscritaDaFinalizacao()
{
    if (confirmada_) return;
    for (Grade& g : grades_)
        if (!g.grade->sameCells(g.antes)) *g.grade = g.antes;
    for (Grade& g : desfeitas_)
        if (!g.grade->sameCells(g.antes)) *g.grade = g.antes;
}

void EscritaDaFinalizacao::confirmar()
{
    std::map<std::string, core::GradeEscrita> escrita;
    for (Grade& g : grades_)
        if (!g.grade->sameCells(g.antes)) escrita.emplace(g.nome, core::GradeEscrita{std::move(g.antes), *g.grade});
    app_.session().calculo.escritaDaFinalizacao = std::move(escrita);
    confirmada_ = true;
}

void TFFim::sbtn7(bool Printres)
{
    TFDemoback& progresso = FDemoback(app());
    progresso.PB.setMax(100);
    progresso.Label1.setCaption("Finalizando...");
    progresso.etapa(0);
    PassosDoPrograma passos(app());
    executarPasses(passos, Printres);
}

void TFFim::conferirDigitados()
{
    App& a = app();
    // A claimed item whose amounts no sheet computes stops the run.
    FormEV(a).checaItensDoTotal();
    tiposDosValores();
    forms::checkTyped(*this);
    if (lancamento::itemMarcado(a, Form1_INSS(a).indice)) forms::checkTyped(Form1_INSS(a));
    if (lancamento::itemMarcado(a, FIRRF(a).indice)) forms::checkTyped(FIRRF(a));
    linhasSemChave();
    // A list read as a file left it, its window not walked again.
    for (const auto& [janela, lista] : FormEV(a).listasForaDosItens())
        throw core::TypedValueError("\"" + janela->caption() + "\": " + lista->refusal());
    if (Ccalsegdes.checked()) core::check(parcelasDoSeguro(), CparcelasSegdes.text());
    if (RcalAut.checked() || Rjurmensal.checked()) lancamento::periodoDosJuros(a);
    for (const TDanos* d : {&morais, &materiais, &esteticos}) lancamento::conferirDanos(a, *d);
    // The report's font: a size typed into the main window's box is checked
    // here when the box was not left before "Finali&zar".
    Form1(a).conferirFonte();
}

void TFFim::linhasSemChave() const
{
    // The run reads a grid of a claimed item as its step does (an older
    // file, or a window not walked again): a row typed without the key it
    // is read by stops it as it stops the step, the window named.
    const App& a = app();
    for (const std::string& nome : App::calculationWindows()) {
        const forms::Form& janela = a.window(nome);
        if (const auto* item = dynamic_cast<const ClaimWindow*>(&janela);
            item && !lancamento::itemMarcado(a, item->indice))
            continue;
        for (const forms::Component* c : janela.components()) {
            const auto* g = dynamic_cast<const forms::StringGrid*>(c);
            if (!g || g->rowKeys().empty()) continue;
            try {
                forms::checkRowKeys(*g);
            } catch (const core::TypedValueError& e) {
                throw core::TypedValueError("\"" + janela.caption() + "\": " + e.what(), e.cell());
            }
        }
    }
}

void TFFim::BfinalizarClick()
{
    App& a = app();
    TFormEV& ev = FormEV(a);
    TFDemoback& progresso = FDemoback(a);
    setActiveControl(nullptr);
    // Nothing is written, the window stays, when a value is refused.
    conferirDigitados();
    Form1(a).liberabotoes();
    Finc(a).completarTitulos();

    // The per-calculation summary layouts, made on the first run that uses them.
    TFmeuresumo& meu = Fmeuresumo(a);
    if (Cusar1.checked() && core::trim(ST1.cell(0, 0)).empty()) static_cast<core::Grid&>(ST1) = meu.ST1;
    if (Cusar2.checked() && core::trim(ST2.cell(0, 0)).empty()) static_cast<core::Grid&>(ST2) = meu.ST2;

    // From here on the run writes the grids: it starts from what the
    // windows built.
    EscritaDaFinalizacao escrita(a);
    TForm1_INSS& inss = Form1_INSS(a);
    inss.Sreclamada.setRowCount(inss.Sprin.rowCount());
    inss.Sreclamada.setColCount(5);
    const char* const cabecalho[5] = {"Data", "Valor", "Índice de correção", "Multa", "Valor corrigido"};
    for (int c = 0; c < 5; ++c) inss.Sreclamada.setCell(c, 0, cabecalho[c]);

    Ejdec.setText("0");
    Ejfgts.setText("0");
    if (relatorio) relatorio->limparPrimeiraSecao();
    close();

    if (ev.Cmesferias.checked()) ev.marcaferias();
    if (ev.Rsalvadurante.checked()) {
        BProximo.setEnabled(false);
        ev.salp(*this);
        ev.salp(a.window("Ffgts"));
        ev.salp(a.window("Fopsegdes"));
        BProximo.setEnabled(true);
    }
    Bfinalizar.setVisible(false);
    BProximo.setVisible(true);
    Form1(a).PageControl2.setActivePageIndex(0);

    Retrato antes(*this);
    progresso.show();
    try {
        if (Rhonovl.checked()) Ehono.setText(core::ft("r", lancamento::lerCampo(Ehono)));
        // The insurance's row text is the run's own: a run without the
        // insurance leaves none of an earlier run's in the file.
        if (Ccalsegdes.checked()) {
            SegDescalc();
        } else {
            valorSegdes = multiplicadorSegdes = indiceSegdes = 0;
            Esegdes.setText("");
        }
        if (!ev.Rsalvadurante.checked()) ev.salvarx();
        sbtnjuros();
        sbtn7(true);
    } catch (...) {
        // The grids (through escrita) and the reports stay those of the
        // last good run; the message reaches the user through the
        // program's handler.
        progresso.close();
        antes.restaurar();
        throw;
    }
    escrita.confirmar();
    BProximo.setCaption("Próximo");
    progresso.close();

    const std::string xsalv = session().dataFile("xsalv.ini");
    if (core::fileExists(xsalv)) {
        TFsalvar& salvar = a.get<TFsalvar>("Fsalvar");
        salvar.Memo1.setLines(core::readTextLines(xsalv));
        if (pedirParaSalvar(salvar.Memo1.lines())) salvar.show();
    }
    // The scratch grids are kept: "&Anterior", a second run and the report
    // written again find what this run found.
}

}  // namespace calvora
