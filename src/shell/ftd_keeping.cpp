// Typed-value keeping with the calculation's rule: the grid operations are
// core's; the rule says when they apply.
#include "core/errors.h"
#include "core/typedkeep.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/session.h"

namespace calvora {

namespace {

std::string chave(const forms::StringGrid& vb) { return vb.form().name() + "." + vb.name(); }

}  // namespace

bool TFtd::guarda(const forms::StringGrid& vb) const
{
    return session().comeco != "1" || session().gradesDispostas.count(chave(vb)) > 0;
}

void TFtd::disposta(const forms::StringGrid& vb) { session().gradesDispostas.insert(chave(vb)); }

void TFtd::MdataGrid(forms::StringGrid& vb, core::Grid& Stemp)
{
    if (guarda(vb)) core::MdataGrid(vb, Stemp);
}

void TFtd::MdataGridpos(forms::StringGrid& vb, const core::Grid& Stemp)
{
    if (guarda(vb)) core::MdataGridpos(vb, Stemp);
    disposta(vb);
}

void TFtd::MdataGridpos0(forms::StringGrid& vb, const core::Grid& Stemp)
{
    if (guarda(vb)) core::MdataGridpos0(vb, Stemp);
    disposta(vb);
}

void TFtd::MdataGridposdsr(forms::StringGrid& vb, const core::Grid& Stemp)
{
    if (guarda(vb)) core::MdataGridposdsr(vb, Stemp);
    disposta(vb);
}

void TFtd::MdataGridpossem(forms::StringGrid& vb, const core::Grid& Stemp)
{
    if (guarda(vb)) core::MdataGridpossem(vb, Stemp);
    disposta(vb);
}

void TFtd::MdataGridposcp(forms::StringGrid& vb, const core::Grid& Stemp)
{
    const TFormEV& ev = FormEV(app());
    if (!core::MdataGridposcpPode(Stemp, ev.admissao(), ev.demissao())) throw core::SilentAbort();
    if (guarda(vb)) core::MdataGridposcp(vb, Stemp);
    disposta(vb);
}

}  // namespace calvora
