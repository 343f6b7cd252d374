/*
 * Fills the overtime sheet of a user-defined rubric: it finds which overtime input-mode radio on
 * F_HEs is ticked, copies that mode's result sheet into Stx, and, when the item claims overtime,
 * passes Stx, the item's grids and the mode's difference option to core::reflexoHorasExtras. The
 * ticked mode is looked up again on every call.
 */
#include "rubrics/reflexhe.h"

#include "core/rubricsheets.h"
#include "rubrics/rubricengine.h"
#include "shell/app.h"
#include "shell/scratch.h"

namespace calvora {

namespace {

// Where each overtime input mode leaves its result sheet and its
// reflect-the-difference option.
struct FolhaDoModo {
    const char* modo;    // the input-mode radio of F_HEs
    const char* janela;  // the sheet's window
    const char* folha;
    const char* opcao;   // the window of "Rsim"
};

// modoEmUso checks these in order and takes the first ticked mode.
constexpr FolhaDoModo kModos[] = {
    {"Rdqtd", "FTotDir", "Srechn", "FTotDir"},
    {"Rdvm", "Ftemp", "SrechnHEM", "F_HEs"},
    {"Rdvucp", "Ftemp", "Srechn", "F_CartM"},
    {"Rcart44", "FHEsemanal", "Srechn", "FHEsemanal"},
};

const FolhaDoModo* modoEmUso(const App& app)
{
    for (const FolhaDoModo& m : kModos)
        if (marcadoSeHouver(app, "F_HEs", m.modo)) return &m;
    return nullptr;
}

}  // namespace

TFReflexHE::TFReflexHE(App& app) : Window(app, "FReflexHE") {}

forms::StringGrid& TFReflexHE::folhaDaVerba(int k)
{
    forms::StringGrid* const folhas[9] = {&SreflexHE,  &SreflexHE1, &SreflexHE2, &SreflexHE3, &SreflexHE4,
                                          &SreflexHE5, &SreflexHE6, &SreflexHE7, &SreflexHE8};
    // An index outside 1 to 9 falls back to the first sheet; for example, k=0 or k=10 gives
    // SreflexHE.
    return *folhas[k >= 1 && k <= 9 ? k - 1 : 0];
}

const core::Grid* TFReflexHE::folhaDoModo() const
{
    const FolhaDoModo* m = modoEmUso(app());
    return m ? gradeSeHouver(app(), m->janela, m->folha) : nullptr;
}

bool TFReflexHE::refleteDiferenca() const
{
    const FolhaDoModo* m = modoEmUso(app());
    return m && marcadoSeHouver(app(), m->opcao, "Rsim");
}

void TFReflexHE::reflexos(const core::Grid& gridx, const core::Grid& gridpx, core::Grid& SreflexHEx, bool CheckHEx,
                          bool /*Ropcomissaox*/, bool Czerar)
{
    // A 13-column sheet holding only a title row, used when no mode is ticked or its window or
    // grid is not there.
    static const core::Grid semFolha(13, 1, 0, 1);
    const core::Grid* folha = folhaDoModo();
    core::copiaFolhaHE(folha ? *folha : semFolha, Stx);
    // Stx is refreshed even when overtime is not claimed.
    if (!CheckHEx) return;
    core::ReflexoHE o;
    o.diferenca = refleteDiferenca();
    o.zerar = Czerar;
    // The item's name comes from the caption of the grid's window, and only when gridx is a
    // StringGrid.
    if (const auto* g = dynamic_cast<const forms::StringGrid*>(&gridx)) o.nome = g->form().caption();
    core::reflexoHorasExtras(Stx, gridx, gridpx, o, SreflexHEx);
}

TFReflexHE& FReflexHE(const App& app) { return app.get<TFReflexHE>("FReflexHE"); }

}  // namespace calvora
