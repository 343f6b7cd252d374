// The wizard of the weekly overtime window: "&Próximo" walks the option
// pages (checking them and fixing their defaults), computes the card, then
// the paid values and reflexes, and hands over to the next claim;
// "&Anterior" walks back to the overtime window.
#include <cmath>
#include <string>

#include "calc/hour_rubric.h"
#include "calc/weekly_sums.h"
#include "calc/weekly_time.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "forms/typedcheck.h"
#include "overtime/weekly.h"
#include "platform/dialogs.h"
#include "shell/app.h"

namespace calvora {

namespace {

bool vazio(const forms::Edit& e) { return core::trim(e.text()).empty(); }
bool semHora(const forms::Edit& e) { return vazio(e) || e.text() == "__:__"; }

}  // namespace

void TFHEsemanal::prologo()
{
    // The exit repair of the edit being left runs first.
    setActiveControl(nullptr);
    if (!Rsegunda.checked() && !Rdomingo.checked()) Rdomingo.setChecked(true);
    fimDaSemana = Rsegunda.checked() ? 1 : 7;
    // What a mode writes on the options it shares with the others (their
    // captions, the weekly hours) is recorded under it: another mode chosen
    // gives it back.
    forms::ForcedValues& f = forcados();
    const std::string modo = escolhaDoModo();
    if (!modoSemanal()) {
        GroupBox10.setVisible(false);
        GroupBox15.setVisible(true);
        Epexc44.setVisible(false);
        Label15.setVisible(false);
        Cnexd.setVisible(false);
        f.setCaption(modo, Label4, "Dias Normais");
        nomeiaPercentuais();
        if (vazio(Ehd)) Ehd.setText("08:00");
        Ehd.setVisible(Routro.checked());
        Label21.setVisible(Routro.checked());
        return;
    }
    GroupBox10.setVisible(true);
    GroupBox15.setVisible(false);
    const bool excedenteSemanal = !Cbanco.checked();
    if (excedenteSemanal) {
        Epexc44.setVisible(true);
        Label15.setVisible(true);
    }
    Cnexd.setVisible(R26.checked());
    if (Rdvm.checked()) f.setCaption(modo, Label4, "Excedente das hs. diárias");
    if (R30.checked()) {
        f.setCaption(modo, Label15, "Excedente das 30hs semanais");
        f.setCaption(modo, Label4, "Excedente da hora diária");
        f.setCaption(modo, R44, "30 hs semanais");
        f.setText(modo, Ehs, "30");
    }
    if (R26.checked()) {
        f.setCaption(modo, Label15, "Excedente das 26hs semanais");
        f.setCaption(modo, Label4, "Excedente da 6ªh suplementar");
        const long double h = core::RP(Ehs.text());
        if (h == 0 || h > 26) f.setText(modo, Ehs, "26");
    }
    nomeiaPercentuais();
    // Every weekly mode computes with the weekly hours of the window, not
    // with the 44 a show left there.
    limiteSemanal = core::RP(Ehs.text());
}

void TFHEsemanal::BProximoClick()
{
    prologo();
    switch (PageControl1.activePageIndex()) {
    case 0: opcoesProximo(); return;
    case 1: calculaCartao(); return;
    case 2:
        PageControl1.setActivePageIndex(3);
        calc::normalizaDinheiro(SHEpagas, 1);
        return;
    case 3:
        if (!Rsim.checked() && !Rnao.checked()) Rnao.setChecked(true);
        PageControl1.setActivePageIndex(4);
        calc::normalizaDinheiro(Sdsrpago, 1);
        return;
    case 4:
        passoDosValores();
        PageControl1.setActivePageIndex(5);
        return;
    case 5:
        // A kept sheet is not rebuilt, but what was typed over it (a paid
        // value) is read and its money columns follow, as in the monthly
        // mode: the paid values it keeps are the sheet's.
        VCom2();
        PageControl1.setActivePageIndex(6);
        return;
    default: seguir(); return;
    }
}

void TFHEsemanal::calculaCartao()
{
    // The card is computed before the page turns: a failure leaves both as
    // they were. Every option it reads is read first, whichever option page
    // it was typed on.
    periodoNoturno();
    forms::checkTyped(*pagina(0));
    if (modoSemanal()) {
        using calc::semanal::Rotina;
        const Rotina r = calc::semanal::rotinaDaRegra(regra(), R26.checked(), Cbanco.checked());
        switch (r) {
        case Rotina::sbtn3x: sbtn3x(); break;
        case Rotina::sbtn3: sbtn3(); break;
        case Rotina::sbtn44: sbtn44(); break;
        case Rotina::sbtn26: sbtn26(); break;
        case Rotina::sbtn3733: sbtn3733(); break;
        case Rotina::sbtn3733x: sbtn3733x(); break;
        }
    } else {
        sbtn2x();
    }
    if (ST1.colCount() > 2) ST1.setFixedCols(2);
    if (ST1.rowCount() > 1) ST1.setFixedRows(1);
    encheSDM();
    PageControl1.setActivePageIndex(2);
}

void TFHEsemanal::retitulaEhs()
{
    const std::string modo = escolhaDoModo();
    forcados().setCaption(modo, R44, Ehs.text() + " hs semanais");
    forcados().setCaption(modo, Clim44, "O limite semanal não ultrapassará as " + Ehs.text() + " hs");
}

void TFHEsemanal::opcoesProximo()
{
    const int p = PageControl2.activePageIndex();
    auto proxima = [this](int q) { PageControl2.setActivePageIndex(q); };
    auto cartao = [this] { PageControl1.setActivePageIndex(1); };
    if (!modoSemanal() && p >= 4) {
        cartao();
        return;
    }
    switch (p) {
    case 7:
        if (vazio(Ebanco1)) {
            plat::ShowMessage("Marque o \"Percentual aplicado as horas extras devidas\"");
            return;
        }
        for (int r = 1; r < Stbanco.rowCount(); ++r)
            if (core::trim(Stbanco.cell(0, r)).empty() || core::trim(Stbanco.cell(1, r)).empty()) {
                plat::ShowMessage("Lance a data na linha " + std::to_string(r));
                return;
            }
        // A period that ends before it starts is refused, not taken as empty.
        calc::semanal::checaPeriodosDoBanco(Stbanco);
        cartao();
        return;
    case 6: {
        juntadffClick();
        long double soma = 0;
        for (const forms::Edit* e : {&Eseg, &Eter, &Equar, &Equin, &Esex, &Esab, &Edom}) soma += dvcsimocent2f(e->text());
        // The cap the answer ticked goes with the limits that passed the
        // weekly hours: within them again, the box is given back.
        if (soma <= limiteSemanal) devolve(kLimiteSemanalPerguntado);
        if (soma > limiteSemanal && !Clim44.checked() &&
            plat::MessageDlgDefault("O limite de jornada diária foi configurado para " +
                                        core::formatFloat("0.00", soma) + " hs, deseja limitar no cálculo semanal para " +
                                        Ehs.text() + " hs?",
                                    plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0,
                                    plat::mrNone) == plat::mrYes) {
            forcados().setChecked(kLimiteSemanalPerguntado, Clim44, true);
            plat::ShowMessage("A opção: \"O limite semanal não ultrapassará as " + Ehs.text() + " hs\" foi marcada.");
        }
        if (Cbanco.checked())
            proxima(7);
        else
            cartao();
        return;
    }
    case 5: {
        const std::pair<const forms::Edit*, const char*> dias[] = {
            {&Eseg, "segunda-feira"}, {&Eter, "terça-feira"}, {&Equar, "quarta-feira"}, {&Equin, "quinta-feira"},
            {&Esex, "sexta-feira"},   {&Esab, "sábado"},      {&Edom, "domingo"},      {&Efer, "feriado"}};
        for (auto [e, dia] : dias)
            if (semHora(*e)) plat::ShowMessage(std::string("Determine o limite para ") + dia);
        proxima(6);
        return;
    }
    case 4:
        if (C5minutos.checked()) calc::semanal::checaTolerancia(S5minutos);
        for (forms::Edit* e : {&Eseg, &Eter, &Equar, &Equin, &Esex})
            if (semHora(*e)) e->setText("08:00");
        if (semHora(Esab)) Esab.setText("04:00");
        for (forms::Edit* e : {&Edom, &Efer})
            if (semHora(*e)) e->setText("00:00");
        if (!R733.checked() && !R44.checked() && !R844.checked() && !R8.checked() && !R8ou44.checked())
            R733.setChecked(true);
        marcazerar();
        proxima(5);
        return;
    case 3:
        p5minutos();
        if (semHora(Ehd)) Ehd.setText("08:00");
        proxima(4);
        return;
    case 2:
        sbtn1();
        if (!Cdsrtab.checked()) CndomClick();
        if (core::meianoite(Eprorrogar.text()) < core::meianoite(Ehfim.text())) {
            plat::ShowMessage(
                "A hora de prorrogação da jornada noturna não pode ser menor que a do termíno da jornada");
            return;
        }
        proxima(3);
        return;
    case 1:
        if (core::RP(Ehs.text()) == 0) {
            if (Rdvm.checked()) Ehs.setText("44");
            if (R30.checked()) Ehs.setText("30");
            if (R26.checked()) Ehs.setText("26");
        }
        limiteSemanal = core::RP(Ehs.text());
        retitulaEhs();
        proxima(2);
        return;
    default:
        if (R26.checked()) {
            // Whole hours; the kind has bounded the number already.
            const long double n = std::truncl(core::RP(Edig26.text()));
            if (n > 26) {
                plat::ShowMessage("As horas do acordo não podem ser superiores a 26hs.");
                return;
            }
            if (n <= 0) {
                plat::ShowMessage("As horas do acordo não podem ser menores ou igal a zero.");
                return;
            }
            forcados().setText(escolhaDoModo(), Ehs, std::to_string(static_cast<long long>(n)));
            setCaption("Horas Extras Semanais " + Ehs.text() + "hs");
        }
        proxima(1);
        return;
    }
}

void TFHEsemanal::BAnteriorClick()
{
    setActiveControl(nullptr);
    BProximo->setEnabled(true);
    const int page = PageControl1.activePageIndex();
    if (page >= 2) {
        PageControl1.setActivePageIndex(page - 1);
        return;
    }
    if (page == 1) {
        PageControl2.setActivePageIndex(Cbanco.checked() ? 7 : modoSemanal() ? 6 : 4);
        PageControl1.setActivePageIndex(0);
        return;
    }
    const int p = PageControl2.activePageIndex();
    if ((p >= 1 && p <= 6) || (p == 7 && Cbanco.checked())) {
        PageControl2.setActivePageIndex(p - 1);
        return;
    }
    if (p != 0) return;
    // Back to the overtime window, on its first page.
    forms::Form& horasExtras = app().window("F_HEs");
    componente<forms::PageControl>(app(), "F_HEs", "PageControl1").setActivePageIndex(0);
    horasExtras.setWindowState(windowState());
    close();
    horasExtras.show();
    horasExtras.setWindowState(windowState());
}

}  // namespace calvora
