/*
 * Fills a VerbaLivre from this routine's mode flags, grids, period, day grid and correction
 * function, then runs calculaVerbaLivre with it over sprinx and st1x.
 */
#include "core/useritem.h"

#include "core/dsrreflex.h"
#include "core/freerubric.h"

namespace core {

void novaszerar(Grid& sprinx, Grid& st1x, const Grid& FopsalNV2St1x, const Grid& FtempSSalIndx,
                const UserItemMode& modo, Date inicio, Date fim, const Grid& diasGrid,
                const std::function<long double(const std::string& mes)>& correcao)
{
    // The free rubric engine, with this routine's own rules.
    const DiasDoCaso dias(diasGrid);
    VerbaLivre v;
    // The flags are checked in order: digitado wins over dsrs, which wins over diasUteis; with
    // none set the mode is Percentual.
    v.modo = modo.digitado     ? ModoDaVerba::Digitado
             : modo.dsrs       ? ModoDaVerba::Dsrs
             : modo.diasUteis  ? ModoDaVerba::DiasUteis
                               : ModoDaVerba::Percentual;
    v.regras = kRegrasAuxiliar;
    v.meses = &FtempSSalIndx;
    // The salary-option grid is attached only when usarOpcaoSalario is set.
    if (modo.usarOpcaoSalario) v.opcaoSalario = &FopsalNV2St1x;
    v.zerarNegativos = modo.zerarNegativos;
    v.inicio = inicio;
    v.fim = fim;
    // v.dias points to the local dias, so v must not be used after this call.
    v.dias = &dias;
    v.correcao = correcao;
    calculaVerbaLivre(sprinx, st1x, v);
}

}  // namespace core
