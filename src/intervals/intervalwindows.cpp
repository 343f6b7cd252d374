/*
 * Builds the four interval claim windows from one table. membrosDeIntervalo holds a row per claim.
 * The TJanelaDeIntervalo constructor passes the row's name, caption and index to ClaimWindow, and
 * the row decides which optional components exist, which are hidden and how many rows Sphe starts
 * with. The window keeps a reference to its row, so the rows must outlive every window. membro is
 * declared before all the components, because their in-class initialisers (Ccaa's tick, Csum90,
 * Bpreenchimento, Button19, Spagn) read it. The functions at the end find a window in the App by
 * its row's nome.
 */
#include "intervals/intervalwindows.h"

#include <string>

#include "shell/app.h"
#include "shell/salaryoptions.h"
#include "timecards/cartm.h"

namespace calvora {

// Page i is the component named "TabSheet" with i + 1 appended. It is nullptr when no such
// component exists or it is not a TabSheet, and components built on such a page get a null parent.
forms::TabSheet* paginaDoIntervalo(forms::Form& janela, int i)
{
    return dynamic_cast<forms::TabSheet*>(janela.findComponent("TabSheet" + std::to_string(i + 1)));
}

// A function-local static built on first call, so the reference each window keeps to its row stays
// valid for the whole program.
const std::vector<MembroDeIntervalo>& membrosDeIntervalo()
{
    // The rows follow the chain, with indices 26 to 29 in row order. Only F_IIE has a card filler,
    // and only its backup button is not Button19, the name that filler takes. F_ISA has no daily
    // filler and a single default percentage.
    static const std::vector<MembroDeIntervalo> membros{
        {.nome = "F_IIJ",
         .caption = "Intervalo Intrajornada",
         .indice = 26,
         .opcaoDeSalario = "Fopsaliij",
         .sufixo = "iij",
         .banner = "Reflexos das horas extras da Intrajornada nas demais verbas",
         .percentuais = {"50", "100"},
         .preenchimento = "Bcartao",
         .digite = "Digite as horas diárias da Intrajornada para serem multiplicadas pelos dias úteis mensais",
         .cartaoDePonto = false,
         .backup = "Button19",
         .ajuda = "Button7",
         .ajudaNoturna = "Button6",
         .soAdicional = false,
         // The rest suppressed is owed as worked time, the hour and its
         // premium (CLT art. 71 § 4; before 11/11/2017 Súmula 437 I TST):
         // only the premium stays a choice.
         .adicionalPorPadrao = false,
         .indenizadaAposReforma = true,
         .horaAntesDaReforma = false,
         .comComissoes = false,
         .tituloHoras = "Total HE",
         .tituloValor = "Valor Horas Extras",
         .reflexosOcultos = true,
         .tituloPagoNoturno = "Valor Pago (HE Noturna)",
         .pagoNoturno = true,
         .dsrInsalubridade = false,
         .edicaoInsalubridade = false,
         .comissaoAcima = false},
        {.nome = "F_III",
         .caption = "Horas In Itineri",
         .indice = 27,
         .opcaoDeSalario = "Fopsaliii",
         .sufixo = "iii",
         .banner = "Reflexos das Horas In Itinere nas demais verbas",
         .percentuais = {"50", "100"},
         .preenchimento = "Bpreenchimento",
         .digite = "Digite as horas in itinere diárias para serem multiplicadas pelos dias úteis mensais",
         .cartaoDePonto = false,
         .backup = "Button19",
         .ajuda = "Button7",
         .ajudaNoturna = "Button6",
         .soAdicional = false,
         // Time in itinere keeps only the premium by default from
         // 11/11/2017: whether it is owed at all after that day (CLT art. 58
         // § 2 as Lei 13.467/2017 wrote it, for contracts begun before) the
         // courts still dispute. Before it, the hour and its premium
         // (Súmula 90 V TST).
         .adicionalPorPadrao = true,
         .indenizadaAposReforma = false,
         .horaAntesDaReforma = true,
         .comComissoes = false,
         .tituloHoras = "Total HE",
         .tituloValor = "Valor Horas Extras",
         .reflexosOcultos = true,
         .tituloPagoNoturno = "Valor Pago (HE Noturna)",
         .pagoNoturno = false,
         .dsrInsalubridade = false,
         .edicaoInsalubridade = true,
         .comissaoAcima = false},
        {.nome = "F_IIE",
         .caption = "Interjornada",
         .indice = 28,
         .opcaoDeSalario = "Fopsaliie",
         .sufixo = "iie",
         .banner = "Reflexos das horas extras da Interjornada nas demais verbas",
         .percentuais = {"50", "100"},
         .preenchimento = "Bpreenchimento",
         .digite = "Digite as horas diárias da Interjornada para serem multiplicadas pelos dias úteis mensais",
         .cartaoDePonto = true,
         .backup = "Button20",
         .ajuda = "Button6",
         .ajudaNoturna = "Button7",
         .soAdicional = false,
         // The hours taken from the 11-hour rest are paid whole, with the
         // overtime premium (CLT art. 66; OJ 355 SDI-1 TST).
         .adicionalPorPadrao = false,
         .indenizadaAposReforma = false,
         .horaAntesDaReforma = false,
         .comComissoes = false,
         .tituloHoras = "Total HE",
         .tituloValor = "Valor Horas Extras",
         .reflexosOcultos = true,
         .tituloPagoNoturno = "Valor Pago (HE Noturna)",
         .pagoNoturno = true,
         .dsrInsalubridade = false,
         .edicaoInsalubridade = false,
         .comissaoAcima = true},
        {.nome = "F_ISA",
         .caption = "Sobreaviso",
         .indice = 29,
         .opcaoDeSalario = "Fopsalisa",
         .sufixo = "isa",
         .banner = "Reflexos das horas extras do Sobreaviso nas demais verbas",
         .percentuais = {"33,33"},
         .preenchimento = "",
         .digite = "",
         .cartaoDePonto = false,
         .backup = "Button19",
         .ajuda = "Button6",
         .ajudaNoturna = "Button7",
         .soAdicional = true,
         .adicionalPorPadrao = true,
         .indenizadaAposReforma = false,
         .horaAntesDaReforma = false,
         .comComissoes = true,
         .tituloHoras = "Horas Sobreaviso",
         .tituloValor = "Valor Sobreaviso",
         .reflexosOcultos = false,
         .tituloPagoNoturno = "Valor Pago (H. Noturna)",
         .pagoNoturno = true,
         .dsrInsalubridade = true,
         .edicaoInsalubridade = false,
         .comissaoAcima = false},
    };
    return membros;
}

// Pages 0 to 25; the wizard walks 0, 1, 2, 4, 6, 7, 8 and 9.
TJanelaDeIntervalo::TJanelaDeIntervalo(App& app, const MembroDeIntervalo& m)
    : ClaimWindow(app, m.nome, m.caption, m.indice, 26), membro(m)
{
    sizeable = false;
    criarBotoes(m.backup);
    // Page 0 offers only month-by-month typing, so the other two modes and the night demonstration
    // are hidden. The casts give the list one pointer type.
    for (forms::Component* c : {static_cast<forms::Component*>(&Rdvucp), static_cast<forms::Component*>(&Rdqtd),
                                static_cast<forms::Component*>(&CdemoHN)})
        c->setVisible(false);
    // These two boxes exist only for rows with reflexosOcultos, hence the null checks.
    if (Crdsr) Crdsr->setVisible(false);
    if (Crvfgts) Crvfgts->setVisible(false);
    // With soAdicional the box is hidden and keeps the tick set from adicionalPorPadrao.
    if (m.soAdicional) Ccaa.setVisible(false);
    // One title row plus one row per default percentage: 2 rows for F_ISA, 3 for the others.
    Sphe.setRowCount(static_cast<int>(m.percentuais.size()) + 1);

    // The handlers capture this, so they must not outlive the window.
    Button8.OnClick = [this] { Button8Click(); };
    // The filler handlers are attached only where the row created their buttons. Button19 here is
    // F_IIE's card filler, not a backup button.
    if (Bpreenchimento) Bpreenchimento->OnClick = [this] { BpreenchimentoClick(); };
    if (Button19) Button19->OnClick = [this] { Button19Click(); };
    // Both help buttons share one handler.
    BAjuda.OnClick = [this] { ajudaClick(); };
    BAjudaNoturna.OnClick = [this] { ajudaClick(); };
    // This runs last, once every grid it connects has been built.
    ligarGrades();
}

// The name must be one of the table's nome values.
TJanelaDeIntervalo& janelaDeIntervalo(const App& app, std::string_view nome)
{
    return app.get<TJanelaDeIntervalo>(nome);
}
TJanelaDeIntervalo& F_IIJ(const App& app) { return janelaDeIntervalo(app, "F_IIJ"); }
TJanelaDeIntervalo& F_III(const App& app) { return janelaDeIntervalo(app, "F_III"); }
TJanelaDeIntervalo& F_IIE(const App& app) { return janelaDeIntervalo(app, "F_IIE"); }
TJanelaDeIntervalo& F_ISA(const App& app) { return janelaDeIntervalo(app, "F_ISA"); }

}  // namespace calvora
