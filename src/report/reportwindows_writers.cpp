// The finalisation window's report writers: each reads the windows once and
// hands plain values to the report in hand (report/htmlreport.h).
#include "core/text.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/app.h"
#include "shell/caseform.h"

namespace calvora {

namespace {

// The case header as the case window holds it.
Cadastro cadastroDoCaso(const App& app)
{
    const TFormEV& ev = FormEV(app);
    Cadastro c;
    c.processo = ev.Edit_ProcN.text();
    c.vara = ev.Edit_Vara.text();
    c.rotuloReclamante = ev.Label8.caption();
    c.reclamante = ev.Edit_Reclamente.text();
    c.rotuloAdvReclamante = ev.Label9.caption();
    c.advReclamante = ev.Edit_AdvReclamente.text();
    c.rotuloReclamada = ev.Label10.caption();
    c.reclamada = ev.Edit_Reclamada.text();
    c.rotuloAdvReclamada = ev.Label11.caption();
    c.advReclamada = ev.Edit_AdvReclamada.text();
    c.rotuloAdmissao = ev.Cadm.caption();
    c.admissaoRenomeada = !core::trim(ev.Ead.text()).empty();
    c.rotuloDemissao = ev.Cdemi.caption();
    c.demissaoRenomeada = !core::trim(ev.Edem.text()).empty();
    c.admissao = ev.dtadmissao.text();
    c.demissao = ev.dtademissao.text();
    c.distribuicao = ev.Mdistribuicao.text();
    c.prescricao = ev.dtapresc.text();
    c.atualizado = ev.dtaatual.text();
    c.exibirTabela = ev.Cttab.checked();
    c.tr = ev.Ctr.checked();
    c.periodo = ev.Cperiodo.checked();
    c.ipcae = ev.Cipcae.checked();
    c.inpc = ev.Cinpc.checked();
    c.judicial = ev.metodoJudicial();
    c.inicioPeriodo = ev.Epinpcini.text();
    c.fimPeriodo = ev.Epinpcfim.text();
    c.desdeIpcae = ev.Eipcae.text();
    c.desdeInpc = ev.EINPC.text();
    // An index whose table ends before the update date was laid over up to
    // its last month only, the TR table's rates after it: the header gives
    // that span, as it gives an index laid over a period, whether or not the
    // kind of table is shown otherwise.
    const std::string ate = ev.indiceTerminaEm();
    if (!ate.empty()) {
        c.exibirTabela = true;
        c.periodo = true;
        c.inicioPeriodo = c.inpc ? c.desdeInpc : c.desdeIpcae;
        c.fimPeriodo = "01/" + ate;
    }
    return c;
}

// A component of a window that may not be built yet: the time-card windows
// come with their own part of the program. Until then a card has no period
// list (and prints no period) and no start day.
const core::Grid& gradeDe(const App& app, const char* janela, const char* nome)
{
    static const core::Grid vazia(2, 1, 0, 1);
    if (!app.created(janela)) return vazia;
    const auto* g = dynamic_cast<const forms::StringGrid*>(app.window(janela).findComponent(nome));
    return g ? static_cast<const core::Grid&>(*g) : vazia;
}

std::string textoDe(const App& app, const char* janela, const char* nome)
{
    if (!app.created(janela)) return {};
    const forms::Component* c = app.window(janela).findComponent(nome);
    if (const auto* e = dynamic_cast<const forms::Edit*>(c)) return e->text();
    // The card's period start day is a combo box.
    if (const auto* e = dynamic_cast<const forms::ComboBox*>(c)) return e->text();
    return {};
}

}  // namespace

RelatorioHtml& TFFim::novoRelatorio()
{
    TFcab& cab = Fcab(app());
    cab.cab();
    RE.clear();
    const Cadastro cadastro = cadastroDoCaso(app());
    inicioDoCalculo(cadastro);
    relatorio = std::make_unique<RelatorioHtml>(fonteDoRelatorio(app()), &Stitulos, cadastro);
    relatorio->inicioDoDocumento(cab.RE.lines(), Fperc(app()).timbre(), FormEV(app()).Chcad.checked());
    return *relatorio;
}

std::string TFFim::devolvetitulo(const std::string& ttl, bool tm) const
{
    return calvora::devolvetitulo(Stitulos, ttl, tm);
}

namespace {

// The report in hand, or a bare one (no head) for a writer called alone.
RelatorioHtml& emCurso(TFFim& fim, std::unique_ptr<RelatorioHtml>& r)
{
    if (!r) r = std::make_unique<RelatorioHtml>(fonteDoRelatorio(fim.app()), &fim.Stitulos, cadastroDoCaso(fim.app()));
    return *r;
}

}  // namespace

void TFFim::ansiputf8(const std::string& s) { emCurso(*this, relatorio).ansiputf8(s); }

void TFFim::cabeca() { emCurso(*this, relatorio).cabeca(); }

void TFFim::devimpx(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado)
{
    emCurso(*this, relatorio).secao(sprx, s, chdsr, zerado, Formato::Continuo);
}

void TFFim::devimpqx(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado)
{
    emCurso(*this, relatorio).secao(sprx, s, chdsr, zerado, Formato::Paginado);
}

void TFFim::devimpxcart(const core::Grid& sprx, const std::string& s, bool chdsr, bool /*zerado*/)
{
    emCurso(*this, relatorio)
        .cartao(sprx, s, chdsr, gradeDe(app(), "F_CartM", "Snexibir"), textoDe(app(), "F_CartM", "EPAq"),
                Formato::Continuo);
}

void TFFim::devimpqxcart(const core::Grid& sprx, const std::string& s, bool chdsr, bool /*zerado*/)
{
    emCurso(*this, relatorio)
        .cartao(sprx, s, chdsr, gradeDe(app(), "F_CartM", "Snexibir"), textoDe(app(), "F_CartM", "EPAq"),
                Formato::Paginado);
}

void TFFim::devimpx2(const core::Grid& sprx, const std::string& s, bool chdsr, bool /*zerado*/)
{
    emCurso(*this, relatorio).cartaoSemanal(sprx, s, chdsr, gradeDe(app(), "FHEsemanal", "Snexibir"), Formato::Continuo);
}

void TFFim::devimpqx2(const core::Grid& sprx, const std::string& s, bool chdsr, bool /*zerado*/)
{
    emCurso(*this, relatorio).cartaoSemanal(sprx, s, chdsr, gradeDe(app(), "FHEsemanal", "Snexibir"), Formato::Paginado);
}

namespace {

ItemDoUsuario itemDoCaso(const App& app, int numx, const core::Grid& sp, const core::Grid& sn, const core::Grid& sd,
                         bool chdv, bool chdsr, bool zerado, bool cmesferiasx, bool exibir)
{
    const forms::CheckListBox& verbas = FormEV(app).Chverbas;
    ItemDoUsuario item;
    item.marcado = numx >= 0 && numx < verbas.count() && verbas.checked(numx);
    if (item.marcado) item.nome = verbas.items()[numx];
    item.principal = &sp;
    item.reflexos = &sn;
    item.dsr = &sd;
    item.refletirDemais = chdv;
    item.refletirDsr = chdsr;
    item.zerado = zerado;
    item.juntarFerias = cmesferiasx;
    item.apenasReflexos = exibir;
    return item;
}

}  // namespace

void TFFim::impVN(int numx, const core::Grid& sp, const core::Grid& sn, const core::Grid& sd, bool chdv, bool chdsr,
                  bool zerado, bool cmesferiasx, bool exibir)
{
    emCurso(*this, relatorio)
        .itemDoUsuario(itemDoCaso(app(), numx, sp, sn, sd, chdv, chdsr, zerado, cmesferiasx, exibir),
                       FormEV(app()).Chcad.checked(), Formato::Continuo);
}

void TFFim::impqVN(int numx, const core::Grid& sp, const core::Grid& sn, const core::Grid& sd, bool chdv,
                   bool chdsr, bool zerado, bool cmesferiasx, bool exibir)
{
    emCurso(*this, relatorio)
        .itemDoUsuario(itemDoCaso(app(), numx, sp, sn, sd, chdv, chdsr, zerado, cmesferiasx, exibir),
                       FormEV(app()).Chcad.checked(), Formato::Paginado);
}

}  // namespace calvora
