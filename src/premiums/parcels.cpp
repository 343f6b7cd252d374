/*
 * Loads the severance-parcel flag grid once, when the window is created. It reads the user's
 * "opresc.dat" from the data folder, or lays out built-in titles when that file is absent. A click
 * on any non-fixed cell toggles its flag, and "Gravar" writes the whole grid to a file the user
 * picks.
 */
#include "premiums/parcels.h"

#include "core/fileio.h"
#include "core/gridfile.h"
#include "platform/filedialogs.h"
#include "shell/app.h"

namespace calvora {

TF_OPAPrev::TF_OPAPrev(App& app) : Window(app, "F_OPAPrev", "Parcelas Devidas na Rescisão de Contrato")
{
    stayOnTop = true;
    Sinc.editing = true;
    Sinc.flagColumns = {1, 2};
    // A reference table no computation reads: a flag not filled in is
    // neither, and shows nothing.
    Sinc.blankFlag.clear();
    Sinc.OnClick = [this] { SincClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { close(); };
}

void TF_OPAPrev::FormCreate()
{
    // The table is shown from the menu before any calculation exists; an
    // unreadable file is reported and the start goes on.
    try {
        lerParcelas();
    } catch (...) {
        app().handleException(std::current_exception());
    }
}

void TF_OPAPrev::lerParcelas()
{
    const std::string path = session().dataFile("opresc.dat");
    if (core::fileExists(path)) {
        // The file's own titles and flags replace everything, so the built-in layout below never
        // runs over it.
        core::LFFexact(path, Sinc);
        return;
    }
    static const char* const kParcelas[] = {"Décimo Terceiro / Empregador", "Décimo Terceiro / Empregado",
                                            "Férias / Empregador",          "Férias / Empregado",
                                            "Aviso Prévio / Empregador",    "Aviso Prévio / Empregado"};
    // One title row plus the six parcels. Columns 1 and 2 are the flag columns set in the
    // constructor, and their cells are left untouched here.
    Sinc.setRowCount(7);
    Sinc.setCell(0, 0, "Parcela / Iniciativa");
    Sinc.setCell(1, 0, "Justa Causa");
    Sinc.setCell(2, 0, "S/ Justa Causa");
    for (int r = 1; r <= 6; ++r) Sinc.setCell(0, r, kParcelas[r - 1]);
}

void TF_OPAPrev::SincClick()
{
    // Only data cells toggle. A click on the titles or on a parcel name changes nothing.
    if (Sinc.col() >= Sinc.fixedCols() && Sinc.row() >= Sinc.fixedRows()) Sinc.toggleFlag(Sinc.col(), Sinc.row());
}

void TF_OPAPrev::Button1Click()
{
    plat::FileDialogOptions o;
    o.filter = "Calvora (*.dat)|*.dat";
    o.defaultExt = "dat";
    o.fileName = "opresc.dat";
    o.initialDir = session().meudir;
    const auto escolhido = plat::fileDialogs().save(o);
    // A cancelled dialog writes nothing.
    if (!escolhido) return;
    core::STF(plat::withDefaultExtension(*escolhido, "dat"), Sinc);
}

TF_OPAPrev& F_OPAPrev(const App& app) { return app.get<TF_OPAPrev>("F_OPAPrev"); }

}  // namespace calvora
