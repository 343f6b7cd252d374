#include "timecards/hour_rubric_case.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/dsrreflex.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "shell/writtencolumns.h"

namespace calvora {

namespace {

// The premium claims whose base can pay overtime again, in the order the
// computation takes them.
struct PremioComHE {
    int item;  // in the case window's claimed items
    const char* janela;
    const char* nome;
};
const PremioComHE kPremios[] = {
    {7, "Form_Insal", "Insalubridade"},
    {8, "Form_Peric", "Periculosidade"},
    {3, "Form_comissoes", "Comissões"},
};

bool refleteEmHE(const App& app, const PremioComHE& p)
{
    const forms::CheckListBox& verbas = FormEV(app).Chverbas;
    return p.item < verbas.count() && verbas.checked(p.item) && marcado(app, p.janela, "CheckHE");
}

// The case as the weekly-rest reflex reads it, from the case window now: its
// dates, its day grid indexed, its correction (what the finalisation reads
// for its own reflexes).
core::CasoDSR casoDSR(const App& app)
{
    const TFormEV& ev = FormEV(app);
    core::CasoDSR c;
    c.linhas = ev.ST1.rowCount();
    c.inicio = ev.inicioDoPeriodo();
    c.demissao = ev.dtademissao.text();
    auto dias = std::make_shared<core::DiasDoCaso>(ev.Sdsr);
    c.diasUteis = [dias](const std::string& ini, const std::string& fim, int& dsr) {
        return dias->uteis(ini, fim, dsr);
    };
    c.correcao = correcaoHE(app);
    return c;
}

}  // namespace

core::CorrecaoAte correcaoHE(const App& app)
{
    // Used for the months of one computation, the table unchanged: the walk
    // back through it is shared between them (the same values as dvein).
    return [fatores = std::make_shared<core::FatoresDeCorrecao>(Form12(app).fatoresDeCorrecao()),
            atual = FormEV(app).dtaatual.text()](const std::string& mes) { return (*fatores)(mes, atual); };
}

calc::ReflexoHE reflexoHE(const App& app)
{
    calc::ReflexoHE o;
    o.aviso = marcado(app, "F_HEs", "Crap");
    o.decTerc = marcado(app, "F_HEs", "Cr1s");
    o.ferias = marcado(app, "F_HEs", "Crf");
    o.terco = marcado(app, "F_HEs", "Cterco");
    return o;
}

calc::ReflexoHE reflexoHE(const App& app, const forms::CheckBox& ckap, const forms::CheckBox& ck13,
                          const forms::CheckBox& ckfer, const forms::CheckBox& Chnegativas, bool linhaEmBranco)
{
    calc::ReflexoHE o = reflexoHE(app);
    o.aviso = ckap.checked();
    o.decTerc = ck13.checked();
    o.ferias = ckfer.checked();
    o.zerar = Chnegativas.checked();
    o.linhaEmBranco = linhaEmBranco;
    return o;
}

calc::CasoReflexoHE casoReflexoHE(const App& app)
{
    const TFormEV& ev = FormEV(app);
    calc::CasoReflexoHE caso;
    caso.demissao = ev.dtademissao.text();
    caso.historico = &ev.ST1;
    caso.correcao = correcaoHE(app);
    caso.contrato = ev.contratoDasListas();
    // The notice as the case window gives it, its days those the notice
    // itself counts.
    caso.avisoIndenizado = caso.contrato->avisoIndenizado;
    caso.diasAviso = caso.contrato->diasAviso;
    return caso;
}

void refleteDsrDasHorasExtras(const App& app, calc::CalculoHR& c)
{
    // The day grid is indexed once, at the first month that needs it.
    auto dias = std::make_shared<std::optional<core::DiasDoCaso>>();
    c.dsrNosReflexos = [&app, dias](const std::string& ini, const std::string& fim) {
        return calc::parteDoDsrQueReflete(ini, fim, [&](const std::string& de, const std::string& ate, int& dsr) {
            if (!*dias) dias->emplace(FormEV(app).Sdsr);
            return (*dias)->uteis(de, ate, dsr);
        });
    };
}

void preparaCalculoHE(const App& app, calc::CalculoHR& c, const core::Grid& sdm, const core::Grid& span,
                      const DestinosDePremio& destinos)
{
    const TFormEV& ev = FormEV(app);
    c.sdm = &sdm;
    c.span = &span;
    c.meses.linhas = ev.ST1.rowCount();
    c.meses.meses = &Ftemp(app).SSalInd;
    c.meses.salarios = &Fopsal(app).ST1;
    c.meses.ferias = &ev.Sferias;
    c.meses.excluirFerias = marcado(app, "F_HEs", "Cmesferias");
    // The weekly-rest grids of one computation (up to five) see the same
    // case: nothing the computation runs writes the case window, so its day
    // grid is indexed and its correction walked once, at the first grid.
    auto caso = std::make_shared<std::optional<core::CasoDSR>>();
    c.dsr = [&app, caso](const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, bool zerar,
                         int colvl) {
        if (!*caso) *caso = casoDSR(app);
        core::DSRcalx(stenvia, strecebe, stpago, zerar, colvl, **caso);
    };
    c.reflexo = reflexoHE(app);
    c.decTerc = &componente<forms::StringGrid>(app, "Form_DecTerc", "ST1");
    c.ferias = &componente<forms::StringGrid>(app, "Form_Ferias", "ST1");
    c.caso = casoReflexoHE(app);
    TFtd& ftd = Ftd(app);
    for (int i = 0; i < 3; ++i) {
        const PremioComHE& p = kPremios[i];
        if (!refleteEmHE(app, p)) continue;
        calc::PremioBaseHR b;
        const forms::StringGrid& pagos = componente<forms::StringGrid>(app, p.janela, "SreflxHEPagas");
        const bool zerar = marcado(app, p.janela, "Chnegativas");
        b.monta = [&ftd, &pagos, &sdm, &span, zerar, nome = std::string(p.nome)](
                      const core::Grid& horas, const core::Grid& horasNoite, core::Grid& folha) {
            ftd.valInsal2(horas, horasNoite, pagos, folha, sdm, span, 1, 13, 3, "Salário Hora", nome, zerar);
        };
        b.dsrPagos = &componente<forms::StringGrid>(app, p.janela, "SReflxDSRsHE");
        b.zerarDsr = marcado(app, p.janela, "Chnegativasdsr");
        b.folha = destinos.folha[i];
        b.dsr = destinos.dsr[i];
        c.premios.push_back(std::move(b));
    }
}

void dispoeGradeHE(const App& app, forms::StringGrid& g, core::Grid& copia, const calc::GradeDoMes& modelo)
{
    TFtd& ftd = Ftd(app);
    const bool primeira = !ftd.guarda(g);
    const TFtemp& t = Ftemp(app);
    const std::vector<std::string> m = calc::mesesDaLista(t.SSalInd, t.SSalInd.rowCount());
    ftd.MdataGrid(g, copia);
    calc::dispoeGradeDoMes(g, modelo, m, primeira);
    ftd.MdataGridpos(g, copia);
    calc::completaGradeDoMes(g, modelo, m);
}

void refleteHE(const App& app, core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const calc::ReflexoHE& o,
               core::Grid& pagos)
{
    const calc::ListasDePeriodos listas{componente<forms::StringGrid>(app, "Form_DecTerc", "ST1"),
                                        componente<forms::StringGrid>(app, "Form_Ferias", "ST1")};
    calc::VCom(gridrecebe, gridenvia, nmx, o, listas, casoReflexoHE(app), pagos);
}

// ---- The kinds of the typed grids.

void declaraDivisor(forms::StringGrid& Sdm)
{
    Sdm.setColumnKind(1, core::field(core::ValueKind::Divisor, "Divisor Mensal"));
    Sdm.setKeyColumns({0});  // the month
    // A month's divisor untyped, which a "Repetir" fills without asking.
    Sdm.setColumnDefault(1, calc::gradeDivisor().padroes[0]);
}

void declaraPeriodoNoturno(forms::StringGrid& Span, bool horariosObrigatorios)
{
    Span.setColumnKind(1, core::field(core::ValueKind::TimeOfDay, "Hora do Inicio", horariosObrigatorios));
    core::TypedField fim = core::field(core::ValueKind::TimeOfDay, "Hora do Término", horariosObrigatorios);
    fim.endOfDay = true;
    Span.setColumnKind(2, fim);
    // A blank percentage keeps its own request (calc::checaPercentualNoturno).
    Span.setColumnKind(3, calc::campoDoPercentualNoturno());
    const std::vector<std::string>& padroes = calc::gradePeriodoNoturno().padroes;
    for (std::size_t c = 0; c < padroes.size(); ++c) Span.setColumnDefault(static_cast<int>(c) + 1, padroes[c]);
}

void declaraPago(forms::StringGrid& g, const std::string& nome) { g.setColumnKind(1, core::field(core::ValueKind::Money, nome)); }

void declaraFolhaDeReflexos(forms::StringGrid& g, forms::CheckBox& gravar, std::function<void()> refaz)
{
    core::TypedField media = core::field(core::ValueKind::Quantity, "Média Horas");
    media.negative = true;
    core::TypedField valor = core::field(core::ValueKind::Money, "Valor");
    valor.negative = true;
    // Reflected on the differences ("Sim - reflete subtraindo o valor
    // pago"), the hour's value is the difference of the hour paid and owed,
    // negative where more was paid: the sheet the program wrote must read.
    core::TypedField hora = core::field(core::ValueKind::Money, "S. Hora");
    hora.negative = true;
    g.setColumnKind(2, media);
    g.setColumnKind(3, hora);
    g.setColumnKind(4, valor);
    g.setColumnKind(5, core::field(core::ValueKind::Money, "Valor Pago"));
    // A row is the month and the item reflected on.
    g.setKeyColumns({0, 1});
    escritasPelaCaixa(g, gravar,
                      {"Diferença", "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS",
                       "Valor Tributável ao IRFF"},
                      {"Média Horas", "S. Hora", "Valor"}, std::move(refaz));
}

}  // namespace calvora
