// The helper window's money routines and premium-base overtime sheets:
// each reads the windows it needs once and hands plain values to core.
#include "calc/timecard_month.h"
#include "core/averages.h"
#include "core/premiumsheet.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/scratch.h"

namespace calvora {

std::string TFtd::dvMediavl(const std::string& data, const std::string& msx, const core::Grid& gridx, int dtabusca,
                            int dtaresult)
{
    // A static pass-through: it reads no window, unlike dvMediavlcct.
    return core::dvMediavl(data, msx, gridx, dtabusca, dtaresult);
}

std::string TFtd::dvMediavlcct(const std::string& tipo, const std::string& data, const std::string& msx,
                               const core::Grid& gridx, int dtabusca, int dtaresult, bool atual)
{
    TForm12& tabelas = Form12(app());
    // The correction between two months comes from the legal-table window's dvein, called back by
    // core for each value it corrects.
    return core::dvMediavlcct(tipo, data, msx, gridx, dtabusca, dtaresult, atual,
                              [&](const std::string& de, const std::string& ate) { return tabelas.dvein(de, ate); });
}

std::string TFtd::dvMediaEqSal(const std::string& data, const std::string& msx, const core::Grid& gridx,
                               int dtabusca, int dtaresult)
{
    return core::dvMediaEqSal(data, msx, gridx, dtabusca, dtaresult);
}

std::string TFtd::RTVlDia(const std::string& Vl, const std::string& Ind, const std::string& dta,
                          const std::string& u_p)
{
    return core::RTVlDia(Vl, Ind, dta, u_p);
}

std::string TFtd::QDias(const std::string& data10) { return core::QDias(data10); }

std::string TFtd::RDias(const std::string& data10, const std::string& p_u) { return core::RDias(data10, p_u); }

void TFtd::vpdif(core::Grid& gridrecebe, const core::Grid& Spag, int mincol, int colpag, int i)
{
    TForm12& tabelas = Form12(app());
    // The case's update date is read once per call, and every month's correction targets that
    // date.
    const std::string atual = FormEV(app()).dtaatual.text();
    core::vpdif(gridrecebe, Spag, mincol, colpag, i,
                [&](const std::string& mes) { return tabelas.dvein(mes, atual); });
}

std::string TFtd::somaselic(const std::string& dtaini, const std::string& dtafim)
{
    // The SELIC sum uses the legal-table window's Sselic grid.
    return core::somaselic(dtaini, dtafim, Form12(app()).Sselic);
}

bool TFtd::devfgts(const std::string& Data)
{
    // The FGTS answer comes from grid SFGTS of window Ffgts, looked up by name on each call.
    return core::devfgts(Data, componente<forms::StringGrid>(app(), "Ffgts", "SFGTS"));
}

std::string TFtd::devvalor(const std::string& q, const std::string& Data)
{
    // The minimum wage for Data comes from the legal-table window, and core multiplies it by q.
    return core::devvalor(q, Form12(app()).devsalmin(Data));
}

int TFtd::dvmc(const std::string& Dataini, const std::string& Datafim) { return core::dvmc(Dataini, Datafim); }

int TFtd::dvmc2(const std::string& Dataini, const std::string& Datafim) { return core::dvmc2(Dataini, Datafim); }

namespace {

// The claimed items whose premium can reflect on overtime.
constexpr int kComissoes = 3;
// These are item indexes into the case form's Chverbas check list, which premio reads.
constexpr int kInsalubridade = 7;
constexpr int kPericulosidade = 8;

// The kind of the sheet and, when it is claimed with "Refletir em Horas
// Extras", the grid and columns its monthly premium comes from.
core::PremioHE premio(const App& app, const std::string& nome, const std::string& opcao)
{
    core::PremioHE p;
    p.nome = nome;
    p.opcao = opcao;
    const forms::CheckListBox& verbas = FormEV(app).Chverbas;
    auto reflete = [&](int item, const char* janela) {
        // An item reflects only when it is checked in the case form and its own window's CheckHE
        // is also checked.
        return verbas.checked(item) && marcado(app, janela, "CheckHE");
    };
    auto porPercentual = [&p, &app](const char* janela) {
        const auto& entrada = componente<forms::StringGrid>(app, janela, "ST1");
        p.base = &entrada;
        // Percentage-based premiums read their base from column 2 of the window's ST1, copying
        // that column's typed kind when it has one.
        p.colPercentual = 2;
        if (const core::TypedField* f = entrada.columnKind(2)) p.percentual = *f;
    };
    // Only the first matching branch applies. When opcao matches no branch, or its item does not
    // reflect, the returned value carries only nome and opcao from this code. For example,
    // "Periculosidade" with item 8 unchecked falls through every branch.
    if (opcao == "Insalubridade" && reflete(kInsalubridade, "Form_Insal")) {
        porPercentual("Form_Insal");
    } else if (opcao == "Periculosidade" && reflete(kPericulosidade, "Form_Peric")) {
        porPercentual("Form_Peric");
    } else if (opcao == "Comissões" && reflete(kComissoes, "Form_comissoes")) {
        // By percentage the commission window writes each month's commission
        // into the scratch sheet; typed, it stands in its own grid.
        if (marcado(app, "Form_comissoes", "Ropcomissao")) {
            p.base = &Ftemp(app).Sprin;
            // In this branch the scratch sheet's Sprin supplies the value from column 3; the typed
            // branch sets only the grid.
            p.colValor = 3;
        } else {
            p.base = &componente<forms::StringGrid>(app, "Form_comissoes", "ST1");
        }
    }
    return p;
}

core::CasoPremioHE caso(const App& app)
{
    const TFormEV& ev = FormEV(app);
    core::CasoPremioHE c;
    // The case's row count is taken from the case form's ST1, and months come from the scratch
    // SSalInd.
    c.linhas = ev.ST1.rowCount();
    c.meses = &Ftemp(app).SSalInd;
    c.ferias = &ev.Sferias;
    c.demonstrarNoturnas = marcado(app, "F_HEs", "CdemoHN");
    c.excluirFerias = marcado(app, "F_HEs", "Cmesferias");
    return c;
}

}  // namespace

void TFtd::valInsal2(const core::Grid& stenvia, const core::Grid& stenvian, const core::Grid& shempx,
                     core::Grid& strecebe, const core::Grid& sdmx, const core::Grid& /*adcNot*/, int shempxcol,
                     int cowcontx, int /*colvl*/, const std::string& nome, const std::string& opcao,
                     bool Chnegativas)
{
    // premio and caso are rebuilt on every call, so each sheet reads the windows' current checks
    // and grids; adcNot and colvl are never passed on.
    core::valInsal2(stenvia, stenvian, shempx, strecebe, sdmx, shempxcol, cowcontx, premio(app(), nome, opcao),
                    caso(app()), Chnegativas);
}

void TFtd::valInsalou(const core::Grid& stenvia, const core::Grid& shempx, core::Grid& strecebe,
                      const core::Grid& sdmx, int shempxcol, int cowcontx, const std::string& nome,
                      const std::string& opcao, bool zerar)
{
    core::valInsalou(stenvia, shempx, strecebe, sdmx, shempxcol, cowcontx, premio(app(), nome, opcao), caso(app()),
                     zerar);
}

void TFtd::valInsal(const core::Grid& stenvia, const core::Grid& shempx, core::Grid& strecebe, int shempxcol,
                    int cowcontx, int /*colvl*/, const std::string& sdmx, const std::string& nome,
                    const std::string& opcao)
{
    core::valInsal(stenvia, shempx, strecebe, shempxcol, cowcontx, sdmx, premio(app(), nome, opcao), caso(app()));
}

// This static forwarder leaves the night-premium columns to calc::AdicionalHEN.
void TFtd::AdicionalHEN(core::Grid& stenvia, const core::Grid& stspan) { calc::AdicionalHEN(stenvia, stspan); }

}  // namespace calvora
