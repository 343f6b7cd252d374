// Typed-value keeping with the calculation's rule: the grid operations are
// core's; the rule says when they apply. Every snapshot also keeps the
// grid's values by key for the life of the calculation (Session::Calculo::digitados),
// and every restore takes them back from there, so that a month, a day or
// a column that left the grid at some earlier layout finds its values when
// it comes back, not only those of the layout just before.
#include "core/errors.h"
#include "calc/hour_rubric.h"
#include "core/typedkeep.h"
#include "platform/cursor.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/session.h"

namespace calvora {

namespace {

std::string chave(const forms::StringGrid& vb) { return vb.form().name() + "." + vb.name(); }

}  // namespace

bool TFtd::guarda(const forms::StringGrid& vb) const
{
    return session().comeco != "1" || session().calculo.gradesDispostas.count(chave(vb)) > 0;
}

void TFtd::disposta(const forms::StringGrid& vb)
{
    session().calculo.gradesDispostas.insert(chave(vb));
    // What the layout filled in is told from what is typed over it later.
    digitados(vb).disposta(vb);
}

void TFtd::disposta(const forms::StringGrid& vb, const std::vector<int>& preenchidas)
{
    session().calculo.gradesDispostas.insert(chave(vb));
    digitados(vb).disposta(vb, preenchidas);
}

core::Digitados& TFtd::digitados(const forms::StringGrid& vb) const { return session().calculo.digitados[chave(vb)]; }

void TFtd::MdataGrid(forms::StringGrid& vb, core::Grid& Stemp) { MdataGrid(vb, Stemp, {}); }

void TFtd::MdataGrid(forms::StringGrid& vb, core::Grid& Stemp, const core::Digitados::Colunas& digitadas)
{
    if (!guarda(vb)) return;
    core::MdataGrid(vb, Stemp);
    digitados(vb).guarda(vb, digitadas);
}

void TFtd::MdataGridpos(forms::StringGrid& vb, const core::Grid&)
{
    if (guarda(vb)) {
        plat::BusyCursor ampulheta;
        digitados(vb).restaura(vb);
    }
    disposta(vb);
}

void TFtd::MdataGridpos0(forms::StringGrid& vb, const core::Grid& Stemp) { MdataGridpos0(vb, Stemp, {}); }

void TFtd::MdataGridpos0(forms::StringGrid& vb, const core::Grid&, const core::Digitados::Colunas& digitadas)
{
    if (guarda(vb)) digitados(vb).restaura(vb, digitadas, "0,00");
    disposta(vb);
}

void TFtd::restauraLinhas(forms::StringGrid& vb, const std::vector<int>& preenchidas)
{
    if (guarda(vb)) {
        plat::BusyCursor ampulheta;
        digitados(vb).restaura(vb, {.preenchidas = preenchidas});
    }
    if (preenchidas.empty())
        disposta(vb);
    else
        disposta(vb, preenchidas);
}

void TFtd::MdataGridposdsr(forms::StringGrid& vb, const core::Grid&) { restauraLinhas(vb); }

void TFtd::MdataGridposdsr(forms::StringGrid& vb, const core::Grid&, const std::vector<int>& preenchidas)
{
    restauraLinhas(vb, preenchidas);
}

void TFtd::MdataGridpossem(forms::StringGrid& vb, const core::Grid&) { restauraLinhas(vb); }

void TFtd::MdataGridposcp(forms::StringGrid& vb, const core::Grid& Stemp)
{
    // Nothing to restore (the snapshot is empty or lies outside the
    // contract, and no day of the new card was ever kept): the operation
    // that asked ends here without a word.
    const TFormEV& ev = FormEV(app());
    if (!core::MdataGridposcpPode(Stemp, ev.admissao(), ev.demissao()) && !digitados(vb).conhece(vb))
        throw core::SilentAbort();
    restauraLinhas(vb);
}

void TFtd::folhaCongelavel(forms::StringGrid& folha, bool congelada, const std::function<void()>& calcula)
{
    core::Digitados& d = digitados(folha);
    // Before its first layout in a new calculation the sheet holds nothing
    // of the user's.
    const bool conhecida = guarda(folha);
    if (conhecida) d.guarda(folha);
    if (!congelada) {
        calcula();
        std::vector<int> todas;
        for (int c = 1; c < folha.colCount(); ++c) todas.push_back(c);
        disposta(folha, todas);
        esqueceEscritas(folha);
        return;
    }
    if (conhecida) d.restaura(folha);
    disposta(folha);
}

void TFtd::esqueceEscritas(const forms::StringGrid& folha) { digitados(folha).esquece(folha.writtenColumns()); }

void calculaHR(App& app, calc::CalculoHR& c)
{
    TFtd& ftd = Ftd(app);
    std::vector<std::pair<const forms::StringGrid*, bool>> folhas;
    for (calc::LadoHR* l : {&c.dia, &c.noite}) {
        const auto* folha = dynamic_cast<const forms::StringGrid*>(l->reflexos);
        if (!l->horas || !folha) continue;
        l->congelada = &ftd.digitados(*folha);
        l->conhecida = ftd.guarda(*folha);
        folhas.emplace_back(folha, l->gravar);
    }
    calc::calculaHR(c);
    for (const auto& [folha, gravada] : folhas) {
        app.session().calculo.gradesDispostas.insert(chave(*folha));
        if (!gravada) ftd.esqueceEscritas(*folha);
    }
}

}  // namespace calvora
