// The report assembly: the sections of both report files, in their order,
// under their conditions, from the grids as they stand.
#include "report/assembly.h"

#include <functional>
#include <memory>
#include <optional>

#include "core/atualizacao.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "platform/dialogs.h"
#include "report/report_sections.h"
#include "report/settingswindows.h"
#include "report/reportwindows.h"
#include "report/summary.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/session.h"
#include "taxes/incidence.h"
#include "taxes/irrf.h"

namespace calvora {

namespace {

// A component named "Window.Component". A window or component that this
// build of the program does not have reads as absent: its box unchecked,
// its grid not printed.
const forms::Component* componenteDe(const App& app, std::string_view nome)
{
    const auto ponto = nome.find('.');
    if (ponto == std::string_view::npos) return nullptr;
    const std::string_view janela = nome.substr(0, ponto);
    if (!app.created(janela)) return nullptr;
    return app.window(janela).findComponent(std::string(nome.substr(ponto + 1)));
}

bool marcadoPorNome(const App& app, std::string_view nome)
{
    const forms::Component* c = componenteDe(app, nome);
    if (const auto* b = dynamic_cast<const forms::CheckBox*>(c)) return b->checked();
    if (const auto* r = dynamic_cast<const forms::RadioButton*>(c)) return r->checked();
    return false;
}

const core::Grid* gradePorNome(const App& app, std::string_view nome)
{
    return dynamic_cast<const forms::StringGrid*>(componenteDe(app, nome));
}

// The text a title takes from its origin: an edit's or a combo box's text,
// the label (column 1) of a layout grid's title row, a window's caption.
std::string textoDaOrigem(const App& app, std::string_view origem)
{
    if (origem.find('.') == std::string_view::npos)
        return app.created(origem) ? app.window(origem).caption() : std::string();
    const forms::Component* c = componenteDe(app, origem);
    if (const auto* e = dynamic_cast<const forms::Edit*>(c)) return e->text();
    if (const auto* e = dynamic_cast<const forms::ComboBox*>(c)) return e->text();
    if (const auto* g = dynamic_cast<const forms::StringGrid*>(c)) {
        const int titulo = linhaDoTituloDoLayout(*g);
        return titulo < 0 ? std::string(kTituloDoMeuResumo) : g->colCount() > 1 ? g->cell(1, titulo) : std::string();
    }
    return {};
}

std::string tituloDe(const App& app, const Secao& s)
{
    std::string t(s.titulo);
    const auto p = t.find('%');
    if (p != std::string::npos) t.replace(p, 1, textoDaOrigem(app, s.origem));
    return t;
}

LeitorDeCondicoes leitorDoCaso(const App& app)
{
    LeitorDeCondicoes l;
    l.marcado = [&app](std::string_view caixa) { return marcadoPorNome(app, caixa); };
    l.item = [&app](int k) {
        const forms::CheckListBox& verbas = FormEV(app).Chverbas;
        return k >= 0 && k < verbas.count() && verbas.checked(k);
    };
    l.anexo = [&app](std::string_view titulo, int coluna) { return veranexo(Finc(app).Sinc, titulo, coluna); };
    l.noturnas = [&app] { return horasNoturnasNoResumo(app); };
    l.rendimentosAnteriores = [&app] { return app.created("FIRRF") && FIRRF(app).rendimentosAnteriores(); };
    return l;
}

// The column the joined card titles "Horas Extras", by the punch layout.
int colunaHorasExtras(const App& app)
{
    if (marcadoPorNome(app, "F_CartM.RESI")) return 8;
    if (marcadoPorNome(app, "F_CartM.REIFS")) return 9;
    if (marcadoPorNome(app, "F_CartM.RA3")) return 11;
    return -1;
}

// The name the new content of a report file waits under, hidden beside it.
std::string arquivoNovo(const std::string& caminho)
{
    const auto barra = caminho.find_last_of('/');
    const std::string pasta = barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
    const std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    return pasta + "." + nome + ".novo";
}

}  // namespace

void gravarRelatorios(const std::string& continuo, std::string_view bytesContinuo, const std::string& paginado,
                      std::string_view bytesPaginado)
{
    const std::string novoContinuo = arquivoNovo(continuo);
    const std::string novoPaginado = arquivoNovo(paginado);
    core::writeFileAtomic(novoContinuo, bytesContinuo);
    try {
        core::writeFileAtomic(novoPaginado, bytesPaginado);
    } catch (...) {
        core::removeFile(novoContinuo);
        throw;
    }
    // Both renames under one journal: a process killed between them leaves
    // the journal, and the next start puts the second file in too, so the
    // pair is never a new continuous report beside an old paged one.
    const auto nome = [](const std::string& caminho) { return caminho.substr(caminho.find_last_of('/') + 1); };
    const std::string pasta = continuo.substr(0, continuo.size() - nome(continuo).size());
    try {
        core::renameTogether(pasta, {{nome(novoContinuo), nome(continuo)}, {nome(novoPaginado), nome(paginado)}});
    } catch (...) {
        core::removeFile(novoContinuo);
        core::removeFile(novoPaginado);
        throw;
    }
}

namespace {

// Under the general summary, the correction and interest of ADC 58 and Lei
// 14.905/2024 when the case chose them: the decisions and dates applied.
void notaDaCorrecao(TFFim& fim, RelatorioHtml& relatorio)
{
    const TFormEV& ev = FormEV(fim.app());
    if (!ev.metodoJudicial()) return;
    relatorio.nota(core::notaJudicial(ev.distribuicao(), ev.dataAtual(), ev.epocaPropria(), fim.jurosJudiciais(),
                                      fim.Rfp.checked()));
}

// One report, continuous or paged: the head, the sections the calculation
// calls for, the closing lines; its windows-1252 bytes.
std::string montarRelatorio(TFFim& fim, bool paginado)
{
    // The writers' report in hand ends with this one, finished or not.
    struct Fim {
        std::unique_ptr<RelatorioHtml>& r;
        ~Fim() { r.reset(); }
    } emCurso{fim.relatorio};
    RelatorioHtml& relatorio = fim.novoRelatorio();
    relatorio.guardarLinhasEm(&fim.linhasDoRelatorio);
    const App& a = fim.app();
    const bool chcad = FormEV(a).Chcad.checked();
    static const core::Grid vazia(2, 1, 0, 1);
    auto grade = [&](std::string_view nome) -> const core::Grid& {
        const core::Grid* g = gradePorNome(a, nome);
        return g ? *g : vazia;
    };
    using Escritor_ = void (TFFim::*)(const core::Grid&, const std::string&, bool, bool);
    auto escritor = [paginado](Escritor e) -> Escritor_ {
        switch (e) {
        case Escritor::Cartao: return paginado ? &TFFim::devimpqxcart : &TFFim::devimpxcart;
        case Escritor::CartaoSemanal: return paginado ? &TFFim::devimpqx2 : &TFFim::devimpx2;
        default: return paginado ? &TFFim::devimpqx : &TFFim::devimpx;
        }
    };
    for (const Secao* s : secoesDoRelatorio(leitorDoCaso(a))) {
        if (s->escritor == Escritor::Item) {
            const std::string j(s->janela);
            if (!gradePorNome(a, j + ".Sprin")) continue;
            std::invoke(paginado ? &TFFim::impqVN : &TFFim::impVN, fim, s->numero, grade(j + ".Sprin"),
                        grade(s->reflexos), grade(j + ".Sdsr"), marcadoPorNome(a, j + ".CrefDV"),
                        marcadoPorNome(a, j + ".ChDSR"), marcadoPorNome(a, j + ".Czerado"),
                        marcadoPorNome(a, j + ".Cmesferias"), !s->exibir.empty() && marcadoPorNome(a, s->exibir));
            continue;
        }
        const core::Grid* g = gradePorNome(a, s->grade);
        if (!g) continue;
        // Joined day and night overtime: the card loses its last column on a
        // copy, so the grid keeps it for the other file and later reports.
        if (s->escritor == Escritor::Cartao && marcadoPorNome(a, "F_HEs.Chdhn")) {
            const int coluna = colunaHorasExtras(a);
            g = &fim.linhasDoRelatorio.derivada(*g, coluna, [coluna](const core::Grid& c) { return cartaoJunto(c, coluna); });
        }
        std::invoke(escritor(s->escritor), fim, *g, tituloDe(a, *s), chcad, marcadoPorNome(a, s->zerado));
        if (!s->nota.empty()) relatorio.nota(s->nota);
        if (s->grade == "FFim.STresumo") notaDaCorrecao(fim, relatorio);
    }
    relatorio.fechamento();
    return relatorio.tomarBytes();
}

}  // namespace

namespace {

// Notes the pair of report files just written and the font they carry.
void registrarRelatorio(TFFim& fim, std::string_view continuo, std::string_view paginado,
                        const FonteRelatorio& fonte)
{
    using Relatorio = Session::Calculo::Relatorio;
    fim.session().calculo.relatorio = Relatorio{continuo.size(), paginado.size(), Relatorio::hashDe(continuo),
                                                Relatorio::hashDe(paginado), fonte.nome, fonte.tamanho};
}

// The report file at caminho as the last finalisation left it, in the
// font `para`; nothing when the file is gone or is another one.
std::optional<std::string> relatorioEmOutraFonte(const std::string& caminho, const Session::Calculo::Relatorio& r,
                                                 bool paginado, const FonteRelatorio& de, const FonteRelatorio& para)
{
    if (!core::fileExists(caminho)) return std::nullopt;
    std::string bytes;
    try {
        bytes = core::readFileBytes(caminho);
    } catch (const core::Error&) {
        return std::nullopt;
    }
    if (!r.deste(bytes, paginado)) return std::nullopt;
    return comOutraFonte(bytes, de, para);
}

void mostrarRelatorio(TFFim& fim, const std::string& caminho,
                      const std::shared_ptr<const std::string>& bytes = nullptr)
{
    if (!core::fileExists(caminho)) return;
    TForm1& principal = Form1(fim.app());
    if (bytes)
        principal.ht.navigate(caminho, bytes);
    else
        principal.ht.navigate(caminho);
    principal.Earq.setText(caminho);
}

}  // namespace

void TFFim::impxcd()
{
    relatorioContinuo.reset();
    linhasDoRelatorio.novaRodada();
    relatorioContinuo = montarRelatorio(*this, false);
}

void TFFim::impqxcd()
{
    // The continuous report of this run, or, called alone, built now.
    std::optional<std::string> continuo = std::move(relatorioContinuo);
    relatorioContinuo.reset();
    if (!continuo) {
        linhasDoRelatorio.novaRodada();
        continuo = montarRelatorio(*this, false);
    }
    const auto bytesContinuo = std::make_shared<const std::string>(std::move(*continuo));
    const std::string paginado = montarRelatorio(*this, true);
    const std::string caminho = session().dataFile(kRelatorioContinuo);
    const std::string caminhoPaginado = session().dataFile(kRelatorioPaginado);
    // Reports that come out as the files hold them are not written again.
    if (!core::fileHolds(caminho, *bytesContinuo) || !core::fileHolds(caminhoPaginado, paginado)) {
        if (antesDeGravarRelatorios) antesDeGravarRelatorios();
        gravarRelatorios(caminho, *bytesContinuo, caminhoPaginado, paginado);
    }
    registrarRelatorio(*this, *bytesContinuo, paginado, fonteDoRelatorio(app()));
    // The view takes the report from here, not from the file again.
    mostrarRelatorio(*this, caminho, bytesContinuo);
}

void TFFim::fimpr()
{
    impxcd();
    impqxcd();
}

void TFFim::relatorioNaNovaFonte()
{
    // A font the report cannot use is refused before anything is read.
    const FonteRelatorio para = fonteDoRelatorio(app());
    const std::string continuo = session().dataFile(kRelatorioContinuo);
    const std::string paginado = session().dataFile(kRelatorioPaginado);
    std::optional<std::string> bytesContinuo, bytesPaginado;
    if (const auto& r = session().calculo.relatorio) {
        const FonteRelatorio de{r->nomeDaFonte, r->tamanhoDaFonte};
        bytesContinuo = relatorioEmOutraFonte(continuo, *r, false, de, para);
        bytesPaginado = relatorioEmOutraFonte(paginado, *r, true, de, para);
    }
    if (!bytesContinuo || !bytesPaginado) {
        // No report of this calculation to write again (none finalised since
        // it was opened, or its files replaced since): never one drawn from
        // windows that no longer hold what the run wrote.
        plat::ShowMessage("Para escrever o relatório com a nova fonte, finalize o cálculo.");
        return;
    }
    gravarRelatorios(continuo, *bytesContinuo, paginado, *bytesPaginado);
    registrarRelatorio(*this, *bytesContinuo, *bytesPaginado, para);
    mostrarRelatorio(*this, continuo);
}

}  // namespace calvora
