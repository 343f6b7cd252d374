#include "premiums/subsystem.h"

#include "core/fileio.h"
#include "premiums/parcels.h"
#include "premiums/periodwindows.h"
#include "premiums/premiumwindows.h"
#include "premiums/salarydifferences.h"
#include "premiums/severance.h"
#include "premiums/transportvoucher.h"
#include "premiums/unemployment.h"
#include "shell/app.h"

namespace calvora {

void registerPremiums(App& app)
{
    app.registerWindow("F_OPAPrev", factory<TF_OPAPrev>());
    app.registerWindow("Form_comissoes", factory<TForm_comissoes>());
    app.registerWindow("Form_Insal", factory<TForm_Insal>());
    app.registerWindow("Form_Peric", factory<TForm_Peric>());
    app.registerWindow("Form_DecTerc", factory<TForm_DecTerc>());
    app.registerWindow("Form_Ferias", factory<TForm_Ferias>());
    app.registerWindow("Form_VResc", factory<TForm_VResc>());
    app.registerWindow("Form_DescInd", factory<TForm_DescInd>());
    app.registerWindow("Form_EquipSal", factory<TForm_EquipSal>());
    app.registerWindow("Form_PerdasSal", factory<TForm_PerdasSal>());
    app.registerWindow("Form_ValeT", factory<TForm_ValeT>());
    app.registerWindow("Fopsegdes", factory<TFopsegdes>());

    app.onClick("Form1", "Parcelas1", [](App& a) { F_OPAPrev(a).show(); });
    // The period lists are rebuilt when the case window is finished and when
    // the wizard enters their windows.
    app.addStep("Form_DecTerc.contadecter2", [](App& a) { Form_DecTerc(a).contadecter2(); });
    app.addStep("Form_Ferias.contaferias2", [](App& a) { Form_Ferias(a).contaferias2(); });
    // The voucher's grids follow the month list each time the wizard enters it.
    app.addStep("Form_ValeT.sbtn7", [](App& a) { Form_ValeT(a).sbtn7(); });
    // The voucher's count of rides is a day grid: a holiday changed counts
    // at once in a count already made, as the count made at the next
    // "&Próximo" would (the window may stand earlier in the chain than the
    // window on screen, and is not counted again before the finalisation).
    app.addStep(kMomentoFeriadosMudaram, [](App& a) {
        if (!a.created("Form_ValeT")) return;
        TForm_ValeT& vale = Form_ValeT(a);
        // Only a count made in this calculation.
        if (vale.Scont.rowCount() <= vale.Scont.fixedRows() || vale.Scont.cell(0, vale.Scont.fixedRows()).empty())
            return;
        try {
            vale.contadias();
        } catch (const std::exception&) {
            // A value the count refuses: the next "&Próximo" there says so.
        }
    });
    // A new calculation reads the parcels again: the user's file, or the
    // built-in titles when there is none.
    app.addStep(kMomentoAntesDeRecriar, [](App& a) {
        const std::string path = a.session().dataFile("opresc.dat");
        if (core::fileExists(path))
            a.readOptional(path, [&a] { F_OPAPrev(a).lerParcelas(); });
        else
            F_OPAPrev(a).lerParcelas();
    });
}

}  // namespace calvora
