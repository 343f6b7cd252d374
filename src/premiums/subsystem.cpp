#include "premiums/subsystem.h"

#include "core/fileio.h"
#include "premiums/parcels.h"
#include "shell/app.h"

namespace calvora {

void registerPremiums(App& app)
{
    app.registerWindow("F_OPAPrev", factory<TF_OPAPrev>());
    for (const char* name : {"Form_DecTerc", "Form_Ferias", "Form_VResc", "Form_comissoes", "Form_DescInd",
                             "Form_EquipSal", "Form_PerdasSal", "Form_Insal", "Form_Peric", "Form_ValeT",
                             "Fopsegdes"})
        app.registerPlainWindow(name);

    app.onClick("Form1", "Parcelas1", [](App& a) { F_OPAPrev(a).show(); });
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
