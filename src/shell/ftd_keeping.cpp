// Typed-value keeping with the calculation's rule: the grid operations are
// core's; the rule says when they apply. Every snapshot also keeps the
// grid's values by key for the life of the calculation (Session::Calculo::digitados),
// and every restore takes them back from there, so that a month, a day or
// a column that left the grid at some earlier layout finds its values when
// it comes back, not only those of the layout just before.
#include "core/errors.h"
#include "core/typedkeep.h"
#include "platform/cursor.h"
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

void TFtd::disposta(const forms::StringGrid& vb) { session().calculo.gradesDispostas.insert(chave(vb)); }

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

void TFtd::restauraLinhas(forms::StringGrid& vb)
{
    if (guarda(vb)) {
        plat::BusyCursor ampulheta;
        digitados(vb).restaura(vb);
    }
    disposta(vb);
}

void TFtd::MdataGridposdsr(forms::StringGrid& vb, const core::Grid&) { restauraLinhas(vb); }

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

}  // namespace calvora
